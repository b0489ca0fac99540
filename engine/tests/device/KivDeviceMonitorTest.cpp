/*
 * Exercises the device monitor and its availability checks against fake devices, so no real camera
 * or sound card is needed. Most tests follow one order: prepare() the provider, add() devices,
 * start() it, then take the monitor's instance and query it. Change entries read as event, type
 * and id: event 0 is added and 1 removed, type 0 is a camera, 1 an audio source and 2 an audio
 * sink. The provider, the monitor instance, the V4L2 device root and the system version are static
 * state that outlives a test, so tests that alter the last two put them back.
 */
#include "DeviceChanges.h"
#include "FakeKivoDriver.h"
#include "FakeSysfs.h"
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"
#include "core/system/OperatingSystemVersion.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/KivMacCmioControl.h"
#include "device/KivV4l2Node.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ZuririVEV::AppleUtility::OperatingSystemVersion;

namespace {

GstDevice* audioDevice(const QString& name, const QString& deviceClass, const QString& uid, const QString& extra = {})
{
    // The properties are written as GStreamer structure text: a name, here p, then typed fields.
    // uid and extra go in with one arg() call, so a percent sign inside uid cannot be taken for a
    // placeholder. With no extra the text ends after uid.
    return KivTestDeviceProvider::makeDevice(name, deviceClass, QString(),
                                             QStringLiteral("p, uid=(string)%1%2").arg(uid, extra),
                                             QStringLiteral("pulsesrc"), QStringLiteral("1"));
}

// Both suffixes open with a comma because they are appended to the uid field. The device class
// decides the list: a sound source is counted as an audio device, a monitor source as a desktop
// audio device, although both are Audio/Source.
const QString kSound = QStringLiteral(", device.class=(string)sound, alsa.card=(string)0, alsa.device=(string)0");
const QString kMonitor = QStringLiteral(", device.class=(string)monitor");

GstDevice* cameraDevice(const QString& name, const QString& properties)
{
    // Callers pass the fields without a leading comma, unlike the audio suffixes, since the
    // separator is already in the text here.
    return KivTestDeviceProvider::makeDevice(name, QStringLiteral("Video/Source"), QString(),
                                             QStringLiteral("p, ") + properties);
}

// A camera at device index N on the USB port at location 0N100000.
QString located(const QString& vendor, const QString& product, int index)
{
    // arg(index) fills both %3 places, so uid and device index agree. The location is padded to
    // seven hex digits after a literal 0: index 7 gives 0x7100000 and so 07100000. Indexes 0 to 15
    // keep it at eight digits; 16 would make nine.
    return QStringLiteral("device.vendor.id=(string)%1, device.product.id=(string)%2, device.uid=(string)u%3, "
                          "device.device-index=(int)%3, device.locationId=(string)0%4")
        .arg(vendor, product)
        .arg(index)
        .arg(index * 0x1000000 + 0x100000, 7, 16, QLatin1Char('0'));
}

// One device of each kind.
void addOneOfEach()
{
    KivTestDeviceProvider::add(audioDevice(QStringLiteral("Mic"), QStringLiteral("Audio/Source"), QStringLiteral("mic"), kSound));
    KivTestDeviceProvider::add(
        audioDevice(QStringLiteral("Desk"), QStringLiteral("Audio/Source"), QStringLiteral("desk"), kMonitor));
    KivTestDeviceProvider::add(audioDevice(QStringLiteral("Speaker"), QStringLiteral("Audio/Sink"), QStringLiteral("spk")));
    // Index 7 gives this camera uid u7 and location 07100000.
    KivTestDeviceProvider::add(cameraDevice(QStringLiteral("Webcam"), located(QStringLiteral("046d"), QStringLiteral("0825"), 7)));
}

} // namespace

