#pragma once

#include "ui/KivDialog.h"

#include <memory>

class KivGstDeviceController;
class KivGstRD4XDeviceController;
class KivGstRM22DeviceController;
class KivGstWC07DeviceController;
class Ui_DialogRD47VideoSetting;

// Brightness, contrast, saturation and hue of an RD47, RM22 or WC07: shown from the device,
// changed on the sliders, and written only when the user confirms.
class DialogRD47VideoSetting : public KivDialog {
    Q_OBJECT

public:
    explicit DialogRD47VideoSetting(QWidget* parent = nullptr);
    ~DialogRD47VideoSetting() override;

    void initRD47VideoSource(KivGstRD4XDeviceController* controller);
    void initRM22VideoSource(KivGstRM22DeviceController* controller);
    void initWC07VideoSource(KivGstWC07DeviceController* controller);
    Ui_DialogRD47VideoSetting* form() const { return ui.get(); }

public Q_SLOTS:
    void onRD47ColorAdjustRestore();
    void on_btnRD47Cancel_clicked();
    void on_btnRD47Confirm_clicked();

private:
    struct Control {
        int defaultValue = 0;
        // Only a control whose range and value were read is shown enabled and written.
        bool read = false;
    };
    void bind(KivGstDeviceController* controller, int kind);
    void initUi();
    void initData();
    void showValue(int control, int value);

    std::unique_ptr<Ui_DialogRD47VideoSetting> ui;
    KivGstDeviceController* controller = nullptr;
    int sourceKind = -1;
    Control controls[4];
};
