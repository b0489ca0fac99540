// A sign-in the user's way on a desktop without the portal: the real main window on a private X
// server with openbox, "+" and the platform picker clicked and Escape pressed on the Login box by
// xdotool; what xdg-open was handed and what a late redirect gets are read from outside.

#include "accounts/dialogs/DialogCdn.h"
#include "accounts/signin/DialogCdnLogin.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "accounts/signin/KivHttpServer.h"
#include "capture/page/MainPage.h"
#include "capture/PreviewTestSupport.h"
#include "foundation/SettingFiles.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeEngineWindow.h"
#include "support/WhenShown.h"
#include "window/MainWindow.h"
#include "../LaunchPage.h"
#include "KivTestEngine.h"
#include "KivoFakeService.h"
#include "KivoTestHttp.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 20000;

// Reckoned from the window's place: just after the window manager placed a window, its widgets'
// mapToGlobal may still answer from where it was first mapped.
bool clickAt(QWidget* widget)
{
    QWidget* window = widget->window();
    QStringList steps = RealPointer::at(window->geometry().topLeft() + widget->mapTo(window, widget->rect().center()));
    steps << QStringLiteral("click") << QStringLiteral("1");
    return RealPointer::run(steps);
}

// The visible top-level widget of class T, if one is shown.
template <typename T>
QWidget* shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<T*>(widget) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

class SignInX11 : public testing::Test {
protected:
    AppTestEnvironment env;
    KivoFakeService site;
    QTemporaryDir tools;
    QByteArray path = qgetenv("PATH");
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<FakeEngineResponder> engine;

    void SetUp() override
    {
        KivTestEngine::start();
        ASSERT_TRUE(RealPointer::available());
        ASSERT_TRUE(site.isListening());
        ASSERT_TRUE(tools.isValid());
        // A desktop without the portal, whose xdg-open records what it was handed.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        AppTestEnvironment::writeFile(tools.filePath("xdg-open"),
                                      "#!/bin/sh\nprintf '%s' \"$1\" > '" + tools.filePath("given").toUtf8() + "'\n");
        ASSERT_TRUE(QFile::setPermissions(tools.filePath("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", tools.path().toUtf8() + ':' + path);
        site.route("GET", "/", 200, "<html></html>");
        site.route("POST", "/oauth2/v4/token", 200, R"({"access_token":"late-access","refresh_token":"late-refresh"})");
        env.useReturningUser();
        QSettings common(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat);
        for (const KIVCdnSettings::Entry& host : {KIVCdnSettings::YoutubeAccountsHost, KIVCdnSettings::YoutubeApiHost})
            common.setValue(QLatin1String(host.key), site.baseUrl());
        // A key that went astray fails the test within its bound instead of holding it.
        common.setValue(QLatin1String(KIVCdnSettings::SigninTimeoutMs.key), 60000);
        common.sync();
        ASSERT_TRUE(openOnFakeEngine(window, engine, kWaitMs));
    }

    void TearDown() override
    {
        qputenv("PATH", path);
        if (window)
            window->getMainPage().stopPreview();
        window.reset();
        engine.reset();
        KIVCdnController::deleteInstance();
    }
};

} // namespace

TEST_F(SignInX11, EscapeOnTheLoginBoxEndsASignInWhoseBrowserGotAPrivatePage)
{
    auto* add = window->findChild<QPushButton*>(QStringLiteral("btnAddCdn"));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(clickAt(window->findChild<QPushButton*>(QStringLiteral("tab_streaming"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return add->isVisible(); }, kWaitMs)) << "the stream settings show";
    WhenShown::widget(shown<DialogCdn>, [](QWidget* picker) {
        // Clicked where the window manager has put it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(picker, 5000));
        clickAt(picker->findChild<QPushButton*>(QStringLiteral("btnYoutube")));
        auto* login = picker->findChild<QPushButton*>(QStringLiteral("btnCdnLogin"));
        (void)QTest::qWaitFor([&] { return login->isEnabled(); }, kWaitMs);
        clickAt(login);
        if (!QTest::qWaitFor([&] { return !picker->isVisible(); }, kWaitMs)) {
            ADD_FAILURE() << "the picker stayed open";
            picker->close();
        }
    }, kWaitMs);
    bool escaped = false;
    bool wasActive = false;
    WhenShown::widget(shown<DialogCdnLogin>, [&](QWidget* box) {
        // The user's browser opens beside it: the user clicks on the box, then presses Escape.
        (void)QTest::qWaitForWindowExposed(box, 5000);
        clickAt(box->findChild<QWidget*>(QStringLiteral("labelContent")));
        wasActive = QTest::qWaitForWindowActive(box, 5000);
        escaped = RealPointer::run({QStringLiteral("key"), QStringLiteral("Escape")});
    }, kWaitMs);
    ASSERT_TRUE(clickAt(add));
    ASSERT_TRUE(QTest::qWaitFor([&] { return escaped; }, 2 * kWaitMs)) << "the Login box shows";
    EXPECT_TRUE(wasActive) << "the Login box takes the keyboard";
    EXPECT_TRUE(QTest::qWaitFor([&] { return add->isEnabled() && !shown<DialogCdnLogin>(); }, kWaitMs))
        << "the sign-in ended with the box and gave \"+\" back";
    EXPECT_FALSE(KivHttpServer::getInstance()->isListening());

    // xdg-open, whose command line every local user reads, was handed a page of the user's own.
    const QString page = QString::fromUtf8(AppTestEnvironment::readFile(tools.filePath("given")));
    EXPECT_FALSE(page.contains(QStringLiteral("state")) || page.contains(QStringLiteral("127.0.0.1"))) << page.toStdString();
    EXPECT_EQ(QFile::permissions(page), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    const QString state = QUrlQuery(QUrl(addressOfLaunchPage(page))).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    ASSERT_TRUE(state.startsWith(QStringLiteral("http://127.0.0.1:"))) << "the page sends the browser on to the sign-in";

    // The browser coming back after Escape finds nobody to take its code.
    const KivoTestHttpAnswer late =
        kivoTestHttpGet(state + QStringLiteral("?code=late-code&state=") + QString::fromLatin1(QUrl::toPercentEncoding(state)), 5000);
    EXPECT_NE(late.status, 200);
    QTest::qWait(500);
    EXPECT_TRUE(site.requestsTo(QStringLiteral("/oauth2/v4/token")).isEmpty()) << "no late code is exchanged";
}
