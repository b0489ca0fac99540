#include "accounts/KIVCdnRestream.h"

#include <QDebug>

void KIVCdnRestream::updateTokens(const QString&, const QString&, KIVCdnCompletion completion)
{
    qWarning() << Q_FUNC_INFO << "no Restream requests in this build";
    completion(false, 0);
}

bool KIVCdnRestream::login()
{
    qWarning() << Q_FUNC_INFO << "no Restream requests in this build";
    return false;
}

void KIVCdnRestream::requestWebChatRoomUrl(KIVCdnCompletion completion)
{
    qWarning() << Q_FUNC_INFO << "no Restream requests in this build";
    completion(false, 0);
}

QString KIVCdnRestream::getWebchatUrl(int)
{
    return QString();
}
