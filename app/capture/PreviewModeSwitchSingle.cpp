#include "capture/PreviewModeSwitch.h"

#include "capture/MainPage.h"

#include "foundation/MainWindow.h"
#include "models/AVSourceController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

namespace {

const char* const kRestoreSwitch = "void MainPage::changePreviewMode(PREVIEW_MODE)";
const char* const kSingleDeviceKey = "single_mode_device_id";
constexpr int kBusyDeviceWaitMs = 1000;
constexpr int kPendingSourcesWaitMs = 10000;
constexpr int kRestoreWaitPassMs = 100;

// The full-screen messages of single mode, with their English texts where no translation is loaded.
struct PreviewMessage {
    const char* titleKey;
    const char* title;
    const char* contentKey;
    const char* content;
};
const PreviewMessage kOccupiedMessage{
    "LAB_MESSAGE_DEVICE_OCCUPIED_TITLE", "Device Occupied", "LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT",
    "Device is being used by another\napplication, please close the \nconflicting application first."};
const PreviewMessage kNotExistMessage{
    "LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE", "No Device Detected", "LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT",
    "Make sure:\n1. The device is properly connected.\n2. The device is switched to PC Mode. (Grabix Go,Grabix Go "
    "Plus)"};

QString translated(const char* key, const char* english)
{
    const QString text = QCoreApplication::translate("MainPage", key);
    return text == QLatin1String(key) ? QString::fromUtf8(english) : text;
}

void processEventsFor(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kRestoreWaitPassMs);
}

} // namespace

PreviewModeSwitch::SwitchEnd PreviewModeSwitch::switchToSingleMode(QSettings& settings)
{
    if (m_page.m_graph && m_page.isPreviewing())
        m_page.stopPreview();
    hideSelectionAndMessage();
    m_page.m_scene->records().clear();
    if (m_page.m_listWidgetAVSource)
        m_page.m_listWidgetAVSource->clear();
    bool found = false;
    for (const QString& id : m_page.getVideoDeviceIdList()) {
        if (m_page.isKivDevice(id) && !m_page.isKivWebCamDevice(id)) {
            found = true;
            break;
        }
    }
    if (!found) {
        qDebug() << kRestoreSwitch << "Device Not Found!!!";
        hideSelectionAndMessage();
        m_page.changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_DEVICE_MISSING, true);
        return SwitchEnd::Leave;
    }
    m_page.loadAVSources();
    const QList<AVSource> loaded = m_page.m_scene->records();
    m_page.m_pendingAvSources = loaded;
    m_page.m_scene->records().clear();
    return restoreSingleDevice(settings, loaded);
}

PreviewModeSwitch::SwitchEnd PreviewModeSwitch::restoreSingleDevice(QSettings& settings, const QList<AVSource>& loadedScene)
{
    m_page.m_videoSource.deviceId = settings.value(QLatin1String(kSingleDeviceKey)).toString();
    m_page.m_videoSource.type = AVSource::VIDEO_DEVICE;
    qDebug() << kRestoreSwitch << "current video device" << m_page.m_videoSource.deviceId;
    const bool saved = findSavedSingleSource(m_page.m_videoSource.deviceId);
    m_page.reloadDeviceItem();
    int row = m_page.deviceRowOf(m_page.m_videoSource.deviceId);
    qDebug("%s restore single device id:%s index:%d is saved:%d", kRestoreSwitch, qUtf8Printable(m_page.m_videoSource.deviceId),
           row, saved ? 1 : 0);
    if (m_page.m_videoSource.deviceId.isEmpty()) {
        bool busy = false;
        if (!searchDefaultSingleDevice(busy, row)) {
            leaveSingleMode(busy, loadedScene, false);
            return SwitchEnd::Leave;
        }
        settings.setValue(QLatin1String(kSingleDeviceKey), m_page.m_videoSource.deviceId);
    } else if (row < 0) {
        leaveSingleMode(false, loadedScene, false);
        return SwitchEnd::Leave;
    } else if (!m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, m_page.m_videoSource.deviceId, true)) {
        qDebug() << kRestoreSwitch << "1. device is occupied";
        leaveSingleMode(true, loadedScene, true);
        return SwitchEnd::Leave;
    }
    const QString id = m_page.m_videoSource.deviceId;
    if (!m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, true)) {
        qDebug() << kRestoreSwitch << "2. device is occupied";
        leaveSingleMode(true, loadedScene, true);
        return SwitchEnd::Leave;
    }
    if (m_page.m_mainWindow && m_page.m_mainWindow->isClosing()) {
        qCritical() << kRestoreSwitch << "main window is closed!";
        return SwitchEnd::Leave;
    }
    if (saved) {
        qDebug() << kRestoreSwitch << "has saved device configuration and index of device is" << row;
    } else {
        qDebug() << kRestoreSwitch << "cannot find device's configuration.";
        m_page.m_videoSource = m_page.getDefaultParameterOfVideoDevice(id);
    }
    m_page.updateCurrentRecordDeviceId(id);
    if (m_page.m_listDevice1 && row < m_page.m_listDevice1->count())
        m_page.m_listDevice1->setCurrentRow(row);
    const KivGstVideoDevice device = m_page.getVideoDeviceById(id);
    dropOtherCaptureDevices(id);
    return startSingleGraph(device, row);
}

