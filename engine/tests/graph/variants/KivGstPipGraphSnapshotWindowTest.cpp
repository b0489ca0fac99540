#include "KivTestEngine.h"
#include "KivTestWindow.h"

#include "core/display/KivGstQWidgetRenderer.h"
#include "graph/variants/KivGstPipGraph.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using ZuririVEV::Graph::KivGstPipGraph;

namespace {

// A native window shown for the preview; false when it never became visible.
bool showCanvasWindow(QWidget& window)
{
    window.setAttribute(Qt::WA_NativeWindow);
    window.resize(320, 180);
    placeTestWindow(window);
    window.show();
    return KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); });
}

// How many animation elements the pipeline holds.
int animationElements(GstElement* pipeline)
{
    int count = 0;
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
        count += factory && g_str_equal(GST_OBJECT_NAME(factory), "kivbeautyface") ? 1 : 0;
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return count;
}

} // namespace

// The capture page's snapshot on a running canvas with its preview shown: each snapshot is
// followed by the flash, a picture laid over the preview, faded in and taken out again. A grey
// picture, which the overlay element cannot read, is refused and leaves the canvas running.
TEST(PipGraphSnapshotWindowTest, SnapshotsInARowEachWriteTheCanvas)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    QTemporaryDir folder;
    const struct {
        const char* name;
        QImage::Format format;
        bool drawn;
    } flashes[] = {{"rgba", QImage::Format_ARGB32, true}, {"grey", QImage::Format_Mono, false}};
    for (const auto& f : flashes) {
        const QString flash = folder.filePath(QStringLiteral("%1.png").arg(f.name));
        QImage picture(64, 36, f.format);
        picture.fill(Qt::black);
        ASSERT_TRUE(picture.save(flash)) << f.name;
        QWidget window;
        ASSERT_TRUE(showCanvasWindow(window));
        const QSize canvas(640, 360);
        KivGstPipGraph graph(canvas, true);
        graph.setVideoOutput(VIDEO_OUTPUT_OPENGL);
        QList<SNAPSHOT_STATUS> statuses;
        QObject::connect(&graph, &KivGstBaseGraph::takeSnapshotStatus, &graph,
                         [&](SNAPSHOT_STATUS status, int) { statuses << status; }, Qt::DirectConnection);
        KivGstQWidgetRenderer renderer(&window);
        ASSERT_TRUE(graph.runGraph(&renderer)) << KivTestEngine::logText().right(3000).toStdString();
        graph.startPreview();

        for (int shot = 1; shot <= 3; ++shot) {
            const QString path = folder.filePath(QStringLiteral("%1-%2.png").arg(f.name).arg(shot));
            ASSERT_TRUE(graph.takeSnapshot(-1, IMAGE_FORMAT_PNG, path)) << f.name << shot;
            ASSERT_TRUE(KivTestEngine::waitFor([&] { return statuses.size() >= shot; }, 10000))
                << f.name << " snapshot " << shot << ": " << KivTestEngine::logText().right(3000).toStdString();
            EXPECT_EQ(statuses.last(), SNAPSHOT_STATUS_SUCCESS) << f.name << shot;
            QImageReader reader(path);
            EXPECT_EQ(reader.format(), "png") << f.name << shot;
            EXPECT_EQ(reader.read().size(), canvas) << f.name << shot;

            graph.drawImage(flash, QRect(QPoint(0, 0), canvas), 0.0);
            QRect rect;
            double alpha = -1;
            graph.getImageOverlayParam(rect, alpha);
            EXPECT_EQ(alpha == 0.0, f.drawn) << f.name << shot;
            for (int step = 1; step <= 10; ++step) {
                graph.updateImageOverlayParam(QRect(QPoint(0, 0), canvas), step * 0.1);
                KivTestEngine::waitFor([] { return false; }, 20);
            }
            graph.stopDrawImage();
        }
        EXPECT_EQ(statuses.size(), 3) << f.name;
        if (!f.drawn) {
            EXPECT_TRUE(KivTestEngine::logText().contains("must be a JPEG or an 8-bit RGB or RGBA PNG"));
        }
        graph.stopGraph();
    }
}

// A canvas with its animation stage runs in GL memory up to the preview. Resizing the preview's
// window (by a pixel, then by much) must leave frames flowing, so that each snapshot is written.
TEST(PipGraphSnapshotWindowTest, AGlCanvasRunsOnAfterItsPreviewWindowIsResized)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    QTemporaryDir folder;
    const QString flash = folder.filePath("flash.png");
    QImage picture(64, 36, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(flash));
    QWidget window;
    ASSERT_TRUE(showCanvasWindow(window));
    const QSize canvas(640, 360);
    KivGstPipGraph graph(canvas, true);
    graph.setVideoOutput(VIDEO_OUTPUT_OPENGL);
    graph.enableAnimationEffect(true);
    QList<SNAPSHOT_STATUS> statuses;
    QObject::connect(&graph, &KivGstBaseGraph::takeSnapshotStatus, &graph,
                     [&](SNAPSHOT_STATUS status, int) { statuses << status; }, Qt::DirectConnection);
    KivGstQWidgetRenderer renderer(&window);
    ASSERT_TRUE(graph.runGraph(&renderer)) << KivTestEngine::logText().right(3000).toStdString();
    graph.startPreview();

    const QSize sizes[] = {{320, 180}, {321, 180}, {480, 300}, {200, 120}};
    int shot = 0;
    for (const QSize& size : sizes) {
        window.resize(size);
        KivTestEngine::waitFor([] { return false; }, 300);
        ++shot;
        const QString path = folder.filePath(QStringLiteral("shot-%1.png").arg(shot));
        ASSERT_TRUE(graph.takeSnapshot(-1, IMAGE_FORMAT_PNG, path)) << shot;
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return statuses.size() >= shot; }, 10000))
            << "snapshot at " << size.width() << "x" << size.height() << ": "
            << KivTestEngine::logText().right(3000).toStdString();
        EXPECT_EQ(statuses.last(), SNAPSHOT_STATUS_SUCCESS) << shot;
        EXPECT_EQ(QImage(path).size(), canvas) << shot;
        // The snapshot's flash: a picture laid over the preview and taken out again.
        graph.drawImage(flash, QRect(QPoint(0, 0), canvas), 0.5);
        KivTestEngine::waitFor([] { return false; }, 100);
        graph.stopDrawImage();
    }
    // The media controller turns the stage on before every add: the element already there stays.
    ASSERT_EQ(animationElements(graph.getPipeline()), 1);
    graph.enableAnimationEffect(true);
    EXPECT_EQ(animationElements(graph.getPipeline()), 1);
    graph.enableAnimationEffect(false);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return animationElements(graph.getPipeline()) == 0; }, 5000));
    graph.stopGraph();
}
