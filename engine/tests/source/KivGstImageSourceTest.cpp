/*
 * Takes image sources through probing, building and playing, with files made on the spot. setImage
 * starts a probe that reports by signal or by callback; parseBySignal and parseByCallback wait for
 * that report and return its status. After a success, play puts the source into the fixture's
 * pipeline and links an app sink, from which nextFrame pulls. Tests that play stop the pipeline
 * before they remove the source's graph. Where several causes share one status, the engine's log
 * text tells them apart.
 */
#include "source/KivGstImageSource.h"

#include "core/handles/MediaFileGuard.h"

#include "KivTestEngine.h"
#include "MediaTestFiles.h"
#include "PipelineTest.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include <gst/gst.h>
#include <gst/video/video.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QColor>
#include <QFile>
#include <QProcess>

#include <sys/resource.h>
#include <sys/stat.h>

#include <memory>

namespace {

// The reports of sources in callback mode, which come from worker and main-loop threads.
class ReportLog {
public:
    // Static so that it fits a plain callback; the last argument is the ReportLog given to
    // setImage, which must outlive any report.
    static void record(SOURCE_STATUS status, Source* source, void* log)
    {
        auto* self = static_cast<ReportLog*>(log);
        QMutexLocker lock(&self->mLock);
        self->mReports.append({status, source});
    }

    QList<QPair<SOURCE_STATUS, Source*>> reports()
    {
        // Returns a copy made under the lock, so a test can go through it while other threads
        // still record.
        QMutexLocker lock(&mLock);
        return mReports;
    }

private:
    QMutex mLock;
    QList<QPair<SOURCE_STATUS, Source*>> mReports;
};

// Adds the time stamp of the pulled buffer to its caps; it stays "none" until nextFrame fills it
// in.
struct Frame : VideoCaps {
    GstClockTime pts = GST_CLOCK_TIME_NONE;
};

class KivGstImageSourceTest : public PipelineTest {
protected:
    // Signal mode, the way the application's graph creates the source.
    SOURCE_STATUS parseBySignal(KivGstImageSource& source, const QString& path)
    {
        QList<SOURCE_STATUS> reports;
        QObject receiver;
        // With the receiver as context this slot runs in the receiver's thread, so the list needs
        // no lock.
        QObject::connect(&source, qOverload<Source*, SOURCE_STATUS>(&KivGstImageSource::finishParsingMediaType),
                         &receiver, [&](Source* reporter, SOURCE_STATUS status) {
                             EXPECT_EQ(reporter, &source);
                             reports.append(status);
                         });
        // A direct slot runs in whichever thread emits, so this one proves that the signal itself
        // is raised in the receiver's thread and not merely delivered there.
        QObject::connect(&source, qOverload<Source*, SOURCE_STATUS>(&KivGstImageSource::finishParsingMediaType),
                         &receiver, [&] { EXPECT_EQ(QThread::currentThread(), receiver.thread()); },
                         Qt::DirectConnection);
        source.setImage(path);
        // On a timeout the list is still empty, so -1 is returned before first() could be called
        // on it.
        if (!KivTestEngine::waitFor([&] { return !reports.isEmpty(); }))
            return SOURCE_STATUS(-1);
        // Gives a second report waiting in the event queue the chance to arrive before the count
        // is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(reports.size(), 1);
        return reports.first();
    }

    SOURCE_STATUS parseByCallback(KivGstImageSource& source, const QString& path)
    {
        ReportLog log;
        source.setImage(path, &ReportLog::record, &log);
        if (!KivTestEngine::waitFor([&] { return !log.reports().isEmpty(); }))
            return SOURCE_STATUS(-1);
        // Leaves a moment for a surplus report from another thread, which the count below would
        // catch.
        QThread::msleep(20);
        EXPECT_EQ(log.reports().size(), 1);
        EXPECT_EQ(log.reports().first().second, &source);
        return log.reports().first().first;
    }

