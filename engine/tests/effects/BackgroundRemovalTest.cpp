/*
 * Checks how background removal and auto-framing elements are built, fed with parameters and taken
 * down again. The tests go from the single builders, through a capture source that owns both
 * features, to the pipeline that warms the segmentation caches. Chroma keying is checked through
 * shader uniforms. The segmentation element is a test element registered as kivxeexpvex that
 * records each property it is given, so the tests can compare the writes and their order. It has
 * to be registered before anything tries to build it.
 */
#include "KivTestEngine.h"
#include "KivTestPropertyElement.h"
#include "KivTestShaderUniforms.h"

#include "effects/IntelVaDedIraSdk.h"
#include "effects/KivGstAutoFramingParam.h"
#include "effects/KivGstBgRemovalChromaKeyParam.h"
#include "effects/KivGstBgRemovalRtxParam.h"
#include "effects/KivGstBgRemovalVaDedIraParam.h"
#include "effects/KivGstIntelVaDedIraFeature.h"
#include "effects/KivGstIntelVaDedIraFeaturePrivate.h"
#include "effects/RemoveBackground.h"
#include "source/VideoCaptureSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ZuririVEV;
using ZuririVEV::VideoProcessing::IntelVaDedIraSdk;
using ZuririVEV::VideoProcessing::RemoveBackground;
using KivTestShaderUniforms::uniform;
using KivTestShaderUniforms::uniformsOf;

namespace {

// The element of a factory inside a bin, borrowed.
GstElement* childOf(GstElement* bin, const char* factory)
{
    // Searches only the direct children, not bins nested inside. The result carries no reference
    // of its own and is valid only while the bin keeps the child.
    GstElement* found = nullptr;
    g_autoptr(GstIterator) children = gst_bin_iterate_elements(GST_BIN(bin));
    GValue item = G_VALUE_INIT;
    while (!found && gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        auto* child = GST_ELEMENT(g_value_get_object(&item));
        if (g_strcmp0(GST_OBJECT_NAME(gst_element_get_factory(child)), factory) == 0)
            found = child;
        // The value holds a reference to the child it was filled with; resetting it releases that
        // reference and readies the value for the next step.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    return found;
}

// Sets an effect because a chroma key without one is not valid. The setters' results are not
// checked here, so a value out of range would silently leave the default in place.
KivGstBgRemovalChromaKeyParam chromaKey(int similarity, int smoothRange)
{
    KivGstBgRemovalChromaKeyParam param;
    KivGstBgRemovalTransparencyEffect transparency;
    param.setEffect(&transparency);
    param.setSimilarity(similarity);
    param.setSmoothRange(smoothRange);
    return param;
}

struct BackgroundRemoval : ::testing::Test {
    BackgroundRemoval()
    {
        KivTestEngine::start();
        KivTestPropertyElement::registerElement("kivxeexpvex");
    }
};

// The OpenGL output keys in a shader, the Vulkan output in the Vulkan chroma-key filter; both
// take the same uniforms.
TEST_F(BackgroundRemoval, ChromaKeyIsAnElementDrivenByUniforms)
{
    const struct {
        VIDEO_OUTPUT output;
        const char* factory;
    } outputs[] = {{VIDEO_OUTPUT_OPENGL, "glshader"}, {VIDEO_OUTPUT_VULKAN, "kivvulkanchromakey"}};
    for (const auto& o : outputs) {
        RemoveBackground removal;
        KivGstSourceInfo info;
        ASSERT_TRUE(removal.createRemoveBackground(info, o.output, BG_REMOVAL_TYPE_CHROMA_KEY)) << o.factory;
        // getElement() hands over a reference, which is released at the end of each pass.
        g_autoptr(GstElement) shader = removal.getElement();
        ASSERT_NE(shader, nullptr);
        EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(shader)), o.factory);

        const KivGstBgRemovalChromaKeyParam key = chromaKey(40, 20);
        ASSERT_TRUE(removal.updateParam(&key));
        // With similarity 40 and smooth range 20 the lower bound is 40, the upper is 40 + 20 = 60
        // and the smoothing factor is 1 / 20 = 0.05. The spill stays at its default of 60 and
        // arrives as 0.6, and the default green of 177 arrives as 177 / 255.
        EXPECT_FLOAT_EQ(uniform(shader, "cb_chromakeysimilarity_min"), 40.0f) << o.factory;
        EXPECT_FLOAT_EQ(uniform(shader, "cb_chromakeysimilarity_max"), 60.0f) << o.factory;
        EXPECT_FLOAT_EQ(uniform(shader, "cb_chromakeysmoothstep"), 1.0f / 20) << o.factory;
        EXPECT_FLOAT_EQ(uniform(shader, "cb_chromakeycolorspill"), 0.6f) << o.factory;
        EXPECT_NEAR(uniform(shader, "cb_chromakey_g"), 177 / 255.0, 1e-6) << o.factory;

        // A smooth range of 0 has no reciprocal, so the factor must become 0 and not infinity.
        const KivGstBgRemovalChromaKeyParam sharp = chromaKey(40, 0);
        ASSERT_TRUE(removal.updateParam(&sharp));
        EXPECT_FLOAT_EQ(uniform(shader, "cb_chromakeysmoothstep"), 0.0f) << o.factory;

        // A parameter of another kind leaves the element as it is.
        const QString before = uniformsOf(shader);
        KivGstBgRemovalRtxParam rtx;
        EXPECT_FALSE(removal.updateParam(&rtx));
        EXPECT_FALSE(removal.updateParam(static_cast<const KivGstBgRemovalBaseParam*>(nullptr)));
        EXPECT_EQ(uniformsOf(shader), before) << o.factory;
    }
}

