/*
 * Runs the editing graph's preview in a real X window and checks what reaches the user: signals,
 * position, snapshots and errors. The fixture shows the window, makes the renderer for it and
 * records the preview's signals in one shared event list. A test places clips, sets the renderer
 * and calls preview(), whose true result says only that the start was accepted; the outcome comes
 * later as a status signal, so the tests wait for that before they go on. One test saves to a file
 * instead and reads the pixels back through ffmpeg.
 */
#include "../EditingGraphFixture.h"
#include "KivTestWindow.h"

#include "core/display/KivGstQWidgetRenderer.h"
#include "core/param/KivGstRecordParam.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <vector>

using EditingTestFilms::Kind;

namespace {

// Every signal of the preview, in order, as it reached the graph's thread.
struct PreviewEvents {
    std::vector<QString> names;
    std::vector<PREVIEW_TIMELINE_STATUS> statuses;
};

class EditingGraphPreviewTest : public EditingGraphFixture {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp before the base fixture has run, yet TearDown is still called,
        // which is why it tests graph first.
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display";
        EditingGraphFixture::SetUp();
        // windowHandle() is null for a widget without a native window, and the wait below
        // dereferences it.
        window.setAttribute(Qt::WA_NativeWindow);
        window.resize(320, 240);
        placeTestWindow(window);
        window.show();
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));
        renderer = std::make_unique<KivGstQWidgetRenderer>(&window);
        // With receiver as context the lambdas run in its thread, so the event list needs no lock
        // even if the graph emits from another one.
        QObject::connect(graph.get(), &KivGstEditingGraph::previewReady, &receiver,
                         [this] { events.names.push_back(QStringLiteral("ready")); });
        QObject::connect(graph.get(), &KivGstEditingGraph::previewTimelineStatus, &receiver,
                         [this](PREVIEW_TIMELINE_STATUS status) {
                             events.names.push_back(QStringLiteral("status"));
                             events.statuses.push_back(status);
                         });
    }

    void TearDown() override
    {
        // Stopped here because the renderer and the window are members of this class and are
        // destroyed before the base's graph.
        if (graph)
            graph->stop();
    }

    // Starts a paused preview of the cut edit and waits for its status.
    bool startPausedPreview()
    {
        const int film = loadFilm(Kind::Timed);
        if (film < 0 || !placeCutEdit(film) || !graph->setVideoRenderer(renderer.get()))
            return false;
        if (!graph->preview(false))
            return false;
        // Any status ends the wait, a failure too; a caller that needs success has to look at the
        // status itself.
        return KivTestEngine::waitFor([&] { return !events.statuses.empty(); }, 20000);
    }

    QWidget window;
    // Declared after window, so that it is destroyed before the widget it points to.
    std::unique_ptr<KivGstQWidgetRenderer> renderer;
    QObject receiver;
    PreviewEvents events;
};

} // namespace

TEST_F(EditingGraphPreviewTest, PausedPreviewIsReadyThenReportsItsStatus)
{
    ASSERT_TRUE(startPausedPreview());
    // Comparing the whole list also rules out a repeated signal, and the assertion guards the
    // index below.
    ASSERT_EQ(events.names, (std::vector<QString>{"ready", "status"}));
    EXPECT_EQ(events.statuses[0], PREVIEW_TIMELINE_STATUS_SUCCESS);
    // A preview that is paused still counts as running, so a second start is refused until stop().
    EXPECT_FALSE(graph->preview(false));
    EXPECT_TRUE(KivTestEngine::logText().contains(
        QLatin1String("Wait for the graph to stop before performing the operation")));
}

TEST_F(EditingGraphPreviewTest, SeekInPauseMovesThePosition)
{
    ASSERT_TRUE(startPausedPreview());
    EXPECT_EQ(graph->getPosition(), 0);
    EXPECT_TRUE(graph->seek(1500));
    // seek() may return before the position has moved, so the position is polled. 1500 ms lies in
    // the first piece, which fills the first two seconds.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return graph->getPosition() == 1500; }, 5000))
        << graph->getPosition();
    EXPECT_LE(graph->getProgress(), 99);
}

