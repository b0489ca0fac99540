/*
 * Shows a video device's input source, picture controls and color range in the dialog, writes
 * changes to the device and can put the first values back. load reads the device into the widgets
 * and, on the first visit, stores what it read in mRemembered under the device id; writeBack later
 * writes those stored values to each visited device. Picture controls go through one table of
 * member pointers, whose index also selects the slider and value label. The services must be set
 * first, since without them the methods leave the device alone.
 */
#include "capture/devices/dialogs/DeviceColorControls.h"

#include "devices/KivDeviceController.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

namespace {

using DevicePath = QString;
using DeviceProduct = KivGstDevice::PRODUCT;

// One picture control of the facade: its support check, range, reading and writing.
struct DialogPictureControl {
    // The members are called on the facade with the device's path and product. The range call
    // fills minimum, maximum, default and step in that order; its bool result tells whether they
    // can be used.
    bool (KivDeviceController::*isSupported)(DevicePath, DeviceProduct);
    bool (KivDeviceController::*range)(DevicePath, DeviceProduct, int&, int&, int&, int&);
    bool (KivDeviceController::*read)(DevicePath, DeviceProduct, int&);
    bool (KivDeviceController::*write)(DevicePath, DeviceProduct, int);
};

// The rows must keep the order of the Picture values and of the sliders and value labels, because
// one index is used for all of them.
const std::array<DialogPictureControl, DeviceColorControls::PictureCount> kDialogPictures{{
    {&KivDeviceController::isSupportBrightnessAdjustment, &KivDeviceController::getColorBrightnessSetting,
     &KivDeviceController::getColorBrightness, &KivDeviceController::setColorBrightness},
    {&KivDeviceController::isSupportContrastAdjustment, &KivDeviceController::getColorContrastSetting,
     &KivDeviceController::getColorContrast, &KivDeviceController::setColorContrast},
    {&KivDeviceController::isSupportSaturationAdjustment, &KivDeviceController::getColorSaturationSetting,
     &KivDeviceController::getColorSaturation, &KivDeviceController::setColorSaturation},
    {&KivDeviceController::isSupportHueAdjustment, &KivDeviceController::getColorHueSetting,
     &KivDeviceController::getColorHue, &KivDeviceController::setColorHue},
}};

} // namespace

DeviceColorControls::DeviceColorControls(const Widgets& widgets, int colorTabIndex, QString colorTabTitle)
    : mWidgets(widgets)
    , mColorTabIndex(colorTabIndex)
    , mColorTabTitle(std::move(colorTabTitle))
{
}

// Refreshes the widgets on every visit but stores the values only on the first. If brightness
// reads 50 at first, is changed to 70 and the device is loaded again, the slider shows 70 while 50
// stays stored for writeBack.
void DeviceColorControls::load(const KivGstVideoDevice& device)
{
    if (!mServices)
        return;
    // Values read later for a device already seen are not what Cancel must put back.
    const bool firstVisit = !mRemembered.contains(device.id);
    Remembered remembered;
    remembered.device = device;
    loadInputSource(device, remembered);
    KivDeviceController& facade = mServices->facade();
    const bool adjustment = facade.isSupportColorAdjustment(device.getPath(), device.product);
    const bool range = facade.isSupportColorRange(device.getPath(), device.product);
    if (placeColorPage(adjustment, range)) {
        if (adjustment)
            loadPictures(device, remembered);
        if (range)
            loadColorRange(device, remembered);
    }
    if (firstVisit)
        mRemembered.insert(device.id, remembered);
}

// An unsupported or unreadable input leaves the stored value empty, so writeBack will not touch
// the device's input.
void DeviceColorControls::loadInputSource(const KivGstVideoDevice& device, Remembered& remembered)
{
    KivDeviceController& facade = mServices->facade();
    if (!facade.isSupportVideoInputSourceType(device.getPath(), device.product))
        return;
    KivGstDevice::INPUT_SOURCE input = KivGstDevice::INPUT_SOURCE_COMPOSITE;
    if (!facade.getInputSourceType(device.getPath(), device.product, input))
        return;
    remembered.input = input;
    if (input == KivGstDevice::INPUT_SOURCE_COMPOSITE)
        mWidgets.composite->setChecked(true);
    else if (input == KivGstDevice::INPUT_SOURCE_SVIDEO)
        mWidgets.sVideo->setChecked(true);
}

