#include "KivTestRegistry.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The engine's loop owns GLib's default context; Qt must not dispatch on it.
    setenv("QT_NO_GLIB", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Our plug-ins first, then the system's, with a registry of the build tree's own.
    KivTestRegistry::use(KIV_TEST_GST_PLUGIN_PATH, KIV_TEST_GST_REGISTRY);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
