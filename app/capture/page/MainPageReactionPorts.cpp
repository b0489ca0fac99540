/*
 * Answers the questions and carries out the requests of the page's status, device, input-signal
 * and edit parts by reading page members or calling page operations. Apart from the page reference
 * the adapter holds no state, so a value set through one part is what another part reads next.
 * Calls about outputs go on to the record and stream panel, and a few reach the device list, the
 * plug handling or the scene changes through the page's pointers. Those pointers are mostly used
 * without a null test, so the page must have built these objects before a reaction arrives.
 */
#include "capture/page/MainPageReactionPorts.h"

#include "capture/page/MainPage.h"
#include "capture/parts/scene/SceneSourceChanges.h"
#include "controls/RecordStreamPanel.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "core/display/KivGstQWidgetRenderer.h"
#include "capture/page/PageWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

namespace {

// In milliseconds: at 100 the meter slot runs about 10 times a second.
constexpr int kAudioLevelIntervalMs = 100;

} // namespace

MainPage::ReactionPorts::ReactionPorts(MainPage& page)
    : m_page(page)
{
}

// ---- Shared by the parts

PREVIEW_MODE MainPage::ReactionPorts::previewMode()
{
    return m_page.m_previewMode;
}

KIV_UI_STATE MainPage::ReactionPorts::uiState()
{
    // The state machine is asked each time, so the answer is the state at the moment of the call.
    // A reaction that calls changeState() must ask again afterwards.
    return m_page.m_uiState.current();
}

KIV_UI_STATE MainPage::ReactionPorts::lastUiState()
{
    return m_page.m_uiState.last();
}

void MainPage::ReactionPorts::changeState(PREVIEW_MODE mode, KIV_UI_STATE state)
{
    // The third argument is the page's setCursor flag, fixed to true here. RecordStreamHost lets
    // its caller choose it.
    m_page.changeState(mode, state, true);
}

void MainPage::ReactionPorts::setWaitingForSource(bool waiting)
{
    // Read back by isWaitingForSource(), so the part that sets the flag and the part that tests it
    // need not know each other.
    m_page.m_waitingForSource = waiting;
}

void MainPage::ReactionPorts::restoreAllAudioSettings()
{
    m_page.restoreAllAudioSettings();
}

void MainPage::ReactionPorts::saveScene()
{
    m_page.saveAVSources();
}

AVSource MainPage::ReactionPorts::currentSource()
{
    // A copy of the page's source. Changes to it take effect only through setCurrentSource().
    return m_page.m_videoSource;
}

void MainPage::ReactionPorts::setCurrentSource(const AVSource& source)
{
    m_page.m_videoSource = source;
}

QListWidget* MainPage::ReactionPorts::deviceListWidget()
{
    return m_page.m_listDevice1;
}

bool MainPage::ReactionPorts::stopPreview()
{
    return m_page.stopPreview();
}

void MainPage::ReactionPorts::disableFullscreenButton()
{
    // Only ever disables the button, and does nothing when the page has none. Enabling it again is
    // not offered through this adapter.
    if (m_page.m_btnFullscreen)
        m_page.m_btnFullscreen->setEnabled(false);
}

void MainPage::ReactionPorts::showDeviceOccupiedMessage()
{
    m_page.showDeviceOccupiedMessage();
}

bool MainPage::ReactionPorts::isClosing()
{
    return m_page.isMainWindowClosed();
}

// ---- Graph status

void MainPage::ReactionPorts::reportGraphFailure()
{
    m_page.displayFaqMsgBoxAndCloseAP();
}

void MainPage::ReactionPorts::fitPreviewToWindow()
{
    // Uses the full width and height of the window's widget, and skips the resize while the page
    // has no main window.
    if (m_page.m_mainWindow)
        m_page.resizeVideoWidget(m_page.m_mainWindow->widget()->width(), m_page.m_mainWindow->widget()->height());
}

// A new detection thread and worker in place of any earlier ones; each finding is connected once.
void MainPage::ReactionPorts::startDetection()
{
    m_page.m_detection.start(&m_page, &m_page, MainPage::detectionResults());
}

