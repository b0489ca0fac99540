/*
 * Writes encoded video and audio as RTP into one shared-memory socket per medium, from which an
 * RTSP server can feed its clients. createRtspGraph() builds a bin of a queue, a payloader and a
 * shmsink for each medium, with a parser for video, and adds it to the pipeline. connectGraph()
 * then links the tee pads to the bin's ghost pads, starts the sinks and reads the audio caps,
 * rebuilding the bin once if that fails. onStopGraph() unmounts the stream and deletes the socket
 * files. The socket paths are fixed in the constructor, so a rebuilt bin uses the same ones.
 */
#include "output/rtsp/KivGstRtspSink.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "output/rtsp/KivGstRtspServer.h"
#include "platform/KivRuntimeFolder.h"

#include <QFile>

#include <gst/video/video.h>

#include <unistd.h>

#define KIV_LOG_MODULE "RtspSink"

namespace {

// Each shared-memory area holds this many bytes; the capture pipeline never waits for a reader.
const guint kShmSize = 10000000;

GstElement* addElement(GstElement* bin, const char* factory, const char* failure)
{
    GstElement* element = GraphHelper::addElementToPipeline(bin, factory, nullptr);
    if (!element)
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
    return element;
}

// A receiver's first picture must be a key frame: the encoder makes one when a reader
// connects, rather than the reader waiting for the next one of the encoder's own accord.
void askKeyFrame(GstElement* shmsink, gint, gpointer)
{
    // The event travels upstream from the shmsink towards the encoder. No running time means as
    // soon as possible, and TRUE asks for the stream headers along with the picture.
    g_autoptr(GstPad) pad = gst_element_get_static_pad(shmsink, "sink");
    if (pad)
        gst_pad_push_event(pad, gst_video_event_new_upstream_force_key_unit(GST_CLOCK_TIME_NONE, TRUE, 0));
}

// Exposes the queue's sink pad on the bin. linkTeePads() looks the ghost pad up by this name, so
// both places must use the same text.
bool addGhost(GstElement* bin, GstElement* queue, const char* name)
{
    g_autoptr(GstPad) target = gst_element_get_static_pad(queue, "sink");
    const bool added = target && GraphHelper::addGhostPadToBin(bin, target, name, false);
    if (!added)
        KIVLOG(LOG_LEVEL_ERROR, "failed to add sink ghost pad");
    return added;
}

// Sockets live in the user's private runtime folder and carry the process and the graph in their
// name, so that two graphs or two processes never write into the same one.
QString socketPath(const void* graph, const char* medium, int sinkId)
{
    const QString folder = KivRuntimeFolder::path();
    // An empty path stands for a missing folder; addShmSink() turns it into a build failure.
    if (folder.isEmpty())
        return {};
    // The graph address is written in hex: process 4242, graph 0x7f10, "audio" and sink 3 give
    // kivzuririvev_4242_7f10_audio_3 inside the folder.
    return QStringLiteral("%1/kivzuririvev_%2_%3_%4_%5")
        .arg(folder)
        .arg(getpid())
        .arg(quintptr(graph), 0, 16)
        .arg(QString::fromLatin1(medium))
        .arg(sinkId);
}

} // namespace

KivGstRtspSink::KivGstRtspSink(int id, GstElement* pipeline, KivGstRtspStreamParam* param,
                               SinkCallbackData* callbackData, KivGstRtspServer* server,
                               int backupSinkId)
    : KivGstStreamSink(id, pipeline, *param, callbackData, backupSinkId),
      mRequestPath(param->getRequestPath()), mServer(server)
{
    // Without callback data the sink's own address takes the graph's place, which still keeps
    // names apart within the process.
    const void* graph = callbackData ? static_cast<const void*>(callbackData->graph) : this;
    mVideoSocketPath = socketPath(graph, "video", id);
    mAudioSocketPath = socketPath(graph, "audio", id);
}

