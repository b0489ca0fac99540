#include "KivTestEngine.h"

#include "core/helpers/GraphHelper.h"
#include "platform/KivPlatformElements.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QList<ElementDescriptor> chain(std::initializer_list<const char*> factories)
{
    QList<ElementDescriptor> list;
    for (const char* factory : factories)
        list.append(ElementDescriptor(QString::fromLatin1(factory)));
    return list;
}

bool logHas(const char* text)
{
    return KivTestEngine::logText().contains(QString::fromUtf8(text));
}

// Owns a pipeline built from a launch line and brings it to NULL at the end.
struct Pipeline {
    explicit Pipeline(const char* description) : element(gst_parse_launch(description, nullptr)) {}
    ~Pipeline()
    {
        gst_element_set_state(element, GST_STATE_NULL);
        gst_object_unref(element);
    }
    GstElement* byName(const char* name) const { return gst_bin_get_by_name(GST_BIN(element), name); }
    GstElement* element;
};

int handoffCount = 0;
void onHandoff() { ++handoffCount; }

} // namespace

TEST(GraphHelperBuildTest, BinOfOneElementHasNoLinkAndGhostsBothPads)
{
    KivTestEngine::start();
    auto list = chain({"identity"});
    GstElement* bin = nullptr;
    ASSERT_TRUE(GraphHelper::createBin(&bin, list));
    gst_object_ref_sink(bin);
    EXPECT_EQ(GST_BIN(bin)->numchildren, 1);
    EXPECT_EQ(GST_ELEMENT_PARENT(list[0].getElement()), bin);
    EXPECT_EQ(bin->numpads, 0);
    gst_object_unref(bin);

    list = chain({"identity"});
    GstElement* transform = nullptr;
    ASSERT_TRUE(GraphHelper::createTransformBin(&transform, list));
    gst_object_ref_sink(transform);
    g_autoptr(GstPad) sink = gst_element_get_static_pad(transform, "sink");
    g_autoptr(GstPad) src = gst_element_get_static_pad(transform, "src");
    ASSERT_TRUE(sink && src);
    g_autoptr(GstPad) sinkTarget = gst_ghost_pad_get_target(GST_GHOST_PAD(sink));
    g_autoptr(GstPad) srcTarget = gst_ghost_pad_get_target(GST_GHOST_PAD(src));
    EXPECT_EQ(GST_PAD_PARENT(sinkTarget), list[0].getElement());
    EXPECT_EQ(GST_PAD_PARENT(srcTarget), list[0].getElement());
    gst_object_unref(transform);
}

TEST(GraphHelperBuildTest, MissingFactoryLeavesNoBinBehind)
{
    KivTestEngine::start();
    auto list = chain({"identity", "kivnosuchelement", "fakesink"});
    GstElement* bin = nullptr;
    EXPECT_FALSE(GraphHelper::createBin(&bin, list));
    EXPECT_EQ(bin, nullptr);
    EXPECT_EQ(list[1].getElement(), nullptr);
    EXPECT_EQ(list[2].getElement(), nullptr);
    EXPECT_TRUE(logHas("failed to create element [name: kivnosuchelement]"));

    GstElement* transform = nullptr;
    list = chain({"identity", "kivnosuchelement"});
    EXPECT_FALSE(GraphHelper::createTransformElement(&transform, list));
    EXPECT_EQ(transform, nullptr);
    EXPECT_TRUE(logHas("failed to create transform bin"));
}

TEST(GraphHelperBuildTest, IncompatibleNeighboursAreNamedAndTheBinIsGone)
{
    KivTestEngine::start();
    QList<ElementDescriptor> list{ElementDescriptor(QStringLiteral("audiotestsrc"), QStringLiteral("tone")),
                                  ElementDescriptor(QStringLiteral("videoconvert"), QStringLiteral("convert"))};
    GstElement* bin = nullptr;
    EXPECT_FALSE(GraphHelper::createTransformBin(&bin, list));
    EXPECT_EQ(bin, nullptr);
    EXPECT_TRUE(logHas("failed to link tone to convert"));
    EXPECT_TRUE(logHas("GraphHelper:createTransformBin:"));
    EXPECT_TRUE(logHas("GraphHelper:createBin:"));
}

