#include "output/camengine/KIVVideoAssistantServer.h"

#include <array>
#include <cstdlib>
#include <cstring>

using namespace KivVideoInterface;

namespace {

// The NDR record: MIG version 0, little-endian integers, ASCII, IEEE floats.
constexpr uint8_t kNdrRecord[8] = {0, 0, 0, 0, 1, 0, 0, 0};

unsigned char* bytes(mach_msg_header_t* message)
{
    return reinterpret_cast<unsigned char*>(message);
}

template <typename T>
T get(mach_msg_header_t* message, size_t offset)
{
    T value;
    std::memcpy(&value, bytes(message) + offset, sizeof(T));
    return value;
}

template <typename T>
void put(mach_msg_header_t* message, size_t offset, const T& value)
{
    std::memcpy(bytes(message) + offset, &value, sizeof(T));
}

int32_t checkShape(mach_msg_header_t* in, bool complex, uint32_t size, uint32_t descriptors = 0)
{
    if (((in->bits & kComplex) != 0) != complex || in->size != size)
        return kBadMessage;
    if (complex && get<uint32_t>(in, 24) != descriptors)
        return kBadMessage;
    return 0;
}

int32_t checkPort(mach_msg_header_t* in, size_t offset, uint8_t disposition)
{
    const auto port = get<KivMachPortDescriptor>(in, offset);
    return port.disposition == disposition && port.type == kPortDescriptor ? 0 : kBadArguments;
}

// An out-of-line descriptor whose size the body repeats at sizeOffset.
int32_t checkOol(mach_msg_header_t* in, size_t offset, size_t sizeOffset)
{
    const auto ool = get<KivMachOolDescriptor>(in, offset);
    if (ool.type != kOolDescriptor)
        return kBadArguments;
    return ool.size == get<uint32_t>(in, sizeOffset) ? 0 : kBadArguments;
}

void errorReply(mach_msg_header_t* out, int32_t code)
{
    out->bits &= ~kComplex;
    out->size = kErrorReplySize;
    put(out, 24, kNdrRecord);
    put(out, 32, code);
}

void putOol(mach_msg_header_t* out, size_t offset, void* data, uint32_t size)
{
    KivMachOolDescriptor ool{reinterpret_cast<uintptr_t>(data), 1, kVirtualCopy, 0,
                             kOolDescriptor, size};
    put(out, offset, ool);
}

// The common 56-byte reply: one out-of-line region, then the NDR record and a count.
void dataReply(mach_msg_header_t* out, void* data, uint32_t byteSize, uint32_t count)
{
    out->bits |= kComplex;
    out->size = 56;
    put<uint32_t>(out, 24, 1);
    putOol(out, 28, data, byteSize);
    put(out, 44, kNdrRecord);
    put(out, 52, count);
}

PropertyAddress addressAt(mach_msg_header_t* in, size_t offset)
{
    return PropertyAddress{get<uint32_t>(in, offset), get<uint32_t>(in, offset + 4),
                           get<uint32_t>(in, offset + 8)};
}

unsigned char* oolData(mach_msg_header_t* in, size_t offset)
{
    return reinterpret_cast<unsigned char*>(
        static_cast<uintptr_t>(get<KivMachOolDescriptor>(in, offset).address));
}

} // namespace

void _XKIVVideoConnect(mach_msg_header_t* in, mach_msg_header_t* out)
{
    if (int32_t check = checkShape(in, false, 36))
        return errorReply(out, check);
    unsigned int clientPort = 0;
    const int32_t code = CMIODPAKIVVideoConnect(in->localPort, get<int32_t>(in, 32), &clientPort);
    if (code != 0)
        return errorReply(out, code);
    out->bits |= kComplex;
    out->size = 40;
    put<uint32_t>(out, 24, 1);
    put(out, 28, KivMachPortDescriptor{clientPort, 0, 0, kMakeSend, kPortDescriptor});
}

