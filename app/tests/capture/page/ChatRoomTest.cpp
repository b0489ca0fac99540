/*
 * Checks how the capture page shows an account's chat as a web page on the canvas. A local HTTP
 * server serves the chat, and a LoopbackRestream placed in the shared KIVCdnController hands out
 * its address while counting address requests and token checks. The tests create or edit a
 * chat-room source, let the event loop run, then compare the page's geometry, the requests the
 * server saw and the client's counters. The program has its own main to prepare the process for
 * the web view.
 */
#include "capture/CapturePageFixture.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "KivoFakeService.h"
#include "support/LoopbackRestream.h"
#include "support/TestAccounts.h"
#include "ui/KivGlShareContext.h"

#include <QApplication>

namespace {

class ChatRoom : public CapturePageTest {
protected:
    KivoFakeService service;
    // Borrowed: the controller owns the client, so this pointer is valid only until the interface
    // is replaced or the controller is deleted.
    LoopbackRestream* client = nullptr;

    void SetUp() override
    {
        CapturePageTest::SetUp();
        wire();
        state.mode() = PREVIEW_MODE_MULTIPLE;
        // Port 0 asks for any free port, which is why the chat address is built from baseUrl().
        ASSERT_TRUE(service.listen(0));
        service.route("GET", "/chat", 200, "<html><head><title>chat</title></head><body>hello</body></html>");
        auto restream = std::make_unique<LoopbackRestream>(service.baseUrl() + "/chat");
        // Taken before the move below, which leaves restream empty.
        client = restream.get();
        KIVCdnController::getInstance()->replaceCdnInterface(4, std::move(restream));
        TestAccounts::use({{"CdnType", 6}});
        // The running empty preview supplies the graph whose calls are counted through
        // graphs->last().
        ASSERT_TRUE(page.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)));
    }

    // The controller is shared by the whole process, so it is deleted after each test, and the
    // client it owns goes with it.
    void TearDown() override { KIVCdnController::deleteInstance(); }
};

} // namespace

TEST_F(ChatRoom, TheChatPageLoadsTheAccountsChatAtTheRecordsPlaceAndIsCaptured)
{
    AVSource chat = record(AVSource::CHAT_ROOM, 40, 30, 400, 300);
    chat.chatRoomThemeIndex = 2;
    ASSERT_TRUE(page.createAVSource(&chat));
    RestreamBillboard* billboard = page.chatRoomPage();
    ASSERT_NE(billboard, nullptr);
    EXPECT_EQ(chat.widget, billboard);
    EXPECT_EQ(billboard->geometry(), QRect(40, 30, 400, 300));
    // Qt deletes such a widget when it is closed, so a pointer to the page must not be used after
    // that.
    EXPECT_TRUE(billboard->testAttribute(Qt::WA_DeleteOnClose));
    ASSERT_NE(billboard->view(), nullptr) << "the web module loads from beside the test";
    EXPECT_FALSE(billboard->view()->isHidden());
    // The event loop runs the web view meanwhile.
    ASSERT_TRUE(waitFor([&] { return !service.requests().isEmpty(); }, 30000))
        << "the web view asked the loopback server for the chat";
    const QList<KivoHttpRequest> asked = service.requestsTo("/chat");
    // Counted per path, because a web view may ask a server for more than the page itself, such as
    // an icon.
    ASSERT_EQ(asked.size(), 1);
    // The record's theme index travels as the query of the chat address.
    EXPECT_EQ(asked.first().url.query(), "theme=2");
    EXPECT_EQ(graphs->last()->count("createQWidgetSourceAsync"), 1);

    // A second chat-room record shows the same page.
    AVSource second = record(AVSource::CHAT_ROOM);
    ASSERT_TRUE(page.createAVSource(&second));
    EXPECT_EQ(page.chatRoomPage(), billboard);
    // The second record asks for the address again although the page is shared, hence two requests
    // for one widget.
    EXPECT_EQ(client->requests, 2);
}

