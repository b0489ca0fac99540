#pragma once

#include <QObject>
#include <QString>

class KivMqttPrivate;

// The publish/subscribe client through which the WebRTC sink and source exchange their
// signalling messages over an MQTT broker: one connection, one remembered subscription.
// It reconnects once, at once, after a lost connection or a failed subscription; a request the
// library is still too busy to take (it is closing the lost socket) is asked again, for up to 5 s.
class KivMqtt : public QObject {
    Q_OBJECT

public:
    explicit KivMqtt(QObject* parent = nullptr);
    ~KivMqtt() override;

    // The broker's user name and password for every client; both default to "radov".
    static void setCredentials(const QString& userName, const QString& password);

    void connect(const QString& serverUri, const QString& clientId);
    void subscribe(const QString& topic);
    // Safe from any thread.
    void publish(const QString& topic, const QString& payload);
    void reconnect();
    void disconnect();

Q_SIGNALS:
    // error is false when the broker accepted a connection request.
    void connected(bool error);
    void messageArrived(QString message);

private:
    friend class KivMqttPrivate;
    KivMqttPrivate* d;
};
