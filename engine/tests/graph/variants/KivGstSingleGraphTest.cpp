/*
 * Checks KivGstSingleGraph on real GStreamer pipelines: which elements a branch is built from,
 * what changes while it plays, and which sources it refuses. A test attaches sources and sets
 * their feature flags, then either calls build, which hands back the open video and audio ends to
 * inspect or link to a fakesink, or runGraph, which starts the graph. Effects change in two steps:
 * a flag is set on the card, then a switch call on the graph acts on the pipeline. Some
 * expectations read the engine's log text, others count frames or decode the recorded file. Test
 * devices are declared before the graphs that use them, so C++ destroys them afterwards.
 */
#include "../SingleGraphFixture.h"

#include "FakeKivoDriver.h"
#include "KivTestBufferCount.h"
#include "../KivTestSources.h"
#include "OutputTestGraph.h"
#include "core/handles/KivGstPipelineStop.h"
#include "core/param/KivGstSourceInfo.h"
#include "effects/KivGstBgRemovalChromaKeyParam.h"
#include "effects/KivGstBgRemovalEffect.h"
#include "platform/KivPlatformElements.h"

#include <QFile>
#include <QTemporaryDir>

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>

#include <atomic>
#include <mutex>
#include <thread>

using CaptureTestElements::Stream;
using CaptureTestElements::TestDevice;
using SingleGraph = KivTestOpenGraph<KivGstSingleGraph>;

namespace {
// Returns the caps now set on the named static pad, or null while nothing has been negotiated
// there. The caller owns the returned reference and must unref it.
GstCaps* capsOf(GstElement* element, const char* pad)
{
    GstPad* srcPad = gst_element_get_static_pad(element, pad);
    GstCaps* caps = gst_pad_get_current_caps(srcPad);
    gst_object_unref(srcPad);
    return caps;
}

// Reads the switch of the landmark element itself, so a test sees whether detection runs and not
// just whether the element is in the branch.
bool detecting(GstElement* landmark)
{
    gboolean on = FALSE;
    g_object_get(landmark, "enable-face-landmark-detection", &on, nullptr);
    return on;
}

// The capsfilter that ends a preprocessor bin.
GstElement* lastCapsFilter(GstElement* bin)
{
    // The bin's own src pad is a ghost pad, so the way to the element inside leads through its
    // target pad to that pad's parent.
    GstPad* ghost = gst_element_get_static_pad(bin, "src");
    GstPad* target = gst_ghost_pad_get_target(GST_GHOST_PAD(ghost));
    GstElement* filter = gst_pad_get_parent_element(target);
    gst_object_unref(target);
    gst_object_unref(ghost);
    // The reference is dropped before returning, so the result is borrowed: it stays valid only
    // while the bin keeps the filter, and callers must not unref it.
    gst_object_unref(filter);
    return filter;
}

// The condition never comes true, so waitFor ends by its time limit and the full time passes.
void pause(int ms)
{
    KivTestEngine::waitFor([] { return false; }, ms);
}

// The face photograph as the test card's NV12 frame of 320x240.
GstBuffer* photoFrame()
{
    // Runs a short pipeline of its own to decode the picture and returns a buffer the caller owns,
    // or null when the pipeline cannot be parsed or gives no sample. An NV12 frame of this size
    // holds 320 x 240 x 3 / 2 = 115200 bytes of picture.
    GError* error = nullptr;
    GstElement* decoder = gst_parse_launch(
        "filesrc location=" KIV_FACE_PHOTO " ! pngdec ! videoconvert ! videoscale "
        "! video/x-raw,format=NV12,width=320,height=240 ! appsink name=out", &error);
    // The error text is dropped: a failure reaches the caller as a null decoder here or as a null
    // sample below.
    g_clear_error(&error);
    if (!decoder)
        return nullptr;
    GstElement* sink = gst_bin_get_by_name(GST_BIN(decoder), "out");
    gst_element_set_state(decoder, GST_STATE_PLAYING);
    // The wait is bounded to ten seconds, so a missing or unreadable photograph ends in null and
    // does not hang the test.
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 10 * GST_SECOND);
    // The deep copy gives the frame memory of its own, so it no longer depends on the sample or on
    // the pipeline that is taken down next.
    GstBuffer* frame = sample ? gst_buffer_copy_deep(gst_sample_get_buffer(sample)) : nullptr;
    if (sample)
        gst_sample_unref(sample);
    // An element must be in the NULL state before its last reference goes, so this comes before
    // the unrefs.
    gst_element_set_state(decoder, GST_STATE_NULL);
    gst_object_unref(sink);
    gst_object_unref(decoder);
    return frame;
}

