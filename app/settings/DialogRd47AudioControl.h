#pragma once

#include "ui/KivDialog.h"

#include <QString>

#include <memory>

class KivDeviceManager;
class KivGstRD47DeviceController;
class QTimer;
class SettingsCapturePage;
class Ui_DialogRd47AudioControl;

// The RD47's own audio mix: which of its HDMI input, controller input and headset port are
// connected, and their volumes, written to the card while the user moves a slider.
class DialogRd47AudioControl : public KivDialog {
    Q_OBJECT

public:
    explicit DialogRd47AudioControl(QWidget* parent = nullptr);
    ~DialogRd47AudioControl() override;

    // Opens a controller of its own on the card behind the audio device, found among devices, and
    // starts polling.
    void initDevice(SettingsCapturePage* page, KivDeviceManager* devices, const QString& audioDeviceId);
    // Polls with the settings page's open controller, which stays the page's.
    void initDeviceByRD47Settings(SettingsCapturePage* page, const QString& deviceId, KivGstRD47DeviceController* rd47);
    void uninitDevice();
    QString audioDeviceId() const { return deviceId; }
    Ui_DialogRd47AudioControl* form() const { return ui.get(); }

public Q_SLOTS:
    void updateUi();
    void analogAudioInputSourceValueChanged(int value);
    void headsetVolumeValueChanged(int value);
    void microphoneVolumeValueChanged(int value);

private:
    struct Presence {
        bool hdmi = false;
        int hdmiVolume = 0;
        int lineInVolume = 0;
        int microphoneVolume = 0;
        int headphoneVolume = 0;
    };
    int findSourceId(const QString& id) const;
    void startPolling();
    void showPorts(const Presence& now);
    void showSliders(const Presence& now);
    // Reads the card's states into the presence flags; false, logged, when the card did not answer.
    bool readStates(bool* hdmi);

    std::unique_ptr<Ui_DialogRd47AudioControl> ui;
    SettingsCapturePage* mainPage = nullptr;
    QString deviceId;
    int sourceId = -1;
    KivGstRD47DeviceController* controller = nullptr;
    QTimer* pollTimer = nullptr;
    bool controllerBorrowed = false;
    bool lineInDetected = false;
    bool microphoneDetected = false;
};
