#include "capture/MainPage.h"

#include "capture/WidgetVideo.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/MainWindow.h"
#include "media/KivMediaGraph.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace {

constexpr int kPreviewRunWaitMs = 10000;
constexpr int kStopLockWaitMs = 5000;
constexpr int kOutputStopWaitMs = 5000;
constexpr int kSingleEventRoundMs = 100;
const char* const kFaqUrl = "https://www.brevant-nova.invalid/gaming/support_faq/brevant_nova#faq_part";

void writeCommon(const char* key, const QVariant& value)
{
    QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    settings.setValue(QLatin1String(key), value);
}

} // namespace

bool MainPage::startSinglePreviewByDeviceId(QString deviceId, int width, int height, int fpsN, int fpsD,
                                            VIDEO_FORMAT format, VIDEO_DECODER decoder)
{
    qDebug("%s, entry, devicid:%s, width:%d, height:%d, fpsN:%d, fpsD:%d, video format:%d, video decoder:%d",
           Q_FUNC_INFO, qPrintable(deviceId), width, height, fpsN, fpsD, int(format), int(decoder));
    if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
        qCritical() << Q_FUNC_INFO << "current is multiple preview mode.";
        return false;
    }
    changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_CHANGING, true);
    QListWidgetItem* row = nullptr;
    for (int i = 0; m_listDevice1 && i < m_listDevice1->count() && !row; ++i) {
        if (m_listDevice1->item(i)->data(Qt::UserRole).toString() == deviceId)
            row = m_listDevice1->item(i);
    }
    if (!row) {
        qCritical() << Q_FUNC_INFO << "item of list is not found!";
        changeState(PREVIEW_MODE_SINGLE, m_uiState.last(), true);
        return false;
    }
    const KivGstVideoDevice device = getVideoDeviceById(deviceId);
    prepareSingleScene(deviceId, device);
    if (isUsingVrrRecord())
        followVrrSignal(device, width, height, fpsN, fpsD, format);
    startPreview(deviceId, width, height, fpsN, fpsD, format, decoder);
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    if (!waitForGraphRun(kPreviewRunWaitMs)) {
        changeState(PREVIEW_MODE_SINGLE, getLastUiState(), true);
        return false;
    }
    changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_PREVIEW, true);
    m_listDevice1->setCurrentItem(row);
    fillSingleVideoSource(deviceId, row->text(), width, height, fpsN, fpsD, format);
    reapplyColorRange(deviceId, true);
    if (hasDeviceSourceSaved(m_videoSource) >= 0)
        updateVideoSourceToList(m_videoSource);
    else
        m_scene->records().append(m_videoSource);
    saveAVSources();
    writeCommon("single_mode_device_id", deviceId);
    restoreAllAudioSettings();
    qDebug() << Q_FUNC_INFO << "leave";
    return true;
}

// Waits, handling events, until the graph runs with no run pending. A graph that is gone or a
// run that does not come within the time is a failure.
bool MainPage::waitForGraphRun(int deadlineMs)
{
    QElapsedTimer waited;
    waited.start();
    while (m_graph && !(m_graph->isGraphRunning() && !m_graphStarting) && waited.elapsed() < deadlineMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSingleEventRoundMs);
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    if (!m_graph->isGraphRunning() || m_graphStarting) {
        qCritical() << Q_FUNC_INFO << "timeout, run graph failed!!";
        return false;
    }
    return true;
}

