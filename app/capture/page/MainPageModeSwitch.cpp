// The mode switch's host: what the switch sees of the page beyond its public operations.
#include "capture/page/MainPage.h"

#include "capture/parts/preview/PreviewModeSwitch.h"
#include "controls/RecordStreamPanel.h"

// Several accessors return references to the page's own fields, so the switch changes the current
// source, the pending list, the flags and the capture id in place. A change is seen at once by the
// rest of the page, with no step to hand it back.
class MainPage::PageModeSwitchHost : public PreviewModeSwitchHost {
public:
    explicit PageModeSwitchHost(MainPage& page) : m_page(page) {}

    AVSource& videoSource() override { return m_page.m_videoSource; }
    QList<AVSource>& pendingSources() override { return m_page.m_pendingAvSources; }
    // Stores the mode and does nothing else; the work around the change is the switch's.
    void setPreviewMode(PREVIEW_MODE mode) override { m_page.m_previewMode = mode; }
    KivMediaGraph* graph() override { return m_page.m_graph; }
    bool& graphStarting() override { return m_page.m_graphStarting; }
    bool& waitingForSource() override { return m_page.m_waitingForSource; }
    int& captureSourceId() override { return m_page.m_captureSourceId; }
    CaptureStateMachine& uiState() override { return m_page.m_uiState; }
    // This and the chat keywords are returned as references, so both parts must exist before the
    // switch asks. The graph is handed over as a pointer and may be null.
    GraphStatusReactions& graphStatus() override { return *m_page.m_graphStatus; }
    ChatKeywordEffects& chatKeywords() override { return *m_page.m_chatKeywords; }
    PageWindow* window() override { return m_page.m_mainWindow; }
    WidgetVideo* videoWidget() override { return m_page.m_videoWidget; }
    QListWidget* deviceList() override { return m_page.m_listDevice1; }
    QListWidget* sourceList() override { return m_page.m_listWidgetAVSource; }
    QPushButton* fullscreenButton() override { return m_page.m_btnFullscreen; }
    AVSource audioDeviceSource(const KivGstAudioDevice& device, bool automatic) override
    {
        return m_page.audioDeviceSource(device, automatic);
    }
    // The signal comes back through locked, width, height and rate, apart from the return value.
    bool deviceInputSignal(const QString& path, KivGstDevice::PRODUCT product, bool& locked, int& width, int& height,
                           int& rate) override
    {
        return m_page.deviceInputSignal(path, product, locked, width, height, rate);
    }
    bool waitForGraphRun(int deadlineMs) override { return m_page.waitForGraphRun(deadlineMs); }
    int deviceRowOf(const QString& id) const override { return m_page.deviceRowOf(id); }
    void reapplyColorRange(const QString& deviceId, bool logFailure) override
    {
        m_page.reapplyColorRange(deviceId, logFailure);
    }
    void readDeviceRecordInfo() override { m_page.m_recordStream->choices().readDeviceRecordInfo(); }

private:
    MainPage& m_page;
};

void MainPage::makeModeSwitch()
{
    m_modeSwitchHost = std::make_unique<PageModeSwitchHost>(*this);
    // The switch gets the page for its public operations and the host for the private rest, so the
    // host has to be made first.
    m_modeSwitch = std::make_unique<PreviewModeSwitch>(*this, *m_modeSwitchHost);
}
