#include "device/kivo/KivoDriverClient.h"

#include "core/logging/KivGstLog.h"
#include "device/kivo/KivoTransport.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>
#include <memory>

#define KIV_LOG_MODULE "KivoClient"

namespace {
constexpr unsigned long kMaxUidLength = 1024;
// A service handle for the one driver service that the factory matches.
constexpr uint32_t kServiceHandle = 1;

enum DriverSelector : uint32_t {
    kReset = 0,
    kVideoSetFormat = 1,
    kVideoGetFormat = 2,
    kVideoStreamOn = 3,
    kVideoStreamOff = 4,
    kAudioSetFormat = 5,
    kAudioStreamOn = 6,
    kAudioStreamOff = 7,
    kMixerSetFormat = 8,
    kMixerStreamOn = 9,
    kMixerStreamOff = 10,
    kVendorId = 11,
    kDeviceId = 12,
    kUid = 13,
    kGetReg = 14,
    kSetReg = 15,
    kSetProperty = 16,
    kGetProperty = 17,
    kGetState = 18,
};

// Open connections by handle; handles are never reused within a process.
struct Connections {
    QMutex mutex;
    QHash<uint32_t, std::shared_ptr<KivoTransport>> open;
    uint32_t next = 1;
};

Connections& connections()
{
    static Connections table;
    return table;
}

std::shared_ptr<KivoTransport> connectionOf(const kivo_service& service)
{
    if (!service.service || !service.connection)
        return nullptr;
    Connections& table = connections();
    QMutexLocker lock(&table.mutex);
    return table.open.value(service.connection);
}

int status(bool ok)
{
    return ok ? 0 : -1;
}

int callNoArgument(kivo_service service, uint32_t selector)
{
    const auto connection = connectionOf(service);
    return status(connection && connection->callScalar(selector, nullptr, 0, nullptr, 0));
}

bool readScalar(kivo_service service, uint32_t selector, unsigned int* value)
{
    const auto connection = connectionOf(service);
    uint64_t out = 0;
    if (!connection || !connection->callScalar(selector, nullptr, 0, &out, 1))
        return false;
    *value = static_cast<unsigned int>(out);
    return true;
}

int setThreeIntegers(kivo_service service, uint32_t selector, int a, int b, int c)
{
    const auto connection = connectionOf(service);
    const int32_t block[3] = {a, b, c};
    return status(connection && connection->callStruct(selector, block, sizeof(block), nullptr, 0));
}
} // namespace

bool kivo_open(kivo_service* service)
{
    KivoTransportFactory& factory = KivoTransportFactory::instance();
    if (!factory.serviceExists()) {
        KIVLOG(LOG_LEVEL_ERROR, "service not found");
        return false;
    }
    service->service = kServiceHandle;
    std::unique_ptr<KivoTransport> transport = factory.open();
    if (!transport) {
        KIVLOG(LOG_LEVEL_ERROR, "service open failed");
        service->service = 0;
        return false;
    }
    Connections& table = connections();
    QMutexLocker lock(&table.mutex);
    service->connection = table.next++;
    table.open.insert(service->connection, std::move(transport));
    return true;
}

void kivo_close(kivo_service* service)
{
    if (service->connection) {
        Connections& table = connections();
        QMutexLocker lock(&table.mutex);
        table.open.remove(service->connection);
        service->connection = 0;
    }
    service->service = 0;
}

int kivo_reset(kivo_service service)
{
    return callNoArgument(service, kReset);
}

void video_set_format(kivo_service service, unsigned int a, unsigned int b, unsigned int c, unsigned int d, float e)
{
    const auto connection = connectionOf(service);
    if (!connection)
        return;
    unsigned char block[20];
    const uint32_t integers[4] = {a, b, c, d};
    memcpy(block, integers, sizeof(integers));
    memcpy(block + 16, &e, sizeof(e));
    connection->callStruct(kVideoSetFormat, block, sizeof(block), nullptr, 0);
}

void video_get_format(kivo_service service, unsigned int* a, unsigned int* b, unsigned int* c, unsigned int* d, float* e)
{
    const auto connection = connectionOf(service);
    unsigned char block[20] = {};
    if (!connection || !connection->callStruct(kVideoGetFormat, nullptr, 0, block, sizeof(block)))
        return;
    uint32_t integers[4];
    memcpy(integers, block, sizeof(integers));
    *a = integers[0];
    *b = integers[1];
    *c = integers[2];
    *d = integers[3];
    memcpy(e, block + 16, sizeof(float));
}

bool video_querybuf(kivo_service service, kivo_buffer* buffer)
{
    const auto connection = connectionOf(service);
    if (!buffer || !connection)
        return false;
    if (!connection->mapMemory(buffer->index + 100, buffer->address, buffer->size))
        return false;
    buffer->mapped = 1;
    return true;
}

