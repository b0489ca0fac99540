#include "accounts/clients/KIVCdnRestream.h"

#include "../SignInFixture.h"

#include "KivoWebCore/KivoPkce.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 15000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The platform's chat socket on loopback wss: records what each connection sent and how it closed.
class FakeChatSocket : public QObject {
public:
    explicit FakeChatSocket(const KivoTestCa& ca)
        : server(QStringLiteral("fake chat"), QWebSocketServer::SecureMode)
    {
        server.setSslConfiguration(ca.serverConfiguration());
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QWebSocketServer::newConnection, this, [this] {
            QWebSocket* socket = server.nextPendingConnection();
            sockets << socket;
            connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) { frames << text; });
            connect(socket, &QWebSocket::disconnected, this, [this, socket] { closeCodes << socket->closeCode(); });
        });
    }
    // The server's connections outlive the lists they record into: they stop reporting first.
    ~FakeChatSocket() override
    {
        for (QWebSocket* socket : std::as_const(sockets))
            QObject::disconnect(socket, nullptr, this, nullptr);
    }
    QString address() const { return QStringLiteral("wss://127.0.0.1:%1/v2/ws").arg(server.serverPort()); }
    void send(const QJsonObject& event) { sockets.last()->sendTextMessage(QString::fromUtf8(QJsonDocument(event).toJson())); }

    QWebSocketServer server;
    QList<QWebSocket*> sockets;
    QStringList frames;
    QList<QWebSocketProtocol::CloseCode> closeCodes;
};

QJsonObject chatEvent(const QString& timestamp, const QString& author, const QString& content)
{
    return {{"subscription", "user/chat"},
            {"payload", QJsonObject{{"author", author},
                                    {"timestamp", timestamp},
                                    {"contents", QJsonArray{QJsonObject{{"content", content}}}}}}};
}

class RestreamClientTest : public SignInTest {
protected:
    std::unique_ptr<FakeChatSocket> chat;

    void SetUp() override
    {
        SignInTest::SetUp();
        chat = std::make_unique<FakeChatSocket>(ca);
        ASSERT_TRUE(chat->server.isListening());
        setSetting(KIVCdnSettings::RestreamChatSocket, chat->address());
        setSetting(KIVCdnSettings::RestreamClientSecret, "rs-client-secret-5");
        fake->route("GET", "/v2/user/profile", 200, R"({"id":1234,"username":"restreamer","email":"rs@example.com"})");
    }
};

TEST_F(RestreamClientTest, ARefusedTokenIsRefreshedWithBasicCredentials)
{
    fake->route("GET", "/v2/user/profile", 401, R"({"error":{"statusCode":401}})");
    fake->route("POST", "/oauth/token", 200, R"({"access_token":"rs-access-2","refresh_token":"rs-refresh-2"})");
    KIVCdnRestream client;
    QList<QPair<bool, int>> calls;
    client.updateTokens("rs-access-1", "rs-refresh-1", [&](bool ok, int code) { calls.append({ok, code}); });
    EXPECT_EQ(calls, (QList<QPair<bool, int>>{{true, 2417}}));
    EXPECT_EQ(fake->requestsTo("/v2/user/profile").size(), 1);
    const QList<KivoHttpRequest> posts = fake->requestsTo("/oauth/token");
    ASSERT_EQ(posts.size(), 1);
    const QByteArray basic = (KIVCdnSettings::text(KIVCdnSettings::RestreamClientId) + ":rs-client-secret-5").toUtf8().toBase64();
    EXPECT_EQ(posts.first().header("Authorization"), "Basic " + basic);
    EXPECT_EQ(formKeys(posts.first().body), QStringList({"client_id", "client_secret", "grant_type", "refresh_token"}));
    EXPECT_EQ(client.getAccessToken(), "rs-access-2");
    EXPECT_EQ(client.getRefreshToken(), "rs-refresh-2");

    fake->route("POST", "/oauth/token", 400, R"({"error":"invalid_grant"})");
    calls.clear();
    client.updateTokens("rs-access-1", "rs-refresh-1", [&](bool ok, int code) { calls.append({ok, code}); });
    ASSERT_EQ(calls.size(), 1);
    EXPECT_FALSE(calls.first().first);
    EXPECT_EQ(calls.first().second, KIVCdnRestream::kNetworkError);
    EXPECT_EQ(client.getAccessToken(), "rs-access-1") << "a failed refresh keeps the given tokens";
    expectLogHoldsNone({"rs-access-1", "rs-access-2", "rs-refresh-1", "rs-refresh-2", "rs-client-secret-5", QString::fromLatin1(basic)});
}

