/*
 * Drives the real main window through the life of streaming accounts: listing, adding, cancelling,
 * signing in, streaming, measuring bandwidth and removing. The fixture gives each test a home of
 * its own, a keyring, an nginx RTMP server and a listener that receives nginx's publish requests,
 * while web services are replaced by a local fake whose address is written into the common
 * settings. Dialogs run modally, so a test first arms whenShown() and only then clicks the button
 * that opens the dialog. Results are read from several sides: the window's widgets, the account
 * store, the settings files, the keyring, the publish requests and the logs.
 */
#include "KeyringSession.h"
#include "SignInFixture.h"
#include "KivTestEngine.h"
#include "accounts/store/CdnStreamingManager.h"
#include "accounts/dialogs/DialogCdn.h"
#include "accounts/dialogs/DialogCdnCustomEdit.h"
#include "accounts/signin/DialogCdnLogin.h"
#include "accounts/clients/KIVCdnClient.h"
#include "accounts/dialogs/DialogCdnTwitchEdit.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "foundation/SettingFiles.h"

#include "KivoFakeService.h"
#include "capture/page/MainPage.h"
#include "window/MainWindow.h"
#include "graph/variants/KivGstPipGraph.h"
#include "media/KivEngineMediaGraph.h"
#include "media/KivMediaGraphFactory.h"
#include "support/AppTestEnvironment.h"
#include "support/RtmpTestServer.h"
#include "support/XdoTool.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <memory>

namespace {

// The stream key of the stored custom account. The first test expects it in the keyring and in the
// publish request, and expects not to find it in the settings files or the logs.
const char* const kKey = "e2e-Key-31";

// Qt's message handler is a plain function and cannot capture the fixture, so this pointer leads
// it to the running test's log. It is null outside SetUp() and TearDown(), and messages are then
// dropped.
QStringList* gLog = nullptr;
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (gLog)
        gLog->append(message);
}

// The canvas graph of the engine without a preview sink: the stream needs no window of its own.
class PreviewlessCanvasFactory : public KivEngineMediaGraphFactory {
public:
    // The flag passed by the caller is ignored: the graph is built with false whatever was asked
    // for.
    KivMediaGraph* createCanvasGraph(const QSize& size, bool) override
    {
        return new KivEngineMediaGraph(new ZuririVEV::Graph::KivGstPipGraph(size, false));
    }
};

// Acts once on the first shown top-level dialog of class T, polling for it; gives up after 20 s.
template <typename T>
void whenShown(std::function<void(T*)> act)
{
    // The timer also fires inside the event loop of a modal dialog, which is how act can reach a
    // dialog while the click that opened it has not yet returned. Whatever act captures by
    // reference must live until it has run or the polling has ended.
    auto* poll = new QTimer;
    // The count sits behind a shared pointer because the lambda's own captures are const.
    auto rounds = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, rounds, act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<T*>(widget); dialog && dialog->isVisible()) {
                // The polling stops before act runs, since act may enter another event loop in
                // which a live timer would find the dialog again. The timer is deleted later
                // because this code runs in its own signal.
                poll->stop();
                poll->deleteLater();
                act(dialog);
                return;
            }
        }
        // 400 rounds of 50 ms make the 20 s. Giving up is silent, so a caller that needs the
        // dialog must set a flag in act and check it.
        if (++*rounds > 400) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(50);
}

// The largest recording nginx keeps under the folder, or an empty path.
QString largestRecording(const QString& folder)
{
    QString best;
    // Starting at 0 with a strict comparison means that empty files never count, so a recording
    // that has just been created still gives an empty path.
    qint64 bestSize = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo info(it.next());
        if (info.size() > bestSize) {
            bestSize = info.size();
            best = info.filePath();
        }
    }
    return best;
}