void MainPage::ReactionPorts::startAudioMeters()
{
    // The timer's existence marks the meters as started, so a repeated call returns here and the
    // slot is not connected twice, which would run it twice per tick.
    if (m_page.m_timerAudioLevels)
        return;
    // The page is the timer's parent and deletes it, so this pointer needs no delete of its own.
    m_page.m_timerAudioLevels = new QTimer(&m_page);
    QObject::connect(m_page.m_timerAudioLevels, &QTimer::timeout, &m_page, &MainPage::onTimerUpdateMaxAudioLevels);
    m_page.m_timerAudioLevels->start(kAudioLevelIntervalMs);
}

void MainPage::ReactionPorts::setLastSourceStatus(int status)
{
    m_page.m_lastSourceStatus = status;
}

QList<AVSource> MainPage::ReactionPorts::takePendingSources()
{
    // Takes the list and leaves an empty one in a single step, so each batch is handed out once.
    // With three sources pending, the first call returns three, the next returns none, and
    // hasPendingSources() turns false in between.
    return std::exchange(m_page.m_pendingAvSources, {});
}

void MainPage::ReactionPorts::setPendingSources(const QList<AVSource>& sources)
{
    // Replaces the pending list and does not append, so sources still waiting are lost unless the
    // caller includes them.
    m_page.m_pendingAvSources = sources;
}

bool MainPage::ReactionPorts::hasPendingSources()
{
    return !m_page.m_pendingAvSources.isEmpty();
}

bool MainPage::ReactionPorts::sourceExists(AVSource& source)
{
    // The source is passed by non-const reference, so the caller should expect that the page can
    // write to it.
    return m_page.isAVSourceExist(source);
}

bool MainPage::ReactionPorts::createSource(AVSource* source)
{
    return m_page.createAVSource(source);
}

void MainPage::ReactionPorts::refreshSourceList()
{
    m_page.updateListWidgetOfPipSrc();
}

KivGstFrameRate MainPage::ReactionPorts::canvasFrameRate()
{
    return m_page.getMiltiplePreviewFrameRate();
}

bool MainPage::ReactionPorts::runGraphOnPreview()
{
    // The renderer wraps the preview widget and lives on the stack, so the pointer given to
    // runGraph() is valid only until this method returns.
    KivGstQWidgetRenderer renderer(m_page.m_videoWidget);
    return m_page.runGraph(&renderer);
}

void MainPage::ReactionPorts::measurementSinkAdded(ADD_SINK_STATUS status, int id)
{
    // The qualified name calls the KivMediaController version directly and bypasses any override
    // in the page. An unqualified call would be dispatched virtually and could lead back into the
    // page's own handling of the same event.
    m_page.KivMediaController::onSinkAdded(status, id);
}

void MainPage::ReactionPorts::measurementSinkDeleted(DELETE_SINK_STATUS status, int id)
{
    // Qualified for the same reason as in measurementSinkAdded().
    m_page.KivMediaController::onSinkDeleted(status, id);
}

GraphStatusHost::OutputSinks MainPage::ReactionPorts::outputSinks()
{
    // Collects ids and flags into one value, so a status reaction compares a sink id against a
    // fixed set. It is a snapshot: after a sink is added or removed, the caller has to ask again.
    OutputSinks sinks;
    const RecordStreamPanel& panel = *m_page.m_recordStream;
    sinks.recordSinkId = panel.recordSinkId();
    sinks.streamSinkId = panel.streamSinkId();
    sinks.bandwidthSinkId = panel.bandwidthSinkId();
    sinks.measuringBandwidth = panel.measuringBandwidth();
    sinks.streaming = panel.isStreaming();
    sinks.streamWithRecord = m_page.recordStreamPanel().streamingWithRecord();
    return sinks;
}

void MainPage::ReactionPorts::recordSinkGone()
{
    // This and the next three notices go straight to the panel, which also supplies the ids in
    // outputSinks(), so the panel stays the one place that tracks its sinks.
    m_page.m_recordStream->recordSinkGone();
}

