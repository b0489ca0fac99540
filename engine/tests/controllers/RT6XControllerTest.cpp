/*
 * Checks how two controllers turn calls into block reads and writes on a camera, using a fake
 * device that logs each request. A test gives the fake a block with hold() or a reply with
 * answer(), calls the controller, then compares the outputs and mostly the exact request list too.
 * The RT60B asks for a block's length before it uses the block, while the RT61 reads blocks with
 * sizes it already knows. Setting changes are read, modify, write: the block is fetched, a few
 * bytes are changed and the whole block goes back. State decoding keeps earlier values in the
 * states object, so the order of blocks within those tests matters.
 */
#include "ControllerFixture.h"

#include "device/controllers/KivGstRT60BDeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"
#include "device/controllers/states/KivGstRT60BStates.h"
#include "device/controllers/states/KivGstRT61States.h"

namespace {
using RT60B = KivGstRT60BDeviceController;
using RT61 = KivGstRT61DeviceController;

// Builds the expected length request (0x85, GET_LEN) to unit 3, whose reply is a 2-byte
// little-endian number.
WireRequest getLen(int selector)
{
    return WireRequest::get(0x85, 3, selector, 2);
}

// The card answers every length request with its block's length.
class RT60BControllerTest : public OpenedControllerTest<RT60B, KivGstDevice::PRODUCT_RT60B> {
protected:
    void SetUp() override
    {
        OpenedControllerTest::SetUp();
        // These lengths come back as the size of each later block read, so the blocks the tests
        // hold for selectors 10, 11 and 12 must be 9, 22 and 26 bytes long.
        camera.device->answer(0x85, 3, 10, bytes({9, 0}));
        camera.device->answer(0x85, 3, 11, bytes({22, 0}));
        camera.device->answer(0x85, 3, 12, bytes({26, 0}));
    }
};

// No lengths are set up here, because the expected RT61 request lists go straight to the block
// read.
class RT61ControllerTest : public OpenedControllerTest<RT61, KivGstDevice::PRODUCT_RT61> {};
} // namespace

TEST_F(RT60BControllerTest, EveryOperationAsksTheLengthFirst)
{
    // Each case gives the block on the card, the call, and the full request list. A setter whose
    // value is already in the block stops after the read. Otherwise some setters also raise a bit
    // in byte 0: 0x04 for the audio source, 0x10 for HDCP. Link mode leaves byte 0 as found, so
    // 0x44 goes back as 0x44, and puts its value in both byte 20 and byte 21; mode 5 is stored
    // there as 1.
    const BlockChange<RT60B> cases[] = {
        {"link mode keeps byte 0", block(22, {{0, 0x00}, {21, 0}}), [](RT60B& c) { return c.setLinkMode(RT60B::LINK_MODE(1)); },
         {getLen(11), WireRequest::getCur(3, 11, 22), WireRequest::setCur(3, 11, block(22, {{20, 1}, {21, 1}}))}},
        {"any link mode but 0 is 1", block(22, {{0, 0x44}}), [](RT60B& c) { return c.setLinkMode(RT60B::LINK_MODE(5)); },
         {getLen(11), WireRequest::getCur(3, 11, 22), WireRequest::setCur(3, 11, block(22, {{0, 0x44}, {20, 1}, {21, 1}}))}},
        {"link mode already set", block(22, {{21, 1}}), [](RT60B& c) { return c.setLinkMode(RT60B::LINK_MODE(1)); },
         {getLen(11), WireRequest::getCur(3, 11, 22)}},
        {"audio source 0 is code 2", block(22, {{12, 7}}), [](RT60B& c) { return c.setAudioSource(RT60B::AUDIO_SOURCE_0); },
         {getLen(11), WireRequest::getCur(3, 11, 22), WireRequest::setCur(3, 11, block(22, {{0, 0x04}, {12, 2}}))}},
        {"led already shown", block(22, {{1, 4}}), [](RT60B& c) { return c.setLed(RT60B::LED(4)); },
         {getLen(11), WireRequest::getCur(3, 11, 22)}},
        {"hdcp off", block(22, {{9, 1}}), [](RT60B& c) { return c.setHdcpMode(false); },
         {getLen(11), WireRequest::getCur(3, 11, 22), WireRequest::setCur(3, 11, block(22, {{0, 0x10}}))}},
    };
    expectBlockChanges(camera, controller, cases);
}

