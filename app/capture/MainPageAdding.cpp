/*
 * Adds a source to the scene and turns the engine's later answer into a plain true or false. In
 * multiple mode the record joins the scene unconfirmed, the canvas is started if there is none,
 * and the record is confirmed or taken out again once the wait ends; in single mode it is appended
 * only after success. Both paths arm the waiting flag and reset the status before they ask for a
 * source, then handle events for a limited time. Since handlers run during the wait, the graph and
 * the UI state are looked at again afterwards.
 */
#include "capture/MainPage.h"

#include "accounts/CdnStreamingManager.h"
#include "accounts/KIVCdnController.h"
#include "accounts/KIVCdnRestream.h"
#include "capture/WidgetVideo.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/MainWindow.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

namespace {

// Bounds each wait separately: the chat room address, the report for a source and the first run of
// a new canvas.
constexpr int kSourceWaitMs = 10000;
// The longest time one round of event handling may take. processEvents returns sooner when nothing
// is pending, so the elapsed timer, not a count of rounds, ends the wait.
constexpr int kEventRoundMs = 100;
constexpr int kChatAddressPollMs = 100;
// Has to stay the index at which the controller keeps its KIVCdnRestream; with another client
// there the cast yields null and the chat room shows a blank page.
constexpr int kRestreamClientIndex = 4;

bool currentAccountIsRestream()
{
    return CdnStreamingManager::getInstance()->getCurrentCdnType() == CdnStreamingManager::CDN_TYPE_RESTREAM;
}

// QRect includes its bottom right corner, hence the -1: a source at (100, 50) of 640 by 360 ends
// at (739, 409), and the rectangle is again 640 wide.
QRect cornersOf(const AVSource& source)
{
    return QRect(QPoint(source.x, source.y), QPoint(source.x + source.width - 1, source.y + source.height - 1));
}

} // namespace

bool MainPage::createAVSource(AVSource* source)
{
    qInfo() << "Create AVSource:<type> " << source->type;
    if (source->type == AVSource::CHAT_ROOM) {
        qInfo() << "Create AVSource::CHAT_ROOM";
        if (!m_chatRoomBillboard) {
            m_chatRoomBillboard = new RestreamBillboard(m_videoWidget);
            m_chatRoomBillboard->setAttribute(Qt::WA_DeleteOnClose);
            source->widget = m_chatRoomBillboard;
        }
        if (!currentAccountIsRestream()) {
            qCritical() << "The cdn type is not restream !!";
            m_chatRoomBillboard->setBlankPage();
            m_chatRoomBillboard->show();
        } else {
            updateRestreamToken();
            initChatroomSource(*source);
        }
    }
    // A chat room reaches this call even when its page stayed blank, so a missing address alone
    // does not fail the add.
    if (createSource(source))
        return true;
    qCritical() << Q_FUNC_INFO << "create source:" << source->title << "failed!";
    return false;
}

void MainPage::initChatroomSource(AVSource& source)
{
    if (!currentAccountIsRestream() || !m_chatRoomBillboard)
        return;
    auto* client = qobject_cast<KIVCdnRestream*>(KIVCdnController::getInstance()->queryCdnInterface(kRestreamClientIndex));
    if (!client) {
        qCritical() << Q_FUNC_INFO << "no Restream client";
        m_chatRoomBillboard->setBlankPage();
        return;
    }
    bool answered = false;
    bool obtained = false;
    client->requestWebChatRoomUrl([&](bool ok, int) {
        answered = true;
        obtained = ok;
    });
    // The client answers before it returns; the bound only guards against one that does not.
    QElapsedTimer waited;
    waited.start();
    while (!answered && waited.elapsed() < kSourceWaitMs)
        QThread::msleep(kChatAddressPollMs);
    // False for a refusal and for an answer that did not come in time; both end with a blank page.
    if (!obtained) {
        m_chatRoomBillboard->setBlankPage();
        return;
    }
    const QString address = client->getWebchatUrl(source.chatRoomThemeIndex);
    qInfo() << "Initialize Chat room with URL: ";
    if (address.isEmpty())
        m_chatRoomBillboard->setBlankPage();
    else
        m_chatRoomBillboard->load(QUrl(address));
    // Reached with an empty address too, so the blank page still takes the record's place on the
    // canvas.
    m_chatRoomBillboard->setGeometry(source.x, source.y, source.width, source.height);
    m_chatRoomBillboard->resize(source.width, source.height);
    m_chatRoomBillboard->show();
    source.widget = m_chatRoomBillboard;
}

