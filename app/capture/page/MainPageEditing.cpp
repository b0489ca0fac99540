// Applying an edited canvas source: the page's entry point, the editing's host and the device's
// engine source swap.
#include "capture/page/MainPage.h"

#include "capture/parts/scene/ChatRoomBillboardSource.h"
#include "capture/parts/scene/SourceEditing.h"
#include "capture/devices/DevicePlugHandling.h"
#include "capture/page/PageWindow.h"

#include <QListWidget>

// What an edit sees of the page beyond its public operations.
class MainPage::PageEditingHost : public SourceEditingHost {
public:
    explicit PageEditingHost(MainPage& page) : m_page(page) {}

    bool hasGraph() override { return m_page.m_graph != nullptr; }
    // A page without a main window counts as not closing.
    bool windowClosing() override { return m_page.m_mainWindow && m_page.m_mainWindow->isClosing(); }
    // Returned by reference, like the waiting flag below, so the edit changes the page's own list
    // and not a copy.
    QList<AVSource>& pendingSources() override { return m_page.m_pendingAvSources; }
    bool& waitingForSource() override { return m_page.m_waitingForSource; }
    bool waitForSourceStatus(bool checkGraph) override { return m_page.waitForSourceStatus(checkGraph); }
    bool waitForGraphRun(int deadlineMs) override { return m_page.waitForGraphRun(deadlineMs); }
    bool replaceDeviceEngineSource(int oldId, AVSource& source) override
    {
        return m_page.replaceDeviceEngineSource(oldId, source);
    }
    void rebuildAVSourceListWidget(bool logRows) override { m_page.rebuildAVSourceListWidget(logRows); }
    void selectSource(const AVSource& source, int row) override
    {
        // The current source is set before the row, so whatever reacts to the row change already
        // finds the new one. Without a list widget the source is still set.
        m_page.m_videoSource = source;
        if (m_page.m_listWidgetAVSource)
            m_page.m_listWidgetAVSource->setCurrentRow(row);
    }
    void showBorderOf(const AVSource& source) override { m_page.showBorderOf(source); }
    void chatRoomEdited(const AVSource& source, bool reload) override { m_page.m_chatRoom->edited(source, reload); }

private:
    MainPage& m_page;
};

void MainPage::makeSourceEditing()
{
    // The host comes first because SourceEditing is given a reference to it.
    m_editingHost = std::make_unique<PageEditingHost>(*this);
    m_sourceEditing = std::make_unique<SourceEditing>(*this, *m_editingHost);
}

// Needs makeSourceEditing to have run, as the pointer is used unchecked.
void MainPage::editAVSource(AVSource& source) { m_sourceEditing->editAVSource(source); }

// The edit reaches this through its host, which gives it the device swap without knowing the plug
// handling. The source is passed by non-const reference, so changes made to it reach the caller.
bool MainPage::replaceDeviceEngineSource(int oldId, AVSource& source) { return m_devicePlug->replaceEngineSource(oldId, source); }
