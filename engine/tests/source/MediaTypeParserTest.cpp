/*
 * Checks how MediaTypeParser turns caps text into a format, and how it delivers the outcome of a
 * detection: through a callback, or through its signal when no callback is set. Most tests write a
 * file with MediaTestFiles, start a detection, wait with KivTestEngine::waitFor and then stop the
 * parser from the test's own thread. ResultLog collects what the callback delivers, behind a
 * mutex, because the delivery may come from another thread. The last tests restart, delete and
 * stop detections while they may still be running.
 */
#include "source/MediaTypeParser.h"

#include "KivTestEngine.h"
#include "MediaTestFiles.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>
#include <QPair>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Result = QPair<SOURCE_STATUS, MEDIA_FORMAT>;

// Results of a parser in callback mode, gathered from whichever thread delivers them.
class ResultLog {
public:
    // Static, so that it fits a plain function pointer; the log itself travels as the callback's
    // user data and has to outlive the detection.
    static void record(SOURCE_STATUS status, MEDIA_FORMAT format, void* log)
    {
        auto* self = static_cast<ResultLog*>(log);
        QMutexLocker lock(&self->mLock);
        self->mResults.append({status, format});
    }

    // Hands out a copy made under the lock, so the caller can go through it while another thread
    // appends.
    QList<Result> results()
    {
        QMutexLocker lock(&mLock);
        return mResults;
    }

    // The first result; the detection is stopped from the test's thread, as receivers must.
    bool waitForResult(MediaTypeParser& parser, Result& result)
    {
        // The condition takes and frees the lock at each check, so the delivering thread is not
        // held up by the wait.
        const bool arrived = KivTestEngine::waitFor([this] { return !results().isEmpty(); }, 5000);
        // Comes before the check of arrived, so a detection that gave nothing in five seconds is
        // stopped as well.
        parser.stopTypeFind();
        if (arrived)
            result = results().first();
        return arrived;
    }

private:
    QMutex mLock;
    QList<Result> mResults;
};

class MediaTypeParserTest : public testing::Test {
protected:
    void SetUp() override { KivTestEngine::start(); }

    MediaTestFiles mFiles;
};

} // namespace

// A plain TEST without the fixture: the mapping is a static function of the text alone.
TEST(MediaTypeParserMapping, CapsTextGivesTheMediaFormat)
{
    // The variant decides between the two QuickTime formats: "iso" and "iso-fragmented" give MP4,
    // while "apple" or no variant gives MOV. Further fields, such as a width, change nothing, and
    // empty text is unknown rather than an error.
    const struct {
        const char* caps;
        MEDIA_FORMAT format;
    } table[] = {
        {"image/jpeg", MEDIA_FORMAT_JPEG},
        {"image/png, width=(int)40", MEDIA_FORMAT_PNG},
        {"image/bmp, width=(int)40, height=(int)30, bpp=(int)32", MEDIA_FORMAT_BMP},
        {"video/quicktime, variant=(string)iso", MEDIA_FORMAT_MP4},
        {"video/quicktime, variant=(string)iso-fragmented", MEDIA_FORMAT_MP4},
        {"video/quicktime", MEDIA_FORMAT_MOV},
        {"video/quicktime, variant=(string)apple", MEDIA_FORMAT_MOV},
        {"video/x-matroska", MEDIA_FORMAT_MKV},
        {"video/x-msvideo", MEDIA_FORMAT_AVI},
        {"audio/x-wav", MEDIA_FORMAT_WAV},
        {"audio/mpeg, mpegversion=(int)1, layer=(int)3", MEDIA_FORMAT_UNKNOWN},
        {"video/x-flv", MEDIA_FORMAT_UNKNOWN},
        {"application/x-id3", MEDIA_FORMAT_UNKNOWN},
        {"", MEDIA_FORMAT_UNKNOWN},
    };
    for (const auto& row : table)
        EXPECT_EQ(MediaTypeParser::getMediaFormat(QString::fromLatin1(row.caps)), row.format) << row.caps;
}

