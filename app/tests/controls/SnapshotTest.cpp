/*
 * Takes snapshots through the page and checks the files, the list entries and the flash drawn over
 * the canvas. A timer stands in for the engine: it answers the takeSnapshot calls noted by the
 * fake graph one at a time and in order, with a picture or a failure. The tests therefore wait,
 * with the event loop running, until the calls are answered and the flash timer is gone before
 * they look at the results.
 */
#include "controls/RecordStreamPanelFixture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QImage>
#include <QTimer>

// What follows this prefix in a noted call is the path of the picture; the tests cut it off by
// length.
const QString kAskedPrefix = QStringLiteral("takeSnapshot -1 2 ");

// Snapshots over the fake graph, which writes the picture and reports it as the engine does.
class Snapshots : public RecordStreamPanelTest {
protected:
    QTimer engine;
    // This counts the answered calls and is also the index of the next one to answer. A failure
    // counts as an answer too.
    int answered = 0;
    bool failing = false;

    void SetUp() override
    {
        RecordStreamPanelTest::SetUp();
        setCommon("sense_resolution", "1920x1080");
        PlaybackListManager::getInstance()->updateCurrentSnapshotPath(env.root() + "/pictures/");
        QObject::connect(&engine, &QTimer::timeout, [this] {
            const QStringList asked = canvas->callsNamed("takeSnapshot");
            // The list of calls grows and is not emptied, so an equal count means that nothing new
            // was asked.
            if (asked.size() <= answered)
                return;
            const QString path = asked.at(answered++).mid(kAskedPrefix.size());
            if (failing) {
                Q_EMIT canvas->takeSnapshotStatus(SNAPSHOT_STATUS_FAILURE, -1);
                return;
            }
            QImage picture(1920, 1080, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            // The picture must be on disk before success is reported, as the entry made from the
            // report shows its size.
            picture.save(path, "PNG");
            Q_EMIT canvas->takeSnapshotStatus(SNAPSHOT_STATUS_SUCCESS, -1);
        });
        engine.start(20);
    }
};

TEST_F(Snapshots, TwoSnapshotsInOneSecondWriteTwoFilesAndTheFlashFadesInThenGoes)
{
    PlaybackListManager* list = PlaybackListManager::getInstance();
    child<QPushButton>("btnSnapshot")->click();
    deliver();
    child<QPushButton>("btnSnapshot")->click();
    ASSERT_TRUE(waitFor([&] { return answered == 2 && child<QPushButton>("btnSnapshot")->isEnabled(); }));
    // The flash runs on after the button is enabled again; its timer is gone when the last step is
    // done.
    ASSERT_TRUE(waitFor([&] { return state.snapshotTimer() == nullptr; }));
    const QStringList asked = canvas->callsNamed("takeSnapshot");
    const QString first = asked.at(0).mid(kAskedPrefix.size());
    const QString second = asked.at(1).mid(kAskedPrefix.size());
    EXPECT_TRUE(first.startsWith(env.root() + "/pictures/"));
    EXPECT_NE(first, second);
    // The first 15 characters of the name are the part two snapshots of the same second share. If
    // the second turned over between the clicks, the names differ anyway and no "-2" is expected.
    if (QFileInfo(first).completeBaseName() == QFileInfo(second).completeBaseName().left(15)) {
        EXPECT_TRUE(second.endsWith("-2.png")) << second.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));
    QStringList named;
    for (const QString& key : list->getPlaybackListKey()) {
        const QVariantMap entry = list->entry(key);
        EXPECT_EQ(entry.value("Resolution").toString(), "1920x1080");
        EXPECT_NE(entry.value("Size").toString(), "0 Kb");
        named << list->getFileNameByGroupKey(key);
    }
    QStringList written{first, second};
    // The order of the keys is not part of the test, so both lists are sorted first.
    named.sort();
    written.sort();
    EXPECT_EQ(named, written) << "each entry names the file written";

    // The last flash: black at 0 over the canvas, then 0.1 to 1.0, then removed.
    const int lastDraw = canvas->calls.lastIndexOf(QRegularExpression("^drawImage .* 0,0,1920x1080 0$"));
    ASSERT_GE(lastDraw, 0) << canvas->calls.join('\n').toStdString();
    QStringList steps;
    for (int i = lastDraw + 1; i < canvas->calls.size(); ++i) {
        // Other calls to the canvas may fall between the steps and are left out.
        if (canvas->calls[i].startsWith("updateImageOverlayParam") || canvas->calls[i] == "stopDrawImage")
            steps << canvas->calls[i];
    }
    QStringList expected;
    // QString::number() gives six significant digits, so 3 * 0.1 becomes "0.3" and 10 * 0.1
    // becomes "1", without the binary remainder.
    for (int step = 1; step <= 10; ++step)
        expected << QStringLiteral("updateImageOverlayParam 0,0,1920x1080 ") + QString::number(step * 0.1);
    expected << "stopDrawImage";
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(state.snapshotShown(), 0);
}

TEST_F(Snapshots, AFailedCaptureMakesNoEntryAndNoFlash)
{
    failing = true;
    child<QPushButton>("btnSnapshot")->click();
    // The button must come back after a failure as well, or no further snapshot could be taken.
    ASSERT_TRUE(waitFor([&] { return answered == 1 && child<QPushButton>("btnSnapshot")->isEnabled(); }));
    ASSERT_TRUE(waitFor([&] { return !state.snapshotTimer(); }));
    EXPECT_TRUE(PlaybackListManager::getInstance()->getPlaybackListKey().isEmpty());
    EXPECT_EQ(canvas->count("drawImage"), 0);
    EXPECT_TRUE(log.has(QtCriticalMsg, "image id is invaild"));
}
