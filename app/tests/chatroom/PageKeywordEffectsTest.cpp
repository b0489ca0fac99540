/*
 * Runs the capture page over recording fake graphs and checks the path from a chat keyword to an
 * animation and back. A detected keyword is looked up in the stored rules, a match adds an
 * animation to the newest graph under an id, and the graph's end signal with that id takes it off
 * again. The rules live in the settings file that the fixture writes, so a test has to load them
 * through the page, or open the chat panel, before a keyword has an effect. The later tests cover
 * the conditions around this: the filter switch, the Restream account, the panel's state and the
 * order of its page loads.
 */
#include "capture/CapturePageFixture.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "chatroom/ChatKeywordEffects.h"
#include "core/display/KivSoftwareGl.h"
#include "KivoFakeService.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

// The page over recording fake graphs, with the love animation in a private data folder.
class PageKeywordEffects : public CapturePageTest {
protected:
    // Each test gets a folder of its own, which QTemporaryDir deletes together with the fixture
    // object.
    QTemporaryDir data;

    void SetUp() override
    {
        CapturePageTest::SetUp();
        wire();
        qputenv("BREVANT_NOVA_DATA_DIR", data.path().toUtf8());
        // QFile creates a file but no missing folders, so the path has to exist before the open
        // below.
        QDir().mkpath(data.path() + "/videoEffect/animation/love");
        QFile file(data.path() + "/videoEffect/animation/love/love_top_left.json");
        // Opening for writing is enough to create the file, which stays empty: the fake graphs
        // record the path they are given. A failure here is fatal in SetUp, so the test body does
        // not run.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Position 1 belongs to the top left file made above: a detected "gg" hands the graph a
        // path ending in love/love_top_left.json.
        storeRule("gg", KeywordEffectParam::EffectLove, 1);
    }
    // The environment belongs to the whole process, so a value left set would point later tests at
    // a folder that is gone.
    void TearDown() override { qunsetenv("BREVANT_NOVA_DATA_DIR"); }

    // Replaces the stored rules with a single one, written straight to the file. A page that has
    // loaded its rules already does not learn of it from this call.
    void storeRule(const QString& keyword, int effect, int position)
    {
        // The object is local so that its destructor writes the values out before the method
        // returns. QSettings counts array entries from 1 in the file, so index 0 becomes
        // keywords/1/text beside keywords/size = 1.
        QSettings settings(env.settingsFile("common_setting"), QSettings::NativeFormat);
        settings.beginWriteArray("keywords", 1);
        settings.setArrayIndex(0);
        settings.setValue("text", keyword);
        settings.setValue("video_effect", effect);
        settings.setValue("video_effect_position", position);
        settings.endArray();
    }
};

} // namespace

// Every graph the page builds reports its finished animations, and a new graph starts counting anew.
TEST_F(PageKeywordEffects, AFinishedAnimationOfARestartedPreviewLeavesTheNewGraph)
{
    ASSERT_TRUE(page.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)));
    page.chatKeywords().load();
    page.chatKeywords().animations().onKeywordFromChatroomDetected("gg", 1);
    FakeMediaGraph* first = graphs->last();
    ASSERT_EQ(first->count("addAnimationEffect"), 1);
    EXPECT_EQ(page.chatKeywords().animations().runningCount("gg"), 1);

    // Starting again without a stop in between builds a second graph. The running count belongs to
    // the graph, so it has to fall from 1 to 0 although the first animation never reported its
    // end.
    ASSERT_TRUE(page.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)));
    FakeMediaGraph* second = graphs->last();
    // A canvas builds its animation stage when it starts: a rule with an effect switches it on first.
    EXPECT_EQ(second->callsNamed("enableAnimationEffect"), QStringList({"enableAnimationEffect true"}));
    ASSERT_EQ(second->count("addAnimationEffect"), 0) << "a new graph";
    EXPECT_EQ(page.chatKeywords().animations().runningCount("gg"), 0) << "the old graph's animations are gone";
    page.chatKeywords().animations().onKeywordFromChatroomDetected("gg", 1);
    ASSERT_EQ(second->count("addAnimationEffect"), 1);
    // The fallback -1 stands for no running effect. The check below then stops the test before a
    // made-up id is sent to the graph.
    const int id = page.chatKeywords().animations().runningEffects().keys().value(0, -1);
    ASSERT_GE(id, 0);
    // The end is reported by the new graph, which shows that its signal was connected too and not
    // just that of the first one.
    Q_EMIT second->compeleteAnimationEffect(id);
    ASSERT_TRUE(waitFor([&] { return second->count("removeAnimationEffect") == 1; }));
    EXPECT_EQ(second->callsNamed("removeAnimationEffect").first(), QStringLiteral("removeAnimationEffect %1").arg(id));
    EXPECT_EQ(page.chatKeywords().animations().runningCount("gg"), 0);
}

