#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include "core/KivGstQWidgetRenderer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
// The share of pixels in the window that are not black. Window tests share one X server, so the
// window is raised first: what is grabbed is the screen's content under it.
double litShare(QWidget& window)
{
    window.raise();
    QCoreApplication::processEvents();
    const QImage image = window.screen()->grabWindow(window.winId()).toImage();
    if (image.isNull())
        return 0.0;
    qint64 lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 16)
                ++lit;
        }
    }
    return double(lit) / (image.width() * image.height());
}
} // namespace

TEST(KivGstBaseGraphPreviewWindowTest, PreviewDrawsTheTestPatternIntoTheWidget)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    QWidget window;
    window.setAttribute(Qt::WA_NativeWindow);
    window.setStyleSheet("background: black");
    window.resize(320, 240);
    // Apart from the windows of tests that run beside this one.
    const int slot = int(QCoreApplication::applicationPid() % 12);
    window.move((slot % 4) * 400, (slot / 4) * 300);
    window.show();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));

    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::Flowing, true, true);
    KivGstQWidgetRenderer renderer(&window);
    ASSERT_TRUE(graph.runGraph(&renderer));
    ASSERT_TRUE(graph.isGraphRunning());
    // The preview starts dark until it is switched on.
    KivTestEngine::waitFor([&] { return graph.mFrameCount > 10; });
    EXPECT_LT(litShare(window), 0.1);

    graph.startPreview();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return litShare(window) > 0.5; }, 5000));

    graph.stopPreview();
    gboolean doRender = TRUE;
    g_object_get(graph.mPreviewSink, "do-render", &doRender, nullptr);
    EXPECT_FALSE(doRender);
}
