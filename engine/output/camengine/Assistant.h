#pragma once

#include "output/camengine/KivDeviceFormat.h"
#include "output/camengine/KivVideoFrameRing.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace CMIO {

// The address of one property of a device or stream.
struct PropertyAddress {
    uint32_t mSelector = 0;
    uint32_t mScope = 0;
    uint32_t mElement = 0;
};
static_assert(sizeof(PropertyAddress) == 12);

namespace DPA::KIVVideo {

// What a client learns of one device: its guid, id and name.
struct DeviceState {
    uint64_t guid;
    char id[256];
    char name[256];
};
static_assert(sizeof(DeviceState) == 520);

struct ControlChanges {
    uint32_t controlId;
    uint32_t value;
    uint32_t flags;
};
static_assert(sizeof(ControlChanges) == 12);

namespace Server {

// The camera bridge in memory: connected clients, published devices, their open streams and
// properties; frames go into a shared-memory ring per device. Arrays it returns are malloc'd and
// freed by whoever sends them on.
class Assistant {
public:
    static constexpr int32_t kNoError = 0;
    static constexpr int32_t kBadDeviceError = 0x21646576;          // '!dev'
    static constexpr int32_t kUnknownPropertyError = 0x77686f3f;    // 'who?'
    static constexpr int32_t kUnsupportedOperationError = 0x756e6f70; // 'unop'
    static constexpr int32_t kIllegalOperationError = 0x6e6f7065;   // 'nope'
    static constexpr uint32_t kSelectorFormat = 0x70667420;         // 'pft '
    static constexpr uint32_t kSelectorFrameRate = 0x6e667274;      // 'nfrt'
    // One process takes at most its own places; the bound on all clients, one per connection the
    // transport admits, only keeps clients that never leave from growing the service without end.
    static constexpr size_t kMaxClients = 512;
    static constexpr size_t kMaxClientsPerProcess = 8;

    explicit Assistant(unsigned int portSet);
    ~Assistant();

    int32_t Connect(int processId, unsigned int* clientPort);
    int32_t Disconnect(unsigned int clientPort);
    void GetClients(std::vector<unsigned int>& clients);
    bool GetProcessId(unsigned int& clientPort, int& processId);
    void GetStreamDevices(unsigned int& clientPort, std::vector<std::string>& deviceIds);

    bool CreateDevice(char* id, char* name, KivDeviceFormat* formats, unsigned int count,
                      unsigned long long& guid);
    // Why the last CreateDevice that failed did, with the system's words; empty when it had no cause.
    std::string GetCreateDeviceError();
    bool DestroyDevice(unsigned long long guid);

    int32_t GetDeviceStates(unsigned int client, unsigned int notificationPort, DeviceState** states,
                            unsigned int* count);
    int32_t GetProperties(unsigned int client, unsigned long long guid, unsigned int notificationPort,
                          unsigned long long time, const PropertyAddress& address,
                          PropertyAddress** addresses, unsigned int* count);
    int32_t GetPropertyState(unsigned int client, unsigned long long guid,
                             const PropertyAddress& address, unsigned char* qualifier,
                             unsigned int qualifierSize, unsigned char** data,
                             unsigned int* dataSize);
    int32_t SetPropertyState(unsigned int client, unsigned long long guid, bool sendChange,
                             const PropertyAddress& address, unsigned char* qualifier,
                             unsigned int qualifierSize, unsigned char* data,
                             unsigned int dataSize);
    int32_t GetControls(unsigned int client, unsigned long long guid, unsigned int notificationPort,
                        unsigned long long time, ControlChanges** changes, unsigned int* count);
    int32_t SetControl(unsigned int client, unsigned long long guid, unsigned int control,
                       unsigned int value, unsigned int* newValue);
    int32_t ProcessRS422Command(unsigned long long guid, unsigned char* command,
                                unsigned int commandSize, unsigned int responseSize,
                                unsigned int* responseUsed, unsigned char** response,
                                unsigned int* responseCount);
    int32_t StartStream(unsigned int client, unsigned long long guid, unsigned int messagePort,
                        unsigned int a, unsigned int b);
    int32_t StopStream(unsigned int client, unsigned long long guid, unsigned int a, unsigned int b);
    int32_t GetControlList(unsigned int client, unsigned long long guid, unsigned char** data,
                           unsigned int* size);
    int32_t StartDeckThreads(unsigned int client, unsigned long long guid, unsigned int a,
                             unsigned int b);
    int32_t StopDeckThreads(unsigned int client, unsigned long long guid, unsigned int a,
                            unsigned int b);
    int32_t DeckPlay(unsigned int client, unsigned long long guid, unsigned int a, unsigned int b);
    int32_t DeckStop(unsigned int client, unsigned long long guid, unsigned int a, unsigned int b);
    int32_t DeckJog(unsigned int client, unsigned long long guid, unsigned int a, unsigned int b,
                    int speed);
    int32_t DeckCueTo(unsigned int client, unsigned long long guid, unsigned int a, unsigned int b,
                      double time, unsigned char playOnCue);

    // The frame sink's entry: copies one frame into the device's ring.
    bool PushDataToDeviceInputStream(unsigned long long guid, const void* data,
                                     unsigned long long size);
    // The shared-memory name clients open to read a device's frames; empty for no device.
    std::string GetFrameRingName(unsigned long long guid);

private:
    struct VirtualDevice {
        std::string id;
        std::string name;
        std::vector<KivDeviceFormat> formats;
        uint32_t formatIndex = 0;
        double frameRate = 0.0;
        std::unique_ptr<KivVideoFrameRing> ring;
    };
    struct Client {
        int processId = 0;
        std::vector<unsigned long long> streams;
    };

    Client* findClient(unsigned int port);
    static bool offersFrameRate(const VirtualDevice& device, double framesPerSecond);
    VirtualDevice* findDevice(unsigned long long guid);

    std::mutex mLock;
    unsigned int mPortSet = 0;
    unsigned int mNextClientPort;
    unsigned long long mNextGuid = 1;
    std::map<unsigned int, Client> mClients;
    std::map<unsigned long long, VirtualDevice> mDevices;
    std::string mCreateDeviceError;
};

} // namespace Server
} // namespace DPA::KIVVideo
} // namespace CMIO

// The frame sink's entry by a plain name: the sink's plug-in finds it in the program that loaded the
// engine, so that the plug-in itself links neither the engine nor Qt (the registry's scan loads it
// in a process of its own). Pushes nothing and answers false without an assistant.
extern "C" bool kiv_camera_assistant_push(void* assistant, unsigned long long guid, const void* data,
                                          unsigned long long size);
