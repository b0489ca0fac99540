#pragma once

#include "output/camengine/Assistant.h"

#include <cstdint>

// The request/reply interface through which the camera clients reach the camera engine: eighteen
// routines, message ids 3419-3436, replies at id + 100. Messages are laid out byte by byte as
// below; a transport carries the out-of-line regions after the fixed part of each message.

struct KivMachMessageHeader {
    uint32_t bits;        // complex flag and port dispositions
    uint32_t size;        // bytes of the fixed part
    uint32_t remotePort;  // in a request: the reply port
    uint32_t localPort;   // in a request: the port it arrived on
    uint32_t voucherPort;
    int32_t id;
};
static_assert(sizeof(KivMachMessageHeader) == 24);

struct KivMachPortDescriptor {
    uint32_t name;
    uint32_t pad1;
    uint16_t pad2;
    uint8_t disposition;
    uint8_t type; // 0
};
static_assert(sizeof(KivMachPortDescriptor) == 12);

struct KivMachOolDescriptor {
    uint64_t address;
    uint8_t deallocate;
    uint8_t copy;
    uint8_t pad;
    uint8_t type; // 1
    uint32_t size;
};
static_assert(sizeof(KivMachOolDescriptor) == 16);

using mach_msg_header_t = KivMachMessageHeader;
using CMIOObjectPropertyAddress = CMIO::PropertyAddress;

namespace KivVideoInterface {

constexpr uint32_t kComplex = 0x80000000u;
constexpr int32_t kFirstId = 3419;
constexpr int32_t kRoutineCount = 18;
constexpr int32_t kReplyIdOffset = 100;
constexpr uint32_t kLargestReply = 60;
constexpr uint32_t kErrorReplySize = 36;
constexpr int32_t kBadArguments = -300;  // descriptor type or repeated size disagrees
constexpr int32_t kBadId = -303;         // id outside the subsystem
constexpr int32_t kBadMessage = -304;    // complex flag, size or descriptor count wrong
constexpr uint8_t kMakeSend = 20;
constexpr uint8_t kMoveSend = 17;
constexpr uint8_t kMoveSendOnce = 18;
constexpr uint8_t kPortDescriptor = 0;
constexpr uint8_t kOolDescriptor = 1;
constexpr uint8_t kVirtualCopy = 1;

} // namespace KivVideoInterface

using KivVideoServerRoutine = void (*)(mach_msg_header_t* request, mach_msg_header_t* reply);

// The demultiplexer given to the message server: every message goes to CMIODPAKIVVideoServer.
bool MessagesAndNotifications(mach_msg_header_t* request, mach_msg_header_t* reply);
bool CMIODPAKIVVideoServer(mach_msg_header_t* request, mach_msg_header_t* reply);
KivVideoServerRoutine CMIODPAKIVVideoServer_routine(mach_msg_header_t* request);

using CMIO::DPA::KIVVideo::ControlChanges;
using CMIO::DPA::KIVVideo::DeviceState;
using PropertyAddress = CMIO::PropertyAddress;

// Routine functions: each answers the return code placed in the reply.
int32_t CMIODPAKIVVideoConnect(unsigned int port, int processId, unsigned int* clientPort);
int32_t CMIODPAKIVVideoDisconnect(unsigned int port);
int32_t CMIODPAKIVVideoGetDeviceStates(unsigned int port, unsigned int notificationPort,
                                       DeviceState** states, unsigned int* count);
int32_t CMIODPAKIVVideoGetProperties(unsigned int port, unsigned long long guid,
                                     unsigned int notificationPort, unsigned long long time,
                                     CMIOObjectPropertyAddress address,
                                     PropertyAddress** addresses, unsigned int* count);
int32_t CMIODPAKIVVideoGetPropertyState(unsigned int port, unsigned long long guid,
                                        CMIOObjectPropertyAddress address,
                                        unsigned char* qualifier, unsigned int qualifierSize,
                                        unsigned char** data, unsigned int* dataSize);
int32_t CMIODPAKIVVideoSetPropertyState(unsigned int port, unsigned long long guid,
                                        unsigned int sendChange, CMIOObjectPropertyAddress address,
                                        unsigned char* qualifier, unsigned int qualifierSize,
                                        unsigned char* data, unsigned int dataSize);
int32_t CMIODPAKIVVideoGetControls(unsigned int port, unsigned long long guid,
                                   unsigned int notificationPort, unsigned long long time,
                                   ControlChanges** changes, unsigned int* count);
int32_t CMIODPAKIVVideoSetControl(unsigned int port, unsigned long long guid, unsigned int control,
                                  unsigned int value, unsigned int* newValue);
int32_t CMIODPAKIVVideoProcessRS422Command(unsigned int port, unsigned long long guid,
                                           unsigned char* command, unsigned int commandSize,
                                           unsigned int responseSize, unsigned int* responseUsed,
                                           unsigned char** response, unsigned int* responseCount);
int32_t CMIODPAKIVVideoStartStream(unsigned int port, unsigned long long guid,
                                   unsigned int messagePort, unsigned int a, unsigned int b);
int32_t CMIODPAKIVVideoStopStream(unsigned int port, unsigned long long guid, unsigned int a,
                                  unsigned int b);
int32_t CMIODPAKIVVideoGetControlList(unsigned int port, unsigned long long guid,
                                      unsigned char** data, unsigned int* size);
int32_t CMIODPAKIVVideoStartDeckThreads(unsigned int port, unsigned long long guid, unsigned int a,
                                        unsigned int b);
int32_t CMIODPAKIVVideoStopDeckThreads(unsigned int port, unsigned long long guid, unsigned int a,
                                       unsigned int b);
int32_t CMIODPAKIVVideoDeckPlay(unsigned int port, unsigned long long guid, unsigned int a,
                                unsigned int b);
int32_t CMIODPAKIVVideoDeckStop(unsigned int port, unsigned long long guid, unsigned int a,
                                unsigned int b);
int32_t CMIODPAKIVVideoDeckJog(unsigned int port, unsigned long long guid, unsigned int a,
                               unsigned int b, int speed);
int32_t CMIODPAKIVVideoDeckCueTo(unsigned int port, unsigned long long guid, unsigned int a,
                                 unsigned int b, double time, unsigned int playOnCue);
