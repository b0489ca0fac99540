#include "accounts/clients/KIVCdnTwitch.h"
#include "accounts/signin/KivHttpServer.h"
#include "accounts/signin/OauthSession.h"

#include "../LaunchPage.h"
#include "../SignInFixture.h"

#include "KivoWebCore/KivoPkce.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

namespace {

// Another local user (nobody) who reads every process's command line, and every file that one
// names, for a state of the sign-in listener on the port given and sends the listener a code and a
// token of its own account. Without a state it tries the listener's port with one of its own making.
// Prints "stolen" or "guessed" and the listener's answer, then "unreadable <path>" for each file
// named in a command line that it was not let read. No read holds it more than a second: a pipe or a
// terminal named in some command line of the machine, or a busy process's command line, would
// otherwise hold it past any wait for its answer.
const char kAttacker[] = R"(
import os, re, signal, stat, sys, time, urllib.error, urllib.parse, urllib.request
deadline, port = time.time() + float(sys.argv[1]), sys.argv[2]
unreadable = set()
class ReadTooLong(Exception):
    pass
def tooLong(signum, frame):
    raise ReadTooLong()
signal.signal(signal.SIGALRM, tooLong)
def readBounded(path, size, flags=0):
    signal.setitimer(signal.ITIMER_REAL, 1.0)
    try:
        fd = os.open(path, os.O_RDONLY | flags)
        with open(fd, 'rb') as f:
            return f.read(size)
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
def named(arg):
    if not arg.startswith('/'):
        return []
    try:
        if not stat.S_ISREG(os.stat(arg).st_mode):
            return []
        text = readBounded(arg, 1 << 20, os.O_NONBLOCK).decode('utf-8', 'replace')
        return re.findall(r'https?://[^\x22\s]+', text.replace('&amp;', '&'))
    except PermissionError:
        unreadable.add(arg)
    except (OSError, ReadTooLong):
        pass
    return []
def stateOf(text):
    state = urllib.parse.parse_qs(urllib.parse.urlparse(text).query).get('state', [''])[0]
    return state if state.startswith('http://127.0.0.1:%s/' % port) else None
def stolen():
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            args = readBounded('/proc/%s/cmdline' % pid, 1 << 20).split(b'\0')
        except (OSError, ReadTooLong):
            continue
        for arg in args:
            text = arg.decode('utf-8', 'replace')
            for candidate in [text] + named(text):
                if stateOf(candidate):
                    return stateOf(candidate)
    return None
state = None
while state is None and time.time() < deadline:
    state = stolen()
    time.sleep(0.02)
target = state or 'http://127.0.0.1:%s/' % port
url = target + '?code=ATTACKER-CODE&access_token=ATTACKER-TOKEN&state=' + urllib.parse.quote(target, safe='')
opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
try:
    status = opener.open(url, timeout=10).status
except urllib.error.HTTPError as error:
    status = error.code
except Exception:
    status = 0
print('stolen' if state else 'guessed', status, flush=True)
for path in sorted(unreadable):
    print('unreadable', path, flush=True)
)";

// Runs the attacker as user nobody, looking for a state for at most lookSeconds; its lines, or
// what kept it from answering.
QString attack(int lookSeconds, quint16 listenerPort)
{
    // Its look, its start and its one request on a loaded machine, with room to spare.
    const int answerMs = (lookSeconds + 40) * 1000;
    QProcess attacker;
    attacker.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/python3", "-c",
                                               QString::fromLatin1(kAttacker), QString::number(lookSeconds),
                                               QString::number(listenerPort)});
    QString unanswered;
    if (!attacker.waitForFinished(answerMs)) {
        unanswered = QStringLiteral("no answer in %1 ms: %2").arg(answerMs).arg(attacker.errorString());
        attacker.kill();
    }
    attacker.waitForFinished();
    return (unanswered + QString::fromUtf8(attacker.readAllStandardOutput() + attacker.readAllStandardError())).trimmed();
}

// Stands in for the desktop's portal on a private session bus and for the browser it opens: after
// the attacker has had its go, the user finishes the sign-in with the answer given.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")

public:
    std::function<void(const QString& uri)> onOpen;
    QStringList opened;