void _XKIVVideoDisconnect(mach_msg_header_t* in, mach_msg_header_t* out)
{
    if (int32_t check = checkShape(in, false, 24))
        return errorReply(out, check);
    errorReply(out, CMIODPAKIVVideoDisconnect(in->localPort));
}

void _XKIVVideoGetDeviceStates(mach_msg_header_t* in, mach_msg_header_t* out)
{
    int32_t check = checkShape(in, true, 40, 1);
    if (check == 0)
        check = checkPort(in, 28, kMoveSendOnce);
    if (check)
        return errorReply(out, check);
    DeviceState* states = nullptr;
    unsigned int count = 0;
    const int32_t code = CMIODPAKIVVideoGetDeviceStates(
        in->localPort, get<KivMachPortDescriptor>(in, 28).name, &states, &count);
    if (code != 0)
        return errorReply(out, code);
    dataReply(out, states, count * sizeof(DeviceState), count);
}

void _XKIVVideoGetProperties(mach_msg_header_t* in, mach_msg_header_t* out)
{
    int32_t check = checkShape(in, true, 76, 1);
    if (check == 0)
        check = checkPort(in, 28, kMoveSendOnce);
    if (check)
        return errorReply(out, check);
    PropertyAddress* addresses = nullptr;
    unsigned int count = 0;
    const int32_t code = CMIODPAKIVVideoGetProperties(
        in->localPort, get<uint64_t>(in, 48), get<KivMachPortDescriptor>(in, 28).name,
        get<uint64_t>(in, 56), addressAt(in, 64), &addresses, &count);
    if (code != 0)
        return errorReply(out, code);
    dataReply(out, addresses, count * sizeof(PropertyAddress), count);
}

void _XKIVVideoSetPropertyState(mach_msg_header_t* in, mach_msg_header_t* out)
{
    int32_t check = checkShape(in, true, 100, 2);
    if (check == 0)
        check = checkOol(in, 28, 92);
    if (check == 0)
        check = checkOol(in, 44, 96);
    int32_t code = check;
    if (check == 0) {
        code = CMIODPAKIVVideoSetPropertyState(in->localPort, get<uint64_t>(in, 68),
                                               get<uint32_t>(in, 76), addressAt(in, 80),
                                               oolData(in, 28), get<uint32_t>(in, 92),
                                               oolData(in, 44), get<uint32_t>(in, 96));
    }
    errorReply(out, code);
}

void _XKIVVideoGetPropertyState(mach_msg_header_t* in, mach_msg_header_t* out)
{
    int32_t check = checkShape(in, true, 76, 1);
    if (check == 0)
        check = checkOol(in, 28, 72);
    if (check)
        return errorReply(out, check);
    unsigned char* data = nullptr;
    unsigned int size = 0;
    const int32_t code = CMIODPAKIVVideoGetPropertyState(
        in->localPort, get<uint64_t>(in, 52), addressAt(in, 60), oolData(in, 28),
        get<uint32_t>(in, 72), &data, &size);
    if (code != 0)
        return errorReply(out, code);
    dataReply(out, data, size, size);
}

void _XKIVVideoGetControls(mach_msg_header_t* in, mach_msg_header_t* out)
{
    int32_t check = checkShape(in, true, 64, 1);
    if (check == 0)
        check = checkPort(in, 28, kMoveSendOnce);
    if (check)
        return errorReply(out, check);
    ControlChanges* changes = nullptr;
    unsigned int count = 0;
    const int32_t code = CMIODPAKIVVideoGetControls(
        in->localPort, get<uint64_t>(in, 48), get<KivMachPortDescriptor>(in, 28).name,
        get<uint64_t>(in, 56), &changes, &count);
    if (code != 0)
        return errorReply(out, code);
    dataReply(out, changes, count * sizeof(ControlChanges), count);
}

