/*
 * Drives camera controllers against a fake device and checks both the values they return and the
 * exact control requests they send. A test seeds a block with `hold`, calls a controller method,
 * then compares the drained request list with the expected one. That list is emptied on each
 * `takeRequests`, so a call placed before an action discards earlier traffic. Controllers without
 * a device are covered too: their getters must fail and reset the caller's variables instead of
 * leaving old values in them.
 */
#include "ControllerFixture.h"

#include "device/controllers/KivGstSC74DeviceController.h"
#include "device/controllers/KivGstSC76DeviceController.h"
#include "device/controllers/KivGstWC15DeviceController.h"
#include "device/controllers/KivGstWC16DeviceController.h"
#include "device/controllers/KivGstWN09DeviceController.h"
#include "device/controllers/states/KivGstWC15States.h"
#include "device/controllers/states/KivGstWC16States.h"
#include "device/controllers/states/KivGstWN09States.h"

TEST(SC74ControllerTest, FirmwareTextAndNoiseReduction)
{
    FakeCamera camera({4});
    KivGstSC74DeviceController controller;
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_SC74));
    // All 32 bytes are text with no terminator, so the getter must stop at the block's length by
    // itself.
    camera.device->hold(4, 20, QByteArray(32, 'v'));
    QString version;
    EXPECT_TRUE(controller.getFirmwareVersion(version));
    EXPECT_EQ(version, QString(32, QLatin1Char('v')));
    // A zero in the first byte gives an empty version, yet the read still counts as successful.
    // The next block holds "1.0.7", a zero, then filler: the text ends at the first zero and the
    // filler must not show.
    camera.device->hold(4, 20, QByteArray("\0abc", 4) + QByteArray(28, 'x'));
    EXPECT_TRUE(controller.getFirmwareVersion(version));
    EXPECT_TRUE(version.isEmpty());
    camera.device->hold(4, 20, QByteArray("1.0.7\0zz", 8) + QByteArray(24, 'y'));
    EXPECT_TRUE(controller.getFirmwareVersion(version));
    EXPECT_EQ(version, QStringLiteral("1.0.7"));

    // Drops the firmware reads above, so that the list compared below holds just the one-byte
    // write of the mode and the one-byte read of it.
    camera.takeRequests();
    EXPECT_TRUE(controller.setNoiseReductionMode(KivGstSC74DeviceController::NR(2)));
    KivGstSC74DeviceController::NR mode{};
    EXPECT_TRUE(controller.getNoiseReductionMode(mode));
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(camera.takeRequests(), (QList<WireRequest>{WireRequest::setCur(4, 14, bytes({2})), WireRequest::getCur(4, 14, 1)}));
    // 0x01 is the UVC SET_CUR request, so the write of the mode is what gets refused. The setter
    // must return false and log the failure.
    camera.device->refuse(0x01, 4, 14);
    EXPECT_FALSE(controller.setNoiseReductionMode(KivGstSC74DeviceController::NR(1)));
    EXPECT_TRUE(logHas("failed to set noise reduction data"));
}

namespace {
using SC76 = KivGstSC76DeviceController;

// The base fixture supplies the `camera` and the already opened `controller` that the tests below
// use.
class SC76ControllerTest : public OpenedControllerTest<SC76, KivGstDevice::PRODUCT_SC76, 6> {};
} // namespace