bool KivGstRtspSink::createRtspGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec,
                                     const InputFormat* inputFormat)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Both codecs are kept because connectGraph() may have to build the bin again.
    mVideoCodec = videoCodec;
    mAudioCodec = audioCodec;
    if (!startBin(videoCodec, audioCodec))
        return false;
    // connectGraph() starts whichever of these is not null, so pointers into an earlier bin must
    // not survive.
    mVideoShmSink = nullptr;
    mAudioShmSink = nullptr;
    if (mHasVideo)
        setVideoInputFormat(videoCodec, inputFormat);
    const bool built = (!mHasVideo || createVideoGraph(videoCodec, true))
                       && (!mHasAudio || createAudioGraph(audioCodec));
    if (!built) {
        discardBin();
        return false;
    }
    if (!addBinToPipeline("failed to add RTSP sink bin")) {
        mVideoShmSink = nullptr;
        mAudioShmSink = nullptr;
        return false;
    }
    return true;
}

GstElement* KivGstRtspSink::addShmSink(const QString& path)
{
    if (path.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "no private folder for the shared-memory socket");
        return nullptr;
    }
    GstElement* sink = addElement(mBin, "shmsink", "failed to create shmsink element");
    if (!sink)
        return nullptr;
    // A socket file left behind would keep shmsink from binding to exactly this path, where the
    // reader looks for it.
    QFile::remove(path);
    // With sync off, buffers are written as they arrive instead of waiting for their clock time.
    // The encoded path is a temporary, which is enough because the property copies the string.
    g_object_set(sink, "socket-path", QFile::encodeName(path).constData(),
                 "wait-for-connection", FALSE, "shm-size", kShmSize, "sync", FALSE, nullptr);
    return sink;
}

// On any failure the elements added so far stay in mBin, and createRtspGraph() discards them with
// the bin.
bool KivGstRtspSink::createVideoGraph(MEDIA_CODEC codec, bool parse)
{
    if (codec != MEDIA_CODEC_H264 && codec != MEDIA_CODEC_H265) {
        if (codec == MEDIA_CODEC_UNKNOWN)
            KIVLOG(LOG_LEVEL_ERROR, "unknown media codec");
        else
            KIVLOG(LOG_LEVEL_ERROR, "video codec %d not supported for rtp streaming", int(codec));
        return false;
    }
    const bool h265 = codec == MEDIA_CODEC_H265;
    mVideoQueue = addElement(mBin, "queue", "failed to create queue element");
    if (!mVideoQueue)
        return false;
    GstElement* parser = nullptr;
    if (parse) {
        parser = addElement(mBin, h265 ? "h265parse" : "h264parse",
                            h265 ? "failed to h265parse element" : "failed to create h264parse element");
        if (!parser)
            return false;
        // The value -1 repeats the parameter sets with every IDR picture, so a reader that joins
        // late can decode from the key frame that askKeyFrame() requests.
        g_object_set(parser, "config-interval", -1, nullptr);
    }
    GstElement* pay = addElement(mBin, h265 ? "rtph265pay" : "rtph264pay",
                                 h265 ? "failed to create rtph265pay element" : "failed to create rtph264pay element");
    mVideoShmSink = pay ? addShmSink(mVideoSocketPath) : nullptr;
    if (!mVideoShmSink)
        return false;
    g_signal_connect(mVideoShmSink, "client-connected", G_CALLBACK(askKeyFrame), nullptr);
    const bool linked = parser ? gst_element_link_many(mVideoQueue, parser, pay, mVideoShmSink, nullptr)
                               : gst_element_link_many(mVideoQueue, pay, mVideoShmSink, nullptr);
    if (!linked) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to shmsink element");
        return false;
    }
    return addGhost(mBin, mVideoQueue, "video_sink");
}

