// The device dialogs' colour and analog-input controls over the real device facade: UVC cards on
// the engine's fake transport, listed by the test device provider, and the WC07 on a fake grabber.
#include "FakeAnalogDevice.h"
#include "FakeDeviceServices.h"
#include "FakeUvcDevice.h"
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"

#include "capture/DialogAddDevice.h"
#include "capture/DialogEditVideoDeviceSetting.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/analog/KivAnalogDevice.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

constexpr int kMaker = 0x0D5B;
constexpr int kSetCur = 0x01;
constexpr int kProcessingUnit = 2;
const int kPictureSelectors[] = {0x02, 0x03, 0x06, 0x07};

// One maker card listed by the engine's monitor, with a fake UVC device behind its location.
class ListedCard {
public:
    ListedCard(int productId, unsigned int location)
    {
        KivTestEngine::start();
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
        device = factory.addLocation(location);
        device->videoControl = VideoControlBuilder()
                                   .cameraTerminal(1, bytes({0xFF, 0xFF, 0x03}))
                                   .processingUnit(kProcessingUnit, bytes({0xFF, 0xFF}))
                                   .extensionUnit(3)
                                   .extensionUnit(4)
                                   .build();
        for (int selector : kPictureSelectors)
            offerRange(selector, 0, 100, 50, 1);
        KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
            QStringLiteral("Card"), QStringLiteral("Video/Source"),
            QStringLiteral("video/x-raw, format=NV12, width=1920, height=1080, framerate=60/1"),
            QStringLiteral("p, device.vendor.id=(string)%1, device.product.id=(string)%2, device.locationId=(string)%3, "
                           "device.device-index=(int)0, device.uid=(string)card")
                .arg(kMaker, 4, 16, QLatin1Char('0'))
                .arg(productId, 4, 16, QLatin1Char('0'))
                .arg(location, 8, 16, QLatin1Char('0'))));
        KivTestDeviceProvider::start();
        KivGstDeviceMonitor::destroyInstance();
        KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
        monitor->scan();
        for (int i = 0; i < monitor->videoDeviceSize(); ++i) {
            if (monitor->videoDevice(i).name == QStringLiteral("Card"))
                record = monitor->videoDevice(i);
        }
    }
    ~ListedCard()
    {
        KivTestDeviceProvider::clear();
        KivGstDeviceMonitor::destroyInstance();
    }

    void offerRange(int selector, int minimum, int maximum, int defaultValue, int step)
    {
        auto le = [](int v) { return bytes({v & 0xFF, (v >> 8) & 0xFF}); };
        device->answer(0x82, kProcessingUnit, selector, le(minimum));
        device->answer(0x83, kProcessingUnit, selector, le(maximum));
        device->answer(0x87, kProcessingUnit, selector, le(defaultValue));
        device->answer(0x84, kProcessingUnit, selector, le(step));
        device->answer(0x86, kProcessingUnit, selector, bytes({0x03}));
        device->hold(kProcessingUnit, selector, le(defaultValue));
    }
    int pictureWrites(int selector) const
    {
        int count = 0;
        for (const WireRequest& request : device->requests)
            count += request.request == kSetCur && request.entity == kProcessingUnit && request.selector == selector;
        return count;
    }

    FakeUvcTransportFactory factory;
    std::shared_ptr<FakeUvcDevice> device;
    KivGstVideoDevice record;
};

TEST(DeviceColorControls, DraggingBrightnessWritesEachValueAndRestoreAtTheDefaultsWritesNothing)
{
    ListedCard card(0x4E27, 0x01100000);
    ASSERT_EQ(card.record.product, KivGstDevice::PRODUCT_RT61) << "the RT61 must be listed";
    auto services = std::make_unique<FakeDeviceServices>();
    services->addListedDevice(card.record, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)}, {KivGstFrameRate(60, 1)});
    services->current = deviceSource(card.record.id, 2, VIDEO_FORMAT_NV12, QSize(1920, 1080), 60, 1);
    DialogEditVideoDeviceSetting dialog(std::move(services), nullptr);
    auto* brightness = dialog.findChild<QSlider*>("sliderColorBrightness");
    ASSERT_TRUE(brightness->isEnabled());
    EXPECT_EQ(brightness->value(), 50);
    card.device->take();

    for (int value : {51, 52, 53})
        brightness->setValue(value);
    EXPECT_EQ(card.pictureWrites(0x02), 3);
    EXPECT_EQ(card.device->current(kProcessingUnit, 0x02), bytes({53, 0}));
    brightness->setValue(50);
    card.device->take();

    dialog.findChild<QPushButton*>("btnColorAdjustRestore")->click();
    EXPECT_EQ(card.device->count(kSetCur), 0) << "every control already sits at its default";
}

TEST(DeviceColorControls, CancelPutsBackOnlyWhatWasRead)
{
    ListedCard card(0x4E27, 0x01200000);
    card.device->hold(kProcessingUnit, 0x03, bytes({70, 0}));
    auto services = std::make_unique<FakeDeviceServices>();
    services->addListedDevice(card.record, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)}, {KivGstFrameRate(60, 1)});
    services->current = deviceSource(card.record.id, 2, VIDEO_FORMAT_NV12, QSize(1920, 1080), 60, 1);
    FakeDeviceServices* fake = services.get();
    DialogEditVideoDeviceSetting dialog(std::move(services), nullptr);
    dialog.show();
    dialog.findChild<QSlider*>("sliderColorContrast")->setValue(20);
    dialog.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_EQ(card.device->current(kProcessingUnit, 0x03), bytes({70, 0}));
    EXPECT_TRUE(fake->rangeWrites.isEmpty()) << "no range was read, so none is written";
    EXPECT_TRUE(fake->previews.isEmpty()) << "nothing was picked, so the preview is not restarted";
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
    auto grabber = std::make_shared<FakeGrabber>();
    grabber->inputs = {{QStringLiteral("Composite"), 0}, {QStringLiteral("S-Video"), 0}};
    KivAnalogDevice::setFinder([grabber]() -> std::unique_ptr<KivAnalogDevice> {
        return std::make_unique<FakeAnalogDevice>(grabber);
    });
    auto services = std::make_unique<FakeDeviceServices>();
    services->addDevice("wc07", KivGstDevice::PRODUCT_WC07, {VIDEO_FORMAT_YUY2}, {QSize(720, 480)},
                        {KivGstFrameRate(30000, 1001)});
    services->current = deviceSource("wc07", 2, VIDEO_FORMAT_YUY2, QSize(720, 480), 30000, 1001);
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
