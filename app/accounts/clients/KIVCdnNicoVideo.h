#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

// The client of Niconico's login and of its live interface's publish status: a ticket for the mail
// address and password, then the account's RTMP publish address and stream name. The password and
// the ticket travel only in form bodies and reach no log line; each request waits at most 5 s.
class KIVCdnNicoVideo : public QObject {
    Q_OBJECT

public:
    enum Task { GET_TICKET = 0, GET_STREAM_KEY_URL = 1 };
    Q_ENUM(Task)

    static constexpr int kRequestTimeoutMs = 5000;

    explicit KIVCdnNicoVideo(QObject* parent = nullptr);
    ~KIVCdnNicoVideo() override;

    // True when the ticket, the stream name and the publish address all arrived.
    bool login(const QString& mail, const QString& password);

    QString getTicket() const { return ticket; }
    QString getPublishUrl() const { return publishUrl; }
    QString getStreamName() const { return streamName; }

Q_SIGNALS:
    // 0: the login reply carried no ticket; 1: the status lacked the address or the stream name.
    void networkRequestFailed(int error);
    void loginDidFinish();

private:
    void cmdNext();
    QNetworkReply* cmdGetTicket();
    QNetworkReply* cmdGetStreamKeyAndUrl();
    QNetworkReply* postForm(const QString& address, const QByteArray& body);
    void onReplyFinished(const QByteArray& body);
    void readTicket(const QByteArray& body);
    void readPublishStatus(const QByteArray& body);

    QString mail;
    QString password;
    QString ticket;
    QString publishUrl;
    QString streamName;
    QNetworkAccessManager networkManager;
    Task currentTask = GET_TICKET;
    QList<Task> taskQueue;
};
