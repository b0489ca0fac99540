/*
 * Exercises the graph's controls for background removal, animation effects and keystone
 * correction, mainly on camera sources. The EffectControls fixture joins a graph whose rebuild
 * hooks count calls, an element that records property sets, and a temporary folder for effect
 * files. A test calls the graph, then compares the rebuild counters, the recorded sets, the state
 * read back through the getters and the engine log. Whether the graph runs and whether the camera
 * is attached decide if a change is just stored or also causes a rebuild.
 */
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "KivTestPropertyElement.h"

#include "effects/KivGstBgRemovalChromaKeyParam.h"
#include "effects/KivGstKeystoneCorrectionParam.h"
#include "source/VideoCaptureSource.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ZuririVEV;

namespace {

// A graph variant whose effect rebuilds the test counts and steers: its animation element
// comes and goes with reconnectAnimation, and needBeautyface says whether it stays.
class KivTestEffectsGraph : public KivTestCaptureGraph {
public:
    KivTestEffectsGraph() : KivTestCaptureGraph(Video::Flowing, false) {}

    int removeBackgroundRebuilds = 0;
    int animationRebuilds = 0;
    bool keepsAnimationElement = true;
    GstElement* animation = nullptr;
    GstElement* animationElement() const { return mEffects.animationElement(); }

protected:
    void reconnectRemoveBackground(Source*) override { ++removeBackgroundRebuilds; }
    void reconnectAnimation() override
    {
        // A rebuild is a toggle: a set element is taken out, otherwise the borrowed one goes in. A
        // superfluous rebuild therefore shows twice, in the counter and in the element being gone.
        ++animationRebuilds;
        mEffects.setAnimationElement(mEffects.animationElement() ? nullptr : animation);
    }
    // The answer is the same for every source id; the animation test flips it to make switching
    // off drop the element.
    bool needBeautyface(int) override { return keepsAnimationElement; }
    // Reports success without touching an element, so the keystone tests work on the stored
    // settings alone.
    bool updateKeystoneCorrection(int, float, float) override { return true; }
};

// The animation element outlives the graph that borrows it.
struct AnimationElement {
    AnimationElement()
    {
        // The engine has to be up before an element type is registered and made. As the fixture's
        // first member, this struct also starts it before the graph is constructed.
        KivTestEngine::start();
        KivTestPropertyElement::registerElement("kivtestanimation");
        // A new element has a floating reference. Sinking it gives this struct a reference of its
        // own, which the destructor drops.
        element = GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("kivtestanimation", nullptr)));
    }
    ~AnimationElement() { gst_object_unref(element); }
    GstElement* element = nullptr;
};

// Member order matters: members are destroyed in reverse, so the graph goes before the animation
// element to which it holds a plain pointer.
struct EffectControls : ::testing::Test {
    EffectControls() { graph.animation = animation.element; }

    // Registers a camera with the graph and attaches it on request. A detached camera can still be
    // found by its id, which lets tests tell stored settings from a rebuilt branch.
    VideoCaptureSource* addCamera(bool attached)
    {
        auto* camera = graph.addSource<VideoCaptureSource>(SOURCE_TYPE_VIDEO_CAPTURE, false, true, false);
        if (attached)
            graph.sources().attach(camera);
        return camera;
    }
    QString writeEffect(const QString& name)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        // The file is closed when it goes out of scope, so the text is on disk by the time the
        // caller has the path.
        file.open(QIODevice::WriteOnly);
        file.write(R"({"effect3d": [{"type": "hat", "model": "m.obj", "uvmap": "m.png",
                       "position": {"anchor": "head"}, "decrypt-key": "k"}]})");
        return path;
    }
    QStringList animationSets() { return KivTestPropertyElement::recordedSets(graph.animation); }

    AnimationElement animation;
    KivTestEffectsGraph graph;
    QTemporaryDir files;
};

// Sets an effect because enableRemoveBackground refuses a chroma key parameter without one.
// Similarity keeps its default, which a later test reads back as 50.
KivGstBgRemovalChromaKeyParam validChromaKey()
{
    KivGstBgRemovalChromaKeyParam param;
    KivGstBgRemovalTransparencyEffect transparency;
    param.setEffect(&transparency);
    return param;
}

