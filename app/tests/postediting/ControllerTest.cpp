/*
 * Drives DelegatePostEditing with the task codes its widgets send and checks the answers, the film
 * list and the window. A test may store an editing list first; make() then builds a controller
 * that reads it and records each taskDidDone signal in answers. Because the list is read at
 * construction, a test that stores another one has to rebuild the controller. Dialogs would block
 * the test, so a ModalAnswerer closes them from a callback and notes what it saw.
 */
#include "PostEditingEngineFixture.h"

#include "postediting/DelegatePostEditing.h"
#include "postediting/PostEditingSettings.h"
#include "postediting/WidgetMediaCenter.h"
#include "postediting/WidgetMediaEditor.h"
#include "postediting/WidgetEditingList.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

using PostEditingTest::ModalAnswerer;

namespace {

class ControllerTest : public PostEditingEngineFixture {
protected:
    // Native dialogs are not widgets, so the ModalAnswerer could not close them; Qt has to draw
    // its own.
    void SetUp() override { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void make()
    {
        // The new controller is built before the assignment destroys the old one. Tests that must
        // not have both alive call controller.reset() first.
        controller = std::make_unique<DelegatePostEditing>();
        // Connected after construction, so answers sent by the constructor are not recorded. With
        // the controller as context, the connection ends with it.
        QObject::connect(controller.get(), &DelegatePostEditing::taskDidDone, controller.get(),
                         [this](int code, const QVariant& result) { answers.append({code, result}); });
    }

    // Stores an editing list of films before the controller reads it.
    void storeList(const QList<QPair<QString, qint64>>& films)
    {
        QList<KIVMedia*> list;
        for (const auto& [path, duration] : films) {
            auto* media = new KIVMedia;
            media->fileInfo = QFileInfo(path);
            media->duration = duration;
            list.append(media);
        }
        // The films belong to this helper and are freed right after saving; the controller builds
        // its own from the settings.
        PostEditingSettings::saveEditingList(list);
        qDeleteAll(list);
    }

    QVariant answer(int code) const
    {
        // Searches backwards, so the latest answer to a code wins over earlier ones. A code that
        // was not answered gives an invalid QVariant, which equals neither true nor false.
        for (auto it = answers.crbegin(); it != answers.crend(); ++it)
            if (it->first == code)
                return it->second;
        return {};
    }

    std::unique_ptr<DelegatePostEditing> controller;
    // Outlives a controller.reset(), so a test that rebuilds the controller clears it to keep old
    // answers from being taken for new ones.
    QList<QPair<int, QVariant>> answers;
};

// Ends a dialog with the given result, where 0 is QDialog::Rejected. False tells the answerer that
// the modal widget was not a dialog and is still open.
bool closeDialog(QWidget* modal, int result)
{
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (!dialog)
        return false;
    dialog->done(result);
    return true;
}

} // namespace

TEST_F(ControllerTest, OutputWithoutFilmsOrTargetStartsNothing)
{
    make();
    ModalAnswerer none([](QWidget* modal) { return closeDialog(modal, 0); });
    controller->taskReceived(Output, true);
    // With no films the task is answered at once and no dialog opens. The answer true means the
    // task has ended, not that a file was written.
    EXPECT_EQ(answers, (QList<QPair<int, QVariant>>{{Output, true}}));
    EXPECT_TRUE(none.seen.isEmpty());

    storeList({{filmA(), 3000}});
    controller.reset();
    answers.clear();
    // With merging on and a film listed, one dialog opens. Dismissing it still ends the task with
    // true, and the film store folder stays without files.
    PostEditingSettings::setMergeFiles(true);
    make();
    controller->taskReceived(Output, true);
    ASSERT_EQ(none.seen.size(), 1);
    EXPECT_EQ(answer(Output), QVariant(true));
    EXPECT_TRUE(QDir(PostEditingSettings::getFilmStorePath()).entryList(QDir::Files).isEmpty());
}

TEST_F(ControllerTest, OutputSizeEstimates)
{
    storeList({{filmA(), 60000}});
    PostEditingSettings::setProfile(2);
    make();
    // One film is listed, so only row 0 exists; -1 is what the media center sends when nothing is
    // selected, and 1 is past the end. The size counts 1,048,576 bytes to the MB: 57.22 MB is
    // about 60,000,000 bytes for 60 seconds.
    for (const auto& [row, text] : {std::pair{0, "57.22 MB"}, std::pair{-1, ""}, std::pair{1, ""}}) {
        controller->taskReceived(QueryOutputSize, row);
        EXPECT_EQ(answer(QueryOutputSize).toString(), QString::fromLatin1(text)) << row;
    }
    // Answers to unknown codes: none.
    const qsizetype before = answers.size();
    controller->taskReceived(26, true);
    controller->taskReceived(-1, true);
    EXPECT_EQ(answers.size(), before);
}

TEST_F(ControllerTest, EffectValuesAndSteps)
{
    struct Case {
        int rotate;
        bool h;
        bool v;
        int value;
    };
    // Without a mirror the value is the turn itself. With one, the values fit 3 × turn + 3, plus 1
    // for h, 2 for v or 3 for both: turn 2 with both gives 6 + 3 + 3 = 12. A turn of 7 gives 6,
    // the same as that rule gives for turn 0.
    for (const Case& c : {Case{2, true, true, 12}, Case{0, false, false, 0}, Case{1, false, false, 1},
                          Case{0, true, false, 4}, Case{0, false, true, 5}, Case{3, true, false, 13},
                          Case{3, false, true, 14}, Case{7, true, true, 6}})
        EXPECT_EQ(DelegatePostEditing::rotateEffectValue(c.rotate, c.h, c.v), c.value) << c.rotate << c.h << c.v;
    // A step is 33 ms, about one frame at 30 a second, and stays within the film: 20 - 33 stops at
    // 0 and 9,990 + 33 stops at 10,000.
    EXPECT_EQ(DelegatePostEditing::stepTarget(SeekPrevious, 20, 10000), 0);
    EXPECT_EQ(DelegatePostEditing::stepTarget(SeekPrevious, 1000, 10000), 967);
    EXPECT_EQ(DelegatePostEditing::stepTarget(SeekNext, 9990, 10000), 10000);
    EXPECT_EQ(DelegatePostEditing::stepTarget(SeekNext, 100, 10000), 133);
}

TEST_F(ControllerTest, CustomProfileAnswerAndRemovedItems)
{
    storeList({{filmA(), 3000}});
    make();
    ModalAnswerer cancel([](QWidget* modal) { return closeDialog(modal, 0); });
    // Dismissing the dialog still answers 3. The test never sends SetProfile: the media center
    // turns that answer into a SetProfile task, which selects and stores profile 3.
    controller->taskReceived(EditCustomProfile, true);
    EXPECT_EQ(answer(EditCustomProfile).toInt(), 3);
    EXPECT_EQ(answer(SetProfile).toString(), ".mp4 (1920 x 1080 30fps)");
    EXPECT_EQ(PostEditingSettings::getStoredProfile(), 3);
    // A path outside the list still takes away a row of that key.
    auto* list = controller->center()->editingList();
    ASSERT_EQ(list->count(), 1);
    controller->taskReceived(RemoveMedia, "/not/listed.mp4");
    EXPECT_EQ(controller->medias().size(), 1);
    // The absolute path is the key shared by film and row, so both go together.
    controller->taskReceived(RemoveMedia, QFileInfo(filmA()).absoluteFilePath());
    EXPECT_TRUE(controller->medias().isEmpty());
    EXPECT_EQ(list->count(), 0);
}

TEST_F(ControllerTest, AddingAFilmParsesItIntoTheList)
{
    make();
    ModalAnswerer none([](QWidget* modal) { return closeDialog(modal, 0); });
    controller->taskReceived(InsertMedia, filmB());
    EXPECT_EQ(answer(InsertMedia), QVariant(true));
    ASSERT_EQ(controller->medias().size(), 1);
    const KIVMedia* media = controller->medias().first();
    // The length read from a real file may differ a little from the nominal 2,000 ms, hence the
    // tolerance of 50.
    EXPECT_NEAR(media->duration, 2000, 50);
    EXPECT_EQ(media->resolution, QSize(320, 240));
    // The thumbnail has a fixed size whatever the film's shape: a 320 x 240 picture kept in
    // proportion would be about 91 x 68.
    EXPECT_EQ(media->thumbnail.size(), QSize(102, 68));
    EXPECT_EQ(controller->center()->editingList()->count(), 1);
    // The same file again, and a broken file, are not added.
    controller->taskReceived(InsertMedia, filmB());
    EXPECT_EQ(answer(InsertMedia), QVariant(false));
    const QString broken = env.root() + "/broken.mp4";
    AppTestEnvironment::writeFile(broken, QByteArray(2048, 'z'));
    controller->taskReceived(InsertMedia, broken);
    EXPECT_EQ(answer(InsertMedia), QVariant(false));
    // Only the broken file opened a message. The duplicate was refused through its answer alone.
    EXPECT_EQ(none.seen, QStringList{"postEditingCritical"});
    EXPECT_EQ(controller->medias().size(), 1);
}

TEST_F(ControllerTest, ClosingAsksOnlyFromTheMediaCenter)
{
    make();
    int asked = 0;
    // Captured by reference, so changing it later changes how the next exit dialog is answered.
    // The value 2 stands for pressing Escape, which goes through the dialog's own key handling
    // instead of done().
    int reply = 2;
    ModalAnswerer exit([&](QWidget* modal) {
        if (modal->objectName() != "DlgExitApp")
            return closeDialog(modal, 0);
        ++asked;
        if (reply == 2)
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            closeDialog(modal, reply);
        return true;
    });
    // Opening a film shows page 1, the editor. Closing the window there hides it without a
    // question.
    controller->editMedia(filmA());
    ASSERT_TRUE(controller->window()->isVisible());
    EXPECT_EQ(controller->window()->currentIndex(), 1);
    controller->window()->close();
    EXPECT_FALSE(controller->window()->isVisible());
    EXPECT_EQ(asked, 0);

    controller->showMediaCenter();
    controller->window()->close();
    EXPECT_EQ(asked, 1);
    // Escape on the question keeps the window open.
    EXPECT_TRUE(controller->window()->isVisible());
    reply = 1;
    // The Exit task asks the same question as closing the window, and result 1 lets it close.
    controller->taskReceived(Exit, true);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(controller->window()->isVisible());
}

TEST_F(ControllerTest, EditingAFilmFromTheLibraryAddsItEdited)
{
    make();
    ModalAnswerer none([](QWidget* modal) { return closeDialog(modal, 0); });
    // A film that cannot be opened must not bring up the editor window.
    controller->editMedia(env.root() + "/missing.mp4");
    EXPECT_FALSE(controller->window()->isVisible());
    controller->editMedia(filmA());
    ASSERT_NE(controller->editedMedia(), nullptr);
    EXPECT_NEAR(controller->editedMedia()->duration, 3000, 50);
    WidgetMediaEditor* editor = controller->editor();
    editor->setPlaytime(500);
    editor->findChild<QPushButton*>("btnAddClip")->click();
    controller->taskReceived(SeekPrevious, 0);
    EXPECT_GE(answer(SeekPrevious).toLongLong(), 0);
    // The same call twice goes to Preview and back to Normal, so the task toggles the mode.
    controller->taskReceived(SwitchPreview, 0);
    EXPECT_EQ(answer(SwitchPreview).toInt(), PostEditing::Preview);
    controller->taskReceived(SwitchPreview, 0);
    EXPECT_EQ(answer(SwitchPreview).toInt(), PostEditing::Normal);
    editor->findChild<QPushButton*>("btnOK")->click();
    EXPECT_EQ(answer(EditDone), QVariant(true));
    EXPECT_EQ(controller->window()->currentIndex(), 0);
    ASSERT_EQ(controller->medias().size(), 1);
    const KIVMedia* media = controller->medias().first();
    ASSERT_EQ(media->clips.size(), 1);
    EXPECT_EQ(media->clips.first()->start, 500);
    // A new clip starts at the play position and is a fifth of the film long: with 3,000 ms it
    // runs from 500 to 1,100.
    EXPECT_EQ(media->clips.first()->end, 500 + media->duration / 5);
    // Editing it again from the list and cancelling keeps its clip.
    controller->taskReceived(EditMedia, media->fileInfo.absoluteFilePath());
    // Editing starts from the clip already stored for the film. The editor widget is the same one
    // as before, so the pointer taken earlier still serves.
    ASSERT_EQ(controller->editedMedia()->clips.size(), 1);
    editor->findChild<QPushButton*>("btnCancel")->click();
    EXPECT_EQ(answer(EditCancel), QVariant(true));
    EXPECT_EQ(controller->medias().first()->clips.size(), 1);
}

// A recording cut short behind the program's back, listed in the editing list of an earlier run
// with its old length: the editor refuses it with a message and does not open on the length the
// list or the file's header still tells.
TEST_F(ControllerTest, AFilmCutShortIsRefusedWithAMessage)
{
    // Recordings are written in fragments: the head at the front still tells the whole length.
    const struct {
        const char* name;
        const char* muxer;
        double kept; // the share of the file left
    } cases[] = {{"cut.mp4", "mp4mux", 0.1}, {"cut.mov", "qtmux", 0.1}, {"gone.mp4", "mp4mux", 0.0}};
    for (const auto& c : cases) {
        const QString path = env.root() + "/" + c.name;
        // 120 frames at 30 a second make 4 seconds of video, and 188 buffers of 1,024 samples at
        // 48,000 Hz make about as much sound. That is the 4,000 ms later stored in the list.
        const QString pipeline =
            QStringLiteral("-q videotestsrc num-buffers=120 ! video/x-raw,width=320,height=240,framerate=30/1 ! x264enc ! "
                           "h264parse ! %1 fragment-duration=250 name=m ! filesink LOCATION audiotestsrc num-buffers=188 "
                           "samplesperbuffer=1024 ! audio/x-raw,rate=48000,channels=2 ! audioconvert ! avenc_aac ! aacparse ! m.")
                .arg(c.muxer);
        QStringList arguments = QProcess::splitCommand(pipeline);
        // The path goes in after the command is split, so a space in it cannot break it into two
        // arguments.
        arguments.replace(arguments.indexOf("LOCATION"), "location=" + path);
        QProcess film;
        film.start("gst-launch-1.0", arguments);
        ASSERT_TRUE(film.waitForFinished(60000) && film.exitCode() == 0) << c.name << film.readAllStandardError().toStdString();
        // A share of 0 leaves the first 3,000 bytes instead of an empty file.
        ASSERT_TRUE(QFile::resize(path, c.kept > 0 ? qint64(QFileInfo(path).size() * c.kept) : 3000)) << c.name;
        storeList({{path, 4000}});
        controller.reset();
        make();
        QStringList told;
        ModalAnswerer answerer([&told](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            told << box->text();
            box->done(QMessageBox::Ok);
            return true;
        });
        controller->editMedia(path);
        // Exactly one message per film, so the refusal is neither silent nor repeated.
        ASSERT_EQ(told.size(), 1) << c.name;
        EXPECT_TRUE(told.first().startsWith("Failed to open file.")) << told.first().toStdString();
        EXPECT_FALSE(controller->window()->isVisible()) << c.name;
    }
}

// The editing list of an earlier run holds another film; the user opens a film from the library
// and leaves the editor, keeping the edit or not: the centre shows the film the user opened, beside
// the earlier one, edited only when the edit was kept.
TEST_F(ControllerTest, LeavingTheEditorShowsTheOpenedFilmInTheCentre)
{
    const struct {
        const char* button;
        int answerCode;
        bool edited;
    } cases[] = {{"btnCancel", EditCancel, false}, {"btnOK", EditDone, true}};
    for (const auto& c : cases) {
        // Each round starts from filmB alone; this overwrites the list the round before may have
        // left behind.
        storeList({{filmB(), 2000}});
        controller.reset();
        answers.clear();
        make();
        ModalAnswerer none([](QWidget* modal) { return closeDialog(modal, 0); });
        controller->editMedia(filmA());
        ASSERT_NE(controller->editedMedia(), nullptr) << c.button;
        controller->editor()->setPlaytime(500);
        controller->editor()->findChild<QPushButton*>("btnAddClip")->click();
        controller->editor()->findChild<QPushButton*>(c.button)->click();
        EXPECT_EQ(answer(c.answerCode), QVariant(true)) << c.button;
        EXPECT_EQ(controller->window()->currentIndex(), 0) << c.button;
        QStringList files;
        for (const KIVMedia* media : controller->medias())
            files << media->fileInfo.absoluteFilePath();
        // The order counts too: the earlier film stays first and the opened one is appended.
        EXPECT_EQ(files, QStringList({QFileInfo(filmB()).absoluteFilePath(), QFileInfo(filmA()).absoluteFilePath()})) << c.button;
        EXPECT_EQ(controller->center()->editingList()->count(), 2) << c.button;
        ASSERT_EQ(controller->medias().size(), 2) << c.button;
        // Both rounds add a clip before leaving, so Cancel has to drop it while OK keeps it.
        EXPECT_EQ(controller->medias().last()->clips.isEmpty(), !c.edited) << c.button;
    }
}
