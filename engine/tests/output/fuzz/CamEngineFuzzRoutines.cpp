/*
 * Defines the request routines as plain functions that pass their arguments to the method of the
 * same name on one shared Assistant and return its result unchanged. No argument is checked on the
 * way, so whatever a request holds reaches the Assistant's own handling. What one call changes in
 * the Assistant is there for the next, so the outcome of a request can depend on those before it.
 */
#include "output/camengine/KIVVideoAssistantServer.h"

#include "CamEngineFuzzRoutines.h"

// The eighteen routines over one in-memory camera bridge, without the engine around it, so that
// the request handler can run under the address sanitizer on its own.

using CMIO::DPA::KIVVideo::Server::Assistant;

// The object is built on the first call and lives until the process ends. Its state is therefore
// not reset between inputs, and an input may behave differently when run alone.
Assistant& fuzzAssistant()
{
    static Assistant assistant(2);
    return assistant;
}

// The first parameter has no name because the Assistant has no use for it here; the client's port
// comes back through clientPort.
int32_t CMIODPAKIVVideoConnect(unsigned int, int processId, unsigned int* clientPort)
{
    return fuzzAssistant().Connect(processId, clientPort);
}

int32_t CMIODPAKIVVideoDisconnect(unsigned int port)
{
    return fuzzAssistant().Disconnect(port);
}

// The output pointers go straight through, so the Assistant itself writes the array and its count.
int32_t CMIODPAKIVVideoGetDeviceStates(unsigned int port, unsigned int notificationPort,
                                       DeviceState** states, unsigned int* count)
{
    return fuzzAssistant().GetDeviceStates(port, notificationPort, states, count);
}

int32_t CMIODPAKIVVideoGetProperties(unsigned int port, unsigned long long guid,
                                     unsigned int notificationPort, unsigned long long time,
                                     CMIOObjectPropertyAddress address,
                                     PropertyAddress** addresses, unsigned int* count)
{
    return fuzzAssistant().GetProperties(port, guid, notificationPort, time, address, addresses,
                                         count);
}

// The qualifier travels with its size, and the two must stay together, as the bytes carry no end
// mark of their own.
int32_t CMIODPAKIVVideoGetPropertyState(unsigned int port, unsigned long long guid,
                                        CMIOObjectPropertyAddress address,
                                        unsigned char* qualifier, unsigned int qualifierSize,
                                        unsigned char** data, unsigned int* dataSize)
{
    return fuzzAssistant().GetPropertyState(port, guid, address, qualifier, qualifierSize, data,
                                            dataSize);
}

// The flag arrives as an integer and becomes a bool, so 0 is false and 1 or 2 is true. The data
// here is input, a plain pointer and size, where the getter above has pointers to fill.
int32_t CMIODPAKIVVideoSetPropertyState(unsigned int port, unsigned long long guid,
                                        unsigned int sendChange, CMIOObjectPropertyAddress address,
                                        unsigned char* qualifier, unsigned int qualifierSize,
                                        unsigned char* data, unsigned int dataSize)
{
    return fuzzAssistant().SetPropertyState(port, guid, sendChange != 0, address, qualifier,
                                            qualifierSize, data, dataSize);
}

int32_t CMIODPAKIVVideoGetControls(unsigned int port, unsigned long long guid,
                                   unsigned int notificationPort, unsigned long long time,
                                   ControlChanges** changes, unsigned int* count)
{
    return fuzzAssistant().GetControls(port, guid, notificationPort, time, changes, count);
}

// The requested value goes in by value and the outcome comes back through newValue, apart from the
// returned status.
int32_t CMIODPAKIVVideoSetControl(unsigned int port, unsigned long long guid, unsigned int control,
                                  unsigned int value, unsigned int* newValue)
{
    return fuzzAssistant().SetControl(port, guid, control, value, newValue);
}

// The only routine with a guid that does not pass on a port, so the Assistant handles the command
// without knowing which client sent it.
int32_t CMIODPAKIVVideoProcessRS422Command(unsigned int, unsigned long long guid,
                                           unsigned char* command, unsigned int commandSize,
                                           unsigned int responseSize, unsigned int* responseUsed,
                                           unsigned char** response, unsigned int* responseCount)
{
    return fuzzAssistant().ProcessRS422Command(guid, command, commandSize, responseSize,
                                               responseUsed, response, responseCount);
}

// This one takes a messagePort besides the client's port; the two are both unsigned integers, so
// the compiler would not notice if they were swapped.
int32_t CMIODPAKIVVideoStartStream(unsigned int port, unsigned long long guid,
                                   unsigned int messagePort, unsigned int a, unsigned int b)
{
    return fuzzAssistant().StartStream(port, guid, messagePort, a, b);
}

int32_t CMIODPAKIVVideoStopStream(unsigned int port, unsigned long long guid, unsigned int a,
                                  unsigned int b)
{
    return fuzzAssistant().StopStream(port, guid, a, b);
}

int32_t CMIODPAKIVVideoGetControlList(unsigned int port, unsigned long long guid,
                                      unsigned char** data, unsigned int* size)
{
    return fuzzAssistant().GetControlList(port, guid, data, size);
}

int32_t CMIODPAKIVVideoStartDeckThreads(unsigned int port, unsigned long long guid, unsigned int a,
                                        unsigned int b)
{
    return fuzzAssistant().StartDeckThreads(port, guid, a, b);
}

int32_t CMIODPAKIVVideoStopDeckThreads(unsigned int port, unsigned long long guid, unsigned int a,
                                       unsigned int b)
{
    return fuzzAssistant().StopDeckThreads(port, guid, a, b);
}

int32_t CMIODPAKIVVideoDeckPlay(unsigned int port, unsigned long long guid, unsigned int a,
                                unsigned int b)
{
    return fuzzAssistant().DeckPlay(port, guid, a, b);
}

int32_t CMIODPAKIVVideoDeckStop(unsigned int port, unsigned long long guid, unsigned int a,
                                unsigned int b)
{
    return fuzzAssistant().DeckStop(port, guid, a, b);
}

// The speed is signed, unlike the other numbers here, and a negative one is passed on as it is.
int32_t CMIODPAKIVVideoDeckJog(unsigned int port, unsigned long long guid, unsigned int a,
                               unsigned int b, int speed)
{
    return fuzzAssistant().DeckJog(port, guid, a, b, speed);
}

// The cast keeps the low eight bits of playOnCue: 0 and 1 stay as they are, and 257 arrives as 1.
int32_t CMIODPAKIVVideoDeckCueTo(unsigned int port, unsigned long long guid, unsigned int a,
                                 unsigned int b, double time, unsigned int playOnCue)
{
    return fuzzAssistant().DeckCueTo(port, guid, a, b, time, static_cast<unsigned char>(playOnCue));
}
