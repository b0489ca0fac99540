/*
 * Exercises KivDeviceManager against devices that a test provider announces in place of real
 * hardware: counts, lookups, names, classification, mode fallback, format rules and change
 * logging. The fixture fills the provider, starts it, drops the shared device monitor and only
 * then makes the manager, so that the scan sees the list just built. Tests find devices by name
 * through videoId and audioId and hand the ids to the method under test. The two plain TESTs have
 * no fixture, so they prepare what they need and destroy the monitor themselves.
 */
#include "DeviceTestObjects.h"
#include "QtLogCapture.h"

#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A camera at device index N on the USB port at location 0N100000; the unique id ties its
// audio half to it.
GstDevice* camera(const QString& name, const QString& vendor, const QString& product, int index,
                  const QString& uniqueId, const QString& caps = QString())
{
    // The placeholders are filled from the lowest number up, so the order of the arg() calls
    // matters: vendor and product take %1 and %2 in one pass, the index takes both places of %3,
    // then come the location and the unique id. For index 1 the location is 0x1000000 + 0x100000 =
    // 0x1100000, written as seven hex digits after a fixed 0: 01100000. Uid, device index and
    // location all derive from the index, so two cameras must not share one.
    const QString properties =
        QStringLiteral("p, device.vendor.id=(string)%1, device.product.id=(string)%2, device.uid=(string)u%3, "
                       "device.device-index=(int)%3, device.locationId=(string)0%4, device.uniqueid=(string)%5")
            .arg(vendor, product)
            .arg(index)
            .arg(index * 0x1000000 + 0x100000, 7, 16, QLatin1Char('0'))
            .arg(uniqueId);
    // An empty caps string, the default, gives the camera a single YUY2 mode, enough for tests
    // that don't look at modes.
    const QString deviceCaps =
        caps.isEmpty() ? QStringLiteral("video/x-raw, format=YUY2, width=640, height=480, framerate=30/1") : caps;
    return KivTestDeviceProvider::makeDevice(name, QStringLiteral("Video/Source"), deviceCaps, properties);
}

// A USB microphone; with the unique id of a camera it is that camera's audio half.
GstDevice* microphone(const QString& name, const QString& vendor, const QString& product, const QString& uniqueId)
{
    // %3 occurs twice, so the unique id lands in both uid and device.uniqueid: CARD gives the uid
    // E:V:M:CARD:1. Vendor and product go into model-uid, for the card's audio half M:2b6e:00a6.
    const QString properties =
        QStringLiteral("p, transport=(guint64)1970496032, model-uid=(string)M:%1:%2, uid=(string)E:V:M:%3:1, "
                       "device.class=(string)sound, alsa.card=(string)1, alsa.device=(string)0, "
                       "device.uniqueid=(string)%3")
            .arg(vendor, product, uniqueId);
    return KivTestDeviceProvider::makeDevice(name, QStringLiteral("Audio/Source"),
                                             QStringLiteral("audio/x-raw, format=S16LE, rate=48000, channels=2"),
                                             properties, QStringLiteral("pulsesrc"), QStringLiteral("1"));
}

// Its device class is monitor where a microphone has sound, and it carries no unique id that could
// tie it to a camera. The tests expect it in the audio id list but not in the count of inputs.
GstDevice* desktopAudio()
{
    return KivTestDeviceProvider::makeDevice(
        QStringLiteral("Monitor of Null Output"), QStringLiteral("Audio/Source"),
        QStringLiteral("audio/x-raw, format=S16LE, rate=48000, channels=2"),
        QStringLiteral("p, transport=(guint64)1986622068, uid=(string)null.monitor, device.class=(string)monitor"),
        QStringLiteral("pulsesrc"), QStringLiteral("5"));
}

// Four entries but three formats, since the two JPEG entries differ only in size. The order
// counts: the fallback tests expect YUY2 at 640x480 as the first format and size, and 1280x720 as
// the first JPEG size.
const QString kWebcamCaps = QStringLiteral(
    "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1; "
    "image/jpeg, width=1280, height=720, framerate=30/1; image/jpeg, width=1920, height=1080, framerate=30/1; "
    "video/x-h264, stream-format=byte-stream, width=1920, height=1080, framerate=30/1");

