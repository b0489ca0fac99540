/*
 * Declares one object that implements five host interfaces, so each reacting part gets a narrow
 * view of the page while all of them act on the same page data. A part calls its own interface,
 * the override reads or changes the page, and the next part to ask sees the result. Where several
 * bases declare a function with the same signature, a single override here serves them all, so
 * changing it affects every part that uses it. The adapter stores nothing but the page reference.
 */
#pragma once

#include "capture/devices/CaptureDeviceList.h"
#include "capture/devices/DevicePlugHandling.h"
#include "capture/devices/DeviceSourceEdits.h"
#include "capture/parts/preview/GraphStatusReactions.h"
#include "capture/devices/InputSignalReactions.h"

#include "capture/page/MainPage.h"

// The capture page as its status, device, input-signal and live-edit parts see it: one adapter,
// since they share the page's mode, state, current source and scene.
class MainPage::ReactionPorts : public GraphStatusHost,
                              public DevicePlugHost,
                              public DeviceListHost,
                              public InputSignalHost,
                              public DeviceEditHost {
public:
    // Explicit, so a MainPage is not silently converted to an adapter. The page has to outlive the
    // object.
    explicit ReactionPorts(MainPage& page);

    // ---- Shared by the parts
    PREVIEW_MODE previewMode() override;
    // The present state, while lastUiState() gives the one the state machine reports as last. Both
    // are read live and may differ between two calls.
    KIV_UI_STATE uiState() override;
    KIV_UI_STATE lastUiState() override;
    void changeState(PREVIEW_MODE mode, KIV_UI_STATE state) override;
    void setWaitingForSource(bool waiting) override;
    void restoreAllAudioSettings() override;
    void saveScene() override;
    // Returned by value, so a part works on its own copy and writes it back with
    // setCurrentSource().
    AVSource currentSource() override;
    void setCurrentSource(const AVSource& source) override;
    QListWidget* deviceListWidget() override;
    bool stopPreview() override;
    void disableFullscreenButton() override;
    void showDeviceOccupiedMessage() override;
    bool isClosing() override;

    // ---- Graph status
    void reportGraphFailure() override;
    void fitPreviewToWindow() override;
    void startDetection() override;
    void startAudioMeters() override;
    void setLastSourceStatus(int status) override;
    // Empties the page's pending list as it returns it. Use hasPendingSources() to look without
    // taking.
    QList<AVSource> takePendingSources() override;
    void setPendingSources(const QList<AVSource>& sources) override;
    bool hasPendingSources() override;
    // Takes a non-const reference, unlike most source parameters here, so pass an object that may
    // be modified.
    bool sourceExists(AVSource& source) override;
    bool createSource(AVSource* source) override;
    void refreshSourceList() override;
    KivGstFrameRate canvasFrameRate() override;
    bool runGraphOnPreview() override;
    void measurementSinkAdded(ADD_SINK_STATUS status, int id) override;
    void measurementSinkDeleted(DELETE_SINK_STATUS status, int id) override;
    // A snapshot of the panel's sink ids and flags, to be fetched anew for each status event.
    OutputSinks outputSinks() override;
    void recordSinkGone() override;
    void recordFailed() override;
    void streamSinkGone() override;
    // The four notices ending here tell the panel about something that has already happened; they
    // are not requests to stop an output. Those are stopRecording() and stopStreaming().
    void bandwidthSinkGone() override;
    void startRecording() override;
    void dropRefusedAudioInput(int sourceId) override;
    QString temporaryFolder() override;

    // ---- Device plug
    void changePreviewMode(PREVIEW_MODE mode) override;
    bool canChangeToSingleMode() override;
    bool isStartingUp() override;
    bool isWaitingForSource() override;
    QListWidget* sourceListWidget() override;
    WidgetVideo* previewSurface() override;
    void hideSourceMessage() override;
    void showBorderOf(const AVSource& source) override;
    void deviceUpdate() override;
    void setDeviceClock(const KivGstVideoDevice& device) override;
    void resetDeviceSource(const AVSource& source) override;
    // Resets the remembered id to -1 and leaves the source itself alone.
    void forgetCaptureSource() override;
    // Equivalent to the two-argument overload with keepChecking false. Both must be overridden,
    // because a different parameter list makes a separate virtual function.
    bool isDeviceAvailable(const QString& videoDeviceId) override;
    void startPreviewOf(const QString& deviceId) override;
    bool waitForSourceStatus() override;
    void startEmptyCanvas() override;
    // Takes only the device id; the page's second argument is fixed to false in the definition.
    void reapplyColorRange(const QString& deviceId) override;

    // ---- Device list
    QWidget* noDevicePanel() override;
    bool isDeviceAvailable(const QString& videoDeviceId, bool keepChecking) override;
    // Lets a part test for a graph before it asks for work that needs one.
    bool hasGraph() override;
    void setListedDevices(const QStringList& ids) override;
    void setUpdateTipVisible(bool visible) override;
    void loadScene() override;
    int savedSourceOf(const AVSource& source) override;
    // Only the size, frame rate and format fields of the settings are used. The device comes from
    // deviceId, even if the settings name another.
    bool startSinglePreview(const QString& deviceId, const AVSource& settings) override;
    void followChosenDevice(const QString& deviceId) override;

    // ---- Input signal
    bool isRecording() override;
    bool isStreaming() override;
    void stopRecording() override;
    void stopStreaming() override;
    void editSource(AVSource& source) override;
    // Takes the new format as separate values, so a changed input signal can be applied without
    // first building a source.
    void restartSinglePreview(const QString& deviceId, int width, int height, int fpsN, int fpsD,
                              VIDEO_FORMAT format) override;
    bool removeAudioSource(const AVSource& source) override;
    // The preview mode at the time of the call decides how the source is added, so change the mode
    // before adding, not after.
    void addSource(const AVSource& source) override;
    void showSourceMessage(const QString& text) override;
    void showSingleModeWarning(const QString& text) override;
    void hideSingleModeWarning() override;

    // ---- Live edits
    void storeSource(const AVSource& source) override;

private:
    // A reference cannot be reseated, so one adapter serves one page for its whole life.
    MainPage& m_page;
};
