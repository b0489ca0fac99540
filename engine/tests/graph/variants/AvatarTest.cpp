/*
 * Checks how the avatar classes behave when augmented reality is not enabled. The graph's
 * constructor throws and the feature object refuses its requests, yet an avatar source still
 * builds a live video input and a transformation bin in a pipeline. For the pipeline tests the
 * order is createGraph, then createTransformation, then removeGraph, with the pipeline released
 * last. Refusals are checked twice where possible, by the false result and by the line left in the
 * engine's log.
 */
#include "KivTestEngine.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstArNotEnabledException.h"
#include "effects/KivGstArAvatarParam.h"
#include "effects/KivGstArFeature.h"
#include "graph/variants/KivGstAvatarGraph.h"
#include "source/AvatarSource.h"

#include <functional>

#include <gtest/gtest.h>

using namespace ZuririVEV;

namespace {
// Searches the whole log so far, not just the lines of the last call, so the text looked for has
// to be specific to the call it is meant to prove.
bool logHas(const char* text)
{
    return KivTestEngine::logText().contains(QString::fromUtf8(text));
}
} // namespace

TEST(AvatarGraphTest, ConstructionIsRefusedWithTheFeaturesException)
{
    KivTestEngine::start();
    // FAIL() ends the test if construction succeeds; an exception of another type is not caught
    // here and fails the test through the framework.
    try {
        KivGstAvatarGraph graph;
        FAIL() << "an avatar graph was made";
    } catch (const KivGstArNotEnabledException& e) {
        EXPECT_STREQ(e.what(), "AR feature is not enabled");
    }
}

TEST(ArFeatureTest, OneObjectRefusesEveryRequest)
{
    KivTestEngine::start();
    KivGstArFeature* feature = KivGstArFeature::instance();
    EXPECT_EQ(KivGstArFeature::instance(), feature);

    // The request is logged with its values even though the empty size is then refused, so both
    // lines are expected.
    EXPECT_FALSE(feature->getAvatarThumbnail(QStringLiteral("/m.vrm"), AVATAR_THUMBNAIL_TYPE_HEAD, QSize(0, 0)));
    EXPECT_TRUE(logHas("Model path: /m.vrm Thumbnail Type: 0 Image size: 0 x 0"));
    EXPECT_TRUE(logHas("Invalid imageSize parameter"));
    // With a usable size the call gets past the size check and is refused for lack of support
    // instead.
    EXPECT_FALSE(feature->getAvatarThumbnail(QStringLiteral("/m.vrm"), AVATAR_THUMBNAIL_TYPE_BODY, QSize(64, 64)));
    EXPECT_TRUE(logHas("not supported"));

    EXPECT_FALSE(feature->enableAr(QStringLiteral("/avatar/model")));
    EXPECT_TRUE(logHas("Path: /avatar/model"));
    EXPECT_FALSE(feature->enableAr(QStringLiteral("/avatar/model"), 30, QSize(640, 480), 0));
    EXPECT_FALSE(feature->disableAr());
    // Asked after two enable requests, to show that a refused one does not switch the state on.
    EXPECT_FALSE(feature->isArFeatureEnabled());
    EXPECT_FALSE(feature->resizeAvatarWindow(QSize(320, 240), 1));
    EXPECT_FALSE(feature->enableAvatarWindowMouseEvent(true));
}

// Reads the copy, not the original, so a nested setting that copying missed would show up here as
// well as a wrong default.
TEST(ArAvatarParamTest, ACopyOfTheDefaultHoldsTheDefaults)
{
    const KivGstArAvatarParam original;
    const KivGstArAvatarParam copy(original);
    EXPECT_EQ(copy.method, AR_METHOD_BUILT_IN);
    EXPECT_FALSE(copy.background.customColor.isValid());
    EXPECT_TRUE(copy.background.imagePath.isEmpty());
    // Compared as one vector so that a failure prints all five values together.
    EXPECT_EQ((std::vector<int>{copy.motionRange.head, copy.motionRange.body, copy.motionRange.eyes,
                                copy.motionRange.mouth, copy.motionRange.eyebrows}),
              (std::vector<int>{100, 100, 100, 100, 100}));
    EXPECT_EQ((std::vector<int>{copy.eyeLook.mode, copy.eyeLook.horizontal, copy.eyeLook.vertical,
                                copy.eyeLook.threshold}),
              (std::vector<int>{1, 100, 100, 40}));
    EXPECT_EQ((std::vector<int>{copy.eyeBrows.mode, copy.eyeBrows.offset, copy.eyeBrows.sensitivity}),
              (std::vector<int>{0, 0, 75}));
    EXPECT_EQ(copy.blinking.mode, 0);
    EXPECT_EQ(copy.faceLost.action, 0);
    EXPECT_EQ(copy.trackingPose.pose, 0);
}