// The test devices: a capture card and three cameras with their audio halves, a microphone of
// its own, and desktop audio.
class DeviceManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestDeviceProvider::prepare();
        // The provider is reached through static calls and may still hold the devices of an
        // earlier test, so it is emptied before the list is built.
        KivTestDeviceProvider::clear();
        KivTestDeviceProvider::add(camera(QStringLiteral("RT62 card"), QStringLiteral("2b6e"), QStringLiteral("00a6"), 1,
                                          QStringLiteral("CARD")));
        KivTestDeviceProvider::add(camera(QStringLiteral("SC72 cam"), QStringLiteral("0d5b"), QStringLiteral("9183"), 2,
                                          QStringLiteral("SC72")));
        KivTestDeviceProvider::add(camera(QStringLiteral("SC54 cam"), QStringLiteral("0d5b"), QStringLiteral("6e40"), 3,
                                          QStringLiteral("SC54"),
                                          QStringLiteral("video/x-raw, format=YUY2, width=640, height=480, "
                                                         "framerate=30/1; image/jpeg, width=1280, height=720, "
                                                         "framerate=30/1")));
        // No microphone carries the unique id OTHER, so this camera has no audio half; likewise
        // the MIC of the USB microphone below matches no camera.
        KivTestDeviceProvider::add(camera(QStringLiteral("Other cam"), QStringLiteral("046d"), QStringLiteral("0825"), 4,
                                          QStringLiteral("OTHER"), kWebcamCaps));
        // The order of these four calls fixes the input positions: the USB mic comes fourth and is
        // expected at index 3.
        KivTestDeviceProvider::add(microphone(QStringLiteral("RT62 audio"), QStringLiteral("2b6e"), QStringLiteral("00a6"),
                                              QStringLiteral("CARD")));
        KivTestDeviceProvider::add(microphone(QStringLiteral("SC72 mic"), QStringLiteral("0d5b"), QStringLiteral("9183"),
                                              QStringLiteral("SC72")));
        KivTestDeviceProvider::add(microphone(QStringLiteral("SC54 mic"), QStringLiteral("0d5b"), QStringLiteral("6e40"),
                                              QStringLiteral("SC54")));
        KivTestDeviceProvider::add(microphone(QStringLiteral("USB mic"), QStringLiteral("046d"), QStringLiteral("0a44"),
                                              QStringLiteral("MIC")));
        KivTestDeviceProvider::add(desktopAudio());
        KivTestDeviceProvider::start();
        // A monitor left over from an earlier test would still know that test's devices. Dropping
        // it after the provider has started makes the manager's monitor scan the new list.
        KivGstDeviceMonitor::destroyInstance();
        manager = std::make_unique<TestDeviceManager>(nullptr);
    }
    // Googletest runs this after a failed ASSERT too, so the shared monitor doesn't carry its
    // devices into the next test. Tests that have already destroyed the monitor may do so, because
    // a second call does no harm.
    void TearDown() override { manager->destroyDeviceMonitor(); }

    // Compares the name the device was announced with, not its display name: the SC54 is found as
    // "SC54 cam", although the name filter knows it as "Halvex Eye". With two devices of one name
    // the first in the list wins. An unknown name gives an empty string, so check the id before
    // relying on it.
    QString videoId(const QString& name)
    {
        for (const QString& id : manager->getVideoDeviceIdList()) {
            if (manager->getVideoDeviceById(id).name == name)
                return id;
        }
        return {};
    }
    // Walks the id list that includes desktop audio, so it can also return the id of a device that
    // is not an input.
    QString audioId(const QString& name)
    {
        for (const QString& id : manager->getAudioDeviceIdList()) {
            if (manager->getAudioDeviceById(id).name == name)
                return id;
        }
        return {};
    }

    std::unique_ptr<TestDeviceManager> manager;
};

} // namespace