void MainPage::ReactionPorts::recordFailed()
{
    m_page.m_recordStream->recordFailed();
}

void MainPage::ReactionPorts::streamSinkGone()
{
    m_page.m_recordStream->streamSinkGone();
}

void MainPage::ReactionPorts::bandwidthSinkGone()
{
    m_page.m_recordStream->bandwidthSinkGone();
}

void MainPage::ReactionPorts::dropRefusedAudioInput(int sourceId)
{
    // Handled by the page's scene changes object, since the refused input is a source of the scene
    // and not an output of the panel.
    m_page.m_sceneChanges->dropRefusedAudioInput(sourceId);
}

void MainPage::ReactionPorts::startRecording()
{
    m_page.recordStreamPanel().startRecording();
}

QString MainPage::ReactionPorts::temporaryFolder()
{
    return MainPage::applicationTempFolder();
}

// ---- Device plug

void MainPage::ReactionPorts::changePreviewMode(PREVIEW_MODE mode)
{
    m_page.changePreviewMode(mode);
}

bool MainPage::ReactionPorts::canChangeToSingleMode()
{
    return m_page.canChange2SinglePreviewMode();
}

bool MainPage::ReactionPorts::isStartingUp()
{
    return m_page.isMainWindowStartingUp();
}

bool MainPage::ReactionPorts::isWaitingForSource()
{
    return m_page.m_waitingForSource;
}

QListWidget* MainPage::ReactionPorts::sourceListWidget()
{
    return m_page.m_listWidgetAVSource;
}

WidgetVideo* MainPage::ReactionPorts::previewSurface()
{
    return m_page.m_videoWidget;
}

void MainPage::ReactionPorts::hideSourceMessage()
{
    m_page.hideSourceMessage();
}

void MainPage::ReactionPorts::showBorderOf(const AVSource& source)
{
    m_page.showBorderOf(source);
}

void MainPage::ReactionPorts::deviceUpdate()
{
    m_page.deviceUpdate();
}

void MainPage::ReactionPorts::setDeviceClock(const KivGstVideoDevice& device)
{
    // Goes to the device list part. Device parts reach one another through this adapter and the
    // page, not by direct pointers.
    m_page.m_deviceList->setDeviceClock(device);
}

void MainPage::ReactionPorts::resetDeviceSource(const AVSource& source)
{
    // Lets the parts behind this adapter use the reset that belongs to the plug handling.
    m_page.m_devicePlug->resetDeviceSource(source);
}

void MainPage::ReactionPorts::forgetCaptureSource()
{
    // -1 marks that there is no capture source. Only the remembered id is cleared; nothing is
    // stopped or removed here.
    m_page.m_captureSourceId = -1;
}

bool MainPage::ReactionPorts::isDeviceAvailable(const QString& videoDeviceId)
{
    // The short form fixes the device type to video source and keepChecking to false. The overload
    // further down has the same type but leaves keepChecking to the caller.
    return m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, videoDeviceId, false);
}

void MainPage::ReactionPorts::startPreviewOf(const QString& deviceId)
{
    m_page.m_deviceList->startPreviewOf(deviceId);
}

bool MainPage::ReactionPorts::waitForSourceStatus()
{
    return m_page.waitForSourceStatus(true);
}

void MainPage::ReactionPorts::startEmptyCanvas()
{
    // The empty canvas takes the multiple preview's own resolution and frame rate, the same rate
    // canvasFrameRate() reports.
    m_page.startPreviewEmpty(m_page.getMiltiplePreviewResolution(), m_page.getMiltiplePreviewFrameRate());
}

void MainPage::ReactionPorts::reapplyColorRange(const QString& deviceId)
{
    m_page.reapplyColorRange(deviceId, false);
}

// ---- Device list

QWidget* MainPage::ReactionPorts::noDevicePanel()
{
    return m_page.m_widgetNoDevice;
}

bool MainPage::ReactionPorts::isDeviceAvailable(const QString& videoDeviceId, bool keepChecking)
{
    return m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, videoDeviceId, keepChecking);
}

bool MainPage::ReactionPorts::hasGraph()
{
    // Tells only whether a graph object exists, not whether it is running.
    return m_page.m_graph != nullptr;
}

