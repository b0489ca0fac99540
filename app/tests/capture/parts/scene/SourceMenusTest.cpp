#include "capture/parts/scene/CaptureScene.h"
#include "capture/parts/scene/SourceMenus.h"
#include "models/AVSourceController.h"

#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A page as the source menus see it: the calls it gets are written down.
class RecordingMenuHost : public SourceMenuHost {
public:
    explicit RecordingMenuHost(const QString& sceneFile)
        : m_file(sceneFile)
        , m_scene(&m_file, [] { return nullptr; })
    {
    }

    AVSource current;
    bool changing = false;
    QSize native{640, 360};
    QStringList calls;

    AVSource currentSource() override { return current; }
    void setCurrentSource(const AVSource& source) override { current = source; }
    CaptureScene& scene() override { return m_scene; }
    KivMediaGraph* graph() override { return nullptr; }
    bool filmState(int, FILM_STATE&) override { return false; }
    QSize nativeSourceSize(int) override { return native; }
    QSize canvasSize() override { return {1280, 720}; }
    WidgetVideo* previewSurface() override { return nullptr; }
    QListWidget* sourceList() override { return nullptr; }
    CanvasPointer* canvasPointer() override { return nullptr; }
    bool canOfferMenu() override { return true; }
    bool isChangingState() override { return changing; }
    bool isFullWindow() override { return false; }
    int selectedSceneIndex() override { return m_scene.sources().isEmpty() ? -1 : 0; }
    bool isMakerDevice(const QString&) override { return false; }
    void selectListItem(QListWidgetItem*) override { calls << QStringLiteral("select"); }
    void showFullScreenMenu(const QPoint&) override { calls << QStringLiteral("full screen menu"); }
    void editCurrentSource() override { calls << QStringLiteral("edit"); }
    void raiseCurrentSource() override { calls << QStringLiteral("raise"); }
    void lowerCurrentSource() override { calls << QStringLiteral("lower"); }
    void deleteCurrentSource() override { calls << QStringLiteral("delete"); }
    void openAudioMixer() override { calls << QStringLiteral("mixer"); }
    void applyFaceEffect(AVSource&) override { calls << QStringLiteral("face effect"); }
    void storeSource(const AVSource&) override { calls << QStringLiteral("store"); }
    void placeSource(const AVSource&) override { calls << QStringLiteral("place"); }
    void showBorderOf(const AVSource&) override { calls << QStringLiteral("border"); }
    void saveScene() override { calls << QStringLiteral("save"); }

private:
    AVSourceController m_file;
    CaptureScene m_scene;
};

class SourceMenusTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RecordingMenuHost host{dir.filePath(QStringLiteral("common_setting"))};
    SourceMenus menus{host};
};

} // namespace

// While the page changes state the entries that start an operation do nothing; afterwards each
// reaches the page once.
TEST_F(SourceMenusTest, TheEntriesWaitForTheChangingStateToEnd)
{
    host.changing = true;
    menus.openEditDialog();
    menus.raise();
    menus.lower();
    menus.remove();
    menus.resetCrop();
    EXPECT_TRUE(host.calls.isEmpty()) << qPrintable(host.calls.join(QLatin1Char(',')));
    host.changing = false;
    menus.openEditDialog();
    menus.raise();
    menus.lower();
    menus.remove();
    EXPECT_EQ(host.calls, QStringList({"edit", "raise", "lower", "delete"}));
}

// Resetting a crop widens the source to its whole picture and keeps it on the canvas; the scene
// record, the graph, the border and the file follow, and it becomes the current source.
TEST_F(SourceMenusTest, ResettingACropKeepsTheWholePictureOnTheCanvas)
{
    AVSource image;
    image.type = AVSource::IMAGE;
    image.x = 1100;
    image.y = 600;
    image.width = 300;
    image.height = 170;
    image.cropLeft = 320;
    host.scene().append(image);
    menus.resetCrop();
    const AVSource reset = host.scene().sources().first();
    EXPECT_EQ(reset.cropLeft, 0);
    EXPECT_GE(reset.x, 0);
    EXPECT_GE(reset.y, 0);
    EXPECT_LE(reset.x + reset.width, 1280);
    EXPECT_LE(reset.y + reset.height, 720);
    EXPECT_EQ(host.calls, QStringList({"place", "border", "save"}));
    EXPECT_EQ(host.current.cropLeft, 0);
}

// Keeping the aspect ratio and the face effect are switched on the current source and stored.
TEST_F(SourceMenusTest, TheSwitchesToggleTheCurrentSourceAndStoreIt)
{
    host.current.type = AVSource::VIDEO_DEVICE;
    host.current.keepAspectRatio = true;
    host.current.faceEffectIsEnable = false;
    menus.switchKeepAspectRatio();
    menus.switchFaceEffect();
    EXPECT_FALSE(host.current.keepAspectRatio);
    EXPECT_TRUE(host.current.faceEffectIsEnable);
    EXPECT_EQ(host.calls, QStringList({"store", "face effect", "store"}));
    const std::unique_ptr<QMenu> menu = menus.build(false);
    QStringList names;
    for (QAction* action : menu->actions())
        names << action->objectName();
    EXPECT_TRUE(names.contains(QStringLiteral("LAB_TAB_EFFECT")));
    EXPECT_FALSE(names.contains(QStringLiteral("LAB_TIP_START_PLAYBACK"))) << "a device is no film";
}