TEST(DeviceMonitorTest, ScanReportsEveryRecordItFiles)
{
    KivTestDeviceProvider::prepare();
    addOneOfEach();
    // Same id as the first microphone: replaces it without a second report.
    KivTestDeviceProvider::add(audioDevice(QStringLiteral("Mic"), QStringLiteral("Audio/Source"), QStringLiteral("mic"), kSound));
    // Devices have to be added before this call for the monitor to know them without a further
    // scan; the lookup test below relies on that.
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();

    QList<Change> changes;
    // Recording begins after start(), so the reports counted below come from the explicit scan and
    // not from setting up.
    recordChanges(monitor, changes);
    ASSERT_TRUE(monitor->scan());
    // Five devices were added, but the two microphones share name and uid and so one id. That
    // leaves four records: microphone, desktop source, speaker and camera.
    EXPECT_EQ(changes.size(), 4);
    EXPECT_TRUE(changes.contains(Change{0, 1, audioId(QStringLiteral("Mic"), QStringLiteral("mic"))}));
    EXPECT_TRUE(changes.contains(Change{0, 2, audioId(QStringLiteral("Speaker"), QStringLiteral("spk"))}));

    changes.clear();
    // With false the same devices are gone through silently: no reports, and the list sizes stay
    // at one, so a rescan does not pile up duplicates.
    ASSERT_TRUE(monitor->scanDevice(false));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(monitor->audioDeviceSize(), 1);
    EXPECT_EQ(monitor->desktopAudioDeviceSize(), 1);
    EXPECT_EQ(monitor->audioOutputDeviceSize(), 1);
    EXPECT_EQ(monitor->videoDeviceSize(), 1);
}

TEST(DeviceMonitorTest, LookupsByIndexAndId)
{
    KivTestDeviceProvider::prepare();
    addOneOfEach();
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();

    // These are the two indexes just outside the valid range, -1 and 1 with a single camera. Both
    // must give an empty record instead of reading past the list.
    for (int index : {-1, monitor->videoDeviceSize()}) {
        const KivGstVideoDevice empty = monitor->videoDevice(index);
        EXPECT_TRUE(empty.id.isEmpty());
        EXPECT_TRUE(empty.getPath().isEmpty());
        // The path must be an empty string and not a null one. QString tells the two apart, so
        // returning a default QString from getPath() would fail here.
        EXPECT_FALSE(empty.getPath().isNull());
    }
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("index: -1")));

    const QString speaker = audioId(QStringLiteral("Speaker"), QStringLiteral("spk"));
    const QString desk = audioId(QStringLiteral("Desk"), QStringLiteral("desk"));
    const QString mic = audioId(QStringLiteral("Mic"), QStringLiteral("mic"));
    KivGstAudioDevice out;
    // The type argument separates audio from video, not input from output: a speaker's id is found
    // under TYPE_AUDIO_SOURCE, while a video type refuses the same id.
    EXPECT_TRUE(monitor->getAudioDeviceById(KivGstDevice::TYPE_AUDIO_SOURCE, speaker, out));
    EXPECT_EQ(out.name, QStringLiteral("Speaker"));
    EXPECT_FALSE(monitor->getAudioDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, speaker, out));
    KivGstVideoDevice video;
    EXPECT_FALSE(monitor->getVideoDeviceById(KivGstDevice::TYPE_AUDIO_SOURCE, monitor->videoDevice(0).id, video));
    EXPECT_TRUE(monitor->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, monitor->videoDevice(0).id, video));

    // The source list joins microphones and desktop sources, microphones first. Sinks are listed
    // apart, and a type of the wrong family gives an empty list.
    EXPECT_EQ(monitor->getAudioDeviceIdList(KivGstDevice::TYPE_AUDIO_SOURCE), (QList<QString>{mic, desk}));
    EXPECT_EQ(monitor->getAudioDeviceIdList(KivGstDevice::TYPE_AUDIO_SINK), QList<QString>{speaker});
    EXPECT_TRUE(monitor->getAudioDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE).isEmpty());
    EXPECT_TRUE(monitor->getVideoDeviceIdList(KivGstDevice::TYPE_AUDIO_SINK).isEmpty());

    bool available = false;
    EXPECT_TRUE(monitor->isDeviceAvailable(KivGstDevice::TYPE_AUDIO_SOURCE, mic, available));
    EXPECT_TRUE(available);
    // Cleared again so that a stray true written by one of the failing calls below would show in
    // the last check.
    available = false;
    // The result says whether the question could be answered. It is false for a desktop source,
    // for a sink and for an unknown id, even though the first two are filed.
    EXPECT_FALSE(monitor->isDeviceAvailable(KivGstDevice::TYPE_AUDIO_SOURCE, desk, available));
    EXPECT_FALSE(monitor->isDeviceAvailable(KivGstDevice::TYPE_AUDIO_SINK, speaker, available));
    EXPECT_FALSE(monitor->isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, QStringLiteral("nobody"), available));
    EXPECT_FALSE(available);
}

