#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/KivGstSourceInfo.h"

#define KIV_LOG_MODULE "BaseGraph"

bool KivGstBaseGraph::createVideoPreviewSinkBin()
{
    KivGstGraphPreview::VideoInput input{mVideoOutput, VIDEO_FORMAT_UNKNOWN, mOutputInGlMemory,
                                         mOutputInVulkanMemory};
    if (!mPreview.renderer())
        return true;
    KivGstSourceInfo* info = nullptr;
    if (getGraphVideoSourceInfo(&info) && info) {
        input.format = info->getVideoFormat();
        delete info;
    }
    return mPreview.buildPreviewBin(input);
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
    static_cast<KivGstBaseGraph*>(graph)->mPreview.onMouseMove(int(x), int(y));
    return FALSE;
}

bool KivGstBaseGraph::createVideoFakeSinkBin()
{
    return mPreview.buildVideoFakeSinkBin();
}

bool KivGstBaseGraph::connectVideoFakeSinkBin(GstElement* upstream)
{
    return mPreview.connectVideoFakeSinkBin(mPipeline, upstream);
}

void KivGstBaseGraph::onWindownResize()
{
    mPreview.onWindowResize();
}

// Takes the preview branch off its tee at a blocked pad; the requester holds the element-change
// lock, whose turn the probe ends when the branch is gone.
int KivGstBaseGraph::stopPreviewThread(void* data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    KivElementChangeTurn turn = KivElementChangeTurn::adopt(graph->mElementChangeLock);
    GstPad* teePad = graph->mPreview.teePad();
    if (!teePad)
        return 0;
    graph->mPreviewRemovalTurn.hand(std::move(turn));
    gst_pad_add_probe(teePad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, onPreviewTeePadBlocked, graph, nullptr);
    return 0;
}

GstPadProbeReturn KivGstBaseGraph::onPreviewTeePadBlocked(GstPad* pad, GstPadProbeInfo*, gpointer data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    graph->mPreview.removeFromTee(pad, graph->mPipeline);
    graph->mPreviewRemovalTurn.takeBack().release();
    return GST_PAD_PROBE_REMOVE;
}
