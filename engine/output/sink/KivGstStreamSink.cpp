/*
 * Builds the bin that sends encoded video and audio to a network destination, and links it to the
 * output's tee pads. createGraph makes a queue, with a parser where one is needed, for each
 * medium; buildDestination then adds the muxed or the RTP tail, chosen by the parameter's stream
 * type. A tail that is complete exposes the linked queues as "video_sink" and "audio_sink", the
 * names by which connectGraph finds them later, so createGraph has to succeed first. mMuxer and
 * mNetworkSink are plain pointers to elements of the bin: the tails set them, the status and
 * bitrate reads use them, and they are null before a build and after the graph stops.
 */
#include "output/sink/KivGstStreamSink.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstRtpOverHttpStreamParam.h"
#include "core/param/KivGstRtpOverUdpStreamParam.h"
#include "output/GraphHelperOutputRules.h"
#include "output/StreamTypeKind.h"
#include "platform/KivPlatformElements.h"

#define KIV_LOG_MODULE "StreamSink"

namespace {

GstElement* addStreamElement(GstElement* bin, const char* factory, const char* failure)
{
    // GStreamer finds a factory by name only in its registry, so registration has to come before
    // the element is made.
    KivPlatformElements::ensureRegistered(factory);
    GstElement* element = GraphHelper::addElementToPipeline(bin, factory, nullptr);
    if (!element)
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
    return element;
}

// A null sink pad counts as a failed link, so callers can hand over the result of a pad request or
// lookup unchecked. The source pad is not tested here and must not be null.
bool linkSrcPad(GstPad* src, GstPad* sink)
{
    return sink && !GST_PAD_LINK_FAILED(gst_pad_link(src, sink));
}

} // namespace

KivGstStreamSink::KivGstStreamSink(int id, GstElement* pipeline, KivGstStreamParam& param,
                                   SinkCallbackData* callbackData, int backupSinkId)
    : KivGstSink(SINK_TYPE_STREAM, id, pipeline, callbackData), mParam(param.copy()),
      mBackupSinkId(backupSinkId)
{
}

KivGstStreamSink::~KivGstStreamSink() = default;

// Whether a video branch needs a parser between its queue and the destination. H.264 goes without
// one only when the format this destination wants equals the format the encoder delivers; H.265 is
// parsed in every case.
bool KivGstStreamSink::needParse(MEDIA_CODEC videoCodec) const
{
    // With no known input format there is nothing to compare, and the comparison at the end
    // dereferences mInputFormat.
    if (!GraphHelper::isVideo(videoCodec) || !mInputFormat)
        return true;
    if (videoCodec == MEDIA_CODEC_H265)
        return true;
    std::unique_ptr<InputFormat> wanted(GraphHelper::getInputFormat(*mParam, videoCodec));
    return !wanted || *wanted != *mInputFormat;
}

bool KivGstStreamSink::createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec,
                                   const InputFormat* inputFormat)
{
    // The format has to be set before the build, because needParse reads it while the video branch
    // is made.
    setVideoInputFormat(videoCodec, inputFormat);
    return createGraph(videoCodec, audioCodec, false);
}

bool KivGstStreamSink::createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec, bool sync)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!startBin(videoCodec, audioCodec))
        return false;
    // Cleared first, so that a build that fails early leaves no pointers to elements of an earlier
    // bin for the status reads.
    mMuxer = nullptr;
    mNetworkSink = nullptr;
    // buildBranch returns a pad with a reference of its own, which the handle takes over and drops
    // when this method ends; the methods below only borrow the pads. After a failed video branch
    // the audio branch is not tried.
    KivGst::Handle<GstPad> videoSrc = KivGst::adopt(mHasVideo ? buildBranch(true, videoCodec) : nullptr);
    KivGst::Handle<GstPad> audioSrc =
        KivGst::adopt(mHasAudio && (!mHasVideo || videoSrc) ? buildBranch(false, audioCodec) : nullptr);
    const bool built = (!mHasVideo || videoSrc) && (!mHasAudio || audioSrc)
                       && buildDestination(videoSrc.get(), audioSrc.get(), sync);
    // A half-built bin never reaches the pipeline: elements added before the failure are given up
    // with the bin.
    if (!built) {
        discardBin();
        return false;
    }
    return addBinToPipeline("failed to add stream sink bin");
}