TEST(DeviceNamesTest, ModelCodesAndDisplayNames)
{
    KivTestEngine::start();
    KivDeviceManager manager(nullptr);
    // The rows with an empty code check that a model without one gets an empty string and not a
    // neighbour's code: 11 and 13 stay empty beside 12, which is MK08.
    const struct {
        int product;
        const char* code;
    } codes[] = {{1, "RT62"}, {9, "SC54"}, {12, "MK08"}, {22, "SC54F_L"}, {23, "SC54F_R"}, {25, "RT60B"},
                 {0, ""},     {11, ""},    {13, ""},     {17, ""},        {18, ""},        {26, ""}};
    for (const auto& c : codes)
        EXPECT_EQ(manager.getDeviceProductType(KivGstDevice::PRODUCT(c.product)), QString::fromLatin1(c.code)) << c.product;

    KivGstDevice device;
    device.name = QStringLiteral("Own name");
    // A model without a display name falls back to the device's own name, even if it has a model
    // code: product 1 has the code RT62 above but shows "Own name" here, while 9 has both SC54 and
    // "Halvex Eye".
    const struct {
        int product;
        const char* name;
    } names[] = {{1, "Own name"}, {2, "Grabix Pocket"}, {8, "Own name"}, {9, "Halvex Eye"}, {15, "Corvane 4"},
                 {16, "Own name"}};
    for (const auto& n : names) {
        device.product = KivGstDevice::PRODUCT(n.product);
        EXPECT_EQ(manager.getDeviceProductName(device), QString::fromLatin1(n.name)) << n.product;
    }
    manager.destroyDeviceMonitor();
}

TEST_F(DeviceManagerTest, CountsListsAndLookupsAskTheMonitor)
{
    // Fatal on purpose: the numbers below make sense only if the scan found the complete fixture
    // list.
    ASSERT_EQ(manager->getVideoDeviceCount(), 4);
    // Inputs only are counted, while the id list also holds desktop audio.
    EXPECT_EQ(manager->getAudioDeviceCount(), 4);
    const QList<QString> audioIds = manager->getAudioDeviceIdList();
    EXPECT_EQ(audioIds.size(), 5);
    EXPECT_TRUE(audioIds.contains(audioId(QStringLiteral("Monitor of Null Output"))));

    // The filter goes by display name, so "Halvex Eye" hides the camera announced as "SC54 cam"
    // and the count falls from 4 to 3. Adding the name twice must leave nothing behind after one
    // removal, which brings the count back to 4. Removing a name that was not added changes
    // nothing.
    manager->addFilteredVideoDeviceName(QStringLiteral("Halvex Eye"));
    manager->addFilteredVideoDeviceName(QStringLiteral("Halvex Eye"));
    EXPECT_EQ(manager->getVideoDeviceCount(), 3);
    manager->removeFilteredVideoDeviceName(QStringLiteral("Halvex Eye"));
    manager->removeFilteredVideoDeviceName(QStringLiteral("not there"));
    EXPECT_EQ(manager->getVideoDeviceCount(), 4);
    // This filter stays set for the rest of the test. It lowers the count from 4 to 3, yet audioId
    // still finds the microphone below, because the id list is not filtered.
    manager->addFilteredAudioDeviceName(QStringLiteral("USB mic"));
    EXPECT_EQ(manager->getAudioDeviceCount(), 3);

    const QString card = videoId(QStringLiteral("RT62 card"));
    ASSERT_FALSE(card.isEmpty());
    EXPECT_EQ(manager->getVideoDevIdxByDevId(manager->getVideoDeviceIdList().first()), 0);
    EXPECT_EQ(manager->getVideoDevIdxByDevId(QStringLiteral("nobody")), -1);
    // Ids are compared with regard to letter case, so the lower-case form counts as unknown and
    // gives -1.
    EXPECT_EQ(manager->getVideoDevIdxByDevId(card.toLower()), -1);
    EXPECT_FALSE(manager->getVideoDevPathByDevId(card).isEmpty());

    // The master id is what both halves of a device share. Looking it up must give exactly the
    // card's one audio half and its one video half, although other cameras with microphones are
    // present.
    const QString masterId = manager->getVideoDeviceById(card).masterId;
    const QList<KivGstAudioDevice> halves = manager->getAudioDeviceByMasterId(masterId);
    ASSERT_EQ(halves.size(), 1);
    EXPECT_EQ(halves.first().name, QStringLiteral("RT62 audio"));
    EXPECT_EQ(manager->getVideoDeviceByMasterId(masterId).size(), 1);
    const QString mic = audioId(QStringLiteral("USB mic"));
    // The position ignores the filter set above: RT62 audio, SC72 mic and SC54 mic take 0 to 2 and
    // the hidden USB mic is 3. A position can therefore equal getAudioDeviceCount(), which is 3
    // here, so don't use the count as its upper bound.
    EXPECT_EQ(manager->getAudioDevIdxByDevId(mic), 3);
    EXPECT_TRUE(manager->getAudioDeviceByMasterId(QStringLiteral("no such master")).isEmpty());
}

