/*
 * Edits the RT62's light and sends the whole set of values to the card after a user's change. bind
 * must have returned true before the other methods run, since they use the widgets untested; load
 * then fills them from the controller and the settings file without sending. The handlers store a
 * changed brightness or colour first and then call setRT62LedStartUp, which reads those two back
 * from the file but takes mode and speed from the widgets. The filling flag and the signal
 * blockers keep changes made by the code itself away from the handlers.
 */
#include "settings/SettingRt62LightTab.h"

#include "device/controllers/KivGstRT62DeviceController.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "settings/SettingFormLookup.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>

#include <array>

namespace {

struct PaletteColour {
    const char* button;
    int red, green, blue;
};
// Palette colours 1 to 11, in the order of their buttons.
const std::array<PaletteColour, 11> kPalette{{
    {"btnColorBlack", 0, 0, 0}, {"btnColorRed", 255, 0, 0}, {"btnColorOrange", 255, 153, 0}, {"btnColorGreen", 0, 255, 0},
    {"btnColorTiffanyGreen", 0, 255, 162}, {"btnColorSkyBlue", 0, 255, 255}, {"btnColorNexusBlue", 0, 153, 255},
    {"btnColorBlue", 0, 0, 255}, {"btnColorPurple", 150, 0, 255}, {"btnColorMagenta", 255, 0, 255}, {"btnColorSakulaPink", 255, 125, 255},
}};
// Counted from 1 like the buttons: this is kPalette[7], (0, 0, 255), the same colour the fallbacks
// for an empty settings file give.
const int kBlue = 8;

// One row of cbMode: led is the number the controller takes, and the flags tell which controls the
// mode uses. Row 2 sends led 21 and uses all three; row 6 sends led 20 and uses the speed alone.
struct LightMode {
    const char* label;
    int led;
    bool brightness, speed, colour;
};
// The position in this table is both the combo box index and the item data. The test index > 1 in
// the mode handler and the row 6 in the reset depend on this order.
const std::array<LightMode, 7> kModes{{
    {"LAB_SET_MODE_OFF", 0, false, false, false},        {"LAB_SET_MODE_CONSTANT", 17, true, false, true},
    {"LAB_SET_MODE_BREATHE", 21, true, true, true},       {"LAB_SET_MODE_RAINBOW_BREATHE", 22, false, true, false},
    {"LAB_SET_MODE_BLINK", 18, true, true, true},         {"LAB_SET_MODE_RAINBOW_BLINK", 19, false, true, false},
    {"LAB_SET_MODE_WAVE", 20, false, true, false},
}};
const int kDefaultBrightness = 125;
const int kDefaultSpeed = 5;
const char* const kPlainLook = "QPushButton{background-color:#2a2a2a;border-radius:2px;}";
const char* const kChosenLook = "QPushButton{background-color:#604d4d;border:1px solid #ff9900;border-radius:2px;}";

QVariant stored(const char* key, int fallback)
{
    return QSettings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format()).value(key, fallback);
}

void store(const char* key, int value)
{
    QSettings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format()).setValue(key, value);
}

// Turns a led number into its row, such as 21 into 2. The result is -1 when no row has the number,
// so it must be checked before it is used as an index.
int modeOfLed(int led)
{
    for (size_t i = 0; i < kModes.size(); ++i) {
        if (kModes[i].led == led)
            return int(i);
    }
    return -1;
}

} // namespace

// The controller is borrowed and must outlive this tab.
SettingRt62LightTab::SettingRt62LightTab(KivGstRT62DeviceController& rt62) : controller(rt62) {}

