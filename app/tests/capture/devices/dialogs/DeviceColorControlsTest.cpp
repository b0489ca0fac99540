// The device dialogs' colour and analog-input controls over the real device facade: a capture
// box's UVC controls through the fake transport that records every request, and the WC07's
// grabber in memory recording every control write.
#include "FakeAnalogDevice.h"
#include "../../FakeDeviceServices.h"
#include "FakeUvcDevice.h"
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"
#include "support/TestCaptureDevices.h"

#include "capture/devices/ColorRangeMemory.h"
#include "capture/devices/dialogs/DialogEditVideoDeviceSetting.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/analog/KivAnalogDevice.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/videodev2.h>

namespace {

// The WC07's grabber in memory: four picture controls of 0 to 100 at 50, two inputs.
std::shared_ptr<FakeGrabber> attachWc07Grabber()
{
    auto grabber = std::make_shared<FakeGrabber>();
    // Each entry is the control's range as minimum, maximum, step and default, followed by the
    // value it holds now.
    grabber->controls = {
        {V4L2_CID_BRIGHTNESS, {{0, 100, 1, 50}, 50}},
        {V4L2_CID_CONTRAST, {{0, 100, 1, 50}, 50}},
        {V4L2_CID_HUE, {{0, 100, 1, 50}, 50}},
        {V4L2_CID_SATURATION, {{0, 100, 1, 50}, 50}},
    };
    // The position in this list is the input number: 0 is Composite and 1 is S-Video, which the
    // input test compares with grabber->current.
    grabber->inputs = {{QStringLiteral("Composite"), 0}, {QStringLiteral("S-Video"), 0}};
    // The finder is static and outlives the test, so each test that calls this resets it with
    // setFinder(nullptr) at its end. The lambda shares ownership of the grabber, so every device
    // it makes writes into the same record that the test reads.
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
    // 30000/1001 is the NTSC rate of about 29.97 frames per second, and the source must name a
    // format, size and rate that addDevice offered above.
    services->current = deviceSource("wc07", 2, VIDEO_FORMAT_YUY2, QSize(720, 480), 30000, 1001);
    return services;
}

int brightnessWrites(const FakeGrabber& grabber)
{
    int count = 0;
    // The comparison adds 1 for a brightness write and 0 for another control, so writes of
    // contrast, hue or saturation do not disturb the count.
    for (const auto& [control, value] : grabber.writes)
        count += control == V4L2_CID_BRIGHTNESS;
    return count;
}

// Codes of the USB Video Class standard: SET_CUR is the request, and 0x02 and 0x03 select
// brightness and contrast in a processing unit. The unit number 2 is this test's own choice and
// must match the one given to the descriptor builder.
constexpr int kSetCur = 0x01;
constexpr int kProcessingUnit = 2;
constexpr int kBrightness = 0x02;
constexpr int kContrast = 0x03;

// UVC sends these controls as two bytes, low byte first: 128 becomes 80 00 and 300 would become 2C
// 01.
QByteArray le16(int value)
{
    return bytes({value & 0xFF, (value >> 8) & 0xFF});
}

// A maker card as the engine's monitor lists it, its UVC requests answered by a fake device at its
// USB location, with the extension unit 3 of the maker's settings.
class ListedCard {
public:
    // The order matters: the fake USB device and its descriptors exist before the engine lists the
    // camera, and the provider is filled and started before the monitor scans. A test must check
    // that record.id is not empty, because a card that was not found leaves record at its default
    // without any error here.
    ListedCard(const QString& name, int productId)
    {
        KivTestEngine::start();
        uvc = factory.addLocation(0x01100000);
        // The unit numbers given here are the entity values in the recorded requests:
        // kProcessingUnit for the picture controls and 3 for the range tests.
        uvc->videoControl = VideoControlBuilder()
                                .cameraTerminal(1, bytes({0xFF, 0xFF, 0x03}))
                                .processingUnit(kProcessingUnit, bytes({0xFF, 0xFF}))
                                .extensionUnit(3)
                                .build();
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
        KivTestDeviceProvider::add(TestCaptureDevices::camera(
            name, 0x0D5B, productId, 1,
            QStringLiteral("video/x-raw, format=YUY2, width=1920, height=1080, framerate=60/1")));
        KivTestDeviceProvider::start();
        // The monitor is a singleton that may still hold an earlier test's devices. Destroying it
        // makes the next instance() start afresh and see this card.
        KivGstDeviceMonitor::destroyInstance();
        KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
        monitor->scan();
        // The record is copied by name and the loop does not stop at the first hit, so with two
        // devices of one name the last would win.
        for (int i = 0; i < monitor->videoDeviceSize(); ++i) {
            if (monitor->videoDevice(i).name == name)
                record = monitor->videoDevice(i);
        }
    }
    // Undoes the global state, so that the next card, or the next round of a loop over cards, does
    // not find this one still listed.
    ~ListedCard()
    {
        KivTestDeviceProvider::clear();
        KivGstDeviceMonitor::destroyInstance();
    }

