#pragma once

#include "source/webrtc/KivMqtt.h"

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>

#include <gst/gst.h>

#include <memory>

// What both ends of a WebRTC session do alike: connect to the broker under a client id named
// after the session, publish compact JSON requests on the send topic, send the WebRTC element's
// local description and ICE candidates to the peer, and hand the peer's to the element. The
// caller (the send sink) and the callee (the receive source) add only their own requests.
class KivWebrtcSignalling {
public:
    QString getSendTopic() const;

protected:
    // Log lines go out under the owner's module tag.
    explicit KivWebrtcSignalling(const char* logModule);
    virtual ~KivWebrtcSignalling();
    KivWebrtcSignalling(const KivWebrtcSignalling&) = delete;
    KivWebrtcSignalling& operator=(const KivWebrtcSignalling&) = delete;

    // A client made earlier is let go first, so that no message is handled twice.
    template <typename Owner>
    void connectMqttBroker(Owner* owner, const QString& brokerAddress, const QString& clientId)
    {
        releaseMqttClient();
        auto* client = new KivMqtt(owner);
        QObject::connect(client, &KivMqtt::connected, owner, &Owner::onConnected);
        QObject::connect(client, &KivMqtt::messageArrived, owner, &Owner::onMessageArrived);
        {
            QMutexLocker locker(&mPublishLock);
            mMqtt = client;
        }
        client->connect(brokerAddress, clientId);
    }

    // The message's JSON object; false, logged, for a text that is not one.
    bool parseMessage(const QString& message, QJsonObject& object) const;
    static QJsonObject request(const char* name);
    // Safe from the WebRTC element's threads; nothing goes out before the send topic is set.
    void publish(const QJsonObject& message);
    void setSendTopic(const QString& topic);

    // The WebRTC element's "on-ice-candidate" goes to the peer as "trickle".
    void watchIceCandidates();
    // "create-offer" or "create-answer"; the description made is applied and published.
    void createDescription(const char* action);
    // False when the message carries no description or there is no element to take it.
    bool applyRemoteDescription(const QJsonObject& message);
    void addIceCandidate(const QJsonObject& message);

    // Set by the owner; null while it has none.
    GstElement* mWebrtc = nullptr;
    // Replaced only under the publish lock, used from the owner's thread.
    KivMqtt* mMqtt = nullptr;

private:
    // The element answers a description request and reports its candidates on its own threads,
    // possibly after this object is gone: both reach it through this, which the destructor clears
    // under its lock.
    struct ElementReplies {
        QMutex lock;
        KivWebrtcSignalling* signalling = nullptr;
    };
    using ReplyToken = std::shared_ptr<ElementReplies>;

    static void onDescReceived(GstPromise* promise, gpointer replies);
    void takeDescription(GstPromise* promise);
    static void onIceCandidate(GstElement* webrtc, guint mlineIndex, gchar* candidate,
                               gpointer signalling);
    void releaseMqttClient();

    const char* mLogModule;
    // Guards the client and the send topic against publishing from GStreamer threads.
    mutable QMutex mPublishLock;
    QString mSendTopic;
    const ReplyToken mReplies = std::make_shared<ElementReplies>();
};
