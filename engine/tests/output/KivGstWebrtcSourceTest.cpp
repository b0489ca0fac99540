/*
 * Drives a WebRTC source, the callee, through its whole life: signalling over a local MQTT broker,
 * media negotiation, and its place in a capture graph. The callee asks whether the caller is
 * ready, sends "start" for each "ready", and then waits for an offer that it answers. Some cases
 * play the caller by hand with JSON messages, others use a real sending pipeline. Creating a
 * source files it with the graph, createGraph builds its elements, and removing those elements
 * does not delete the source. Since dropped messages have no reply, the cases send "ready" after
 * them and wait for the "start".
 */
#include "../graph/KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "MosquittoBroker.h"
#include "SignallingPeer.h"
#include "WebrtcTestCaller.h"
#include "WebrtcTestMedia.h"
#include "core/helpers/GraphHelper.h"
#include "output/webrtc/KivGstWebrtc.h"
#include "source/webrtc/KivGstWebrtcSource.h"
#include "source/webrtc/KivMqtt.h"

#include "OutputTestSupport.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#define GST_USE_UNSTABLE_API
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// The caller side of the signalling, played by hand: what it hears and a way to answer.
struct Caller : SignallingPeer {
    // Returns true once the subscription is proven to work. The callee's first question could
    // otherwise be published before the broker knows this listener, and be lost.
    bool start(const MosquittoBroker& broker, const QString& sessionUuid)
    {
        if (!connectAs(broker, "caller", "from-callee", sessionUuid))
            return false;
        // The subscription is in place once a message of our own comes back on it.
        for (int attempt = 0; attempt < 20 && heard.isEmpty(); ++attempt) {
            // Publishes on the topic it listens to itself, up to 20 times with 250 ms between,
            // about five seconds in total.
            client.publish(topic("from-callee"), QStringLiteral("{}"));
            KivTestEngine::waitFor([this] { return !heard.isEmpty(); }, 250);
        }
        const bool subscribed = !heard.isEmpty();
        // The condition is never true, so this is a plain 100 ms wait. It lets further echoes of
        // the probe come in, so that the clear below removes them too and the lists start empty.
        KivTestEngine::waitFor([] { return false; }, 100);
        heard.clear();
        return subscribed;
    }
    void send(const QString& json) { client.publish(topic("to-callee"), json); }
    // Counts the messages heard so far whose request equals the wanted one. The list keeps
    // growing, so a case compares with totals, such as 2 for the second "start".
    int count(const QString& wanted) const
    {
        int found = 0;
        for (int i = 0; i < heard.count(); ++i)
            found += request(i) == wanted;
        return found;
    }
};

// Counts the elements made by one factory, also inside nested bins. Elements are told apart by
// factory because their names may carry ids.
int countFactory(GstElement* bin, const char* factoryName)
{
    int found = 0;
    GstIterator* iterator = gst_bin_iterate_recurse(GST_BIN(bin));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(iterator, &item) == GST_ITERATOR_OK) {
        GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
        found += factory && g_strcmp0(GST_OBJECT_NAME(factory), factoryName) == 0;
        // The value holds a reference to the element; resetting it releases that before the next
        // step, and the unset after the loop does the same for the last one.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(iterator);
    return found;
}


} // namespace

// The callee asks at once, keeps asking until "ready", then sends "start" for every "ready".
TEST(KivGstWebrtcSourceTest, CalleeAsksUntilReadyAndStartsOnEachReady)
{
    KivTestEngine::start();
    START_BROKER(broker);
    Caller caller;
    ASSERT_TRUE(caller.start(broker, QStringLiteral("s1")));
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstWebrtcParam param = sessionParam(broker.uri(), QStringLiteral("s1"));
    KivGstWebrtcSource source(7, param);
    ASSERT_TRUE(source.createGraph(pipeline));
    EXPECT_EQ(countFactory(pipeline, "webrtcbin"), 1);
    // The send topic is set when the broker connection succeeds.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !source.getSendTopic().isEmpty(); }));
    // The clock starts once the broker connection is known to stand, so the time it takes to
    // connect is not counted.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(source.getSendTopic(), QStringLiteral("from-callee/s1"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return caller.count("areyouready") == 1; }));
    // The first question arriving within half a check interval shows that it is sent at once and
    // not by the first tick of the repeating timer. The second question below comes from the
    // repetition.
    EXPECT_LT(clock.elapsed(), KivGstWebrtcSource::kCheckIntervalMs / 2);
    EXPECT_EQ(caller.heard.at(0).at(0).toString(), QStringLiteral("{\"request\":\"areyouready\"}"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return caller.count("areyouready") == 2; }, 3000));
    EXPECT_TRUE(source.isCheckingCaller());

    caller.send(QStringLiteral("{\"request\":\"ready\"}"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return caller.count("start") == 1; }));
    // The first "ready" ends the asking, and a later one must not start it again, although it does
    // bring another "start".
    EXPECT_FALSE(source.isCheckingCaller());
    caller.send(QStringLiteral("{\"request\":\"ready\"}"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return caller.count("start") == 2; }));
    EXPECT_EQ(caller.heard.last().at(0).toString(), QStringLiteral("{\"request\":\"start\"}"));
    EXPECT_FALSE(source.isCheckingCaller());
    ASSERT_TRUE(source.removeGraph(pipeline));
    // With its elements removed the source leaves the pipeline empty; the source itself still
    // exists until the end of the test.
    EXPECT_EQ(GST_BIN_NUMCHILDREN(pipeline), 0);
    gst_object_unref(pipeline);
}

