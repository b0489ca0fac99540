#pragma once

#include "accounts/clients/KIVCdnRestream.h"

#include <QString>

// A Restream client whose chat address is a page of the test's own server; it counts the address
// requests and the token checks it was asked for.
class LoopbackRestream : public KIVCdnRestream {
public:
    explicit LoopbackRestream(QString address) : mAddress(std::move(address)) {}
    int requests = 0;
    int tokenChecks = 0;

    void updateTokens(const QString&, const QString&, KIVCdnCompletion completion) override
    {
        ++tokenChecks;
        completion(true, 0);
    }
    void requestWebChatRoomUrl(KIVCdnCompletion completion) override
    {
        ++requests;
        completion(!mAddress.isEmpty(), 0);
    }
    QString getWebchatUrl(int themeIndex) override { return mAddress + "?theme=" + QString::number(themeIndex); }

private:
    QString mAddress;
};
