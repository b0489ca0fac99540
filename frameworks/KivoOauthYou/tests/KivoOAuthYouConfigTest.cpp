/*
 * Checks what a client holds right after construction, the addresses it builds from that, and that
 * a sign-in without a client file is refused. Tests that alter mSettings do so before makeClient,
 * so that the client is built with the change.
 */
#include "KivoOauthYouTestSetup.h"

using KivoOAuthYouConfig = KivoOauthYouTestSetup;

// The capture starts before makeClient so that the log of the construction is searched as well.
TEST_F(KivoOAuthYouConfig, NumericClientIdGivesItsFragmentAndTheAuthorizationAddress)
{
    testing::internal::CaptureStdout();
    auto client = makeClient();
    // A fixed state makes the whole address comparable. It is set with its name and "&" because
    // createCodeURL puts the fragment in as it stands.
    client->setState(QStringLiteral("state=S1&"));
    const QString address = client->createCodeURL();
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_EQ(client->client_id(), QStringLiteral("client_id=123&"));
    EXPECT_EQ(address, mService.baseUrl()
                           + QStringLiteral("/o/oauth2/v2/auth?scope=https://www.googleapis.com/auth/userinfo.email"
                                            "%20https://www.googleapis.com/auth/youtube&"
                                            "access_type=offline&prompt=consent&redirect_uri=http://127.0.0.1:%1&"
                                            "response_type=code&client_id=123&state=S1&")
                                 .arg(mSettings.redirectPort));
    EXPECT_EQ(log.find(kSecret), std::string::npos);
    EXPECT_EQ(log.find("S1"), std::string::npos);
}

// State and tokens are empty before a sign-in. The two token addresses differ only in the "?" at
// the end.
TEST_F(KivoOAuthYouConfig, FieldsAfterConstruction)
{
    auto client = makeClient();
    const struct {
        QString value;
        QString expected;
    } cases[] = {
        {client->notificationCodeReady(), QStringLiteral("codeIsReady")},
        {client->state(), QString()},
        {client->include_granted_scopes(), QStringLiteral("include_granted_scopes=true&")},
        {client->response_type(), QStringLiteral("response_type=code&")},
        {client->grant_type(), QStringLiteral("grant_type=authorization_code&")},
        {client->client_secret(), QStringLiteral("client_secret=s3cret-Value&")},
        {client->refreshTokenhttps(), mService.baseUrl() + QStringLiteral("/oauth2/v4/token?")},
        {client->createTokenURL(), mService.baseUrl() + QStringLiteral("/oauth2/v4/token")},
        {client->getAccesstoken(), QString()},
        {client->getAccess_tokenJSON(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected);
}

// Without the setting the same fixture gives "s3cret-Value", as the field test above expects, so
// the setting wins over the file.
TEST_F(KivoOAuthYouConfig, SecretSettingReplacesTheBundleFile)
{
    mSettings.clientSecret = QStringLiteral("from-setting");
    auto client = makeClient();
    EXPECT_EQ(client->client_secret(), QStringLiteral("client_secret=from-setting&"));
}

TEST_F(KivoOAuthYouConfig, MissingClientFileRefusesTheSignIn)
{
    mSettings.bundleFolder = mBundle.filePath(QStringLiteral("nowhere"));
    testing::internal::CaptureStdout();
    auto client = makeClient();
    bool opened = false;
    // The assignment is also the return value: the opener reports success and leaves a mark that
    // it ran.
    client->setBrowserOpener([&opened](const QUrl&) { return opened = true; });
    EXPECT_FALSE(client->OauthStart());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("error"), std::string::npos);
    // A missing id still leaves a fragment, "client_id=&", so testing the property for emptiness
    // would not detect it.
    EXPECT_EQ(client->client_id(), QStringLiteral("client_id=&"));
    EXPECT_FALSE(opened);
}

// Uses no fixture, so the default settings apply: the folder beside the library and the public API
// host.
TEST(KivoOAuthYouBundle, ShippedClientFileSitsBesideTheLibrary)
{
    KivoOAuthYou client;
    EXPECT_EQ(client.client_id(), QStringLiteral("client_id=&"));
    EXPECT_EQ(client.createTokenURL(), QStringLiteral("https://www.googleapis.com/oauth2/v4/token"));
}
