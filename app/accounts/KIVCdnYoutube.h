#pragma once

#include "accounts/KIVCdnClient.h"

// The YouTube client. Its requests come with the streaming-platform work; until then every call
// completes at once as a failure and the client holds nothing.
class KIVCdnYoutube : public KIVCdnClient {
    Q_OBJECT

public:
    virtual void updateTokens(const QString& token, const QString& refreshToken, KIVCdnCompletion completion);
    virtual void requestStreamingData(KIVCdnCompletion completion);
};
