// Films and pictures as the user adds them to the canvas of the real main window, judged by what a
// recording of the canvas shows once ffmpeg has decoded it.
#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "capture/parts/scene/SourceMenus.h"
#include "media/KivMediaGraph.h"
#include "models/PlaybackListManager.h"
#include "support/AppTestEnvironment.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWaitMs = 30000;
const QSize kCanvas(1280, 720);
const QRect kLeftHalf(0, 0, 640, 360);

bool runTool(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(5000);
        return false;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning() << program << arguments << tool.readAllStandardError();
        return false;
    }
    return true;
}

// One frame of a recording at a time, as ffmpeg decodes it, scaled to the canvas.
// The time of the last picture a recording holds so far; -1 before it holds one. A recording in
// progress is read as it stands: its fragments are whole.
double lastPictureTime(const QString& file)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pts_time", "-of",
                            "csv=p=0", file});
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished(5000);
        return -1;
    }
    const QList<QByteArray> times = probe.readAllStandardOutput().trimmed().split('\n');
    bool ok = false;
    const double last = times.isEmpty() ? -1 : times.last().trimmed().toDouble(&ok);
    return ok ? last : -1;
}

QImage frameAt(const QString& file, double seconds, const QString& picture)
{
    QFile::remove(picture);
    if (!runTool("ffmpeg", {"-v", "error", "-y", "-ss", QString::number(seconds), "-i", file, "-frames:v", "1",
                            picture}))
        return QImage();
    return QImage(picture).scaled(kCanvas);
}

// The mean of each colour channel over an area.
QColor meanOf(const QImage& image, const QRect& area)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4) {
        for (int x = area.left(); x <= area.right(); x += 4) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// How much two pictures differ over an area: the mean of the channels' absolute differences.
double differenceOf(const QImage& a, const QImage& b, const QRect& area)
{
    qint64 sum = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
            ++n;
        }
    }
    return n ? double(sum) / double(n) : 0.0;
}

class SourceMediaTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The engine's log goes to the run's temporary folder before a test's environment points
        // TMPDIR into its own, which goes with that test: the later tests still read the log.
        KivTestEngine::start();
        sFolder = std::make_unique<QTemporaryDir>();
        // A moving test picture with its frame counter, and a tone: each frame differs from the next.
        sFilm = sFolder->path() + "/film.mp4";
        if (!runTool("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30:duration=5",
                                "-f", "lavfi", "-i", "sine=frequency=440:duration=5", "-c:v", "libx264",
                                "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", sFilm}))
            sFilm.clear();
    }
    static void TearDownTestSuite() { sFolder.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(sFilm.isEmpty()) << "ffmpeg made no film";
        KivTestEngine::start();
        env.useReturningUser();
        records = env.useRecordsFolder();
        startCanvas();
    }

    void TearDown() override
    {
        if (page)
            page->stopPreview();
        if (window)
            window->close();
        access.reset();
        window.reset();
    }

    // The main window up with an empty canvas in multiple mode.
    void startCanvas()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, kWaitMs));
        page = &window->getMainPage();
        access = std::make_unique<MainPageTestAccess>(*page);
        if (page->getPreviewMode() != PREVIEW_MODE_MULTIPLE)
            page->changePreviewMode(PREVIEW_MODE_MULTIPLE);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->getCurrentUiState() == KIV_UI_STATE_PREVIEW; }, kWaitMs));
    }

    static AVSource placed(AVSource::SourceType type, const QString& file, const QString& title, QRect place)
    {
        AVSource source;
        source.type = type;
        source.filePath = file;
        source.title = title;
        source.x = place.x();
        source.y = place.y();
        source.width = place.width();
        source.height = place.height();
        return source;
    }

    AVSource film(bool autoPlay) const
    {
        AVSource source = placed(AVSource::FILM, sFilm, "film", kLeftHalf);
        source.playbackMode = FILM_PLAY_MODE_REPEAT;
        source.isPlaybackAtLoading = autoPlay;
        return source;
    }

    // Adds a source and waits until the page is back to its preview state.
    void add(const AVSource& source)
    {
        ASSERT_TRUE(page->addAVSourceToMultipleMode(source));
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->getCurrentUiState() == KIV_UI_STATE_PREVIEW; }, kWaitMs));
    }

    // Records the canvas until its file holds the given stretch of pictures (on a busy machine the
    // first ones come late), and gives the file.
    QString record(int milliseconds)
    {
        int encoderId = -1;
        int sinkId = -1;
        const QString key = page->addRecord(encoderId, sinkId, {}, {}, KivGstVideoDevice());
        EXPECT_FALSE(key.isEmpty());
        if (key.isEmpty())
            return QString();
        // The entry names its file once the recording runs.
        const bool held = QTest::qWaitFor(
            [&] {
                const QString file = PlaybackListManager::getInstance()->getFileNameByGroupKey(key);
                return QFileInfo::exists(file) && lastPictureTime(file) >= milliseconds / 1000.0;
            },
            60000);
        EXPECT_TRUE(held) << "the recording never held " << milliseconds << " ms; the engine's log:\n"
                          << KivTestEngine::logText().right(6000).toStdString();
        QSignalSpy deleted(access->graph(), &KivMediaGraph::deleteSinkStatus);
        EXPECT_TRUE(access->graph()->deleteSink(sinkId));
        // Why a deletion did not report: what the engine logged while it waited.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !deleted.isEmpty(); }, kWaitMs))
            << "the recording's deletion did not report; the engine's log:\n"
            << KivTestEngine::logText().right(6000).toStdString();
        return PlaybackListManager::getInstance()->getFileNameByGroupKey(key);
    }

    // Whether the film's area changes between two moments of a recording, and shows a picture.
    void expectFilmMoves(const QString& file, double from, double to)
    {
        const QImage early = frameAt(file, from, env.root() + "/early.png");
        const QImage late = frameAt(file, to, env.root() + "/late.png");
        ASSERT_FALSE(early.isNull()) << file.toStdString();
        ASSERT_FALSE(late.isNull()) << file.toStdString();
        const QColor mean = meanOf(late, kLeftHalf);
        EXPECT_GT(mean.red() + mean.green() + mean.blue(), 60) << "the film is black: " << mean.name().toStdString();
        EXPECT_GT(differenceOf(early, late, kLeftHalf), 8.0) << "the film stands still";
    }

    static inline std::unique_ptr<QTemporaryDir> sFolder;
    static inline QString sFilm;
    std::unique_ptr<MainWindow> window;
    MainPage* page = nullptr;
    std::unique_ptr<MainPageTestAccess> access;
    AppTestEnvironment env;
    QString records;
};

} // namespace

