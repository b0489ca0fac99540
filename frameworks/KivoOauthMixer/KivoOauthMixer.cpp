#include "KivoOauthMixer/KivoOauthMixer.h"

#include "KivoWebCore/KivoBundle.h"
#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Any function of this library locates the library, and so the framework's bundle folder.
void bundleAnchor() {}


} // namespace

KivoOauthMixer::KivoOauthMixer(const KivoOauthMixerSettings& settings)
    : KivoWebClient(settings.requestTimeoutMs)
    , mSettings(settings)
    , mHost(settings.host)
{
}

bool KivoOauthMixer::checkTokenExist() const
{
    return Kivo::characterCount(accessToken()) >= 8;
}

void KivoOauthMixer::setAccessTokenWithToken(const QString& token, const QString& tokenType)
{
    setAccessToken(token);
    setAccessTokenType(tokenType);
}

void KivoOauthMixer::setRefreshTokenWithRsToken(const QString& rsToken)
{
    setRefresh_token(rsToken);
}

QString KivoOauthMixer::getAccessToken() const
{
    return accessToken();
}

QString KivoOauthMixer::getAccessTokenJSON() const
{
    return accessTokenJSON();
}

QByteArray KivoOauthMixer::filledTemplate(const QByteArray& file, const QString& field, const QString& value)
{
    QJsonDocument document = QJsonDocument::fromJson(file);
    if (!document.isObject()) {
        kivoLog(QStringLiteral("The request template is not a JSON object; nothing is sent"));
        return QByteArray();
    }
    QJsonObject object = document.object();
    object.insert(field, value);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString KivoOauthMixer::refreshToken()
{
    const QByteArray body = filledTemplate(loadRefreshFile(), QStringLiteral("refresh_token"), refresh_token());
    if (body.isEmpty())
        return QString();
    const QByteArray reply = creatRequestWithJSonBodyWithUrlString(mixerGetToken(), QStringLiteral("POST"), body);
    kivoLog(QStringLiteral("refresh reply: %1 bytes").arg(reply.size()));
    const QString token = Kivo::jsonMemberText(reply, QStringLiteral("access_token"));
    if (token.isEmpty()) {
        // A refresh that failed for now must not sign the user out.
        kivoLog(QStringLiteral("The refresh brought no access token; the stored tokens are kept"));
        return QString();
    }
    setAccessToken(token);
    setAccessTokenType(Kivo::jsonMemberText(reply, QStringLiteral("token_type")));
    setAccessTokenJSON(Kivo::toString(reply));
    return accessTokenJSON();
}

QByteArray KivoOauthMixer::loadBundleJsonFileWithName(const QString& name)
{
    const QByteArray bytes = KivoBundle::inFolderOr(mSettings.bundleFolder, reinterpret_cast<const void*>(&bundleAnchor),
                                                    QStringLiteral("KivoOauthMixer"))
                                 .contentsOfResource(name, QStringLiteral("json"));
    if (bytes.isEmpty())
        kivoLog(QStringLiteral("error"));
    return bytes;
}

QByteArray KivoOauthMixer::loadRefreshFile()
{
    return loadBundleJsonFileWithName(QStringLiteral("RefreshToken"));
}

QByteArray KivoOauthMixer::loadMixerOauthFile()
{
    return loadBundleJsonFileWithName(QStringLiteral("OauthToken"));
}

QByteArray KivoOauthMixer::loadMixerCodefile()
{
    return loadBundleJsonFileWithName(QStringLiteral("code"));
}

QByteArray KivoOauthMixer::creatRequestWithUrlString(const QString& url, const QString& method)
{
    return fetch(url, method.toUtf8());
}

QByteArray KivoOauthMixer::createRequestwithTokenWithUrlString(const QString& url, const QString& method)
{
    KivoWebRequest request;
    request.url = url;
    request.method = method.toUtf8();
    request.headers.append(qMakePair(QByteArray("Authorization"), (accessTokenType() + QLatin1Char(' ') + accessToken()).toUtf8()));
    return fetch(request);
}

QByteArray KivoOauthMixer::creatRequestWithJSonBodyWithUrlString(const QString& url, const QString& method,
                                                                 const QByteArray& body)
{
    KivoWebRequest request;
    request.url = url;
    request.method = method.toUtf8();
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    request.body = body;
    return fetch(request);
}