TEST_F(EffectControls, InvalidRemovalParametersChangeNothing)
{
    VideoCaptureSource* camera = addCamera(false);
    KivGstBgRemovalChromaKeyParam withoutEffect;
    EXPECT_FALSE(graph.enableRemoveBackground(camera->getId(), &withoutEffect));
    EXPECT_FALSE(graph.enableRemoveBackground(camera->getId(), nullptr));
    EXPECT_TRUE(KivTestEngine::logText().contains("Input parameters are invalid."));
    // Both variables start with the opposite of the expected result, so a getter that returned
    // true without writing them would be caught. A type of -1 means that no removal is set.
    bool enabled = true;
    BG_REMOVAL_TYPE type = BG_REMOVAL_TYPE_RTX;
    ASSERT_TRUE(graph.getBackgroundRemovalStatus(camera->getId(), enabled, type));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(type, -1);
    EXPECT_FALSE(graph.enableRemoveBackground(99, nullptr));
    // With null parameters the call fails whatever the id; a valid key is needed to get as far as
    // the source lookup and its log line.
    const KivGstBgRemovalChromaKeyParam key = validChromaKey();
    EXPECT_FALSE(graph.enableRemoveBackground(99, &key));
    EXPECT_TRUE(KivTestEngine::logText().contains("Source ID 99 is not found."));
}

// The graph runs here, so it is the detached camera alone that keeps the rebuild counter at 0. The
// settings are stored all the same and can be read back.
TEST_F(EffectControls, RemovalOfADetachedSourceIsStoredWithoutRebuild)
{
    ASSERT_TRUE(graph.runGraph());
    VideoCaptureSource* camera = addCamera(false);
    const KivGstBgRemovalChromaKeyParam key = validChromaKey();
    ASSERT_TRUE(graph.enableRemoveBackground(camera->getId(), &key));
    EXPECT_EQ(graph.removeBackgroundRebuilds, 0);
    bool enabled = false;
    BG_REMOVAL_TYPE type = BG_REMOVAL_TYPE_RTX;
    ASSERT_TRUE(graph.getBackgroundRemovalStatus(camera->getId(), enabled, type));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(type, BG_REMOVAL_TYPE_CHROMA_KEY);
    KivGstBgRemovalBaseParam* settings = nullptr;
    ASSERT_TRUE(graph.getBackgroundRemovalSettings(camera->getId(), &settings));
    // The cast relies on the type checked just above being chroma key. The settings object belongs
    // to the caller, hence the delete.
    EXPECT_EQ(static_cast<KivGstBgRemovalChromaKeyParam*>(settings)->getSimilarity(), 50);
    delete settings;

    ASSERT_TRUE(graph.disableRemoveBackground(camera->getId()));
    ASSERT_TRUE(graph.getBackgroundRemovalStatus(camera->getId(), enabled, type));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(type, -1);
    // Once removal is off there are no settings to hand out, and the getter reports that by
    // failing.
    EXPECT_FALSE(graph.getBackgroundRemovalSettings(camera->getId(), &settings));
}

// Differs from the detached case in the attached camera alone: the same call now triggers exactly
// one rebuild.
TEST_F(EffectControls, RemovalOfAnAttachedSourceRebuildsItsBranch)
{
    ASSERT_TRUE(graph.runGraph());
    VideoCaptureSource* camera = addCamera(true);
    const KivGstBgRemovalChromaKeyParam key = validChromaKey();
    ASSERT_TRUE(graph.enableRemoveBackground(camera->getId(), &key));
    EXPECT_EQ(graph.removeBackgroundRebuilds, 1);
}

// With no supported GPU listed, even the integrated type is refused. The getter still succeeds and
// overwrites the discrete start value with integrated, and an unset framing type reads as -1, like
// an unset removal type.
TEST_F(EffectControls, NoVaDedIraGpuIsAccepted)
{
    VideoCaptureSource* camera = addCamera(false);
    EXPECT_TRUE(graph.getVaDedIraSupportedGpuType().isEmpty());
    EXPECT_FALSE(graph.setVaDedIraGpuType(camera->getId(), VADEDIRA_GPU_TYPE_INTEGRATED));
    VADEDIRA_GPU_TYPE type = VADEDIRA_GPU_TYPE_DISCRETE;
    ASSERT_TRUE(graph.getVaDedIraGpuType(camera->getId(), type));
    EXPECT_EQ(type, VADEDIRA_GPU_TYPE_INTEGRATED);
    bool enabled = true;
    AUTO_FRAMING_TYPE framing = AUTO_FRAMING_TYPE_VADEDIRA;
    ASSERT_TRUE(graph.getAutoFramingStatus(camera->getId(), enabled, framing));
    EXPECT_EQ(framing, -1);
    EXPECT_FALSE(graph.isSupportNvidiaRtxBackgroundRemovalFunction("/models"));
}

