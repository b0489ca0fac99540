/*
 * Requests thumbnails of a loaded film and checks the signals that answer. capture() gathers them
 * into a list until one is marked complete, and the tests compare index, position, picture and
 * count. A request can also be refused outright, or accepted and then answered by no signal at
 * all.
 */
#include "../EditingGraphFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using EditingTestFilms::Kind;

namespace {

struct Thumbnail {
    int filmId;
    int index;
    int position;
    // Empty when the signal brought no picture.
    std::shared_ptr<QImage> image;
    bool complete;
};

class EditingGraphThumbnailTest : public EditingGraphFixture {
protected:
    // Collects the signals of one request until its complete one.
    std::vector<Thumbnail> capture(int filmId, int start, int end, int interval)
    {
        std::vector<Thumbnail> got;
        // Lives only as long as the call, so signals of an earlier request cannot reach a list
        // that is gone.
        QObject receiver;
        QObject::connect(graph.get(), &KivGstEditingGraph::getThumbnailStatus, &receiver,
                         [&](int film, int index, int position, QImage* image, bool complete) {
                             // The receiver takes ownership of the raw image pointer; the shared
                             // pointer frees it with the last copy of the entry.
                             got.push_back({film, index, position, std::shared_ptr<QImage>(image), complete});
                         });
        if (!graph->getThumbnails(filmId, start, end, interval, 102, 68))
            return got;
        // After a timeout the partial list is returned, and the count checks in the tests catch
        // it.
        KivTestEngine::waitFor([&] { return !got.empty() && got.back().complete; }, 30000);
        return got;
    }
};

} // namespace

TEST_F(EditingGraphThumbnailTest, PicturesAtEachInterval)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_GE(film, 0);
    const auto got = capture(film, 0, 3000, 1000);
    // Both ends of the range count: 0, 1000, 2000 and 3000 ms, so 3000 / 1000 + 1 = 4.
    ASSERT_EQ(got.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].filmId, film);
        EXPECT_EQ(got[i].index, i);
        EXPECT_EQ(got[i].position, i * 1000);
        // The last picture carries the complete mark itself; no extra signal follows it.
        EXPECT_EQ(got[i].complete, i == 3);
        ASSERT_TRUE(got[i].image);
        EXPECT_EQ(got[i].image->size(), QSize(102, 68));
        EXPECT_EQ(got[i].image->format(), QImage::Format_RGB888);
        // Each picture is the film at its own time.
        const int luma = EditingTestFilms::timedLuma(i * 1000);
        // The centre of the 102x68 picture, with video luma 16-235 stretched to grey 0-255.
        EXPECT_NEAR(qGray(got[i].image->pixel(51, 34)), (luma - 16) * 255 / 219, 8);
    }
}

TEST_F(EditingGraphThumbnailTest, RangeShorterThanTheIntervalGivesOneEmptySignal)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_GE(film, 0);
    const auto got = capture(film, 0, 500, 1000);
    // The range is shorter than one interval, so not even the picture at 0 is made.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].index, 0);
    EXPECT_EQ(got[0].position, 0);
    EXPECT_FALSE(got[0].image);
    EXPECT_TRUE(got[0].complete);
}

TEST_F(EditingGraphThumbnailTest, RefusedRequestsAndUnknownFilms)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_GE(film, 0);
    // Only one film is loaded, so the next id is unknown and the graph itself refuses.
    EXPECT_FALSE(graph->getThumbnails(film + 1, 0, 10, 1, 102, 68));
    // Accepted by the graph, refused by the film: no signal follows.
    EXPECT_TRUE(graph->getThumbnails(film, 20, 10, 1, 102, 68));
    EXPECT_TRUE(KivTestEngine::logText().contains(QLatin1String("Invalid parameters. [startPosition: 20 endPosition: 10]")));
}

TEST_F(EditingGraphThumbnailTest, DeletedFileGivesIndexMinusOne)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("gone.mp4"));
    ASSERT_TRUE(QFile::copy(EditingTestFilms::path(Kind::Mp4), copy));
    std::optional<LOAD_FILM_STATUS> status;
    QObject receiver;
    QObject::connect(graph.get(), &KivGstEditingGraph::loadFilmStatus, &receiver,
                     [&](LOAD_FILM_STATUS s, int) { status = s; });
    const int film = graph->loadFilm(copy);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return status.has_value(); }, 20000));
    // Removed only after loading has finished, so the film is known and the error arises in the
    // capture.
    ASSERT_TRUE(QFile::remove(copy));
    const auto got = capture(film, 0, 1000, 1000);
    ASSERT_EQ(got.size(), 1u);
    // The error is told by the index; the complete mark is still set, which lets capture() return.
    EXPECT_EQ(got[0].index, -1);
    EXPECT_TRUE(got[0].complete);
}

TEST_F(EditingGraphThumbnailTest, NewRequestAndDestructionEndARunningCapture)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_GE(film, 0);
    // A long sequence, replaced at once and then dropped with the graph: neither call hangs.
    EXPECT_TRUE(graph->getThumbnails(film, 0, 7000, 10, 102, 68));
    EXPECT_TRUE(graph->getThumbnails(film, 0, 7000, 10, 102, 68));
    // Destroys the graph while up to 701 pictures (7000 / 10 + 1) are still being made.
    graph.reset();
}
