/*
 * The tests here build a single-source graph that places a capture on a canvas through Vulkan or
 * OpenGL, then check the elements it is made of and the properties they end up with. A test picks
 * the output family, attaches a capture card, then builds the graph and reads `transformation` for
 * the placement and `gpuUpload` for the point behind which live effects go in. Effects are first
 * enabled on the card and then brought into the running branch by a matching switch call on the
 * graph. Most checks compare neighbours in the branch, so the order of elements counts as much as
 * their presence. The keystone table at the end starts and stops the graph through its own run and
 * stop calls instead.
 */
#include "../SingleGraphFixture.h"

#include "../../effects/KivTestPropertyElement.h"

#include "KivTestBufferCount.h"
#include "KivTestPadProbe.h"
#include "../KivTestSources.h"
#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstPipelineStop.h"
#include "core/param/KivGstSourceInfo.h"
#include "graph/variants/KivGstSingleOverlayGraph.h"
#include "effects/KivGstAutoFramingParam.h"
#include "effects/KivGstBgRemovalRtxParam.h"
#include "effects/KivGstKeystoneCorrectionParam.h"

#include <QElapsedTimer>

#include <climits>
#include <cmath>
#include <functional>

using CaptureTestElements::Stream;
using CaptureTestElements::TestDevice;
using ZuririVEV::KivGstBackground;

namespace {
// The using declarations make inherited members public, so the tests can call the canvas setters
// and compare the branch's own element pointers without any change to the graph class.
class OverlayGraph : public KivTestOpenGraph<ZuririVEV::Graph::KivGstSingleOverlayGraph> {
public:
    using KivTestOpenGraph::KivTestOpenGraph;
    using KivGstSingleOverlayGraph::getVideoMixerBackgroundSetting;
    using KivGstSingleOverlayGraph::gpuUpload;
    using KivGstSingleOverlayGraph::setShowGrid;
    using KivGstSingleOverlayGraph::setVideoMixerBackground;
    using KivGstSingleOverlayGraph::transformation;
};

// The expected shares depend on this size: with `placement()`, a width of 320 gives the scale 320
// / 640 = 0.5. A different canvas needs new expected values in the placement tests.
const QSize kCanvas(640, 360);

int intOf(GstElement* element, const char* name)
{
    // `g_object_get` leaves the variable alone when the element has no such property, so a missing
    // property reads as 0. Expecting 0 through this helper therefore proves little; the callers
    // expect other values.
    int value = 0;
    g_object_get(element, name, &value, nullptr);
    return value;
}

// The element right behind another one in the branch; null at its end.
GstElement* nextAfter(GstElement* element)
{
    // Both lookups hand out a reference that has to be released here. Without a "src" pad the
    // result is null.
    GstPad* src = gst_element_get_static_pad(element, "src");
    GstElement* next = src ? KivGstBaseGraph::getNextElementBySrcPad(src) : nullptr;
    if (src)
        gst_object_unref(src);
    // The reference is dropped before the pointer is returned, so the caller owns nothing and must
    // not unref it. The pointer is good for identity checks while the pipeline still holds the
    // element.
    if (next)
        gst_object_unref(next);
    return next;
}

float floatOf(GstElement* element, const char* name)
{
    // The variable's type must match the property, because `g_object_get` writes through an
    // untyped pointer. A double property read this way would write eight bytes into a four-byte
    // variable.
    float value = 0;
    g_object_get(element, name, &value, nullptr);
    return value;
}

// A valid placement that covers half the canvas each way, at the left edge and centred vertically:
// (360 - 180) / 2 = 90. The uneven crop values, 4 and 8, make a mix-up of top and left visible.
KivGstOverlayParam placement()
{
    KivGstOverlayParam param;
    param.x = 0;
    param.y = 90;
    param.width = 320;
    param.height = 180;
    param.rotate = KivGstOverlayParam::SOURCE_ROTATE_90;
    param.flip = KivGstOverlayParam::SOURCE_FLIP_HORIZONTAL;
    param.alpha = 0.5;
    param.crop.top = 4;
    param.crop.left = 8;
    return param;
}
} // namespace

