#include "FakeSysfs.h"
#include "PathDeviceFixture.h"

#include "device/controllers/KivGstDeviceController.h"
#include "device/controllers/KivGstKivDeviceController.h"
#include "device/controllers/KivGstSC54DeviceController.h"

namespace {
using Flag = KivGstDeviceController::CONTROL_FLAG;
constexpr Flag kAuto = KivGstDeviceController::CONTROL_FLAG_AUTO;
constexpr Flag kManual = KivGstDeviceController::CONTROL_FLAG_MANUAL;
} // namespace

TEST(DeviceControllerOpenTest, OpensTheListedDeviceByItsLocation)
{
    ListedCamera camera;
    ASSERT_FALSE(camera.path.isEmpty());
    KivGstDeviceController controller;
    EXPECT_FALSE(controller.open(QStringLiteral("no such camera")));
    EXPECT_TRUE(logHas("failed to convert virtual path to real path"));
    EXPECT_FALSE(controller.isOpened());

    ASSERT_TRUE(controller.open(camera.path));
    EXPECT_TRUE(controller.isOpened());
    EXPECT_EQ(controller.getLocationId(), ListedCamera::kLocation);
    EXPECT_EQ(camera.factory.opened, 1);
    controller.close();
    EXPECT_FALSE(controller.isOpened());
    EXPECT_EQ(controller.getLocationId(), 0u);
}

TEST(DeviceControllerOpenTest, OpeningAgainReleasesTheFirstDevice)
{
    ListedCamera camera;
    KivGstDeviceController controller;
    const long unopened = camera.device.use_count();
    ASSERT_TRUE(controller.open(camera.path));
    ASSERT_TRUE(controller.open(camera.path));
    EXPECT_EQ(camera.factory.opened, 2);
    EXPECT_EQ(camera.device.use_count(), unopened + 1);
    controller.close();
    EXPECT_EQ(camera.device.use_count(), unopened);
}

TEST(DeviceControllerOpenTest, AListedDeviceThatIsNotThereFails)
{
    ListedCamera camera;
    FakeUvcTransportFactory empty;
    KivGstDeviceController controller;
    EXPECT_FALSE(controller.open(camera.path));
    EXPECT_TRUE(logHas("failed to open device"));
    EXPECT_FALSE(controller.isOpened());
    // Closed controllers answer nothing, not zero.
    int brightness = 5;
    EXPECT_FALSE(controller.getBrightness(brightness));
    EXPECT_FALSE(controller.getExposure(brightness));
    EXPECT_EQ(brightness, 5);
}

TEST(DeviceControllerTest, PictureControlsGoThroughTheControlObject)
{
    ListedCamera camera;
    KivGstDeviceController controller;
    ASSERT_TRUE(controller.open(camera.path));
    camera.offerRange(2, 0x02, 2, -64, 64, 0, 1);
    int range[4] = {};
    ASSERT_TRUE(controller.getBrightnessSetting(range[0], range[1], range[2], range[3]));
    EXPECT_EQ((std::vector<int>(range, range + 4)), (std::vector<int>{-64, 64, 0, 1}));
    EXPECT_TRUE(controller.setBrightness(-20));
    int brightness = 0;
    EXPECT_TRUE(controller.getBrightness(brightness));
    EXPECT_EQ(brightness, -20);

    Flag flag{};
    EXPECT_TRUE(controller.getBrightnessSettingMode(flag));
    EXPECT_EQ(flag, kManual);
    camera.takeRequests();
    EXPECT_FALSE(controller.setGammaMode(kAuto));
    camera.offerRange(2, 0x09, 2, 100, 300, 220, 1);
    camera.takeRequests();
    EXPECT_TRUE(controller.setGammaMode(kManual));
    EXPECT_EQ(camera.device->count(0x01), 0);

    for (auto get : {&KivGstDeviceController::getColorEnable, &KivGstDeviceController::getIris, &KivGstDeviceController::getRoll}) {
        int value = 3;
        EXPECT_FALSE((controller.*get)(value));
        EXPECT_EQ(value, 3);
    }
}

