/*
 * Opens the real mixer dialog on a test page whose media graph is a fake, then checks its strips,
 * section positions, button states, meters, pictures and texts. A test first puts sources into the
 * page's scene and presets settings or graph answers, since the mixer is built from them when it
 * is opened. Input then goes in as mouse events or changed control values, and the result is read
 * from three places: the page's source list, the calls the fake graph recorded, and the widgets
 * themselves. Modal dialogs are answered by handlers that are set up before the click that opens
 * them.
 */
#include "capture/AudioPageFixture.h"
#include "capture/SourcesTestPage.h"

#include "capture/devices/DialogListAddAudioInput.h"
#include "capture/dialogs/DialogVoiceMixer.h"
#include "capture/dialogs/WidgetAudioSourceVolumeControl.h"
#include "capture/dialogs/WidgetRD47VolumeControl.h"
#include "capture/dialogs/WidgetVideoVolumeControl.h"
#include "ui/KivMessageDialog.h"
#include "ui/WidgetAudioLevel.h"

#include "support/CutTexts.h"
#include "support/InEachLanguage.h"
#include "support/KeepScreenshot.h"
#include "support/PictureGrey.h"

#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Reports each removal the page asks of the fake graph as done.
class RemovalReporter : public QObject {
public:
    explicit RemovalReporter(FakeMediaGraph* graph) : m_graph(graph)
    {
        // Works by polling: every 20 ms the timer goes through the calls recorded since the last
        // round. It fires only while events are being processed, for instance while a dialog or a
        // wait runs its own event loop.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // The size is read anew on each pass, so a call that is recorded while a status signal
            // is being handled is still reached in the same round. The id is the second word:
            // "removeSourceFromGraphAsync 1" reports source 1 as removed.
            for (; m_seen < m_graph->calls.size(); ++m_seen) {
                const QString call = m_graph->calls[m_seen];
                if (call.startsWith(QLatin1String("removeSourceFromGraphAsync ")))
                    Q_EMIT m_graph->removeSourceStatus(REMOVE_SOURCE_STATUS_SUCCESS, call.section(' ', 1, 1).toInt());
            }
        });
        m_timer.start(20);
    }

private:
    // Not owned. The graph has to outlive the reporter, whose timer reads its calls until the
    // reporter is destroyed.
    FakeMediaGraph* m_graph;
    QTimer m_timer;
    // Index of the first call not yet looked at. It only grows, so the call list must not be
    // cleared while a reporter is alive, or new calls below the index would be passed over.
    int m_seen = 0;
};

// Fixture that adds a film file on disk and a mixer opened on demand. SetUp leaves the mixer
// unopened because a test has to fill the scene first; every test calls open() itself.
class DialogVoiceMixerTest : public AudioPageTest {
protected:
    void SetUp() override
    {
        AudioPageTest::SetUp();
        filmPath = folder.filePath(QStringLiteral("clip.mp4"));
        // The content does not matter, but the file has to exist: a film whose file is missing
        // gets the look of a source that is gone.
        AppTestEnvironment::writeFile(filmPath, "not really a film");
    }
    // Builds a new mixer and drops the one before it, if there is one. The page is handed over
    // before loadUi(), and the scene must be complete by then. Strip pointers taken from an
    // earlier mixer are not valid afterwards.
    void open()
    {
        mixer = std::make_unique<DialogVoiceMixer>();
        mixer->setMainPage(page.get());
        mixer->loadUi();
    }
    // Finds a widget at any depth by its object name. The result is null if the name or the type
    // does not match, and callers use it unchecked, so the names here must follow those in the
    // dialog.
    template <typename T = QWidget>
    T* child(const char* name)
    {
        return mixer->findChild<T*>(QLatin1String(name));
    }
    bool enabled(const char* name) { return child(name)->isEnabled(); }
    // The mixer's four selection buttons: move down, delete upper, move up, delete lower.
    QList<bool> selectionButtons()
    {
        return {enabled("btnMoveDown"), enabled("btnDeleteDefaultAudioSource"), enabled("btnMoveUp"),
                enabled("btnDeleteExternalAudioSource")};
    }