// Pictures of any depth and size show in their place on the canvas, which goes on making frames
// with them: a recording made once they joined holds them near its end. (The canvas's rate with
// them is measured by bench/ kiv_picture_canvas_bench.)
TEST_F(SourceMediaTest, DeepAndHugePicturesShowWhileTheCanvasRecordsOn)
{
    struct Picture {
        const char* name;
        const char* size;
        const char* pixels;
        QColor colour;
    };
    const Picture pictures[] = {
        {"rgb16.png", "640x360", "rgb48be", QColor(0x20, 0xc0, 0x40)},
        {"gray16.png", "640x360", "gray16be", QColor(0xa0, 0xa0, 0xa0)},
        {"rgba16.png", "640x360", "rgba64be", QColor(0x20, 0xc0, 0x40)},
        {"huge.png", "8000x8000", "rgb24", QColor(0x30, 0x40, 0xe0)},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QString file = env.root() + "/" + picture.name;
        ASSERT_TRUE(runTool("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                       QString("color=c=%1:s=%2").arg(picture.colour.name(), picture.size),
                                       "-frames:v", "1", "-pix_fmt", picture.pixels, file}));
        add(placed(AVSource::IMAGE, file, picture.name, kLeftHalf));
        // Three seconds on an idle machine; a loaded one decodes a huge picture more slowly.
        const QString recorded = record(5000);
        const QImage frame = frameAt(recorded, 4.5, env.root() + "/picture.png");
        ASSERT_FALSE(frame.isNull());
        const QColor mean = meanOf(frame, kLeftHalf.adjusted(20, 20, -20, -20));
        const int off = qAbs(mean.red() - picture.colour.red()) + qAbs(mean.green() - picture.colour.green())
                        + qAbs(mean.blue() - picture.colour.blue());
        EXPECT_LT(off, 60) << "the canvas shows " << mean.name().toStdString();
        access->sourceList()->setCurrentRow(0);
        page->deleteCurrentVideoSource();
        ASSERT_TRUE(QTest::qWaitFor([&] { return access->sources().isEmpty() &&
                                                 page->getCurrentUiState() == KIV_UI_STATE_PREVIEW; }, kWaitMs));
    }
}

// Auto-play on: the film plays on the canvas as soon as it is added.
TEST_F(SourceMediaTest, AFilmAddedWithAutoPlayPlaysOnTheCanvas)
{
    add(film(true));
    QTest::qWait(1500);
    expectFilmMoves(record(3000), 0.3, 2.3);
}