// Vulkan places the source in pixels with crop, turn and opacity; the picture leaves the branch
// at the canvas size in Vulkan memory.
TEST_F(SingleGraphTest, OverlayGraphPlacesItsSourceOnTheVulkanCanvasAndPlays)
{
    // Declared before the graph, the device is destroyed after it.
    TestDevice device(Stream::Raw);
    OverlayGraph graph(kCanvas, true);
    graph.setVideoOutputFamily(VIDEO_OUTPUT_VULKAN);
    KivTestCaptureCard* card = addCard(graph);
    // In this state the background is refused while the keystone values are accepted. The latter
    // are set before `build()`, so finding them on the element later shows that they were kept
    // until it existed.
    EXPECT_FALSE(graph.setVideoMixerBackground(KivGstBackground()));
    EXPECT_TRUE(graph.updateKeystoneCorrection(card->getId(), 0.25f, -0.5f));

    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    ASSERT_TRUE(graph.build(&video, &audio));
    ASSERT_NE(graph.transformation, nullptr);
    // The card's rotate element and the graph's transformation are one and the same element, so
    // turning and placing do not take two separate steps in the branch.
    EXPECT_EQ(card->getRotateElement(), graph.transformation);
    EXPECT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(floatOf(graph.transformation, "keystone-correction-horizontal"), 0.25f);
    EXPECT_FLOAT_EQ(floatOf(graph.transformation, "keystone-correction-vertical"), -0.5f);
    // The graph fills this pointer with an object that the caller has to delete.
    KivGstSourceInfo* info = nullptr;
    graph.getGraphVideoSourceInfo(&info);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getSize(), kCanvas);
    EXPECT_EQ(info->getVideoFormat(), VIDEO_FORMAT_BGRA);
    delete info;

    // The placement is set on the built branch. The checks below read it from the element's
    // properties and, for the top crop, back from the graph.
    ASSERT_TRUE(graph.setOverlayInfo(card->getId(), placement()));
    EXPECT_EQ(intOf(graph.transformation, "flip-method"), 2002);
    EXPECT_EQ(intOf(graph.transformation, "ypos"), 90);
    EXPECT_EQ(intOf(graph.transformation, "width"), 320);
    EXPECT_EQ(intOf(graph.transformation, "crop-left"), 8);
    // Opacity is a double property here, so it is read into a double and not through `floatOf`.
    double alpha = 0;
    g_object_get(graph.transformation, "alpha", &alpha, nullptr);
    EXPECT_DOUBLE_EQ(alpha, 0.5);
    EXPECT_EQ(graph.getOverlayInfo(card->getId()).crop.top, 4);

    GstElement* download = gst_element_factory_make("vulkandownload", nullptr);
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    // The bin takes over the new elements, so they need no unref here. They must be in the
    // pipeline before they are linked, since elements can only be linked within a common parent.
    gst_bin_add_many(GST_BIN(graph.getPipeline()), download, sink, nullptr);
    ASSERT_TRUE(gst_element_link_many(video, download, sink, nullptr));
    gst_element_set_state(graph.getPipeline(), GST_STATE_PLAYING);
    GstCaps* caps = nullptr;
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        GstPad* pad = gst_element_get_static_pad(sink, "sink");
        // The caps stay null until the stream has been negotiated, hence the polling. Each
        // non-null answer is a new reference; the wait ends at the first one, so a single unref
        // below is enough.
        caps = gst_pad_get_current_caps(pad);
        gst_object_unref(pad);
        return caps != nullptr;
    }));
    GstStructure* structure = gst_caps_get_structure(caps, 0);
    int width = 0;
    int height = 0;
    gst_structure_get_int(structure, "width", &width);
    gst_structure_get_int(structure, "height", &height);
    EXPECT_EQ(QSize(width, height), kCanvas);
    gst_caps_unref(caps);
    KivGst::stopPipeline(graph.getPipeline());
}

