/*
 * Runs DelegateEditingGraph on real films, without the controller or the editor. A film is loaded
 * for an id, a clip is cut from that id, and the clip is placed on the timeline and previewed;
 * previewClips walks that path and takes it apart again. Calls that cannot be carried out report
 * -1 or false, and the tests check those results beside the successful ones.
 */
#include "PostEditingEngineFixture.h"

#include "postediting/DelegateEditingGraph.h"

#include "core/display/KivGstQWidgetRenderer.h"
#include "core/param/KivGstMediaInfo.h"

#include <QFile>
#include <QWindow>

namespace {

class EditingGraphDelegateTest : public PostEditingEngineFixture {
protected:
    // Places a clip of a film on the timeline, previews it and takes it away again.
    void previewClips();

    DelegateEditingGraph graph;
};

} // namespace

TEST_F(EditingGraphDelegateTest, LoadedFilmsHaveIdsAndLengths)
{
    const int a = graph.addFilm(filmA());
    ASSERT_GE(a, 0);
    ASSERT_NE(graph.getMediaInfo(a), nullptr);
    // The length is in milliseconds and comes from the file, so it is compared with a tolerance.
    EXPECT_NEAR(graph.getMediaInfo(a)->duration, 3000, 50);
    EXPECT_EQ(graph.getMediaInfo(a)->getVideoTrackCount(), 1);
    EXPECT_TRUE(graph.filmExisted(filmA()));
    // The same file written another way is the same film.
    EXPECT_TRUE(graph.filmExisted(QFileInfo(filmA()).absolutePath() + "/./filmA.mp4"));

    const int again = graph.addFilm(filmA());
    ASSERT_GE(again, 0);
    EXPECT_NE(again, a);
    // With one path loaded twice, either id is a valid result. Once one is removed, the lookup has
    // to find the one left.
    EXPECT_TRUE(graph.filmId(filmA()) == a || graph.filmId(filmA()) == again);
    EXPECT_TRUE(graph.removeFilm(again));
    EXPECT_EQ(graph.filmId(filmA()), a);
}

TEST_F(EditingGraphDelegateTest, CorruptOrMissingFilesAreRefused)
{
    const QString corrupt = env.root() + "/corrupt.mp4";
    AppTestEnvironment::writeFile(corrupt, QByteArray(4096, 'x'));
    EXPECT_EQ(graph.addFilm(corrupt), -1);
    // A refused film must leave no entry behind, or later lookups would find a film that has no
    // id.
    EXPECT_FALSE(graph.filmExisted(corrupt));
    EXPECT_EQ(graph.addFilm(env.root() + "/missing.mp4"), -1);
    EXPECT_FALSE(graph.filmExisted(env.root() + "/missing.mp4"));
}

// With the sound server and without one (a machine without sound, or a server that is restarting):
// the clips preview either way.
TEST_F(EditingGraphDelegateTest, ClipsOnTheTimelinePreview)
{
    for (const bool withSound : {true, false}) {
        SCOPED_TRACE(withSound ? "with a sound server" : "without a sound server");
        // Kept for restoring, since the variable belongs to the whole process and later tests
        // would inherit the dead address.
        const QByteArray server = qgetenv("PULSE_SERVER");
        if (!withSound)
            qputenv("PULSE_SERVER", "unix:/nonexistent/kiv-no-sound-server");
        previewClips();
        // Reached even when previewClips stops at a fatal assertion, as that only returns from
        // previewClips. A null value means the variable was not set, so it is removed.
        if (server.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", server);
    }
}

void EditingGraphDelegateTest::previewClips()
{
    QWidget window;
    // Gives the widget its own native window; without it windowHandle() could be null in the wait
    // below.
    window.setAttribute(Qt::WA_NativeWindow);
    window.resize(320, 240);
    window.show();
    ASSERT_TRUE(PostEditingTest::waitUntil([&] { return window.windowHandle()->isExposed(); }, 30000));
    KivGstQWidgetRenderer renderer(&window);
    graph.setVideoRenderer(renderer);
    const int film = graph.addFilm(filmA());
    ASSERT_GE(film, 0);
    const int clip = graph.createClip(film, 0, 1000);
    ASSERT_GE(clip, 0);
    EXPECT_EQ(graph.createClip(film + 100, 0, 1000), -1);
    EXPECT_TRUE(graph.addClipToTimeline(clip, 0));
    // A clip already placed is refused and reported false.
    EXPECT_FALSE(graph.addClipToTimeline(clip, 0));
    EXPECT_FALSE(graph.addClipToTimeline(clip + 100, 0));
    EXPECT_TRUE(graph.preview(false));
    // The timeline is as long as its only clip, 0 to 1,000 ms, not as the 3,000 ms film.
    EXPECT_NEAR(graph.getTimelineDuration(), 1000, 50);
    // Undone in reverse: stop the preview, take the clip off the timeline, then delete it.
    graph.stop();
    EXPECT_TRUE(graph.removeClipFromTimeline(clip));
    graph.deleteClip(clip);
}

TEST_F(EditingGraphDelegateTest, WithoutGraphEveryCallFails)
{
    graph.uninitalize();
    EXPECT_EQ(graph.addFilm(filmA()), -1);
    EXPECT_EQ(graph.createClip(0, 0, 100), -1);
    EXPECT_FALSE(graph.addClipToTimeline(0, 0));
    EXPECT_FALSE(graph.preview(false));
    EXPECT_FALSE(graph.removeFilm(0));
    EXPECT_EQ(graph.getPosition(), 0);
}
