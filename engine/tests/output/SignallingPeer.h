#pragma once

#include "KivTestEngine.h"
#include "MosquittoBroker.h"
#include "output/webrtc/KivGstWebrtc.h"
#include "source/webrtc/KivMqtt.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

// One side of a session's signalling over the broker, played by hand: what it hears and a way
// to answer.
struct SignallingPeer {
    KivMqtt client;
    QSignalSpy connected{&client, &KivMqtt::connected};
    QSignalSpy heard{&client, &KivMqtt::messageArrived};
    QString uuid;

    // Connects as "<role>_<uuid>" and listens on "<listenPrefix>/<uuid>"; false when the broker
    // does not take the connection.
    bool connectAs(const MosquittoBroker& broker, const char* role, const char* listenPrefix,
                   const QString& sessionUuid)
    {
        uuid = sessionUuid;
        client.connect(broker.uri(), QStringLiteral("%1_%2").arg(QLatin1String(role), uuid));
        if (!KivTestEngine::waitFor([this] { return connected.count() == 1; }))
            return false;
        client.subscribe(topic(listenPrefix));
        return true;
    }

    QString topic(const char* prefix) const
    {
        return QStringLiteral("%1/%2").arg(QLatin1String(prefix), uuid);
    }

    // The "request" of the index-th message heard.
    QString request(int index) const
    {
        return QJsonDocument::fromJson(heard.at(index).at(0).toString().toUtf8())
            .object().value("request").toString();
    }
};

// A session on the broker, without STUN or TURN servers.
inline KivGstWebrtcParam sessionParam(const QString& brokerUri, const QString& uuid)
{
    KivGstWebrtcParam param;
    QString address = brokerUri;
    QString id = uuid;
    QString empty;
    param.setBrokerAddress(address);
    param.setUuid(id);
    param.setStunServerAddress(empty);
    param.setTurnServerAddress(empty);
    return param;
}