    FakeUvcTransportFactory factory;
    std::shared_ptr<FakeUvcDevice> uvc;
    KivGstVideoDevice record;
};

// An RM22 capture box whose processing unit offers brightness 0..255 (default 128) at 100 and
// contrast 0..100 (default 50) at 60.
class ListedRm22 : public ListedCard {
public:
    ListedRm22()
        : ListedCard(QStringLiteral("RM22"), 0x7B2E)
    {
        // Runs after the base constructor has listed the card, yet before any dialog exists, so
        // the answers are ready when a dialog first reads the controls. Hue and saturation get no
        // answers, which is what leaves the hue slider disabled.
        offer(kBrightness, 0, 255, 128, 100);
        offer(kContrast, 0, 100, 50, 60);
    }

    std::unique_ptr<FakeDeviceServices> services() const
    {
        auto services = std::make_unique<FakeDeviceServices>();
        services->addListedDevice(record, {VIDEO_FORMAT_YUY2}, {QSize(1920, 1080)}, {k60});
        // Uses the id that the monitor gave the box, so the dialog's current source and the listed
        // device are the same one.
        services->current = deviceSource(record.id, 2, VIDEO_FORMAT_YUY2, QSize(1920, 1080), 60, 1);
        return services;
    }
    // The processing unit's SET_CUR requests since the last call.
    QList<WireRequest> takePictureWrites()
    {
        // Taking empties the record of all requests, also of those filtered out here. A test
        // therefore calls this once just to drop earlier traffic, and again to see what a single
        // action sent.
        QList<WireRequest> writes;
        for (const WireRequest& r : uvc->take()) {
            if (r.request == kSetCur && r.entity == kProcessingUnit)
                writes.append(r);
        }
        return writes;
    }

private:
    void offer(int selector, int minimum, int maximum, int defaultValue, int value)
    {
        // The UVC read requests in turn: 0x82 minimum, 0x83 maximum, 0x87 default, 0x84 step and
        // 0x86 capabilities, where 0x03 says that the control can be both read and set. These
        // replies are fixed, while hold() stores the current value, which a SET_CUR replaces and
        // current() returns.
        uvc->answer(0x82, kProcessingUnit, selector, le16(minimum));
        uvc->answer(0x83, kProcessingUnit, selector, le16(maximum));
        uvc->answer(0x87, kProcessingUnit, selector, le16(defaultValue));
        uvc->answer(0x84, kProcessingUnit, selector, le16(1));
        uvc->answer(0x86, kProcessingUnit, selector, bytes({0x03}));
        uvc->hold(kProcessingUnit, selector, le16(value));
    }
};

TEST(DeviceColorControls, PictureControlsOfAUvcBoxSendOneSetCurPerValueAndCancelSendsBackWhatWasRead)
{
    ListedRm22 rm22;
    ASSERT_FALSE(rm22.record.id.isEmpty()) << "the monitor lists the box";
    DialogEditVideoDeviceSetting dialog(rm22.services(), nullptr);
    dialog.show();
    auto* brightness = dialog.findChild<QSlider*>("sliderColorBrightness");
    auto* contrast = dialog.findChild<QSlider*>("sliderColorContrast");
    ASSERT_TRUE(brightness->isEnabled());
    EXPECT_EQ(brightness->value(), 100) << "the value the box holds";
    EXPECT_EQ(brightness->maximum(), 255);
    EXPECT_EQ(contrast->value(), 60);
    EXPECT_FALSE(dialog.findChild<QSlider*>("sliderColorHue")->isEnabled()) << "the box offers no hue";
    // Drops whatever opening the dialog sent, so the next take holds the slider's writes alone.
    rm22.takePictureWrites();

    // Three values must give three requests in the same order; merging them into one final write
    // of 103 would fail the comparison.
    for (int value : {101, 102, 103})
        brightness->setValue(value);
    EXPECT_EQ(rm22.takePictureWrites(),
              (QList<WireRequest>{WireRequest::setCur(kProcessingUnit, kBrightness, le16(101)),
                                  WireRequest::setCur(kProcessingUnit, kBrightness, le16(102)),
                                  WireRequest::setCur(kProcessingUnit, kBrightness, le16(103))}));

    // Moves both controls to their defaults, 128 and 50, and drops those writes. Restore then has
    // nothing to change and must stay silent.
    brightness->setValue(128);
    contrast->setValue(50);
    rm22.takePictureWrites();
    dialog.findChild<QPushButton*>("btnColorAdjustRestore")->click();
    EXPECT_TRUE(rm22.takePictureWrites().isEmpty()) << "both controls already sit at their defaults";

    // The box now holds 128 and 50, the defaults. Getting 100 and 60 back proves that Cancel uses
    // the values read at opening and not the defaults.
    dialog.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_EQ(rm22.uvc->current(kProcessingUnit, kBrightness), le16(100)) << "the value read at opening";
    EXPECT_EQ(rm22.uvc->current(kProcessingUnit, kContrast), le16(60));
}

TEST(DeviceColorControls, DraggingBrightnessWritesEachValueAndRestoreAtTheDefaultsWritesNothing)
{
    KivTestEngine::start();
    const auto grabber = attachWc07Grabber();
    {
        // The inner scope ends the dialog before the finder is reset below.
        DialogEditVideoDeviceSetting dialog(wc07Services(), nullptr);
        auto* brightness = dialog.findChild<QSlider*>("sliderColorBrightness");
        ASSERT_TRUE(brightness->isEnabled());
        // The grabber starts at 50, its default. Stepping by singleStep keeps each value distinct
        // and on the slider's own grid, so three setValue calls are three real changes.
        const int start = brightness->value();
        grabber->writes.clear();
        for (int step : {1, 2, 3})
            brightness->setValue(start + step * brightness->singleStep());
        EXPECT_EQ(brightnessWrites(*grabber), 3) << "one write per value the slider passes";
        EXPECT_EQ(dialog.findChild<QLabel*>("labelColorBrightness")->text(), QString::number(brightness->value()));
        // Going back to the start is itself a write, so the record is cleared after it and before
        // Restore is clicked.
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
    // Set before the dialog opens and away from the default of 50, so that putting back the value
    // read can be told from resetting to the default.
    grabber->controls[V4L2_CID_CONTRAST].value = 70;
    auto services = wc07Services();
    // The raw pointer is taken before the move, since services is empty afterwards. It is valid
    // only while the dialog lives, so the checks that use it stay inside the scope.
    FakeDeviceServices* fake = services.get();
    {
        DialogEditVideoDeviceSetting dialog(std::move(services), nullptr);
        dialog.show();
        auto* contrast = dialog.findChild<QSlider*>("sliderColorContrast");
        // Goes to 0, the low end of the range, so the card really holds something other than 70
        // before Cancel.
        contrast->setValue(contrast->minimum());
        EXPECT_NE(grabber->controls[V4L2_CID_CONTRAST].value, 70);
        dialog.findChild<QPushButton*>("btnCancel")->click();
        EXPECT_EQ(grabber->controls[V4L2_CID_CONTRAST].value, 70) << "the value read at opening";
        EXPECT_TRUE(fake->rangeWrites.isEmpty()) << "the WC07 has no range, so none is written";
        EXPECT_TRUE(fake->previews.isEmpty()) << "nothing was picked, so the preview is not restarted";
    }
    KivAnalogDevice::setFinder(nullptr);
}

// The capture page's colour-range road for the dialog: the card's range through the real facade,
// the RT61's and RT62's remembered in a settings file of their own.
class CardRangeServices : public FakeDeviceServices, private ColorRangePort {
public:
    // Hands itself to the memory as its port. Private inheritance still allows that conversion
    // inside the class, and both bases are built before mMemory.
    explicit CardRangeServices(const QString& settingsFile)
        : mMemory(*this, settingsFile)
    {
    }
    // The dialog's call goes to mMemory, which reaches the card through the private port methods
    // below. Those call facade() directly; going through this method again would loop.
    bool getColorRange(const KivGstVideoDevice& device, COLOR_RANGE_FORMULA& formula) override
    {
        return mMemory.getColorRange(device.getPath(), device.product, formula);
    }
    bool setColorRange(const KivGstVideoDevice& device, COLOR_RANGE_FORMULA formula) override
    {
        return mMemory.setColorRange(device.getPath(), device.product, formula);
    }

private:
    // The port names devices by path and the services by id, so this searches the list for a
    // device with that path. An unknown path gives an empty string.
    QString videoDeviceIdOfPath(const QString& path) override
    {
        for (const QString& id : videoDeviceIdList())
            if (videoDevice(id).getPath() == path)
                return id;
        return QString();
    }
    bool readColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula& formula) override
    {
        return facade().getColorRange(path, product, formula);
    }
    bool writeColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula formula) override
    {
        return facade().setColorRange(path, product, formula);
    }

