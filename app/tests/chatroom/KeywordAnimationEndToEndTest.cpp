// Keyword animations the user's way: the real main window on the real engine, a Restream account
// whose chat socket is a loopback server, and snapshots of the canvas before and after a chat
// message holding a keyword.
#include "KivTestRegistry.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "capture/page/MainPage.h"
#include "chatroom/ChatKeywordEffects.h"
#include "chatroom/KeywordEffectParam.h"
#include "models/PlaybackListManager.h"
#include "support/AppTestEnvironment.h"
#include "support/TestAccounts.h"
#include "ui/KivGlShareContext.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"
#include "KivoFakeService.h"
#include "KivoTestCa.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <iostream>

#include <gtest/gtest.h>

namespace {

// The Restream chat on loopback wss: sends chat events to the last connection.
class ChatServer {
public:
    // The socket server is given the CA's configuration before it listens, so the first handshake
    // already presents a certificate this process trusts. Port 0 lets the system pick a free port,
    // which address() reads back, and a failed listen shows only through server.isListening().
    explicit ChatServer(const KivoTestCa& ca) : server(QStringLiteral("chat"), QWebSocketServer::SecureMode)
    {
        server.setSslConfiguration(ca.serverConfiguration());
        server.listen(QHostAddress::LocalHost, 0);
        // Accepted sockets are kept in order of arrival, while the text frames of all of them go
        // into one list. The test uses the first frame as its sign that the client has connected
        // and spoken.
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            QWebSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QWebSocket::textMessageReceived, [this](const QString& text) { frames << text; });
            sockets << socket;
        });
    }
    QString address() const { return QStringLiteral("wss://127.0.0.1:%1/v2/ws").arg(server.serverPort()); }
    // Needs at least one accepted connection, since last() on an empty list is undefined; callers
    // wait for a frame first. Text and time stamp sit in a nested payload, with the text inside an
    // array of contents.
    void say(const QString& timestamp, const QString& content)
    {
        const QJsonObject event{{"subscription", "user/chat"},
                                {"payload", QJsonObject{{"author", "viewer"},
                                                        {"timestamp", timestamp},
                                                        {"contents", QJsonArray{QJsonObject{{"content", content}}}}}}};
        sockets.last()->sendTextMessage(QString::fromUtf8(QJsonDocument(event).toJson()));
    }

    QWebSocketServer server;
    QList<QWebSocket*> sockets;
    QStringList frames;
};

// How many pixels of the region differ clearly from the canvas's black.
int litPixels(const QImage& image, const QRect& region)
{
    // Takes every second pixel both ways, so a region of 320 by 240 gives at most 160 * 120 =
    // 19200 samples.
    int lit = 0;
    for (int y = region.top(); y <= region.bottom(); y += 2) {
        for (int x = region.left(); x <= region.right(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            // The three channels are summed: (40, 40, 40) gives 120 and stays dark, (41, 40, 40)
            // gives 121 and counts. A null image yields black for every position, so a failed
            // snapshot counts as 0 lit pixels.
            lit += c.red() + c.green() + c.blue() > 120 ? 1 : 0;
        }
    }
    return lit;
}

// Members are built from the top down: the environment first, then the engine, then the CA. Both
// loopback servers are set up with that CA, so it is declared before them and outlives them.
class KeywordAnimationEndToEnd : public testing::Test {
protected:
    AppTestEnvironment env;
    const QString engineLog = KivTestEngine::start();
    KivoTestCa ca;
    std::unique_ptr<KivoFakeService> api;
    std::unique_ptr<ChatServer> chat;
    std::unique_ptr<MainWindow> window;
    QString snapshots;

    void SetUp() override
    {
        ASSERT_TRUE(ca.isValid());
        // Trust has to be in place before the window opens its first connection to either server,
        // or the TLS handshakes would fail.
        ca.trustInThisProcess();
        api = std::make_unique<KivoFakeService>(&ca);
        api->route("GET", "/v2/user/profile", 200, R"({"id":1,"username":"streamer","email":"s@example.test"})");
        chat = std::make_unique<ChatServer>(ca);
        ASSERT_TRUE(chat->server.isListening());
        env.useReturningUser();
        // All settings, the account and the snapshot folder are prepared before the window is
        // built, so that its start-up finds them. The sync() below puts the values on disk, where
        // another settings object can read them.
        QSettings common(env.settingsFile("common_setting"), QSettings::NativeFormat);
        common.setValue("chat_room_page_url", "about:blank");
        common.setValue("home_page_url", "about:blank");
        common.setValue(QLatin1String(KIVCdnSettings::RestreamApiHost.key), api->baseUrl());
        common.setValue(QLatin1String(KIVCdnSettings::RestreamChatSocket.key), chat->address());
        common.setValue("enable_filter_keywords", true);
        common.beginWriteArray("keywords", 1);
        common.setArrayIndex(0);
        common.setValue("text", "gg");
        common.setValue("video_effect", int(KeywordEffectParam::EffectFireworks));
        // Place 1 of the fireworks is the top-left one, which is why the test measures that corner
        // of the canvas.
        common.setValue("video_effect_position", 1);
        common.endArray();
        common.sync();
        // The closing slash matters: snapshot() appends the file name directly to this string.
        snapshots = env.root() + "/pictures/";
        PlaybackListManager* list = PlaybackListManager::getInstance();
        list->createPlaybckListFile();
        list->updateCurrentSnapshotPath(snapshots);
        TestAccounts::use({{"CdnType", 6}, {"Token", "rs-access"}, {"RefreshToken", "rs-refresh"}});
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 30000));
        if (page().getPreviewMode() != PREVIEW_MODE_MULTIPLE)
            page().changePreviewMode(PREVIEW_MODE_MULTIPLE);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page().getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 30000));
    }

    void TearDown() override
    {
        QFile log(engineLog);
        if (HasFailure() && log.open(QIODevice::ReadOnly))
            std::cerr << "the engine's last log lines:\n" << log.readAll().right(4000).toStdString() << '\n';
        // TearDown runs even when an assertion ended SetUp early, and page() dereferences the
        // window, so it may be missing here.
        if (window)
            page().stopPreview();
        // The window goes while both servers still exist, because they are members destroyed only
        // after TearDown.
        window.reset();
        qunsetenv("BREVANT_NOVA_TEST_ANSWERS");
    }

    MainPage& page() { return window->getMainPage(); }

    // Presses the snapshot button and waits until the folder holds one more PNG than before, then
    // loads the newest, since QDir::Time sorts the latest first. After 15 s without a new file it
    // returns a null image, which fails the callers' size check.
    QImage snapshot()
    {
        const int before = QDir(snapshots).entryList({"*.png"}, QDir::Files).size();
        window->findChild<QPushButton*>("btnSnapshot")->click();
        if (!QTest::qWaitFor([&] { return QDir(snapshots).entryList({"*.png"}, QDir::Files).size() > before; }, 15000))
            return {};
        const QStringList shots = QDir(snapshots).entryList({"*.png"}, QDir::Files, QDir::Time);
        return QImage(snapshots + shots.first());
    }
};

} // namespace