// Adds or removes the color tab to suit the device and lays out its panels; returns whether the
// page is there to be filled.
bool DeviceColorControls::placeColorPage(bool adjustment, bool range)
{
    QTabWidget* tabs = mWidgets.tabs;
    const int index = tabs->indexOf(mWidgets.colorPage);
    if (!adjustment && !range) {
        // removeTab does not delete the page widget, so the same page can be inserted again for a
        // later device.
        if (index >= 0)
            tabs->removeTab(index);
        return false;
    }
    if (index < 0)
        tabs->insertTab(mColorTabIndex, mWidgets.colorPage, mColorTabTitle);
    mWidgets.rangePanel->setVisible(range);
    mWidgets.separator->setVisible(range && adjustment);
    mWidgets.adjustmentPanel->setVisible(adjustment);
    mWidgets.rangePanel->move(0, 0);
    mWidgets.separator->move(14, 209);
    // With a color range panel the adjustment panel starts at 210, just below the separator at
    // 209; without one it moves up to 0.
    mWidgets.adjustmentPanel->move(0, range ? 210 : 0);
    return true;
}

void DeviceColorControls::loadPictures(const KivGstVideoDevice& device, Remembered& remembered)
{
    KivDeviceController& facade = mServices->facade();
    for (int i = 0; i < PictureCount; ++i) {
        const DialogPictureControl& control = kDialogPictures[size_t(i)];
        QSlider* slider = mWidgets.sliders[size_t(i)];
        QLabel* label = mWidgets.values[size_t(i)];
        int minimum = 0, maximum = 0, defaultValue = 0, step = 0;
        // A control whose range cannot be read is disabled and skipped, and it gets no stored
        // value.
        const bool ranged = (facade.*control.range)(device.getPath(), device.product, minimum, maximum, defaultValue, step);
        slider->setEnabled(ranged);
        label->setEnabled(ranged);
        if (!ranged)
            continue;
        // The range must be set before the value, because QSlider clamps a value to the range it
        // has at that moment.
        slider->setRange(minimum, maximum);
        slider->setSingleStep(step);
        int value = defaultValue;
        // Only a value really read from the device is stored. After a failed read the slider shows
        // the default, set again here in case the call changed the variable, and writeBack leaves
        // this control alone.
        if ((facade.*control.read)(device.getPath(), device.product, value))
            remembered.pictures[size_t(i)] = value;
        else
            value = defaultValue;
        slider->setValue(value);
        label->setText(QString::number(value));
    }
}

// Maps the device's value to the three buttons: 0 is full, 1 is standard and 2 is automatic.
void DeviceColorControls::loadColorRange(const KivGstVideoDevice& device, Remembered& remembered)
{
    DeviceDialogServices::COLOR_RANGE_FORMULA formula{};
    if (!mServices->getColorRange(device, formula)) {
        // With the range unknown the choice is blocked, and nothing is stored for writeBack.
        for (QRadioButton* button : {mWidgets.autoRange, mWidgets.standardRange, mWidgets.fullRange})
            button->setEnabled(false);
        qCritical() << Q_FUNC_INFO << "get color range failed!";
        return;
    }
    qDebug() << Q_FUNC_INFO << "color range:" << int(formula);
    const bool automatic = mServices->facade().isSupportAudoModeOfColorRange(device.getPath(), device.product);
    mWidgets.autoRange->setVisible(automatic);
    mWidgets.standardRange->setEnabled(true);
    mWidgets.fullRange->setEnabled(true);
    // Rows are 36 apart. Without the automatic button the other two move up one row, from 91 and
    // 127 to 55 and 91.
    mWidgets.standardRange->move(17, automatic ? 91 : 55);
    mWidgets.fullRange->move(17, automatic ? 127 : 91);
    int value = int(formula);
    if (value != 0 && value != 1) {
        // A value the buttons cannot show is replaced on the device by the model's default.
        value = automatic ? 2 : 1;
        mServices->setColorRange(device, DeviceDialogServices::COLOR_RANGE_FORMULA(value));
    }
    // Stored after the replacement, so writeBack puts back a value the buttons can show. A device
    // that reports 2 without supporting automatic mode is set to 1, and 1 is stored.
    remembered.colorRange = value;
    mWidgets.fullRange->setChecked(value == 0);
    mWidgets.standardRange->setChecked(value == 1);
    mWidgets.autoRange->setChecked(value == 2);
}

void DeviceColorControls::setColorRange(const KivGstVideoDevice& device,
                                        DeviceDialogServices::COLOR_RANGE_FORMULA formula)
{
    if (!mServices) {
        qCritical() << Q_FUNC_INFO << "Device Controller Not Found!";
        return;
    }
    KivDeviceController& facade = mServices->facade();
    // Automatic mode has a support check of its own: a device may take full and standard range and
    // still refuse 2.
    const bool supported = int(formula) == 2 ? facade.isSupportAudoModeOfColorRange(device.getPath(), device.product)
                                             : facade.isSupportColorRange(device.getPath(), device.product);
    if (!supported) {
        qCritical() << Q_FUNC_INFO << "not support color range!";
        return;
    }
    mServices->setColorRange(device, formula);
}

