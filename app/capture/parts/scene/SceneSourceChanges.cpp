/*
 * Carries out the adding and removing of canvas sources for the capture page, whose state and
 * scene it reaches through m_host. An add raises the waiting flag and sets the last status to
 * success before it asks the engine, then handles events until an answer comes, the graph goes or
 * time runs out. Another status afterwards means a refusal, while success without an answer means
 * a timeout. A removal takes the record out of the scene only once the engine has let its source
 * go. Completed changes are saved to the scene file.
 */
#include "capture/parts/scene/SceneSourceChanges.h"

#include "accounts/store/CdnStreamingManager.h"
#include "capture/parts/scene/CaptureScene.h"
#include "capture/page/ChangingStateScope.h"
#include "capture/devices/dialogs/DeviceDialogRules.h"
#include "foundation/KivTestAnswers.h"
#include "media/KivMediaGraph.h"
#include "media/ScreenShares.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"
#include "ui/KivMessageDialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

// The limit on a wait for the engine, and the longest stretch of event handling in one round; a
// round begun just before the limit can end about 100 ms past it.
constexpr int kSceneChangeWaitMs = 10000;
constexpr int kSceneChangeRoundMs = 100;

bool restreamAccountIsCurrent()
{
    return CdnStreamingManager::getInstance()->getCurrentCdnType() == CdnStreamingManager::CDN_TYPE_RESTREAM;
}

} // namespace

SceneSourceChanges::SceneSourceChanges(SceneChangeHost& host)
    : m_host(host)
{
}

// Leaves the changing state when a failed operation is still in it.
void SceneSourceChanges::leaveChangingOnFailure()
{
    // The check makes this harmless when the state was already left while events were handled.
    if (m_host.isChangingState())
        m_host.leaveChangingState();
}

void SceneSourceChanges::selectLastRow()
{
    QListWidget* list = m_host.sourceList();
    if (list && list->count() > 0)
        list->item(list->count() - 1)->setSelected(true);
}

// The record joins the scene unconfirmed, so the page can show it while the engine works, and is
// confirmed or dropped once the wait ends. Events are handled meanwhile, so the host's graph and
// the scene can change before this returns.
bool SceneSourceChanges::addToMultipleMode(AVSource source)
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_host.enterChangingState();
    m_host.fitToWindow();
    CaptureScene& scene = m_host.scene();
    // One above the current top: with the topmost record at 3, the new one gets 4.
    source.zOrder = m_host.topZOrder() + 1;
    // Noted before startEmptyCanvas, since a graph made there would hide which case this is; it
    // decides what finishCanvasAdd waits for.
    const bool graphExisted = m_host.graph() != nullptr;
    m_host.clearPendingSources();
    if (!graphExisted) {
        qDebug() << Q_FUNC_INFO << "new graph!";
        m_host.startEmptyCanvas();
    }
    // Both are set before the engine is asked, so a report that comes during the creation is not
    // overwritten.
    m_host.setWaitingForSource(true);
    m_host.setLastSourceStatus(SOURCE_STATUS_SUCCESS);
    if (!createCanvasRecord(source)) {
        m_host.setWaitingForSource(false);
        leaveChangingOnFailure();
        return false;
    }
    // Comes after the creation, which takes the record by reference, so that changes made to it
    // there are in the stored copy.
    scene.addUnconfirmed(source);
    m_host.setCurrentSource(source);
    selectLastRow();
    m_host.showBorderOf(source);
    // A new canvas whose record made no engine source runs empty; nothing would report to run it.
    if (!graphExisted && !m_host.isWaitingForSource() && m_host.graph())
        m_host.runCanvasWhenNothingWaits();
    if (!finishCanvasAdd(graphExisted)) {
        dropFailedCanvasRecord();
        leaveChangingOnFailure();
        return false;
    }
    // Must come before saveScene: the file leaves an unconfirmed record out, so the new source
    // would be missing from it.
    scene.confirmAdded();
    const AVSource current = m_host.currentSource();
    if (isVideoDeviceKind(current.type))
        m_host.reapplyColorRange(current.deviceId);
    m_host.restoreAudioSettings();
    m_host.saveScene();
    qDebug() << Q_FUNC_INFO << "leave";
    return true;
}

