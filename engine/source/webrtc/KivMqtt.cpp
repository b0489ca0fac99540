#include "source/webrtc/KivMqtt.h"

#include "core/logging/KivGstLog.h"

#include <MQTTAsync.h>

#include <QMutex>
#include <QTimer>

#define KIV_LOG_MODULE "KivMqtt"

namespace {

QMutex credentialsLock;
QByteArray credentialUser = QByteArrayLiteral("radov");
QByteArray credentialPassword = QByteArrayLiteral("radov");

// While the library still closes a lost connection it ignores a new request; it is asked
// again this often, and a failure is reported once the bound is spent.
constexpr int kRequestRetryMs = 100;
constexpr int kRequestRetries = 50;

} // namespace

class KivMqttPrivate {
public:
    explicit KivMqttPrivate(KivMqtt* owner) : q(owner) {}

    void connected(bool error) { Q_EMIT q->connected(error); }
    void messageArrived(const QString& message) { Q_EMIT q->messageArrived(message); }
    void requestConnection(int attempt = 0);
    void requestConnectionSoon();
    void requestAgainLater(int attempt);

    static void onMqttClientConnectSuccess(void* context, MQTTAsync_successData* response);
    static void onMqttClientConnectFailure(void* context, MQTTAsync_failureData* response);
    static void onMqttClientConnectionLost(void* context, char* cause);
    static void onMqttClientSubscribeSuccess(void* context, MQTTAsync_successData* response);
    static void onMqttClientSubscribeFailure(void* context, MQTTAsync_failureData* response);
    static int onMqttClientMessageArrived(void* context, char* topicName, int topicLength,
                                          MQTTAsync_message* message);
    static void onMqttClientDeliveryComplete(void* context, MQTTAsync_token token);

    KivMqtt* q;
    MQTTAsync client = nullptr;
    QString topic;
    // Guards the client handle and the topic: publishing comes from any thread.
    QMutex lock;
};

void KivMqttPrivate::requestConnection(int attempt)
{
    QByteArray user;
    QByteArray password;
    {
        QMutexLocker guard(&credentialsLock);
        user = credentialUser;
        password = credentialPassword;
    }
    MQTTAsync_SSLOptions ssl = MQTTAsync_SSLOptions_initializer;
    ssl.enableServerCertAuth = 1;
    ssl.verify = 1;
    MQTTAsync_connectOptions options = MQTTAsync_connectOptions_initializer;
    options.keepAliveInterval = 20;
    options.cleansession = 1;
    options.maxInflight = 10;
    options.connectTimeout = 30;
    options.retryInterval = 0;
    options.automaticReconnect = 0;
    options.minRetryInterval = 1;
    options.maxRetryInterval = 60;
    options.username = user.constData();
    options.password = password.constData();
    options.ssl = &ssl;
    options.onSuccess = onMqttClientConnectSuccess;
    options.onFailure = onMqttClientConnectFailure;
    options.context = this;
    // The library copies the options; the strings need only live through the call.
    int result = MQTTASYNC_SUCCESS;
    {
        QMutexLocker guard(&lock);
        if (!client)
            return;
        result = MQTTAsync_connect(client, &options);
    }
    if (result == MQTTASYNC_COMMAND_IGNORED)
        return requestAgainLater(attempt);
    if (result != MQTTASYNC_SUCCESS) {
        KIVLOG(LOG_LEVEL_ERROR, "connection request refused: %d", result);
        connected(true);
    }
}

void KivMqttPrivate::requestAgainLater(int attempt)
{
    if (attempt >= kRequestRetries) {
        KIVLOG(LOG_LEVEL_ERROR, "the client stayed busy with its last connection; giving up");
        connected(true);
        return;
    }
    QTimer::singleShot(kRequestRetryMs, q, [this, attempt] { requestConnection(attempt + 1); });
}

void KivMqttPrivate::onMqttClientConnectSuccess(void* context, MQTTAsync_successData*)
{
    static_cast<KivMqttPrivate*>(context)->connected(false);
}

void KivMqttPrivate::onMqttClientConnectFailure(void* context, MQTTAsync_failureData*)
{
    static_cast<KivMqttPrivate*>(context)->connected(true);
}

// The library is still closing the lost socket inside this callback; the new request leaves it
// at once for the owner's thread, where a destroyed owner also drops it.
void KivMqttPrivate::onMqttClientConnectionLost(void* context, char*)
{
    static_cast<KivMqttPrivate*>(context)->requestConnectionSoon();
}

