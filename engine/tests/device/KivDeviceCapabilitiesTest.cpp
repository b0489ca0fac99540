/*
 * Checks how the modes of a device come about: caps or a JSON description are parsed into
 * properties, and the monitor merges in fixed tables for certain models. The parser tests call
 * static functions directly. The merge tests add made-up devices between prepare() and start(),
 * then look up the results by name. OperatingSystemVersion::mMajor is shared static state that
 * decides whether the H.264 tables are filled, so a test that changes it has to put -1 back.
 */
#include "FakeUvcDevice.h"
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"
#include "core/system/OperatingSystemVersion.h"
#include "device/ExtraDeviceProperty.h"
#include "device/KivGstDeviceMonitor.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using ZuririVEV::AppleUtility::OperatingSystemVersion;

namespace {

// Keeps the order given, which matters because the lists are compared element by element, and
// keeps fractions unreduced, because rates compare as written.
QList<KivGstFrameRate> rates(std::initializer_list<std::pair<int, int>> list)
{
    QList<KivGstFrameRate> result;
    for (const auto& [n, d] : list)
        result.append(KivGstFrameRate(n, d));
    return result;
}

// Returns a copy that the caller frees with gst_structure_free(), because the structure inside the
// caps belongs to them and goes with gst_caps_unref(). It takes the first structure, so the text
// must hold at least one.
GstStructure* structureOf(const char* text)
{
    GstCaps* caps = gst_caps_from_string(text);
    GstStructure* structure = gst_structure_copy(gst_caps_get_structure(caps, 0));
    gst_caps_unref(caps);
    return structure;
}

// The first device of that name wins. An unknown name gives a default device without modes instead
// of a failure, so a miss shows up in the mode counts the callers check.
KivGstVideoDevice videoDeviceNamed(const QString& name)
{
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    for (int i = 0; i < monitor->videoDeviceSize(); ++i) {
        if (monitor->videoDevice(i).name == name)
            return monitor->videoDevice(i);
    }
    return {};
}

// Searches the inputs before the outputs, so an input hides an output of the same name; the
// devices in a test need distinct names.
KivGstAudioDevice audioDeviceNamed(const QString& name)
{
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    for (int i = 0; i < monitor->audioDeviceSize(); ++i) {
        if (monitor->audioDevice(i).name == name)
            return monitor->audioDevice(i);
    }
    for (int i = 0; i < monitor->audioOutputDeviceSize(); ++i) {
        if (monitor->audioOutputDevice(i).name == name)
            return monitor->audioOutputDevice(i);
    }
    return {};
}

int countFormat(const KivGstVideoDevice& device, VIDEO_FORMAT format)
{
    int count = 0;
    for (const KivGstVideoProperty& property : device.properties)
        count += property.format == format ? 1 : 0;
    return count;
}

void addVideo(const QString& name, const QString& caps, const QString& properties)
{
    KivTestDeviceProvider::add(
        KivTestDeviceProvider::makeDevice(name, QStringLiteral("Video/Source"), caps, properties));
}

void addAudio(const QString& name, const QString& deviceClass, const QString& caps, const QString& properties)
{
    KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(name, deviceClass, caps, properties,
                                                                 QStringLiteral("pulsesrc"), QStringLiteral("3")));
}

// Three structures become three modes, the base of sums such as 3 + 7 below. The second stays one
// mode although it lists two rates, and two of the three are YUY2, which the ten-bit test depends
// on.
const QString kYuy2Modes = QStringLiteral(
    "video/x-raw, format=YUY2, width=1920, height=1080, framerate=60/1; "
    "video/x-raw, format=YUY2, width=1280, height=720, framerate={ 30/1, 25/1 }; "
    "image/jpeg, width=1920, height=1080, framerate=30/1");

} // namespace

