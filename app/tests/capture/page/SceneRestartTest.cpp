#include "capture/page/MainPage.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "window/MainWindow.h"
#include "models/AVSourceController.h"
#include "support/AppTestEnvironment.h"
#include "capture/SavedSceneRecords.h"

#include "KivTestEngine.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Placed {
    int type;
    QString name;
    QRect place;
};

// What the user sees of a scene: each visual source's kind, text or file and place.
QList<Placed> placesOf(const QList<AVSource>& sources)
{
    QList<Placed> placed;
    for (const AVSource& source : sources) {
        if (source.type == AVSource::TEXT || source.type == AVSource::IMAGE)
            placed.append({source.type, source.type == AVSource::TEXT ? source.text : source.filePath,
                           QRect(source.x, source.y, source.width, source.height)});
    }
    return placed;
}

// The lines of one section of a settings file, as they are on the disk.
QByteArray sectionOf(const QByteArray& file, const QByteArray& name)
{
    const int start = file.indexOf("[" + name + "]\n");
    if (start < 0)
        return {};
    // The section ends before the next section or the comment lines that close the file.
    const int nextSection = file.indexOf("\n[", start + 1);
    const int closingComment = file.indexOf("\n;", start + 1);
    const int comment = closingComment < 0 ? -1 : closingComment + 1;
    const int end = comment < 0 || (nextSection >= 0 && nextSection < comment) ? nextSection : comment;
    return file.mid(start, end < 0 ? -1 : end - start);
}

QPoint onWidget(const QWidget* surface, QSize canvas, QPoint point)
{
    return QPoint(point.x() * surface->width() / canvas.width(), point.y() * surface->height() / canvas.height());
}

// A press, a few moves with the button held and a release, as a hand drags on the preview.
void drag(QWidget* surface, QSize canvas, QPoint from, QPoint to)
{
    const QPoint start = onWidget(surface, canvas, from);
    const QPoint end = onWidget(surface, canvas, to);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 10; ++step) {
        const QPointF at = start + (end - start) * step / 10.0;
        QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        QTest::qWait(30);
    }
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, end);
    QTest::qWait(300);
}

class SceneRestartTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "");
        QSettings common(env.settingsFile("common_setting"), QSettings::NativeFormat);
        common.setValue("sense_resolution", "1280x720");
        common.setValue("sense_framerate", "30");
    }

    // The main window as main() shows it, once its start step has ended in a running canvas.
    std::unique_ptr<MainWindow> started()
    {
        auto window = std::make_unique<MainWindow>();
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 60000));
        MainPage& page = window->getMainPage();
        EXPECT_TRUE(QTest::qWaitFor([&] { return page.getCurrentUiState() == KIV_UI_STATE_PREVIEW; }, 20000));
        EXPECT_EQ(page.getPreviewMode(), PREVIEW_MODE_MULTIPLE);
        return window;
    }

    static void closeWindow(std::unique_ptr<MainWindow>& window)
    {
        window->close();
        window.reset();
    }

    QVariant common(const char* key) const
    {
        return QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).value(key);
    }

    AppTestEnvironment env;
};

} // namespace

