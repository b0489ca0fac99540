#include "../SourceDialogsFixture.h"

#include "capture/dialogs/DialogAddCapture.h"
#include "capture/dialogs/DialogAddImage.h"
#include "capture/dialogs/DialogAddText.h"
#include "capture/dialogs/DialogAddVideo.h"
#include "capture/dialogs/DialogEditCapture.h"
#include "ui/KivMessageDialog.h"
#include "support/CutTexts.h"
#include "support/InEachLanguage.h"
#include "support/KeepScreenshot.h"
#include "support/ShownPicture.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

namespace {

// Picks the file in the next file chooser, as a user does; answers the folder it opened in.
std::shared_ptr<QString> chooseInNextFileDialog(const QString& path)
{
    // Shared between the caller and the handler, because the folder is known only once the chooser
    // opens, after this function has returned. Until then the string is empty, so callers read it
    // after the click.
    auto folder = std::make_shared<QString>();
    whenModal<QFileDialog>([path, folder](QFileDialog* chooser) {
        *folder = chooser->directory().absolutePath();
        // This is the object name of the input in Qt's own file dialog, so the helper depends on
        // that dialog being used and not the platform's native one. The chosen files are written
        // beforehand, as a chooser may refuse a path that does not exist.
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    return folder;
}

// The visible text boxes under root, as "name: text", too narrow for the text they hold.
QStringList cutBoxTexts(QWidget* root)
{
    QStringList cut;
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        // The 8 pixels allow for the box's frame and inner margins: a box 100 wide may hold text
        // up to 92 wide. Boxes on a tab that is not in front are not visible and are skipped, so
        // each tab has to be brought up before calling this.
        if (box->isVisible() && box->fontMetrics().horizontalAdvance(box->text()) > box->width() - 8)
            cut << box->objectName() + QStringLiteral(": ") + box->text();
    }
    return cut;
}

// Brings the dialog's tab that holds the control to the front, as a user's click on its tab does.
void showTabHolding(QWidget& dialog, QWidget* control)
{
    auto* tabs = child<QTabWidget>(dialog, "tabWidget");
    // The control may sit at any depth inside a tab's page, hence the ancestor test. If no tab
    // holds it, the current one stays in front.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(control))
            tabs->setCurrentIndex(i);
    }
    // Lets the newly shown page get its layout and paint before the caller measures or grabs
    // anything.
    QApplication::processEvents();
}

TEST_F(SourceDialogsTest, VideoAddTakesTheChosenFileAndHandsOverAnAutomaticFilm)
{
    const QString clip = environment.root() + QStringLiteral("/clip.mp4");
    AppTestEnvironment::writeFile(clip, "not really a film");
    DialogAddVideo dialog;
    dialog.setAVSource(AVSource(), page.get(), true, QSize(1920, 1080));
    EXPECT_EQ(child<QLabel>(dialog, "textTitlebar")->text(), QStringLiteral("LAB_ADD_VIDEO"));
    // Without a file there is nothing to add, so OK stays off until one has been chosen.
    EXPECT_FALSE(child<QPushButton>(dialog, "btnOk")->isEnabled());

    const auto folder = chooseInNextFileDialog(clip);
    child<QPushButton>(dialog, "btnOpenVideo")->click();
    // The film chooser starts in the last of the standard film folders, the picture chooser in the
    // first of the picture folders, so the two expectations are not interchangeable.
    EXPECT_EQ(*folder, QStandardPaths::standardLocations(QStandardPaths::MoviesLocation).last());
    EXPECT_EQ(child<QLineEdit>(dialog, "edTitle")->text(), QStringLiteral("clip.mp4"));
    EXPECT_TRUE(child<QPushButton>(dialog, "btnOk")->isEnabled());
    child<QPushButton>(dialog, "btnOk")->click();

    // Asserted, because the lines below read the first entry.
    ASSERT_EQ(page->adds.size(), 1);
    EXPECT_EQ(page->adds.at(0).type, int(AVSource::FILM));
    EXPECT_EQ(page->adds.at(0).audioSubtype, AVSource::AUDIO_SUBTYPE_INTERNAL);
    // A film added through the dialog is marked as automatic even though the user picked it, and
    // its sound goes to the internal group.
    EXPECT_TRUE(page->adds.at(0).isAutomaticAdd);
    EXPECT_EQ(page->adds.at(0).filePath, clip);
    EXPECT_EQ(page->adds.at(0).title, QStringLiteral("clip.mp4"));
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // Adding must go through the add path alone; an edit recorded here would mean the dialog had
    // applied changes to a source that is not in the scene yet.
    EXPECT_TRUE(page->edits.isEmpty());
}

TEST_F(SourceDialogsTest, RefusedAddTellsTheUserOnceAndStaysOpen)
{
    struct Kind {
        std::function<FileSourceDialog*()> make;
        const char* openButton;
        const char* file;
    } kinds[] = {{[] { return new DialogAddVideo; }, "btnOpenVideo", "/broken.mp4"},
                 {[] { return new DialogAddImage; }, "btnOpenImage", "/broken.png"}};
    QTranslator english;
    // The message is checked by its English wording, so the translation has to be in place before
    // the dialogs are built.
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    for (const Kind& kind : kinds) {
        std::unique_ptr<FileSourceDialog> dialog(kind.make());
        // The page is shared by both rounds, so the adds of the first are cleared before the
        // second is counted.
        page->adds.clear();
        // Makes the page turn down the source it is offered. The dialog still has to offer it: the
        // add is recorded once even though it is refused.
        page->acceptAdds = false;
        const QString file = environment.root() + QLatin1String(kind.file);
        AppTestEnvironment::writeFile(file, "x");
        dialog->setAVSource(AVSource(), page.get(), true, QSize(1920, 1080));
        dialog->show();
        chooseInNextFileDialog(file);
        child<QPushButton>(*dialog, kind.openButton)->click();
        int messages = 0;
        QStringList shown;
        // Set up after the file has been chosen, so that it waits for the message and not for the
        // chooser. It collects the label texts while the message is open, since the labels are
        // gone once it has closed.
        whenModal<KivMessageDialog>([&messages, &shown](KivMessageDialog* message) {
            ++messages;
            for (const QLabel* label : message->findChildren<QLabel*>())
                shown << label->text();
            message->accept();
        });
        child<QPushButton>(*dialog, "btnOk")->click();

        EXPECT_EQ(page->adds.size(), 1);
        EXPECT_EQ(messages, 1);
        EXPECT_TRUE(shown.contains(QStringLiteral("Import Failed"))) << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Incorrect file format,\nunable to import.")));
        // A refused add leaves the dialog open and its result unaccepted, so the user can choose
        // another file without starting again.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), int(QDialog::Accepted));
    }
    QCoreApplication::removeTranslator(&english);
}

TEST_F(SourceDialogsTest, PictureAddNamesAnUntouchedTitleAfterTheChosenFile)
{
    const QString picture = environment.root() + QStringLiteral("/logo.png");
    AppTestEnvironment::writeFile(picture, "png");
    DialogAddImage dialog;
    dialog.setAVSource(AVSource(), page.get(), true, QSize(1920, 1080));
    EXPECT_FALSE(child<QPushButton>(dialog, "btnOk")->isEnabled());
    chooseInNextFileDialog(picture);
    child<QPushButton>(dialog, "btnOpenImage")->click();
    // The title was left alone, so it takes the file's name with its extension but without the
    // folder.
    EXPECT_EQ(child<QLineEdit>(dialog, "edTitle")->text(), QStringLiteral("logo.png"));
    EXPECT_TRUE(child<QPushButton>(dialog, "btnOk")->isEnabled());
    child<QPushButton>(dialog, "btnOk")->click();
    ASSERT_EQ(page->adds.size(), 1);
    EXPECT_EQ(page->adds.at(0).type, int(AVSource::IMAGE));
    EXPECT_EQ(page->adds.at(0).filePath, picture);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST_F(SourceDialogsTest, PictureAndVideoDialogsAreDarkAndTheirSlidersFollowTypedNumbers)
{
    const struct {
        const char* shot;
        std::function<std::unique_ptr<FileSourceDialog>()> make;
    } dialogs[] = {{"picture-dialog", [] { return std::make_unique<DialogAddImage>(); }},
                   {"video-dialog", [] { return std::make_unique<DialogAddVideo>(); }}};
    for (const auto& d : dialogs) {
        const std::unique_ptr<FileSourceDialog> dialog = d.make();
        dialog->setAVSource(AVSource(), page.get(), true, QSize(1920, 1080));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get())) << d.shot;
        // Converted to a format without transparency, so that every sampled pixel counts with its
        // plain colour.
        const QImage shot = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
        keepScreenshot(shot, QLatin1String(d.shot));
        // Reads every fourth pixel in both directions, which is enough for a mean and much quicker
        // than reading them all.
        qint64 grey = 0;
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4)
                grey += qGray(shot.pixel(x, y));
        // Rounds up to match the loops, which start at 0: a width of 601 is read at 0, 4, up to
        // 600, which is 151 points, and (601 + 3) / 4 = 151.
        const qint64 samples = qint64((shot.height() + 3) / 4) * ((shot.width() + 3) / 4);
        EXPECT_LT(grey / samples, 70) << d.shot << " is dark like the text dialog";