TEST_F(EditingGraphPreviewTest, SnapshotIsWrittenAsPngOnly)
{
    QTemporaryDir dir;
    // Asked before any preview runs, so the refusal comes from the graph's state and not from the
    // arguments, which are accepted below.
    EXPECT_FALSE(graph->takeSnapshot(-1, -1, IMAGE_FORMAT_PNG, dir.filePath("early.png")));
    EXPECT_TRUE(KivTestEngine::logText().contains(QLatin1String("graph is not running")));
    ASSERT_TRUE(startPausedPreview());

    const QString png = dir.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(graph->takeSnapshot(-1, -1, IMAGE_FORMAT_PNG, png));
    // Read at once, without a wait: the file has to be complete when takeSnapshot() returns.
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 0);
    // The paused picture is the first piece's start: film time 1000 ms.
    const int luma = EditingTestFilms::timedLuma(1000);
    // Video luma runs from 16 to 235 and the PNG's grey from 0 to 255, hence the scaling: a luma
    // of 126 gives 110 * 255 / 219 = 128. The tolerance leaves room for colour conversion and
    // scaling.
    EXPECT_NEAR(qGray(image.pixel(image.width() / 2, image.height() / 2)), (luma - 16) * 255 / 219, 12);

    EXPECT_FALSE(graph->takeSnapshot(-1, -1, IMAGE_FORMAT_BMP, dir.filePath(QStringLiteral("shot.bmp"))));
    // The log holds the enum's number, so renumbering the image formats breaks this check.
    EXPECT_TRUE(KivTestEngine::logText().contains(QLatin1String("image format[3] is not supported")));
}

TEST_F(EditingGraphPreviewTest, WithoutRendererThePreviewFails)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_TRUE(placeCutEdit(film));
    struct OtherRenderer : KivGstRenderer {
        OtherRenderer() : KivGstRenderer(static_cast<TYPE>(1)) {}
        void setVisible(bool) override {}
        QSize getSize() override { return {}; }
    } unknown;
    // The refused renderer is not kept: the preview below, with its clips in place, fails as if
    // none had been set.
    EXPECT_FALSE(graph->setVideoRenderer(&unknown));
    EXPECT_FALSE(graph->preview(true));
    const QString log = KivTestEngine::logText();
    EXPECT_TRUE(log.contains(QLatin1String("Video renderer not set")));
    EXPECT_TRUE(log.contains(QLatin1String("Failed to create video sink")));
}

TEST_F(EditingGraphPreviewTest, PlayedPreviewReachesItsEnd)
{
    const int film = loadFilm(Kind::Timed);
    // Long enough to outlast the start's rewind to 0 on a loaded machine.
    const int clip = graph->createClip(film, 5000, 7000);
    ASSERT_TRUE(graph->addClipToTimeline(clip, 0));
    ASSERT_TRUE(graph->setVideoRenderer(renderer.get()));
    bool completed = false;
    // Connected before the preview starts, so that an early completion cannot be missed.
    QObject::connect(graph.get(), &KivGstEditingGraph::playCompleted, &receiver, [&] { completed = true; });
    ASSERT_TRUE(graph->preview(true));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !events.statuses.empty(); }, 20000));
    graph->play();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return completed; }, 20000));
}