    QTemporaryDir folder;
    QString filmPath;
    std::unique_ptr<DialogVoiceMixer> mixer;
};

TEST_F(DialogVoiceMixerTest, NoHeaderTextIsCutInAnyLanguage)
{
    for (const char* language : {":/brevant_en.qm", ":/brevant_de.qm", ":/brevant_ja.qm"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QLatin1String(language)));
        // Installed before the mixer is built, so that texts set during its construction are
        // already in this language.
        QCoreApplication::installTranslator(&translator);
        open();
        mixer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mixer.get()));
        // The two letters after the underscore start at index 10, so ":/brevant_de.qm" gives the
        // name "mixer-de".
        keepScreenshot(mixer->grab().toImage(), QStringLiteral("mixer-%1").arg(QLatin1String(language).mid(10, 2)));
        // Comparing the joined list with an empty string, rather than testing for emptiness, makes
        // a failure print which texts are cut.
        EXPECT_EQ(cutTexts(mixer.get()).join(" | ").toStdString(), "") << language;
        // The mixer goes before the translator does. Removing a translator sends a language change
        // to the open windows, which would make this one translate itself again for nothing.
        mixer.reset();
        QCoreApplication::removeTranslator(&translator);
    }
}

// The mixer keeps its dark background below its strips, with no source and with sources in both
// sections, in each language.
TEST_F(DialogVoiceMixerTest, TheMixerIsDarkInEachLanguage)
{
    // The scenes hold 0, 3 and 4 sources. The count is part of the screenshot's name, so a further
    // scene needs a different count to keep its pictures apart from these.
    const QList<AVSource> scenes[] = {
        {},
        {sound(0, audioId("RD47 audio"), kMain), film(1, filmPath), sound(2, audioId("USB mic"), kExternal)},
        // a source whose device is gone
        {sound(0, audioId("USB mic"), kExternal), sound(1, QStringLiteral("unplugged mic"), kExternal), film(2, filmPath),
         film(3, filmPath)},
    };
    for (const QList<AVSource>& scene : scenes) {
        page->scene().assign(scene);
        inEachLanguage([&](const QString& code) {
            open();
            mixer->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(mixer.get()));
            const QImage shot = mixer->grab().toImage();
            keepScreenshot(shot, QStringLiteral("mixer-dark-%1-%2").arg(scene.size()).arg(code));
            // The mean covers the light texts and icons too, so its bound is looser than the one
            // for the single background pixel below.
            EXPECT_LT(meanGrey(shot), 64) << code.toStdString() << " with " << scene.size() << " sources";
            // Below the sections, where nothing but the dialog's own background shows.
            const QPoint below(4, shot.height() - 60);
            // qGray runs from 0 for black to 255 for white. A pixel with 39 in all three channels
            // passes and one with 40 fails. For a picture 600 high the point is (4, 540); the
            // message names the child widget found there, if any, which tells a covering widget
            // from a wrong background.
            EXPECT_LT(qGray(shot.pixel(below)), 40) << code.toStdString() << " with " << scene.size() << " sources: "
                                                    << (mixer->childAt(below) ? mixer->childAt(below)->objectName().toStdString() : "");
            // Closed inside the callback, so the next language starts with a mixer built entirely
            // under its own translator.
            mixer.reset();
        });
    }
}

