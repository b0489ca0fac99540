#pragma once

#include <QJsonObject>
#include <QObject>

// One interactive sign-in of a new streaming account (1 YouTube, 2 Facebook, 3 Twitch,
// 4 Restream) with a client of its own; the outcome is one loginResult with the sign-in payload.
class OauthSession : public QObject {
    Q_OBJECT

public:
    explicit OauthSession(int platform, QObject* parent = nullptr);

    // Runs the sign-in; every signal of the run has been emitted when it returns.
    void start();
    void getPayload(QJsonObject& payload) const { payload = this->payload; }
    // The user ended the last run in the Login box: its failure needs no message.
    bool canceledByUser() const { return canceled; }

Q_SIGNALS:
    // 1 with the payload, or 0 with an empty object.
    void loginResult(int result, const QJsonObject& data);

private:
    void signInYoutube();
    void signInFacebook();
    void signInTwitch();
    void signInRestream();
    void finish(bool usable);

    const int platform;
    QJsonObject payload;
    bool canceled = false;
};
