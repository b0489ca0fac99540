#pragma once

#include "FakeUvcDevice.h"
#include "KivTestEngine.h"

#include "core/types/KivGstDevice.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// A block of the given length, zero but for the bytes named.
inline QByteArray block(int length, std::initializer_list<std::pair<int, int>> bytes = {})
{
    QByteArray out(length, '\0');
    for (const auto& [index, value] : bytes)
        out[index] = static_cast<char>(value);
    return out;
}

// The engine runs from construction on: a fixture's first member, so that the controllers made
// after it may log.
struct EngineRunning {
    EngineRunning() { KivTestEngine::start(); }
};

// A fake device behind a pretended libuvc handle, as a capture element lends it to a controller:
// a camera terminal, processing unit 2 and the given extension units.
class FakeCamera {
public:
    explicit FakeCamera(std::initializer_list<int> extensionUnits = {3})
    {
        KivTestEngine::start();
        device = factory.addHandle(handle());
        VideoControlBuilder descriptors;
        descriptors.cameraTerminal(1, bytes({0xFF, 0xFF, 0x03})).processingUnit(2, bytes({0xFF, 0xFF}));
        for (int unit : extensionUnits)
            descriptors.extensionUnit(unit);
        device->videoControl = descriptors.build();
    }

    void* handle() { return &mHandle; }
    // Requests since the last call.
    QList<WireRequest> takeRequests() { return device->take(); }

    FakeUvcTransportFactory factory;
    std::shared_ptr<FakeUvcDevice> device;

private:
    int mHandle = 0;
};

// The requests of one read-modify-write: the block read, then (when sent) the block written.
inline QList<WireRequest> readThenWrite(int unit, int selector, const QByteArray& written)
{
    return {WireRequest::getCur(unit, selector, static_cast<int>(written.size())), WireRequest::setCur(unit, selector, written)};
}

inline bool logHas(const char* text)
{
    return KivTestEngine::logText().contains(QString::fromUtf8(text));
}

// A controller of one model opened on a fake camera with one extension unit, for each test.
template <typename Controller, KivGstDevice::PRODUCT product, int extensionUnit = 3>
class OpenedControllerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(controller.open(camera.handle(), product)); }

    FakeCamera camera{extensionUnit};
    Controller controller;
};

// One change of a block on unit 3: what the card holds, the call, and the requests it sends.
template <typename Controller>
struct BlockChange {
    const char* name;
    QByteArray held;
    std::function<bool(Controller&)> change;
    QList<WireRequest> sent;
};

// Runs each change on the block it touches: a one-byte block is the colour range (selector 16),
// any other the settings block (selector 11).
template <typename Controller, std::size_t count>
void expectBlockChanges(FakeCamera& camera, std::type_identity_t<Controller>& controller,
                        const BlockChange<Controller> (&changes)[count])
{
    for (const BlockChange<Controller>& c : changes) {
        camera.device->hold(3, c.held.size() == 1 ? 16 : 11, c.held);
        camera.takeRequests();
        EXPECT_TRUE(c.change(controller)) << c.name;
        EXPECT_EQ(camera.takeRequests(), c.sent) << c.name;
    }
}