TEST_F(DialogVoiceMixerTest, AnEmptySceneHasNoStripsAndTheExternalSectionHigherUp)
{
    open();
    // With no strips in the upper section the lower one starts at 150, and its title sits 36 below
    // that, at 186. The same distance of 36 holds in the filled scene of the next test.
    EXPECT_EQ(child("widgetExternalAudioSource")->y(), 150);
    EXPECT_EQ(child("widgetExternalAudioSourceTitle")->y(), 186);
    // A section without sources has nothing for its master controls to act on, so slider and mute
    // button are off in both.
    EXPECT_FALSE(enabled("sliderMainVolume"));
    EXPECT_FALSE(enabled("sliderExternalVolume"));
    EXPECT_FALSE(enabled("btnMuteDefaultAudioSource"));
    EXPECT_FALSE(enabled("btnMuteExternalAudioSource"));
    EXPECT_EQ(selectionButtons(), QList<bool>({false, false, false, false}));
    EXPECT_EQ(mixer->size(), QSize(792, 600));
}

TEST_F(DialogVoiceMixerTest, EachSourceGetsTheStripOfItsDeviceInItsSection)
{
    // Two sources whose devices do not exist. They differ in how they came into the scene: this
    // one counts as added by the user and keeps a strip, the automatic one is left out.
    AVSource gone = sound(7, QStringLiteral("unplugged mic"), kExternal);
    AVSource goneAutomatic = sound(8, QStringLiteral("unplugged card sound"), kMain);
    goneAutomatic.isAutomaticAdd = true;
    AVSource clip = film(2, filmPath);
    page->scene().assign({sound(0, audioId("RD47 audio"), kMain), sound(1, audioId("RT62 audio"), kMain), clip,
                            sound(3, audioId("USB mic"), kExternal), gone, goneAutomatic});
    open();

    // The counts are asserted because the lines below index into these lists. Six sources give 1 +
    // 1 + 1 + 2 = 5 strips, the missing one being the automatic source that is gone.
    ASSERT_EQ(mixer->rd4xStrips().size(), 1);
    ASSERT_EQ(mixer->commonStrips().size(), 1);
    ASSERT_EQ(mixer->filmStrips().size(), 1);
    ASSERT_EQ(mixer->otherStrips().size(), 2) << "the automatic source that is gone gets none";
    // Strips in the upper section are stacked 51 apart from 100 on: 100, 151, 202. The card comes
    // first, then the other device, then the film.
    EXPECT_EQ(mixer->rd4xStrips()[0]->pos(), QPoint(3, 100));
    EXPECT_EQ(mixer->commonStrips()[0]->pos(), QPoint(3, 151));
    EXPECT_EQ(mixer->filmStrips()[0]->pos(), QPoint(3, 202));
    // A fourth strip would start at 202 + 51 = 253, and the lower section begins 30 after that, at
    // 283. Its title follows 36 further down at 319, and the first strip there 22 below the title,
    // at 341.
    EXPECT_EQ(child("widgetExternalAudioSource")->y(), 283);
    EXPECT_EQ(child("widgetExternalAudioSourceTitle")->y(), 319);
    EXPECT_EQ(mixer->otherStrips()[0]->y(), 341);
    // Both lower strips are present, but only the one with a connected device can be adjusted.
    EXPECT_TRUE(mixer->otherStrips()[0]->findChild<QSlider*>()->isEnabled());
    EXPECT_FALSE(mixer->otherStrips()[1]->findChild<QSlider*>()->isEnabled()) << "the user's input that is gone";
    EXPECT_EQ(mixer->rd4xStrips()[0]->findChild<QLabel*>("textRD47")->text(), "Grabix Go");
    EXPECT_EQ(mixer->filmStrips()[0]->findChild<QLabel*>("textVideoFilePath")->text(), filmPath);
    EXPECT_TRUE(enabled("sliderMainVolume"));
    EXPECT_TRUE(enabled("sliderExternalVolume"));
    // This test sets neither master level, so 80 and 40 are what the page has at the start. They
    // also show that the two sliders read separate values.
    EXPECT_EQ(child<QSlider>("sliderMainVolume")->value(), 80);
    EXPECT_EQ(child<QSlider>("sliderExternalVolume")->value(), 40);
}

