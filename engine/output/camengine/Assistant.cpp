/*
 * Keeps the clients and virtual cameras of a camera server in two maps, one keyed by port and one
 * by guid. A client connects to get a port, then starts and stops streams, which are recorded as
 * guids in its entry. Each camera owns a frame ring, opened when the camera is created and filled
 * through PushDataToDeviceInputStream. The methods that use the maps hold mLock for their whole
 * run, while the find helpers rely on their caller holding it. Variable-sized replies are malloc'd
 * blocks that pass to the receiver.
 */
#include "output/camengine/Assistant.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace CMIO::DPA::KIVVideo::Server {

namespace {

// Copies bytes into a malloc'd block that the reply hands on.
template <typename T>
T* duplicate(const T* data, size_t count)
{
    // An empty list is answered with null instead of a zero-sized block. T has to be trivially
    // copyable, since the bytes are copied without constructors.
    if (count == 0)
        return nullptr;
    auto* copy = static_cast<T*>(std::malloc(sizeof(T) * count));
    std::memcpy(copy, data, sizeof(T) * count);
    return copy;
}

void copyText(char* target, size_t capacity, const std::string& text)
{
    // Clearing the whole field first provides the terminator and leaves no stale bytes behind the
    // text. Capacity must be at least 1; with 4, "camera" becomes "cam" and a zero.
    std::memset(target, 0, capacity);
    std::memcpy(target, text.data(), std::min(capacity - 1, text.size()));
}

} // namespace

// Client ports are numbered above the port set, so that the two never meet.
Assistant::Assistant(unsigned int portSet) : mPortSet(portSet), mNextClientPort(portSet + 1) {}

Assistant::~Assistant() = default;

// Takes no lock: the caller must already hold mLock and may use the pointer only while it does,
// since another thread could erase the entry afterwards.
Assistant::Client* Assistant::findClient(unsigned int port)
{
    auto it = mClients.find(port);
    return it == mClients.end() ? nullptr : &it->second;
}

// The same locking terms apply as for findClient.
Assistant::VirtualDevice* Assistant::findDevice(unsigned long long guid)
{
    auto it = mDevices.find(guid);
    return it == mDevices.end() ? nullptr : &it->second;
}

int32_t Assistant::Connect(int processId, unsigned int* clientPort)
{
    std::lock_guard guard(mLock);
    // Both limits are tested before a port is taken, so a refused call changes neither the table
    // nor the counter and leaves clientPort unwritten.
    if (mClients.size() >= kMaxClients)
        return kIllegalOperationError;
    const auto sameProcess = [processId](const auto& entry) { return entry.second.processId == processId; };
    if (std::count_if(mClients.cbegin(), mClients.cend(), sameProcess) >= long(kMaxClientsPerProcess))
        return kIllegalOperationError;
    // The counter only moves forward, so the port of a client that left is not given to the next
    // one. With a port set of 100 the first two clients get 101 and 102; if 101 disconnects, the
    // next still gets 103.
    const unsigned int port = mNextClientPort++;
    mClients[port] = Client{processId, {}};
    *clientPort = port;
    return kNoError;
}

int32_t Assistant::Disconnect(unsigned int clientPort)
{
    std::lock_guard guard(mLock);
    // Erasing the entry also drops the client's list of streams, so no StopStream is needed first.
    // The devices stay.
    return mClients.erase(clientPort) ? kNoError : kIllegalOperationError;
}

void Assistant::GetClients(std::vector<unsigned int>& clients)
{
    std::lock_guard guard(mLock);
    clients.clear();
    for (const auto& entry : mClients)
        clients.push_back(entry.first);
}

// For an unknown port processId is left as the caller set it.
bool Assistant::GetProcessId(unsigned int& clientPort, int& processId)
{
    std::lock_guard guard(mLock);
    const Client* client = findClient(clientPort);
    if (!client)
        return false;
    processId = client->processId;
    return true;
}

