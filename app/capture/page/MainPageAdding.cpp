// The capture page's side of adding and removing sources: the page as their host, and the
// forwards of its adding operations.
#include "capture/page/MainPage.h"

#include "capture/page/ChangingStateScope.h"
#include "capture/parts/scene/ChatRoomBillboardSource.h"
#include "capture/dialogs/DialogVoiceMixer.h"
#include "capture/page/PageWindow.h"
#include "capture/parts/scene/SceneSourceChanges.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QApplication>
#include <QDebug>
#include <QHash>
#include <QListWidget>
#include <QPushButton>

// The page's scene, graph, report flags and follow-up work as adding and removing sources see them.
class MainPage::PageSceneChangeHost : public SceneChangeHost {
public:
    // Keeps only a reference to the page, so the host must not outlive it. The answers below are
    // read from the page at the moment of the call; nothing is cached here.
    explicit PageSceneChangeHost(MainPage& page)
        : m_page(page)
    {
    }

    // Dereferenced without a test, so the page's scene has to exist before adding or removing
    // starts. graph() below hands out the bare pointer instead, and its caller has to allow for
    // null.
    CaptureScene& scene() override { return *m_page.m_scene; }
    KivMediaGraph* graph() override { return m_page.m_graph; }
    // A preview that is still starting does not count: with isPreviewing() true and
    // m_graphStarting true the answer is false, so callers do not take a half-built graph for a
    // running canvas.
    bool canvasRunning() override { return m_page.isPreviewing() && !m_page.m_graphStarting; }
    void startEmptyCanvas() override
    {
        m_page.startPreviewEmpty(m_page.getMiltiplePreviewResolution(), m_page.getMiltiplePreviewFrameRate());
    }
    void clearPendingSources() override { m_page.m_pendingAvSources.clear(); }
    int topZOrder() override { return m_page.m_avSourceController->getMaxZOrderOfSourceList(m_page.m_scene->sources()); }
    // Passes the address of the caller's record, not a copy, so whatever creation writes into it
    // reaches the caller.
    bool createEngineSource(AVSource& source) override { return m_page.createAVSource(&source); }
    void deleteEngineSource(int sourceId) override { m_page.deleteSource(sourceId); }
    bool isWaitingForSource() override { return m_page.m_waitingForSource; }
    // This flag and the last source status are the page's own fields, shared with its waiting
    // code. Setting them here changes what waitForRemoval() and the page see, so the order of
    // these calls matters to the caller.
    void setWaitingForSource(bool waiting) override { m_page.m_waitingForSource = waiting; }
    int lastSourceStatus() override { return m_page.m_lastSourceStatus; }
    void setLastSourceStatus(int status) override { m_page.m_lastSourceStatus = status; }
    bool waitForRemoval() override { return m_page.waitForSourceStatus(true); }
    bool isMultipleMode() override { return m_page.m_previewMode == PREVIEW_MODE_MULTIPLE; }
    bool isChangingState() override { return m_page.m_uiState.current() == KIV_UI_STATE_CHANGING; }
    void enterChangingState() override { m_page.changeState(m_page.m_previewMode, KIV_UI_STATE_CHANGING, true); }
    // Returns to whatever getLastUiState() reports, not to a fixed state. Like
    // enterChangingState() it leaves the preview mode as it is.
    void leaveChangingState() override { m_page.changeState(m_page.m_previewMode, m_page.getLastUiState(), true); }
    std::unique_ptr<ChangingStateScope> holdChangingState() override
    {
        // The caller owns the scope and so decides how long it lives. The scope holds a pointer to
        // the page and must be dropped before the page goes.
        return std::make_unique<ChangingStateScope>(&m_page);
    }
    void fitToWindow() override
    {
        // Feeds the window's present size back through reSizeTo(); without a main window there is
        // no size to take and nothing happens.
        if (m_page.m_mainWindow)
            m_page.reSizeTo(m_page.m_mainWindow->widget()->width(), m_page.m_mainWindow->widget()->height());
    }
    // A page without a main window counts as not closing.
    bool isWindowClosing() override { return m_page.m_mainWindow && m_page.m_mainWindow->isClosing(); }
    bool isVideoDeviceAvailable(const QString& deviceId) override
    {
        return m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, deviceId, false);
    }
    bool allAudioDevicesInUse() override { return m_page.isAllAudioDevicesUsing(); }
    bool allVideoDevicesInUse() override { return m_page.isAllVideoDevicesUsing(); }
    QPushButton* addButton(int type) override
    {
        // Maps a source type to the button that adds it, so AVSource::TEXT gives m_btnAddText. The
        // table is built anew on each call and thus holds the present button pointers.
        const QHash<int, QPushButton*> buttons = {
            {AVSource::VIDEO_DEVICE, m_page.m_btnAddDevice}, {AVSource::AUDIO_DEVICE, m_page.m_btnAddAudioInput},
            {AVSource::IMAGE, m_page.m_btnIAddmage},         {AVSource::TEXT, m_page.m_btnAddText},
            {AVSource::FILM, m_page.m_btnAddFilm},           {AVSource::SCREEN_CAPTURE, m_page.m_btnAddCapture},
            {AVSource::CHAT_ROOM, m_page.m_btnAddChatRoom},
        };
        // QHash::value() returns nullptr for a type with no entry, so a caller must test the
        // result before using it.
        return buttons.value(type);
    }
    // Returns a copy; edits to it take effect only when handed back through setCurrentSource().
    AVSource currentSource() override { return m_page.m_videoSource; }
    void setCurrentSource(const AVSource& source) override { m_page.m_videoSource = source; }
    QListWidget* sourceList() override { return m_page.m_listWidgetAVSource; }
    int selectedRow() override { return m_page.getSeletectedIndexOfSourceListWidget(); }
    // A row of the list widget is not an index into the scene's records; convert with this before
    // using a selected row on scene().
    int sceneIndexOfRow(int row) override { return m_page.findSrcIndexByListIndex(row); }
    void showBorderOf(const AVSource& source) override { m_page.showBorderOf(source); }
    void hideSourceMarks() override
    {
        // The video widget may be absent, but the source message is hidden in either case.
        if (m_page.m_videoWidget)
            m_page.m_videoWidget->hideBorder();
        m_page.hideSourceMessage();
    }
    void runCanvasWhenNothingWaits() override { m_page.runGraphWhenNothingWaits(false); }
    void showFaqAndClose() override { m_page.displayFaqMsgBoxAndCloseAP(); }
    void reapplyColorRange(const QString& deviceId) override { m_page.reapplyColorRange(deviceId, false); }
    void restoreAudioSettings() override { m_page.restoreAllAudioSettings(); }
    void refreshSourceList() override { m_page.updateListWidgetOfPipSrc(); }
    void rebuildSourceList() override { m_page.rebuildAVSourceListWidget(false); }
    void saveScene() override { m_page.saveAVSources(); }
    void refreshOpenMixer() override
    {
        // The mixer is run with exec(), so while open it is the active modal widget. The cast
        // gives null when no modal is open or another dialog is on top, and then nothing is
        // rebuilt.
        if (auto* mixer = qobject_cast<DialogVoiceMixer*>(QApplication::activeModalWidget()))
            mixer->rebuild();
    }

