/*
 * Checks how the capture graph stores, finds, attaches and detaches sources, both stopped and
 * running, with test sources standing in for devices and streams. Asynchronous calls report
 * through signals, which a log collects, while synchronous calls answer by return value and share
 * a single permit that goes back when the operation completes. Several tests play the completion
 * or the stream's readiness by hand to control the order of events. The last tests check that
 * avatar calls are refused and leave their output arguments alone.
 */
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "KivTestSources.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

#include <chrono>
#include <future>

namespace {
// Collects the graph's signals in order of arrival. In the pairs the status comes first: 0 is
// success and 1 is failure.
struct StatusLog {
    QList<QPair<int, int>> added;
    QList<QPair<int, int>> removed;
    QList<int> run;
    QList<int> media;

    // Direct connections run each lambda in the emitting thread during the emission, so a signal
    // sent inside a graph call is already logged when that call returns, with no event loop
    // needed.
    explicit StatusLog(KivGstBaseGraph* graph)
    {
        QObject::connect(graph, &KivGstBaseGraph::addSourceStatus, graph,
                         [this](ADD_SOURCE_STATUS s, int id) { added << qMakePair(int(s), id); },
                         Qt::DirectConnection);
        QObject::connect(graph, &KivGstBaseGraph::removeSourceStatus, graph,
                         [this](REMOVE_SOURCE_STATUS s, int id) { removed << qMakePair(int(s), id); },
                         Qt::DirectConnection);
        QObject::connect(graph, &KivGstBaseGraph::runGraphStatus, graph,
                         [this](RUN_GRAPH_STATUS s) { run << s; }, Qt::DirectConnection);
        QObject::connect(graph, &KivGstBaseGraph::mediaReady, graph,
                         [this](int id) { media << id; }, Qt::DirectConnection);
    }
};

// Needs a source that is attached and linked, since the peer is used without a check. The peer
// lookup returns a new reference, which is released here.
void unlinkFromMixer(Source* source)
{
    GstPad* feed = gst_pad_get_peer(source->getMixerSinkPad());
    gst_pad_unlink(feed, source->getMixerSinkPad());
    gst_object_unref(feed);
}

// runGraph returns at async-done; the pipeline may still be setting its children to playing.
void waitUntilPlaying(KivGstBaseGraph& graph)
{
    // Blocks until the pending state change ends or five seconds pass. The result is ignored, so a
    // timeout shows only in the checks that follow.
    gst_element_get_state(graph.getPipeline(), nullptr, nullptr, 5 * GST_SECOND);
}

bool hasCaps(GstPad* pad)
{
    // A pad has current caps only once a caps event has reached it, so this tells a pad that is
    // merely linked from one whose stream has started.
    GstCaps* caps = gst_pad_get_current_caps(pad);
    if (caps)
        gst_caps_unref(caps);
    return caps != nullptr;
}
} // namespace

TEST(KivGstBaseGraphSourcesTest, FindersTakeSourcesOutOnce)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    QList<int> started;
    Source* film = graph.addSource<KivTestMediaSource>(SOURCE_TYPE_FILM, SOURCE_TYPE_FILM, &started);
    EXPECT_EQ(graph.findFilmSource(film->getId(), false), film);
    EXPECT_EQ(graph.findNetworkSource(film->getId(), false), nullptr);
    // With true the finder also takes the source out of the graph, so the same search then finds
    // nothing and the test has to delete the film itself.
    EXPECT_EQ(graph.findFilmSource(film->getId(), true), film);
    EXPECT_EQ(graph.findFilmSource(film->getId(), true), nullptr);
    delete film;
}

TEST(KivGstBaseGraphSourcesTest, TheKindMaskChoosesTheListsSearched)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    QList<int> started;
    Source* film = graph.addSource<KivTestMediaSource>(SOURCE_TYPE_FILM, SOURCE_TYPE_FILM, &started);
    const int id = film->getId();
    // The id exists, but the mask lacks the film bit, so the film list is not searched. The next
    // mask contains that bit, and -1 has every bit set, so the miss below it is due to the id
    // alone.
    EXPECT_EQ(graph.findSource(id, SOURCE_TYPE_AUDIO_CAPTURE | SOURCE_TYPE_NETWORK, false), nullptr);
    EXPECT_EQ(graph.findSource(id, 16381, false), film);
    EXPECT_EQ(graph.findSource(id + 100, -1, false), nullptr);
    EXPECT_EQ(graph.findSource(id, -1, true), film);
    EXPECT_EQ(graph.findSource(id, -1, false), nullptr);
    delete film;
}

