#include "KivoOauthFB/KivoOauthFB.h"

#include "KivoWebCore/KivoText.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString parameterPieces(const QString& desc, const QString& title, const QString& privacy)
{
    return QStringLiteral("&description=") + Kivo::formEncoded(desc) + QStringLiteral("&title=")
           + Kivo::formEncoded(title) + QStringLiteral("&privacy=")
           + Kivo::formEncoded(QStringLiteral("{'value':'") + privacy + QStringLiteral("'}"));
}

// The last non-empty path component of the publish address, taken literally.
QString streamKeyOf(const QString& streamUrl)
{
    const QStringList parts = streamUrl.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

} // namespace

QString KivoOauthFB::liveVideoBase(const QString& id) const
{
    return fbGraphLink() + Kivo::formEncoded(id) + QStringLiteral("/live_videos?");
}

QString KivoOauthFB::createLiveVideo(const QString& address)
{
    const QByteArray reply = creatRequestWithUrlString(address, QStringLiteral("POST"));
    const QString streamUrl = Kivo::jsonText(QJsonDocument::fromJson(reply).object().value(QStringLiteral("stream_url")));
    const std::shared_ptr<FBUserInfo> record = user();
    record->StreamURL = streamUrl;
    record->StreamKey = streamKeyOf(streamUrl);
    return record->StreamKey;
}

QString KivoOauthFB::getFBStramKeyWithId(const QString& id, const QString& desc, const QString& title,
                                         const QString& privacy, const QString& token)
{
    // A page's own token (longer than 10 characters) stands last; otherwise the user's goes first.
    QString address;
    if (token.size() > 10)
        address = liveVideoBase(id) + parameterPieces(desc, title, privacy) + QStringLiteral("&access_token=")
                  + Kivo::formEncoded(token);
    else
        address = addTokenToURLWithUrl(liveVideoBase(id)) + parameterPieces(desc, title, privacy);
    return createLiveVideo(address);
}

QString KivoOauthFB::getFBStramKeyWithDesc(const QString& desc, const QString& title, const QString& privacy)
{
    const QString address = addTokenToURLWithUrl(liveVideoBase(userID())) + parameterPieces(desc, title, privacy);
    return createLiveVideo(address);
}

QString KivoOauthFB::getFBStramKey()
{
    return createLiveVideo(addTokenToURLWithUrl(liveVideoBase(userID())));
}

QString KivoOauthFB::getStreamKeyByNewsWithDesc(const QString& desc, const QString& title, const QString& privacy)
{
    return getFBStramKeyWithDesc(desc, title, privacy);
}

QString KivoOauthFB::getStreamKeyByEventWithEventId(const QString& eventId, const QString& desc, const QString& title,
                                                    const QString& privacy)
{
    return getFBStramKeyWithId(eventId, desc, title, privacy, QString());
}

QString KivoOauthFB::getStreamKeyByPageWithPageId(const QString& pageId, const QString& desc, const QString& title,
                                                  const QString& privacy, const QString& token)
{
    return getFBStramKeyWithId(pageId, desc, title, privacy, token);
}
