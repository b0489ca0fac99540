// Devices that go and come back: the change intake's forwards, the plug and unplug dispatch and
// the video and audio handlers, which keep a device's scene sources while it is away.
#include "capture/MainPage.h"

#include "capture/DeviceChangeIntake.h"
#include "capture/WidgetVideo.h"
#include "foundation/MainWindow.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

namespace {

// The longest time one round of event handling is given. The limit is checked between rounds, so a
// wait can run past it by about this much, or longer if a single handler is slow.
constexpr int kPlugWaitSliceMs = 100;
const char* const kPlugDisplayModeKey = "display_mode";

} // namespace

void MainPage::onDeviceUpdate(DEVICE_EVENT event, KivGstDevice::TYPE type, QString id)
{
    m_deviceChanges->report(event, type, id);
}

void MainPage::onTimerWaitingDeviceUpdateChange()
{
    m_deviceChanges->drain();
}

// The caller sets m_waitingForSource before its request and then calls this. False means only that
// the graph is gone; true covers both a report and a timeout. Events run meanwhile and may change
// the scene, so callers must not use references or indexes into the records from before the wait.
bool MainPage::waitForGraphReport(int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    // The graph is tested on each round because an event handled here may take it down.
    while (m_waitingForSource && m_graph && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPlugWaitSliceMs);
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    if (m_waitingForSource) {
        // A report that never came must not hold the next operation's wait.
        qDebug() << Q_FUNC_INFO << "time out!!!";
        m_waitingForSource = false;
    }
    return true;
}