// Malformed messages, requests of the other side and offers without a description change
// nothing; an offer once the element is gone is dropped without a crash.
TEST(KivGstWebrtcSourceTest, MessagesTheCalleeCannotUseAreDropped)
{
    KivTestEngine::start();
    START_BROKER(broker);
    Caller caller;
    ASSERT_TRUE(caller.start(broker, QStringLiteral("s2")));
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstWebrtcParam param = sessionParam(broker.uri(), QStringLiteral("s2"));
    KivGstWebrtcSource source(8, param);
    ASSERT_TRUE(source.createGraph(pipeline));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return caller.count("areyouready") == 1; }));

    // In order: broken JSON, an array instead of an object, a question meant for the other side,
    // an answer where an offer is expected, an offer without a description, and a description
    // without a request.
    for (const char* message : {"{\"request\":", "[1,2]", "{\"request\":\"areyouready\"}",
                                "{\"request\":\"answer\",\"type\":3,\"sdp\":\"v=0\"}",
                                "{\"request\":\"offer\",\"type\":1}", "{\"sdp\":\"v=0\"}"})
        caller.send(QString::fromLatin1(message));
    // This message is sent last on the same topic, so the "start" it brings shows that the ones
    // before it have been dealt with. Without it, the missing answer below could just mean that
    // they had not arrived yet.
    caller.send(QStringLiteral("{\"request\":\"ready\"}"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return caller.count("start") == 1; }));
    // The log gives the size of a bad message and not its content: {"request": has 11 bytes and
    // [1,2] has 5.
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to parse json: a message of 11 bytes"));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to parse json: a message of 5 bytes"));
    EXPECT_FALSE(KivTestEngine::logText().contains("[1,2]"));
    EXPECT_EQ(caller.count("answer"), 0);

    // Removing the elements leaves the signalling connected, which is why the "ready" sent below
    // still gets its "start".
    ASSERT_TRUE(source.removeGraph(pipeline));
    // The offer and the candidate reach a source without a webrtcbin, and must be dropped without
    // an answer.
    caller.send(QStringLiteral("{\"request\":\"offer\",\"type\":1,\"sdp\":\"v=0\"}"));
    caller.send(QStringLiteral("{\"request\":\"trickle\",\"mlineindex\":0,\"candidate\":\"c\"}"));
    caller.send(QStringLiteral("{\"request\":\"ready\"}"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return caller.count("start") == 2; }));
    EXPECT_EQ(caller.count("answer"), 0);
    gst_object_unref(pipeline);
}

// Counts the GLib criticals of the process (a failed assertion among them) while it lives.
struct CriticalCount {
    // The default handler belongs to the whole process, so the previous one is kept and put back
    // in the destructor. The object passes itself as user data and must stay at its address while
    // installed.
    CriticalCount() { mPrevious = g_log_set_default_handler(&CriticalCount::count, this); }
    ~CriticalCount() { g_log_set_default_handler(mPrevious, nullptr); }
    // A static function, as GLib expects a plain callback; the object comes back through the last
    // argument. Messages below critical level are swallowed while this handler is installed.
    static void count(const gchar*, GLogLevelFlags level, const gchar* text, gpointer self)
    {
        if (level & G_LOG_LEVEL_CRITICAL)
            static_cast<CriticalCount*>(self)->texts.append(QString::fromUtf8(text));
    }
    GLogFunc mPrevious = nullptr;
    QStringList texts;
};

