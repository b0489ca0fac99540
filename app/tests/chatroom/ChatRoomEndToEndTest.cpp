// The chat-room source the user's way: the real main window on a private X server with openbox, a
// chat page served on loopback in a colour per theme, and its theme changed with the edit dialog by
// the pointer of xdotool; what the preview shows is read from the screen.
#include "accounts/clients/KIVCdnController.h"
#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "chatroom/DialogAddChatRoom.h"
#include "chatroom/RestreamBillboard.h"
#include "window/MainWindow.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeEngineWindow.h"
#include "support/LoopbackRestream.h"
#include "support/TestAccounts.h"
#include "support/WhenShown.h"
#include "capture/PreviewTestSupport.h"

#include "KivTestEngine.h"
#include "KivoFakeService.h"

#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 20000;
// Theme 5 of the list is its sixth tile.
constexpr int kNewTheme = 5;

bool clickAt(QPoint global)
{
    QStringList steps = RealPointer::at(global);
    steps << QStringLiteral("click") << QStringLiteral("1");
    return RealPointer::run(steps);
}

QPoint middleOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// The loopback chat: red for the new theme, blue for any other.
KivoHttpAnswer themedPage(const KivoHttpRequest& request)
{
    const bool newTheme = request.url.query() == QStringLiteral("theme=%1").arg(kNewTheme);
    const QByteArray colour = newTheme ? "#ff0000" : "#0000ff";
    return KivoHttpAnswer{200, "text/html",
                          "<html style=\"background:" + colour + "\"><body style=\"margin:0\"></body></html>"};
}

class ChatRoomEndToEnd : public testing::Test {
protected:
    AppTestEnvironment env;
    KivoFakeService service;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<FakeEngineResponder> engine;
    MainPage* page = nullptr;

    void SetUp() override
    {
        KivTestEngine::start();
        ASSERT_TRUE(RealPointer::available());
        ASSERT_TRUE(service.listen(0));
        service.respond("GET", "/chat", themedPage);
        KIVCdnController::getInstance()->replaceCdnInterface(
            4, std::make_unique<LoopbackRestream>(service.baseUrl() + "/chat"));
        env.useReturningUser();
        TestAccounts::use({{"CdnType", 6}, {"Token", "rs-access"}, {"RefreshToken", "rs-refresh"}});
        // The chat page is a widget of its own over the preview: the canvas's engine is a fake.
        ASSERT_TRUE(openOnFakeEngine(window, engine, kWaitMs));
        page = &window->getMainPage();
        if (page->getPreviewMode() != PREVIEW_MODE_MULTIPLE)
            page->changePreviewMode(PREVIEW_MODE_MULTIPLE);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, kWaitMs));
    }

    void TearDown() override
    {
        if (window)
            page->stopPreview();
        window.reset();
        engine.reset();
        KIVCdnController::deleteInstance();
    }

    // The colour the screen shows in the middle of the chat page.
    QColor chatColour()
    {
        RestreamBillboard* billboard = page->chatRoomPage();
        if (!billboard || !billboard->isVisible())
            return QColor();
        const QPoint middle = middleOf(billboard);
        return billboard->screen()->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage().pixelColor(0, 0);
    }

    bool showsColour(QRgb wanted)
    {
        return QTest::qWaitFor([&] { return chatColour() == QColor(wanted); }, kWaitMs);
    }
};

} // namespace

TEST_F(ChatRoomEndToEnd, ANewThemeChosenInTheEditDialogShowsOnThePreview)
{
    AVSource chat;
    chat.type = AVSource::CHAT_ROOM;
    chat.title = QStringLiteral("chat");
    chat.x = 0;
    chat.y = 0;
    chat.width = 640;
    chat.height = 360;
    ASSERT_TRUE(page->addAVSourceToMultipleMode(chat));
    ASSERT_TRUE(showsColour(qRgb(0, 0, 255))) << "the chat page in its first theme; the screen shows "
                                                << chatColour().name().toStdString();

    MainPageTestAccess access(*page);
    QListWidget* list = access.sourceList();
    ASSERT_EQ(list->count(), 1);
    ASSERT_TRUE(clickAt(list->viewport()->mapToGlobal(list->visualItemRect(list->item(0)).center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->currentRow() == 0; }, kWaitMs));
    bool chosen = false;
    WhenShown::modal<DialogAddChatRoom>([&](DialogAddChatRoom* dialog) {
        auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QTabBar* bar = tabs->tabBar();
        clickAt(bar->mapToGlobal(bar->tabRect(1).center()));
        const bool styleShown = QTest::qWaitFor([&] { return tabs->currentIndex() == 1; }, kWaitMs);
        QWidget* tile = dialog->findChild<QWidget*>(QStringLiteral("item_%1").arg(kNewTheme + 1, 2, 10, QLatin1Char('0')));
        const bool tileShown = QTest::qWaitFor([&] { return tile && tile->isVisible(); }, kWaitMs);
        chosen = styleShown && tileShown && clickAt(middleOf(tile));
        QTest::qWait(300);
        clickAt(middleOf(dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))));
    });
    ASSERT_TRUE(clickAt(middleOf(window->findChild<QPushButton*>(QStringLiteral("btnEditPipSBar")))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen && !QApplication::activeModalWidget(); }, kWaitMs));

    EXPECT_TRUE(showsColour(qRgb(255, 0, 0))) << "the chat page in the new theme; the screen shows "
                                              << chatColour().name().toStdString();
    EXPECT_EQ(access.sources().value(0).chatRoomThemeIndex, kNewTheme);
}
