/*
 * Checks how a controller opened with PRODUCT_NONE turns settings calls into control requests to
 * entity 2. A test loads replies into the fake camera, calls the controller, then compares the
 * returned values and the recorded requests. Taking the requests empties the record, so a
 * comparison covers what was sent since the last take.
 */
#include "ControllerFixture.h"

#include "device/controllers/KivGstDeviceController.h"

namespace {
using Flag = KivGstDeviceController::CONTROL_FLAG;

class HandleControllerTest : public OpenedControllerTest<KivGstDeviceController, KivGstDevice::PRODUCT_NONE> {
protected:

    // Loads the replies to GET_MIN, GET_MAX, GET_DEF and GET_RES, in the order the controller asks
    // for them. Multi-byte values are little-endian.
    void offerRange(int selector, QByteArray minimum, QByteArray maximum, QByteArray defaultValue, QByteArray step)
    {
        camera.device->answer(0x82, 2, selector, minimum);
        camera.device->answer(0x83, 2, selector, maximum);
        camera.device->answer(0x87, 2, selector, defaultValue);
        camera.device->answer(0x84, 2, selector, step);
    }
};
} // namespace

TEST_F(HandleControllerTest, RangesGoToTheFirstProcessingUnitWithTheirSign)
{
    // The minimum C0 FF is 0xFFC0, which is -64 as a signed 16-bit value; read unsigned it would
    // be 65472.
    offerRange(0x02, bytes({0xC0, 0xFF}), bytes({0x40, 0x00}), bytes({0, 0}), bytes({1, 0}));
    int range[4] = {};
    ASSERT_TRUE(controller.getBrightnessSetting(range[0], range[1], range[2], range[3]));
    EXPECT_EQ((std::vector<int>(range, range + 4)), (std::vector<int>{-64, 64, 0, 1}));
    EXPECT_EQ(camera.takeRequests(), (QList<WireRequest>{WireRequest::get(0x82, 2, 2, 2), WireRequest::get(0x83, 2, 2, 2),
                                                         WireRequest::get(0x87, 2, 2, 2), WireRequest::get(0x84, 2, 2, 2)}));

    // The default is the third of four reads, so minimum and maximum have already been answered
    // when it fails. The 9s show that a partly read range does not reach the caller.
    camera.device->refuse(0x87, 2, 0x02);
    int untouched[4] = {9, 9, 9, 9};
    EXPECT_FALSE(controller.getBrightnessSetting(untouched[0], untouched[1], untouched[2], untouched[3]));
    EXPECT_EQ((std::vector<int>(untouched, untouched + 4)), (std::vector<int>{9, 9, 9, 9}));
}

TEST_F(HandleControllerTest, HueAndWhiteBalanceAreManualOnlyAndCameraControlsAbsent)
{
    offerRange(0x06, bytes({0, 0}), bytes({10, 0}), bytes({5, 0}), bytes({1, 0}));
    offerRange(0x0A, bytes({0x10, 0x0B}), bytes({0x64, 0x19}), bytes({0x64, 0x19}), bytes({10, 0}));
    Flag flag{};
    EXPECT_TRUE(controller.getHueSettingMode(flag));
    EXPECT_EQ(flag, KivGstDeviceController::CONTROL_FLAG_MANUAL);
    EXPECT_TRUE(controller.getWhiteBalanceSettingMode(flag));
    EXPECT_EQ(flag, KivGstDeviceController::CONTROL_FLAG_MANUAL);
    EXPECT_TRUE(controller.getWhiteBalanceMode(flag));
    EXPECT_EQ(flag, KivGstDeviceController::CONTROL_FLAG_MANUAL);
    EXPECT_FALSE(controller.getZoomSettingMode(flag));
    EXPECT_FALSE(controller.getPanSettingMode(flag));
    EXPECT_FALSE(controller.getTiltSettingMode(flag));
    EXPECT_FALSE(controller.getExposureSettingMode(flag));

    // The white-balance switch is one byte, sent to the first processing unit.
    camera.takeRequests();
    camera.device->hold(2, 0x0A, bytes({0x64, 0x19}));
    EXPECT_TRUE(controller.setWhiteBalanceMode(KivGstDeviceController::CONTROL_FLAG_MANUAL));
    const QList<WireRequest> sent = camera.takeRequests();
    // The first four requests are skipped unchecked. After them the order counts: the switch goes
    // to 0 first, then the held temperature 0x1964 (6500) is read and written back.
    EXPECT_EQ(sent.mid(4), (QList<WireRequest>{WireRequest::setCur(2, 0x0B, bytes({0})), WireRequest::getCur(2, 0x0A, 2),
                                                WireRequest::setCur(2, 0x0A, bytes({0x64, 0x19}))}));
}

TEST_F(HandleControllerTest, PowerLineFrequencyManualModeWritesTheDefault)
{
    // The current value 1 and the default 2 differ, so the final write of 2 shows that the default
    // is sent and not the held value.
    offerRange(0x05, bytes({0}), bytes({3}), bytes({2}), bytes({1}));
    camera.device->hold(2, 0x05, bytes({1}));
    camera.takeRequests();
    EXPECT_TRUE(controller.setPowerLineFrequencyMode(KivGstDeviceController::CONTROL_FLAG_MANUAL));
    EXPECT_EQ(camera.takeRequests().last(), WireRequest::setCur(2, 0x05, bytes({2})));
}
