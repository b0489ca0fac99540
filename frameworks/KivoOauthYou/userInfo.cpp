#include "KivoOauthYou/KivoOauthYou.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"

QString KivoOAuthYou::getUserInfo()
{
    const QByteArray reply = createHttpRequestSync(apiAddress(QStringLiteral("/oauth2/v1/userinfo")),
                                                   QStringLiteral("GET"));
    kivoLog(QStringLiteral("%1 bytes").arg(reply.size()));
    const QString text = Kivo::toString(reply);
    kivoLog(text);
    return text;
}
