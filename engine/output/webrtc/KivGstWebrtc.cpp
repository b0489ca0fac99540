/*
 * Runs the sending end of a WebRTC session: messages from the MQTT broker steer it, and media
 * reaches webrtcbin through one queue and payloader per stream. createGraph builds that bin and
 * has to come before connectGraph, which links the tee pads it is given to the bin's ghost pads.
 * The negotiation signal of webrtcbin leads to an offer, and the signalling base class reaches the
 * same element through mWebrtc. Stopping has two stages: stop detaches the tee pads and ends in
 * webrtcStopped, while onStopGraph takes the bin out of the pipeline.
 */
#include "output/webrtc/KivGstWebrtc.h"

#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"

#include <QJsonObject>

#define GST_USE_UNSTABLE_API
#include <gst/webrtc/webrtc.h>

#define KIV_LOG_MODULE "Webrtc"

// mParam is a copy, so the caller's param need not outlive the constructor; connectSource later
// hands out a reference to this copy.
KivGstWebrtc::KivGstWebrtc(int sinkId, GstElement* pipeline, SinkCallbackData* callbackData,
                           KivGstWebrtcParam& param)
    : KivGstSink(SINK_TYPE_WEBRTC, sinkId, pipeline, callbackData),
      KivWebrtcSignalling(KIV_LOG_MODULE),
      mParam(param)
{
}

KivGstWebrtc::~KivGstWebrtc()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstWebrtc::connectMqttBroker()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KivWebrtcSignalling::connectMqttBroker(this, mParam.getBrokerAddress(),
                                           QStringLiteral("caller_%1").arg(mParam.getUuid()));
}

void KivGstWebrtc::onConnected(bool error)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (error) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to MQTT connect to broker");
        // 7 lies just past GStreamer's own ICE states, which run from 0 (new) to 6 (closed), so
        // one integer can carry both kinds.
        mIceState = kIceBrokerUnreachable;
        return;
    }
    // The two ends use mirrored topics: for the uuid "abc" this side publishes on "to-callee/abc"
    // and listens on "from-callee/abc". The send topic is set before subscribing, so a request
    // that arrives at once can already be answered.
    setSendTopic(QStringLiteral("to-callee/%1").arg(mParam.getUuid()));
    mMqtt->subscribe(QStringLiteral("from-callee/%1").arg(mParam.getUuid()));
}

// An "answer" or "trickle" before the first media path has no element to go to and is dropped.
void KivGstWebrtc::onMessageArrived(QString message)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QJsonObject object;
    if (!parseMessage(message, object))
        return;
    const QString name = object.value(QStringLiteral("request")).toString();
    if (name == QStringLiteral("areyouready"))
        publish(request("ready"));
    else if (name == QStringLiteral("start"))
        Q_EMIT connectSource(mParam);
    else if (name == QStringLiteral("answer"))
        applyRemoteDescription(object);
    else if (name == QStringLiteral("trickle"))
        addIceCandidate(object);
}

void KivGstWebrtc::setStartFailed(bool failed)
{
    // Clearing the flag leaves mIceState as it is; the next getWebrtcStatus with an element
    // present replaces it with the live state.
    mStartFailed = failed;
    if (failed)
        mIceState = int(GST_WEBRTC_ICE_CONNECTION_STATE_FAILED);
}

int KivGstWebrtc::getWebrtcStatus()
{
    // The live state is read only while an element exists and no start failure is flagged.
    // Otherwise the stored value is returned: the last state read, a failed start, or the
    // unreachable broker.
    if (mWebrtc && !mStartFailed) {
        GstWebRTCICEConnectionState state = GST_WEBRTC_ICE_CONNECTION_STATE_NEW;
        g_object_get(mWebrtc, "ice-connection-state", &state, nullptr);
        mIceState = static_cast<int>(state);
    }
    return mIceState;
}

bool KivGstWebrtc::padIsLinked() const
{
    return (mVideoTeePad && gst_pad_is_linked(mVideoTeePad.get()))
           || (mAudioTeePad && gst_pad_is_linked(mAudioTeePad.get()));
}

bool KivGstWebrtc::createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec)
{
    return createGraph(videoCodec, audioCodec, nullptr);
}

