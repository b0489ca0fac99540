#include "foundation/AppStartup.h"
#include "support/AppTestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(AppStartupTest, DefaultWindowGeometryFitsAPortraitWindowOnTheScreen)
{
    const struct {
        QSize screen;
        QRect window;
    } cases[] = {
        {{1920, 1080}, {577, 0, 766, 1080}},   {{2560, 1440}, {840, 100, 880, 1240}},
        {{800, 1600}, {0, 236, 800, 1127}},    {{600, 1200}, {0, 0, 851, 1200}},
        {{880, 1240}, {0, 0, 880, 1240}},      {{3840, 2160}, {1480, 460, 880, 1240}},
        {{1280, 1239}, {200, 0, 879, 1239}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppStartup::defaultMainWindowGeometry(c.screen), c.window)
            << c.screen.width() << "x" << c.screen.height();
    }
}

TEST(AppStartupTest, PluginsComeFromBesideTheProgramThenFromTheSystem)
{
    EXPECT_EQ(AppStartup::pluginSystemPath("/opt/build/bin/brevant-nova"),
              QStringLiteral("/opt/build/lib/gstreamer-1.0:") + QStringLiteral(KIV_SYSTEM_PLUGIN_DIR));
}

TEST(AppStartupTest, LockFileLiesInTheUsersPrivateRuntimeFolder)
{
    AppTestEnvironment environment;
    const QString path = AppStartup::lockFilePath();
    EXPECT_TRUE(path.startsWith(environment.root() + "/runtime/")) << path.toStdString();
    EXPECT_FALSE(path.startsWith(environment.tempFolder()));
    EXPECT_EQ(QFileInfo(QFileInfo(path).absolutePath()).permissions() & 0x0077, 0);
}