TEST(KivGstBaseGraphSourcesTest, AttachAndDetachWhileStopped)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    StatusLog log(&graph);
    Source* tone = graph.addSource<KivTestToneSource>(SOURCE_TYPE_AUDIO_CAPTURE);
    const int id = tone->getId();

    // A source the graph owns but has not attached cannot be detached, in either form of the call.
    EXPECT_FALSE(graph.removeSourceFromGraphAsync(id));
    EXPECT_TRUE(KivTestEngine::logText().contains(QString("source id %1 is not in graph").arg(id)));
    EXPECT_FALSE(graph.removeSourceFromGraphSync(id));

    EXPECT_TRUE(graph.addSourceToGraphAsync(id));
    EXPECT_EQ(graph.getSourceFromGraph(id), tone);
    EXPECT_TRUE(graph.removeSourceFromGraphAsync(id));
    EXPECT_EQ(graph.getSourceFromGraph(id), nullptr);
    // While the graph is stopped both operations finish inside the call, so the signals are
    // already logged without waiting.
    EXPECT_EQ(log.added, (QList<QPair<int, int>>{{0, id}}));
    EXPECT_EQ(log.removed, (QList<QPair<int, int>>{{0, id}}));

    EXPECT_TRUE(graph.addSourceToGraphSync(id));
    EXPECT_TRUE(graph.removeSourceFromGraphSync(id));
    // The count is still 1 after the synchronous attachment: that form answers by its return value
    // and sends no signal.
    EXPECT_EQ(log.added.size(), 1);

    EXPECT_FALSE(graph.addSourceToGraphSync(77));
    EXPECT_TRUE(KivTestEngine::logText().contains("Source id 77 is not found."));
}

// A tone joins the running mixer through a convert bin and leaves it again without stopping it.
TEST(KivGstBaseGraphSourcesTest, ToneJoinsAndLeavesTheRunningMixer)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    StatusLog log(&graph);
    // The tone keeps a pointer to this flag, so the flag must outlive it; stopGraph at the end of
    // the test destroys the tone first.
    std::atomic<bool> destroyed{false};
    auto* tone = graph.addSource<KivTestToneSource>(SOURCE_TYPE_AUDIO_CAPTURE);
    tone->destroyed = &destroyed;
    ASSERT_TRUE(graph.runGraph());
    waitUntilPlaying(graph);

    ASSERT_TRUE(graph.addSourceToGraphSync(tone->getId()));
    GstPad* mixerPad = tone->getMixerSinkPad();
    ASSERT_NE(mixerPad, nullptr);
    // Caps on the mixer's pad show that the tone's stream really came through, not just that the
    // pads were linked.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return hasCaps(mixerPad); }));
    GstElement* source = tone->getSourceElement();
    // The extra reference keeps the element alive through the removal, so that its parent can
    // still be read afterwards.
    gst_object_ref(source);

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(graph.removeSourceFromGraphSync(tone->getId()));
    EXPECT_LT(timer.elapsed(), 5000);
    // No parent means the element has left its bin, which a successful return value alone would
    // not show.
    EXPECT_EQ(GST_OBJECT_PARENT(source), nullptr);
    EXPECT_EQ(graph.getSourceFromGraph(tone->getId()), nullptr);
    gst_object_unref(source);
    GstState state = GST_STATE_NULL;
    gst_element_get_state(graph.getPipeline(), &state, nullptr, GST_SECOND);
    EXPECT_EQ(state, GST_STATE_PLAYING);

    // The detached source stays the graph's until it stops.
    EXPECT_FALSE(destroyed);
    graph.stopGraph();
    EXPECT_TRUE(destroyed);
}

