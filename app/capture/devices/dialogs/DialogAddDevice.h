/*
 * Declares the dialog together with the state its source files share. A caller hands in a source
 * through setAVSource; from then on the slots, mostly by way of the helpers and editors, change
 * m_editedSource, while m_initialSource is what Cancel goes back to. m_isAddNewPip decides whether
 * a change is also sent on through m_services. The private Host base lets the format helper call
 * back into the dialog without seeing the rest of it.
 */
#pragma once

#include "capture/devices/dialogs/DeviceChoiceList.h"
#include "capture/devices/dialogs/DeviceColorControls.h"
#include "capture/devices/dialogs/DeviceDialogServices.h"
#include "capture/devices/dialogs/DeviceFormatChoice.h"
#include "capture/devices/dialogs/DeviceFormatLists.h"
#include "capture/devices/dialogs/DeviceSignalStatus.h"
#include "capture/devices/dialogs/VideoFormatLabels.h"
#include "models/AVSource.h"
#include "ui/KivDialog.h"

#include <QList>
#include <QMetaObject>
#include <QSize>

#include <memory>

class MainPage;
class QComboBox;
class SourceFaceEffectsEditor;
class SourceKeyingEditor;
class SourcePlacementEditor;
// Only declared here, so ui can be deleted only where ui_DialogAddDevice.h is included; this is
// why the destructor is defined in the source file.
class Ui_DialogAddDevice;

// Adds a capture device to the multiple-source canvas, or edits such a source: while editing each
// change reaches the canvas at once, while adding only the working copy changes until OK.
class DialogAddDevice : public KivDialog, private DeviceFormatChoice::Host {
    Q_OBJECT

public:
    explicit DialogAddDevice(QWidget* parent = nullptr);
    ~DialogAddDevice() override;

    // m_services starts out null, so until a source has been set the slots that need services have
    // to check for them.
    void setAVSource(AVSource source, MainPage* mainPage, bool isAdd, QSize canvasSize);
    // The same with the services a test gives in place of the capture page's.
    void setAVSource(AVSource source, std::unique_ptr<DeviceDialogServices> services, bool isAdd, QSize canvasSize);
    void setFaceEffectTab();

    // Put this before code that changes widgets and connectAllSignals after it. Otherwise setValue
    // or setCurrentIndex runs the slots as if the user had acted, which while editing can change
    // the source on the canvas.
    void disconnectAllSignals();
    void connectAllSignals();

    void updateDecodeFormatComboBox();
    void updateRt61DecodeFormatComboBox(int width, int height, int frameRate);
    void updateRt61FramerateComboBox();
    void updateRt61ResolutionComboBox(int width, int height);
    void updateResolutionComboBox();
    void updateFramerateComboBox();
    void updateFrameRate(QString deviceId, VIDEO_FORMAT format, QSize size, int frameRate);

    QString convertVideoFormat2String(VIDEO_FORMAT format) const;
    VIDEO_FORMAT convertString2VideoFormat(const QString& text) const;
    void updateVideoFormatDescription(VIDEO_FORMAT format);
    void updateCurrentSetting();
    // Appends one entry to the device list.
    void addDeviceItem(QString name);

