#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "KivTestMediaGraphs.h"
#include "media/TestFilms.h"

#include "core/param/KivGstSourceInfo.h"
#include "source/media/NetworkSource.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace KivTestMediaGraphs;

namespace {

// A loopback UDP port that nobody holds at the moment of asking.
int freeUdpPort()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

// A live MPEG transport stream of H.264 video and AAC sound sent to a loopback UDP port.
class UdpStreamSender {
public:
    explicit UdpStreamSender(int port)
    {
        const QString launch = QStringLiteral(
            "videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=30/1 ! "
            "x264enc speed-preset=ultrafast tune=zerolatency key-int-max=10 ! h264parse ! "
            "mpegtsmux name=mux ! udpsink host=127.0.0.1 port=%1 "
            "audiotestsrc is-live=true ! audioconvert ! avenc_aac ! aacparse ! mux.").arg(port);
        mPipeline = gst_parse_launch(qPrintable(launch), nullptr);
        if (mPipeline)
            gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    }
    ~UdpStreamSender()
    {
        if (!mPipeline)
            return;
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_object_unref(mPipeline);
    }
    bool sending() const { return mPipeline != nullptr; }

private:
    GstElement* mPipeline = nullptr;
};

} // namespace

// A live stream joins the running graph: it is opened, reported ready, sized from its caps and
// delivers frames and sound until it is taken out again.
TEST(KivGstBaseGraphNetworkTest, LiveStreamDeliversFramesUntilItIsTakenOut)
{
    KivTestEngine::start();
    const int port = freeUdpPort();
    ASSERT_GT(port, 0);
    KivTestCaptureGraph graph;
    SourceReports reports(&graph);
    ASSERT_TRUE(graph.runGraph());
    const QUrl mrl(QStringLiteral("udp://127.0.0.1:%1").arg(port));
    const int id = graph.createNetworkSourceAsync(mrl, kSpeakers, false);
    EXPECT_EQ(reports.created, (QList<QPair<int, int>>{{SOURCE_STATUS_SUCCESS, id}}));
    auto* stream = dynamic_cast<NetworkSource*>(graph.findNetworkSource(id, false));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->getMrl(), mrl);

    ASSERT_TRUE(graph.addSourceToGraphAsync(id));
    UdpStreamSender sender(port);
    ASSERT_TRUE(sender.sending());
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !reports.added.isEmpty(); }, 10000));
    EXPECT_EQ(reports.added, (QList<QPair<int, int>>{{ADD_SOURCE_STATUS_SUCCESS, id}}));
    EXPECT_EQ(reports.media, QList<int>{id});
    EXPECT_EQ(graph.getSourceFromGraph(id), stream);
    EXPECT_TRUE(framesFlow(graph.mediaVideoFrames));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.mediaAudioBranches == 1; }));
    KivGstSourceInfo info;
    ASSERT_TRUE(graph.getSourceInfo(id, info));
    EXPECT_EQ(info.getSize(), QSize(320, 240));

    QTemporaryDir folder;
    const QString snapshot = folder.filePath(QStringLiteral("stream.png"));
    QList<int> snapshots;
    QObject::connect(&graph, &KivGstBaseGraph::takeSnapshotStatus, &graph,
                     [&](SNAPSHOT_STATUS status, int source) { snapshots << status << source; },
                     Qt::DirectConnection);
    EXPECT_TRUE(graph.takeSnapshot(id, IMAGE_FORMAT_PNG, snapshot));
    EXPECT_EQ(snapshots, (QList<int>{SNAPSHOT_STATUS_SUCCESS, id}));
    EXPECT_EQ(QImage(snapshot).size(), QSize(320, 240));

    ASSERT_TRUE(graph.removeSourceFromGraphSync(id));
    EXPECT_FALSE(graph.takeSnapshot(id, IMAGE_FORMAT_PNG, snapshot));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to take snapshot"));
    EXPECT_TRUE(graph.deleteSource(id));
    graph.stopGraph();
}

