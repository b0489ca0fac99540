// The record and stream panel of the page: its host, and the page's operations and slots of the
// panel, each handed to the RecordStreamPanel.
#include "capture/page/MainPage.h"

#include "accounts/store/CdnStreamingManager.h"
#include "capture/page/PageWindow.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "controls/RecordStreamPanel.h"
#include "media/RecordSettingManager.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <QListWidget>

// What the panel sees of the page.
class MainPage::RecordStreamHost : public RecordStreamPanelHost {
public:
    // The page owns this host through m_recordStreamHost, and the host refers back to it without
    // owning it.
    explicit RecordStreamHost(MainPage& page) : m_page(page) {}

    // The page is itself the media controller, so the panel gets the page under its base type and
    // no separate object exists.
    KivMediaController& media() override { return m_page; }
    // Can be null while the page has no graph. The panel should ask again instead of keeping the
    // pointer, since the page may replace its graph.
    KivMediaGraph* graph() override { return m_page.m_graph; }
    PREVIEW_MODE previewMode() const override { return m_page.m_previewMode; }
    // A copy, fixed at the time of the call, in contrast to the two references below.
    AVSource currentVideoSource() const override { return m_page.m_videoSource; }
    // A reference to the scene's own list, not a copy. Later changes to the scene show through it,
    // and it must not be used after the scene is gone. The scene must exist when this is called.
    const QList<AVSource>& sceneRecords() const override { return m_page.m_scene->sources(); }
    // Also a live reference: the panel sees each state change without asking again, but being
    // const it can change state only through changeState() below.
    const CaptureStateMachine& uiState() const override { return m_page.m_uiState; }
    KIV_UI_STATE lastUiState() override { return m_page.getLastUiState(); }
    void changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor) override
    {
        // Passes the caller's setCursor on, where ReactionPorts always uses true.
        m_page.changeState(mode, state, setCursor);
    }
    bool changeDeviceLed(int state) override { return m_page.changeDeviceLed(state); }
    void resizeCanvasBySetting() override { m_page.resizeMiltipleAVSourceBySetting(); }
    QSize canvasSize() override { return m_page.getMiltiplePreviewResolution(); }
    void clearPreviewMarks() override
    {
        // Hides the border on the widget itself and not through the canvas pointer. The widget and
        // the list are each tested, so a missing one does not keep the other marks from being
        // cleared.
        if (m_page.m_videoWidget)
            m_page.m_videoWidget->hideBorder();
        m_page.hideSourceMessage();
        if (m_page.m_listWidgetAVSource)
            m_page.m_listWidgetAVSource->clearSelection();
    }
    void showChatRoom(bool show) override { m_page.showChatRoom(show); }
    UserExperienceCollection* experience() override
    {
        // Null without a main window, so the panel must test the result before recording anything
        // with it.
        return m_page.m_mainWindow ? m_page.m_mainWindow->getUec() : nullptr;
    }
    // May create the account page on the first call; see MainPage::accountPage().
    CdnAccountPage* accountPage() override { return m_page.accountPage(); }
    // The page implements this interface too. The pointer is never null, and the panel must not
    // delete it.
    VideoCategoryTarget* videoCategoryTarget() override { return &m_page; }

private:
    MainPage& m_page;
};

void MainPage::makeRecordStreamPanel()
{
    // The host is made first because the panel is built on a reference to it. This must run before
    // any forward below is called, since they all use m_recordStream without a null test.
    m_recordStreamHost = std::make_unique<RecordStreamHost>(*this);
    m_recordStream = std::make_unique<RecordStreamPanel>(*m_recordStreamHost);
}

CdnAccountPage* MainPage::accountPage()
{
    // Made on first use and kept, so later calls return the same object. The page keeps ownership,
    // and callers must not delete the pointer or hold it longer than the page lives.
    if (!m_accountPage)
        m_accountPage = std::make_unique<CaptureAccountPage>(*this);
    return m_accountPage.get();
}

// Short form that fixes the image format to PNG. The three-argument overload does the work, so the
// path should suit a PNG file.
bool MainPage::captureVideoSource(int sourceId, QString path) { return captureVideoSource(sourceId, IMAGE_FORMAT_PNG, path); }