void MainPage::onDevicePlugged(QString masterDeviceId)
{
    qDebug() << Q_FUNC_INFO << "entry, master device id:" << masterDeviceId << "AVSource count:"
             << m_scene->records().size();
    const QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    // A missing setting counts as 1. When the saved mode is single and the page is in the
    // missing-device state, the whole mode is started again, so the entries need no handling one
    // by one.
    if (settings.value(QLatin1String(kPlugDisplayModeKey), 1).toInt() == PREVIEW_MODE_SINGLE
        && m_uiState.current() == KIV_UI_STATE_DEVICE_MISSING) {
        changePreviewMode(PREVIEW_MODE_SINGLE);
        return;
    }
    // The video pass ends before the audio pass starts, so the device's video sources are back
    // first.
    for (const AVSource::SourceType type : {AVSource::VIDEO_DEVICE, AVSource::AUDIO_DEVICE}) {
        for (int i = 0; i < m_scene->records().size(); ++i) {
            // A copy, because the handlers below run events and may change the list; the size is
            // read again on each round for the same reason.
            const AVSource source = m_scene->records().at(i);
            if (type == AVSource::VIDEO_DEVICE)
                qDebug() << Q_FUNC_INFO << i << "AVSource master device id:" << source.masterDeviceId
                         << "type:" << source.type << "name:" << source.title << "source id:" << source.srcId;
            // An entry with an id of 0 or more still has its engine source and is skipped.
            if (source.masterDeviceId != masterDeviceId || source.type != type || source.srcId >= 0)
                continue;
            if (type == AVSource::VIDEO_DEVICE)
                onVideoDevicePlugged(source.deviceId);
            else
                onAudioDevicePlugged(source.deviceId);
        }
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

void MainPage::onDeviceUnplugged(QString masterDeviceId, bool isUsingNextDevice)
{
    qDebug() << Q_FUNC_INFO << "entry";
    for (const AVSource::SourceType type : {AVSource::VIDEO_DEVICE, AVSource::AUDIO_DEVICE}) {
        for (int i = 0; i < m_scene->records().size(); ++i) {
            const AVSource source = m_scene->records().at(i);
            // The source id is not tested here; the handlers themselves deal with entries that are
            // already at -1.
            if (source.masterDeviceId != masterDeviceId || source.type != type)
                continue;
            if (type == AVSource::VIDEO_DEVICE)
                onVideoDeviceUnplugged(source.deviceId, isUsingNextDevice);
            else
                onAudioDeviceUnplugged(source.deviceId);
        }
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

void MainPage::onVideoDevicePlugged(QString deviceId)
{
    qDebug() << Q_FUNC_INFO << "entry";
    const KivGstVideoDevice device = getVideoDeviceById(deviceId);
    // The device list and the clock are brought up to date in every mode and even during start-up;
    // only the preview work below depends on those.
    deviceUpdate();
    setDeviceClock(device);
    if (isMainWindowStartingUp()) {
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    // A canvas in the missing-device state is started again as a whole. During a mode change
    // nothing is done, and in the other states only this device's source is made again.
    if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
        const KIV_UI_STATE state = m_uiState.current();
        qDebug() << Q_FUNC_INFO << "check current ui statue" << state;
        if (state == KIV_UI_STATE_DEVICE_MISSING)
            restartPreviewMode(PREVIEW_MODE_MULTIPLE);
        else if (state != KIV_UI_STATE_CHANGING)
            replugCanvasSource(deviceId);
    } else if (m_previewMode == PREVIEW_MODE_SINGLE && m_uiState.current() == KIV_UI_STATE_DEVICE_MISSING
               && canChange2SinglePreviewMode()) {
        restartPreviewMode(PREVIEW_MODE_SINGLE);
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

void MainPage::restartPreviewMode(PREVIEW_MODE mode)
{
    // Both callers ask for the mode the page is already in, so the step through no mode makes it a
    // real change.
    changePreviewMode(PREVIEW_MODE_NONE);
    changePreviewMode(mode);
}

// The canvas source of a returning device is made again at its place; recording goes on.
void MainPage::replugCanvasSource(const QString& deviceId)
{
    qDebug() << Q_FUNC_INFO << "find device source in list";
    const int index = AVSourceController::findIndexByDeviceID(m_scene->records(), deviceId, true);
    if (index < 0)
        return;
    resetAVSource4Device(m_scene->records().at(index));
    // Looked up again because the reset may have moved, replaced or removed the entry; the first
    // index is not used after it.
    const int now = AVSourceController::findIndexByDeviceID(m_scene->records(), deviceId, true);
    if (now < 0)
        return;
    const AVSource entry = m_scene->records().at(now);
    relinkListItem(entry);
    // The current source is a separate copy. Without this it would keep the old source id, and
    // later edits would go to a source that no longer exists.
    if (m_videoSource.type == AVSource::VIDEO_DEVICE && m_videoSource.deviceId == deviceId) {
        qDebug() << Q_FUNC_INFO << "update current source";
        m_videoSource = entry;
    }
    showBorderOf(m_videoSource);
}

// The scene list's item of that source (found by creation time) takes its new source id.
void MainPage::relinkListItem(const AVSource& source)
{
    if (!m_listWidgetAVSource)
        return;
    for (int row = 0; row < m_listWidgetAVSource->count(); ++row) {
        QListWidgetItem* item = m_listWidgetAVSource->item(row);
        // Each item holds the source id and the creation time as two strings. The id changes and
        // the time stays: {"7", "1000"} becomes {"-1", "1000"} on unplugging and {"9", "1000"}
        // when the device returns as source 9. An item without a second string reads as time 0.
        const QStringList identity = item->data(Qt::UserRole).toStringList();
        const qint64 created = identity.value(1).toLongLong();
        qDebug("%s  index(%d) of list widget, source created time:%lld, createdTime of list:%lld", Q_FUNC_INFO, row,
               source.createdTime, created);
        if (created != source.createdTime)
            continue;
        item->setData(Qt::UserRole, QStringList{QString::number(source.srcId), QString::number(source.createdTime)});
        qDebug("%s find source at list index %d and change source id:%d", Q_FUNC_INFO, row, source.srcId);
        return;
    }
}

void MainPage::onVideoDeviceUnplugged(QString deviceId, bool isUsingNextDevice)
{
    qDebug() << Q_FUNC_INFO << "entry";
    qDebug() << Q_FUNC_INFO << "device plug out" << deviceId;
    qDebug() << Q_FUNC_INFO << "upadte device list";
    deviceUpdate();
    if (m_previewMode == PREVIEW_MODE_SINGLE) {
        // In single mode only the loss of the previewed device matters; for another device the
        // refreshed list is enough.
        if (m_videoSource.deviceId == deviceId)
            unplugSingleDevice(deviceId, isUsingNextDevice);
        return;
    }
    if (m_previewMode != PREVIEW_MODE_MULTIPLE) {
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    for (int i = 0; i < m_scene->records().size(); ++i) {
        const AVSource& source = m_scene->records().at(i);
        if (source.deviceId != deviceId || source.type != AVSource::VIDEO_DEVICE)
            continue;
        // Only the index is handed over. The reference above must not be used after this call, as
        // the wait inside it may change the list.
        if (!unplugCanvasSource(i))
            return;
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

// Takes the canvas source out of the graph; it stays in the scene with source id -1. False when
// the graph went away meanwhile.
bool MainPage::unplugCanvasSource(int index)
{
    // Copied, since the entry may move or vanish during the wait, and its id, time and device are
    // still needed afterwards.
    const AVSource copy = m_scene->records().at(index);
    // An entry already at -1 skips the deletion, but its list item and the border are still
    // brought up to date.
    if (copy.srcId != -1) {
        qDebug() << Q_FUNC_INFO << "delete source" << copy.title << "source id:" << copy.srcId;
        m_waitingForSource = true;
        deleteSource(copy.srcId);
        qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
        if (!waitForGraphReport(m_removalWaitMs))
            return false;
    }
    AVSource gone = copy;
    gone.srcId = -1;
    relinkListItem(gone);
    // Found again by its creation time: the list may have changed during the wait.
    const int now = AVSourceController::findIndexbySrcId(m_scene->records(), -1, copy.createdTime);
    // The entry may have been set to -1 during the wait, so that is tried first, and then the old
    // id. For a source 7 the search is for -1 and then for 7, both with the same creation time. If
    // neither is found, the entry is gone and nothing is written.
    const int at = now >= 0 ? now : AVSourceController::findIndexbySrcId(m_scene->records(), copy.srcId, copy.createdTime);
    if (at >= 0)
        m_scene->records()[at].srcId = -1;
    // The border, message and selection belong to the current source, so they stay when another
    // device is unplugged.
    if (m_videoSource.deviceId == copy.deviceId) {
        if (m_videoWidget)
            m_videoWidget->hideBorder();
        hideSourceMessage();
        if (m_listWidgetAVSource)
            m_listWidgetAVSource->clearSelection();
    }
    return true;
}

void MainPage::unplugSingleDevice(const QString& deviceId, bool isUsingNextDevice)
{
    Q_UNUSED(deviceId);
    qDebug() << Q_FUNC_INFO << "stop preview";
    stopPreview();
    // With the id cleared, a later click on the same device is not taken for a click on the
    // current one.
    m_videoSource.deviceId.clear();
    m_captureSourceId = -1;
    for (int i = 0; i < m_scene->records().size(); ++i) {
        qDebug() << Q_FUNC_INFO << "reset inedx:" << i << "of source list" << "from " << m_scene->records()[i].srcId
                 << "to -1";
        // The preview has stopped, so every entry loses its source id, the audio entries included.
        m_scene->records()[i].srcId = -1;
    }
    bool another = false;
    for (const QString& id : getVideoDeviceIdList())
        another = another || (isKivDevice(id) && !isKivWebCamDevice(id));
    // Both cases end in the missing-device state, which onDevicePlugged looks for to start single
    // mode again.
    if (!isUsingNextDevice || !another) {
        qDebug() << Q_FUNC_INFO << (isUsingNextDevice ? "device not found" : "not using next device!");
        changeState(m_previewMode, KIV_UI_STATE_DEVICE_MISSING, true);
        return;
    }
    qDebug() << Q_FUNC_INFO << "still has other device";
    changeState(m_previewMode, KIV_UI_STATE_IDLE, true);
    // True means that there is nothing more to do here; the occupied message follows only when no
    // listed device could be opened.
    if (moveToNextDevice())
        return;
    changeState(m_previewMode, KIV_UI_STATE_IDLE, true);
    if (m_btnFullscreen)
        m_btnFullscreen->setEnabled(false);
    qDebug() << Q_FUNC_INFO << "device is occupied";
    showDeviceOccupiedMessage();
}

// Starts single mode on the first listed capture device that can be opened; false when none can.
bool MainPage::moveToNextDevice()
{
    if (!m_listDevice1)
        return false;
    // The rows are current, because onVideoDeviceUnplugged rebuilds the list before it gets here.
    for (int row = 0; row < m_listDevice1->count(); ++row) {
        const QString id = m_listDevice1->item(row)->data(Qt::UserRole).toString();
        if (!isKivDevice(id) || isKivWebCamDevice(id))
            continue;
        if (!isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, false)) {
            qDebug() << Q_FUNC_INFO << "device id:" << id << " is not available";
            continue;
        }
        if (isMainWindowClosed()) {
            qCritical() << Q_FUNC_INFO << "main window is closed!";
            // True although nothing was started: a closing window must not show the occupied
            // message.
            return true;
        }
        startPreviewOf(id);
        return true;
    }
    return false;
}