// Feeds the card's appsrc with one frame at 30 per second until it is destroyed.
class FramePump {
public:
    // Takes over the caller's reference to the frame, which the destructor releases. The source is
    // only borrowed, so the pump has to be destroyed before the element is.
    FramePump(GstElement* source, GstBuffer* frame) : mSource(source), mFrame(frame)
    {
        GstCaps* caps = gst_caps_from_string("video/x-raw,format=NV12,width=320,height=240,framerate=30/1");
        // The caps must be on the appsrc before the thread pushes its first buffer, because raw
        // bytes alone do not tell size or format.
        g_object_set(source, "caps", caps, "do-timestamp", TRUE, nullptr);
        gst_caps_unref(caps);
        mThread = std::thread([this] {
            while (!mStop) {
                // Pushing gives the buffer away, so each round hands over a new copy and mFrame
                // stays with the pump.
                gst_app_src_push_buffer(GST_APP_SRC(mSource), gst_buffer_copy(mFrame));
                // A pause of 33 ms gives at most about 1000 / 33 = 30 frames a second; the time
                // spent pushing comes on top.
                std::this_thread::sleep_for(std::chrono::milliseconds(33));
            }
        });
    }
    ~FramePump()
    {
        // The order matters: the thread copies mFrame until it has seen the flag and been joined,
        // so the frame may be released only after that.
        mStop = true;
        mThread.join();
        gst_buffer_unref(mFrame);
    }

private:
    GstElement* mSource;
    GstBuffer* mFrame;
    // Written by the destroying thread and read by the pushing one, hence atomic. It is
    // initialised before the constructor's body starts the thread.
    std::atomic<bool> mStop{false};
    std::thread mThread;
};
} // namespace

// The application's road: a camera in Vulkan with a preview, recorded while the beauty face is
// switched on and off again; the recording covers the whole time.
TEST_F(SingleGraphTest, CapturePlaysRecordsAndTakesTheBeautyFaceOnAndOffWhileRunning)
{
    TestDevice device(Stream::Raw);
    SingleGraph graph(GRAPH_TYPE_SINGLE, true);
    graph.setVideoOutputFamily(VIDEO_OUTPUT_VULKAN);
    KivTestCaptureCard* card = addCard(graph);
    card->enableBeautyFaceFeature(graph.isBeautyFaceEnabled());
    ASSERT_TRUE(graph.runGraph());
    ASSERT_TRUE(graph.isGraphRunning());
    GstElement* landmark = card->getFaceLandmarkElement();
    ASSERT_NE(landmark, nullptr);
    // With the feature enabled but the beauty face still off, the branch holds the landmark
    // element and no beauty face; that one is inserted later.
    EXPECT_EQ(card->getBeautyfaceElement(), nullptr);
    EXPECT_NE(graph.mOutputTee, nullptr);

    // The encoder takes the canvas tee's format: start it once the picture flows.
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        // Caps on the landmark's src pad show that the format has been settled up to this point of
        // the branch.
        GstCaps* caps = capsOf(landmark, "src");
        if (caps)
            gst_caps_unref(caps);
        return caps != nullptr;
    }));
    QTemporaryDir dir;
    const QString path = dir.filePath("take.mkv");
    KivGstRecordSink* sink = startRecording(graph, path, false);
    ASSERT_NE(sink, nullptr);
    // Counts what reaches this sink; the same counter runs across both switches, so its final
    // value can be compared with the decoded file. The three waits ask for 21 + 21 + 15 = 57
    // further frames in all.
    KivTestSinkCount sent(graph.getPipeline(), sink->getId());
    ASSERT_TRUE(sent.waitForMore(21)) << sent.count();
    // The flag on the card only states the wish; switchBeautyFace then inserts the bin into the
    // playing pipeline.
    card->enableBeautyFace(true);
    graph.switchBeautyFace(card);
    GstElement* beauty = card->getBeautyfaceElement();
    ASSERT_NE(beauty, nullptr);
    // The parent of the beauty-face element is the preprocessor bin that was inserted with it.
    GstElement* bin = GST_ELEMENT(GST_OBJECT_PARENT(beauty));
    EXPECT_EQ(factoriesIn(bin).size(), 6);
    EXPECT_TRUE(factoriesIn(bin).contains("kivvulkanbeautyface"));
    // The inserted bin gives the picture back in the format the landmarks saw.
    GstCaps* landmarkCaps = capsOf(landmark, "src");
    GstCaps* binCaps = nullptr;
    g_object_get(lastCapsFilter(bin), "caps", &binCaps, nullptr);
    EXPECT_TRUE(landmarkCaps && binCaps && gst_caps_is_equal(landmarkCaps, binCaps));
    gst_caps_unref(landmarkCaps);
    gst_caps_unref(binCaps);
    ASSERT_TRUE(sent.waitForMore(21)) << sent.count();

    card->enableBeautyFace(false);
    graph.switchBeautyFace(card);
    EXPECT_EQ(card->getBeautyfaceElement(), nullptr);
    EXPECT_EQ(graph.element("kivvulkanbeautyface"), nullptr);
    // The landmark element stays in the branch when the bin leaves, so its detection has to be
    // switched off separately.
    EXPECT_FALSE(detecting(landmark));
    ASSERT_TRUE(sent.waitForMore(15)) << sent.count();

    // The recording has to be finished before the file is probed and decoded.
    ASSERT_TRUE(stopRecording(graph, sink));
    const ProbedMedia media = probeMedia(path);
    ASSERT_TRUE(media.ok) << qPrintable(KivTestEngine::logText().right(4000));
    EXPECT_EQ(media.videoCodec, "h264");
    EXPECT_EQ(media.width, 320);
    EXPECT_EQ(media.height, 240);
    // Every frame given across both switches is in the file.
    EXPECT_EQ(decodeMedia(path).videoFrames, sent.count());
}

