#pragma once

#include "accounts/clients/KIVCdnClient.h"

#include <QList>
#include <QNetworkAccessManager>

#include <functional>

// The Facebook client, through the maker's sign-in relay service: the user signs in to Facebook
// in the browser, the relay hands back tokens of its own, the platform account id and, on
// request, a live stream's address and key. Each request waits at most 5 s.
class KIVCdnFacebook : public KIVCdnClient {
    Q_OBJECT

public:
    enum Task {
        REQUEST_ID = 1,
        LOGIN,
        GET_ACCOUNT_ID,
        LOGOUT,
        GET_STREAM_KEY_WITH_PARAMS,
        REFRESH_TOKEN,
        TASK_ALL_DONE
    };
    Q_ENUM(Task)

    struct FacebookUserInfo {
        QString userName;
        QString accountId;
        QString email;
        QString streamKey;
        QString streamUrl;
        QString accessToken;
        QString refreshToken;
    };
    struct KIVStreamKeyParamInfo {
        QString title;
        QString description;
        int privacy = 0;
    };

    explicit KIVCdnFacebook(QObject* parent = nullptr);
    ~KIVCdnFacebook() override;

    // Signs in through the relay: asks for a request id, opens the browser and checks the request
    // once a second until it succeeds, the check bound passes or the user cancels.
    virtual bool login();
    void logout(const QString& token, const QString& refreshToken, KIVCdnCompletion completion);
    virtual void refreshFacebookToken(const QString& token, const QString& refreshToken, KIVCdnCompletion completion);
    virtual void requestStreamKeyByParams(const QString& description, const QString& title, int privacyIndex,
                                          const QString& userId, KIVCdnCompletion completion);
    void reset();

    // "PUBLIC", "FRIENDS", "PRIVATE", or empty for another index.
    static QString privacyText(int privacy);

    FacebookUserInfo userInfo;
    KIVStreamKeyParamInfo streamKeyParam;
    QString requestId;
    // Whether the last logout's revoke was accepted by the relay service.
    bool logoutRevoked = false;
    int refreshStatus = 0;
    bool loggedIn = false;

Q_SIGNALS:
    void taskQueueDidClean();

private:
    using Continuation = std::function<void(bool ok, int code)>;
    void cmdNextTask();
    void cmdRequestId();
    void cmdLoginFB();
    void cmdGetFBAccountId();
    void cmdLogoutFB();
    void cmdGetStreamKeyWithParams();
    void cmdRefreshTokenWithCurrentToken();
    void runTask(const Continuation& continuation);
    void send(const QByteArray& verb, const QString& path, bool bearer, const QList<QPair<QString, QString>>& form = {});
    QJsonObject replyObject();
    // One check of the sign-in request; true when it succeeded.
    bool checkSignIn();
    // The base's getters follow the record.
    void publish();

    QNetworkAccessManager* networkManager;
    QNetworkReply* currentReply = nullptr;
    Task currentTask = Task(0);
    QList<Task> taskQueue;
    bool refreshDone = false;
    bool logoutDone = false;
    bool streamKeyDone = false;
    bool m_canceled = false;
};