    bool play(KivGstImageSource& source)
    {
        // Needs a source that has been parsed successfully. The output element is asked for only
        // after createGraph has built it.
        if (!source.createGraph(mPipeline) || !source.syncSourceWithGraph())
            return false;
        mSink = linkAppSink(source.getDecodeOutputElement());
        if (!mSink)
            return false;
        // Going to PLAYING may finish later, so an asynchronous result counts as success; only an
        // outright failure does not.
        return gst_element_set_state(mPipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    }

    bool nextFrame(Frame& frame) { return pullVideoCaps(mSink, frame, &frame.pts); }

    // The factories of the elements inside the source's bin.
    static QStringList factoriesIn(GstElement* bin)
    {
        QStringList names;
        // Lists direct children only; elements inside nested bins do not appear.
        GstIterator* it = gst_bin_iterate_elements(GST_BIN(bin));
        GValue item = G_VALUE_INIT;
        // Stops at anything but OK, which includes a resync after a change to the bin, so call it
        // while the bin's contents are stable.
        while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
            names << factoryOf(GST_ELEMENT(g_value_get_object(&item)));
            // Drops the reference to this element but keeps the value's type, ready for the next
            // round.
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(it);
        return names;
    }

    static int childCount(GstElement* bin) { return GST_BIN(bin)->numchildren; }

    MediaTestFiles mFiles;
    // Set by play and left in the pipeline by removeGraph, so a test that plays in a loop must
    // take it out itself.
    GstElement* mSink = nullptr;
};

} // namespace

TEST_F(KivGstImageSourceTest, PngIsProbedThenPlaysAtTheOutputRate)
{
    KivGstImageSource source(4, false, true);
    EXPECT_EQ(source.getType(), SOURCE_TYPE_IMAGE);
    source.setProperty(KivGstFrameRate(30, 1));
    ASSERT_EQ(parseBySignal(source, mFiles.image("a.png", "PNG", {40, 30})), SOURCE_STATUS_SUCCESS);
    EXPECT_TRUE(source.getParsingResult());
    EXPECT_EQ(source.getMediaFormat(), MEDIA_FORMAT_PNG);
    EXPECT_EQ(source.getSourceInfo().getSize(), QSize(40, 30));

    ASSERT_TRUE(play(source));
    EXPECT_EQ(source.getSourceInfo().getVideoFormat(), VIDEO_FORMAT_RGBA);
    Frame first;
    ASSERT_TRUE(nextFrame(first));
    EXPECT_EQ(first.size, QSize(40, 30));
    EXPECT_EQ(first.format, "RGBA");
    EXPECT_EQ(first.rateN, 30);
    EXPECT_EQ(first.rateD, 1);
    // The one picture, repeated thirty times a second.
    Frame frame;
    // The first frame was pulled before the loop, so thirty more make thirty intervals of 1/30 s,
    // exactly one second.
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(nextFrame(frame));
    EXPECT_EQ(frame.pts - first.pts, GST_SECOND);

    // Elements must be stopped before they leave the pipeline and are released.
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(childCount(mPipeline), 1); // only the test's sink is left
    EXPECT_EQ(source.getSourceElement(), nullptr);
    EXPECT_EQ(source.getDecodeOutputElement(), nullptr);
}

// Pictures of sixteen bits a channel come out as the graph's RGBA; a picture larger than the canvas
// ever needs comes out scaled once to a drawable size, with its shape kept, and the source says so.
TEST_F(KivGstImageSourceTest, DeepAndHugePicturesComeOutAsDrawableRgba)
{
    const struct {
        const char* name;
        const char* size;
        const char* pixels;
        QColor colour;
        // The expected size after scaling. For 6000x3000 the long side becomes 2048 and the short
        // one 3000 * 2048 / 6000 = 1024.
        QSize drawn;
    } table[] = {
        {"rgb16.png", "320x240", "rgb48be", QColor(0x30, 0x60, 0xc0), {320, 240}},
        {"rgba16.png", "320x240", "rgba64be", QColor(0x30, 0x60, 0xc0), {320, 240}},
        {"gray16.png", "320x240", "gray16be", QColor(0x80, 0x80, 0x80), {320, 240}},
        {"wide.png", "6000x3000", "rgb24", QColor(0x30, 0x60, 0xc0), {2048, 1024}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        const QString path = mFiles.missing(row.name);
        QProcess ffmpeg;
        // QColor::name gives "#3060c0", so the first row asks for "color=c=#3060c0:s=320x240". The
        // pixel format then forces the depth of the written file.
        ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", QString("color=c=%1:s=%2").arg(row.colour.name(), row.size),
                                "-frames:v", "1", "-pix_fmt", row.pixels, path});
        ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        KivGstImageSource source(1, false, true);
        source.setProperty(KivGstFrameRate(30, 1));
        ASSERT_EQ(parseBySignal(source, path), SOURCE_STATUS_SUCCESS);
        ASSERT_TRUE(play(source));
        EXPECT_EQ(source.getSourceInfo().getSize(), row.drawn);
        GstSample* sample = nullptr;
        // Waits up to 20 seconds and leaves the sample null if none comes. The sample belongs to
        // the test, hence the unref below.
        g_signal_emit_by_name(mSink, "try-pull-sample", GstClockTime(20 * GST_SECOND), &sample);
        ASSERT_NE(sample, nullptr);
        GstVideoInfo info;
        ASSERT_TRUE(gst_video_info_from_caps(&info, gst_sample_get_caps(sample)));
        EXPECT_EQ(QSize(GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info)), row.drawn);
        EXPECT_EQ(GST_VIDEO_INFO_FORMAT(&info), GST_VIDEO_FORMAT_RGBA);
        GstMapInfo map;
        ASSERT_TRUE(gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ));
        // The picture has one colour, so its first pixel stands for all of it. The bytes are R, G
        // and B in that order, and must be read before the unmap.
        const QColor pixel(map.data[0], map.data[1], map.data[2]);
        gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
        gst_sample_unref(sample);
        // The three channel errors are added up, leaving room for rounding in conversion and
        // scaling: errors of 3, 2 and 6 give 11 and pass.
        EXPECT_LE(qAbs(pixel.red() - row.colour.red()) + qAbs(pixel.green() - row.colour.green())
                      + qAbs(pixel.blue() - row.colour.blue()), 30)
            << pixel.name().toStdString();
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        source.removeGraph(mPipeline);
        // The next round's play links a new sink, so the old one must not stay behind.
        gst_bin_remove(GST_BIN(mPipeline), mSink);
    }
}

