#pragma once

#include "accounts/KIVCdnClient.h"

// The Facebook client, through the maker's sign-in relay. Until the relay requests are built every
// call completes at once as a failure and the client holds nothing.
class KIVCdnFacebook : public KIVCdnClient {
    Q_OBJECT

public:
    virtual void refreshFacebookToken(const QString& token, const QString& refreshToken, KIVCdnCompletion completion);
    virtual void requestStreamKeyByParams(const QString& description, const QString& title, int privacyIndex,
                                          const QString& userId, KIVCdnCompletion completion);
};