// Several switches share one five-byte block, so a setter has to read it, change its own bits and
// write all of it back. The write is expected even when nothing changes, as in the "auto framing
// already on" case.
TEST_F(SC76ControllerTest, FeatureSwitchesAlwaysWriteTheBlockBack)
{
    struct Case {
        const char* name;
        int selector;
        QByteArray held;
        std::function<bool(SC76&)> change;
        QByteArray written;
    };
    // The first byte starts as 0x40, the auto framing bit. HDR adds 0x20 and gives 0x60, while
    // switching auto framing off leaves 0x00. The 0x11, 0x22 and 0x33 are markers that show
    // whether a setter disturbs bytes it does not own; sensitivity replaces only the 0x33.
    const QByteArray features = bytes({0x40, 0x11, 0x22, 0x33, 0x00});
    const Case cases[] = {
        {"hdr", 21, features, [](SC76& c) { return c.setHdrMode(true); }, bytes({0x60, 0x11, 0x22, 0x33, 0x00})},
        {"auto framing already on", 21, features, [](SC76& c) { return c.setAutoFramingMode(true); }, features},
        {"auto framing off", 21, features, [](SC76& c) { return c.setAutoFramingMode(false); }, bytes({0x00, 0x11, 0x22, 0x33, 0x00})},
        {"osd", 21, features, [](SC76& c) { return c.setAutoFramingOsdMode(true); }, bytes({0x44, 0x11, 0x22, 0x33, 0x00})},
        {"3dnr", 21, features, [](SC76& c) { return c.set3DnrMode(true); }, bytes({0x50, 0x11, 0x22, 0x33, 0x00})},
        {"face auto-focus", 21, features, [](SC76& c) { return c.setFaceAutoFocusMode(true); }, bytes({0x48, 0x11, 0x22, 0x33, 0x00})},
        {"active noise reduction", 21, features, [](SC76& c) { return c.setActiveNoiseReductionMode(true); }, bytes({0x40, 0x11, 0x22, 0x33, 0x02})},
        {"sensitivity", 21, features, [](SC76& c) { return c.setAutoFramingSensitivity(SC76::AF_SENSITIVITY(9)); }, bytes({0x40, 0x11, 0x22, 9, 0x00})},
        {"status 2 runs", 24, bytes({0xF0, 1, 2, 3, 4}), [](SC76& c) { return c.setAutoFramingStatus(SC76::AF_STATUS(2)); }, bytes({0xF1, 1, 2, 3, 4})},
        {"status 0 pauses", 24, bytes({0xF1, 1, 2, 3, 4}), [](SC76& c) { return c.setAutoFramingStatus(SC76::AF_STATUS_PAUSED); }, bytes({0xF0, 1, 2, 3, 4})},
    };
    for (const Case& c : cases) {
        // Seeds the block afresh for each case, since the previous one has written to it. The
        // status cases show that only the lowest bit of the first byte follows the status: 2 turns
        // 0xF0 into 0xF1, and 0 turns it back.
        camera.device->hold(6, c.selector, c.held);
        camera.takeRequests();
        EXPECT_TRUE(c.change(controller)) << c.name;
        EXPECT_EQ(camera.takeRequests(), readThenWrite(6, c.selector, c.written)) << c.name;
    }
    camera.device->refuse(0x01, 6, 24);
    EXPECT_FALSE(controller.setAutoFramingStatus(SC76::AF_STATUS_PAUSED));
    EXPECT_TRUE(logHas("Failed to paused auto-framing."));
}

TEST_F(SC76ControllerTest, FeatureReadsAndVersions)
{
    // 0x6C contains 0x20 for HDR and 0x04 for the framing display, the fourth byte is the
    // sensitivity 5, and 0x02 in the last byte is active noise reduction.
    camera.device->hold(6, 21, bytes({0x6C, 0, 0, 5, 0x02}));
    camera.device->hold(6, 18, bytes({0, 0, 0, 0, 0}));
    // Each flag starts as the opposite of what is expected, so a getter that returns true without
    // storing a value is caught.
    bool hdr = false, afOsd = false, anr = false, preview = true;
    SC76::AF_SENSITIVITY sensitivity{};
    EXPECT_TRUE(controller.getHdrMode(hdr));
    EXPECT_TRUE(controller.getAutoFramingOsdMode(afOsd));
    EXPECT_TRUE(controller.getActiveNoiseReductionMode(anr));
    EXPECT_TRUE(controller.getAutoFramingSensitivity(sensitivity));
    EXPECT_TRUE(controller.getPreviewState(preview));
    EXPECT_TRUE(hdr);
    EXPECT_TRUE(afOsd);
    EXPECT_TRUE(anr);
    EXPECT_EQ(sensitivity, 5);
    EXPECT_FALSE(preview);

    // One 38-byte block carries four versions, starting at offsets 14, 18, 22 and 26. Each is a
    // major byte, a minor byte and a 16-bit build number, low byte first: 2, 1, 0x34, 0x12 reads
    // as 2.1.4660, since 0x1234 is 4660.
    camera.device->hold(6, 20, block(38, {{14, 2}, {15, 1}, {16, 0x34}, {17, 0x12}, {18, 7}, {22, 8}, {26, 9}, {28, 1}}));
    camera.takeRequests();
    QString firmware, rtos, misc, ipu;
    EXPECT_TRUE(controller.getFirmwareVersion(firmware));
    EXPECT_TRUE(controller.getModuleVersion1(rtos));
    EXPECT_TRUE(controller.getModuleVersion2(misc));
    EXPECT_TRUE(controller.getModuleVersion3(ipu));
    EXPECT_EQ((QStringList{firmware, rtos, misc, ipu}),
              (QStringList{QStringLiteral("2.1.4660"), QStringLiteral("7.0.0"), QStringLiteral("8.0.0"), QStringLiteral("9.0.1")}));
    // Four getters cause a single read: the first fetches the block and the others must answer
    // from the stored copy.
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::getCur(6, 20, 38)});
}

