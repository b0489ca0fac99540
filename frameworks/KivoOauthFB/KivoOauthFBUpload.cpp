#include "KivoOauthFB/KivoOauthFB.h"

#include "KivoOauthFB/KivoFBData.h"
#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"
#include "KivoWebCore/KivoWebSession.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qsizetype kF2PieceSize = 1000000;

// The whole file, or nothing (with a log line) when it cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        kivoLog(QStringLiteral("Cannot read the video to upload: ") + file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

void logProgress(double fraction)
{
    kivoLog(QStringLiteral("upload.uploadProgress:%1").arg(fraction));
}

std::optional<qint64> offsetOf(const QJsonObject& reply, const char* name)
{
    bool ok = false;
    const qint64 offset = Kivo::jsonText(reply.value(QLatin1String(name))).toLongLong(&ok);
    return ok ? std::optional(offset) : std::nullopt;
}

} // namespace

QString KivoOauthFB::videoAddress()
{
    return addTokenToURLWithUrl(fbGraphLink() + Kivo::formEncoded(userID()) + QStringLiteral("/videos?"));
}

void KivoOauthFB::uploadWithPath(const QString& path, const QString& title, const QString& desc, const QString& privacy,
                                 UploadClosure closure)
{
    const std::optional<QByteArray> file = readWholeFile(path);
    if (!file) {
        if (closure)
            closure(-1.0);
        return;
    }
    KivoWebRequest request;
    request.url = videoAddress() + QStringLiteral("&title=") + Kivo::formEncoded(title) + QStringLiteral("&description=")
                  + Kivo::formEncoded(desc) + QStringLiteral("&privacy=")
                  + Kivo::formEncoded(QStringLiteral("{'value':'") + privacy + QStringLiteral("'}"));
    request.method = "POST";
    uploadReporting(request, {{"test", "video/avi", *file, "test.avi"}}, std::move(closure));
}

void KivoOauthFB::stopUpload()
{
    cancelKeptUpload();
}

bool KivoOauthFB::uploadfileWithPath(const QString& path)
{
    const std::optional<QByteArray> file = readWholeFile(path);
    if (!file)
        return false;
    const QByteArray startReply = creatRequestWithUrlString(
        videoAddress() + QStringLiteral("&upload_phase=start&file_size=%1").arg(file->size()), QStringLiteral("POST"));
    const QJsonDocument document = QJsonDocument::fromJson(startReply);
    if (!document.isObject()) {
        kivoLog(QStringLiteral("The upload was not started by the service"));
        return false;
    }
    const QString sessionId = Kivo::jsonText(document.object().value(QStringLiteral("upload_session_id")));
    if (!transferChunks(*file, sessionId, document.object()))
        return false;
    const QByteArray finish = creatRequestWithUrlString(
        videoAddress() + QStringLiteral("&upload_phase=finish&upload_session_id=") + Kivo::formEncoded(sessionId),
        QStringLiteral("POST"));
    return !finish.isEmpty();
}

// Sends the window of bytes that each reply names until the service has the whole file; a refused
// or failed chunk, or a window outside the file, ends the upload without its finish request.
bool KivoOauthFB::transferChunks(const QByteArray& file, const QString& sessionId, const QJsonObject& startReply)
{
    QJsonObject offsets = startReply;
    qint64 sentUpTo = -1;
    for (;;) {
        const std::optional<qint64> start = offsetOf(offsets, "start_offset");
        const std::optional<qint64> end = offsetOf(offsets, "end_offset");
        if (!start || !end || *start <= sentUpTo || *start < 0 || *end < *start || *end > file.size()) {
            kivoLog(QStringLiteral("The service asked for a part that the file does not hold; the upload stops"));
            return false;
        }
        if (*start == *end) {
            if (*start == file.size())
                return true;
            kivoLog(QStringLiteral("The service ended the upload before the whole file was sent"));
            return false;
        }
        KivoWebRequest request;
        request.url = videoAddress() + QStringLiteral("&upload_phase=transfer&start_offset=%1").arg(*start)
                      + QStringLiteral("&upload_session_id=") + Kivo::formEncoded(sessionId);
        request.method = "POST";
        const KivoWebReply reply =
            session().sendMultipart(request, {{"video_file_chunk", "video/*", file.mid(*start, *end - *start)}});
        if (!reply.succeeded()) {
            kivoLog(QStringLiteral("Failure! the part at byte %1 was not accepted (status %2)").arg(*start).arg(reply.status));
            return false;
        }
        logProgress(double(*end) / double(file.size()));
        sentUpTo = *start;
        offsets = QJsonDocument::fromJson(reply.body).object();
    }
}

void KivoOauthFB::uploadF2WithPath(const QString& path)
{
    const std::optional<QByteArray> file = readWholeFile(path);
    if (!file)
        return;
    // Every piece goes out as a part of its own, so that no byte of a long file is dropped.
    QList<KivoFormPart> parts;
    const QList<QByteArray> pieces = KivoFBData::splitDataToArray(*file, kF2PieceSize);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        parts.append({QByteArray::number(i + 1) + "chunk.avi", "video/*", pieces[i]});
    KivoWebRequest request;
    request.url = videoAddress();
    request.method = "POST";
    session().upload(request, parts, logProgress, [](const KivoWebReply& reply) {
        kivoLog(QStringLiteral("upload reply: status %1, %2 bytes").arg(reply.status).arg(reply.body.size()));
    });
}

void KivoOauthFB::uploadF3WithPath(const QString& path)
{
    const std::optional<QByteArray> file = readWholeFile(path);
    if (!file)
        return;
    creatRequestWithUrlString(videoAddress() + QStringLiteral("&upload_phase=start&file_size=%1").arg(file->size()),
                              QStringLiteral("POST"));
}

void KivoOauthFB::uploadF4WithPath(const QString& /*path*/)
{
}
