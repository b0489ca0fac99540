#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/KivGstQWidgetRenderer.h"
#include "core/KivGstSourceInfo.h"
#include "effects/DrawQuad.h"

#include <QWidget>

#include <gst/video/videooverlay.h>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// Where the preview's elements were put while the list was built.
struct PreviewChain {
    QList<ElementDescriptor> list;
    int uploadIndex = -1;
};

void appendGpuInput(PreviewChain& chain, VIDEO_OUTPUT output, VIDEO_FORMAT format, bool inGl,
                    bool inVulkan)
{
    if (output == VIDEO_OUTPUT_OPENGL && !inGl) {
        chain.uploadIndex = int(chain.list.size());
        chain.list << ElementDescriptor(GraphHelper::getMixerUploadName(output));
        if (format != VIDEO_FORMAT_RGBA)
            chain.list << ElementDescriptor(GraphHelper::getGpuColorConvertName(output));
    } else if (output == VIDEO_OUTPUT_VULKAN && !inVulkan) {
        if (format == VIDEO_FORMAT_RGB)
            chain.list << ElementDescriptor("videoconvert");
        chain.uploadIndex = int(chain.list.size());
        chain.list << ElementDescriptor(GraphHelper::getMixerUploadName(output));
        if (format != VIDEO_FORMAT_BGRA)
            chain.list << ElementDescriptor(GraphHelper::getGpuColorConvertName(output));
    }
}

bool appendPreviewScaling(PreviewChain& chain, VIDEO_OUTPUT output, QSize size)
{
    if (size.width() == 0)
        return true;
    if (output == VIDEO_OUTPUT_VAAPI) {
        ElementDescriptor postproc("vaapipostproc");
        postproc.addProperty("width", size.width());
        postproc.addProperty("height", size.height());
        chain.list << postproc;
        return true;
    }
    if (output == VIDEO_OUTPUT_OPENGL) {
        ElementDescriptor caps("capsfilter");
        const QString text = QStringLiteral("video/x-raw(memory:GLMemory), format=RGBA, width=%1, height=%2")
                                 .arg(size.width())
                                 .arg(size.height());
        caps.addProperty("caps", text.toUtf8().constData());
        chain.list << ElementDescriptor("glcolorscale") << caps;
        return true;
    }
    return false;
}
} // namespace

bool KivGstBaseGraph::createVideoPreviewSinkBin()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!mRenderer)
        return true;
    PreviewChain chain;
    ElementDescriptor queue("queue");
    queue.addProperty("leaky", 2);
    chain.list << queue;

    VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
    KivGstSourceInfo* info = nullptr;
    if (getGraphVideoSourceInfo(&info) && info) {
        format = info->getVideoFormat();
        delete info;
    }
    if (format == VIDEO_FORMAT_P010_10LE) {
        ElementDescriptor caps("capsfilter");
        caps.addProperty("caps", "video/x-raw, format=NV12");
        chain.list << ElementDescriptor("videoconvert") << caps;
    }
    appendGpuInput(chain, mVideoOutput, format, mOutputInGlMemory, mOutputInVulkanMemory);
    if (!appendPreviewScaling(chain, mVideoOutput, mPreviewResolution)) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown video output");
        dropPreviewBin();
        return false;
    }
    const int anchorIndex = int(chain.list.size()) - 1;
    ElementDescriptor sink(GraphHelper::getVideoSinkName(mVideoOutput));
    if (mPreviewLatency > 0) {
        sink.addProperty("sync", true);
        sink.addProperty("ts-offset", static_cast<long long>(mPreviewLatency * 1000000));
    } else {
        sink.addProperty("sync", false);
    }
    sink.addProperty("do-render", false);
    chain.list << sink;

    if (!GraphHelper::createSinkBin(&mPreviewBin, chain.list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create previewbin");
        dropPreviewBin();
        return false;
    }
    mOverlayAnchor = chain.list.at(anchorIndex).getElement();
    if (!mFrameCountPad) {
        const int tapIndex = chain.uploadIndex >= 0 ? chain.uploadIndex : 0;
        mFrameCountPad = gst_element_get_static_pad(chain.list.at(tapIndex).getElement(), "src");
    }
    mPreviewSink = chain.list.last().getElement();
    connectPreviewSinkSignals();
    QWidget* view = mRenderer->getView();
    if (view && GST_IS_VIDEO_OVERLAY(mPreviewSink))
        gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(mPreviewSink), guintptr(view->winId()));
    return true;
}

void KivGstBaseGraph::connectPreviewSinkSignals()
{
    if (mVideoOutput == VIDEO_OUTPUT_OPENGL) {
        mPreviewResizeHandler = g_signal_connect(mPreviewSink, "client-reshape",
                                                 G_CALLBACK(onGlWindowResize), this);
        mPreviewMouseHandler = g_signal_connect(mPreviewSink, "mouse-move",
                                                G_CALLBACK(onGlMouseMove), this);
    } else if (mVideoOutput == VIDEO_OUTPUT_VULKAN) {
        mPreviewResizeHandler = g_signal_connect(mPreviewSink, "resize",
                                                 G_CALLBACK(onVulkanWindowResize), this);
    }
}

