/*
 * Checks the controller's version queries, its conversion of version texts to numbers, and its
 * behaviour with no graph and while one is deleted. For a query the test writes the service host
 * into the settings, the controller posts a form to a local server, and the reply ends up in the
 * SoftwareInfoParserUtility singleton before a finish signal is raised. That singleton keeps its
 * contents between tests, so they seed or replace what they later read. Log lines are caught by
 * message handlers that write to lists through global pointers.
 */
#include "media/KivMediaController.h"
#include "support/FakeMediaGraph.h"
#include "foundation/SoftwareInfoParserUtility.h"
#include "support/AppTestEnvironment.h"
#include "KivTestEngine.h"
#include "KivoFakeService.h"
#include "KivoTestCa.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The controller with the device layer's two answers given by the test.
class ControllerWithDevice : public KivMediaController {
public:
    QString modelCode;
    QString firmware;
    using KivMediaController::m_graph;

protected:
    // The id is ignored here, as are the path and id below, so the answers depend on the two
    // fields alone and no device is needed.
    QString deviceProductType(int) const override { return modelCode; }
    QString deviceFirmwareVersion(const QString&, int) override { return firmware; }
};

// A Qt message handler is a plain function without a context argument, so it reaches the test's
// list through this pointer. Null turns the recording off.
QStringList* gDeletionLog = nullptr;

void recordDeletionSteps(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // The texts have to match the logged messages letter for letter, spelling included. The list
    // keeps the order in which they were logged.
    for (const char* step : {"stop preview", "delect graph"}) {
        if (gDeletionLog && message.contains(QLatin1String(step)))
            gDeletionLog->append(QString::fromLatin1(step));
    }
}

const char* const kVersionPath = "/event/api/software_api.php";

class VersionQueryTest : public testing::Test {
protected:
    // The controller watches the engine's devices: the engine runs before it is built.
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    KivoTestCa ca;
    KivoFakeService server{&ca};
    // Members are built in the order of declaration and destroyed in reverse. The controller is
    // last, so the engine, the settings and the server exist before it and outlive it; the server
    // in turn needs the CA declared above it.
    ControllerWithDevice controller;

    void SetUp() override
    {
        ASSERT_TRUE(ca.isValid());
        // Has to come before the first query, so that the controller accepts the certificate of
        // the local server.
        ca.trustInThisProcess();
        // Port 0 lets the system choose a free port; hostAndPort() reads the actual one.
        ASSERT_TRUE(server.listen(0));
    }

    QString hostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(server.port()); }

    void pointAt(const QString& host)
    {
        // The settings object is a temporary: it is destroyed at the end of the statement, which
        // writes the value out before the controller looks for it.
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("version_service_host", host);
    }
};

} // namespace