// A beauty face that is on at the start is built into the branch; taking it out switches the
// landmark detection off, and putting it back switches it on only for face detection.
TEST_F(SingleGraphTest, BeautyFaceBuiltAtTheStartInOpenGlAndLandmarkDetectionFollowsIt)
{
    TestDevice device(Stream::Raw);
    SingleGraph graph(GRAPH_TYPE_SINGLE, true);
    graph.setVideoOutputFamily(VIDEO_OUTPUT_OPENGL);
    KivTestCaptureCard* card = addCard(graph);
    card->enableBeautyFaceFeature(true);
    card->enableBeautyFace(true);
    card->enableFaceDetetection(true);
    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    // build leaves the pipeline unstarted and returns the open ends of the branches; audio stays
    // null here because no audio source is attached.
    ASSERT_TRUE(graph.build(&video, &audio));
    ASSERT_NE(card->getBeautyfaceElement(), nullptr);
    GstElement* bin = GST_ELEMENT(GST_OBJECT_PARENT(card->getBeautyfaceElement()));
    // The capsfilter is named first although it ends the bin, so the list runs against the data
    // flow: upload, convert, beauty face, convert, download, filter.
    EXPECT_EQ(factoriesIn(bin), (QStringList{"capsfilter", "gldownload", "glcolorconvert",
                                             "kivbeautyface", "glcolorconvert", "glupload"}));
    GstCaps* caps = nullptr;
    g_object_get(lastCapsFilter(bin), "caps", &caps, nullptr);
    g_autofree gchar* text = gst_caps_to_string(caps);
    // Without a memory feature in the caps, the bin hands on pictures in system memory, and it
    // leaves format and size open.
    EXPECT_STREQ(text, "video/x-raw");
    gst_caps_unref(caps);
    EXPECT_TRUE(detecting(card->getFaceLandmarkElement()));
    EXPECT_EQ(audio, nullptr);
    EXPECT_EQ(video, graph.mOutputTee);

    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    gst_bin_add(GST_BIN(graph.getPipeline()), sink);
    ASSERT_TRUE(gst_element_link(video, sink));
    ASSERT_NE(gst_element_set_state(graph.getPipeline(), GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    pause(400);
    // The card's flag is still on, yet this call takes the bin out and the next one puts it back:
    // the switch goes by what is in the branch. Calling it twice without changing the flag
    // therefore does not leave the graph as it was after the first call.
    graph.switchBeautyFace(card);
    EXPECT_EQ(card->getBeautyfaceElement(), nullptr);
    EXPECT_FALSE(detecting(card->getFaceLandmarkElement()));
    graph.switchBeautyFace(card);
    EXPECT_NE(card->getBeautyfaceElement(), nullptr);
    // Detection returns with the bin because face detection was enabled on the card above.
    EXPECT_TRUE(detecting(card->getFaceLandmarkElement()));
}

// Chroma keying of a single source rides in the preprocessor bin: switched on, it brings the bin;
// switched off, the bin stays while the beauty face needs it and goes with the beauty face.
TEST_F(SingleGraphTest, ChromaKeyBringsThePreprocessorBinAndLeavesItToTheBeautyFace)
{
    TestDevice device(Stream::Raw);
    SingleGraph graph(GRAPH_TYPE_SINGLE, true);
    graph.setVideoOutputFamily(VIDEO_OUTPUT_OPENGL);
    KivTestCaptureCard* card = addCard(graph);
    card->enableBeautyFaceFeature(true);
    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    ASSERT_TRUE(graph.build(&video, &audio));
    // Both ends get fake sinks and the pipeline plays, so the switches below work on a running
    // branch.
    ASSERT_TRUE(playIntoFakeSinks(graph.getPipeline(), video, audio));
    // The feature flag alone does not ask for the bin; an effect that is switched on does.
    EXPECT_FALSE(graph.needBeautyface(card->getId()));

    ZuririVEV::KivGstBgRemovalChromaKeyParam key;
    ZuririVEV::KivGstBgRemovalTransparencyEffect transparency;
    key.setEffect(&transparency);
    card->enableRemoveBackground(&key);
    EXPECT_TRUE(graph.needBeautyface(card->getId()));
    // The id -1 names no particular card; it is answered with yes here as soon as the one card
    // needs the bin.
    EXPECT_TRUE(graph.needBeautyface(-1));
    graph.switchRemoveBackground(card);
    ASSERT_NE(card->getBeautyfaceElement(), nullptr);
    // Remembered to prove below that the same bin stays, and not that a new one took its place.
    GstObject* bin = GST_OBJECT_PARENT(card->getBeautyfaceElement());

    // The beauty face is enabled before the key is disabled, so at no moment is the bin without a
    // user.
    card->enableBeautyFace(true);
    card->disableRemoveBackground();
    graph.switchRemoveBackground(card);
    EXPECT_NE(card->getBeautyfaceElement(), nullptr);
    EXPECT_EQ(GST_OBJECT_PARENT(card->getBeautyfaceElement()), bin);

    card->enableBeautyFace(false);
    // Now neither effect asks for the bin, and the next switch removes it.
    EXPECT_FALSE(graph.needBeautyface(card->getId()));
    graph.switchBeautyFace(card);
    EXPECT_EQ(card->getBeautyfaceElement(), nullptr);
    EXPECT_EQ(graph.element("kivbeautyface"), nullptr);
    KivGst::stopPipeline(graph.getPipeline());
}

// Animation effects stored before the start reach the beauty-face element built with the branch.
TEST_F(SingleGraphTest, StoredAnimationEffectsReachTheBeautyFaceBuiltAtTheStart)
{
    TestDevice device(Stream::Raw);
    SingleGraph graph(GRAPH_TYPE_SINGLE, true);
    graph.setVideoOutputFamily(VIDEO_OUTPUT_OPENGL);
    // Only the feature is enabled, not the beauty face itself; the stored effects must be enough
    // to have the element built.
    addCard(graph)->enableBeautyFaceFeature(true);
    QTemporaryDir files;
    const QString hat = files.filePath("hat.json");
    QFile file(hat);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"effect3d": [{"type": "hat", "model": "m.obj", "uvmap": "m.png",
                   "position": {"anchor": "head"}, "decrypt-key": "k"}]})");
    file.close();
    // Both calls come before build, so the graph has to keep the effect until there is an element
    // to give it to.
    graph.enableAnimationEffect(true);
    ASSERT_EQ(graph.addAnimationEffect(hat), 0);

    // A spy on the beauty-face class counts the effect configurations it is given.
    static std::atomic<int> configs{0};
    // The replacement below is a lambda without captures, as a plain function pointer requires, so
    // the counter and the original function have to be static.
    static void (*original)(GObject*, guint, const GValue*, GParamSpec*) = nullptr;
    // Statics outlive the test body; without the reset a repeated run in the same process would
    // start from the old count.
    configs = 0;
    const GType beautyType = KivPlatformElements::loadedElementType("kivbeautyface");
    ASSERT_NE(beautyType, GType(0));
    // The class reference keeps the class structure alive while its function pointer is replaced;
    // it is given back after the pointer is restored.
    auto* klass = G_OBJECT_CLASS(g_type_class_ref(beautyType));
    original = klass->set_property;
    klass->set_property = [](GObject* object, guint id, const GValue* value, GParamSpec* pspec) {
        // The comparison yields 1 for the effect property and 0 for others, so only effect
        // configurations are counted; each call is still passed on to the original.
        configs += g_str_equal(pspec->name, "effect-cfg");
        original(object, id, value, pspec);
    };
    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    const bool built = graph.build(&video, &audio);
    // Restored before the result is asserted, because a failed assertion leaves the test at once
    // and would leave the spy in the class for later tests.
    klass->set_property = original;
    g_type_class_unref(klass);
    ASSERT_TRUE(built);
    ASSERT_NE(graph.element("kivbeautyface"), nullptr);
    EXPECT_GE(configs.load(), 1);
}