// Leaves the changing state when a failed operation is still in it.
void MainPage::leaveChangingOnFailure()
{
    // Handlers that ran during the wait may already have moved the page to another state, which
    // must not be overwritten.
    if (m_uiState.current() == KIV_UI_STATE_CHANGING)
        changeState(m_previewMode, getLastUiState(), true);
}

bool MainPage::addAVSourceToMultipleMode(AVSource source)
{
    qDebug() << Q_FUNC_INFO << "entry";
    changeState(m_previewMode, KIV_UI_STATE_CHANGING, true);
    if (m_mainWindow)
        reSizeTo(m_mainWindow->width(), m_mainWindow->height());
    // Puts the new source on top: with the highest order in the scene at 5, it gets 6.
    source.zOrder = m_avSourceController->getMaxZOrderOfSourceList(m_scene->records()) + 1;
    // Has to be read before the canvas is started, because m_graph is set afterwards and the end
    // of the wait depends on which case this was.
    const bool graphExisted = m_graph != nullptr;
    m_pendingAvSources.clear();
    if (!graphExisted) {
        qDebug() << Q_FUNC_INFO << "new graph!";
        startPreviewEmpty(getMiltiplePreviewResolution(), getMiltiplePreviewFrameRate());
    }
    // Armed before the request; setting these after it could wipe out a report that had already
    // arrived.
    m_waitingForSource = true;
    m_lastSourceStatus = SOURCE_STATUS_SUCCESS;
    if (!createCanvasRecord(source)) {
        m_waitingForSource = false;
        leaveChangingOnFailure();
        return false;
    }
    // Comes after the request because createCanvasRecord fills in the record by reference, and
    // both the scene and m_videoSource take copies.
    m_scene->addUnconfirmed(source);
    m_videoSource = source;
    if (m_listWidgetAVSource && m_listWidgetAVSource->count() > 0)
        m_listWidgetAVSource->item(m_listWidgetAVSource->count() - 1)->setSelected(true);
    showBorder(cornersOf(source));
    // A new canvas whose record made no engine source runs empty; nothing would report to run it.
    if (!graphExisted && !m_waitingForSource && m_graph)
        runGraphWhenNothingWaits(false);
    if (!finishCanvasAdd(graphExisted)) {
        dropFailedCanvasRecord();
        leaveChangingOnFailure();
        return false;
    }
    // Until this call dropFailedCanvasRecord can still take the record out, so it must wait for
    // the engine's success.
    m_scene->confirmAdded();
    if (m_videoSource.type == AVSource::VIDEO_DEVICE)
        reapplyColorRange(m_videoSource.deviceId, false);
    restoreAllAudioSettings();
    saveAVSources();
    qDebug() << Q_FUNC_INFO << "leave";
    return true;
}

// Asks the engine for the record's source; false when the add must stop here. A capture device
// that is in use joins the scene without an engine source.
bool MainPage::createCanvasRecord(AVSource& source)
{
    if (source.type == AVSource::CHAT_ROOM && !currentAccountIsRestream()) {
        QMessageBox box(QMessageBox::NoIcon, QString(),
                        QCoreApplication::translate("MainPage", "The chat room need to login Restream first."),
                        QMessageBox::Ok, nullptr);
        KivTestAnswers::exec(box, "chatroom");
        return false;
    }
    if (source.type != AVSource::VIDEO_DEVICE) {
        if (createAVSource(&source))
            return true;
        qCritical() << Q_FUNC_INFO << "add source failed";
        return false;
    }
    // No engine source means no report, so the flag is cleared here; on an existing canvas the
    // wait then ends at once with success.
    if (!isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, source.deviceId, false)) {
        m_waitingForSource = false;
        return true;
    }
    if (m_mainWindow && m_mainWindow->isClosing()) {
        qCritical() << Q_FUNC_INFO << "main window is closed!";
        return false;
    }
    // Unlike other types, a device whose source fails still stays in the scene, and the cleared
    // flag keeps the add from waiting for a report.
    if (!createAVSource(&source)) {
        qCritical() << Q_FUNC_INFO << "add source failed";
        m_waitingForSource = false;
    }
    return true;
}