        // Typed numbers move their sliders at once; leaving a box bounds what it holds.
        const struct {
            const char* box;
            const char* slider;
            const char* typed;
            int slid;
        } cases[] = {{"edWidth", "sliderWidth", "640", 640}, {"edX", "sliderX", "200", 200}, {"edTransparency", "sliderTransparency", "35", 35}};
        for (const auto& c : cases) {
            auto* box = child<QLineEdit>(*dialog, c.box);
            box->setFocus();
            // The selection makes the first key replace the old number; without it the digits
            // would be added to what the box already holds.
            box->selectAll();
            QTest::keyClicks(box, c.typed);
            // Read while the box still has the focus, so the slider must follow the typing itself
            // and not wait for the box to be left.
            EXPECT_EQ(child<QSlider>(*dialog, c.slider)->value(), c.slid) << d.shot << " " << c.box;
        }
        auto* height = child<QLineEdit>(*dialog, "edHeight");
        height->setFocus();
        height->selectAll();
        QTest::keyClicks(height, "99999");
        // Moving the focus away is what ends the input. Until then the box may hold a number
        // beyond the range, so that a user can type freely.
        child<QLineEdit>(*dialog, "edTitle")->setFocus();
        auto* heightSlider = child<QSlider>(*dialog, "sliderHeight");
        // A slider holds its value within its range by itself, so this line alone would pass with
        // an unbounded box. The check of the box's text is what shows that 99999 was cut down to
        // the maximum.
        EXPECT_EQ(heightSlider->value(), heightSlider->maximum()) << d.shot;
        EXPECT_EQ(height->text().toInt(), heightSlider->maximum()) << d.shot;
    }
}

