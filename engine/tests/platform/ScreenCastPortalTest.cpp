/*
 * Drives the engine's screen cast portal client against a scripted portal and checks both ends:
 * the share the client returns, and the lines the portal said about the calls it got. The fixture
 * starts one desktop per suite, and each test gets its own bus connection and starts the portal
 * with switches that choose how it behaves or misbehaves. A test starts the portal first, then
 * asks for a share, then reads the portal's lines. News that comes later, such as the desktop
 * ending a share, arrives only while the test runs the Qt event loop.
 */
#include "PipeWireTestDesktop.h"
#include "platform/KivScreenCastPortal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <vector>

namespace {

// Given to the portal at its start and expected back in the started shares; these tests compare
// the number and open no stream on it.
constexpr quint32 kNode = 42;

// The desktop of every test of this program: a private bus with the tests' portal on it.
class ScreenCastPortalTest : public testing::Test {
protected:
    // GoogleTest runs this once for each suite, the parameterised ones derived from this fixture
    // included. They all use the same static desktop, so each suite's teardown must drop it before
    // the next suite makes its own.
    static void SetUpTestSuite()
    {
        // Where the desktop cannot run, sDesktop stays null; SetUp makes the same check and skips
        // before it would use the pointer.
        if (!PipeWireTestDesktop::canRun())
            return;
        sDesktop = std::make_unique<PipeWireTestDesktop>(QList<PipeWireTestDesktop::Sine>{});
        // The result is kept instead of asserted here, so that SetUp can fail each test with the
        // desktop's own reason.
        sStarted = sDesktop->start();
    }

    static void TearDownTestSuite() { sDesktop.reset(); }

    void SetUp() override
    {
        if (!PipeWireTestDesktop::canRun())
            GTEST_SKIP() << "no desktop to share: " << PipeWireTestDesktop::missingPiece().toStdString();
        ASSERT_TRUE(sStarted) << sDesktop->failure().toStdString();
        // Qt hands back the existing connection when a name is used twice, so the counter gives
        // each test a new one: kiv-portal-test-1, then kiv-portal-test-2.
        mBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(sDesktop->busAddress(), QStringLiteral("kiv-portal-test-%1").arg(++sConnections)));
        ASSERT_TRUE(mBus->isConnected());
    }

    // Runs after a skipped or failed SetUp as well, so the desktop and the bus may both be null
    // here. The client goes first, while the portal and the connection it works with are still
    // there.
    void TearDown() override
    {
        mPortal.reset();
        if (sDesktop)
            sDesktop->stopPortal();
        if (mBus)
            QDBusConnection::disconnectFromBus(mBus->name());
    }

    // Made on first use and then kept for the test, so repeated calls reach the same object and
    // its share. The 5000 ms is repeated in the reason the NoAnswer case expects; change the two
    // together.
    KivScreenCastPortal& portal()
    {
        if (!mPortal) {
            mPortal = std::make_unique<KivScreenCastPortal>(*mBus);
            mPortal->setAnswerTimeout(5000);
            mPortal->setPickerTimeout(5000);
        }
        return *mPortal;
    }

    // Returns nothing because ASSERT_TRUE can only stand in a void function. The size and position
    // given here are the ones the first test expects back: 320x240 at 10,20.
    void startPortal(const QStringList& switches = {})
    {
        ASSERT_TRUE(sDesktop->startPortal(kNode, 320, 240, switches + QStringList{"--position", "10,20"}))
            << sDesktop->failure().toStdString();
    }

    // The line the portal said for SelectSources.
    static QString selectLine()
    {
        // The first match wins, so this suits tests that ask for one share; tests with several
        // search all the lines. An empty string means that no selection reached the portal.
        for (const QString& line : sDesktop->portalLines()) {
            if (line.startsWith(QLatin1String("SelectSources")))
                return line;
        }
        return {};
    }