// The road of the capture page with a preview: the system's own landmark and beauty-face elements
// in the branch, the photograph's face found by the landmark element and relayed by the source.
TEST_F(SingleGraphTest, CaptureWithPreviewFindsTheFaceThroughTheRealLandmarkAndBeautyFace)
{
    // The frame is decoded before the graph exists, so a photograph that cannot be read ends the
    // test early.
    GstBuffer* frame = photoFrame();
    ASSERT_NE(frame, nullptr);
    TestDevice device(Stream::App);
    // The landmark element reports on its streaming thread until the graph is gone: what it
    // reports into outlives the graph.
    std::mutex lock;
    // One entry for each report, holding the faces of that report; it is touched only under the
    // lock once the graph runs.
    QList<QList<KivGstFaceLandmark>> found;
    SingleGraph graph(GRAPH_TYPE_SINGLE, true);
    graph.setVideoOutputFamily(VIDEO_OUTPUT_OPENGL);
    KivTestCaptureCard* card = addCard(graph);
    card->enableBeautyFaceFeature(true);
    card->enableBeautyFace(true);
    card->enableFaceEffect(true);
    card->enableFaceDetetection(true);
    // The direct connection runs the handler on the thread that emits, without needing an event
    // loop there; that is why it takes the lock.
    QObject::connect(card, &VideoCaptureSource::takeFaceLandMarkDetection, card,
                     [&](int, QList<KivGstFaceLandmark> faces) {
                         std::lock_guard<std::mutex> guard(lock);
                         found << faces;
                     }, Qt::DirectConnection);
    ASSERT_TRUE(graph.runGraph()) << qPrintable(KivTestEngine::logText().right(3000));
    GstElement* landmark = card->getFaceLandmarkElement();
    GstElement* beauty = card->getBeautyfaceElement();
    ASSERT_NE(landmark, nullptr);
    ASSERT_NE(beauty, nullptr);
    EXPECT_STREQ(G_OBJECT_TYPE_NAME(landmark), "GstFaceLandmark");
    EXPECT_STREQ(G_OBJECT_TYPE_NAME(beauty), "GstKivBeautyFace");
    QTemporaryDir models; // without the model there, the system's dlib model is taken
    graph.setResourceFolder(card->getId(), models.path());
    ASSERT_NE(device.appSource(), nullptr);
    // Declared after the device and the graph, so it is destroyed first and its thread is joined
    // while the appsrc still exists.
    FramePump pump(device.appSource(), frame);
    const auto withFace = [&] {
        std::lock_guard<std::mutex> guard(lock);
        // Exactly one face counts; reports with no face or with several are passed over and the
        // wait goes on.
        return std::any_of(found.begin(), found.end(), [](const auto& faces) { return faces.size() == 1; });
    };
    // Reading the face model takes a second alone, many more on a loaded machine.
    ASSERT_TRUE(KivTestEngine::waitFor(withFace, 60000)) << qPrintable(KivTestEngine::logText().right(3000));
    // As the last of these locals to be built apart from the copy below, the guard is released
    // before the pump and the graph are destroyed, so a report still on its way can take the lock.
    std::lock_guard<std::mutex> guard(lock);
    const auto faces = *std::find_if(found.begin(), found.end(), [](const auto& f) { return f.size() == 1; });
    EXPECT_EQ(faces.first().points.size(), KivGstFaceLandmark::kPointCount);
    // The face of the 512-pixel photograph sits near its upper middle.
    EXPECT_TRUE(QRect(60, 10, 160, 120).contains(faces.first().face)) << faces.first().face.x() << ","
                                                                       << faces.first().face.y();
    EXPECT_TRUE(graph.isGraphRunning());
}