TEST_F(BackgroundRemoval, MissingSegmentationElementFailsTheBuild)
{
    RemoveBackground removal;
    KivGstSourceInfo info;
    // Only the kivxeexpvex element is registered by this fixture, so the RTX build cannot find its
    // element. A failed build must leave neither an element nor a type behind.
    EXPECT_FALSE(removal.createRemoveBackground(info, VIDEO_OUTPUT_OPENGL, BG_REMOVAL_TYPE_RTX));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create background removal bin"));
    EXPECT_EQ(removal.getElement(), nullptr);
    EXPECT_EQ(removal.getRemoveBgType(), -1);
    // A value outside the known kinds is refused too, and the log names its number.
    EXPECT_FALSE(removal.createRemoveBackground(info, VIDEO_OUTPUT_OPENGL, BG_REMOVAL_TYPE(7)));
    EXPECT_TRUE(KivTestEngine::logText().contains("unhandled background removal type [7]"));
}

TEST_F(BackgroundRemoval, AutoFramingSwitchesTheVaDedIraElement)
{
    IntelVaDedIraSdk sdk;
    // The GPU type and cache folder are set before any element exists; they are stored and applied
    // when it is built.
    sdk.setVaDedIraGpuType(VADEDIRA_GPU_TYPE_DISCRETE);
    sdk.setVaDedIraCacheFolder("/cache");
    KivGstAutoFramingVaDedIraParam param;
    param.setMode(VADEDIRA_AUTO_FRAMING_MODE_SCALING);
    param.setScalingRatio(25);
    // Unlike those two settings, a parameter passed this early is rejected and not remembered: the
    // recorded sets below contain its values only once, from the later call.
    EXPECT_FALSE(sdk.updateParam(&param)) << "no element yet";
    EXPECT_EQ(sdk.getAutoFramingType(), -1);
    ASSERT_TRUE(sdk.createAutoFraming(VIDEO_OUTPUT_OPENGL, AUTO_FRAMING_TYPE_VADEDIRA));
    EXPECT_EQ(sdk.getAutoFramingType(), 0);
    g_autoptr(GstElement) bin = sdk.getElement();
    // getElement() returns a bin, so the recording element has to be looked up inside it.
    GstElement* core = childOf(bin, "kivxeexpvex");
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(sdk.updateParam(&param));
    sdk.disableAutoFraming();
    // The first two writes come from construction and are sorted because their order does not
    // matter. The rest is compared in exact order: framing is switched on, the ratio and mode
    // follow, and disabling switches it off. A scaling ratio of 25 reaches the element as 0.5.
    QStringList sets = KivTestPropertyElement::recordedSets(core);
    QStringList construction = sets.mid(0, 2);
    construction.sort();
    EXPECT_EQ(construction, QStringList({"cache-folder=/cache", "gpu-type=1"}));
    EXPECT_EQ(sets.mid(2), QStringList({"enable-auto-framing=true", "scaling-ratio=0.5",
                                        "auto-framing-mode=1", "enable-auto-framing=false"}));
}

// A capture source with a chroma-key parameter, as the graph hands it over.
struct SourceBackground : BackgroundRemoval {
    VideoCaptureSource source{0, false, true, false};
    KivGstBgRemovalChromaKeyParam key = chromaKey(50, 15);
    KivGstBgRemovalVaDedIraParam vadedira;
    KivGstAutoFramingVaDedIraParam framing;
};