// The codec names ffprobe finds in the file, one per stream.
QStringList probedCodecs(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", path});
    // A probe that cannot start or does not finish in time gives an empty list, so a caller
    // looking for a codec fails instead of passing. Otherwise the output holds one bare name a
    // line: "h264\naac\n" becomes {"h264", "aac"}, the empty part after the last newline being
    // skipped.
    if (!probe.waitForFinished(20000))
        return {};
    return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A private home whose keyring and cdn_streaming hold three accounts, the custom one selected.
class AccountsEndToEnd : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    KeyringSession keyring;
    // Must stay declared before nginx, whose initializer asks this listener for its port: members
    // are built in the order of their declaration.
    PublishListener listener;
    RtmpServer nginx{freeLoopbackPort(), listener.serverPort()};
    QStringList log;
    CdnStreamingManager* store = CdnStreamingManager::getInstance();

    // A missing X display or RTMP module skips the test, while a keyring that does not start fails
    // it. GoogleTest calls TearDown() in these cases too, so TearDown() must cope with a setup
    // that stopped halfway.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(keyring.running()) << "gnome-keyring-daemon did not start";
        if (!nginx.started())
            GTEST_SKIP() << "nginx with the RTMP module is not available";
        // Points the process at the session bus of the private keyring, so that keyring calls go
        // there and not to the desktop's own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", keyring.busAddress().toLocal8Bit());
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept");
        // The temporary QSettings writes its value out when it is destroyed at the end of this
        // statement, so the setting is in place before a test opens a window.
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("is_first_run", false);
        // The list is attached before the handler is installed, because collect() drops messages
        // while the pointer is null.
        gLog = &log;
        qInstallMessageHandler(collect);
    }
    void TearDown() override
    {
        // The handler goes first, so that nothing is appended to the log while the loop below
        // walks through it. After that the pointer can be cleared before the fixture's list is
        // destroyed.
        qInstallMessageHandler(nullptr);
        // The program's last words help whoever reads a failure.
        if (HasFailure())
            for (qsizetype i = qMax<qsizetype>(0, log.size() - 150); i < log.size(); ++i)
                std::cerr << log.at(i).toStdString() << '\n';
        gLog = nullptr;
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // The main window as the user sees it, its canvas without a preview of its own.
    static std::unique_ptr<MainWindow> openWindow()
    {
        auto window = std::make_unique<MainWindow>();
        // The factory is replaced before the window is shown. A test that builds its window by
        // hand must do the same.
        window->getMainPage().setGraphFactory(std::make_unique<PreviewlessCanvasFactory>());
        window->resize(1300, 950);
        window->show();
        return window;
    }

    void select(const QString& account)
    {
        // Selects the last entry of the list, which relies on the account just inserted standing
        // at the end.
        store->insertCdnLoginGroupKey(account);
        store->updateCurrentLoginCdnIndex(int(store->getCdnLoginGroupKeyList().size()) - 1);
    }

    // Filled by storeAccounts() and empty before it; the keyring files the account's stream key
    // under this name.
    QString customAccount;
    void storeAccounts()
    {
        // The YouTube and Twitch accounts point at loopback port 1 and not at nginx, so a publish
        // request that reaches the listener speaks for the custom account.
        select(store->createYoutubeLoginInfo("alice", "rtmp://127.0.0.1:1/live2", "yk-1", "yt-1"));
        customAccount = store->createCustomLoginInfo(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.port), kKey);
        select(customAccount);
        // This call and the two after it name no account and work on the selected one, so they
        // have to stand between the selection of the custom account and that of the Twitch
        // account.
        store->updateCustomCdnInfo("studio", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.port), kKey);
        store->insertCustomCdnSQ({"Small", "flv", "640x360", "1.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"});
        store->updateCurrentCdnSQIndex(3);
        select(store->createTwitchLoginInfo("tw", "rtmp://127.0.0.1:1/app/", "tk-1", "tt-1"));
        // Storing the Twitch account has selected it. The list is now YouTube 0, custom 1, Twitch
        // 2, so index 1 brings the custom account back.
        store->updateCurrentLoginCdnIndex(1);
        // Taken last, so that the backup is made with all three accounts stored. An ASSERT in a
        // helper ends only the helper, and the test itself goes on.
        ASSERT_TRUE(store->backupStreamingProfile());
    }
};

} // namespace