// A strip whose source is gone carries the warning icon before its title, with the strip's tip;
// one whose source is there has none.
TEST_F(DialogVoiceMixerTest, AStripWhoseSourceIsGoneShowsTheWarningIcon)
{
    // This file is never written, so the film's path leads nowhere although its folder exists.
    AVSource goneFilm = film(2, folder.filePath(QStringLiteral("moved away.mp4")));
    goneFilm.isAutomaticAdd = false;
    // The existing film has the higher id but stands first. Strips follow the order of the scene,
    // not the ids, and the table of cases below relies on that.
    page->scene().assign({sound(0, audioId("USB mic"), kExternal), sound(1, QStringLiteral("unplugged mic"), kExternal),
                            film(3, filmPath), goneFilm});
    open();
    // The mixer has to be shown for this test, because isVisible() is false for every child of a
    // window that is not.
    mixer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mixer.get()));
    keepScreenshot(mixer->grab().toImage(), QStringLiteral("mixer-gone-sources"));

    struct Case {
        QWidget* strip;
        bool gone;
    };
    ASSERT_EQ(mixer->otherStrips().size(), 2);
    ASSERT_EQ(mixer->filmStrips().size(), 2);
    const Case cases[] = {{mixer->otherStrips()[0], false}, {mixer->otherStrips()[1], true},
                          {mixer->filmStrips()[0], false}, {mixer->filmStrips()[1], true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip->metaObject()->className() + std::string(c.gone ? " gone" : " there"));
        auto* mark = c.strip->findChild<QLabel*>(QStringLiteral("labelSourceWarning"));
        // A strip without the label and a strip with a hidden one both count as showing no
        // warning.
        EXPECT_EQ(mark && mark->isVisible(), c.gone);
        // The remaining checks need the label. If it is missing from a strip that should have it,
        // the line above has already recorded the failure, and going on would dereference null.
        if (!c.gone || !mark)
            continue;
        EXPECT_FALSE(mark->pixmap().isNull());
        // No translator is installed here, so the tip shows the two text keys themselves, one to a
        // line.
        EXPECT_EQ(mark->toolTip(), "LAB_MSG_DEVICE_NOT_EXIST\nLAB_MSG_DEVICE_NOT_EXIST_EX");
        // Beside the title, not over it.
        auto* title = c.strip->findChildren<QLabel*>().value(0);
        // Title labels have different names in the strip types, so the title is picked by a name
        // starting with "text" and a place in the top 20 pixels. If none fits, the strip's first
        // label stands in.
        for (QLabel* label : c.strip->findChildren<QLabel*>()) {
            if (label->objectName().startsWith(QLatin1String("text")) && label->y() < 20)
                title = label;
        }
        // geometry() is relative to a widget's parent, so this comparison means something only
        // while icon and title share one.
        EXPECT_FALSE(mark->geometry().intersects(title->geometry())) << title->objectName().toStdString();
        EXPECT_EQ(title->toolTip(), mark->toolTip());
    }
}

TEST_F(DialogVoiceMixerTest, TheBuiltInInputCanBeMovedButNotDeleted)
{
    page->scene().assign({sound(0, audioId("Built-in mic"), kMain), sound(1, audioId("USB mic"), kExternal)});
    open();
    // The built-in input belongs to the main section, yet its strip is listed among the others, at
    // index 0. Moving down is its one enabled button.
    mixer->focusFirstAudioSourceWidget();
    EXPECT_EQ(mixer->selectedStrip(), mixer->otherStrips()[0]);
    EXPECT_EQ(selectionButtons(), QList<bool>({true, false, false, false}));

    const QRect usb = mixer->otherStrips()[1]->geometry();
    // bottomRight() is the last pixel inside the rectangle: left 3 and width 100 give x = 102. The
    // press is sent to the mixer itself, not to the strip, so the mixer has to find the strip from
    // the position.
    QTest::mousePress(mixer.get(), Qt::RightButton, {}, usb.bottomRight());
    EXPECT_EQ(mixer->selectedStrip(), mixer->otherStrips()[1]) << "a press on the border pixel, any button";
    EXPECT_EQ(selectionButtons(), QList<bool>({false, false, true, true}));

    // A point near the lower edge of the 792 by 600 mixer, clear of the strips. Pressing there
    // drops the selection and turns all four buttons off.
    QTest::mousePress(mixer.get(), Qt::LeftButton, {}, QPoint(400, 590));
    EXPECT_EQ(mixer->selectedStrip(), nullptr);
    EXPECT_EQ(selectionButtons(), QList<bool>({false, false, false, false}));
}