    static std::unique_ptr<PipeWireTestDesktop> sDesktop;
    static bool sStarted;
    // Shared by the derived suites too, so names go on counting up from one suite to the next.
    static int sConnections;
    std::unique_ptr<QDBusConnection> mBus;
    std::unique_ptr<KivScreenCastPortal> mPortal;
};

std::unique_ptr<PipeWireTestDesktop> ScreenCastPortalTest::sDesktop;
bool ScreenCastPortalTest::sStarted = false;
int ScreenCastPortalTest::sConnections = 0;

TEST_F(ScreenCastPortalTest, APickedMonitorGivesItsNodeSizePositionRemoteAndToken)
{
    startPortal();
    const KivScreenCastShare share = portal().share(KivScreenCastPortal::Monitor, false);

    ASSERT_EQ(share.status, KivScreenCastShare::Started) << share.reason.toStdString();
    ASSERT_EQ(share.streams.size(), 1);
    EXPECT_EQ(share.streams[0].nodeId, kNode);
    EXPECT_EQ(share.streams[0].size, QSize(320, 240));
    EXPECT_EQ(share.streams[0].position, QPoint(10, 20));
    EXPECT_TRUE(share.remote.isValid());
    struct stat facts {};
    // A valid descriptor object only says that a number is held; fstat shows that it is open, and
    // its mode that it is a socket, as a PipeWire remote must be.
    ASSERT_EQ(::fstat(share.remote.fd(), &facts), 0);
    EXPECT_TRUE(S_ISSOCK(facts.st_mode));
    EXPECT_TRUE(share.restoreToken.startsWith(QLatin1String("kiv-test-token-")));
    EXPECT_TRUE(portal().isOpen());
    // Type 1 is a monitor, cursor mode 1 hides the cursor and persist mode 2 asks for a share that
    // lasts until it is revoked.
    EXPECT_EQ(selectLine(), "SelectSources types=1 multiple=false cursor_mode=1 persist_mode=2 restore_token=none");
}

// A portal may send its answer before the reply to the call that asked: it is taken all the same.
TEST_F(ScreenCastPortalTest, AnAnswerSentBeforeTheCallsReplyIsTaken)
{
    // The client must be listening for the answer before it makes the call; if it began only after
    // the reply, this answer would be missed and the share would time out.
    startPortal({"--hasty"});
    const KivScreenCastShare share = portal().share(KivScreenCastPortal::Monitor, false);

    ASSERT_EQ(share.status, KivScreenCastShare::Started) << share.reason.toStdString();
    EXPECT_EQ(share.streams.value(0).nodeId, kNode);
    EXPECT_TRUE(share.remote.isValid());
}

