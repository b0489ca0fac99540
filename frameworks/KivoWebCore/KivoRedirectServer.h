#pragma once

#include "KivoWebCore/KivoHttpServer.h"

#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>

// The loopback listener that a browser sign-in sends the user's browser back to. It answers only
// requests that carry the sign-in's own random state, and gives up after a time-out.
class KivoRedirectServer {
public:
    // The answer to a redirect, and whether it ends the sign-in (the server then stops listening
    // before the answer goes out).
    struct Reply {
        KivoHttpAnswer answer;
        bool finishesSignIn = false;
    };
    // Decides the answer for a redirect whose state matched; runs on the server's thread.
    using Handler = std::function<Reply(const QUrlQuery& query)>;

    // noQuery answers requests without a query (a browser asking for its site icon, say).
    KivoRedirectServer(Handler noQuery, Handler redirect);
    ~KivoRedirectServer();

    // A fresh unguessable value for the "state" parameter of one sign-in.
    static QString newState();
    // Whether a redirect's state is the sign-in's, compared in a time that does not tell how much
    // of it matched; an empty expected state matches nothing.
    static bool matchesState(const QString& given, const QString& expected);

    // Listens on 127.0.0.1:port; fails when the port is taken. The server stops by itself after
    // timeoutMs without a finishing redirect and then calls onTimeout on its thread.
    bool start(quint16 port, const QString& state, int timeoutMs, std::function<void()> onTimeout);
    // Stops listening; the port is free when this returns.
    void stop();
    bool isListening() const;
    quint16 port() const;

private:
    std::optional<KivoHttpAnswer> answer(const KivoHttpRequest& request);

    Handler mNoQuery;
    Handler mRedirect;
    QString mState;
    std::unique_ptr<QObject> mTimer;
    std::unique_ptr<KivoHttpServer> mServer;
};