TEST(CapabilityParsingTest, VideoCapsStructuresBecomeCaptureModes)
{
    KivTestEngine::start();
    // A range yields the known rates inside it, fastest first, upper end included: [ 20/1,
    // 30000/1001 ] gives 30000/1001, 25 and 24, since 30 lies above it and 15 below. A list in
    // braces is taken in its own order. Missing rates are no failure: the P010_10LE entry returns
    // 0 with an empty list.
    const struct {
        const char* caps;
        int result;
        VIDEO_FORMAT format;
        QSize size;
        QList<KivGstFrameRate> frameRates;
    } cases[] = {
        {"video/x-raw, format=NV12, width=1920, height=1080, framerate=[ 1/1, 60/1 ]", 0, VIDEO_FORMAT_NV12,
         {1920, 1080},
         rates({{60, 1}, {60000, 1001}, {50, 1}, {30, 1}, {30000, 1001}, {25, 1}, {24, 1}, {15, 1}, {10, 1}, {8, 1},
                {5, 1}, {3, 1}})},
        {"video/x-raw, format=YUY2, width=640, height=480, framerate=[ 20/1, 30000/1001 ]", 0, VIDEO_FORMAT_YUY2,
         {640, 480}, rates({{30000, 1001}, {25, 1}, {24, 1}})},
        {"image/jpeg, width=1280, height=720, framerate={ 30/1, 15/1 }", 0, VIDEO_FORMAT_MJPG, {1280, 720},
         rates({{30, 1}, {15, 1}})},
        {"video/x-h264, width=640, height=480, framerate=25/1", 0, VIDEO_FORMAT_H264, {640, 480}, rates({{25, 1}})},
        {"video/x-raw, format=P010_10LE, width=3840, height=2160", 0, VIDEO_FORMAT_P010_10LE, {3840, 2160}, {}},
        // Without a size the entry is dropped, whatever else it has.
        {"image/jpeg, framerate=30/1", -1, VIDEO_FORMAT_MJPG, {-1, -1}, rates({{30, 1}})},
        {"video/x-raw, format=YUY2, width=0, height=480", -1, VIDEO_FORMAT_YUY2, {-1, -1}, {}},
        // An unknown format stops at once.
        {"video/x-raw, format=Y444, width=640, height=480, framerate=30/1", -1, VIDEO_FORMAT_UNKNOWN, {-1, -1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caps);
        GstStructure* structure = structureOf(c.caps);
        KivGstVideoProperty property;
        // A result of -1 does not mean an untouched property: the JPEG entry without a size still
        // has its format and its rate filled in, so callers must go by the result.
        EXPECT_EQ(KivGstDeviceMonitor::parseVideoProperty(structure, property), c.result);
        EXPECT_EQ(property.format, c.format);
        EXPECT_EQ(property.size, c.size);
        EXPECT_EQ(property.frameRates, c.frameRates);
        gst_structure_free(structure);
    }
}

TEST(CapabilityParsingTest, AudioCapsStructuresNeedOneFormatRateAndChannelCount)
{
    KivTestEngine::start();
    // A rate given as a range fails the entry, though its format has been read by then. The entry
    // without layout and channels yields neither format nor rate, although it names both. The last
    // one has a rate that can be read, but its format is not known, so it fails as well.
    const struct {
        const char* caps;
        int result;
        AUDIO_FORMAT format;
        int rate;
    } cases[] = {
        {"audio/x-raw, format=S16LE, layout=interleaved, rate=48000, channels=2", 0, AUDIO_FORMAT_S16LE, 48000},
        {"audio/x-raw, format=F32LE, layout=interleaved, rate=44100, channels=2, channel-mask=(bitmask)0x3", 0,
         AUDIO_FORMAT_F32LE, 44100},
        {"audio/x-raw, format=S16LE, layout=interleaved, rate=[ 8000, 48000 ], channels=2", -1, AUDIO_FORMAT_S16LE, -1},
        {"audio/x-raw, format=F32LE, rate=44100", -1, AUDIO_FORMAT_UNKNOWN, -1},
        {"audio/x-alaw, layout=interleaved, rate=8000, channels=1, x=1", -1, AUDIO_FORMAT_UNKNOWN, 8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caps);
        GstStructure* structure = structureOf(c.caps);
        KivGstAudioProperty property;
        EXPECT_EQ(KivGstDeviceMonitor::parseAudioProperty(structure, property), c.result);
        EXPECT_EQ(property.format, c.format);
        EXPECT_EQ(property.sampleRate, c.rate);
        gst_structure_free(structure);
    }
}

TEST(CapabilityTablesTest, FixedModelTables)
{
    KivTestEngine::start();
    // Has to be set before the tables are asked, as the objects below are built and read in one
    // expression. With 11 the three H.264 tables have modes; the loop further down shows them
    // empty for -1 and 12.
    OperatingSystemVersion::mMajor = 11;
    EXPECT_EQ(RD47DeviceProperty().getVideoProperty().size(), 4);
    EXPECT_EQ(RD48DeviceProperty().getVideoProperty().size(), 5);
    EXPECT_EQ(RM22DeviceProperty().getVideoProperty().size(), 5);
    EXPECT_EQ(RD48DeviceProperty().getVideoProperty().last().size, QSize(640, 480));
    EXPECT_EQ(RD47DeviceProperty().getVideoProperty().first().frameRates,
              rates({{60, 1}, {60000, 1001}, {50, 1}, {30, 1}, {30000, 1001}, {25, 1}}));

    // Unknown or newer releases have no H.264 modes.
    for (int major : {-1, 12}) {
        OperatingSystemVersion::mMajor = major;
        EXPECT_TRUE(RD47DeviceProperty().getVideoProperty().isEmpty()) << major;
        EXPECT_TRUE(RD48DeviceProperty().getVideoProperty().isEmpty()) << major;
        EXPECT_TRUE(RM22DeviceProperty().getVideoProperty().isEmpty()) << major;
    }
    // The value would outlive this test, so it goes back to -1 here. The tables checked from here
    // on have their modes even so, which shows that they do not depend on the release.
    OperatingSystemVersion::mMajor = -1;

    RT61DeviceProperty rt61;
    ASSERT_EQ(rt61.getVideoProperty().size(), 7);
    EXPECT_EQ(rt61.getVideoProperty()[2].size, QSize(1920, 1080));
    EXPECT_EQ(rt61.getVideoProperty()[2].frameRates.size(), 7);

    WC15DeviceProperty wc15;
    EXPECT_EQ(wc15.getVideoProperty().size(), 10);
    ASSERT_EQ(wc15.getAudioProperty().size(), 1);
    EXPECT_EQ(wc15.getAudioProperty()[0].channels, QList<int>{2});

    WC16DeviceProperty wc16;
    // The total of 24 would not reveal a wrong row, so two groups are counted as well: the MPEG-TS
    // modes, which are half of the table, and the two modes of 726 lines.
    int mpegTs = 0;
    int lines726 = 0;
    for (const KivGstVideoProperty& p : wc16.getVideoProperty()) {
        mpegTs += p.format == VIDEO_FORMAT_MPEGTS ? 1 : 0;
        lines726 += p.size.height() == 726 ? 1 : 0;
    }
    EXPECT_EQ(wc16.getVideoProperty().size(), 24);
    EXPECT_EQ(mpegTs, 12);
    EXPECT_EQ(lines726, 2);
}

TEST(CapabilityTablesTest, FrameRateModes)
{
    KivTestEngine::start();
    const struct {
        KivGstDevice::PRODUCT product;
        int mode;
    } cases[] = {
        {KivGstDevice::PRODUCT_NONE, 0},   {KivGstDevice::PRODUCT_RT62, 1},  {KivGstDevice::PRODUCT_LB24, 1},
        {KivGstDevice::PRODUCT_SC72, 2},   {KivGstDevice::PRODUCT_SC52, 2},  {KivGstDevice::PRODUCT_WN09, 1},
        {KivGstDevice::PRODUCT_WC07, 1},   {KivGstDevice::PRODUCT_SC74, 2},  {KivGstDevice::PRODUCT_VIRTUAL_CAMERA, 1},
        {KivGstDevice::PRODUCT_SC56, 2},   {KivGstDevice::PRODUCT_LB27, 1},  {KivGstDevice::PRODUCT_SC54F_L, 2},
        {KivGstDevice::PRODUCT_SC76, 2},   {KivGstDevice::PRODUCT_RT60B, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KivGstDeviceMonitor::getFrameRateMode(c.product, false), c.mode) << c.product;
    // The second argument overrides the default of 0 for an unknown product. The built-in laptop
    // camera in the merge test gets its mode 2 in this way.
    EXPECT_EQ(KivGstDeviceMonitor::getFrameRateMode(KivGstDevice::PRODUCT_NONE, true), 2);
}

TEST(CapabilityTablesTest, TheMakersOwnDevices)
{
    // These are numeric values of PRODUCT, cast back in the loop, so renumbering the enum shifts
    // them. From 0 to 26 the values that must answer false are 0, 11, 13, 14, 16, 17, 18 and 26.
    const QList<int> makers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 19, 20, 21, 22, 23, 24, 25};
    for (int product = 0; product <= 26; ++product) {
        const auto value = static_cast<KivGstDevice::PRODUCT>(product);
        EXPECT_EQ(KivGstDeviceMonitor::isKivDevice(value), makers.contains(product)) << product;
    }
    EXPECT_TRUE(KivGstDeviceMonitor::isCamEngine(0x0D5B, 0x0002));
    EXPECT_FALSE(KivGstDeviceMonitor::isCamEngine(0x0D5B, 0x0001));
    EXPECT_TRUE(KivGstDeviceMonitor::isAudioEngine(0x0D5B, 0x0001));
}

TEST(CapabilityTablesTest, MonitorMergesCapsWithTheModelTables)
{
    KivTestDeviceProvider::prepare();
    addVideo(QStringLiteral("RT61"), kYuy2Modes,
             QStringLiteral("p, device.vendor.id=(string)0d5b, device.product.id=(string)4e27"));
    addVideo(QStringLiteral("WC16"), kYuy2Modes, QStringLiteral("p, device.bus_path=(string)pci-1"));
    // The monitor lists this device as "Kivora WC15", which is the name the lookup below uses;
    // searching for the name given here would not find it.
    addVideo(QStringLiteral("TW6869"), kYuy2Modes, QStringLiteral("p, device.bus_path=(string)pci-2"));
    addVideo(QStringLiteral("Laptop camera"), kYuy2Modes,
             QStringLiteral("p, device.serial=(string)L1, device.built-in=(boolean)true"));
    addVideo(QStringLiteral("RD48"), kYuy2Modes,
             QStringLiteral("p, device.vendor.id=(string)0d5b, device.product.id=(string)68c9, device.serial=(string)R"));
    KivTestDeviceProvider::start();

    const KivGstVideoDevice rt61 = videoDeviceNamed(QStringLiteral("RT61"));
    // Reported modes stay in front and the table's seven follow, so the first is a YUY2 mode from
    // the caps and the last a P010_10LE mode from the table.
    EXPECT_EQ(rt61.properties.size(), 3 + 7);
    EXPECT_EQ(rt61.properties.first().format, VIDEO_FORMAT_YUY2);
    EXPECT_EQ(rt61.properties.last().format, VIDEO_FORMAT_P010_10LE);
    EXPECT_EQ(rt61.getFrameRateMode(), 1);

    // The WC16 and WC15 report nothing usable of their own: only the tables count.
    const KivGstVideoDevice wc16 = videoDeviceNamed(QStringLiteral("WC16"));
    EXPECT_EQ(wc16.properties.size(), 24);
    EXPECT_EQ(countFormat(wc16, VIDEO_FORMAT_MPEGTS), 12);
    EXPECT_EQ(videoDeviceNamed(QStringLiteral("Kivora WC15")).properties.size(), 10);

    const KivGstVideoDevice laptop = videoDeviceNamed(QStringLiteral("Laptop camera"));
    EXPECT_TRUE(laptop.builtIn);
    EXPECT_EQ(laptop.getFrameRateMode(), 2);
    // Size and format together select one of the three modes, so the 60/1 of the 1920x1080 mode
    // must not appear in the answer.
    EXPECT_EQ(laptop.getSupportedFrameRate({1280, 720}, VIDEO_FORMAT_YUY2), rates({{30, 1}, {25, 1}}));

    // On a release without the H.264 modes the RD48 keeps what it reports.
    EXPECT_EQ(videoDeviceNamed(QStringLiteral("RD48")).properties.size(), 3);
}

TEST(CapabilityTablesTest, LB27GainsTenBitModesWhileItsInputIsHdr)
{
    // Set up before start(), because the monitor opens the devices while it collects their modes.
    // The two answers differ only in their sixth byte, 1 for the device that gains modes and 0 for
    // the one that does not.
    FakeUvcTransportFactory uvc;
    uvc.addLocation(0x03700000)->videoControl = VideoControlBuilder().extensionUnit(3).build();
    uvc.addLocation(0x03700000)->hold(3, 10, bytes({1, 1, 0, 0, 0, 1, 0, 0}));
    uvc.addLocation(0x03800000)->videoControl = VideoControlBuilder().extensionUnit(3).build();
    uvc.addLocation(0x03800000)->hold(3, 10, bytes({1, 1, 0, 0, 0, 0, 0, 0}));

    KivTestDeviceProvider::prepare();
    const QString lb27 = QStringLiteral(
        "p, device.vendor.id=(string)0d5b, device.product.id=(string)6d0c, device.device-index=(int)0, "
        "device.uid=(string)u%1, device.locationId=(string)%2");
    addVideo(QStringLiteral("LB27 HDR"), kYuy2Modes, lb27.arg(1).arg(QStringLiteral("03700000")));
    addVideo(QStringLiteral("LB27 SDR"), kYuy2Modes, lb27.arg(2).arg(QStringLiteral("03800000")));
    // No fake device exists at 03900000, so opening it fails. That is logged and the device stays
    // listed with its three reported modes, as if its input were not HDR.
    addVideo(QStringLiteral("LB27 away"), kYuy2Modes, lb27.arg(3).arg(QStringLiteral("03900000")));
    KivTestDeviceProvider::start();

    const KivGstVideoDevice hdr = videoDeviceNamed(QStringLiteral("LB27 HDR"));
    // Three reported modes plus two new ones, matching the two YUY2 modes: index 3 has the size of
    // the first, index 4 the 30 and 25 rates of the second. The MJPG mode adds none.
    ASSERT_EQ(hdr.properties.size(), 5);
    EXPECT_EQ(countFormat(hdr, VIDEO_FORMAT_P010_10LE), 2);
    EXPECT_EQ(hdr.properties[3].size, QSize(1920, 1080));
    EXPECT_EQ(hdr.properties[4].frameRates, rates({{30, 1}, {25, 1}}));

    EXPECT_EQ(videoDeviceNamed(QStringLiteral("LB27 SDR")).properties.size(), 3);
    EXPECT_EQ(videoDeviceNamed(QStringLiteral("LB27 away")).properties.size(), 3);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Failed to open LB27.")));
}

TEST(CapabilityTablesTest, ModelsWithAFixedAudioSet)
{
    KivTestDeviceProvider::prepare();
    // The devices report the same 44100 Hz stereo, so a different answer can only come from a
    // model table.
    const QString stereo = QStringLiteral("audio/x-raw, format=S16LE, layout=interleaved, rate=44100, channels=2");
    const QString usbAudio = QStringLiteral(
        "p, transport=(guint64)1970496032, model-uid=(string)m:%1, device.class=(string)sound, "
        "alsa.card=(string)1, alsa.device=(string)0, uid=(string)%2");
    addAudio(QStringLiteral("SC54 mic"), QStringLiteral("Audio/Source"), stereo,
             usbAudio.arg(QStringLiteral("0d5b:6e40"), QStringLiteral("a")));
    addAudio(QStringLiteral("WN09 audio"), QStringLiteral("Audio/Source"), stereo,
             usbAudio.arg(QStringLiteral("1111:2222"), QStringLiteral("b")));
    addAudio(QStringLiteral("Kivora WN09 line"), QStringLiteral("Audio/Source"), stereo,
             usbAudio.arg(QStringLiteral("1111:2223"), QStringLiteral("c")));
    addAudio(QStringLiteral("RM22 out"), QStringLiteral("Audio/Sink"), stereo,
             usbAudio.arg(QStringLiteral("0d5b:7b2e"), QStringLiteral("d")));
    KivTestDeviceProvider::start();

    const KivGstAudioDevice sc54 = audioDeviceNamed(QStringLiteral("SC54 mic"));
    // The table replaces the reported caps instead of adding to them: one entry is left, 48000 Hz
    // mono, and the 44100 Hz stereo is gone.
    ASSERT_EQ(sc54.properties.size(), 1);
    EXPECT_EQ(sc54.properties[0].format, AUDIO_FORMAT_S16LE);
    EXPECT_EQ(sc54.properties[0].sampleRate, 48000);
    EXPECT_EQ(sc54.properties[0].channels, QList<int>{1});

    // An outside device keeps its caps.
    EXPECT_EQ(audioDeviceNamed(QStringLiteral("WN09 audio")).getSupportedSampleRate(AUDIO_FORMAT_S16LE),
              QList<int>{44100});
    // Its ids are as foreign as those of "WN09 audio", yet this device gets the three rates of a
    // model table; apart from the last digit of the id and the uid, the name is what sets the two
    // apart.
    EXPECT_EQ(audioDeviceNamed(QStringLiteral("Kivora WN09 line")).getSupportedSampleRate(AUDIO_FORMAT_S16LE),
              (QList<int>{32000, 44100, 48000}));
    // Outputs always keep their caps.
    EXPECT_EQ(audioDeviceNamed(QStringLiteral("RM22 out")).getSupportedSampleRate(AUDIO_FORMAT_S16LE),
              QList<int>{44100});
}

TEST(CapabilityTablesTest, OneOutsideWebcamLosesItsSixtyAt720)
{
    KivTestEngine::start();
    KivGstVideoDevice device;
    KivGstVideoProperty mjpeg;
    mjpeg.format = VIDEO_FORMAT_MJPG;
    mjpeg.size = QSize(1280, 720);
    // 60/1 is listed twice on purpose: the call for the matching webcam takes out one of them, so
    // three rates become two and a 60 remains.
    mjpeg.frameRates = rates({{30, 1}, {60, 1}, {60, 1}});
    device.properties = {mjpeg};

    // The neighbouring product id must change nothing. Both calls work on the same device, so the
    // second one starts from the full three rates.
    KivGstDeviceMonitor::addAdditionalVideoProperties(device, 0x1532, 0x0E04);
    EXPECT_EQ(device.properties[0].frameRates.size(), 3);
    KivGstDeviceMonitor::addAdditionalVideoProperties(device, 0x1532, 0x0E03);
    EXPECT_EQ(device.properties[0].frameRates, rates({{30, 1}, {60, 1}}));
}

TEST(DeviceFormatListTest, JsonFormatsArePrependedInReverseOrder)
{
    KivTestEngine::start();
    // Entries are prepended one after another, so the last one, 160x120, ends at index 0 and the
    // mode the device already had moves to the end. The unknown subtype "abcd" is kept and read as
    // UYVY, and an entry with missing or empty Fps is kept without rates.
    const QJsonArray formats = QJsonDocument::fromJson(R"([
        {"Width": "1920", "Height": "1080", "Subtype": "dmb1", "Fps": ["30", "60"]},
        {"Width": 1280, "Height": "720", "Subtype": "yuvs", "Fps": ["29.97"]},
        {"Width": "640", "Height": "480", "Subtype": "abcd"},
        {"Width": "320", "Height": "240", "Subtype": "420v", "Fps": ["x"]},
        {"Width": "160", "Height": "120", "Subtype": "2vuy", "Fps": []}
    ])").array();
    KivGstVideoDevice device;
    KivGstVideoProperty earlier;
    earlier.format = VIDEO_FORMAT_NV21;
    device.properties.append(earlier);

    ASSERT_TRUE(KivGstDeviceMonitor::parseDevicesFormats(formats, device));
    // The width given as a number reads as 0: that format is left out.
    ASSERT_EQ(device.properties.size(), 5);
    EXPECT_EQ(device.properties[0].format, VIDEO_FORMAT_UYVY);
    EXPECT_EQ(device.properties[1].format, VIDEO_FORMAT_NV12);
    EXPECT_TRUE(device.properties[1].frameRates.isEmpty()); // "x" is no rate
    EXPECT_EQ(device.properties[2].format, VIDEO_FORMAT_UYVY);
    EXPECT_TRUE(device.properties[2].frameRates.isEmpty());
    EXPECT_EQ(device.properties[3].format, VIDEO_FORMAT_MJPG);
    EXPECT_EQ(device.properties[3].frameRates, rates({{30, 1}, {60, 1}}));
    EXPECT_EQ(device.properties[4].format, VIDEO_FORMAT_NV21);

    // An empty description is reported as false and must not clear the modes collected so far.
    EXPECT_FALSE(KivGstDeviceMonitor::parseDevicesFormats(QJsonArray(), device));
    EXPECT_EQ(device.properties.size(), 5);
}