struct AskCase {
    const char* name;
    KivScreenCastPortal::SourceType type;
    bool showCursor;
    const char* expected;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// bytes of the struct.
void PrintTo(const AskCase& ask, std::ostream* out) { *out << ask.name; }

class ScreenCastPortalAskTest : public ScreenCastPortalTest, public testing::WithParamInterface<AskCase> {};

// The source type and the cursor that the source's setting asks for reach the portal as asked.
TEST_P(ScreenCastPortalAskTest, TheSelectionCarriesTheTypeAndTheCursorMode)
{
    startPortal();
    const KivScreenCastShare share = portal().share(GetParam().type, GetParam().showCursor);
    ASSERT_EQ(share.status, KivScreenCastShare::Started) << share.reason.toStdString();
    EXPECT_EQ(selectLine(), GetParam().expected);
}

// Each row changes one thing from the monitor without cursor that the first test checks: the
// cursor turns cursor_mode from 1 to 2, the window turns types from 1 to 2.
const AskCase kAskCases[] = {
    {"MonitorWithCursor", KivScreenCastPortal::Monitor, true,
     "SelectSources types=1 multiple=false cursor_mode=2 persist_mode=2 restore_token=none"},
    {"WindowWithoutCursor", KivScreenCastPortal::Window, false,
     "SelectSources types=2 multiple=false cursor_mode=1 persist_mode=2 restore_token=none"},
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Asks, ScreenCastPortalAskTest, testing::ValuesIn(kAskCases),
                         [](const testing::TestParamInfo<AskCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenCastPortalTest, AStoredTokenStartsTheShareWithoutThePickerAndGivesANewOne)
{
    startPortal();
    const QString stored = portal().share(KivScreenCastPortal::Monitor, false).restoreToken;
    ASSERT_FALSE(stored.isEmpty());

    const KivScreenCastShare again = portal().share(KivScreenCastPortal::Monitor, false, stored);

    ASSERT_EQ(again.status, KivScreenCastShare::Started) << again.reason.toStdString();
    EXPECT_EQ(again.streams.value(0).nodeId, kNode);
    EXPECT_FALSE(again.restoreToken.isEmpty());
    // A restore token serves for one restore, so whoever stores it must replace it with the new
    // one after each share.
    EXPECT_NE(again.restoreToken, stored);
    const QStringList lines = sDesktop->portalLines();
    // Two shares, one picker: the first was picked by the user, the second restored from the
    // token.
    EXPECT_EQ(lines.filter(QStringLiteral("Start picker")).size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("Start restored")).size(), 1) << lines.join('\n').toStdString();
    // On a list of strings this compares whole lines, not parts. The portal says "ours" for a
    // token it knows, so the line does not depend on the token's text.
    EXPECT_TRUE(lines.contains("SelectSources types=1 multiple=false cursor_mode=1 persist_mode=2 restore_token=ours"));
    // The first share was ended before the second was asked for.
    EXPECT_TRUE(lines.contains("Close"));
}

struct FailureCase {
    const char* name;
    // Passed to the portal at its start; they have no effect in a case with noPortal, where it is
    // not started.
    QStringList switches;
    // Started without a portal on the bus.
    bool noPortal;
    const char* token;
    KivScreenCastShare::Status expected;
    // Part of the reason the share gives.
    const char* reason;
};

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

class ScreenCastPortalFailureTest : public ScreenCastPortalTest, public testing::WithParamInterface<FailureCase> {};

// Each way a share does not start is a result of its own, with its reason, and leaves no session.
TEST_P(ScreenCastPortalFailureTest, TheShareDoesNotStartAndSaysWhy)
{
    if (!GetParam().noPortal)
        startPortal(GetParam().switches);
    // Runs across the whole call. A 5 s wait ends far below the 20 s limit, while the usual D-Bus
    // call timeout of 25 s would go over it.
    QElapsedTimer took;
    took.start();
    const KivScreenCastShare share = portal().share(KivScreenCastPortal::Monitor, false, QString::fromLatin1(GetParam().token));

    EXPECT_EQ(share.status, GetParam().expected) << share.reason.toStdString();
    // Only a part is compared, so the wording around it may change without breaking the table.
    EXPECT_TRUE(share.reason.contains(QLatin1String(GetParam().reason))) << share.reason.toStdString();
    EXPECT_FALSE(share.remote.isValid());
    EXPECT_TRUE(share.streams.isEmpty());
    EXPECT_FALSE(portal().isOpen());
    // Bounded by the picker's wait, not the bus's own.
    EXPECT_LT(took.elapsed(), 20000);
}

// A well-formed Response has the signature "ua{sv}", a number and a map of variants. Three rows
// break it in turn: "sa{sv}" has a text for the code, "ua{ss}" has plain texts in the map, and "u"
// has no map at all.
const FailureCase kFailureCases[] = {
    {"UserCancels", {"--cancel"}, false, "", KivScreenCastShare::Cancelled,
     "the user cancelled"},
    {"DesktopRefusesTheToken", {"--refuse-token"}, false, "kiv-test-token-7", KivScreenCastShare::TokenRefused,
     "did not restore the stored share"},
    {"NoPortal", {}, true, "", KivScreenCastShare::Missing,
     "no ScreenCast portal answers"},
    {"PortalTooOld", {"--version", "1"}, false, "", KivScreenCastShare::TooOld,
     "version 1, 2 or later is needed"},
    {"StreamsThatAreNoList", {"--malformed", "streams"}, false, "", KivScreenCastShare::Failed,
     "answer to Start cannot be read: no streams"},
    {"AStreamWithoutSize", {"--malformed", "size"}, false, "", KivScreenCastShare::Failed,
     "a stream has no size"},
    {"ATokenThatIsNoString", {"--malformed", "token"}, false, "", KivScreenCastShare::Failed,
     "a restore token that is not a string"},
    {"ASessionHandleThatIsNoPath", {"--malformed", "session"}, false, "", KivScreenCastShare::Failed,
     "without a session handle"},
    {"AResponseCodeThatIsNoNumber", {"--malformed", "code"}, false, "", KivScreenCastShare::Failed,
     "Response cannot be read (signature \"sa{sv}\")"},
    {"ResponseResultsOfTextsOnly", {"--malformed", "results"}, false, "", KivScreenCastShare::Failed,
     "Response cannot be read (signature \"ua{ss}\")"},
    {"AResponseWithoutResults", {"--malformed", "short"}, false, "", KivScreenCastShare::Failed,
     "Response cannot be read (signature \"u\")"},
    {"NoAnswer", {"--silent"}, false, "", KivScreenCastShare::Failed,
     "did not answer Start within 5000 ms"},
};

INSTANTIATE_TEST_SUITE_P(Failures, ScreenCastPortalFailureTest, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A portal without restore tokens is asked for no persistence, and a stored token is not sent.
TEST_F(ScreenCastPortalTest, APortalBeforeVersionFourIsAskedForNoRestore)
{
    // Version 3 lies between the two limits: 2 is enough to share, restore tokens need 4. So the
    // share starts, but persist_mode falls to 0 and the token passed in shows up as none.
    startPortal({"--version", "3"});
    const KivScreenCastShare share = portal().share(KivScreenCastPortal::Monitor, false, QStringLiteral("kiv-test-token-1"));
    ASSERT_EQ(share.status, KivScreenCastShare::Started) << share.reason.toStdString();
    EXPECT_TRUE(share.restoreToken.isEmpty());
    EXPECT_EQ(selectLine(), "SelectSources types=1 multiple=false cursor_mode=1 persist_mode=0 restore_token=none");
}

namespace {

// Waits, with a bound, for the desktop's end of the portal's share.
bool waitUntilClosed(KivScreenCastPortal& portal)
{
    // The end of a share comes as a D-Bus signal that is delivered through this thread's event
    // loop; without processEvents the portal would stay open until the deadline.
    QDeadlineTimer deadline(10000);
    while (portal.isOpen() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !portal.isOpen();
}

} // namespace

// Every share of the run takes tokens of its own: a second and a third share beside the first
// start, and so does one asked for after the desktop ended them; the portal refuses none.
TEST_F(ScreenCastPortalTest, EveryShareOfTheRunStartsBesideTheOthersAndAfterThemWithTokensOfItsOwn)
{
    startPortal();
    std::vector<std::unique_ptr<KivScreenCastPortal>> shares;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // All the clients sit on one connection. Portal request and session paths are built from
        // the sender and a token, so equal tokens from two clients would collide here.
        shares.push_back(std::make_unique<KivScreenCastPortal>(*mBus));
        const KivScreenCastShare share = shares.back()->share(KivScreenCastPortal::Monitor, false);
        ASSERT_EQ(share.status, KivScreenCastShare::Started) << share.reason.toStdString();
        EXPECT_EQ(share.streams.value(0).nodeId, kNode);
    }
    for (const auto& share : shares)
        EXPECT_TRUE(share->isOpen());

    ASSERT_TRUE(sDesktop->closeShares());
    for (const auto& share : shares)
        EXPECT_TRUE(waitUntilClosed(*share));
    // A new client on the same connection, so its tokens must also differ from those of the shares
    // that have ended.
    KivScreenCastPortal again(*mBus);
    const KivScreenCastShare share = again.share(KivScreenCastPortal::Monitor, false);
    EXPECT_EQ(share.status, KivScreenCastShare::Started) << share.reason.toStdString();
    // The first object asks once more, after its share ended.
    EXPECT_EQ(shares.front()->share(KivScreenCastPortal::Monitor, false).status, KivScreenCastShare::Started);
    const QStringList lines = sDesktop->portalLines();
    EXPECT_EQ(lines.filter(QStringLiteral("refused")).size(), 0) << lines.join('\n').toStdString();
    // Three shares side by side, one from the new client and one more from the first: five
    // pickers, as none of them passed a stored token.
    EXPECT_EQ(lines.filter(QStringLiteral("Start picker")).size(), 5) << lines.join('\n').toStdString();
}

struct WindowCase {
    const char* name;
    QStringList switches;
    KivScreenCastShare::Status expected;
    // Part of the reason the share gives.
    const char* reason;
    // Whether the portal was asked for a window at all.
    bool asked;
};

void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.name; }

class ScreenCastPortalWindowTest : public ScreenCastPortalTest, public testing::WithParamInterface<WindowCase> {};

// A window is asked only of a picker that offers windows, and a monitor shared for it is refused:
// a window source never shows a whole screen.
TEST_P(ScreenCastPortalWindowTest, AWindowSourceNeverGetsAMonitor)
{
    // The two cases are refused at different points: one before any selection is sent, the other
    // only after the portal has answered with a stream of the wrong kind.
    startPortal(GetParam().switches);
    const KivScreenCastShare share = portal().share(KivScreenCastPortal::Window, false);

    EXPECT_EQ(share.status, GetParam().expected) << share.reason.toStdString();
    EXPECT_TRUE(share.reason.contains(QLatin1String(GetParam().reason))) << share.reason.toStdString();
    EXPECT_TRUE(share.streams.isEmpty());
    EXPECT_FALSE(share.remote.isValid());
    EXPECT_FALSE(portal().isOpen());
    // Looks for types=2 only, so a selection of a monitor would not be counted.
    EXPECT_EQ(sDesktop->portalLines().filter(QStringLiteral("SelectSources types=2")).size(), GetParam().asked ? 1 : 0);
    // A monitor is still shared by such a picker.
    EXPECT_EQ(portal().share(KivScreenCastPortal::Monitor, false).status, KivScreenCastShare::Started);
}

const WindowCase kWindowCases[] = {
    {"APickerOfMonitorsOnly", {"--source-types", "1"}, KivScreenCastShare::NotOffered, "offers no window capture", false},
    {"AMonitorSharedForAWindow", {"--malformed", "type"}, KivScreenCastShare::Failed,
     "shared a monitor where a window was asked for", true},
};

INSTANTIATE_TEST_SUITE_P(Windows, ScreenCastPortalWindowTest, testing::ValuesIn(kWindowCases),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenCastPortalTest, TheDesktopEndingTheShareIsTold)
{
    startPortal();
    ASSERT_EQ(portal().share(KivScreenCastPortal::Monitor, false).status, KivScreenCastShare::Started);
    bool closed = false;
    // Connected before the desktop is told to end the share, so the signal cannot come unheard.
    QObject::connect(&portal(), &KivScreenCastPortal::closed, [&closed] { closed = true; });

    ASSERT_TRUE(sDesktop->closeShares());
    QDeadlineTimer deadline(10000);
    // Waits for the signal itself and not for isOpen, so a client that closed without telling
    // anyone would fail the test.
    while (!closed && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_TRUE(closed);
    EXPECT_FALSE(portal().isOpen());
}

} // namespace