// Every strip's tool tips read in English, muted or not: no raw key on the card's, a device's, a
// film's or a gone input's strip.
TEST_F(DialogVoiceMixerTest, EveryStripsToolTipsAreEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "sounding");
        AVSource card = sound(0, audioId("RD47 audio"), kMain);
        AVSource device = sound(1, audioId("RT62 audio"), kMain);
        AVSource clip = film(2, filmPath);
        AVSource gone = sound(7, QStringLiteral("unplugged mic"), kExternal);
        // The flag is set on the local sources before they are put into the scene, since the
        // strips take their mute look, and with it their tips, from there.
        for (AVSource* source : {&card, &device, &clip, &gone})
            source->isMute = muted ? 1 : 0;
        page->scene().assign({card, device, clip, gone});
        open();
        // value(0) yields null for an empty list where an index would be out of range, so a
        // missing strip is reported by the assertion in the loop.
        const QList<QWidget*> strips{mixer->rd4xStrips().value(0), mixer->commonStrips().value(0),
                                     mixer->filmStrips().value(0), mixer->otherStrips().value(0)};
        for (QWidget* strip : strips) {
            ASSERT_NE(strip, nullptr);
            QStringList tips;
            for (QWidget* part : strip->findChildren<QWidget*>())
                if (!part->toolTip().isEmpty())
                    tips << part->toolTip();
            // Without this check a strip that has no tips at all would pass the search for raw
            // keys.
            EXPECT_FALSE(tips.isEmpty()) << strip->metaObject()->className();
            EXPECT_FALSE(tips.join(" | ").contains("LAB_")) << strip->metaObject()->className() << ": "
                                                            << tips.join(" | ").toStdString();
        }
        mixer.reset();
    }
    QCoreApplication::removeTranslator(&english);
}

TEST_F(DialogVoiceMixerTest, MetersAndMasterLooksFollowThePage)
{
    common().setValue("main_mute", true);
    page->scene().assign({sound(0, audioId("RT62 audio"), kMain), sound(1, audioId("USB mic"), kExternal)});
    // The fake's readings for sources 0 and 1. The meters turn -30 into 50 and -45 into 25, which
    // fits a scale from -60 as 0 to 0 as 100: (60 - 30) / 60 is one half, (60 - 45) / 60 one
    // quarter.
    graph->answer("levels 0", QVariantList{-30.0});
    graph->answer("levels 1", QVariantList{-45.0});
    open();
    // The tip names what a click would do, not the present state: the muted main master offers to
    // unmute, the sounding external one to mute.
    EXPECT_TRUE(child("btnMuteDefaultAudioSource")->styleSheet().contains("component_btn_volumemute_n.png"));
    EXPECT_EQ(child("btnMuteDefaultAudioSource")->toolTip(), "LAB_TIP_AUDIO_CAPDEVICE_UNMUTE");
    EXPECT_EQ(child("btnMuteExternalAudioSource")->toolTip(), "LAB_TIP_AUDIO_EXTDEVICE_MUTE");

    // Runs one meter update at once instead of waiting for the timer. The method is found by name,
    // so it has to stay a slot or otherwise invokable. The main meter moves although its master is
    // muted.
    QMetaObject::invokeMethod(mixer.get(), "onTimerUpdateAudioLevels");
    // Each meter took 50 and 25 and shows its level less its fall of 5 per update.
    EXPECT_EQ(child<WidgetAudioLevel>("widgetInternalAudioLevel")->shownLevel(), 45);
    EXPECT_EQ(child<WidgetAudioLevel>("widgetExternalAudioLevel")->shownLevel(), 20);
    EXPECT_EQ(mixer->commonStrips()[0]->findChild<WidgetAudioLevel*>()->shownLevel(), 45);
}