void Assistant::GetStreamDevices(unsigned int& clientPort, std::vector<std::string>& deviceIds)
{
    std::lock_guard guard(mLock);
    deviceIds.clear();
    const Client* client = findClient(clientPort);
    if (!client)
        return;
    // A device the client started twice is listed twice, because each StartStream adds an entry of
    // its own.
    for (unsigned long long guid : client->streams) {
        if (const VirtualDevice* device = findDevice(guid))
            deviceIds.push_back(device->id);
    }
}

bool Assistant::CreateDevice(char* id, char* name, KivDeviceFormat* formats, unsigned int count,
                             unsigned long long& guid)
{
    std::lock_guard guard(mLock);
    // Cleared on each call, so GetCreateDeviceError speaks of the latest attempt only. Bad
    // arguments return false with the text left empty; a ring that fails to open fills it.
    mCreateDeviceError.clear();
    if (!id || !name || !formats || count == 0)
        return false;
    // The number is used up only on success, at the end: after a failed open the next call tries
    // the same guid again.
    const unsigned long long newGuid = mNextGuid;
    auto ring = std::make_unique<KivVideoFrameRing>();
    // The ring is opened before the device enters the map, so other calls never find a device
    // without an open ring.
    if (!ring->open(newGuid)) {
        mCreateDeviceError = ring->error().toStdString();
        return false;
    }
    // The formats are copied, so the caller's array is needed only during the call. The last
    // format listed becomes the current one, and the frame rate stays 0.0 until a client sets it.
    VirtualDevice device{id, name, std::vector<KivDeviceFormat>(formats, formats + count),
                         formats[count - 1].formatIndex, 0.0, std::move(ring)};
    // Moved because the device is the sole owner of its ring through a unique_ptr.
    mDevices.emplace(newGuid, std::move(device));
    guid = newGuid;
    ++mNextGuid;
    return true;
}

std::string Assistant::GetCreateDeviceError()
{
    std::lock_guard guard(mLock);
    return mCreateDeviceError;
}

bool Assistant::DestroyDevice(unsigned long long guid)
{
    std::lock_guard guard(mLock);
    if (!mDevices.erase(guid))
        return false;
    // Runs under the same lock as the erase above, so no client is seen still streaming a device
    // that is gone. It removes every entry of the guid, including repeated starts.
    for (auto& entry : mClients)
        std::erase(entry.second.streams, guid);
    return true;
}

int32_t Assistant::GetDeviceStates(unsigned int client, unsigned int, DeviceState** states,
                                   unsigned int* count)
{
    std::lock_guard guard(mLock);
    if (!findClient(client))
        return kIllegalOperationError;
    // The entries start out zeroed. With no devices the call still succeeds, giving a null block
    // and a count of 0.
    std::vector<DeviceState> list(mDevices.size());
    size_t i = 0;
    for (const auto& [guid, device] : mDevices) {
        list[i].guid = guid;
        copyText(list[i].id, sizeof(list[i].id), device.id);
        copyText(list[i].name, sizeof(list[i].name), device.name);
        ++i;
    }
    *states = duplicate(list.data(), list.size());
    *count = static_cast<unsigned int>(list.size());
    return kNoError;
}

int32_t Assistant::GetProperties(unsigned int, unsigned long long guid, unsigned int,
                                 unsigned long long, const PropertyAddress&,
                                 PropertyAddress** addresses, unsigned int* count)
{
    std::lock_guard guard(mLock);
    if (!findDevice(guid))
        return kBadDeviceError;
    // These are the two selectors that GetPropertyState and SetPropertyState handle; a new
    // property has to be added in all three places.
    const PropertyAddress offered[] = {{kSelectorFormat, 0, 0}, {kSelectorFrameRate, 0, 0}};
    *addresses = duplicate(offered, 2);
    *count = 2;
    return kNoError;
}