int video_streamon(kivo_service service) { return callNoArgument(service, kVideoStreamOn); }
int video_streamoff(kivo_service service) { return callNoArgument(service, kVideoStreamOff); }
int audio_set_format(kivo_service service, int a, int b, int c) { return setThreeIntegers(service, kAudioSetFormat, a, b, c); }
int audio_streamon(kivo_service service) { return callNoArgument(service, kAudioStreamOn); }
int audio_streamoff(kivo_service service) { return callNoArgument(service, kAudioStreamOff); }
int audiomixer_set_format(kivo_service service, int a, int b, int c) { return setThreeIntegers(service, kMixerSetFormat, a, b, c); }
int audiomixer_streamon(kivo_service service) { return callNoArgument(service, kMixerStreamOn); }
int audiomixer_streamoff(kivo_service service) { return callNoArgument(service, kMixerStreamOff); }

bool property_get_vendor_id(kivo_service service, unsigned int* value)
{
    return readScalar(service, kVendorId, value);
}

bool property_get_device_id(kivo_service service, unsigned int* value)
{
    return readScalar(service, kDeviceId, value);
}

bool property_get_uid(kivo_service service, unsigned char* data, unsigned long length)
{
    const auto connection = connectionOf(service);
    if (length > kMaxUidLength || !connection)
        return false;
    return connection->callStruct(kUid, nullptr, 0, data, length);
}

bool property_get_reg(kivo_service service, unsigned int a, unsigned int b, unsigned int* value)
{
    const auto connection = connectionOf(service);
    const uint64_t in[2] = {a, b};
    uint64_t out = 0;
    if (!connection || !connection->callScalar(kGetReg, in, 2, &out, 1))
        return false;
    *value = static_cast<unsigned int>(out);
    return true;
}

bool property_set_reg(kivo_service service, unsigned int a, unsigned int b, unsigned int value)
{
    const auto connection = connectionOf(service);
    const uint64_t in[3] = {a, b, value};
    return connection && connection->callScalar(kSetReg, in, 3, nullptr, 0);
}

bool property_set_property(kivo_service service, unsigned int property, unsigned int value)
{
    const auto connection = connectionOf(service);
    const uint64_t in[2] = {property, value};
    return connection && connection->callScalar(kSetProperty, in, 2, nullptr, 0);
}

bool property_get_property(kivo_service service, unsigned int property, unsigned int* value, unsigned int* min,
                           unsigned int* max, unsigned int* def)
{
    const auto connection = connectionOf(service);
    if (!connection)
        return false;
    const uint64_t in = property;
    uint64_t out[4] = {};
    if (!connection->callScalar(kGetProperty, &in, 1, out, 4)) {
        KIVLOG(LOG_LEVEL_ERROR, "error=%x, property=%d", -1, property);
        return false;
    }
    *value = static_cast<unsigned int>(out[0]);
    *min = static_cast<unsigned int>(out[1]);
    *max = static_cast<unsigned int>(out[2]);
    *def = static_cast<unsigned int>(out[3]);
    return true;
}

bool property_get_state(kivo_service service, unsigned int state, unsigned int* out)
{
    *out = 0;
    const auto connection = connectionOf(service);
    if (!connection)
        return false;
    const uint64_t in = state;
    uint64_t value = 0;
    if (!connection->callScalar(kGetState, &in, 1, &value, 1)) {
        KIVLOG(LOG_LEVEL_ERROR, "error=%x, property=%d", -1, state);
        return false;
    }
    *out = static_cast<unsigned int>(value);
    return true;
}

int kivo_property_get_size(unsigned int property)
{
    switch (property) {
    case 19: case 41: return 32;
    case 20: case 23: case 27: case 29: case 34: case 36: case 38: case 42: case 44: case 45: return 4;
    case 21: return 512;
    case 22: return 12;
    case 25: case 31: case 33: return 8;
    case 39: case 47: return 2;
    case 48: return 130;
    default: return 0;
    }
}

int kivo_property_set_size(unsigned int property)
{
    switch (property) {
    case 24: case 28: case 30: case 35: case 37: case 43: case 46: return 4;
    case 26: case 32: return 8;
    case 40: return 2;
    case 49: return 130;
    default: return 0;
    }
}

bool property_get(kivo_service service, unsigned int property, void* data)
{
    const auto connection = connectionOf(service);
    if (!connection)
        return false;
    const size_t size = static_cast<size_t>(kivo_property_get_size(property));
    // Properties 47 and 48 are questions: the caller's block goes in and the answer comes back in it.
    const bool asks = property == 47 || property == 48;
    return connection->callStruct(property, asks ? data : nullptr, asks ? size : 0, data, size);
}

bool property_set(kivo_service service, unsigned int property, void* data)
{
    const auto connection = connectionOf(service);
    if (!connection)
        return false;
    return connection->callStruct(property, data, static_cast<size_t>(kivo_property_set_size(property)), nullptr, 0);
}