// OpenGL moves and scales in shares of the canvas; the canvas settings reach the element.
TEST_F(SingleGraphTest, OverlayGraphPlacementBackgroundAndGridOnOpenGl)
{
    TestDevice device(Stream::Raw);
    OverlayGraph graph(kCanvas, true);
    graph.setVideoOutputFamily(VIDEO_OUTPUT_OPENGL);
    KivTestCaptureCard* card = addCard(graph);
    // This source has a real id in the graph but carries sound, which makes it a second kind of id
    // that cannot be placed.
    auto* tone = graph.attach<KivTestToneSource>(SOURCE_TYPE_AUDIO_CAPTURE);
    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    ASSERT_TRUE(graph.build(&video, &audio));
    ASSERT_NE(graph.transformation, nullptr);

    ASSERT_TRUE(graph.setOverlayInfo(card->getId(), placement()));
    // OpenGL works with shares measured from the canvas centre. Horizontally the picture's centre
    // is at 0 + 320 / 2 = 160, and 160 / 640 - 0.5 = -0.25. Vertically it is at 90 + 180 / 2 =
    // 180, and 180 / 360 - 0.5 = 0.
    EXPECT_FLOAT_EQ(floatOf(graph.transformation, "scale-x"), 0.5f);
    EXPECT_FLOAT_EQ(floatOf(graph.transformation, "translation-x"), -0.25f);
    EXPECT_FLOAT_EQ(floatOf(graph.transformation, "translation-y"), 0.0f);

    // Kept to show that refused calls leave the stored placement as it was.
    const KivGstOverlayParam before = graph.getOverlayInfo(card->getId());
    // The audio source's id and an id that is expected to belong to no source are refused alike,
    // and the log names the id each time.
    for (int id : {tone->getId(), 99}) {
        EXPECT_FALSE(graph.setOverlayInfo(id, KivGstOverlayParam()));
        EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Invalid source ID %1").arg(id)));
    }
    EXPECT_EQ(graph.getOverlayInfo(card->getId()).width, before.width);
    // Places the canvas cannot draw are refused, and the source keeps its place on the canvas.
    const auto placedWith = [](auto change) {
        // Each row starts from the valid placement and changes one field, so a refusal can only
        // come from that field.
        KivGstOverlayParam param = placement();
        change(param);
        return param;
    };
    // The rows cover a negative size, an oversized one, the lowest int, NaN and a negative crop.
    // NaN needs its own row because every ordered comparison with it is false: a test such as
    // "below 0 or above 1" lets it through.
    const struct {
        const char* what;
        KivGstOverlayParam param;
    } unplaceable[] = {
        {"width -1", placedWith([](KivGstOverlayParam& p) { p.width = -1; })},
        {"height 100000", placedWith([](KivGstOverlayParam& p) { p.height = 100000; })},
        {"x INT_MIN", placedWith([](KivGstOverlayParam& p) { p.x = INT_MIN; })},
        {"alpha NaN", placedWith([](KivGstOverlayParam& p) { p.alpha = std::nan(""); })},
        {"crop -100", placedWith([](KivGstOverlayParam& p) { p.crop.left = -100; })},
    };
    for (const auto& row : unplaceable) {
        // A refusal has to hold in three places: the return value, the stored placement and the
        // element itself. A value written to the element before the check would show up in the
        // last one.
        EXPECT_FALSE(graph.setOverlayInfo(card->getId(), row.param)) << row.what;
        EXPECT_EQ(graph.getOverlayInfo(card->getId()).width, before.width) << row.what;
        EXPECT_FLOAT_EQ(floatOf(graph.transformation, "scale-x"), 0.5f) << row.what;
    }

    KivGstBackground background;
    background.color = KivGstBackground::COLOR_CUSTOM;
    background.customColor = QColor(255, 0, 0);
    ASSERT_TRUE(graph.setVideoMixerBackground(background));
    // The property takes the element's own number for the colour kind, so the expected value goes
    // through the same helper mapping. The actual colour travels separately in the structure read
    // next.
    EXPECT_EQ(intOf(graph.transformation, "background"), GraphHelper::getBackgroundColorValue(background.color));
    GstStructure* colours = nullptr;
    // Reading a structure property returns a copy that the caller must free.
    g_object_get(graph.transformation, "custom-colors", &colours, nullptr);
    ASSERT_NE(colours, nullptr);
    double red = 0;
    gst_structure_get_double(colours, "red", &red);
    // The structure holds colour parts as shares of 1, so the 8-bit value 255 arrives as 255 / 255
    // = 1.0.
    EXPECT_DOUBLE_EQ(red, 1.0);
    gst_structure_free(colours);
    KivGstBackground stored;
    ASSERT_TRUE(graph.getVideoMixerBackgroundSetting(stored));
    EXPECT_EQ(stored.color, KivGstBackground::COLOR_CUSTOM);

    EXPECT_TRUE(graph.setShowGrid(true));
    GstStructure* grid = nullptr;
    g_object_get(graph.transformation, "draw-grid", &grid, nullptr);
    ASSERT_NE(grid, nullptr);
    // The field types differ: the switch is an int, the line count a float. A structure lookup
    // with the wrong type fails and leaves the variable at 0, which the checks below would report.
    int enabled = 0;
    float lines = 0;
    gst_structure_get_int(grid, "enable", &enabled);
    gst_structure_get(grid, "h_grid_number", G_TYPE_FLOAT, &lines, nullptr);
    EXPECT_EQ(enabled, 1);
    EXPECT_FLOAT_EQ(lines, 6.0f);
    gst_structure_free(grid);
}

