#include "../../SourcesTestPage.h"

#include "capture/parts/scene/SourceMenus.h"
#include "capture/parts/scene/SourceListActions.h"
#include "models/AVSourceController.h"
#include "support/AppTestEnvironment.h"

#include "KivTestEngine.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QStringList rowTitles(QListWidget* list)
{
    QStringList titles;
    for (int row = 0; row < list->count(); ++row)
        titles << list->item(row)->text();
    return titles;
}

QStringList actionNames(QMenu* menu)
{
    QStringList names;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            names << action->objectName();
    }
    return names;
}

class SourceOrderMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        page = std::make_unique<SourcesTestPage>();
        list = page->widget<QListWidget>("listAVSource");
    }
    QList<AVSource> savedScene() const
    {
        return AVSourceController().loadAVSources(true, QStringLiteral("multiple_default"));
    }

    AppTestEnvironment environment;
    std::unique_ptr<SourcesTestPage> page;
    QListWidget* list = nullptr;
};

TEST_F(SourceOrderMenuTest, UpSwapsTwoLayersKeepingEachPlacesZOrderAndSaves)
{
    page->setSources({makeSource(AVSource::TEXT, 1, 1, "S1"), makeSource(AVSource::AUDIO_DEVICE, 9, -1, "mic"),
                      makeSource(AVSource::IMAGE, 2, 2, "S2"), makeSource(AVSource::TEXT, 3, 3, "S3")});
    EXPECT_EQ(rowTitles(list), QStringList({"S3", "S2", "S1"}));

    page->selectRow(1);
    page->sourceList().raise();

    EXPECT_EQ(rowTitles(list), QStringList({"S2", "S3", "S1"}));
    EXPECT_EQ(list->currentRow(), 0);
    const QList<AVSource> sources = page->getAVSources();
    ASSERT_EQ(sources.size(), 4);
    EXPECT_EQ(sources.at(2).title, QStringLiteral("S3"));
    EXPECT_EQ(sources.at(2).zOrder, 2);
    EXPECT_EQ(sources.at(3).title, QStringLiteral("S2"));
    EXPECT_EQ(sources.at(3).zOrder, 3);
    const QList<AVSource> saved = savedScene();
    ASSERT_EQ(saved.size(), 4);
    EXPECT_EQ(saved.at(3).title, QStringLiteral("S2"));
}

TEST_F(SourceOrderMenuTest, UpOnTheTopRowAndDownOnTheBottomRowChangeNothing)
{
    page->setSources({makeSource(AVSource::TEXT, 1, 1, "S1"), makeSource(AVSource::TEXT, 2, 2, "S2")});
    page->selectRow(0);
    page->sourceList().raise();
    page->selectRow(1);
    page->sourceList().lower();

    EXPECT_EQ(rowTitles(list), QStringList({"S2", "S1"}));
    EXPECT_TRUE(savedScene().isEmpty());
}

TEST_F(SourceOrderMenuTest, MenuEntriesFollowTheKindAndCropOfTheCurrentSource)
{
    const struct {
        int type;
        int cropLeft;
        QStringList expected;
    } cases[] = {
        {AVSource::TEXT, 0, {"LAB_TIP_EDIT", "LAB_TIP_ORDER_UP", "LAB_TIP_ORDER_DOWN", "LAB_TIP_DELETE",
                             "LAB_TIP_KEEP_ASPECTRATIO"}},
        {AVSource::IMAGE, 0, {"LAB_TIP_EDIT", "LAB_TIP_CLIP", "LAB_TIP_ORDER_UP", "LAB_TIP_ORDER_DOWN",
                              "LAB_TIP_DELETE", "LAB_TIP_KEEP_ASPECTRATIO"}},
        {AVSource::SCREEN_CAPTURE, 10, {"LAB_TIP_EDIT", "LAB_TIP_CANCEL_CROP", "LAB_TIP_ORDER_UP",
                                        "LAB_TIP_ORDER_DOWN", "LAB_TIP_DELETE", "LAB_TIP_KEEP_ASPECTRATIO"}},
        {AVSource::VIDEO_DEVICE, 0, {"LAB_TIP_EDIT", "LAB_TIP_CLIP", "LAB_TIP_ORDER_UP", "LAB_TIP_ORDER_DOWN",
                                     "LAB_TIP_AUDIO_ADJUSTMENT", "LAB_TIP_DELETE", "LAB_TIP_KEEP_ASPECTRATIO",
                                     "LAB_TAB_EFFECT"}},
        // Without a graph the film state cannot be read: no film entry.
        {AVSource::FILM, 0, {"LAB_TIP_EDIT", "LAB_TIP_CLIP", "LAB_TIP_ORDER_UP", "LAB_TIP_ORDER_DOWN",
                             "LAB_TIP_AUDIO_ADJUSTMENT", "LAB_TIP_DELETE", "LAB_TIP_KEEP_ASPECTRATIO"}},
    };
    for (const auto& c : cases) {
        AVSource source = makeSource(c.type, 1, 1, "S");
        source.cropLeft = c.cropLeft;
        page->setSources({source});
        page->selectRow(0);
        EXPECT_EQ(actionNames(page->sourceMenus().build(false).get()), c.expected) << c.type;
    }
}