// Without a preview nothing of the effect chain is built, even with effects on; a freeze stays.
TEST_F(SingleGraphTest, WithoutPreviewTheVideoTeeFollowsTheCaptureAndItsFreeze)
{
    TestDevice device(Stream::Raw);
    // The second argument is the preview switch; with false, mOutputTee is not made and the video
    // tee takes the capture directly.
    SingleGraph graph(GRAPH_TYPE_SINGLE, false);
    KivTestCaptureCard* card = addCard(graph);
    card->enableBeautyFaceFeature(true);
    card->enableBeautyFace(true);
    card->enableFreeze(true);
    ASSERT_TRUE(graph.runGraph());
    EXPECT_TRUE(graph.isGraphRunning());
    EXPECT_EQ(graph.element("kivfacelandmark"), nullptr);
    EXPECT_EQ(card->getBeautyfaceElement(), nullptr);
    EXPECT_EQ(graph.mOutputTee, nullptr);
    ASSERT_NE(graph.mVideoTee, nullptr);
    // The freeze sits between the decoded picture and the video tee.
    ASSERT_NE(card->getFreezeElement(), nullptr);
    GstPad* decoded = gst_element_get_static_pad(card->getDecodeOutputElement(), "src");
    // Walking from src pad to next element proves the order decoded picture, freeze, video tee,
    // and that nothing sits between them.
    GstElement* freeze = KivGstBaseGraph::getNextElementBySrcPad(decoded);
    gst_object_unref(decoded);
    EXPECT_EQ(freeze, card->getFreezeElement());
    GstPad* frozen = gst_element_get_static_pad(card->getFreezeElement(), "src");
    GstElement* feeder = KivGstBaseGraph::getNextElementBySrcPad(frozen);
    gst_object_unref(frozen);
    EXPECT_EQ(feeder, graph.mVideoTee);
    // Each walked element came with a reference of its own; they are released here, after the
    // pointers were compared, and a null is skipped.
    for (GstElement* element : {freeze, feeder}) {
        if (element)
            gst_object_unref(element);
    }
}

