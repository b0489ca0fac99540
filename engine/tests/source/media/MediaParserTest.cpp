/*
 * Runs MediaParser on generated films and checks the status, the id and the media info it leaves
 * behind. The fixture's probe() turns the parser's signal into a return value, and the tests then
 * read getMediaInfo() from the same parser. That pointer is null before a parse and after a failed
 * one. Films come from two helpers, one for plain containers and one for fragmented files.
 */
#include "source/media/MediaParser.h"

#include "EditingTestFilms.h"
#include "KivTestEngine.h"
#include "TestFilms.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using EditingTestFilms::Kind;

namespace {

// The arguments of one mediaParsed signal; the id shows that the result belongs to the request
// made.
struct Parsed {
    PARSE_MEDIA_STATUS status;
    int id;
};

class MediaParserTest : public testing::Test {
protected:
    void SetUp() override { KivTestEngine::start(); }

    // Probes the file and waits for the one result, delivered on this thread.
    std::optional<Parsed> probe(MediaParser& parser, const QString& path, int id)
    {
        // Stays empty when parse() refuses the request or no signal comes within 20 seconds, so
        // callers assert has_value() before they look inside.
        std::optional<Parsed> result;
        // Declared after the result, so it is destroyed first. That ends the connection and drops
        // queued calls, and a late signal cannot write to a local that is gone.
        QObject receiver;
        // The queued call runs in the receiver's thread, which is this one, once its events are
        // processed. The result therefore needs no lock, even if the parser emits from another
        // thread.
        QObject::connect(&parser, &MediaParser::mediaParsed, &receiver,
                         [&](PARSE_MEDIA_STATUS status, int parsedId) { result = Parsed{status, parsedId}; },
                         Qt::QueuedConnection);
        if (!parser.parse(id, path))
            return std::nullopt;
        KivTestEngine::waitFor([&] { return result.has_value(); }, 20000);
        return result;
    }
};

} // namespace

TEST_F(MediaParserTest, ContainersGiveFormatDurationAndTracks)
{
    const struct {
        Kind kind;
        MEDIA_FORMAT format;
    } table[] = {
        {Kind::Mkv, MEDIA_FORMAT_MKV},
        {Kind::Mp4, MEDIA_FORMAT_MP4},
        {Kind::Avi, MEDIA_FORMAT_AVI},
        {Kind::Flv, MEDIA_FORMAT_FLV},
    };
    for (const auto& row : table) {
        const QString film = EditingTestFilms::path(row.kind);
        SCOPED_TRACE(film.toStdString());
        ASSERT_FALSE(film.isEmpty());
        // A new parser for each row, so the null check below sees one that has not parsed anything
        // yet.
        MediaParser parser;
        EXPECT_EQ(parser.getMediaInfo(), nullptr);
        const auto parsed = probe(parser, film, 7);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->status, PARSE_MEDIA_STATUS_SUCCESS);
        EXPECT_EQ(parsed->id, 7);
        KivGstMediaInfo* info = parser.getMediaInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->format, row.format);
        // Milliseconds, so 2960 to 3040 passes; encoded audio and video frames seldom end exactly
        // at three seconds.
        EXPECT_NEAR(info->duration, 3000, 40);
        ASSERT_EQ(info->getVideoTrackCount(), 1);
        ASSERT_EQ(info->getAudioTrackCount(), 1);
        EXPECT_EQ(info->getVideoTrack(0)->codec, MEDIA_CODEC_H264);
        EXPECT_EQ(info->getVideoTrack(0)->width, 320);
        EXPECT_EQ(info->getVideoTrack(0)->height, 240);
        EXPECT_EQ(info->getAudioTrack(0)->codec, MEDIA_CODEC_AAC);
    }
}

TEST_F(MediaParserTest, FilesWrittenInFragmentsLikeRecordingsGiveFormatAndDuration)
{
    QTemporaryDir folder;
    const struct {
        TestFilms::Kind kind;
        const char* name;
        MEDIA_FORMAT format;
    } table[] = {
        {TestFilms::Kind::Mp4Fragments, "fragments.mp4", MEDIA_FORMAT_MP4},
        {TestFilms::Kind::MovFragments, "fragments.mov", MEDIA_FORMAT_MOV},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        const QString film = TestFilms::make(folder.path(), row.name, row.kind, 3000);
        ASSERT_FALSE(film.isEmpty());
        MediaParser parser;
        const auto parsed = probe(parser, film, 5);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->status, PARSE_MEDIA_STATUS_SUCCESS);
        KivGstMediaInfo* info = parser.getMediaInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->format, row.format);
        // The fragmented files get a wider margin than the plain ones, 2900 to 3100.
        EXPECT_NEAR(info->duration, 3000, 100);
        EXPECT_EQ(info->getVideoTrackCount(), 1);
        EXPECT_EQ(info->getAudioTrackCount(), 1);
    }
}

TEST_F(MediaParserTest, StreamWithoutContainerFails)
{
    const QString film = EditingTestFilms::path(Kind::RawH264);
    ASSERT_FALSE(film.isEmpty());
    MediaParser parser;
    // A raw H.264 stream is accepted for parsing, and the failure comes with the signal under the
    // same id.
    const auto parsed = probe(parser, film, 3);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->status, PARSE_MEDIA_STATUS_FAILURE);
    EXPECT_EQ(parsed->id, 3);
    EXPECT_EQ(parser.getMediaInfo(), nullptr);
    const QString log = KivTestEngine::logText();
    EXPECT_TRUE(log.contains(QLatin1String("failed to find container")));
    EXPECT_TRUE(log.contains(QLatin1String("container format not found")));
}

TEST_F(MediaParserTest, MissingFileFails)
{
    QTemporaryDir dir;
    MediaParser parser;
    // A missing path is likewise reported through the signal. If parse() itself returned false,
    // parsed would be empty and the next assertion would fail.
    const auto parsed = probe(parser, dir.filePath(QStringLiteral("gone.mp4")), 11);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->status, PARSE_MEDIA_STATUS_FAILURE);
    EXPECT_EQ(parsed->id, 11);
    EXPECT_EQ(parser.getMediaInfo(), nullptr);
}