// The ids run 0, 1, 2 although a failed add lies between the first two: a refused file returns -1
// and uses up no id. Adding the same file again makes a separate effect with its own id.
TEST_F(EffectControls, AnimationIdsCountOnlyAcceptedFiles)
{
    const QString hat = writeEffect("hat.json");
    EXPECT_EQ(graph.addAnimationEffect(hat), 0);
    EXPECT_EQ(graph.addAnimationEffect(files.filePath("missing.json")), -1);
    EXPECT_EQ(graph.addAnimationEffect(hat), 1);
    EXPECT_EQ(graph.addAnimationEffect(hat), 2);
    EXPECT_FALSE(graph.removeAnimationEffect(7));
    EXPECT_TRUE(KivTestEngine::logText().contains("the effect id 7 doesn't exist"));
    // Removing an id works once; the second attempt finds nothing, though effects 0 and 2 are
    // still stored.
    EXPECT_TRUE(graph.removeAnimationEffect(1));
    EXPECT_FALSE(graph.removeAnimationEffect(1));
}

TEST_F(EffectControls, SwitchingAnimationsOffAndOnKeepsTheEffects)
{
    ASSERT_TRUE(graph.runGraph());
    // No element is set yet, so switching on needs a rebuild, which puts the recording element in.
    // The adds below can then reach it directly.
    graph.enableAnimationEffect(true);
    EXPECT_EQ(graph.animationRebuilds, 1);
    ASSERT_EQ(graph.animationElement(), graph.animation);
    const QString hat = writeEffect("hat.json");
    const QString notAnEffect = files.filePath("notes.txt");
    // The temporary closes at the end of the statement and leaves an empty file. It exists, so its
    // refusal differs from that of a path with no file behind it.
    QFile(notAnEffect).open(QIODevice::WriteOnly);
    EXPECT_EQ(graph.addAnimationEffect(hat), 0);
    EXPECT_EQ(graph.addAnimationEffect(notAnEffect), -1);
    EXPECT_EQ(graph.addAnimationEffect(hat), 1);
    // Two accepted files give two sets; the refused one never reaches the element.
    EXPECT_EQ(animationSets().filter("effect-cfg=").size(), 2);

    // Emptying the record lets the exact comparison below cover nothing but the switch-off, which
    // sends one removal per stored id.
    KivTestPropertyElement::clearRecordedSets(graph.animation);
    graph.enableAnimationEffect(false);
    EXPECT_EQ(animationSets(), QStringList({"remove-effect=0", "remove-effect=1"}));
    // The effects were removed from the element but not from the graph, so switching on sets both
    // again. The element never left, which is why the rebuild count is still 1.
    graph.enableAnimationEffect(true);
    EXPECT_EQ(graph.animationRebuilds, 1) << "the element stayed";
    EXPECT_EQ(animationSets().filter("effect-cfg=").size(), 2);

    // A variant that drops the element sets nothing on it; the effects stay stored.
    graph.keepsAnimationElement = false;
    KivTestPropertyElement::clearRecordedSets(graph.animation);
    // This time the rebuild takes the element out, and its effects go with it; no removals are
    // sent first.
    graph.enableAnimationEffect(false);
    EXPECT_EQ(graph.animationElement(), nullptr);
    EXPECT_TRUE(animationSets().isEmpty());
    // A second rebuild brings the element back, and both stored effects are set on it anew.
    graph.enableAnimationEffect(true);
    EXPECT_EQ(graph.animationElement(), graph.animation);
    EXPECT_EQ(animationSets().filter("effect-cfg=").size(), 2);
    // Turned on again before each add, the element that is there stays.
    const int rebuilds = graph.animationRebuilds;
    // With the element in place a rebuild would toggle it out, so this call must leave the counter
    // alone.
    graph.enableAnimationEffect(true);
    EXPECT_EQ(graph.animationElement(), graph.animation);
    EXPECT_EQ(graph.animationRebuilds, rebuilds);
    // Removing a single effect while animations are on is passed to the element at once, as the
    // last recorded set.
    EXPECT_TRUE(graph.removeAnimationEffect(0));
    EXPECT_TRUE(animationSets().endsWith("remove-effect=0"));
}