public Q_SLOTS:
    QDBusObjectPath OpenURI(const QString&, const QString& uri, const QVariantMap&)
    {
        opened << uri;
        if (onOpen)
            onOpen(uri);
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/portal/desktop/request/1"));
    }
};

// A desktop without the portal keeps xdg-open: ours records its argument and pid and stays a while,
// with its argument in its command line as the real one has it.
class SignInInjectionTest : public SignInTest {
protected:
    QTemporaryDir tools;
    QProcess bus;
    std::vector<std::thread> users;
    // The proof key's challenge of the address that the user's browser opened; read on the fake
    // platform's thread.
    QMutex challengeLock;
    QString userChallenge;

    void SetUp() override
    {
        // No session bus of the machine is reached: a test that wants the portal starts its own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        SignInTest::SetUp();
        ASSERT_TRUE(tools.isValid());
        writeXdgOpen("sleep 60 & echo $! >> \"$pids\"\n");
        qputenv("PATH", tools.path().toUtf8() + ':' + qgetenv("PATH"));
        setSetting(KIVCdnSettings::SigninTimeoutMs, 60000);
        // The listener lives on this thread, as it does on the program's GUI thread.
        KivHttpServer::getInstance();
        // The attacker's code comes from a sign-in of its own without a proof key: a verifier
        // given with it does not match, as the platform checks it. The user's code goes only with
        // the verifier of the challenge in the user's address.
        fake->respond("POST", "/oauth2/v4/token", [this](const KivoHttpRequest& request) { return exchange(request); });
        fake->respond("POST", "/oauth/token", [this](const KivoHttpRequest& request) { return exchange(request); });
        fake->route("GET", "/oauth2/v2/userinfo", 200, R"({"email":"attacker@example.com"})");
        fake->route("POST", "/youtube/v3/liveBroadcasts", 200, R"({"id":"b"})");
        fake->route("POST", "/youtube/v3/liveStreams", 200,
                    R"({"id":"s","cdn":{"ingestionInfo":{"streamName":"attacker-key","ingestionAddress":"rtmp://a/live2"}}})");
        fake->route("POST", "/youtube/v3/liveBroadcasts/bind", 200, "{}");
        fake->route("GET", "/v2/user/profile", 200, R"({"id":1,"username":"attacker"})");
        fake->route("GET", "/v2/user/streamKey", 200, R"({"streamKey":"attacker-key"})");
        fake->route("GET", "/v2/server/all", 200, R"([{"id":1,"rtmpUrl":"rtmp://a/live"}])");
        fake->route("GET", "/v2/user/ingest", 200, R"({"ingestId":1})");
        fake->route("GET", "/helix/users", 200, R"({"data":[{"id":"7","display_name":"Someone"}]})");
        fake->route("GET", "/helix/streams/key", 200, R"({"data":[{"stream_key":"some-key"}]})");
        fake->route("GET", "/ingests", 200, R"({"ingests":[{"name":"A","url_template":"rtmp://t/app"}]})");
    }

    // The stand-in for xdg-open: it records its argument and pid, runs what it is given, and stays.
    void writeXdgOpen(const QByteArray& run)
    {
        const QByteArray script = "#!/bin/sh\nexec >/dev/null 2>&1 </dev/null\npids='" + tools.filePath("pids").toUtf8() +
                                  "'\nprintf '%s\\n' \"$1\" >> '" + tools.filePath("args").toUtf8() + "'\n" + run +
                                  "echo $$ >> \"$pids\"\nwait\n";
        AppTestEnvironment::writeFile(tools.filePath("xdg-open"), script);
        ASSERT_TRUE(QFile::setPermissions(tools.filePath("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // The first argument xdg-open was given, once it was started.
    QString xdgOpenArgument()
    {
        for (int tries = 0; tries < 3000; ++tries) {
            const QByteArray args = AppTestEnvironment::readFile(tools.filePath("args"));
            if (args.contains('\n'))
                return QString::fromUtf8(args.left(args.indexOf('\n')));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return QString();
    }

    KivoHttpAnswer exchange(const KivoHttpRequest& request)
    {
        const QUrlQuery form(QString::fromUtf8(request.body));
        const QString code = form.queryItemValue("code");
        const QString verifier = form.queryItemValue("code_verifier");
        QMutexLocker guard(&challengeLock);
        if (code == "ATTACKER-CODE" && verifier.isEmpty())
            return KivoHttpAnswer{200, "application/json", R"({"access_token":"attacker-access","refresh_token":"attacker-refresh"})"};
        if (code == "USER-CODE" && !userChallenge.isEmpty() && KivoPkce::challengeOf(verifier) == userChallenge)
            return KivoHttpAnswer{200, "application/json", R"({"access_token":"user-access","refresh_token":"user-refresh"})"};
        return KivoHttpAnswer{400, "application/json", R"({"error":"invalid_grant"})"};
    }

    void TearDown() override
    {
        for (std::thread& user : users)
            user.join();
        endBrowsers();
        if (bus.state() != QProcess::NotRunning) {
            bus.kill();
            bus.waitForFinished();
        }
    }

    // Ends the xdg-open stand-ins started so far, by their pids.
    void endBrowsers()
    {
        for (const QByteArray& pid : AppTestEnvironment::readFile(tools.filePath("pids")).split('\n')) {
            if (pid.toInt() > 0)
                ::kill(pid.toInt(), SIGKILL);
        }
        QFile::remove(tools.filePath("pids"));
        QFile::remove(tools.filePath("args"));
    }

    // A session bus of this test's own, with the fake portal on it under the portal's name.
    bool startPortal(FakePortal& portal)
    {
        // Its socket in the test's own folder: a bus ended by its process id leaves no folder of its own behind.
        const QByteArray socket = QFile::encodeName(tools.filePath(QStringLiteral("bus"))).toPercentEncoding("/");
        bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address",
                                                  "--address=unix:path=" + QString::fromLatin1(socket)});
        if (!bus.waitForStarted(5000) || !bus.waitForReadyRead(10000))
            return false;
        const QByteArray address = bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection connection = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("fake-portal"));
        return connection.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                         QDBusConnection::ExportAllSlots) &&
               connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    // The port of the sign-in's listener, as any local user sees it, once it listens.
    static quint16 listenerPort()
    {
        for (int tries = 0; tries < 3000; ++tries) {
            const quint16 port = KivHttpServer::getInstance()->port();
            if (port != 0)
                return port;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return 0;
    }

    // Waits, on a thread of the test, until the attacker has had its go.
    static void waitUntilDone(const std::atomic<bool>& attacked)
    {
        for (int tries = 0; tries < 3000 && !attacked; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    // The browser coming back to the state address with the platform's answer, as the redirect page sends it.
    static void comeBack(const QString& state, const QString& answer)
    {
        kivoTestHttpGet(state + '?' + answer + "&state=" + QString::fromLatin1(QUrl::toPercentEncoding(state)));
    }
};

// A browser that takes the address in its own command line shows the state to the attacker: its
// code is taken as the first redirect, but only this process's proof key exchanges a code, so the
// sign-in fails instead of adding the attacker's account.
TEST_F(SignInInjectionTest, AStolenStateGivesAnotherUserNoAccountOfTheirs)
{
    writeXdgOpen("address=$(sed -n 's/.*content=\"0;url=\\([^\"]*\\)\".*/\\1/p' \"$1\" | sed 's/&amp;/\\&/g')\n"
                 "[ -n \"$address\" ] || address=$1\n"
                 "python3 -c 'import time; time.sleep(60)' \"$address\" & echo $! >> \"$pids\"\n");
    for (const int platform : {1, 4}) {
        SCOPED_TRACE(platform);
        QString attacker;
        users.emplace_back([&attacker] { attacker = attack(30, listenerPort()); });
        const QList<QPair<int, QJsonObject>> results = signIn(platform);
        users.back().join();
        users.pop_back();
        EXPECT_EQ(attacker.section('\n', 0, 0), "stolen 200");
        EXPECT_EQ(results, (QList<QPair<int, QJsonObject>>{{0, QJsonObject()}}));
        const QList<KivoHttpRequest> exchanges =
            fake->requestsTo(platform == 1 ? QStringLiteral("/oauth2/v4/token") : QStringLiteral("/oauth/token"));
        ASSERT_EQ(exchanges.size(), 1);
        EXPECT_EQ(QUrlQuery(QString::fromUtf8(exchanges.first().body)).queryItemValue("code"), "ATTACKER-CODE");
        EXPECT_FALSE(KivHttpServer::getInstance()->isListening()) << "the sign-in is over";
        endBrowsers();
    }
}

// Without the portal xdg-open is handed a page that only this user can read: no command line shows
// the state, the attacker's code and token are refused before anything is exchanged, and the user's
// own redirect signs the user in, on the code flows and on the token flow alike.
TEST_F(SignInInjectionTest, WithoutThePortalNoCommandLineShowsTheState)
{
    const struct {
        int platform;
        const char* answer;
        const char* exchangePath;
        const char* accessToken;
    } cases[] = {
        {1, "code=USER-CODE", "/oauth2/v4/token", "user-access"},
        {3, "access_token=USER-TOKEN", nullptr, "USER-TOKEN"},
        {4, "code=USER-CODE", "/oauth/token", "user-access"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        QString attacker;
        QString page;
        std::atomic<bool> attacked{false};
        // The attacker looks while the page stands in the browser's command line.
        users.emplace_back([&] {
            xdgOpenArgument();
            attacker = attack(3, listenerPort());
            attacked = true;
        });
        // The user's browser opens the page once the attacker has had its go.
        users.emplace_back([&] {
            page = xdgOpenArgument();
            waitUntilDone(attacked);
            const QUrlQuery address(QUrl(addressOfLaunchPage(page)));
            {
                QMutexLocker guard(&challengeLock);
                userChallenge = address.queryItemValue("code_challenge");
            }
            comeBack(address.queryItemValue("state", QUrl::FullyDecoded), c.answer);
        });
        const QList<QPair<int, QJsonObject>> results = signIn(c.platform);
        for (std::thread& user : users)
            user.join();
        users.clear();
        EXPECT_EQ(attacker.section('\n', 0, 0).toStdString(), "guessed 404");
        EXPECT_TRUE(attacker.split('\n').contains("unreadable " + page)) << "the attacker found the page and could not read it";
        ASSERT_FALSE(results.isEmpty());
        EXPECT_EQ(results.first().first, 1);
        EXPECT_EQ(results.first().second.value("access token").toString().toStdString(), c.accessToken);
        for (const KivoHttpRequest& request : fake->requests()) {
            EXPECT_FALSE(request.body.contains("ATTACKER") || request.header("Authorization").contains("ATTACKER"))
                << request.url.path().toStdString();
        }
        if (c.exchangePath) {
            EXPECT_EQ(fake->requestsTo(c.exchangePath).size(), 1);
        }
        EXPECT_FALSE(KivHttpServer::getInstance()->isListening()) << "the sign-in is over";
        endBrowsers();
    }
}

// Through the portal no state stands in any command line: the attacker can only guess at the
// listener, is refused, and the user's own redirect signs the user in.
TEST_F(SignInInjectionTest, ThroughThePortalTheStateStaysInThisProcess)
{
    FakePortal portal;
    ASSERT_TRUE(startPortal(portal));
    QString attacker;
    std::atomic<bool> attacked{false};
    users.emplace_back([&] {
        attacker = attack(3, listenerPort());
        attacked = true;
    });
    portal.onOpen = [&](const QString& uri) {
        const QString state = QUrlQuery(QUrl(uri)).queryItemValue("state", QUrl::FullyDecoded);
        users.emplace_back([&attacked, state] {
            waitUntilDone(attacked);
            comeBack(state, "access_token=USER-TOKEN");
        });
    };
    KIVCdnTwitch client;
    QList<int> codes;
    client.loginTwitch([&](int code) { codes << code; });
    // The attacker and the user's browser are done before what they wrote is read.
    for (std::thread& user : users)
        user.join();
    users.clear();
    EXPECT_EQ(portal.opened.size(), 1);
    EXPECT_EQ(attacker.section('\n', 0, 0).toStdString(), "guessed 404");
    EXPECT_EQ(codes, QList<int>({200}));
    EXPECT_EQ(client.accessToken, "USER-TOKEN");
    EXPECT_TRUE(AppTestEnvironment::readFile(tools.filePath("pids")).isEmpty()) << "xdg-open was not needed";
}

} // namespace

#include "SignInInjectionTest.moc"