// A locator that nobody answers ends in a failed readiness, attached but without media, whether
// it was attached asynchronously or synchronously; nothing crashes or hangs.
TEST(KivGstBaseGraphNetworkTest, UnreachableStreamReportsFailure)
{
    KivTestEngine::start();
    const int port = freeUdpPort();
    KivTestCaptureGraph graph;
    SourceReports reports(&graph);
    ASSERT_TRUE(graph.runGraph());
    // Nothing listens on a port just given back: the connection is refused.
    const QUrl mrl(QStringLiteral("http://user:secret@127.0.0.1:%1/live.ts?token=hidden").arg(port));

    const int async = graph.createNetworkSourceAsync(mrl, kSpeakers, false);
    ASSERT_TRUE(graph.addSourceToGraphAsync(async));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !reports.added.isEmpty(); }, 10000));
    EXPECT_EQ(reports.added, (QList<QPair<int, int>>{{ADD_SOURCE_STATUS_FAILURE, async}}));

    const int sync = graph.createNetworkSourceSync(mrl, kSpeakers, false);
    ASSERT_EQ(sync, async + 1);
    EXPECT_TRUE(graph.addSourceToGraphSync(sync));
    EXPECT_NE(graph.getSourceFromGraph(sync), nullptr);
    EXPECT_TRUE(reports.media.isEmpty());
    const QString log = KivTestEngine::logText();
    EXPECT_TRUE(log.contains(QStringLiteral("mrl: http://user@127.0.0.1:%1/live.ts").arg(port)));
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_FALSE(log.contains("hidden"));
    graph.stopGraph();
}

// A finite stream joins synchronously, plays to its end and then simply delivers nothing more:
// no end, no error, and it stays attached.
TEST(KivGstBaseGraphNetworkTest, FiniteStreamEndsSilently)
{
    KivTestEngine::start();
    QTemporaryDir folder;
    const QString clip = TestFilms::make(folder.path(), QStringLiteral("clip.mp4"),
                                         TestFilms::Kind::Mp4H264Aac, 500);
    ASSERT_FALSE(clip.isEmpty());
    KivTestCaptureGraph graph;
    SourceReports reports(&graph);
    QList<int> troubles;
    for (auto signal : {&KivGstBaseGraph::filmEnd, &KivGstBaseGraph::sourceError,
                        &KivGstBaseGraph::sourceStopped})
        QObject::connect(&graph, signal, &graph, [&](int id) { troubles << id; }, Qt::DirectConnection);
    ASSERT_TRUE(graph.runGraph());
    const int id = graph.createNetworkSourceSync(QUrl::fromLocalFile(clip), kSpeakers, false);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(graph.addSourceToGraphSync(id));
    EXPECT_EQ(graph.getSourceFromGraph(id), graph.findNetworkSource(id, false));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return reports.media == QList<int>{id}; }));
    EXPECT_TRUE(framesFlow(graph.mediaVideoFrames));

    int seen = -1;
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        const int now = graph.mediaVideoFrames;
        const bool still = now == seen;
        seen = now;
        KivTestEngine::waitFor([] { return false; }, 300);
        return still;
    }, 5000));
    EXPECT_GE(seen, 10);
    EXPECT_TRUE(troubles.isEmpty());
    EXPECT_NE(graph.getSourceFromGraph(id), nullptr);
    graph.stopGraph();
}

// The only source of a simple graph: the graph starts once the stream is ready, and the stream's
// video becomes the graph's video.
TEST(KivGstBaseGraphNetworkTest, SingleStreamOfASimpleGraphStartsIt)
{
    KivTestEngine::start();
    const int port = freeUdpPort();
    ASSERT_GT(port, 0);
    WatchedSimpleGraph graph;
    SourceReports reports(&graph);
    const int id = graph.createNetworkSourceAsync(QUrl(QStringLiteral("udp://127.0.0.1:%1").arg(port)),
                                                  kSpeakers, false);
    ASSERT_TRUE(graph.addSourceToGraphAsync(id));
    ASSERT_TRUE(graph.runGraph());
    EXPECT_FALSE(graph.isGraphRunning());
    UdpStreamSender sender(port);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !reports.media.isEmpty(); }, 10000));
    EXPECT_EQ(reports.media, QList<int>{id});
    EXPECT_TRUE(graph.isGraphRunning());
    std::atomic<int> frames{0};
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return countVideoTeeFrames(graph, &frames); }, 10000));
    EXPECT_TRUE(framesFlow(frames));
    graph.stopGraph();
}