int32_t Assistant::GetPropertyState(unsigned int, unsigned long long guid,
                                    const PropertyAddress& address, unsigned char*, unsigned int,
                                    unsigned char** data, unsigned int* dataSize)
{
    std::lock_guard guard(mLock);
    const VirtualDevice* device = findDevice(guid);
    if (!device)
        return kBadDeviceError;
    // The reply is the raw bytes of the field, not text, so the receiver must read it with the
    // same type and size.
    if (address.mSelector == kSelectorFormat) {
        *data = reinterpret_cast<unsigned char*>(duplicate(&device->formatIndex, 1));
        *dataSize = sizeof(device->formatIndex);
        return kNoError;
    }
    if (address.mSelector == kSelectorFrameRate) {
        *data = reinterpret_cast<unsigned char*>(duplicate(&device->frameRate, 1));
        *dataSize = sizeof(device->frameRate);
        return kNoError;
    }
    return kUnknownPropertyError;
}

int32_t Assistant::SetPropertyState(unsigned int, unsigned long long guid, bool,
                                    const PropertyAddress& address, unsigned char*, unsigned int,
                                    unsigned char* data, unsigned int dataSize)
{
    std::lock_guard guard(mLock);
    VirtualDevice* device = findDevice(guid);
    if (!device)
        return kBadDeviceError;
    // A value that is too short fails this test and ends in kUnknownPropertyError, like an unknown
    // selector. Of a longer one only the leading bytes are used.
    if (address.mSelector == kSelectorFormat && dataSize >= sizeof(uint32_t)) {
        std::memcpy(&device->formatIndex, data, sizeof(uint32_t));
        return kNoError;
    }
    if (address.mSelector == kSelectorFrameRate && dataSize >= sizeof(double)) {
        double framesPerSecond = 0.0;
        // Copied into a local first, which copes with unaligned data and keeps the old rate when
        // the new one is refused.
        std::memcpy(&framesPerSecond, data, sizeof(double));
        if (!offersFrameRate(*device, framesPerSecond))
            return kIllegalOperationError;
        device->frameRate = framesPerSecond;
        return kNoError;
    }
    return kUnknownPropertyError;
}

// A client may only choose one of the rates the device announces (NaN and infinities never match).
bool Assistant::offersFrameRate(const VirtualDevice& device, double framesPerSecond)
{
    // Zero is refused too, so once a rate has been chosen a client cannot return to the initial
    // 0.0.
    if (!std::isfinite(framesPerSecond) || framesPerSecond <= 0.0)
        return false;
    // Every announced format counts, not just the one currently selected.
    return std::any_of(device.formats.begin(), device.formats.end(),
                       [framesPerSecond](const KivDeviceFormat& format) {
                           // Skipped because the division below would give no finite rate.
                           if (format.frameRateDenominator == 0)
                               return false;
                           const double rate = static_cast<double>(format.frameRateNumerator) /
                                               format.frameRateDenominator;
                           // The tolerance absorbs rounded rates yet keeps close ones apart:
                           // 30000/1001 is about 29.97003, so a request for 29.97 matches, while
                           // 30 is off by about 0.03 and does not.
                           return std::fabs(rate - framesPerSecond) < 0.01;
                       });
}

// Null and 0 together with kNoError mean that the device exists but has no controls; a missing
// device gets an error instead.
int32_t Assistant::GetControls(unsigned int, unsigned long long guid, unsigned int,
                               unsigned long long, ControlChanges** changes, unsigned int* count)
{
    std::lock_guard guard(mLock);
    if (!findDevice(guid))
        return kBadDeviceError;
    *changes = nullptr;
    *count = 0;
    return kNoError;
}

int32_t Assistant::SetControl(unsigned int, unsigned long long, unsigned int, unsigned int,
                              unsigned int*)
{
    // Answered without looking up the device, so an unknown guid gets this error and not
    // kBadDeviceError.
    return kUnsupportedOperationError;
}

int32_t Assistant::ProcessRS422Command(unsigned long long, unsigned char*, unsigned int,
                                       unsigned int, unsigned int*, unsigned char**,
                                       unsigned int*)
{
    // The reply pointers are left unwritten; a caller must not read them after this error.
    return kUnsupportedOperationError;
}