TEST_F(KivGstImageSourceTest, EachImageFormatHasItsDecoder)
{
    const struct {
        QString path;
        QString decoder;
    } table[] = {
        {mFiles.image("a.jpg", "JPEG", {64, 48}), "jpegdec"},
        {mFiles.image("a.png", "PNG", {64, 48}), "pngdec"},
        {mFiles.image("a.bmp", "BMP", {64, 48}), "gdkpixbufdec"},
    };
    for (const auto& row : table) {
        KivGstImageSource source(1, false, true);
        source.setProperty(KivGstFrameRate(25, 1));
        ASSERT_EQ(parseByCallback(source, row.path), SOURCE_STATUS_SUCCESS) << qPrintable(row.path);
        EXPECT_TRUE(source.getParsingResult());
        EXPECT_EQ(source.getSourceInfo().getSize(), QSize(64, 48));
        ASSERT_TRUE(play(source)) << qPrintable(row.path);
        // Exactly one such decoder must sit directly in the source's bin, which shows that the
        // format chose it.
        EXPECT_EQ(factoriesIn(source.getSourceElement()).count(row.decoder), 1) << qPrintable(row.path);
        Frame frame;
        ASSERT_TRUE(nextFrame(frame)) << qPrintable(row.path);
        EXPECT_EQ(frame.size, QSize(64, 48));
        EXPECT_EQ(frame.rateN, 25);
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        source.removeGraph(mPipeline);
        gst_bin_remove(GST_BIN(mPipeline), mSink);
    }
}

