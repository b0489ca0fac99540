#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "output/camengine/MacDeviceManager.h"
#include "output/sink/VirtualVideoSink.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::CamEngine::DeviceManager;
using ZuririVEV::Sink::VideoPadInfo;
using ZuririVEV::Sink::VirtualVideoSink;

namespace {

VideoPadInfo describePad(GstPad* pad)
{
    VideoPadInfo info;
    info.memoryType = GraphHelper::getPadMemoryType(pad);
    info.format = GraphHelper::getPadVideoFormat(pad);
    info.resolution = GraphHelper::getPadResolution(pad);
    info.frameRate = GraphHelper::getPadFrameRate(pad);
    return info;
}

} // namespace

// The graph's video as a camera other programs can open: one sink per virtual video device.
int KivGstBaseGraph::addVirtualVideoSink(const QString& deviceId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "The virtual video device ID is \"%s\".", qUtf8Printable(deviceId));
    DeviceManager* manager = DeviceManager::getInstance();
    if (!manager) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get virtual video device manager.");
        return -1;
    }
    ZuririVEV::VideoDevice* device = manager->getDeviceDetails(deviceId);
    if (!device) {
        KIVLOG(LOG_LEVEL_ERROR, "The virtual video device ID \"%s\" doesn't exist.", qUtf8Printable(deviceId));
        return -1;
    }
    QMutexLocker locker(&mGraphChangeLock);
    if (isVirtualVideoDeviceFed(deviceId)) {
        KIVLOG(LOG_LEVEL_ERROR, "The virtual video device ID \"%s\" is in use.", qUtf8Printable(deviceId));
        return -1;
    }
    GstElement* tee = mOutputTee ? mOutputTee : mVideoTee;
    GstPad* pad = tee ? gst_element_request_pad_simple(tee, "src_%u") : nullptr;
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get the tee src pad.");
        return -1;
    }
    const VideoPadInfo info = describePad(pad);
    const int sinkId = mOutputs.takeSinkId();
    auto* sink = new VirtualVideoSink(sinkId, mPipeline, device, mVideoOutput);
    const char* failure = nullptr;
    if (!sink->createGraph(MEDIA_CODEC_RAW_VIDEO, MEDIA_CODEC_UNKNOWN, &info))
        failure = "Failed to create the graph.";
    else if (!sink->connectGraph(pad, nullptr))
        failure = "Failed to connect to the graph.";
    if (failure) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        destroySink(sink);
        // The tee keeps no pad for an output that never came.
        GraphHelper::releaseTeePad(pad);
        gst_object_unref(pad);
        return -1;
    }
    gst_object_unref(pad);
    KIVLOG(LOG_LEVEL_INFO, "Add the virtual video sink successfully. [sink id: %d]", sinkId);
    mOutputs.addSink(sink);
    Q_EMIT addSinkStatus(ADD_SINK_STATUS_SUCCESS, sinkId);
    return sinkId;
}

// Device ids compare case-sensitively. Called with the graph-change lock held.
bool KivGstBaseGraph::isVirtualVideoDeviceFed(const QString& deviceId) const
{
    for (KivGstSink* sink : mOutputs.sinks()) {
        auto* virtualSink = sink->getType() == SINK_TYPE_VIRTUAL_VIDEO ? qobject_cast<VirtualVideoSink*>(sink) : nullptr;
        if (virtualSink && virtualSink->getDeviceId() == deviceId)
            return true;
    }
    return false;
}

void KivGstBaseGraph::stopVirtualVideoSink(KivGstSink* sink)
{
    auto* virtualSink = qobject_cast<VirtualVideoSink*>(sink);
    connect(virtualSink, &VirtualVideoSink::deleteSinkStatus, this,
            &KivGstBaseGraph::onDeleteVirtualVideoSinkStatus, Qt::UniqueConnection);
    virtualSink->stop();
}

// The sink has left the pipeline (or failed to): it is forgotten and deleted either way.
void KivGstBaseGraph::onDeleteVirtualVideoSinkStatus(DELETE_SINK_STATUS status, int sinkId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker locker(&mGraphChangeLock);
    auto* sink = qobject_cast<VirtualVideoSink*>(findSink(sinkId, true));
    if (!sink) {
        KIVLOG(LOG_LEVEL_ERROR, "sink not found [id: %d]", sinkId);
        return;
    }
    KIVLOG(LOG_LEVEL_DEBUG, "Delete the virtual video sink ID %d which device ID is \"%s\" from the graph %s",
           sinkId, qUtf8Printable(sink->getDeviceId()),
           status == DELETE_SINK_STATUS_SUCCESS ? "successfully" : "unsuccessfully");
    Q_EMIT deleteSinkStatus(status, sinkId);
    destroySink(sink);
}
