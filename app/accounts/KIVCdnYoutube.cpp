/*
 * Both requests log a warning and run the completion with (false, 0) inside the call, before any
 * code that follows it.
 */
#include "accounts/KIVCdnYoutube.h"

#include <QDebug>

void KIVCdnYoutube::updateTokens(const QString&, const QString&, KIVCdnCompletion completion)
{
    qWarning() << Q_FUNC_INFO << "no YouTube requests in this build";
    completion(false, 0);
}

void KIVCdnYoutube::requestStreamingData(KIVCdnCompletion completion)
{
    qWarning() << Q_FUNC_INFO << "no YouTube requests in this build";
    completion(false, 0);
}
