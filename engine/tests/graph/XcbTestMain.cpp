#include "KivTestRegistry.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Tests that look at what was drawn into a real window run on the X server, not offscreen.
int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (!getenv("DISPLAY")) {
        std::fprintf(stderr, "no X display: the window tests are skipped\n");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
#ifdef KIV_TEST_GST_PLUGIN_PATH
    // Our plug-ins first, then the system's, as the shared test main has them.
    KivTestRegistry::use(KIV_TEST_GST_PLUGIN_PATH, KIV_TEST_GST_REGISTRY);
#endif
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
