/*
 * Tests the face, body, avatar and beauty controls of the graph, together with effect completion,
 * the choice of processing chain and the keystone element. FaceEffectGraph marks itself as running
 * without starting a pipeline and replaces the beauty-face rebuild with a counted toggle. Calls go
 * in through the graph by source id; results are read from the source, the counter, Qt signals or
 * the engine log. Detector output is imitated by emitting the signals by hand. Elements lent to a
 * source are taken back before their last reference is dropped.
 */
#include "FaceEffectTestElements.h"
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include "core/param/KivGstBeautyFaceParam.h"
#include "effects/KivGstAutoFramingParam.h"
#include "effects/KivGstBgRemovalRtxParam.h"
#include "effects/KivGstBgRemovalVaDedIraParam.h"
#include "effects/KivGstKeystoneCorrectionParam.h"
#include "source/VideoCaptureSource.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

const KivGstFrameRate kFaceRate(30, 1);

// A graph that counts as running with its capture source attached, and whose beauty-face
// rebuild only records the call and gives or takes the source's element.
class FaceEffectGraph : public KivTestCaptureGraph {
public:
    FaceEffectGraph()
    {
        beautyFace = true;
        // The graph keeps its own reference for its whole life, so the element survives being
        // taken off the source and can be given again.
        beautyElement = FaceEffectTestElements::makeVulkanBeautyFace(false);
    }
    ~FaceEffectGraph() override { gst_object_unref(beautyElement); }

    // Creates the source through the public call, then looks it up and attaches it by hand.
    // Setting mRunning directly makes the controls take their running path though no pipeline
    // plays.
    VideoCaptureSource* addRunningCapture()
    {
        const int id = createVideoCaptureDeviceAsync("cam", QSize(320, 240), VIDEO_FORMAT_NV12, kFaceRate,
                                                     VIDEO_DECODER_SOFTWARE, "", false);
        auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(id, false));
        sources().attach(source);
        mRunning = true;
        return source;
    }
    // Leaves the source registered: tests go on using its id and pointer to check what a stopped
    // graph merely stores.
    void stop()
    {
        mRunning = false;
        sources().detachAll();
    }

    int rebuilds = 0;
    GstElement* beautyElement = nullptr;
    using KivGstBaseGraph::completeEffect;
    using KivGstBaseGraph::needRtxBackgroundRemoval;
    using KivGstBaseGraph::needVaDedIraAutoFraming;
    using KivGstBaseGraph::needVaDedIraBackgroundRemoval;

protected:
    bool needBeautyface(int sourceId) override
    {
        // The cast gives null for an unknown id or another kind of source, and both then count as
        // not needing the element.
        auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
        return source && source->needBeautyface();
    }
    void reconnectBeautyface(Source* source) override
    {
        // Each call flips between element and none, so an unneeded rebuild would show as a wrong
        // element as well as a wrong count.
        ++rebuilds;
        source->setBeautyfaceElement(source->getBeautyfaceElement() ? nullptr : beautyElement);
    }
};

} // namespace