TEST_F(SourceDialogsTest, PictureAndVideoDialogsShowTheirTurnButtonsAsPictures)
{
    const struct {
        const char* button;
        const char* picture;
    } turns[] = {{"btnRotateLeft", "left"}, {"btnRotateRight", "right"},
                 {"btnRotateVertical", "vertical"}, {"btnRotateHorizontal", "horizontal"}};
    const struct {
        const char* shot;
        std::function<std::unique_ptr<FileSourceDialog>()> make;
    } dialogs[] = {{"picture-dialog-turns", [] { return std::make_unique<DialogAddImage>(); }},
                   {"video-dialog-turns", [] { return std::make_unique<DialogAddVideo>(); }}};
    for (const auto& d : dialogs) {
        const std::unique_ptr<FileSourceDialog> dialog = d.make();
        dialog->setAVSource(AVSource(), page.get(), true, QSize(1920, 1080));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get())) << d.shot;
        // The buttons are on a tab that need not be the first. A page that has never been in front
        // has no final layout, so sizes and grabs taken from it would not count.
        showTabHolding(*dialog, child<QWidget>(*dialog, "btnRotateLeft"));
        keepScreenshot(dialog->grab().toImage(), QLatin1String(d.shot));
        for (const auto& turn : turns) {
            auto* button = child<QPushButton>(*dialog, turn.button);
            // "left" gives ":/images/component_btn_rotate_left_n.png". The expected picture is
            // loaded from the same resources the program carries, so a changed icon does not need
            // a changed test.
            const QImage picture =
                QImage(QStringLiteral(":/images/component_btn_rotate_%1_n.png").arg(QLatin1String(turn.picture)))
                    .convertToFormat(QImage::Format_ARGB32);
            // Loading a missing resource gives an empty image without an error, which would make
            // the comparisons below pointless.
            ASSERT_FALSE(picture.isNull()) << turn.picture;
            EXPECT_EQ(button->text(), QString()) << d.shot << " " << turn.button << " shows a character";
            // The button is exactly as large as its picture, so the picture is neither scaled nor
            // cut, and points can be compared one to one.
            EXPECT_EQ(button->size(), picture.size()) << d.shot << " " << turn.button;
            // Every solid point of the picture is on screen in the picture's own colour.
            EXPECT_EQ(pointsNotShown(button->grab().toImage(), picture), 0) << d.shot << " " << turn.button;
        }
    }
}

