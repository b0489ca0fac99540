// Devices that go and come back: the plug and unplug dispatch and the video handlers.
#include "capture/devices/DevicePlugHandling.h"

#include "capture/parts/scene/CaptureScene.h"
#include "capture/devices/DeviceChangeIntake.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSettings>

namespace {

// Time budget of one processEvents call in waitForGraphReport, which looks again at the wait flag,
// the graph and the elapsed time between two calls.
constexpr int kPlugWaitSliceMs = 100;
const char* const kPlugDisplayModeKey = "display_mode";

} // namespace

// The host, controller and scene are held by reference and must outlive this object. The graph is
// kept as a function and asked for anew at each use, so a graph that is replaced or goes away
// during a wait is noticed instead of being reached through an old pointer.
DevicePlugHandling::DevicePlugHandling(DevicePlugHost& host, KivMediaController& devices, CaptureScene& scene,
                                       GraphAccess graph)
    : m_host(host)
    , m_devices(devices)
    , m_scene(scene)
    , m_graph(std::move(graph))
{
}

bool DevicePlugHandling::hasGraph(const char* signature)
{
    if (m_graph())
        return true;
    qCritical() << signature << "graph dosen't not exist.";
    return false;
}

// The caller sets the wait flag before it starts the graph operation, otherwise the loop ends at
// once. Other event handlers run inside this call, so scene indexes and references taken before it
// may no longer fit afterwards. True covers both a report that came and a wait that ran out; a
// caller that must tell them apart cannot do so from the result.
bool DevicePlugHandling::waitForGraphReport(int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (m_host.isWaitingForSource() && m_graph() && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPlugWaitSliceMs);
    // Tested before the flag, so a graph that went away gives false even if the flag was cleared
    // too. The flag is left as it is on this path.
    if (!m_graph()) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    if (m_host.isWaitingForSource()) {
        // A report that never came must not hold the next operation's wait.
        qDebug() << Q_FUNC_INFO << "time out!!!";
        m_host.setWaitingForSource(false);
    }
    return true;
}

