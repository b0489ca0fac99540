#include "output/webrtc/KivGstWebrtc.h"

#include "core/KivGstLog.h"
#include "output/webrtc/KivMqtt.h"

#include <QJsonDocument>
#include <QJsonObject>

#define GST_USE_UNSTABLE_API
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

#define KIV_LOG_MODULE "Webrtc"

namespace {

QString compactJson(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject request(const char* name)
{
    QJsonObject object;
    object.insert(QStringLiteral("request"), QString::fromLatin1(name));
    return object;
}

} // namespace

KivGstWebrtc::KivGstWebrtc(int sinkId, GstElement* pipeline, SinkCallbackData* callbackData,
                           KivGstWebrtcParam& param)
    : KivGstSink(SINK_TYPE_WEBRTC, sinkId, pipeline, callbackData), mParam(param)
{
}

KivGstWebrtc::~KivGstWebrtc()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (mMqtt)
        mMqtt->deleteLater();
    mMqtt = nullptr;
}

void KivGstWebrtc::connectMqttBroker()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mMqtt = new KivMqtt(this);
    QObject::connect(mMqtt, &KivMqtt::connected, this, &KivGstWebrtc::onConnected);
    QObject::connect(mMqtt, &KivMqtt::messageArrived, this, &KivGstWebrtc::onMessageArrived);
    mMqtt->connect(mParam.getBrokerAddress(), QStringLiteral("caller_%1").arg(mParam.getUuid()));
}

void KivGstWebrtc::onConnected(bool error)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (error) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to MQTT connect to broker");
        mIceState = kIceBrokerUnreachable;
        return;
    }
    mSendTopic = QStringLiteral("to-callee/%1").arg(mParam.getUuid());
    mMqtt->subscribe(QStringLiteral("from-callee/%1").arg(mParam.getUuid()));
}

void KivGstWebrtc::onMessageArrived(QString message)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to parse json %s", qUtf8Printable(message));
        return;
    }
    const QJsonObject object = document.object();
    const QString name = object.value(QStringLiteral("request")).toString();
    if (name == QStringLiteral("areyouready")) {
        publish(compactJson(request("ready")));
    } else if (name == QStringLiteral("start")) {
        Q_EMIT connectSource(mParam);
    } else if (name == QStringLiteral("answer")) {
        if (mWebrtc && object.value(QStringLiteral("sdp")).isString())
            applyRemoteDescription(object.value(QStringLiteral("type")).toInt(),
                                   object.value(QStringLiteral("sdp")).toString());
    } else if (name == QStringLiteral("trickle")) {
        if (!mWebrtc)
            return;
        const QByteArray candidate = object.value(QStringLiteral("candidate")).toString().toUtf8();
        g_signal_emit_by_name(mWebrtc, "add-ice-candidate",
                              static_cast<guint>(object.value(QStringLiteral("mlineindex")).toInt()),
                              candidate.constData());
    }
}

void KivGstWebrtc::applyRemoteDescription(int type, const QString& sdp)
{
    GstSDPMessage* message = nullptr;
    gst_sdp_message_new(&message);
    const QByteArray text = sdp.toUtf8();
    gst_sdp_message_parse_buffer(reinterpret_cast<const guint8*>(text.constData()),
                                 static_cast<guint>(text.size()), message);
    GstWebRTCSessionDescription* description =
        gst_webrtc_session_description_new(static_cast<GstWebRTCSDPType>(type), message);
    g_signal_emit_by_name(mWebrtc, "set-remote-description", description, nullptr);
    gst_webrtc_session_description_free(description);
}

void KivGstWebrtc::publish(const QString& json)
{
    if (mMqtt && !mSendTopic.isEmpty())
        mMqtt->publish(mSendTopic, json);
}

