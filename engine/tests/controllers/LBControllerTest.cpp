/*
 * Checks how three related controllers edit and read blocks on their extension unit. A setting is
 * changed by reading the current block, altering a few bytes and writing the whole block back; if
 * the value is already right, the write is left out. The select bytes differ between settings, so
 * untouched bytes must survive the round trip. State and version reads decode fixed byte
 * positions, and the last controller keeps the version block until it is reopened.
 */
#include "ControllerFixture.h"

#include "device/controllers/KivGstLB24DeviceController.h"
#include "device/controllers/KivGstLB25DeviceController.h"
#include "device/controllers/KivGstLB27DeviceController.h"
#include "device/controllers/states/KivGstLB25States.h"
#include "device/controllers/states/KivGstLB27States.h"

TEST(LB24ControllerTest, HdcpAndFirmwareOnUnitFour)
{
    FakeCamera camera({4});
    KivGstLB24DeviceController controller;
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_LB24));
    // Byte 9 is already 1, so switching on ends after the read. Switching off clears it and puts
    // 0x10 in byte 0, which requires a write.
    camera.device->hold(4, 11, block(13, {{9, 1}}));
    EXPECT_TRUE(controller.setHdcpMode(true));
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::getCur(4, 11, 13)});
    EXPECT_TRUE(controller.setHdcpMode(false));
    EXPECT_EQ(camera.takeRequests(), readThenWrite(4, 11, block(13, {{0, 0x10}})));

    // Bytes 22 to 25 are joined as decimal numbers: 1, 20, 3, 40 becomes 1.20.3.40.
    camera.device->hold(4, 12, block(26, {{22, 1}, {23, 20}, {24, 3}, {25, 40}}));
    QString version;
    EXPECT_TRUE(controller.getFirmwareVersion(version));
    EXPECT_EQ(version, QStringLiteral("1.20.3.40"));
    EXPECT_TRUE(controller.getFirmwareVersion(version));
    // Read on every call: the LB24 and LB25 keep no cache.
    EXPECT_EQ(camera.device->count(0x81), 2);
}

TEST(LB25ControllerTest, StatesFromTheFourByteBlock)
{
    FakeCamera camera({4});
    KivGstLB25DeviceController controller;
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_LB25));
    // The first byte carries the signal code; 0x47 decodes to a width of 1280 at 59.94 frames per
    // second.
    camera.device->hold(4, 10, bytes({0x47, 0, 0, 0}));
    KivGstLB25States states;
    EXPECT_TRUE(controller.getDeviceStates(states));
    EXPECT_EQ(states.getWidth(), 1280);
    EXPECT_EQ(states.getFramerate(), 5994);
    camera.device->refuse(0x81, 4, 10);
    EXPECT_FALSE(controller.getDeviceStates(states));
    EXPECT_TRUE(logHas("failed to query device states"));
}

namespace {
using LB27 = KivGstLB27DeviceController;

class LB27ControllerTest : public OpenedControllerTest<LB27, KivGstDevice::PRODUCT_LB27> {};
} // namespace

TEST_F(LB27ControllerTest, SettingsChangesUseTheirOwnSelectByte)
{
    // 0x33 and 0x44 are markers in the two select bytes. HDCP and LED changes replace byte 0 and
    // must keep 0x44 in byte 15, while the HDR to SDR change replaces byte 15 and must keep 0x33
    // in byte 0.
    const QByteArray settings = block(20, {{0, 0x33}, {15, 0x44}});
    const BlockChange<LB27> cases[] = {
        {"hdr to sdr keeps byte 0", settings, [](LB27& c) { return c.setHdrToSdrHwConvertionMode(true); },
         readThenWrite(3, 11, block(20, {{0, 0x33}, {15, 0x02}, {17, 1}}))},
        {"hdcp keeps byte 15", settings, [](LB27& c) { return c.setHdcpMode(true); },
         readThenWrite(3, 11, block(20, {{0, 0x10}, {9, 1}, {15, 0x44}}))},
        {"led", settings, [](LB27& c) { return c.setLed(LB27::LED(6)); },
         readThenWrite(3, 11, block(20, {{0, 0x01}, {1, 6}, {15, 0x44}}))},
        {"led already set", block(20, {{1, 6}}), [](LB27& c) { return c.setLed(LB27::LED(6)); }, {WireRequest::getCur(3, 11, 20)}},
        {"colour range", bytes({2}), [](LB27& c) { return c.setColorRange(LB27::COLOR_RANGE_FORMULA_0); }, readThenWrite(3, 16, bytes({0}))},
    };
    expectBlockChanges(camera, controller, cases);
}

