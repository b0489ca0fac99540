/*
 * Drives MediaSource through whole track lifetimes: a launched stream is demuxed, its tracks are
 * listed, and chosen ones are handed to a TrackGraph that counts what arrives. A source must have
 * reported ready before its media info and tracks are used, so the tests build the graph, wait for
 * that report and then make track calls. Settings made earlier act as defaults for tracks that
 * appear later. Results are checked through the source's getters, through elements found by name
 * in the graph, and in places through the engine log.
 */
#include "source/media/MediaSource.h"

#include "MediaTrackFixture.h"
#include "TestFilms.h"
#include "core/param/KivGstMediaInfo.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using ZuririVEV::Source2::MediaSource;

namespace {

// A live H.264 and two AAC tracks, muxed and demuxed inside the media pipeline itself.
const QString kLiveStream = QStringLiteral(
    "videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=30/1 ! "
    "x264enc speed-preset=ultrafast tune=zerolatency key-int-max=15 ! mux. "
    "audiotestsrc is-live=true freq=440 ! audio/x-raw,rate=48000,channels=2 ! avenc_aac ! mux. "
    "audiotestsrc is-live=true freq=880 ! audio/x-raw,rate=48000,channels=2 ! avenc_aac ! mux. "
    "mpegtsmux name=mux ! tsdemux name=demux");

// Holds the encoded films for the whole suite and a new TrackGraph for each test.
class MediaSourceTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        KivTestEngine::start();
        // The folder has to exist before the films are made in it; both are one second long and
        // are encoded once for all tests here.
        sFolder = std::make_unique<QTemporaryDir>();
        sTwoAac = TestFilms::make(sFolder->path(), QStringLiteral("two.ts"), TestFilms::Kind::TsH264TwoAac, 1000);
        sMixed = TestFilms::make(sFolder->path(), QStringLiteral("mixed.ts"), TestFilms::Kind::TsAacMp3Opus, 1000);
    }
    // Deletes the folder with its films now rather than at the exit of the process, when statics
    // are destroyed.
    static void TearDownTestSuite() { sFolder.reset(); }

    static QString fileStream(const QString& path)
    {
        // The quotes keep a path with spaces as one value in the launch description. The demuxer
        // must be named demux, as LaunchedMediaSource looks it up by that name.
        return QStringLiteral("filesrc location=\"%1\" ! tsdemux name=demux").arg(path);
    }

    // A source over the description, built into the graph and ready with status 0.
    std::unique_ptr<LaunchedMediaSource> readySource(int id, const QString& description, bool autoPlay = false)
    {
        auto source = std::make_unique<LaunchedMediaSource>(id, description, TrackGraph::addTrackCb, &mGraph);
        source->setAutoPlay(autoPlay);
        // Connected before the graph is built, so a report sent during createGraph() is not
        // missed.
        ReadyRecorder ready(*source);
        if (!source->createGraph(mGraph.pipeline) || !ready.waitForOne())
            return nullptr;
        // Exactly one report, a success, is accepted; a second report or another status gives
        // nullptr, which the tests assert on.
        return ready.statuses == std::vector{ADD_SOURCE_STATUS_SUCCESS} ? std::move(source) : nullptr;
    }

    // The lookup returns a new reference, or null when no element has that name. Callers hold it
    // in a g_autoptr, which drops it.
    GstElement* graphElement(const char* name) { return gst_bin_get_by_name(GST_BIN(mGraph.pipeline), name); }

    static inline std::unique_ptr<QTemporaryDir> sFolder;
    static inline QString sTwoAac;
    static inline QString sMixed;
    // The sources get its address as callback data. They are locals of the test bodies and so are
    // destroyed before it.
    TrackGraph mGraph;
};

} // namespace

TEST_F(MediaSourceTest, TracksOfAStreamAreListedAndAddedOneByOne)
{
    auto source = readySource(12, fileStream(sTwoAac));
    ASSERT_TRUE(source);
    KivGstMediaInfo* info = source->getMediaInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getVideoTrackCount(), 1);
    ASSERT_EQ(info->getAudioTrackCount(), 2);
    EXPECT_EQ(info->getVideoTrack(0)->codec, MEDIA_CODEC_H264);
    EXPECT_EQ(info->getAudioTrack(1)->codec, MEDIA_CODEC_AAC);
    // The size is known from the listed video track although no track has been added yet.
    EXPECT_EQ(source->getSourceInfo().getSize(), QSize(320, 240));

    EXPECT_TRUE(source->addTrack(KIV_MEDIA_TYPE_AUDIO, 1));
    ASSERT_EQ(mGraph.added.size(), 1u);
    EXPECT_EQ(mGraph.added.front(), std::make_pair(KIV_MEDIA_TYPE_AUDIO, 1));
    // Level elements are named after the source id and the track index, here source 12 and audio
    // track 1.
    g_autoptr(GstElement) level = graphElement("level_12_1");
    EXPECT_NE(level, nullptr);
    bool added = false;
    ASSERT_TRUE(source->isTrackAdded(KIV_MEDIA_TYPE_AUDIO, 1, added));
    EXPECT_TRUE(added);
    ASSERT_TRUE(source->isTrackAdded(KIV_MEDIA_TYPE_AUDIO, 0, added));
    EXPECT_FALSE(added);

    EXPECT_TRUE(source->stopTrack(KIV_MEDIA_TYPE_AUDIO, 1));
    EXPECT_TRUE(source->removeTrack(KIV_MEDIA_TYPE_AUDIO, 1));
    ASSERT_TRUE(source->isTrackAdded(KIV_MEDIA_TYPE_AUDIO, 1, added));
    EXPECT_FALSE(added);
    // The lookup by name shows that removeTrack() took the element out of the graph and did not
    // merely clear the flag.
    g_autoptr(GstElement) gone = graphElement("level_12_1");
    EXPECT_EQ(gone, nullptr);
    EXPECT_TRUE(source->addTrack(KIV_MEDIA_TYPE_AUDIO, 1)); // again after its removal
    EXPECT_TRUE(source->addTrack(KIV_MEDIA_TYPE_VIDEO, 0));
    EXPECT_TRUE(source->removeGraph(mGraph.pipeline));
}