// Asks the engine for the record's source; false when the add must stop here. A capture device
// that is in use joins the scene without an engine source.
bool SceneSourceChanges::createCanvasRecord(AVSource& source)
{
    if (isStreamChatKind(source.type) && !restreamAccountIsCurrent()) {
        QMessageBox box(QMessageBox::NoIcon, QString(),
                        QCoreApplication::translate("MainPage", "The chat room need to login Restream first."),
                        QMessageBox::Ok, nullptr);
        KivTestAnswers::exec(box, "chatroom");
        return false;
    }
    // For kinds other than capture devices a failed creation ends the add, and the caller lowers
    // the waiting flag.
    if (!isVideoDeviceKind(source.type)) {
        if (m_host.createEngineSource(source))
            return true;
        qCritical() << Q_FUNC_INFO << "add source failed";
        return false;
    }
    // No engine source is asked for here, so no report will come and the flag is lowered. On an
    // existing canvas finishCanvasAdd then finds the wait over at once, with the status still at
    // success.
    if (!m_host.isVideoDeviceAvailable(source.deviceId)) {
        m_host.setWaitingForSource(false);
        return true;
    }
    if (m_host.isWindowClosing()) {
        qCritical() << Q_FUNC_INFO << "main window is closed!";
        return false;
    }
    // A capture device that the engine does not make stays as a record too: returning true lets
    // the add go on, and the lowered flag keeps it from waiting for a report.
    if (!m_host.createEngineSource(source)) {
        qCritical() << Q_FUNC_INFO << "add source failed";
        m_host.setWaitingForSource(false);
    }
    return true;
}

// Waits for the engine's answer to the add: the source's report on an existing canvas, the
// first run of a new one. A report that does not come in time is a failure.
bool SceneSourceChanges::finishCanvasAdd(bool graphExisted)
{
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    QElapsedTimer waited;
    waited.start();
    // On an existing canvas the answer is the flag going down, for good or bad. A new canvas is
    // done when it runs or when the status leaves success, so a refused source ends the wait
    // without using up the ten seconds.
    auto done = [&] {
        if (graphExisted)
            return !m_host.isWaitingForSource();
        return m_host.lastSourceStatus() != SOURCE_STATUS_SUCCESS || m_host.canvasRunning();
    };
    // The graph is looked up again in each round because the events handled may take it away.
    while (m_host.graph() && !done() && waited.elapsed() < kSceneChangeWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSceneChangeRoundMs);
    if (!m_host.graph()) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    // Asks done again instead of reading the clock, so an answer that came in the last round still
    // counts.
    if (!done()) {
        qCritical() << Q_FUNC_INFO << (graphExisted ? "timeout!" : "timeout, run graph failed!!");
        if (!graphExisted)
            m_host.showFaqAndClose();
        return false;
    }
    qDebug() << Q_FUNC_INFO << (graphExisted ? "adding sources finished!!!" : "run graph finished!!");
    // done also holds for a refused source; only the status tells it from a success.
    return m_host.lastSourceStatus() == SOURCE_STATUS_SUCCESS;
}

// The scene takes the record just added out again; an emptied scene has no current source.
void SceneSourceChanges::dropFailedCanvasRecord()
{
    CaptureScene& scene = m_host.scene();
    // A source the graph never answered for may still appear; one it refused does not exist.
    if (!scene.dropUnconfirmed(m_host.lastSourceStatus() == SOURCE_STATUS_SUCCESS))
        return;
    m_host.setCurrentSource(scene.sources().isEmpty() ? AVSource() : scene.sources().last());
    selectLastRow();
    if (m_host.isMultipleMode())
        m_host.refreshSourceList();
}

// Unlike the multiple mode, the record enters the scene only after the engine's success report, so
// a failure has nothing to take out again.
bool SceneSourceChanges::addToSingleMode(AVSource source)
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_host.enterChangingState();
    m_host.setWaitingForSource(true);
    m_host.setLastSourceStatus(SOURCE_STATUS_SUCCESS);
    if (!m_host.createEngineSource(source)) {
        qCritical() << Q_FUNC_INFO << "add source failed";
        m_host.setWaitingForSource(false);
        leaveChangingOnFailure();
        return false;
    }
    if (!waitForSourceReport()) {
        leaveChangingOnFailure();
        return false;
    }
    m_host.scene().append(source);
    m_host.restoreAudioSettings();
    m_host.saveScene();
    qDebug() << Q_FUNC_INFO << "leave";
    return true;
}