TEST_F(DeviceManagerTest, DestroyingTheMonitorTwiceIsHarmlessAndLeavesEveryLookupEmpty)
{
    // Taken while the monitor still exists, so that the empty answers below come from the absent
    // monitor and not from an unknown id.
    const QString card = videoId(QStringLiteral("RT62 card"));
    manager->destroyDeviceMonitor();
    manager->destroyDeviceMonitor();
    // Starts after both destroy calls, so the messages found below come from the lookups.
    QtLogCapture log;
    EXPECT_TRUE(manager->getVideoDeviceById(card).id.isEmpty());
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("Error: device monitor not exist!")));
    EXPECT_TRUE(manager->getVideoDeviceIdList().isEmpty());
    EXPECT_EQ(manager->getVideoDeviceCount(), 0);
    EXPECT_EQ(manager->getVideoDevIdxByDevId(card), -1);
    EXPECT_FALSE(manager->isKivDevice(card));
    // With no monitor there is nothing to stop, which counts as success and leaves only a warning;
    // the device lookup above logs a critical message instead.
    EXPECT_TRUE(manager->stopCheckingDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE, card));
    EXPECT_TRUE(log.has(QtWarningMsg, QStringLiteral("device monitor is null!")));

    // A new monitor scans again.
    manager->createDeviceMonitor();
    EXPECT_EQ(manager->getVideoDeviceCount(), 4);
}

TEST_F(DeviceManagerTest, ClassificationByModel)
{
    struct Video {
        const char* name;
        bool webcam;
        bool maker;
    };
    // The vendor id alone decides neither answer: SC72 and SC54 share 0d5b, yet only the SC54
    // passes isKivDevice, and the RT62 passes it with 2b6e. Both 0d5b cameras count as webcams,
    // the RT62 does not.
    const Video videos[] = {
        {"RT62 card", false, true}, {"SC72 cam", true, false}, {"SC54 cam", true, true}, {"Other cam", false, false}};
    for (const Video& v : videos) {
        const QString id = videoId(QString::fromLatin1(v.name));
        ASSERT_FALSE(id.isEmpty()) << v.name;
        EXPECT_EQ(manager->isKivWebCamDevice(id), v.webcam) << v.name;
        EXPECT_EQ(manager->isKivDevice(id), v.maker) << v.name;
    }
    EXPECT_TRUE(manager->isKivWebCamDeviceExist());

    struct Audio {
        const char* name;
        bool audioOnly;
        bool external;
    };
    // Audio-only means that no video half is present, which holds for the USB mic alone. External
    // is wider: it also takes in the microphones of the two webcams, but not the audio half of the
    // capture card.
    const Audio audios[] = {{"RT62 audio", false, false},
                            {"SC72 mic", false, true},
                            {"SC54 mic", false, true},
                            {"USB mic", true, true}};
    for (const Audio& a : audios) {
        const QString id = audioId(QString::fromLatin1(a.name));
        ASSERT_FALSE(id.isEmpty()) << a.name;
        EXPECT_EQ(manager->isAudioOnlyDevice(id), a.audioOnly) << a.name;
        EXPECT_EQ(manager->isExternalAudioDevice(id), a.external) << a.name;
    }
    // Exact comparison: another letter case is another id.
    EXPECT_FALSE(manager->isKivDevice(videoId(QStringLiteral("RT62 card")).toLower()));

    // The card's audio half counts as external once its video half is gone.
    const QString cardAudio = audioId(QStringLiteral("RT62 audio"));
    // The audio id is fetched before the removal and must remain usable after it, since only the
    // video half goes away.
    KivTestDeviceProvider::remove(QStringLiteral("RT62 card"));
    // The change reaches the manager by way of the monitor, possibly after remove() has returned.
    // Waiting for the count to fall from 4 to 3 keeps the checks below from still seeing the video
    // half.
    ASSERT_TRUE(KivTestEngine::waitFor([this] { return manager->getVideoDeviceCount() == 3; }, 10000));
    EXPECT_TRUE(manager->isAudioOnlyDevice(cardAudio));
    EXPECT_TRUE(manager->isExternalAudioDevice(cardAudio));
}

