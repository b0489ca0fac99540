#include "KivoOauthMixer/KivoOauthMixer.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"

#include <QJsonDocument>
#include <QJsonObject>

QString KivoOauthMixer::Step1GetCode()
{
    return getMixerGoCode();
}

void KivoOauthMixer::Step2BrowserMixerGo()
{
    openMixerGo();
}

QString KivoOauthMixer::step3GetAccessToken()
{
    setOauthCode(getMixerOauthCode());
    const QString token = getMixerAccessTokenWithOauthCode(OauthCode());
    // An exchange that brought nothing (not approved yet, or a network failure) keeps the token held.
    if (!token.isEmpty())
        setAccessToken(token);
    return token;
}

void KivoOauthMixer::openMixerGo()
{
    openInBrowser(mixerGo());
}

QString KivoOauthMixer::getMixerGoCode()
{
    const QByteArray reply = creatRequestWithJSonBodyWithUrlString(mixerUrlCodeOauth(), QStringLiteral("POST"),
                                                                   loadMixerCodefile());
    const QJsonObject object = QJsonDocument::fromJson(reply).object();
    setHandleID(Kivo::jsonText(object.value(QStringLiteral("handle"))));
    const QString code = Kivo::jsonText(object.value(QStringLiteral("code")));
    // The short code signs an account in: the log says only whether one came.
    kivoLog(code.isEmpty() ? QStringLiteral("no short code in the reply") : QStringLiteral("short code received"));
    return code;
}

QString KivoOauthMixer::getMixerOauthCode()
{
    const QByteArray reply = creatRequestWithJSonBodyWithUrlString(mixerGetCode() + handleID(), QStringLiteral("GET"),
                                                                   QByteArray());
    return Kivo::jsonText(QJsonDocument::fromJson(reply).object().value(QStringLiteral("code")));
}

QByteArray KivoOauthMixer::tokenExchange(const QString& code)
{
    const QByteArray body = filledTemplate(loadMixerOauthFile(), QStringLiteral("code"), code);
    if (body.isEmpty())
        return QByteArray();
    const QByteArray reply = creatRequestWithJSonBodyWithUrlString(mixerGetToken(), QStringLiteral("POST"), body);
    kivoLog(QStringLiteral("token reply: %1 bytes").arg(reply.size()));
    return reply;
}

QString KivoOauthMixer::getMixerAccessTokenWithOauthCode(const QString& code)
{
    const QByteArray reply = tokenExchange(code);
    const QJsonObject object = QJsonDocument::fromJson(reply).object();
    const QString token = Kivo::jsonText(object.value(QStringLiteral("access_token")));
    if (token.isEmpty())
        return QString();
    setAccessTokenType(Kivo::jsonText(object.value(QStringLiteral("token_type"))));
    setRefresh_token(Kivo::jsonText(object.value(QStringLiteral("refresh_token"))));
    setAccessTokenJSON(Kivo::toString(reply));
    return token;
}

QString KivoOauthMixer::getMixerAccessToken()
{
    const QJsonObject object = QJsonDocument::fromJson(tokenExchange(OauthCode())).object();
    const QString token = Kivo::jsonText(object.value(QStringLiteral("access_token")));
    if (!token.isEmpty())
        setAccessTokenType(Kivo::jsonText(object.value(QStringLiteral("token_type"))));
    return token;
}
