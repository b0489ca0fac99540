/*
 * Checks the settings that KivDeviceController reads from and writes to a device. Most tests list
 * a fake camera, give it stored values with hold(), call the controller by path and product, and
 * compare the recorded requests or the values returned. The analog input test puts a fake grabber
 * behind a finder function instead.
 */
#include "QtLogCapture.h"

#include "devices/KivDeviceController.h"

#include "FakeAnalogDevice.h"
#include "PathDeviceFixture.h"

#include <QSignalSpy>

#include <linux/videodev2.h>

#include <gtest/gtest.h>

namespace {
constexpr int kSettingsMaker = 0x0D5B;
// Seven bytes, the length with which the volumes at (3, 13) are read.
const QByteArray kSettingsVolumes = bytes({0xA0, 10, 11, 2, 0xA4, 12, 0xA6});
using Range = KivDeviceController::COLOR_RANGE_FORMULA;
} // namespace

TEST(ColorRangeTest, WritesAsEachCardTakesThem)
{
    struct Case {
        const char* name;
        int productId;
        KivGstDevice::PRODUCT product;
        int held;
        Range written;
        QList<WireRequest> sent;
    };
    // The number in the formula's name is the byte on the wire. The RM22 reads the byte first and
    // writes only on a difference: holding 1, a request for 1 ends after the read, while a request
    // for 0 adds a write. The RD47 goes straight to the write.
    const Case cases[] = {
        {"RM22 already holding the value: read only", 0x7B2E, KivGstDevice::PRODUCT_RM22, 1,
         KivGstKivDeviceController::COLOR_RANGE_FORMULA_1, {WireRequest::getCur(3, 16, 1)}},
        {"RM22 changing it", 0x7B2E, KivGstDevice::PRODUCT_RM22, 1, KivGstKivDeviceController::COLOR_RANGE_FORMULA_0,
         readThenWrite(3, 16, bytes({0}))},
        {"RD47 takes automatic unchecked, without a read", 0x68C2, KivGstDevice::PRODUCT_RD47, 1,
         KivGstKivDeviceController::COLOR_RANGE_FORMULA_2, {WireRequest::setCur(3, 16, bytes({2}))}},
    };
    for (const Case& c : cases) {
        ListedCamera card(kSettingsMaker, c.productId);
        card.device->hold(3, 13, kSettingsVolumes);
        card.device->hold(3, 16, bytes({c.held}));
        KivDeviceController facade(nullptr);
        // Throws away what opening the card has sent, so that the list below starts with the call
        // under test.
        card.takeRequests();
        EXPECT_TRUE(facade.setColorRange(card.path, c.product, c.written)) << c.name;
        QList<WireRequest> sent = card.takeRequests();
        // A read of the volumes is no part of the setting and may occur for one model only, so it
        // is left out of the comparison.
        sent.removeAll(WireRequest::getCur(3, 13, 7));
        EXPECT_EQ(sent, c.sent) << c.name;
        // Preset to a value other than 0 or 2, so for those two cases a match shows that the
        // answer came from the card.
        Range read = KivGstKivDeviceController::COLOR_RANGE_FORMULA_1;
        EXPECT_TRUE(facade.getColorRange(card.path, c.product, read)) << c.name;
        EXPECT_EQ(read, c.written) << c.name;
    }
}

TEST(ColorRangeTest, TheRT61RefusesPictureControlsButKeepsItsRange)
{
    ListedCamera card(kSettingsMaker, 0x4E27);
    // The card does offer the brightness control, so the refusal below depends on the product and
    // not on what the hardware can do.
    card.offerRange(2, 0x02, 2, 0, 255, 128, 1);
    card.device->hold(3, 16, bytes({0}));
    KivDeviceController facade(nullptr);
    QtLogCapture log;
    int value = -1;
    EXPECT_FALSE(facade.getColorBrightness(card.path, KivGstDevice::PRODUCT_RT61, value));
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("get brightness value failed!")));
    EXPECT_FALSE(facade.isSupportColorAdjustment(card.path, KivGstDevice::PRODUCT_RT61));
    // Starts at formula 1 while the card holds 0, so the result shows that the range was really
    // read.
    Range range = KivGstKivDeviceController::COLOR_RANGE_FORMULA_1;
    EXPECT_TRUE(facade.getColorRange(card.path, KivGstDevice::PRODUCT_RT61, range));
    EXPECT_EQ(range, KivGstKivDeviceController::COLOR_RANGE_FORMULA_0);

    // Another camera with the standard controls answers them.
    ListedCamera webcam(kSettingsMaker, 0x6E40);
    webcam.offerRange(2, 0x02, 2, 0, 255, 128, 1);
    int range4[4] = {};
    EXPECT_TRUE(facade.getColorBrightnessSetting(webcam.path, KivGstDevice::PRODUCT_SC54, range4[0], range4[1],
                                                 range4[2], range4[3]));
    // Minimum, maximum, default and step come back in the order in which the camera offers them.
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<int>(range4, range4 + 4)), (std::vector<int>{0, 255, 128, 1}));
    EXPECT_TRUE(facade.setColorBrightness(webcam.path, KivGstDevice::PRODUCT_SC54, 200));
    EXPECT_TRUE(facade.getColorBrightness(webcam.path, KivGstDevice::PRODUCT_SC54, value));
    EXPECT_EQ(value, 200);
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("entry, device path: \"%1\" product: 9 value: 200").arg(webcam.path)));
}