TEST(DeviceClassificationTest, WithoutAudioInputsEveryIdIsExternal)
{
    // Same order as in the fixture: empty, fill, start, drop the old monitor, then make the
    // manager. The only device is a video card, so the list of audio inputs is empty.
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::clear();
    KivTestDeviceProvider::add(camera(QStringLiteral("RT62 card"), QStringLiteral("2b6e"), QStringLiteral("00a6"), 1,
                                      QStringLiteral("CARD")));
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor::destroyInstance();
    KivDeviceManager manager(nullptr);
    // With no inputs to compare against, even a null id is reported as external, so a true result
    // here does not prove that the device exists.
    EXPECT_TRUE(manager.isExternalAudioDevice(QString()));
    EXPECT_TRUE(manager.isExternalAudioDevice(QStringLiteral("anything")));
    EXPECT_FALSE(manager.isKivWebCamDeviceExist());
    manager.destroyDeviceMonitor();
}

TEST_F(DeviceManagerTest, ConfirmingAModeFallsBackLevelByLevelToTheFirstOffered)
{
    struct Mode {
        int format;
        int width;
        int height;
        int fpsN;
        int fpsD;
    };
    // The mode asked for, the mode expected back, and the warning expected on the way; a null
    // warning means that no fallback may happen.
    struct Case {
        const char* name;
        Mode asked;
        Mode settled;
        const char* warning;
    };
    // Format, size and rate are settled in that order, and a later level chooses from what the
    // earlier one settled on. NV12 1280x720 shows it: NV12 is not offered, so YUY2 is taken, and
    // YUY2 has no 1280x720, so the size becomes 640x480. A size must match in both width and
    // height. A rate must match in both numbers: 60/2 equals 30/1 in value but still takes the
    // fallback.
    const Case cases[] = {
        {"offered exactly", {VIDEO_FORMAT_YUY2, 640, 480, 30, 1}, {VIDEO_FORMAT_YUY2, 640, 480, 30, 1}, nullptr},
        {"unlisted format: the first, then its sizes", {VIDEO_FORMAT_NV12, 1280, 720, 30, 1},
         {VIDEO_FORMAT_YUY2, 640, 480, 30, 1}, "video format not found, using first available format: 0"},
        {"width matches, height does not", {VIDEO_FORMAT_MJPG, 1280, 1080, 30, 1},
         {VIDEO_FORMAT_MJPG, 1280, 720, 30, 1}, "resolution not found, using first available resolutions:"},
        {"rates compare as written", {VIDEO_FORMAT_MJPG, 1920, 1080, 60, 2}, {VIDEO_FORMAT_MJPG, 1920, 1080, 30, 1},
         "framerate not found, using first available framerate: 60  /  2"},
    };
    const QString webcam = videoId(QStringLiteral("Other cam"));
    for (const Case& c : cases) {
        QtLogCapture log;
        auto format = VIDEO_FORMAT(c.asked.format);
        // The call writes its result through these arguments, so it gets a copy and the case keeps
        // what was asked.
        Mode mode = c.asked;
        EXPECT_TRUE(manager->comfirmVideoParameter(webcam, format, mode.width, mode.height, mode.fpsN, mode.fpsD))
            << c.name;
        EXPECT_EQ(int(format), c.settled.format) << c.name;
        EXPECT_EQ(QList<int>({mode.width, mode.height, mode.fpsN, mode.fpsD}),
                  QList<int>({c.settled.width, c.settled.height, c.settled.fpsN, c.settled.fpsD}))
            << c.name;
        // The three fallback warnings share the words "not found", so their absence shows that no
        // level fell back.
        if (c.warning)
            EXPECT_TRUE(log.has(QtWarningMsg, QString::fromLatin1(c.warning))) << c.name;
        else
            EXPECT_FALSE(log.has(QtWarningMsg, QStringLiteral("not found"))) << c.name;
    }

    QtLogCapture log;
    auto format = VIDEO_FORMAT_YUY2;
    // Four different numbers, so that an overwritten or swapped output would show. For an unknown
    // device the call returns false and leaves them as they were.
    int values[4] = {1, 2, 3, 4};
    EXPECT_FALSE(manager->comfirmVideoParameter(QStringLiteral("nobody"), format, values[0], values[1], values[2],
                                                values[3]));
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("supported video format count is ZERO!")));
    EXPECT_EQ(QList<int>(values, values + 4), QList<int>({1, 2, 3, 4}));
}

