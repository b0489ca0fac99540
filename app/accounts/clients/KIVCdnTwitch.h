#pragma once

#include "accounts/clients/KIVCdnClient.h"

#include <QList>
#include <QNetworkAccessManager>

#include <functional>
#include <memory>

class KIVCdnBrowserWait;
class KivHttpServer;

// One ingest server of Twitch; the list's entry 0 is the automatic choice.
struct KivTwitchServerInfo {
    QString name;
    QString url;
};

// The Twitch client: browser sign-in with the implicit grant, then the user, the stream key and
// the ingest servers, each one GET that waits at most 4 s. Every operation calls its callback
// (200 or 404) before it returns; 200 only when the reply held what was asked for.
class KIVCdnTwitch : public KIVCdnClient {
    Q_OBJECT

public:
    using Callback = std::function<void(int code)>;

    explicit KIVCdnTwitch(QObject* parent = nullptr);
    ~KIVCdnTwitch() override;

    void loginTwitch(Callback callback);
    void requestUserInfo(Callback callback);
    void requestStreamkey(Callback callback);
    void requestServerList(Callback callback);
    void reset();

    // The list's automatic choice first: a copy of the server marked default (the later one when
    // several are), else of the second server, else of the only one.
    static QList<KivTwitchServerInfo> parseIngests(const QByteArray& body);

    QString accessToken;
    QString userId;
    QString displayName;
    QString streamKey;
    QList<KivTwitchServerInfo> serverList;
    int lastResultCode = 200;
    bool loggedIn = false;
    bool signInCanceled = false;

Q_SIGNALS:
    void tokenReceived(const QString& _token);

private:
    void cmdOauth();
    // Sends a GET with the two headers and hands (200|404|405|406, body) to task; the body only with 200.
    void runTask(const QString& address, const std::function<void(int, const QByteArray&)>& task);
    void onRedirect(const QString& text);
    bool replyAccepted(int code, bool complete, const char* missing, const Callback& callback);
    void signOut();

    QNetworkAccessManager networkManager;
    Callback loginCallback;
    std::shared_ptr<KivHttpServer> m_server;
    KIVCdnBrowserWait* m_wait = nullptr;
};
