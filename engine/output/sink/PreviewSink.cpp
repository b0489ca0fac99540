#include "output/sink/PreviewSink.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/display/KivGstQWidgetRenderer.h"

#include <QWidget>


#define KIV_LOG_MODULE "PreviewSink"

namespace ZuririVEV::Sink {

namespace {

// The window-sink chain by video output: upload and colour conversion only for system memory.
QList<ElementDescriptor> windowChain(VIDEO_OUTPUT videoOutput, bool gpuMemory)
{
    const bool vulkan = videoOutput == VIDEO_OUTPUT_VULKAN;
    QList<ElementDescriptor> chain;
    if (!gpuMemory) {
        chain << ElementDescriptor(vulkan ? "vulkanupload" : "glupload")
              << ElementDescriptor(vulkan ? "vulkancolorconvert" : "glcolorconvert");
    }
    ElementDescriptor windowSink(vulkan ? "vulkansink" : "glimagesinkelement");
    windowSink.addProperty("sync", false);
    chain << windowSink;
    return chain;
}

} // namespace

PreviewSink::PreviewSink(int id, GstElement* pipeline, KivGstRenderer* renderer,
                         VIDEO_OUTPUT videoOutput, SinkCallbackData* callbackData)
    : KivGstSink(SINK_TYPE_PREVIEW, id, pipeline, callbackData), mRenderer(renderer),
      mVideoOutput(videoOutput)
{
}

bool PreviewSink::createGraph(GstCaps* caps)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "input caps is NULL");
        return false;
    }
    ElementDescriptor queue("queue");
    queue.addProperty("leaky", 2);
    QList<ElementDescriptor> list{queue};
    if (!mRenderer || mRenderer->getType() != KivGstRenderer::TYPE_QWIDGET) {
        KIVLOG(LOG_LEVEL_ERROR, "renderer type is not supported");
        return false;
    }
    list << windowChain(mVideoOutput, GraphHelper::getCapsMemoryType(caps) != MEMORY_TYPE_SYSTEM);
    GstElement* bin = nullptr;
    if (!GraphHelper::createSinkBin(&bin, list))
        return false;
    g_object_set(bin, "message-forward", TRUE, "name", mName.toUtf8().constData(), nullptr);
    // Held over the add: a refused bin goes with the handle, an added one lives on in the pipeline.
    KivGst::Handle<GstElement> held = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(bin)));
    if (!gst_bin_add(GST_BIN(mPipeline), bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add preview sink bin");
        return false;
    }
    mBin = bin;

    KivGstQWidgetRenderer::attachSink(static_cast<KivGstQWidgetRenderer*>(mRenderer)->getView(),
                                      list.last().getElement());
    gst_element_sync_state_with_parent(mBin);
    return true;
}

bool PreviewSink::connectGraph(GstPad* videoPad, GstPad*)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!videoPad)
        return true;
    g_autoptr(GstPad) sink = mBin ? gst_element_get_static_pad(mBin, "sink") : nullptr;
    if (!sink) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad of preview sink bin");
        return false;
    }
    const bool linked = !GST_PAD_LINK_FAILED(gst_pad_link(videoPad, sink));
    if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "Failed to link to the preview sink.");
    return linked;
}

void PreviewSink::stop()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    g_autoptr(GstPad) sink = mBin ? gst_element_get_static_pad(mBin, "sink") : nullptr;
    g_autoptr(GstPad) teePad = sink ? gst_pad_get_peer(sink) : nullptr;
    if (teePad)
        gst_pad_add_probe(teePad, GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCKING), padProbeCb, this, nullptr);
}

// The graph's pad goes back to its tee only once the probe has ended the preview through it: a
// pad released while it still pushes a frame would never run the probe.
void PreviewSink::onTeePadStopped(GstPad* teePad)
{
    GraphHelper::releaseTeePad(teePad);
}

} // namespace ZuririVEV::Sink
