/*
 * Links the graph to its video tees and runs onGetVideoFrame() from a pad probe that lets data
 * through.
 */
#include "graph/KivGstBaseGraph.h"

#include "graph/parts/outputs/KivGstGraphTees.h"

GstPad* KivGstBaseGraph::getVideoTeeSrcPad(VIDEO_FORMAT format, bool)
{
    return mOutputs.tees().videoTeeSrcPad(format);
}

GstPadProbeReturn KivGstBaseGraph::videoFrameProbeCallback(GstPad*, GstPadProbeInfo*, gpointer graph)
{
    static_cast<KivGstBaseGraph*>(graph)->onGetVideoFrame();
    return GST_PAD_PROBE_OK;
}
