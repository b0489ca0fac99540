#include "FaceEffectTestElements.h"
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include "core/param/KivGstBeautyFaceParam.h"
#include "source/VideoCaptureSource.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const KivGstFrameRate kRate(30, 1);

// A graph that counts as running with its capture source attached, and whose beauty-face
// rebuild only records the call and gives or takes the source's element.
class FaceEffectGraph : public KivTestCaptureGraph {
public:
    FaceEffectGraph()
    {
        beautyFace = true;
        beautyElement = FaceEffectTestElements::makeVulkanBeautyFace(false);
    }
    ~FaceEffectGraph() override { gst_object_unref(beautyElement); }

    VideoCaptureSource* addRunningCapture()
    {
        const int id = createVideoCaptureDeviceAsync("cam", QSize(320, 240), VIDEO_FORMAT_NV12, kRate,
                                                     VIDEO_DECODER_SOFTWARE, "", false);
        auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(id, false));
        mSourcesInGraph << source;
        mRunning = true;
        return source;
    }
    void stop()
    {
        mRunning = false;
        mSourcesInGraph.clear();
    }

    int rebuilds = 0;
    GstElement* beautyElement = nullptr;

protected:
    bool needBeautyface(int sourceId) override
    {
        auto* source = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
        return source && source->needBeautyface();
    }
    void reconnectBeautyface(Source* source) override
    {
        ++rebuilds;
        source->setBeautyfaceElement(source->getBeautyfaceElement() ? nullptr : beautyElement);
    }
};

} // namespace

TEST(KivGstBaseGraphFaceEffectsTest, CallsForAnUnknownSourceFail)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    const int id = graph.createVideoTestSourceAsync(VIDEO_PATTERN_SNOW, QSize(320, 240), kRate);
    bool flag = false;
    int value = 0;
    KivGstBeautyFaceParam param(50, 45);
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
    };
    // A test pattern is no capture source.
    for (const auto& [name, call] : calls)
        EXPECT_FALSE(call()) << name;
    graph.setResourceFolder(id, "/models");
    EXPECT_TRUE(KivTestEngine::logText().contains(QString("source id %1 not found").arg(id)));
}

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
    GstElement* landmark = FaceEffectTestElements::makeLandmark();
    source->setFaceLandmarkElement(landmark);
    source->connectFaceDetectionSignal(true);
    QSignalSpy faces(&graph, &KivGstBaseGraph::faceDetected);
    ASSERT_TRUE(graph.enableFaceDetection(source->getId(), true));
    bool on = false;
    ASSERT_TRUE(graph.getFaceDetectionStatus(source->getId(), on));
    EXPECT_TRUE(on);
    std::vector<gint32> record(144, 5);
    g_signal_emit_by_name(landmark, "face-landmark-info", 1, gpointer(record.data()));
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces.at(0).at(0).toInt(), source->getId());
    const auto list = faces.at(0).at(1).value<QList<KivGstFaceLandmark>>();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0).face, QRect(5, 5, 5, 5));
    source->connectFaceDetectionSignal(false);
    source->setFaceLandmarkElement(nullptr);
    graph.stop();
    gst_object_unref(landmark);
}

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
    ASSERT_TRUE(graph.enableBeautyFace(id, true, &param));
    EXPECT_EQ(graph.rebuilds, 2);
    EXPECT_TRUE(source->isEnableBeautyFace());
}