// None of these controllers is opened, so every call on them has to fail.
TEST(UnavailableControllersTest, ReportNothingAndFail)
{
    KivTestEngine::start();
    // The text is set before each call because a failed read must clear it, which an initially
    // empty string could not show.
    QString version = QStringLiteral("1.0");
    KivGstWC16DeviceController wc16;
    KivGstWC15DeviceController wc15;
    KivGstWN09DeviceController wn09;
    EXPECT_FALSE(wc16.getFirmwareVersion(version));
    EXPECT_TRUE(version.isEmpty());
    version = QStringLiteral("1.0");
    EXPECT_FALSE(wc15.getFirmwareVersion(version));
    EXPECT_TRUE(version.isEmpty());
    version = QStringLiteral("1.0");
    EXPECT_FALSE(wn09.getFirmwareVersion(version));
    EXPECT_TRUE(version.isEmpty());

    bool hdcp = true;
    int bitrate = 5;
    unsigned int rate = 5;
    int signal = 5;
    EXPECT_FALSE(wc16.getHdcpMode(hdcp));
    EXPECT_FALSE(wc16.getEncodeVideoBitrate(bitrate));
    EXPECT_FALSE(wc16.setEncodeVideoBitrate(100));
    EXPECT_FALSE(wc16.getSampleRate(rate));
    EXPECT_FALSE(wn09.getAudioInputSignal(signal));
    // The variables began as true or 5, so the zeros prove that the failed getters reset them.
    EXPECT_EQ((std::vector<int>{hdcp, bitrate, static_cast<int>(rate), signal}), (std::vector<int>{0, 0, 0, 0}));

    KivGstWC16States wc16States;
    KivGstWC15States wc15States;
    KivGstWN09States wn09States;
    EXPECT_FALSE(wc16.getDeviceStates(wc16States));
    EXPECT_FALSE(wc15.getDeviceStates(wc15States));
    EXPECT_FALSE(wn09.getDeviceStates(wn09States));
    EXPECT_FALSE(wc16States.isProgressive());
    EXPECT_FALSE(wn09States.isHdcp());
    // The product is still reported as WC16 although reading the states failed.
    EXPECT_EQ(wc16States.getProduct(), KivGstDevice::PRODUCT_WC16);
    EXPECT_TRUE(logHas("WC16States"));
}

TEST(UnavailableControllersTest, TheWC16PictureControlsAreTheCamerasOwn)
{
    FakeCamera camera;
    KivGstWC16DeviceController controller;
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_WC16));
    // Brightness is a 16-bit value, low byte first: 0x20, 0x00 reads as 32, and 40 is written back
    // as 40, 0.
    camera.device->hold(2, 0x02, bytes({0x20, 0x00}));
    int brightness = 0;
    EXPECT_TRUE(controller.getBrightness(brightness));
    EXPECT_EQ(brightness, 32);
    EXPECT_TRUE(controller.setBrightness(40));
    EXPECT_EQ(camera.takeRequests(), (QList<WireRequest>{WireRequest::getCur(2, 0x02, 2), WireRequest::setCur(2, 0x02, bytes({40, 0}))}));
    KivGstWC16States states;
    // Even with the device open and its brightness working, the state query fails and the lock
    // flag stays false.
    EXPECT_FALSE(controller.getDeviceStates(states));
    EXPECT_FALSE(states.isLocked());
}
