#pragma once

#include "accounts/clients/KIVCdnClient.h"

#include "KivoWebCore/KivoPkce.h"

#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QStringList>

#include <memory>

class KIVCdnBrowserWait;
class KivHttpServer;

// The YouTube client: browser sign-in with the authorization-code flow, token refresh, and the
// live broadcast and stream whose ingestion gives the stream address and key. Its work is a
// queue of tasks that a dispatcher runs one after another on the calling thread.
class KIVCdnYoutube : public KIVCdnClient {
    Q_OBJECT

public:
    enum Task {
        LOGIN = 0,
        CODE_EXCHANGE,
        GET_USER_INFO,
        GET_STREAM_KEY,
        GET_STREAM_KEY2,
        BIND_STREAM_KEY,
        UPDATE_STREAM_INFO_1,
        UPDATE_STREAM_INFO_2,
        GET_STREAM_INFO,
        GET_VIDEO_CATEGORY,
        REFRESH_TOKENS,
        TASK_ALL_DONE
    };
    Q_ENUM(Task)

    // The values the broadcast edits write.
    struct _KivStreamInfo {
        QString title;
        QString description;
        QString privacyStatus;
        QString latencyPreference;
        QString categoryId;
        bool enableDvr = false;
        bool enableLowLatency = false;
    };

    explicit KIVCdnYoutube(QObject* parent = nullptr);
    ~KIVCdnYoutube() override;

    // One sign-in in the browser; true when both tokens came back.
    virtual bool login();
    bool logout() { return true; }
    void reset();
    // Refreshes the access token from the pair: (true, 0) with a new token; (false, code) when
    // the platform refused or did not answer, with the given tokens kept.
    virtual void updateTokens(const QString& token, const QString& refreshToken, KIVCdnCompletion completion);
    QString refreshAccessToken(const QString& refreshToken);
    // User information, then a new broadcast and stream bound together: (true, 0) with the key and
    // address, or (false, code) of the failed step with both empty.
    virtual void requestStreamingData(KIVCdnCompletion completion);

    QString getRefreshToken() const { return mRefreshToken; }
    QString getEmail() const { return m_email; }
    QString getPicture() const { return m_picture; }
    QString getBroadcastId() const { return m_broadcastId; }
    QString getBoundStreamId() const { return m_boundStreamId; }
    bool isLoggedIn() const { return m_loggedIn; }
    bool isCanceled() const { return m_canceled; }
    QStringList categoryIds() const { return m_categoryIds; }
    QStringList categoryTitles() const { return m_categoryTitles; }

    // The broadcast edits: no operation queues them; a caller that fills these runs them.
    QJsonObject m_broadcastList;
    _KivStreamInfo m_streamInfo;
    QStringList m_streamInfoList;
    QString m_language = QStringLiteral("en_US");
    QString m_regionCode = QStringLiteral("us");
    KIVCdnCompletion m_callback;
    void queueTasks(const QList<Task>& tasks);
    void cmdNextTask();

Q_SIGNALS:
    void taskQueueDidClean();
    void liveCodeDidGet();

protected:
    // What a sign-in found out, for clients that reach it another way.
    void setSignedInUser(const QString& email, const QString& refreshToken)
    {
        m_email = email;
        mRefreshToken = refreshToken;
    }

private:
    // How one request of the pattern ended.
    enum class Outcome { TimedOut, NetworkFailure, UnexpectedStatus, ErrorReply, Success };
    struct Answer {
        Outcome outcome = Outcome::TimedOut;
        KIVCdnReplyResult result;
        QJsonObject object;
        QByteArray body;
        // The step's code for a caller: the HTTP status, else the network error, -1 for a time-out.
        int code() const;
    };
    Answer request(const QByteArray& verb, const QString& address, const QList<QPair<QByteArray, QByteArray>>& headers,
                   const QByteArray& body = QByteArray());
    QList<QPair<QByteArray, QByteArray>> apiHeaders(bool json = true) const;
    QString apiAddress(const QString& path, const QString& query) const;
    void endStreamingChain(const Answer& failed, const char* step);
    void onRedirect(const QString& query);

    void cmdOauthYoutube();
    void cmdExchangeCode();
    void cmdGetUserInfo();
    void cmdReOauthYoutube();
    void cmdGetLiveBroadcastsInsert();
    void cmdGetLiveStreamsInsert();
    void cmdGetLiveBroadcastsBind();
    void cmdUpdateStreamInfoForBoardcast();
    void cmdUpdateStreamInfoForVideoCategory();
    void cmdGetStreamingInfo();
    void cmdGetVideoCategories();

    QNetworkAccessManager m_manager;
    QList<Task> m_tasks;
    std::shared_ptr<KivHttpServer> m_server;
    KIVCdnBrowserWait* m_wait = nullptr;
    QString m_state;
    // The proof key of the sign-in that waits: only this process can exchange its code.
    KivoPkce m_pkce;
    bool m_canceled = false;
    bool m_loggedIn = false;
    bool m_streamingDataDone = false;
    bool m_refreshDone = false;
    // The refresh's outcome for updateTokens().
    bool m_refreshed = false;
    int m_refreshCode = 0;
    // The streaming chain's failed step, 0 while none failed.
    int m_streamingFailure = 0;
    QString mRefreshToken;
    QString m_picture;
    QString m_email;
    QString m_broadcastId;
    QString m_boundStreamId;
    QString m_authCode;
    QString m_lastReply;
    QString m_streamInfoReply;
    QString m_categoriesReply;
    QStringList m_categoryIds;
    QStringList m_categoryTitles;
};
