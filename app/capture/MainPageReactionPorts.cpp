#include "capture/MainPageReactionPorts.h"

#include "capture/MainPage.h"
#include "capture/WidgetVideo.h"
#include "core/KivGstQWidgetRenderer.h"
#include "foundation/MainWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kAudioLevelIntervalMs = 100;

} // namespace

MainPageReactionPorts::MainPageReactionPorts(MainPage& page)
    : m_page(page)
{
}

// ---- Shared by the parts

PREVIEW_MODE MainPageReactionPorts::previewMode()
{
    return m_page.m_previewMode;
}

KIV_UI_STATE MainPageReactionPorts::uiState()
{
    return m_page.m_uiState.current();
}

KIV_UI_STATE MainPageReactionPorts::lastUiState()
{
    return m_page.m_uiState.last();
}

void MainPageReactionPorts::changeState(PREVIEW_MODE mode, KIV_UI_STATE state)
{
    m_page.changeState(mode, state, true);
}

void MainPageReactionPorts::setWaitingForSource(bool waiting)
{
    m_page.m_waitingForSource = waiting;
}

void MainPageReactionPorts::restoreAllAudioSettings()
{
    m_page.restoreAllAudioSettings();
}

void MainPageReactionPorts::saveScene()
{
    m_page.saveAVSources();
}

AVSource MainPageReactionPorts::currentSource()
{
    return m_page.m_videoSource;
}

void MainPageReactionPorts::setCurrentSource(const AVSource& source)
{
    m_page.m_videoSource = source;
}

QListWidget* MainPageReactionPorts::deviceListWidget()
{
    return m_page.m_listDevice1;
}

bool MainPageReactionPorts::stopPreview()
{
    return m_page.stopPreview();
}

void MainPageReactionPorts::disableFullscreenButton()
{
    if (m_page.m_btnFullscreen)
        m_page.m_btnFullscreen->setEnabled(false);
}

void MainPageReactionPorts::showDeviceOccupiedMessage()
{
    m_page.showDeviceOccupiedMessage();
}

bool MainPageReactionPorts::isClosing()
{
    return m_page.isMainWindowClosed();
}

// ---- Graph status

void MainPageReactionPorts::reportGraphFailure()
{
    m_page.displayFaqMsgBoxAndCloseAP();
}

void MainPageReactionPorts::fitPreviewToWindow()
{
    if (m_page.m_mainWindow)
        m_page.resizeVideoWidget(m_page.m_mainWindow->width(), m_page.m_mainWindow->height());
}

// A new detection thread and worker in place of any earlier ones; each finding is connected once.
void MainPageReactionPorts::startDetection()
{
    m_page.m_detection.start(&m_page, &m_page, MainPage::detectionResults());
}

void MainPageReactionPorts::startAudioMeters()
{
    if (m_page.m_timerAudioLevels)
        return;
    m_page.m_timerAudioLevels = new QTimer(&m_page);
    QObject::connect(m_page.m_timerAudioLevels, &QTimer::timeout, &m_page, &MainPage::onTimerUpdateMaxAudioLevels);
    m_page.m_timerAudioLevels->start(kAudioLevelIntervalMs);
}

void MainPageReactionPorts::setLastSourceStatus(int status)
{
    m_page.m_lastSourceStatus = status;
}

QList<AVSource> MainPageReactionPorts::takePendingSources()
{
    return std::exchange(m_page.m_pendingAvSources, {});
}

void MainPageReactionPorts::setPendingSources(const QList<AVSource>& sources)
{
    m_page.m_pendingAvSources = sources;
}

bool MainPageReactionPorts::hasPendingSources()
{
    return !m_page.m_pendingAvSources.isEmpty();
}

bool MainPageReactionPorts::sourceExists(AVSource& source)
{
    return m_page.isAVSourceExist(source);
}

bool MainPageReactionPorts::createSource(AVSource* source)
{
    return m_page.createAVSource(source);
}

void MainPageReactionPorts::refreshSourceList()
{
    m_page.updateListWidgetOfPipSrc();
}

KivGstFrameRate MainPageReactionPorts::canvasFrameRate()
{
    return m_page.getMiltiplePreviewFrameRate();
}

