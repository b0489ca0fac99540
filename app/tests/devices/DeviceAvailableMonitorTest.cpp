/*
 * Checks how the device manager and its DeviceAvailableMonitor wait for a busy device to become
 * free, using one made-up RT62 card. Calling isDeviceAvailable() with true as its last argument
 * puts a device that is not available under check. The monitor then looks again on each tick, and
 * its reports end up in manager->received until stopCheckingDeviceAvailable() is called. Whether
 * the card is busy is decided by the fake driver's reply, which the tests switch with setState().
 * Reports are queued, so the event loop has to run before one can be seen.
 */
#include "DeviceTestObjects.h"
#include "QtLogCapture.h"

#include "devices/DeviceAvailableMonitor.h"

#include "FakeKivoDriver.h"
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr unsigned int kGetState = 18;
constexpr unsigned long long kIdle = 0;
constexpr unsigned long long kBusy = 1;

// An RT62 card whose driver says whether another client holds it.
class DeviceAvailableMonitorTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
        KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
            QStringLiteral("RT62 card"), QStringLiteral("Video/Source"),
            QStringLiteral("video/x-raw, format=YUY2, width=640, height=480, framerate=30/1"),
            QStringLiteral("p, device.vendor.id=(string)2b6e, device.product.id=(string)00a6, device.uid=(string)u6, "
                           "device.device-index=(int)6, device.locationId=(string)06100000")));
        KivTestDeviceProvider::start();
        // The shared monitor goes before the manager is made, so that the manager's list comes
        // from the provider as set up here and not from an earlier test.
        KivGstDeviceMonitor::destroyInstance();
        manager = std::make_unique<TestDeviceManager>(nullptr);
        ASSERT_EQ(manager->getVideoDeviceIdList().size(), 1);
        card = manager->getVideoDeviceIdList().first();
        // Busy is the starting point because an idle card would be available at once and never
        // come under check.
        setState(kBusy);
    }
    // One test has already destroyed the monitor by the time this runs, so the call has to work a
    // second time too.
    void TearDown() override { manager->destroyDeviceMonitor(); }

    // The reply is replaced, not queued, so the driver gives the same answer until the next
    // setState().
    void setState(unsigned long long state) { drivers.driver->scalarReplies[{kGetState, 0}] = {state}; }
    DeviceAvailableMonitor* monitor() const { return manager->getDeviceAvailableMonitor(); }

    // Declared before the manager and so destroyed after it: the fake driver outlasts the manager
    // that queries it.
    FakeKivoTransportFactory drivers;
    std::unique_ptr<TestDeviceManager> manager;
    QString card;
};

} // namespace

TEST_F(DeviceAvailableMonitorTest, ABusyDeviceIsReportedOncePerTickAfterItIsFreedUntilTheCheckStops)
{
    EXPECT_FALSE(manager->isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, card, true));
    ASSERT_NE(monitor(), nullptr);
    EXPECT_TRUE(monitor()->isMonitoring());

    // Still busy: ticks report nothing.
    QElapsedTimer clock;
    clock.start();
    // The condition is never true, so this simply runs the event loop for 1.5 seconds, long enough
    // for at least one tick.
    KivTestEngine::waitFor([] { return false; }, 1500);
    EXPECT_TRUE(manager->received.isEmpty());

    setState(kIdle);
    clock.restart();
    // The first report may come at any moment within a second of the card being freed, but the
    // second needs another full tick. Two reports in less than 900 ms would therefore mean a
    // burst; the missing 100 ms is slack for the timer.
    ASSERT_TRUE(KivTestEngine::waitFor([this] { return manager->received.size() >= 2; }, 6000));
    // One report per one-second tick, not a burst.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(manager->received.first().deviceId, card);
    EXPECT_EQ(manager->received.first().type, KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE);

    EXPECT_TRUE(manager->stopCheckingDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, card));
    EXPECT_FALSE(monitor()->hasTimer());
    const int reports = manager->received.size();
    KivTestEngine::waitFor([] { return false; }, 1500);
    EXPECT_EQ(manager->received.size(), reports);
    // The device is no longer held, so a second stop finds nothing and returns false.
    EXPECT_FALSE(manager->stopCheckingDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, card));
}

TEST_F(DeviceAvailableMonitorTest, TheReportCarriesItsOwnCopyOfTheStoppedDevice)
{
    EXPECT_FALSE(manager->isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, card, true));
    // The check ends the moment the device is reported, before the queued report arrives.
    QObject::connect(monitor(), &DeviceAvailableMonitor::deviceAvailable, monitor(),
                     [this](CheckedDeviceInfo device) { manager->stopCheckingDeviceAvailable(device.type, device.deviceId); },
                     Qt::DirectConnection);
    setState(kIdle);
    ASSERT_TRUE(KivTestEngine::waitFor([this] { return !manager->received.isEmpty(); }, 5000));
    // The direct slot emptied this list while the signal was still being emitted. The queued
    // report must still carry the card's id, which it could not do by pointing into the list.
    EXPECT_TRUE(monitor()->getCheckedDeviceInfoList().isEmpty());
    EXPECT_EQ(manager->received.first().deviceId, card);
    EXPECT_EQ(manager->received.size(), 1);
}

TEST_F(DeviceAvailableMonitorTest, ADeviceIsHeldOnceAndTheLastStopDeletesTheTimer)
{
    QtLogCapture log;
    EXPECT_FALSE(manager->isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, card, true));
    EXPECT_FALSE(manager->isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, card, true));
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("detele unusing device info")));
    // A sink is never available and an unknown id never found: both stay under check.
    EXPECT_FALSE(manager->isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_AUDIO_SINK, QStringLiteral("speaker"), true));
    // The card was asked for twice but counts once, since the second request dropped the first
    // entry, as the log shows. With the speaker that makes two, not three.
    ASSERT_EQ(monitor()->getCheckedDeviceInfoList().size(), 2);

    EXPECT_TRUE(manager->stopCheckingDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, card));
    // The speaker is still under check, so the timer must outlive the first stop.
    EXPECT_TRUE(monitor()->isMonitoring());
    EXPECT_TRUE(manager->stopCheckingDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_AUDIO_SINK, QStringLiteral("speaker")));
    EXPECT_FALSE(monitor()->hasTimer());

    // Asking without keeping the check adds nothing; the idle monitor starts again on the next wait.
    EXPECT_FALSE(manager->isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, card, false));
    EXPECT_TRUE(monitor()->getCheckedDeviceInfoList().isEmpty());
    EXPECT_FALSE(manager->isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, card, true));
    EXPECT_TRUE(monitor()->isMonitoring());

    manager->destroyDeviceMonitor();
    EXPECT_EQ(monitor(), nullptr);
}

TEST(DeviceTypeTest, CheckedKindsMapOneToOneAndUnknownToVideo)
{
    for (int kind : {0, 1, 2}) {
        EXPECT_EQ(int(KivDeviceManager::convertDeviceType(KivGstDevice::TYPE(kind))), kind);
        EXPECT_EQ(int(KivDeviceManager::convertDeviceType(KIV_CHECKED_DEVICE_TYPE(kind))), kind);
    }
    // 7 lies outside the known kinds 0 to 2 and falls back to 0, the video kind, in both
    // overloads.
    EXPECT_EQ(int(KivDeviceManager::convertDeviceType(KivGstDevice::TYPE(7))), 0);
    EXPECT_EQ(int(KivDeviceManager::convertDeviceType(KIV_CHECKED_DEVICE_TYPE(7))), 0);
}
