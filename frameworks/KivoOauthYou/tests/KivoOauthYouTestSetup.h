#pragma once

#include "KivoFakeService.h"
#include "KivoOauthYou/KivoOauthYou.h"
#include "KivoTestHttp.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A client whose bundle holds a test "KivoClient.json" and whose hosts are a fake service.
class KivoOauthYouTestSetup : public testing::Test {
protected:
    static constexpr const char* kSecret = "s3cret-Value";

    void SetUp() override
    {
        ASSERT_TRUE(mBundle.isValid());
        writeClientFile(R"({"web":{"client_id":123,"client_secret":"s3cret-Value"}})");
        mSettings.accountsHost = mService.baseUrl();
        mSettings.apiHost = mService.baseUrl();
        mSettings.redirectPort = kivoTestFreePort();
        mSettings.requestTimeoutMs = 20000;
        mSettings.bundleFolder = mBundle.path();
    }

    void writeClientFile(const QByteArray& json)
    {
        QFile file(mBundle.filePath(QStringLiteral("KivoClient.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

    std::unique_ptr<KivoOAuthYou> makeClient() { return std::make_unique<KivoOAuthYou>(mSettings); }

    // A client that holds an access token, as after a sign-in.
    std::unique_ptr<KivoOAuthYou> signedInClient()
    {
        auto client = makeClient();
        client->setAccess_tokenWithToken(QStringLiteral("tok-1"));
        return client;
    }

    QTemporaryDir mBundle;
    KivoFakeService mService;
    KivoOauthYouSettings mSettings;
};