TEST_F(AccountsEndToEnd, TheStoredAccountsAreListedAndTheSelectedOneStreamsUnderItsKeyringKey)
{
    storeAccounts();
    ASSERT_EQ(keyring.lookup(customAccount, "StreamKey"), kKey);

    auto window = openWindow();
    // qWaitFor() keeps the event loop running, which the window needs to finish its start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 20000));

    auto* combo = window->findChild<QComboBox*>("cbCdnSelect");
    ASSERT_NE(combo, nullptr);
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names.append(combo->itemText(i));
    // The labels join platform and account name, in the order in which storeAccounts() inserted
    // them.
    EXPECT_EQ(names, QStringList({"Youtube-alice", "Custom-studio", "Twitch-tw"}));
    EXPECT_EQ(combo->currentIndex(), 1);
    // KIV_ACCOUNTS_SHOT=<file.png> keeps what the user sees, for a reader of the test.
    if (const QString shot = qEnvironmentVariable("KIV_ACCOUNTS_SHOT"); !shot.isEmpty())
        window->grab().save(shot);

    MainPage& page = window->getMainPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 20000));
    // addStream() starts the stream directly, without the stream button. The test checks only its
    // return value and does not use the two ids afterwards.
    int encoderId = -1;
    int sinkId = -1;
    ASSERT_TRUE(page.addStream(encoderId, sinkId)) << KivTestEngine::logText().right(4000).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listener.bodies.isEmpty(); }, 30000))
        << KivTestEngine::logText().right(4000).toStdString();
    // The wait above only records a failure, so this check keeps first() from being called on an
    // empty list.
    ASSERT_FALSE(listener.bodies.isEmpty());
    // The closing "&" pins the whole value: a request with "name=e2e-Key-312&" would not match.
    EXPECT_TRUE(listener.bodies.first().contains(QStringLiteral("name=") + kKey + "&"))
        << listener.bodies.first().toStdString();
    // The window is destroyed before the files and logs are read, so that what it writes while
    // closing is checked as well.
    window->close();
    window.reset();

    const QByteArray backup = AppTestEnvironment::readFile(env.settingsFile("cdn_streaming_backup"));
    // A missing or empty backup would pass the next check without proving anything.
    ASSERT_FALSE(backup.isEmpty());
    EXPECT_FALSE(backup.contains(kKey));
    EXPECT_FALSE(AppTestEnvironment::readFile(env.settingsFile("cdn_streaming")).contains(kKey));
    EXPECT_FALSE(QFile::exists(env.settingsFile("cdn_streaming_secrets"))) << "the keyring keeps the secrets";
    for (const QString& line : log)
        EXPECT_FALSE(line.contains(kKey)) << line.toStdString();
    // The media engine keeps a log apart from Qt's messages, so both are searched.
    EXPECT_FALSE(KivTestEngine::logText().contains(kKey));
}