TEST(GraphHelperBuildTest, RefusesBadOutputsAndEmptyLists)
{
    KivTestEngine::start();
    auto list = chain({"identity"});
    QList<ElementDescriptor> empty;
    GstElement* held = gst_element_factory_make("identity", nullptr);
    GstElement* output = held;

    EXPECT_FALSE(GraphHelper::createBin(nullptr, list));
    EXPECT_FALSE(GraphHelper::createBin(&output, list));
    EXPECT_EQ(output, held);
    GstElement* fresh = nullptr;
    EXPECT_FALSE(GraphHelper::createSinkElement(&fresh, empty));
    EXPECT_TRUE(logHas("bin cannot be nullptr"));
    EXPECT_TRUE(logHas("bin pointer must be nullptr"));
    EXPECT_TRUE(logHas("a bin must contain at least one element"));
    EXPECT_TRUE(logHas("failed to create sink bin"));

    EXPECT_FALSE(GraphHelper::createTransformPipeline(&fresh, list, "one"));
    EXPECT_TRUE(logHas("a pipeline must contain at least two elements"));
    EXPECT_EQ(fresh, nullptr);
    gst_object_unref(gst_object_ref_sink(held));
}

TEST(GraphHelperBuildTest, SingleDescriptorGivesABareElement)
{
    KivTestEngine::start();
    auto list = chain({"videoconvert"});
    GstElement* element = nullptr;
    ASSERT_TRUE(GraphHelper::createTransformElement(&element, list));
    gst_object_ref_sink(element);
    EXPECT_FALSE(GST_IS_BIN(element));
    EXPECT_EQ(list[0].getElement(), element);
    gst_object_unref(element);

    list = chain({"videoconvert", "videoscale"});
    element = nullptr;
    ASSERT_TRUE(GraphHelper::createTransformElement(&element, list));
    gst_object_ref_sink(element);
    EXPECT_TRUE(GST_IS_BIN(element));
    gst_object_unref(element);
}

TEST(GraphHelperBuildTest, SinkAndSourceBinsGhostOnlyTheirSide)
{
    KivTestEngine::start();
    auto sinkList = chain({"queue", "fakesink"});
    GstElement* sinkBin = nullptr;
    ASSERT_TRUE(GraphHelper::createSinkBin(&sinkBin, sinkList));
    auto sourceList = chain({"videotestsrc", "queue"});
    GstElement* sourceBin = nullptr;
    ASSERT_TRUE(GraphHelper::createSourceBin(&sourceBin, sourceList));

    GstElement* pipeline = gst_pipeline_new(nullptr);
    gst_bin_add_many(GST_BIN(pipeline), sourceBin, sinkBin, nullptr);
    EXPECT_EQ(sinkBin->numpads, 1);
    EXPECT_EQ(sourceBin->numpads, 1);
    EXPECT_TRUE(gst_element_link_pads(sourceBin, "src", sinkBin, "sink"));
    EXPECT_TRUE(GraphHelper::changePipelineState(pipeline, GST_STATE_PLAYING));
    EXPECT_TRUE(GraphHelper::changePipelineState(pipeline, GST_STATE_NULL));
    gst_object_unref(pipeline);

    auto noSinkPad = chain({"videotestsrc"});
    GstElement* refused = nullptr;
    EXPECT_FALSE(GraphHelper::createSinkBin(&refused, noSinkPad));
    EXPECT_EQ(refused, nullptr);
    EXPECT_TRUE(logHas("failed to add sink ghost pad"));
}