// The rule is loaded and matches, but no preview was started. An effect counted here would have no
// graph to report its end and would stay in the running list.
TEST_F(PageKeywordEffects, WithoutAGraphNothingIsCounted)
{
    page.chatKeywords().load();
    page.chatKeywords().animations().onKeywordFromChatroomDetected("gg", 1);
    EXPECT_EQ(page.chatKeywords().animations().runningCount("gg"), 0);
    EXPECT_TRUE(page.chatKeywords().animations().runningEffects().isEmpty());
}

// Single-source mode turns parsing off without storing; the canvas mode applies the stored switch.
TEST_F(PageKeywordEffects, TheSwitchSurvivesTheSingleSourceMode)
{
    setCommon("enable_filter_keywords", true);
    state.mode() = PREVIEW_MODE_MULTIPLE;
    page.showChatRoom(true);
    EXPECT_TRUE(common("enable_filter_keywords").toBool());
    state.mode() = PREVIEW_MODE_SINGLE;
    // The click says false while the stored value has to stay true; otherwise a visit to
    // single-source mode would lose the user's choice.
    page.onBtnEnableFilterKeywordClicked(false);
    EXPECT_TRUE(common("enable_filter_keywords").toBool());
    state.mode() = PREVIEW_MODE_MULTIPLE;
    // Passing the page's own filter state back in shows that it still follows the stored switch:
    // had it turned false in single-source mode, this click would store false.
    page.onBtnEnableFilterKeywordClicked(page.chatKeywords().filterEnabled());
    EXPECT_TRUE(common("enable_filter_keywords").toBool());
    // In canvas mode the same click does store, so the mode makes the difference and not the
    // argument.
    page.onBtnEnableFilterKeywordClicked(false);
    EXPECT_FALSE(common("enable_filter_keywords").toBool());
    page.showChatRoom(false);
}

// The chat's keyword and the engine's finished animation reach the page's slots by name, queued as
// their connections are: the keyword plays its animation and its end takes it off the canvas. The
// chat button takes the pictures of the state it is told.
TEST_F(PageKeywordEffects, TheKeywordAndAnimationEndSlotsAreReachedByName)
{
    ASSERT_TRUE(page.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)));
    page.chatKeywords().load();
    FakeMediaGraph* graph = graphs->last();
    // invokeMethod finds the slot by its name and argument types at run time and returns false
    // when none fits. Renaming the slot or changing a parameter still compiles, and this check is
    // what notices.
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "onKeywordFromChatroomDetected", Qt::QueuedConnection,
                                          Q_ARG(QString, QStringLiteral("gg")), Q_ARG(int, 1)));
    ASSERT_TRUE(waitFor([&] { return graph->count("addAnimationEffect") == 1; }));
    EXPECT_EQ(page.chatKeywords().animations().runningCount("gg"), 1);
    const int id = page.chatKeywords().animations().runningEffects().keys().value(0, -1);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "onAnimationEffectCompeleted", Qt::QueuedConnection, Q_ARG(int, id)));
    ASSERT_TRUE(waitFor([&] { return graph->count("removeAnimationEffect") == 1; }));
    EXPECT_EQ(graph->callsNamed("removeAnimationEffect").first(), QStringLiteral("removeAnimationEffect %1").arg(id));
    EXPECT_EQ(page.chatKeywords().animations().runningCount("gg"), 0);

    const struct {
        bool shown;
        const char* picture;
    } looks[] = {{true, "component_btn_chatroom_select_n.png"}, {false, "component_btn_chatroom_unselect_n.png"}};
    for (const auto& look : looks) {
        page.refreshChatRoomBtn(look.shown);
        EXPECT_TRUE(child("btnShowChatRoom")->styleSheet().contains(QLatin1String(look.picture))) << look.picture;
    }
}

