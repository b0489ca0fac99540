// What a canvas takes from the process while it runs a scene and records, and what it gives back
// once it is deleted: its descriptors and its threads; and the memory a removed recording leaves.
#include "KivTestBufferCount.h"
#include "KivTestEngine.h"
#include "KivTestPlacement.h"
#include "KivTestProfiles.h"
#include "KivTestTextParams.h"
#include "PulseTestServer.h"
#include "media/TestFilms.h"

#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstRecordParam.h"
#include "graph/variants/KivGstPipGraph.h"
#include "source/audio/AudioCaptureSource.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <memory>

using ZuririVEV::Graph::KivGstPipGraph;

namespace {

constexpr int kCanvasWidth = 320;
constexpr int kCanvasHeight = 180;

class SceneCanvas : public KivGstPipGraph {
public:
    SceneCanvas() : KivGstPipGraph(QSize(kCanvasWidth, kCanvasHeight), false) {}
    using KivGstPipGraph::sourceCreation;
    using KivGstPipGraph::sources;
};

// What the process holds of one kind: the entries of a folder of /proc/self.
QStringList entries(const char* folder)
{
    return QDir(QString::fromLatin1(folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
}

// The descriptors with what each one names, to tell what stayed.
QStringList descriptors()
{
    QStringList named;
    for (const QString& fd : entries("/proc/self/fd"))
        named << fd + QStringLiteral(" -> ") + QFileInfo(QStringLiteral("/proc/self/fd/") + fd).symLinkTarget();
    return named;
}

// The threads by their names, to tell what stayed.
QStringList threads()
{
    QStringList named;
    for (const QString& task : entries("/proc/self/task")) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            named << QString::fromUtf8(comm.readAll().trimmed());
    }
    named.sort();
    return named;
}

// What the later list holds beyond the earlier one, sockets with their line of the unix socket
// table (its path names the peer).
QString added(const QStringList& before, const QStringList& after)
{
    QFile table(QStringLiteral("/proc/self/net/unix"));
    const QStringList sockets = table.open(QIODevice::ReadOnly) ? QString::fromUtf8(table.readAll()).split('\n') : QStringList();
    QStringList lines;
    for (const QString& entry : after) {
        if (before.contains(entry))
            continue;
        lines << entry;
        const qsizetype open = entry.indexOf(QStringLiteral("socket:["));
        if (open < 0)
            continue;
        const QString inode = entry.mid(open + 8).chopped(1);
        for (const QString& socket : sockets)
            if (socket.contains(QLatin1Char(' ') + inode + QLatin1Char(' ')) || socket.endsWith(QLatin1Char(' ') + inode))
                lines << QStringLiteral("    ") + socket.simplified();
    }
    return lines.join('\n');
}

// What the allocator keeps resident without holding anything in it, in MB: the resident pages of its
// arenas (the main heap, and the 64 MB-aligned heaps of the others) less the bytes in use there.
double residentFreeMb()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    constexpr quint64 kHeapAlignment = 64ull << 20;
    quint64 residentKb = 0;
    bool arena = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !line.startsWith("Rss:")) {
            const quint64 start = fields[0].split('-').value(0).toULongLong(nullptr, 16);
            const bool anonymous = fields.size() == 5;
            arena = fields.value(5) == "[heap]" || (anonymous && fields[1] == "rw-p" && start % kHeapAlignment == 0);
        } else if (arena && line.startsWith("Rss:")) {
            residentKb += fields.value(1).toULongLong();
        }
    }
    return double(residentKb) / 1024.0 - double(mallinfo2().uordblks) / 1048576.0;
}

class PipGraphResourcesTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        if (!PulseTestServer::PrivateServer::canRun())
            GTEST_SKIP() << "no PulseAudio";
        server = std::make_unique<PulseTestServer::PrivateServer>();
        ASSERT_TRUE(server->start());
        ASSERT_TRUE(dir.isValid());
        film = TestFilms::make(dir.path(), QStringLiteral("loop.mp4"), TestFilms::Kind::Mp4H264Aac, 1000);
        ASSERT_FALSE(film.isEmpty());
        picture = dir.filePath(QStringLiteral("blue.png"));
        QImage blue(64, 36, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 255));
        ASSERT_TRUE(blue.save(picture));
    }

    // A tone of the sound server on the canvas, joined as the app joins a microphone.
    bool addTone(SceneCanvas& graph)
    {
        const int index = server->sourceIndexOf(QStringLiteral("kiv_tone"));
        if (index < 0)
            return false;
        auto* source = new AudioCaptureSource(graph.sourceCreation().takeSourceId(), false, true);
        source->setDevicePath(QStringLiteral("0&&%1").arg(index));
        source->setProperty(44100, AUDIO_FORMAT_S16LE, 1, AUDIO_INPUT_PULSE);
        source->setAudioMonitor(QStringLiteral("default"), false);
        graph.sources().add(SOURCE_TYPE_AUDIO_CAPTURE, source);
        return graph.addSourceToGraphSync(source->getId());
    }

    // The scene on a running canvas: a looping film, a picture, a text and a tone, recorded to
    // MKV for a few seconds; then the canvas is stopped and deleted as the app deletes it.
    void runScene(const QString& file)
    {
        auto graph = std::make_unique<SceneCanvas>();
        std::atomic<bool> deleted{false};
        QObject::connect(graph.get(), &KivGstBaseGraph::deleteSinkStatus, graph.get(),
                         [&](DELETE_SINK_STATUS, int) { deleted = true; }, Qt::DirectConnection);
        ASSERT_TRUE(graph->runGraph());
        const int filmId = graph->createFilmSourceSync(film, FILM_PLAY_MODE_REPEAT, true, QStringLiteral("default"), true);
        ASSERT_GE(filmId, 0);
        ASSERT_TRUE(graph->setOverlayInfo(filmId, place(0, 0, 160, 90)));
        ASSERT_TRUE(graph->addSourceToGraphSync(filmId)) << KivTestEngine::logText().right(3000).toStdString();
        const int pictureId = graph->createImageSourceSync(picture);
        ASSERT_GE(pictureId, 0);
        ASSERT_TRUE(graph->setOverlayInfo(pictureId, place(160, 0, 160, 90)));
        ASSERT_TRUE(graph->addSourceToGraphSync(pictureId));
        KivGstTextParam text = textParam(QStringLiteral("HELLO"), 48);
        const int textId = graph->createTextSourceSync(text);
        ASSERT_GE(textId, 0);
        ASSERT_TRUE(graph->setOverlayInfo(textId, place(0, 90, 160, 90)));
        ASSERT_TRUE(graph->addSourceToGraphSync(textId));
        ASSERT_TRUE(addTone(*graph)) << KivTestEngine::logText().right(3000).toStdString();

        KivGstRecordParam param(FILE_FORMAT_MKV, dir.filePath(file));
        const int sinkId = graph->addRecord(param, graph->addEncoder(h264At(QSize(kCanvasWidth, kCanvasHeight))));
        ASSERT_GE(sinkId, 0);
        KivTestSinkCount sent(graph->getPipeline(), sinkId);
        ASSERT_TRUE(sent.waitFor(3 * 30)) << sent.count();
        ASSERT_TRUE(graph->deleteSink(sinkId));
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return bool(deleted); }, 30000));
        graph->stopPreview();
        graph.reset();
        EXPECT_GT(QFileInfo(dir.filePath(file)).size(), 0);
    }

    std::unique_ptr<PulseTestServer::PrivateServer> server;
    QTemporaryDir dir;
    QString film;
    QString picture;
};

} // namespace

// A second identical scene after a first (which makes what the process keeps once for all):
// once its canvas is deleted, the process holds the descriptors and threads it held before it.
TEST_F(PipGraphResourcesTest, ADeletedCanvasGivesBackItsDescriptorsAndThreads)
{
    runScene(QStringLiteral("first.mkv"));
    if (HasFatalFailure())
        return;
    // What the first scene left settles before the count.
    KivTestEngine::waitFor([] { return false; }, 2000);
    const QStringList fdsBefore = descriptors();
    const QStringList threadsBefore = threads();

    runScene(QStringLiteral("second.mkv"));
    if (HasFatalFailure())
        return;
    const auto settled = [&] {
        return descriptors().size() <= fdsBefore.size() && threads().size() <= threadsBefore.size();
    };
    KivTestEngine::waitFor(settled, 20000);
    const QStringList fdsAfter = descriptors();
    const QStringList threadsAfter = threads();
    EXPECT_LE(fdsAfter.size(), fdsBefore.size()) << "held since:\n" << added(fdsBefore, fdsAfter).toStdString();
    // Threads by name: a pool's idle worker may end meanwhile, none may be added.
    EXPECT_LE(threadsAfter.size(), threadsBefore.size())
        << "before: " << threadsBefore.join(' ').toStdString() << "\nafter: " << threadsAfter.join(' ').toStdString();
}

// A recording of a small canvas at 1080p, removed while the canvas runs on: its frames and its
// encoder are freed among blocks the running graph still holds, and the allocator would keep them
// resident for the canvas's life, tens of megabytes more at every restart of a long session's
// recording.
TEST_F(PipGraphResourcesTest, ARemovedRecordingLeavesNoFreedMemoryResident)
{
    auto graph = std::make_unique<SceneCanvas>();
    std::atomic<int> deleted{0};
    QObject::connect(graph.get(), &KivGstBaseGraph::deleteSinkStatus, graph.get(),
                     [&](DELETE_SINK_STATUS, int) { ++deleted; }, Qt::DirectConnection);
    ASSERT_TRUE(graph->runGraph());
    KivGstTextParam text = textParam(QStringLiteral("HELLO"), 48);
    const int textId = graph->createTextSourceSync(text);
    ASSERT_GE(textId, 0);
    ASSERT_TRUE(graph->setOverlayInfo(textId, place(0, 0, kCanvasWidth, kCanvasHeight)));
    ASSERT_TRUE(graph->addSourceToGraphSync(textId));

    for (int round = 1; round <= 4; ++round) {
        const QString file = dir.filePath(QStringLiteral("part%1.mkv").arg(round));
        KivGstRecordParam param(FILE_FORMAT_MKV, file);
        const int sinkId = graph->addRecord(param, graph->addEncoder(h264At(QSize(1920, 1080))));
        ASSERT_GE(sinkId, 0);
        KivTestSinkCount sent(graph->getPipeline(), sinkId);
        ASSERT_TRUE(sent.waitFor(2 * 30)) << sent.count();
        ASSERT_TRUE(graph->deleteSink(sinkId));
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return deleted == round; }, 30000));
        EXPECT_GT(QFileInfo(file).size(), 0);
        // What the canvas's own 320x180 frames leave free meanwhile is below a megabyte.
        EXPECT_LE(residentFreeMb(), 2.0) << "round " << round;
    }
    graph->stopPreview();
}