// An offer whose description is empty, unreadable or of no known type is refused with its line:
// nothing is applied and no answer goes out.
TEST(KivGstWebrtcSourceTest, OffersWithoutAUsableDescriptionAreRefused)
{
    KivTestEngine::start();
    START_BROKER(broker);
    Caller caller;
    ASSERT_TRUE(caller.start(broker, QStringLiteral("s9")));
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstWebrtcParam param = sessionParam(broker.uri(), QStringLiteral("s9"));
    KivGstWebrtcSource source(9, param);
    ASSERT_TRUE(source.createGraph(pipeline));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return caller.count("areyouready") == 1; }));
    // Installed after the graph is built, so that criticals from the building are not counted,
    // only those raised while the offers are handled.
    CriticalCount criticals;
    // Each offer is paired with the log line it must cause. The description sent with type 99 is
    // well formed, so there the type alone is the reason for the refusal; "garbage" has 7 bytes,
    // which the second line states.
    const struct {
        const char* offer;
        const char* line;
    } kRefused[] = {
        {R"({"request":"offer","type":1,"sdp":""})", "the peer's description is refused: no session description in 0 bytes"},
        {R"({"request":"offer","type":1,"sdp":"garbage"})", "the peer's description is refused: no session description in 7 bytes"},
        {R"({"request":"offer","type":99,"sdp":"v=0\r\no=- 1 1 IN IP4 0.0.0.0\r\ns=-\r\nt=0 0\r\n"})",
         "the peer's description is refused: type 99"},
        {R"({"request":"offer","type":0,"sdp":"v=0\r\n"})", "the peer's description is refused: type 0"},
    };
    for (const auto& refused : kRefused)
        caller.send(QString::fromLatin1(refused.offer));
    caller.send(QStringLiteral("{\"request\":\"ready\"}"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return caller.count("start") == 1; }));
    // Waits for each line instead of reading the log once, since a line may be written after the
    // "start" has been heard.
    for (const auto& refused : kRefused)
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return KivTestEngine::logText().contains(refused.line); })) << refused.line;
    EXPECT_EQ(caller.count("answer"), 0);
    // Comparing with an empty list, not just its size, makes a failure print the texts of the
    // criticals.
    EXPECT_EQ(criticals.texts, QStringList());
    ASSERT_TRUE(source.removeGraph(pipeline));
    gst_object_unref(pipeline);
}

TEST(KivGstWebrtcSourceTest, UnreachableBrokerIsLoggedAndNothingIsAsked)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    // Nobody listens on the free port, so the connection attempt fails quickly.
    KivGstWebrtcParam param = sessionParam(
        QStringLiteral("tcp://127.0.0.1:%1").arg(OutputTestSupport::freePort()), QStringLiteral("s3"));
    KivGstWebrtcSource source(9, param);
    // The log may already hold this line from an earlier case, so the test waits for the count to
    // grow and not for the text to appear.
    const int before = KivTestEngine::logText().count("failed to MQTT connect to broker");
    ASSERT_TRUE(source.createGraph(pipeline));
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        return KivTestEngine::logText().count("failed to MQTT connect to broker") > before;
    }));
    // The asking begins with the broker connection, so after a failed one there is no check
    // running and no send topic. createGraph itself still succeeds.
    EXPECT_FALSE(source.isCheckingCaller());
    EXPECT_TRUE(source.getSendTopic().isEmpty());
    EXPECT_EQ(source.getVideoOutputPad(), nullptr);
    ASSERT_TRUE(source.removeGraph(pipeline));
    gst_object_unref(pipeline);
}