// Waits, handling events, for the report of the source being created; true when it came in
// time and was a success.
bool SceneSourceChanges::waitForSourceReport()
{
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    QElapsedTimer waited;
    waited.start();
    while (m_host.graph() && m_host.isWaitingForSource() && waited.elapsed() < kSceneChangeWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSceneChangeRoundMs);
    if (!m_host.graph()) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    // Tested before the flag, so a refusal counts as one whether or not the flag went down with
    // it. A flag still up after this test is the timeout.
    if (m_host.lastSourceStatus() != SOURCE_STATUS_SUCCESS) {
        qDebug() << Q_FUNC_INFO << "adding sources failed!!!";
        return false;
    }
    if (m_host.isWaitingForSource()) {
        qDebug() << Q_FUNC_INFO << "timeout!";
        // Lowered so that the page does not go on waiting after the add has given up.
        m_host.setWaitingForSource(false);
        return false;
    }
    return true;
}

// The selected row is translated to a scene index, because rows and records need not match. With
// no row selected, the buttons are still refreshed and the scene is still saved.
void SceneSourceChanges::deleteSelected()
{
    const int row = m_host.selectedRow();
    qDebug() << Q_FUNC_INFO << "entry, current pip source index:" << row;
    if (row != -1) {
        m_host.hideSourceMarks();
        qDebug() << Q_FUNC_INFO << "delete pip source index:" << row;
        const int index = m_host.sceneIndexOfRow(row);
        // A row that maps to no record removes nothing.
        if (index < 0) {
            qCritical() << Q_FUNC_INFO << "no source for row" << row;
            return;
        }
        // The engine takes seconds to let a source go: the page shows it is busy meanwhile.
        std::unique_ptr<ChangingStateScope> changing = m_host.holdChangingState();
        // On false the record and its row stay, nothing is saved, and changing is destroyed on the
        // way out.
        if (!detachForRemoval(index))
            return;
        changing->release();
        qDebug() << Q_FUNC_INFO << "remove source(" << index << ") from list.";
        // The desktop stops sharing what no source shows any more.
        ScreenShares::instance().release(m_host.scene().sources().at(index));
        // Comes after the share is released, which reads the record at this index. The list is
        // rebuilt once the record is gone.
        m_host.scene().removeAt(index);
        m_host.rebuildSourceList();
    }
    refreshAddButtons();
    m_host.hideSourceMarks();
    m_host.saveScene();
}

// Asks the graph to take the record's engine source out and waits for its report. False keeps the
// record: the graph went away, or it did not confirm the removal, so the source may still be drawn.
bool SceneSourceChanges::detachForRemoval(int index)
{
    // A copy, so the kind and the device id can be read after the wait even if the scene's list
    // changed while it ran.
    const AVSource source = m_host.scene().sources().at(index);
    // A record without an engine source has nothing to take out, so its removal goes on at once.
    if (source.srcId == -1)
        return true;
    m_host.setWaitingForSource(true);
    m_host.deleteEngineSource(source.srcId);
    qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
    if (!m_host.waitForRemoval())
        return false;
    if (m_host.isWaitingForSource()) {
        qCritical() << Q_FUNC_INFO << "time out!!!";
        return false;
    }
    // Done only after a confirmed removal, so a device that stays on the canvas keeps its sound.
    if (isVideoDeviceKind(source.type))
        muteDeviceAudio(source.deviceId);
    return true;
}

// The device's own audio records stay in the scene, silenced, when its video leaves the canvas.
void SceneSourceChanges::muteDeviceAudio(const QString& deviceId)
{
    qDebug() << Q_FUNC_INFO << "find audio device by id" << deviceId;
    for (const AVSource& audio : std::as_const(m_host.scene().sources())) {
        KivMediaGraph* graph = m_host.graph();
        // The loop goes on after a match, since a device may have more than one audio record.
        if (isAudioInputKind(audio.type) && audio.deviceId == deviceId && audio.isMute == -1 && graph)
            graph->setMute(audio.srcId, 0, true);
    }
}

