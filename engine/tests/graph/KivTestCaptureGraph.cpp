#include "KivTestCaptureGraph.h"

#include "core/KivGstSourceInfo.h"

KivTestCaptureGraph::KivTestCaptureGraph(Video video, bool withAudio, bool hasPreview,
                                         GRAPH_TYPE type)
    : KivGstBaseGraph(type, hasPreview), mVideo(video), mWithAudio(withAudio)
{
}

GstElement* KivTestCaptureGraph::element(const char* name) const
{
    return mPipeline ? gst_bin_get_by_name(GST_BIN(mPipeline), name) : nullptr;
}

bool KivTestCaptureGraph::getGraphVideoSourceInfo(KivGstSourceInfo** info)
{
    *info = new KivGstSourceInfo();
    (*info)->setSize(videoSize);
    (*info)->setFrameRate(30, 1);
    (*info)->setVideoFormat(VIDEO_FORMAT_RGBA);
    return true;
}

bool KivTestCaptureGraph::getCaptureElement(GstElement* pipeline, GstElement** video,
                                            GstElement** audio)
{
    if (mVideo != Video::None && !buildVideo(pipeline, video))
        return false;
    return !mWithAudio || getAudioCaptureElement(pipeline, audio);
}

bool KivTestCaptureGraph::buildVideo(GstElement* pipeline, GstElement** video)
{
    GstElement* source = mVideo == Video::Flowing ? gst_element_factory_make("videotestsrc", "source")
                                                  : gst_element_factory_make("appsrc", "source");
    g_object_set(source, "is-live", mVideo == Video::Flowing, nullptr);
    GstElement* caps = gst_element_factory_make("capsfilter", "caps");
    GstCaps* filter = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", "width",
                                          G_TYPE_INT, videoSize.width(), "height", G_TYPE_INT,
                                          videoSize.height(), "framerate", GST_TYPE_FRACTION, 30, 1,
                                          nullptr);
    g_object_set(caps, "caps", filter, nullptr);
    gst_caps_unref(filter);
    GstElement* before = gst_element_factory_make("identity", "before");
    GstElement* after = gst_element_factory_make("identity", "after");
    gst_bin_add_many(GST_BIN(pipeline), source, caps, before, after, nullptr);
    *video = after;
    return gst_element_link_many(source, caps, before, after, nullptr);
}