TEST_F(RT60BControllerTest, ReadsTranslateTheCardsCodes)
{
    struct Case {
        int code;
        RT60B::AUDIO_SOURCE source;
    };
    // The card's numbering is shifted from the enum's: 2, 0 and 1 stand for sources 0, 1 and 2. An
    // unlisted code such as 7 reads as source 0 and is not a failure.
    for (const Case& c : {Case{2, RT60B::AUDIO_SOURCE_0}, Case{0, RT60B::AUDIO_SOURCE_1}, Case{1, RT60B::AUDIO_SOURCE_2}, Case{7, RT60B::AUDIO_SOURCE_0}}) {
        camera.device->hold(3, 11, block(22, {{12, c.code}, {21, 3}}));
        // Starting from source 2 exposes an output that was never written in the three cases that
        // expect another source.
        RT60B::AUDIO_SOURCE source = RT60B::AUDIO_SOURCE_2;
        EXPECT_TRUE(controller.getAudioSource(source));
        EXPECT_EQ(source, c.source) << "code " << c.code;
    }
    // The block from the last pass is still held, with 3 in byte 21. That value reads as the
    // scaler mode.
    RT60B::LINK_MODE mode = RT60B::LINK_MODE_RELINK;
    EXPECT_TRUE(controller.getLinkMode(mode));
    EXPECT_EQ(mode, RT60B::LINK_MODE_SCALER);
}

TEST_F(RT60BControllerTest, CachedVersionsStillAskTheLength)
{
    // Firmware digits sit in bytes 22 to 25 and module digits in bytes 18 to 21, so the eight
    // distinct values show a mixed-up offset at once.
    camera.device->hold(3, 12, block(26, {{18, 5}, {19, 6}, {20, 7}, {21, 8}, {22, 1}, {23, 2}, {24, 3}, {25, 4}}));
    QString firmware, module;
    EXPECT_TRUE(controller.getFirmwareVersion(firmware));
    EXPECT_TRUE(controller.getModuleVersion1(module));
    EXPECT_EQ(firmware, QStringLiteral("1.2.3.4"));
    EXPECT_EQ(module, QStringLiteral("5.6.7.8"));
    // The second version comes from the block kept after the first read, but the length is still
    // requested again, hence the lone getLen(12) at the end.
    EXPECT_EQ(camera.takeRequests(), (QList<WireRequest>{getLen(12), WireRequest::getCur(3, 12, 26), getLen(12)}));
}

TEST_F(RT60BControllerTest, LengthFailuresAndOversizedControlsAreRefused)
{
    // When the length request fails there is no size to read with, so no block read (0x81) may
    // follow.
    camera.device->refuse(0x85, 3, 11);
    bool hdcp = false;
    EXPECT_FALSE(controller.getHdcpMode(hdcp));
    EXPECT_TRUE(logHas("Failed to query control size."));
    EXPECT_EQ(camera.device->count(0x81), 0);

    // Little-endian 0x0100 is 256 bytes. A control that large is refused before its block is read.
    camera.device->answer(0x85, 3, 11, bytes({0x00, 0x01}));
    EXPECT_FALSE(controller.setHdcpMode(true));
    EXPECT_EQ(camera.device->count(0x81), 0);

    // A block too short for the field is read but neither decoded nor written back.
    camera.device->answer(0x85, 3, 11, bytes({12, 0}));
    camera.device->hold(3, 11, block(12, {{9, 1}}));
    // Empties the log so that the comparison below covers just the next two calls.
    camera.takeRequests();
    EXPECT_FALSE(controller.setLinkMode(RT60B::LINK_MODE_SCALER));
    RT60B::LINK_MODE mode = RT60B::LINK_MODE_SCALER;
    EXPECT_FALSE(controller.getLinkMode(mode));
    EXPECT_EQ(mode, RT60B::LINK_MODE_SCALER);
    // The setter and the getter both ask the length and read 12 bytes. No SET_CUR follows, since
    // byte 21 lies beyond the last index, 11.
    EXPECT_EQ(camera.takeRequests(), (QList<WireRequest>{getLen(11), WireRequest::getCur(3, 11, 12), getLen(11),
                                                         WireRequest::getCur(3, 11, 12)}));
    EXPECT_TRUE(logHas("selector 11 reports 12 bytes, too few for byte 21"));
}