// Returns the pad that feeds the destination, as a reference the caller must release, or null on
// failure. H.264 in a format other than the wanted one runs queue, h264parse, and the parser's src
// pad is returned; PCMU audio returns the src pad of the queue itself.
GstPad* KivGstStreamSink::buildBranch(bool video, MEDIA_CODEC codec)
{
    GstElement* queue = addStreamElement(mBin, "queue", "failed to create queue element");
    if (!queue)
        return nullptr;
    (video ? mVideoQueue : mAudioQueue) = queue;
    // Stays null when the queue feeds the destination directly: video already in the wanted
    // format, or audio other than AAC.
    const char* parserName = nullptr;
    if (video && needParse(codec)) {
        if (codec == MEDIA_CODEC_H264)
            parserName = "h264parse";
        else if (codec == MEDIA_CODEC_H265)
            parserName = "h265parse";
        else {
            KIVLOG(LOG_LEVEL_ERROR, "unknown codec %d", int(codec));
            return nullptr;
        }
    } else if (!video && codec == MEDIA_CODEC_AAC) {
        parserName = "aacparse";
    }
    GstElement* last = queue;
    if (parserName) {
        last = addStreamElement(mBin, parserName, "failed to create parse element");
        if (!last)
            return nullptr;
        if (!gst_element_link(queue, last)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to parse element");
            return nullptr;
        }
    }
    GstPad* src = gst_element_get_static_pad(last, "src");
    if (!src)
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
    return src;
}

// A stream type without a row, or one whose row names no builder, fails the build.
bool KivGstStreamSink::buildDestination(GstPad* videoSrc, GstPad* audioSrc, bool sync)
{
    const StreamTypeKind* kind = StreamTypeKind::find(mParam->getStreamType());
    if (!kind)
        return false;
    switch (kind->builder) {
    case StreamBuilder::Muxed:
        return connectMuxedSinkGraph(*kind, videoSrc, audioSrc);
    case StreamBuilder::Rtp:
        return connectRtpSinkGraph(videoSrc, sync, audioSrc, pushMethod());
    case StreamBuilder::None:
        break;
    }
    return false;
}

int KivGstStreamSink::pushMethod() const
{
    // This test is what makes the unchecked cast below valid. Other stream types get no HTTP
    // method, which leads createNetworkSink to its UDP part.
    if (mParam->getStreamType() != STREAM_TYPE_RTP_OVER_HTTP)
        return HTTP_PUSH_METHOD_NONE;
    return static_cast<const KivGstRtpOverHttpStreamParam&>(*mParam).getHttpMode();
}

// Must run after the source pads are linked to the destination: a branch whose pad is null or
// unlinked is passed over and still counts as success. It then has no ghost pad, and linkTeePad
// fails for that medium.
bool KivGstStreamSink::addGhostPads(GstPad* videoSrc, GstPad* audioSrc)
{
    const bool ok = (!videoSrc || !gst_pad_is_linked(videoSrc)
                     || addIsolatedGhostPad(mVideoQueue, "video_sink"))
                    && (!audioSrc || !gst_pad_is_linked(audioSrc)
                        || addIsolatedGhostPad(mAudioQueue, "audio_sink"));
    if (!ok)
        KIVLOG(LOG_LEVEL_ERROR, "failed to add sink ghost pad");
    return ok;
}

bool KivGstStreamSink::linkToRequestPad(GstPad* src, GstElement* element, const char* padName,
                                        const char* failure)
{
    // The automatic release drops only this reference; the element keeps the requested pad, and
    // with it the link.
    g_autoptr(GstPad) pad = gst_element_request_pad_simple(element, padName);
    const bool linked = linkSrcPad(src, pad);
    if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
    return linked;
}

// The row is fixed here instead of looked up by mParam's type, yet its setDestination is still
// handed mParam, so the parameter has to be of the matching type. The FTL and SRT variants follow
// the same rule.
bool KivGstStreamSink::connectRtmpSinkGraph(GstPad* videoSrc, GstPad* audioSrc)
{
    return connectMuxedSinkGraph(*StreamTypeKind::find(STREAM_TYPE_RTMP), videoSrc, audioSrc);
}

bool KivGstStreamSink::connectFtlSinkGraph(GstPad* videoSrc, GstPad* audioSrc)
{
    return connectMuxedSinkGraph(*StreamTypeKind::find(STREAM_TYPE_FTL), videoSrc, audioSrc);
}

bool KivGstStreamSink::connectSrtSinkGraph(GstPad* videoSrc, GstPad* audioSrc)
{
    return connectMuxedSinkGraph(*StreamTypeKind::find(STREAM_TYPE_SRT), videoSrc, audioSrc);
}

bool KivGstStreamSink::addMuxedElements(const StreamTypeKind& kind)
{
    // The row decides which element is made first. The second is not tried once the first has
    // failed, so a single failure is logged and the other pointer stays null.
    if (kind.sinkFirst) {
        mNetworkSink = addStreamElement(mBin, kind.networkSink, kind.networkSinkFailure);
        mMuxer = mNetworkSink ? addStreamElement(mBin, kind.muxer, kind.muxerFailure) : nullptr;
    } else {
        mMuxer = addStreamElement(mBin, kind.muxer, kind.muxerFailure);
        mNetworkSink = mMuxer ? addStreamElement(mBin, kind.networkSink, kind.networkSinkFailure) : nullptr;
    }
    return mMuxer && mNetworkSink;
}