// ---- Forwards to the panel
bool MainPage::isRecording() const { return m_recordStream->isRecording(); }
// Asks the panel on each call. RecordStreamHost has no matching question, so the output state
// flows only from the panel to the page.
bool MainPage::isStreaming() const { return m_recordStream->isStreaming(); }
int MainPage::getRecordReaminMin() { return m_recordStream->getRecordReaminMin(); }
// Encoder, quality and category matters live in choices(), services and stream quality in
// destinations(), and running outputs in the panel itself. Each forward names the part that owns
// the data.
KivGstEncodingProfile MainPage::getCurrentRecordParam() { return m_recordStream->choices().getCurrentRecordParam(); }
bool MainPage::isUsingVrrRecord() { return m_recordStream->choices().isUsingVrrRecord(); }
// The mode is a parameter and not read from the page, so a caller can pass one other than the
// current m_previewMode. followChosenDevice() passes the current one.
void MainPage::setRecordVideoEncoderStatus(PREVIEW_MODE mode) { m_recordStream->choices().setRecordVideoEncoderStatus(mode); }
void MainPage::stopRecording() { m_recordStream->stopRecording(); }
// ReactionPorts::stopStreaming() ends here too, so a stop caused by the input signal and one asked
// for by the page take the same path.
void MainPage::stopStreaming() { m_recordStream->stopStreaming(); }
void MainPage::addNewVideoCategory(QString name) { m_recordStream->choices().addNewVideoCategory(name); }
void MainPage::addCdnItemCallback(QString name) { m_recordStream->destinations().addCdnItemCallback(name); }

// ---- The panel's slots, wired to the page by the form
void MainPage::onTabRecordClicked() { m_recordStream->onTabRecordClicked(); }
// The form connects its signals to the page, so these slots must keep their names and parameters
// even though the work is done in the panel.
void MainPage::onTabStreamingClicked() { m_recordStream->onTabStreamingClicked(); }
void MainPage::onBtnStreamingClicked() { m_recordStream->onBtnStreamingClicked(); }
void MainPage::onBtnRecordClicked() { m_recordStream->onBtnRecordClicked(); }
void MainPage::onBtnSnapshotClicked() { m_recordStream->onBtnSnapshotClicked(); }
// The index is passed on unchecked. Qt combo boxes report -1 when nothing is selected, for
// instance after clear(), so the receiver has to cope with a negative index.
void MainPage::onCbCdnChanged(int index) { m_recordStream->destinations().onCbCdnChanged(index); }
void MainPage::onBtnAddCdnClicked() { m_recordStream->destinations().onBtnAddCdnClicked(); }
void MainPage::onBtnEditCdnClicked() { m_recordStream->destinations().onBtnEditCdnClicked(); }
void MainPage::onBtnRemoveCdnClicked() { m_recordStream->destinations().onBtnRemoveCdnClicked(); }
void MainPage::onCbStreamingVideoEncoderChanged(int index) { m_recordStream->destinations().onCbStreamingVideoEncoderChanged(index); }
void MainPage::onCbStreamQualityChanged(int index) { m_recordStream->destinations().onCbStreamQualityChanged(index); }
void MainPage::onCbStreamingBackupChanged(int index) { m_recordStream->destinations().onCbStreamingBackupChanged(index); }
// The checked state comes from the button and is handed on as it is. The resulting choice is read
// back with streamingWithRecord().
void MainPage::onBtnStreamWithRecordClicked(bool checked) { m_recordStream->destinations().onBtnStreamWithRecordClicked(checked); }
void MainPage::onBtnAddVideoCategoryClicked() { m_recordStream->choices().onBtnAddVideoCategoryClicked(); }

void MainPage::initRecordPanelContent() { m_recordStream->choices().initRecordPanelContent(); }

// Asked of the panel itself and not of destinations(), unlike the other streaming quality calls.
CdnStreamingQualityParam MainPage::getCurrentCdnStreamingParam() { return m_recordStream->getCurrentCdnStreamingParam(); }

// A static call that needs no panel object, so it is the one panel forward that also works before
// makeRecordStreamPanel().
void MainPage::refreshTimeImage(QWidget* widget, int digit) { RecordStreamPanel::refreshTimeImage(widget, digit); }

bool MainPage::isServerAvailable() { return m_recordStream->isServerAvailable(); }

