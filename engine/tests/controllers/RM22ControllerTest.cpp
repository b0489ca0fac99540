/*
 * Checks which blocks the RM22 controller reads and writes on a fake camera. A setter reads the
 * whole settings block, changes its own field, puts the mask of that field into byte 0 and writes
 * the block back; for several settings the write is left out if the value is already there.
 * Getters pick their fields out of a fresh read, except for the versions, which are kept until the
 * controller is closed.
 */
#include "ControllerFixture.h"

#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/states/KivGstRM22States.h"

namespace {
using RM22 = KivGstRM22DeviceController;

// The shared fixture supplies the camera and the opened controller that the tests below use.
class RM22ControllerTest : public OpenedControllerTest<RM22, KivGstDevice::PRODUCT_RM22> {};
} // namespace

TEST_F(RM22ControllerTest, SettingsAreReadModifiedAndWrittenWithTheirMask)
{
    // Byte 0 starts at 0x07 to show that the mask is replaced and not added to. The values in
    // bytes 12 and 15 belong to no setting tested here and must survive each write.
    const QByteArray settings = block(16, {{0, 0x07}, {1, 3}, {8, 0x35}, {12, 0xAA}, {15, 0x55}});
    // The quality sits in the high half of byte 8, so setting 2 turns 0x35 into 0x25. The clock
    // fills bytes 2 to 7; its seconds are 0 here and so are missing from the expected list. HDCP
    // and the colour range skip the write when nothing would change, while the LED is written even
    // if byte 1 already holds 3.
    const BlockChange<RM22> cases[] = {
        {"hdcp on", settings, [](RM22& c) { return c.setHdcpMode(true); },
         readThenWrite(3, 11, block(16, {{0, 0x10}, {1, 3}, {8, 0x35}, {9, 1}, {12, 0xAA}, {15, 0x55}}))},
        {"hdcp already on", block(16, {{9, 1}}), [](RM22& c) { return c.setHdcpMode(true); },
         {WireRequest::getCur(3, 11, 16)}},
        {"led, even when shown", settings, [](RM22& c) { return c.setLed(RM22::LED(3)); },
         readThenWrite(3, 11, block(16, {{0, 0x01}, {1, 3}, {8, 0x35}, {12, 0xAA}, {15, 0x55}}))},
        {"quality keeps the low nibble", settings, [](RM22& c) { return c.setH264EncodeQuality(RM22::QUALITY(2)); },
         readThenWrite(3, 11, block(16, {{0, 0x04}, {1, 3}, {8, 0x25}, {12, 0xAA}, {15, 0x55}}))},
        {"clock", settings, [](RM22& c) { return c.setRtcDateTime(24, 3, 5, 9, 7, 0); },
         readThenWrite(3, 11, block(16, {{0, 0x02}, {1, 3}, {2, 24}, {3, 3}, {4, 5}, {5, 9}, {6, 7}, {8, 0x35}, {12, 0xAA}, {15, 0x55}}))},
        {"colour range", bytes({0}), [](RM22& c) { return c.setColorRange(RM22::COLOR_RANGE_FORMULA_1); },
         readThenWrite(3, 16, bytes({1}))},
        {"colour range already set", bytes({2}), [](RM22& c) { return c.setColorRange(RM22::COLOR_RANGE_FORMULA_2); },
         {WireRequest::getCur(3, 16, 1)}},
    };
    expectBlockChanges(camera, controller, cases);
}

TEST_F(RM22ControllerTest, ReadsTakeTheirFieldsFromTheSettingsBlock)
{
    // The six clock values differ from one another, so a swapped pair would be noticed. In byte 8
    // only the high half counts: 0x21 gives quality 2.
    camera.device->hold(3, 11, block(16, {{2, 24}, {3, 12}, {4, 31}, {5, 23}, {6, 59}, {7, 58}, {8, 0x21}, {9, 1}}));
    bool hdcp = false;
    RM22::QUALITY quality{};
    int clock[6] = {};
    EXPECT_TRUE(controller.getHdcpMode(hdcp));
    EXPECT_TRUE(controller.getH264EncodeQuality(quality));
    EXPECT_TRUE(controller.getRtcDateTime(clock[0], clock[1], clock[2], clock[3], clock[4], clock[5]));
    EXPECT_TRUE(hdcp);
    EXPECT_EQ(quality, 2);
    EXPECT_EQ((std::vector<int>(clock, clock + 6)), (std::vector<int>{24, 12, 31, 23, 59, 58}));
}