    // Refers to the live working copy rather than a snapshot: it changes with later edits and is
    // valid only as long as the dialog. Copy it to keep the values.
    const AVSource& editedSource() const { return m_editedSource; }
    // The caller gets a plain pointer and does not take ownership.
    SourceKeyingEditor* keying() const { return m_keying; }

public Q_SLOTS:
    void on_cbDeviceCurrentIndexChanged(int index);
    void slTitleChange(QString title);
    void on_cbResolutionCurrentIndexChanged(int index);
    void on_cbFramerateCurrentIndexChanged(int index);
    void on_cbDecodeFormatCurrentIndexChanged(int index);
    void slXChange(int value);
    void slYChange(int value);
    void slWidthChange(int value);
    void slHeightChange(int value);
    void on_edXReturnPressed();
    void on_edYReturnPressed();
    void on_edWidthReturnPressed();
    void on_edHeightReturnPressed();
    void slTransparentcyChange(int value);
    void on_edTransparentcyReturnPressed();
    // The one slot whose name has the on_object_signal form that Qt connects by itself. Renaming
    // it, or giving another slot such a name, changes which connections exist before
    // connectAllSignals runs.
    void on_btnCropReset_clicked();
    void on_btnRotateLeftClicked();
    void on_btnRotateRightClicked();
    void on_btnRotateHorizontalClicked();
    void on_btnRotateVerticalClicked();
    void on_btnRotateResetClicked();
    void on_cbKeyingTypeCurrentIndexChanged(int index);
    void on_cbBackgroundColorCurrentIndexChanged(int index);
    void on_btnBackgroundColorClicked();
    void on_btnCaptureImageClicked();
    void on_sliderSmoothRangeChanged(int value);
    void on_edSmoothRangeReturnPressed();
    void on_sliderSimilarityChanged(int value);
    void on_edSimilarityReturnPressed();
    void on_sliderColorSpillChanged(int value);
    void on_edColorSpillReturnPressed();
    void on_btnKeyingEffectsResetClicked();
    void on_radioButtonAutoRangeClicked();
    void on_radioButtonStandardRangeClicked();
    void on_radioButtonFullRangeClicked();
    void on_btnColorRangeResetClicked();
    void on_btnOkClicked();
    void on_btnCancelClicked();
    void onTrackingMouseEvent();
    void onColorBrightnessValueChanged(int value);
    void onColorContrastValueChanged(int value);
    void onColorSaturationValueChanged(int value);
    void onColorHueValueChanged(int value);
    void onColorAdjustRestore();
    void onSkinFilterEnableChecked(bool enabled);
    void onSkinFilterSofteningSkinValueChanged(int value);
    void onSkinFilterWhiteningValueChanged(int value);
    void onSkinFilterComparePressed();
    void onSkinFilterCompareReleased();
    void onSkinFilterResetClicked();
    void slFlugencyChange(int value);
    void on_edFlugencyReturnPressed();
    void onFaceEffectTypeClicked(int id);
    void on_rbSVideoClicked();
    void on_rbComponentClicked();
    // Receives inputStatesUpdated from the services, not from a widget. Its parameters must stay
    // compatible with that signal, or the connect call does not compile.
    void on_updateInputSignalStatus(int srcId, int prod, bool lock, int width, int height, bool progressive,
                                    int framerate, int sampleRate, int channel, bool hdcp);

private:
    // Runs before setUpHelpers, which in turn ends by calling setUpEditors.
    void setUpForm();
    void setUpHelpers();
    void setUpEditors();
    void connectWidgetSignals();
    void connectEditingSignals();
    void loadSource(const AVSource& source, bool isAdd, QSize canvasSize);
    void fillListsOf(const KivGstVideoDevice& device);
    void fillRt61ByInputSignal(const KivGstVideoDevice& device);
    void loadInputSourceOnly(const KivGstVideoDevice& device);
    void restoreDeviceTabs();
    void fillDeviceFormats(const KivGstVideoDevice& device, bool busy);
    void followRt61SignalSize(const KivGstVideoDevice& device);
    void takePlacementFromForm();
    void fillEffects();
    // What the tabs change reaches the canvas while editing; adding keeps it for OK.
    void applyPlacement();
    void applyKeying();
    // Takes the service call as a member pointer. The record is passed by non-const reference, so
    // the call can also write into it.
    void applyWhileEditing(void (DeviceDialogServices::*call)(AVSource&));
    void takeWidgetsIntoSource();
    void restoreInitialSource();
    static void showArrowCursor();
    // What the format choices ask of the dialog.
    bool isAddingSource() const override { return m_isAddNewPip; }
    // Suspending is not counted: a single resumeReactions wires everything again, however many
    // suspensions came before it.
    void suspendReactions() override { disconnectAllSignals(); }
    void resumeReactions() override { connectAllSignals(); }
    void reconnectFormatList(QComboBox* list) override;
    void applyFormWhileEditing() override;
    void showNoSignal();
    void refillRt61Lists(int width, int height, int frameRate);
    void refreshOkButton() override;
    void showAddRefused();
    KivGstVideoDevice shownDevice();
    KivGstVideoDevice editedDevice();

    // Owned by the dialog and deleted in its destructor; the widgets it points to belong to the
    // dialog as child objects.
    Ui_DialogAddDevice* ui;
    MainPage* m_mainPage = nullptr;
    // Must stay as it was loaded, since restoreInitialSource sends it back to the canvas on
    // Cancel.
    AVSource m_initialSource;
    // The working copy, also handed to the format helpers in setUpHelpers. It is declared before
    // them and so outlives them, because members are destroyed in reverse order.
    AVSource m_editedSource;
    // True while adding: changes then stay in the working copy, OK puts the source on the canvas
    // and Cancel has nothing to restore.
    bool m_isAddNewPip = false;
    // Set at each change of the title that reaches slTitleChange, even one that empties the field.
    bool m_isChangeTitle = false;
    // The four tab pages, remembered by pointer because QTabWidget::removeTab does not delete a
    // page: the pointer stays valid while its tab is out, whereas tab indexes shift.
    QWidget* m_faceEffectTab = nullptr;
    QWidget* m_skinFilterTab = nullptr;
    QWidget* m_keyingEffectsTab = nullptr;
    QWidget* m_colorTab = nullptr;
    QSize m_canvasSize;
    // The position, background and effect tabs, over m_editedSource.
    SourcePlacementEditor* m_placement = nullptr;
    SourceKeyingEditor* m_keying = nullptr;
    SourceFaceEffectsEditor* m_effects = nullptr;

    // Declared before the helpers, so it is destroyed after them. DeviceSignalStatus keeps a plain
    // pointer to the services, so it has to be given the new one whenever this is replaced.
    std::unique_ptr<DeviceDialogServices> m_services;
    VideoFormatLabels m_labels;
    // The device combo, its used and held devices greyed out.
    std::unique_ptr<DeviceChoiceList> m_devices;
    // Has to stay above m_formats, which is constructed with a reference to it and must be
    // destroyed first.
    std::unique_ptr<DeviceFormatLists> m_lists;
    // The decode-format, resolution and frame-rate choices, with their guards.
    std::unique_ptr<DeviceFormatChoice> m_formats;
    // Holds the colour values read at fill, which Cancel writes back to their own device.
    std::unique_ptr<DeviceColorControls> m_colors;
    // Holds the last RT61 signal seen.
    std::unique_ptr<DeviceSignalStatus> m_status;
    // Handles of connections whose sender is not a widget of the form, at present the services'
    // signal. disconnectAllSignals cuts and clears them.
    QList<QMetaObject::Connection> m_connections;
};
