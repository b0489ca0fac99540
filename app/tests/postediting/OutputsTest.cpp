/*
 * Runs exports through the post-editing controller on video files and checks what lands in the
 * folder, which signals come out and which dialogs appear. A test stores its films with start(),
 * installs an answerer for the modal dialogs and then sends the Output task. The expectations
 * follow that call without any waiting, so they need the export to be over when taskReceived()
 * returns. The answerer has to exist before the call, because a dialog opened on the way blocks
 * until something closes it. Signal handlers and answerer write into the fixture's lists, which
 * the expectations read afterwards.
 */
#include "PostEditingEngineFixture.h"

#include "postediting/DelegatePostEditing.h"
#include "postediting/PostEditingSettings.h"
#include "postediting/WidgetMediaCenter.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>

using PostEditingTest::ModalAnswerer;

namespace {

// Picks the file as a user types it: the dialog's folder model fills in the background, so a
// selection of an existing file made before it has loaded could be lost on a loaded machine.
void chooseFile(QFileDialog* files, const QString& target)
{
    // The lookup goes by the object name that Qt's own file dialog gives its name field, and the
    // text is set last so that it is what accept() reads.
    files->setDirectory(QFileInfo(target).absolutePath());
    files->selectFile(target);
    if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(target).fileName());
}

// The controller over a stored editing list, with a record of what it reports to the library
// and to telemetry, in order.
class OutputsTest : public PostEditingEngineFixture {
protected:
    // A native dialog has no Qt child widgets to fill in, so the answerer can only work with Qt's
    // own file dialog.
    void SetUp() override { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Takes over the films: they are deleted as soon as the list is saved, so callers pass fresh
    // film() results and keep no pointer to them. List, merge flag and profile are stored before
    // the controller is built, so it finds them in place.
    void start(const QList<KIVMedia*>& list, bool merged, int profile)
    {
        PostEditingSettings::saveEditingList(list);
        qDeleteAll(list);
        PostEditingSettings::setMergeFiles(merged);
        PostEditingSettings::setProfile(profile);
        controller = std::make_unique<DelegatePostEditing>();
        controller->showMediaCenter();
        // Connected after the media center is shown, so whatever is emitted while it opens stays
        // out of the record and the expected lists begin with the export.
        auto* c = controller.get();
        QObject::connect(c, &DelegatePostEditing::insertVideoInfo, c, [this](const PostEditingVideoInfo& info) {
            events.append("insert");
            inserted.append(info);
        });
        QObject::connect(c, &DelegatePostEditing::endInsertVideoInfo, c, [this] { events.append("end"); });
        QObject::connect(c, &DelegatePostEditing::UECDuration, c,
                         [this](uint seconds) { events.append(QStringLiteral("duration %1").arg(seconds)); });
        QObject::connect(c, &DelegatePostEditing::UECParameters, c, [this] { events.append("parameters"); });
    }

    // The duration is stored as given, in milliseconds, and not read from the file, which lets a
    // test list a file that holds no video. Clips are start and end pairs, so {{0, 1000}} is the
    // first second. The caller owns the result until start() takes it.
    static KIVMedia* film(const QString& path, qint64 duration, const QList<QPair<qint64, qint64>>& clips = {})
    {
        auto* media = new KIVMedia;
        media->fileInfo = QFileInfo(path);
        media->duration = duration;
        for (const auto& [s, e] : clips)
            media->clips.append(new KIVClip{-1, -1, s, e});
        return media;
    }

    // Answers the file or folder dialog with target and closes every other dialog, noting its
    // name and, for a notice, its text.
    std::unique_ptr<ModalAnswerer> answer(const QString& target)
    {
        // The handler keeps a pointer to the fixture, so the answerer must not outlive the test
        // body.
        return std::make_unique<ModalAnswerer>([this, target](QWidget* modal) {
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                if (files->fileMode() == QFileDialog::Directory)
                    files->setDirectory(target);
                else
                    chooseFile(files, target);
                // QFileDialog makes accept() protected; through the QDialog base it can be called
                // and still runs QFileDialog's override.
                static_cast<QDialog*>(files)->accept();
                return true;
            }
            // Read before the dialog is closed below, while its label still holds the message.
            if (auto* label = modal->findChild<QLabel*>("lblText"))
                notices.append(label->text());
            // The merge dialog is left open so that the merge can run to its end; with
            // cancelMerged set it falls through and is closed like the others, which cancels the
            // merge.
            if (modal->objectName() == "DlgMergedOutput" && !cancelMerged)
                return false;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialogs.append(modal->objectName());
                dialog->done(0);
                return true;
            }
            return false;
        });
    }

    // Sorted by name, so a comparison does not depend on the order in which files were written.
    QStringList files(const QString& folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<DelegatePostEditing> controller;
    // One list for all the signals, so the expectations also fix their order relative to each
    // other.
    QStringList events;
    QList<PostEditingVideoInfo> inserted;
    QStringList notices;
    QStringList dialogs;
    // Looked at when the dialog appears, so it must be set before the Output task is sent.
    bool cancelMerged = false;
};

} // namespace