TEST_F(RM22ControllerTest, AFailedReadWritesNothingAndKeepsTheOutput)
{
    // A setter that could not read the block must not write one, since it would overwrite the
    // other settings with values it does not know.
    camera.device->refuse(0x81, 3, 11);
    EXPECT_FALSE(controller.setHdcpMode(true));
    EXPECT_EQ(camera.device->count(0x01), 0);
    EXPECT_TRUE(logHas("failed to query hdcp table"));
    // Preset to true, so that a getter which clears its output on failure would be caught.
    bool hdcp = true;
    EXPECT_FALSE(controller.getHdcpMode(hdcp));
    EXPECT_TRUE(hdcp);

    camera.device->hold(3, 11, block(16));
    // Here the write is what fails, and the setter has to report that as well.
    camera.device->refuse(0x01, 3, 11);
    EXPECT_FALSE(controller.setLed(RM22::LED(1)));
    EXPECT_TRUE(logHas("failed to set led"));
}

TEST_F(RM22ControllerTest, VersionsAreReadOnceUntilClose)
{
    // FX3 starts at byte 14, MCU at 18, firmware at 22 and splitter at 26, four bytes each. The
    // 255 shows that bytes are read as unsigned numbers; a signed one would print -1.
    QByteArray versions = block(30, {{14, 1}, {15, 0}, {16, 12}, {17, 255}, {18, 2}, {19, 3}, {20, 4}, {21, 5},
                                     {22, 6}, {23, 7}, {24, 8}, {25, 9}, {26, 10}, {27, 11}, {28, 12}, {29, 13}});
    camera.device->hold(3, 12, versions);
    QString firmware, fx3, mcu, splitter;
    EXPECT_TRUE(controller.getFirmwareVersion(firmware));
    EXPECT_TRUE(controller.getFx3Version(fx3));
    EXPECT_TRUE(controller.getMcuVersion(mcu));
    EXPECT_TRUE(controller.getHdmiSplitterVersion(splitter));
    EXPECT_EQ(firmware, QStringLiteral("6.7.8.9"));
    EXPECT_EQ(fx3, QStringLiteral("1.0.12.255"));
    EXPECT_EQ(mcu, QStringLiteral("2.3.4.5"));
    EXPECT_EQ(splitter, QStringLiteral("10.11.12.13"));
    // Four getters, but a single read of the block.
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::getCur(3, 12, 30)});

    // Closing drops the kept versions, as another device may be opened next. Opening alone sends
    // nothing; the read comes with the first getter.
    controller.close();
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_RM22));
    EXPECT_TRUE(controller.getFirmwareVersion(firmware));
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::getCur(3, 12, 30)});

    controller.close();
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_RM22));
    // Refused after reopening, when nothing is kept that could answer instead. The caller's string
    // must stay as it was.
    camera.device->refuse(0x81, 3, 12);
    QString untouched = QStringLiteral("old");
    EXPECT_FALSE(controller.getMcuVersion(untouched));
    EXPECT_EQ(untouched, QStringLiteral("old"));
    EXPECT_TRUE(logHas("failed to get mcu version"));
}

TEST_F(RM22ControllerTest, StatesCarryTheInputColourSpace)
{
    // Byte 0 selects the video mode and byte 3 carries the input colour space.
    camera.device->hold(3, 10, block(8, {{0, 16}, {3, 5}}));
    KivGstRM22States states;
    EXPECT_TRUE(controller.getDeviceStates(states));
    EXPECT_TRUE(states.isLocked());
    EXPECT_EQ(states.getWidth(), 1920);
    EXPECT_EQ(states.getFramerate(), 6000);
    EXPECT_EQ(states.getInputColorSpace(), 5);
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::getCur(3, 10, 8)});

    // The card offers no range for these two controls, so the calls fail.
    int minimum = 0, maximum = 0, defaultValue = 0, step = 0;
    EXPECT_FALSE(controller.getWhiteBalanceSetting(minimum, maximum, defaultValue, step));
    EXPECT_FALSE(controller.getExposureSetting(minimum, maximum, defaultValue, step));
    // Called through the base type, the getter must still reach byte 9 of this card's settings
    // block.
    KivGstHdmiDeviceController& hdmi = controller;
    camera.device->hold(3, 11, block(16, {{9, 1}}));
    bool on = false;
    EXPECT_TRUE(hdmi.getHdcpMode(on));
    EXPECT_TRUE(on);
}