// A device can have several scene records that share its master id. Those without an engine source
// are handed, by type, to the video or audio handler under their own device id.
void DevicePlugHandling::onDevicePlugged(const QString& masterDeviceId)
{
    qDebug() << Q_FUNC_INFO << "entry, master device id:" << masterDeviceId << "AVSource count:"
             << m_scene.sources().size();
    const QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    // A missing key reads as 1. When single mode is stored and the page shows the missing device,
    // changing the mode is the whole job and the scene records are not walked.
    if (settings.value(QLatin1String(kPlugDisplayModeKey), 1).toInt() == PREVIEW_MODE_SINGLE
        && m_host.uiState() == KIV_UI_STATE_DEVICE_MISSING) {
        m_host.changePreviewMode(PREVIEW_MODE_SINGLE);
        return;
    }
    // Two passes over the list put video before audio whatever the list order: with an audio
    // record at index 0 and a video record at index 1, index 1 is handled first.
    for (const AVSource::SourceType type : {AVSource::VIDEO_DEVICE, AVSource::AUDIO_DEVICE}) {
        for (int i = 0; i < m_scene.sources().size(); ++i) {
            // A copy, and the size is read again on each round, because the handlers called below
            // can change the scene list.
            const AVSource source = m_scene.sources().at(i);
            if (isVideoDeviceKind(type))
                qDebug() << Q_FUNC_INFO << i << "AVSource master device id:" << source.masterDeviceId
                         << "type:" << source.type << "name:" << source.title << "source id:" << source.srcId;
            // An id of 0 or more means the record still has its engine source. Of two matching
            // records with ids 4 and -1, only the second is plugged in again.
            if (source.masterDeviceId != masterDeviceId || source.type != type || source.srcId >= 0)
                continue;
            if (isVideoDeviceKind(type))
                onVideoDevicePlugged(source.deviceId);
            else
                onAudioDevicePlugged(source.deviceId);
        }
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

// Same two passes as for plugging, but the source id is not tested: a record already at -1 still
// reaches its handler, which then only tidies the page. The next-device choice matters to video
// alone.
void DevicePlugHandling::onDeviceUnplugged(const QString& masterDeviceId, bool isUsingNextDevice)
{
    qDebug() << Q_FUNC_INFO << "entry";
    for (const AVSource::SourceType type : {AVSource::VIDEO_DEVICE, AVSource::AUDIO_DEVICE}) {
        for (int i = 0; i < m_scene.sources().size(); ++i) {
            const AVSource source = m_scene.sources().at(i);
            if (source.masterDeviceId != masterDeviceId || source.type != type)
                continue;
            if (isVideoDeviceKind(type))
                onVideoDeviceUnplugged(source.deviceId, isUsingNextDevice);
            else
                onAudioDeviceUnplugged(source.deviceId);
        }
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

// The device list and the clock are brought up to date in every mode, even while the page starts
// up. Touching the preview is left for after the start.
void DevicePlugHandling::onVideoDevicePlugged(const QString& deviceId)
{
    qDebug() << Q_FUNC_INFO << "entry";
    const KivGstVideoDevice device = m_devices.getVideoDeviceById(deviceId);
    m_host.deviceUpdate();
    m_host.setDeviceClock(device);
    if (m_host.isStartingUp()) {
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    const PREVIEW_MODE mode = m_host.previewMode();
    if (mode == PREVIEW_MODE_MULTIPLE) {
        const KIV_UI_STATE state = m_host.uiState();
        qDebug() << Q_FUNC_INFO << "check current ui statue" << state;
        // With the device missing there is no running canvas to repair, so the whole mode is
        // started again. Otherwise only this device's source is remade, and nothing is done while
        // the page is changing.
        if (state == KIV_UI_STATE_DEVICE_MISSING)
            restartPreviewMode(PREVIEW_MODE_MULTIPLE);
        else if (state != KIV_UI_STATE_CHANGING)
            replugCanvasSource(deviceId);
    } else if (mode == PREVIEW_MODE_SINGLE && m_host.uiState() == KIV_UI_STATE_DEVICE_MISSING
               && m_host.canChangeToSingleMode()) {
        // Restricted to the missing state, so a card plugged in beside a running single preview
        // does not interrupt it.
        restartPreviewMode(PREVIEW_MODE_SINGLE);
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

// Goes through PREVIEW_MODE_NONE because callers pass the mode the page is already in; the second
// call then enters it from none.
void DevicePlugHandling::restartPreviewMode(PREVIEW_MODE mode)
{
    m_host.changePreviewMode(PREVIEW_MODE_NONE);
    m_host.changePreviewMode(mode);
}

// The canvas source of a returning device is made again at its place; recording goes on.
void DevicePlugHandling::replugCanvasSource(const QString& deviceId)
{
    qDebug() << Q_FUNC_INFO << "find device source in list";
    const int index = AVSourceController::findIndexByDeviceID(m_scene.sources(), deviceId, true);
    if (index < 0)
        return;
    m_host.resetDeviceSource(m_scene.sources().at(index));
    // Searched again, since the reset may have changed the list and the record now carries the new
    // source id that the list item needs.
    const int now = AVSourceController::findIndexByDeviceID(m_scene.sources(), deviceId, true);
    if (now < 0)
        return;
    const AVSource entry = m_scene.sources().at(now);
    relinkListItem(entry);
    const AVSource current = m_host.currentSource();
    // The page's current source is a separate copy and would keep the old source id without this.
    if (isVideoDeviceKind(current.type) && current.deviceId == deviceId) {
        qDebug() << Q_FUNC_INFO << "update current source";
        m_host.setCurrentSource(entry);
    }
    m_host.showBorderOf(m_host.currentSource());
}

// The scene list's item of that source (found by creation time) takes its new source id.
void DevicePlugHandling::relinkListItem(const AVSource& source)
{
    QListWidget* list = m_host.sourceListWidget();
    if (!list)
        return;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // The item data is a string list of source id and creation time. The creation time is the
        // lasting key, as the id changes with each remake: for a source with id 9, "-1", "1700"
        // becomes "9", "1700". A list without a second entry reads as time 0.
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

void DevicePlugHandling::onVideoDeviceUnplugged(const QString& deviceId, bool isUsingNextDevice)
{
    qDebug() << Q_FUNC_INFO << "entry";
    qDebug() << Q_FUNC_INFO << "device plug out" << deviceId;
    qDebug() << Q_FUNC_INFO << "upadte device list";
    m_host.deviceUpdate();
    const PREVIEW_MODE mode = m_host.previewMode();
    if (mode == PREVIEW_MODE_SINGLE) {
        // In single mode, losing a device that is not the one on show changes nothing beyond the
        // refreshed device list.
        if (m_host.currentSource().deviceId == deviceId)
            unplugSingleDevice(isUsingNextDevice);
        return;
    }
    if (mode != PREVIEW_MODE_MULTIPLE) {
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    for (int i = 0; i < m_scene.sources().size(); ++i) {
        // This reference is not to be used after unplugCanvasSource, which pumps events and may
        // change the list. The loop goes on after a hit because one device can have more than one
        // record.
        const AVSource& source = m_scene.sources().at(i);
        if (source.deviceId != deviceId || !isVideoDeviceKind(source.type))
            continue;
        if (!unplugCanvasSource(i))
            return;
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

// Takes the canvas source out of the graph; it stays in the scene with source id -1. False when
// the graph went away meanwhile.
bool DevicePlugHandling::unplugCanvasSource(int index)
{
    const AVSource copy = m_scene.sources().at(index);
    // A record already at -1 has nothing to delete, but its list item, border and selection are
    // still put in order below.
    if (copy.srcId != -1) {
        qDebug() << Q_FUNC_INFO << "delete source" << copy.title << "source id:" << copy.srcId;
        // Set before the deletion is requested; set afterwards, it could overwrite a report that
        // had already come and the wait would run to its limit.
        m_host.setWaitingForSource(true);
        m_devices.deleteSource(copy.srcId);
        qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
        // A wait that ran out also continues here, so the record is marked as gone even when the
        // deletion was never confirmed.
        if (!waitForGraphReport(m_removalWaitMs))
            return false;
    }
    AVSource gone = copy;
    gone.srcId = -1;
    relinkListItem(gone);
    // Found again by its creation time: the list may have changed during the wait.
    const int now = AVSourceController::findIndexbySrcId(m_scene.sources(), -1, copy.createdTime);
    // The record may already have been set to -1 during the wait, so that id is tried first and
    // the old one second. If neither is found, the record has left the scene and there is nothing
    // to mark.
    const int at = now >= 0 ? now : AVSourceController::findIndexbySrcId(m_scene.sources(), copy.srcId, copy.createdTime);
    if (at >= 0)
        m_scene.setEngineId(at, -1);
    // Compared by device, as the source id has just changed.
    if (m_host.currentSource().deviceId == copy.deviceId) {
        if (WidgetVideo* surface = m_host.previewSurface())
            surface->hideBorder();
        m_host.hideSourceMessage();
        if (QListWidget* list = m_host.sourceListWidget())
            list->clearSelection();
    }
    return true;
}

// The preview is stopped while the current source still names the device. Its device id is then
// cleared, so a repeated unplug report for the same device no longer matches in
// onVideoDeviceUnplugged.
void DevicePlugHandling::unplugSingleDevice(bool isUsingNextDevice)
{
    qDebug() << Q_FUNC_INFO << "stop preview";
    m_host.stopPreview();
    AVSource current = m_host.currentSource();
    current.deviceId.clear();
    m_host.setCurrentSource(current);
    m_host.forgetCaptureSource();
    qDebug() << Q_FUNC_INFO << "reset the source ids of" << m_scene.sources().size() << "records to -1";
    // Records at -1 are the ones onDevicePlugged picks up when the device returns.
    m_scene.forgetEngineIds();
    bool another = false;
    // Same test as in moveToNextDevice: a capture device that is not a webcam. It only says that
    // one is listed, not that it can be opened.
    for (const QString& id : m_devices.getVideoDeviceIdList())
        another = another || (m_devices.isKivDevice(id) && !m_devices.isKivWebCamDevice(id));
    const PREVIEW_MODE mode = m_host.previewMode();
    // The missing state set here is what the plug handlers look for to start the preview again.
    if (!isUsingNextDevice || !another) {
        qDebug() << Q_FUNC_INFO << (isUsingNextDevice ? "device not found" : "not using next device!");
        m_host.changeState(mode, KIV_UI_STATE_DEVICE_MISSING);
        return;
    }
    qDebug() << Q_FUNC_INFO << "still has other device";
    m_host.changeState(mode, KIV_UI_STATE_IDLE);
    // False means that no listed candidate could be opened, so the page stays idle and tells the
    // user that the device is occupied.
    if (moveToNextDevice())
        return;
    m_host.changeState(m_host.previewMode(), KIV_UI_STATE_IDLE);
    m_host.disableFullscreenButton();
    qDebug() << Q_FUNC_INFO << "device is occupied";
    m_host.showDeviceOccupiedMessage();
}

// Starts single mode on the first listed capture device that can be opened; false when none can.
bool DevicePlugHandling::moveToNextDevice()
{
    QListWidget* list = m_host.deviceListWidget();
    if (!list)
        return false;
    for (int row = 0; row < list->count(); ++row) {
        const QString id = list->item(row)->data(Qt::UserRole).toString();
        if (!m_devices.isKivDevice(id) || m_devices.isKivWebCamDevice(id))
            continue;
        // An occupied card does not end the search: with a webcam, a busy card and a free card
        // listed, the third row is started.
        if (!m_host.isDeviceAvailable(id)) {
            qDebug() << Q_FUNC_INFO << "device id:" << id << " is not available";
            continue;
        }
        if (m_host.isClosing()) {
            qCritical() << Q_FUNC_INFO << "main window is closed!";
            // Nothing was started, yet true is returned so that the caller shows no occupied
            // message on a closing window.
            return true;
        }
        m_host.startPreviewOf(id);
        return true;
    }
    return false;
}

void DevicePlugHandling::onDeviceAvailable(const CheckedDeviceInfo& device)
{
    qDebug() << Q_FUNC_INFO << "entry, device id" << device.deviceId;
    // Type and id are copied first, so the steps after stopCheckingDeviceAvailable do not depend
    // on the caller's reference.
    const KIV_CHECKED_DEVICE_TYPE kind = device.type;
    const QString id = device.deviceId;
    KivDeviceManager& manager = m_devices;
    if (m_host.uiState() == KIV_UI_STATE_CHANGING) {
        qDebug() << Q_FUNC_INFO << "if ui state is changing, ask again.";
        // The watch is not stopped on this path; the question is put again and the return of the
        // device is handled on a later report.
        manager.isDeviceAvailable(kind, id, true);
        return;
    }
    manager.stopCheckingDeviceAvailable(kind, id);
    DeviceChangeIntake::closeStaleModal(true);
    if (kind == KIV_CHECKED_DEVICE_TYPE_AUDIO_SOURCE && !m_host.isStartingUp())
        reviveAudioInput(id);
    if (kind != KIV_CHECKED_DEVICE_TYPE_VIDEO_SOURCE) {
        qDebug() << Q_FUNC_INFO << "Leave";
        return;
    }
    const KivGstVideoDevice video = m_devices.getVideoDeviceById(id);
    // The clock is set only when the lookup really gave the device asked for.
    if (video.id == id)
        m_host.setDeviceClock(video);
    if (!m_host.isStartingUp()) {
        const PREVIEW_MODE mode = m_host.previewMode();
        if (mode == PREVIEW_MODE_MULTIPLE) {
            qDebug() << Q_FUNC_INFO << "check current ui statue" << m_host.uiState();
            // No test for the changing state is needed here as in onVideoDevicePlugged, because
            // that case has returned at the top.
            if (m_host.uiState() == KIV_UI_STATE_DEVICE_MISSING)
                restartPreviewMode(PREVIEW_MODE_MULTIPLE);
            else
                replugCanvasSource(id);
        } else if (mode == PREVIEW_MODE_SINGLE && m_host.canChangeToSingleMode()) {
            // Unlike onVideoDevicePlugged, this does not ask for the missing state; the host's
            // canChangeToSingleMode alone decides.
            restartPreviewMode(PREVIEW_MODE_SINGLE);
        }
    }
    qDebug() << Q_FUNC_INFO << "Leave";
}