TEST(DeviceMonitorTest, ARemovedMessageTakesTheRecordOut)
{
    KivTestDeviceProvider::prepare();
    addOneOfEach();
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    QList<Change> changes;
    recordChanges(monitor, changes);

    // This is a new object with the same name, class and uid as the filed one. The record must
    // therefore be found by what the device says, not by its pointer.
    GstDevice* desk = audioDevice(QStringLiteral("Desk"), QStringLiteral("Audio/Source"), QStringLiteral("desk"), kMonitor);
    // Takes ownership of the possibly floating reference. The message holds a reference of its
    // own, so the message and the device are each released below.
    gst_object_ref_sink(desk);
    GstMessage* removed = gst_message_new_device_removed(nullptr, desk);
    // The handler is called directly without a bus, with the monitor as its user data. For a
    // GStreamer bus watch, a true result keeps the watch installed.
    EXPECT_TRUE(KivGstDeviceMonitor::deviceBusMessageHandler(nullptr, removed, monitor));
    gst_message_unref(removed);
    gst_object_unref(desk);

    EXPECT_EQ(changes, (QList<Change>{{1, 1, audioId(QStringLiteral("Desk"), QStringLiteral("desk"))}}));
    EXPECT_EQ(monitor->desktopAudioDeviceSize(), 0);
}

TEST(DeviceMonitorTest, DestroyingTwiceOnlyLogs)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor::destroyInstance();
    KivGstDeviceMonitor::destroyInstance();
    // A new monitor is empty until it scans.
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    EXPECT_EQ(monitor->videoDeviceSize(), 0);
    // Added after start(), so the new monitor learns of it through the explicit scan that follows.
    KivTestDeviceProvider::add(audioDevice(QStringLiteral("Mic"), QStringLiteral("Audio/Source"), QStringLiteral("mic"), kSound));
    EXPECT_TRUE(monitor->scan());
    EXPECT_EQ(monitor->audioDeviceSize(), 1);
}

TEST(DeviceAvailabilityTest, VideoChecksFailWithoutAnAnswer)
{
    // Stands in for /dev. It is declared before the file so that the file is closed before the
    // directory is removed.
    QTemporaryDir devices;
    QFile notANode(devices.filePath(QStringLiteral("video4")));
    ASSERT_TRUE(notANode.open(QIODevice::WriteOnly));
    KivV4l2Node::setDeviceRoot(devices.path());

    KivTestDeviceProvider::prepare();
    // Five cameras, five ways to get no answer: no path at all, a path to a plain file (index 4,
    // video4), a path to nothing (index 5, video5), and two models that are checked by their own
    // routes.
    KivTestDeviceProvider::add(cameraDevice(QStringLiteral("No descriptor"), QStringLiteral("device.serial=(string)S")));
    KivTestDeviceProvider::add(cameraDevice(QStringLiteral("Not a node"), located(QStringLiteral("046d"), QStringLiteral("0825"), 4)));
    KivTestDeviceProvider::add(cameraDevice(QStringLiteral("No node"), located(QStringLiteral("046d"), QStringLiteral("0826"), 5)));
    KivTestDeviceProvider::add(cameraDevice(QStringLiteral("RT62"), located(QStringLiteral("2b6e"), QStringLiteral("00a6"), 6)));
    KivTestDeviceProvider::add(cameraDevice(QStringLiteral("RD47"), located(QStringLiteral("0d5b"), QStringLiteral("68c2"), 3)));
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    ASSERT_EQ(monitor->videoDeviceSize(), 5);

    // Keyed by camera name, so the loop does not depend on the order in which the monitor lists
    // them.
    const QHash<QString, QString> expected = {
        {QStringLiteral("No descriptor"), QStringLiteral("failed to get device path")},
        {QStringLiteral("Not a node"), QStringLiteral("failed to query %1/video4").arg(devices.path())},
        {QStringLiteral("No node"), QStringLiteral("failed to query %1/video5").arg(devices.path())},
        {QStringLiteral("RT62"), QStringLiteral("Failed to open the RT62 device.")},
        {QStringLiteral("RD47"), QStringLiteral("failed to check device availability by UVC")},
    };
    OperatingSystemVersion::mMajor = 11;
    for (int i = 0; i < monitor->videoDeviceSize(); ++i) {
        const KivGstVideoDevice device = monitor->videoDevice(i);
        SCOPED_TRACE(device.name.toStdString());
        // Starts as true because a failed check must leave the caller's value alone; a check that
        // wrote false would be caught below.
        bool available = true;
        EXPECT_FALSE(monitor->isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, device.id, available));
        EXPECT_TRUE(available); // untouched
        EXPECT_TRUE(KivTestEngine::logText().contains(expected.value(device.name)));
    }
    // The version is static, so without this reset later tests would run with 11.
    OperatingSystemVersion::mMajor = -1;
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("failed to check device availability")));
    KivV4l2Node::setDeviceRoot(QStringLiteral("/dev"));
}