bool KivGstWebrtc::createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec, const InputFormat*)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // An earlier bin goes first, so a repeated call replaces the graph instead of leaving two bins
    // in the pipeline.
    onStopGraph();
    // Held over the build and the add: a refused bin goes with the handle, an added one lives on in the pipeline.
    KivGst::Handle<GstElement> bin = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(gst_bin_new(nullptr))));
    if (!bin) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create webrtcbin");
        return false;
    }
    mWebrtc = gst_element_factory_make("webrtcbin", nullptr);
    if (!mWebrtc || !gst_bin_add(GST_BIN(bin.get()), mWebrtc)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create webrtc element");
        // The element belongs to the local bin or was never made, and the bin is released on
        // return. A pointer kept here would dangle in getWebrtcStatus and in the signalling calls.
        mWebrtc = nullptr;
        return false;
    }
    bool built = true;
    if (videoCodec != MEDIA_CODEC_H264) {
        KIVLOG(LOG_LEVEL_ERROR, "unsupported video codec");
        built = false;
    } else if (audioCodec != MEDIA_CODEC_OPUS) {
        KIVLOG(LOG_LEVEL_ERROR, "unsupported audio codec");
        built = false;
    } else {
        built = addPayloadChain(bin.get(), "rtph264pay", "video_sink")
                && addPayloadChain(bin.get(), "rtpopuspay", "audio_sink");
    }
    if (!built) {
        mWebrtc = nullptr;
        return false;
    }
    // The temporary UTF-8 arrays live until the end of this full call, which is long enough for
    // the element to take its own copies.
    g_object_set(mWebrtc, "stun-server", mParam.getStunServerAddress().toUtf8().constData(),
                 "turn-server", mParam.getTurnServerAddress().toUtf8().constData(), nullptr);
    watchIceCandidates();
    // Connected before the bin joins the pipeline and starts, so a negotiation request raised
    // during start-up finds its handler.
    g_signal_connect(mWebrtc, "on-negotiation-needed", G_CALLBACK(onNegotiationNeeded), this);
    if (!gst_bin_add(GST_BIN(mPipeline), bin.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add WebRTC sink bin");
        mWebrtc = nullptr;
        return false;
    }
    // A borrowed pointer: the pipeline holds the reference that outlasts the local handle, so it
    // is valid only until onStopGraph removes the bin.
    mSinkBin = bin.get();
    // A bin added to a pipeline that already runs stays in its own state until it is synced.
    gst_element_sync_state_with_parent(mSinkBin);
    return true;
}

// Builds queue → payloader → webrtcbin and exposes the queue's input on the bin under ghostName.
// Elements join the bin before they are linked, because linking needs a common parent. On failure
// nothing is undone here: whatever was added goes with the bin that createGraph drops.
bool KivGstWebrtc::addPayloadChain(GstElement* bin, const char* payloader, const char* ghostName)
{
    GstElement* queue = gst_element_factory_make("queue", nullptr);
    if (!queue || !gst_bin_add(GST_BIN(bin), queue)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue");
        return false;
    }
    // Until a peer takes the media nothing drains the chain: a full queue drops old buffers
    // instead of stalling the encoder's tee, and the end of stream of a stop still gets in.
    g_object_set(queue, "leaky", 2, nullptr);
    GstElement* pay = gst_element_factory_make(payloader, nullptr);
    if (!pay || !gst_bin_add(GST_BIN(bin), pay)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create rtp pay");
        return false;
    }
    if (!gst_element_link(queue, pay)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link");
        return false;
    }
    g_autoptr(GstPad) source = gst_element_get_static_pad(pay, "src");
    // Asking by template name yields a new input pad per call, so video and audio each get their
    // own.
    g_autoptr(GstPad) sink = gst_element_request_pad_simple(mWebrtc, "sink_%u");
    const bool linked = source && sink && GST_PAD_LINK_SUCCESSFUL(gst_pad_link(source, sink));
    if (!source)
        KIVLOG(LOG_LEVEL_ERROR, "failed to request source pad");
    else if (!sink)
        KIVLOG(LOG_LEVEL_ERROR, "failed to request sink pad");
    else if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "failed to link pad");
    if (!linked)
        return false;
    g_autoptr(GstPad) queueSink = gst_element_get_static_pad(queue, "sink");
    GstPad* ghost = gst_ghost_pad_new(ghostName, queueSink);
    if (!ghost || !gst_element_add_pad(bin, ghost)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add sink ghost pad");
        return false;
    }
    return true;
}

