#include "KivoOauthYou/KivoOauthYou.h"

#include "KivoWebCore/KivoText.h"

QString KivoOAuthYou::getCategoryListWithRegionCode(const QString& /*regionCode*/)
{
    // The categories of the US region serve every user.
    return Kivo::toString(createHttpRequestSync(
        apiAddress(QStringLiteral("/youtube/v3/videoCategories?part=snippet&regionCode=US")), QStringLiteral("GET")));
}
