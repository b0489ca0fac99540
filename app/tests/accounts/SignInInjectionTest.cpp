#include "accounts/KIVCdnTwitch.h"
#include "accounts/KivHttpServer.h"
#include "accounts/OauthSession.h"

#include "SignInFixture.h"


#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

namespace {

// Another local user (nobody) who reads every process's command line for a state of the sign-in
// listener on the port given and sends the listener a code and a token of its own account. Without a state it tries the listener's
// port with one of its own making. Prints "stolen" or "guessed" and the listener's answer.
const char kAttacker[] = R"(
import os, sys, time, urllib.error, urllib.parse, urllib.request
deadline, port = time.time() + float(sys.argv[1]), sys.argv[2]
def stolen():
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open('/proc/%s/cmdline' % pid, 'rb') as f:
                args = f.read().split(b'\0')
        except OSError:
            continue
        for arg in args:
            query = urllib.parse.urlparse(arg.decode('utf-8', 'replace')).query
            state = urllib.parse.parse_qs(query).get('state', [''])[0]
            if state.startswith('http://127.0.0.1:%s/' % port):
                return state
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
)";

// Runs the attacker as user nobody, looking for a state for at most lookSeconds; its one line.
QString attack(int lookSeconds, quint16 listenerPort)
{
    QProcess attacker;
    attacker.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/python3", "-c",
                                               QString::fromLatin1(kAttacker), QString::number(lookSeconds),
                                               QString::number(listenerPort)});
    if (!attacker.waitForFinished((lookSeconds + 20) * 1000))
        attacker.kill();
    attacker.waitForFinished();
    return QString::fromUtf8(attacker.readAllStandardOutput() + attacker.readAllStandardError()).trimmed();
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

// A desktop without the portal keeps xdg-open: ours records its pid and stays a while, with the
// address in its command line as the real one has it.
class SignInInjectionTest : public SignInTest {
protected:
    QTemporaryDir tools;
    QProcess bus;
    std::vector<std::thread> users;

    void SetUp() override
    {
        // No session bus of the machine is reached: a test that wants the portal starts its own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        SignInTest::SetUp();
        ASSERT_TRUE(tools.isValid());
        const QByteArray pids = '"' + tools.filePath("pids").toUtf8() + '"';
        AppTestEnvironment::writeFile(tools.filePath("xdg-open"), "#!/bin/sh\nexec >/dev/null 2>&1 </dev/null\n"
                                                                  "sleep 60 & echo $! >> " + pids + "\necho $$ >> " + pids + "\nwait\n");
        ASSERT_TRUE(QFile::setPermissions(tools.filePath("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", tools.path().toUtf8() + ':' + qgetenv("PATH"));
        setSetting(KIVCdnSettings::SigninTimeoutMs, 60000);
        // The listener lives on this thread, as it does on the program's GUI thread.
        KivHttpServer::getInstance();
        // The attacker's code comes from a sign-in of its own without a proof key: a verifier
        // given with it does not match, as the platform checks it.
        const auto tokenEndpoint = [](const char* accessToken) {
            return [accessToken](const KivoHttpRequest& request) {
                const QUrlQuery form(QString::fromUtf8(request.body));
                const QString verifier = form.queryItemValue("code_verifier");
                if (form.queryItemValue("code") != "ATTACKER-CODE" || !verifier.isEmpty())
                    return KivoHttpAnswer{400, "application/json", R"({"error":"invalid_grant"})"};
                return KivoHttpAnswer{200, "application/json", accessToken};
            };
        };
        fake->respond("POST", "/oauth2/v4/token", tokenEndpoint(R"({"access_token":"attacker-access","refresh_token":"attacker-refresh"})"));
        fake->respond("POST", "/oauth/token", tokenEndpoint(R"({"access_token":"attacker-access","refresh_token":"attacker-refresh"})"));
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
    }

    // A session bus of this test's own, with the fake portal on it under the portal's name.
    bool startPortal(FakePortal& portal)
    {
        bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address"});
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
};

// Without the portal the address stands in xdg-open's command line, where the attacker reads the
// state: its code is taken as the first redirect, but only this process's proof key exchanges a
// code, so the sign-in fails instead of adding the attacker's account.
TEST_F(SignInInjectionTest, AStolenStateGivesAnotherUserNoAccountOfTheirs)
{
    for (const int platform : {1, 4}) {
        SCOPED_TRACE(platform);
        QString attacker;
        users.emplace_back([&attacker] { attacker = attack(30, listenerPort()); });
        OauthSession session(platform);
        QList<QPair<int, QJsonObject>> results;
        QObject::connect(&session, &OauthSession::loginResult,
                         [&](int result, const QJsonObject& data) { results.append({result, data}); });
        session.start();
        users.back().join();
        users.pop_back();
        EXPECT_EQ(attacker, "stolen 200");
        EXPECT_EQ(results, (QList<QPair<int, QJsonObject>>{{0, QJsonObject()}}));
        const QList<KivoHttpRequest> exchanges =
            fake->requestsTo(platform == 1 ? QStringLiteral("/oauth2/v4/token") : QStringLiteral("/oauth/token"));
        ASSERT_EQ(exchanges.size(), 1);
        EXPECT_EQ(QUrlQuery(QString::fromUtf8(exchanges.first().body)).queryItemValue("code"), "ATTACKER-CODE");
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
            for (int tries = 0; tries < 3000 && !attacked; ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            kivoTestHttpGet(state + "?access_token=USER-TOKEN&state=" + QString::fromLatin1(QUrl::toPercentEncoding(state)));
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
    EXPECT_EQ(attacker, "guessed 404");
    EXPECT_EQ(codes, QList<int>({200}));
    EXPECT_EQ(client.accessToken, "USER-TOKEN");
    EXPECT_TRUE(AppTestEnvironment::readFile(tools.filePath("pids")).isEmpty()) << "xdg-open was not needed";
}

} // namespace

#include "SignInInjectionTest.moc"