TEST_F(MediaSourceTest, TrackCallsOnMissingTracksFail)
{
    auto source = readySource(3, fileStream(sTwoAac));
    ASSERT_TRUE(source);
    // Starts as true so that the check after the loop shows that the failing isTrackAdded() calls
    // left it alone.
    bool added = true;
    struct Case {
        KIV_MEDIA_TYPE type;
        int index;
    };
    // The film has one video and two audio tracks, so video 1 and audio 2 are the first indices
    // past the end. A negative index and a type without tracks must fail in the same way.
    for (const Case& bad : {Case{KIV_MEDIA_TYPE_VIDEO, 1}, Case{KIV_MEDIA_TYPE_AUDIO, 2},
                            Case{KIV_MEDIA_TYPE_AUDIO, -1}, Case{KIV_MEDIA_TYPE_NONE, 0}}) {
        SCOPED_TRACE(testing::Message() << bad.type << "/" << bad.index);
        EXPECT_FALSE(source->isValidIndex(bad.type, bad.index));
        EXPECT_FALSE(source->addTrack(bad.type, bad.index));
        EXPECT_FALSE(source->stopTrack(bad.type, bad.index));
        EXPECT_FALSE(source->removeTrack(bad.type, bad.index));
        EXPECT_FALSE(source->isTrackAdded(bad.type, bad.index, added));
    }
    EXPECT_TRUE(added);
    EXPECT_TRUE(mGraph.added.empty());
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("no track found")));
}

TEST_F(MediaSourceTest, AddingATrackWithoutCallbackOrRefusedLeavesNothingBehind)
{
    // With a null callback there is nobody to take the track, so addTrack() has to fail and undo
    // what it built: no level element stays in the graph and the track does not count as added.
    LaunchedMediaSource orphan(4, fileStream(sTwoAac), nullptr, nullptr);
    ReadyRecorder ready(orphan);
    ASSERT_TRUE(orphan.createGraph(mGraph.pipeline));
    ASSERT_TRUE(ready.waitForOne());
    EXPECT_FALSE(orphan.addTrack(KIV_MEDIA_TYPE_AUDIO, 0));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("add track callback is null")));
    g_autoptr(GstElement) level = graphElement("level_4_0");
    EXPECT_EQ(level, nullptr);
    // Starts as true, so the false below must have been written by the call.
    bool added = true;
    ASSERT_TRUE(orphan.isTrackAdded(KIV_MEDIA_TYPE_AUDIO, 0, added));
    EXPECT_FALSE(added);
}