TEST(GraphHelperBuildTest, UnparsableCapsSkipOnlyTheStringProperties)
{
    KivTestEngine::start();
    ElementDescriptor descriptor(QStringLiteral("appsrc"));
    descriptor.addProperty(QStringLiteral("caps"), "this is ( not caps");
    descriptor.addProperty(QStringLiteral("is-live"), true);
    descriptor.addProperty(QStringLiteral("max-bytes"), 1234ULL);
    descriptor.addProperty(QStringLiteral("format"), int(GST_FORMAT_TIME));
    GstElement* element = nullptr;
    ASSERT_TRUE(GraphHelper::createElement(&element, descriptor));
    gst_object_ref_sink(element);

    gboolean live = FALSE;
    guint64 maxBytes = 0;
    GstFormat format = GST_FORMAT_UNDEFINED;
    GstCaps* caps = nullptr;
    g_object_get(element, "is-live", &live, "max-bytes", &maxBytes, "format", &format, "caps", &caps, nullptr);
    EXPECT_TRUE(live);
    EXPECT_EQ(maxBytes, 1234u);
    EXPECT_EQ(format, GST_FORMAT_TIME);
    EXPECT_EQ(caps, nullptr);
    EXPECT_TRUE(logHas("failed to create attributes appsrc"));
    gst_object_unref(element);
}

TEST(GraphHelperBuildTest, PropertiesOfEveryMapReachTheElement)
{
    KivTestEngine::start();
    g_autoptr(GstCaps) ready = gst_caps_from_string("audio/x-raw, rate=48000");
    ElementDescriptor capsfilter(QStringLiteral("capsfilter"), QStringLiteral("filter"));
    capsfilter.addProperty(QStringLiteral("caps"), static_cast<void*>(ready));
    ElementDescriptor queue(QStringLiteral("queue"));
    queue.addProperty(QStringLiteral("max-size-buffers"), 7u);
    queue.addProperty(QStringLiteral("max-size-time"), 5000000000ULL);
    queue.addProperty(QStringLiteral("leaky"), 2);
    ElementDescriptor volume(QStringLiteral("volume"));
    volume.addProperty(QStringLiteral("volume"), 0.25);
    volume.addProperty(QStringLiteral("mute"), true);
    QList<ElementDescriptor> list{capsfilter, queue, volume};

    GstElement* bin = nullptr;
    ASSERT_TRUE(GraphHelper::createTransformBin(&bin, list));
    gst_object_ref_sink(bin);
    EXPECT_STREQ(GST_ELEMENT_NAME(list[0].getElement()), "filter");
    GstCaps* caps = nullptr;
    g_object_get(list[0].getElement(), "caps", &caps, nullptr);
    EXPECT_TRUE(gst_caps_is_equal(caps, ready));
    gst_caps_unref(caps);
    guint buffers = 0;
    guint64 time = 0;
    int leaky = 0;
    g_object_get(list[1].getElement(), "max-size-buffers", &buffers, "max-size-time", &time, "leaky", &leaky, nullptr);
    EXPECT_EQ(buffers, 7u);
    EXPECT_EQ(time, 5000000000u);
    EXPECT_EQ(leaky, 2);
    double level = 0;
    gboolean mute = FALSE;
    g_object_get(list[2].getElement(), "volume", &level, "mute", &mute, nullptr);
    EXPECT_DOUBLE_EQ(level, 0.25);
    EXPECT_TRUE(mute);
    gst_object_unref(bin);
}