// The beauty face sits right behind the upload bin and comes and goes while the graph runs.
TEST_F(SingleGraphTest, OverlayGraphTakesTheBeautyFaceBehindTheUploadWhileRunning)
{
    TestDevice device(Stream::Raw);
    OverlayGraph graph(kCanvas, true);
    graph.setVideoOutputFamily(VIDEO_OUTPUT_OPENGL);
    KivTestCaptureCard* card = addCard(graph);
    // This only makes the feature available. The effect itself is still off, which is why the
    // built graph has no beauty-face element yet.
    card->enableBeautyFaceFeature(true);
    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    ASSERT_TRUE(graph.build(&video, &audio));
    ASSERT_NE(graph.gpuUpload, nullptr);
    EXPECT_EQ(card->getBeautyfaceElement(), nullptr);
    ASSERT_TRUE(playIntoFakeSinks(graph.getPipeline(), video, audio, "gldownload"));

    // The card records the wish and the graph carries it out; the element appears only after the
    // second call. Switching off below follows the same two steps.
    card->enableBeautyFace(true);
    graph.switchBeautyFace(card);
    GstElement* beauty = card->getBeautyfaceElement();
    ASSERT_NE(beauty, nullptr);
    GstPad* uploadSrc = gst_element_get_static_pad(graph.gpuUpload, "src");
    GstElement* next = KivGstBaseGraph::getNextElementBySrcPad(uploadSrc);
    gst_object_unref(uploadSrc);
    EXPECT_EQ(next, beauty);
    if (next)
        gst_object_unref(next);

    card->enableBeautyFace(false);
    graph.switchBeautyFace(card);
    EXPECT_EQ(card->getBeautyfaceElement(), nullptr);
    // Asking the graph by factory name as well shows that the element has left the pipeline and
    // was not merely forgotten by the card.
    EXPECT_EQ(graph.element("kivbeautyface"), nullptr);
    KivGst::stopPipeline(graph.getPipeline());
}