TEST_F(VersionQueryTest, QueriesPostTheExactFormAndFileTheReleases)
{
    pointAt(hostAndPort());
    server.route("POST", kVersionPath, 200, R"([{"version":"1.3.0","os":"linux"}])");
    QSignalSpy appDone(&controller, &KivMediaController::queryAppVersionFinish);
    controller.requestLatestAppVersion();
    ASSERT_TRUE(appDone.wait(20000));
    ASSERT_EQ(server.requestsTo(kVersionPath).size(), 1);
    const KivoHttpRequest app = server.requestsTo(kVersionPath).first();
    EXPECT_EQ(app.method, "POST");
    // Compared as raw text, so the order of the fields counts as well as their values. The
    // firmware query below differs by the extra field p_category_s=2.
    EXPECT_EQ(app.body, "type_os=2&p_category=1&kivora_api=brevant_nova");
    EXPECT_EQ(app.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(SoftwareInfoParserUtility::getInstance()->appReleases().size(), 1);

    QSignalSpy firmwareDone(&controller, &KivMediaController::queryDeviceFirmwareFinish);
    controller.requestLatestFirmwareVersion();
    ASSERT_TRUE(firmwareDone.wait(20000));
    EXPECT_EQ(server.requests().last().body, "type_os=2&p_category=1&p_category_s=2&kivora_api=brevant_nova");
    // Still one: the firmware query must not raise the application query's signal as well.
    EXPECT_EQ(appDone.size(), 1);
    // Gives the event loop time to carry out deferred deletions before the children are counted.
    QTest::qWait(100);
    EXPECT_EQ(controller.findChildren<QNetworkAccessManager*>().size(), 0) << "each query releases its network manager";
}

TEST_F(VersionQueryTest, RedirectAndRefusedConnectionEachFinishOnceAndFileNothing)
{
    // Listens for a moment to obtain a free port and closes it again, so that a connection to that
    // port is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString refused = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    // The redirect carries a well-formed release list, so an empty result shows that the body of
    // such a reply is not used.
    server.route("POST", kVersionPath, 302, R"([{"version":"9.9.9"}])");

    for (const QString& host : {hostAndPort(), refused}) {
        // Files one release first; the empty list checked below then shows that the failed query
        // cleared the older answer.
        SoftwareInfoParserUtility::getInstance()->parserAppInfo(R"([{"version":"0"}])");
        pointAt(host);
        QSignalSpy done(&controller, &KivMediaController::queryAppVersionFinish);
        controller.requestLatestAppVersion();
        ASSERT_TRUE(done.wait(20000)) << host.toStdString();
        // The first signal has already come; this leaves time for a wrongly repeated one to be
        // counted.
        QTest::qWait(300);
        EXPECT_EQ(done.size(), 1) << host.toStdString();
        EXPECT_TRUE(SoftwareInfoParserUtility::getInstance()->appReleases().isEmpty()) << host.toStdString();
    }
    // One request for two queries: the redirect was not followed and the refused host did not
    // reach the server.
    EXPECT_EQ(server.requests().size(), 1);
}

// The default address names no service: the query ends unanswered at once, on the event loop as a
// reply would, without a network manager (which would start the TLS stack at every start).
TEST_F(VersionQueryTest, UnpublishedServiceEndsTheQueryUnansweredWithoutTheNetwork)
{
    // Two ways to have no service: the empty string stands for a missing setting, which is removed
    // so that the default applies, and the other is a name in the reserved .invalid domain, in
    // capitals to show that case does not matter.
    for (const QString& host : {QString(), QStringLiteral("software.example.INVALID")}) {
        SoftwareInfoParserUtility::getInstance()->parserAppInfo(R"([{"version":"0"}])");
        if (host.isEmpty())
            QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).remove("version_service_host");
        else
            pointAt(host);
        QSignalSpy done(&controller, &KivMediaController::queryAppVersionFinish);
        controller.requestLatestAppVersion();
        // The finish must not come inside the call, since a caller may connect or update its state
        // only after the request returns.
        EXPECT_TRUE(done.isEmpty()) << "finished inside the call";
        EXPECT_TRUE(controller.findChildren<QNetworkAccessManager*>().isEmpty()) << host.toStdString();
        ASSERT_TRUE(done.wait(5000)) << host.toStdString();
        QTest::qWait(100);
        EXPECT_EQ(done.size(), 1) << host.toStdString();
        EXPECT_TRUE(SoftwareInfoParserUtility::getInstance()->appReleases().isEmpty()) << host.toStdString();
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(VersionNumbers, FirmwareAndApplicationTextsWeighTheirParts)
{
    const struct {
        const char* text;
        int firmware;
    } cases[] = {{"1.0.2.5", 1025}, {"2.10", 3000}, {"1.x.3", 1030}, {"", 0}, {"0.0.0.0", 0}, {"1.2.3.4.5", 1234}};
    for (const auto& c : cases)
        EXPECT_EQ(KivMediaController::firmwareVersionNumber(c.text), c.firmware) << c.text;
    // Application versions use other weights: as a firmware text, "1.2.80" would give 1000 + 200 +
    // 800 = 2000.
    EXPECT_EQ(KivMediaController::appVersionNumber("1.2.80"), 12080);

    KivTestEngine::start();
    ControllerWithDevice controller;
    controller.queryAppVersion();
    EXPECT_EQ(SoftwareInfoParserUtility::getInstance()->currentAppVersion("Brevant Nova"), 12080);
}

TEST(VersionNumbers, FirmwareIsRecordedOnlyWithAModelCodeAndANumber)
{
    SoftwareInfoParserUtility* parser = SoftwareInfoParserUtility::getInstance();
    KivTestEngine::start();
    ControllerWithDevice controller;
    controller.modelCode = "RT61";
    controller.firmware = "1.0.2.5";
    controller.queryDeviceFirmwareVersion("/dev/video0", 3);
    EXPECT_EQ(parser->currentDeviceFirmwareVersion("RT61"), 1025);
    controller.firmware = "2.10";
    controller.queryDeviceFirmwareVersion("/dev/video0", 3);
    EXPECT_EQ(parser->currentDeviceFirmwareVersion("RT61"), 3000) << "a second query replaces the number";
    // This text converts to 0, which counts as no number, so nothing is recorded for RM22. The 0
    // read back is the same answer as for a model whose record was cleared.
    controller.firmware = "0.0.0.0";
    controller.modelCode = "RM22";
    controller.queryDeviceFirmwareVersion("/dev/video1", 2);
    EXPECT_EQ(parser->currentDeviceFirmwareVersion("RM22"), 0);
    controller.clearDeviceFirmwareVersion();
    EXPECT_EQ(parser->currentDeviceFirmwareVersion("RT61"), 0);
}

QStringList* gAbsenceLog = nullptr;

void recordGraphAbsence(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Asks for both texts, so that other messages logged during the loop are not counted.
    if (gAbsenceLog && message.contains(QLatin1String("isPreviewing")) && message.contains(QLatin1String("graph is not exist")))
        gAbsenceLog->append(type == QtCriticalMsg ? QStringLiteral("critical") : QStringLiteral("noted"));
}

TEST(PreviewQuery, NoGraphIsANormalStateNotedAtMostOnce)
{
    KivTestEngine::start();
    ControllerWithDevice controller;
    QStringList lines;
    gAbsenceLog = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(recordGraphAbsence);
    // The status bar's tick, five seconds without a graph.
    for (int tick = 0; tick < 5; ++tick)
        EXPECT_FALSE(controller.isPreviewing());
    // Restored before the checks, and the pointer cleared, because the list is a local that the
    // handler must not use after this test.
    qInstallMessageHandler(previous);
    gAbsenceLog = nullptr;
    EXPECT_LE(lines.size(), 1) << lines.join(' ').toStdString();
    EXPECT_FALSE(lines.contains("critical"));
}

// Off the caller's path, from the event loop, with no fixed delay before it.
TEST(DeferredGraphDeletion, GraphIsCutOffStoppedAndDestroyedFromTheEventLoop)
{
    KivTestEngine::start();
    QStringList events;
    ControllerWithDevice controller;
    auto factory = std::make_unique<FakeMediaGraphFactory>();
    // Taken before the move: afterwards the controller owns the factory, and this pointer is how
    // the test still reaches the fake graphs.
    FakeMediaGraphFactory* graphs = factory.get();
    controller.setGraphFactory(std::move(factory));
    ASSERT_TRUE(controller.startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
    QPointer<FakeMediaGraph> graph = graphs->last();
    QObject::connect(graph.data(), &KivMediaGraph::runGraphStatus, &controller, [] {});

    gDeletionLog = &events;
    const QtMessageHandler previous = qInstallMessageHandler(recordDeletionSteps);
    QElapsedTimer elapsed;
    elapsed.start();
    controller.deleteGraph();
    const qint64 took = elapsed.elapsed();
    qInstallMessageHandler(previous);
    gDeletionLog = nullptr;

    EXPECT_EQ(controller.m_graph, nullptr);
    // The QPointer turns null only when the object is destroyed, so this shows more than the
    // controller having dropped its own pointer.
    EXPECT_TRUE(graph.isNull());
    EXPECT_LT(took, 10000);
    // The preview has to be stopped before the graph is deleted, and each step must be logged
    // once.
    EXPECT_EQ(events, QStringList({"stop preview", "delect graph"}));
    EXPECT_EQ(graphs->journal.last(), "destroyed");

    // Nothing left to delete: a second call only logs.
    controller.launchDeletingGraph();
    EXPECT_EQ(controller.m_graph, nullptr);
}