TEST(AvatarSourceTest, ItsOutputIsAnIdleAppsrcInTheMixersFormat)
{
    KivTestEngine::start();
    // A new pipeline has a floating reference; sinking it makes the test its owner, matched by the
    // unref at the end.
    GstElement* pipeline = GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr)));
    {
        // Lives in an inner block so that the source is destroyed before the pipeline is released.
        AvatarSource source(3, KivGstArAvatarParam(), QSize(640, 360), 30, VIDEO_OUTPUT_VULKAN);
        ASSERT_TRUE(source.createGraph(pipeline));
        GstElement* appsrc = source.getSourceElement();
        ASSERT_NE(appsrc, nullptr);
        GstCaps* caps = nullptr;
        gboolean live = FALSE;
        g_object_get(appsrc, "caps", &caps, "is-live", &live, nullptr);
        ASSERT_NE(caps, nullptr);
        // The comparison is on text, so field order and spacing count. The rate is 0/1,
        // GStreamer's form for a variable rate, although the source was given 30. The format name
        // is asked for, not written out, so it follows the mixer's format for this output.
        const QString expected = QStringLiteral("video/x-raw, format=(string)%1, width=(int)640, height=(int)360, "
                                                "framerate=(fraction)0/1")
                                     .arg(GraphHelper::getVideoFormatName(GraphHelper::getMixerFormat(VIDEO_OUTPUT_VULKAN)));
        gchar* text = gst_caps_to_string(caps);
        EXPECT_EQ(QString::fromUtf8(text), expected);
        g_free(text);
        // g_object_get handed over a reference to the caps, which has to be dropped here.
        gst_caps_unref(caps);
        EXPECT_TRUE(live);
        EXPECT_TRUE(source.removeGraph(pipeline));
    }
    gst_object_unref(pipeline);
}

TEST(AvatarSourceTest, TheTransformationBinFollowsTheOutputAndLeavesWithTheSource)
{
    KivTestEngine::start();
    GstElement* pipeline = GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr)));
    struct Case {
        VIDEO_OUTPUT output;
        int width; // what the transformation element is told, 0 when it is left alone
    };
    // Both rounds share one pipeline, so each must leave it empty for the next. Vulkan expects a
    // width of 640, the source's own; the 0 for OpenGL skips the element lookup.
    for (const Case& c : {Case{VIDEO_OUTPUT_VULKAN, 640}, Case{VIDEO_OUTPUT_OPENGL, 0}}) {
        AvatarSource source(3, KivGstArAvatarParam(), QSize(640, 360), 30, c.output);
        ASSERT_TRUE(source.createGraph(pipeline));
        GstElement* bin = source.createTransformation();
        ASSERT_NE(bin, nullptr) << c.output;
        // createTransformation() adds the bin to the pipeline itself; the caller only receives a
        // pointer.
        EXPECT_EQ(GST_ELEMENT_PARENT(bin), pipeline);
        if (c.width) {
            GstElement* transformation = nullptr;
            for (GList* child = GST_BIN_CHILDREN(GST_BIN(bin)); child; child = child->next) {
                // The element is found by its factory's name, since instance names can differ. An
                // element may have no factory, hence the null check.
                GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(child->data));
                if (factory && g_str_equal(GST_OBJECT_NAME(factory), "kivvulkantransformation"))
                    transformation = GST_ELEMENT(child->data);
            }
            ASSERT_NE(transformation, nullptr);
            int width = 0;
            g_object_get(transformation, "width", &width, nullptr);
            EXPECT_EQ(width, c.width);
        }
        EXPECT_TRUE(source.removeGraph(pipeline));
        // A single removeGraph() must take out the transformation bin as well as the source's own
        // elements.
        EXPECT_EQ(GST_BIN_NUMCHILDREN(GST_BIN(pipeline)), 0) << c.output;
    }

    // The value 7 matches no known output. createGraph() still succeeds; only
    // createTransformation() refuses it, with null and a log line.
    AvatarSource unknown(4, KivGstArAvatarParam(), QSize(640, 360), 30, static_cast<VIDEO_OUTPUT>(7));
    ASSERT_TRUE(unknown.createGraph(pipeline));
    EXPECT_EQ(unknown.createTransformation(), nullptr);
    EXPECT_TRUE(logHas("Unknown video output [7]"));
    EXPECT_TRUE(unknown.removeGraph(pipeline));
    gst_object_unref(pipeline);
}