// Effects switched on before the start are built behind the upload and get their folders; a beauty
// face switched on while running then goes behind an active removal, and behind the upload else.
TEST_F(SingleGraphTest, OverlayGraphBuildsEarlyEffectsAndALiveBeautyFaceFollowsTheRemoval)
{
    // The cards are given pointers to these parameters. Declared outside the loop, they outlive
    // every graph built in it.
    ZuririVEV::KivGstBgRemovalRtxParam rtx;
    ZuririVEV::KivGstAutoFramingVaDedIraParam framing;
    // One effect per case: how to switch it on, how to find the bin or element the card holds for
    // it, and what must have been set on its core. `folderSet` is the expected record in the form
    // "property=value".
    struct Case {
        const char* name;
        const char* coreFactory;
        std::function<void(KivTestCaptureCard*)> switchOn;
        std::function<GstElement*(KivTestCaptureCard*)> effectOf;
        const char* folderSet;
        // Says which neighbour the live beauty face must follow: the effect when true, the upload
        // when false. In the second case it ends up between the upload and the effect.
        bool beautyBehindEffect;
    };
    const Case cases[] = {
        {"RTX removal", "kivbackgroundremove",
         [&](KivTestCaptureCard* card) {
             card->setRtxBackgroundRemovalModelFolder(QStringLiteral("/opt/models/rtx"));
             card->enableRemoveBackground(&rtx);
         },
         [](KivTestCaptureCard* card) { return card->getRemoveBgElement(); }, "background-remove-model=/opt/models/rtx",
         true},
        {"VaDedIra auto framing", "kivxeexpvex",
         [&](KivTestCaptureCard* card) {
             card->setVaDedIraCacheFolder(QStringLiteral("/opt/cache/vadedira"));
             card->enableAutoFraming(&framing);
         },
         [](KivTestCaptureCard* card) { return card->getAutoFramingElement(); }, "cache-folder=/opt/cache/vadedira",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KivTestPropertyElement::registerElement(c.coreFactory);
        TestDevice device(Stream::Raw);
        OverlayGraph graph(kCanvas, true);
        graph.setVideoOutputFamily(VIDEO_OUTPUT_OPENGL);
        KivTestCaptureCard* card = addCard(graph);
        card->enableBeautyFaceFeature(true);
        // The folder and the effect are both set before `build()`, so the branch is built with the
        // effect in place instead of being changed later.
        c.switchOn(card);
        GstElement* video = nullptr;
        GstElement* audio = nullptr;
        ASSERT_TRUE(graph.build(&video, &audio));
        GstElement* effect = c.effectOf(card);
        ASSERT_NE(effect, nullptr) << KivTestEngine::logText().right(3000).toStdString();
        EXPECT_EQ(nextAfter(graph.gpuUpload), effect);
        // The effect is what sits in the branch; the core is looked up inside it by factory name,
        // because the folder property is set there.
        GstElement* core = KivTestPropertyElement::findIn(effect, c.coreFactory);
        ASSERT_NE(core, nullptr);
        EXPECT_TRUE(KivTestPropertyElement::recordedSets(core).contains(QLatin1String(c.folderSet)))
            << KivTestPropertyElement::recordedSets(core).join(' ').toStdString();
        ASSERT_TRUE(playIntoFakeSinks(graph.getPipeline(), video, audio, "gldownload"));

        card->enableBeautyFace(true);
        graph.switchBeautyFace(card);
        GstElement* beauty = card->getBeautyfaceElement();
        ASSERT_NE(beauty, nullptr);
        // The effect was right behind the upload before playback. For auto framing the beauty face
        // now has to take that place, for the removal it must leave it untouched.
        EXPECT_EQ(nextAfter(c.beautyBehindEffect ? effect : graph.gpuUpload), beauty);
        KivGst::stopPipeline(graph.getPipeline());
    }
}

// A perspective keystone goes in behind the upload of the running branch and out again; an RTX
// removal, which this system cannot build, is reported and leaves the gate free.
TEST_F(SingleGraphTest, OverlayGraphTakesThePerspectiveKeystoneLiveAndReportsRtx)
{
    // No plug-in here gives the removal element. A stand-in registered by an earlier test of this
    // program stays for the program's life (a factory cannot be taken back safely).
    if (GstElementFactory* standIn = gst_element_factory_find("kivbackgroundremove")) {
        gst_object_unref(standIn);
        GTEST_SKIP() << "an earlier test of this program registered a background removal element: run this test alone";
    }
    TestDevice device(Stream::Raw);
    OverlayGraph graph(kCanvas, true);
    graph.setVideoOutputFamily(VIDEO_OUTPUT_OPENGL);
    KivTestCaptureCard* card = addCard(graph);
    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    ASSERT_TRUE(graph.build(&video, &audio));
    ASSERT_NE(graph.gpuUpload, nullptr);
    ASSERT_TRUE(playIntoFakeSinks(graph.getPipeline(), video, audio, "gldownload"));
    // The neighbour is looked up anew on each call, since the branch changes between the checks.
    auto nextAfterUpload = [&] {
        GstPad* uploadSrc = gst_element_get_static_pad(graph.gpuUpload, "src");
        GstElement* next = KivGstBaseGraph::getNextElementBySrcPad(uploadSrc);
        gst_object_unref(uploadSrc);
        if (next)
            gst_object_unref(next);
        return next;
    };
    // The neighbour before any change is the reference: once the keystone is out again, and after
    // the failed removal, the upload must lead straight to this element.
    GstElement* before = nextAfterUpload();

    // The corners run top left, top right, bottom left, bottom right. Against the 320 x 240
    // rectangle, the top edge is drawn in by 8 at both ends (8 and 312), and the right edge by 4
    // at both ends (4 and 236).
    const ZuririVEV::KivGstQuad corners{{8, 0}, {312, 4}, {0, 240}, {320, 236}};
    graph.switchKeystone(card, new ZuririVEV::KivGstKeystoneCorrectionPerspectiveParam(corners, QRect(0, 0, 320, 240)));
    GstElement* keystone = card->getKeystone();
    ASSERT_NE(keystone, nullptr);
    EXPECT_EQ(nextAfterUpload(), keystone);
    ASSERT_NE(card->getKeystoneCorrectionParam(), nullptr);

    // A null parameter means removal: the element, the stored parameter and the changed link all
    // have to go.
    graph.switchKeystone(card, nullptr);
    EXPECT_EQ(card->getKeystone(), nullptr);
    EXPECT_EQ(card->getKeystoneCorrectionParam(), nullptr);
    EXPECT_EQ(nextAfterUpload(), before);

    ZuririVEV::KivGstBgRemovalRtxParam rtx;
    card->enableRemoveBackground(&rtx);
    graph.switchRemoveBackground(card);
    EXPECT_EQ(card->getRemoveBgElement(), nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create background removal bin"));
    // The failed switch must have given back its permit. If it kept it, later live changes would
    // find the gate taken.
    EXPECT_EQ(graph.mElementChangeLock.available(), 1);
    EXPECT_EQ(nextAfterUpload(), before);
    KivGst::stopPipeline(graph.getPipeline());
}

// A branch that never becomes idle (here: held at its sink) gives up the insertion; the source is
// then left without a beauty-face element, not with a dead one.
TEST_F(SingleGraphTest, BeautyFaceThatCouldNotBeInsertedIsForgotten)
{
    TestDevice device(Stream::Raw);
    OverlayGraph graph(kCanvas, true);
    graph.setVideoOutputFamily(VIDEO_OUTPUT_OPENGL);
    // Limits the wait for an idle branch, which cannot succeed here, so that both attempts end
    // soon.
    graph.setElementChangeTimeout(300);
    KivTestCaptureCard* card = addCard(graph);
    card->enableBeautyFaceFeature(true);
    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    ASSERT_TRUE(graph.build(&video, &audio));
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    gst_bin_add(GST_BIN(graph.getPipeline()), sink);
    ASSERT_TRUE(gst_element_link(video, sink));
    // The sink takes no frame: a sink left waiting in preroll may still be set playing by a
    // pipeline that starts while it prerolls.
    const KivTestPadProbe held(sink, "sink", GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCK | GST_PAD_PROBE_TYPE_BUFFER),
                               [](GstPadProbeInfo*) { return GST_PAD_PROBE_OK; });
    ASSERT_TRUE(held.attached());
    gst_element_set_state(graph.getPipeline(), GST_STATE_PLAYING);
    // The branch is held once its frames have filled what lies between the insertion's place and
    // the held sink: frames stop passing there. Before, the place is idle between frames and
    // takes the element at once.
    KivTestBufferCount passed(card->getFaceLandmarkElement(), "src");
    ASSERT_TRUE(passed.attached());
    // Starting at -1 makes the first poll differ even from a count of 0, so the timer is started
    // before its elapsed time is first read.
    int seen = -1;
    QElapsedTimer unchanged;
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        // Each new frame restarts the timer. If the count goes 0, 3, 7 and then stays at 7, the
        // wait ends once 7 has stood for more than 1000 ms. Requiring a count above 0 keeps a
        // branch that has not started yet from passing as a held one.
        if (passed.count() != seen) {
            seen = passed.count();
            unchanged.start();
        }
        return seen > 0 && unchanged.elapsed() > 1000;
    }, 60000)) << passed.count();

    card->enableBeautyFace(true);
    // The second attempt shows that the first failure left nothing behind: it must run to its end
    // as well and again leave the card without an element.
    for (int attempt = 0; attempt < 2; ++attempt) {
        graph.switchBeautyFace(card);
        EXPECT_EQ(card->getBeautyfaceElement(), nullptr) << "attempt " << attempt;
    }
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to reconnect beautyface"));
    KivGst::stopPipeline(graph.getPipeline());
}