TEST_F(OutputsTest, MergedFilmsMakeOneFileForTheLibrary)
{
    const QString folder = env.root() + "/out";
    QDir().mkpath(folder);
    // Occupies the chosen name, so the export has to move on to clip_(01).mp4 and leave this
    // content alone.
    AppTestEnvironment::writeFile(folder + "/clip.mp4", "taken");
    // The clip counts instead of its whole film: 1000 ms of the first plus all 2000 ms of the
    // second make the 3 seconds expected below.
    start({film(filmA(), 3000, {{0, 1000}}), film(filmB(), 2000)}, true, 0);
    const auto answerer = answer(folder + "/clip.mp4");
    controller->taskReceived(Output, true);
    EXPECT_EQ(events, (QStringList{"parameters", "insert", "end", "duration 3"}));
    EXPECT_EQ(AppTestEnvironment::readFile(folder + "/clip.mp4"), "taken");
    ASSERT_EQ(inserted.size(), 1);
    const PostEditingVideoInfo& info = inserted.first();
    EXPECT_EQ(info.name, "clip_(01)");
    EXPECT_EQ(info.format, "mp4");
    EXPECT_EQ(info.length, 3);
    EXPECT_EQ(info.category, "Post Editing");
    EXPECT_EQ(info.resolution, "1920x1080");
    EXPECT_EQ(info.videoBitrate, "60 Mbps");
    EXPECT_EQ(info.fps, "30.00");
    EXPECT_EQ(info.path, QFileInfo(folder).absoluteFilePath() + "/");
    EXPECT_EQ(info.size, QFileInfo(folder + "/clip_(01).mp4").size());
    // Probes the written file itself, since the record above could be right while the video is
    // not.
    const PostEditingTest::Probe probe = PostEditingTest::probe(folder + "/clip_(01).mp4");
    EXPECT_EQ(probe.videoCodec, "h264");
    EXPECT_EQ(probe.width, 1920);
    EXPECT_EQ(probe.height, 1080);
    EXPECT_EQ(probe.frameRate, "30/1");
    EXPECT_EQ(probe.audioCodec, "aac");
    EXPECT_EQ(probe.sampleRate, 48000);
    // The tolerance is three frames at 30 fps, as video frames and audio packets seldom end
    // exactly on the second.
    EXPECT_NEAR(probe.duration, 3.0, 0.1);
}

TEST_F(OutputsTest, CancelledMergeLeavesNoFileAndNoRecord)
{
    const QString folder = env.root() + "/out";
    QDir().mkpath(folder);
    start({film(filmA(), 3000), film(filmB(), 2000)}, true, 0);
    cancelMerged = true;
    const auto answerer = answer(folder + "/cancelled.mp4");
    controller->taskReceived(Output, true);
    EXPECT_TRUE(dialogs.contains("DlgMergedOutput"));
    EXPECT_TRUE(inserted.isEmpty());
    // Only the closing signal is ruled out; what else a cancelled merge may report is left open.
    EXPECT_FALSE(events.contains("end"));
    EXPECT_TRUE(files(folder).isEmpty());
}

TEST_F(OutputsTest, UnwritableTargetShowsTheFailureWithoutRecord)
{
    start({film(filmA(), 3000)}, true, 2);
    // Nothing can be created in /sys, whoever runs the test.
    const auto answerer = answer(QStringLiteral("/sys/clip.mp4"));
    controller->taskReceived(Output, true);
    EXPECT_TRUE(notices.contains("Fail to save file"));
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_FALSE(events.contains("end"));
    EXPECT_TRUE(QDir("/sys").entryList({"*.mp4"}, QDir::Files).isEmpty());
}