TEST(AvatarSourceTest, AvatarFunctionsAreUnsupportedAndTheCameraSettingsRefuseEveryCamera)
{
    KivTestEngine::start();
    // createGraph() is never called on this source, so everything below is answered without a
    // pipeline.
    AvatarSource source(4, KivGstArAvatarParam(), QSize(640, 360), 30, VIDEO_OUTPUT_OPENGL);
    Kiv3DPoint point;
    QList<QString> list;
    int level = 0;
    bool state = false;
    KivGstVmcReceiverParam receiver;
    // The lambdas capture the locals above by reference and run only in the loop below. A failure
    // prints the index: operation 0 is enableAvatar and 21 is updateCamera.
    const std::function<bool()> refused[] = {
        [&] { return source.enableAvatar(); },
        [&] { return source.disableAvatar(); },
        [&] { return source.setAvatarViewPoint(point, point); },
        [&] { return source.getAvatarViewPoint(point, point); },
        [&] { return source.calibrate(true); },
        [&] { return source.setAvatarMotion(QStringLiteral("/m.bvh"), true); },
        [&] { return source.getSupportedFacialExpressionList(list); },
        [&] { return source.setFacialExpression(QStringLiteral("smile"), 3); },
        [&] { return source.getFacialExpressionLevel(QStringLiteral("smile"), level); },
        [&] { return source.dragAvatar(DRAG_AVATAR_EFFECT_MOVE, 1, 2, true); },
        [&] { return source.zoomAvatar(AVATAR_ZOOM_DIRECTION_IN, 0.5f); },
        [&] { return source.moveAvatarPosition(point); },
        [&] { return source.enableVmcReceiver(0, receiver); },
        [&] { return source.disableVmcReceiver(0); },
        [&] { return source.getVmcReceiverParam(0, receiver); },
        [&] { return source.getVmcReceiverState(0, state); },
        [&] { return source.startMotionRecord(KivGstAvatarMotionRecordParam()); },
        [&] { return source.stopMotionRecord(); },
        [&] { return source.updateArModel(AR_METHOD_NVAR); },
        [&] { return source.updateEyeLook(KivGstEyeLookParam()); },
        [&] { return source.setAvatarPath(QStringLiteral("/a.vrm")); },
        [&] { return source.updateCamera(AvatarSource::CameraInfo{QStringLiteral("cam"), 640, 480, VIDEO_FORMAT_NV12, {}}); },
    };
    for (std::size_t i = 0; i < std::size(refused); ++i)
        EXPECT_FALSE(refused[i]()) << "operation " << i;
    EXPECT_TRUE(logHas("Unsupported"));
    // The refused setAvatarPath and updateCamera calls were given real values, so empty paths show
    // that neither was stored.
    EXPECT_TRUE(source.getAvatarPath().isEmpty());
    EXPECT_TRUE(source.getCamera().path.isEmpty());

    // Enabling and disabling keep a state: the first call of each pair succeeds, and repeating it
    // is refused with its own message.
    EXPECT_TRUE(source.enableCameraVirtualDevice(QStringLiteral("Avatar camera")));
    EXPECT_FALSE(source.enableCameraVirtualDevice(QStringLiteral("Avatar camera")));
    EXPECT_TRUE(logHas("virtual device is already enabled"));
    EXPECT_TRUE(source.disableCameraVirtualDevice());
    EXPECT_FALSE(source.disableCameraVirtualDevice());
    EXPECT_TRUE(logHas("virtual device is not enabled"));
    EXPECT_FALSE(source.createCameraPreview(nullptr));
    EXPECT_TRUE(logHas("Camera is not running"));
    EXPECT_FALSE(source.isCameraPreviewEnabled());

    // Both arguments are passed in and may be rewritten; with no camera set they come back as they
    // went in.
    QSize size(1280, 720);
    KivGstFrameRate rate(30, 1);
    source.getSuitableCameraSettings(size, rate);
    EXPECT_EQ(size, QSize(1280, 720));
    EXPECT_EQ(rate, KivGstFrameRate(30, 1));
}