// Replies of status 200 without both tokens, the key or the address, or with one far longer than
// any platform gives: the refresh or the streaming request fails, and the client keeps none of it.
TEST_F(RestreamClientTest, BrokenRefreshOrStreamRepliesFailAndKeepNothing)
{
    const QByteArray huge(1000 * 1000, 'x');
    fake->route("GET", "/v2/user/profile", 401, R"({"error":{"statusCode":401}})");
    const struct {
        const char* name;
        QByteArray reply;
    } kRefreshes[] = {
        {"no refresh token", R"({"access_token":"rs-access-2"})"},
        {"an empty access token", R"({"access_token":"","refresh_token":"rs-refresh-2"})"},
        {"a 1 MB access token", R"({"access_token":")" + huge + R"(","refresh_token":"rs-refresh-2"})"},
    };
    for (const auto& broken : kRefreshes) {
        SCOPED_TRACE(broken.name);
        fake->route("POST", "/oauth/token", 200, broken.reply);
        KIVCdnRestream client;
        QList<QPair<bool, int>> calls;
        client.updateTokens("rs-access-1", "rs-refresh-1", [&](bool ok, int code) { calls.append({ok, code}); });
        EXPECT_EQ(calls, (QList<QPair<bool, int>>{{false, KIVCdnRestream::kBrokenReply}}));
        EXPECT_TRUE(client.getAccessToken() == QLatin1String("rs-access-1")) << client.getAccessToken().size() << " characters";
        EXPECT_EQ(client.getRefreshToken(), "rs-refresh-1");
    }

    fake->route("GET", "/v2/user/profile", 200, R"({"id":1234,"username":"restreamer"})");
    const struct {
        const char* name;
        const char* path;
        QByteArray reply;
    } kStreams[] = {
        {"no key", "/v2/user/streamKey", "{}"},
        {"a 1 MB key", "/v2/user/streamKey", R"({"streamKey":")" + huge + R"("})"},
        {"an ingest the list does not hold", "/v2/user/ingest", R"({"ingestId":9})"},
        {"a 1 MB ingest address", "/v2/server/all", R"([{"id":3,"rtmpUrl":")" + huge + R"("}])"},
    };
    for (const auto& broken : kStreams) {
        SCOPED_TRACE(broken.name);
        fake->route("GET", "/v2/user/streamKey", 200, R"({"streamKey":"rs-stream-key"})");
        fake->route("GET", "/v2/server/all", 200, R"([{"id":3,"rtmpUrl":"rtmp://r.example/live"}])");
        fake->route("GET", "/v2/user/ingest", 200, R"({"ingestId":3})");
        fake->route("GET", broken.path, 200, broken.reply);
        KIVCdnRestream client;
        QList<QPair<bool, int>> calls;
        client.requestStreamingInfo([&](bool ok, int code) { calls.append({ok, code}); });
        EXPECT_EQ(calls, (QList<QPair<bool, int>>{{false, KIVCdnRestream::kBrokenReply}}));
        EXPECT_TRUE(client.getStreamingKey().isEmpty());
        EXPECT_TRUE(client.getStreamingUrl().isEmpty());
    }
}

TEST_F(RestreamClientTest, SignsInAndFetchesProfileKeyAndIngest)
{
    fake->route("POST", "/oauth/token", 200, R"({"access_token":"rs-access-1","refresh_token":"rs-refresh-1"})");
    fake->route("GET", "/v2/user/streamKey", 200, R"({"streamKey":"rs-stream-key"})");
    fake->route("GET", "/v2/server/all", 200, R"([{"id":1,"rtmpUrl":"rtmp://one.example/live"},{"id":2,"rtmpUrl":"rtmp://two.example/live"}])");
    fake->route("GET", "/v2/user/ingest", 200, R"({"ingestId":2})");
    FakeBrowser browser;
    browser.answer = QStringLiteral("code=rs-code-4");
    KIVCdnRestream client;
    ASSERT_TRUE(client.login());
    const QList<KivoHttpRequest> exchange = fake->requestsTo("/oauth/token");
    ASSERT_EQ(exchange.size(), 1);
    EXPECT_EQ(formKeys(exchange.first().body),
              QStringList({"client_id", "client_secret", "grant_type", "redirect_uri", "code", "code_verifier"}));
    // The proof key: the challenge in the browser's address is the hash of the verifier exchanged.
    ASSERT_EQ(browser.opened.size(), 1);
    const QUrlQuery consent(browser.opened.first());
    EXPECT_EQ(consent.queryItemValue("code_challenge_method"), "S256");
    EXPECT_EQ(consent.queryItemValue("code_challenge"),
              KivoPkce::challengeOf(QUrlQuery(QString::fromUtf8(exchange.first().body)).queryItemValue("code_verifier")));

    QList<QPair<bool, int>> calls;
    client.requestStreamingInfo([&](bool ok, int code) { calls.append({ok, code}); });
    EXPECT_EQ(calls, (QList<QPair<bool, int>>{{true, 2417}}));
    EXPECT_EQ(client.getUserName(), "restreamer");
    EXPECT_EQ(client.getStreamingKey(), "rs-stream-key");
    EXPECT_EQ(client.getStreamingUrl(), "rtmp://two.example/live");
    QStringList paths;
    for (const KivoHttpRequest& request : fake->requests())
        paths << request.url.path();
    EXPECT_EQ(paths, QStringList({"/oauth/token", "/v2/user/profile", "/v2/user/streamKey", "/v2/server/all", "/v2/user/ingest"}));
    EXPECT_TRUE(waitUntil([&] { return !chat->frames.isEmpty(); })) << "a sign-in opens the chat socket";
    expectLogHoldsNone({"rs-code-4", "rs-access-1", "rs-refresh-1", "rs-stream-key", "rs@example.com", "rs-client-secret-5"});
}

TEST_F(RestreamClientTest, OnlyThisSignInsExchangeMakesItASuccess)
{
    KIVCdnRestream client;
    client.updateTokens("rs-access-old", "rs-refresh-old", [](bool, int) {});
    ASSERT_EQ(client.getAccessToken(), "rs-access-old");
    fake->route("POST", "/oauth/token", 400, R"({"error":"invalid_grant"})");
    FakeBrowser browser;
    browser.answer = QStringLiteral("code=rs-code-4");
    EXPECT_FALSE(client.login());
    EXPECT_EQ(client.getAccessToken(), "rs-access-old");

    cancelTheDialogWhenShown();
    browser.answer.clear();
    EXPECT_FALSE(client.login());
    EXPECT_TRUE(client.getAccessToken().isEmpty()) << "a cancelled sign-in clears the tokens";
}

TEST_F(RestreamClientTest, TheWebChatAddressIsRewrittenForEachTheme)
{
    fake->route("GET", "/v2/user/webchat/url", 200,
                R"({"webchatUrl":"https://chat.example/embed?token=t&theme=default&alignment=bottom&chatOpacity=100"})");
    KIVCdnRestream client;
    EXPECT_TRUE(client.getWebchatUrl(3).isEmpty());
    bool ok = false;
    client.requestWebChatRoomUrl([&](bool success, int) { ok = success; });
    ASSERT_TRUE(ok);
    const struct {
        int theme;
        const char* expected;
    } cases[] = {
        {0, "https://chat.example/embed?token=t&theme=default&alignment=top&chatOpacity=1"},
        {5, "https://chat.example/embed?token=t&theme=comic&alignment=top&chatOpacity=0.1"},
        {3, "https://chat.example/embed?token=t&theme=fortnite-compact&alignment=top&chatOpacity=0.1"},
        {0, "https://chat.example/embed?token=t&theme=default&alignment=top&chatOpacity=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client.getWebchatUrl(c.theme), QString::fromLatin1(c.expected)) << c.theme;
}

// A request started from the event loop while another waits for its reply (the user opening the
// edit dialog again during a fetch, a token check during the channel fetch): each runs its own
// steps on its own reply and answers its own callback once.
TEST_F(RestreamClientTest, ARequestStartedDuringAnotherWaitKeepsItsOwnReplyAndCallback)
{
    fake->route("GET", "/v2/user/streamKey", 200, R"({"streamKey":"rs-stream-key"})");
    fake->route("GET", "/v2/server/all", 200, R"([{"id":3,"rtmpUrl":"rtmp://r.example/live"}])");
    fake->route("GET", "/v2/user/ingest", 200, R"({"ingestId":3})");
    using Calls = QList<QPair<bool, int>>;
    using Request = std::function<void(KIVCdnRestream&, Calls&)>;
    const Request streamingInfo = [](KIVCdnRestream& client, Calls& calls) {
        client.requestStreamingInfo([&](bool ok, int code) { calls.append({ok, code}); });
    };
    const Request tokenCheck = [](KIVCdnRestream& client, Calls& calls) {
        client.checkTokenValid([&](bool ok, int code) { calls.append({ok, code}); });
    };
    const Request webChat = [](KIVCdnRestream& client, Calls& calls) {
        client.requestWebChatRoomUrl([&](bool ok, int code) { calls.append({ok, code}); });
    };
    const struct {
        const char* name;
        const char* heldPath;
        const char* replyPattern;
        Request outer;
        Request inner;
        QStringList paths;
        // What the first request's own reply left, read once both have answered.
        QString (*firstRead)(KIVCdnRestream&);
    } cases[] = {
        {"a token check during the profile fetch", "/v2/user/profile", R"({"id":1,"username":"%1"})", streamingInfo,
         tokenCheck, {"/v2/user/profile", "/v2/user/profile", "/v2/user/streamKey", "/v2/server/all", "/v2/user/ingest"},
         [](KIVCdnRestream& client) { return client.getUserName(); }},
        {"the web chat asked again during its fetch", "/v2/user/webchat/url", R"({"webchatUrl":"https://chat.example/%1"})",
         webChat, webChat, {"/v2/user/webchat/url", "/v2/user/webchat/url"},
         [](KIVCdnRestream& client) { return client.getWebchatUrl(0).section('/', -1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = fake->requests().size();
        std::atomic<int> served{0};
        const QString pattern = QString::fromLatin1(c.replyPattern);
        fake->respond("GET", c.heldPath, [&](const KivoHttpRequest&) {
            // The first request is answered late: its wait is still running when the second is made.
            const bool first = served++ == 0;
            if (first)
                std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            return KivoHttpAnswer{200, "application/json", pattern.arg(first ? "first" : "second").toUtf8()};
        });
        KIVCdnRestream client;
        Calls outer;
        Calls inner;
        QTimer secondOnceTheFirstArrived;
        QObject::connect(&secondOnceTheFirstArrived, &QTimer::timeout, [&] {
            if (served == 0)
                return;
            secondOnceTheFirstArrived.stop();
            c.inner(client, inner);
        });
        secondOnceTheFirstArrived.start(20);
        c.outer(client, outer);
        EXPECT_EQ(inner, (Calls{{true, KIVCdnRestream::kSuccess}}));
        EXPECT_EQ(outer, (Calls{{true, KIVCdnRestream::kSuccess}}));
        QStringList paths;
        for (const KivoHttpRequest& request : fake->requests().mid(before))
            paths << request.url.path();
        EXPECT_EQ(paths, c.paths);
        EXPECT_EQ(c.firstRead(client), "first") << "the first request's own reply";
    }
}

TEST_F(RestreamClientTest, TheChatSocketSubscribesAndFiresKeywords)
{
    KIVCdnRestream client;
    client.updateTokens("T", "R", [](bool, int) {});
    ASSERT_TRUE(waitUntil([&] { return chat->frames.size() == 1; }));
    EXPECT_EQ(chat->frames.first(), R"({ "action":"subscribe","token":"T","subscriptions":["user/stream", "user/chat"] })");

    client.onKeywordListUpdated({"gg", "GG", "win"});
    client.enableParseKeyword(true);
    QSignalSpy messages(&client, &KIVCdnRestream::messageDidUpdate);
    QSignalSpy keywords(&client, &KIVCdnRestream::keywordDetected);
    chat->send(QJsonObject{{"success", true}});
    chat->send(QJsonObject{{"subscription", "user/stream"}, {"payload", QJsonObject{}}});
    chat->send(chatEvent("1700", "viewer", "gg win"));
    chat->send(chatEvent("1700", "viewer", "gg win"));
    chat->send(chatEvent("1701", "viewer", "last"));
    ASSERT_TRUE(waitUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages.at(0).at(2).toString(), "gg win");
    EXPECT_EQ(messages.at(1).at(2).toString(), "last");
    ASSERT_EQ(keywords.size(), 2);
    EXPECT_EQ(keywords.at(0), QVariantList({"gg", 1}));
    EXPECT_EQ(keywords.at(1), QVariantList({"win", 1}));

    client.updateTokens("T2", "R", [](bool, int) {});
    ASSERT_TRUE(waitUntil([&] { return chat->frames.size() == 2 && chat->closeCodes.size() == 1; }));
    EXPECT_EQ(chat->closeCodes.first(), QWebSocketProtocol::CloseCodeNormal);
    EXPECT_TRUE(chat->frames.last().contains("\"token\":\"T2\""));
    chat->send(chatEvent("1700", "viewer", "gg win"));
    chat->send(chatEvent("1702", "viewer", "after"));
    ASSERT_TRUE(waitUntil([&] { return messages.size() == 3; }));
    EXPECT_EQ(messages.last().at(2).toString(), "after") << "a repeat is dropped after a reconnection too";
    expectLogHoldsNone({"\"token\":\"T\"", "\"token\":\"T2\""});
}

// A chat event far longer than any chat message is dropped unread and the ones after it still
// come; a message past what the socket takes closes the connection instead of gathering in memory.
TEST_F(RestreamClientTest, OversizedChatEventsAreDropped)
{
    KIVCdnRestream client;
    client.updateTokens("T", "R", [](bool, int) {});
    ASSERT_TRUE(waitUntil([&] { return chat->frames.size() == 1; }));
    QSignalSpy messages(&client, &KIVCdnRestream::messageDidUpdate);
    chat->send(chatEvent("1800", "viewer", QString(100 * 1024, QLatin1Char('a'))));
    chat->send(chatEvent("1801", "viewer", "small"));
    ASSERT_TRUE(waitUntil([&] { return messages.size() == 1; }));
    EXPECT_EQ(messages.first().at(2).toString(), "small");

    chat->send(chatEvent("1802", "viewer", QString(1024 * 1024, QLatin1Char('b'))));
    ASSERT_TRUE(waitUntil([&] { return chat->closeCodes.size() == 1; }));
    EXPECT_EQ(chat->closeCodes.first(), QWebSocketProtocol::CloseCodeTooMuchData);
    EXPECT_EQ(messages.size(), 1);
}

} // namespace
