#pragma once

#include <QHash>
#include <QObject>
#include <QQueue>
#include <QStringList>
#include <QUrl>
#include <QSet>
#include <QWebSocket>

#include <functional>

// The Restream chat socket: subscribes to the user's chat with the access token, turns each new
// chat message into messageDidUpdate and, while parsing is on, into one keywordDetected per
// keyword it contains.
class KIVRestreamChat : public QObject {
    Q_OBJECT

public:
    // The newest message keys kept to drop repeated events.
    static constexpr int kSeenMessageLimit = 1000;

    // token gives the access token held when a connection is established.
    explicit KIVRestreamChat(std::function<QString()> token, QObject* parent = nullptr);

    // Closes a connected socket with 1000 (waiting for it to close, with a bound) and opens url.
    void reconnect(const QUrl& url);
    QWebSocket& socket() { return m_socket; }

    void setParseKeywords(bool enable) { m_parseKeywords = enable; }
    bool parseKeywords() const { return m_parseKeywords; }
    void setKeywords(const QStringList& keywords) { m_keywords = keywords; }

    static QString subscribeMessage(const QString& token);

Q_SIGNALS:
    void messageDidUpdate(const QString& timestamp, const QString& author, const QString& content);
    void keywordDetected(const QString& keyword, int count);
    void keywordParserEnabled();
    void keywordParserDisabled();

private:
    void onConnected();
    void onMessage(const QString& text);
    bool remember(const QString& key);

    std::function<QString()> m_token;
    QWebSocket m_socket;
    QStringList m_keywords;
    bool m_parseKeywords = false;
    QSet<QByteArray> m_seenMessages;
    QQueue<QByteArray> m_seenOrder;
};
