#pragma once

#include "output/webrtc/KivMqtt.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <gst/gst.h>

// What both ends of a WebRTC session do alike: connect to the broker under a client id named
// after the session, publish compact JSON requests on the send topic, send the WebRTC element's
// local description and ICE candidates to the peer, and hand the peer's to the element. The
// caller (the send sink) and the callee (the receive source) add only their own requests.
class KivWebrtcSignalling {
public:
    QString getSendTopic() const { return mSendTopic; }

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
        mMqtt = new KivMqtt(owner);
        QObject::connect(mMqtt, &KivMqtt::connected, owner, &Owner::onConnected);
        QObject::connect(mMqtt, &KivMqtt::messageArrived, owner, &Owner::onMessageArrived);
        mMqtt->connect(brokerAddress, clientId);
    }

    // The message's JSON object; false, logged, for a text that is not one.
    bool parseMessage(const QString& message, QJsonObject& object) const;
    static QJsonObject request(const char* name);
    void publish(const QJsonObject& message);

    // The WebRTC element's "on-ice-candidate" goes to the peer as "trickle".
    void watchIceCandidates();
    // "create-offer" or "create-answer"; the description made is applied and published.
    void createDescription(const char* action);
    // False when the message carries no description or there is no element to take it.
    bool applyRemoteDescription(const QJsonObject& message);
    void addIceCandidate(const QJsonObject& message);

    // Set by the owner; null while it has none.
    GstElement* mWebrtc = nullptr;
    KivMqtt* mMqtt = nullptr;
    QString mSendTopic;

private:
    static void onDescReceived(GstPromise* promise, gpointer signalling);
    static void onIceCandidate(GstElement* webrtc, guint mlineIndex, gchar* candidate,
                               gpointer signalling);
    void releaseMqttClient();

    const char* mLogModule;
};
