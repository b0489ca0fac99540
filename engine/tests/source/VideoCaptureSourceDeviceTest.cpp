/*
 * Checks the device side of capture sources, namely properties, ranges and HDR state, against a
 * fake camera and a fake driver. The device path picks the controller, and the tests compare both
 * the returned values and the exact requests that reached the fake. Replies have to be set on the
 * fake before the call that reads them, and the request log is emptied before the step under test.
 * The major system version is global state, which the fixture overrides and puts back.
 */
#include "ControllerFixture.h"
#include "FakeKivoDriver.h"

#include "core/system/OperatingSystemVersion.h"
#include "LendingSource.h"

#include <QTemporaryDir>

#include <gst/gst.h>

#include <gtest/gtest.h>

using ZuririVEV::AppleUtility::OperatingSystemVersion;

namespace {
// Sources of the maker's cards on a fake camera, captured through kivuvcsrc (system 11).
class CaptureDeviceTest : public testing::Test {
protected:
    void SetUp() override { OperatingSystemVersion::mMajor = 11; }
    void TearDown() override { OperatingSystemVersion::mMajor = mSavedMajor; }

    // A source lending the camera's handle; opened (by a first picture-control read) when asked.
    std::unique_ptr<DeviceSource> lent(const char* path, VIDEO_FORMAT format = VIDEO_FORMAT_NV12, bool open = true)
    {
        auto source = std::make_unique<DeviceSource>(path, format);
        // The handle is lent before the first property read, since that read is what makes the
        // controller take it up.
        source->lend(camera.handle());
        source->createDeviceController();
        int brightness = 0;
        if (open)
            source->getVideoProcAmpProperty(PROP_BRIGHTNESS, brightness);
        // Drops the requests made while opening, so that a test sees only those it causes itself.
        camera.takeRequests();
        return source;
    }

    FakeCamera camera;
    // Initialised when the fixture is constructed, which is before SetUp() overwrites the version,
    // so it holds the real value for TearDown().
    int mSavedMajor = OperatingSystemVersion::mMajor;
};

// These paths differ in their first field, and the path is all a test passes to choose a model.
const char kRD48[] = "4&&0&&3419&&1&&5";
const char kRD47[] = "5&&0&&3419&&1&&5";
const char kRT61Model[] = "3&&0&&3419&&19751&&5";
const char kLB27[] = "21&&0&&3419&&1&&5";
const QByteArray kVolumes = bytes({0xA0, 10, 11, 2, 0xA4, 12, 0xA6});
// The RD4X settings block: clock 24-09-17 10:30:05, qualities 1 and 2, HDCP on.
const QByteArray kRD4XSettings = block(13, {{2, 24}, {3, 9}, {4, 17}, {5, 10}, {6, 30}, {7, 5}, {8, 0x12}, {9, 1}});
} // namespace

TEST_F(CaptureDeviceTest, RD4XReadsDecodeTheControllersReplyInEachForm)
{
    // Held before lent(), because the volumes are expected later without any request: they must
    // already have been read by then.
    camera.device->hold(3, 13, kVolumes);
    camera.device->hold(3, 11, kRD4XSettings);
    camera.device->hold(3, 16, bytes({1}));
    auto source = lent(kRD48);
    struct Case {
        DEVICE_PROPERTY property;
        QString text;
        int number;
        QList<WireRequest> sent;
    };
    // The clock, quality and HDCP cases share this one read. The quality byte 0x12 yields 1 for
    // H264 from its high half and 2 for MJPEG from its low half.
    const QList<WireRequest> settings{WireRequest::getCur(3, 11, 13)};
    const Case cases[] = {
        {PROP_RD4X_HDCP_MODE, QStringLiteral("true"), 1, settings},
        {PROP_RD4X_H264_ENCODE_QUALITY, QStringLiteral("1"), 1, settings},
        {PROP_RD4X_MJPEG_ENCODE_QUALITY, QStringLiteral("2"), 2, settings},
        {PROP_RD4X_RTC_YEAR, QStringLiteral("24"), 24, settings},
        {PROP_RD4X_RTC_MONTH, QStringLiteral("9"), 9, settings},
        {PROP_RD4X_RTC_SECOND, QStringLiteral("5"), 5, settings},
        {PROP_RD4X_HDMI_VOLUME, QStringLiteral("10"), 10, {}},
        {PROP_RD4X_HEADPHONE_VOLUME, QStringLiteral("12"), 12, {}},
        {PROP_RD4X_COLOR_RANGE, QStringLiteral("1"), 1, {WireRequest::getCur(3, 16, 1)}},
    };
    for (const Case& c : cases) {
        camera.takeRequests();
        QString text;
        // No case expects -1, so a read that reports success without storing a number is caught.
        int number = -1;
        EXPECT_TRUE(source->getDeviceProperty(c.property, text)) << c.property;
        EXPECT_TRUE(source->getDeviceProperty(c.property, number)) << c.property;
        EXPECT_EQ(text, c.text) << c.property;
        EXPECT_EQ(number, c.number) << c.property;
        // Each property is read twice, as text and as a number, and nothing is cached between the
        // two, so the expected requests appear twice. For the volumes, twice nothing is still
        // nothing.
        EXPECT_EQ(camera.takeRequests(), c.sent + c.sent) << c.property;
    }
    bool on = false;
    EXPECT_TRUE(source->getDeviceProperty(PROP_RD4X_HDCP_MODE, on));
    EXPECT_TRUE(on);
}

