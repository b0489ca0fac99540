#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one release file over HTTPS into the Downloads folder and reports its progress as
// ready-made texts. Addresses from other hosts, and names that are no single safe file name, fail.
class SoftwareDownloadManager : public QObject {
    Q_OBJECT

public:
    explicit SoftwareDownloadManager(QObject* parent = nullptr);
    ~SoftwareDownloadManager() override;

    // Queues the address; the first one starts a second later.
    void execute(const QUrl& url);
    // Stops a running download and deletes its partial file; a finished file stays.
    void downloadStop();

    // The Downloads folder and the address's file name as one safe component; empty when the
    // name is empty, hidden, "." or "..".
    static QString saveFileName(const QUrl& url);
    static QString downloadFolder();
    static QString fileSizeFormat(qint64 bytes);
    static QString speedUnitFormat(double bytesPerSecond);
    static QString timeFormat(int seconds);

    // The file of the download that ran last.
    QString outputPath() const { return output.fileName(); }

Q_SIGNALS:
    void dloadFinished();
    void dloadFail();
    void dloadInfo(int percent, QString speedUnit, QString leftTime, QString receivedFileSize, QString totalFileSize);

public Q_SLOTS:
    void startNextDownload();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished();
    void downloadReadyRead();

private:
    enum class State { Idle, Downloading, Finished, Failed };
    bool isAllowed(const QUrl& url) const;
    void fail(const char* why);
    void releaseReply();

    QNetworkAccessManager* manager;
    QList<QUrl> queue;
    QNetworkReply* currentReply = nullptr;
    QFile output;
    QElapsedTimer clock;
    State state = State::Idle;
    bool failReported = false;
};