TEST(GraphHelperBuildTest, SignalsConnectOrTheElementLeavesTheBin)
{
    KivTestEngine::start();
    Pipeline pipeline("videotestsrc num-buffers=3 name=src ! fakesink name=out");
    ElementDescriptor identity(QStringLiteral("identity"), QStringLiteral("spy"));
    identity.conncetSignal(QStringLiteral("handoff"), onHandoff, nullptr);
    GstElement* spy = GraphHelper::addElementToPipeline(pipeline.element, identity);
    ASSERT_NE(spy, nullptr);
    EXPECT_NE(identity.getSignalId(QStringLiteral("handoff")), 0u);

    ElementDescriptor broken(QStringLiteral("identity"), QStringLiteral("broken"));
    broken.conncetSignal(QStringLiteral("no-such-signal"), onHandoff, nullptr);
    EXPECT_EQ(GraphHelper::addElementToPipeline(pipeline.element, broken), nullptr);
    EXPECT_EQ(broken.getElement(), nullptr);
    EXPECT_EQ(pipeline.byName("broken"), nullptr);
    EXPECT_TRUE(logHas("failed to connect signal no-such-signal"));
    EXPECT_TRUE(logHas("failed to connect signals\n"));

    g_autoptr(GstElement) src = pipeline.byName("src");
    g_autoptr(GstElement) out = pipeline.byName("out");
    gst_element_unlink(src, out);
    ASSERT_TRUE(gst_element_link_many(src, spy, out, nullptr));
    handoffCount = 0;
    ASSERT_TRUE(GraphHelper::changePipelineState(pipeline.element, GST_STATE_PLAYING));
    g_autoptr(GstBus) bus = gst_element_get_bus(pipeline.element);
    g_autoptr(GstMessage) eos = gst_bus_timed_pop_filtered(bus, 5 * GST_SECOND, GST_MESSAGE_EOS);
    EXPECT_NE(eos, nullptr);
    EXPECT_EQ(handoffCount, 3);
}

TEST(GraphHelperBuildTest, PadLinksAreReadAndUndone)
{
    KivTestEngine::start();
    Pipeline pipeline("videotestsrc name=src ! tee name=t ! queue name=q ! fakesink name=out");
    g_autoptr(GstElement) src = pipeline.byName("src");
    g_autoptr(GstElement) tee = pipeline.byName("t");
    g_autoptr(GstElement) queue = pipeline.byName("q");
    g_autoptr(GstElement) out = pipeline.byName("out");

    EXPECT_TRUE(GraphHelper::checkElementHasPadLinked(queue, "src"));
    EXPECT_TRUE(GraphHelper::checkElementHasPadLinked(queue, "sink"));
    EXPECT_FALSE(GraphHelper::checkElementHasPadLinked(queue, "Src"));
    EXPECT_FALSE(GraphHelper::checkElementHasPadLinked(src, "sink"));
    EXPECT_FALSE(GraphHelper::checkElementHasPadLinked(nullptr, "src"));
    EXPECT_TRUE(GraphHelper::isNoMoreSrcPad(out));
    EXPECT_FALSE(GraphHelper::isNoMoreSrcPad(src));

    g_autoptr(GstElement) before = GraphHelper::getBeforeElement(queue);
    g_autoptr(GstElement) after = GraphHelper::getAfterElement(queue);
    EXPECT_EQ(before, tee);
    EXPECT_EQ(after, out);
    EXPECT_EQ(GraphHelper::getBeforeElement(src), nullptr);

    g_autoptr(GstPad) queueSrc = gst_element_get_static_pad(queue, "src");
    EXPECT_TRUE(GraphHelper::disconnect(queueSrc));
    EXPECT_FALSE(GraphHelper::disconnect(queueSrc));
    EXPECT_FALSE(GraphHelper::checkElementHasPadLinked(out, "sink"));
    EXPECT_TRUE(GraphHelper::connect(queueSrc, out));
    EXPECT_FALSE(GraphHelper::connect(queueSrc, src));

    GstPad* teePad = gst_element_request_pad_simple(tee, "src_%u");
    EXPECT_EQ(tee->numsrcpads, 2);
    GraphHelper::releaseTeePad(teePad);
    EXPECT_EQ(tee->numsrcpads, 1);
    gst_object_unref(teePad);
}