TEST_F(CaptureDeviceTest, RD4XWritesSendTheirSetCur)
{
    camera.device->hold(3, 13, kVolumes);
    auto source = lent(kRD48);
    struct Case {
        DEVICE_PROPERTY property;
        int value;
        QList<WireRequest> sent;
    };
    // Byte 0 of the written block tells which part changes: 0x02 goes with the clock and 0x01 with
    // the LED, whose value 2 sits in byte 1. The remaining bytes repeat what was read. The colour
    // range has a control of its own and is written without a read.
    const Case cases[] = {
        // One clock field is written with the other five as read.
        {PROP_RD4X_RTC_MONTH, 11,
         {WireRequest::getCur(3, 11, 13), WireRequest::getCur(3, 11, 13),
          WireRequest::setCur(3, 11, block(13, {{0, 0x02}, {2, 24}, {3, 11}, {4, 17}, {5, 10}, {6, 30}, {7, 5}, {8, 0x12}, {9, 1}}))}},
        {PROP_RD4X_LED, 2, readThenWrite(3, 11, block(13, {{0, 0x01}, {1, 2}, {2, 24}, {3, 9}, {4, 17}, {5, 10}, {6, 30}, {7, 5}, {8, 0x12}, {9, 1}}))},
        {PROP_RD4X_COLOR_RANGE, 0, {WireRequest::setCur(3, 16, bytes({0}))}},
    };
    for (const Case& c : cases) {
        // Restores the block on each round. The LED case expects month 9, so the month 11 written
        // by the case before it must not remain.
        camera.device->hold(3, 11, kRD4XSettings);
        camera.device->hold(3, 16, bytes({1}));
        camera.takeRequests();
        EXPECT_TRUE(source->setDeviceProperty(c.property, c.value)) << c.property;
        EXPECT_EQ(camera.takeRequests(), c.sent) << c.property;
    }
}

TEST_F(CaptureDeviceTest, PropertiesAModelDoesNotServeAreRefusedWithoutARequest)
{
    camera.device->hold(3, 13, kVolumes);
    camera.device->hold(3, 11, kRD4XSettings);
    auto rd48 = lent(kRD48);
    camera.takeRequests();
    int number = 0;
    QString text;
    // Reading the LED is refused although writing it works, and the two writes below are refused
    // for a version and for HDCP, the latter being readable. Support therefore depends on the
    // direction as well as on the property.
    EXPECT_FALSE(rd48->getDeviceProperty(PROP_RD4X_LED, number));
    EXPECT_TRUE(logHas("unknown property 14"));
    EXPECT_FALSE(rd48->setDeviceProperty(PROP_RD4X_FX3_VERSION, 1));
    EXPECT_TRUE(logHas("failed to set RD4X property 5"));
    EXPECT_FALSE(rd48->setDeviceProperty(PROP_RD4X_HDCP_MODE, true));
    // Another model's group: the RT62's colour range means nothing to an RD48.
    EXPECT_FALSE(rd48->getDeviceProperty(PROP_RT62_COLOR_RANGE, text));
    EXPECT_TRUE(logHas("unknown property 44"));
    // A number outside the enumeration has to be refused like an unknown property.
    EXPECT_FALSE(rd48->getDeviceProperty(static_cast<DEVICE_PROPERTY>(-3), text));
    // One check for all the calls above: a refusal must come before anything is sent to the
    // device.
    EXPECT_TRUE(camera.takeRequests().isEmpty());

    auto rd47 = lent(kRD47);
    camera.takeRequests();
    // Refused by model within the same RD4X group, with a message of its own.
    EXPECT_FALSE(rd47->getDeviceProperty(PROP_RD4X_HDMI_SPLITTER_VERSION, text));
    EXPECT_TRUE(logHas("RD47 doesn't have hdmi splitter version"));
    EXPECT_TRUE(camera.takeRequests().isEmpty());
}