// Auto-play off: the film waits on its first frame, and the source menu's Play sets it going.
TEST_F(SourceMediaTest, AFilmWaitsOnItsFirstFrameUntilPlayIsChosen)
{
    add(film(false));
    QTest::qWait(1500);
    const QString still = record(2000);
    const QImage first = frameAt(still, 0.3, env.root() + "/first.png");
    const QImage later = frameAt(still, 1.5, env.root() + "/later.png");
    ASSERT_FALSE(first.isNull());
    const QColor mean = meanOf(first, kLeftHalf);
    EXPECT_GT(mean.red() + mean.green() + mean.blue(), 60) << "no first frame: " << mean.name().toStdString();
    EXPECT_LT(differenceOf(first, later, kLeftHalf), 8.0) << "the film played without Play";

    access->sourceList()->setCurrentRow(0);
    ASSERT_EQ(access->currentSource().type, AVSource::FILM);
    page->sourceMenus().play();
    FILM_STATE state = FILM_STATE_STOPPED;
    const int id = access->currentSource().srcId;
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->getFilmState(id, state) && state == FILM_STATE_PLAYING; }, kWaitMs));
    QTest::qWait(1000);
    expectFilmMoves(record(3000), 0.3, 2.3);
}

namespace {

// The current source's film state as a caller asks for it: by the slot's name.
int filmStatusByName(MainPage* page)
{
    int status = -1;
    const bool invoked = QMetaObject::invokeMethod(page, "getCurrentFilmStatus", Qt::DirectConnection,
                                                   Q_RETURN_ARG(int, status));
    EXPECT_TRUE(invoked) << "getCurrentFilmStatus cannot be invoked by name";
    return status;
}

} // namespace

// Asked by name, the current film's state follows the source menu's Pause, Play and Stop; without
// a graph it is 0.
TEST_F(SourceMediaTest, TheCurrentFilmsStateIsAnsweredByName)
{
    add(film(true));
    // The record is ready once the engine reported the film; the current copy is taken after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !access->sources().isEmpty() && access->sources().first().isMediaReady; },
                                kWaitMs));
    // A click on its row copies the record into the current source; the list hands the click on queued.
    QListWidget* list = access->sourceList();
    ASSERT_EQ(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return access->currentSource().isMediaReady; }, kWaitMs));
    ASSERT_EQ(access->currentSource().type, AVSource::FILM);
    EXPECT_EQ(filmStatusByName(page), FILM_STATE_PLAYING) << "a film that plays from its start";

    struct Step {
        const char* action;
        void (SourceMenus::*run)();
        FILM_STATE state;
    };
    const Step steps[] = {
        {"Pause", &SourceMenus::pause, FILM_STATE_PAUSED},
        {"Play", &SourceMenus::play, FILM_STATE_PLAYING},
        {"Stop", &SourceMenus::stop, FILM_STATE_STOPPED},
    };
    for (const Step& step : steps) {
        (page->sourceMenus().*step.run)();
        EXPECT_TRUE(QTest::qWaitFor([&] { return filmStatusByName(page) == step.state; }, kWaitMs))
            << "after " << step.action << ": " << filmStatusByName(page);
    }

    page->stopPreview();
    ASSERT_TRUE(QTest::qWaitFor([&] { return access->graph() == nullptr; }, kWaitMs));
    EXPECT_EQ(filmStatusByName(page), FILM_STATE_STOPPED) << "no graph";
}

// Asked by name, the current source's volume and mute are what was set for it.
TEST_F(SourceMediaTest, TheCurrentSourcesVolumeAndMuteAreAnsweredByName)
{
    add(film(true));
    access->sourceList()->setCurrentRow(0);
    const AVSource current = access->currentSource();
    ASSERT_EQ(current.type, AVSource::FILM);
    struct Case {
        int volume;
        bool mute;
    };
    const Case cases[] = {{35, true}, {100, false}, {0, true}, {80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << (c.mute ? " muted" : " unmuted"));
        page->audio().setVolumeOf(current, c.volume);
        page->audio().setMute(current.srcId, c.mute);
        int volume = -2;
        bool mute = !c.mute;
        ASSERT_TRUE(QMetaObject::invokeMethod(page, "getCurrentSourceVolume", Qt::DirectConnection,
                                              Q_RETURN_ARG(int, volume)));
        ASSERT_TRUE(QMetaObject::invokeMethod(page, "getCurrentSourceMute", Qt::DirectConnection,
                                              Q_RETURN_ARG(bool, mute)));
        EXPECT_EQ(volume, c.volume);
        EXPECT_EQ(mute, c.mute);
    }
}