TEST_F(DeviceManagerTest, SupportedFormatsDropYuy2OnTheSC54AndH264UnderTheArmRule)
{
    // The SC54 announces both YUY2 and JPEG in the fixture, so the absent YUY2 is the work of the
    // format rule and not of its caps.
    EXPECT_EQ(manager->getSupportFormat(videoId(QStringLiteral("SC54 cam"))), QList<VIDEO_FORMAT>({VIDEO_FORMAT_MJPG}));
    const QString webcam = videoId(QStringLiteral("Other cam"));
    const QList<VIDEO_FORMAT> all = {VIDEO_FORMAT_YUY2, VIDEO_FORMAT_MJPG, VIDEO_FORMAT_H264};
    // This system's own answers: no such version, so the rule never applies.
    EXPECT_EQ(manager->getSupportFormat(webcam), all);

    int armAsked = 0;
    // H264 is dropped only when the major version is 12 and the machine is ARM. The version is
    // checked first: for 11 and 0 the ARM question is not asked at all, while for 12 it is asked
    // once per call, whatever the answer.
    const struct {
        int major;
        bool arm;
        QList<VIDEO_FORMAT> formats;
        int armAsked;
    } cases[] = {
        {12, true, {VIDEO_FORMAT_YUY2, VIDEO_FORMAT_MJPG}, 1},
        {12, false, all, 1},
        {11, true, all, 0},
        {0, true, all, 0},
    };
    for (const auto& c : cases) {
        armAsked = 0;
        // Both functions capture by reference, so they read the current row and counter when the
        // manager calls them.
        manager->setSystemFacts([&c] { return c.major; }, [&c, &armAsked] {
            ++armAsked;
            return c.arm;
        });
        EXPECT_EQ(manager->getSupportFormat(webcam), c.formats) << c.major << c.arm;
        EXPECT_EQ(armAsked, c.armAsked) << c.major << c.arm;
    }

    // One size, two entries: the later entry's rates.
    EXPECT_EQ(manager->getSupportResolution(webcam, VIDEO_FORMAT_MJPG),
              QList<QSize>({QSize(1280, 720), QSize(1920, 1080)}));
    EXPECT_EQ(manager->getSupportFrameRate(webcam, QSize(1920, 1080), VIDEO_FORMAT_MJPG),
              QList<KivGstFrameRate>({KivGstFrameRate(30, 1)}));
}

TEST_F(DeviceManagerTest, EachDeviceChangeIsLoggedOnce)
{
    QtLogCapture log;
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    const QString card = videoId(QStringLiteral("RT62 card"));
    // The signals are emitted by hand and the provider is left alone. The SC54 mic therefore still
    // exists while its removal is reported, and its display name can be looked up.
    Q_EMIT monitor->deviceChanges(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_VIDEO_SOURCE, card);
    Q_EMIT monitor->deviceChanges(DEVICE_EVENT_REMOVED, KivGstDevice::TYPE_AUDIO_SOURCE,
                                  audioId(QStringLiteral("SC54 mic")));
    Q_EMIT monitor->deviceChanges(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_AUDIO_SINK, QStringLiteral("speaker"));
    // Queued to the manager: nothing before the event loop runs.
    EXPECT_EQ(log.count(QStringLiteral("slDevice update")), 0);
    // Delivers the three queued signals; without it the counts below would stay at 0.
    QCoreApplication::processEvents();
    EXPECT_EQ(log.count(QStringLiteral("slDevice update")), 3);
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("slDevice update 0 type: 0 device id: \"%1\" device name: \"RT62 card\"").arg(card)));
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("slDevice update 1 type: 1 device id:")));
    // The log shows the display name, so the device announced as "SC54 mic" appears as "Halvex
    // Eye".
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("device name: \"Halvex Eye\"")));
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("slDevice update 0 type: 2 device id: \"speaker\"")));
    // Three updates but two names: no device belongs to the id "speaker", so its line ends without
    // one.
    EXPECT_EQ(log.count(QStringLiteral("device name:")), 2);

    // Connected once, and gone with the monitor.
    manager->createDeviceMonitor();
    // Empties the log so that the next count covers a single signal: a connection doubled by the
    // repeated createDeviceMonitor() would give 2.
    log.clear();
    // The monitor is asked for again instead of using the pointer from above, so the signal comes
    // from whichever instance is current after that call.
    Q_EMIT KivGstDeviceMonitor::instance()->deviceChanges(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_AUDIO_SINK,
                                                          QStringLiteral("speaker"));
    QCoreApplication::processEvents();
    EXPECT_EQ(log.count(QStringLiteral("slDevice update")), 1);
}
