#include "source/media/FilmCodecParser.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"

#include <utility>

#define KIV_LOG_MODULE "FilmCodecParser"

namespace {

struct DemuxerEntry {
    MEDIA_FORMAT format;
    const char* factory;
};

constexpr DemuxerEntry kDemuxers[] = {
    {MEDIA_FORMAT_MP4, "qtdemux"},
    {MEDIA_FORMAT_MOV, "qtdemux"},
    {MEDIA_FORMAT_MKV, "matroskademux"},
    {MEDIA_FORMAT_AVI, "avidemux"},
};

} // namespace

FilmCodecParser::FilmCodecParser(NewVideoCallback newVideo, NewAudioCallback newAudio,
                                 FinishedCallback finished, void* userData)
    : mNewVideoCb(newVideo), mNewAudioCb(newAudio), mFinishedCb(finished), mUserData(userData)
{
}

FilmCodecParser::~FilmCodecParser()
{
    stopParse();
}

const char* FilmCodecParser::demuxerFor(MEDIA_FORMAT format)
{
    for (const DemuxerEntry& entry : kDemuxers) {
        if (entry.format == format)
            return entry.factory;
    }
    return nullptr;
}

void FilmCodecParser::startParse(const QString& path, MEDIA_FORMAT format)
{
    stopParse();
    mReported = false;
    const char* demuxer = demuxerFor(format);
    if (!demuxer) {
        reportFinished(SOURCE_STATUS_NOT_SUPPORTED);
        return;
    }
    if (!buildProbe(path, demuxer)) {
        stopParse();
        reportFinished(SOURCE_STATUS_FAILURE);
        return;
    }
    gst_element_set_state(mPipeline.get(), GST_STATE_PLAYING);
}

bool FilmCodecParser::buildProbe(const QString& path, const char* demuxer)
{
    mPipeline.reset(gst_pipeline_new(nullptr));
    mBus.reset(gst_pipeline_get_bus(GST_PIPELINE(mPipeline.get())));
    mBusWatchId = gst_bus_add_watch(mBus.get(), busMessageCb, this);
    GstElement* source = GraphHelper::addElementToPipeline(mPipeline.get(), "filesrc", nullptr);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create filesrc element");
        return false;
    }
    g_object_set(source, "location", path.toUtf8().constData(), nullptr);
    GstElement* demux = GraphHelper::addElementToPipeline(mPipeline.get(), demuxer, nullptr);
    if (!demux) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create demux element");
        return false;
    }
    if (!gst_element_link(source, demux)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to demux element");
        return false;
    }
    g_signal_connect(demux, "pad-added", G_CALLBACK(codecCb), this);
    g_signal_connect(demux, "no-more-pads", G_CALLBACK(noMorePadCb), this);
    return true;
}

void FilmCodecParser::stopParse()
{
    if (mBusWatchId)
        g_source_remove(std::exchange(mBusWatchId, 0));
    if (mPipeline)
        gst_element_set_state(mPipeline.get(), GST_STATE_NULL);
    mPipeline.reset();
    mBus.reset();
}

// Each stream goes on into a fakesink, so that the demultiplexer reaches its next stream.
void FilmCodecParser::codecCb(GstElement* demux, GstPad* pad, gpointer data)
{
    auto* self = static_cast<FilmCodecParser*>(data);
    g_autoptr(GstObject) bin = gst_object_get_parent(GST_OBJECT(demux));
    GstElement* sink = bin ? GraphHelper::addElementToPipeline(GST_ELEMENT(bin), "fakesink", nullptr) : nullptr;
    if (sink) {
        GraphHelper::connect(pad, sink);
        gst_element_set_state(sink, GST_STATE_PLAYING);
    }
    const MEDIA_CODEC codec = GraphHelper::getPadCodec(pad);
    if (GraphHelper::isVideo(codec)) {
        const QSize size = GraphHelper::getPadResolution(pad);
        if (self->mNewVideoCb)
            self->mNewVideoCb(codec, size, self->mUserData);
        else
            Q_EMIT self->newVideo(codec, size);
    } else if (GraphHelper::isAudio(codec)) {
        if (self->mNewAudioCb)
            self->mNewAudioCb(codec, self->mUserData);
        else
            Q_EMIT self->newAudio(codec);
    }
}

void FilmCodecParser::noMorePadCb(GstElement*, gpointer data)
{
    static_cast<FilmCodecParser*>(data)->reportFinished(SOURCE_STATUS_SUCCESS);
}

gboolean FilmCodecParser::busMessageCb(GstBus*, GstMessage* message, gpointer data)
{
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
        static_cast<FilmCodecParser*>(data)->reportFinished(SOURCE_STATUS_FAILURE);
    return TRUE;
}

void FilmCodecParser::reportFinished(SOURCE_STATUS status)
{
    if (mReported.exchange(true))
        return;
    if (mFinishedCb)
        mFinishedCb(status, mUserData);
    else
        Q_EMIT finishParsingMediaType(status);
}
