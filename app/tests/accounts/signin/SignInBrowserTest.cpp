#include "accounts/signin/DialogCdnLogin.h"
#include "accounts/clients/KIVCdnYoutube.h"
#include "accounts/signin/KivBaseWebWidget.h"
#include "accounts/signin/KivHttpServer.h"
#include "accounts/signin/OauthSession.h"

#include "../SignInFixture.h"
#include "ui/KivGlShareContext.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

DialogCdnLogin* shownLoginDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<DialogCdnLogin*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// The platform's consent page sends the browser to the maker's redirect page with a code; that
// page's script sends it on to the state address with the query, as the real one does.
const char kForwardingRedirectPage[] = R"(<html><body><script>
var query = new URLSearchParams(window.location.search);
window.location.href = query.get("state") + "?" + window.location.search.substring(1);
</script></body></html>)";

class BrowserSignInTest : public SignInTest {
protected:
    QWebEngineProfile profile;
    std::unique_ptr<QWebEnginePage> browser;

    void SetUp() override
    {
        SignInTest::SetUp();
        browser = std::make_unique<QWebEnginePage>(&profile);
        // The browser trusts the test's own authority only: any other certificate is refused.
        const QSslCertificate fakeCertificate = ca.serverConfiguration().localCertificate();
        QObject::connect(browser.get(), &QWebEnginePage::certificateError, [fakeCertificate](const QWebEngineCertificateError& error) {
            QWebEngineCertificateError decision = error;
            if (!error.certificateChain().isEmpty() && error.certificateChain().first() == fakeCertificate)
                decision.acceptCertificate();
            else
                decision.rejectCertificate();
        });
        KIVCdnClient::setBrowserOpener([this](const QUrl& url) {
            browser->load(url);
            return true;
        });
        setSetting(KIVCdnSettings::SigninTimeoutMs, 60000);
        fake->respond("GET", "/oauth/auth_v2.0.php", [](const KivoHttpRequest&) {
            return KivoHttpAnswer{200, "text/html", kForwardingRedirectPage};
        });
        fake->route("POST", "/oauth2/v4/token", 200, R"({"access_token":"e2e-access","refresh_token":"e2e-refresh"})");
        fake->route("GET", "/oauth2/v2/userinfo", 200, R"({"email":"viewer@example.com"})");
        fake->route("POST", "/youtube/v3/liveBroadcasts", 200, R"({"id":"b"})");
        fake->route("POST", "/youtube/v3/liveStreams", 200,
                    R"({"id":"s","cdn":{"ingestionInfo":{"streamName":"e2e-stream-key","ingestionAddress":"rtmp://e2e/live2"}}})");
        fake->route("POST", "/youtube/v3/liveBroadcasts/bind", 200, "{}");
    }
    void TearDown() override
    {
        KIVCdnClient::setBrowserOpener({});
        browser.reset();
    }

    // The consent page: the user agrees at once and the platform sends the code on.
    void consentAtOnce()
    {
        fake->respond("GET", "/o/oauth2/auth", [](const KivoHttpRequest& request) {
            const QUrlQuery query(request.url);
            const QString next = query.queryItemValue("redirect_uri", QUrl::FullyDecoded) + "?code=e2e-code&state=" +
                                 QString::fromLatin1(QUrl::toPercentEncoding(query.queryItemValue("state", QUrl::FullyDecoded)));
            return KivoHttpAnswer{200, "text/html",
                                  "<html><body><p>Consent</p><script>setTimeout(function () { window.location.href = \"" +
                                      next.toUtf8() + "\"; }, 1500);</script></body></html>"};
        });
    }

    QString pageText()
    {
        QString text;
        bool done = false;
        browser->toPlainText([&](const QString& plain) {
            text = plain;
            done = true;
        });
        waitUntil([&] { return done; }, 5000);
        return text;
    }
};

TEST_F(BrowserSignInTest, TheBrowserComesBackToTheSuccessPageAndTheAccountHasItsKey)
{
    // The dialog's texts are label keys: the application's English names them.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    consentAtOnce();
    bool sawDialog = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        DialogCdnLogin* dialog = shownLoginDialog();
        if (!dialog || sawDialog)
            return;
        sawDialog = true;
        EXPECT_EQ(dialog->findChild<QLabel*>("textTitle")->text(), "Login");
        auto* busy = dialog->findChild<QProgressBar*>("progressBar");
        EXPECT_TRUE(busy->isVisible());
        EXPECT_EQ(busy->maximum(), 0) << "a busy bar, never a percentage";
        const QString shots = qEnvironmentVariable("KIV_TEST_SCREENSHOTS", env.tempFolder());
        EXPECT_TRUE(dialog->grab().save(shots + "/signin-waiting.png"));
    });
    look.start(100);
    const auto results = signIn(1);
    look.stop();
    EXPECT_TRUE(sawDialog);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().first, 1);
    EXPECT_EQ(results.first().second.value("stream key").toString(), "e2e-stream-key");
    EXPECT_EQ(results.first().second.value("user name").toString(), "viewer@example.com");
    EXPECT_EQ(shownLoginDialog(), nullptr) << "the dialog closes";
    EXPECT_TRUE(waitUntil([&] { return pageText().contains("Login has been completed"); })) << pageText().toStdString();
    EXPECT_TRUE(browser->url().toString().startsWith("http://127.0.0.1:"));
    expectLogHoldsNone({"e2e-code", "e2e-access", "e2e-refresh", "e2e-stream-key", "viewer@example.com"});
}

