/*
 * Gathers what the preview part needs to know about the graph's video output and has it build the
 * preview's sink bin, or build and connect a fake sink bin.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"

#define KIV_LOG_MODULE "BaseGraph"

bool KivGstBaseGraph::createVideoPreviewSinkBin()
{
    KivGstGraphPreview::VideoInput input{mVideoOutput, VIDEO_FORMAT_UNKNOWN, mOutputs.tees().outputInGlMemory,
                                         mOutputs.tees().outputInVulkanMemory};
    // Without a renderer no bin is built, and that counts as success.
    if (!mPreview.renderer())
        return true;
    KivGstSourceInfo* info = nullptr;
    // The look-up gives the info to the caller, hence the delete. If it fails, the format stays
    // unknown and the bin is built all the same.
    if (getGraphVideoSourceInfo(&info) && info) {
        input.format = info->getVideoFormat();
        delete info;
    }
    return mPreview.buildPreviewBin(input);
}

bool KivGstBaseGraph::createVideoFakeSinkBin()
{
    return mPreview.buildVideoFakeSinkBin();
}

bool KivGstBaseGraph::connectVideoFakeSinkBin(GstElement* upstream)
{
    return mPreview.connectVideoFakeSinkBin(mPipeline, upstream);
}
