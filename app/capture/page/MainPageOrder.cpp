// The capture page's side of the source list: the page as the list actions' host, and the
// forwards of the page's list, order and source-button slots.
#include "capture/page/MainPage.h"

#include "capture/parts/scene/SourceListActions.h"
#include "capture/parts/preview/WidgetVideo.h"

#include <QDebug>

// The page's list, scene and buttons as the source list's actions see them.
class MainPage::PageListHost : public SourceListHost {
public:
    explicit PageListHost(MainPage& page)
        : m_page(page)
    {
    }

    QListWidget* sourceList() override { return m_page.m_listWidgetAVSource; }
    CaptureScene& scene() override { return *m_page.m_scene; }
    // A copy, so an action that changes the source has to hand it back through setCurrentSource.
    AVSource currentSource() override { return m_page.m_videoSource; }
    void setCurrentSource(const AVSource& source) override { m_page.m_videoSource = source; }
    QPushButton* button(Button which) override
    {
        switch (which) {
        case EDIT_BUTTON:
            return m_page.m_btnEditPipSBar;
        case EFFECT_BUTTON:
            return m_page.m_btnEffectPipSBar;
        // Leaves the switch for the return below, which also gives the function a result for a
        // value outside the listed cases.
        case ADD_DEVICE_BUTTON:
            break;
        }
        return m_page.m_btnAddDevice;
    }
    int selectedRow() override { return m_page.getSeletectedIndexOfSourceListWidget(); }
    // Turns a list row into a position in the scene; the two are not interchangeable, so actions
    // on the scene need this step.
    int sceneIndexOfRow(int row) override { return m_page.findSrcIndexByListIndex(row); }
    QSize canvasSize() override { return m_page.getMiltiplePreviewResolution(); }
    bool isChangingState() override { return m_page.m_uiState.current() == KIV_UI_STATE_CHANGING; }
    void showBorder(const QRect& rect) override { m_page.showBorder(rect); }
    void hideSourceMarks() override
    {
        // The border belongs to the preview widget and is skipped without one; the message is
        // hidden in either case.
        if (m_page.m_videoWidget)
            m_page.m_videoWidget->hideBorder();
        m_page.hideSourceMessage();
    }
    bool sourceShown(const AVSource& source) override { return m_page.isSourceShown(source); }
    void saveScene() override { m_page.saveAVSources(); }
    // Deleting stays with the page: the list action handles the button and comes back here for the
    // removal.
    void deleteCurrentSource() override { m_page.deleteCurrentVideoSource(); }
    void showSourceShortcut() override { m_page.showAVSourceShortcut(); }
    // Gives dialogs the whole page and not this narrow host; the pointer carries no ownership.
    MainPage* dialogPage() override { return &m_page; }
    WidgetVideo* previewSurface() override { return m_page.m_videoWidget; }
    void showWarningIcon(bool show, const QString& icon, const QRect& area) override
    {
        m_page.showWarningIcon(show, icon, area);
    }

private:
    MainPage& m_page;
};

// The host refers to this page, so whoever receives it must let go of it before the page is gone.
std::unique_ptr<SourceListHost> MainPage::makeListHost() { return std::make_unique<PageListHost>(*this); }

// Reached by clicks in the list and by the source menus, so both select in the same way.
void MainPage::onListSourceClicked(QListWidgetItem* item) { m_sourceList->selectItem(item); }

// The button slots go through the list actions' own button handlers, whereas
// editCurrentVideoSource below starts the edit directly.
void MainPage::onBtnEditAVSourceClicked() { m_sourceList->editButtonClicked(); }

void MainPage::onBtnEffectAVSourceClicked() { m_sourceList->effectButtonClicked(); }

void MainPage::onBtnDeleteAVSourceClicked() { m_sourceList->deleteButtonClicked(); }

// Edits, menus and the page all show a source's border through this one call.
void MainPage::showBorderOf(const AVSource& source) { m_sourceList->showBorderOf(source); }

void MainPage::storeAVSource(const AVSource& source) { m_sourceList->store(source); }

void MainPage::rebuildAVSourceListWidget(bool logRows) { m_sourceList->rebuildList(logRows); }

void MainPage::updateListWidgetOfPipSrc() { m_sourceList->refreshList(); }

// The two positions are passed on as given; they are neither compared nor put in order here.
void MainPage::swapAVSource(int lower, int higher) { m_sourceList->swap(lower, higher); }

// The same call as the menu's raise entry, so the button and menu ways cannot drift apart.
void MainPage::increaseZIndexOfCurrentVideoSource() { m_sourceList->raise(); }

void MainPage::decreaseZIndexOfCurrentVideoSource() { m_sourceList->lower(); }

void MainPage::editCurrentVideoSource() { m_sourceList->editCurrent(); }