// One muxer into one network sink, both named by the stream type's row.
bool KivGstStreamSink::connectMuxedSinkGraph(const StreamTypeKind& kind, GstPad* videoSrc, GstPad* audioSrc)
{
    if (!addMuxedElements(kind))
        return false;
    if (kind.setDestination)
        kind.setDestination(*mParam, mMuxer, mNetworkSink);
    if (!gst_element_link(mMuxer, mNetworkSink)) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", kind.sinkLinkFailure);
        return false;
    }
    if (videoSrc && !linkToRequestPad(videoSrc, mMuxer, kind.videoPad, kind.videoLinkFailure))
        return false;
    if (audioSrc && !linkToRequestPad(audioSrc, mMuxer, kind.audioPad, kind.audioLinkFailure))
        return false;
    // Comes last because a queue is exposed only once its branch is linked to the muxer.
    return addGhostPads(videoSrc, audioSrc);
}

bool KivGstStreamSink::createNetworkSink(int pushMethod, bool sync)
{
    if (pushMethod == HTTP_PUSH_METHOD_HTTP) {
        // The cast holds because pushMethod() gives an HTTP method only for an RTP-over-HTTP
        // parameter.
        const auto& http = static_cast<const KivGstRtpOverHttpStreamParam&>(*mParam);
        mNetworkSink = addStreamElement(mBin, "kivcurlhttpsink", "failed to create curlhttpsink element");
        if (!mNetworkSink)
            return false;
        // The temporary UTF-8 bytes live until the end of this statement, long enough for the call
        // to set the property.
        g_object_set(mNetworkSink, "location", http.getLocation().toUtf8().constData(),
                     "use-content-length", FALSE, "sync", sync, nullptr);
        g_signal_connect(mNetworkSink, "error-notify", G_CALLBACK(onHttpError), this);
        return true;
    }
    // Any other push method sends over UDP, which needs the host and port of an RTP-over-UDP
    // parameter.
    if (mParam->getStreamType() != STREAM_TYPE_RTP_OVER_UDP) {
        KIVLOG(LOG_LEVEL_ERROR, "push method %d needs a host and port", pushMethod);
        return false;
    }
    const auto& udp = static_cast<const KivGstRtpOverUdpStreamParam&>(*mParam);
    mNetworkSink = addStreamElement(mBin, "udpsink", "failed to create udpsink element");
    if (!mNetworkSink)
        return false;
    g_object_set(mNetworkSink, "host", udp.getRtpHost().toUtf8().constData(), "port",
                 udp.getRtpPort(), "sync", sync, nullptr);
    return true;
}

// The sink comes first because both the transport stream and the single-medium path link to
// mNetworkSink. H.264 pushed over HTTP runs rtph264pay, rtpstreampay, kivcurlhttpsink; over UDP,
// rtph264pay links straight to udpsink.
bool KivGstStreamSink::connectRtpSinkGraph(GstPad* videoSrc, bool sync, GstPad* audioSrc,
                                           int pushMethod)
{
    if (!createNetworkSink(pushMethod, sync))
        return false;
    GstElement* framer = nullptr;
    // A byte stream does not keep the borders between RTP packets, so rtpstreampay puts a length
    // before each one. A UDP datagram keeps them by itself.
    if (pushMethod == HTTP_PUSH_METHOD_HTTP) {
        framer = addStreamElement(mBin, "rtpstreampay", "failed to create rtpstreampay element");
        if (!framer)
            return false;
    }
    const auto& rtp = static_cast<const KivGstRtpStreamParam&>(*mParam);
    const int payload = rtp.getPayloadType();
    if (payload == KivGstRtpStreamParam::PAYLOAD_TYPE_MP2T) {
        if (connectRtpTsGraph(videoSrc, audioSrc, rtp))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect rtp ts graph");
        return false;
    }
    // Outside the transport stream one medium is carried: H.264 needs the video pad, PCMU the
    // audio pad. Another payload type, or a missing pad, fails the build.
    const bool video = payload == KivGstRtpStreamParam::PAYLOAD_TYPE_H264;
    GstPad* src = video ? videoSrc : audioSrc;
    if (!src || (!video && payload != KivGstRtpStreamParam::PAYLOAD_TYPE_PCMU))
        return false;
    GstElement* payloader =
        addStreamElement(mBin, video ? "rtph264pay" : "rtppcmupay", "failed to create rtppay element");
    if (!payloader)
        return false;
    g_autoptr(GstPad) payloaderSink = gst_element_get_static_pad(payloader, "sink");
    const bool linkedIn = linkSrcPad(src, payloaderSink);
    if (!linkedIn) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to rtppay element");
        return false;
    }
    const bool linked = framer ? gst_element_link_many(payloader, framer, mNetworkSink, nullptr)
                               : gst_element_link(payloader, mNetworkSink);
    if (!linked) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to sink element");
        return false;
    }
    // Only the carried medium is exposed; the other is passed as null and gets no ghost pad.
    return addGhostPads(video ? videoSrc : nullptr, video ? nullptr : audioSrc);
}