// A detachment that cannot start, or finds nothing to take off the mixer, still calls back.
TEST(KivGstBaseGraphSourcesTest, RefusedAndAbortedDetachmentsDoNotHang)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    StatusLog log(&graph);
    // The tone is put among the audio captures but given a video test type. Attaching it works,
    // while detaching it is refused because of that type.
    auto* pattern = graph.addSource<KivTestToneSource>(SOURCE_TYPE_AUDIO_CAPTURE, SOURCE_TYPE_VIDEO_TEST);
    auto* tone = graph.addSource<KivTestToneSource>(SOURCE_TYPE_AUDIO_CAPTURE);
    ASSERT_TRUE(graph.runGraph());
    waitUntilPlaying(graph);
    ASSERT_TRUE(graph.addSourceToGraphSync(pattern->getId()));
    ASSERT_TRUE(graph.addSourceToGraphSync(tone->getId()));

    QElapsedTimer timer;
    timer.start();
    // The refusal must still end the synchronous wait, which the elapsed time checked further down
    // confirms.
    EXPECT_FALSE(graph.removeSourceFromGraphSync(pattern->getId()));
    EXPECT_TRUE(KivTestEngine::logText().contains("invalid source type [type: 1024]"));

    // Unlinked from the mixer behind the graph's back: the detachment finds no peer.
    unlinkFromMixer(tone);
    EXPECT_FALSE(graph.removeSourceFromGraphSync(tone->getId()));
    EXPECT_LT(timer.elapsed(), 5000);

    auto* other = graph.addSource<KivTestToneSource>(SOURCE_TYPE_AUDIO_CAPTURE);
    ASSERT_TRUE(graph.addSourceToGraphSync(other->getId()));
    unlinkFromMixer(other);
    // The asynchronous form returns true because the detachment was started; the missing peer is
    // found later and arrives as a failure signal, hence the wait.
    EXPECT_TRUE(graph.removeSourceFromGraphAsync(other->getId()));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !log.removed.isEmpty(); }));
    // The two synchronous removals above send no signal, so the entry belongs to this source.
    EXPECT_EQ(log.removed.last(), qMakePair(int(REMOVE_SOURCE_STATUS_FAILURE), other->getId()));
    // Every synchronous call gave the semaphore back exactly once.
    EXPECT_EQ(graph.syncPermits(), 1);
}

TEST(KivGstBaseGraphSourcesTest, MediaSourcesStartOneAfterAnother)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    QList<int> started;
    Source* first = graph.addSource<KivTestMediaSource>(SOURCE_TYPE_FILM, SOURCE_TYPE_FILM, &started);
    Source* second = graph.addSource<KivTestMediaSource>(SOURCE_TYPE_FILM, SOURCE_TYPE_FILM, &started);
    Source* stream = graph.addSource<KivTestMediaSource>(SOURCE_TYPE_NETWORK, SOURCE_TYPE_NETWORK, &started);
    // The sources are attached before the run, so runGraph finds all three waiting and may start
    // only the first.
    for (Source* source : {first, second, stream})
        ASSERT_TRUE(graph.addSourceToGraphAsync(source->getId()));
    ASSERT_TRUE(graph.runGraph());
    EXPECT_EQ(started, QList<int>{first->getId()});

    // Each readiness starts the next pending source.
    graph.onNetworkSourceReady(stream->getId(), ADD_SOURCE_STATUS_SUCCESS);
    // The readiness passed in names the stream, yet the second film starts: the order of
    // attachment decides what comes next, not the id. The list grows from one entry to two and
    // then to three.
    EXPECT_EQ(started, (QList<int>{first->getId(), second->getId()}));
    graph.onNetworkSourceReady(stream->getId(), ADD_SOURCE_STATUS_SUCCESS);
    EXPECT_EQ(started, (QList<int>{first->getId(), second->getId(), stream->getId()}));
}

// A synchronous attachment whose completion does not come in time fails instead of waiting for
// ever; the completion that comes late hands the turn on to the next synchronous call.
TEST(KivGstBaseGraphSourcesTest, SyncAttachmentWithoutACompletionTimesOut)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    // A short limit, in milliseconds, lets the test see the timeout quickly; it must stay well
    // below the five seconds allowed to the call.
    graph.setSyncCallTimeout(200);
    ASSERT_TRUE(graph.runGraph());
    QList<int> started;
    // A running graph attaches a stream only once it reports readiness, which this one never does.
    Source* stream = graph.addSource<KivTestMediaSource>(SOURCE_TYPE_NETWORK, SOURCE_TYPE_NETWORK, &started);
    auto call = [&] { return graph.addSourceToGraphSync(stream->getId()); };

    // The call runs on its own thread so that a hang becomes a test failure after five seconds
    // instead of blocking the whole run.
    std::future<bool> first = std::async(std::launch::async, call);
    if (first.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // The stuck call has to be released before leaving, because the destructor of a future
        // from std::async waits for its thread to end.
        graph.completeSyncCall();
        FAIL() << "the synchronous attachment did not give up";
    }
    EXPECT_FALSE(first.get());
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QString("timed out adding the source to the graph [source id: %1]").arg(stream->getId())));
    // The call that timed out does not give its permit back; the permit stays out until the
    // completion arrives, so a late completion cannot add a second one.
    EXPECT_EQ(graph.syncPermits(), 0);

    // While the completion is still due, the next synchronous call gives up waiting for its turn.
    EXPECT_FALSE(graph.addSourceToGraphSync(stream->getId()));
    EXPECT_TRUE(KivTestEngine::logText().contains("timed out waiting for an earlier synchronous call"));

    graph.completeSyncCall();
    // An unknown id fails at the lookup, which comes after the wait for the turn. The message
    // about source 77 therefore proves that the turn was free again, and the failed call returns
    // it, leaving one permit.
    EXPECT_FALSE(graph.addSourceToGraphSync(77));
    EXPECT_TRUE(KivTestEngine::logText().contains("Source id 77 is not found."));
    EXPECT_EQ(graph.syncPermits(), 1);
}

