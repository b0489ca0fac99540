#include "telemetry/SoftwareDownloadManager.h"

#include "foundation/TelemetrySettings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kStartDelayMs = 1000;
// A download that receives nothing for this long is given up.
constexpr int kStallTimeoutMs = 60000;
// Past this many numbered names taken the download is given up rather than searched on.
constexpr int kMaxNameTries = 1000;

// Renames from to to, never replacing a file there; false with errno set otherwise.
bool moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Filesystems without the no-replace rename still refuse to link over an existing name.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

// "setup.run", then "setup (1).run", "setup (2).run" ... beside it.
QString numberedName(const QString& wanted, int number)
{
    if (number == 0)
        return wanted;
    const QFileInfo info(wanted);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    const QString name = QStringLiteral("%1 (%2)").arg(stem).arg(number) +
                         (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    return info.dir().filePath(name);
}

} // namespace

SoftwareDownloadManager::SoftwareDownloadManager(QObject* parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
}

SoftwareDownloadManager::~SoftwareDownloadManager()
{
    if (state == State::Downloading)
        downloadStop();
    discardDownload();
}

QString SoftwareDownloadManager::downloadFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).absolutePath();
}

QString SoftwareDownloadManager::saveFileName(const QUrl& url)
{
    // "%2F" decodes to "/": only the last component is kept, so nothing lands outside the folder.
    const QString decoded = url.fileName(QUrl::FullyDecoded);
    const QString name = decoded.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QChar(0))) {
        qWarning() << Q_FUNC_INFO << "no safe file name in the address";
        return {};
    }
    return downloadFolder() + QLatin1Char('/') + name;
}

void SoftwareDownloadManager::execute(const QUrl& url)
{
    const bool wasEmpty = queue.isEmpty();
    queue.append(url);
    if (wasEmpty)
        QTimer::singleShot(kStartDelayMs, this, &SoftwareDownloadManager::startNextDownload);
}

bool SoftwareDownloadManager::isAllowed(const QUrl& url) const
{
    return url.scheme() == QLatin1String("https") && TelemetrySettings::updateDownloadHosts().contains(url.host());
}

void SoftwareDownloadManager::startNextDownload()
{
    if (queue.isEmpty() || state == State::Downloading)
        return;
    const QUrl url = queue.takeFirst();
    state = State::Downloading;
    failReported = false;
    if (!isAllowed(url))
        return fail("address is not an HTTPS address of a download host");
    const QString path = saveFileName(url);
    if (path.isEmpty())
        return fail("address names no file");
    QDir().mkpath(downloadFolder());
    discardDownload();
    // Created new under a hidden name of our own: no file already in the folder is opened or truncated.
    output = std::make_unique<QTemporaryFile>(downloadFolder() + QStringLiteral("/.nova-download-XXXXXX"));
    output->setAutoRemove(false);
    // Asking for the name links the file into the folder now: an unnamed one is lost once closed.
    if (!output->open() || output->fileName().isEmpty()) {
        output.reset();
        return fail("the file cannot be written");
    }
    wantedPath = path;
    QNetworkRequest request(url);
    request.setTransferTimeout(kStallTimeoutMs);
    currentReply = manager->get(request);
    connect(currentReply, &QNetworkReply::downloadProgress, this, &SoftwareDownloadManager::downloadProgress);
    connect(currentReply, &QNetworkReply::finished, this, &SoftwareDownloadManager::downloadFinished);
    connect(currentReply, &QNetworkReply::readyRead, this, &SoftwareDownloadManager::downloadReadyRead);
    clock.start();
    qDebug() << Q_FUNC_INFO << "downloading" << QFileInfo(path).fileName() << "from" << url.host();
}

void SoftwareDownloadManager::fail(const char* why)
{
    qWarning() << "SoftwareDownloadManager" << "download failed:" << why;
    state = State::Failed;
    if (!failReported) {
        failReported = true;
        Q_EMIT dloadFail();
    }
}

void SoftwareDownloadManager::downloadReadyRead()
{
    if (currentReply && output && output->isOpen())
        output->write(currentReply->readAll());
}

