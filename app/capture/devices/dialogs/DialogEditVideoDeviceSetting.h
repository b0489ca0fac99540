/*
 * Edits a working copy of one AVSource and passes each choice on through the services, so changes
 * take effect before OK is pressed. A selection slot goes through beginSelection, disconnects the
 * widgets' signals, changes m_editedSource, refills the lists that depend on the choice, calls
 * updateSetting and connects the signals again. The dependency runs from device to decode format
 * to resolution to frame rate. RT61 devices have their own list fillers, driven by the live input
 * signal. Colour and analog-input slots bypass m_editedSource and go to m_colors, which Cancel
 * asks to write the old values back.
 */
#pragma once

#include "capture/devices/dialogs/DeviceColorControls.h"
#include "capture/devices/dialogs/DeviceDialogServices.h"
#include "capture/devices/dialogs/DeviceFormatLists.h"
#include "capture/devices/dialogs/DeviceSignalStatus.h"
#include "capture/devices/dialogs/VideoFormatLabels.h"
#include "models/AVSource.h"
#include "models/PreviewTypes.h"
#include "ui/KivDialog.h"

#include <QList>
#include <QMetaObject>

#include <memory>

class MainPage;
class Ui_DialogEditVideoDeviceSetting;

// The single-mode device's settings: device, title, capture format and the device's colour and
// analog input, each applied to the running preview at once; Cancel puts back what was there.
class DialogEditVideoDeviceSetting : public KivDialog {
    Q_OBJECT

public:
    DialogEditVideoDeviceSetting(MainPage* mainPage, QWidget* parent = nullptr);
    // With the services a test gives in place of the capture page's.
    DialogEditVideoDeviceSetting(std::unique_ptr<DeviceDialogServices> services, QWidget* parent = nullptr);
    ~DialogEditVideoDeviceSetting() override;

    void updateUi();
    void connectAllSignals();
    void disconnectAllSignals();
    void stateChanging(KIV_UI_STATE state);
    void enableAllUi();
    void disableAllUi();

    void updateRt61DecodeFormatComboBox(int width, int height, int framerate);
    void updateRt61ResolutionComboBox(int width, int height);
    void updateRt61FramerateComboBox();
    void updateDecodeFormatComboBox();
    void updateResolutionComboBox();
    void updateFramerateComboBox();

    QString convertVideoFormat2String(VIDEO_FORMAT format) const;
    void updateVideoFormatDescription(VIDEO_FORMAT format);
    VIDEO_FORMAT convertString2VideoFormat(const QString& text) const;
    void updateFrameRate(QString deviceId, VIDEO_FORMAT format, QSize size, int frameRate);
    // The slots call this after m_editedSource has its new values and while the widgets' signals
    // are still disconnected.
    void updateSetting();

    // The reference is into the dialog, so it must not outlive it; after Cancel it shows the
    // initial source again.
    const AVSource& editedSource() const { return m_editedSource; }

public Q_SLOTS:
    void on_cbDeviceCurrentIndexChanged(int index);
    void slTitleChange(QString value);
    void on_cbResolutionCurrentIndexChanged(int index);
    void on_cbFramerateCurrentIndexChanged(int index);
    void on_cbDecodeFormatCurrentIndexChanged(int index);
    void on_btnOkClicked();
    void on_btnCancelClicked();
    void on_radioButtonAutoRangeClicked();
    void on_radioButtonStandardRangeClicked();
    void on_radioButtonFullRangeClicked();
    void on_btnColorRangeResetClicked();
    void onColorBrightnessValueChanged(int value);
    void onColorContrastValueChanged(int value);
    void onColorSaturationValueChanged(int value);
    void onColorHueValueChanged(int value);
    void onColorAdjustRestore();
    void on_rbSVideoClicked();
    void on_rbComponentClicked();
    void on_updateInputSignalStatus(int srcId, int prod, bool lock, int width, int height, bool progressive,
                                    int framerate, int sampleRate, int channel, bool hdcp);

private:
    void setUpForm();
    // The common start of the four selection slots; false when nothing may change.
    bool beginSelection(const char* signature, int index);
    void fillDeviceList();
    void fillLists(const KivGstVideoDevice& device);
    void showNoSignal();
    bool readLockedSignal(const KivGstVideoDevice& device, DeviceInputSignal& signal);
    void switchToSavedSource(const QString& deviceId);
    void applyVrrRt61Signal(const KivGstVideoDevice& device, const DeviceInputSignal& signal);
    void refillRt61Lists(int width, int height, int frameRate);
    KivGstVideoDevice shownDevice();
    // Colour-range and signal-status slots work on this device, while the picture and analog-input
    // slots use shownDevice().
    KivGstVideoDevice editedDevice();
    bool optionListsShowValues() const;

    Ui_DialogEditVideoDeviceSetting* ui;
    MainPage* m_mainPage = nullptr;
    // Owned by the dialog. beginSelection, slTitleChange and the signal slot test it for null and
    // return early.
    std::unique_ptr<DeviceDialogServices> m_services;
    // Set in beginSelection; Cancel sends the initial source through updateSetting when this is
    // true.
    bool m_isSourceChanged = false;
    AVSource m_initialSource;
    // Replaced as a whole when the device changes and on Cancel, so no reference to one of its
    // fields should be taken as belonging to a fixed device.
    AVSource m_editedSource;
    QWidget* m_colorTab = nullptr;
    VideoFormatLabels m_labels;
    // Holds the last RT61 signal seen.
    std::unique_ptr<DeviceSignalStatus> m_status;
    std::unique_ptr<DeviceFormatLists> m_lists;
    std::unique_ptr<DeviceColorControls> m_colors;
    QList<QMetaObject::Connection> m_connections;
};