// The edit dialog applies at every slider step: those steps move the page and ask the account
// nothing; a new theme loads the page once more, with one token check, after the edit returned.
TEST_F(ChatRoom, AnEditedThemeReloadsThePageOnceAndSliderStepsLoadNothing)
{
    // This test counts token checks, so its account carries a token pair, which the fixture's
    // account lacks.
    TestAccounts::use({{"CdnType", 6}, {"Token", "rs-access"}, {"RefreshToken", "rs-refresh"}});
    AVSource chat = record(AVSource::CHAT_ROOM, 40, 30, 400, 300);
    chat.chatRoomThemeIndex = 2;
    ASSERT_TRUE(page.createAVSource(&chat));
    state.sources().append(chat);
    // The first load has to be over before the counters are read, or it would be counted as the
    // work of an edit.
    ASSERT_TRUE(waitFor([&] { return service.requestsTo("/chat").size() == 1; }, 30000));
    const int addressRequests = client->requests;
    const int tokenChecks = client->tokenChecks;

    AVSource edited = chat;
    for (int step = 1; step <= 5; ++step) {
        // x runs from 41 to 45 while the theme stays 2, so nothing but the place changes.
        edited.x = 40 + step;
        page.editAVSource(edited);
    }
    // Gives a reload that was put off time to show up before the counters are compared.
    deliver(200);
    EXPECT_EQ(client->requests, addressRequests);
    EXPECT_EQ(client->tokenChecks, tokenChecks);

    edited.chatRoomThemeIndex = 5;
    page.editAVSource(edited);
    // A move right after the theme change, before the event loop has run, must not cause a second
    // load.
    edited.x = 60;
    page.editAVSource(edited);
    EXPECT_EQ(client->requests, addressRequests) << "the edit waits for no address";
    ASSERT_TRUE(waitFor([&] { return service.requestsTo("/chat").size() == 2; }, 30000))
        << "the web view asked the loopback server for the new theme";
    EXPECT_EQ(service.requestsTo("/chat").last().url.query(), "theme=5");
    EXPECT_EQ(client->requests, addressRequests + 1);
    EXPECT_EQ(client->tokenChecks, tokenChecks + 1);
}

// The canvas draws the page at the page's own size: the dialog's move or resize reaches the page
// at once, whether or not a new theme reloads it.
TEST_F(ChatRoom, AnEditedPlaceAndSizeReachThePageAtOnce)
{
    AVSource chat = record(AVSource::CHAT_ROOM, 40, 30, 400, 300);
    chat.chatRoomThemeIndex = 2;
    ASSERT_TRUE(page.createAVSource(&chat));
    state.sources().append(chat);
    RestreamBillboard* billboard = page.chatRoomPage();
    ASSERT_NE(billboard, nullptr);
    const struct {
        const char* name;
        QRect place;
        int theme;
    } cases[] = {
        {"moved", QRect(80, 60, 400, 300), 2},
        {"wider and taller", QRect(80, 60, 640, 360), 2},
        {"smaller", QRect(0, 0, 200, 100), 2},
        {"sized with a new theme", QRect(10, 20, 500, 400), 7},
    };
    for (const auto& c : cases) {
        // Each row edits the result of the row before, so "wider and taller" grows a page that
        // already stands at 80, 60. Only the last row changes the theme, from 2 to 7.
        AVSource edited = chat;
        edited.x = c.place.x();
        edited.y = c.place.y();
        edited.width = c.place.width();
        edited.height = c.place.height();
        edited.chatRoomThemeIndex = c.theme;
        page.editAVSource(edited);
        // Compared once before any event is delivered and once after, so a late reload cannot put
        // back an old size unnoticed.
        EXPECT_EQ(billboard->geometry(), c.place) << c.name;
        deliver(100);
        EXPECT_EQ(billboard->geometry(), c.place) << c.name << ", once the edit's reload ran";
        chat = edited;
    }
}

TEST_F(ChatRoom, WithoutAChatAddressThePageStaysBlank)
{
    // Replacing the interface destroys the fixture's client, so the client member must not be used
    // in this test.
    KIVCdnController::getInstance()->replaceCdnInterface(4, std::make_unique<LoopbackRestream>(QString()));
    AVSource chat = record(AVSource::CHAT_ROOM);
    ASSERT_TRUE(page.createAVSource(&chat));
    ASSERT_NE(page.chatRoomPage(), nullptr);
    ASSERT_NE(page.chatRoomPage()->view(), nullptr);
    // The page and its view are still created; the view is only hidden, and no request goes out.
    EXPECT_TRUE(page.chatRoomPage()->view()->isHidden());
    EXPECT_TRUE(service.requests().isEmpty());
}

// The web view needs its flags and shared GL contexts before the application object exists.
int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 1);
    // The last argument 0 keeps a platform already set in the environment, while the 1 in the
    // other calls overwrites what is there.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 1);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    KivGlShareContext::reserve();
    QApplication app(argc, argv);
    // The second half of reserve(): it takes the application object, so it can only follow the
    // constructor.
    KivGlShareContext::adopt(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