// Also the source of the pass-through facts that PageQualityHost shows for this device family,
// there read straight from choices().
RecordQualityRd4xInfo MainPage::getRd4xRecordInfo() { return m_recordStream->choices().getRd4xRecordInfo(); }

RecordQualityRm22Info MainPage::getRm22RecordInfo() { return m_recordStream->choices().getRm22RecordInfo(); }

// Timer slots belong to the page, while the values they refresh are held by the panel. The panel
// must therefore exist before a timer connected to this slot starts.
void MainPage::onTimerRecordVideoSizeUpdated() { m_recordStream->onTimerRecordVideoSizeUpdated(); }

void MainPage::onTimerSnapshotAnimationProcessing() { m_recordStream->onTimerSnapshotAnimationProcessing(); }

void MainPage::onCbRecordVideoEncoderChanged(int index) { m_recordStream->choices().onCbRecordVideoEncoderChanged(index); }

void MainPage::onCbVideoCategoryChanged(int index) { m_recordStream->choices().onCbVideoCategoryChanged(index); }

void MainPage::onCbRecordQualityChanged(int index) { m_recordStream->choices().onCbRecordQualityChanged(index); }

// Takes the state to show as a parameter, so the button follows what the caller passes and not
// what isRecording() answers at that moment.
void MainPage::refreshRecordBtn(bool recording) { m_recordStream->refreshRecordBtn(recording); }

void MainPage::refreshStreamBtn(bool streaming) { m_recordStream->refreshStreamBtn(streaming); }

// ReactionPorts::startRecording() calls the panel directly and skips this forward, so a step added
// here would not run for recordings started from there.
void MainPage::startRecording() { m_recordStream->startRecording(); }

void MainPage::startStreaming() { m_recordStream->startStreaming(); }

double MainPage::getStreamingUploadBitrate() { return m_recordStream->getStreamingUploadBitrate(); }

int MainPage::getStreamingStatus() { return m_recordStream->getStreamingStatus(); }

void MainPage::refreshRecordingRunTime() { m_recordStream->refreshRecordingRunTime(); }

void MainPage::refreshStreamingRunTime() { m_recordStream->refreshStreamingRunTime(); }

bool MainPage::streamingWithRecord() { return m_recordStream->streamingWithRecord(); }

// While this measurement runs the panel has a bandwidth sink of its own, whose id and flag
// outputSinks() reports next to those for recording and streaming.
void MainPage::startMeasureStreamingBandwidth() { m_recordStream->startMeasureStreamingBandwidth(); }

void MainPage::stopMeasureStreamingBandwidth() { m_recordStream->stopMeasureStreamingBandwidth(); }

RecordQualityParam MainPage::getCurrentRecordQualityParam() { return m_recordStream->choices().getCurrentRecordQualityParam(); }

// PageQualityHost makes the same call on the panel without passing through here, so extra work
// placed in this forward would be missed by the quality buttons. The same holds for the edit and
// remove forwards below.
void MainPage::addCustomRecordQualityCallback(RecordQualityInfo info) { m_recordStream->choices().addCustomRecordQualityCallback(info); }

void MainPage::editCustomRecordQualityCallback(RecordQualityInfo info) { m_recordStream->choices().editCustomRecordQualityCallback(info); }

void MainPage::removeCurrentRecordQuality() { m_recordStream->choices().removeCurrentRecordQuality(); }

void MainPage::removeCurrentVideoCategory() { m_recordStream->choices().removeCurrentVideoCategory(); }

// Streaming qualities are kept by destinations(), so they stay apart from the record qualities
// above even though the calls look alike.
void MainPage::addCustomStreamingQualityCallback(CdnStreamingQualityInfo info) { m_recordStream->destinations().addCustomStreamingQualityCallback(info); }

void MainPage::editCustomStreamingQualityCallback(CdnStreamingQualityInfo info) { m_recordStream->destinations().editCustomStreamingQualityCallback(info); }

void MainPage::removeCurrentStreamingQuality() { m_recordStream->destinations().removeCurrentStreamingQuality(); }

void MainPage::renameCdnItemCallback(QString name) { m_recordStream->destinations().renameCdnItemCallback(name); }

// Carries no name, unlike the add and rename callbacks, so destinations() itself has to know which
// entry is meant.
void MainPage::onRemoveCdnCallback() { m_recordStream->destinations().onRemoveCdnCallback(); }