TEST_F(SourceOrderMenuTest, ListMenuOffersEffectsOnlyForAConnectedDeviceOfTheMaker)
{
    AVSource camera = makeSource(AVSource::VIDEO_DEVICE, 1, 1, "cam");
    camera.deviceId = QStringLiteral("no-such-device");
    page->setSources({camera});
    page->selectRow(0);

    EXPECT_TRUE(actionNames(page->sourceMenus().build(false).get()).contains("LAB_TAB_EFFECT"));
    EXPECT_FALSE(actionNames(page->sourceMenus().build(true).get()).contains("LAB_TAB_EFFECT"));
}

TEST_F(SourceOrderMenuTest, LockAspectRatioTogglesTheRatioAndSavesTheSource)
{
    AVSource image = makeSource(AVSource::IMAGE, 1, 1, "S");
    image.width = 1280;
    image.height = 720;
    image.keepAspectRatio = false;
    page->setSources({image});
    page->selectRow(0);
    std::unique_ptr<QMenu> menu = page->sourceMenus().build(false);
    QAction* lock = menu->findChild<QAction*>(QStringLiteral("LAB_TIP_KEEP_ASPECTRATIO"));
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->isChecked());

    lock->trigger();
    EXPECT_FLOAT_EQ(page->getVideoAspectRatio(), 0.5625f);
    ASSERT_EQ(savedScene().size(), 1);
    EXPECT_TRUE(savedScene().at(0).keepAspectRatio);

    page->sourceMenus().build(false)->findChild<QAction*>(QStringLiteral("LAB_TIP_KEEP_ASPECTRATIO"))->trigger();
    EXPECT_FLOAT_EQ(page->getVideoAspectRatio(), 0.0f);
    EXPECT_FALSE(savedScene().at(0).keepAspectRatio);
}

TEST_F(SourceOrderMenuTest, DeletingTheOnlyCanvasSourceEmptiesTheListAndEnablesTheAddButtons)
{
    page->setSources({makeSource(AVSource::TEXT, -1, 1, "T")});
    for (const char* name : {"btnIAddmage", "btnAddText", "btnAddFilm", "btnAddCapture", "btnAddChatRoom"})
        page->widget<QPushButton>(name)->setEnabled(false);
    page->widget<QPushButton>("btnAddChatRoom")->setEnabled(true);
    page->selectRow(0);

    page->deleteCurrentVideoSource();

    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(page->getAVSources().isEmpty());
    for (const char* name : {"btnIAddmage", "btnAddText", "btnAddFilm", "btnAddCapture"})
        EXPECT_TRUE(page->widget<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(page->widget<QPushButton>("btnAddChatRoom")->isEnabled());
    EXPECT_TRUE(savedScene().isEmpty());
    EXPECT_EQ(page->currentVideoSource().title, QStringLiteral("T"));
}

TEST_F(SourceOrderMenuTest, DeletingWithTwoTextsOnTheCanvasEnablesTheTextButtonAgain)
{
    page->setSources({makeSource(AVSource::TEXT, -1, 1, "T1"), makeSource(AVSource::TEXT, -1, 2, "T2")});
    page->sources()[1].createdTime = 5000;
    page->setSources(page->sources());
    page->widget<QPushButton>("btnAddText")->setEnabled(false);
    page->selectRow(0);

    page->deleteCurrentVideoSource();

    ASSERT_EQ(page->getAVSources().size(), 1);
    EXPECT_EQ(page->getAVSources().at(0).title, QStringLiteral("T1"));
    EXPECT_TRUE(page->widget<QPushButton>("btnAddText")->isEnabled());
}

TEST_F(SourceOrderMenuTest, RemovingAnAudioInputTheListDoesNotHoldFailsAndKeepsTheState)
{
    page->setSources({makeSource(AVSource::AUDIO_DEVICE, 4, -1, "mic")});
    const KIV_UI_STATE before = page->getCurrentUiState();

    EXPECT_FALSE(page->removeAudioSource(makeSource(AVSource::AUDIO_DEVICE, 5, -1, "other")));
    EXPECT_FALSE(page->removeAudioSource(makeSource(AVSource::TEXT, 4, -1, "text")));
    EXPECT_EQ(page->getCurrentUiState(), before);
    EXPECT_EQ(page->getAVSources().size(), 1);
}

TEST_F(SourceOrderMenuTest, BusyPageDropsTheGuardedMenuActions)
{
    page->setSources({makeSource(AVSource::TEXT, -1, 1, "T")});
    page->selectRow(0);
    page->changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, false);

    page->sourceMenus().remove();
    page->onBtnDeleteAVSourceClicked();

    EXPECT_EQ(page->getAVSources().size(), 1);
}

} // namespace