// The audio crosses the relay as the encoder made it, caps and timestamps included, so that the
// server payloads it once: a depayload and payload again there mangles the first AAC frame.
bool KivGstRtspSink::createAudioGraph(MEDIA_CODEC codec)
{
    // The server's audioPart() knows the same two codecs; one added here needs a payloader there
    // as well.
    if (codec != MEDIA_CODEC_MULAW && codec != MEDIA_CODEC_AAC) {
        KIVLOG(LOG_LEVEL_ERROR, "audio codec %d not supported for rtp streaming", int(codec));
        return false;
    }
    mAudioQueue = addElement(mBin, "queue", "failed to create queue element");
    if (!mAudioQueue)
        return false;
    // rtpgstpay carries buffers of any caps, so one chain serves both codecs.
    GstElement* pay = addElement(mBin, "rtpgstpay", "failed to create rtpgstpay element");
    if (!pay)
        return false;
    // A client that joins later learns the caps within a second.
    g_object_set(pay, "config-interval", 1u, nullptr);
    mAudioShmSink = addShmSink(mAudioSocketPath);
    if (!mAudioShmSink)
        return false;
    if (!gst_element_link_many(mAudioQueue, pay, mAudioShmSink, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to shmsink element");
        return false;
    }
    return addGhost(mBin, mAudioQueue, "audio_sink");
}

bool KivGstRtspSink::linkTeePads(GstPad* videoPad, GstPad* audioPad)
{
    for (auto [pad, name] : {std::pair{videoPad, "video_sink"}, std::pair{audioPad, "audio_sink"}}) {
        // A null pad means that the medium is absent and counts as success. A failure on the
        // second pad leaves the first linked, which connectGraph() undoes.
        if (!pad)
            continue;
        g_autoptr(GstPad) ghost = mBin ? gst_element_get_static_pad(mBin, name) : nullptr;
        const bool linked = ghost && !GST_PAD_LINK_FAILED(gst_pad_link(pad, ghost));
        if (!linked)
            return false;
    }
    return true;
}

// The relay's clock rate and encoded caps are known once the audio sink has its caps; a
// bounded wait keeps the caller's thread from hanging on a branch that never starts.
bool KivGstRtspSink::startAudioSink()
{
    gst_element_set_state(mAudioShmSink, GST_STATE_PLAYING);
    // The sink reaches PLAYING only after a first buffer, hence the wait of up to 5 seconds. Only
    // an outright failure is an error; a timeout goes on to the caps check.
    if (gst_element_get_state(mAudioShmSink, nullptr, nullptr, 5 * GST_SECOND) == GST_STATE_CHANGE_FAILURE) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to change state to PLAYING");
        return false;
    }
    g_autoptr(GstPad) pad = gst_element_get_static_pad(mAudioShmSink, "sink");
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad");
        return false;
    }
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
    // No caps yet is not an error: the rate and config keep their values, and the caps still
    // travel in band.
    if (!caps)
        return true;
    const GstStructure* structure = gst_caps_get_structure(caps, 0);
    // A missing field leaves mAudioClockRate unchanged. The config text belongs to the caps, so it
    // is copied before they are released.
    gst_structure_get_int(structure, "clock-rate", &mAudioClockRate);
    if (const gchar* config = gst_structure_get_string(structure, "caps"))
        mAudioConfig = QString::fromUtf8(config);
    return true;
}

bool KivGstRtspSink::connectGraph(GstPad* videoPad, GstPad* audioPad)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    bool connected = linkTeePads(videoPad, audioPad);
    if (!connected)
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect graph");
    // Video is started without a wait, since nothing has to be read back from its caps.
    if (connected && mVideoShmSink)
        gst_element_set_state(mVideoShmSink, GST_STATE_PLAYING);
    if (connected && mAudioShmSink)
        connected = startAudioSink();
    if (connected) {
        keepTeePads(videoPad, audioPad);
        return true;
    }
    // Links made by a partial attempt must go before the tee pads can be linked to a new bin.
    unlinkTeePads(videoPad, audioPad);
    // The flag is set before the recursive call, so a second failure ends here instead of
    // rebuilding for ever.
    if (mRebuilt)
        return false;
    mRebuilt = true;
    if (!createRtspGraph(mVideoCodec, mAudioCodec, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to re-create graph");
        return false;
    }
    return connectGraph(videoPad, audioPad);
}

void KivGstRtspSink::onStopGraph()
{
    KivGstSink::onStopGraph();
    // The mount goes before the socket files, so that no new client is given a launch line whose
    // sockets have been deleted.
    if (mServer)
        mServer->removeStream(mRequestPath);
    // Removing a file that was never created, as for an absent medium, merely returns false.
    QFile::remove(mVideoSocketPath);
    QFile::remove(mAudioSocketPath);
}
