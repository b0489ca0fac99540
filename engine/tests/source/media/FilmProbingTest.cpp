/*
 * Probes real files through a film source and checks the verdict together with the streams, size
 * and container it finds. A helper waits for the verdict signal in most tests, while the last one
 * hands over a callback with the path instead.
 */
#include "source/media/FilmSource.h"

#include "FilmFixture.h"

#include <QImage>
#include <QThread>

#include <atomic>
#include <optional>

namespace {

class FilmProbingTest : public FilmFixture {
protected:
    // The verdict of probing path in signal mode.
    std::optional<SOURCE_STATUS> probe(FilmSource& film, const QString& path)
    {
        // Stays empty when no verdict comes in time, so a timeout differs from every status.
        std::optional<SOURCE_STATUS> verdict;
        // The handler writes to a local variable and stays connected after the return, so a film
        // should go through this helper only once.
        QObject::connect(&film, &FilmSource::finishParsingMediaType, &film,
                         [&](Source* source, SOURCE_STATUS status) {
                             EXPECT_EQ(source, &film);
                             verdict = status;
                         });
        // Setting the path starts the probing, so the handler has to be connected before.
        film.setFilmPath(path);
        waitForFilm([&] { return verdict.has_value(); });
        return verdict;
    }
};

TEST_F(FilmProbingTest, PlayableStreamsAreKeptAndTheRestIsNotSupported)
{
    const QString folder = FilmFixture::folder();
    const QString png = folder + QStringLiteral("/picture.png");
    QImage(16, 16, QImage::Format_RGB32).save(png);
    struct Case {
        QString path;
        SOURCE_STATUS status;
        qsizetype videoStreams;
        qsizetype audioStreams;
    };
    // One usable stream is enough for success: the Vorbis film keeps only its picture and the HEVC
    // film only its sound. The refused files must report no streams at all.
    const Case cases[] = {
        {sFilm, SOURCE_STATUS_SUCCESS, 1, 1},
        {sMkv, SOURCE_STATUS_SUCCESS, 1, 0}, // Vorbis is no codec of ours
        {TestFilms::make(folder, QStringLiteral("hevc.mkv"), TestFilms::Kind::MkvH265Aac, 300),
         SOURCE_STATUS_SUCCESS, 0, 1},
        {TestFilms::make(folder, QStringLiteral("sound.wav"), TestFilms::Kind::Wav, 300),
         SOURCE_STATUS_NOT_SUPPORTED, 0, 0},
        {png, SOURCE_STATUS_NOT_SUPPORTED, 0, 0},
        {folder + QStringLiteral("/missing.mp4"), SOURCE_STATUS_FILE_NOT_EXIST, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_FALSE(c.path.isEmpty());
        FilmSource film(8);
        EXPECT_EQ(probe(film, c.path), c.status);
        EXPECT_EQ(film.getParsingResult(), c.status == SOURCE_STATUS_SUCCESS);
        EXPECT_EQ(film.getVideoStreams().size(), c.videoStreams);
        EXPECT_EQ(film.getAudioStreams().size(), c.audioStreams);
    }
    // The log is shared by all the cases, so the reasons are looked for once, after the loop.
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("video codec 2 is not supported")));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("film source format(2) not support")));
}

TEST_F(FilmProbingTest, AProbedFilmKnowsItsSizeAndContainer)
{
    FilmSource film(8);
    EXPECT_EQ(probe(film, sFilm), SOURCE_STATUS_SUCCESS);
    EXPECT_EQ(film.getSourceInfo().getSize(), QSize(320, 240));
    EXPECT_EQ(film.getMediaFormat(), MEDIA_FORMAT_MP4);
    ASSERT_EQ(film.getVideoStreams().size(), 1);
    EXPECT_EQ(film.getVideoStreams().first().codec, MEDIA_CODEC_H264);
    EXPECT_EQ(film.getAudioStreams(), QList<MEDIA_CODEC>{MEDIA_CODEC_AAC});
}

TEST_F(FilmProbingTest, AnUnreadableFileIsRefused)
{
    FilmSource film(8);
    const std::optional<SOURCE_STATUS> verdict = probe(film, sGarbage);
    // Checked first, because an empty verdict would also differ from success and so hide a
    // timeout.
    ASSERT_TRUE(verdict.has_value());
    EXPECT_NE(*verdict, SOURCE_STATUS_SUCCESS);
    EXPECT_FALSE(film.getParsingResult());
}

TEST_F(FilmProbingTest, CallbackModeReportsOnceFromAWorker)
{
    struct Report {
        // Atomic, since a worker thread writes these while the test thread polls them.
        std::atomic<int> calls{0};
        std::atomic<int> status{-1};
    } report;
    FilmSource film(8);
    // The lambda captures nothing, so the report reaches it through the data pointer.
    film.setFilmPath(sFilm, [](SOURCE_STATUS status, Source*, void* data) {
        auto* r = static_cast<Report*>(data);
        // The status is stored before the count goes up, because the test reads it as soon as it
        // sees a count of 1.
        r->status = status;
        ++r->calls;
    }, &report);
    ASSERT_TRUE(waitForFilm([&] { return report.calls == 1; }));
    EXPECT_EQ(report.status, SOURCE_STATUS_SUCCESS);
    EXPECT_TRUE(film.getParsingResult());
    // Leaves time for a second, unwanted report to show up.
    QThread::msleep(100);
    EXPECT_EQ(report.calls, 1);
}

} // namespace