TEST_F(MediaTypeParserTest, EachFileGivesOneResultWithItsFormat)
{
    // The files are written while the table is being filled, so a missing encoder or muxer shows
    // up as an empty path, which the loop asserts against. The num-buffers settings make each
    // pipeline end by itself, as media() needs.
    const struct {
        QString path;
        SOURCE_STATUS status;
        MEDIA_FORMAT format;
    } table[] = {
        {mFiles.image("a.jpg", "JPEG", {40, 30}), SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_JPEG},
        {mFiles.image("a.png", "PNG", {40, 30}), SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_PNG},
        {mFiles.image("a.bmp", "BMP", {40, 30}), SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_BMP},
        // Named as what it is not: the content decides.
        {mFiles.image("png-named.jpg", "PNG", {40, 30}), SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_PNG},
        {mFiles.media("a.mp4", "videotestsrc num-buffers=3 ! x264enc ! mp4mux ! filesink name=sink"),
         SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_MP4},
        {mFiles.media("a.mov", "videotestsrc num-buffers=3 ! x264enc ! qtmux ! filesink name=sink"),
         SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_MOV},
        {mFiles.media("a.mkv", "videotestsrc num-buffers=3 ! jpegenc ! matroskamux ! filesink name=sink"),
         SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_MKV},
        {mFiles.media("a.avi", "videotestsrc num-buffers=3 ! jpegenc ! avimux ! filesink name=sink"),
         SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_AVI},
        {mFiles.media("a.wav", "audiotestsrc num-buffers=3 ! wavenc ! filesink name=sink"),
         SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_WAV},
        // Known to type-finding, unknown to the engine: a result, not a failure.
        {mFiles.media("a.mp3", "audiotestsrc num-buffers=20 ! lamemp3enc ! filesink name=sink"),
         SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_UNKNOWN},
        // Of no type at all: the detection ends in failure instead of waiting forever.
        {mFiles.text("a.txt", "hello world, this is plain text\n"), SOURCE_STATUS_FAILURE, MEDIA_FORMAT_UNKNOWN},
        {mFiles.text("empty", ""), SOURCE_STATUS_FAILURE, MEDIA_FORMAT_UNKNOWN},
    };
    for (const auto& row : table) {
        ASSERT_FALSE(row.path.isEmpty());
        // Declared before the parser and so destroyed after it: a callback cannot meet a log that
        // is gone.
        ResultLog log;
        MediaTypeParser parser;
        parser.setCallback(&ResultLog::record, &log);
        parser.startTypeFind(row.path);
        Result result;
        ASSERT_TRUE(log.waitForResult(parser, result)) << qPrintable(row.path);
        EXPECT_EQ(result, Result(row.status, row.format)) << qPrintable(row.path);
        // Counted after the stop, so a second result delivered before it would show here.
        EXPECT_EQ(log.results().size(), 1) << qPrintable(row.path);
    }
    // Left behind by the rows that end in failure, the plain text and the empty file.
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to find the media type"));
}

TEST_F(MediaTypeParserTest, MissingFileIsReportedBeforeTheCallReturns)
{
    const QString missing = mFiles.missing("nothing.png");
    ResultLog log;
    MediaTypeParser parser;
    parser.setCallback(&ResultLog::record, &log);
    parser.startTypeFind(missing);
    // Read straight after the call, with no wait and no stop: the result has to be in the log
    // already.
    EXPECT_EQ(log.results(), QList<Result>{Result(SOURCE_STATUS_FILE_NOT_EXIST, MEDIA_FORMAT_UNKNOWN)});
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("\"%1\" does not exist").arg(missing)));

    // Without a callback the same outcome comes as a signal, and the spy has to hold it by the
    // time the call returns.
    MediaTypeParser signalling;
    QSignalSpy spy(&signalling, &MediaTypeParser::finishParsingMediaType);
    signalling.startTypeFind(missing);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<SOURCE_STATUS>(), SOURCE_STATUS_FILE_NOT_EXIST);
    EXPECT_EQ(spy.at(0).at(1).value<MEDIA_FORMAT>(), MEDIA_FORMAT_UNKNOWN);
}