    ColorRangeMemory mMemory;
};

TEST(DeviceColorControls, ResetSendsEachModelItsDefaultRange)
{
    constexpr int kRangeSelector = 16;
    // One model per row: the byte that Reset must send and the radio button that must then be
    // checked. The RT61 is sent 2 and shows the automatic range, the RD48 is sent 1 and shows the
    // standard range.
    struct Case {
        const char* name;
        int productId;
        int sent;
        const char* checked;
    };
    for (const Case& c : {Case{"RT61", 0x4E27, 2, "radioButtonAutoRange"}, Case{"RD48", 0x68C9, 1, "radioButtonStandardRange"}}) {
        SCOPED_TRACE(c.name);
        ListedCard card(QString::fromLatin1(c.name), c.productId);
        ASSERT_FALSE(card.record.id.isEmpty()) << "the monitor lists the card";
        // The card holds the full range; an RD4X is opened only with its volume block read.
        card.uvc->hold(3, kRangeSelector, bytes({0}));
        card.uvc->hold(3, 13, bytes({0xA0, 10, 11, 2, 0xA4, 12, 0xA6}));
        // A new directory for each card keeps a range remembered for one from reaching the next.
        // It is declared before the dialog and so is removed only after the dialog has gone.
        QTemporaryDir home;
        auto services = std::make_unique<CardRangeServices>(home.filePath(QStringLiteral("common_setting")));
        services->addListedDevice(card.record, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)}, {k60});
        services->current = deviceSource(card.record.id, 2, VIDEO_FORMAT_NV12, QSize(1920, 1080), 60, 1);
        DialogEditVideoDeviceSetting dialog(std::move(services), nullptr);
        // The card holds 0, the full range, so both models start from a choice that differs from
        // their default and Reset has something to change.
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButtonFullRange")->isChecked());
        card.uvc->take();

        dialog.findChild<QPushButton*>("btnColorRangeReset")->click();
        // Reset may send other requests as well, so only writes to the range selector of unit 3
        // are kept. Comparing the whole list also catches a second write of the same value.
        QList<WireRequest> rangeWrites;
        for (const WireRequest& r : card.uvc->take())
            if (r.request == kSetCur && r.entity == 3 && r.selector == kRangeSelector)
                rangeWrites.append(r);
        EXPECT_EQ(rangeWrites, QList<WireRequest>{WireRequest::setCur(3, kRangeSelector, bytes({c.sent}))});
        EXPECT_EQ(card.uvc->current(3, kRangeSelector), bytes({c.sent}));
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
        // Input 1 is the S-Video entry of the grabber's list. The switch reaches the card at the
        // click, without waiting for OK, which is why Cancel has to undo it.
        EXPECT_EQ(grabber->current, 1);
        EXPECT_TRUE(fake->previews.isEmpty());
        dialog.findChild<QPushButton*>("btnCancel")->click();
        EXPECT_EQ(grabber->current, 0) << "Cancel puts the input read at opening back";
    }
    KivAnalogDevice::setFinder(nullptr);
}

} // namespace
