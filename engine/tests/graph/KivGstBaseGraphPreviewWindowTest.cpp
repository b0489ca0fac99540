#include "KivTestCaptureGraph.h"
#include "KivTestBufferCount.h"
#include "KivTestChains.h"
#include "KivTestEngine.h"
#include "KivTestWindow.h"

#include "core/display/KivGstQWidgetRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A native 320 x 240 window for the preview, shown; false when it never became visible.
bool showPreviewWindow(QWidget& window)
{
    window.setAttribute(Qt::WA_NativeWindow);
    window.resize(320, 240);
    placeTestWindow(window);
    window.show();
    return KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); });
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
    placeTestWindow(window);
    window.show();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));
    // Until the window painted its black background it shows the screen behind it, which is lit.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return litShare(window) < 0.1; }, kKivTestFlowTimeoutMs));

    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::Flowing, true, true);
    KivGstQWidgetRenderer renderer(&window);
    ASSERT_TRUE(graph.runGraph(&renderer));
    ASSERT_TRUE(graph.isGraphRunning());
    // The preview starts dark until it is switched on.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return graph.preview().frameCount() > 10; }, kKivTestFlowTimeoutMs));
    EXPECT_LT(litShare(window), 0.1);

    graph.startPreview();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return litShare(window) > 0.5; }, kKivTestFlowTimeoutMs));

    graph.stopPreview();
    gboolean doRender = TRUE;
    g_object_get(graph.preview().previewSink(), "do-render", &doRender, nullptr);
    EXPECT_FALSE(doRender);
}

// The quad is drawn right in front of the preview sink (by a shader with OpenGL, by the Vulkan
// draw-quad filter with Vulkan), and taken out again, while the preview keeps flowing.
TEST(KivGstBaseGraphPreviewWindowTest, QuadIsDrawnInFrontOfThePreviewSinkAndTakenOut)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    const struct {
        VIDEO_OUTPUT output;
        const char* factory;
    } outputs[] = {{VIDEO_OUTPUT_OPENGL, "glshader"}, {VIDEO_OUTPUT_VULKAN, "kivvulkandrawquad"}};
    for (const auto& o : outputs) {
        QWidget window;
        ASSERT_TRUE(showPreviewWindow(window));
        KivTestCaptureGraph graph(KivTestCaptureGraph::Video::Flowing, false, true);
        graph.setVideoOutput(o.output);
        KivGstQWidgetRenderer renderer(&window);
        const bool running = graph.runGraph(&renderer);
        if (!running && o.output == VIDEO_OUTPUT_VULKAN)
            continue; // no Vulkan device on this machine
        ASSERT_TRUE(running) << o.factory;
        graph.startPreview();
        const QStringList plain = factoriesOf(graph.preview().previewBin());
        ASSERT_FALSE(plain.isEmpty());

        const ZuririVEV::KivGstQuad quad{{10, 10}, {300, 20}, {20, 220}, {290, 230}};
        graph.drawQuad(quad, Qt::red);
        QStringList withQuad = plain;
        withQuad.insert(withQuad.size() - 1, o.factory);
        EXPECT_EQ(factoriesOf(graph.preview().previewBin()), withQuad) << o.factory;
        EXPECT_TRUE(KivTestEngine::logText().contains("Quad: [(10, 10) (300, 20) (290, 230) (20, 220)] Color: [255 0 0]"));
        // A second quad redraws with the same element.
        graph.drawQuad(quad, Qt::green);
        EXPECT_EQ(factoriesOf(graph.preview().previewBin()), withQuad) << o.factory;
        const qint64 frames = graph.preview().frameCount();
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.preview().frameCount() > frames + 5; }, kKivTestFlowTimeoutMs)) << o.factory;

        graph.stopDrawQuad();
        EXPECT_EQ(factoriesOf(graph.preview().previewBin()), plain) << o.factory;
        graph.stopDrawQuad(); // nothing left to take out
        const qint64 after = graph.preview().frameCount();
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.preview().frameCount() > after + 5; }, kKivTestFlowTimeoutMs)) << o.factory;
    }
}

// A picture is laid over the preview by an overlay element behind the preview's anchor, moved
// in place, and taken out again; each change gives the element-change turn back.
TEST(KivGstBaseGraphPreviewWindowTest, ImageIsLaidOverThePreviewAndTakenOut)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    QTemporaryDir folder;
    const QString picture = folder.filePath("picture.png");
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::yellow);
    ASSERT_TRUE(image.save(picture));
    QWidget window;
    ASSERT_TRUE(showPreviewWindow(window));
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::Flowing, false, true);
    KivGstQWidgetRenderer renderer(&window);
    ASSERT_TRUE(graph.runGraph(&renderer));
    graph.startPreview();
    const QStringList plain = factoriesOf(graph.preview().previewBin());
    ASSERT_FALSE(plain.isEmpty());

    graph.drawImage(picture, QRect(10, 20, 64, 48), 0.5);
    EXPECT_TRUE(factoriesOf(graph.preview().previewBin()).contains("gloverlay"));
    EXPECT_EQ(graph.mElementChangeLock.available(), 1);
    // A second picture reuses the element.
    graph.drawImage(picture, QRect(30, 40, 64, 48), 1.0);
    EXPECT_EQ(factoriesOf(graph.preview().previewBin()).count("gloverlay"), 1);
    QRect rect;
    double alpha = 0;
    graph.getImageOverlayParam(rect, alpha);
    EXPECT_EQ(rect, QRect(30, 40, 64, 48));
    EXPECT_DOUBLE_EQ(alpha, 1.0);

    graph.stopDrawImage();
    EXPECT_EQ(factoriesOf(graph.preview().previewBin()), plain);
    EXPECT_EQ(graph.mElementChangeLock.available(), 1);
    graph.stopDrawImage(); // nothing left to take out
    const qint64 frames = graph.preview().frameCount();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph.preview().frameCount() > frames + 5; }, kKivTestFlowTimeoutMs));
}