// The user's road: the add-account button, a custom server typed into the picker, a name in the
// edit dialog; the account streams to nginx, is removed, and a restart no longer lists it.
TEST_F(AccountsEndToEnd, ACustomServerAddedByTheUserStreamsAndIsGoneAfterRemovalAndRestart)
{
    const char* const key = "user-Key-57";
    // This replaces the whole text set in SetUp(), so the "faq" answer has to be repeated beside
    // the ones for the removal.
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept;cdn-remove=btnLogoutConfirm;cdn-signout-unconfirmed=accept");
    const QString url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.port);
    auto window = openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 20000));
    MainPage& page = window->getMainPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 20000));

    bool pickerSeen = false;
    bool editSeen = false;
    // Both polls are armed before the add button is clicked, because the picker leads on to the
    // edit dialog and the test gets no turn between them.
    whenShown<DialogCdn>([&](DialogCdn* picker) {
        pickerSeen = true;
        QTest::keyClicks(picker->findChild<QLineEdit*>("edCdnServerUrl"), url);
        QTest::keyClicks(picker->findChild<QLineEdit*>("edCdnStreamingKey"), key);
        picker->findChild<QPushButton*>("btnCdnLogin")->click();
    });
    whenShown<DialogCdnCustomEdit>([&](DialogCdnCustomEdit* edit) {
        editSeen = true;
        auto* name = edit->findChild<QLineEdit*>("edCustomUserName");
        // Typed keys are added to whatever the field already holds, so it is emptied to leave
        // exactly "studio".
        name->clear();
        QTest::keyClicks(name, "studio");
        edit->findChild<QPushButton*>("btnCustomConfirm")->click();
    });
    auto* add = window->findChild<QPushButton*>("btnAddCdn");
    ASSERT_NE(add, nullptr);
    add->click();
    // The condition is evaluated on the same thread as the callback, so it cannot see the flag
    // before the name has been typed and confirmed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editSeen; }, 20000)) << "picker shown: " << pickerSeen;

    auto* combo = window->findChild<QComboBox*>("cbCdnSelect");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Custom-studio"));
    // The account's own group in cdn_streaming: the only one of this fresh home.
    QStringList groups;
    // childGroups() returns a list of its own, which outlives the temporary QSettings in the loop
    // header.
    for (const QString& group : QSettings(env.settingsFile("cdn_streaming"), QSettings::NativeFormat).childGroups())
        if (group.startsWith(QLatin1String("CdnGroup_")))
            groups << group;
    // The account's name is made by the program and not known to the test. With exactly one group
    // in the file, that group must be the account, and its name serves for the keyring lookups
    // here and after the removal.
    ASSERT_EQ(groups.size(), 1) << groups.join(',').toStdString();
    const QString account = groups.first();
    EXPECT_EQ(keyring.lookup(account, "StreamKey"), key);
    EXPECT_FALSE(AppTestEnvironment::readFile(env.settingsFile("cdn_streaming")).contains(key));

    auto* stream = window->findChild<QPushButton*>("btnStream");
    ASSERT_NE(stream, nullptr);
    // click() on a disabled button does nothing, so the test waits for the button before each
    // press.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stream->isEnabled(); }, 10000));
    stream->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listener.bodies.isEmpty(); }, 30000))
        << KivTestEngine::logText().right(4000).toStdString();
    EXPECT_TRUE(listener.bodies.first().contains(QStringLiteral("name=") + key + "&")) << listener.bodies.first().toStdString();
    // Some seconds of stream in nginx's recording, then the stream ends by its button.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(largestRecording(nginx.recordDir())).size() > 100000; }, 30000));
    // The same button starts and stops the stream, so this second press ends it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stream->isEnabled(); }, 10000));
    stream->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.isStreaming(); }, 20000));
    // The recording is probed only after the stream has stopped, when the server is no longer
    // being fed. This shows that real video arrived and not just a publish request.
    EXPECT_TRUE(probedCodecs(largestRecording(nginx.recordDir())).contains(QStringLiteral("h264")))
        << largestRecording(nginx.recordDir()).toStdString();

    auto* remove = window->findChild<QPushButton*>("btnRemoveCdn");
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return remove->isEnabled(); }, 10000));
    // The confirmation that follows is answered by the "cdn-remove" entry set at the start of the
    // test.
    remove->click();
    // The button's slot runs from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo->findText(QStringLiteral("Custom-studio")) == -1; }, 10000));
    EXPECT_EQ(combo->findText(QStringLiteral("Custom-studio")), -1);
    window->close();
    window.reset();

    // The restart is a second window in the same process; the store is a single shared object and
    // stays the same one.
    auto again = std::make_unique<MainWindow>();
    again->getMainPage().setGraphFactory(std::make_unique<PreviewlessCanvasFactory>());
    again->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !again->isStarting(); }, 20000));
    auto* listed = again->findChild<QComboBox*>("cbCdnSelect");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->findText(QStringLiteral("Custom-studio")), -1);
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    // The lookup uses the name saved before the removal, as the settings no longer list the
    // account.
    EXPECT_TRUE(keyring.lookup(account, "StreamKey").isEmpty()) << "the key leaves the keyring with its account";
    again->close();
    again.reset();
    // Searched after both windows are gone, so that messages from the removal and the closing are
    // covered.
    for (const QString& line : log)
        EXPECT_FALSE(line.contains(key)) << line.toStdString();
    EXPECT_FALSE(KivTestEngine::logText().contains(key));
}

