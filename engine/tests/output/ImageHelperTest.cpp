/*
 * Writes single video frames and packed pixel buffers to image files through ImageHelper, then
 * reads the files back to check size, colour, bit depth or alpha. The frames come from a short
 * GStreamer pipeline run once per call, and the files go into a temporary folder removed at the
 * end of each test. Refused formats are checked by the false result and by the log.
 */
#include "KivTestEngine.h"
#include "core/helpers/ImageHelper.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {

// One frame of the test pattern in the given raw format.
GstSample* testFrame(const char* format, int width = 64, int height = 48)
{
    const QString description = QStringLiteral(
        "videotestsrc num-buffers=1 pattern=smpte ! video/x-raw,format=%1,width=%2,height=%3 ! "
        "appsink name=out sync=false")
                                    .arg(QLatin1String(format)).arg(width).arg(height);
    // No error is collected: a description that fails to parse gives a null pipeline, and the
    // calls below do not check for it.
    GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), nullptr);
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstSample* sample = nullptr;
    // Blocks until the frame arrives, so the state change above needs no wait of its own. The
    // result is null at end of stream without a frame; otherwise the caller owns the sample and
    // must unref it.
    g_signal_emit_by_name(sink, "pull-sample", &sample);
    gst_object_unref(sink);
    // An element has to be in the NULL state before its last reference goes. The sample holds its
    // own reference to the buffer and outlives the pipeline.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return sample;
}

// The bit depth of a PNG file, from its header.
int pngBitDepth(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // A PNG starts with 8 signature bytes, then 4 of chunk length, 4 of chunk type, 4 of width and
    // 4 of height, which puts the bit depth at offset 24. Hence 25 bytes are enough, and a shorter
    // file gives -1.
    const QByteArray header = file.read(25);
    return header.size() == 25 ? static_cast<unsigned char>(header.at(24)) : -1;
}

} // namespace

TEST(ImageHelperTest, WritesEveryRawFormatAtItsSize)
{
    KivTestEngine::start();
    QTemporaryDir folder;
    struct Case {
        const char* caps;
        VIDEO_FORMAT format;
    };
    // The format is passed to the helper separately from the sample, so each caps name must stand
    // beside its matching enum value.
    const Case cases[] = {
        {"YUY2", VIDEO_FORMAT_YUY2}, {"I420", VIDEO_FORMAT_I420}, {"NV12", VIDEO_FORMAT_NV12},
        {"YV12", VIDEO_FORMAT_YV12}, {"UYVY", VIDEO_FORMAT_UYVY}, {"RGBA", VIDEO_FORMAT_RGBA},
    };
    for (const Case& c : cases) {
        GstSample* sample = testFrame(c.caps);
        ASSERT_NE(sample, nullptr) << c.caps;
        for (IMAGE_FORMAT format : {IMAGE_FORMAT_JPEG, IMAGE_FORMAT_PNG}) {
            // The name has no extension, so the writer must go by the format argument and QImage
            // recognises the file by its content.
            const QString path = folder.filePath(QStringLiteral("%1_%2").arg(c.caps).arg(format));
            EXPECT_TRUE(ImageHelper::saveRawSampleToImage(c.format, sample, format, path)) << c.caps;
            const QImage image(path);
            EXPECT_EQ(image.size(), QSize(64, 48)) << c.caps << " " << format;
        }
        gst_sample_unref(sample);
    }
}