TEST_F(KivGstImageSourceTest, FilesThatAreNoPictureFailClearly)
{
    // The length is given because the bytes contain zeros, which would end a C string early. With
    // the 300 * 8 bytes added below the file has 2420 bytes.
    QByteArray brokenJpeg("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    for (int i = 0; i < 300; ++i)
        brokenJpeg.append("\x13\x57\x9b\xdf\x02\x46\x8a\xce", 8);
    // Three outcomes are kept apart: a recognised medium that is no picture, a path with no file,
    // and content that cannot be recognised or decoded.
    const struct {
        QString path;
        SOURCE_STATUS status;
    } table[] = {
        {mFiles.media("a.mp4", "videotestsrc num-buffers=3 ! x264enc ! mp4mux ! filesink name=sink"),
         SOURCE_STATUS_NOT_SUPPORTED},
        {mFiles.missing("nothing.png"), SOURCE_STATUS_FILE_NOT_EXIST},
        {mFiles.text("a.txt", "no picture in here\n"), SOURCE_STATUS_FAILURE},
        {mFiles.text("empty.png", ""), SOURCE_STATUS_FAILURE},
        {mFiles.text("broken.jpg", brokenJpeg), SOURCE_STATUS_FAILURE},
    };
    for (const auto& row : table) {
        // Without a path the statuses below would say nothing about the file's content.
        ASSERT_FALSE(row.path.isEmpty());
        KivGstImageSource bySignal(2, false, true);
        EXPECT_EQ(parseBySignal(bySignal, row.path), row.status) << qPrintable(row.path);
        EXPECT_FALSE(bySignal.getParsingResult());
        // A second source repeats the check, so both ways of reporting must agree on the status.
        KivGstImageSource byCallback(3, false, true);
        EXPECT_EQ(parseByCallback(byCallback, row.path), row.status) << qPrintable(row.path);
        EXPECT_FALSE(byCallback.getParsingResult());
    }
}

namespace {

uint32_t crc32Of(const QByteArray& bytes)
{
    uint32_t crc = 0xffffffffu;
    for (char byte : bytes) {
        // The cast matters where char is signed: 0x89 would otherwise widen to 0xffffff89 and
        // spoil the upper bits.
        crc ^= static_cast<uint8_t>(byte);
        // Handles one bit per step, lowest first. The mask 0 - (crc & 1) is all ones when the low
        // bit is set and zero otherwise, so the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(uint32_t value)
{
    // Shifting makes the order independent of the host: 20000 is 0x4e20 and gives 00 00 4e 20.
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    // In a PNG chunk the length counts the data alone, while the checksum covers type and data. An
    // empty IEND thus has length 0 and takes 12 bytes.
    return bigEndian(static_cast<uint32_t>(data.size())) + typed + bigEndian(crc32Of(typed));
}

// A small file whose header announces a picture of width x height (8-bit RGB).
QByteArray pngAnnouncing(uint32_t width, uint32_t height)
{
    // Width, height and these five bytes make the 13 that IHDR requires; 8 is the bit depth and 2
    // the RGB colour type.
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // The file has 121 bytes whatever size it announces. Its 64 zero bytes of image data are no
    // valid compressed stream, so only the header is of use.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", QByteArray(64, '\0')) + pngChunk("IEND", {});
}

} // namespace

TEST_F(KivGstImageSourceTest, HugePicturesAndFilesThatAreNoFilesAreRefusedWithoutReadingThem)
{
    const QString huge = mFiles.text("huge.png", pngAnnouncing(20000, 20000));
    const QString fifo = mFiles.missing("pipe.png");
    // Nobody ever writes to this pipe, so a plain blocking open for reading would hang; the source
    // has to notice the file type first.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {huge, fifo, mFiles.missing("")}) {
        QElapsedTimer clock;
        clock.start();
        KivGstImageSource source(4, false, true);
        EXPECT_EQ(parseBySignal(source, path), SOURCE_STATUS_FAILURE) << qPrintable(path);
        EXPECT_LT(clock.elapsed(), 5000) << qPrintable(path);
        EXPECT_FALSE(source.getParsingResult());
    }
    // All three paths end in the same status, so the log shows that the side limit and the file
    // type were the reasons for these two.
    EXPECT_TRUE(KivTestEngine::logText().contains("picture of 20000x20000 is larger than 16384 on a side"));
    EXPECT_TRUE(KivTestEngine::logText().contains("pipe.png\" is not a regular file"));
}

// Sides within the limit may still hold too many pixels in all: the header alone refuses them, at
// once and without the gigabytes a decode would take.
TEST_F(KivGstImageSourceTest, PicturesOfTooManyPixelsAreRefusedFromTheHeader)
{
    // The cases lie around the limit of 64000000 pixels: 8000 * 8000 meets it exactly and passes,
    // 16384 * 3906 is 63995904 and passes, and 9000 * 9000 is 81000000 and fails although both
    // sides are allowed.
    const struct {
        uint32_t width, height;
        bool accepted;
    } cases[] = {{16384, 16384, false}, {9000, 9000, false}, {16384, 3906, true}, {8000, 8000, true}};
    for (const auto& c : cases) {
        const QString name = QStringLiteral("%1x%2.png").arg(c.width).arg(c.height);
        const QString path = mFiles.text(name, pngAnnouncing(c.width, c.height));
        rusage before {};
        getrusage(RUSAGE_SELF, &before);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(MediaFileGuard::hasAcceptablePictureSize(path), c.accepted) << qPrintable(name);
        // Only the header is read: decoding such a picture would take seconds.
        EXPECT_LT(clock.elapsed(), 1000) << qPrintable(name);
        rusage after {};
        getrusage(RUSAGE_SELF, &after);
        // Linux gives the peak memory in kilobytes, so the bound is 50 MiB. Decoding 8000x8000 to
        // RGB would need 192 MB.
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 50 * 1024) << qPrintable(name);
    }
    EXPECT_TRUE(KivTestEngine::logText().contains("picture of 16384x16384 has more than 64000000 pixels"));

    // The same limit must also hold when the picture goes through the source itself.
    KivGstImageSource source(4, false, true);
    EXPECT_EQ(parseBySignal(source, mFiles.text("square.png", pngAnnouncing(16384, 16384))), SOURCE_STATUS_FAILURE);
    EXPECT_FALSE(source.getParsingResult());
}

TEST_F(KivGstImageSourceTest, ANonImageIsNotBuilt)
{
    KivGstImageSource source(5, false, true);
    ASSERT_EQ(parseByCallback(source, mFiles.media("a.wav", "audiotestsrc num-buffers=3 ! wavenc ! filesink name=sink")),
              SOURCE_STATUS_NOT_SUPPORTED);
    // The probe still records the format it found, although the status is a refusal.
    EXPECT_EQ(source.getMediaFormat(), MEDIA_FORMAT_WAV);
    EXPECT_FALSE(source.createGraph(mPipeline));
    EXPECT_TRUE(KivTestEngine::logText().contains("unknown image format 9"));
    // The refused build must leave nothing behind in the pipeline.
    EXPECT_EQ(childCount(mPipeline), 0);
}

TEST_F(KivGstImageSourceTest, ANewImageIsProbedAgain)
{
    KivGstImageSource source(6, false, true);
    // The two pictures differ in size and format, so anything kept from the first probe would
    // show.
    ASSERT_EQ(parseByCallback(source, mFiles.image("big.png", "PNG", {80, 60})), SOURCE_STATUS_SUCCESS);
    ASSERT_EQ(parseByCallback(source, mFiles.image("small.jpg", "JPEG", {20, 10})), SOURCE_STATUS_SUCCESS);
    EXPECT_EQ(source.getSourceInfo().getSize(), QSize(20, 10));
    EXPECT_EQ(source.getMediaFormat(), MEDIA_FORMAT_JPEG);
}

TEST_F(KivGstImageSourceTest, DeletingASourceWhileItParsesIsSafe)
{
    const QString png = mFiles.image("a.png", "PNG", {640, 480});
    // Declared outside the loop so that it outlives every source that may report to it.
    ReportLog log;
    // The delays let the deletion fall at different moments, from right after the start of the
    // parse to perhaps after its end.
    for (int delayMs : {0, 1, 5, 20}) {
        auto source = std::make_unique<KivGstImageSource>(7, false, true);
        source->setImage(png, &ReportLog::record, &log);
        QThread::msleep(delayMs);
        source.reset();
        auto bySignal = std::make_unique<KivGstImageSource>(8, false, true);
        bySignal->setImage(png);
        QThread::msleep(delayMs);
        bySignal.reset();
    }
    // Callbacks still due on the main loop must find nothing to report to.
    QThread::msleep(100);
    QCoreApplication::processEvents();
    // A source deleted early may have reported nothing, so the number is left open; only the
    // status of reports that did arrive is checked.
    for (const auto& report : log.reports())
        EXPECT_EQ(report.first, SOURCE_STATUS_SUCCESS);
}

TEST_F(KivGstImageSourceTest, AnInvalidFrameRateIsRefused)
{
    KivGstImageSource source(9, false, true);
    source.setProperty(KivGstFrameRate(0, 0));
    // After the refusal the source has the valid rate 1/1, not the 0/0 it was given.
    EXPECT_EQ(source.getFrameRate(), KivGstFrameRate(1, 1));
    EXPECT_TRUE(KivTestEngine::logText().contains("invalid frame rate 0/0"));
}

TEST_F(KivGstImageSourceTest, ReplacingTheImageWhileItParsesReportsTheNewOne)
{
    const QString first = mFiles.image("first.png", "PNG", {80, 60});
    const QString second = mFiles.image("second.jpg", "JPEG", {24, 12});
    KivGstImageSource source(10, false, true);
    // One source serves all rounds, so from the second round on it starts with the results of an
    // earlier picture.
    for (int i = 0; i < 10; ++i) {
        // The first picture may or may not finish before it is replaced, so its reports go to a
        // log of their own that is not checked.
        ReportLog replaced;
        ReportLog log;
        source.setImage(first, &ReportLog::record, &replaced);
        source.setImage(second, &ReportLog::record, &log);
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return !log.reports().isEmpty(); })) << i;
        EXPECT_EQ(log.reports().first().first, SOURCE_STATUS_SUCCESS);
        // The size and format must be those of the second picture; a late result of the first
        // would show as 80x60 or PNG.
        EXPECT_EQ(source.getSourceInfo().getSize(), QSize(24, 12));
        EXPECT_EQ(source.getMediaFormat(), MEDIA_FORMAT_JPEG);
    }
}
