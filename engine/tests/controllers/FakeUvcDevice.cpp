#include "FakeUvcDevice.h"

#include <QMutexLocker>
#include <QThread>

#include <cstring>
#include <utility>

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v & 0xFF));
    return out;
}

WireRequest WireRequest::get(int request, int entity, int selector, int length)
{
    return {request, entity, selector, length, {}};
}

WireRequest WireRequest::getCur(int entity, int selector, int length)
{
    return get(0x81, entity, selector, length);
}

WireRequest WireRequest::setCur(int entity, int selector, const QByteArray& data)
{
    return {0x01, entity, selector, static_cast<int>(data.size()), data};
}

bool WireRequest::operator==(const WireRequest& o) const
{
    return request == o.request && entity == o.entity && selector == o.selector && length == o.length && data == o.data;
}

std::ostream& operator<<(std::ostream& out, const WireRequest& r)
{
    out << (r.request == 0x01 ? "SET_CUR" : "GET 0x") << std::hex;
    if (r.request != 0x01)
        out << r.request;
    out << " entity " << std::dec << r.entity << " selector " << r.selector << " length " << r.length;
    if (!r.data.isEmpty())
        out << " data " << r.data.toHex(' ').constData();
    return out;
}

void PrintTo(const WireRequest& r, std::ostream* out)
{
    *out << r;
}

void FakeUvcDevice::answer(int request, int entity, int selector, const QByteArray& reply)
{
    QMutexLocker lock(&mMutex);
    mReplies.insert({request, entity, selector}, reply);
    mRefused.removeAll(Key{request, entity, selector});
}

void FakeUvcDevice::refuse(int request, int entity, int selector)
{
    QMutexLocker lock(&mMutex);
    mRefused.append({request, entity, selector});
}

void FakeUvcDevice::refuseValue(int entity, int selector, const QByteArray& value)
{
    QMutexLocker lock(&mMutex);
    mRefusedValues.append({Key{0x01, entity, selector}, value});
}

QByteArray FakeUvcDevice::current(int entity, int selector) const
{
    QMutexLocker lock(&mMutex);
    return mReplies.value({0x81, entity, selector});
}

QList<WireRequest> FakeUvcDevice::take()
{
    QMutexLocker lock(&mMutex);
    return std::exchange(requests, {});
}

int FakeUvcDevice::count(int request) const
{
    QMutexLocker lock(&mMutex);
    int n = 0;
    for (const WireRequest& r : requests)
        n += r.request == request ? 1 : 0;
    return n;
}

int FakeUvcDevice::transfer(UvcRequest& request)
{
    const int now = ++inFlight;
    int seen = maxInFlight;
    while (now > seen && !maxInFlight.compare_exchange_weak(seen, now)) {
    }
    if (delayMs > 0)
        QThread::msleep(delayMs);
    QMutexLocker lock(&mMutex);
    const Key key{request.request, request.entityId(), request.selector()};
    const bool set = request.request == 0x01;
    WireRequest wire{request.request, request.entityId(), request.selector(), request.length, {}};
    if (set)
        wire.data = QByteArray(reinterpret_cast<const char*>(request.data), request.length);
    requests.append(wire);
    int result = -1;
    if (mRefused.contains(key) || (set && mRefusedValues.contains({key, wire.data}))) {
        result = -1;
    } else if (set) {
        mReplies.insert({0x81, request.entityId(), request.selector()}, wire.data);
        result = request.length;
    } else if (mReplies.contains(key)) {
        const QByteArray reply = mReplies.value(key);
        result = qMin<int>(reply.size(), request.length);
        memcpy(request.data, reply.constData(), result);
    }
    lock.unlock();
    --inFlight;
    return result;
}

FakeUvcTransportFactory::FakeUvcTransportFactory()
{
    UvcTransportFactory::setInstance(this);
}

FakeUvcTransportFactory::~FakeUvcTransportFactory()
{
    UvcTransportFactory::setInstance(nullptr);
}

std::shared_ptr<FakeUvcDevice> FakeUvcTransportFactory::addLocation(unsigned int locationId)
{
    auto device = std::make_shared<FakeUvcDevice>();
    mLocations.insert(locationId, device);
    return device;
}

std::shared_ptr<FakeUvcDevice> FakeUvcTransportFactory::addHandle(void* handle)
{
    auto device = std::make_shared<FakeUvcDevice>();
    mHandles.insert(handle, device);
    return device;
}

std::shared_ptr<FakeUvcDevice> FakeUvcTransportFactory::addVendorProduct(int vendorId, int productId)
{
    auto device = std::make_shared<FakeUvcDevice>();
    mVendorProducts.insert({vendorId, productId}, device);
    return device;
}

std::unique_ptr<UvcTransport> FakeUvcTransportFactory::transportFor(const std::shared_ptr<FakeUvcDevice>& device)
{
    if (!device)
        return nullptr;
    ++opened;
    return std::make_unique<FakeUvcTransport>(device);
}

std::unique_ptr<UvcTransport> FakeUvcTransportFactory::openLocation(unsigned int locationId)
{
    return transportFor(mLocations.value(locationId));
}

std::unique_ptr<UvcTransport> FakeUvcTransportFactory::openVendorProduct(int vendorId, int productId)
{
    return transportFor(mVendorProducts.value({vendorId, productId}));
}

std::unique_ptr<UvcTransport> FakeUvcTransportFactory::adoptHandle(void* libuvcHandle)
{
    return transportFor(mHandles.value(libuvcHandle));
}

VideoControlBuilder& VideoControlBuilder::cameraTerminal(int id, const QByteArray& controls)
{
    QByteArray d = bytes({0, 0x24, 0x02, id, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<int>(controls.size())});
    d.append(controls);
    d[0] = static_cast<char>(d.size());
    mEntities.append(d);
    return *this;
}

VideoControlBuilder& VideoControlBuilder::processingUnit(int id, const QByteArray& controls)
{
    QByteArray d = bytes({0, 0x24, 0x05, id, 0x01, 0x00, 0x40, static_cast<int>(controls.size())});
    d.append(controls);
    d.append('\0');
    d[0] = static_cast<char>(d.size());
    mEntities.append(d);
    return *this;
}

VideoControlBuilder& VideoControlBuilder::extensionUnit(int id)
{
    QByteArray d = bytes({0, 0x24, 0x06, id});
    d.append(QByteArray(16, '\x11'));
    d.append(bytes({8, 1, 2, 2, 0xFF, 0xFF, 0}));
    d[0] = static_cast<char>(d.size());
    mEntities.append(d);
    return *this;
}

QByteArray VideoControlBuilder::build() const
{
    const int total = 13 + static_cast<int>(mEntities.size());
    QByteArray header = bytes({13, 0x24, 0x01, 0x00, 0x01, total & 0xFF, total >> 8, 0, 0x6C, 0xDC, 0x02, 1, 1});
    return header + mEntities;
}