// Waits for the engine's answer to the add: the source's report on an existing canvas, the
// first run of a new one. A report that does not come in time is a failure.
bool MainPage::finishCanvasAdd(bool graphExisted)
{
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    QElapsedTimer waited;
    waited.start();
    // A new canvas counts as done when a failure is reported or when it is previewing and no
    // longer starting; an existing one needs just the report.
    auto done = [&] {
        if (graphExisted)
            return !m_waitingForSource;
        return m_lastSourceStatus != SOURCE_STATUS_SUCCESS || (isPreviewing() && !m_graphStarting);
    };
    while (m_graph && !done() && waited.elapsed() < kSourceWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEventRoundMs);
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    // Tests the condition and not the clock, so an answer handled in the last round still counts.
    if (!done()) {
        qCritical() << Q_FUNC_INFO << (graphExisted ? "timeout!" : "timeout, run graph failed!!");
        if (!graphExisted)
            displayFaqMsgBoxAndCloseAP();
        return false;
    }
    qDebug() << Q_FUNC_INFO << (graphExisted ? "adding sources finished!!!" : "run graph finished!!");
    return m_lastSourceStatus == SOURCE_STATUS_SUCCESS;
}

// The scene takes the record just added out again; an emptied scene has no current source.
void MainPage::dropFailedCanvasRecord()
{
    // A source the graph never answered for may still appear; one it refused does not exist.
    if (!m_scene->dropUnconfirmed(m_lastSourceStatus == SOURCE_STATUS_SUCCESS))
        return;
    // The empty case is tested first because last() must not be called on an empty list.
    m_videoSource = m_scene->records().isEmpty() ? AVSource() : m_scene->records().last();
    if (m_listWidgetAVSource && m_listWidgetAVSource->count() > 0)
        m_listWidgetAVSource->item(m_listWidgetAVSource->count() - 1)->setSelected(true);
    if (m_previewMode == PREVIEW_MODE_MULTIPLE)
        updateListWidgetOfPipSrc();
}

// The record enters the scene only after a good report, so a failure here has nothing to take out.
// It does not start a graph: without one the wait fails at once.
bool MainPage::addAVSourceToSingleleMode(AVSource source)
{
    qDebug() << Q_FUNC_INFO << "entry";
    changeState(m_previewMode, KIV_UI_STATE_CHANGING, true);
    m_waitingForSource = true;
    m_lastSourceStatus = SOURCE_STATUS_SUCCESS;
    if (!createAVSource(&source)) {
        qCritical() << Q_FUNC_INFO << "add source failed";
        m_waitingForSource = false;
        leaveChangingOnFailure();
        return false;
    }
    if (!waitForSourceReport()) {
        leaveChangingOnFailure();
        return false;
    }
    m_scene->records().append(source);
    restoreAllAudioSettings();
    saveAVSources();
    qDebug() << Q_FUNC_INFO << "leave";
    return true;
}

// Waits, handling events, for the report of the source being created; true when it came in
// time and was a success.
bool MainPage::waitForSourceReport()
{
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    QElapsedTimer waited;
    waited.start();
    while (m_graph && m_waitingForSource && waited.elapsed() < kSourceWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEventRoundMs);
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return false;
    }
    // Tested before the timeout, so a reported failure is logged as one even if the flag is still
    // set.
    if (m_lastSourceStatus != SOURCE_STATUS_SUCCESS) {
        qDebug() << Q_FUNC_INFO << "adding sources failed!!!";
        return false;
    }
    if (m_waitingForSource) {
        qDebug() << Q_FUNC_INFO << "timeout!";
        // Nobody waits for this source any more, so the flag must not stay set for the next
        // request.
        m_waitingForSource = false;
        return false;
    }
    return true;
}