void KivMqttPrivate::onMqttClientSubscribeSuccess(void*, MQTTAsync_successData*) {}

void KivMqttPrivate::onMqttClientSubscribeFailure(void* context, MQTTAsync_failureData*)
{
    static_cast<KivMqttPrivate*>(context)->requestConnectionSoon();
}

void KivMqttPrivate::requestConnectionSoon()
{
    QMetaObject::invokeMethod(q, [this] { requestConnection(); }, Qt::QueuedConnection);
}

int KivMqttPrivate::onMqttClientMessageArrived(void* context, char* topicName, int topicLength,
                                               MQTTAsync_message* message)
{
    auto* self = static_cast<KivMqttPrivate*>(context);
    const QString topic = topicLength > 0 ? QString::fromUtf8(topicName, topicLength)
                                          : QString::fromUtf8(topicName);
    const QString payload =
        QString::fromUtf8(static_cast<const char*>(message->payload), message->payloadlen);
    QString subscribed;
    {
        QMutexLocker guard(&self->lock);
        subscribed = self->topic;
    }
    if (topic == subscribed)
        self->messageArrived(payload);
    MQTTAsync_freeMessage(&message);
    MQTTAsync_free(topicName);
    return 1;
}

// The library sends from its own copy of each payload: nothing of ours waits for delivery.
void KivMqttPrivate::onMqttClientDeliveryComplete(void*, MQTTAsync_token) {}

KivMqtt::KivMqtt(QObject* parent) : QObject(parent), d(new KivMqttPrivate(this)) {}

KivMqtt::~KivMqtt()
{
    disconnect();
    delete d;
}

void KivMqtt::setCredentials(const QString& userName, const QString& password)
{
    QMutexLocker guard(&credentialsLock);
    credentialUser = userName.toUtf8();
    credentialPassword = password.toUtf8();
}

void KivMqtt::connect(const QString& serverUri, const QString& clientId)
{
    disconnect();
    MQTTAsync client = nullptr;
    if (MQTTAsync_create(&client, serverUri.toUtf8().constData(), clientId.toUtf8().constData(),
                         MQTTCLIENT_PERSISTENCE_NONE, nullptr) != MQTTASYNC_SUCCESS)
        return;
    MQTTAsync_setCallbacks(client, d, KivMqttPrivate::onMqttClientConnectionLost,
                           KivMqttPrivate::onMqttClientMessageArrived,
                           KivMqttPrivate::onMqttClientDeliveryComplete);
    {
        QMutexLocker guard(&d->lock);
        d->client = client;
    }
    d->requestConnection();
}

void KivMqtt::subscribe(const QString& topic)
{
    QMutexLocker guard(&d->lock);
    d->topic = topic;
    if (!d->client)
        return;
    MQTTAsync_responseOptions options = MQTTAsync_responseOptions_initializer;
    options.onSuccess = KivMqttPrivate::onMqttClientSubscribeSuccess;
    options.onFailure = KivMqttPrivate::onMqttClientSubscribeFailure;
    options.context = d;
    MQTTAsync_subscribe(d->client, topic.toUtf8().constData(), 1, &options);
}

void KivMqtt::publish(const QString& topic, const QString& payload)
{
    QByteArray bytes = payload.toUtf8();
    MQTTAsync_message message = MQTTAsync_message_initializer;
    message.payload = bytes.data();
    message.payloadlen = static_cast<int>(bytes.size());
    message.qos = 0;
    message.retained = 0;
    MQTTAsync_responseOptions options = MQTTAsync_responseOptions_initializer;
    QMutexLocker guard(&d->lock);
    if (d->client)
        MQTTAsync_sendMessage(d->client, topic.toUtf8().constData(), &message, &options);
}

void KivMqtt::reconnect()
{
    d->requestConnection();
}

void KivMqtt::disconnect()
{
    MQTTAsync client = nullptr;
    {
        // Taken out first, so that callbacks that still run find no client to act on.
        QMutexLocker guard(&d->lock);
        std::swap(client, d->client);
    }
    if (!client)
        return;
    if (MQTTAsync_isConnected(client)) {
        MQTTAsync_disconnectOptions options = MQTTAsync_disconnectOptions_initializer;
        options.timeout = 1000;
        MQTTAsync_disconnect(client, &options);
    }
    // After destroy no library callback can reach the private part any more.
    MQTTAsync_destroy(&client);
}
