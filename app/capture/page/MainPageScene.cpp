// The capture page's side of the scene store: the page as its host, and the forwards of its scene
// operations.
#include "capture/page/MainPage.h"

#include "capture/parts/scene/SceneStore.h"

#include "media/KivMediaGraph.h"
#include "models/SourceKind.h"

#include <QDebug>

#include <algorithm>

// The page's scene, mode, canvas and devices as the scene store sees them.
class MainPage::PageSceneStoreHost : public SceneStoreHost {
public:
    explicit PageSceneStoreHost(MainPage& page)
        : m_page(page)
    {
    }

    // Dereferences m_scene on each call, so the page must have its scene before the store uses
    // this host.
    CaptureScene& scene() override { return *m_page.m_scene; }
    int previewMode() override { return m_page.m_previewMode; }
    QSize canvasSize() override { return m_page.getMiltiplePreviewResolution(); }
    void scaleSceneFrom(QSize storedCanvas) override { m_page.resizeAVSourcebyCanvas(storedCanvas); }
    bool videoDevicePresent(const QString& deviceId) override
    {
        // Kept in a local so that both iterators belong to one list; asking the page twice could
        // give two separate lists.
        const QList<QString> ids = m_page.getVideoDeviceIdList();
        // Compares the id of the device that the lookup returns, not the listed id, so an entry
        // whose lookup gives another device doesn't count as present. With no devices listed the
        // answer is false.
        return std::any_of(ids.cbegin(), ids.cend(),
                           [&](const QString& id) { return m_page.getVideoDeviceById(id).id == deviceId; });
    }
    bool audioDevicePresent(const QString& deviceId) override
    {
        const QList<QString> ids = m_page.getAudioDeviceIdList();
        return std::any_of(ids.cbegin(), ids.cend(),
                           [&](const QString& id) { return m_page.getAudioDeviceById(id).id == deviceId; });
    }

private:
    MainPage& m_page;
};

// The host holds a reference to this page, so whoever takes ownership of it must let it go before
// the page is destroyed.
std::unique_ptr<SceneStoreHost> MainPage::makeSceneStoreHost() { return std::make_unique<PageSceneStoreHost>(*this); }

void MainPage::loadAVSources() { m_sceneStore->load(); }

void MainPage::saveAVSources() { m_sceneStore->save(); }

int MainPage::hasDeviceSourceSaved(AVSource source) { return m_sceneStore->deviceRecordIndex(source); }

bool MainPage::isAVSourceExist(AVSource& source) { return m_sceneStore->sourceExists(source); }

void MainPage::updateVideoSourceToList(AVSource& source) { m_sceneStore->updateDeviceRecord(source); }