int32_t Assistant::StartStream(unsigned int client, unsigned long long guid, unsigned int,
                               unsigned int, unsigned int)
{
    std::lock_guard guard(mLock);
    // The client is checked before the device, so when both are unknown the client's error is
    // returned.
    Client* owner = findClient(client);
    if (!owner)
        return kIllegalOperationError;
    if (!findDevice(guid))
        return kBadDeviceError;
    // Starts are not merged: a client that starts the same device twice has to stop it twice.
    owner->streams.push_back(guid);
    return kNoError;
}

int32_t Assistant::StopStream(unsigned int client, unsigned long long guid, unsigned int,
                              unsigned int)
{
    std::lock_guard guard(mLock);
    Client* owner = findClient(client);
    if (!owner)
        return kIllegalOperationError;
    // Only the first match goes, which undoes exactly one StartStream.
    auto it = std::find(owner->streams.begin(), owner->streams.end(), guid);
    if (it != owner->streams.end())
        owner->streams.erase(it);
    // Having nothing to stop also counts as success. DestroyDevice may already have removed the
    // entry, and a client that stops late should not get an error for it.
    return kNoError;
}

int32_t Assistant::GetControlList(unsigned int, unsigned long long guid, unsigned char** data,
                                  unsigned int* size)
{
    std::lock_guard guard(mLock);
    if (!findDevice(guid))
        return kBadDeviceError;
    *data = nullptr;
    *size = 0;
    return kNoError;
}

// A virtual camera has no tape deck.
int32_t Assistant::StartDeckThreads(unsigned int, unsigned long long, unsigned int, unsigned int)
{
    return kUnsupportedOperationError;
}

int32_t Assistant::StopDeckThreads(unsigned int, unsigned long long, unsigned int, unsigned int)
{
    return kUnsupportedOperationError;
}

// Like the other deck calls, this reads no state, so it needs no lock and gives each client and
// guid the same answer.
int32_t Assistant::DeckPlay(unsigned int, unsigned long long, unsigned int, unsigned int)
{
    return kUnsupportedOperationError;
}

int32_t Assistant::DeckStop(unsigned int, unsigned long long, unsigned int, unsigned int)
{
    return kUnsupportedOperationError;
}

int32_t Assistant::DeckJog(unsigned int, unsigned long long, unsigned int, unsigned int, int)
{
    return kUnsupportedOperationError;
}

int32_t Assistant::DeckCueTo(unsigned int, unsigned long long, unsigned int, unsigned int, double,
                             unsigned char)
{
    return kUnsupportedOperationError;
}

bool Assistant::PushDataToDeviceInputStream(unsigned long long guid, const void* data,
                                            unsigned long long size)
{
    std::lock_guard guard(mLock);
    VirtualDevice* device = findDevice(guid);
    // The push runs under mLock, so DestroyDevice cannot free the ring in the middle of a frame.
    // In turn, a slow push holds up the other calls that need the lock.
    return device && device->ring->push(data, size);
}

// An unknown guid gives an empty string. The name is returned as a copy, which stays usable after
// the device is destroyed.
std::string Assistant::GetFrameRingName(unsigned long long guid)
{
    std::lock_guard guard(mLock);
    const VirtualDevice* device = findDevice(guid);
    return device ? device->ring->name().toStdString() : std::string();
}

} // namespace CMIO::DPA::KIVVideo::Server

// C linkage keeps the symbol name plain for callers that know the server only as an opaque
// pointer. That pointer must come from an Assistant*, since the cast checks nothing; null returns
// false.
extern "C" bool kiv_camera_assistant_push(void* assistant, unsigned long long guid, const void* data,
                                          unsigned long long size)
{
    auto* server = static_cast<CMIO::DPA::KIVVideo::Server::Assistant*>(assistant);
    return server && server->PushDataToDeviceInputStream(guid, data, size);
}