TEST_F(MediaTypeParserTest, SignalReachesAReceiverOfAnotherThreadQueued)
{
    const QString png = mFiles.image("a.png", "PNG", {16, 16});
    MediaTypeParser parser;
    QList<Result> results;
    QObject receiver;
    // The receiver lives in the test's thread, so a signal emitted from another thread is queued
    // and the lambda runs here while waitFor handles events. That is why it may stop the parser
    // itself and why the list needs no lock.
    QObject::connect(&parser, &MediaTypeParser::finishParsingMediaType, &receiver,
                     [&](SOURCE_STATUS status, MEDIA_FORMAT format) {
                         parser.stopTypeFind();
                         results.append({status, format});
                     });
    parser.startTypeFind(png);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !results.isEmpty(); }));
    EXPECT_EQ(results.first(), Result(SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_PNG));
}

TEST_F(MediaTypeParserTest, RestartReportsOnlyTheNewDetection)
{
    const QString bmp = mFiles.image("a.bmp", "BMP", {16, 16});
    const QString wav = mFiles.media("a.wav", "audiotestsrc num-buffers=3 ! wavenc ! filesink name=sink");
    ResultLog log;
    MediaTypeParser parser;
    parser.setCallback(&ResultLog::record, &log);
    parser.startTypeFind(bmp);
    // Starts again with no stop in between, so the first detection may be at any stage.
    parser.startTypeFind(wav);
    const Result wavFound(SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_WAV);
    // Waits for the WAV result itself, since the first entry may be the BMP one.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return log.results().contains(wavFound); }));
    parser.stopTypeFind();
    // Gives a late or repeated result time to reach the log before it is read.
    QThread::msleep(50);
    // The first may have answered before it was stopped, never after the second.
    const QList<Result> results = log.results();
    // Two logs pass: WAV alone, or BMP followed by WAV. BMP after WAV fails here, and WAV twice
    // fails on the next line.
    EXPECT_EQ(results.last(), wavFound);
    EXPECT_EQ(results.count(wavFound), 1);
    EXPECT_LE(results.size(), 2);
}

TEST_F(MediaTypeParserTest, DeletingARunningDetectionIsSafe)
{
    const QString mkv = mFiles.media("a.mkv", "videotestsrc num-buffers=30 ! jpegenc ! matroskamux ! filesink name=sink");
    ResultLog log;
    for (int i = 0; i < 5; ++i) {
        auto parser = std::make_unique<MediaTypeParser>();
        parser->setCallback(&ResultLog::record, &log);
        parser->startTypeFind(mkv);
        // Deletes the parser without stopTypeFind(), so the destructor alone has to end the
        // detection. The log outlives all five parsers.
        parser.reset();
    }
    // At most one result per detection, all of them right.
    EXPECT_LE(log.results().size(), 5);
    // An empty log passes too, as each parser may be gone before it answers.
    for (const Result& result : log.results())
        EXPECT_EQ(result, Result(SOURCE_STATUS_SUCCESS, MEDIA_FORMAT_MKV));
}

// The receiver stops the detection from another thread as soon as the result is out, which may
// be while startTypeFind is still setting the pipeline playing.
TEST_F(MediaTypeParserTest, StoppingFromAnotherThreadDuringTheStartIsSafe)
{
    const QString jpeg = mFiles.image("a.jpg", "JPEG", {8, 8});
    // The parser is declared before the thread, so it is destroyed after the thread that calls
    // into it.
    struct Stopper {
        MediaTypeParser parser;
        std::unique_ptr<QThread> thread;
        std::atomic<int> results{0};
    } stopper;
    // The lambda captures nothing, as a function pointer requires, and reaches the stopper through
    // the user data.
    stopper.parser.setCallback([](SOURCE_STATUS, MEDIA_FORMAT, void* data) {
        auto* self = static_cast<Stopper*>(data);
        // Replaces the thread of the round before, which the loop has already waited for; a
        // QThread must not be destroyed while it runs.
        self->thread.reset(QThread::create([self] { self->parser.stopTypeFind(); }));
        self->thread->start();
        // Counted last: once the test sees the new number, the thread is set and started, and the
        // test can wait on it.
        ++self->results;
    }, &stopper);
    for (int i = 0; i < 30; ++i) {
        stopper.parser.startTypeFind(jpeg);
        // The count runs on over the rounds: in the third, i is 2 and the wait is for 3.
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return stopper.results == i + 1; })) << i;
        // Without this, a late stop from this round could hit the detection that the next round
        // starts.
        stopper.thread->wait();
    }
}