TEST(DeviceControllerTest, PowerLineFrequencyHidesItsAutomaticValue)
{
    ListedCamera camera;
    KivGstDeviceController controller;
    ASSERT_TRUE(controller.open(camera.path));
    camera.offerRange(2, 0x05, 1, 0, 3, 1, 1);
    camera.device->hold(2, 0x05, bytes({2}));
    int range[4] = {};
    EXPECT_TRUE(controller.getPowerLineFrequencySetting(range[0], range[1], range[2], range[3]));
    EXPECT_EQ(range[1], 2);
    Flag capability{};
    EXPECT_TRUE(controller.getPowerLineFrequencySettingMode(capability));
    EXPECT_EQ(capability, 3);

    camera.takeRequests();
    EXPECT_TRUE(controller.setPowerLineFrequencyMode(kManual));
    EXPECT_EQ(camera.takeRequests().last(), WireRequest::setCur(2, 0x05, bytes({1})));
    EXPECT_TRUE(controller.setPowerLineFrequencyMode(kAuto));
    EXPECT_EQ(camera.takeRequests().last(), WireRequest::setCur(2, 0x05, bytes({3})));
    Flag mode{};
    EXPECT_TRUE(controller.getPowerLineFrequencyMode(mode));
    EXPECT_EQ(mode, kAuto);

    camera.offerRange(2, 0x05, 1, 0, 2, 1, 1);
    EXPECT_FALSE(controller.setPowerLineFrequencyMode(kAuto));
    EXPECT_TRUE(logHas("auto is not supported."));
}

TEST(DeviceControllerTest, LeavingAutomaticHueKeepsTheDevicesValue)
{
    ListedCamera camera;
    KivGstDeviceController controller;
    ASSERT_TRUE(controller.open(camera.path));
    camera.offerRange(2, 0x06, 2, -180, 180, 0, 1);
    camera.device->answer(0x86, 2, 0x10, bytes({0x03}));
    camera.device->hold(2, 0x10, bytes({1}));
    camera.device->hold(2, 0x06, bytes({0x0A, 0x00}));
    Flag flag{};
    EXPECT_TRUE(controller.getHueSettingMode(flag));
    EXPECT_EQ(flag, 3);
    EXPECT_TRUE(controller.getHueMode(flag));
    EXPECT_EQ(flag, kAuto);

    camera.takeRequests();
    EXPECT_TRUE(controller.setHueMode(kManual));
    const QList<WireRequest> sent = camera.takeRequests();
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent.mid(sent.size() - 3), (QList<WireRequest>{WireRequest::setCur(2, 0x10, bytes({0})),
                                                              WireRequest::getCur(2, 0x06, 2),
                                                              WireRequest::setCur(2, 0x06, bytes({0x0A, 0x00}))}));
    EXPECT_TRUE(controller.getHueMode(flag));
    EXPECT_EQ(flag, kManual);
}

TEST(DeviceControllerTest, AutomaticExposureFallsBackToAperturePriority)
{
    ListedCamera camera;
    KivGstDeviceController controller;
    ASSERT_TRUE(controller.open(camera.path));
    camera.device->answer(0x86, 1, 0x02, bytes({0x03}));
    camera.device->answer(0x86, 1, 0x04, bytes({0x03}));
    camera.device->hold(1, 0x02, bytes({1}));
    camera.device->refuseValue(1, 0x02, bytes({2}));
    Flag flag{};
    EXPECT_TRUE(controller.getExposureSettingMode(flag));
    EXPECT_EQ(flag, 3);
    EXPECT_TRUE(controller.setExposureMode(kAuto));
    EXPECT_EQ(camera.device->current(1, 0x02), bytes({8}));
    EXPECT_TRUE(controller.getExposureMode(flag));
    EXPECT_EQ(flag, kAuto);

    // Manual re-applies the exposure time the device chose.
    camera.device->hold(1, 0x04, bytes({0x2C, 0x01, 0, 0}));
    camera.takeRequests();
    EXPECT_TRUE(controller.setExposureMode(kManual));
    EXPECT_EQ(camera.takeRequests().last(), WireRequest::setCur(1, 0x04, bytes({0x2C, 0x01, 0, 0})));
    EXPECT_TRUE(controller.getExposureMode(flag));
    EXPECT_EQ(flag, kManual);
}