// The user fills in a new custom server and presses Cancel in the edit dialog that follows: the
// destination list, the settings and the keyring keep nothing of it, before and after a restart.
TEST_F(AccountsEndToEnd, CancelInTheEditDialogOfANewCustomServerKeepsNothing)
{
    const char* const key = "cancelled-Key-83";
    const QString url = QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.port);
    auto window = openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->getMainPage().getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 20000));
    auto* combo = window->findChild<QComboBox*>("cbCdnSelect");
    ASSERT_NE(combo, nullptr);
    // The count before the dialog is the yardstick for the one after Cancel, so the test does not
    // depend on what an empty list shows.
    const int listedBefore = combo->count();

    whenShown<DialogCdn>([&](DialogCdn* picker) {
        QTest::keyClicks(picker->findChild<QLineEdit*>("edCdnServerUrl"), url);
        QTest::keyClicks(picker->findChild<QLineEdit*>("edCdnStreamingKey"), key);
        picker->findChild<QPushButton*>("btnCdnLogin")->click();
    });
    QString account;
    bool cancelClicked = false;
    whenShown<DialogCdnCustomEdit>([&](DialogCdnCustomEdit* edit) {
        // Read while the edit dialog is open, the moment at which the account is stored. value(0)
        // gives an empty name on an empty list, which the test checks later.
        account = store->getCdnLoginGroupKeyList().value(0);
        auto* cancel = edit->findChild<QPushButton*>("btntCustomCancel");
        // The click goes through the X server at the button's place on the screen and not through
        // click(), so the button must be visible there. A missing button leaves the flag false.
        cancelClicked = cancel && XdoTool::clickAt(cancel->mapToGlobal(cancel->rect().center()));
    });
    window->findChild<QPushButton*>("btnAddCdn")->click();
    // A click sent through the X server arrives some time after clickAt() returns, so the wait
    // also asks for the last modal dialog to be gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancelClicked && !QApplication::activeModalWidget(); }, 30000))
        << "Cancel clicked: " << cancelClicked;
    // Without a name the checks below would pass trivially, since no group and no keyring entry
    // has an empty one.
    ASSERT_FALSE(account.isEmpty()) << "the edit dialog is shown for an account already stored";

    EXPECT_EQ(combo->count(), listedBefore);
    EXPECT_EQ(combo->findText(QStringLiteral("Custom"), Qt::MatchStartsWith), -1);
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    EXPECT_FALSE(QSettings(env.settingsFile("cdn_streaming"), QSettings::NativeFormat).childGroups().contains(account));
    EXPECT_TRUE(keyring.lookup(account, "StreamKey").isEmpty()) << "no key is kept for the cancelled server";
    EXPECT_FALSE(AppTestEnvironment::readFile(env.settingsFile("cdn_streaming")).contains(key));
    window->close();
    window.reset();

    // A second window rebuilds its destination list, which shows whether anything of the cancelled
    // server comes back.
    auto again = openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !again->isStarting(); }, 20000));
    auto* listed = again->findChild<QComboBox*>("cbCdnSelect");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->findText(QStringLiteral("Custom"), Qt::MatchStartsWith), -1);
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    again->close();
    again.reset();
    for (const QString& line : log)
        EXPECT_FALSE(line.contains(key)) << line.toStdString();
}

// The user picks YouTube while its site answers 503: the network message shows and nothing is
// stored. At 200 the page goes on to the YouTube sign-in, which the user abandons in its wait.
TEST_F(AccountsEndToEnd, YoutubePickedWhileItsSiteFailsShowsTheNetworkMessageThenSignsInWhenItAnswers)
{
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept;cdn-network-error=accept");
    KivoFakeService site;
    ASSERT_TRUE(site.isListening());
    site.route("GET", "/", 503, "<html></html>");
    QSettings common(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat);
    common.setValue(QLatin1String(KIVCdnSettings::YoutubeAccountsHost.key), site.baseUrl());
    // sync() writes the fake host out at once, so that the window's code finds it when it checks
    // the site.
    common.sync();
    // Stands for the user's browser: the sign-in page is recorded, never opened.
    struct RecordingBrowser {
        QList<QUrl> opened;
        RecordingBrowser()
        {
            KIVCdnClient::setBrowserOpener([this](const QUrl& url) {
                opened.append(url);
                return true;
            });
        }
        // Runs on every way out of the test, a failed ASSERT included. The installed function
        // holds a pointer to this object and must not outlive it.
        ~RecordingBrowser() { KIVCdnClient::setBrowserOpener({}); }
    } browser;
    const QList<QUrl>& opened = browser.opened;

    auto window = openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 20000));
    auto* add = window->findChild<QPushButton*>("btnAddCdn");
    ASSERT_NE(add, nullptr);
    // Arms the poll first and clicks second, as the picker is modal. It is used twice, once for
    // each answer of the site.
    const auto pickYoutube = [&] {
        whenShown<DialogCdn>([](DialogCdn* picker) {
            picker->findChild<QPushButton*>("btnYoutube")->click();
            picker->findChild<QPushButton*>("btnCdnLogin")->click();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return add->isEnabled(); }, 10000));
        add->click();
    };
    const auto storedGroups = [&] {
        QStringList groups;
        for (const QString& group : QSettings(env.settingsFile("cdn_streaming"), QSettings::NativeFormat).childGroups())
            if (group.startsWith(QLatin1String("CdnGroup_")))
                groups << group;
        return groups;
    };

    pickYoutube();
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.filter("test answers: cdn-network-error shown").size() == 1; }, 20000))
        << "the network message shows";
    EXPECT_TRUE(QTest::qWaitFor([&] { return add->isEnabled(); }, 10000)) << "the add button comes back";
    EXPECT_TRUE(log.filter("Next is Youtube").isEmpty());
    // One request in all means that the program asked for the site's front page and went no
    // further after the 503.
    ASSERT_EQ(site.requests().size(), 1);
    EXPECT_EQ(site.requests().first().header("User-Agent"), "ZoVevOrevavi 1.0");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    EXPECT_TRUE(storedGroups().isEmpty());

    // From here on the same path answers 200, so the second attempt gets past the check that
    // stopped the first.
    site.route("GET", "/", 200, "<html></html>");
    bool waitSeen = false;
    whenShown<DialogCdnLogin>([&](DialogCdnLogin* wait) {
        waitSeen = true;
        wait->findChild<QPushButton*>("btnCancel")->click();
    });
    pickYoutube();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waitSeen; }, 20000)) << "the sign-in wait shows";
    EXPECT_EQ(log.filter("Next is Youtube").size(), 1) << "the page got result 1";
    ASSERT_EQ(opened.size(), 1);
    // The query differs from run to run, as it carries the sign-in's state, so only the part
    // before it is compared.
    EXPECT_EQ(opened.first().toString(QUrl::RemoveQuery), site.baseUrl() + "/o/oauth2/auth");
    EXPECT_TRUE(QTest::qWaitFor([&] { return add->isEnabled(); }, 10000)) << "an abandoned sign-in gives the button back";
    // The log spans both attempts, so a count that is still 1 means that the second one showed no
    // network message.
    EXPECT_EQ(log.filter("test answers: cdn-network-error shown").size(), 1);
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    EXPECT_TRUE(storedGroups().isEmpty());
    window->close();
    window.reset();
}