private:
    MainPage& m_page;
};

// The caller owns the returned host, which refers back to this page.
std::unique_ptr<SceneChangeHost> MainPage::makeSceneChangeHost() { return std::make_unique<PageSceneChangeHost>(*this); }

bool MainPage::createAVSource(AVSource* source)
{
    qInfo() << "Create AVSource:<type> " << source->type;
    // Chat kinds are prepared before createSource(), so the record is ready when the engine source
    // is made from it; other kinds go straight to creation.
    if (isStreamChatKind(source->type))
        m_chatRoom->prepare(*source, m_videoWidget);
    if (createSource(source))
        return true;
    qCritical() << Q_FUNC_INFO << "create source:" << source->title << "failed!";
    return false;
}

RestreamBillboard* MainPage::chatRoomPage() const { return m_chatRoom->billboard(); }

// The record is taken by value here and in the single-mode variant, so the caller's own copy stays
// as it was. initChatroomSource() takes a reference instead and can fill in the caller's record.
bool MainPage::addAVSourceToMultipleMode(AVSource source) { return m_sceneChanges->addToMultipleMode(source); }

bool MainPage::addAVSourceToSingleleMode(AVSource source) { return m_sceneChanges->addToSingleMode(source); }

void MainPage::refreshAddButtons() { m_sceneChanges->refreshAddButtons(); }

void MainPage::initChatroomSource(AVSource& source) { m_chatRoom->load(source); }