// The id is real, but it belongs to a test pattern and not to a capture source. That tests the
// check on the kind of source, not just the lookup by number.
TEST(KivGstBaseGraphFaceEffectsTest, CallsForAnUnknownSourceFail)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    const int id = graph.createVideoTestSourceAsync(VIDEO_PATTERN_SNOW, QSize(320, 240), kFaceRate);
    bool flag = false;
    int value = 0;
    KivGstBeautyFaceParam param(50, 45);
    KivGstAvatarParam avatar("avatar.json");
    // Each call is stored with its name so that a failure says which one it was. The lambdas
    // capture by reference, so they must run while these locals exist.
    const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
        {"enableFaceDetection", [&] { return graph.enableFaceDetection(id, true); }},
        {"getFaceDetectionStatus", [&] { return graph.getFaceDetectionStatus(id, flag); }},
        {"setFaceDetectionPerformance", [&] { return graph.setFaceDetectionPerformance(id, 50); }},
        {"getFaceDetectionPerformance", [&] { return graph.getFaceDetectionPerformance(id, value); }},
        {"setFaceDetectionInterval", [&] { return graph.setFaceDetectionInterval(id, 50); }},
        {"getFaceDetectionInterval", [&] { return graph.getFaceDetectionInterval(id, value); }},
        {"enableBodyDetection", [&] { return graph.enableBodyDetection(id, true, 100); }},
        {"getBodyDetectionStatus", [&] { return graph.getBodyDetectionStatus(id, flag, value); }},
        {"isSupportNvidiaArFunction", [&] { return graph.isSupportNvidiaArFunction(id); }},
        {"enableNvidiaArFunction", [&] { return graph.enableNvidiaArFunction(id, true); }},
        {"getNvidiaArFunctionStatus", [&] { return graph.getNvidiaArFunctionStatus(id, flag); }},
        {"enableBeautyFace", [&] { return graph.enableBeautyFace(id, true, &param); }},
        {"getFaceEffectStatus", [&] { return graph.getFaceEffectStatus(id, flag); }},
        {"enableFaceEffect", [&] { return graph.enableFaceEffect(id, true); }},
        {"addFaceEffect", [&] { return graph.addFaceEffect(id, 2); }},
        {"removeFaceEffect", [&] { return graph.removeFaceEffect(id, 2); }},
        {"deleteFaceEffect", [&] { return graph.deleteFaceEffect(id, 2); }},
        {"enableAvatarEffect", [&] { return graph.enableAvatarEffect(id, true); }},
        {"deleteAvatarEffect", [&] { return graph.deleteAvatarEffect(id, 2); }},
        {"updateAvatarEffectParam", [&] { return graph.updateAvatarEffectParam(id, 2, avatar); }},
        {"setAvatarEffect", [&] { return graph.setAvatarEffect(id, 2); }},
        {"getAvatarEffectParam", [&] { return graph.getAvatarEffectParam(id, 2, avatar); }},
        {"clearAvatarEffect", [&] { return graph.clearAvatarEffect(id); }},
        {"getAvatarEffectStatus", [&] { return graph.getAvatarEffectStatus(id, flag, value); }},
    };
    // A test pattern is no capture source.
    for (const auto& [name, call] : calls)
        EXPECT_FALSE(call()) << name;
    // These calls do not return a bool and so cannot join the table: creation reports failure as
    // -1, and setResourceFolder returns nothing.
    EXPECT_EQ(graph.createFaceEffect(id, "hat.json"), -1);
    EXPECT_EQ(graph.createAvatarEffect(id, avatar), -1);
    graph.setResourceFolder(id, "/models");
    EXPECT_TRUE(KivTestEngine::logText().contains(QString("source id %1 not found").arg(id)));
}

// Performance is accepted at 100 and refused at 101 and -1; an interval of 0 is valid, a negative
// one is not.
TEST(KivGstBaseGraphFaceEffectsTest, FaceDetectionSettingsAreCheckedAndKeptOnTheSource)
{
    KivTestEngine::start();
    FaceEffectGraph graph;
    VideoCaptureSource* source = graph.addRunningCapture();
    const int id = source->getId();
    EXPECT_TRUE(graph.setFaceDetectionPerformance(id, 100));
    EXPECT_FALSE(graph.setFaceDetectionPerformance(id, 101));
    EXPECT_TRUE(KivTestEngine::logText().contains("Invalid performance value 101"));
    EXPECT_FALSE(graph.setFaceDetectionPerformance(id, -1));
    EXPECT_TRUE(graph.setFaceDetectionInterval(id, 0));
    EXPECT_FALSE(graph.setFaceDetectionInterval(id, -5));
    int value = 0;
    // The refused values came last, so reading 100 and 0 shows that a refusal leaves the earlier
    // setting in place.
    ASSERT_TRUE(graph.getFaceDetectionPerformance(id, value));
    EXPECT_EQ(value, 100);
    ASSERT_TRUE(graph.getFaceDetectionInterval(id, value));
    EXPECT_EQ(value, 0);
    graph.setResourceFolder(id, "/models");
    EXPECT_EQ(source->getResourceFolder(), "/models");
    graph.stop();
}

