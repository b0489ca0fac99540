#pragma once

#include <QList>
#include <QObject>

class KivGstRT62DeviceController;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

// The RT62 panel's Light tab: the card's own lighting effect, applied at once to the card and to
// the engine's start-up LED setting; brightness and palette colour are kept in the settings.
class SettingRt62LightTab : public QObject {
    Q_OBJECT

public:
    explicit SettingRt62LightTab(KivGstRT62DeviceController& controller);

    // Finds the tab's widgets; false (and nothing connected) when one is missing.
    bool bind(QWidget* root);
    // Fills the tab from the start-up setting and the settings; writes nothing.
    void load();

    void onRT62LedStartUpOpen();
    void onRT62LedStartUpClose();
    void onRT62LedStartUpModeCurrentIndexChanged(int index);
    void onRT62LedStartUpBrightnessChange(int value);
    void onRT62LedStartUpFrequencyChange(int value);
    void onRT62LedStartUpColorClicked(int colour);
    void onRT62LedStartUpReset();

private:
    void setRT62LedStartUp();
    void selectColour(int colour, bool store);
    void enableByLed(int led);
    void setColourButtonsEnabled(bool enabled);

    KivGstRT62DeviceController& controller;
    QRadioButton* rbLightOpen = nullptr;
    QRadioButton* rbLightClose = nullptr;
    QComboBox* cbMode = nullptr;
    QSlider* sliderBrightness = nullptr;
    QSlider* sliderFrequency = nullptr;
    QList<QPushButton*> colourButtons;
    // Changes the code makes to the widgets run no slot.
    bool filling = false;
};