TEST_F(SourceDialogsTest, PictureAddLeavesATypedTitleAndOpensInPictures)
{
    const QString picture = environment.root() + QStringLiteral("/logo.png");
    AppTestEnvironment::writeFile(picture, "png");
    DialogAddImage dialog;
    dialog.setAVSource(AVSource(), page.get(), true, QSize(1920, 1080));
    EXPECT_EQ(child<QLabel>(dialog, "textTitlebar")->text(), QStringLiteral("LAB_ADD_PHOTO"));
    // setText() does not emit textEdited, so this passes only if the dialog recognises a changed
    // title without relying on that signal.
    child<QLineEdit>(dialog, "edTitle")->setText(QStringLiteral("My logo"));
    const auto folder = chooseInNextFileDialog(picture);
    child<QPushButton>(dialog, "btnOpenImage")->click();
    child<QPushButton>(dialog, "btnOk")->click();

    EXPECT_EQ(*folder, QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).first());
    ASSERT_EQ(page->adds.size(), 1);
    EXPECT_EQ(page->adds.at(0).type, int(AVSource::IMAGE));
    // The file is chosen after the title was set, so the choice must not overwrite it with
    // "logo.png".
    EXPECT_EQ(page->adds.at(0).title, QStringLiteral("My logo"));
    EXPECT_TRUE(page->edits.isEmpty());
}

TEST_F(SourceDialogsTest, EditModeAppliesEachChangeAndCancelRestoresUnderTheLiveId)
{
    struct Kind {
        std::function<FileSourceDialog*()> make;
        int type;
        const char* openButton;
        const char* extension;
    } kinds[] = {{[] { return new DialogAddVideo; }, AVSource::FILM, "btnOpenVideo", ".mp4"},
                 {[] { return new DialogAddImage; }, AVSource::IMAGE, "btnOpenImage", ".png"}};
    for (const Kind& kind : kinds) {
        // Both records are cleared because the page outlives the round, and the counts below start
        // from zero for each kind.
        page->edits.clear();
        page->handedIds.clear();
        std::unique_ptr<FileSourceDialog> dialog(kind.make());
        AVSource source = placedSource(kind.type, 7, {100, 100, 640, 360});
        source.filePath = environment.root() + QStringLiteral("/first") + QLatin1String(kind.extension);
        page->targets[7] = source.filePath + QStringLiteral("|||");
        dialog->setAVSource(source, page.get(), false, QSize(1920, 1080));
        // Filling the controls from the source must not count as a change, or merely opening the
        // dialog would alter the scene.
        EXPECT_TRUE(page->edits.isEmpty());

        // One slider step is one edit, sent without OK.
        child<QSlider>(*dialog, "sliderX")->setValue(300);
        EXPECT_EQ(page->edits.size(), 1);
        const QString second = environment.root() + QStringLiteral("/second") + QLatin1String(kind.extension);
        AppTestEnvironment::writeFile(second, "x");
        chooseInNextFileDialog(second);
        child<QPushButton>(*dialog, kind.openButton)->click();
        ASSERT_EQ(page->edits.size(), 2);
        // Choosing another file replaces the source on the page, and the replacement gets an id of
        // its own. From here on 7 no longer names the source being edited.
        const int liveId = page->edits.last().srcId;
        EXPECT_NE(liveId, 7);
        child<QPushButton>(*dialog, "btnCancel")->click();

        // Three edits in all: the slider, the file and the restoring one.
        ASSERT_EQ(page->edits.size(), 3);
        // Cancel has to address the source by its present id. With the old 7 it would aim at a
        // source that has been replaced, and the new file would stay in the scene.
        EXPECT_EQ(page->handedIds.last(), liveId);
        EXPECT_EQ(page->edits.last().filePath, source.filePath);
        // Back to 100 from the 300 set above, so position and file are restored together in one
        // edit.
        EXPECT_EQ(page->edits.last().x, 100);
    }
}

TEST_F(SourceDialogsTest, VideoPlayModeListsTheThreeEndingsAndAppliesTheChosenOne)
{
    DialogAddVideo dialog;
    AVSource source = placedSource(AVSource::FILM, 7, {100, 100, 640, 360});
    source.filePath = QStringLiteral("/media/a.mp4");
    // The list's order is not that of the stored values: mode 2 is shown at index 1, and index 2
    // stores mode 1. Code that took the index for the mode would fail on either check.
    source.playbackMode = 2;
    dialog.setAVSource(source, page.get(), false, QSize(1920, 1080));
    auto* modes = child<QComboBox>(dialog, "cbFilmPlayMode");
    ASSERT_EQ(modes->count(), 3);
    EXPECT_EQ(modes->currentIndex(), 1);
    // Selecting the stored mode while the dialog is being filled must not be taken for a choice by
    // the user.
    EXPECT_TRUE(page->edits.isEmpty());
    modes->setCurrentIndex(2);

    ASSERT_EQ(page->edits.size(), 1);
    EXPECT_EQ(page->edits.at(0).playbackMode, 1);
}