TEST(ImageHelperTest, DirectConversionMatchesGStreamersColours)
{
    KivTestEngine::start();
    QTemporaryDir folder;
    GstSample* sample = testFrame("NV12", 320, 240);
    const QString direct = folder.filePath(QStringLiteral("direct.png"));
    const QString converted = folder.filePath(QStringLiteral("converted.png"));
    ASSERT_TRUE(ImageHelper::saveRawSampleToImage(VIDEO_FORMAT_NV12, sample, IMAGE_FORMAT_PNG, direct));
    ASSERT_TRUE(ImageHelper::saveSampleToImage(sample, IMAGE_FORMAT_PNG, QSize(-1, -1), converted));
    gst_sample_unref(sample);
    const QImage mine(direct);
    const QImage theirs(converted);
    // The upper part of the SMPTE pattern has seven bars, each about 46 pixels wide at 320, so
    // these columns hit each bar once, away from the edges: 60 lies in the second, from 46 to 91.
    // PNG is lossless, so the tolerance of 8 covers only differences in conversion.
    for (int x : {10, 60, 100, 150, 200, 250, 300}) {
        const QColor a = mine.pixelColor(x, 20);
        const QColor b = theirs.pixelColor(x, 20);
        EXPECT_NEAR(a.red(), b.red(), 8) << x;
        EXPECT_NEAR(a.green(), b.green(), 8) << x;
        EXPECT_NEAR(a.blue(), b.blue(), 8) << x;
    }
}

TEST(ImageHelperTest, TenBitFramesBecomeSixteenBitPngAndPlainJpeg)
{
    KivTestEngine::start();
    QTemporaryDir folder;
    GstSample* sample = testFrame("P010_10LE");
    ASSERT_NE(sample, nullptr);
    const QString png = folder.filePath(QStringLiteral("deep.png"));
    const QString jpeg = folder.filePath(QStringLiteral("deep.jpg"));
    ASSERT_TRUE(ImageHelper::saveRawSampleToImage(VIDEO_FORMAT_P010_10LE, sample, IMAGE_FORMAT_PNG, png));
    ASSERT_TRUE(ImageHelper::saveRawSampleToImage(VIDEO_FORMAT_P010_10LE, sample, IMAGE_FORMAT_JPEG, jpeg));
    EXPECT_FALSE(ImageHelper::saveRawSampleToImage(VIDEO_FORMAT_P010_10LE, sample, IMAGE_FORMAT_BMP,
                                                   folder.filePath(QStringLiteral("deep.bmp"))));
    gst_sample_unref(sample);
    // Read from the file header, as the size alone would not show whether the extra bits were
    // kept.
    EXPECT_EQ(pngBitDepth(png), 16);
    EXPECT_EQ(QImage(png).size(), QSize(64, 48));
    EXPECT_EQ(QImage(jpeg).size(), QSize(64, 48));
    EXPECT_TRUE(KivTestEngine::logText().contains("unsupported output format BMP"));
}

TEST(ImageHelperTest, PackedRgbIsWrittenOnlyAsJpegOrPng)
{
    KivTestEngine::start();
    QTemporaryDir folder;
    // Tightly packed, 4 by 4 pixels of three bytes with no row padding; the false below says there
    // is no fourth byte.
    QByteArray rgb(4 * 4 * 3, '\x40');
    EXPECT_FALSE(ImageHelper::saveRgbToImage(reinterpret_cast<unsigned char*>(rgb.data()), QSize(4, 4),
                                             false, IMAGE_FORMAT_BMP, folder.filePath("x.bmp")));
    EXPECT_TRUE(KivTestEngine::logText().contains("unsupported format 3"));
    // Every fourth byte is 0, yet the file must read back as opaque: that byte is not taken over
    // as alpha.
    QByteArray rgba(4 * 4 * 4, '\0');
    ASSERT_TRUE(ImageHelper::saveRgbToImage(reinterpret_cast<unsigned char*>(rgba.data()), QSize(4, 4),
                                            true, IMAGE_FORMAT_PNG, folder.filePath("a.png")));
    EXPECT_EQ(QImage(folder.filePath("a.png")).pixelColor(1, 1).alpha(), 255);
    // A value outside the named formats still gives a fixed text, compared letter for letter.
    EXPECT_EQ(ImageHelper::toString(IMAGE_FORMAT(9)), QStringLiteral("unkown"));
}