TEST_F(MediaSourceTest, AudioSettingsGoToEveryTrackOrToOne)
{
    // Built by hand instead of with readySource(), because the first settings must come before the
    // graph exists.
    auto source = std::make_unique<LaunchedMediaSource>(5, fileStream(sTwoAac), TrackGraph::addTrackCb, &mGraph);
    double volume = 0.0;
    // Index -1 addresses every track. Without tracks the call still succeeds and keeps the value,
    // while reading it back or naming track 0 fails.
    EXPECT_TRUE(source->setVolume(-1, 0.5)); // only the default while no track exists
    EXPECT_FALSE(source->getVolume(-1, volume));
    EXPECT_FALSE(source->setVolume(0, 0.5));
    ReadyRecorder ready(*source);
    ASSERT_TRUE(source->createGraph(mGraph.pipeline));
    ASSERT_TRUE(ready.waitForOne());

    // Track 1 took over the earlier default of 0.5 though it has not been added to the graph.
    ASSERT_TRUE(source->getVolume(1, volume));
    EXPECT_DOUBLE_EQ(volume, 0.5);
    ASSERT_TRUE(source->addTrack(KIV_MEDIA_TYPE_AUDIO, 0));
    // A refused value must not be stored either, so the getter still gives 0.5.
    EXPECT_FALSE(source->setVolume(0, 20.0)); // the track's processor refuses it
    ASSERT_TRUE(source->getVolume(0, volume));
    EXPECT_DOUBLE_EQ(volume, 0.5);

    // Muting one track leaves the other as it was, and it works on a track that is not added.
    EXPECT_TRUE(source->setMute(1, true));
    bool mute = false;
    ASSERT_TRUE(source->getMute(1, mute));
    EXPECT_TRUE(mute);
    ASSERT_TRUE(source->getMute(0, mute));
    EXPECT_FALSE(mute);
    EXPECT_TRUE(source->setCalculateAudioLevelsInterval(-1, 50));
    int interval = 0;
    ASSERT_TRUE(source->getCalculateAudioLevelsInterval(0, interval));
    EXPECT_EQ(interval, 50);
    g_autoptr(GstElement) level = graphElement("level_5_0");
    ASSERT_NE(level, nullptr);
    // The level element keeps its interval as a 64-bit count of nanoseconds, and g_object_get
    // writes that many bytes through the pointer, so a plain int would be too small. 50 ms reads
    // back as 50000000.
    guint64 nanoseconds = 0;
    g_object_get(level, "interval", &nanoseconds, nullptr);
    EXPECT_EQ(nanoseconds, 50u * GST_MSECOND);
}

TEST_F(MediaSourceTest, OnlyH264AndAacTracksAreDecoded)
{
    auto source = readySource(6, fileStream(sMixed));
    ASSERT_TRUE(source);
    // Tracks that cannot be decoded are left out of the media info, yet the source still reports
    // ready with success.
    EXPECT_EQ(source->getMediaInfo()->getVideoTrackCount(), 0);
    EXPECT_EQ(source->getMediaInfo()->getAudioTrackCount(), 1);
    const QString log = KivTestEngine::logText();
    EXPECT_TRUE(log.contains(QStringLiteral("unknown codec [5]")));
    EXPECT_TRUE(log.contains(QStringLiteral("failed to connect to decode graph")));

    // There is no video track 0 to take a picture from.
    EXPECT_FALSE(source->takeSnapshot(0, IMAGE_FORMAT_PNG, sFolder->filePath(QStringLiteral("none.png"))));
    int completed = 0;
    QObject::connect(source.get(), &MediaSource::reconnectAudioMonitorCompleted, source.get(),
                     [&](int id) { completed += id == 6; });
    source->reconnectAudioMonitor(); // no processor: completed at once
    EXPECT_EQ(completed, 1);
}

TEST_F(MediaSourceTest, SnapshotSavesTheLastVideoFrame)
{
    auto source = readySource(7, fileStream(sTwoAac));
    ASSERT_TRUE(source);
    const QString path = sFolder->filePath(QStringLiteral("frame.png"));
    // No track was added to the graph: the snapshot needs only a source that is ready.
    EXPECT_TRUE(source->takeSnapshot(0, IMAGE_FORMAT_PNG, path));
    EXPECT_GT(QFileInfo(path).size(), 0);
}

TEST_F(MediaSourceTest, LiveTracksPlayOnTheirOwnAndReportLevelsPerTrack)
{
    auto source = std::make_unique<LaunchedMediaSource>(9, kLiveStream, TrackGraph::addTrackCb, &mGraph);
    // Made before any track exists, these calls set the defaults that both audio tracks start
    // with.
    source->setCalculateAudioLevels(-1, true);
    source->setCalculateAudioLevelsInterval(-1, 50);
    source->setMonitorAudio(-1, false);
    source->setAutoPlay(true);
    ReadyRecorder ready(*source);
    ASSERT_TRUE(source->createGraph(mGraph.pipeline));
    ASSERT_TRUE(ready.waitForOne());
    EXPECT_EQ(ready.statuses, std::vector{ADD_SOURCE_STATUS_SUCCESS});
    // Auto play added the video and both audio tracks without a call to addTrack().
    EXPECT_EQ(mGraph.added.size(), 3u);
    EXPECT_TRUE(mGraph.flows(mGraph.videoBuffers));
    EXPECT_TRUE(mGraph.flows(mGraph.audioBuffers));
    EXPECT_TRUE(mGraph.levelsPosted({QStringLiteral("level_9_0"), QStringLiteral("level_9_1")}));

    ASSERT_TRUE(source->stopTrack(KIV_MEDIA_TYPE_VIDEO, 0));
    QThread::msleep(200); // what was queued before the stop drains
    // The count after draining is the base line. At 30 frames per second the next 300 ms would
    // bring about nine buffers if the track still ran, so at most one more proves the stop.
    const int stopped = mGraph.videoBuffers;
    QThread::msleep(300);
    EXPECT_LE(mGraph.videoBuffers - stopped, 1);

    QList<double> levels;
    ASSERT_TRUE(source->getAudioLevels(0, levels));
    EXPECT_TRUE(source->removeGraph(mGraph.pipeline));
}