bool MainPageReactionPorts::runGraphOnPreview()
{
    KivGstQWidgetRenderer renderer(m_page.m_videoWidget);
    return m_page.runGraph(&renderer);
}

void MainPageReactionPorts::measurementSinkAdded(ADD_SINK_STATUS status, int id)
{
    m_page.KivMediaController::onSinkAdded(status, id);
}

void MainPageReactionPorts::measurementSinkDeleted(DELETE_SINK_STATUS status, int id)
{
    m_page.KivMediaController::onSinkDeleted(status, id);
}

GraphStatusHost::OutputSinks MainPageReactionPorts::outputSinks()
{
    OutputSinks sinks;
    sinks.recordSinkId = m_page.m_recordSinkId;
    sinks.streamSinkId = m_page.m_streamSinkId;
    sinks.bandwidthSinkId = m_page.m_bandwidthSinkId;
    sinks.measuringBandwidth = m_page.m_measuringBandwidth;
    sinks.streaming = m_page.m_streaming;
    sinks.streamWithRecord = m_page.m_checkBoxStreamWithRecord && m_page.m_checkBoxStreamWithRecord->isChecked();
    return sinks;
}

void MainPageReactionPorts::recordSinkGone()
{
    m_page.m_recordSinkId = -1;
    m_page.m_recording = false;
}

void MainPageReactionPorts::streamSinkGone()
{
    m_page.m_streamSinkId = -1;
    m_page.m_streaming = false;
}

void MainPageReactionPorts::bandwidthSinkGone()
{
    if (m_page.m_streamSinkId == m_page.m_bandwidthSinkId)
        m_page.m_streamSinkId = -1;
    m_page.m_bandwidthSinkId = -1;
}

void MainPageReactionPorts::startRecording()
{
    m_page.startRecording();
}

QString MainPageReactionPorts::temporaryFolder()
{
    return MainPage::applicationTempFolder();
}

// ---- Device plug

void MainPageReactionPorts::changePreviewMode(PREVIEW_MODE mode)
{
    m_page.changePreviewMode(mode);
}

bool MainPageReactionPorts::canChangeToSingleMode()
{
    return m_page.canChange2SinglePreviewMode();
}

bool MainPageReactionPorts::isStartingUp()
{
    return m_page.isMainWindowStartingUp();
}

bool MainPageReactionPorts::isWaitingForSource()
{
    return m_page.m_waitingForSource;
}

QListWidget* MainPageReactionPorts::sourceListWidget()
{
    return m_page.m_listWidgetAVSource;
}

WidgetVideo* MainPageReactionPorts::previewSurface()
{
    return m_page.m_videoWidget;
}

void MainPageReactionPorts::hideSourceMessage()
{
    m_page.hideSourceMessage();
}

void MainPageReactionPorts::showBorderOf(const AVSource& source)
{
    m_page.showBorderOf(source);
}

void MainPageReactionPorts::deviceUpdate()
{
    m_page.deviceUpdate();
}

void MainPageReactionPorts::setDeviceClock(const KivGstVideoDevice& device)
{
    m_page.m_deviceList->setDeviceClock(device);
}

void MainPageReactionPorts::resetDeviceSource(const AVSource& source)
{
    m_page.m_devicePlug->resetDeviceSource(source);
}

void MainPageReactionPorts::forgetCaptureSource()
{
    m_page.m_captureSourceId = -1;
}

bool MainPageReactionPorts::isDeviceAvailable(const QString& videoDeviceId)
{
    return m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, videoDeviceId, false);
}

void MainPageReactionPorts::startPreviewOf(const QString& deviceId)
{
    m_page.m_deviceList->startPreviewOf(deviceId);
}

bool MainPageReactionPorts::waitForSourceStatus()
{
    return m_page.waitForSourceStatus(true);
}

void MainPageReactionPorts::startEmptyCanvas()
{
    m_page.startPreviewEmpty(m_page.getMiltiplePreviewResolution(), m_page.getMiltiplePreviewFrameRate());
}

void MainPageReactionPorts::reapplyColorRange(const QString& deviceId)
{
    m_page.reapplyColorRange(deviceId, false);
}

// ---- Device list