void MainPage::ReactionPorts::setListedDevices(const QStringList& ids)
{
    m_page.m_deviceIds = ids;
}

void MainPage::ReactionPorts::setUpdateTipVisible(bool visible)
{
    m_page.setUpdateTipVisible(visible);
}

void MainPage::ReactionPorts::loadScene()
{
    m_page.loadAVSources();
}

int MainPage::ReactionPorts::savedSourceOf(const AVSource& source)
{
    // The page's result is passed on as an int and not reduced to yes or no, so callers must not
    // treat it as a bool.
    return m_page.hasDeviceSourceSaved(source);
}

bool MainPage::ReactionPorts::startSinglePreview(const QString& deviceId, const AVSource& source)
{
    // Unpacks the size, frame rate and format kept in the source. The format is stored as a plain
    // number and cast back to the enum, so it must hold a valid VIDEO_FORMAT value. The software
    // decoder is fixed here.
    return m_page.startSinglePreviewByDeviceId(deviceId, source.deviceSourceWidth, source.deviceSourceHeight,
                                               source.deviceSourceFpsN, source.deviceSourceFpsD,
                                               VIDEO_FORMAT(source.deviceSourceFormat), VIDEO_DECODER_SOFTWARE);
}

void MainPage::ReactionPorts::followChosenDevice(const QString& deviceId)
{
    // The recording device id is updated first, so whatever the encoder refresh and the LED change
    // read about that device already belongs to the new choice.
    MainPage::updateCurrentRecordDeviceId(deviceId);
    m_page.setRecordVideoEncoderStatus(m_page.m_previewMode);
    m_page.changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
}

// ---- Input signal

bool MainPage::ReactionPorts::isRecording()
{
    // The page in turn asks the panel, so the answer is the panel's own and no second flag has to
    // be kept in step.
    return m_page.isRecording();
}

bool MainPage::ReactionPorts::isStreaming()
{
    return m_page.isStreaming();
}

void MainPage::ReactionPorts::stopRecording()
{
    m_page.stopRecording();
}

void MainPage::ReactionPorts::stopStreaming()
{
    m_page.stopStreaming();
}

void MainPage::ReactionPorts::editSource(AVSource& source)
{
    m_page.editAVSource(source);
}

void MainPage::ReactionPorts::restartSinglePreview(const QString& deviceId, int width, int height, int fpsN, int fpsD,
                                                 VIDEO_FORMAT format)
{
    // Same start as startSinglePreview(), but with size, rate and format given one by one, for
    // values that differ from those kept in the source. The start result is not passed back.
    m_page.startSinglePreviewByDeviceId(deviceId, width, height, fpsN, fpsD, format, VIDEO_DECODER_SOFTWARE);
}

bool MainPage::ReactionPorts::removeAudioSource(const AVSource& source)
{
    return m_page.removeAudioSource(source);
}

void MainPage::ReactionPorts::addSource(const AVSource& source)
{
    // The two modes have separate ways to add a source. Any mode other than multiple takes the
    // single-mode path.
    if (m_page.m_previewMode == PREVIEW_MODE_MULTIPLE)
        m_page.addAVSourceToMultipleMode(source);
    else
        m_page.addAVSourceToSingleleMode(source);
}

void MainPage::ReactionPorts::showSourceMessage(const QString& text)
{
    m_page.showSourceMessage(text);
}

void MainPage::ReactionPorts::showSingleModeWarning(const QString& text)
{
    // Single mode has its own warning, apart from showSourceMessage(). Each has its own hide call,
    // so hiding one does not call for the other to be hidden.
    m_page.showWC07MacrovisionWarningForSingleMode(text);
}

void MainPage::ReactionPorts::hideSingleModeWarning()
{
    m_page.hideWC07MacrovisionWarningForSingleMode();
}

// ---- Live edits

void MainPage::ReactionPorts::storeSource(const AVSource& source)
{
    // A different page operation from editSource() and saveScene(), so the three must not be
    // swapped for one another.
    m_page.storeAVSource(source);
}
