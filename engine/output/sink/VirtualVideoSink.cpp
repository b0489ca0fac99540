/*
 * Turns raw video from a tee pad into the format, size and rate that a virtual camera device
 * currently reports, and feeds it to that device. createGraph reads the device's format, has
 * buildBin assemble a bin with just the conversions needed and adds it to the pipeline;
 * connectGraph then links the tee pad to it. Removal goes through stop, whose pad probe calls
 * detach and reports the outcome by signal, or through onStopGraph, which takes the bin out
 * directly and emits nothing.
 */
#include "output/sink/VirtualVideoSink.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "output/camengine/MacDevice.h"
#include "output/camengine/MacDeviceManager.h"

#define KIV_LOG_MODULE "Sink::VirtualVideoSink"

using ZuririVEV::CamEngine::DeviceManager;
using ZuririVEV::CamEngine::MacDevice;
using ZuririVEV::CamEngine::MacDeviceManager;

namespace ZuririVEV::Sink {

namespace {

// Format and memory conversion towards the device's format, in system memory at the end.
void appendConversion(QList<ElementDescriptor>& list, const VideoPadInfo& info,
                      VIDEO_FORMAT format, VIDEO_OUTPUT output)
{
    // Four cases: system memory in the right format adds nothing, GPU memory in the right format
    // only a download. With a different format, system memory gets upload, convert and download,
    // GPU memory convert and download.
    const bool system = info.memoryType == MEMORY_TYPE_SYSTEM;
    if (info.format == format) {
        if (!system)
            list << ElementDescriptor(GraphHelper::getMixerDownloadName(output));
        return;
    }
    if (system)
        list << ElementDescriptor(GraphHelper::getMixerUploadName(output));
    list << ElementDescriptor(GraphHelper::getGpuColorConvertName(output))
         << ElementDescriptor(GraphHelper::getMixerDownloadName(output));
}

} // namespace

VirtualVideoSink::VirtualVideoSink(int id, GstElement* pipeline, ZuririVEV::VideoDevice* device,
                                   VIDEO_OUTPUT videoOutput)
    : KivGstSink(SINK_TYPE_VIRTUAL_VIDEO, id, pipeline, nullptr), mVideoOutput(videoOutput)
{
    // The sink keeps its own copy, not the caller's pointer. A null device or one of another type
    // leaves mDevice empty: getDeviceId then returns an empty string and createGraph fails.
    if (auto* macDevice = dynamic_cast<MacDevice*>(device))
        mDevice = std::make_unique<MacDevice>(*macDevice);
}

// Defined here because the header only forward-declares MacDevice, and unique_ptr needs the
// complete type to delete it.
VirtualVideoSink::~VirtualVideoSink() = default;

QString VirtualVideoSink::getDeviceId() const
{
    return mDevice ? mDevice->getId() : QString();
}

bool VirtualVideoSink::createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC, const VideoPadInfo* info)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mHasAudio = false;
    mHasVideo = videoCodec == MEDIA_CODEC_RAW_VIDEO;
    if (!mHasVideo) {
        KIVLOG(LOG_LEVEL_ERROR, "The virtual video sink codec must be raw. Input: %d", videoCodec);
        return false;
    }
    if (!info) {
        KIVLOG(LOG_LEVEL_ERROR, "The video input format is NULL.");
        return false;
    }
    DeviceManager* manager = DeviceManager::getInstance();
    VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
    QSize size;
    KivGstFrameRate frameRate;
    // Read once, while the bin is built: a later change of the device's format does not reach an
    // existing bin. The mDevice test here also covers buildBin, which dereferences it unchecked.
    if (!manager || !mDevice || !manager->getCurrentFormat(mDevice->getId(), format, size, frameRate)) {
        KIVLOG(LOG_LEVEL_ERROR, "Get current video format fail.");
        return false;
    }
    if (!mPipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to add the virtual video sink to the pipeline.");
        return false;
    }
    if (!buildBin(*info, format, size, frameRate)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create the virtual video sink.");
        return false;
    }
    if (!gst_bin_add(GST_BIN(mPipeline), mVirtualBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to add the virtual video sink to the pipeline.");
        gst_object_unref(gst_object_ref_sink(mVirtualBin));
        mVirtualBin = nullptr;
        return false;
    }
    // A bin added to a running pipeline does not take over its state by itself; without this it
    // would not be ready for data once connectGraph links it.
    gst_element_sync_state_with_parent(mVirtualBin);
    return true;
}