TEST_F(SourceBackground, StoresACopyAndHandsNewParametersToItsElement)
{
    EXPECT_EQ(source.getRemoveBackgroundType(), -1);
    EXPECT_EQ(source.getAutoFramingType(), -1);
    source.enableRemoveBackground(&key);
    EXPECT_TRUE(source.isEnableRemoveBackground());
    // A different address shows that the source keeps a copy, so the caller's parameter need not
    // outlive the call.
    EXPECT_NE(source.getRemoveBgParam(), &key);
    ASSERT_TRUE(source.createRemoveBg(VIDEO_OUTPUT_OPENGL));
    // A second build is refused while the first element still exists.
    EXPECT_FALSE(source.createRemoveBg(VIDEO_OUTPUT_OPENGL));
    EXPECT_TRUE(KivTestEngine::logText().contains("remove background is already created"));

    const KivGstBgRemovalChromaKeyParam wider = chromaKey(120, 15);
    // Enabling again with the same kind passes the new values to the existing element instead of
    // rebuilding it, so the lower bound moves to 120 at once.
    source.enableRemoveBackground(&wider);
    EXPECT_FLOAT_EQ(uniform(source.getRemoveBgElement(), "cb_chromakeysimilarity_min"), 120.0f);
    source.disableRemoveBackground();
    EXPECT_FALSE(source.isEnableRemoveBackground());
    // Disabling only clears the flag. The stored parameter stays, and its type 0 is still that of
    // the chroma key.
    EXPECT_EQ(source.getRemoveBackgroundType(), 0) << "the graph frees the parameter itself";
}

// A removal kind this build does not know.
class KivTestOddRemovalParam : public KivGstBgRemovalBaseParam {
public:
    KivTestOddRemovalParam() : KivGstBgRemovalBaseParam(BG_REMOVAL_TYPE(5)) {}
    std::unique_ptr<KivGstBgRemovalBaseParam> clone() const override
    {
        // The class has no state of its own, so a fresh object is a full copy. It must be of this
        // class to keep the unknown type.
        return std::make_unique<KivTestOddRemovalParam>();
    }

protected:
    bool isEffectSupported(BG_REMOVAL_EFFECT) const override { return true; }
};

TEST_F(SourceBackground, AnUnknownTypeChangesNothing)
{
    // A valid parameter is stored first, so that the unknown kind and the null have something they
    // could wrongly replace.
    source.enableRemoveBackground(&key);
    KivTestOddRemovalParam odd;
    source.enableRemoveBackground(&odd);
    source.enableRemoveBackground(nullptr);
    EXPECT_EQ(source.getRemoveBackgroundType(), 0);
    // Framing was never enabled, so its type is still -1 and the build is refused.
    EXPECT_FALSE(source.createAutoFraming(VIDEO_OUTPUT_OPENGL));
    EXPECT_TRUE(KivTestEngine::logText().contains("Unsupported auto-framing type -1."));
}

TEST_F(SourceBackground, VaDedIraFramingAndRemovalShareOneElement)
{
    source.enableAutoFraming(&framing);
    ASSERT_TRUE(source.createAutoFraming(VIDEO_OUTPUT_OPENGL));
    source.enableRemoveBackground(&vadedira);
    ASSERT_TRUE(source.createRemoveBg(VIDEO_OUTPUT_OPENGL));
    ASSERT_NE(source.getRemoveBgElement(), nullptr);
    // Both features are served by the same segmentation element, so the two getters return one
    // pointer.
    EXPECT_EQ(source.getRemoveBgElement(), source.getAutoFramingElement());

    // Giving up the removal must not take the element away from framing, which still uses it.
    source.destroyRemoveBg();
    EXPECT_EQ(source.getRemoveBgElement(), nullptr);
    EXPECT_NE(source.getAutoFramingElement(), nullptr);
}

TEST_F(SourceBackground, FramingBesideAChromaKeyHasItsOwnElement)
{
    source.enableRemoveBackground(&key);
    ASSERT_TRUE(source.createRemoveBg(VIDEO_OUTPUT_OPENGL));
    source.enableAutoFraming(&framing);
    ASSERT_TRUE(source.createAutoFraming(VIDEO_OUTPUT_OPENGL));
    // A chroma key is a shader and cannot do the framing, so nothing is shared here.
    EXPECT_NE(source.getAutoFramingElement(), source.getRemoveBgElement());
    EXPECT_FALSE(source.createAutoFraming(VIDEO_OUTPUT_OPENGL));
    EXPECT_TRUE(KivTestEngine::logText().contains("Auto-framing is already created."));
}