// The record is found by engine id and creation time together. False means that it was not removed
// here: the kind is wrong, the scene does not hold it, or the engine did not confirm the removal.
bool SceneSourceChanges::removeAudioSource(const AVSource& source)
{
    if (!isAudioInputKind(source.type)) {
        qCritical() << Q_FUNC_INFO << "source type not audio input device.";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "entry, source:" << source.title << " id:" << source.srcId;
    CaptureScene& scene = m_host.scene();
    // A reference to the scene's own list, so the second search and the count below see what
    // changed since.
    const QList<AVSource>& records = scene.sources();
    const int index = AVSourceController::findIndexbySrcId(records, source.srcId, source.createdTime);
    if (index < 0) {
        qCritical() << Q_FUNC_INFO << " source(" << source.title << ") not exist at graph";
        return false;
    }
    std::unique_ptr<ChangingStateScope> changing = m_host.holdChangingState();
    qDebug() << Q_FUNC_INFO << "delete pip source:" << index;
    if (!detachForRemoval(index))
        return false;
    qDebug() << Q_FUNC_INFO << "remove source(" << index << ") from list.";
    // Searched again because the list may have changed during the wait. If index was 2 and an
    // earlier record has gone meanwhile, current is 1: the right record is removed, and the source
    // list is rebuilt because the positions differ. A negative result means that the record has
    // already gone.
    const int current = AVSourceController::findIndexbySrcId(records, source.srcId, source.createdTime);
    if (current >= 0)
        scene.removeAt(current);
    if (current != index)
        m_host.rebuildSourceList();
    // Counted after the removal, so the place just freed can enable the add button again.
    const auto audioCount = std::count_if(records.cbegin(), records.cend(),
                                          [](const AVSource& s) { return isAudioInputKind(s.type); });
    if (QPushButton* button = m_host.addButton(AVSource::AUDIO_DEVICE))
        button->setEnabled(audioCount < canvasLimitOf(AVSource::AUDIO_DEVICE) && !m_host.allAudioDevicesInUse());
    m_host.saveScene();
    changing->release();
    qDebug() << Q_FUNC_INFO << "leave";
    return true;
}

// Asks the engine for no removal and waits for nothing: only the record is taken out. An id that
// belongs to no audio input changes nothing.
void SceneSourceChanges::dropRefusedAudioInput(int sourceId)
{
    CaptureScene& scene = m_host.scene();
    const QList<AVSource>& records = scene.sources();
    const auto refused = std::find_if(records.cbegin(), records.cend(), [sourceId](const AVSource& source) {
        return source.srcId == sourceId && isAudioInputKind(source.type);
    });
    if (refused == records.cend()) {
        qWarning() << Q_FUNC_INFO << "no audio input with source id" << sourceId;
        return;
    }
    scene.removeAt(int(refused - records.cbegin()));
    refreshAddButtons();
    m_host.saveScene();
    m_host.refreshOpenMixer();
    using DeviceDialogRules::kSourceDialogContext;
    // Shown last because exec returns only when the dialog is closed, while events go on being
    // handled; the scene, the buttons, the file and the mixer are brought up to date before that.
    KivMessageDialog message(KIV_MESSAGE_ERROR, QCoreApplication::translate(kSourceDialogContext, "LAB_IMPORT_FAILED"),
                             QCoreApplication::translate(kSourceDialogContext, "LAB_MESSAGE_DEVICE_ADD_FAILED"),
                             QCoreApplication::translate(kSourceDialogContext, "LAB_OK"), QString());
    message.exec();
}

// Counts the scene's records afresh on each call, so it depends on no earlier state of the
// buttons.
void SceneSourceChanges::refreshAddButtons()
{
    QHash<int, int> counts;
    for (const AVSource& source : std::as_const(m_host.scene().sources()))
        ++counts[source.type];
    for (const SourceKind& row : sourceKinds()) {
        // A kind with limit 0 is passed over, so the loop leaves its button as it was.
        if (row.limit == 0)
            continue;
        // A type with no record counts as 0. With a limit of 2, one record leaves the button on
        // and two turn it off, since 2 < 2 is false.
        bool enabled = counts.value(row.type) < row.limit;
        if (isVideoDeviceKind(row.type)) {
            enabled = enabled && !m_host.allVideoDevicesInUse();
            qDebug() << Q_FUNC_INFO << (enabled ? "no device can be using." : "all devices is using.");
        } else if (isAudioInputKind(row.type)) {
            enabled = enabled && !m_host.allAudioDevicesInUse();
        }
        if (QPushButton* button = m_host.addButton(row.type))
            button->setEnabled(enabled);
    }
    // Comes after the loop, so it overrides whatever the limit gave for this button.
    if (QPushButton* chatRoom = m_host.addButton(AVSource::CHAT_ROOM))
        chatRoom->setEnabled(false);
}