bool SettingRt62LightTab::bind(QWidget* root)
{
    rbLightOpen = findFormWidget<QRadioButton>(root, "rbLightOpen");
    rbLightClose = findFormWidget<QRadioButton>(root, "rbLightClose");
    cbMode = findFormWidget<QComboBox>(root, "cbMode");
    sliderBrightness = findFormWidget<QSlider>(root, "sliderBrightness");
    sliderFrequency = findFormWidget<QSlider>(root, "sliderFrequency");
    // Buttons are added in palette order, so index i is colour i + 1 from here on. A missing one
    // ends bind before a signal is connected.
    for (const PaletteColour& colour : kPalette) {
        auto* button = findFormWidget<QPushButton>(root, colour.button);
        if (!button)
            return false;
        colourButtons.append(button);
    }
    if (!rbLightOpen || !rbLightClose || !cbMode || !sliderBrightness || !sliderFrequency)
        return false;
    // Wraps a slot so that it is skipped while filling is set. The flag is read on delivery, and
    // by then a queued signal may find it false again, so cbMode needs a signal blocker as well.
    auto unlessFilling = [this](auto slot) { return [this, slot](auto... args) { if (!filling) (this->*slot)(args...); }; };
    // toggled is emitted when a button goes off as well as on, so either handler can run for
    // either change. What is sent depends on rbLightOpen's state, not on which handler ran.
    connect(rbLightOpen, &QRadioButton::toggled, this, [this] {
        if (!filling)
            onRT62LedStartUpOpen();
    });
    connect(rbLightClose, &QRadioButton::toggled, this, [this] {
        if (!filling)
            onRT62LedStartUpClose();
    });
    connect(cbMode, &QComboBox::currentIndexChanged, this, unlessFilling(&SettingRt62LightTab::onRT62LedStartUpModeCurrentIndexChanged),
            Qt::QueuedConnection);
    connect(sliderBrightness, &QSlider::valueChanged, this, unlessFilling(&SettingRt62LightTab::onRT62LedStartUpBrightnessChange));
    connect(sliderFrequency, &QSlider::valueChanged, this, unlessFilling(&SettingRt62LightTab::onRT62LedStartUpFrequencyChange));
    for (int i = 0; i < colourButtons.size(); ++i)
        connect(colourButtons[i], &QPushButton::clicked, this, [this, i] { onRT62LedStartUpColorClicked(i + 1); }, Qt::QueuedConnection);
    // Unlike the widgets above, the reset button may be missing.
    if (auto* reset = findFormWidget<QPushButton>(root, "btnRT62LedRestore"))
        connect(reset, &QPushButton::clicked, this, &SettingRt62LightTab::onRT62LedStartUpReset, Qt::QueuedConnection);
    return true;
}

void SettingRt62LightTab::load()
{
    // The mode list reaches its slot queued: its changes made here are blocked, not just ignored.
    const QSignalBlocker modeBlocker(cbMode);
    filling = true;
    cbMode->clear();
    for (size_t i = 0; i < kModes.size(); ++i)
        cbMode->addItem(QCoreApplication::translate("SettingPage", kModes[i].label), int(i));
    // These starting values stand wherever the controller writes nothing to its reference
    // arguments.
    KivGstRT62DeviceController::LED led = KivGstRT62DeviceController::LED_0;
    int red = 0, green = 0, blue = 0, speed = kDefaultSpeed;
    controller.getStartUpLed(led, red, green, blue, speed);
    // getStartUpLed has no argument for the brightness, so it comes from the settings file.
    const int brightness = stored("Rt62LedStartUpColorBrightness", kDefaultBrightness).toInt();
    qDebug() << "void SettingRt62LightTab::load()" << "get StartUp Led:" << int(led) << "speed:" << speed;
    rbLightOpen->setChecked(led != 0);
    rbLightClose->setChecked(led == 0);
    cbMode->setEnabled(led != 0);
    // Led 20 selects row 6; a led without a row gives -1 and falls back to row 0.
    cbMode->setCurrentIndex(qMax(0, modeOfLed(led)));
    // The range is set before the value because a slider clamps: under Qt's default maximum of 99,
    // a brightness of 125 would end up as 99.
    sliderBrightness->setRange(0, 255);
    sliderBrightness->setSingleStep(1);
    sliderBrightness->setValue(brightness);
    int minimum = 0, maximum = 9, step = 1;
    controller.getLedSpeedRange(minimum, maximum, step);
    sliderFrequency->setRange(minimum, maximum);
    sliderFrequency->setSingleStep(step);
    sliderFrequency->setValue(speed);
    enableByLed(led);
    // The mark follows the stored colour, not the one read from the controller, because the colour
    // is sent with the brightness worked in: blue at 125 goes out as (0, 0, 125), which is no
    // palette entry. With nothing stored the fallbacks match entry 7, so chosen becomes 8. Without
    // a match it stays 0 and no button is marked.
    int chosen = 0;
    for (size_t i = 0; i < kPalette.size(); ++i) {
        if (kPalette[i].red == stored("Rt62LedStartUpColorRed", 0).toInt() && kPalette[i].green == stored("Rt62LedStartUpColorGreen", 0).toInt()
            && kPalette[i].blue == stored("Rt62LedStartUpColorBlue", 255).toInt())
            chosen = int(i) + 1;
    }
    // Opening the tab only shows what is set: the card and the start-up file are left as they are.
    selectColour(chosen, false);
    filling = false;
}