TEST_F(CaptureDeviceTest, AClockThatCannotBeReadIsNotWritten)
{
    camera.device->hold(3, 13, kVolumes);
    // 0x81 is the UVC read request GET_CUR, so reading the settings block fails while the rest of
    // the camera still answers.
    camera.device->refuse(0x81, 3, 11);
    auto source = lent(kRD48);
    // Changing the year means sending the other five clock fields along with it. When they cannot
    // be read, the write is given up instead of sending made-up values.
    EXPECT_FALSE(source->setDeviceProperty(PROP_RD4X_RTC_YEAR, 25));
    EXPECT_TRUE(logHas("failed to get rtc"));
    EXPECT_TRUE(logHas("failed to set RD4X property 15"));
    // 0x01 is SET_CUR, the write request; none may have gone out.
    EXPECT_EQ(camera.device->count(0x01), 0);
}

TEST_F(CaptureDeviceTest, PictureControlsAndRangesGoThroughTheController)
{
    camera.device->hold(3, 13, kVolumes);
    // The value is little-endian: 0x40, 0x00 reads as 64, and 70 is written back as 70, 0.
    camera.device->hold(2, 0x07, bytes({0x40, 0x00}));
    auto source = lent(kRD47);
    camera.takeRequests();
    int saturation = 0;
    EXPECT_TRUE(source->getDeviceProperty(PROP_SATURATION, saturation));
    EXPECT_EQ(saturation, 64);
    EXPECT_TRUE(source->setDeviceProperty(PROP_SATURATION, 70));
    EXPECT_EQ(camera.takeRequests(),
              (QList<WireRequest>{WireRequest::getCur(2, 0x07, 2), WireRequest::setCur(2, 0x07, bytes({70, 0}))}));

    int range[4] = {};
    // The range is known to the controller for this model. The two calls after it fail with
    // different messages, one for a property of another device and one for an RD4X property
    // without a range.
    EXPECT_TRUE(source->getDeviceSetting(PROP_RD4X_MICROPHONE_VOLUME, range[0], range[1], range[2], range[3]));
    EXPECT_EQ((std::vector<int>(range, range + 4)), (std::vector<int>{0, 4, 4, 1}));
    EXPECT_FALSE(source->getDeviceSetting(PROP_WC07_VOLUME, range[0], range[1], range[2], range[3]));
    EXPECT_TRUE(logHas("It is not a WC07 source."));
    EXPECT_FALSE(source->getDeviceSetting(PROP_RD4X_LED, range[0], range[1], range[2], range[3]));
    EXPECT_TRUE(logHas("invalid property 14"));
}

TEST(CaptureDeviceFacadeTest, WithoutControllerOrWithoutOpeningEveryOperationFails)
{
    KivTestEngine::start();
    // No controller is created here, so both calls must fail on the missing object without
    // touching a device.
    DeviceSource unbuilt(kRD48, VIDEO_FORMAT_NV12);
    QString text;
    EXPECT_FALSE(unbuilt.getDeviceProperty(PROP_FIRMWARE_VERSION, text));
    EXPECT_TRUE(logHas("device controller handle is null"));
    EXPECT_FALSE(unbuilt.isHdrSource());
    EXPECT_TRUE(logHas("Device controller instance does not exist."));

    // This source does have a controller, but its path belongs to none of the cards above and no
    // handle is lent. The firmware version is an unknown property to it, and the contrast read
    // fails as well.
    DeviceSource plain("0&&1&&1133&&2085&&9", VIDEO_FORMAT_NV12);
    plain.createDeviceController();
    EXPECT_FALSE(plain.getDeviceProperty(PROP_FIRMWARE_VERSION, text));
    EXPECT_TRUE(logHas("unknown property 4"));
    int brightness = 0;
    EXPECT_FALSE(plain.getDeviceProperty(PROP_CONTRAST, brightness));
    EXPECT_TRUE(logHas("signal detection not supported for this device"));
    EXPECT_TRUE(logHas("failed to get video ProcAmp property 1"));
}

TEST_F(CaptureDeviceTest, ABorrowedHandleIsLetGoWhenTheElementNoLongerLendsIt)
{
    camera.device->hold(3, 13, kVolumes);
    camera.device->hold(3, 11, kRD4XSettings);
    auto source = lent(kRD48);
    bool hdcp = false;
    // This read proves that the handle works first, so that the failure below can only come from
    // its withdrawal.
    ASSERT_TRUE(source->getDeviceProperty(PROP_RD4X_HDCP_MODE, hdcp));
    camera.takeRequests();

    // The element stopped: its handle is gone, and the controller must not use it again.
    source->lend(nullptr);
    EXPECT_FALSE(source->getDeviceProperty(PROP_RD4X_HDCP_MODE, hdcp));
    EXPECT_TRUE(logHas("the capture element no longer lends the device handle"));
    EXPECT_TRUE(camera.takeRequests().isEmpty());

    // Lent again, it is adopted again.
    source->lend(camera.handle());
    // No new controller is created: the existing one looks for the handle again on the next call.
    EXPECT_TRUE(source->getDeviceProperty(PROP_RD4X_HDCP_MODE, hdcp));
}

