/*
 * Checks which device changes the monitor reports after hot-plug notices, in what order and how
 * often. Fixture tests put fake devices into the provider, detach the platform callbacks and call
 * the added or removed callback by hand, so the rescan and its reports happen within one call. The
 * DeviceHotPlugTest cases leave delivery to the platform and run the event loop until something
 * arrives. A change is compared as three values: 0 for arrival or 1 for departure; 0 for video, 1
 * for audio input or desktop audio, 2 for output; then the id.
 */
#include "DeviceChanges.h"
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"
#include "device/KivDeviceDetector.h"
#include "device/KivGstDeviceMonitor.h"

#include <gtest/gtest.h>

namespace {

// A camera whose id is the Base64 of "<serial>" framed by its USB ids, with one capture mode.
GstDevice* camera(const QString& name, const QString& serial, int width = 640)
{
    // Two cameras with the same serial and different widths share an id yet differ in capture
    // modes, which the silent replacement in EachDifferenceIsReportedOnce relies on.
    return KivTestDeviceProvider::makeDevice(
        name, QStringLiteral("Video/Source"),
        QStringLiteral("video/x-raw, format=YUY2, width=%1, height=480, framerate=30/1").arg(width),
        QStringLiteral("p, device.vendor.id=(string)046d, device.product.id=(string)0825, device.serial=(string)%1")
            .arg(serial));
}

QString cameraId(const QString& serial)
{
    // With a serial key the USB ids keep their hexadecimal text, so serial A1 gives the Base64 of
    // "046d-0825-A1".
    return b64(QStringLiteral("046d-0825-") + serial);
}

// An audio device of the given class whose id follows from its unique id.
GstDevice* audio(const QString& name, const QString& deviceClass, const QString& uid, const QString& extra = {})
{
    // The transport number marks a virtual device. The extra text follows the uid directly, so it
    // must begin with a comma.
    return KivTestDeviceProvider::makeDevice(
        name, deviceClass, QString(),
        QStringLiteral("p, transport=(guint64)1986622068, uid=(string)%1%2").arg(uid, extra));
}

// Records every change; notifications are driven by hand, not by the platform.
class DeviceChangeTest : public ::testing::Test {
protected:
    // Devices added before this call form the known state and are not reported; those added after
    // it count as changes.
    void startEngine()
    {
        KivTestDeviceProvider::start();
        // Detached so that a notice from the provider can't trigger a rescan of its own and use up
        // a difference before connected() or disconnected() asks for it.
        KivDeviceDetector::removeCallback();
        monitor = KivGstDeviceMonitor::instance();
        recordChanges(monitor, changes);
    }

    QList<Change> connected()
    {
        // Cleared first, so the result holds the reports of this call alone. They are complete on
        // return because the callback delivers them synchronously.
        changes.clear();
        KivGstDeviceMonitor::deviceAddedCallback(monitor);
        return changes;
    }

    // The counterpart for departures. Arrivals that this pass comes across are left for the next
    // connected().
    QList<Change> disconnected()
    {
        changes.clear();
        KivGstDeviceMonitor::deviceRemovedCallback(monitor);
        return changes;
    }

    KivGstDeviceMonitor* monitor = nullptr;
    QList<Change> changes;
};

} // namespace