// The send sink on a small encoding pipeline and a graph's receive source meet through the
// broker; the graph gets the sender's picture size and its sound, decoded.
TEST(KivGstWebrtcSourceTest, GraphReceivesTheSendersVideoAndAudio)
{
    KivTestEngine::start();
    START_BROKER(broker);
    // The tees may run unlinked, so the encoders keep going before the WebRTC sink is attached and
    // while it is absent.
    GstElement* sender = gst_parse_launch(
        "videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=30/1 ! "
        "x264enc tune=zerolatency key-int-max=15 ! h264parse config-interval=-1 ! "
        "tee name=v allow-not-linked=true "
        "audiotestsrc is-live=true ! opusenc ! tee name=a allow-not-linked=true", nullptr);
    ASSERT_NE(sender, nullptr);
    keepIceOnLoopback(sender);
    KivGstWebrtcParam param = sessionParam(broker.uri(), QStringLiteral("s4"));
    KivGstWebrtc sink(1, sender, nullptr, param);
    // The sink announces through this signal that a receiver wants its media, and its graph is
    // built and linked to the tees at that point. The lambda captures locals by reference, so
    // those must live as long as the sink may emit. An assertion in here leaves the lambda only.
    QObject::connect(&sink, &KivGstWebrtc::connectSource, &sink, [&](KivGstWebrtcParam&) {
        g_autoptr(GstElement) videoTee = gst_bin_get_by_name(GST_BIN(sender), "v");
        g_autoptr(GstElement) audioTee = gst_bin_get_by_name(GST_BIN(sender), "a");
        ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_OPUS));
        ASSERT_TRUE(sink.connectGraph(gst_element_request_pad_simple(videoTee, "src_%u"),
                                      gst_element_request_pad_simple(audioTee, "src_%u")));
    });
    gst_element_set_state(sender, GST_STATE_PLAYING);
    sink.connectMqttBroker();
    // A send topic means that the sink has reached the broker, so it is ready to hear the
    // questions of the source created below.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !sink.getSendTopic().isEmpty(); }));

    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::Flowing, false);
    ASSERT_TRUE(graph.runGraph());
    keepIceOnLoopback(graph.getPipeline());
    // This files a source with the graph and returns its id; the elements are made by the
    // createGraph call further down.
    const int id = graph.createWebrtcSourceSync(param, QStringLiteral("default"), false);
    ASSERT_GE(id, 0);
    auto* source = dynamic_cast<KivGstWebrtcSource*>(graph.findWebrtcSource(id, false));
    ASSERT_NE(source, nullptr);
    WebrtcReceivedMedia outputs;
    outputs.pipeline = graph.getPipeline();
    // Set before createGraph, so that the callback is in place when the first stream appears.
    source->setMediaCallback(WebrtcReceivedMedia::onMedia, &outputs);
    ASSERT_TRUE(source->createGraph(graph.getPipeline()));
    ASSERT_TRUE(source->syncSourceWithGraph());

    // Five buffers of each kind must arrive, which covers the whole path from signalling and
    // connection setup to decoding. The long limit leaves room for all of that.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return outputs.video >= 5 && outputs.audio >= 5; }, 25000))
        << "video " << outputs.video << " audio " << outputs.audio;
    g_autoptr(GstCaps) videoCaps = gst_pad_get_current_caps(source->getVideoSourceLastSrcPad());
    EXPECT_EQ(GraphHelper::getCapsResolution(videoCaps), QSize(320, 240));
    // The source's own record of the picture size must agree with the caps on its pad.
    EXPECT_EQ(source->getSourceInfo().getSize(), QSize(320, 240));
    EXPECT_NE(source->getAudioSourceLastSrcPad(), nullptr);
    EXPECT_NE(graph.getPipeline(), nullptr);
    // The level element carries the source id in its name; for id 0 it is "level_0".
    g_autoptr(GstElement) level = gst_bin_get_by_name(GST_BIN(graph.getPipeline()),
                                                      QStringLiteral("level_%1").arg(id).toUtf8().constData());
    EXPECT_NE(level, nullptr);

    ASSERT_TRUE(source->removeGraph(graph.getPipeline()));
    // Neither the webrtcbin nor the appsrc elements that bridge the received media may stay in the
    // pipeline.
    EXPECT_EQ(countFactory(graph.getPipeline(), "webrtcbin"), 0);
    EXPECT_EQ(countFactory(graph.getPipeline(), "appsrc"), 0);
    EXPECT_TRUE(graph.deleteSource(id));
    gst_element_set_state(sender, GST_STATE_NULL);
    gst_object_unref(sender);
}