// Each card that reports its input's dynamic range, captured in P010 through kivuvcsrc.
TEST_F(CaptureDeviceTest, HdrFollowsTheCardsReportedDynamicRange)
{
    struct Case {
        const char* path;
        QByteArray hdr;
        QByteArray sdr;
    };
    // Within each pair the two replies differ only in byte 5, which is 1 for HDR and 0 for SDR.
    // The replies of the two cards differ in length, nine bytes against eight.
    const Case cases[] = {
        {kRT61Model, bytes({16, 0x40, 0, 0, 10, 1, 0, 0, 0x81}), bytes({16, 0x40, 0, 0, 10, 0, 0, 0, 0x81})},
        {kLB27, bytes({16, 0x40, 0, 0, 10, 1, 1, 0}), bytes({16, 0x40, 0, 0, 10, 0, 1, 0})},
    };
    for (const Case& c : cases) {
        // Passing false skips the opening read in lent(), which would otherwise add to the count
        // of openings checked below.
        auto source = lent(c.path, VIDEO_FORMAT_P010_10LE, false);
        camera.device->hold(3, 10, c.hdr);
        EXPECT_TRUE(source->isHdrSource()) << c.path;
        camera.device->hold(3, 10, c.sdr);
        EXPECT_FALSE(source->isHdrSource()) << c.path;
        // Each query opened the device and closed it again.
        EXPECT_EQ(camera.factory.opened, 2 * (&c - cases + 1)) << c.path;
    }

    // The same card captured in NV12 is not HDR whatever its input, so the answer comes without
    // asking the device.
    auto nv12 = lent(kRT61Model, VIDEO_FORMAT_NV12);
    camera.takeRequests();
    EXPECT_FALSE(nv12->isHdrSource());
    EXPECT_TRUE(camera.takeRequests().isEmpty());
}

TEST_F(CaptureDeviceTest, ACardThatDoesNotAnswerIsNotHdr)
{
    camera.device->refuse(0x81, 3, 10);
    auto source = lent(kRT61Model, VIDEO_FORMAT_P010_10LE);
    // A failed query counts as not HDR, and only the log tells it apart from a real SDR answer.
    EXPECT_FALSE(source->isHdrSource());
    EXPECT_TRUE(logHas("failed to get input signal"));
    EXPECT_TRUE(logHas("Failed to get device states."));
}

TEST(CaptureDeviceRT62Test, TheDriverReportsHdrAndItsProperties)
{
    KivTestEngine::start();
    QTemporaryDir config;
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // Points the user configuration at a temporary folder for the length of the test, so the real
    // one is neither read nor changed.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    FakeKivoTransportFactory factory;
    // Packs the numbers as raw 32-bit words in the machine's byte order, the form in which the
    // fake driver stores its blocks.
    const auto words = [](std::initializer_list<uint32_t> values) {
        QByteArray out;
        for (uint32_t v : values)
            out.append(reinterpret_cast<const char*>(&v), sizeof(v));
        return out;
    };
    factory.driver->blocks.insert(19, words({2, 30, 1920, 540, 1}));
    factory.driver->blocks.insert(22, words({0, 2, 48000}));
    factory.driver->blocks.insert(20, words({1}));
    factory.driver->blocks.insert(44, words({1}));
    factory.driver->blocks.insert(38, words({10}));
    {
        // The inner scope destroys this source before the driver is marked absent below.
        DeviceSource source("1&&4&&3419&&1&&5", VIDEO_FORMAT_P010_10LE);
        source.createDeviceController();
        EXPECT_TRUE(source.isHdrSource());
        // Only block 44 changes between the two queries, so it alone turns the answer, and the
        // second query must read it afresh.
        factory.driver->blocks.insert(44, words({0}));
        EXPECT_FALSE(source.isHdrSource());

        QString text;
        // HDCP of the RD4X group is property 7, which this card refuses just as the RD48 refuses
        // an RT62 property.
        EXPECT_FALSE(source.getDeviceProperty(PROP_RD4X_HDCP_MODE, text));
        EXPECT_TRUE(logHas("Unknown property 7"));
        EXPECT_TRUE(logHas("Failed to get the RT62 property 7."));
    }
    factory.driver->present = false;
    {
        DeviceSource absent("1&&4&&3419&&1&&5", VIDEO_FORMAT_P010_10LE);
        absent.createDeviceController();
        EXPECT_FALSE(absent.isHdrSource());
        EXPECT_TRUE(logHas("Failed to open the device."));
    }
    qputenv("XDG_CONFIG_HOME", savedConfig);
}