TEST_F(DeviceChangeTest, EachDifferenceIsReportedOnce)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::add(camera(QStringLiteral("A"), QStringLiteral("A1")));
    KivTestDeviceProvider::add(camera(QStringLiteral("B"), QStringLiteral("B1")));
    startEngine();

    // Nothing changed.
    EXPECT_EQ(connected(), QList<Change>{});

    // One new camera.
    KivTestDeviceProvider::add(camera(QStringLiteral("C"), QStringLiteral("C1")));
    EXPECT_EQ(connected(), (QList<Change>{{0, 0, cameraId(QStringLiteral("C1"))}}));

    // A known camera with new capture modes goes and comes back.
    KivTestDeviceProvider::replaceSilently(QStringLiteral("A"), camera(QStringLiteral("A"), QStringLiteral("A1"), 1280));
    // The capture modes changed but the id did not, so one connection notice reports the same id
    // twice. The departure comes first, which lets a listener drop the old record before it takes
    // the new one.
    EXPECT_EQ(connected(),
              (QList<Change>{{1, 0, cameraId(QStringLiteral("A1"))}, {0, 0, cameraId(QStringLiteral("A1"))}}));

    // Two cameras leave: reported in reverse order of the old list.
    KivTestDeviceProvider::remove(QStringLiteral("B"));
    KivTestDeviceProvider::remove(QStringLiteral("C"));
    // Read before the notice: the provider has already lost B and C, but the monitor's list
    // changes at a rescan, so the three ids are still there to give the old positions.
    const QStringList before = monitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE);
    ASSERT_EQ(before.size(), 3);
    const QList<Change> removed = disconnected();
    ASSERT_EQ(removed.size(), 2);
    // Comparing positions avoids an assumption about where the rescans filed B and C. If they sat
    // at 1 and 2, the one at 2 must be reported first: 2 == 1 + 1.
    EXPECT_EQ(before.indexOf(std::get<2>(removed[0])), before.indexOf(std::get<2>(removed[1])) + 1);
    EXPECT_EQ(monitor->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE),
              QStringList{cameraId(QStringLiteral("A1"))});
}

TEST_F(DeviceChangeTest, ADeviceThatAppearsDuringARemovalWaitsForTheNextConnection)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::add(camera(QStringLiteral("A"), QStringLiteral("A1")));
    startEngine();

    KivTestDeviceProvider::add(camera(QStringLiteral("N"), QStringLiteral("N1")));
    // The removal pass neither reports N nor lists it. The size stays at 1, so the difference
    // survives until the connection notice below.
    EXPECT_EQ(disconnected(), QList<Change>{});
    EXPECT_EQ(monitor->videoDeviceSize(), 1);

    EXPECT_EQ(connected(), (QList<Change>{{0, 0, cameraId(QStringLiteral("N1"))}}));
    EXPECT_EQ(monitor->videoDeviceSize(), 2);
}

TEST_F(DeviceChangeTest, ChangesThatAGraphsRescanSawFirstAreStillReported)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::add(camera(QStringLiteral("A"), QStringLiteral("A1")));
    KivTestDeviceProvider::add(camera(QStringLiteral("B"), QStringLiteral("B1")));
    startEngine();

    // A graph resolving a device path rescans without reporting, between the unplug and its notice.
    KivTestDeviceProvider::remove(QStringLiteral("B"));
    // The argument false asks for a scan without reports. The list shrinks to 1 at once, so the
    // later notice can't find B's departure by comparing with that list: what was reported has to
    // be tracked apart from what is listed.
    ASSERT_TRUE(monitor->scanDevice(false));
    EXPECT_EQ(monitor->videoDeviceSize(), 1);
    EXPECT_EQ(disconnected(), (QList<Change>{{1, 0, cameraId(QStringLiteral("B1"))}}));
    EXPECT_EQ(disconnected(), QList<Change>{}) << "reported once";

    KivTestDeviceProvider::add(camera(QStringLiteral("B"), QStringLiteral("B1")));
    // The same in the other direction: B is listed again before its notice and still gets one
    // arrival.
    ASSERT_TRUE(monitor->scanDevice(false));
    EXPECT_EQ(connected(), (QList<Change>{{0, 0, cameraId(QStringLiteral("B1"))}}));
    EXPECT_EQ(connected(), QList<Change>{});
}