void KivGstBaseGraph::dropPreviewBin()
{
    if (mPreviewBin)
        gst_object_unref(mPreviewBin);
    mPreviewBin = nullptr;
    dropDrawQuad();
}

gboolean KivGstBaseGraph::onGlWindowResize(GstElement*, void*, unsigned, unsigned, void* graph)
{
    static_cast<KivGstBaseGraph*>(graph)->onWindownResize();
    return FALSE;
}

gboolean KivGstBaseGraph::onVulkanWindowResize(GstElement*, void* graph)
{
    static_cast<KivGstBaseGraph*>(graph)->onWindownResize();
    return TRUE;
}

gboolean KivGstBaseGraph::onGlMouseMove(GstElement*, unsigned x, unsigned y, void* graph)
{
    Q_EMIT static_cast<KivGstBaseGraph*>(graph)->glWindowMouseMove(int(x), int(y));
    return FALSE;
}

bool KivGstBaseGraph::createVideoFakeSinkBin()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (mVideoFakeSinkBin) {
        KIVLOG(LOG_LEVEL_ERROR, "video fakesink bin already created");
        return false;
    }
    mVideoFakeSinkBin = gst_bin_new(nullptr);
    if (!mVideoFakeSinkBin) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video fakesink bin");
        return false;
    }
    GstElement* queue = GraphHelper::addElementToPipeline(mVideoFakeSinkBin, "queue", nullptr);
    if (!queue)
        return failVideoFakeSinkBin("failed to create queue element");
    mVideoFakeSink = GraphHelper::addElementToPipeline(mVideoFakeSinkBin, "fakesink", nullptr);
    if (!mVideoFakeSink)
        return failVideoFakeSinkBin("failed to create fakesink element");
    if (!gst_element_link(queue, mVideoFakeSink))
        return failVideoFakeSinkBin("failed to link to fakesink element");
    g_object_set(mVideoFakeSink, "sync", FALSE, nullptr);
    if (!mFrameCountPad) {
        mFrameCountPad = gst_element_get_static_pad(mVideoFakeSink, "sink");
        if (!mFrameCountPad)
            return failVideoFakeSinkBin("failed to get video sink pad");
    }
    if (!GraphHelper::addStaticGhostPadToBin(mVideoFakeSinkBin, queue, "sink", "sink"))
        return failVideoFakeSinkBin("failed to add ghost pad");
    return true;
}

bool KivGstBaseGraph::failVideoFakeSinkBin(const char* reason)
{
    KIVLOG(LOG_LEVEL_ERROR, "%s", reason);
    gst_object_unref(mVideoFakeSinkBin);
    mVideoFakeSinkBin = nullptr;
    mVideoFakeSink = nullptr;
    return false;
}

bool KivGstBaseGraph::connectVideoFakeSinkBin(GstElement* upstream)
{
    if (!createVideoFakeSinkBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video fake sink bin");
        return false;
    }
    gst_bin_add(GST_BIN(mPipeline), mVideoFakeSinkBin);
    gst_element_link(upstream, mVideoFakeSinkBin);
    return true;
}

void KivGstBaseGraph::dropDrawQuad()
{
    delete mDrawQuad;
    mDrawQuad = nullptr;
}

// The quad drawn over the preview follows the size of the preview window.
void KivGstBaseGraph::onWindownResize()
{
    if (mDrawQuad && mRenderer)
        mDrawQuad->update(mRenderer->getSize());
}

// Takes the preview branch off its tee at a blocked pad; the requester holds the element-change
// lock, which the probe releases when the branch is gone.
int KivGstBaseGraph::stopPreviewThread(void* data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    if (!graph->mPreviewTeePad) {
        graph->mElementChangeLock.release();
        return 0;
    }
    gst_pad_add_probe(graph->mPreviewTeePad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, onPreviewTeePadBlocked,
                      graph, nullptr);
    return 0;
}

GstPadProbeReturn KivGstBaseGraph::onPreviewTeePadBlocked(GstPad* pad, GstPadProbeInfo*, gpointer data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    if (GstPad* peer = gst_pad_get_peer(pad)) {
        gst_pad_unlink(pad, peer);
        gst_object_unref(peer);
    }
    graph->disconnectPreviewSinkSignals();
    graph->dropDrawQuad();
    GstElement* bin = graph->mPreviewBin;
    graph->mPreviewBin = nullptr;
    graph->mPreviewSink = nullptr;
    graph->mOverlayAnchor = nullptr;
    GraphHelper::removeElement(graph->mPipeline, &bin);
    GraphHelper::releaseTeePad(pad);
    gst_object_unref(graph->mPreviewTeePad);
    graph->mPreviewTeePad = nullptr;
    graph->mElementChangeLock.release();
    return GST_PAD_PROBE_REMOVE;
}

void KivGstBaseGraph::disconnectPreviewSinkSignals()
{
    if (mPreviewSink) {
        if (mPreviewResizeHandler)
            g_signal_handler_disconnect(mPreviewSink, mPreviewResizeHandler);
        if (mPreviewMouseHandler)
            g_signal_handler_disconnect(mPreviewSink, mPreviewMouseHandler);
    }
    mPreviewResizeHandler = 0;
    mPreviewMouseHandler = 0;
}