// Runs a sequence of 9-byte state blocks through one states object and checks which fields each
// block changes and which survive from the block before.
TEST_F(RT60BControllerTest, StateDecodingTable)
{
    struct Case {
        const char* name;
        QByteArray block;
        bool result;
        KivGstDeviceStates::COLOR_DEPTH depth;
        KivGstDeviceStates::DYNAMIC_RANGE range;
        bool hdcpContent;
        KivGstDeviceStates::VRR_TYPE vrr;
        int outputMode;
        bool outputVrr;
    };
    using S = KivGstDeviceStates;
    // Byte 4 is the depth, 5 the range, 6 the HDCP flag and 8 the VRR byte. In 0xC2 the low bits
    // give kind 2, 0x40 gives output mode 1 and 0x80 output VRR. The cases depend on their order:
    // the no-signal block says depth 8, yet 12 bit from the first case stays. Decoding stops at
    // the first bad field, so depth 9 changes the signal alone, while range 2 comes after depth 10
    // was already stored.
    const Case cases[] = {
        {"12 bit hdr, vrr byte 0xC2", bytes({16, 0, 0, 0, 12, 1, 1, 0, 0xC2}), true, S::COLOR_DEPTH_12BIT, S::DYNAMIC_RANGE_HDR, true, S::VRR_TYPE_2, 1, true},
        {"no signal keeps the model fields", bytes({0, 0, 0, 0, 8, 0, 0, 0, 0}), true, S::COLOR_DEPTH_12BIT, S::DYNAMIC_RANGE_HDR, true, S::VRR_TYPE_2, 1, true},
        {"10 bit sdr, vrr kind 4 is none", bytes({16, 0, 0, 0, 10, 0, 0, 0, 0x04}), true, S::COLOR_DEPTH_10BIT, S::DYNAMIC_RANGE_SDR, false, S::VRR_TYPE_NONE, 0, false},
        {"vrr kind 3 passes", bytes({16, 0, 0, 0, 8, 0, 0, 0, 0x83}), true, S::COLOR_DEPTH_8BIT, S::DYNAMIC_RANGE_SDR, false, S::VRR_TYPE_3, 0, true},
        {"depth 9 stops after the signal", bytes({12, 0, 0, 0, 9, 1, 1, 0, 0x41}), false, S::COLOR_DEPTH_8BIT, S::DYNAMIC_RANGE_SDR, false, S::VRR_TYPE_3, 0, true},
        {"range 2 stops after the depth", bytes({12, 0, 0, 0, 10, 2, 1, 0, 0x41}), false, S::COLOR_DEPTH_10BIT, S::DYNAMIC_RANGE_SDR, false, S::VRR_TYPE_3, 0, true},
    };
    KivGstRT60BStates states;
    for (const Case& c : cases) {
        camera.device->hold(3, 10, c.block);
        EXPECT_EQ(controller.getDeviceStates(states), c.result) << c.name;
        // The lock follows the low six bits of byte 0 and is updated even by a block that fails
        // later: 12 locks, 0 does not.
        EXPECT_EQ(states.isLocked(), (c.block[0] & 0x3F) >= 2) << c.name;
        EXPECT_EQ(states.getColorDepth(), c.depth) << c.name;
        EXPECT_EQ(states.getDynamicRange(), c.range) << c.name;
        EXPECT_EQ(states.isHdcpContent(), c.hdcpContent) << c.name;
        EXPECT_EQ(states.getVrrType(), c.vrr) << c.name;
        EXPECT_EQ(states.getDeviceCurrentOutputMode(), c.outputMode) << c.name;
        EXPECT_EQ(states.doesDeviceSupportOutputVrr(), c.outputVrr) << c.name;
    }
    EXPECT_TRUE(logHas("Unknown color depth"));
    EXPECT_TRUE(logHas("Unknown dynamic range"));
}