QWidget* MainPageReactionPorts::noDevicePanel()
{
    return m_page.m_widgetNoDevice;
}

bool MainPageReactionPorts::isDeviceAvailable(const QString& videoDeviceId, bool keepChecking)
{
    return m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, videoDeviceId, keepChecking);
}

bool MainPageReactionPorts::hasGraph()
{
    return m_page.m_graph != nullptr;
}

void MainPageReactionPorts::setListedDevices(const QStringList& ids)
{
    m_page.m_deviceIds = ids;
}

void MainPageReactionPorts::setUpdateTipVisible(bool visible)
{
    m_page.setUpdateTipVisible(visible);
}

void MainPageReactionPorts::loadScene()
{
    m_page.loadAVSources();
}

int MainPageReactionPorts::savedSourceOf(const AVSource& source)
{
    return m_page.hasDeviceSourceSaved(source);
}

bool MainPageReactionPorts::startSinglePreview(const QString& deviceId, const AVSource& source)
{
    return m_page.startSinglePreviewByDeviceId(deviceId, source.deviceSourceWidth, source.deviceSourceHeight,
                                               source.deviceSourceFpsN, source.deviceSourceFpsD,
                                               VIDEO_FORMAT(source.deviceSourceFormat), VIDEO_DECODER_SOFTWARE);
}

void MainPageReactionPorts::followChosenDevice(const QString& deviceId)
{
    MainPage::updateCurrentRecordDeviceId(deviceId);
    m_page.setRecordVideoEncoderStatus(m_page.m_previewMode);
    m_page.changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
}

// ---- Input signal

bool MainPageReactionPorts::isRecording()
{
    return m_page.m_recording;
}

bool MainPageReactionPorts::isStreaming()
{
    return m_page.m_streaming;
}

void MainPageReactionPorts::stopRecording()
{
    m_page.stopRecording();
}

void MainPageReactionPorts::stopStreaming()
{
    m_page.stopStreaming();
}

void MainPageReactionPorts::editSource(AVSource& source)
{
    m_page.editAVSource(source);
}

void MainPageReactionPorts::restartSinglePreview(const QString& deviceId, int width, int height, int fpsN, int fpsD,
                                                 VIDEO_FORMAT format)
{
    m_page.startSinglePreviewByDeviceId(deviceId, width, height, fpsN, fpsD, format, VIDEO_DECODER_SOFTWARE);
}

bool MainPageReactionPorts::removeAudioSource(const AVSource& source)
{
    return m_page.removeAudioSource(source);
}

void MainPageReactionPorts::addSource(const AVSource& source)
{
    if (m_page.m_previewMode == PREVIEW_MODE_MULTIPLE)
        m_page.addAVSourceToMultipleMode(source);
    else
        m_page.addAVSourceToSingleleMode(source);
}

void MainPageReactionPorts::showSourceMessage(const QString& text)
{
    m_page.showSourceMessage(text);
}

void MainPageReactionPorts::showSingleModeWarning(const QString& text)
{
    m_page.showWC07MacrovisionWarningForSingleMode(text);
}

void MainPageReactionPorts::hideSingleModeWarning()
{
    m_page.hideWC07MacrovisionWarningForSingleMode();
}

// ---- Live edits

void MainPageReactionPorts::storeSource(const AVSource& source)
{
    m_page.storeAVSource(source);
}

// ---- Update prompts

QWidget* MainPageReactionPorts::tipWindow()
{
    if (m_page.m_mainWindow)
        return m_page.m_mainWindow;
    return m_page.m_widgetCaptureModeBar ? m_page.m_widgetCaptureModeBar->window() : nullptr;
}

void MainPageReactionPorts::requestLatestFirmwareVersion()
{
    m_page.requestLatestFirmwareVersion();
}

void MainPageReactionPorts::connectFirmwareQuery()
{
    QObject::connect(&m_page, &MainPage::queryDeviceFirmwareFinish, &m_page, &MainPage::onQueryDeviceFirmwareFinish,
                     Qt::QueuedConnection);
}

void MainPageReactionPorts::refreshUpgradeButton()
{
    if (m_page.m_mainWindow)
        m_page.m_mainWindow->updateAppUpgardeBtnState();
}
