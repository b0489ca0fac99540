// The device dialogs' colour and analog-input controls over the real device facade, the WC07's
// grabber in memory recording every control write.
#include "FakeAnalogDevice.h"
#include "FakeDeviceServices.h"
#include "KivTestEngine.h"

#include "capture/DialogEditVideoDeviceSetting.h"
#include "device/analog/KivAnalogDevice.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <linux/videodev2.h>

namespace {

// The WC07's grabber in memory: four picture controls of 0 to 100 at 50, two inputs.
std::shared_ptr<FakeGrabber> attachWc07Grabber()
{
    auto grabber = std::make_shared<FakeGrabber>();
    grabber->controls = {
        {V4L2_CID_BRIGHTNESS, {{0, 100, 1, 50}, 50}},
        {V4L2_CID_CONTRAST, {{0, 100, 1, 50}, 50}},
        {V4L2_CID_HUE, {{0, 100, 1, 50}, 50}},
        {V4L2_CID_SATURATION, {{0, 100, 1, 50}, 50}},
    };
    grabber->inputs = {{QStringLiteral("Composite"), 0}, {QStringLiteral("S-Video"), 0}};
    KivAnalogDevice::setFinder([grabber]() -> std::unique_ptr<KivAnalogDevice> {
        return std::make_unique<FakeAnalogDevice>(grabber);
    });
    return grabber;
}

std::unique_ptr<FakeDeviceServices> wc07Services()
{
    auto services = std::make_unique<FakeDeviceServices>();
    services->addDevice("wc07", KivGstDevice::PRODUCT_WC07, {VIDEO_FORMAT_YUY2}, {QSize(720, 480)},
                        {KivGstFrameRate(30000, 1001)});
    services->current = deviceSource("wc07", 2, VIDEO_FORMAT_YUY2, QSize(720, 480), 30000, 1001);
    return services;
}

int brightnessWrites(const FakeGrabber& grabber)
{
    int count = 0;
    for (const auto& [control, value] : grabber.writes)
        count += control == V4L2_CID_BRIGHTNESS;
    return count;
}

TEST(DeviceColorControls, DraggingBrightnessWritesEachValueAndRestoreAtTheDefaultsWritesNothing)
{
    KivTestEngine::start();
    const auto grabber = attachWc07Grabber();
    {
        DialogEditVideoDeviceSetting dialog(wc07Services(), nullptr);
        auto* brightness = dialog.findChild<QSlider*>("sliderColorBrightness");
        ASSERT_TRUE(brightness->isEnabled());
        const int start = brightness->value();
        grabber->writes.clear();
        for (int step : {1, 2, 3})
            brightness->setValue(start + step * brightness->singleStep());
        EXPECT_EQ(brightnessWrites(*grabber), 3) << "one write per value the slider passes";
        EXPECT_EQ(dialog.findChild<QLabel*>("labelColorBrightness")->text(), QString::number(brightness->value()));
        brightness->setValue(start);
        grabber->writes.clear();
        dialog.findChild<QPushButton*>("btnColorAdjustRestore")->click();
        EXPECT_TRUE(grabber->writes.isEmpty()) << "every control already sits at its default";
    }
    KivAnalogDevice::setFinder(nullptr);
}

TEST(DeviceColorControls, CancelPutsBackOnlyWhatWasRead)
{
    KivTestEngine::start();
    const auto grabber = attachWc07Grabber();
    grabber->controls[V4L2_CID_CONTRAST].value = 70;
    auto services = wc07Services();
    FakeDeviceServices* fake = services.get();
    {
        DialogEditVideoDeviceSetting dialog(std::move(services), nullptr);
        dialog.show();
        auto* contrast = dialog.findChild<QSlider*>("sliderColorContrast");
        contrast->setValue(contrast->minimum());
        EXPECT_NE(grabber->controls[V4L2_CID_CONTRAST].value, 70);
        dialog.findChild<QPushButton*>("btnCancel")->click();
        EXPECT_EQ(grabber->controls[V4L2_CID_CONTRAST].value, 70) << "the value read at opening";
        EXPECT_TRUE(fake->rangeWrites.isEmpty()) << "the WC07 has no range, so none is written";
        EXPECT_TRUE(fake->previews.isEmpty()) << "nothing was picked, so the preview is not restarted";
    }
    KivAnalogDevice::setFinder(nullptr);
}

TEST(DeviceColorControls, ResetGivesEachModelItsDefaultRange)
{
    struct Case {
        KivGstDevice::PRODUCT product;
        int written;
        const char* checked;
    };
    for (const Case& c : {Case{KivGstDevice::PRODUCT_RT61, 2, "radioButtonAutoRange"},
                          Case{KivGstDevice::PRODUCT_RD48, 1, "radioButtonStandardRange"}}) {
        auto services = std::make_unique<FakeDeviceServices>();
        auto& card = services->addDevice("card", c.product, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)},
                                          {KivGstFrameRate(60, 1)});
        card.hasColorRange = true;
        card.colorRange = 0;
        services->current = deviceSource("card", 2, VIDEO_FORMAT_NV12, QSize(1920, 1080), 60, 1);
        FakeDeviceServices* fake = services.get();
        DialogEditVideoDeviceSetting dialog(std::move(services), nullptr);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonFullRange")->isChecked());
        dialog.findChild<QPushButton*>("btnColorRangeReset")->click();
        ASSERT_FALSE(fake->rangeWrites.isEmpty());
        EXPECT_EQ(fake->rangeWrites.last().second, c.written);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(c.checked)->isChecked()) << c.checked;
        EXPECT_FALSE(dialog.findChild<QRadioButton*>("radioButtonFullRange")->isChecked());
    }
}

TEST(DeviceColorControls, SVideoOnAWc07SwitchesTheInputWithoutRestartingThePreview)
{
    KivTestEngine::start();
    const auto grabber = attachWc07Grabber();
    auto services = wc07Services();
    FakeDeviceServices* fake = services.get();
    {
        DialogEditVideoDeviceSetting dialog(std::move(services), nullptr);
        dialog.show();
        EXPECT_TRUE(dialog.findChild<QWidget*>("widgetVideoInputSourceType")->isVisible());
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("rbComponent")->isChecked());
        dialog.findChild<QRadioButton*>("rbSVideo")->click();
        EXPECT_EQ(grabber->current, 1);
        EXPECT_TRUE(fake->previews.isEmpty());
        dialog.findChild<QPushButton*>("btnCancel")->click();
        EXPECT_EQ(grabber->current, 0) << "Cancel puts the input read at opening back";
    }
    KivAnalogDevice::setFinder(nullptr);
}

} // namespace
