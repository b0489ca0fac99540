/*
 * Checks that the shared OpenGL context is reserved before the application object exists and
 * becomes valid only at the first make(). The order in main matters: reserve, QApplication, adopt,
 * then a look at the context before a test can make it.
 */
#include "ui/KivGlShareContext.h"

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Starts at the failing value, so the test passes only if main has really looked at the context.
bool gMadeWithTheApplication = true;

// The application object no longer makes the share context (and loads the OpenGL driver): the
// first user makes the one reserved before it, and contexts made later share with it.
TEST(GlShareContext, MadeByItsFirstUserNotByTheApplication)
{
    // Without a display, main falls back to the offscreen platform, and the test ends here.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with OpenGL";
    EXPECT_FALSE(gMadeWithTheApplication);
    QOpenGLContext* global = QOpenGLContext::globalShareContext();
    ASSERT_NE(global, nullptr);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));

    ASSERT_TRUE(KivGlShareContext::make());
    EXPECT_EQ(QOpenGLContext::globalShareContext(), global);
    EXPECT_TRUE(global->isValid());
    EXPECT_TRUE(KivGlShareContext::make()) << "a second call keeps the context made";

    QOpenGLContext later;
    later.setShareContext(global);
    ASSERT_TRUE(later.create());
    EXPECT_TRUE(QOpenGLContext::areSharing(&later, global));
    QOffscreenSurface surface;
    surface.create();
    EXPECT_TRUE(later.makeCurrent(&surface));
    later.doneCurrent();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads these variables while QApplication is constructed, so they have to be set before
    // it.
    setenv("QT_NO_GLIB", "1", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (!getenv("DISPLAY")) {
        std::fprintf(stderr, "no X display: the OpenGL test is skipped\n");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    KivGlShareContext::reserve();
    QApplication app(argc, argv);
    KivGlShareContext::adopt(app);
    gMadeWithTheApplication = QOpenGLContext::globalShareContext()->isValid();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
