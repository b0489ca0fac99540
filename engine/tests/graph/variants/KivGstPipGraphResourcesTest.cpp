// What a canvas takes from the process while it runs a scene and records, and what it gives back
// once it is deleted: its descriptors and its threads; and the memory a removed recording leaves.
#include "KivTestAllocator.h"
#include "KivTestBufferCount.h"
#include "KivTestEngine.h"
#include "KivTestPlacement.h"
#include "KivTestProfiles.h"
#include "KivTestTextParams.h"
#include "PulseTestServer.h"
#include "media/TestFilms.h"

#include "core/handles/KivGstHandle.h"
#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstRecordParam.h"
#include "core/system/KivAllocatorArenas.h"
#include "graph/variants/KivGstPipGraph.h"
#include "source/audio/AudioCaptureSource.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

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

// The canvas's input of the film's pictures: the appsrc whose output is video.
KivGst::Handle<GstElement> filmPictureInput(GstElement* pipeline)
{
    KivGst::Handle<GstIterator> it = KivGst::adopt(gst_bin_iterate_recurse(GST_BIN(pipeline)));
    GValue item = G_VALUE_INIT;
    KivGst::Handle<GstElement> found;
    while (!found && gst_iterator_next(it.get(), &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory* factory = gst_element_get_factory(element);
        KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_get_static_pad(element, "src"));
        KivGst::Handle<GstCaps> caps = KivGst::adopt(pad ? gst_pad_get_current_caps(pad.get()) : nullptr);
        const bool video = caps && g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps.get(), 0)), "video/");
        if (factory && g_str_equal(GST_OBJECT_NAME(factory), "appsrc") && video)
            found = KivGst::share(element);
        g_value_reset(&item);
    }
    g_value_unset(&item);
    return found;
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
    // What the process kept resident before (an earlier test's canvases, freed among blocks still
    // held) is not this canvas's recordings': they are measured from what is resident now.
    KivAllocatorArenas::giveBack();
    const double residentBefore = residentFreeMb();

    for (int round = 1; round <= 4; ++round) {
        const QString file = dir.filePath(QStringLiteral("part%1.mkv").arg(round));
        KivGstRecordParam param(FILE_FORMAT_MKV, file);
        const int sinkId = graph->addRecord(param, graph->addEncoder(h264At(QSize(1920, 1080))));
        ASSERT_GE(sinkId, 0);
        KivTestSinkCount sent(graph->getPipeline(), sinkId);
        ASSERT_TRUE(sent.waitFor(2 * 30)) << sent.count();
        // The encoder asks for huge pages on its large blocks: the process keeps to small pages, or
        // what the arenas place there later is resident by 2 MB pages after the encoder is gone.
        EXPECT_EQ(hugePageResidentMb(), 0.0) << "round " << round;
        ASSERT_TRUE(graph->deleteSink(sinkId));
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return deleted == round; }, 30000));
        EXPECT_GT(QFileInfo(file).size(), 0);
        // What the canvas's own 320x180 frames leave free meanwhile is below a megabyte.
        EXPECT_LE(residentFreeMb() - residentBefore, 2.0) << "round " << round << ", " << residentBefore << " MB before";
    }
    graph->stopPreview();
}

// A repeated film is decoded by a pipeline made anew at each play: the decoder of every play
// frees its frames and contexts among blocks the running canvas holds, and the allocator would
// keep them resident, a few megabytes more a minute of a long session.
TEST_F(PipGraphResourcesTest, AFilmPlayedAgainAndAgainLeavesNoFreedMemoryResident)
{
    auto graph = std::make_unique<SceneCanvas>();
    ASSERT_TRUE(graph->runGraph());
    const int filmId = graph->createFilmSourceSync(film, FILM_PLAY_MODE_REPEAT, true, QStringLiteral("default"), true);
    ASSERT_GE(filmId, 0);
    ASSERT_TRUE(graph->setOverlayInfo(filmId, place(0, 0, kCanvasWidth, kCanvasHeight)));
    ASSERT_TRUE(graph->addSourceToGraphSync(filmId)) << KivTestEngine::logText().right(3000).toStdString();
    KivGst::Handle<GstElement> input;
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return bool(input = filmPictureInput(graph->getPipeline())); }));
    KivTestBufferCount frames(input.get(), "src");
    ASSERT_TRUE(frames.attached());

    // The 1 s film at 30 frames a second: a play every 30 frames. A sample taken while a play's
    // decoder runs holds what it frees meanwhile; what builds up from play to play is in most.
    std::vector<double> freeMb;
    QStringList seen;
    for (int plays = 10; plays <= 40; plays += 5) {
        ASSERT_TRUE(frames.waitFor(plays * 30, 120000)) << frames.count();
        freeMb.push_back(residentFreeMb());
        seen << QStringLiteral("%1 plays: %2 MB").arg(plays).arg(freeMb.back(), 0, 'f', 1);
    }
    std::nth_element(freeMb.begin(), freeMb.begin() + freeMb.size() / 2, freeMb.end());
    EXPECT_LE(freeMb[freeMb.size() / 2], 10.0) << seen.join(QStringLiteral(", ")).toStdString();
    graph->stopPreview();
}