// Carries both media in one MPEG transport stream, so one payloader serves them. The "%d" in the
// pad name leaves the number to the muxer, which lets video and audio ask by the same name and get
// a pad each.
bool KivGstStreamSink::connectRtpTsGraph(GstPad* videoSrc, GstPad* audioSrc,
                                         const KivGstRtpStreamParam&)
{
    mMuxer = addStreamElement(mBin, "kivtsmux", "failed to create tsmux element");
    GstElement* payloader =
        mMuxer ? addStreamElement(mBin, "rtpmp2tpay", "failed to create rtppay element") : nullptr;
    // Also covers a muxer that could not be made, since the payloader is then null too.
    if (!payloader)
        return false;
    if (!gst_element_link_many(mMuxer, payloader, mNetworkSink, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to sink element");
        return false;
    }
    if (videoSrc && !linkToRequestPad(videoSrc, mMuxer, "sink_%d", "failed to link to mux element"))
        return false;
    if (audioSrc && !linkToRequestPad(audioSrc, mMuxer, "sink_%d", "failed to link to mux"))
        return false;
    return addGhostPads(videoSrc, audioSrc);
}

// GObject calls this directly on the thread that emits the signal, which need not be the one the
// sink object lives in.
void KivGstStreamSink::onHttpError(GstElement*, gpointer sink)
{
    auto* self = static_cast<KivGstStreamSink*>(sink);
    Q_EMIT self->errorNotify(self->getId());
}

// Fails when there is no bin, or when the build exposed no ghost pad of that name.
bool KivGstStreamSink::linkTeePad(GstPad* teePad, const char* ghostName, const char* failure)
{
    g_autoptr(GstPad) ghost = mBin ? gst_element_get_static_pad(mBin, ghostName) : nullptr;
    if (!ghost) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad");
        return false;
    }
    const bool linked = !GST_PAD_LINK_FAILED(gst_pad_link(teePad, ghost));
    if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
    return linked;
}

bool KivGstStreamSink::connectGraph(GstPad* videoPad, GstPad* audioPad)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const bool linked =
        (!videoPad || linkTeePad(videoPad, "video_sink", "failed to link to video stream sink"))
        && (!audioPad || linkTeePad(audioPad, "audio_sink", "failed to link to audio stream sink"));
    if (linked) {
        keepTeePads(videoPad, audioPad);
        // A stream begins and ends its picture with its sound, as a recording does: it joins the
        // encoder at a key frame with the sound of that moment, and a stop ends both together.
        startAtZero();
        gst_element_set_state(mNetworkSink, GST_STATE_PLAYING);
        return true;
    }
    // The video pad may already be linked when the audio link fails, so the rebuild is given both
    // pads.
    return rebuildAfterFailedLink(videoPad, audioPad);
}

void KivGstStreamSink::stop()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    stopTeePads();
}

void KivGstStreamSink::onStopGraph()
{
    // Cleared before the base class does its part, so a status read from here on gets null, not an
    // element of the stopped graph.
    mMuxer = nullptr;
    mNetworkSink = nullptr;
    KivGstSink::onStopGraph();
}

// The row's reader comes first and its status counts only when it returns true. Without one, a
// failed sink reads as STREAM_STATUS_FAILED and anything else as -1. The reader is handed both
// pointers unchecked, so it has to accept null before a build and after a stop.
int KivGstStreamSink::getStreamingStatus()
{
    const StreamTypeKind* kind = StreamTypeKind::find(mParam->getStreamType());
    int status = -1;
    if (kind && kind->readStatus && kind->readStatus(mMuxer, mNetworkSink, status))
        return status;
    // Destinations without a status of their own read as failed once their sink failed.
    return hasFailed() ? STREAM_STATUS_FAILED : -1;
}

double KivGstStreamSink::getStreamingUploadBitrate()
{
    const StreamTypeKind* kind = StreamTypeKind::find(mParam->getStreamType());
    if (!kind || !kind->readUploadBitrate)
        return 0.0;
    // The sampler is a member, so what it holds carries over from one call to the next.
    return kind->readUploadBitrate(mMuxer, mNetworkSink, mBitrateSampler);
}
