/*
 * Checks when the main page shows its update tip, by letting a real page query a fake version
 * service on the loopback address. The fixture writes the server's port into the settings file,
 * each test sets the reply route, and then startPage builds the page, so the page finds both in
 * place. Requests and replies move only while events are processed, so tests wait by pumping the
 * event loop and then compare the request count, the tip's visibility and the page's own version
 * flag.
 */
#include "capture/page/MainPage.h"
#include "foundation/SoftwareInfoParserUtility.h"
#include "support/AppTestEnvironment.h"
#include "KivTestEngine.h"
#include "KivoFakeService.h"
#include "KivoTestCa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const kVersionPath = "/event/api/software_api.php";

// Keeps processing events until the time is up. A plain sleep would block the loop and leave a
// reply undelivered.
void pumpFor(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The page with its update tip, asking the version service on loopback.
class UpdatePromptsTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the engine comes up first, the
    // server can take the address of ca, and the page goes before the widgets under root.
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    KivoTestCa ca;
    KivoFakeService server{&ca};
    std::unique_ptr<QWidget> root;
    QLabel* tip = nullptr;
    std::unique_ptr<MainPage> page;

    void SetUp() override
    {
        ASSERT_TRUE(ca.isValid());
        ca.trustInThisProcess();
        // Port 0 lets the system pick a free port, which is why the setting is written only after
        // listening.
        ASSERT_TRUE(server.listen(0));
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat)
            .setValue("version_service_host", QStringLiteral("127.0.0.1:%1").arg(server.port()));
    }
    void TearDown() override
    {
        if (page)
            page->destroyDeviceMonitor();
    }
    void startPage()
    {
        root = std::make_unique<QWidget>();
        (new QWidget(root.get()))->setObjectName(QStringLiteral("widgetCaptureModeBar"));
        (new QListWidget(root.get()))->setObjectName(QStringLiteral("listDevice1"));
        tip = new QLabel(root.get());
        tip->setObjectName(QStringLiteral("labelUpdateTip"));
        root->show();
        page = std::make_unique<MainPage>();
        page->setRootLayout(root.get());
        // Showing root made the label visible too. Hiding it here means that a visible tip later
        // was shown by the page.
        tip->hide();
    }
    // Gives up after 20 seconds and returns false, so a missing request fails the test and does
    // not hang it.
    bool waitForRequests(int count)
    {
        QElapsedTimer waited;
        waited.start();
        while (server.requestsTo(kVersionPath).size() < count && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return server.requestsTo(kVersionPath).size() >= count;
    }
};

TEST_F(UpdatePromptsTest, ANewerApplicationShowsTheTipAndAsksNothingOfTheFirmware)
{
    server.route("POST", kVersionPath, 200, R"([{"version":"9.0.0","p_model":"Brevant Nova"}])");
    startPage();
    // No event has been processed since the page was built, so the flag still has its value from
    // before any reply.
    EXPECT_TRUE(page->isAppLastestVersion());
    ASSERT_TRUE(waitForRequests(1));
    pumpFor(1500);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(server.requestsTo(kVersionPath).size(), 1);
    EXPECT_FALSE(page->isAppLastestVersion());
}

TEST_F(UpdatePromptsTest, NewerFirmwareForAnAttachedModelShowsTheTipAfterTheFirmwareQuery)
{
    server.route("POST", kVersionPath, 200, R"([{"version":"1.0.2.0","p_model":"RM22"}])");
    startPage();
    SoftwareInfoParserUtility::getInstance()->setCurrentDeviceFirmewareVersion("RM22", 1010, "1.0.1.0");
    ASSERT_TRUE(waitForRequests(2));
    pumpFor(1500);
    EXPECT_EQ(server.requestsTo(kVersionPath).size(), 2);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_TRUE(page->isAppLastestVersion());
}

TEST_F(UpdatePromptsTest, NothingNewerHidesTheTip)
{
    server.route("POST", kVersionPath, 200, R"([])");
    startPage();
    // Shown by hand first, since startPage hides the tip and the final check would otherwise pass
    // without the page doing anything.
    tip->show();
    ASSERT_TRUE(waitForRequests(2));
    pumpFor(1500);
    EXPECT_FALSE(tip->isVisible());
}

} // namespace
