#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one release file over HTTPS into a private file of its own in the Downloads folder and
// reports its progress as ready-made texts; only keepDownload() gives it the address's file name.
// Addresses from other hosts, and names that are no single safe file name, fail.
class SoftwareDownloadManager : public QObject {
    Q_OBJECT

public:
    explicit SoftwareDownloadManager(QObject* parent = nullptr);
    ~SoftwareDownloadManager() override;

    // Queues the address; the first one starts a second later.
    void execute(const QUrl& url);
    // Stops a running download and deletes its partial file; a finished file stays.
    void downloadStop();
    // Moves the finished download beside the address's file name, under the first free name
    // ("setup (1).run"), and returns where it went; empty when it could not be placed.
    QString keepDownload();
    // Deletes the download's own file unless it was kept.
    void discardDownload();

    // The Downloads folder and the address's file name as one safe component; empty when the
    // name is empty, hidden, "." or "..".
    static QString saveFileName(const QUrl& url);
    static QString downloadFolder();
    static QString fileSizeFormat(qint64 bytes);
    static QString speedUnitFormat(double bytesPerSecond);
    static QString timeFormat(int seconds);

    // The private file of the download that ran last, until it is kept or discarded.
    QString outputPath() const { return output ? output->fileName() : QString(); }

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
    std::unique_ptr<QTemporaryFile> output;
    QString wantedPath;
    QElapsedTimer clock;
    State state = State::Idle;
    bool failReported = false;
};