TEST(GraphHelperBuildTest, GhostPadsAreAddedToBins)
{
    KivTestEngine::start();
    GstElement* bin = gst_bin_new(nullptr);
    gst_object_ref_sink(bin);
    GstElement* identity = GraphHelper::addElementToPipeline(bin, "identity", "inner");
    ASSERT_NE(identity, nullptr);
    EXPECT_EQ(GraphHelper::addElementToPipeline(bin, "identity", "inner"), nullptr);
    EXPECT_EQ(GraphHelper::addElementToPipeline(bin, "kivnosuchelement", nullptr), nullptr);

    EXPECT_TRUE(GraphHelper::addStaticGhostPadToBin(bin, identity, "sink", nullptr));
    EXPECT_FALSE(GraphHelper::addStaticGhostPadToBin(bin, identity, "nopad", "x"));
    EXPECT_FALSE(GraphHelper::addStaticGhostPadToBin(nullptr, identity, "src", "x"));
    g_autoptr(GstPad) src = gst_element_get_static_pad(identity, "src");
    EXPECT_TRUE(GraphHelper::addGhostPadToBin(bin, src, "video_src", true));
    EXPECT_FALSE(GraphHelper::addGhostPadToBin(bin, src, nullptr, false));

    g_autoptr(GstPad) sinkGhost = gst_element_get_static_pad(bin, "sink");
    g_autoptr(GstPad) srcGhost = gst_element_get_static_pad(bin, "video_src");
    EXPECT_NE(sinkGhost, nullptr);
    ASSERT_NE(srcGhost, nullptr);
    EXPECT_TRUE(GST_PAD_IS_ACTIVE(srcGhost));
    gst_object_unref(bin);
}

TEST(GraphHelperBuildTest, GuessMediaTypeKeepsTheCapsfilterThatLinked)
{
    KivTestEngine::start();
    const struct {
        QList<const char*> chain;
        int type;
    } cases[] = {
        {{"videotestsrc"}, KIV_MEDIA_TYPE_VIDEO},
        {{"audiotestsrc"}, KIV_MEDIA_TYPE_AUDIO},
        {{"videotestsrc", "x264enc", "rtph264pay"}, KIV_MEDIA_TYPE_NONE},
    };
    for (const auto& c : cases) {
        GstElement* bin = gst_bin_new(nullptr);
        gst_object_ref_sink(bin);
        GstElement* last = nullptr;
        for (const char* factory : c.chain) {
            GstElement* element = GraphHelper::addElementToPipeline(bin, factory, nullptr);
            if (last) {
                ASSERT_TRUE(gst_element_link(last, element));
            }
            last = element;
        }
        g_autoptr(GstPad) pad = gst_element_get_static_pad(last, "src");
        GstElement* capsfilter = nullptr;
        EXPECT_EQ(GraphHelper::guessMediaType(bin, pad, &capsfilter), c.type) << c.chain.last();
        // Only the capsfilter that linked stays.
        EXPECT_EQ(GST_BIN(bin)->numchildren, c.chain.size() + (c.type ? 1 : 0)) << c.chain.last();
        EXPECT_EQ(capsfilter != nullptr, c.type != KIV_MEDIA_TYPE_NONE) << c.chain.last();
        if (capsfilter) {
            EXPECT_EQ(GST_ELEMENT_PARENT(capsfilter), bin);
        }
        gst_object_unref(bin);
    }
}

