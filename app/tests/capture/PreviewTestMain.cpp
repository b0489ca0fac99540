#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// The preview's windows and pointer tests run on the X server, not offscreen.
int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (!getenv("DISPLAY")) {
        std::fprintf(stderr, "no X display: the preview runs offscreen and real-pointer tests are skipped\n");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
