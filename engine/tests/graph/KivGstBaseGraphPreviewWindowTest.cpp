#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "KivTestWindow.h"

#include "core/KivGstQWidgetRenderer.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

TEST(KivGstBaseGraphPreviewWindowTest, PreviewDrawsTheTestPatternIntoTheWidget)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    QWidget window;
    window.setAttribute(Qt::WA_NativeWindow);
    window.setStyleSheet("background: black");
    window.resize(320, 240);
    placeTestWindow(window);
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