// A placed source of a kind under a title, and its file if it has one.
AVSource namedSource(int type, const char* title, const char* file = "")
{
    // The source fills the whole 1920 by 1080 canvas that the tests pass to the dialogs, so the
    // position and size boxes hold numbers of up to four digits.
    AVSource source = placedSource(type, 9, {0, 0, 1920, 1080});
    source.title = QLatin1String(title);
    source.filePath = QLatin1String(file);
    return source;
}

TEST_F(SourceDialogsTest, SourceDialogTextsAreWholeAndLightOnDarkOnEveryTabInThreeLanguages)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>(LiveSourcesPage*)> make;
    } dialogs[] = {{"picture", [](LiveSourcesPage* page) {
                        // The picture and film dialogs are opened in edit mode with a long title
                        // and path, so that their text boxes are tested with something in them.
                        // The files are not created in this test; only the text of the path
                        // matters.
                        auto dialog = std::make_unique<DialogAddImage>();
                        const AVSource source = namedSource(AVSource::IMAGE, "Summer holiday 2026", "/home/nova/Pictures/beach.png");
                        dialog->setAVSource(source, page, false, QSize(1920, 1080));
                        return std::unique_ptr<QDialog>(std::move(dialog));
                    }},
                   {"video", [](LiveSourcesPage* page) {
                        auto dialog = std::make_unique<DialogAddVideo>();
                        const AVSource source = namedSource(AVSource::FILM, "Summer holiday 2026", "/home/nova/Videos/beach.mp4");
                        dialog->setAVSource(source, page, false, QSize(1920, 1080));
                        return std::unique_ptr<QDialog>(std::move(dialog));
                    }},
                   {"text", [](LiveSourcesPage* page) {
                        // The text dialog is opened in add mode with a default source, so no title
                        // or file has to be prepared.
                        auto dialog = std::make_unique<DialogAddText>();
                        dialog->setAVSource(AVSource(), page, true, QSize(1920, 1080));
                        return std::unique_ptr<QDialog>(std::move(dialog));
                    }},
                   {"add-capture", [](LiveSourcesPage* page) {
                        auto dialog = std::make_unique<DialogAddCapture>();
                        dialog->setAVSource(page, AVSource());
                        return std::unique_ptr<QDialog>(std::move(dialog));
                    }},
                   {"edit-capture", [](LiveSourcesPage* page) {
                        auto dialog = std::make_unique<DialogEditCapture>();
                        dialog->setAVSource(namedSource(AVSource::SCREEN_CAPTURE, "Desktop Capture 2"), page,
                                            QSize(1920, 1080));
                        return std::unique_ptr<QDialog>(std::move(dialog));
                    }}};
    inEachLanguage([&](const QString& language) {
        for (const auto& d : dialogs) {
            // Built anew inside the language loop, so its texts come from the language in use and
            // no tab or value is carried over from another round.
            const std::unique_ptr<QDialog> dialog = d.make(page.get());
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get())) << d.name;
            auto* tabs = child<QTabWidget>(*dialog, "tabWidget");
            // A dialog without a tab widget still gets one round, as number 0. In the others every
            // tab is brought to the front, because the checks below look at what is visible.
            for (int i = 0; i < (tabs ? tabs->count() : 1); ++i) {
                if (tabs)
                    tabs->setCurrentIndex(i);
                // Applies the layout of the new tab before texts are measured against their
                // widgets.
                QApplication::processEvents();
                // Kind, tab and language keep the names apart: the film dialog's second tab gives
                // "video-dialog-tab1-" and the language.
                const QString shot = QStringLiteral("%1-dialog-tab%2-%3")
                                         .arg(QLatin1String(d.name))
                                         .arg(i)
                                         .arg(language);
                const QImage pixels = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
                keepScreenshot(pixels, shot);
                EXPECT_EQ(cutTexts(dialog.get()).join(" | ").toStdString(), "") << shot.toStdString();
                EXPECT_EQ(cutBoxTexts(dialog.get()).join(" | ").toStdString(), "") << shot.toStdString();
                // Needs the picture as well as the dialog, because it judges the colours as they
                // were drawn. The grab must therefore be of the tab now in front.
                EXPECT_EQ(unreadableTexts(dialog.get(), pixels).join(" | ").toStdString(), "")
                    << shot.toStdString() << " has texts that are not light on dark";
            }
            if (!tabs)
                continue;
            const QTabBar* bar = tabs->tabBar();
            // The last tab's right edge tells whether the whole row fits. With a bar 400 wide, an
            // edge at 399 fits and one at 430 does not, in which case a tab bar falls back on
            // scroll arrows.
            const QRect lastTab = bar->tabRect(bar->count() - 1);
            EXPECT_LE(lastTab.right(), bar->width()) << d.name << " " << language.toStdString() << ": the tabs need scroll arrows";
        }
    });
}

} // namespace