// The orientation filter needs OpenGL, so the turned render runs here, beside the X server.
TEST_F(EditingGraphPreviewTest, TurnedFilmIsRenderedFittedAndCentred)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_TRUE(placeCutEdit(film));
    KivGstRotateEffect rotate;
    rotate.value = 1;
    ASSERT_TRUE(graph->setFilmEffects(film, {&rotate}));
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("turned.mp4"));
    // The profile is given the encoder's address; both are locals that stay in scope until the
    // wait for the completion is over.
    KivGstEncodingProfile profile;
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(QSize(640, 360));
    video.setFrameRate(KivGstFrameRate(30, 1));
    profile.addVideoProfile(&video);
    KivGstRecordParam param(FILE_FORMAT_MP4, out);
    std::optional<SAVE_TIMELINE_STATUS> status;
    QObject::connect(graph.get(), &KivGstEditingGraph::saveCompleted, &receiver,
                     [&](SAVE_TIMELINE_STATUS s) { status = s; });
    ASSERT_TRUE(graph->save(profile, param));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return status.has_value(); }, 60000));
    EXPECT_EQ(*status, SAVE_TIMELINE_STATUS_SUCCESS);
    EXPECT_FALSE(KivTestEngine::logText().contains(QLatin1String("failed to create effect")));

    // A 320x240 film turned a quarter is 270 pixels wide in 360 lines, from x = 185.
    QProcess ffmpeg;
    // One frame from the first piece, written to standard output as one grey byte per pixel,
    // without any header.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-ss", "0.5", "-i", out, "-frames:v", "1",
                                            "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    ASSERT_TRUE(ffmpeg.waitForFinished(30000));
    const QByteArray frame = ffmpeg.readAllStandardOutput();
    // Also keeps the reads below in range, the highest being 180 * 640 + 540.
    ASSERT_EQ(frame.size(), 640 * 360);
    auto grey = [&](int x, int y) { return int(static_cast<unsigned char>(frame.at(y * 640 + x))); };
    // The picture spans x = 185 to 455, so 100 and 540 fall in the black bars while 200 and 440
    // lie just inside its edges. Unturned, the film would be 480 pixels wide, from 80 to 560, and
    // the first two points would show picture.
    EXPECT_LT(grey(100, 180), 8);
    EXPECT_LT(grey(540, 180), 8);
    EXPECT_GT(grey(320, 180), 30);
    EXPECT_GT(grey(200, 180), 30);
    EXPECT_GT(grey(440, 180), 30);
}

// A film that turns unreadable after it was first used: the second preview meets a decoding
// error on its bus, which is reported as a failed preview.
TEST_F(EditingGraphPreviewTest, BusErrorOfThePreviewIsReported)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("spoiled.mp4"));
    ASSERT_TRUE(QFile::copy(EditingTestFilms::path(Kind::Timed), copy));
    std::optional<LOAD_FILM_STATUS> loaded;
    QObject::connect(graph.get(), &KivGstEditingGraph::loadFilmStatus, &receiver,
                     [&](LOAD_FILM_STATUS s, int) { loaded = s; });
    const int film = graph->loadFilm(copy);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return loaded.has_value(); }, 20000));
    ASSERT_TRUE(graph->addClipToTimeline(graph->createClip(film, 0, 2000), 0));
    ASSERT_TRUE(graph->setVideoRenderer(renderer.get()));
    ASSERT_TRUE(graph->preview(false));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !events.statuses.empty(); }, 20000));
    ASSERT_EQ(events.statuses.back(), PREVIEW_TIMELINE_STATUS_SUCCESS);
    // Without this the second preview would be refused as still running, and the spoiled file
    // never read.
    graph->stop();

    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Overwritten under the same path, so the film already loaded and its clip now lead to bytes
    // that are no MP4.
    file.write(QByteArray(64 * 1024, 'k'));
    file.close();
    // Otherwise the first preview's success would end the next wait at once.
    events.statuses.clear();
    ASSERT_TRUE(graph->preview(false));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !events.statuses.empty(); }, 20000));
    EXPECT_EQ(events.statuses.front(), PREVIEW_TIMELINE_STATUS_FAILURE);
    // Polled, since the log line may come later than the status.
    EXPECT_TRUE(KivTestEngine::waitFor(
        [] { return KivTestEngine::logText().contains(QLatin1String("pipeline error from")); }, 10000));
}