// No capture card here: the first run's default scene finds no device, and what the user then
// adds to the empty canvas is what the next start shows, at the same places.
TEST_F(SceneRestartTest, TextAndPictureAddedOnTheFirstRunAreShownAtTheirPlacesAfterARestart)
{
    QImage red(320, 180, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString picture = env.root() + "/red.png";
    ASSERT_TRUE(red.save(picture));

    auto first = started();
    EXPECT_EQ(common("is_first_run").toBool(), false) << "the default scene was tried";
    MainPage& page = first->getMainPage();
    AVSource image;
    image.type = AVSource::IMAGE;
    image.filePath = picture;
    image.title = "red";
    ASSERT_TRUE(page.addAVSourceToMultipleMode(image));
    AVSource text;
    text.type = AVSource::TEXT;
    text.text = "Hello";
    text.title = "text";
    ASSERT_TRUE(page.addAVSourceToMultipleMode(text));
    ASSERT_TRUE(QTest::qWaitFor([&] { return placesOf(page.getAVSources()).size() == 2; }, 20000));
    // The user drags the picture down and to the right on the preview.
    const QList<Placed> added = placesOf(page.getAVSources());
    auto* surface = first->findChild<WidgetVideo*>();
    ASSERT_NE(surface, nullptr);
    const Placed picturePlace = *std::find_if(added.cbegin(), added.cend(),
                                              [](const Placed& p) { return p.type == AVSource::IMAGE; });
    drag(surface, page.getMiltiplePreviewResolution(), picturePlace.place.center(),
         picturePlace.place.center() + QPoint(300, 200));
    const QList<Placed> made = placesOf(page.getAVSources());
    int moved = 0;
    for (int i = 0; i < made.size(); ++i)
        moved += made[i].place != added[i].place ? 1 : 0;
    EXPECT_EQ(moved, 1) << "the drag moved the source under the pointer";
    closeWindow(first);

    auto second = started();
    QTest::qWait(1000);
    const QList<Placed> shown = placesOf(second->getMainPage().getAVSources());
    ASSERT_EQ(shown.size(), 2) << "the scene the user made is not replaced by a default one";
    for (const Placed& expected : made) {
        const auto found = std::find_if(shown.cbegin(), shown.cend(),
                                        [&](const Placed& p) { return p.type == expected.type && p.name == expected.name; });
        ASSERT_NE(found, shown.cend()) << expected.name.toStdString();
        EXPECT_EQ(found->place, expected.place) << expected.name.toStdString();
    }
    for (const AVSource& source : second->getMainPage().getAVSources())
        EXPECT_GE(source.srcId, 0) << source.title.toStdString() << " runs in the canvas";
    closeWindow(second);

    const QList<AVSource> stored =
        AVSourceController(env.settingsFile("common_setting")).loadAVSources(true, "multiple_default");
    EXPECT_EQ(placesOf(stored).size(), 2);
}

// One damaged file in the saved scene: the start completes, the other sources run, the damaged
// ones stay in the scene with their warning, and the stored scene is not touched.
TEST_F(SceneRestartTest, DamagedFilesInTheSavedSceneKeepTheirWarningAndTheRestRuns)
{
    const QString png = env.root() + "/damaged.png";
    QImage blue(64, 64, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(png));
    QFile cut(png);
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    const QString film = env.root() + "/truncated.mp4";
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=30",
                                           "-t", "3", "-c:v", "libx264", "-pix_fmt", "yuv420p", film}),
              0);
    QFile cutFilm(film);
    ASSERT_TRUE(cutFilm.resize(cutFilm.size() / 2));

    AVSource picture = placedSource(AVSource::IMAGE, "damaged picture", 1, QRect(0, 0, 320, 180));
    picture.filePath = png;
    AVSource movie = placedSource(AVSource::FILM, "truncated film", 2, QRect(400, 0, 320, 180));
    movie.filePath = film;
    AVSource text = placedSource(AVSource::TEXT, "text", 3, QRect(0, 400, 400, 120));
    text.text = "Still here";
    // A film of sound alone: whether it plays or not, it never stops the start.
    const QString sound = env.root() + "/sound.m4a";
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440",
                                           "-t", "2", "-c:a", "aac", sound}),
              0);
    AVSource soundOnly = placedSource(AVSource::FILM, "sound only", 4, QRect(800, 400, 320, 180));
    soundOnly.filePath = sound;
    ASSERT_TRUE(AVSourceController(env.settingsFile("common_setting"))
                    .saveAVSourcesByName("multiple_default", {picture, movie, text, soundOnly}));
    QSettings common(env.settingsFile("common_setting"), QSettings::NativeFormat);
    common.setValue("is_first_run", false);
    common.setValue("display_mode", 1);
    common.sync();
    const QByteArray stored = sectionOf(AppTestEnvironment::readFile(env.settingsFile("common_setting")),
                                        "pip_source_multiple_default");
    ASSERT_FALSE(stored.isEmpty());

    auto window = started();
    MainPage& page = window->getMainPage();
    QTest::qWait(2000);
    ASSERT_EQ(page.getAVSources().size(), 4) << "nothing is removed from the scene";
    for (const AVSource& source : page.getAVSources()) {
        if (source.type == AVSource::TEXT) {
            EXPECT_GE(source.srcId, 0) << "the text runs";
        } else if (source.filePath != sound) {
            EXPECT_LT(source.srcId, 0) << source.title.toStdString() << " was not made";
        }
    }

    // Clicking a damaged source shows its warning over it.
    auto* surface = window->findChild<WidgetVideo*>();
    ASSERT_NE(surface, nullptr);
    const QSize canvas = page.getMiltiplePreviewResolution();
    for (const AVSource& damaged : {picture, movie}) {
        const QPoint at = onWidget(surface, canvas, QRect(damaged.x, damaged.y, damaged.width, damaged.height).center());
        QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(200);
        EXPECT_EQ(surface->tooltipString(), QCoreApplication::translate("MainPage", "LAB_FAIL_SOURCE_FILE"))
            << damaged.title.toStdString();
    }
    closeWindow(window);

    EXPECT_EQ(sectionOf(AppTestEnvironment::readFile(env.settingsFile("common_setting")), "pip_source_multiple_default")
                  .toStdString(),
              stored.toStdString());
}