// The canvas runs in GL memory (it has its animation stage); resizing the main window, as the
// chat panel's width step does, must leave it giving frames.
TEST_F(KeywordAnimationEndToEnd, AKeywordInTheChatPlaysItsAnimationAtItsPlace)
{
    const QRect topLeft(0, 0, 320, 240);
    const QImage before = snapshot();
    ASSERT_EQ(before.size(), QSize(1280, 720));
    const int litBefore = litPixels(before, topLeft);
    window->resize(window->width() + 1, window->height());
    QTest::qWait(300);
    ASSERT_EQ(snapshot().size(), QSize(1280, 720)) << "the canvas runs on after a resize of the window";

    page().showChatRoom(true);
    // Waiting for a frame also guarantees that say() has a socket to send on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chat->frames.isEmpty(); }, 15000)) << "the chat socket subscribed";
    ASSERT_EQ(snapshot().size(), QSize(1280, 720)) << "the canvas runs on with the chat panel open";
    chat->say("1700", "gg well played");
    KeywordAnimations& animations = page().chatKeywords().animations();
    ASSERT_TRUE(QTest::qWaitFor([&] { return animations.runningCount("gg") == 1; }, 5000));
    // Snapshots while the animation plays, and for 2 s at least: one of them shows the fireworks in
    // the top-left part.
    QElapsedTimer played;
    played.start();
    int litDuring = 0;
    // Ends as soon as more than 50 extra samples are lit: with 200 lit before, 251 is enough.
    // Otherwise it goes on while the animation runs or 2 s have not passed, with 30 s as the limit
    // checked between snapshots.
    while (litDuring <= litBefore + 50 && (animations.runningCount("gg") == 1 || played.elapsed() < 2000)
           && played.elapsed() < 30000) {
        litDuring = litPixels(snapshot(), topLeft);
    }
    EXPECT_GT(litDuring, litBefore + 50) << "the fireworks show in the top-left part";

    // Played to its end, the animation leaves the graph.
    ASSERT_TRUE(QTest::qWaitFor([&] { return animations.runningEffects().isEmpty(); }, 15000));
    // The stored keyword is "gg", so the upper-case message must not match.
    chat->say("1701", "GG");
    // There is no event to wait for when nothing happens, so the test allows a fixed second for a
    // wrong start to show.
    QTest::qWait(1000);
    EXPECT_TRUE(animations.runningEffects().isEmpty()) << "another case plays nothing";
}

// The main window's chat view needs its browser flags and shared GL contexts before the
// application object exists; the canvas needs the X display and the project's plug-ins.
int main(int argc, char** argv)
{
    // Qt reads these variables while the application object starts, so they are set first; the
    // last argument 1 overwrites values inherited from the shell.
    setenv("QT_NO_GLIB", "1", 1);
    setenv("QT_QPA_PLATFORM", getenv("DISPLAY") ? "xcb" : "offscreen", 1);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 1);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    KivTestRegistry::use(KIV_TEST_GST_PLUGIN_PATH, KIV_TEST_GST_REGISTRY);
    // The sharing of GL contexts is prepared in two halves: reserve() before the application
    // object and adopt() once it exists. Swapping either with the constructor breaks that order.
    KivGlShareContext::reserve();
    QApplication app(argc, argv);
    KivGlShareContext::adopt(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