TEST(KivGstBaseGraphFaceEffectsTest, FaceLandmarksOfACaptureSourceReachFaceDetected)
{
    KivTestEngine::start();
    FaceEffectGraph graph;
    VideoCaptureSource* source = graph.addRunningCapture();
    // The system's landmark element; the test speaks for its detector.
    GstElement* landmark = gst_element_factory_make("kivfacelandmark", nullptr);
    ASSERT_NE(landmark, nullptr);
    // Takes a reference of the test's own, because the source is only lent the element and the
    // test releases it at the end.
    gst_object_ref_sink(landmark);
    source->setFaceLandmarkElement(landmark);
    // The source must listen to the element before the signal is emitted, or the emission would go
    // unheard.
    source->connectFaceDetectionSignal(true);
    QSignalSpy faces(&graph, &KivGstBaseGraph::faceDetected);
    ASSERT_TRUE(graph.enableFaceDetection(source->getId(), true));
    bool on = false;
    ASSERT_TRUE(graph.getFaceDetectionStatus(source->getId(), on));
    EXPECT_TRUE(on);
    // Every entry is 5, so the reported face must come out as QRect(5, 5, 5, 5).
    std::vector<gint32> record(144, 5);
    // The count of 1 becomes a list of one face. GLib runs handlers inside the emission, so the
    // spy can be read straight afterwards. The array goes through a variable argument list, where
    // it needs the explicit pointer type.
    g_signal_emit_by_name(landmark, "face-landmark-info", 1, gpointer(record.data()));
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces.at(0).at(0).toInt(), source->getId());
    const auto list = faces.at(0).at(1).value<QList<KivGstFaceLandmark>>();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0).face, QRect(5, 5, 5, 5));
    // Order matters: disconnect first, then clear the source's pointer, and release the element
    // last, so that the source never refers to a freed one.
    source->connectFaceDetectionSignal(false);
    source->setFaceLandmarkElement(nullptr);
    graph.stop();
    gst_object_unref(landmark);
}

// While running, the element follows the need for it: the first enable inserts it, a repeat
// changes nothing, and disabling takes it out. That makes two rebuilds for three calls.
TEST(KivGstBaseGraphFaceEffectsTest, BeautyFaceIsInsertedAndRemovedOnlyWhileRunning)
{
    KivTestEngine::start();
    FaceEffectGraph graph;
    VideoCaptureSource* source = graph.addRunningCapture();
    const int id = source->getId();
    KivGstBeautyFaceParam param(40, 20);
    ASSERT_TRUE(graph.enableBeautyFace(id, true, &param));
    EXPECT_EQ(graph.rebuilds, 1);
    EXPECT_EQ(source->getBeautyfaceElement(), graph.beautyElement);
    EXPECT_TRUE(FaceEffectTestElements::propertyLog(graph.beautyElement).contains("soften-skin=40"));
    // Still needed: nothing to rebuild.
    ASSERT_TRUE(graph.enableBeautyFace(id, true, nullptr));
    EXPECT_EQ(graph.rebuilds, 1);
    ASSERT_TRUE(graph.enableBeautyFace(id, false, nullptr));
    EXPECT_EQ(graph.rebuilds, 2);
    EXPECT_EQ(source->getBeautyfaceElement(), nullptr);

    graph.stop();
    // On the stopped graph the count stays at 2, yet the source remembers that beauty face is on.
    ASSERT_TRUE(graph.enableBeautyFace(id, true, &param));
    EXPECT_EQ(graph.rebuilds, 2);
    EXPECT_TRUE(source->isEnableBeautyFace());
}

// Avatar and face effect share one element. It goes in with the first that needs it and comes out
// when the last one is switched off.
TEST(KivGstBaseGraphFaceEffectsTest, AvatarEffectBringsTheBeautyFaceOnlyWhileNeeded)
{
    KivTestEngine::start();
    FaceEffectGraph graph;
    VideoCaptureSource* source = graph.addRunningCapture();
    const int id = source->getId();
    ASSERT_TRUE(graph.enableAvatarEffect(id, true));
    EXPECT_EQ(graph.rebuilds, 1);
    EXPECT_EQ(source->getBeautyfaceElement(), graph.beautyElement);
    bool on = false;
    int active = 0;
    ASSERT_TRUE(graph.getAvatarEffectStatus(id, on, active));
    EXPECT_TRUE(on);
    // The effect is on but no avatar has been chosen yet, which the status reports as -1.
    EXPECT_EQ(active, -1);

    // The face effect still needs the element when the avatar goes.
    ASSERT_TRUE(graph.enableFaceEffect(id, true));
    // Enabling twice is deliberate: the single disable further down is enough to drop the element,
    // so the control is a switch and not a counter.
    ASSERT_TRUE(graph.enableFaceEffect(id, true));
    ASSERT_TRUE(graph.enableAvatarEffect(id, false));
    EXPECT_EQ(graph.rebuilds, 1);
    ASSERT_TRUE(graph.enableFaceEffect(id, false));
    EXPECT_EQ(graph.rebuilds, 2);
    EXPECT_EQ(source->getBeautyfaceElement(), nullptr);

    // Stopped: only the switch changes.
    graph.stop();
    ASSERT_TRUE(graph.enableAvatarEffect(id, true));
    EXPECT_EQ(graph.rebuilds, 2);
    EXPECT_TRUE(source->isEnableAvatarEffect());
}