TEST_F(RT61ControllerTest, SettingsBlockChanges)
{
    // Unlike the RT60B, setting an LED mode that is already shown still writes the block, with
    // 0x01 raised in byte 0. Turning conversion on puts 2 in byte 15 and 1 in byte 17, and leaves
    // byte 0 alone. The colour range is a one-byte block of its own on selector 16.
    const BlockChange<RT61> cases[] = {
        {"hdr to sdr flags byte 15, keeps byte 0", block(18, {{0, 0x00}}), [](RT61& c) { return c.setHdrToSdrHwConvertionMode(true); },
         readThenWrite(3, 11, block(18, {{15, 2}, {17, 1}}))},
        {"hdr to sdr already on", block(18, {{17, 1}}), [](RT61& c) { return c.setHdrToSdrHwConvertionMode(true); },
         {WireRequest::getCur(3, 11, 18)}},
        {"led written even when shown", block(18, {{1, 5}}), [](RT61& c) { return c.setLed(RT61::LED(5)); },
         readThenWrite(3, 11, block(18, {{0, 0x01}, {1, 5}}))},
        {"hdcp already on", block(18, {{9, 1}}), [](RT61& c) { return c.setHdcpMode(true); }, {WireRequest::getCur(3, 11, 18)}},
        {"colour range", bytes({0}), [](RT61& c) { return c.setColorRange(RT61::COLOR_RANGE_FORMULA_2); }, readThenWrite(3, 16, bytes({2}))},
    };
    expectBlockChanges(camera, controller, cases);
}

TEST_F(RT61ControllerTest, AnUnknownConversionModeIsAFailure)
{
    // Byte 17 holds 3, which is neither on nor off, so the getter fails and must leave its output
    // as it was.
    camera.device->hold(3, 11, block(18, {{17, 3}}));
    bool on = true;
    EXPECT_FALSE(controller.getHdrToSdrHwConvertionMode(on));
    EXPECT_TRUE(on);
    EXPECT_TRUE(logHas("an unknown HDR to SDR hw convertion mode"));
    // Reads still work and only SET_CUR is refused, so this failure comes from the write.
    camera.device->refuse(0x01, 3, 11);
    EXPECT_FALSE(controller.setHdrToSdrHwConvertionMode(false));
    EXPECT_TRUE(logHas("failed to disable HDR to SDR hw convertion mode"));
}

TEST_F(RT61ControllerTest, VersionsWithTheFpga)
{
    // The FPGA version is bytes 26 and 27, and the firmware version starts at byte 22. The nonzero
    // bytes 14 and 18 would show up if a wrong offset were used.
    camera.device->hold(3, 12, block(28, {{14, 3}, {18, 4}, {22, 5}, {26, 1}, {27, 7}}));
    QString fpga, firmware;
    EXPECT_TRUE(controller.getFpgaVersion(fpga));
    EXPECT_TRUE(controller.getFirmwareVersion(firmware));
    EXPECT_EQ(fpga, QStringLiteral("1.7"));
    EXPECT_EQ(firmware, QStringLiteral("5.0.0.0"));
    // One read serves both versions, and no length request precedes it.
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::getCur(3, 12, 28)});
}

TEST_F(RT61ControllerTest, StatesAreDecodedWithOrWithoutSignal)
{
    KivGstRT61States states;
    // Byte 0 reports no signal, yet depth, range and VRR are decoded all the same, where the RT60B
    // would keep its old values. Bit 0x40 of byte 1 means running.
    camera.device->hold(3, 10, bytes({0, 0x40, 0, 0, 10, 1, 0, 0, 0x81}));
    EXPECT_TRUE(controller.getDeviceStates(states));
    EXPECT_FALSE(states.isLocked());
    EXPECT_TRUE(states.isRunning());
    EXPECT_EQ(states.getColorDepth(), KivGstDeviceStates::COLOR_DEPTH_10BIT);
    EXPECT_EQ(states.getDynamicRange(), KivGstDeviceStates::DYNAMIC_RANGE_HDR);
    EXPECT_EQ(states.getVrrType(), KivGstDeviceStates::VRR_TYPE_1);
    EXPECT_TRUE(states.doesDeviceSupportOutputVrr());

    // Depth 9 fails after the lock and running flags were updated, so the 10 bit depth is left
    // over from the block above.
    camera.device->hold(3, 10, bytes({16, 0x00, 0, 0, 9, 0, 0, 0, 0}));
    EXPECT_FALSE(controller.getDeviceStates(states));
    EXPECT_TRUE(states.isLocked());
    EXPECT_FALSE(states.isRunning());
    EXPECT_EQ(states.getColorDepth(), KivGstDeviceStates::COLOR_DEPTH_10BIT);
    EXPECT_TRUE(logHas("get an unknown color depth"));
}
