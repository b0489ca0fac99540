#include "KivoOauthMixer/KivoOauthMixer.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"

#include <QJsonDocument>
#include <QJsonObject>

QString KivoOauthMixer::step4GetStreamKey()
{
    // Each step runs with what the one before gave, empty or not; the result is never logged.
    const QString name = getUserNameWithData(getCurrentUser());
    const QString id = getIDbyNameWithName(name);
    const QString key = getStreamKeyWithJson(getChanelDetialWithID(id));
    return id + QLatin1Char('-') + key;
}

QByteArray KivoOauthMixer::getCurrentUser()
{
    const QByteArray reply = createRequestwithTokenWithUrlString(mixerGetCurrentUser(), QStringLiteral("GET"));
    kivoLog(QStringLiteral("current user: %1 bytes").arg(reply.size()));
    return reply;
}

QString KivoOauthMixer::getCurrentUserJson()
{
    return Kivo::toString(getCurrentUser());
}

QString KivoOauthMixer::getUserNameWithData(const QByteArray& data)
{
    return Kivo::jsonMemberText(data, QStringLiteral("username"));
}

QString KivoOauthMixer::getIDbyNameWithName(const QString& name)
{
    const QByteArray reply = creatRequestWithUrlString(
        mixerGetChanelID() + Kivo::formEncoded(name) + QStringLiteral("?fields=id"), QStringLiteral("GET"));
    return Kivo::jsonMemberText(reply, QStringLiteral("id"));
}

QByteArray KivoOauthMixer::getChanelDetialWithID(const QString& id)
{
    return createRequestwithTokenWithUrlString(mixerGetChanelID() + Kivo::formEncoded(id) + QStringLiteral("/details"),
                                               QStringLiteral("GET"));
}

QString KivoOauthMixer::getStreamKeyWithJson(const QByteArray& json)
{
    return Kivo::jsonMemberText(json, QStringLiteral("streamKey"));
}

QString KivoOauthMixer::getServerList()
{
    return Kivo::toString(creatRequestWithUrlString(mixerGetServerList(), QStringLiteral("GET")));
}

QString KivoOauthMixer::getBestServers()
{
    return Kivo::toString(creatRequestWithUrlString(mixerGetBestServer(), QStringLiteral("GET")));
}
