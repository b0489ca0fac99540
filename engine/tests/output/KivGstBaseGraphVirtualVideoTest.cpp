/*
 * Feeds a virtual camera from the output tee of a running graph and reads the frames back from the
 * camera's shared ring. Adding a sink takes one source pad of the tee and is reported by the time
 * the call returns, while deletion is waited for through its own signal. The cases compare the
 * number of tee pads before and after, so that a refused or deleted sink leaves nothing behind on
 * the tee.
 */
#include "../graph/KivTestCaptureGraph.h"
#include "VirtualCamera.h"

#include <QPair>

#include <gtest/gtest.h>

namespace {

// A running test graph with an output tee, a virtual camera and the sink statuses reported.
class VirtualCameraGraph : public testing::Test {
protected:
    void SetUp() override
    {
        // The camera comes first, since a sink can be added only for a device that exists.
        camera = VirtualCamera::start(VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1));
        ASSERT_NE(camera.device, nullptr);
        graph = std::make_unique<KivTestCaptureGraph>(KivTestCaptureGraph::Video::Flowing, false);
        // The flag has to be set before runGraph, because the sinks take their pads from that tee.
        graph->withOutputTee = true;
        QObject::connect(graph.get(), &KivGstBaseGraph::addSinkStatus, graph.get(),
                         [this](ADD_SINK_STATUS status, int id) { added << QPair<int, int>(status, id); },
                         Qt::DirectConnection);
        QObject::connect(graph.get(), &KivGstBaseGraph::deleteSinkStatus, graph.get(),
                         [this](DELETE_SINK_STATUS status, int id) { deleted << QPair<int, int>(status, id); },
                         Qt::DirectConnection);
        ASSERT_TRUE(graph->runGraph());
    }
    // Members are destroyed in reverse order, which would remove the two status lists before the
    // graph. Resetting the graph here lets it go while the lists its signals write to, and the
    // camera, still exist.
    void TearDown() override { graph.reset(); }

    int teePads() const { return int(graph->mOutputTee->numsrcpads); }
    // Opens the ring anew on each call and returns 0 while it cannot be opened, so that a wait can
    // poll it before the first frame has been written.
    uint64_t framesSeen() const
    {
        RingReader reader(camera.manager->getInternalManager()->GetFrameRingName(camera.guid));
        return reader.isOpen() ? reader.header().sequence : 0;
    }

    VirtualCamera camera;
    std::unique_ptr<KivTestCaptureGraph> graph;
    QList<QPair<int, int>> added;
    QList<QPair<int, int>> deleted;
};

} // namespace

TEST_F(VirtualCameraGraph, FeedsOneDeviceOnceAndLeavesWithItsOwnDeletionSignal)
{
    const QString deviceId = camera.device->getId();
    const int padsBefore = teePads();
    const int sinkId = graph->addVirtualVideoSink(deviceId);
    ASSERT_GE(sinkId, 0);
    // No wait is needed: the signal is connected directly and the status is expected in the list
    // once the call has returned.
    EXPECT_EQ(added, (QList<QPair<int, int>>{{ADD_SINK_STATUS_SUCCESS, sinkId}}));
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QStringLiteral("Add the virtual video sink successfully. [sink id: %1]").arg(sinkId)));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return framesSeen() >= 3; }, 5000));
    RingReader reader(camera.manager->getInternalManager()->GetFrameRingName(camera.guid));
    // BGRA takes four bytes a pixel, so one frame is 320 * 240 * 4 = 307200 bytes.
    EXPECT_EQ(reader.header().frameSize[0], 320u * 240u * 4u);

    // A device accepts one sink at a time. The second attempt must fail without adding a status, a
    // sink or a pad, which the next checks cover.
    EXPECT_EQ(graph->addVirtualVideoSink(deviceId), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QStringLiteral("The virtual video device ID \"%1\" is in use.").arg(deviceId)));
    EXPECT_EQ(graph->outputs().sinks().size(), 1);
    EXPECT_EQ(teePads(), padsBefore + 1);

    ASSERT_TRUE(graph->deleteSink(sinkId));
    // A true result from deleteSink is not the end of the removal; the sink list and the pad count
    // are compared after the deletion signal has come.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !deleted.isEmpty(); }, 3000));
    EXPECT_EQ(deleted, (QList<QPair<int, int>>{{DELETE_SINK_STATUS_SUCCESS, sinkId}}));
    EXPECT_TRUE(graph->outputs().sinks().isEmpty());
    EXPECT_EQ(teePads(), padsBefore);
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QStringLiteral("Delete the virtual video sink ID %1 which device ID is \"%2\" from the graph successfully")
            .arg(sinkId)
            .arg(deviceId)));

    // Once the first sink is gone the device can be fed again.
    const int again = graph->addVirtualVideoSink(deviceId);
    // The id of the deleted sink is not given out again; the new one is larger.
    EXPECT_GT(again, sinkId);
    ASSERT_TRUE(graph->deleteSink(again));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return deleted.size() == 2; }, 3000));
}

TEST_F(VirtualCameraGraph, UnknownDeviceMakesNoSinkAndTakesNoTeePad)
{
    const int padsBefore = teePads();
    EXPECT_EQ(graph->addVirtualVideoSink(QStringLiteral("no-such-camera")), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains(
        "The virtual video device ID \"no-such-camera\" doesn't exist."));
    // An unknown device is told by -1 and the log, with no status signal.
    EXPECT_TRUE(added.isEmpty());
    EXPECT_TRUE(graph->outputs().sinks().isEmpty());
    EXPECT_EQ(teePads(), padsBefore);
}

TEST(KivGstBaseGraphVirtualVideoTest, AGraphThatDoesNotRunHasNoTeeToFeedFrom)
{
    const VirtualCamera camera =
        VirtualCamera::start(VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1));
    ASSERT_NE(camera.device, nullptr);
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::Flowing, false);
    // The device exists, so the failure comes from the graph: one that was not run has no tee pad
    // to offer, and the sink must not stay in the list.
    EXPECT_EQ(graph.addVirtualVideoSink(camera.device->getId()), -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("Failed to get the tee src pad."));
    EXPECT_TRUE(graph.outputs().sinks().isEmpty());
}