// A synchronous detachment whose completion never comes fails after the time limit instead of
// hanging its caller; the late completion hands the turn on.
TEST(KivGstBaseGraphSourcesTest, SyncDetachmentWithoutACompletionTimesOut)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    Source* tone = graph.addSource<KivTestToneSource>(SOURCE_TYPE_AUDIO_CAPTURE);
    const int id = tone->getId();
    // Attached while stopped, where the operation completes at once, so the detachment below is
    // the only one left unfinished.
    ASSERT_TRUE(graph.addSourceToGraphAsync(id));
    ASSERT_TRUE(graph.runGraph());
    // From here on the graph counts detachment requests but does not complete them, which leaves
    // the synchronous caller to its time limit.
    graph.detachNeverCompletes = true;
    graph.setSyncCallTimeout(200);

    std::future<bool> call =
        std::async(std::launch::async, [&] { return graph.removeSourceFromGraphSync(id); });
    if (call.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Lets the waiting thread finish, as the future's destructor would otherwise block on it.
        graph.completeSyncCall();
        FAIL() << "the synchronous detachment did not give up";
    }
    EXPECT_FALSE(call.get());
    // Exactly one request shows that the detachment was really asked for and that the timeout did
    // not trigger another attempt.
    EXPECT_EQ(graph.detachRequests, 1);
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QString("timed out removing the source from the graph [source id: %1]").arg(id)));
    // The late completion returns the permit that the timed-out call left out, bringing the count
    // from 0 back to 1.
    graph.completeSyncCall();
    EXPECT_EQ(graph.syncPermits(), 1);
}

// A simple graph whose only source is one network stream starts when the stream is ready.
TEST(KivGstBaseGraphSourcesTest, SingleNetworkStreamDefersTheStart)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None, false);
    StatusLog log(&graph);
    QList<int> started;
    Source* stream = graph.addSource<KivTestMediaSource>(SOURCE_TYPE_NETWORK, SOURCE_TYPE_NETWORK, &started);
    // The run is accepted although nothing plays yet: it returns true, while the run status stays
    // unsent and the graph does not count as running.
    ASSERT_TRUE(graph.runGraph());
    EXPECT_TRUE(graph.sources().isMediaStartDeferred());
    EXPECT_TRUE(log.run.isEmpty());
    EXPECT_FALSE(graph.isGraphRunning());

    // This one call ends the deferral: the run status, the media signal and the attachment are all
    // logged by the time it returns.
    graph.onNetworkSourceReady(stream->getId(), ADD_SOURCE_STATUS_SUCCESS);
    EXPECT_EQ(log.run, QList<int>{RUN_GRAPH_STATUS_SUCCESS});
    EXPECT_EQ(log.media, QList<int>{stream->getId()});
    EXPECT_EQ(log.added, (QList<QPair<int, int>>{{0, stream->getId()}}));
    EXPECT_TRUE(graph.isGraphRunning());
}

TEST(KivGstBaseGraphSourcesTest, FailedNetworkStreamIsAttachedWithoutMedia)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    StatusLog log(&graph);
    QList<int> started;
    Source* stream = graph.addSource<KivTestMediaSource>(SOURCE_TYPE_NETWORK, SOURCE_TYPE_NETWORK, &started);
    ASSERT_TRUE(graph.runGraph());
    // A failed stream is still attached to the graph. The failure shows in the status, 1 instead
    // of 0, and in the absence of a media signal.
    graph.onNetworkSourceReady(stream->getId(), ADD_SOURCE_STATUS_FAILURE);
    EXPECT_EQ(log.added, (QList<QPair<int, int>>{{1, stream->getId()}}));
    EXPECT_TRUE(log.media.isEmpty());
    EXPECT_EQ(graph.getSourceFromGraph(stream->getId()), stream);
}