void _XKIVVideoSetControl(mach_msg_header_t* in, mach_msg_header_t* out)
{
    if (int32_t check = checkShape(in, false, 48))
        return errorReply(out, check);
    unsigned int value = 0;
    const int32_t code = CMIODPAKIVVideoSetControl(in->localPort, get<uint64_t>(in, 32),
                                                   get<uint32_t>(in, 40), get<uint32_t>(in, 44),
                                                   &value);
    if (code != 0)
        return errorReply(out, code);
    out->size = 40;
    put(out, 24, kNdrRecord);
    put<int32_t>(out, 32, 0);
    put(out, 36, value);
}

namespace {

constexpr uint32_t kMaxCommand = 512;

uint32_t padded(uint32_t length)
{
    return (length + 3u) & ~3u;
}

int32_t checkRs422Shape(mach_msg_header_t* in)
{
    if ((in->bits & kComplex) != 0 || in->size < 48 || in->size - 48 > kMaxCommand)
        return kBadMessage;
    const uint32_t length = get<uint32_t>(in, 40);
    if (length > kMaxCommand || length > in->size - 48 || in->size != 48 + padded(length))
        return kBadMessage;
    return 0;
}

} // namespace

void _XKIVVideoProcessRS422Command(mach_msg_header_t* in, mach_msg_header_t* out)
{
    if (int32_t check = checkRs422Shape(in))
        return errorReply(out, check);
    const uint32_t length = get<uint32_t>(in, 40);
    unsigned int used = 0;
    unsigned char* response = nullptr;
    unsigned int responseLength = 0;
    const int32_t code = CMIODPAKIVVideoProcessRS422Command(
        in->localPort, get<uint64_t>(in, 32), bytes(in) + 44, length,
        get<uint32_t>(in, 44 + padded(length)), &used, &response, &responseLength);
    if (code != 0)
        return errorReply(out, code);
    out->bits |= kComplex;
    out->size = 60;
    put<uint32_t>(out, 24, 1);
    putOol(out, 28, response, responseLength);
    put(out, 44, kNdrRecord);
    put(out, 52, used);
    put(out, 56, responseLength);
}

void _XKIVVideoStartStream(mach_msg_header_t* in, mach_msg_header_t* out)
{
    int32_t check = checkShape(in, true, 64, 1);
    if (check == 0)
        check = checkPort(in, 28, kMoveSend);
    if (check)
        return errorReply(out, check);
    errorReply(out, CMIODPAKIVVideoStartStream(in->localPort, get<uint64_t>(in, 48),
                                               get<KivMachPortDescriptor>(in, 28).name,
                                               get<uint32_t>(in, 56), get<uint32_t>(in, 60)));
}

void _XKIVVideoStopStream(mach_msg_header_t* in, mach_msg_header_t* out)
{
    if (int32_t check = checkShape(in, false, 48))
        return errorReply(out, check);
    errorReply(out, CMIODPAKIVVideoStopStream(in->localPort, get<uint64_t>(in, 32),
                                              get<uint32_t>(in, 40), get<uint32_t>(in, 44)));
}

void _XKIVVideoGetControlList(mach_msg_header_t* in, mach_msg_header_t* out)
{
    if (int32_t check = checkShape(in, false, 40))
        return errorReply(out, check);
    unsigned char* data = nullptr;
    unsigned int size = 0;
    const int32_t code =
        CMIODPAKIVVideoGetControlList(in->localPort, get<uint64_t>(in, 32), &data, &size);
    if (code != 0)
        return errorReply(out, code);
    dataReply(out, data, size, size);
}

namespace {

using DeckRoutine = int32_t (*)(unsigned int, unsigned long long, unsigned int, unsigned int);

void deckStub(mach_msg_header_t* in, mach_msg_header_t* out, DeckRoutine routine)
{
    if (int32_t check = checkShape(in, false, 48))
        return errorReply(out, check);
    errorReply(out, routine(in->localPort, get<uint64_t>(in, 32), get<uint32_t>(in, 40),
                            get<uint32_t>(in, 44)));
}

} // namespace