// A capture already in the mixer format is only uploaded; any other is converted on the GPU too.
TEST_F(SingleGraphTest, GpuUploadConvertsOnlyWhatIsNotInTheMixerFormat)
{
    TestDevice device(Stream::Raw);
    // The list comparison depends on order, so the names stand in the order in which `factoriesIn`
    // returns them, with the upload last.
    const struct {
        VIDEO_OUTPUT output;
        VIDEO_FORMAT capture;
        QStringList factories;
    } table[] = {
        {VIDEO_OUTPUT_VULKAN, VIDEO_FORMAT_BGRA, {"vulkanupload"}},
        {VIDEO_OUTPUT_VULKAN, VIDEO_FORMAT_NV12, {"capsfilter", "vulkancolorconvert", "vulkanupload"}},
        {VIDEO_OUTPUT_OPENGL, VIDEO_FORMAT_NV12, {"capsfilter", "glcolorconvert", "glupload"}},
    };
    for (const auto& row : table) {
        OverlayGraph graph(kCanvas, true);
        graph.setVideoOutputFamily(row.output);
        addCard(graph, KivGstDevice::PRODUCT_NONE, false, row.capture);
        GstElement* video = nullptr;
        GstElement* audio = nullptr;
        ASSERT_TRUE(graph.build(&video, &audio));
        ASSERT_NE(graph.gpuUpload, nullptr);
        // The upload is a lone element when nothing has to be converted and a bin otherwise. A
        // lone element has no children to list, so its own factory name makes up the list.
        const QStringList made = GST_IS_BIN(graph.gpuUpload)
                                     ? factoriesIn(graph.gpuUpload)
                                     : QStringList{GST_OBJECT_NAME(gst_element_get_factory(graph.gpuUpload))};
        EXPECT_EQ(made, row.factories) << "output " << row.output << " format " << row.capture;
    }
}