// A sign-in the platform ends without an account says so with the sign-in failure message and
// keeps nothing: a YouTube token reply without a token, a Facebook relay without a request id.
TEST_F(AccountsEndToEnd, ASignInThatBringsNoAccountSaysSoAndKeepsNothing)
{
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept;cdn-login-fail=accept");
    KivoFakeService site;
    ASSERT_TRUE(site.isListening());
    site.route("GET", "/", 200, "<html></html>");
    // The reply is a successful one but has no access token, so the failure has to be noticed from
    // its content and not from the HTTP status.
    site.route("POST", "/oauth2/v4/token", 200, R"({"token_type":"Bearer"})");
    site.route("POST", "/api/v2/kiv/authentication/request/id/", 200, R"({"status":"ok"})");
    QSettings common(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat);
    // All four hosts lead to the one fake service, which tells the requests apart by their paths.
    for (const KIVCdnSettings::Entry& host : {KIVCdnSettings::YoutubeAccountsHost, KIVCdnSettings::YoutubeApiHost,
                                              KIVCdnSettings::FacebookRelayHost, KIVCdnSettings::FacebookSite})
        common.setValue(QLatin1String(host.key), site.baseUrl());
    common.sync();
    FakeBrowser browser;
    // Gives the YouTube sign-in a code, so that it gets as far as the token request. The check
    // after the loop confirms that this happened once.
    browser.answer = QStringLiteral("code=yt-code-3");

    auto window = openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 20000));
    auto* add = window->findChild<QPushButton*>("btnAddCdn");
    ASSERT_NE(add, nullptr);
    const struct {
        const char* button;
        // The count runs on over the cases: YouTube opens one page, and Facebook, stopped before
        // its page, leaves it at 1.
        int pagesOpened; // the sign-in pages opened so far
    } cases[] = {{"btnYoutube", 1}, {"btnFacebook", 1}};
    // The log keeps the messages of earlier cases, so the expected number grows: 1 after YouTube,
    // 2 after Facebook.
    int told = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const QString button = QString::fromLatin1(c.button);
        // The button's name is captured by value because the poll may still be running when this
        // round of the loop is over.
        whenShown<DialogCdn>([button](DialogCdn* picker) {
            picker->findChild<QPushButton*>(button)->click();
            picker->findChild<QPushButton*>("btnCdnLogin")->click();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return add->isEnabled(); }, 10000));
        add->click();
        ++told;
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.filter("test answers: cdn-login-fail shown").size() == told; }, 30000))
            << "the sign-in failure message shows";
        EXPECT_TRUE(QTest::qWaitFor([&] { return add->isEnabled(); }, 10000));
        EXPECT_EQ(browser.opened.size(), c.pagesOpened) << "no sign-in page without a request id";
        EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    }
    EXPECT_EQ(site.requestsTo("/oauth2/v4/token").size(), 1);
    window->close();
    window.reset();
}