TEST(DeviceClockTest, TheClockTravelsAsSixBytesOfTheSettingsBlock)
{
    ListedCamera card(kSettingsMaker, 0x7B2E);
    card.device->hold(3, 11, block(16));
    KivDeviceController facade(nullptr);
    card.takeRequests();
    EXPECT_TRUE(facade.setRtcDateTime(card.path, KivGstDevice::PRODUCT_RM22, 26, 3, 5, 14, 7, 9));
    // The 16-byte block is read and then written back as a whole. The six arguments go into bytes
    // 2 to 7 in the order of the call, 26, 3, 5, 14, 7 and 9, and byte 0 becomes 2.
    EXPECT_EQ(card.takeRequests(),
              readThenWrite(3, 11, block(16, {{0, 2}, {2, 26}, {3, 3}, {4, 5}, {5, 14}, {6, 7}, {7, 9}})));
}

TEST(DeviceFirmwareTest, TheRD47AnswersFourNumbersAndOtherModelsNothing)
{
    ListedCamera card(kSettingsMaker, 0x68C2);
    card.device->hold(3, 13, kSettingsVolumes);
    // The version is in the last four of the 26 bytes: 22 to 25 hold 1, 2, 3 and 4, which are
    // joined with dots.
    card.device->hold(3, 12, block(26, {{22, 1}, {23, 2}, {24, 3}, {25, 4}}));
    KivDeviceController facade(nullptr);
    EXPECT_EQ(facade.getDeviceFirmwareVersion(card.path, KivGstDevice::PRODUCT_RD47), QStringLiteral("1.2.3.4"));
    EXPECT_TRUE(facade.getDeviceFirmwareVersion(card.path, KivGstDevice::PRODUCT_SC56).isEmpty());
}

TEST(AnalogInputTest, TheGrabbersInputIsChosenAndItsCopyProtectionReported)
{
    KivTestEngine::start();
    auto grabber = std::make_shared<FakeGrabber>();
    grabber->inputs = {{QStringLiteral("Composite"), 0}, {QStringLiteral("S-Video"), V4L2_IN_ST_MACROVISION}};
    // The finder is shared by the whole process, so it is reset at the end of the test. It keeps
    // the grabber alive and makes devices that work on the same object, which lets the test change
    // the state behind the controller's back.
    KivAnalogDevice::setFinder([grabber] { return std::make_unique<FakeAnalogDevice>(grabber); });
    KivDeviceController facade(nullptr);
    QSignalSpy reports(&facade, &KivDeviceController::inputMacrovisionSource);

    // The path is empty because this model is reached through the finder, not through a listed
    // path.
    EXPECT_TRUE(facade.setInputSourceType(QString(), KivGstDevice::PRODUCT_WC07, KivGstDevice::INPUT_SOURCE_SVIDEO));
    // Preset to the other input, so that a getter that wrote nothing would be noticed.
    auto source = KivGstDevice::INPUT_SOURCE_COMPOSITE;
    EXPECT_TRUE(facade.getInputSourceType(QString(), KivGstDevice::PRODUCT_WC07, source));
    EXPECT_EQ(source, KivGstDevice::INPUT_SOURCE_SVIDEO);
    EXPECT_TRUE(facade.checkMacroVision(QString(), KivGstDevice::PRODUCT_WC07));
    ASSERT_EQ(reports.size(), 1);
    // takeFirst() also removes the report, so the next check counts from zero again.
    EXPECT_TRUE(reports.takeFirst().at(0).toBool());

    // A flag that cannot be read: false, and the report says false.
    grabber->current = 5;
    EXPECT_FALSE(facade.checkMacroVision(QString(), KivGstDevice::PRODUCT_WC07));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports.takeFirst().at(0).toBool());

    // Another model is not asked and nothing is reported.
    EXPECT_FALSE(facade.checkMacroVision(QString(), KivGstDevice::PRODUCT_RT62));
    EXPECT_TRUE(reports.isEmpty());
    KivAnalogDevice::setFinder(nullptr);
}