TEST(DeviceControllerTest, ZoomPanAndTiltAreManualOnlyThroughTheObject)
{
    ListedCamera camera;
    KivGstDeviceController controller;
    ASSERT_TRUE(controller.open(camera.path));
    Flag flag{};
    EXPECT_TRUE(controller.getZoomSettingMode(flag));
    EXPECT_EQ(flag, kManual);
    EXPECT_TRUE(controller.getTiltMode(flag));
    EXPECT_FALSE(controller.setPanMode(kAuto));
    EXPECT_TRUE(controller.setPanMode(kManual));
    camera.device->refuse(0x01, 1, 0x0B);
    EXPECT_FALSE(controller.setZoom(3));
    EXPECT_TRUE(logHas("failed to set zoom"));

    camera.device->answer(0x86, 1, 0x03, bytes({0x03}));
    camera.device->hold(1, 0x03, bytes({1}));
    int lowLight = -1;
    EXPECT_TRUE(controller.getLowLightCompensationSetting(lowLight));
    EXPECT_EQ(lowLight, 0);
    EXPECT_TRUE(controller.getLowLightCompensation(lowLight));
    EXPECT_EQ(lowLight, 1);
}

TEST(DeviceControllerTest, TheRT61RefusesPictureValuesButAnswersModes)
{
    ListedCamera camera(0x0D5B, 0x4E27);
    KivGstKivDeviceController controller;
    ASSERT_TRUE(controller.open(camera.path));
    EXPECT_EQ(controller.getProduct(), KivGstDevice::PRODUCT_RT61);
    camera.offerRange(2, 0x03, 2, 0, 100, 50, 1);
    camera.takeRequests();
    int value = 0;
    int range[4] = {};
    EXPECT_FALSE(controller.getContrast(value));
    EXPECT_FALSE(controller.setContrast(10));
    EXPECT_FALSE(controller.getContrastSetting(range[0], range[1], range[2], range[3]));
    EXPECT_TRUE(camera.takeRequests().isEmpty());
    Flag flag{};
    EXPECT_TRUE(controller.getContrastMode(flag));
    EXPECT_EQ(flag, kManual);

    // On this path an unknown request code is named in the log.
    unsigned char data[4] = {};
    EXPECT_FALSE(controller.queryIndexData(3, 10, 0x82, data, 4));
    EXPECT_TRUE(logHas("unknown request code [130]"));
}

TEST(DeviceControllerTest, TheSC54CapsItsExposureRange)
{
    ListedCamera camera(0x0D5B, 0x6E40);
    KivGstSC54DeviceController controller;
    ASSERT_TRUE(controller.open(camera.path));
    camera.offerRange(1, 0x04, 4, 3, 2047, 1500, 1);
    int range[4] = {};
    EXPECT_TRUE(controller.getExposureSetting(range[0], range[1], range[2], range[3]));
    EXPECT_EQ((std::vector<int>(range, range + 4)), (std::vector<int>{3, 1000, 1000, 1}));
    camera.offerRange(1, 0x04, 4, 3, 1000, 500, 1);
    EXPECT_TRUE(controller.getExposureSetting(range[0], range[1], range[2], range[3]));
    EXPECT_EQ((std::vector<int>(range, range + 4)), (std::vector<int>{3, 1000, 500, 1}));
}

TEST(WebcamFirmwareTest, IsTheUsbReleaseNumberAtTheOpenedLocation)
{
    FakeSysfs sysfs;
    sysfs.addUsbDevice({QStringLiteral("1-2"), 1, QStringLiteral("2"), 0x0D5B, 0x6E40, QStringLiteral("SN1"), QStringLiteral("0210")});
    ListedCamera camera(0x0D5B, 0x6E40);
    KivGstSC54DeviceController controller;
    QString version = QStringLiteral("kept");
    EXPECT_FALSE(controller.getFirmwareVersion(version));
    EXPECT_EQ(version, QStringLiteral("kept"));
    ASSERT_TRUE(controller.open(camera.path));
    EXPECT_TRUE(controller.getFirmwareVersion(version));
    EXPECT_EQ(version, QStringLiteral("2.10"));
    EXPECT_TRUE(camera.takeRequests().isEmpty());
}
