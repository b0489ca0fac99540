#include "KivoOauth/KivoOAuth.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"
#include "KivoWebCore/KivoWebSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

// The program's own folder, where the application keeps its resources.
QString programFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

} // namespace

void KivoOAuth::userUploadFile()
{
}

QString KivoOAuth::uploadMember(const QByteArray& data, const char* outer, const char* inner)
{
    const QJsonValue value = QJsonDocument::fromJson(data).object().value(QLatin1String(outer)).toObject().value(
        QLatin1String(inner));
    if (!value.isString()) {
        kivoLog(QStringLiteral("parse UPLOAD error"));
        return QString();
    }
    return value.toString();
}

QString KivoOAuth::parseUploadVideoID(const QByteArray& data)
{
    return uploadMember(data, "video", "_id");
}

QString KivoOAuth::parseUploadToken(const QByteArray& data)
{
    return uploadMember(data, "upload", "token");
}

bool KivoOAuth::createVideoWithVideName(const QString& videName, std::function<void(bool)> finished)
{
    ChannelMap parameters;
    parameters.insert(QStringLiteral("channel_id"), Kivo::formEncoded(getChanenlID()));
    parameters.insert(QStringLiteral("title"), Kivo::formEncoded(videName));
    const QString address = urlQuerryStringCreateWithUrlString(TWITCHVIDEO(), parameters);
    const KivoWebRequest creation = createRequestByStandHeaderWithUrlString(address, QStringLiteral("POST"));
    kivoLog(address);
    const QByteArray reply = getResquestbySynWithRequest(creation);
    const QString videoId = parseUploadVideoID(reply);
    const QString token = parseUploadToken(reply);
    kivoLog(QStringLiteral("vid :") + videoId);
    if (videoId.isEmpty() || token.isEmpty()) {
        kivoLog(QStringLiteral("No video id or upload token came back; nothing is uploaded"));
        return false;
    }
    const QString folder = mSettings.appBundleFolder.isEmpty() ? programFolder() : mSettings.appBundleFolder;
    QFile movie(QDir(folder).filePath(QStringLiteral("LB24UIDemoVideo.mov")));
    if (!movie.open(QIODevice::ReadOnly)) {
        kivoLog(QStringLiteral("The demo movie cannot be read; nothing is uploaded"));
        return false;
    }
    KivoWebRequest upload;
    upload.url = mSettings.uploadHost + QStringLiteral("/upload/") + Kivo::formEncoded(videoId)
                 + QStringLiteral("?part=1&upload_token=") + Kivo::formEncoded(token);
    upload.method = "PUT";
    upload.body = movie.readAll();
    session().start(upload, [finished](const KivoWebReply& answer) {
        if (!answer.succeeded())
            kivoLog(QStringLiteral("No data or statusCode not OK"));
        if (finished)
            finished(answer.succeeded());
    });
    return true;
}