TEST_F(DialogVoiceMixerTest, MovingChangesOnlyTheGroupAndKeepsTheOrder)
{
    page->scene().assign({sound(0, audioId("RT62 audio"), kMain), sound(1, audioId("USB mic"), kExternal)});
    open();
    QTest::mousePress(mixer.get(), Qt::LeftButton, {}, mixer->commonStrips()[0]->geometry().center());
    QTest::mouseClick(child<QPushButton>("btnMoveDown"), Qt::LeftButton);

    ASSERT_EQ(page->getAVSources().size(), 2);
    EXPECT_EQ(page->getAVSources()[0].srcId, 0);
    EXPECT_EQ(page->getAVSources()[0].audioSubtype, kExternal);
    EXPECT_EQ(page->getAVSources()[1].srcId, 1);
    // The strip is now below the lower title but still in commonStrips(): the lists go by the kind
    // of source, the position by its group. It is fetched again here rather than kept from before
    // the move.
    EXPECT_GT(mixer->commonStrips()[0]->y(), child("widgetExternalAudioSourceTitle")->y());
    EXPECT_EQ(mixer->selectedStrip(), nullptr);
    EXPECT_EQ(selectionButtons(), QList<bool>({false, false, false, false}));
}

TEST_F(DialogVoiceMixerTest, DeletingAnInputAndAFilmTakesThemOutOfSceneAndGraph)
{
    // One reporter serves both deletions below. It is created before the first click so that its
    // timer is already running when a removal is requested.
    RemovalReporter reporter(graph);
    page->scene().assign({film(0, filmPath), sound(1, audioId("USB mic"), kExternal)});
    open();

    QTest::mousePress(mixer.get(), Qt::LeftButton, {}, mixer->otherStrips()[0]->geometry().center());
    // Set up before the click, because the question is modal and the click does not return until
    // it is answered.
    whenModal<KivMessageDialog>([](KivMessageDialog* confirm) { confirm->accept(); });
    QTest::mouseClick(child<QPushButton>("btnDeleteExternalAudioSource"), Qt::LeftButton);
    ASSERT_EQ(page->getAVSources().size(), 1);
    EXPECT_TRUE(graph->calls.contains("removeSourceFromGraphAsync 1"));
    EXPECT_TRUE(mixer->otherStrips().isEmpty());

    QTest::mousePress(mixer.get(), Qt::LeftButton, {}, mixer->filmStrips()[0]->geometry().center());
    whenModal<KivMessageDialog>([](KivMessageDialog* confirm) { confirm->reject(); });
    QTest::mouseClick(child<QPushButton>("btnDeleteDefaultAudioSource"), Qt::LeftButton);
    EXPECT_EQ(page->getAVSources().size(), 1) << "a cancelled confirmation keeps it";
    // Cancelling also keeps the selection, so the next click on delete needs no new press on the
    // strip.
    EXPECT_EQ(mixer->selectedStrip(), mixer->filmStrips()[0]);

    whenModal<KivMessageDialog>([](KivMessageDialog* confirm) { confirm->accept(); });
    QTest::mouseClick(child<QPushButton>("btnDeleteDefaultAudioSource"), Qt::LeftButton);
    EXPECT_TRUE(page->getAVSources().isEmpty());
    EXPECT_TRUE(graph->calls.contains("removeSourceFromGraphAsync 0"));
    EXPECT_TRUE(mixer->filmStrips().isEmpty());
}