bool PreviewModeSwitch::findSavedSingleSource(const QString& rememberedId)
{
    for (int i = 0; i < m_page.m_pendingAvSources.size(); ++i) {
        const AVSource& entry = m_page.m_pendingAvSources[i];
        qDebug() << kRestoreSwitch << "index:" << i << "device id:" << entry.deviceId << "device type:" << entry.type;
        if (entry.type != AVSource::VIDEO_DEVICE || entry.deviceId != rememberedId)
            continue;
        qDebug() << kRestoreSwitch << "change to video device" << entry.title;
        m_page.m_videoSource = m_page.m_pendingAvSources.takeAt(i);
        const KivGstVideoDevice device = m_page.getVideoDeviceById(rememberedId);
        if (device.id.isEmpty()) {
            qDebug() << kRestoreSwitch << "video deivce(" << m_page.m_videoSource.title << ") not exist!";
            m_page.m_videoSource = AVSource();
            return false;
        }
        qDebug() << kRestoreSwitch << "check audio device if exist at listWillAddPipelineSource";
        addCompanionAudioSources(device.masterId, true);
        return true;
    }
    return false;
}

// With onlyMissing, nothing is added once any companion input is in the pending list already;
// otherwise each companion input is added unless its own id is there.
void PreviewModeSwitch::addCompanionAudioSources(const QString& masterId, bool onlyMissing)
{
    const QList<KivGstAudioDevice> companions = m_page.getAudioDeviceByMasterId(masterId);
    if (onlyMissing) {
        for (const KivGstAudioDevice& audio : companions) {
            if (AVSourceController::findIndexByDeviceID(m_page.m_pendingAvSources, audio.id, false) >= 0) {
                qDebug() << kRestoreSwitch << "audio device exist!";
                return;
            }
        }
        qDebug() << kRestoreSwitch << "if audio device not found, adding new audio source to listWillAddPipelineSource";
    }
    for (const KivGstAudioDevice& audio : companions) {
        const int index = AVSourceController::findIndexByDeviceID(m_page.m_pendingAvSources, audio.id, false);
        if (!onlyMissing && index >= 0) {
            qDebug() << kRestoreSwitch << "audio device exist at av sources list, index:" << index;
            continue;
        }
        appendAudioSource(audio, true);
    }
}

bool PreviewModeSwitch::searchDefaultSingleDevice(bool& busy, int& row)
{
    for (const QString& id : m_page.getVideoDeviceIdList()) {
        if (!m_page.isKivDevice(id) || m_page.isKivWebCamDevice(id))
            continue;
        if (!m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, false)) {
            qDebug() << kRestoreSwitch << "Waiting for device redeay";
            processEventsFor(kBusyDeviceWaitMs);
            if (!m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, false)) {
                busy = true;
                continue;
            }
        }
        busy = true;
        row = m_page.deviceRowOf(id);
        m_page.m_videoSource = m_page.getDefaultParameterOfVideoDevice(id);
        addCompanionAudioSources(m_page.m_videoSource.masterDeviceId, false);
        for (const QString& audioId : m_page.getAudioDeviceIdList()) {
            const KivGstAudioDevice audio = m_page.getAudioDeviceById(audioId);
            if (!audio.builtIn)
                continue;
            const int index = AVSourceController::findIndexByDeviceID(m_page.m_pendingAvSources, audio.id, false);
            if (index >= 0)
                qDebug() << kRestoreSwitch << "audio device exist at av sources list, index:" << index;
            else
                appendAudioSource(audio, false);
        }
        break;
    }
    return !m_page.m_videoSource.deviceId.isEmpty() && row >= 0;
}