// Escape on the Login box, the user's other way to close it, ends the sign-in like Cancel: "+" comes
// back and a redirect that arrives later finds nobody listening and signs nobody in.
TEST_F(AccountsEndToEnd, EscapeOnTheLoginBoxEndsTheSignIn)
{
    KivoFakeService site;
    ASSERT_TRUE(site.isListening());
    site.route("GET", "/", 200, "<html></html>");
    // The token request would succeed if it were made, so a late code that was accepted would show
    // up as a request here.
    site.route("POST", "/oauth2/v4/token", 200, R"({"access_token":"late-access","refresh_token":"late-refresh"})");
    QSettings common(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat);
    for (const KIVCdnSettings::Entry& host : {KIVCdnSettings::YoutubeAccountsHost, KIVCdnSettings::YoutubeApiHost})
        common.setValue(QLatin1String(host.key), site.baseUrl());
    common.sync();
    QList<QUrl> opened;
    KIVCdnClient::setBrowserOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });

    auto window = openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 20000));
    auto* add = window->findChild<QPushButton*>("btnAddCdn");
    ASSERT_NE(add, nullptr);
    whenShown<DialogCdn>([](DialogCdn* picker) {
        picker->findChild<QPushButton*>("btnYoutube")->click();
        picker->findChild<QPushButton*>("btnCdnLogin")->click();
    });
    bool escaped = false;
    whenShown<DialogCdnLogin>([&](DialogCdnLogin* wait) {
        QTest::keyClick(wait, Qt::Key_Escape);
        escaped = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return add->isEnabled(); }, 10000));
    add->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return escaped; }, 20000)) << "the sign-in wait shows";
    EXPECT_TRUE(QTest::qWaitFor([&] { return add->isEnabled(); }, 10000)) << "the sign-in ended with the box";
    ASSERT_EQ(opened.size(), 1);

    // The state is itself the URL on which the sign-in listened, so it gives both the port and the
    // path for the late redirect.
    const QString state = QUrlQuery(opened.first()).queryItemValue("state", QUrl::FullyDecoded);
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, quint16(QUrl(state).port()));
    // A refused connection is a good outcome as well, as nobody listens any more. The reply is
    // checked only if something still accepts.
    if (late.waitForConnected(5000)) {
        late.write("GET /" + state.section('/', 3).toLatin1() + "?code=late-code&state=" + QUrl::toPercentEncoding(state) +
                   " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        (void)QTest::qWaitFor([&] { return late.state() != QAbstractSocket::ConnectedState; }, 10000);
        EXPECT_FALSE(late.readAll().startsWith("HTTP/1.1 200")) << "the late redirect is refused";
    }
    // An absence can only be checked after some time has passed, so a token request gets half a
    // second to arrive.
    QTest::qWait(500);
    EXPECT_TRUE(site.requestsTo("/oauth2/v4/token").isEmpty()) << "no late code is exchanged";
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    KIVCdnClient::setBrowserOpener({});
    window->close();
    window.reset();
}