void SettingRt62LightTab::enableByLed(int led)
{
    // These are the leds whose rows in kModes have brightness and colour set, so a change to the
    // table's flags has to be made here too.
    const bool colourModes = led == 17 || led == 18 || led == 21;
    sliderBrightness->setEnabled(colourModes);
    sliderFrequency->setEnabled(led != 0 && led != 17);
    setColourButtonsEnabled(colourModes);
}

void SettingRt62LightTab::setColourButtonsEnabled(bool enabled)
{
    for (QPushButton* button : colourButtons)
        button->setEnabled(enabled);
}

void SettingRt62LightTab::selectColour(int colour, bool keep)
{
    for (int i = 0; i < colourButtons.size(); ++i)
        colourButtons[i]->setStyleSheet(QString::fromLatin1(i + 1 == colour ? kChosenLook : kPlainLook));
    // With keep false only the marks change. Colour 0 marks no button and stores nothing.
    if (!keep || colour < 1 || colour > int(kPalette.size()))
        return;
    const PaletteColour& chosen = kPalette[size_t(colour - 1)];
    store("Rt62LedStartUpColorRed", chosen.red);
    store("Rt62LedStartUpColorGreen", chosen.green);
    store("Rt62LedStartUpColorBlue", chosen.blue);
}

void SettingRt62LightTab::setRT62LedStartUp()
{
    using LED = KivGstRT62DeviceController::LED;
    // Off is sent as led 0 with zero values. The stored colour and brightness are left alone and
    // serve again when the light is turned on.
    if (!rbLightOpen->isChecked()) {
        qDebug() << "void SettingRt62LightTab::setRT62LedStartUp()" << "close led";
        controller.setStartUpLed(LED(0), 0, 0, 0, 0);
        controller.setLed(LED(0), 0, 0, 0, 0);
        return;
    }
    const int mode = cbMode->currentData().toInt();
    if (mode < 0 || mode >= int(kModes.size()))
        return;
    const int speed = sliderFrequency->value();
    const int brightness = stored("Rt62LedStartUpColorBrightness", kDefaultBrightness).toInt();
    // Stored orange (255, 153, 0) has hue 36 and full saturation, so a brightness of 125 sends
    // (125, 75, 0). hsvHue() is -1 for a colour without a hue, such as black, while fromHsv takes
    // 0 to 359, so 0 is used then.
    const QColor colour(stored("Rt62LedStartUpColorRed", 0).toInt(), stored("Rt62LedStartUpColorGreen", 0).toInt(),
                        stored("Rt62LedStartUpColorBlue", 255).toInt());
    // The brightness becomes the colour's HSV value; hue and saturation stay.
    const QColor sent = QColor::fromHsv(colour.hsvHue() < 0 ? 0 : colour.hsvHue(), colour.hsvSaturation(), brightness);
    qDebug() << "void SettingRt62LightTab::setRT62LedStartUp()" << "mode:" << mode << "brightness:" << brightness << "frequency:" << speed;
    const LED led = LED(kModes[size_t(mode)].led);
    // Both calls get the same values, so the start-up setting and the present light stay in step.
    controller.setStartUpLed(led, sent.red(), sent.green(), sent.blue(), speed);
    controller.setLed(led, sent.red(), sent.green(), sent.blue(), speed);
}