TEST_F(LB27ControllerTest, StatesKeepHdrFieldsWithoutSignal)
{
    // One record is reused for all three reads, because the second check depends on what the first
    // one left in it.
    KivGstLB27States states;
    camera.device->hold(3, 10, bytes({16, 0x40, 0, 0, 10, 1, 1, 0}));
    EXPECT_TRUE(controller.getDeviceStates(states));
    EXPECT_TRUE(states.isRunning());
    EXPECT_EQ(states.getColorDepth(), KivGstDeviceStates::COLOR_DEPTH_10BIT);
    EXPECT_EQ(states.getDynamicRange(), KivGstDeviceStates::DYNAMIC_RANGE_HDR);
    EXPECT_TRUE(states.isHdcpContent());

    // Byte 4 now says 12, but the signal code is 0, so depth and range keep their earlier values.
    // A caller must look at isLocked before trusting them.
    camera.device->hold(3, 10, bytes({0, 0, 0, 0, 12, 0, 0, 0}));
    EXPECT_TRUE(controller.getDeviceStates(states));
    EXPECT_FALSE(states.isLocked());
    EXPECT_EQ(states.getColorDepth(), KivGstDeviceStates::COLOR_DEPTH_10BIT);
    EXPECT_EQ(states.getDynamicRange(), KivGstDeviceStates::DYNAMIC_RANGE_HDR);

    // With a signal present the depth is decoded again, and 9 is not a known depth, so the whole
    // read fails.
    camera.device->hold(3, 10, bytes({16, 0, 0, 0, 9, 0, 0, 0}));
    EXPECT_FALSE(controller.getDeviceStates(states));
    EXPECT_TRUE(logHas("Unknown color depth"));
}

TEST_F(LB27ControllerTest, VersionsAreReadOncePerOpening)
{
    // One block holds both versions: the module's in bytes 14 to 17 and the firmware's in bytes 22
    // to 25. The second getter is therefore answered without another request, and the count stays
    // at 1.
    camera.device->hold(3, 12, block(28, {{14, 9}, {15, 3}, {16, 2}, {17, 1}, {22, 2}, {23, 0}, {24, 1}, {25, 5}}));
    QString firmware, receiver;
    EXPECT_TRUE(controller.getFirmwareVersion(firmware));
    EXPECT_TRUE(controller.getModuleVersion1(receiver));
    EXPECT_EQ(firmware, QStringLiteral("2.0.1.5"));
    EXPECT_EQ(receiver, QStringLiteral("9.3.2.1"));
    EXPECT_EQ(camera.device->count(0x81), 1);
    controller.close();
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_LB27));
    EXPECT_TRUE(controller.getModuleVersion1(receiver));
    EXPECT_EQ(camera.device->count(0x81), 2);

    // Reopening drops the kept block. Without it the getter would answer from memory and the
    // refusal would never be noticed.
    controller.close();
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_LB27));
    camera.device->refuse(0x81, 3, 12);
    EXPECT_FALSE(controller.getModuleVersion1(receiver));
    EXPECT_TRUE(logHas("Failed to query version."));
    EXPECT_TRUE(logHas("Failed to get ITE 932x version"));
}