// What a device describes is checked: entries that are no objects, sizes that are not positive and
// rates that are not in (0, 1000] frames a second are left out.
TEST(DeviceFormatListTest, MalformedFormatsAndRatesAreLeftOut)
{
    KivTestEngine::start();
    // "99999999999" does not fit a 32-bit int, so it gives no usable width. Of the nine rates in
    // the last entry three survive in their order: 1000 is the upper limit itself, 1000.5 lies
    // past it, and 0.5 becomes the fraction 1/2.
    const QJsonArray formats = QJsonDocument::fromJson(R"([
        "1920x1080", 7, null, ["640", "480"],
        {"Width": "-640", "Height": "480", "Subtype": "yuvs", "Fps": ["30"]},
        {"Width": "640", "Height": "0", "Subtype": "yuvs", "Fps": ["30"]},
        {"Width": "99999999999", "Height": "480", "Subtype": "yuvs", "Fps": ["30"]},
        {"Width": "640", "Height": "480", "Subtype": "yuvs",
         "Fps": ["nan", "-30", "0", "1e300", "inf", "1000.5", "1000", "0.5", "30"]}
    ])").array();
    KivGstVideoDevice device;
    // Returns true although seven of the eight entries are dropped: a bad entry is skipped by
    // itself and does not reject the rest of the description.
    ASSERT_TRUE(KivGstDeviceMonitor::parseDevicesFormats(formats, device));
    ASSERT_EQ(device.properties.size(), 1);
    EXPECT_EQ(device.properties[0].size, QSize(640, 480));
    EXPECT_EQ(device.properties[0].frameRates, rates({{1000, 1}, {1, 2}, {30, 1}}));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("a device format of -640x480 is skipped")));
}