void SettingRt62LightTab::onRT62LedStartUpOpen()
{
    cbMode->setEnabled(true);
    KivGstRT62DeviceController::LED led = KivGstRT62DeviceController::LED_0;
    int red = 0, green = 0, blue = 0, speed = kDefaultSpeed;
    controller.getStartUpLed(led, red, green, blue, speed);
    const int mode = modeOfLed(led);
    if (mode >= 0) {
        // Unblocked, the new row would queue the mode handler, which puts brightness, speed and
        // colour back to their defaults.
        const QSignalBlocker modeBlocker(cbMode);
        cbMode->setCurrentIndex(mode);
        enableByLed(led);
    } else {
        // The reported led has no row: the chosen mode stays as it is and the controls are all
        // enabled.
        sliderBrightness->setEnabled(true);
        sliderFrequency->setEnabled(true);
        setColourButtonsEnabled(true);
    }
    setRT62LedStartUp();
}

// The controls are only disabled and keep their values.
void SettingRt62LightTab::onRT62LedStartUpClose()
{
    cbMode->setEnabled(false);
    sliderBrightness->setEnabled(false);
    sliderFrequency->setEnabled(false);
    setColourButtonsEnabled(false);
    setRT62LedStartUp();
}

void SettingRt62LightTab::onRT62LedStartUpModeCurrentIndexChanged(int index)
{
    if (index < 0)
        return;
    const LightMode& mode = kModes[size_t(qMin(index, int(kModes.size()) - 1))];
    sliderBrightness->setEnabled(mode.brightness);
    setColourButtonsEnabled(mode.colour);
    sliderFrequency->setEnabled(index > 1);
    // Each slider would send to the card by itself. With filling set they stay quiet, and the one
    // call at the end sends everything. The brightness is stored here because its own handler,
    // which normally does that, is skipped.
    filling = true;
    sliderBrightness->setValue(kDefaultBrightness);
    store("Rt62LedStartUpColorBrightness", kDefaultBrightness);
    sliderFrequency->setValue(kDefaultSpeed);
    filling = false;
    // Stores (0, 0, 255), which has to happen before setRT62LedStartUp reads the colour back.
    selectColour(kBlue, true);
    setRT62LedStartUp();
}

void SettingRt62LightTab::onRT62LedStartUpBrightnessChange(int value)
{
    // Stored first, because setRT62LedStartUp takes the brightness from the file and not from the
    // slider.
    store("Rt62LedStartUpColorBrightness", value);
    setRT62LedStartUp();
}

// The speed is not kept in the settings file: it is sent straight from the slider, and load asks
// the controller for it.
void SettingRt62LightTab::onRT62LedStartUpFrequencyChange(int)
{
    setRT62LedStartUp();
}

void SettingRt62LightTab::onRT62LedStartUpColorClicked(int colour)
{
    selectColour(colour, true);
    setRT62LedStartUp();
}

void SettingRt62LightTab::onRT62LedStartUpReset()
{
    // Without the blocker, the change to row 6 would queue the mode handler, which would later
    // choose and store blue.
    const QSignalBlocker modeBlocker(cbMode);
    filling = true;
    rbLightOpen->setChecked(true);
    rbLightClose->setChecked(false);
    // Row 6 is led 20, which uses the speed alone; brightness and colours are therefore disabled
    // below.
    cbMode->setCurrentIndex(6);
    cbMode->setEnabled(true);
    sliderBrightness->setValue(kDefaultBrightness);
    store("Rt62LedStartUpColorBrightness", kDefaultBrightness);
    sliderBrightness->setEnabled(false);
    sliderFrequency->setValue(kDefaultSpeed);
    sliderFrequency->setEnabled(true);
    setColourButtonsEnabled(false);
    // Takes the marks off but leaves the stored colour, which the final call still reads and
    // sends.
    selectColour(0, false);
    filling = false;
    setRT62LedStartUp();
}