namespace {
// An empty effect file in the folder, stored by the graph: its id, or -1.
int addEmptyAnimationEffect(KivGstBaseGraph& graph, const QTemporaryDir& folder)
{
    // An effect file with no content is enough here, since the tests need a valid id and not a
    // visible effect. The file is closed before the graph is given its name.
    QFile file(folder.filePath("sparkle.json"));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.close();
    return graph.addAnimationEffect(file.fileName());
}
} // namespace

TEST(KivGstBaseGraphFaceEffectsTest, OnlyAnimationEffectsOfTheGraphAreReportedComplete)
{
    KivTestEngine::start();
    FaceEffectGraph graph;
    QTemporaryDir folder;
    const int effect = addEmptyAnimationEffect(graph, folder);
    ASSERT_EQ(effect, 0);
    QSignalSpy completed(&graph, &KivGstBaseGraph::compeleteAnimationEffect);
    // The graph travels as the last argument because the callback is called without an object; the
    // element argument plays no part and may be null.
    FaceEffectGraph::completeEffect(nullptr, effect, &graph);
    // No effect has id 17, so this is logged and not signalled, which is why the spy holds one
    // entry after two calls.
    FaceEffectGraph::completeEffect(nullptr, 17, &graph);
    ASSERT_EQ(completed.size(), 1);
    EXPECT_EQ(completed.at(0).at(0).toInt(), effect);
    EXPECT_TRUE(KivTestEngine::logText().contains("an unknown sticker effect id 17 is compelete"));
}

// A handler on the element's thread may forget the finished effect at once: the report holds no lock.
TEST(KivGstBaseGraphFaceEffectsTest, CompletedEffectCanBeRemovedByItsHandler)
{
    KivTestEngine::start();
    FaceEffectGraph graph;
    QTemporaryDir folder;
    const int effect = addEmptyAnimationEffect(graph, folder);
    ASSERT_EQ(effect, 0);
    bool removed = false;
    // A direct connection runs the handler on the emitting thread, inside the emission. If
    // completeEffect still held a plain mutex that removeAnimationEffect needs, the thread would
    // block and the join below would never return.
    QObject::connect(&graph, &KivGstBaseGraph::compeleteAnimationEffect, &graph,
                     [&](int id) { removed = graph.removeAnimationEffect(id); }, Qt::DirectConnection);
    std::thread element([&] { FaceEffectGraph::completeEffect(nullptr, effect, &graph); });
    // Joining first makes it valid to read removed here, as the other thread wrote it.
    element.join();
    EXPECT_TRUE(removed);
    // The handler has already taken the effect out, so a second removal finds nothing.
    EXPECT_FALSE(graph.removeAnimationEffect(effect));
}

// The chain is decided from the settings stored on the source, so the graph can be stopped first.
// An unknown id, here id + 5, answers false.
TEST(KivGstBaseGraphFaceEffectsTest, BackgroundRemovalAndFramingKindsDecideTheChain)
{
    KivTestEngine::start();
    FaceEffectGraph graph;
    VideoCaptureSource* source = graph.addRunningCapture();
    graph.stop();
    const int id = source->getId();
    EXPECT_FALSE(graph.needRtxBackgroundRemoval(id));
    EXPECT_FALSE(graph.needRtxBackgroundRemoval(id + 5));

    ZuririVEV::KivGstBgRemovalRtxParam rtx;
    source->enableRemoveBackground(&rtx);
    EXPECT_TRUE(graph.needRtxBackgroundRemoval(id));
    EXPECT_FALSE(graph.needVaDedIraBackgroundRemoval(id));
    ZuririVEV::KivGstBgRemovalVaDedIraParam vaDedIra;
    // Setting a second kind of removal replaces the first: the RTX answer turns false as the other
    // turns true.
    source->enableRemoveBackground(&vaDedIra);
    EXPECT_FALSE(graph.needRtxBackgroundRemoval(id));
    EXPECT_TRUE(graph.needVaDedIraBackgroundRemoval(id));

    EXPECT_FALSE(graph.needVaDedIraAutoFraming(id));
    // Framing is a setting apart from background removal: the VaDedIra removal set above did not
    // make its framing count as needed.
    ZuririVEV::KivGstAutoFramingVaDedIraParam framing;
    source->enableAutoFraming(&framing);
    EXPECT_TRUE(graph.needVaDedIraAutoFraming(id));
}