TEST_F(DeviceChangeTest, VideoFirstThenAudioInputDesktopAudioAndOutputs)
{
    KivTestDeviceProvider::prepare();
    startEngine();

    // For an Audio/Source the device class picks the list: sound makes an input, monitor makes
    // desktop audio.
    const QString soundClass = QStringLiteral(", device.class=(string)sound, alsa.card=(string)0, alsa.device=(string)0");
    const QString monitorClass = QStringLiteral(", device.class=(string)monitor");
    KivTestDeviceProvider::add(audio(QStringLiteral("Speaker"), QStringLiteral("Audio/Sink"), QStringLiteral("s")));
    KivTestDeviceProvider::add(audio(QStringLiteral("Monitor"), QStringLiteral("Audio/Source"), QStringLiteral("m"), monitorClass));
    KivTestDeviceProvider::add(audio(QStringLiteral("Mic 1"), QStringLiteral("Audio/Source"), QStringLiteral("m1"), soundClass));
    KivTestDeviceProvider::add(audio(QStringLiteral("Mic 2"), QStringLiteral("Audio/Source"), QStringLiteral("m2"), soundClass));
    KivTestDeviceProvider::add(camera(QStringLiteral("A"), QStringLiteral("A1")));

    // The devices were added with the camera last, so the groups don't follow the order of
    // arrival. Within the inputs Mic 2 precedes Mic 1, the reverse of their addition. Desktop
    // audio has the same type number as the inputs, 1, but comes after them.
    const QList<Change> expected = {
        {0, 0, cameraId(QStringLiteral("A1"))},
        {0, 1, audioId(QStringLiteral("Mic 2"), QStringLiteral("m2"))},
        {0, 1, audioId(QStringLiteral("Mic 1"), QStringLiteral("m1"))},
        {0, 1, audioId(QStringLiteral("Monitor"), QStringLiteral("m"))},
        {0, 2, audioId(QStringLiteral("Speaker"), QStringLiteral("s"))},
    };
    EXPECT_EQ(connected(), expected);
}

TEST_F(DeviceChangeTest, TheLB27LosesItsVideoHalfWithItsAudioHalf)
{
    KivTestDeviceProvider::prepare();
    // Both halves carry this unique id while their serials are V and A. That makes their master
    // ids equal and leaves their ids distinct.
    const QString lb27 = QStringLiteral("device.vendor.id=(string)0d5b, device.product.id=(string)6d0c, "
                                        "device.uniqueid=(string)03700000");
    KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
        QStringLiteral("LB27 video"), QStringLiteral("Video/Source"), QString(),
        QStringLiteral("p, device.serial=(string)V, ") + lb27));
    KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
        QStringLiteral("LB27 audio"), QStringLiteral("Audio/Source"), QString(),
        QStringLiteral("p, device.serial=(string)A, device.class=(string)sound, alsa.card=(string)1, "
                       "alsa.device=(string)0, ") + lb27));
    startEngine();
    ASSERT_EQ(monitor->videoDeviceSize(), 1);
    ASSERT_EQ(monitor->audioDeviceSize(), 1);
    EXPECT_EQ(monitor->videoDevice(0).masterId, monitor->audioDevice(0).masterId);

    // The provider still offers the video half, yet the monitor drops it along with the audio
    // half. The audio departure is reported first, the reverse of the video-first order of
    // arrivals.
    KivTestDeviceProvider::remove(QStringLiteral("LB27 audio"));
    EXPECT_EQ(disconnected(), (QList<Change>{{1, 1, b64(QStringLiteral("0d5b-6d0c-A"))},
                                             {1, 0, b64(QStringLiteral("0d5b-6d0c-V"))}}));
    EXPECT_EQ(monitor->videoDeviceSize(), 0);
}

