#include "capture/MainPage.h"

#include "capture/WidgetVideo.h"
#include "core/KivGstQWidgetRenderer.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "foundation/MainWindow.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSettings>

namespace {

const char* const kSingleScene = "single_default";
const char* const kMultipleScene = "multiple_default";
const char* const kRunningFailedKey = "is_running_failed";
const QSize kDefaultCanvas(1920, 1080);
const KivGstFrameRate kDefaultCanvasRate(30, 1);

} // namespace

bool MainPage::isDeviceAvailable(KivGstDevice::TYPE type, QString id, bool keepChecking)
{
    for (const AVSource& source : m_avSources) {
        if (source.srcId >= 0 && source.deviceId == id) {
            qDebug() << Q_FUNC_INFO << "device is using";
            return false;
        }
    }
    return KivDeviceManager::isDeviceAvailable(convertDeviceType(type), id, keepChecking);
}

void MainPage::loadAVSources()
{
    if (m_previewMode != PREVIEW_MODE_MULTIPLE && m_previewMode != PREVIEW_MODE_SINGLE) {
        qCritical() << Q_FUNC_INFO << "not preview mode:" << m_previewMode;
        return;
    }
    const bool multiple = m_previewMode == PREVIEW_MODE_MULTIPLE;
    m_avSources = m_avSourceController->loadAVSources(multiple, QLatin1String(multiple ? kMultipleScene : kSingleScene));
    m_avSourceController->resetZOrderOfSourceListByMin(m_avSources);
}

void MainPage::saveAVSources()
{
    const char* scene = m_previewMode == PREVIEW_MODE_SINGLE ? kSingleScene : kMultipleScene;
    if (!m_avSourceController->saveAVSourcesByName(QLatin1String(scene), m_avSources))
        qCritical() << Q_FUNC_INFO << "failed to save scene" << scene;
}

void MainPage::createAVSource(AVSource* source)
{
    if (!source || !createSource(source))
        qCritical() << Q_FUNC_INFO << "source was not requested";
}

bool MainPage::isAVSourceExist(AVSource& source)
{
    switch (source.type) {
    case AVSource::VIDEO_DEVICE:
        return !getVideoDeviceById(source.deviceId).id.isEmpty();
    case AVSource::AUDIO_DEVICE:
        return !getAudioDeviceById(source.deviceId).id.isEmpty();
    case AVSource::IMAGE:
    case AVSource::FILM:
        return QFileInfo::exists(source.filePath);
    default:
        return true;
    }
}

int MainPage::hasDeviceSourceSaved(AVSource source)
{
    for (int i = 0; i < m_avSources.size(); ++i) {
        if (m_avSources[i].type == source.type && m_avSources[i].deviceId == source.deviceId)
            return i;
    }
    return -1;
}

void MainPage::onSourceCreated(SOURCE_STATUS status, int id)
{
    KivMediaController::onSourceCreated(status, id);
    if (status != SOURCE_STATUS_SUCCESS) {
        qWarning("%s Failed to add source %d", Q_FUNC_INFO, id);
        m_waitingSourceStatus = false;
        return;
    }
    while (!m_pendingAvSources.isEmpty()) {
        int lowest = -1;
        for (int i = 0; i < m_pendingAvSources.size(); ++i) {
            if (lowest < 0 || m_pendingAvSources[i].zOrder < m_pendingAvSources[lowest].zOrder)
                lowest = i;
        }
        AVSource next = m_pendingAvSources.takeAt(lowest);
        if (!isAVSourceExist(next)) {
            m_avSources.append(next);
            continue;
        }
        m_waitingSourceStatus = true;
        createAVSource(&next);
        m_avSources.append(next);
        return;
    }
    m_waitingSourceStatus = false;
    if (!m_graph || m_graph->isGraphRunning() || m_graphStarting)
        return;
    ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    mixer.frameRate = getMiltiplePreviewFrameRate();
    m_graph->setVideoMixerOutputProperty(mixer);
    KivGstQWidgetRenderer renderer(m_videoWidget);
    if (!runGraph(&renderer)) {
        qCritical() << Q_FUNC_INFO << "call runGraph function failed!";
        displayFaqMsgBoxAndCloseAP();
    }
}

void MainPage::onGraphRan(RUN_GRAPH_STATUS status)
{
    KivMediaController::onGraphRan(status);
    if (status != RUN_GRAPH_STATUS_SUCCESS) {
        qCritical() << Q_FUNC_INFO << "return value is failed!";
        displayFaqMsgBoxAndCloseAP();
    }
}

void MainPage::updateListWidgetOfPipSrc()
{
    if (!m_listWidgetAVSource)
        return;
    m_listWidgetAVSource->clear();
    for (const AVSource& source : m_avSources) {
        if (source.type != AVSource::AUDIO_DEVICE)
            m_listWidgetAVSource->addItem(source.title);
    }
}

void MainPage::initVideoEffect()
{
    qDebug() << Q_FUNC_INFO << "entry";
}

void MainPage::reloadDeviceItem()
{
    m_deviceIds.clear();
    for (const QString& id : getVideoDeviceIdList()) {
        if (isKivDevice(id) && !isKivWebCamDevice(id))
            m_deviceIds.append(id);
    }
    if (!m_listDevice1)
        return;
    m_listDevice1->clear();
    for (const QString& id : m_deviceIds) {
        auto* item = new QListWidgetItem(getDeviceProductName(getVideoDeviceById(id)), m_listDevice1);
        item->setData(Qt::UserRole, id);
    }
}

int MainPage::deviceRowOf(const QString& id) const
{
    if (id.isEmpty())
        return -1;
    return int(m_deviceIds.indexOf(id));
}

void MainPage::restoreAllAudioSettings()
{
    qDebug() << Q_FUNC_INFO << "entry";
}

bool MainPage::isUsingVrrRecord()
{
    return false;
}

void MainPage::hideSourceMessage()
{
    if (m_videoWidget)
        m_videoWidget->setToolTip(QString());
}

void MainPage::showFullscreenMessage(QString title, QString content)
{
    qDebug() << Q_FUNC_INFO << title;
    if (m_labelNoDeviceDesc)
        m_labelNoDeviceDesc->setText(title + QLatin1Char('\n') + content);
}

void MainPage::displayFaqMsgBoxAndCloseAP()
{
    qCritical() << Q_FUNC_INFO << "the preview cannot run";
    QSettings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat).setValue(kRunningFailedKey, true);
    if (m_mainWindow)
        m_mainWindow->close();
}

QSize MainPage::getMiltiplePreviewResolution()
{
    return kDefaultCanvas;
}

KivGstFrameRate MainPage::getMiltiplePreviewFrameRate()
{
    return kDefaultCanvasRate;
}

void MainPage::resizeMiltipleAVSourceBySetting()
{
    if (m_previewMode != PREVIEW_MODE_MULTIPLE) {
        qDebug() << Q_FUNC_INFO << "current preview mode(" << m_previewMode << ") not multiple!";
        return;
    }
    qDebug() << Q_FUNC_INFO << "resolution & framerate not change";
}

void MainPage::onBtnEnableFilterKeywordClicked(bool enable)
{
    m_keywordEffectsEnabled = enable;
}

void MainPage::updateCurrentRecordDeviceId(const QString& id)
{
    QSettings recordSettings(MainWindow::getRecordSettingsFilePath(), QSettings::NativeFormat);
    recordSettings.setValue(QStringLiteral("CurrentDeviceId"), id);
}