// Both forms take the next id and file the source; only the asynchronous one reports it.
TEST(KivGstWebrtcSourceTest, GraphCreatesWebrtcSourcesInBothForms)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    QList<QPair<int, int>> created;
    QObject::connect(&graph, &KivGstBaseGraph::createSourceStatus, &graph,
                     [&](SOURCE_STATUS status, int id) { created << qMakePair(int(status), id); });
    KivGstWebrtcParam param = sessionParam(QStringLiteral("tcp://127.0.0.1:1"), QStringLiteral("s5"));

    const int first = graph.createWebrtcSourceAsync(param, QStringLiteral("default"), true);
    const int second = graph.createWebrtcSourceSync(param, QStringLiteral("3"), false);
    // Ids start at 0 on a new graph and rise by one, whichever of the two forms is used.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The list holds the first id alone, so a caller of the synchronous form has to use the
    // returned id. The status value 0 stands beside it.
    EXPECT_EQ(created, (QList<QPair<int, int>>{{0, first}}));
    // Both forms must have given the permit back; one kept here would block the next synchronous
    // operation.
    EXPECT_EQ(graph.syncPermits(), 1);
    EXPECT_TRUE(KivTestEngine::logText().contains(
        "uuid: s5, video source id: -1, audio source id: -1, encoder id: -1, output device: default, monitor 1"));
    EXPECT_TRUE(KivTestEngine::logText().contains("webrtc video is created [source id: 1]"));
    auto* monitored = dynamic_cast<KivGstWebrtcSource*>(graph.findWebrtcSource(first, false));
    auto* silent = dynamic_cast<KivGstWebrtcSource*>(graph.findWebrtcSource(second, false));
    ASSERT_NE(monitored, nullptr);
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(monitored->getType(), SOURCE_TYPE_WEBRTC);
    EXPECT_TRUE(monitored->isAudioMonitoring());
    EXPECT_FALSE(silent->isAudioMonitoring());

    EXPECT_TRUE(graph.deleteSource(first));
    EXPECT_EQ(graph.findWebrtcSource(first, false), nullptr);
    // Deleting one source must leave the other filed, at the same address.
    EXPECT_EQ(graph.findWebrtcSource(second, false), silent);
}

