#pragma once

#include "device/uvc/UvcTransport.h"
#include "device/uvc/UvcTransportFactory.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>
#include <ostream>
#include <tuple>

// One control request as it went over the wire: the setup packet and, for a SET_CUR, the data.
struct WireRequest {
    int request = 0;
    int entity = 0;
    int selector = 0;
    int length = 0;
    QByteArray data;

    static WireRequest get(int request, int entity, int selector, int length);
    static WireRequest getCur(int entity, int selector, int length);
    static WireRequest setCur(int entity, int selector, const QByteArray& data);

    bool operator==(const WireRequest& other) const;
};
std::ostream& operator<<(std::ostream& out, const WireRequest& r);
void PrintTo(const WireRequest& r, std::ostream* out);

// A UVC device in memory. SET_CUR stores what it was sent, GET_CUR answers with what it holds,
// and every request is recorded with its bytes.
class FakeUvcDevice {
public:
    QByteArray videoControl;
    QList<WireRequest> requests;
    // Milliseconds each request takes, to let two threads meet inside the transport.
    int delayMs = 0;
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};

    // The reply to a GET request; for GET_CUR also what SET_CUR overwrites.
    void answer(int request, int entity, int selector, const QByteArray& reply);
    void hold(int entity, int selector, const QByteArray& current) { answer(0x81, entity, selector, current); }
    void refuse(int request, int entity, int selector);
    // A SET_CUR of exactly this value is refused and leaves the current value.
    void refuseValue(int entity, int selector, const QByteArray& value);
    QByteArray current(int entity, int selector) const;

    int count(int request) const;
    // The requests so far, which are then forgotten.
    QList<WireRequest> take();
    int transfer(UvcRequest& request);

private:
    using Key = std::tuple<int, int, int>;
    // The main loop's deferred writes reach the device while the test reads it.
    mutable QMutex mMutex;
    QMap<Key, QByteArray> mReplies;
    QList<Key> mRefused;
    QList<std::pair<Key, QByteArray>> mRefusedValues;
};

class FakeUvcTransport : public UvcTransport {
public:
    explicit FakeUvcTransport(std::shared_ptr<FakeUvcDevice> device) : mDevice(std::move(device)) {}
    QByteArray videoControlDescriptors() const override { return mDevice->videoControl; }

protected:
    int transfer(UvcRequest& request) override { return mDevice->transfer(request); }

private:
    std::shared_ptr<FakeUvcDevice> mDevice;
};

// Installed for its lifetime: hands out transports over fake devices by location id, by vendor
// and product id, or for a pretended libuvc handle.
class FakeUvcTransportFactory : public UvcTransportFactory {
public:
    FakeUvcTransportFactory();
    ~FakeUvcTransportFactory() override;

    std::shared_ptr<FakeUvcDevice> addLocation(unsigned int locationId);
    std::shared_ptr<FakeUvcDevice> addHandle(void* handle);
    std::shared_ptr<FakeUvcDevice> addVendorProduct(int vendorId, int productId);

    std::unique_ptr<UvcTransport> openLocation(unsigned int locationId) override;
    std::unique_ptr<UvcTransport> openVendorProduct(int vendorId, int productId) override;
    std::unique_ptr<UvcTransport> adoptHandle(void* libuvcHandle) override;

    int opened = 0;

private:
    std::unique_ptr<UvcTransport> transportFor(const std::shared_ptr<FakeUvcDevice>& device);

    QHash<unsigned int, std::shared_ptr<FakeUvcDevice>> mLocations;
    QHash<void*, std::shared_ptr<FakeUvcDevice>> mHandles;
    QHash<QPair<int, int>, std::shared_ptr<FakeUvcDevice>> mVendorProducts;
};

// Builds class-specific VideoControl descriptors.
class VideoControlBuilder {
public:
    VideoControlBuilder& cameraTerminal(int id, const QByteArray& controls);
    VideoControlBuilder& processingUnit(int id, const QByteArray& controls);
    VideoControlBuilder& extensionUnit(int id);
    QByteArray build() const;

private:
    QByteArray mEntities;
};

QByteArray bytes(std::initializer_list<int> values);
