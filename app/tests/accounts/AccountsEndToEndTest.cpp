#include "KeyringSession.h"
#include "KivTestEngine.h"
#include "accounts/CdnStreamingManager.h"
#include "foundation/MainWindow.h"
#include "graph/KivGstPipGraph.h"
#include "media/KivEngineMediaGraph.h"
#include "media/KivMediaGraphFactory.h"
#include "support/AppTestEnvironment.h"
#include "support/RtmpTestServer.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

const char* const kKey = "e2e-Key-31";

QStringList* gLog = nullptr;
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (gLog)
        gLog->append(message);
}

// The canvas graph of the engine without a preview sink: the stream needs no window of its own.
class PreviewlessCanvasFactory : public KivEngineMediaGraphFactory {
public:
    KivMediaGraph* createCanvasGraph(const QSize& size, bool) override
    {
        return new KivEngineMediaGraph(new ZuririVEV::Graph::KivGstPipGraph(size, false));
    }
};

// A private home whose keyring and cdn_streaming hold three accounts, the custom one selected.
class AccountsEndToEnd : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    KeyringSession keyring;
    PublishListener listener;
    RtmpServer nginx{freeLoopbackPort(), listener.serverPort()};
    QStringList log;
    CdnStreamingManager* store = CdnStreamingManager::getInstance();

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(keyring.running()) << "gnome-keyring-daemon did not start";
        if (!nginx.started())
            GTEST_SKIP() << "nginx with the RTMP module is not available";
        qputenv("DBUS_SESSION_BUS_ADDRESS", keyring.busAddress().toLocal8Bit());
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept");
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_first_run", false);
        gLog = &log;
        qInstallMessageHandler(collect);
    }
    void TearDown() override
    {
        qInstallMessageHandler(nullptr);
        gLog = nullptr;
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    void select(const QString& account)
    {
        store->insertCdnLoginGroupKey(account);
        store->updateCurrentLoginCdnIndex(int(store->getCdnLoginGroupKeyList().size()) - 1);
    }

    QString customAccount;
    void storeAccounts()
    {
        select(store->createYoutubeLoginInfo("alice", "rtmp://127.0.0.1:1/live2", "yk-1", "yt-1"));
        customAccount = store->createCustomLoginInfo(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.port), kKey);
        select(customAccount);
        store->updateCustomCdnInfo("studio", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.port), kKey);
        store->insertCustomCdnSQ({"Small", "flv", "640x360", "1.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"});
        store->updateCurrentCdnSQIndex(3);
        select(store->createTwitchLoginInfo("tw", "rtmp://127.0.0.1:1/app/", "tk-1", "tt-1"));
        store->updateCurrentLoginCdnIndex(1);
        ASSERT_TRUE(store->backupStreamingProfile());
    }
};

} // namespace

TEST_F(AccountsEndToEnd, TheStoredAccountsAreListedAndTheSelectedOneStreamsUnderItsKeyringKey)
{
    storeAccounts();
    ASSERT_EQ(keyring.lookup(customAccount, "StreamKey"), kKey);

    auto window = std::make_unique<MainWindow>();
    window->getMainPage().setGraphFactory(std::make_unique<PreviewlessCanvasFactory>());
    window->resize(1300, 950);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 20000));

    auto* combo = window->findChild<QComboBox*>("cbCdnSelect");
    ASSERT_NE(combo, nullptr);
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names.append(combo->itemText(i));
    EXPECT_EQ(names, QStringList({"Youtube-alice", "Custom-studio", "Twitch-tw"}));
    EXPECT_EQ(combo->currentIndex(), 1);
    // KIV_ACCOUNTS_SHOT=<file.png> keeps what the user sees, for a reader of the test.
    if (const QString shot = qEnvironmentVariable("KIV_ACCOUNTS_SHOT"); !shot.isEmpty())
        window->grab().save(shot);

    MainPage& page = window->getMainPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 20000));
    int encoderId = -1;
    int sinkId = -1;
    ASSERT_TRUE(page.addStream(encoderId, sinkId)) << KivTestEngine::logText().right(4000).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listener.bodies.isEmpty(); }, 30000))
        << KivTestEngine::logText().right(4000).toStdString();
    ASSERT_FALSE(listener.bodies.isEmpty());
    EXPECT_TRUE(listener.bodies.first().contains(QStringLiteral("name=") + kKey + "&"))
        << listener.bodies.first().toStdString();
    window->close();
    window.reset();

    const QByteArray backup = AppTestEnvironment::readFile(env.settingsFile("cdn_streaming_backup"));
    ASSERT_FALSE(backup.isEmpty());
    EXPECT_FALSE(backup.contains(kKey));
    EXPECT_FALSE(AppTestEnvironment::readFile(env.settingsFile("cdn_streaming")).contains(kKey));
    EXPECT_FALSE(QFile::exists(env.settingsFile("cdn_streaming_secrets"))) << "the keyring keeps the secrets";
    for (const QString& line : log)
        EXPECT_FALSE(line.contains(kKey)) << line.toStdString();
    EXPECT_FALSE(KivTestEngine::logText().contains(kKey));
}
