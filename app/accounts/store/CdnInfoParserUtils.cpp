#include "accounts/store/CdnInfoParserUtils.h"

#include "accounts/store/CdnStreamingManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonDocument document(const QString& reply)
{
    return QJsonDocument::fromJson(reply.toUtf8());
}

// A member that is missing or not a string reads as the empty text.
QString text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QString topLevelText(const QString& reply, const char* key)
{
    return text(document(reply).object(), key);
}

QJsonObject member(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toObject();
}

} // namespace

CdnInfoParserUtils* CdnInfoParserUtils::getInstance()
{
    static CdnInfoParserUtils* instance = new CdnInfoParserUtils();
    return instance;
}

CdnInfoParserUtils::CdnInfoParserUtils() : mAccounts(CdnStreamingManager::getInstance()) {}

QString CdnInfoParserUtils::parserYoutubeUserName(const QString& reply) const
{
    return topLevelText(reply, "email");
}

QString CdnInfoParserUtils::parserYoutubeToken(const QString& reply) const
{
    return topLevelText(reply, "access_token");
}

QString CdnInfoParserUtils::parserYoutubeRefreshToken(const QString& reply) const
{
    return topLevelText(reply, "refresh_token");
}

QString CdnInfoParserUtils::parserFacebookUserName(const QString& reply) const
{
    return topLevelText(reply, "name");
}

QString CdnInfoParserUtils::parserFacebookRefreshToken(const QString& reply) const
{
    return topLevelText(reply, "access_token");
}

QString CdnInfoParserUtils::parserTwitchUserName(const QString& reply) const
{
    return topLevelText(reply, "display_name");
}

QString CdnInfoParserUtils::parserMixerUserName(const QString& reply) const
{
    return topLevelText(reply, "username");
}

QStringList CdnInfoParserUtils::parserYoutubeStreamingInfo(const QString& reply) const
{
    const QJsonObject broadcast = document(reply).object().value(QLatin1String("items")).toArray().at(0).toObject();
    const QJsonObject snippet = member(broadcast, "snippet");
    mAccounts->setYoutubeStreamingLatencyPreference(text(member(broadcast, "contentDetails"), "latencyPreference"));
    return {text(snippet, "title"), text(snippet, "description"), text(member(broadcast, "status"), "privacyStatus")};
}

QStringList CdnInfoParserUtils::parserMixerToken(const QString& reply) const
{
    const QJsonObject object = document(reply).object();
    const QString access = text(object, "access_token");
    if (access.isEmpty())
        return {};
    return {access, text(object, "token_type"), text(object, "refresh_token")};
}

QList<QStringList> CdnInfoParserUtils::parserTwitchServerList(const QString& reply,
                                                              const QString& automaticLabel) const
{
    QStringList names{automaticLabel};
    QStringList urls{QString()};
    QString automatic;
    const QJsonArray ingests = document(reply).object().value(QLatin1String("ingests")).toArray();
    for (const QJsonValue& element : ingests) {
        const QJsonObject ingest = element.toObject();
        const QString name = text(ingest, "name");
        const QString templateUrl = text(ingest, "url_template");
        const qsizetype slash = templateUrl.lastIndexOf(QLatin1Char('/'));
        const QString url = slash < 0 ? QString() : templateUrl.left(slash + 1);
        names.append(name);
        urls.append(url);
        if (name.contains(QLatin1String("Taiwan")))
            automatic = url;
    }
    urls[0] = automatic.isEmpty() ? mAccounts->twitchDefaultIngest() : automatic;
    return {names, urls};
}

QList<QStringList> CdnInfoParserUtils::parserMixerServerList(const QString& reply, const QString& recommendedReply,
                                                             const QString& automaticLabel) const
{
    QStringList names{automaticLabel};
    const QJsonObject best = document(recommendedReply).array().at(0).toObject();
    QStringList urls{QStringLiteral("rtmp://%1/beam").arg(text(best, "hostname"))};
    for (const QJsonValue& element : document(reply).array()) {
        const QJsonObject ingest = element.toObject();
        names.append(text(ingest, "name"));
        urls.append(QStringLiteral("rtmp://%1/beam").arg(text(ingest, "host")));
    }
    return {names, urls};
}