// An RT62 card asked through its driver: its HDR input gets the tone-mapping branch, its SDR input not.
TEST_F(SingleGraphTest, TheCardsOwnHdrAnswerChoosesTheBranch)
{
    // A capture source that has its device path from construction on, so the graph can ask the
    // driver behind it when it builds.
    class DeviceCard : public VideoCaptureSource {
    public:
        explicit DeviceCard(int id) : VideoCaptureSource(id, false, true, false)
        {
            setDevicePath(QStringLiteral("1&&0&&3419&&1&&5"));
        }
    };
    QTemporaryDir config;
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // Points the configuration directory at an empty temporary one for the length of the test; the
    // earlier value is put back at the end.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    FakeKivoTransportFactory driver;
    // Packs a number as its four bytes in the machine's own order; five of them joined make the
    // 20-byte block inserted below.
    const auto word = [](uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), sizeof(v)); };
    driver.driver->blocks.insert(19, word(2) + word(30) + word(320) + word(240) + word(1));
    driver.driver->blocks.insert(38, word(10));
    TestDevice device(Stream::Raw);
    for (const bool hdr : {true, false}) {
        // Inserting under the same key replaces the answer of the round before; the new graph
        // below is built after that and so sees the new one.
        driver.driver->blocks.insert(44, word(hdr ? 1 : 0));
        SingleGraph graph(GRAPH_TYPE_SINGLE, true);
        auto* card = graph.attach<DeviceCard>(SOURCE_TYPE_VIDEO_CAPTURE);
        card->setProperty(QSize(320, 240), VIDEO_FORMAT_P010_10LE, KivGstFrameRate(30, 1));
        GstElement* video = nullptr;
        GstElement* audio = nullptr;
        ASSERT_TRUE(graph.build(&video, &audio)) << hdr;
        // Both the tee and the shader must follow the answer: present in the first round, absent
        // in the second.
        EXPECT_EQ(graph.hdrTee != nullptr, hdr);
        EXPECT_EQ(graph.element("glshader") != nullptr, hdr);
    }
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