TEST(DeviceAvailabilityTest, CameraLookupByUniqueId)
{
    KivTestEngine::start();
    FakeSysfs sysfs;
    // USB device 1-2 is port 2 on bus 1. Its unique id, as the log shows it below, is 0x, then
    // location 01200000, vendor 0d5b and product 68c2.
    sysfs.addUsbDevice({QStringLiteral("1-2"), 1, QStringLiteral("2"), 0x0d5b, 0x68c2});
    sysfs.addVideoNode(0, QStringLiteral("RD47"), QStringLiteral("1-2"));
    QTemporaryDir devices;
    // The directory is empty, so video0 exists in the fake sysfs but has no file to open.
    KivV4l2Node::setDeviceRoot(devices.path());

    KivMacCmioControl control;
    bool available = true;
    // No camera has this id. The log then lists the ids that were seen, which is how the derived
    // id can be checked.
    EXPECT_FALSE(control.isDeviceAvailable("0x99999999ffffffff", available));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Unable to get matched device.")));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Current UID is 0x012000000d5b68c2. [0]")));
    // The node is known but cannot be opened.
    EXPECT_FALSE(control.isDeviceAvailable("0x012000000d5b68c2", available));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Unable to get device availability.")));
    EXPECT_TRUE(available);
    KivV4l2Node::setDeviceRoot(QStringLiteral("/dev"));
}

TEST(DeviceAvailabilityTest, TheRT62AsksItsDriverForTheCardState)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::add(cameraDevice(QStringLiteral("RT62"), located(QStringLiteral("2b6e"), QStringLiteral("00a6"), 6)));
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    ASSERT_EQ(monitor->videoDeviceSize(), 1);
    const QString id = monitor->videoDevice(0).id;

    // Gives the check a fake driver to talk to. Without one, the same camera fails to open in
    // VideoChecksFailWithoutAnAnswer.
    FakeKivoTransportFactory factory;
    constexpr unsigned int kGetState = 18;
    const struct {
        unsigned long long state;
        bool available;
    } cases[] = {{0, true}, {1, false}, {3, false}};
    for (const auto& c : cases) {
        factory.driver->scalarReplies[{kGetState, 0}] = {c.state};
        // Starts as the opposite of the expected answer, so a check that writes nothing fails.
        bool available = !c.available;
        // A busy card is still an answer: the call returns true for states 1 and 3 and reports
        // availability as false.
        EXPECT_TRUE(monitor->isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, available)) << c.state;
        EXPECT_EQ(available, c.available) << c.state;
    }
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("%1 is busy").arg(id)));

    // The reply for state 3 is still stored, but the refusal must win: the call fails and the
    // caller's value stays true.
    factory.driver->refused.insert(kGetState);
    bool available = true;
    EXPECT_FALSE(monitor->isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, available));
    EXPECT_TRUE(available);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Failed to get state.")));
}

TEST(DeviceMonitorTest, CamerasWithoutAPathAreToldApartById)
{
    KivTestDeviceProvider::prepare();
    // A serial number alone gives no path, so two such cameras would merge if records were matched
    // by path.
    KivTestDeviceProvider::add(cameraDevice(QStringLiteral("Left"), QStringLiteral("device.serial=(string)L1")));
    KivTestDeviceProvider::add(cameraDevice(QStringLiteral("Right"), QStringLiteral("device.serial=(string)R1")));
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    QList<Change> changes;
    recordChanges(monitor, changes);

    // The same camera reported twice is filed and reported once, as the later report.
    KivTestDeviceProvider::add(cameraDevice(QStringLiteral("Right again"), QStringLiteral("device.serial=(string)R1")));
    ASSERT_TRUE(monitor->scan());
    ASSERT_EQ(monitor->videoDeviceSize(), 2);
    EXPECT_TRUE(monitor->videoDevice(0).path.isEmpty());
    EXPECT_EQ(monitor->videoDevice(0).name, QStringLiteral("Left"));
    EXPECT_EQ(monitor->videoDevice(1).name, QStringLiteral("Right again"));
    // The display name is no part of the id. "Right" and "Right again" share serial R1, hence the
    // id made from --R1, and the later name replaces the earlier one.
    EXPECT_EQ(changes, (QList<Change>{{0, 0, b64(QStringLiteral("--L1"))}, {0, 0, b64(QStringLiteral("--R1"))}}));
}
