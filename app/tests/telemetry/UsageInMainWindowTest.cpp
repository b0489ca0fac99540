/*
 * Starts the real main window with a fake media graph and watches which usage hits reach the
 * loopback service. The user_experience setting is written before the window is created and
 * decides whether a collector exists at all. Hits are sent from the event loop, so the checks for
 * silence let events run for a fixed time first.
 */
#include "telemetry/TelemetryFixture.h"

#include "KivTestEngine.h"
#include "window/MainWindow.h"
#include "support/FakeMediaGraph.h"
#include "telemetry/UserExperienceCollection.h"

#include <QTest>

namespace {

// The real main window, shown the way the program shows it, with its analytics on a loopback service.
class UsageInMainWindowTest : public TelemetryFixture {
protected:
    void SetUp() override
    {
        TelemetryFixture::SetUp();
        KivTestEngine::start();
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "");
        setCommon("is_first_run", false);
        server.route("POST", "/collect", 204, "");
    }

    std::unique_ptr<MainWindow> startedWindow()
    {
        auto window = std::make_unique<MainWindow>();
        // The fake graph is put in before show(), so that start-up already uses it.
        window->getMainPage().setGraphFactory(std::make_unique<FakeMediaGraphFactory>());
        window->show();
        // An EXPECT is used because an ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 20000));
        return window;
    }

    int countOf(const QString& action) const
    {
        // The bars on both sides match the whole action: "devices" does not match an event whose
        // category is "device".
        return int(receivedEvents().filter("|" + action + "|").size());
    }
};

} // namespace

TEST_F(UsageInMainWindowTest, WithoutConsentNothingIsSent)
{
    auto window = startedWindow();
    EXPECT_EQ(window->getUec(), nullptr);
    QTest::qWait(2000);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UsageInMainWindowTest, WithConsentOneFactsPassArrivesAndAWithdrawalSilencesTheRest)
{
    setCommon("user_experience", true);
    auto window = startedWindow();
    ASSERT_NE(window->getUec(), nullptr);
    ASSERT_TRUE(waitFor([&] { return countOf("devices") == 1; }));
    // A second show event must not send the facts again; each count below stays at 1.
    window->slotShowEvent();
    QTest::qWait(1500);
    for (const char* action : {"country", "language", "app version", "devices"})
        EXPECT_EQ(countOf(action), 1) << action;
    const QString client = QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat)
                               .value("user_uuid")
                               .toString();
    EXPECT_TRUE(server.requests().first().body.contains("&cid=" + QUrl::toPercentEncoding(client)));

    const qsizetype before = server.requests().size();
    window->getUec()->snapshot(true, false, false, 10);
    ASSERT_TRUE(waitForRequests(int(before) + 1));
    // Hour 10 falls into the label "10 ~ 12", sent with + for a space and %7E for the tilde.
    EXPECT_TRUE(server.requests().last().body.contains("&ec=single+preview&ea=snapshot&el=10+%7E+12&ev=0"));
    window->setUserExperience(false);
    EXPECT_EQ(window->getUec(), nullptr) << "callers find no collector from now on";
    QTest::qWait(1000);
    EXPECT_EQ(server.requests().size(), before + 1);
}