int KivGstWebrtc::getWebrtcStatus()
{
    if (mWebrtc) {
        GstWebRTCICEConnectionState state = GST_WEBRTC_ICE_CONNECTION_STATE_NEW;
        g_object_get(mWebrtc, "ice-connection-state", &state, nullptr);
        mIceState = static_cast<int>(state);
    }
    return mIceState;
}

bool KivGstWebrtc::padIsLinked() const
{
    return (mVideoTeePad && gst_pad_is_linked(mVideoTeePad))
           || (mAudioTeePad && gst_pad_is_linked(mAudioTeePad));
}

bool KivGstWebrtc::createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec)
{
    return createGraph(videoCodec, audioCodec, nullptr);
}

bool KivGstWebrtc::createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec, const InputFormat*)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    onStopGraph();
    GstElement* bin = gst_bin_new(nullptr);
    if (!bin) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create webrtcbin");
        return false;
    }
    mWebrtc = gst_element_factory_make("webrtcbin", nullptr);
    if (!mWebrtc || !gst_bin_add(GST_BIN(bin), mWebrtc)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create webrtc element");
        mWebrtc = nullptr;
        gst_object_unref(bin);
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
        built = addPayloadChain(bin, "rtph264pay", "video_sink")
                && addPayloadChain(bin, "rtpopuspay", "audio_sink");
    }
    if (!built) {
        mWebrtc = nullptr;
        gst_object_unref(bin);
        return false;
    }
    g_object_set(mWebrtc, "stun-server", mParam.getStunServerAddress().toUtf8().constData(),
                 "turn-server", mParam.getTurnServerAddress().toUtf8().constData(), nullptr);
    g_signal_connect(mWebrtc, "on-ice-candidate", G_CALLBACK(onIceCandidate), this);
    g_signal_connect(mWebrtc, "on-negotiation-needed", G_CALLBACK(onNegotiationNeeded), this);
    // Held over the add: a refused bin is freed by this unref, an added one lives on in the pipeline.
    gst_object_ref_sink(bin);
    const bool added = gst_bin_add(GST_BIN(mPipeline), bin);
    gst_object_unref(bin);
    if (!added) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add WebRTC sink bin");
        mWebrtc = nullptr;
        return false;
    }
    mSinkBin = bin;
    gst_element_sync_state_with_parent(mSinkBin);
    return true;
}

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
    GstPad* source = gst_element_get_static_pad(pay, "src");
    GstPad* sink = gst_element_request_pad_simple(mWebrtc, "sink_%u");
    const bool linked = source && sink && GST_PAD_LINK_SUCCESSFUL(gst_pad_link(source, sink));
    if (!source)
        KIVLOG(LOG_LEVEL_ERROR, "failed to request source pad");
    else if (!sink)
        KIVLOG(LOG_LEVEL_ERROR, "failed to request sink pad");
    else if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "failed to link pad");
    if (source)
        gst_object_unref(source);
    if (sink)
        gst_object_unref(sink);
    if (!linked)
        return false;
    GstPad* queueSink = gst_element_get_static_pad(queue, "sink");
    GstPad* ghost = gst_ghost_pad_new(ghostName, queueSink);
    gst_object_unref(queueSink);
    if (!ghost || !gst_element_add_pad(bin, ghost)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add sink ghost pad");
        return false;
    }
    return true;
}

void KivGstWebrtc::onNegotiationNeeded(GstElement* webrtc, gpointer sink)
{
    GstPromise* promise = gst_promise_new_with_change_func(onDescReceived, sink, nullptr);
    g_signal_emit_by_name(webrtc, "create-offer", nullptr, promise);
}