TEST(GraphHelperBuildTest, RemovedElementsLeaveTheirBin)
{
    KivTestEngine::start();
    GstElement* bin = gst_bin_new(nullptr);
    gst_object_ref_sink(bin);
    GstElement* first = GraphHelper::addElementToPipeline(bin, "identity", nullptr);
    GstElement* second = GraphHelper::addElementToPipeline(bin, "identity", nullptr);
    gpointer watchFirst = first;
    g_object_add_weak_pointer(G_OBJECT(first), &watchFirst);

    EXPECT_TRUE(GraphHelper::removeElement(bin, &first));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(watchFirst, nullptr);
    EXPECT_TRUE(GraphHelper::removeElement(&second));
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(GST_BIN(bin)->numchildren, 0);

    GstElement* loose = gst_element_factory_make("identity", nullptr);
    gpointer watchLoose = loose;
    g_object_add_weak_pointer(G_OBJECT(loose), &watchLoose);
    EXPECT_TRUE(GraphHelper::removeElement(&loose));
    EXPECT_EQ(watchLoose, nullptr);
    GstElement* none = nullptr;
    EXPECT_TRUE(GraphHelper::removeElement(&none));
    EXPECT_TRUE(GraphHelper::removeElement(bin, &none));
    gst_object_unref(bin);
}

TEST(GraphHelperBuildTest, FakeSinkBinSwallowsAStream)
{
    KivTestEngine::start();
    Pipeline pipeline("videotestsrc num-buffers=5 name=src ! identity name=last");
    GstElement* fake = GraphHelper::createFakeSinkBin();
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->numsinkpads, 1);
    EXPECT_EQ(fake->numsrcpads, 0);
    gst_bin_add(GST_BIN(pipeline.element), fake);
    g_autoptr(GstElement) last = pipeline.byName("last");
    ASSERT_TRUE(gst_element_link(last, fake));
    ASSERT_TRUE(GraphHelper::changePipelineState(pipeline.element, GST_STATE_PLAYING));
    g_autoptr(GstBus) bus = gst_element_get_bus(pipeline.element);
    g_autoptr(GstMessage) eos = gst_bus_timed_pop_filtered(bus, 5 * GST_SECOND, GST_MESSAGE_EOS);
    EXPECT_NE(eos, nullptr);
}

TEST(GraphHelperBuildTest, TransformPipelineRunsAndFailedStatesAreReported)
{
    KivTestEngine::start();
    auto list = chain({"videotestsrc", "videoconvert", "fakesink"});
    GstElement* pipeline = nullptr;
    ASSERT_TRUE(GraphHelper::createTransformPipeline(&pipeline, list, "preview"));
    EXPECT_STREQ(GST_ELEMENT_NAME(pipeline), "preview");
    EXPECT_EQ(GST_STATE(pipeline), GST_STATE_NULL);
    EXPECT_TRUE(GraphHelper::changePipelineStateByThread(pipeline, GST_STATE_PLAYING));
    EXPECT_EQ(GST_STATE(pipeline), GST_STATE_PLAYING);
    EXPECT_TRUE(GraphHelper::changePipelineState(pipeline, GST_STATE_NULL));
    gst_object_unref(pipeline);

    Pipeline missing("filesrc location=/nonexistent/kiv-test.mp4 ! fakesink");
    EXPECT_FALSE(GraphHelper::changePipelineState(missing.element, GST_STATE_PAUSED));
    EXPECT_TRUE(logHas("failed to change pipeline to 3"));
}

// A sink that never prerolls keeps the change asynchronous past the 5 s limit.
TEST(GraphHelperBuildTest, StateChangeStillAsyncAfterFiveSecondsFails)
{
    KivTestEngine::start();
    Pipeline stalled("appsrc is-live=true ! fakesink");
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(GraphHelper::changePipelineStateByThread(stalled.element, GST_STATE_PLAYING));
    EXPECT_GE(timer.elapsed(), 4900);
    EXPECT_LT(timer.elapsed(), 8000);
    EXPECT_TRUE(logHas("GraphHelper:changePipelineState:"));
    EXPECT_TRUE(logHas("failed to change pipeline to 4"));
    EXPECT_TRUE(logHas("GraphHelper:operator():"));
    EXPECT_TRUE(logHas("failed to change pipeline state 4"));
}