TEST_F(OutputsTest, MissingFilmStopsTheMergeBeforeItStarts)
{
    const QString folder = env.root() + "/out";
    QDir().mkpath(folder);
    const QString broken = env.root() + "/broken.mp4";
    // The file exists and has a size but holds no video, so the failure has to come from opening
    // it. It stands second in the list, behind a good film.
    AppTestEnvironment::writeFile(broken, QByteArray(4096, 'q'));
    start({film(filmA(), 3000), film(broken, 2000)}, true, 2);
    const auto answerer = answer(folder + "/merged.mp4");
    controller->taskReceived(Output, true);
    EXPECT_TRUE(dialogs.contains("postEditingCritical"));
    EXPECT_FALSE(dialogs.contains("DlgMergedOutput"));
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_TRUE(files(folder).isEmpty());
}

TEST_F(OutputsTest, BatchNamesFilesFreelyAndStopKeepsFinishedOnes)
{
    const QString folder = env.root() + "/batch";
    QDir().mkpath(folder);
    // Same file name in another folder, so both films ask for filmA.mp4 in the batch folder.
    const QString sameName = env.root() + "/other/filmA.mp4";
    QDir().mkpath(env.root() + "/other");
    QFile::copy(filmA(), sameName);
    start({film(filmA(), 3000, {{0, 1500}}), film(sameName, 3000)}, false, 2);
    const auto answerer = answer(folder);
    // The batch renders into the save path the page shows.
    controller->center()->setOutputPath(folder);
    // Stop once the first file is recorded, while the second renders.
    QObject::connect(controller.get(), &DelegatePostEditing::insertVideoInfo, controller.get(), [this] {
        // The 300 ms let the second render get under way. The timer fires inside the event loop
        // that runs during the outer taskReceived() call.
        QTimer::singleShot(300, controller.get(), [this] { controller->taskReceived(StopOutput, true); });
    });
    controller->taskReceived(Output, true);
    // The 1500 ms clip is reported as 1 whole second. The stopped film brings a duration of 0,
    // with no insert for it and no end.
    EXPECT_EQ(events, (QStringList{"parameters", "insert", "duration 1", "duration 0"}));
    EXPECT_EQ(files(folder), QStringList{"filmA.mp4"});
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.first().name, "filmA");
    EXPECT_NEAR(PostEditingTest::probe(folder + "/filmA.mp4").duration, 1.5, 0.1);
    EXPECT_FALSE(dialogs.contains("DlgSaveCompleted"));
    // The Run button is back, so the page has left its working state.
    EXPECT_TRUE(controller->center()->findChild<QPushButton*>("btnRun")->isVisible());
}

TEST_F(OutputsTest, CompletedBatchRecordsEveryFile)
{
    const QString folder = env.root() + "/batch";
    QDir().mkpath(folder);
    const QString sameName = env.root() + "/other/filmB.mp4";
    QDir().mkpath(env.root() + "/other");
    QFile::copy(filmB(), sameName);
    start({film(filmB(), 2000), film(sameName, 2000, {{500, 1500}})}, false, 2);
    const auto answerer = answer(folder);
    // The batch renders into the save path the page shows.
    controller->center()->setOutputPath(folder);
    controller->taskReceived(Output, true);
    // Each film is recorded before its duration is reported: 2000 ms give 2, the clip from 500 to
    // 1500 ms gives 1. The end comes once, after the last film.
    EXPECT_EQ(events, (QStringList{"parameters", "insert", "duration 2", "insert", "duration 1", "end"}));
    EXPECT_EQ(files(folder), (QStringList{"filmB.mp4", "filmB_(01).mp4"}));
    // One notice for the batch, not one for each film.
    EXPECT_EQ(dialogs.count("DlgSaveCompleted"), 1);
    EXPECT_NEAR(PostEditingTest::probe(folder + "/filmB_(01).mp4").duration, 1.0, 0.1);
    const PostEditingTest::Probe probe = PostEditingTest::probe(folder + "/filmB.mp4");
    EXPECT_EQ(probe.width, 1366);
    EXPECT_EQ(probe.height, 768);
}

TEST_F(OutputsTest, UnloadableFilmInABatchShowsTheMessageAndIdles)
{
    const QString folder = env.root() + "/batch";
    QDir().mkpath(folder);
    const QString broken = env.root() + "/broken.mp4";
    AppTestEnvironment::writeFile(broken, QByteArray(4096, 'q'));
    start({film(broken, 2000)}, false, 2);
    const auto answerer = answer(folder);
    // The batch renders into the save path the page shows.
    controller->center()->setOutputPath(folder);
    controller->taskReceived(Output, true);
    EXPECT_TRUE(dialogs.contains("postEditingCritical"));
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_FALSE(events.contains("end"));
    EXPECT_TRUE(files(folder).isEmpty());
    // After the failure the page must offer Run again, not stay in its working state.
    EXPECT_TRUE(controller->center()->findChild<QPushButton*>("btnRun")->isVisible());
}
