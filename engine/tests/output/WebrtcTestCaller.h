/*
 * Plays the calling side of a WebRTC session, with JSON messages over MQTT as the signalling
 * channel. The constructor parses the pipeline, hooks up the callbacks and connects to the broker;
 * from then on the callee's messages drive it. It answers "areyouready" with "ready", and "start"
 * sets the pipeline playing, which leads to negotiation, an offer and ICE candidates. The callee's
 * "answer" and "trickle" messages are then fed back into the WebRTC element.
 */
#pragma once

#include "MosquittoBroker.h"
#include "source/webrtc/KivMqtt.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>

#ifndef GST_USE_UNSTABLE_API
#define GST_USE_UNSTABLE_API
#endif
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

// A caller of our own making on a bare WebRTC element, for media the send sink does not offer.
class RawCaller {
public:
    // The media text follows the element named caller in one launch description, so it can link to
    // it by that name. The broker must already be running, and its connection comes last, when all
    // handlers are in place.
    RawCaller(const MosquittoBroker& broker, const QString& uuid, const char* media)
        : mUuid(uuid),
          mPipeline(gst_parse_launch(QByteArray("webrtcbin name=caller ").append(media).constData(), nullptr))
    {
        mWebrtc = gst_bin_get_by_name(GST_BIN(mPipeline), "caller");
        GObject* ice = nullptr;
        g_object_get(mWebrtc, "ice-agent", &ice, nullptr);
        gboolean added = FALSE;
        // Has to happen before candidates are gathered, so it is done while the pipeline has not
        // been started.
        g_signal_emit_by_name(ice, "add-local-ip-address", "127.0.0.1", &added);
        g_object_unref(ice);
        g_signal_connect(mWebrtc, "on-negotiation-needed", G_CALLBACK(onNegotiationNeeded), this);
        g_signal_connect(mWebrtc, "on-ice-candidate", G_CALLBACK(onIceCandidate), this);
        QObject::connect(&mClient, &KivMqtt::messageArrived, &mClient,
                         [this](const QString& message) { onMessage(message); });
        // A subscription needs a live connection, so it waits for the connected signal and is left
        // out on an error.
        QObject::connect(&mClient, &KivMqtt::connected, &mClient, [this](bool error) {
            if (!error)
                mClient.subscribe(QStringLiteral("from-callee/%1").arg(mUuid));
        });
        mClient.connect(broker.uri(), QStringLiteral("caller_%1").arg(uuid));
    }
    ~RawCaller()
    {
        // Stops the element first, as its callbacks use this object and an element must be in the
        // NULL state before its last reference goes.
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_object_unref(mWebrtc);
        gst_object_unref(mPipeline);
    }

private:
    void send(const QJsonObject& message)
    {
        mClient.publish(QStringLiteral("to-callee/%1").arg(mUuid),
                        QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
    // Text that is not a JSON object yields an empty request, which matches no branch and is
    // ignored.
    void onMessage(const QString& text)
    {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString request = message.value("request").toString();
        if (request == "areyouready") {
            send({{"request", "ready"}});
        } else if (request == "start") {
            gst_element_set_state(mPipeline, GST_STATE_PLAYING);
        } else if (request == "answer") {
            GstSDPMessage* sdp = nullptr;
            gst_sdp_message_new_from_text(message.value("sdp").toString().toUtf8().constData(), &sdp);
            // The description takes over the parsed SDP, so freeing the description frees both.
            GstWebRTCSessionDescription* answer =
                gst_webrtc_session_description_new(GST_WEBRTC_SDP_TYPE_ANSWER, sdp);
            g_signal_emit_by_name(mWebrtc, "set-remote-description", answer, nullptr);
            gst_webrtc_session_description_free(answer);
        } else if (request == "trickle") {
            g_signal_emit_by_name(mWebrtc, "add-ice-candidate", guint(message.value("mlineindex").toInt()),
                                  message.value("candidate").toString().toUtf8().constData());
        }
    }
    static void onNegotiationNeeded(GstElement* webrtc, gpointer data)
    {
        GstPromise* promise = gst_promise_new_with_change_func(onOffer, data, nullptr);
        g_signal_emit_by_name(webrtc, "create-offer", nullptr, promise);
    }
    // The offer is a copy taken from the reply, so it outlives the promise and is freed at the
    // end. It is set as the local description before it is sent.
    static void onOffer(GstPromise* promise, gpointer data)
    {
        auto* self = static_cast<RawCaller*>(data);
        GstWebRTCSessionDescription* offer = nullptr;
        gst_structure_get(gst_promise_get_reply(promise), "offer",
                          GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &offer, nullptr);
        gst_promise_unref(promise);
        g_signal_emit_by_name(self->mWebrtc, "set-local-description", offer, nullptr);
        g_autofree gchar* sdp = gst_sdp_message_as_text(offer->sdp);
        self->send({{"request", "offer"}, {"type", 1}, {"sdp", QString::fromUtf8(sdp)}});
        gst_webrtc_session_description_free(offer);
    }
    static void onIceCandidate(GstElement*, guint mlineIndex, gchar* candidate, gpointer data)
    {
        static_cast<RawCaller*>(data)->send(
            {{"request", "trickle"}, {"mlineindex", int(mlineIndex)}, {"candidate", candidate}});
    }

    QString mUuid;
    KivMqtt mClient;
    GstElement* mPipeline;
    GstElement* mWebrtc = nullptr;
};