// With the chat panel open, a keyword the Restream chat detects plays its rule's animation.
TEST_F(PageKeywordEffects, AnOpenChatPanelPlaysDetectedKeywordsAndAClosedOneDoesNot)
{
    state.mode() = PREVIEW_MODE_MULTIPLE;
    ASSERT_TRUE(page.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)));
    setCommon("enable_filter_keywords", true);
    setCommon("chat_room_page_url", "about:blank");
    setCommon("home_page_url", "about:blank");
    page.showChatRoom(true);
    // SetUp stored a rule, so the empty list means the rules were not loaded: without the account
    // the call ends before that point.
    EXPECT_TRUE(page.chatKeywords().animations().rules().isEmpty()) << "no Restream account, no panel";
    TestAccounts::use({{"CdnType", 6}});
    QWidget* window = child("widgetChatRoom")->window();
    // Measured before the panel opens, as the reference for the one pixel the window gains with it
    // and loses on closing.
    const int closedWidth = window->width();
    page.showChatRoom(true);
    EXPECT_EQ(window->width(), closedWidth + 1);
    EXPECT_TRUE(child("btnShowChatRoom")->styleSheet().contains("component_btn_chatroom_select_d.png"));
    // A missing resource gives a null pixmap without an error, so the eight pictures, two looks in
    // four states each, are loaded one by one.
    for (const char* look : {"select", "unselect"}) {
        for (const char* state : {"n", "c", "m", "d"})
            EXPECT_FALSE(QPixmap(QStringLiteral(":/images/chatroom/component_btn_chatroom_%1_%2.png").arg(look, state)).isNull());
    }
    auto* box = child<QCheckBox>("checkBoxKeywards");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    ASSERT_NE(child("widgetChatRoomContent")->findChild<QWidget*>("chatRoomView"), nullptr);
    KIVCdnRestream* client = ChatKeywordEffects::restream();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->isParsingKeywords());
    // Two detections, one animation: "GG" adds none to a rule stored as "gg".
    Q_EMIT client->keywordDetected("gg", 1);
    Q_EMIT client->keywordDetected("GG", 1);
    // Waiting for at least one and then running the event loop once more gives a surplus animation
    // time to arrive, so that the exact count below can catch it.
    ASSERT_TRUE(waitFor([&] { return graphs->last()->count("addAnimationEffect") >= 1; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(graphs->last()->count("addAnimationEffect"), 1);
    EXPECT_TRUE(graphs->last()->callsNamed("addAnimationEffect").first().endsWith("love/love_top_left.json"));

    // The second call finds the panel closed already. If it took a pixel as well, the window would
    // end at closedWidth - 1.
    page.showChatRoom(false);
    page.showChatRoom(false);
    EXPECT_EQ(window->width(), closedWidth) << "a closed panel gives its pixel back once";
    EXPECT_TRUE(child("btnShowChatRoom")->styleSheet().contains("component_btn_chatroom_unselect_n.png"));
    // The client still exists and still emits; the count staying at 1 shows that the closed panel
    // no longer passes keywords on.
    Q_EMIT client->keywordDetected("gg", 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(graphs->last()->count("addAnimationEffect"), 1);
    // The controller is shared by the whole process, so it is dropped here to keep this test's
    // account out of the next one.
    KIVCdnController::deleteInstance();
}

// Under software GL a running canvas sits in system memory and cannot take an animation stage:
// the first rule with an animation starts the canvas again, built with one.
TEST_F(PageKeywordEffects, ACanvasWithoutAnimationStageStartsAgainForTheFirstAnimatedRule)
{
    if (!KivSoftwareGl::active())
        GTEST_SKIP() << "only a canvas in system memory needs the new start";
    state.mode() = PREVIEW_MODE_MULTIPLE;
    // Takes away the rule SetUp stored. With it the first canvas would be built with an animation
    // stage and there would be nothing to start again.
    page.chatKeywords().replaceRules({});
    ASSERT_TRUE(page.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)));
    const qsizetype built = graphs->graphs.size();
    EXPECT_TRUE(graphs->last()->callsNamed("enableAnimationEffect").isEmpty());
    // Written behind the page's back: the editor opened below picks the rule up and its
    // confirmation makes it the page's own.
    storeRule("gg", KeywordEffectParam::EffectLove, 1);
    // Has to be set before the click, because the dialog is answered from this variable while the
    // click is still being handled.
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "keyword-editor=accept");
    page.onBtnEditChatRoomClicked();
    qunsetenv("BREVANT_NOVA_TEST_ANSWERS");
    ASSERT_EQ(page.chatKeywords().list().rules().size(), 1);
    ASSERT_TRUE(waitFor([&] { return graphs->graphs.size() > built; }));
    EXPECT_EQ(graphs->last()->callsNamed("enableAnimationEffect"), QStringList({"enableAnimationEffect true"}));

    // A second confirmation finds the canvas animating and leaves it running.
    const qsizetype now = graphs->graphs.size();
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "keyword-editor=accept");
    page.onBtnEditChatRoomClicked();
    qunsetenv("BREVANT_NOVA_TEST_ANSWERS");
    QCoreApplication::processEvents();
    EXPECT_EQ(graphs->graphs.size(), now);
}

