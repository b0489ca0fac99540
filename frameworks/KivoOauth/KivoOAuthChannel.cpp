#include "KivoOauth/KivoOAuth.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"

#include <QJsonDocument>

KivoWebRequest KivoOAuth::createRequestByStandHeaderWithUrlString(const QString& url, const QString& method)
{
    KivoWebRequest request;
    request.url = url;
    request.method = method.toUtf8();
    request.headers.append(qMakePair(QByteArray("Authorization"), access_token().toUtf8()));
    request.headers.append(qMakePair(QByteArray("Accept"), HTTPHeader().toUtf8()));
    request.headers.append(qMakePair(QByteArray("Client-ID"), CLIENT_ID().toUtf8()));
    return request;
}

QByteArray KivoOAuth::getResquestbySynWithRequest(const KivoWebRequest& request)
{
    return fetch(request);
}

void KivoOAuth::readChanelInfo()
{
    setTwitchDic(getChanelInfo());
    kivoLog(QStringLiteral("test"));
}

KivoOAuth::ChannelMap KivoOAuth::getChanelInfo()
{
    // The fixed channel endpoint: a changed TWITCHCHANEL does not move the sign-in's channel read.
    const QByteArray body = getResquestbySynWithRequest(
        createRequestByStandHeaderWithUrlString(mSettings.apiHost + QStringLiteral("/kraken/channel"), QStringLiteral("GET")));
    setChanelInfoData(body);
    return parseDataToDic(body);
}

KivoOAuth::ChannelMap KivoOAuth::parseDataToDic(const QByteArray& data)
{
    ChannelMap map;
    const QJsonDocument document = QJsonDocument::fromJson(data);
    const QJsonValue key = document.object().value(STREAM_KEY_STR());
    if (!document.isObject() || !key.isString()) {
        kivoLog(QStringLiteral("error"));
        return map;
    }
    map.insert(STREAM_KEY_STR(), key.toString());
    const QJsonValue id = document.object().value(CHANEL_ID_STR());
    if (!id.isString()) {
        kivoLog(QStringLiteral("error"));
        return map;
    }
    map.insert(CHANEL_ID_STR(), id.toString());
    return map;
}

QString KivoOAuth::outReadinfo(const QString& key)
{
    if (!accessTokenFlag()) {
        kivoLog(QStringLiteral("Error not access token ready "));
        return QString();
    }
    return twitchDic().value(key);
}

QString KivoOAuth::getStreamKey()
{
    return outReadinfo(STREAM_KEY_STR());
}

QString KivoOAuth::getChanenlID()
{
    return outReadinfo(CHANEL_ID_STR());
}

QString KivoOAuth::getAllInfo()
{
    return Kivo::toString(chanelInfoData());
}

QString KivoOAuth::channelStreamKey(const QString& address)
{
    const QByteArray body = getResquestbySynWithRequest(createRequestByStandHeaderWithUrlString(address, QStringLiteral("GET")));
    const QJsonValue key = QJsonDocument::fromJson(body).object().value(STREAM_KEY_STR());
    if (!key.isString()) {
        kivoLog(QStringLiteral("error"));
        return QString();
    }
    return key.toString();
}

QString KivoOAuth::getChanelReadByURlSession()
{
    return channelStreamKey(TWITCHCHANEL());
}

QString KivoOAuth::getChanelReadbyAlamo()
{
    return channelStreamKey(TWITCHCHANEL());
}

QString KivoOAuth::getServerlist()
{
    return Kivo::toString(getResquestbySynWithRequest(
        createRequestByStandHeaderWithUrlString(TWITCH_SERVER_LIST(), QStringLiteral("GET"))));
}
