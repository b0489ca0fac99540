/*
 * Checks that the web view module can be loaded at run time from the build tree and from an
 * installed tree, and that a missing one gives null. The installed case runs the real CMake
 * install into a temporary directory, then finds the module from the program's path.
 */
#include "ui/KivWebContent.h"
#include "ui/KivWebModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The module beside the test, as the program in the build tree finds it.
TEST(WebModule, LoadsFromTheBuildTreeAndMakesWebEngineViews)
{
    ASSERT_NE(KivWebModule::factory(), nullptr);
    QWidget holder;
    KivWebContent* content = KivWebModule::createContent(&holder);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->widget()->parentWidget(), &holder);
    EXPECT_NE(qobject_cast<QWebEngineView*>(content->widget()), nullptr);
    EXPECT_EQ(KivWebModule::contentOf(content->widget()), content);
    // A widget that did not come from the module has no content, so the lookup gives null instead
    // of a wrong cast.
    EXPECT_EQ(KivWebModule::contentOf(&holder), nullptr);
    // Scripts added under one name pile up instead of replacing each other, and removal by that
    // name drops them all.
    content->addLoadScript("style", "1;");
    content->addLoadScript("style", "2;");
    EXPECT_EQ(content->loadScriptCount("style"), 2);
    content->removeLoadScripts("style");
    EXPECT_EQ(content->loadScriptCount("style"), 0);
}

// The install rule puts the module where an installed program looks: "<prefix>/lib/brevant-nova".
TEST(WebModule, LoadsFromTheInstalledLayout)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QProcess install;
    install.start(QStringLiteral(KIV_CMAKE_COMMAND),
                  {"--install", QStringLiteral(KIV_BUILD_DIR), "--prefix", prefix.path(), "--component", "web_views"});
    // Waits up to 60 seconds; false also covers a command that could not be started, for which the
    // exit code would mean nothing.
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    const QString program = prefix.path() + "/bin/brevant-nova";
    EXPECT_EQ(KivWebModule::modulePath(program), prefix.path() + "/lib/brevant-nova/libbrevant-webview.so");
    ASSERT_TRUE(QFileInfo::exists(KivWebModule::modulePath(program)));
    KivWebContentFactory* installed = KivWebModule::load(program);
    ASSERT_NE(installed, nullptr);
    // The holder is the view's parent and deletes it at the end of the test.
    QWidget holder;
    EXPECT_NE(qobject_cast<QWebEngineView*>(installed->createContent(&holder)->widget()), nullptr);
}

TEST(WebModule, AMissingModuleGivesNoPage)
{
    EXPECT_EQ(KivWebModule::load(QStringLiteral("/nonexistent/bin/brevant-nova")), nullptr);
}

} // namespace