void SoftwareDownloadManager::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (!currentReply)
        return;
    const int status = currentReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (bytesTotal == 0 || status != 200 || currentReply->error() != QNetworkReply::NoError) {
        failReported = true;
        Q_EMIT dloadFail();
        return;
    }
    if (bytesTotal < 0)
        return;
    const int percent = static_cast<int>(bytesReceived * 100 / bytesTotal);
    const double speed = bytesReceived * 1000.0 / std::max<qint64>(1, clock.elapsed());
    const int remaining = speed > 0 ? static_cast<int>(std::ceil((bytesTotal - bytesReceived) / speed)) : 0;
    Q_EMIT dloadInfo(percent, speedUnitFormat(speed), timeFormat(remaining), fileSizeFormat(bytesReceived),
                     fileSizeFormat(bytesTotal));
}

void SoftwareDownloadManager::releaseReply()
{
    if (!currentReply)
        return;
    QNetworkReply* reply = currentReply;
    currentReply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void SoftwareDownloadManager::downloadFinished()
{
    if (!currentReply)
        return;
    downloadReadyRead();
    const int status = currentReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = currentReply->error() == QNetworkReply::NoError && status == 200;
    const QString error = currentReply->errorString();
    if (output)
        output->close();
    releaseReply();
    if (!ok) {
        // What a failed download left is no release file: it must not be taken for one later.
        discardDownload();
        qWarning() << Q_FUNC_INFO << "status" << status << error;
        return fail("the server did not deliver the file");
    }
    state = State::Finished;
    if (queue.isEmpty())
        Q_EMIT dloadFinished();
}

void SoftwareDownloadManager::downloadStop()
{
    if (state == State::Downloading && currentReply) {
        releaseReply();
        discardDownload();
        state = State::Idle;
        qDebug() << Q_FUNC_INFO << "download stopped, partial file deleted";
        return;
    }
    if (state == State::Failed)
        discardDownload();
}

void SoftwareDownloadManager::discardDownload()
{
    if (!output)
        return;
    output->close();
    output->remove();
    output.reset();
}

QString SoftwareDownloadManager::keepDownload()
{
    if (state != State::Finished || !output) {
        qWarning() << Q_FUNC_INFO << "no finished download to keep";
        return {};
    }
    output->close();
    for (int number = 0; number < kMaxNameTries; ++number) {
        const QString candidate = numberedName(wantedPath, number);
        if (moveWithoutReplacing(output->fileName(), candidate)) {
            output.reset();
            qDebug() << Q_FUNC_INFO << "saved as" << QFileInfo(candidate).fileName();
            return candidate;
        }
        if (errno != EEXIST) {
            qWarning() << Q_FUNC_INFO << "cannot place the download:" << qt_error_string(errno);
            break;
        }
    }
    discardDownload();
    return {};
}

QString SoftwareDownloadManager::fileSizeFormat(qint64 bytes)
{
    static const std::pair<qint64, const char*> kUnits[] = {
        {1000000000, "Gb"}, {1000000, "Mb"}, {1000, "Kb"}};
    for (const auto& [unit, name] : kUnits) {
        if (bytes >= unit)
            return QStringLiteral("%1 %2").arg(double(bytes) / double(unit), 0, 'f', 1).arg(QLatin1String(name));
    }
    return QStringLiteral("%1 bytes").arg(double(bytes), 0, 'f', 1);
}

QString SoftwareDownloadManager::speedUnitFormat(double bytesPerSecond)
{
    double value = bytesPerSecond;
    const char* unit = "bytes / ";
    if (bytesPerSecond >= 1048576) {
        value = bytesPerSecond / 1048576;
        unit = "MB / ";
    } else if (bytesPerSecond >= 1024) {
        value = bytesPerSecond / 1024;
        unit = "KB / ";
    }
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(QLatin1String(unit)) + tr("LAB_UNIT_SECOND");
}

QString SoftwareDownloadManager::timeFormat(int seconds)
{
    if (seconds <= 0)
        return tr("LAB_UPLOAD_COMPLETE");
    const auto part = [](int number, const char* unit) { return QStringLiteral(" %1 ").arg(number) + tr(unit); };
    QString text = tr("LAB_REAMIN");
    if (seconds < 60)
        return text + part(seconds, "LAB_UNIT_SECOND");
    if (seconds < 3600) {
        text += part(seconds / 60, "LAB_UNIT_MIMUTE");
    } else {
        text += part(seconds / 3600, "LAB_UNIT_HOUR");
        if (seconds % 3600 >= 60)
            text += part(seconds % 3600 / 60, "LAB_UNIT_MIMUTE");
    }
    if (seconds % 60 >= 1)
        text += part(seconds % 60, "LAB_UNIT_SECOND");
    return text;
}