// A description of any length: formats of increasing width, each with its rates of 1, 2, ... frames a second.
static QJsonArray generatedFormats(int count, int ratesEach)
{
    // Sizes and rates are written as text, because a width given as a JSON number reads as 0 and
    // its format would be left out. Counting up from 1 lets the value itself tell the position, so
    // the test can see which entries were kept.
    QJsonArray rates;
    for (int rate = 1; rate <= ratesEach; ++rate)
        rates.append(QString::number(rate));
    QJsonArray formats;
    for (int width = 1; width <= count; ++width)
        formats.append(QJsonObject{{"Width", QString::number(width)}, {"Height", "480"}, {"Subtype", "yuvs"}, {"Fps", rates}});
    return formats;
}

// A device described past the capture node's bounds (1024 formats of 64 rates each) keeps the
// first ones up to them, with one line for the description; within them every one is kept.
TEST(DeviceFormatListTest, FormatsAndRatesPastTheCaptureNodeBoundsAreCutWithOneLine)
{
    KivTestEngine::start();
    // Both bounds are tried exactly and one past: 1024 formats of 64 rates go through whole, 1025
    // formats keep the widths 1 to 1024, and 65 rates keep 1 to 64. A null line stands for a row
    // in which no cut may be logged.
    const struct {
        int formats, rates;
        int keptFormats, keptRates;
        const char* line;
    } rows[] = {
        {1024, 64, 1024, 64, nullptr},
        {1025, 1, 1024, 1, "a device lists 1025 formats: only the first 1024 are kept"},
        {200000, 4, 1024, 4, "a device lists 200000 formats: only the first 1024 are kept"},
        {1, 65, 1, 64, "a device format lists 65 frame rates: only the first 64 are kept"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.formats) + " formats of " + std::to_string(row.rates) + " rates");
        // The log text grows from row to row, so its length is noted first; mid() below then
        // leaves just what this row added, and an earlier row's line cannot be counted again.
        const qsizetype logged = KivTestEngine::logText().size();
        KivGstVideoDevice device;
        ASSERT_TRUE(KivGstDeviceMonitor::parseDevicesFormats(generatedFormats(row.formats, row.rates), device));
        ASSERT_EQ(device.properties.size(), row.keptFormats);
        // Prepended: the last one kept comes first.
        EXPECT_EQ(device.properties.first().size, QSize(row.keptFormats, 480));
        EXPECT_EQ(device.properties.last().size, QSize(1, 480));
        EXPECT_EQ(device.properties.first().frameRates.size(), row.keptRates);
        EXPECT_EQ(device.properties.first().frameRates.last(), KivGstFrameRate(row.keptRates, 1));
        const QString lines = KivTestEngine::logText().mid(logged);
        if (row.line) {
            EXPECT_EQ(lines.count(QLatin1String(row.line)), 1) << lines.toStdString();
        } else {
            EXPECT_FALSE(lines.contains("only the first")) << lines.toStdString();
        }
    }
}

