/*
 * Both requests ignore their other arguments and run the completion with (false, 0) before
 * returning, so whatever it uses must be ready before the call.
 */
#include "accounts/KIVCdnFacebook.h"

#include <QDebug>

void KIVCdnFacebook::refreshFacebookToken(const QString&, const QString&, KIVCdnCompletion completion)
{
    qWarning() << Q_FUNC_INFO << "no relay requests in this build";
    completion(false, 0);
}

void KIVCdnFacebook::requestStreamKeyByParams(const QString&, const QString&, int, const QString&,
                                              KIVCdnCompletion completion)
{
    qWarning() << Q_FUNC_INFO << "no relay requests in this build";
    completion(false, 0);
}