TEST(KivGstBaseGraphSourcesTest, AvatarCameraIsNotSupported)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    KivGstFrameRate rate(30, 1);
    // The unsupported camera calls answer 0, but the request is still logged with its arguments,
    // the frame rate both as a decimal and as a fraction.
    EXPECT_EQ(graph.setAvatarCamera(3, "cam", QSize(640, 480), VIDEO_FORMAT_NV12, rate), 0);
    EXPECT_TRUE(KivTestEngine::logText().contains(
        "Source ID: 3, device path: cam, resolution: 640x480, format: 4, framerate: 30.00 (30/1)"));
    // A recognisable starting value shows that the refused getter does not write to its output.
    QString path = "unchanged";
    QSize size;
    VIDEO_FORMAT format = VIDEO_FORMAT_YUY2;
    EXPECT_EQ(graph.getAvatarCamera(3, path, size, format, rate), 0);
    EXPECT_EQ(path, "unchanged");
    EXPECT_EQ(graph.enableAvatarCameraVirtualDevice(3, "dev"), 0);
    EXPECT_EQ(graph.disableAvatarCameraVirtualDevice(3), 0);
}

TEST(KivGstBaseGraphSourcesTest, AvatarOperationsAnswerFalse)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    Kiv3DPoint position{1, 2, 3};
    Kiv3DPoint rotation{4, 5, 6};
    QString path = "unchanged";
    QList<QString> list;
    int level = 0;
    bool state = false;
    ZuririVEV::KivGstVmcReceiverParam receiver;
    // The calls are kept in a table so that one loop can check them all. The lambdas hold the
    // locals by reference, so anything a getter wrote would show in the checks after the loop.
    const std::function<bool()> refused[] = {
        [&] { return graph.setAvatarPath(3, "a.vrm"); },
        [&] { return graph.getAvatarPath(3, path); },
        [&] { return graph.setAvatarViewPoint(3, position, rotation); },
        [&] { return graph.getAvatarViewPoint(3, position, rotation); },
        [&] { return graph.startAvatarCalibration(3); },
        [&] { return graph.stopAvatarCalibration(3); },
        [&] { return graph.getAvatarCalibrationStatus(3, state); },
        [&] { return graph.setAvatarMotion(3, "walk.bvh", true); },
        [&] { return graph.getSupportedFacialExpressionList(3, list); },
        [&] { return graph.setFacialExpression(3, "smile", 2); },
        [&] { return graph.getFacialExpressionLevel(3, "smile", level); },
        [&] { return graph.mouseDragAvatar(3, DRAG_AVATAR_EFFECT_ROTATE, 1, 1, false); },
        [&] { return graph.zoomAvatar(3, AVATAR_ZOOM_DIRECTION_OUT, 1.0f); },
        [&] { return graph.moveAvatarPosition(3, position); },
        [&] { return graph.showAvatarCamera(3, nullptr); },
        [&] { return graph.hideAvatarCamera(3); },
        [&] { return graph.getAvatarCameraPreviewState(3, state); },
        [&] { return graph.enableVmcReceiver(3, 0, receiver); },
        [&] { return graph.updateVmcReceiverParam(3, 0, receiver); },
        [&] { return graph.getVmcReceiverParam(3, 0, receiver); },
        [&] { return graph.disableVmcReceiver(3, 0); },
        [&] { return graph.getVmcReceiverState(3, 0, state); },
        [&] { return graph.startAvatarMotionRecord(3, {}); },
        [&] { return graph.stopAvatarMotionRecord(3); },
        [&] { return graph.startAvatarMotionRecordFromFile(3, "m.bvh", {}); },
    };
    for (std::size_t i = 0; i < std::size(refused); ++i)
        EXPECT_FALSE(refused[i]()) << "operation " << i;
    EXPECT_EQ(path, "unchanged");
    EXPECT_TRUE(KivTestEngine::logText().contains("Camera Position (1, 2, 3) rotation (4, 5, 6)"));
    // The repeat flag is passed as true and appears in the log as 1.
    EXPECT_TRUE(KivTestEngine::logText().contains("Source ID [3] Path: walk.bvh repeat: 1"));
}
