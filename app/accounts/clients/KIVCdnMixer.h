#pragma once

#include "accounts/clients/KIVCdnClient.h"

#include <QList>
#include <QNetworkAccessManager>

#include <memory>

class KivBaseWebWidget;

// One Mixer ingest server: its name and "rtmp://" + host + "/beam".
struct KivMixerServerInfo {
    QString serverName;
    QString serverUrl;
};

// The Mixer client: short-code sign-in in the system browser, then the tokens, user name, channel,
// stream key and ingest servers. Each operation runs its tasks one after the other, every request
// waiting at most 5 s in a nested event loop, and returns when they are done.
class KIVCdnMixer : public KIVCdnClient {
    Q_OBJECT

public:
    enum Task {
        GET_SHORT_CODE = 0,
        LOGIN = 1,
        GET_OAUTH_CODE = 2,
        GET_ACCESS_TOKEN = 3,
        GET_CURRENT_USER = 4,
        GET_CHANNEL_ID = 5,
        GET_CHANNEL_DETAIL = 6,
        GET_SERVER_LIST = 7,
        GET_BEST_SERVER = 8,
        REFRESH_ACCESS_TOKEN = 9,
    };
    Q_ENUM(Task)

    static constexpr int kRequestTimeoutMs = 5000;
    static constexpr int kCodeChecks = 30;
    static constexpr int kCodeCheckPauseMs = 1000;

    explicit KIVCdnMixer(QObject* parent = nullptr);
    ~KIVCdnMixer() override;

    virtual void setMixerAccessToken(const QString& accessToken, const QString& tokenType);
    // A refresh that fails keeps the held tokens.
    virtual void refreshMixerToken(const QString& refreshToken);
    // Starts from an empty user name, channel and key, so a failure never leaves another
    // account's key behind.
    virtual void requestUserInfoAndStreamKey();
    // The short-code sign-in; true when a token arrived and every later step succeeded.
    virtual bool login();
    virtual void requestShortCode();
    virtual void requestOauthCode();
    virtual void requestAccessToken();
    virtual void requestServerList();
    virtual void requestBestServer();
    // Forgets the account: tokens, type, stream key, user name, channel, servers.
    virtual void reset();

    QString getRefreshToken() const { return mRefreshToken; }
    QString getTokenType() const { return mTokenType; }
    QString getUserName() const { return mUserName; }
    QString getChannelId() const { return mChannelId; }
    QString getShortCode() const { return mShortCode; }
    void getServerList(QList<KivMixerServerInfo>& out) const { out = mServerList; }
    KivMixerServerInfo getBestServer() const { return mBestServer; }
    // Whether the last refresh or user, channel or ingest step succeeded.
    bool lastStepSucceeded() const { return mStepSucceeded; }
    Task currentTask() const { return mCurrentTask; }

public Q_SLOTS:
    // While the browser step opens the code page, a page change starts the next task.
    void onUrlChanged(const QUrl& url);

Q_SIGNALS:
    void loadUrl(QUrl url);
    void titleTextChanged(QString text);
    void statusTextChanged(QString text);
    void taskQueueDidClean();
    void codeExchanged();
    void loginDidFail();
    void streamKeyNeedToVerify();

protected:
    QString mRefreshToken;
    QString mTokenType;
    QString mUserName;
    QString mChannelId;
    QList<KivMixerServerInfo> mServerList;
    KivMixerServerInfo mBestServer;

private:
    // Runs the queued tasks, head first, until the queue is empty.
    void cmdNextTask();
    void cmdLogin();
    // Sends the task's request and hands the reply's body (empty on a time-out) to its rule.
    void runTask(Task task);
    QNetworkReply* send(Task task);
    QNetworkReply* sendJson(const QString& path, const QJsonObject& body);
    QNetworkReply* sendGet(const QString& pathAndQuery, bool withToken);
    void handleReply(Task task, const QByteArray& body, bool timedOut);
    void onShortCode(const QJsonObject& reply);
    void onCodeCheck(const QJsonObject& reply, bool timedOut);
    void onAccessToken(const QJsonObject& reply);
    void onCurrentUser(const QJsonObject& reply);
    void onChannelId(const QJsonObject& reply);
    void onChannelDetail(const QJsonObject& reply);
    void onServerList(const QByteArray& body);
    void onBestServer(const QByteArray& body);
    void onRefresh(const QJsonObject& reply);
    void failStep(bool* flag);
    void runQueue(std::initializer_list<Task> tasks);

    QNetworkAccessManager mNetworkManager;
    std::unique_ptr<KivBaseWebWidget> mPageWidget;
    int mPollBudget = kCodeChecks;
    bool mStreamKeyNeedsVerify = false;
    bool mShortCodeReceived = false;
    bool mCodeReceived = false;
    bool mTokenReceived = false;
    bool mStepSucceeded = false;
    bool mCodeCheckEnded = false;
    QString mShortCode;
    QString mAuthorizationCode;
    QString mHandle;
    Task mCurrentTask = GET_SHORT_CODE;
    QList<Task> mTaskQueue;
};