// The saved single scene, minus video devices and other devices' automatic audio, waits to be
// created after the capture source; a device new to the scene brings its own audio.
void MainPage::prepareSingleScene(const QString& deviceId, const KivGstVideoDevice& device)
{
    loadAVSources();
    AVSource probe;
    probe.type = AVSource::VIDEO_DEVICE;
    probe.deviceId = deviceId;
    probe.masterDeviceId = device.masterId;
    const bool saved = hasDeviceSourceSaved(probe) >= 0;
    m_pendingAvSources = m_scene->records();
    m_scene->records().clear();
    qDebug() << Q_FUNC_INFO << "remove all video device before start preview";
    for (int i = m_pendingAvSources.size() - 1; i >= 0; --i) {
        if (m_pendingAvSources[i].type != AVSource::VIDEO_DEVICE)
            continue;
        qDebug() << Q_FUNC_INFO << "remove video device:" << m_pendingAvSources[i].title;
        m_pendingAvSources.removeAt(i);
    }
    qDebug() << Q_FUNC_INFO << "try to find audio device that is added automatically.";
    for (int i = m_pendingAvSources.size() - 1; i >= 0; --i) {
        const AVSource& source = m_pendingAvSources[i];
        const bool otherDevice = getAudioDeviceById(source.deviceId).masterId != device.masterId;
        if (otherDevice && source.type == AVSource::AUDIO_DEVICE && source.isAutomaticAdd) {
            qDebug() << Q_FUNC_INFO << "remove audio device:" << source.title;
            m_pendingAvSources.removeAt(i);
        }
    }
    if (!saved)
        addDeviceAudio(device);
}

void MainPage::addDeviceAudio(const KivGstVideoDevice& device)
{
    for (const KivGstAudioDevice& audio : getAudioDeviceByMasterId(device.masterId)) {
        const bool listed = std::any_of(m_pendingAvSources.cbegin(), m_pendingAvSources.cend(), [&](const AVSource& s) {
            return s.type == AVSource::AUDIO_DEVICE && s.deviceId == audio.id;
        });
        if (listed) {
            qDebug() << Q_FUNC_INFO << "audio device has in avsource list";
            continue;
        }
        const AVSource source = audioDeviceSource(audio, true);
        const bool external = source.audioSubtype == AVSource::AUDIO_SUBTYPE_EXTERNAL;
        qDebug() << Q_FUNC_INFO << audio.id << (external ? "is external device!" : "is internal device!");
        m_pendingAvSources.append(source);
        qDebug() << Q_FUNC_INFO << "will be added source count:" << m_pendingAvSources.size();
    }
}

// With the variable refresh rate record profile the preview takes the live signal's format.
void MainPage::followVrrSignal(const KivGstVideoDevice& device, int& width, int& height, int& fpsN, int& fpsD,
                               VIDEO_FORMAT& format)
{
    bool locked = false;
    bool progressive = false;
    bool hdcp = false;
    int signalWidth = 0, signalHeight = 0, framerate = 0, sampleRate = 0, channels = 0;
    KivGstDeviceStates::VRR_TYPE vrr{};
    if (!getInputSignal(device.getPath(), device.product, locked, signalWidth, signalHeight, progressive, framerate,
                        sampleRate, channels, hdcp, vrr) ||
        !locked)
        return;
    qDebug() << Q_FUNC_INFO << "check signal state: width:" << signalWidth << "height:" << signalHeight
             << "frmerate:" << framerate;
    const QList<QSize> sizes = getSupportResolution(device.id, VIDEO_FORMAT_NV12);
    if (sizes.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "device offers no NV12 size; the requested format stays";
        return;
    }
    const QSize size = sizes.contains(QSize(signalWidth, signalHeight)) ? QSize(signalWidth, signalHeight) : sizes.first();
    KivGstFrameRate rate = convertFrameRate(device.id, VIDEO_FORMAT_NV12, size, framerate);
    if (rate.getFrameRateN() == 0 && rate.getFrameRateD() == 0) {
        qDebug() << Q_FUNC_INFO << "specific framerate not exist!";
        const QList<KivGstFrameRate> rates = getSupportFrameRate(device.id, size, VIDEO_FORMAT_NV12);
        if (rates.isEmpty()) {
            qWarning() << Q_FUNC_INFO << "device offers no frame rate at" << size << "; the requested format stays";
            return;
        }
        rate = rates.first();
    }
    format = VIDEO_FORMAT_NV12;
    width = size.width();
    height = size.height();
    fpsN = rate.getFrameRateN();
    fpsD = rate.getFrameRateD();
    qDebug() << Q_FUNC_INFO << "modified state: format:" << format << "width:" << width << "height:" << height
             << "fpsN:" << fpsN << "fpsD:" << fpsD;
}

