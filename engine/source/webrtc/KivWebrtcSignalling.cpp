#include "source/webrtc/KivWebrtcSignalling.h"

#include "core/logging/KivGstLog.h"

#include <QJsonDocument>

#include <utility>

#define GST_USE_UNSTABLE_API
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

#define SIGNALLING_LOG(module, level, ...) \
    KivGstLog::writeLogf(module, static_cast<LOG_LEVEL>(level), __func__, __LINE__, __VA_ARGS__)

KivWebrtcSignalling::KivWebrtcSignalling(const char* logModule) : mLogModule(logModule)
{
    mReplies->signalling = this;
}

// An answer being handled finishes first; later ones find nobody to take them.
KivWebrtcSignalling::~KivWebrtcSignalling()
{
    {
        QMutexLocker locker(&mReplies->lock);
        mReplies->signalling = nullptr;
    }
    releaseMqttClient();
}

// A publish under way finishes before the client is let go.
void KivWebrtcSignalling::releaseMqttClient()
{
    KivMqtt* client = nullptr;
    {
        QMutexLocker locker(&mPublishLock);
        std::swap(client, mMqtt);
    }
    if (!client)
        return;
    QObject::disconnect(client, nullptr, nullptr, nullptr);
    client->deleteLater();
}

bool KivWebrtcSignalling::parseMessage(const QString& message, QJsonObject& object) const
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // The peer's bytes never reach the log: a newline in them would forge log lines.
        SIGNALLING_LOG(mLogModule, LOG_LEVEL_ERROR, "failed to parse json: a message of %lld bytes",
                       static_cast<long long>(message.toUtf8().size()));
        return false;
    }
    object = document.object();
    return true;
}

QJsonObject KivWebrtcSignalling::request(const char* name)
{
    QJsonObject object;
    object.insert(QStringLiteral("request"), QString::fromLatin1(name));
    return object;
}

void KivWebrtcSignalling::publish(const QJsonObject& message)
{
    const QString payload = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    QMutexLocker locker(&mPublishLock);
    if (mMqtt && !mSendTopic.isEmpty())
        mMqtt->publish(mSendTopic, payload);
}

void KivWebrtcSignalling::setSendTopic(const QString& topic)
{
    QMutexLocker locker(&mPublishLock);
    mSendTopic = topic;
}

QString KivWebrtcSignalling::getSendTopic() const
{
    QMutexLocker locker(&mPublishLock);
    return mSendTopic;
}

void KivWebrtcSignalling::watchIceCandidates()
{
    g_signal_connect_data(mWebrtc, "on-ice-candidate", G_CALLBACK(onIceCandidate), new ReplyToken(mReplies),
                          [](gpointer data, GClosure*) { delete static_cast<ReplyToken*>(data); },
                          GConnectFlags(0));
}

void KivWebrtcSignalling::onIceCandidate(GstElement*, guint mlineIndex, gchar* candidate, gpointer data)
{
    QJsonObject message = request("trickle");
    message.insert(QStringLiteral("mlineindex"), static_cast<int>(mlineIndex));
    message.insert(QStringLiteral("candidate"), QString::fromUtf8(candidate));
    const ReplyToken replies = *static_cast<ReplyToken*>(data);
    QMutexLocker locker(&replies->lock);
    if (KivWebrtcSignalling* self = replies->signalling)
        self->publish(message);
}

void KivWebrtcSignalling::createDescription(const char* action)
{
    if (!mWebrtc)
        return;
    GstPromise* promise = gst_promise_new_with_change_func(onDescReceived, new ReplyToken(mReplies),
                                                           [](gpointer data) { delete static_cast<ReplyToken*>(data); });
    g_signal_emit_by_name(mWebrtc, action, nullptr, promise);
}

// The reply holds "offer" or "answer"; that field's name is the request of the message.
void KivWebrtcSignalling::onDescReceived(GstPromise* promise, gpointer data)
{
    const ReplyToken replies = *static_cast<ReplyToken*>(data);
    QMutexLocker locker(&replies->lock);
    if (KivWebrtcSignalling* self = replies->signalling)
        self->takeDescription(promise);
    else
        gst_promise_unref(promise);
}

void KivWebrtcSignalling::takeDescription(GstPromise* promise)
{
    if (gst_promise_wait(promise) != GST_PROMISE_RESULT_REPLIED) {
        SIGNALLING_LOG(mLogModule, LOG_LEVEL_ERROR, "promise is not replied");
        gst_promise_unref(promise);
        return;
    }
    const GstStructure* reply = gst_promise_get_reply(promise);
    if (!reply) {
        SIGNALLING_LOG(mLogModule, LOG_LEVEL_ERROR, "structure is null");
        gst_promise_unref(promise);
        return;
    }
    const char* field = gst_structure_has_field(reply, "offer") ? "offer" : "answer";
    GstWebRTCSessionDescription* description = nullptr;
    gst_structure_get(reply, field, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &description, nullptr);
    gst_promise_unref(promise);
    if (!description)
        return;
    g_autofree gchar* sdp = gst_sdp_message_as_text(description->sdp);
    QJsonObject message = request(field);
    message.insert(QStringLiteral("type"), static_cast<int>(description->type));
    message.insert(QStringLiteral("sdp"), QString::fromUtf8(sdp));
    if (GstElement* webrtc = mWebrtc)
        g_signal_emit_by_name(webrtc, "set-local-description", description, nullptr);
    gst_webrtc_session_description_free(description);
    publish(message);
}

// A message without a text "sdp", with an empty or unreadable one, or with a type that no
// description has, is dropped with its log line.
bool KivWebrtcSignalling::applyRemoteDescription(const QJsonObject& message)
{
    const QJsonValue sdp = message.value(QStringLiteral("sdp"));
    if (!mWebrtc || !sdp.isString())
        return false;
    const int type = message.value(QStringLiteral("type")).toInt();
    if (type < GST_WEBRTC_SDP_TYPE_OFFER || type > GST_WEBRTC_SDP_TYPE_ROLLBACK) {
        SIGNALLING_LOG(mLogModule, LOG_LEVEL_ERROR, "the peer's description is refused: type %d", type);
        return false;
    }
    const QByteArray text = sdp.toString().toUtf8();
    g_autoptr(GstSDPMessage) parsed = nullptr;
    gst_sdp_message_new(&parsed);
    if (text.isEmpty() ||
        gst_sdp_message_parse_buffer(reinterpret_cast<const guint8*>(text.constData()), static_cast<guint>(text.size()),
                                     parsed) != GST_SDP_OK ||
        !gst_sdp_message_get_version(parsed)) {
        SIGNALLING_LOG(mLogModule, LOG_LEVEL_ERROR, "the peer's description is refused: no session description in %d bytes",
                       int(text.size()));
        return false;
    }
    GstWebRTCSessionDescription* description =
        gst_webrtc_session_description_new(static_cast<GstWebRTCSDPType>(type), g_steal_pointer(&parsed));
    g_signal_emit_by_name(mWebrtc, "set-remote-description", description, nullptr);
    gst_webrtc_session_description_free(description);
    return true;
}

void KivWebrtcSignalling::addIceCandidate(const QJsonObject& message)
{
    if (!mWebrtc)
        return;
    const QByteArray candidate = message.value(QStringLiteral("candidate")).toString().toUtf8();
    g_signal_emit_by_name(mWebrtc, "add-ice-candidate",
                          static_cast<guint>(message.value(QStringLiteral("mlineindex")).toInt()),
                          candidate.constData());
}