TEST_F(DialogVoiceMixerTest, ACancelledPickerAndAMuteWithoutGraphChangeNothing)
{
    page->scene().assign({sound(0, audioId("RT62 audio"), kMain)});
    open();
    // Kept to compare addresses: after a cancelled picker the very same strip must still be there,
    // not a rebuilt one that looks alike.
    QWidget* strip = mixer->commonStrips()[0];
    whenModal<DialogListAddAudioInput>([](DialogListAddAudioInput* picker) { picker->reject(); });
    QTest::mouseClick(child<QPushButton>("btnAddExternalAudioSource"), Qt::LeftButton);
    ASSERT_EQ(mixer->commonStrips().size(), 1);
    EXPECT_EQ(mixer->commonStrips()[0], strip);

    // With the graph gone, a click on mute must neither change the button's look nor write the
    // setting. Both are checked, since either one alone would leave the display and the stored
    // state at odds.
    page->deleteGraph();
    const QString look = child("btnMuteDefaultAudioSource")->styleSheet();
    QTest::mouseClick(child<QPushButton>("btnMuteDefaultAudioSource"), Qt::LeftButton);
    EXPECT_EQ(child("btnMuteDefaultAudioSource")->styleSheet(), look);
    EXPECT_FALSE(common().contains("main_mute"));
}

// The picker opened from the mixer draws its buttons as the one opened alone: Cancel, which
// works, is drawn enabled, and OK, off until an input is chosen, is drawn off.
TEST_F(DialogVoiceMixerTest, ThePickerFromTheMixerDrawsCancelEnabled)
{
    page->scene().assign({sound(0, audioId("RT62 audio"), kMain)});
    // Pending events are processed first so that the buttons are grabbed in their settled look.
    // The pair holds Cancel, then OK.
    const auto buttonsOf = [](DialogListAddAudioInput* picker) {
        QApplication::processEvents();
        return std::pair{picker->findChild<QPushButton*>("btnCancel")->grab().toImage(),
                         picker->findChild<QPushButton*>("btnOk")->grab().toImage()};
    };
    DialogListAddAudioInput alone;
    alone.setController(page.get(), AVSource::AUDIO_SUBTYPE_EXTERNAL, false);
    alone.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&alone));
    const auto [aloneCancel, aloneOk] = buttonsOf(&alone);
    alone.hide();
    keepScreenshot(alone.grab().toImage(), QStringLiteral("audio-picker-alone"));
    open();
    // The images are copied out of the handler because the picker is closed by the time the click
    // returns.
    QImage cancel;
    QImage ok;
    whenModal<DialogListAddAudioInput>([&](DialogListAddAudioInput* picker) {
        std::tie(cancel, ok) = buttonsOf(picker);
        keepScreenshot(picker->grab().toImage(), QStringLiteral("audio-picker-from-mixer"));
        picker->reject();
    });
    QTest::mouseClick(child<QPushButton>("btnAddExternalAudioSource"), Qt::LeftButton);
    // Stays null if the picker never opened, which would otherwise show up only as a puzzling
    // difference between pictures.
    ASSERT_FALSE(cancel.isNull());
    EXPECT_TRUE(cancel == aloneCancel) << "Cancel is drawn otherwise than in the picker opened alone";
    EXPECT_TRUE(ok == aloneOk) << "OK is drawn otherwise than in the picker opened alone";
    EXPECT_FALSE(cancel == ok) << "Cancel is drawn as the OK that is off";
}