void _XKIVVideoStartDeckThreads(mach_msg_header_t* in, mach_msg_header_t* out)
{
    deckStub(in, out, CMIODPAKIVVideoStartDeckThreads);
}

void _XKIVVideoStopDeckThreads(mach_msg_header_t* in, mach_msg_header_t* out)
{
    deckStub(in, out, CMIODPAKIVVideoStopDeckThreads);
}

void _XKIVVideoDeckPlay(mach_msg_header_t* in, mach_msg_header_t* out)
{
    deckStub(in, out, CMIODPAKIVVideoDeckPlay);
}

void _XKIVVideoDeckStop(mach_msg_header_t* in, mach_msg_header_t* out)
{
    deckStub(in, out, CMIODPAKIVVideoDeckStop);
}

void _XKIVVideoDeckJog(mach_msg_header_t* in, mach_msg_header_t* out)
{
    if (int32_t check = checkShape(in, false, 52))
        return errorReply(out, check);
    errorReply(out, CMIODPAKIVVideoDeckJog(in->localPort, get<uint64_t>(in, 32),
                                           get<uint32_t>(in, 40), get<uint32_t>(in, 44),
                                           get<int32_t>(in, 48)));
}

void _XKIVVideoDeckCueTo(mach_msg_header_t* in, mach_msg_header_t* out)
{
    if (int32_t check = checkShape(in, false, 60))
        return errorReply(out, check);
    errorReply(out, CMIODPAKIVVideoDeckCueTo(in->localPort, get<uint64_t>(in, 32),
                                             get<uint32_t>(in, 40), get<uint32_t>(in, 44),
                                             get<double>(in, 48), get<uint32_t>(in, 56)));
}

namespace {

// The subsystem in routine order: id 3419 + index.
constexpr std::array<KivVideoServerRoutine, kRoutineCount> kRoutines{
    _XKIVVideoConnect,          _XKIVVideoDisconnect,        _XKIVVideoGetDeviceStates,
    _XKIVVideoGetProperties,    _XKIVVideoSetPropertyState,  _XKIVVideoGetPropertyState,
    _XKIVVideoGetControls,      _XKIVVideoSetControl,        _XKIVVideoProcessRS422Command,
    _XKIVVideoStartStream,      _XKIVVideoStopStream,        _XKIVVideoGetControlList,
    _XKIVVideoStartDeckThreads, _XKIVVideoStopDeckThreads,   _XKIVVideoDeckPlay,
    _XKIVVideoDeckStop,         _XKIVVideoDeckJog,           _XKIVVideoDeckCueTo,
};

} // namespace

KivVideoServerRoutine CMIODPAKIVVideoServer_routine(mach_msg_header_t* request)
{
    // Widened first: an id near INT_MIN must not overflow on the way to an index.
    const int64_t index = static_cast<int64_t>(request->id) - kFirstId;
    if (index < 0 || index >= kRoutineCount)
        return nullptr;
    return kRoutines[index];
}

bool CMIODPAKIVVideoServer(mach_msg_header_t* request, mach_msg_header_t* reply)
{
    reply->bits = request->bits & 0x1f; // the remote disposition only
    reply->size = kErrorReplySize;
    reply->remotePort = request->remotePort;
    reply->localPort = 0;
    reply->voucherPort = 0;
    // Widened: a peer's id near INT32_MAX must not overflow; the reply id wraps as the peer's would.
    reply->id = static_cast<int32_t>(static_cast<int64_t>(request->id) + kReplyIdOffset);
    KivVideoServerRoutine routine = CMIODPAKIVVideoServer_routine(request);
    if (!routine) {
        errorReply(reply, kBadId);
        return false;
    }
    routine(request, reply);
    return true;
}

bool MessagesAndNotifications(mach_msg_header_t* request, mach_msg_header_t* reply)
{
    return CMIODPAKIVVideoServer(request, reply);
}
