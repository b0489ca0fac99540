#include "accounts/clients/KIVRestreamChat.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

// How long a reconnection waits for the old connection to close.
constexpr int kCloseBoundMs = 3000;
// A chat event is a few hundred bytes: a longer one is dropped unread, and the socket closes on
// a message past kMaxSocketMessage instead of gathering it.
constexpr qsizetype kMaxChatEvent = 64 * 1024;
constexpr quint64 kMaxSocketMessage = 256 * 1024;

} // namespace

KIVRestreamChat::KIVRestreamChat(std::function<QString()> token, QObject* parent)
    : QObject(parent)
    , m_token(std::move(token))
    , m_socket(QString(), QWebSocketProtocol::Version13)
{
    connect(&m_socket, &QWebSocket::connected, this, &KIVRestreamChat::onConnected);
    connect(&m_socket, &QWebSocket::disconnected, this, &KIVRestreamChat::keywordParserDisabled);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &KIVRestreamChat::onMessage);
    m_socket.setMaxAllowedIncomingMessageSize(kMaxSocketMessage);
    m_socket.setMaxAllowedIncomingFrameSize(kMaxSocketMessage);
}

void KIVRestreamChat::reconnect(const QUrl& url)
{
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        QEventLoop closed;
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, &closed, &QEventLoop::quit);
        connect(&m_socket, &QWebSocket::disconnected, &closed, &QEventLoop::quit);
        m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
        bound.start(kCloseBoundMs);
        if (m_socket.state() != QAbstractSocket::UnconnectedState)
            closed.exec();
    }
    m_socket.open(url);
}

QString KIVRestreamChat::subscribeMessage(const QString& token)
{
    const QByteArray quoted = QJsonDocument(QJsonArray{token}).toJson(QJsonDocument::Compact);
    // The token as a JSON string: the array's text without its brackets.
    const QString tokenText = QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    return QStringLiteral("{ \"action\":\"subscribe\",\"token\":%1,\"subscriptions\":[\"user/stream\", \"user/chat\"] }")
        .arg(tokenText);
}

void KIVRestreamChat::onConnected()
{
    const QString token = m_token();
    if (token.isEmpty())
        return;
    qInfo() << Q_FUNC_INFO << "Subscribe the Chat Room";
    qDebug() << Q_FUNC_INFO << "Sending the websocket subscribe event: ";
    m_socket.sendTextMessage(subscribeMessage(token));
    Q_EMIT keywordParserEnabled();
}

void KIVRestreamChat::onMessage(const QString& text)
{
    if (text.size() > kMaxChatEvent) {
        qWarning() << Q_FUNC_INFO << "a chat event of" << text.size() << "characters is dropped unread";
        return;
    }
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString subscription = message.value(QStringLiteral("subscription")).toString();
    qInfo() << Q_FUNC_INFO << "Come in message " << subscription;
    if (message.contains(QStringLiteral("error")) || message.contains(QStringLiteral("success")))
        return;
    if (subscription != QLatin1String("user/chat"))
        return;
    const QJsonObject payload = message.value(QStringLiteral("payload")).toObject();
    const QJsonArray contents = payload.value(QStringLiteral("contents")).toArray();
    // A chat event without contents carries no message.
    if (contents.isEmpty())
        return;
    const QString author = payload.value(QStringLiteral("author")).toString();
    const QString timestamp = payload.value(QStringLiteral("timestamp")).toString();
    const QString content = contents.first().toObject().value(QStringLiteral("content")).toString();
    if (!remember(QStringLiteral("%1+%2+%3").arg(timestamp, author, content)))
        return;
    Q_EMIT messageDidUpdate(timestamp, author, content);
    if (!m_parseKeywords)
        return;
    for (const QString& keyword : std::as_const(m_keywords)) {
        if (keyword.isEmpty() || !content.contains(keyword, Qt::CaseSensitive))
            continue;
        qDebug() << Q_FUNC_INFO << "Keyword detected: " << keyword;
        Q_EMIT keywordDetected(keyword, 1);
    }
}

// False for a key already seen; the table keeps the hashes of the newest keys only.
bool KIVRestreamChat::remember(const QString& key)
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    if (m_seenMessages.contains(hash))
        return false;
    m_seenMessages.insert(hash);
    m_seenOrder.enqueue(hash);
    while (m_seenOrder.size() > kSeenMessageLimit)
        m_seenMessages.remove(m_seenOrder.dequeue());
    return true;
}