void PreviewModeSwitch::leaveSingleMode(bool occupied, const QList<AVSource>& loadedScene, bool saveScene)
{
    // The loaded scene goes back in any case, so that the next switch never saves an empty one.
    m_page.m_scene->records() = loadedScene;
    if (saveScene)
        m_page.saveAVSources();
    m_page.changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_IDLE, true);
    if (m_page.m_btnFullscreen)
        m_page.m_btnFullscreen->setEnabled(false);
    const PreviewMessage& message = occupied ? kOccupiedMessage : kNotExistMessage;
    m_page.showFullscreenMessage(translated(message.titleKey, message.title), translated(message.contentKey, message.content));
}

void PreviewModeSwitch::showDeviceOccupiedMessage()
{
    m_page.showFullscreenMessage(translated(kOccupiedMessage.titleKey, kOccupiedMessage.title),
                          translated(kOccupiedMessage.contentKey, kOccupiedMessage.content));
}

void PreviewModeSwitch::dropOtherCaptureDevices(const QString& shownId)
{
    QStringList droppedAudio;
    for (const AVSource& entry : m_page.m_pendingAvSources) {
        if (entry.type != AVSource::VIDEO_DEVICE || entry.deviceId == shownId)
            continue;
        const KivGstVideoDevice other = m_page.getVideoDeviceById(entry.deviceId);
        for (const KivGstAudioDevice& audio : m_page.getAudioDeviceByMasterId(other.masterId))
            droppedAudio.append(audio.id);
    }
    QList<AVSource> kept;
    for (const AVSource& entry : m_page.m_pendingAvSources) {
        const bool otherVideo = entry.type == AVSource::VIDEO_DEVICE && entry.deviceId != shownId;
        const bool itsAudio =
            entry.type == AVSource::AUDIO_DEVICE && entry.isAutomaticAdd && droppedAudio.contains(entry.deviceId);
        if (!otherVideo && !itsAudio)
            kept.append(entry);
    }
    m_page.m_pendingAvSources = kept;
}

void PreviewModeSwitch::applyVrrSignal(const KivGstVideoDevice& device)
{
    bool locked = false;
    int w = 0;
    int h = 0;
    int r = 0;
    if (!m_page.deviceInputSignal(device.getPath(), device.product, locked, w, h, r) || !locked)
        return;
    qDebug() << kRestoreSwitch << "check signal state: width:" << w << "height:" << h << "frmerate:" << r;
    const QList<QSize> sizes = m_page.getSupportResolution(device.id, VIDEO_FORMAT_NV12);
    // Without any NV12 size the record keeps its confirmed capture settings.
    if (sizes.isEmpty())
        return;
    const QSize size = sizes.contains(QSize(w, h)) ? QSize(w, h) : sizes.first();
    KivGstFrameRate rate = m_page.convertFrameRate(device.id, VIDEO_FORMAT_NV12, size, r);
    if (rate.getFrameRateD() == 0) {
        qDebug() << kRestoreSwitch << "specific framerate not exist!";
        const QList<KivGstFrameRate> rates = m_page.getSupportFrameRate(device.id, size, VIDEO_FORMAT_NV12);
        if (rates.isEmpty())
            return;
        rate = rates.first();
    }
    m_page.m_videoSource.deviceSourceWidth = size.width();
    m_page.m_videoSource.deviceSourceHeight = size.height();
    m_page.m_videoSource.deviceSourceFormat = VIDEO_FORMAT_NV12;
    m_page.m_videoSource.deviceSourceFpsN = rate.getFrameRateN();
    m_page.m_videoSource.deviceSourceFpsD = rate.getFrameRateD();
    qDebug() << kRestoreSwitch << "modified state: format:" << VIDEO_FORMAT_NV12 << "width:" << w << "height:" << h
             << "frmerate:" << r;
}