// The camera holds one keystone kind at a time. A second kind is refused, not swapped in, until
// the first has been disabled.
TEST_F(EffectControls, PerspectiveAndRotationExcludeEachOther)
{
    VideoCaptureSource* camera = addCamera(false);
    const int id = camera->getId();
    KivGstKeystoneCorrectionRotationParam rotation(2.0f, 1.0f);
    KivGstQuad quad;
    // One corner is moved off its default so that the value read back at the end can be recognised
    // as coming from this quad.
    quad.topRight = {100, 0};
    KivGstKeystoneCorrectionPerspectiveParam perspective(quad, QRect(0, 0, 100, 100));
    ASSERT_TRUE(graph.enableKeystoneCorrection(id, &rotation));
    EXPECT_FALSE(graph.enableKeystoneCorrection(id, &perspective));
    EXPECT_TRUE(KivTestEngine::logText().contains("You have to disable rotation keystone correction first"));
    ASSERT_TRUE(graph.disableKeystoneCorrection(id));
    ASSERT_TRUE(graph.enableKeystoneCorrection(id, &perspective));

    bool enabled = false;
    KEYSTONE_CORRECTION_TYPE type = KEYSTONE_CORRECTION_TYPE_ROTATION;
    ASSERT_TRUE(graph.getKeystoneCorrectionStatus(id, enabled, type));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(type, KEYSTONE_CORRECTION_TYPE_PERSPECTIVE);
    KivGstKeystoneCorrectionBaseParam* copy = nullptr;
    ASSERT_TRUE(graph.getKeystoneCorrectionParam(id, &copy));
    // The getter hands out a separate object, not the camera's own, so the caller may delete it
    // without harming the stored setting.
    EXPECT_NE(copy, camera->getKeystoneCorrectionParam());
    EXPECT_EQ(static_cast<KivGstKeystoneCorrectionPerspectiveParam*>(copy)->getQuad().topRight, QPoint(100, 0));
    delete copy;
}

// For a camera outside the running pipeline there is no branch to alter, so disabling must clear
// the stored parameter directly. Afterwards the getter fails and logs why.
TEST_F(EffectControls, DisablingADetachedPerspectiveClearsIt)
{
    ASSERT_TRUE(graph.runGraph());
    VideoCaptureSource* camera = addCamera(false);
    KivGstKeystoneCorrectionPerspectiveParam perspective;
    ASSERT_TRUE(graph.enableKeystoneCorrection(camera->getId(), &perspective));
    ASSERT_TRUE(graph.disableKeystoneCorrection(camera->getId()));
    EXPECT_FALSE(camera->isEnableKeystoneCorrection());
    KivGstKeystoneCorrectionBaseParam* copy = nullptr;
    EXPECT_FALSE(graph.getKeystoneCorrectionParam(camera->getId(), &copy));
    EXPECT_TRUE(KivTestEngine::logText().contains("keystone is not enabled"));
}

// Covers a null parameter, an unknown id and a graph that was never run. Point detection needs a
// running graph, while enabling and disabling do not.
TEST_F(EffectControls, KeystoneCallsRefuseWhatTheyCannotServe)
{
    VideoCaptureSource* camera = addCamera(false);
    EXPECT_FALSE(graph.enableKeystoneCorrection(camera->getId(), nullptr));
    EXPECT_TRUE(KivTestEngine::logText().contains("Keystone correction param is NULL"));
    KivGstKeystoneCorrectionPerspectiveParam perspective;
    EXPECT_FALSE(graph.enableKeystoneCorrection(42, &perspective));
    EXPECT_FALSE(graph.disableKeystoneCorrection(42));
    EXPECT_TRUE(KivTestEngine::logText().contains("Source ID [42] not found"));
    KivGstQuad quad;
    EXPECT_FALSE(graph.detectKeystoneCorrectionPoints(camera->getId(), quad));
    EXPECT_TRUE(KivTestEngine::logText().contains("Graph is not running."));
    // Disabling is harmless to repeat: with no correction set it reports success, unlike the same
    // call for an unknown id.
    EXPECT_TRUE(graph.disableKeystoneCorrection(camera->getId())) << "nothing to switch off";
}

} // namespace