TEST(GraphHelperBuildTest, MainThreadIsTheApplicationThread)
{
    KivTestEngine::start();
    EXPECT_TRUE(GraphHelper::isMainThread());
    bool onWorker = true;
    QThread* worker = QThread::create([&onWorker] { onWorker = GraphHelper::isMainThread(); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_FALSE(onWorker);
}

TEST(GraphHelperBuildTest, DotFileNeedsTheDumpDirectory)
{
    KivTestEngine::start();
    g_unsetenv("GST_DEBUG_DUMP_DOT_DIR");
    Pipeline pipeline("videotestsrc ! fakesink");
    GraphHelper::DotFileData data{pipeline.element, "graph"};
    EXPECT_FALSE(GraphHelper::generateGraphDotFile(&data));
    EXPECT_EQ(KivTestEngine::logText().count(QStringLiteral("GST_DEBUG_DUMP_DOT_DIR environment variable not set")), 1);
}

TEST(GraphHelperBuildTest, DotFileMasksStreamKeysAndCredentials)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    g_setenv("GST_DEBUG_DUMP_DOT_DIR", dir.path().toUtf8().constData(), TRUE);
    ASSERT_TRUE(KivPlatformElements::ensureRegistered("kivrtmpsink"));
    Pipeline pipeline("videotestsrc ! x264enc ! flvmux ! kivrtmpsink name=rtmp "
                      "location=rtmp://pub:Pa55word@127.0.0.1:1935/live/SECRETKEY42 secure-token=RTMPTOKEN9 "
                      "audiotestsrc ! curlhttpsink location=http://127.0.0.1/up?token=TOKEN77 "
                      "user=alice passwd=HTTPSECRET proxy=http://proxyuser:PROXYPASS@127.0.0.1:3128 "
                      "audiotestsrc ! srtsink uri=srt://127.0.0.1:7001 passphrase=SRTPASS123456 "
                      "streamid=SRTSTREAMKEY "
                      "webrtcbin http-proxy=http://turnproxy:WEBRTCPROXYPASS@127.0.0.1:3129 "
                      "turn-server=turn://turnuser:TURNPASS@127.0.0.1:3478");
    ASSERT_NE(pipeline.element, nullptr);
    GraphHelper::DotFileData data{pipeline.element, "kivgraph"};
    EXPECT_FALSE(GraphHelper::generateGraphDotFile(&data));

    QFile file(dir.filePath(QStringLiteral("kivgraph.dot")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray dot = file.readAll();
    EXPECT_TRUE(dot.contains("digraph"));
    EXPECT_TRUE(dot.contains("x264enc"));
    EXPECT_TRUE(dot.contains("srtsink"));
    EXPECT_TRUE(dot.contains("webrtcbin"));
    for (const char* secret : {"SECRETKEY42", "Pa55word", "RTMPTOKEN9", "TOKEN77", "HTTPSECRET", "alice",
                               "proxyuser", "PROXYPASS", "SRTPASS123456", "SRTSTREAMKEY", "turnproxy",
                               "WEBRTCPROXYPASS", "turnuser", "TURNPASS"})
        EXPECT_FALSE(dot.contains(secret)) << secret;
    EXPECT_TRUE(dot.contains("\\nlocation=***"));
    EXPECT_TRUE(logHas("generate pipeline dot file [location: "));
}

TEST(GraphHelperBuildTest, DotMaskingKeepsOtherParameters)
{
    const QByteArray label =
        R"(label="GstRtmp2Sink\nrtmp\n[-]\nhost=\"127.0.0.1\"\nlocation=\"rtmp://h/live/K\\\"Q\"\nport=1\nstream=\"K\"";)";
    EXPECT_EQ(GraphHelper::maskSecretsInDotText(label),
              QByteArray(R"(label="GstRtmp2Sink\nrtmp\n[-]\nhost=\"127.0.0.1\"\nlocation=***\nport=1\nstream=***";)"));
}
