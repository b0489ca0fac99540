#pragma once

#include "accounts/clients/KIVCdnClient.h"

#include "KivoWebCore/KivoPkce.h"

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QWebSocket>

#include <functional>
#include <memory>

class KIVCdnBrowserWait;
class KivHttpServer;
class KIVRestreamChat;

// The Restream client: browser sign-in with the authorization-code flow, token test and refresh,
// profile, stream key, ingest and web chat address; it also holds the chat socket whose messages
// fire the chat keywords. Its work is a queue of tasks run one after another on the calling thread.
class KIVCdnRestream : public KIVCdnClient {
    Q_OBJECT

public:
    enum Task {
        LOGIN = 1,
        CODE_EXCHANGE = 3,
        TOKEN_REFRESH = 4,
        GET_PROFILE = 5,
        GET_ALL_INGESTS = 6,
        GET_STREAM_KEY = 7,
        GET_STREAMING_URL = 8,
        GET_WEB_CHAT_URL = 10,
        TOKEN_CHECK = 11,
        TOKEN_REVOKE = 13,
        TASK_ALL_DONE = 14
    };
    Q_ENUM(Task)

    // The codes the reply steps receive and the operations report.
    static constexpr int kSuccess = 2417;
    static constexpr int kUnexpectedStatus = 24170;
    static constexpr int kNetworkError = 7142;
    static constexpr int kTimedOut = 24171;
    // A reply of a success status without what the step asked for, or with a field too long to keep.
    static constexpr int kBrokenReply = 24172;

    explicit KIVCdnRestream(QObject* parent = nullptr);
    ~KIVCdnRestream() override;

    // One sign-in in the browser; true only when this sign-in's code exchange brought both tokens.
    virtual bool login();
    void requestStreamingInfo(KIVCdnCompletion completion);
    virtual void requestWebChatRoomUrl(KIVCdnCompletion completion);
    // Tests the tokens and refreshes them when the test fails; one callback.
    virtual void updateTokens(const QString& token, const QString& refreshToken, KIVCdnCompletion completion);
    void checkTokenValid(KIVCdnCompletion completion);
    void logout();
    // The web chat address for a theme of the chat overlay; the stored address is never changed.
    virtual QString getWebchatUrl(int themeIndex);

    QString getRefreshToken() const { return mRefreshToken; }
    QString getUserName() const { return m_userName; }
    QString getStreamingKey() const { return mStreamKey; }
    QString getStreamingUrl() const { return mServerUrl; }
    int lastCode() const { return m_lastCode; }

    // Chat keywords.
    void enableParseKeyword(bool enable);
    bool isParsingKeywords() const;
    QWebSocket& webSocket();

public Q_SLOTS:
    void onKeywordListUpdated(const QStringList& keywords);

Q_SIGNALS:
    void taskQueueDidClean();
    void liveCodeDidGet();
    void messageDidUpdate(const QString& timestamp, const QString& author, const QString& content);
    void keywordDetected(const QString& keyword, int count);
    void keywordParserEnabled();
    void keywordParserDisabled();
    void webSocketConnected();
    void webSocketDisconnected();

protected:
    QString mRefreshToken;

private:
    // One request's own steps: the tasks still to run, the one running and the code they ended
    // with. It lives on the request's stack, so a request started during another's wait keeps apart.
    struct Steps {
        QList<Task> tasks;
        Task current = TASK_ALL_DONE;
        int code = kSuccess;
    };
    // A reply step gets the code, the HTTP status or network error, and the reply's body.
    using Step = std::function<void(int code, int second, const QByteArray& body)>;
    void cmdNextTask(Steps& steps);
    void cmdAuthorize(Steps& steps);
    void cmdCodeExchange(Steps& steps);
    void cmdRefreshTokens(Steps& steps);
    void cmdGetProfile(Steps& steps);
    void cmdGetAllIngests(Steps& steps);
    void cmdGetStreamKey(Steps& steps);
    void cmdGetSelectedIngest(Steps& steps);
    void cmdGetWebchatUrl(Steps& steps);
    void cmdCheckTokens(Steps& steps);
    // Waits for reply, which it owns until step has run.
    void runTask(QNetworkReply* reply, const Step& step);
    void bearerGet(const QString& path, const Step& step);
    void formPost(const QString& path, const QList<QPair<QString, QString>>& fields, bool basic, const Step& step);
    // The common start of a reply step: false (the request's tasks dropped, done mark set) for a failed code.
    bool stepSucceeded(Steps& steps, const char* step, int code, int second, bool* doneMark);
    static QJsonValue replyJson(const QByteArray& body);
    void onRedirect(const QString& text);
    void connectWebSocket();
    QString apiAddress(const QString& path) const;

    QNetworkAccessManager* m_manager;
    std::unique_ptr<KIVRestreamChat> m_chat;
    std::shared_ptr<KivHttpServer> m_server;
    KIVCdnBrowserWait* m_wait = nullptr;
    // The proof key of the sign-in that waits: only this process can exchange its code.
    KivoPkce m_pkce;
    bool m_canceled = false;
    int m_lastCode = kSuccess;
    bool m_tokenValid = false;
    bool m_checkDone = false;
    bool m_signedIn = false;
    bool m_exchanged = false;
    bool m_streamingInfoDone = false;
    bool m_webchatDone = false;
    bool m_refreshDone = false;
    QString m_userId;
    QString m_userName;
    QString m_email;
    QString m_authCode;
    QString m_webchatUrl;
    int m_selectedIngestId = 0;
    QHash<int, QString> m_ingests;
};