PreviewModeSwitch::SwitchEnd PreviewModeSwitch::startSingleGraph(const KivGstVideoDevice& device, int row)
{
    Q_UNUSED(row);
    VIDEO_FORMAT format = VIDEO_FORMAT(m_page.m_videoSource.deviceSourceFormat);
    if (!m_page.comfirmVideoParameter(device.id, format, m_page.m_videoSource.deviceSourceWidth, m_page.m_videoSource.deviceSourceHeight,
                               m_page.m_videoSource.deviceSourceFpsN, m_page.m_videoSource.deviceSourceFpsD)) {
        qCritical() << kRestoreSwitch << "video parameter is unknow!";
        return SwitchEnd::Leave;
    }
    m_page.m_videoSource.deviceSourceFormat = format;
    qDebug() << kRestoreSwitch << "device format:" << format << "device width:" << m_page.m_videoSource.deviceSourceWidth
             << "device height:" << m_page.m_videoSource.deviceSourceHeight << "device fpsN:"
             << m_page.m_videoSource.deviceSourceFpsN << "device fpsD:" << m_page.m_videoSource.deviceSourceFpsD;
    if (m_page.isUsingVrrRecord())
        applyVrrSignal(device);
    m_page.startPreview(device.id, m_page.m_videoSource.deviceSourceWidth, m_page.m_videoSource.deviceSourceHeight,
                 m_page.m_videoSource.deviceSourceFpsN, m_page.m_videoSource.deviceSourceFpsD,
                 VIDEO_FORMAT(m_page.m_videoSource.deviceSourceFormat), VIDEO_DECODER(0));
    qDebug() << kRestoreSwitch << "Waiting for adding sources finished";
    QElapsedTimer waited;
    waited.start();
    while (m_page.m_graph && !m_page.m_pendingAvSources.isEmpty() && waited.elapsed() < kPendingSourcesWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kRestoreWaitPassMs);
    if (!m_page.m_graph) {
        qCritical() << kRestoreSwitch << "graph dosen't not exist.";
        return SwitchEnd::Leave;
    }
    if (!m_page.m_pendingAvSources.isEmpty()) {
        qCritical() << kRestoreSwitch << "timeout, run graph failed!!";
        m_page.displayFaqMsgBoxAndCloseAP();
        return SwitchEnd::Leave;
    }
    completeSingleStart(device);
    return SwitchEnd::Finish;
}

void PreviewModeSwitch::completeSingleStart(const KivGstVideoDevice& device)
{
    m_page.m_videoSource.srcId = m_page.m_captureSourceId;
    const int index = m_page.hasDeviceSourceSaved(m_page.m_videoSource);
    if (index < 0) {
        qCritical() << kRestoreSwitch << "add new source";
        m_page.m_scene->records().append(m_page.m_videoSource);
    } else {
        qCritical() << kRestoreSwitch << "has saved device source, replace source";
        m_page.m_scene->records()[index] = m_page.m_videoSource;
    }
    qDebug() << kRestoreSwitch << "avsource count:" << m_page.m_scene->records().size();
    m_page.saveAVSources();
    QSettings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat)
        .setValue(QLatin1String(kSingleDeviceKey), device.id);
    KivDeviceController::COLOR_RANGE_FORMULA formula{};
    if (device.product == KivGstDevice::PRODUCT_RT62 || device.product == KivGstDevice::PRODUCT_RT61) {
        if (!m_page.getColorRange(device.getPath(), device.product, formula))
            qCritical() << kRestoreSwitch
                        << (device.product == KivGstDevice::PRODUCT_RT62 ? "get RT62 Color Range failed"
                                                                         : "get RT61 Color Range failed");
        else if (!m_page.setColorRange(device.getPath(), device.product, formula))
            qWarning() << kRestoreSwitch << "set color range failed!";
    }
    m_page.restoreAllAudioSettings();
    if (m_page.m_chatRoomShown) {
        if (m_page.m_btnEditChatRoom)
            m_page.m_btnEditChatRoom->hide();
        if (m_page.m_widgetChatroomEnable)
            m_page.m_widgetChatroomEnable->hide();
        m_page.onBtnEnableFilterKeywordClicked(false);
    }
}