// An emptied list has to be written as an array of size 0. Were the old entry left in the file,
// the next load would bring "gg" back.
TEST_F(PageKeywordEffects, ConfirmingAnEmptyEditorStoresAnEmptyArray)
{
    page.chatKeywords().load();
    ASSERT_EQ(page.chatKeywords().list().rules().size(), 1);
    page.chatKeywords().replaceRules({});
    EXPECT_EQ(common("keywords/size").toInt(), 0);
    page.chatKeywords().load();
    EXPECT_TRUE(page.chatKeywords().list().rules().isEmpty());
}

// Keyword effects need the chat of a Restream account; every other account, or none, has none.
TEST_F(PageKeywordEffects, KeywordEffectsAreReadyWithARestreamAccountAlone)
{
    const struct {
        const char* name;
        QHash<QString, QVariant> account;
        bool ready;
    } cases[] = {
        {"no account", {}, false},
        {"custom", {{"CdnType", 0}}, false},
        {"YouTube", {{"CdnType", 1}}, false},
        {"Twitch", {{"CdnType", 3}}, false},
        {"Restream", {{"CdnType", 6}}, true},
    };
    for (const auto& c : cases) {
        TestAccounts::use(c.account);
        EXPECT_EQ(ChatKeywordEffects::isKeyWordEffectReady(), c.ready) << c.name;
    }
}

// Every opening of the panel loads the maker's home page into the chat view first, and the chat
// page once the home page's load ended, also where the home page cannot be reached.
TEST_F(PageKeywordEffects, EachOpeningLoadsTheHomePageAndThenTheChatPage)
{
    // Listening lets the system pick a free port, and closing it again leaves an address that
    // refuses connections at once instead of running into a timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/home").arg(closed.serverPort());
    closed.close();
    state.mode() = PREVIEW_MODE_MULTIPLE;
    TestAccounts::use({{"CdnType", 6}});
    // The last column is the order of requests over two openings. An unreachable home page leaves
    // no trace at this service, so just the two chat requests remain.
    const struct {
        const char* name;
        QString home;
        const char* asked;
    } cases[] = {
        {"answered", QString(), "/home /chat /home /chat"},
        {"unreachable", unreachable, "/chat /chat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case starts with an empty request list, so the counts below begin
        // at zero.
        KivoFakeService site;
        ASSERT_TRUE(site.listen(0));
        site.route("GET", "/home", 200, "<html><head><title>home</title></head><body>home</body></html>");
        site.route("GET", "/chat", 200, "<html><head><title>chat</title></head><body>chat</body></html>");
        setCommon("home_page_url", c.home.isEmpty() ? site.baseUrl() + "/home" : c.home);
        setCommon("chat_room_page_url", site.baseUrl() + "/chat");
        // Requests the browser makes by itself, such as one for a site icon, are left out, as they
        // would upset the comparison.
        const auto asked = [&site] {
            QStringList paths;
            for (const KivoHttpRequest& request : site.requests()) {
                if (request.url.path() == "/home" || request.url.path() == "/chat")
                    paths << request.url.path();
            }
            return paths.join(' ');
        };
        for (int opening = 1; opening <= 2; ++opening) {
            page.showChatRoom(true);
            // The number of chat requests equals the opening: 1, then 2. Waiting for it before
            // closing keeps a slow load from being cut off by the hide below.
            ASSERT_TRUE(waitFor([&] { return site.requestsTo("/chat").size() == opening; }, 30000))
                << opening << ": " << asked().toStdString();
            EXPECT_FALSE(child("widgetChatRoomContent")->findChild<QWidget*>("chatRoomView")->isHidden());
            page.showChatRoom(false);
        }
        EXPECT_EQ(asked().toStdString(), c.asked);
    }
    KIVCdnController::deleteInstance();
}