TEST_F(DialogVoiceMixerTest, AStripSendsItsSettingsToThePage)
{
    page->scene().assign({sound(0, audioId("USB mic"), kExternal)});
    page->audio().setMasterVolume(CaptureAudioSettings::External, 50);
    open();
    auto* strip = static_cast<WidgetAudioSourceVolumeControl*>(mixer->otherStrips()[0]);
    // The graph gets the strip's volume times the master's, 40% of 50% = 0.2, while the page's
    // record keeps the strip's own 40.
    strip->findChild<QSlider*>("sliderAudioSourceVolume")->setValue(40);
    EXPECT_EQ(last("setVolume", 0), "0.2");
    EXPECT_EQ(page->getAVSources()[0].volume, 40);
    QTest::mouseClick(strip->findChild<QPushButton*>("btnMuteAudioSourceVolume"), Qt::LeftButton);
    EXPECT_EQ(last("setMute", 0), "true");
    EXPECT_EQ(page->getAVSources()[0].isMute, 1);
    strip->findChild<QSpinBox*>("spinBoxAudioSourceBuffering")->setValue(200);
    EXPECT_EQ(last("setAudioDelay", 0), "200");
    // Monitoring is on at the start, so one click ends it: the record changes and the graph is
    // told to drop the monitor.
    QTest::mouseClick(strip->findChild<QPushButton*>("btnMonitorVideoVolume"), Qt::LeftButton);
    EXPECT_EQ(page->getAVSources()[0].isMonitor, false);
    EXPECT_TRUE(graph->calls.contains("removeAudioMonitor 0 0"));
}

} // namespace

namespace {

TEST_F(DialogVoiceMixerTest, TheFilmAndCardStripsActOnTheirSources)
{
    common().setValue("main_monitor", false);
    AVSource clip = film(0, filmPath);
    clip.isMute = -1;
    clip.volume = 60;
    page->scene().assign({clip, sound(1, audioId("RD47 audio"), kMain, 70)});
    page->audio().setMasterVolume(CaptureAudioSettings::Main, 50);
    // Cleared after the master volume is set and before the mixer opens, so that what is recorded
    // from here on comes from building the strips or from using them.
    graph->calls.clear();
    open();

    auto* filmStrip = mixer->filmStrips().value(0);
    auto* cardStrip = mixer->rd4xStrips().value(0);
    ASSERT_TRUE(filmStrip && cardStrip);
    EXPECT_EQ(last("setVolume", 1), "none") << "the card's strip sends nothing while it is filled";
    EXPECT_EQ(cardStrip->findChild<QSlider*>()->value(), 70);
    EXPECT_FALSE(filmStrip->findChild<QPushButton*>("btnMonitorVideoVolume")->isEnabled()) << "the master monitor is off";
    auto* filmMute = filmStrip->findChild<QPushButton*>("btnMuteVideoVolume");
    // A mute value of -1 counts as muted, so the first click unmutes: the graph gets "false" and
    // the record goes from -1 to 0.
    EXPECT_FALSE(filmMute->property("kivOnLook").toBool()) << "an unset film mute shows muted";

    QTest::mouseClick(filmMute, Qt::LeftButton);
    EXPECT_EQ(last("setMute", 0), "false");
    EXPECT_EQ(page->getAVSources()[0].isMute, 0);
    EXPECT_TRUE(filmMute->property("kivOnLook").toBool());

    filmStrip->findChild<QSlider*>("sliderVideoVolume")->setValue(40);
    EXPECT_EQ(last("setVolume", 0), "0.2") << "the film goes by record, times the main master";
    EXPECT_EQ(page->getAVSources()[0].volume, 40);

    // 20% of the main master's 50% is 0.1.
    cardStrip->findChild<QSlider*>()->setValue(20);
    EXPECT_EQ(last("setVolume", 1), "0.1");

    QString opened;
    // The settings dialog is modal and holds up the click below, so this timer has to close it
    // from within the dialog's event loop. If nothing modal is open, the name stays empty and the
    // comparison at the end fails.
    QTimer::singleShot(200, [&opened] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->objectName();
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    QTest::mouseClick(cardStrip->findChild<QPushButton*>("btnSettingsRD47"), Qt::LeftButton);
    EXPECT_EQ(opened, "DialogRd47AudioControl");
}

} // namespace