// A rotation or a null parameter gets no element. For a perspective, the video output set on the
// graph at that moment picks the element type.
TEST(KivGstBaseGraphFaceEffectsTest, KeystoneWarpFollowsTheVideoOutput)
{
    KivTestEngine::start();
    FaceEffectGraph graph;
    ZuririVEV::KivGstKeystoneCorrectionPerspectiveParam perspective;
    ZuririVEV::KivGstKeystoneCorrectionRotationParam rotation(5.0f, 0.0f);
    EXPECT_EQ(graph.createKeystoneCorrectionElement(&rotation), nullptr);
    EXPECT_EQ(graph.createKeystoneCorrectionElement(nullptr), nullptr);

    GstElement* shader = graph.createKeystoneCorrectionElement(&perspective);
    ASSERT_NE(shader, nullptr);
    EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(shader)), "glshader");
    g_autofree gchar* fragment = nullptr;
    g_object_get(shader, "fragment", &fragment, nullptr);
    EXPECT_NE(fragment, nullptr);
    // A newly made element is floating. Sinking turns that into a normal reference, and the unref
    // then frees it.
    gst_object_unref(gst_object_ref_sink(shader));

    graph.setVideoOutput(VIDEO_OUTPUT_VULKAN);
    GstElement* vulkan = graph.createKeystoneCorrectionElement(&perspective);
    // The Vulkan element exists only where its plugin is installed, so the test asks the registry
    // and expects either an element or null with a log entry. The lookup returns a reference,
    // which has to be dropped.
    if (GstElementFactory* factory = gst_element_factory_find("kivvulkankeystone")) {
        gst_object_unref(factory);
        ASSERT_NE(vulkan, nullptr);
        gst_object_unref(gst_object_ref_sink(vulkan));
    } else {
        EXPECT_EQ(vulkan, nullptr);
        EXPECT_TRUE(KivTestEngine::logText().contains("failed to create kivvulkankeystone"));
    }
}

// Enabling needs a resource folder on the source but no running graph, hence the early stop.
TEST(KivGstBaseGraphFaceEffectsTest, BodiesReachBodyDetectedOnlyWhileDetectionIsOn)
{
    KivTestEngine::start();
    FaceEffectGraph graph;
    VideoCaptureSource* source = graph.addRunningCapture();
    graph.stop();
    const int id = source->getId();
    // A plain identity element takes the detector's place; the source needs an element to be set,
    // while the results are emitted by the test.
    auto* tap = GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("identity", nullptr)));
    source->setBodyDetectElementInfo(tap, VIDEO_FORMAT_BGR, false, true);
    QSignalSpy bodies(&graph, &KivGstBaseGraph::bodyDetected);
    EXPECT_FALSE(graph.enableBodyDetection(id, true, 200)) << "no model folder yet";
    graph.setResourceFolder(id, "/models");
    ASSERT_TRUE(graph.enableBodyDetection(id, true, 200));
    bool on = false;
    int interval = 0;
    ASSERT_TRUE(graph.getBodyDetectionStatus(id, on, interval));
    EXPECT_TRUE(on);
    EXPECT_EQ(interval, 200);
    // Emitting the source's own signal imitates a detector result and must reach the graph's
    // bodyDetected with the same rectangle.
    Q_EMIT source->takeBodyDetection(id, {QRect(1, 2, 3, 4)});
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_EQ(bodies.at(0).at(1).value<QList<QRect>>(), QList<QRect>{QRect(1, 2, 3, 4)});

    ASSERT_TRUE(graph.enableBodyDetection(id, false, 200));
    // With detection off the same signal is no longer passed on, so the spy stays at one entry.
    Q_EMIT source->takeBodyDetection(id, {});
    EXPECT_EQ(bodies.size(), 1);
    // The source lets go of the element before the test drops its reference.
    source->setBodyDetectElementInfo(nullptr, VIDEO_FORMAT_BGR, false, true);
    gst_object_unref(tap);
}