TEST_F(SourceBackground, RemovingTheBranchTakesTheSharedElementOutOnce)
{
    source.enableAutoFraming(&framing);
    source.enableRemoveBackground(&vadedira);
    ASSERT_TRUE(source.createAutoFraming(VIDEO_OUTPUT_OPENGL));
    ASSERT_TRUE(source.createRemoveBg(VIDEO_OUTPUT_OPENGL));
    g_autoptr(GstElement) pipeline = gst_pipeline_new(nullptr);
    // The pointer is fetched before removeGraph(), since both getters return null afterwards.
    GstElement* element = source.getRemoveBgElement();
    gst_bin_add(GST_BIN(pipeline), element);
    // This extra reference keeps the element alive for the checks after it has left the pipeline.
    // A count of exactly 1 then proves that the bin and the source each let go, and that the
    // shared element was not released twice.
    g_autoptr(GstElement) watched = GST_ELEMENT(gst_object_ref(element));

    EXPECT_TRUE(source.removeGraph(pipeline));
    EXPECT_EQ(source.getRemoveBgElement(), nullptr);
    EXPECT_EQ(source.getAutoFramingElement(), nullptr);
    EXPECT_EQ(GST_OBJECT_PARENT(watched), nullptr);
    EXPECT_EQ(GST_OBJECT_REFCOUNT_VALUE(watched), 1) << "only the test holds it now";
}

} // namespace

// The one-frame pipeline that warms the segmentation element's caches, over its stand-in.
TEST(VaDedIraCacheTest, EachCacheRunsWithItsSwitchAndLeavesItOff)
{
    KivTestEngine::start();
    KivTestPropertyElement::registerElement("kivxeexpvex");
    QTemporaryDir dir;
    ZuririVEV::KivGstIntelVaDedIraFeaturePrivate part;
    // Neither cache nor deep exists yet, so createPipeline() has to make both levels.
    part.cacheFolder.setPath(dir.filePath(QStringLiteral("cache/deep")));
    ASSERT_TRUE(part.createPipeline());
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("cache/deep"))).exists());
    ASSERT_NE(part.element(), nullptr);
    EXPECT_TRUE(KivTestPropertyElement::recordedSets(part.element())
                    .contains(QStringLiteral("cache-folder=%1").arg(dir.filePath(QStringLiteral("cache/deep")))));

    // Member pointers let the three cache functions run through the same checks.
    struct Case {
        bool (ZuririVEV::KivGstIntelVaDedIraFeaturePrivate::*create)();
        QStringList sets;
    };
    // The removal mode is set before the switch goes on: 0 for transparency and 2 for blur.
    // Framing has only its switch. Each run ends by turning its switch off, so that the next one
    // starts clean.
    const Case cases[] = {
        {&ZuririVEV::KivGstIntelVaDedIraFeaturePrivate::createTransparencyCache,
         {"background-removal-mode=0", "enable-background-removal=true", "enable-background-removal=false"}},
        {&ZuririVEV::KivGstIntelVaDedIraFeaturePrivate::createBlurCache,
         {"background-removal-mode=2", "enable-background-removal=true", "enable-background-removal=false"}},
        {&ZuririVEV::KivGstIntelVaDedIraFeaturePrivate::createAutoFramingCache,
         {"enable-auto-framing=true", "enable-auto-framing=false"}},
    };
    for (const Case& c : cases) {
        // Drops the writes of the previous run and of the construction, so that the comparison
        // sees this run alone.
        KivTestPropertyElement::clearRecordedSets(part.element());
        EXPECT_TRUE((part.*c.create)());
        EXPECT_EQ(KivTestPropertyElement::recordedSets(part.element()), c.sets);
        GstState state = GST_STATE_VOID_PENDING;
        // Getting the parent adds a reference, which is released at the end of the pass. The zero
        // timeout reads the state without waiting, so the pipeline must already be stopped when
        // the cache function returns.
        GstObject* pipeline = gst_element_get_parent(part.element());
        gst_element_get_state(GST_ELEMENT(pipeline), &state, nullptr, 0);
        EXPECT_EQ(state, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
    part.destroyPipeline();
    EXPECT_EQ(part.element(), nullptr);
    // Without a pipeline the cache functions report failure.
    EXPECT_FALSE(part.createAutoFramingCache());
    EXPECT_FALSE(ZuririVEV::KivGstIntelVaDedIraFeature::enableFeatures());
}

TEST(VaDedIraCacheTest, AFolderThatCannotBeMadeIsRefused)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    // Opening the blocker creates a regular file. A folder cannot be made beneath a file, so the
    // path file/cache is bound to fail.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    ZuririVEV::KivGstIntelVaDedIraFeaturePrivate part;
    part.cacheFolder.setPath(dir.filePath(QStringLiteral("file/cache")));
    EXPECT_FALSE(part.createPipeline());
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("is invalid.")));
}
