#pragma once

#include "KivTestEngine.h"

#include "core/param/KivGstWebrtcParam.h"
#include "source/webrtc/KivMqtt.h"

#include <QSignalSpy>
#include <QString>

// The callee side of the signalling for a graph's WebRTC sink: an MQTT client on the test's
// broker that names itself and its topics after the session's uuid.
struct WebrtcTestCallee {
    WebrtcTestCallee(const QString& brokerUri, const QString& uuid) : broker(brokerUri), uuid(uuid) {}

    // Connected and listening on the caller's topic.
    bool connect()
    {
        mqtt.connect(broker, "callee_" + uuid);
        if (!KivTestEngine::waitFor([&] { return up.count() == 1; }))
            return false;
        mqtt.subscribe("to-callee/" + uuid);
        return true;
    }
    // The sink's parameter for this session.
    KivGstWebrtcParam param(int encoderId) const
    {
        KivGstWebrtcParam param;
        QString address = broker;
        QString session = uuid;
        param.setBrokerAddress(address);
        param.setUuid(session);
        param.setEncoderId(encoderId);
        return param;
    }
    void send(const char* request) { mqtt.publish("from-callee/" + uuid, QString("{\"request\":\"%1\"}").arg(request)); }
    // Asks "areyouready" until the caller answers; false when it never does.
    bool askUntilAnswered()
    {
        for (int attempt = 0; attempt < 20 && heard.isEmpty(); ++attempt) {
            send("areyouready");
            KivTestEngine::waitFor([&] { return !heard.isEmpty(); }, 250);
        }
        return !heard.isEmpty();
    }

    QString broker;
    QString uuid;
    KivMqtt mqtt;
    QSignalSpy up{&mqtt, &KivMqtt::connected};
    QSignalSpy heard{&mqtt, &KivMqtt::messageArrived};
};