// Sets automatic range where the device supports it and standard range otherwise, then moves the
// buttons to match. The stored first value is not changed, so writeBack can still undo the reset.
void DeviceColorControls::resetColorRange(const KivGstVideoDevice& device)
{
    if (!mServices) {
        qCritical() << Q_FUNC_INFO << "Device Controller Not Found!";
        return;
    }
    KivDeviceController& facade = mServices->facade();
    if (!facade.isSupportColorRange(device.getPath(), device.product)) {
        qCritical() << Q_FUNC_INFO << "not support color range!";
        return;
    }
    const bool automatic = facade.isSupportAudoModeOfColorRange(device.getPath(), device.product);
    mServices->setColorRange(device, DeviceDialogServices::COLOR_RANGE_FORMULA(automatic ? 2 : 1));
    mWidgets.autoRange->setChecked(automatic);
    mWidgets.standardRange->setChecked(!automatic);
    mWidgets.fullRange->setChecked(false);
}

// Writes one control at once and shows the requested number beside its slider. An unsupported
// control changes neither the device nor the label.
void DeviceColorControls::writePicture(const KivGstVideoDevice& device, Picture picture, int value)
{
    if (!mServices) {
        qCritical() << Q_FUNC_INFO << "Device Controller Not Found!";
        return;
    }
    const DialogPictureControl& control = kDialogPictures[size_t(picture)];
    KivDeviceController& facade = mServices->facade();
    if (!(facade.*control.isSupported)(device.getPath(), device.product)) {
        qCritical() << Q_FUNC_INFO << "not support color adjustment!";
        return;
    }
    (facade.*control.write)(device.getPath(), device.product, value);
    mWidgets.values[size_t(picture)]->setText(QString::number(value));
}

// Moves each slider to the default reported with its range and skips controls without one. This
// method itself writes neither the device nor the value labels.
void DeviceColorControls::restorePictureDefaults(const KivGstVideoDevice& device)
{
    if (!mServices) {
        qCritical() << Q_FUNC_INFO << "Device Controller Not Found!";
        return;
    }
    KivDeviceController& facade = mServices->facade();
    if (!facade.isSupportColorAdjustment(device.getPath(), device.product)) {
        qCritical() << Q_FUNC_INFO << "not support color adjustment!";
        return;
    }
    for (int i = 0; i < PictureCount; ++i) {
        int minimum = 0, maximum = 0, defaultValue = 0, step = 0;
        if ((facade.*kDialogPictures[size_t(i)].range)(device.getPath(), device.product, minimum, maximum, defaultValue, step))
            mWidgets.sliders[size_t(i)]->setValue(defaultValue);
    }
}

void DeviceColorControls::setInputSource(const KivGstVideoDevice& device, KivGstDevice::INPUT_SOURCE input)
{
    if (mServices)
        mServices->facade().setInputSourceType(device.getPath(), device.product, input);
}

// Enables each slider by its own support check, while the restore button follows the check for
// color adjustment as a whole.
void DeviceColorControls::enablePictureControls(const KivGstVideoDevice& device)
{
    if (!mServices)
        return;
    KivDeviceController& facade = mServices->facade();
    for (int i = 0; i < PictureCount; ++i)
        mWidgets.sliders[size_t(i)]->setEnabled(
            (facade.*kDialogPictures[size_t(i)].isSupported)(device.getPath(), device.product));
    mWidgets.restore->setEnabled(facade.isSupportColorAdjustment(device.getPath(), device.product));
}

// Writes the stored values to every device visited, not just the one shown last. Values that were
// never read are empty and are skipped; the widgets are not updated.
void DeviceColorControls::writeBack()
{
    if (!mServices)
        return;
    KivDeviceController& facade = mServices->facade();
    // as_const keeps the loop from detaching a shared Qt container, which would copy it.
    for (const Remembered& remembered : std::as_const(mRemembered)) {
        const KivGstVideoDevice& device = remembered.device;
        for (int i = 0; i < PictureCount; ++i) {
            if (remembered.pictures[size_t(i)])
                (facade.*kDialogPictures[size_t(i)].write)(device.getPath(), device.product, *remembered.pictures[size_t(i)]);
        }
        if (remembered.colorRange)
            mServices->setColorRange(device, DeviceDialogServices::COLOR_RANGE_FORMULA(*remembered.colorRange));
        if (remembered.input)
            facade.setInputSourceType(device.getPath(), device.product, *remembered.input);
    }
}