void KivGstWebrtc::onDescReceived(GstPromise* promise, gpointer data)
{
    auto* self = static_cast<KivGstWebrtc*>(data);
    if (gst_promise_wait(promise) != GST_PROMISE_RESULT_REPLIED) {
        KIVLOG(LOG_LEVEL_ERROR, "promise is not replied");
        gst_promise_unref(promise);
        return;
    }
    const GstStructure* reply = gst_promise_get_reply(promise);
    if (!reply) {
        KIVLOG(LOG_LEVEL_ERROR, "structure is null");
        gst_promise_unref(promise);
        return;
    }
    const char* field = gst_structure_has_field(reply, "offer") ? "offer" : "answer";
    GstWebRTCSessionDescription* description = nullptr;
    gst_structure_get(reply, field, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &description, nullptr);
    gst_promise_unref(promise);
    if (!description)
        return;
    gchar* sdp = gst_sdp_message_as_text(description->sdp);
    QJsonObject message = request(field);
    message.insert(QStringLiteral("type"), static_cast<int>(description->type));
    message.insert(QStringLiteral("sdp"), QString::fromUtf8(sdp));
    g_free(sdp);
    g_signal_emit_by_name(self->mWebrtc, "set-local-description", description, nullptr);
    gst_webrtc_session_description_free(description);
    self->publish(compactJson(message));
}

void KivGstWebrtc::onIceCandidate(GstElement*, guint mlineIndex, gchar* candidate, gpointer data)
{
    QJsonObject message = request("trickle");
    message.insert(QStringLiteral("mlineindex"), static_cast<int>(mlineIndex));
    message.insert(QStringLiteral("candidate"), QString::fromUtf8(candidate));
    static_cast<KivGstWebrtc*>(data)->publish(compactJson(message));
}

GstPad* KivGstWebrtc::getVideoSinkPad()
{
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
        GstPad* sinkPad;
        const char* failure;
    };
    Link links[] = {{videoPad, videoPad ? getVideoSinkPad() : nullptr, "failed to link to video stream sink"},
                    {audioPad, audioPad ? getAudioSinkPad() : nullptr, "failed to link to audio stream sink"}};
    bool linked = true;
    for (Link& link : links) {
        if (!link.teePad || !linked)
            continue;
        if (!link.sinkPad) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad");
            linked = false;
        } else if (GST_PAD_LINK_FAILED(gst_pad_link(link.teePad, link.sinkPad))) {
            KIVLOG(LOG_LEVEL_ERROR, "%s", link.failure);
            linked = false;
        }
    }
    for (Link& link : links) {
        if (link.sinkPad)
            gst_object_unref(link.sinkPad);
    }
    if (linked)
        keepTeePads(videoPad, audioPad);
    return linked;
}

void KivGstWebrtc::stop()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const auto type = GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCK | GST_PAD_PROBE_TYPE_IDLE);
    for (GstPad* pad : {mVideoTeePad, mAudioTeePad}) {
        if (pad && gst_pad_is_linked(pad))
            gst_pad_add_probe(pad, type, stopPadProbeCb, this, nullptr);
    }
}

// The WebRTC element is torn down as a whole, so its chains need no end of stream: an end of
// stream sent into a chain that no peer drains would wait for ever.
GstPadProbeReturn KivGstWebrtc::stopPadProbeCb(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    gst_pad_remove_probe(pad, GST_PAD_PROBE_INFO_ID(info));
    if (GstPad* peer = gst_pad_get_peer(pad)) {
        gst_pad_unlink(pad, peer);
        gst_object_unref(peer);
    }
    static_cast<KivGstWebrtc*>(data)->onTeePadStopped(pad);
    return GST_PAD_PROBE_OK;
}

// Called for each tee pad the stop probe ended; once neither carries media the sink is done.
void KivGstWebrtc::onTeePadStopped(GstPad*)
{
    if (!padIsLinked() && !mStopReported.exchange(true))
        Q_EMIT webrtcStopped(mId);
}

void KivGstWebrtc::onStopGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!mSinkBin)
        return;
    gst_element_set_locked_state(mSinkBin, TRUE);
    gst_element_set_state(mSinkBin, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(mPipeline), mSinkBin);
    mSinkBin = nullptr;
    mWebrtc = nullptr;
}