TEST(DeviceHotPlugTest, APlatformNotificationReachesTheMainThreadAsOneChange)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    QList<Change> changes;
    recordChanges(monitor, changes);

    KivTestDeviceProvider::add(camera(QStringLiteral("Plugged"), QStringLiteral("P1")));
    EXPECT_TRUE(changes.isEmpty()); // delivered through the main thread's event loop
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !changes.isEmpty(); }));
    // The condition never holds, so this runs the event loop until the time limit. A second report
    // of the same camera would land in the list and fail the comparison below.
    KivTestEngine::waitFor([] { return false; }, 200);
    EXPECT_EQ(changes, (QList<Change>{{0, 0, cameraId(QStringLiteral("P1"))}}));

    changes.clear();
    KivTestDeviceProvider::remove(QStringLiteral("Plugged"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !changes.isEmpty(); }));
    EXPECT_EQ(changes, (QList<Change>{{1, 0, cameraId(QStringLiteral("P1"))}}));

    // Without callbacks the notifications call nothing.
    KivDeviceDetector::removeCallback();
    // Emptied so that the final check speaks for the new camera alone; the wait below gives a late
    // report time to arrive.
    changes.clear();
    KivTestDeviceProvider::add(camera(QStringLiteral("Unseen"), QStringLiteral("U1")));
    KivTestEngine::waitFor([] { return false; }, 300);
    EXPECT_TRUE(changes.isEmpty());
}

namespace {

// Counts the calls of one pair of hot-plug callbacks and the context each was given.
struct CallbackCounter {
    int connected = 0;
    int disconnected = 0;
    // Kept in call order, so a test can tell which registration each call belonged to.
    QList<void*> contexts;

    static void onConnected(void* context) { record(context, &CallbackCounter::connected); }
    static void onDisconnected(void* context) { record(context, &CallbackCounter::disconnected); }
    // The pointer to member selects the counter to raise, so both callbacks share one body. The
    // context must point to a live CallbackCounter, as it is cast without a check.
    static void record(void* context, int CallbackCounter::*count)
    {
        auto* counter = static_cast<CallbackCounter*>(context);
        ++(counter->*count);
        counter->contexts.append(context);
    }
};

} // namespace

TEST(DeviceHotPlugTest, ALaterRegistrationReplacesTheEarlierOne)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::start();
    // Both counters are registered by address, so they must outlive the registration;
    // removeCallback() at the end drops it while they are still in scope.
    CallbackCounter first;
    CallbackCounter second;
    // Both registrations use the same functions and differ in their context, so the replacement
    // shows in the pointers that second collects and in first staying at zero.
    KivDeviceDetector::initDeviceHotPlug(CallbackCounter::onConnected, CallbackCounter::onDisconnected, &first);
    KivDeviceDetector::initDeviceHotPlug(CallbackCounter::onConnected, CallbackCounter::onDisconnected, &second);

    KivTestDeviceProvider::add(camera(QStringLiteral("Plugged"), QStringLiteral("P1")));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return second.connected > 0; }));
    KivTestDeviceProvider::remove(QStringLiteral("Plugged"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return second.disconnected > 0; }));
    KivTestEngine::waitFor([] { return false; }, 300); // no second observer calls late

    EXPECT_EQ(second.connected, 1);
    EXPECT_EQ(second.disconnected, 1);
    EXPECT_EQ(second.contexts, (QList<void*>{&second, &second}));
    EXPECT_EQ(first.connected + first.disconnected, 0);
    KivDeviceDetector::removeCallback();
}

TEST(DeviceHotPlugTest, ARecreatedMonitorStillHearsOfNewDevices)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::start();
    // The instance is fetched anew because the old object is gone, then scanned for a known state
    // and given a recorder of its own. The platform's notice must reach this object and not the
    // one that existed when the provider started.
    KivGstDeviceMonitor::destroyInstance();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    ASSERT_TRUE(monitor->scan());
    QList<Change> changes;
    recordChanges(monitor, changes);

    KivTestDeviceProvider::add(camera(QStringLiteral("Plugged"), QStringLiteral("P1")));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !changes.isEmpty(); }));
    EXPECT_EQ(changes, (QList<Change>{{0, 0, cameraId(QStringLiteral("P1"))}}));
}