// An HDR card is tone-mapped for the preview and SDR encoders; HDR encoders get the tee before.
TEST_F(SingleGraphTest, HdrCardIsToneMappedAndLendsItsTeeToHdrEncoders)
{
    TestDevice device(Stream::Raw);
    SingleGraph graph(GRAPH_TYPE_SINGLE, true);
    addCard(graph, KivGstDevice::PRODUCT_RT62, true);
    // Before build there is no HDR tee, so asking for its pad gives null and a log line.
    GstPad* none = graph.getVideoTeeSrcPad(VIDEO_FORMAT_NV12, true);
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains("hdr tee not found"));

    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    ASSERT_TRUE(graph.build(&video, &audio));
    ASSERT_NE(graph.hdrTee, nullptr);
    EXPECT_EQ(graph.mOutputTee, nullptr);
    // The tone-mapping branch ends in a capsfilter and has no output tee, so this filter is the
    // open end that gets linked to the sink.
    EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(video)), "capsfilter");
    GstElement* shader = graph.element("glshader");
    ASSERT_NE(shader, nullptr);
    GstStructure* uniforms = nullptr;
    g_object_get(shader, "uniforms", &uniforms, nullptr);
    float luminance = 0;
    ASSERT_NE(uniforms, nullptr);
    // The value is read with its exact type, float; a uniform stored under another type would make
    // the lookup fail.
    EXPECT_TRUE(gst_structure_get(uniforms, "u_maxLuminance", G_TYPE_FLOAT, &luminance, nullptr));
    EXPECT_FLOAT_EQ(luminance, 3000.0f);
    gst_structure_free(uniforms);

    // The info is refreshed first, then fetched into an object that the caller has to delete.
    graph.updateSourceInfo();
    KivGstSourceInfo* info = nullptr;
    graph.getGraphVideoSourceInfo(&info);
    ASSERT_NE(info, nullptr);
    // RGBA is the format on the tone-mapped side, so the reported info describes what the preview
    // gets, at the card's unchanged size.
    EXPECT_EQ(info->getVideoFormat(), VIDEO_FORMAT_RGBA);
    EXPECT_EQ(info->getSize(), QSize(320, 240));
    delete info;

    GstPad* hdrPad = graph.getVideoTeeSrcPad(VIDEO_FORMAT_NV12, true);
    ASSERT_NE(hdrPad, nullptr);
    EXPECT_EQ(GST_OBJECT_PARENT(hdrPad), GST_OBJECT(graph.hdrTee));
    // Releasing detaches the requested pad from the tee; the unref then drops the reference the
    // caller still holds.
    gst_element_release_request_pad(graph.hdrTee, hdrPad);
    gst_object_unref(hdrPad);

    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    // A fakesink emits its handoff signal only when this is switched on.
    g_object_set(sink, "signal-handoffs", TRUE, nullptr);
    int frames = 0;
    g_signal_connect(sink, "handoff", G_CALLBACK(+[](GstElement*, GstBuffer*, GstPad*, gpointer count) {
                         // The plus sign turns the lambda into a plain C callback, which cannot
                         // capture, so the counter travels as the user-data pointer.
                         ++*static_cast<int*>(count);
                     }), &frames);
    gst_bin_add(GST_BIN(graph.getPipeline()), sink);
    ASSERT_TRUE(gst_element_link(video, sink));
    gst_element_set_state(graph.getPipeline(), GST_STATE_PLAYING);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return frames > 5; }, 5000));
    // The counter is a local that dies before the graph does; stopping here ends the handoffs
    // while it still exists. The expectation above is not fatal, so this line is reached even when
    // too few frames came.
    KivGst::stopPipeline(graph.getPipeline());
}