// The Twitch bandwidth test the user's way: the edit dialog of a stored Twitch account, whose
// ingest list names a loopback nginx, streams the test pattern there for its 25 s and shows the rate.
TEST_F(AccountsEndToEnd, TheTwitchBandwidthTestStreamsToTheIngestAndShowsAPositiveRate)
{
    const char* const key = "tw-Key-88";
    const QString ingestUrl = QStringLiteral("rtmp://127.0.0.1:%1/live/").arg(nginx.port);
    KivoFakeService ingest;
    ASSERT_TRUE(ingest.isListening());
    QJsonArray list;
    list.append(QJsonObject{{"name", "Loopback"}, {"url_template", ingestUrl + "{stream_key}"}, {"default", true}});
    ingest.route("GET", "/ingests", 200, QJsonDocument(QJsonObject{{"ingests", list}}).toJson());
    // The same loopback server lists the ingests and answers the reachability probe of the site.
    ingest.route("GET", "/", 200, "<html></html>");
    QSettings common(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat);
    common.setValue(QLatin1String(KIVCdnSettings::TwitchIngestHost.key), ingest.baseUrl());
    common.setValue(QLatin1String(KIVCdnSettings::TwitchSite.key), ingest.baseUrl());
    common.sync();
    // The server is stored with a slash at its end and the ingest list yields it without one, so
    // the check near the end can tell what OK saved from this first value.
    select(store->createTwitchLoginInfo("tw", ingestUrl, key, "tt-9"));

    auto window = openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 20000));
    MainPage& page = window->getMainPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 20000));

    QString shownRate;
    bool progressDown = false;
    bool done = false;
    whenShown<DialogCdnTwitchEdit>([&](DialogCdnTwitchEdit* edit) {
        edit->findChild<QPushButton*>("btnTwitchBandwidthMeasure")->click();
        // The measurement goes on after the callback returns, so a timer watches for its end. As a
        // child of the dialog it cannot outlive it.
        auto* checkEnd = new QTimer(edit);
        QObject::connect(checkEnd, &QTimer::timeout, edit, [&, edit, checkEnd] {
            // The box for applying the profile becoming enabled is taken as the sign that the
            // measurement is over.
            if (!edit->findChild<QCheckBox*>("cboxApplyProfile")->isEnabled())
                return;
            checkEnd->stop();
            shownRate = edit->findChild<QLabel*>("labelBandwidth")->text();
            // Starts as true and is cleared by any progress screen that is still visible, so one
            // left on top is enough to fail the check.
            progressDown = true;
            for (QWidget* widget : QApplication::topLevelWidgets())
                progressDown &= !(widget->objectName() == "WidgetTestPhase3" && widget->isVisible());
            // Ticked before OK, so that the measured rate also sets the stream quality, which the
            // test compares at the end.
            edit->findChild<QCheckBox*>("cboxApplyProfile")->setChecked(true);
            edit->findChild<QPushButton*>("btnTwitchConfirm")->click();
            done = true;
        });
        checkEnd->start(200);
    });
    auto* editButton = window->findChild<QPushButton*>("btnEditCdn");
    ASSERT_NE(editButton, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editButton->isEnabled(); }, 10000));
    // A measurement that never ends must not hold the test in the dialog's modal run.
    QTimer guard;
    guard.setSingleShot(true);
    // Closing the dialog ends its modal run and lets the click below return. The flag is then
    // still false, so the test fails instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* edit = qobject_cast<DialogCdnTwitchEdit*>(widget); edit && edit->isVisible())
                edit->close();
    });
    guard.start(90000);
    editButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 60000)) << KivTestEngine::logText().right(4000).toStdString();

    ASSERT_FALSE(listener.bodies.isEmpty());
    const QString publish = listener.bodies.first();
    EXPECT_TRUE(publish.contains(QStringLiteral("name=") + key)) << publish.toStdString();
    // Twitch takes a publish with this flag as a test that does not go live.
    EXPECT_TRUE(publish.contains(QStringLiteral("bandwidthtest=true"))) << publish.toStdString();
    EXPECT_TRUE(progressDown) << "the progress screen is gone when the rate shows";
    const QStringList words = shownRate.split(QLatin1Char(' '));
    // The label is a number and a unit, as in "3.2 Mbps", and at(0) and at(1) below need both.
    ASSERT_EQ(words.size(), 2) << shownRate.toStdString();
    EXPECT_GT(words.at(0).toDouble(), 0.0) << shownRate.toStdString();
    EXPECT_EQ(store->getTwitchBandwidth(), shownRate);
    // The ingest's template without its "/{stream_key}" is the server OK stores.
    EXPECT_EQ(store->getCurrentCdnServerUrl().toStdString(), ingestUrl.chopped(1).toStdString()) << "OK stores the chosen server";
    // The unit is looked at first, since the number in "900 kbps" would otherwise pass for a high
    // rate. "4.1 Mbps" gives 0, "2.0 Mbps" gives 1, and "1.9 Mbps" and "900 kbps" give 2.
    const int profile = words.at(1) != QLatin1String("Mbps") ? 2 : words.at(0).toDouble() >= 3.5 ? 0
                                                                 : words.at(0).toDouble() >= 2.0 ? 1 : 2;
    auto* quality = window->findChild<QComboBox*>("cbStreamQuality");
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->currentIndex(), profile) << shownRate.toStdString();
    window->close();
    window.reset();
    for (const QString& line : log)
        EXPECT_FALSE(line.contains(key)) << line.toStdString();
    EXPECT_FALSE(KivTestEngine::logText().contains(key));
}
