/*
 * Provides sources for the graph tests. The tone source builds a real live audio branch, from
 * creation through decoding and state sync to removal. The media and film sources build no
 * elements: they append their id to the caller's list, which they do not own, and report success.
 */
#include "KivTestSources.h"

#include "core/helpers/GraphHelper.h"

KivTestToneSource::KivTestToneSource(int id, SOURCE_TYPE type) : Source(id, type, false, true)
{
}

KivTestToneSource::~KivTestToneSource()
{
    // The flag is optional; when set, it must outlive the source.
    if (destroyed)
        *destroyed = true;
}

bool KivTestToneSource::onCreateGraph(GstElement** out)
{
    mSourceElement = GraphHelper::addElementToPipeline(mPipeline, "audiotestsrc", nullptr);
    GstElement* caps = GraphHelper::addElementToPipeline(mPipeline, "capsfilter", nullptr);
    if (!mSourceElement || !caps)
        return false;
    g_object_set(mSourceElement, "is-live", TRUE, nullptr);
    GstCaps* format = gst_caps_from_string("audio/x-raw,rate=22050,channels=1,format=F32LE");
    g_object_set(caps, "caps", format, nullptr);
    // The filter took its own reference when the property was set.
    gst_caps_unref(format);
    *out = caps;
    return gst_element_link(mSourceElement, caps);
}

bool KivTestToneSource::onDecodeSource(GstElement* input)
{
    // The tone is already raw audio, so no decoder is added and the incoming element itself serves
    // as the output.
    mDecodeOutputElement = input;
    return true;
}

bool KivTestToneSource::syncSourceWithGraph()
{
    // An element added to a running pipeline does not take over its state by itself.
    gst_element_sync_state_with_parent(mDecodeOutputElement);
    return Source::syncSourceWithGraph();
}

bool KivTestToneSource::removeGraph(GstElement* pipeline)
{
    Source::removeGraph(pipeline);
    GraphHelper::removeElement(pipeline, &mDecodeOutputElement);
    return true;
}

KivTestMediaSource::KivTestMediaSource(int id, SOURCE_TYPE type, QList<int>* started)
    : MultipleOutputSource(id, type, false, true), mStarted(started)
{
}

bool KivTestMediaSource::onCreateGraph(GstElement**)
{
    *mStarted << getId();
    return true;
}

KivTestFilmSource::KivTestFilmSource(int id, QList<int>* started)
    : MultipleOutputSource(id, SOURCE_TYPE_FILM, false, true), mStarted(started)
{
}

bool KivTestFilmSource::connectTo(KivGstBaseGraph* graph, Source* source)
{
    // A null source fails the cast too and returns false.
    auto* film = dynamic_cast<KivTestFilmSource*>(source);
    if (!film)
        return false;
    QObject::connect(film, &KivTestFilmSource::filmReady, graph, &KivGstBaseGraph::onFilmStart);
    QObject::connect(film, &KivTestFilmSource::filmEnd, graph, &KivGstBaseGraph::filmEnd);
    return true;
}

bool KivTestFilmSource::onCreateGraph(GstElement**)
{
    *mStarted << getId();
    return true;
}