TEST(CapabilityTablesTest, OlderReleasesAppendTheH264ModesAfterTheCaps)
{
    KivTestDeviceProvider::prepare();
    addVideo(QStringLiteral("RD48"), kYuy2Modes,
             QStringLiteral("p, device.vendor.id=(string)0d5b, device.product.id=(string)68c9, device.serial=(string)R"));
    addVideo(QStringLiteral("RD47"), kYuy2Modes,
             QStringLiteral("p, device.vendor.id=(string)0d5b, device.product.id=(string)68c2, device.serial=(string)S"));
    KivTestDeviceProvider::start();
    // Tables are merged during a scan, so the number is set after start() and a second scan is run
    // with it. The monitor keeps the result, which allows going back to -1 before the checks.
    OperatingSystemVersion::mMajor = 11;
    KivGstDeviceMonitor::instance()->scanDevice(false);
    OperatingSystemVersion::mMajor = -1;

    const KivGstVideoDevice rd48 = videoDeviceNamed(QStringLiteral("RD48"));
    // The three reported modes count once although the device has been scanned again, so a scan
    // rebuilds the list and does not add to the old one.
    ASSERT_EQ(rd48.properties.size(), 3 + 5);
    EXPECT_EQ(rd48.properties[2].format, VIDEO_FORMAT_MJPG);
    EXPECT_EQ(rd48.properties[3].format, VIDEO_FORMAT_H264);
    EXPECT_EQ(rd48.properties.last().size, QSize(640, 480));
    const KivGstVideoDevice rd47 = videoDeviceNamed(QStringLiteral("RD47"));
    ASSERT_EQ(rd47.properties.size(), 3 + 4);
    EXPECT_EQ(rd47.properties.last().size, QSize(720, 480));
}
