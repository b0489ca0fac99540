/*
 * Checks the web view wrapper for the chat against a small page served on the loopback address.
 * Styles are inserted as scripts registered with the page, so they are applied again on each later
 * load until they are removed by name; a flag decides whether the loaded page changes at once as
 * well. The tests look at both sides, the script collection and the document itself, which they
 * query through JavaScript. The file has its own main because the web engine needs settings made
 * before the application object.
 */
#include "chatroom/RestreamBillboard.h"
#include "ui/KivGlShareContext.h"
#include "KivoFakeService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The billboard on a loopback page, loaded and ready for scripts.
class Billboard : public testing::Test {
protected:
    // Declared before the billboard and therefore destroyed after it, so the server outlasts the
    // view that loads from it.
    KivoFakeService service;
    RestreamBillboard billboard;

    void SetUp() override
    {
        ASSERT_NE(web(), nullptr) << "the web module loads from beside the test";
        ASSERT_TRUE(service.listen(0));
        service.route("GET", "/chat", 200,
                      "<html><head><title>chat</title></head><body><p id='m'>hello</p></body></html>");
        ASSERT_TRUE(load());
    }

    // Gives null when the view is not a web engine view, which SetUp checks first because the
    // other helpers use the pointer unchecked.
    QWebEngineView* web() const { return qobject_cast<QWebEngineView*>(billboard.view()); }

    bool load()
    {
        // The spy has to exist before the load starts, or a quick end could be missed. The
        // signal's one argument tells whether the load succeeded.
        QSignalSpy finished(web(), &QWebEngineView::loadFinished);
        billboard.load(QUrl(service.baseUrl() + "/chat"));
        return finished.wait(30000) && finished.first().first().toBool();
    }

    bool reload()
    {
        QSignalSpy finished(web(), &QWebEngineView::loadFinished);
        web()->reload();
        return finished.wait(30000);
    }

    // The page's answer to a script of the page's own world, within a bound.
    QVariant evaluate(const QString& script)
    {
        // The script is answered asynchronously, so events are processed until the callback has
        // run. Without an answer within 20 seconds the result is an invalid QVariant, which reads
        // as 0, false or an empty string.
        QVariant answer;
        bool done = false;
        web()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
            answer = v;
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        while (!done && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return answer;
    }

    int styleCount(const QString& id)
    {
        // With no style element the expression ends at the first length and gives 0; with the ids
        // n and x, asking for n gives 1. The id is put between single quotes, so it must not
        // contain one itself.
        return evaluate(QStringLiteral("document.querySelectorAll('style').length && "
                                       "Array.from(document.querySelectorAll('style')).filter(e => e.id === %1).length")
                            .arg("'" + id + "'"))
            .toInt();
    }

    // Scripts run in order, so one answered query means the earlier script ran.
    void settle() { evaluate(QStringLiteral("1")); }
};

} // namespace

TEST_F(Billboard, InsertedStyleReachesEveryLaterLoadAndRemovalTakesItAway)
{
    billboard.insertCSS("n", "body{color:red}", false);
    settle();
    EXPECT_EQ(styleCount("n"), 0) << "without immediately the current page stays as it is";
    ASSERT_TRUE(reload());
    EXPECT_EQ(styleCount("n"), 1);
    EXPECT_EQ(evaluate("document.getElementById('n').innerText").toString(), "body{color:red}");
    EXPECT_EQ(evaluate("getComputedStyle(document.body).color").toString(), "rgb(255, 0, 0)");

    billboard.removeCSS("n", true);
    settle();
    EXPECT_EQ(styleCount("n"), 0);
    // The script is registered under the style's name. If it stayed in the collection, the reload
    // below would bring the style back.
    EXPECT_TRUE(web()->page()->scripts().find("n").isEmpty());
    ASSERT_TRUE(reload());
    EXPECT_EQ(styleCount("n"), 0);
}

TEST_F(Billboard, ImmediateInsertSimplifiesTheStyleTextAndTwiceGivesTwoElements)
{
    // Line breaks and runs of spaces shrink to single spaces and the ends are trimmed.
    billboard.insertCSS("s", "p {\n  color: blue;\n}\n", true);
    settle();
    EXPECT_EQ(evaluate("document.getElementById('s').innerText").toString(), "p { color: blue; }");
    // A name is not a unique key: the second insert adds a script beside the first instead of
    // replacing it, and a single removal takes both.
    billboard.insertCSS("s", "p{}", false);
    EXPECT_EQ(web()->page()->scripts().find("s").size(), 2);
    ASSERT_TRUE(reload());
    EXPECT_EQ(styleCount("s"), 2);
    billboard.removeCSS("s", false);
    EXPECT_TRUE(web()->page()->scripts().find("s").isEmpty());
}

// A quote in a name or a style cannot end the script's string and run code of its own.
TEST_F(Billboard, QuotesInNameOrStyleStayText)
{
    const QString owned = QStringLiteral("document.documentElement.hasAttribute('owned')");
    const QString name = QStringLiteral("x';document.documentElement.setAttribute('owned','1');'");
    // The text ends in a backslash and a quote. Escaping the quote alone would turn this into two
    // backslashes and a bare quote, which ends the string, so backslashes have to be escaped too.
    billboard.insertCSS(name, "p{} '; document.documentElement.setAttribute('owned','2'); \\'", true);
    settle();
    EXPECT_FALSE(evaluate(owned).toBool());
    EXPECT_EQ(evaluate("document.querySelectorAll('style').length").toInt(), 1);
    // Double quotes here, because the name holds single ones; styleCount could not ask for it.
    EXPECT_TRUE(evaluate(QStringLiteral("document.getElementById(\"%1\") !== null").arg(name)).toBool());
    billboard.removeCSS(name, true);
    settle();
    EXPECT_EQ(evaluate("document.querySelectorAll('style').length").toInt(), 0);
    EXPECT_FALSE(evaluate(owned).toBool());
}

TEST_F(Billboard, BlankPageHidesTheViewAndTheNextLoadShowsItAgain)
{
    billboard.show();
    billboard.setBlankPage();
    EXPECT_TRUE(billboard.view()->isHidden());
    EXPECT_TRUE(billboard.mask()->isVisible());
    ASSERT_TRUE(load());
    EXPECT_FALSE(billboard.view()->isHidden());
    EXPECT_EQ(web()->page()->backgroundColor(), QColor(Qt::transparent));
    // One request from SetUp and one from the load above; the blank page asks the service for
    // nothing.
    EXPECT_EQ(service.requestsTo("/chat").size(), 2);
}

TEST_F(Billboard, ViewAndMaskFollowTheWidgetsSize)
{
    billboard.show();
    for (QSize size : {QSize(333, 222), QSize(1, 1), QSize(1920, 1080)}) {
        billboard.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(billboard.view()->geometry(), QRect(QPoint(0, 0), size));
        EXPECT_EQ(billboard.mask()->geometry(), QRect(QPoint(0, 0), size));
    }
}

// The web view needs its flags and the program's shared GL context before the application object exists.
int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 1);
    // The last argument 0 keeps a platform already set in the environment, while the 1 in the
    // other calls overrides it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 1);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    KivGlShareContext::reserve();
    QApplication app(argc, argv);
    KivGlShareContext::adopt(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