// The answer depends on the card's product number: of the numbers tried, 0, 9, 19, 20 and 21 are
// left alone and the others are regularised. The remaining cases put a film in front of a card,
// which gives true, and ask a graph without sources, which gives false.
TEST_F(SingleGraphTest, TimestampRegularisationByModelAndSource)
{
    const struct {
        int product;
        bool regularised;
    } table[] = {{0, false},  {1, true},  {8, true},  {9, false},  {10, true}, {18, true},
                 {19, false}, {20, false}, {21, false}, {22, true}, {30, true}};
    // Each row gets a graph of its own, since a second card would otherwise join the first and
    // blur which product was asked.
    for (const auto& row : table) {
        SingleGraph graph(GRAPH_TYPE_SINGLE, true);
        addCard(graph, KivGstDevice::PRODUCT(row.product));
        EXPECT_EQ(graph.doPerfectTime(), row.regularised) << "product " << row.product;
    }
    QList<int> started;
    SingleGraph film(GRAPH_TYPE_SINGLE, true);
    film.attach<KivTestMediaSource>(SOURCE_TYPE_FILM, SOURCE_TYPE_FILM, &started);
    addCard(film, KivGstDevice::PRODUCT_RM22);
    EXPECT_TRUE(film.doPerfectTime());
    SingleGraph empty(GRAPH_TYPE_SINGLE, true);
    EXPECT_FALSE(empty.doPerfectTime());
}

// An avatar source listed first leaves the graph without video; the audio branch still builds.
TEST_F(SingleGraphTest, AvatarFirstMeansNoVideoAndTheAudioBranchIsAtMostOneInput)
{
    TestDevice device(Stream::Raw);
    QList<int> started;
    SingleGraph graph(GRAPH_TYPE_SINGLE, true);
    graph.attach<KivTestMediaSource>(SOURCE_TYPE_AVATAR, SOURCE_TYPE_AVATAR, &started);
    addCard(graph);
    graph.attach<KivTestToneSource>(SOURCE_TYPE_AUDIO_CAPTURE);
    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    // The build succeeds although the video end stays null: the refused avatar is logged and is no
    // failure, and the card listed after it does not step in.
    ASSERT_TRUE(graph.build(&video, &audio));
    EXPECT_TRUE(KivTestEngine::logText().contains("Avatar source is not supported."));
    EXPECT_EQ(video, nullptr);
    EXPECT_NE(audio, nullptr);

    SingleGraph silent(GRAPH_TYPE_SINGLE, true);
    // A graph with no sources at all builds as well and only logs that audio is missing.
    ASSERT_TRUE(silent.build(&video, &audio));
    EXPECT_TRUE(KivTestEngine::logText().contains("There is no audio source"));

    SingleGraph twice(GRAPH_TYPE_SINGLE, true);
    twice.attach<KivTestToneSource>(SOURCE_TYPE_AUDIO_CAPTURE);
    twice.attach<KivTestToneSource>(SOURCE_TYPE_AUDIO_CAPTURE);
    audio = nullptr;
    // Two audio sources are an error and not a shortage: here build itself returns false.
    EXPECT_FALSE(twice.build(&video, &audio));
    EXPECT_TRUE(KivTestEngine::logText().contains("audio source size more than one"));
}

TEST_F(SingleGraphTest, FilmsPlayAutomaticallyAndARunningGraphRefusesNewSources)
{
    SingleGraph graph(GRAPH_TYPE_SINGLE, false);
    bool autoPlay = false;
    // The flag goes in as false and comes back as true: the call overrides the caller's wish and
    // logs that it did.
    graph.checkFilmSourceParam(autoPlay);
    EXPECT_TRUE(autoPlay);
    EXPECT_TRUE(KivTestEngine::logText().contains("single film mode only supports auto play"));

    TestDevice device(Stream::Raw);
    addCard(graph);
    ASSERT_TRUE(graph.runGraph());
    // Creating a source on a running graph still works and gives a valid id; only joining it to
    // the pipeline is refused.
    const int late = graph.createVideoTestSourceSync(VIDEO_PATTERN_SNOW, QSize(320, 240),
                                                     KivGstFrameRate(30, 1));
    ASSERT_GE(late, 0);
    EXPECT_FALSE(graph.addSourceToGraphSync(late));
    EXPECT_EQ(graph.getSourceFromGraph(late), nullptr);
    // Id 0 is the card added above; the running graph refuses to let it go, and the lookup below
    // shows that it is still in place.
    EXPECT_FALSE(graph.removeSourceFromGraphSync(0));
    EXPECT_NE(graph.getSourceFromGraph(0), nullptr);
}
