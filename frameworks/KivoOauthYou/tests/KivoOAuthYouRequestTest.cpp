/*
 * Checks the blocking request method at its edges: short bodies, an error status, a refused
 * connection, a server that never answers, and a host other than the API's. The last test covers
 * the account and category calls.
 */
#include "KivoOauthYouTestSetup.h"

using KivoOAuthYouRequest = KivoOauthYouTestSetup;

// Lengths 0, 2 and 3 mark the border. "abc" is no JSON text, which shows that the length alone
// decides.
TEST_F(KivoOAuthYouRequest, BodiesOfThreeOrMoreCharactersAreSentAsJson)
{
    mService.route("POST", QStringLiteral("/echo"), 200, "ok");
    auto client = signedInClient();
    const struct {
        QString body;
        QByteArray sent;
        QByteArray contentType;
    } cases[] = {
        {QString(), QByteArray(), QByteArray()},
        {QStringLiteral("{}"), QByteArray(), QByteArray()},
        {QStringLiteral("abc"), QByteArray("abc"), QByteArray("application/json")},
    };
    for (const auto& c : cases) {
        // Requests pile up over the loop, so the count before the call is the index of this case's
        // request.
        const int before = int(mService.requests().size());
        EXPECT_EQ(client->createHttpRequestSync(mService.baseUrl() + QStringLiteral("/echo"), QStringLiteral("POST"), c.body),
                  QByteArray("ok"));
        const KivoHttpRequest sent = mService.requests().at(before);
        EXPECT_EQ(sent.method, QByteArray("POST"));
        EXPECT_EQ(sent.body, c.sent) << c.body.toStdString();
        EXPECT_EQ(sent.header("Content-Type"), c.contentType) << c.body.toStdString();
        EXPECT_EQ(sent.header("Authorization"), QByteArray("Bearer tok-1"));
        EXPECT_FALSE(sent.url.toString().contains(QStringLiteral("tok-1")));
    }
}

// A 404 is still a reply: its body comes back and no failure line is logged, unlike with a refused
// connection.
TEST_F(KivoOAuthYouRequest, ErrorStatusBodyIsReturnedWithItsStatus)
{
    const QByteArray error = R"({"error":{"code":404,"message":"not found"}})";
    mService.route("GET", QStringLiteral("/missing"), 404, error);
    auto client = signedInClient();
    // Starts at 0, the value for no reply, so 404 proves that the status was written.
    int status = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(client->createHttpRequestSync(mService.baseUrl() + QStringLiteral("/missing"), QStringLiteral("GET"),
                                            QString(), &status),
              error);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("Failure! "), std::string::npos);
    EXPECT_EQ(status, 404);
}

TEST_F(KivoOAuthYouRequest, RefusedConnectionGivesEmptyBytesAndOneFailureLine)
{
    auto client = signedInClient();
    testing::internal::CaptureStdout();
    // The token is put into the address on purpose, to prove that the failure line does not repeat
    // it.
    const QByteArray reply = client->createHttpRequestSync(
        QStringLiteral("http://127.0.0.1:%1/x?access_token=tok-1").arg(kivoTestFreePort()), QStringLiteral("GET"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(reply.isEmpty());
    size_t lines = 0;
    // Restarts one character after each hit, so every occurrence is counted once.
    for (size_t at = log.find("Failure! "); at != std::string::npos; at = log.find("Failure! ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
    EXPECT_EQ(log.find("tok-1"), std::string::npos);
}

TEST_F(KivoOAuthYouRequest, SilentServerGivesEmptyBytesAfterTheTimeOut)
{
    mService.hang("GET", QStringLiteral("/silent"));
    // Has to be set before the client is made, and keeps the wait at half a second instead of the
    // default minute.
    mSettings.requestTimeoutMs = 500;
    auto client = signedInClient();
    EXPECT_TRUE(client->createHttpRequestSync(mService.baseUrl() + QStringLiteral("/silent"), QStringLiteral("GET"))
                    .isEmpty());
    // One entry shows that the request did arrive and was not repeated after the time-out.
    EXPECT_EQ(mService.requestsTo(QStringLiteral("/silent")).size(), 1);
}

// The second service has another base address than apiHost, so its request must go out without the
// header; the call itself is still made.
TEST_F(KivoOAuthYouRequest, TokenIsSentOnlyToTheApiHost)
{
    KivoFakeService elsewhere;
    elsewhere.route("GET", QStringLiteral("/x"), 200, "ok");
    auto client = signedInClient();
    client->createHttpRequestSync(elsewhere.baseUrl() + QStringLiteral("/x"), QStringLiteral("GET"));
    ASSERT_EQ(elsewhere.requests().size(), 1);
    EXPECT_EQ(elsewhere.requests()[0].header("Authorization"), QByteArray());
}

TEST_F(KivoOAuthYouRequest, AccountInformationAndCategories)
{
    mService.route("GET", QStringLiteral("/oauth2/v1/userinfo"), 200, R"({"email":"a@b.c"})");
    mService.route("GET", QStringLiteral("/youtube/v3/videoCategories"), 200, R"({"items":[]})");
    auto client = signedInClient();
    EXPECT_EQ(client->getUserInfo(), QStringLiteral(R"({"email":"a@b.c"})"));
    // Asks for "DE", yet the query below has US, because the region argument is ignored.
    EXPECT_EQ(client->getCategoryListWithRegionCode(QStringLiteral("DE")), QStringLiteral(R"({"items":[]})"));
    const QList<KivoHttpRequest> sent = mService.requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].url.query(), QStringLiteral("part=snippet&regionCode=US"));
    EXPECT_EQ(sent[0].header("Authorization"), QByteArray("Bearer tok-1"));
}