namespace {
// What a running overlay branch holds of the keystone: the element, where it sits, and what the
// graph answers about it.
struct KeystoneSeen {
    GstElement* element = nullptr;
    GstElement* upstream = nullptr;
    bool enabled = false;
};

// Takes one snapshot per call, so the states before and after disabling can be compared. Without a
// keystone element, both pointers stay null.
KeystoneSeen keystoneOf(OverlayGraph& graph, Source* card)
{
    KeystoneSeen seen;
    seen.element = card->getKeystone();
    if (seen.element) {
        // The reference is released at once; the pointer serves only for comparison with
        // `gpuUpload`.
        seen.upstream = GraphHelper::getBeforeElement(seen.element);
        if (seen.upstream)
            gst_object_unref(seen.upstream);
    }
    ZuririVEV::KEYSTONE_CORRECTION_TYPE type{};
    // The status query has to succeed in either state; only the flag it fills in differs. The type
    // is required by the call but not checked.
    EXPECT_TRUE(graph.getKeystoneCorrectionStatus(card->getId(), seen.enabled, type));
    return seen;
}
} // namespace

// A perspective keystone set before the start is built into the branch when the graph starts,
// one set while it runs goes in live; either sits right behind the upload and leaves again when
// disabled, and the status always tells what the branch holds.
TEST_F(SingleGraphTest, OverlayGraphKeystoneTable)
{
    TestDevice device(Stream::Raw);
    // Each output family is run with both timings and must end with the same kind of element in
    // the same place, whichever way it got there.
    const struct {
        VIDEO_OUTPUT output;
        bool beforeStart;
        const char* factory;
    } table[] = {
        {VIDEO_OUTPUT_OPENGL, true, "glshader"},
        {VIDEO_OUTPUT_OPENGL, false, "glshader"},
        {VIDEO_OUTPUT_VULKAN, true, "kivvulkankeystone"},
        {VIDEO_OUTPUT_VULKAN, false, "kivvulkankeystone"},
    };
    const ZuririVEV::KivGstQuad corners{{8, 0}, {312, 4}, {0, 240}, {320, 236}};
    // Shared by all rows and declared outside the loop, so the pointer passed to each graph stays
    // valid for that graph's whole life.
    const ZuririVEV::KivGstKeystoneCorrectionPerspectiveParam perspective(corners, QRect(0, 0, 320, 240));
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "output " << row.output << (row.beforeStart ? " before" : " while")
                                        << " running");
        OverlayGraph graph(kCanvas, true);
        graph.setVideoOutputFamily(row.output);
        KivTestCaptureCard* card = addCard(graph);
        if (row.beforeStart) {
            // No pipeline is running yet, so this call can only leave the setting for the start to
            // pick up.
            ASSERT_TRUE(graph.enableKeystoneCorrection(card->getId(), &perspective));
        }
        ASSERT_TRUE(graph.runGraph()) << qPrintable(KivTestEngine::logText().right(3000));
        // A start that failed still answers true; the change below then never reaches a pipeline.
        ASSERT_TRUE(graph.mRunning) << qPrintable(KivTestEngine::logText().right(3000));
        if (!row.beforeStart) {
            ASSERT_TRUE(graph.enableKeystoneCorrection(card->getId(), &perspective));
        }

        const KeystoneSeen on = keystoneOf(graph, card);
        ASSERT_NE(on.element, nullptr) << qPrintable(KivTestEngine::logText().right(3000));
        EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(on.element)), row.factory);
        // The place is checked from the keystone's side: the element feeding it must be the
        // upload, with nothing in between.
        EXPECT_EQ(on.upstream, graph.gpuUpload);
        EXPECT_TRUE(on.enabled);

        EXPECT_TRUE(graph.disableKeystoneCorrection(card->getId()));
        const KeystoneSeen off = keystoneOf(graph, card);
        EXPECT_EQ(off.element, nullptr);
        EXPECT_FALSE(off.enabled);
        // The card no longer names the element; this makes sure the pipeline does not hold one
        // either.
        EXPECT_EQ(graph.element(row.factory), nullptr);
        // Looking back from the transformation shows that the gap was closed: the upload feeds it
        // directly again. The returned reference is released automatically at the end of the row,
        // before the graph is destroyed.
        g_autoptr(GstElement) beforeCanvas = GraphHelper::getBeforeElement(graph.transformation);
        EXPECT_EQ(beforeCanvas, graph.gpuUpload);
        graph.stopGraph();
    }
}
