#include "KivoOauthYou/KivoOauthYou.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoWebSession.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The tags arrive as the inside of a list of quoted words, such as "'abc','123'".
QJsonArray tagList(const QString& tags)
{
    QJsonArray out;
    QString word;
    QChar quote;
    for (const QChar c : tags) {
        if (quote.isNull() && (c == QLatin1Char('\'') || c == QLatin1Char('"'))) {
            quote = c;
        } else if (c == quote) {
            quote = QChar();
        } else if (quote.isNull() && c == QLatin1Char(',')) {
            if (!word.trimmed().isEmpty())
                out.append(word.trimmed());
            word.clear();
        } else {
            word.append(c);
        }
    }
    if (!word.trimmed().isEmpty())
        out.append(word.trimmed());
    return out;
}

QByteArray uploadMetadata(const QString& title, const QString& desc, const QString& tags, const QString& categoryID,
                          const QString& privacy)
{
    const QJsonObject metadata{
        {QStringLiteral("snippet"), QJsonObject{{QStringLiteral("title"), title},
                                                {QStringLiteral("description"), desc},
                                                {QStringLiteral("tags"), tagList(tags)},
                                                {QStringLiteral("categoryId"), categoryID}}},
        {QStringLiteral("status"), QJsonObject{{QStringLiteral("privacyStatus"), privacy}}},
    };
    return QJsonDocument(metadata).toJson(QJsonDocument::Compact);
}

} // namespace

void KivoOAuthYou::uploadWithPath(const QString& path, const QString& title, const QString& desc, const QString& tags,
                                  const QString& categoryID, const QString& privacy, UploadClosure closure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        kivoLog(QStringLiteral("Cannot read the video to upload: ") + file.errorString());
        if (closure)
            closure(-1.0);
        return;
    }
    const QByteArray metadata = uploadMetadata(title, desc, tags, categoryID, privacy);
    kivoLog(QString::fromUtf8(metadata));
    KivoWebRequest request;
    request.url = apiAddress(QStringLiteral("/upload/youtube/v3/videos?part=snippet,status"));
    request.method = "POST";
    request.headers.append(qMakePair(QByteArray("Authorization"), authorizationHeader().toUtf8()));
    const QList<KivoFormPart> parts{{"snippet", "application/json", metadata}, {"test.mp4", "video/*", file.readAll()}};
    uploadReporting(request, parts, std::move(closure));
}

void KivoOAuthYou::stopUpload()
{
    cancelKeptUpload();
}

QString KivoOAuthYou::createUploadURL()
{
    return QString();
}

void KivoOAuthYou::postVideoToYouTubeWithToken(const QString& /*token*/, const std::function<void(bool)>& /*callback*/)
{
}