bool VirtualVideoSink::buildBin(const VideoPadInfo& info, VIDEO_FORMAT format, const QSize& size,
                                const KivGstFrameRate& frameRate)
{
    ElementDescriptor queue("queue");
    // Leaky value 2 drops the oldest queued frames when the queue is full, so a slow device does
    // not hold up the tee and its other branches.
    queue.addProperty("leaky", 2);
    QList<ElementDescriptor> list{queue};
    appendConversion(list, info, format, mVideoOutput);

    QString caps = QStringLiteral("video/x-raw, format=%1").arg(GraphHelper::getVideoFormatName(format));
    // For 1920x1080 input and a 1280x720 device, videoscale is added and the caps gain width=1280,
    // height=720. With equal sizes both are left out. An unset resolution of -1 by -1 differs from
    // a real size, so it is scaled too.
    if (info.resolution != size) {
        list << ElementDescriptor("videoscale");
        caps += QStringLiteral(", width=%1, height=%2, pixel-aspect-ratio=1/1")
                    .arg(size.width())
                    .arg(size.height());
    }
    // Compared as text, so that 30000/1001 and 30/1 count as different rates.
    if (info.frameRate.getFrameRate() != frameRate.getFrameRate()) {
        list << ElementDescriptor("videorate");
        caps += QStringLiteral(", framerate=%1/%2").arg(frameRate.getFrameRateN()).arg(frameRate.getFrameRateD());
    }
    ElementDescriptor capsFilter("capsfilter");
    capsFilter.addProperty("caps", caps.toUtf8().constData());
    list << capsFilter;

    auto* macManager = dynamic_cast<MacDeviceManager*>(DeviceManager::getInstance());
    ElementDescriptor sink("kivvirtualvideosink");
    sink.addProperty("sync", false);
    sink.addProperty("max-frame-queue-size", 1u);
    sink.addProperty("virtual-device-manager",
                     static_cast<void*>(macManager ? macManager->getInternalManager() : nullptr));
    sink.addProperty("device-guid", mDevice->getGuid());
    list << sink;
    return GraphHelper::createSinkBin(&mVirtualBin, list);
}

bool VirtualVideoSink::connectGraph(GstPad* videoPad, GstPad*)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // No video pad counts as success with nothing linked; a later stop then finds no peer and
    // reports failure.
    if (!videoPad)
        return true;
    g_autoptr(GstPad) sinkPad = mVirtualBin ? gst_element_get_static_pad(mVirtualBin, "sink") : nullptr;
    if (!sinkPad) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get the virtual video sink pad.");
        return false;
    }
    const bool linked = !GST_PAD_LINK_FAILED(gst_pad_link(videoPad, sinkPad));
    if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "Failed to link to the virtual sink bin.");
    return linked;
}

// Nothing of this sink is touched once the probe is added: it may report the removal at once,
// and the graph then deletes the sink.
void VirtualVideoSink::stop()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    g_autoptr(GstPad) sinkPad = mVirtualBin ? gst_element_get_static_pad(mVirtualBin, "sink") : nullptr;
    g_autoptr(GstPad) teePad = sinkPad ? gst_pad_get_peer(sinkPad) : nullptr;
    if (!teePad) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get the virtual sink bin src pad.");
        Q_EMIT deleteSinkStatus(DELETE_SINK_STATUS_FAILURE, mId);
        return;
    }
    // A blocking probe runs at once in this thread if the pad is idle, otherwise in the streaming
    // thread when data next arrives. The sink must stay alive until then, as the callback gets it
    // as a bare pointer.
    gst_pad_add_probe(teePad, GST_PAD_PROBE_TYPE_BLOCKING, sinkPadCb, this, nullptr);
}

GstPadProbeReturn VirtualVideoSink::sinkPadCb(GstPad* teePad, GstPadProbeInfo* info, gpointer data)
{
    auto* sink = static_cast<VirtualVideoSink*>(data);
    gst_pad_remove_probe(teePad, GST_PAD_PROBE_INFO_ID(info));
    const DELETE_SINK_STATUS status = sink->detach(teePad);
    // Emitted last, with the status held in a local, because a receiver may delete the sink.
    Q_EMIT sink->deleteSinkStatus(status, sink->mId);
    return GST_PAD_PROBE_OK;
}

// Unlinks the bin from the graph's tee pad, takes it out of the pipeline and gives the pad back.
DELETE_SINK_STATUS VirtualVideoSink::detach(GstPad* teePad)
{
    g_autoptr(GstPad) peer = gst_pad_get_peer(teePad);
    if (!peer) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get the virtual sink bin src pad.");
        return DELETE_SINK_STATUS_FAILURE;
    }
    const bool unlinked = gst_pad_unlink(teePad, peer);
    if (!unlinked) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to disconnet from the virtual video sink.");
        return DELETE_SINK_STATUS_FAILURE;
    }
    GraphHelper::removeElement(mPipeline, &mVirtualBin);
    GraphHelper::releaseTeePad(teePad);
    return DELETE_SINK_STATUS_SUCCESS;
}

void VirtualVideoSink::onStopGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!mVirtualBin || !mPipeline)
        return;
    g_autoptr(GstPad) sinkPad = gst_element_get_static_pad(mVirtualBin, "sink");
    // The peer is fetched before the bin is removed: removal from a pipeline unlinks the bin's
    // pads, and the tee pad could no longer be found through them.
    g_autoptr(GstPad) teePad = sinkPad ? gst_pad_get_peer(sinkPad) : nullptr;
    GraphHelper::removeElement(mPipeline, &mVirtualBin);
    GraphHelper::releaseTeePad(teePad);
}

} // namespace ZuririVEV::Sink