void KivGstWebrtc::onNegotiationNeeded(GstElement*, gpointer sink)
{
    static_cast<KivGstWebrtc*>(sink)->createDescription("create-offer");
}

GstPad* KivGstWebrtc::getVideoSinkPad()
{
    // The pad comes with a new reference that the caller has to release; connectGraph does so by
    // adopting it into a handle.
    return mSinkBin ? gst_element_get_static_pad(mSinkBin, "video_sink") : nullptr;
}

GstPad* KivGstWebrtc::getAudioSinkPad()
{
    return mSinkBin ? gst_element_get_static_pad(mSinkBin, "audio_sink") : nullptr;
}

bool KivGstWebrtc::connectGraph(GstPad* videoPad, GstPad* audioPad)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    struct Link {
        GstPad* teePad;
        KivGst::Handle<GstPad> sinkPad;
        const char* failure;
    };
    Link links[] = {{videoPad, KivGst::adopt(videoPad ? getVideoSinkPad() : nullptr), "failed to link to video stream sink"},
                    {audioPad, KivGst::adopt(audioPad ? getAudioSinkPad() : nullptr), "failed to link to audio stream sink"}};
    bool linked = true;
    for (Link& link : links) {
        // A stream without a tee pad is skipped and does not count as a failure: with a null
        // audioPad only the video is linked. After a failure the remaining links are not tried.
        if (!link.teePad || !linked)
            continue;
        if (!link.sinkPad) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad");
            linked = false;
        } else if (GST_PAD_LINK_FAILED(gst_pad_link(link.teePad, link.sinkPad.get()))) {
            KIVLOG(LOG_LEVEL_ERROR, "%s", link.failure);
            linked = false;
        }
    }
    if (linked)
        keepTeePads(videoPad, audioPad);
    return linked;
}

void KivGstWebrtc::stop()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // With the idle flag the callback runs at once if no data is passing, otherwise when the
    // current push is over. The unlink therefore never cuts into a buffer on its way, and it may
    // happen on the streaming thread after stop has returned.
    const auto type = GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCK | GST_PAD_PROBE_TYPE_IDLE);
    for (GstPad* pad : {mVideoTeePad.get(), mAudioTeePad.get()}) {
        if (pad && gst_pad_is_linked(pad))
            gst_pad_add_probe(pad, type, stopPadProbeCb, this, nullptr);
    }
}

// The WebRTC element is torn down as a whole, so its chains need no end of stream: an end of
// stream sent into a chain that no peer drains would wait for ever.
GstPadProbeReturn KivGstWebrtc::stopPadProbeCb(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    // The probe is taken off first, since a blocking probe left in place could hold up the tee's
    // other branches.
    gst_pad_remove_probe(pad, GST_PAD_PROBE_INFO_ID(info));
    g_autoptr(GstPad) peer = gst_pad_get_peer(pad);
    if (peer)
        gst_pad_unlink(pad, peer);
    static_cast<KivGstWebrtc*>(data)->onTeePadStopped(pad);
    return GST_PAD_PROBE_OK;
}

// Called for each tee pad the stop probe ended; once neither carries media the sink is done.
void KivGstWebrtc::onTeePadStopped(GstPad*)
{
    // With both streams linked, the first pad to stop still sees the other one linked and reports
    // nothing; the second reports. If both end on different threads at the same time, both may
    // find no link, and the exchange lets just one of them emit.
    if (!padIsLinked() && !mStopReported.exchange(true))
        Q_EMIT webrtcStopped(mId);
}

void KivGstWebrtc::onStopGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!mSinkBin)
        return;
    // The lock keeps a state change of the pipeline from raising the bin again while it is shut
    // down. The bin has to reach NULL before its removal, which may drop the last reference, and
    // both borrowed pointers are cleared after that.
    gst_element_set_locked_state(mSinkBin, TRUE);
    gst_element_set_state(mSinkBin, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(mPipeline), mSinkBin);
    mSinkBin = nullptr;
    mWebrtc = nullptr;
}