// A desktop without the portal: xdg-open gets a page that only the user can read, and the browser
// that opens it goes on to the consent page and back, so the sign-in completes as through the portal.
TEST_F(BrowserSignInTest, WithoutThePortalTheBrowserGoesOnFromThePrivatePage)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    QTemporaryDir tools;
    ASSERT_TRUE(tools.isValid());
    const QString given = tools.filePath("given");
    AppTestEnvironment::writeFile(tools.filePath("xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > '" + given.toUtf8() + "'\n");
    ASSERT_TRUE(QFile::setPermissions(tools.filePath("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", tools.path().toUtf8() + ':' + path);
    KIVCdnClient::setBrowserOpener({});
    consentAtOnce();
    // The desktop's browser: it opens what xdg-open was given and, as desktop browsers do, lets a
    // local page send it on to a site.
    browser->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    QString page;
    QFileDevice::Permissions pagePermissions;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!page.isEmpty() || !QFile::exists(given))
            return;
        page = QString::fromUtf8(AppTestEnvironment::readFile(given));
        pagePermissions = QFile::permissions(page);
        browser->load(QUrl::fromLocalFile(page));
    });
    look.start(100);
    const auto results = signIn(1);
    look.stop();
    qputenv("PATH", path);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().first, 1);
    EXPECT_EQ(results.first().second.value("stream key").toString(), "e2e-stream-key");
    EXPECT_FALSE(page.contains("state") || page.contains("127.0.0.1")) << page.toStdString();
    EXPECT_EQ(pagePermissions, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_TRUE(waitUntil([&] { return pageText().contains("Login has been completed"); })) << pageText().toStdString();
}

TEST_F(BrowserSignInTest, CancelInTheDialogEndsTheSignInWithNothingSent)
{
    fake->route("GET", "/o/oauth2/auth", 200, "<html><body><p>Choose an account</p></body></html>");
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        DialogCdnLogin* dialog = shownLoginDialog();
        if (!dialog || fake->requestsTo("/o/oauth2/auth").isEmpty())
            return;
        look.stop();
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    look.start(100);
    const auto results = signIn(1);
    EXPECT_EQ(results, (QList<QPair<int, QJsonObject>>{{0, QJsonObject()}}));
    EXPECT_TRUE(fake->requestsTo("/oauth2/v4/token").isEmpty());
    EXPECT_EQ(shownLoginDialog(), nullptr);
}

TEST_F(BrowserSignInTest, APortThatCannotBeBoundFailsTheSignInAtOnce)
{
    if (KivHttpServer::getInstance()->isListening())
        GTEST_SKIP() << "this run's listener is bound already; the case needs a process of its own";
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    setSetting(KIVCdnSettings::SigninPort, holder.serverPort());
    KIVCdnYoutube client;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.login());
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(shownLoginDialog(), nullptr);
    EXPECT_TRUE(fake->requests().isEmpty());
}


// The web page dialog's progress strip, painted at a known width.
TEST(KivBaseWebWidgetTest, ProgressStripFillsItsShareFromTheLeft)
{
    KivBaseWebWidget dialog;
    EXPECT_EQ(dialog.webContentView(), nullptr) << "no web view before the first load";
    auto* strip = dialog.findChild<QWidget*>("widgetProgress");
    ASSERT_NE(strip, nullptr);
    strip->setFixedSize(720, 2);
    const QColor orange(0xf6, 0x92, 0x1d);
    const QColor grey(0x44, 0x44, 0x44);
    const struct {
        int progress;
        int filled;
    } cases[] = {{0, 0}, {50, 360}, {33, 237}, {100, 720}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        dialog.setProgress(c.progress);
        const QImage image = strip->grab().toImage();
        ASSERT_EQ(image.width(), 720);
        int orangeColumns = 0;
        for (int x = 0; x < image.width(); ++x)
            orangeColumns += QColor(image.pixel(x, 1)) == orange ? 1 : 0;
        EXPECT_EQ(orangeColumns, c.filled);
        if (c.filled < 720) {
            EXPECT_EQ(QColor(image.pixel(719, 0)), grey);
        }
    }
}

TEST(KivBaseWebWidgetTest, LoadsALoopbackPageAndReportsItsAddress)
{
    KivoFakeService site;
    site.route("GET", "/page", 200, "<html><body>hello</body></html>");
    KivBaseWebWidget dialog;
    QList<QUrl> changed;
    QObject::connect(&dialog, &KivBaseWebWidget::urlChanged, [&](const QUrl& url) { changed << url; });
    QtLogCapture log;
    dialog.loadUrl(QUrl(site.baseUrl() + "/page?code=secret-code"));
    ASSERT_NE(dialog.webContentView(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return dialog.progress() == 100; }));
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().path(), "/page");
    EXPECT_EQ(log.count("secret-code"), 0);
    EXPECT_EQ(log.count("Prepare to load url: "), 1);
}

} // namespace

// The web page needs its flags before the application object exists; it runs on the X display
// when there is one.
int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 1);
    setenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 1);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    KivGlShareContext::reserve();
    QApplication app(argc, argv);
    KivGlShareContext::adopt(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