void MainPage::fillSingleVideoSource(const QString& deviceId, const QString& title, int width, int height, int fpsN,
                                     int fpsD, VIDEO_FORMAT format)
{
    m_videoSource.type = AVSource::VIDEO_DEVICE;
    m_videoSource.deviceId = deviceId;
    m_videoSource.masterDeviceId = getVideoDeviceById(deviceId).masterId;
    m_videoSource.srcId = m_captureSourceId;
    m_videoSource.title = title;
    m_videoSource.deviceSourceWidth = width;
    m_videoSource.deviceSourceHeight = height;
    m_videoSource.deviceSourceFpsN = fpsN;
    m_videoSource.deviceSourceFpsD = fpsD;
    m_videoSource.deviceSourceFormat = format;
}

// The two models that keep a colour range apply the stored one again.
void MainPage::reapplyColorRange(const QString& deviceId, bool logFailure)
{
    const KivGstVideoDevice device = getVideoDeviceById(deviceId);
    if (device.product != KivGstDevice::PRODUCT_RT61 && device.product != KivGstDevice::PRODUCT_RT62)
        return;
    COLOR_RANGE_FORMULA range{};
    if (!getColorRange(device.getPath(), device.product, range)) {
        if (logFailure)
            qCritical() << Q_FUNC_INFO
                        << (device.product == KivGstDevice::PRODUCT_RT61 ? "get RT61 Color Range failed"
                                                                         : "get RT62 Color Range failed");
        return;
    }
    setColorRange(device.getPath(), device.product, range);
}

bool MainPage::stopPreview()
{
    qDebug() << "void MainPage::stopPreview()" << "entry";
    if (!m_deviceStateMutex.tryLock(kStopLockWaitMs)) {
        qDebug() << "void MainPage::stopPreview()" << "Leave, cannot get lock";
        return false;
    }
    stopDetection();
    qDebug() << Q_FUNC_INFO << "m_streamSinkId" << m_streamSinkId << "m_streaming" << (m_streaming ? "true" : "false");
    if (m_streamSinkId != -1 && m_streaming) {
        stopStreaming();
        waitOutput(m_streaming);
    }
    qDebug() << Q_FUNC_INFO << "m_recordSinkId" << m_recordSinkId << "m_recording" << (m_recording ? "true" : "false");
    if (m_recordSinkId != -1 && m_recording) {
        stopRecording();
        waitOutput(m_recording);
    }
    if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
        m_previousMiltiplePreviewResolution = QSize(0, 0);
        m_previousMiltiplePreviewFps = KivGstFrameRate();
        if (m_videoWidget) {
            m_videoWidget->hideBorder();
            m_videoWidget->hideCropBorder();
        }
        hideSourceMessage();
    }
    deleteGraph();
    InputSignalDetection::disconnectResults(this, detectionResults().mid(0, 3));
    m_deviceStateMutex.unlock();
    return true;
}

// Waits, handling events, until an output's flag clears, the graph is gone or the time is up.
bool MainPage::waitOutput(const bool& flag)
{
    qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
    QElapsedTimer waited;
    waited.start();
    while (flag && m_graph && waited.elapsed() < kOutputStopWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSingleEventRoundMs);
    return !flag;
}

void MainPage::displayFaqMsgBoxAndCloseAP()
{
    qCritical() << "void MainPage::displayFaqMsgBoxAndCloseAP()" << "entry";
    writeCommon("is_running_failed", true);
    const QString text = QStringLiteral("<html><head/><body><p></p><p><a href=\"%1\"><span style=\" "
                                        "text-decoration: underline; color:#3caafc;\">%2</span></a></p></body></html>")
                             .arg(QLatin1String(kFaqUrl), QCoreApplication::translate("QObject", "LAB_FAIL_DES02"));
    QMessageBox box(QMessageBox::Critical, QString(), text, QMessageBox::NoButton, nullptr);
    box.setTextFormat(Qt::RichText);
    box.setStyleSheet(QStringLiteral("background-color:#292929;\ncolor:#a1a1a1; font-size:14pt;\n"));
    QPushButton* ok = box.addButton(QCoreApplication::translate("QObject", "LAB_OK"), QMessageBox::AcceptRole);
    ok->setStyleSheet(QStringLiteral("color:#A1A1A1; background-color:#1D1D1D; border:1px solid #474747;"
                                     " border-radius:2px;"));
    KivTestAnswers::exec(box, "faq");
    if (m_mainWindow)
        m_mainWindow->close();
}