// The picture and film dialogs' turn buttons reach their slots by name: a click turns or flips the
// picture once, and a call of the slot by its name does the same; the reset slot puts the picture
// upright again.
TEST_F(SourceDialogsTest, TurnButtonsAndTheirSlotsByNameTurnThePictureOnce)
{
    // One turn of the picture, made either by clicking a button or by calling a slot by name.
    struct Step {
        const char* control; // a button's object name to click, or a slot's name to call
        bool byName;
        AVSource::RotateFlipAction action;
    };
    // Each of the four actions comes twice, once by click and once by name. The steps build on one
    // another, so the dialog must carry its state along and not start from upright each time.
    const Step steps[] = {
        {"btnRotateRight", false, AVSource::ROTATE_RIGHT},
        {"on_btnRotateLeft_clicked", true, AVSource::ROTATE_LEFT},
        {"btnRotateHorizontal", false, AVSource::FLIP_HORIZONTALLY},
        {"on_btnRotateVertical_clicked", true, AVSource::FLIP_VERTICALLY},
        {"btnRotateLeft", false, AVSource::ROTATE_LEFT},
        {"on_btnRotateRight_clicked", true, AVSource::ROTATE_RIGHT},
        {"on_btnRotateHorizontal_clicked", true, AVSource::FLIP_HORIZONTALLY},
        {"btnRotateVertical", false, AVSource::FLIP_VERTICALLY},
    };
    const struct {
        const char* kind;
        std::function<std::unique_ptr<FileSourceDialog>()> make;
    } dialogs[] = {{"picture", [] { return std::make_unique<DialogAddImage>(); }},
                   {"film", [] { return std::make_unique<DialogAddVideo>(); }}};
    for (const auto& d : dialogs) {
        const std::unique_ptr<FileSourceDialog> dialog = d.make();
        AVSource source;
        source.width = 640;
        source.height = 360;
        dialog->setAVSource(source, page.get(), true, QSize(1920, 1080));
        // The state of a new source and the one the reset slot has to return to.
        AVSource::RotateFlip expected = AVSource::ROTATE_FLIP_FIRST;
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << d.kind << " " << step.control);
            // A direct connection runs the slot within the call, so its effect can be read on the
            // next line. The call returns false if no slot has that name, which is how a renamed
            // slot shows up here.
            if (step.byName)
                ASSERT_TRUE(QMetaObject::invokeMethod(dialog.get(), step.control, Qt::DirectConnection));
            else
                child<QPushButton>(*dialog, step.control)->click();
            // The expected state is worked out with the program's own function, so this checks
            // that the right action was applied exactly once, not the arithmetic of turning. A
            // button connected to its slot twice would fail: two right turns make a half turn, and
            // two flips undo each other.
            expected = AVSource::changeRotateFlip(expected, step.action);
            EXPECT_EQ(dialog->workingSource().rotateFlip, expected);
        }
        // The eight steps cancel out: left and right undo each other, and a horizontal with a
        // vertical flip is a half turn, done twice. One more turn is needed so that the reset has
        // something to undo, and the assertion after it makes sure of that.
        child<QPushButton>(*dialog, "btnRotateRight")->click();
        ASSERT_NE(dialog->workingSource().rotateFlip, AVSource::ROTATE_FLIP_FIRST) << d.kind;
        ASSERT_TRUE(QMetaObject::invokeMethod(dialog.get(), "on_btnRotateReset_clicked", Qt::DirectConnection));
        EXPECT_EQ(dialog->workingSource().rotateFlip, AVSource::ROTATE_FLIP_FIRST) << d.kind;
    }
}