// A stopped graph keeps its WebRTC sources but takes their elements down with the pipeline:
// a late offer finds no element and is dropped. The graph's destruction deletes the source.
TEST(KivGstWebrtcSourceTest, StoppedGraphKeepsItsWebrtcSourceWithoutElements)
{
    KivTestEngine::start();
    // Declared outside the inner block because the source is destroyed with the graph at the end
    // of that block and sets the flag then.
    bool destroyed = false;
    {
        KivTestCaptureGraph graph(KivTestCaptureGraph::Video::Flowing, false);
        ASSERT_TRUE(graph.runGraph());
        KivGstWebrtcParam param = sessionParam(
            QStringLiteral("tcp://127.0.0.1:%1").arg(OutputTestSupport::freePort()), QStringLiteral("s6"));
        const int id = graph.createWebrtcSourceSync(param, QStringLiteral("default"), false);
        auto* source = dynamic_cast<KivGstWebrtcSource*>(graph.findWebrtcSource(id, false));
        ASSERT_NE(source, nullptr);
        QObject::connect(source, &QObject::destroyed, [&] { destroyed = true; });
        ASSERT_TRUE(source->createGraph(graph.getPipeline()));
        ASSERT_TRUE(source->syncSourceWithGraph());

        // After this the source object is still found under its id, but its elements are gone.
        graph.stopGraph();
        EXPECT_EQ(graph.findWebrtcSource(id, false), source);
        // The messages are handed over directly, since no broker listens on the chosen port. They
        // play the part of signalling that arrives after the stop.
        source->onMessageArrived(QStringLiteral("{\"request\":\"offer\",\"type\":1,\"sdp\":\"v=0\"}"));
        source->onMessageArrived(QStringLiteral("{\"request\":\"trickle\",\"mlineindex\":0,\"candidate\":\"c\"}"));
        // With no elements to bring into step, the call has nothing to do and still reports
        // success.
        EXPECT_TRUE(source->syncSourceWithGraph());
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
}

// Each stream is bridged on its own: an unsupported video codec leaves the audio flowing, and an
// offer without audio gives no audio output.
TEST(KivGstWebrtcSourceTest, EachOfferedStreamIsReceivedOnItsOwn)
{
    KivTestEngine::start();
    START_BROKER(broker);
    struct Case {
        const char* media;
        bool video;
        bool audio;
        const char* failure;
    };
    const Case cases[] = {
        {"videotestsrc is-live=true ! video/x-raw,width=160,height=120 ! vp8enc deadline=1 ! "
         "rtpvp8pay ! caller. audiotestsrc is-live=true ! opusenc ! rtpopuspay ! caller.",
         false, true, "unsupport video codec"},
        {"videotestsrc is-live=true ! video/x-raw,width=160,height=120 ! x264enc tune=zerolatency ! "
         "rtph264pay config-interval=-1 ! caller.",
         true, false, nullptr},
    };
    int session = 0;
    for (const Case& test : cases) {
        // Each round gets its own session, s7-0 and then s7-1, so that messages of the first
        // caller do not reach the second source.
        const QString uuid = QStringLiteral("s7-%1").arg(session++);
        SCOPED_TRACE(uuid.toStdString());
        RawCaller caller(broker, uuid, test.media);
        WebrtcReceivedMedia outputs;
        // A bare pipeline stands in for a graph here. It is already playing, so
        // syncSourceWithGraph has to bring the new elements up to that state.
        outputs.pipeline = gst_pipeline_new(nullptr);
        gst_element_set_state(outputs.pipeline, GST_STATE_PLAYING);
        KivGstWebrtcParam param = sessionParam(broker.uri(), uuid);
        KivGstWebrtcSource source(10, param);
        source.setMediaCallback(WebrtcReceivedMedia::onMedia, &outputs);
        ASSERT_TRUE(source.createGraph(outputs.pipeline));
        ASSERT_TRUE(source.syncSourceWithGraph());

        // Picks the counter of the one stream that is expected to flow in this round.
        std::atomic<int>& flowing = test.video ? outputs.video : outputs.audio;
        // A refused stream is known once its first packet arrives, which may be after the other's.
        ASSERT_TRUE(KivTestEngine::waitFor([&] {
            return flowing >= 5 && (!test.failure || KivTestEngine::logText().contains(test.failure));
        }, 25000));
        // An output element or pad must exist exactly for the stream that was accepted, and the
        // counters must agree: a refused or missing stream delivers no buffer.
        EXPECT_EQ(source.getVideoSourceLastElement() != nullptr, test.video);
        EXPECT_EQ(source.getAudioSourceLastSrcPad() != nullptr, test.audio);
        EXPECT_EQ(outputs.video > 0, test.video);
        EXPECT_EQ(outputs.audio > 0, test.audio);
        if (test.failure) {
            EXPECT_TRUE(KivTestEngine::logText().contains("failed to create video graph"));
        }
        // The source's elements are taken out while the pipeline is still playing; the pipeline is
        // stopped and released afterwards.
        ASSERT_TRUE(source.removeGraph(outputs.pipeline));
        gst_element_set_state(outputs.pipeline, GST_STATE_NULL);
        gst_object_unref(outputs.pipeline);
    }
}

// A WebRTC source that feeds nothing leaves a running graph at once: the synchronous removal
// returns, the asynchronous one reports the source's own status.
TEST(KivGstWebrtcSourceTest, UnlinkedSourceLeavesTheRunningGraphAtOnce)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::Flowing, false);
    QList<QPair<int, int>> removed;
    // The list is compared right after the call, so the signal has to be emitted before the
    // asynchronous removal returns.
    QObject::connect(&graph, &KivGstBaseGraph::removeSourceStatus, &graph,
                     [&](REMOVE_SOURCE_STATUS status, int id) { removed << qMakePair(int(status), id); });
    ASSERT_TRUE(graph.runGraph());
    KivGstWebrtcParam param = sessionParam(
        QStringLiteral("tcp://127.0.0.1:%1").arg(OutputTestSupport::freePort()), QStringLiteral("s8"));
    const int first = graph.createWebrtcSourceSync(param, QStringLiteral("default"), false);
    const int second = graph.createWebrtcSourceSync(param, QStringLiteral("default"), false);
    // Here the graph adds the source's elements itself, given just the id; the webrtcbin count
    // confirms that both were built.
    ASSERT_TRUE(graph.addSourceToGraphSync(first));
    ASSERT_TRUE(graph.addSourceToGraphSync(second));
    EXPECT_EQ(countFactory(graph.getPipeline(), "webrtcbin"), 2);

    // Neither source is linked to anything, and no broker is reachable, so there is no data flow
    // to wait for. A removal that waited for some would not return.
    EXPECT_TRUE(graph.removeSourceFromGraphSync(first));
    EXPECT_EQ(graph.syncPermits(), 1);
    EXPECT_TRUE(graph.removeSourceFromGraphAsync(second));
    // The one entry belongs to the second source: the synchronous removal of the first has
    // reported nothing.
    EXPECT_EQ(removed, (QList<QPair<int, int>>{{0, second}}));
    EXPECT_EQ(countFactory(graph.getPipeline(), "webrtcbin"), 0);
    EXPECT_EQ(graph.getSourceFromGraph(second), nullptr);
    // A source taken out of the graph is still filed with it, and can be deleted by its id
    // afterwards.
    EXPECT_TRUE(graph.deleteSource(first));
}
