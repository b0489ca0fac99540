/*
 * Runs a 640x360 canvas against a shown X11 window and takes three PNG snapshots one after
 * another. A directly connected handler gathers the statuses, and the loop waits for each one
 * before it opens the file. The overlay steps between shots make the later snapshots follow a
 * picture that was drawn and removed.
 */
#include "KivTestEngine.h"
#include "KivTestWindow.h"

#include "core/KivGstQWidgetRenderer.h"
#include "graph/KivGstPipGraph.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using ZuririVEV::Graph::KivGstPipGraph;

// The capture page's snapshot on a running canvas with its preview shown: each snapshot is
// followed by the flash, a picture laid over the preview, faded in and taken out again.
TEST(PipGraphSnapshotWindowTest, SnapshotsInARowEachWriteTheCanvas)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display";
    KivTestEngine::start();
    QTemporaryDir folder;
    const QString flash = folder.filePath("flash.png");
    QImage black(64, 36, QImage::Format_ARGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(flash));

    QWidget window;
    window.setAttribute(Qt::WA_NativeWindow);
    window.resize(320, 180);
    placeTestWindow(window);
    window.show();
    // Showing a window only asks the window system for it; the graph gets its renderer after the
    // window is really exposed.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));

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
        const QString path = folder.filePath(QStringLiteral("shot%1.png").arg(shot));
        ASSERT_TRUE(graph.takeSnapshot(-1, IMAGE_FORMAT_PNG, path)) << shot;
        // The list keeps the statuses of earlier shots, so shot 2 waits for a second entry, not
        // just for any entry.
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return statuses.size() >= shot; }, 10000))
            << "snapshot " << shot << ": " << KivTestEngine::logText().right(3000).toStdString();
        EXPECT_EQ(statuses.last(), SNAPSHOT_STATUS_SUCCESS) << shot;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "png") << shot;
        // The window is 320x180, so this size shows that the snapshot has the canvas's resolution
        // and not the preview's.
        EXPECT_EQ(reader.read().size(), canvas) << shot;

        graph.drawImage(flash, QRect(QPoint(0, 0), canvas), 0.0);
        for (int step = 1; step <= 10; ++step) {
            graph.updateImageOverlayParam(QRect(QPoint(0, 0), canvas), step * 0.1);
            // The condition is never true, which makes this a pause of 20 ms; the ten steps take
            // about 200 ms.
            KivTestEngine::waitFor([] { return false; }, 20);
        }
        graph.stopDrawImage();
    }
    // A snapshot that reported twice would pass the waits above but fail here.
    EXPECT_EQ(statuses.size(), 3);
    graph.stopGraph();
}
