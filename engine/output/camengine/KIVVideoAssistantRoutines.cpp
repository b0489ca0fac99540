#include "output/camengine/KIVVideoAssistantServer.h"
#include "output/camengine/MacDeviceManager.h"

// Each routine reaches the camera engine through the device manager; 5 when there is none.

using ZuririVEV::CamEngine::DeviceManager;
using ZuririVEV::CamEngine::MacDeviceManager;

namespace {

constexpr int32_t kNoManager = 5;

MacDeviceManager* manager()
{
    auto* platform = dynamic_cast<MacDeviceManager*>(DeviceManager::getInstance());
    return platform && platform->getInternalManager() ? platform : nullptr;
}

CMIO::DPA::KIVVideo::Server::Assistant* assistant()
{
    MacDeviceManager* platform = manager();
    return platform ? platform->getInternalManager() : nullptr;
}

} // namespace

int32_t CMIODPAKIVVideoConnect(unsigned int, int processId, unsigned int* clientPort)
{
    MacDeviceManager* platform = manager();
    return platform ? platform->connect(processId, clientPort) : kNoManager;
}

int32_t CMIODPAKIVVideoDisconnect(unsigned int port)
{
    MacDeviceManager* platform = manager();
    return platform ? platform->disconnect(port) : kNoManager;
}

int32_t CMIODPAKIVVideoGetDeviceStates(unsigned int port, unsigned int notificationPort,
                                       DeviceState** states, unsigned int* count)
{
    auto* bridge = assistant();
    return bridge ? bridge->GetDeviceStates(port, notificationPort, states, count) : kNoManager;
}

int32_t CMIODPAKIVVideoGetProperties(unsigned int port, unsigned long long guid,
                                     unsigned int notificationPort, unsigned long long time,
                                     CMIOObjectPropertyAddress address,
                                     PropertyAddress** addresses, unsigned int* count)
{
    auto* bridge = assistant();
    return bridge ? bridge->GetProperties(port, guid, notificationPort, time, address, addresses,
                                          count)
                  : kNoManager;
}

int32_t CMIODPAKIVVideoGetPropertyState(unsigned int port, unsigned long long guid,
                                        CMIOObjectPropertyAddress address,
                                        unsigned char* qualifier, unsigned int qualifierSize,
                                        unsigned char** data, unsigned int* dataSize)
{
    auto* bridge = assistant();
    return bridge ? bridge->GetPropertyState(port, guid, address, qualifier, qualifierSize, data,
                                             dataSize)
                  : kNoManager;
}

int32_t CMIODPAKIVVideoSetPropertyState(unsigned int port, unsigned long long guid,
                                        unsigned int sendChange, CMIOObjectPropertyAddress address,
                                        unsigned char* qualifier, unsigned int qualifierSize,
                                        unsigned char* data, unsigned int dataSize)
{
    MacDeviceManager* platform = manager();
    return platform ? platform->setPropertyState(port, guid, sendChange != 0, address, qualifier,
                                                 qualifierSize, data, dataSize)
                    : kNoManager;
}

int32_t CMIODPAKIVVideoGetControls(unsigned int port, unsigned long long guid,
                                   unsigned int notificationPort, unsigned long long time,
                                   ControlChanges** changes, unsigned int* count)
{
    auto* bridge = assistant();
    return bridge ? bridge->GetControls(port, guid, notificationPort, time, changes, count)
                  : kNoManager;
}

int32_t CMIODPAKIVVideoSetControl(unsigned int port, unsigned long long guid, unsigned int control,
                                  unsigned int value, unsigned int* newValue)
{
    auto* bridge = assistant();
    return bridge ? bridge->SetControl(port, guid, control, value, newValue) : kNoManager;
}

int32_t CMIODPAKIVVideoProcessRS422Command(unsigned int, unsigned long long guid,
                                           unsigned char* command, unsigned int commandSize,
                                           unsigned int responseSize, unsigned int* responseUsed,
                                           unsigned char** response, unsigned int* responseCount)
{
    auto* bridge = assistant();
    return bridge ? bridge->ProcessRS422Command(guid, command, commandSize, responseSize,
                                                responseUsed, response, responseCount)
                  : kNoManager;
}

int32_t CMIODPAKIVVideoStartStream(unsigned int port, unsigned long long guid,
                                   unsigned int messagePort, unsigned int a, unsigned int b)
{
    MacDeviceManager* platform = manager();
    return platform ? platform->startStream(port, guid, messagePort, a, b) : kNoManager;
}

int32_t CMIODPAKIVVideoStopStream(unsigned int port, unsigned long long guid, unsigned int a,
                                  unsigned int b)
{
    MacDeviceManager* platform = manager();
    return platform ? platform->stopStream(port, guid, a, b) : kNoManager;
}

int32_t CMIODPAKIVVideoGetControlList(unsigned int port, unsigned long long guid,
                                      unsigned char** data, unsigned int* size)
{
    auto* bridge = assistant();
    return bridge ? bridge->GetControlList(port, guid, data, size) : kNoManager;
}

int32_t CMIODPAKIVVideoStartDeckThreads(unsigned int port, unsigned long long guid, unsigned int a,
                                        unsigned int b)
{
    auto* bridge = assistant();
    return bridge ? bridge->StartDeckThreads(port, guid, a, b) : kNoManager;
}

int32_t CMIODPAKIVVideoStopDeckThreads(unsigned int port, unsigned long long guid, unsigned int a,
                                       unsigned int b)
{
    auto* bridge = assistant();
    return bridge ? bridge->StopDeckThreads(port, guid, a, b) : kNoManager;
}

int32_t CMIODPAKIVVideoDeckPlay(unsigned int port, unsigned long long guid, unsigned int a,
                                unsigned int b)
{
    auto* bridge = assistant();
    return bridge ? bridge->DeckPlay(port, guid, a, b) : kNoManager;
}

int32_t CMIODPAKIVVideoDeckStop(unsigned int port, unsigned long long guid, unsigned int a,
                                unsigned int b)
{
    auto* bridge = assistant();
    return bridge ? bridge->DeckStop(port, guid, a, b) : kNoManager;
}

int32_t CMIODPAKIVVideoDeckJog(unsigned int port, unsigned long long guid, unsigned int a,
                               unsigned int b, int speed)
{
    auto* bridge = assistant();
    return bridge ? bridge->DeckJog(port, guid, a, b, speed) : kNoManager;
}

int32_t CMIODPAKIVVideoDeckCueTo(unsigned int port, unsigned long long guid, unsigned int a,
                                 unsigned int b, double time, unsigned int playOnCue)
{
    auto* bridge = assistant();
    return bridge ? bridge->DeckCueTo(port, guid, a, b, time, static_cast<unsigned char>(playOnCue))
                  : kNoManager;
}
