#include "KivoOauthYou/KivoOauthYou.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"
#include "KivoWebCore/KivoWebSession.h"

#include <QJsonDocument>
#include <QJsonObject>

accessTokenJSon KivoOAuthYou::accessJson() const
{
    std::lock_guard<std::mutex> guard(mTokenLock);
    return mAccessJson;
}

void KivoOAuthYou::setAccessJson(const accessTokenJSon& value)
{
    std::lock_guard<std::mutex> guard(mTokenLock);
    mAccessJson = value;
}

QByteArray KivoOAuthYou::accessTokenJson() const
{
    std::lock_guard<std::mutex> guard(mTokenLock);
    return mAccessTokenJson;
}

void KivoOAuthYou::setAccessTokenJson(const QByteArray& value)
{
    std::lock_guard<std::mutex> guard(mTokenLock);
    mAccessTokenJson = value;
}

KivoWebReply KivoOAuthYou::sendForm(const QString& url, const QString& form)
{
    KivoWebRequest request;
    request.url = url;
    request.method = "POST";
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
    request.body = form.toUtf8();
    return session().send(request);
}

QByteArray KivoOAuthYou::codeRefreshToAccessTokensWithURLSersion()
{
    // The code and the secret travel in the form body, where no proxy or server log records them.
    return sendForm(createTokenURL(), createTokenBody()).body;
}

// Only a reply that carries a new access token is stored: an error reply leaves working tokens.
bool KivoOAuthYou::storeTokenReply(const QByteArray& reply, TokenReply kind)
{
    const QJsonObject object = QJsonDocument::fromJson(reply).object();
    const QString token = Kivo::jsonText(object.value(QStringLiteral("access_token")));
    if (token.isEmpty() || object.contains(QStringLiteral("error"))) {
        kivoLog(QStringLiteral("The token reply holds no access token; the tokens are kept"));
        return false;
    }
    std::lock_guard<std::mutex> guard(mTokenLock);
    mAccessTokenJson = reply;
    mAccessJson.setAccess_token(token);
    mAccessJson.setExpires_in(Kivo::jsonText(object.value(QStringLiteral("expires_in"))));
    if (kind == TokenReply::SignIn)
        mAccessJson.setRefresh_token(Kivo::jsonText(object.value(QStringLiteral("refresh_token"))));
    mAccessJson.setToken_type(Kivo::jsonText(object.value(QStringLiteral("token_type"))));
    return true;
}

void KivoOAuthYou::setAccess_tokenWithToken(const QString& token)
{
    std::lock_guard<std::mutex> guard(mTokenLock);
    mAccessJson.setAccess_token(token);
}

QString KivoOAuthYou::getAccess_tokenJSON()
{
    return Kivo::toString(accessTokenJson());
}

QString KivoOAuthYou::refreshAccessTokenWithToken(const QString& token)
{
    const QString form = QStringLiteral("refresh_token=") + Kivo::formEncoded(token) + QLatin1Char('&') + client_id()
                         + client_secret() + QStringLiteral("grant_type=refresh_token");
    const QByteArray reply = sendForm(tokenEndpoint(), form).body;
    kivoLog(QStringLiteral("data:%1 bytes").arg(reply.size()));
    if (reply.size() < 10)
        return QStringLiteral("error");
    QJsonParseError error;
    QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("error");
    storeTokenReply(reply, TokenReply::Refresh);
    return Kivo::toString(reply);
}

QString KivoOAuthYou::getAccesstoken()
{
    return accessJson().access_token();
}
