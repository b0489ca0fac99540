// The capture page's side of the source menus: the page as their host, and the forwards of the
// page's menu slots.
#include "capture/page/MainPage.h"

#include "capture/dialogs/DialogVoiceMixer.h"
#include "capture/parts/scene/SourceListActions.h"
#include "capture/parts/scene/SourceMenus.h"
#include "core/param/KivGstSourceInfo.h"

#include <QMenu>

// The page's source, scene, graph and operations as the source menus see them.
class MainPage::PageMenuHost : public SourceMenuHost {
public:
    explicit PageMenuHost(MainPage& page)
        : m_page(page)
    {
    }

    // A copy: changes a menu makes to it reach the page when they are handed back through
    // setCurrentSource.
    AVSource currentSource() override { return m_page.m_videoSource; }
    void setCurrentSource(const AVSource& source) override { m_page.m_videoSource = source; }
    CaptureScene& scene() override { return *m_page.m_scene; }
    KivMediaGraph* graph() override { return m_page.m_graph; }
    bool filmState(int sourceId, FILM_STATE& state) override { return m_page.getFilmState(sourceId, state); }
    QSize nativeSourceSize(int sourceId) override
    {
        // Asks for the source's own size by id, which is separate from the size it is given on the
        // canvas.
        KivGstSourceInfo info;
        m_page.getSourceInfo(sourceId, info);
        return info.getSize();
    }
    QSize canvasSize() override { return m_page.getMiltiplePreviewResolution(); }
    WidgetVideo* previewSurface() override { return m_page.m_videoWidget; }
    QListWidget* sourceList() override { return m_page.m_listWidgetAVSource; }
    // A plain pointer to an object the page goes on owning; null when there is none.
    CanvasPointer* canvasPointer() override { return m_page.m_canvasPointer.get(); }
    bool canOfferMenu() override
    {
        // All three must hold: multiple mode, an existing graph and a running preview. In single
        // mode the answer is false whatever the graph does.
        return m_page.m_previewMode == PREVIEW_MODE_MULTIPLE && m_page.m_graph && m_page.isPreviewing();
    }
    bool isChangingState() override { return m_page.m_uiState.current() == KIV_UI_STATE_CHANGING; }
    bool isFullWindow() override { return m_page.isFullWindowMode(); }
    int selectedSceneIndex() override
    {
        // List rows and scene positions are numbered separately, so the selected row is translated
        // before it is used as a scene index.
        return m_page.findSrcIndexByListIndex(m_page.getSeletectedIndexOfSourceListWidget());
    }
    bool isMakerDevice(const QString& deviceId) override
    {
        // The lookup gives an empty id for a device the page does not know, so an absent device is
        // refused even if its id alone would pass isKivDevice.
        return !m_page.getVideoDeviceById(deviceId).id.isEmpty() && m_page.isKivDevice(deviceId);
    }
    // Takes the same way as a click in the list, so selecting from a menu and by hand have the
    // same effects.
    void selectListItem(QListWidgetItem* item) override { m_page.onListSourceClicked(item); }
    void showFullScreenMenu(const QPoint& pos) override { m_page.showPopupMenuOfFullScreen(pos); }
    // Edit, raise and lower go to the list actions, which the page's own slots for these
    // operations use as well.
    void editCurrentSource() override { m_page.m_sourceList->editCurrent(); }
    void raiseCurrentSource() override { m_page.m_sourceList->raise(); }
    void lowerCurrentSource() override { m_page.m_sourceList->lower(); }
    void deleteCurrentSource() override { m_page.deleteCurrentVideoSource(); }
    void openAudioMixer() override
    {
        DialogVoiceMixer mixer;
        // The mixer is given its page before it loads its widgets, and the focus is set before
        // exec, which blocks until the mixer is closed.
        mixer.setMainPage(&m_page);
        mixer.loadUi();
        mixer.focusFirstAudioSourceWidget();
        mixer.exec();
    }
    // The effect works on the caller's source by reference; keeping the result is a separate step
    // through storeSource.
    void applyFaceEffect(AVSource& source) override { m_page.editFaceEffect(source); }
    void storeSource(const AVSource& source) override { m_page.storeAVSource(source); }
    void placeSource(const AVSource& source) override { m_page.placeSource(source); }
    void showBorderOf(const AVSource& source) override { m_page.showBorderOf(source); }
    void saveScene() override { m_page.saveAVSources(); }

private:
    MainPage& m_page;
};

// Ownership goes to the caller, while the host keeps pointing at this page, so the page must live
// longer.
std::unique_ptr<SourceMenuHost> MainPage::makeMenuHost() { return std::make_unique<PageMenuHost>(*this); }

void MainPage::onShowSourceContextMenuOfVideoWidget(const QPoint& pos) { m_sourceMenus->showOnPreview(pos); }

void MainPage::onShowSourceContextMenuOfListWidget(const QPoint& pos) { m_sourceMenus->showOnList(pos); }

int MainPage::getCurrentFilmStatus() { return m_sourceMenus->currentFilmState(); }
