// The canvas's converter gives the picture the general converter gives, in each pair of formats
// the canvas meets; its one-pass road and its plain loops give the same bytes.

#include "KivTestEngine.h"
#include "platform/KivRgbToYuv.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// A packed RGB picture with what shows a conversion's faults: smooth ramps (the matrix and the
// range), hard edges of saturated colours (the chroma's siting), noise (rounding), and the edges
// of the picture itself.
GstBuffer* testPicture(const GstVideoInfo& info, unsigned seed)
{
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&info), nullptr);
    GstVideoFrame frame;
    gst_video_frame_map(&frame, &info, buffer, GST_MAP_WRITE);
    std::mt19937 random(seed);
    const int width = GST_VIDEO_INFO_WIDTH(&info);
    const int height = GST_VIDEO_INFO_HEIGHT(&info);
    const guint8 bars[][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 0}};
    for (int y = 0; y < height; ++y) {
        auto* line = static_cast<guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)) + y * GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
        for (int x = 0; x < width; ++x) {
            guint8 rgb[3];
            const int band = 3 * y / height;
            if (band == 0) {
                rgb[0] = guint8(255 * x / std::max(1, width - 1));
                rgb[1] = guint8(255 - rgb[0]);
                rgb[2] = guint8(255 * y / std::max(1, height - 1));
            } else if (band == 1) {
                std::copy(bars[(x / 3) % 6], bars[(x / 3) % 6] + 3, rgb);
            } else {
                for (guint8& channel : rgb)
                    channel = guint8(random());
            }
            guint8* pixel = line + 4 * x;
            int fourth = 0 + 1 + 2 + 3;
            for (int channel = 0; channel < 3; ++channel) {
                pixel[GST_VIDEO_INFO_COMP_POFFSET(&info, channel)] = rgb[channel];
                fourth -= GST_VIDEO_INFO_COMP_POFFSET(&info, channel);
            }
            // Alpha or padding: either way, whatever it holds.
            pixel[fourth] = guint8(random());
        }
    }
    gst_video_frame_unmap(&frame);
    return buffer;
}

// One frame through "appsrc ! <converter> ! appsink" with the caps given; null when it failed.
GstSample* convertThrough(const char* converter, const QString& inCaps, const QString& outCaps, GstBuffer* picture)
{
    const QByteArray description = QStringLiteral("appsrc name=in caps=\"%1\" format=time ! %2 ! appsink name=out "
                                                  "caps=\"%3\" sync=false")
                                       .arg(inCaps, converter, outCaps).toUtf8();
    g_autoptr(GError) error = nullptr;
    g_autoptr(GstElement) pipeline = gst_parse_launch(description.constData(), &error);
    if (!pipeline)
        return nullptr;
    g_autoptr(GstElement) in = gst_bin_get_by_name(GST_BIN(pipeline), "in");
    g_autoptr(GstElement) out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBuffer* copy = gst_buffer_copy(picture);
    GST_BUFFER_PTS(copy) = 0;
    GST_BUFFER_DURATION(copy) = GST_SECOND / 30;
    gst_app_src_push_buffer(GST_APP_SRC(in), copy);
    gst_app_src_end_of_stream(GST_APP_SRC(in));
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(out), 10 * GST_SECOND);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    return sample;
}

// The largest difference of each plane between two frames of one format, the last chroma
// samples of each row left out when asked.
std::vector<int> planeDifferences(const GstVideoInfo& info, GstBuffer* first, GstBuffer* second,
                                  int chromaLeftOut = 0)
{
    GstVideoFrame a, b;
    gst_video_frame_map(&a, &info, first, GST_MAP_READ);
    gst_video_frame_map(&b, &info, second, GST_MAP_READ);
    std::vector<int> largest;
    for (guint plane = 0; plane < GST_VIDEO_INFO_N_PLANES(&info); ++plane) {
        int most = 0;
        const int component = plane == 0 ? 0 : 1;
        const int rowBytes = (GST_VIDEO_INFO_COMP_WIDTH(&info, component) - (plane ? chromaLeftOut : 0))
            * GST_VIDEO_INFO_COMP_PSTRIDE(&info, component);
        for (int y = 0; y < GST_VIDEO_INFO_COMP_HEIGHT(&info, component); ++y) {
            const auto* rowA = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&a, plane)) + y * GST_VIDEO_FRAME_PLANE_STRIDE(&a, plane);
            const auto* rowB = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&b, plane)) + y * GST_VIDEO_FRAME_PLANE_STRIDE(&b, plane);
            for (int x = 0; x < rowBytes; ++x)
                most = std::max(most, std::abs(rowA[x] - rowB[x]));
        }
        largest.push_back(most);
    }
    gst_video_frame_unmap(&a);
    gst_video_frame_unmap(&b);
    return largest;
}

std::vector<int> planeDifferences(GstSample* first, GstSample* second, int chromaLeftOut = 0)
{
    GstVideoInfo info;
    gst_video_info_from_caps(&info, gst_sample_get_caps(first));
    return planeDifferences(info, gst_sample_get_buffer(first), gst_sample_get_buffer(second), chromaLeftOut);
}

QString rawCaps(const char* format, int width, int height, const char* extra = "")
{
    return QStringLiteral("video/x-raw,format=%1,width=%2,height=%3,framerate=30/1%4").arg(format).arg(width).arg(height).arg(extra);
}

class KivCanvasConvertTest : public ::testing::Test {
protected:
    void SetUp() override { KivTestEngine::start(); }
};

struct Output {
    const char* format;
    const char* colours;
};

// Every packed RGB input into each 4:2:0 output the canvas may leave in (the canvas's own first),
// at a size with whole steps and at odd sizes whose last column and row stand alone.
TEST_F(KivCanvasConvertTest, RgbIntoYuvIsThePictureOfTheGeneralConverter)
{
    const char* inputs[] = {"BGRx", "BGRA", "RGBx", "RGBA", "xRGB", "ARGB", "xBGR", "ABGR"};
    const Output outputs[] = {{"NV12", ",colorimetry=bt709,chroma-site=mpeg2"},
                              {"I420", ",colorimetry=bt601,chroma-site=jpeg"},
                              {"NV12", ",colorimetry=(string)1:4:0:0,chroma-site=mpeg2"},
                              {"I420", ",colorimetry=bt2020,chroma-site=mpeg2"}};
    const struct {
        int width, height;
    } sizes[] = {{320, 180}, {37, 23}, {16, 2}, {1, 1}};
    for (const char* input : inputs) {
        for (const Output& output : outputs) {
            for (const auto& size : sizes) {
                const QString inCaps = rawCaps(input, size.width, size.height);
                const QString outCaps = rawCaps(output.format, size.width, size.height, output.colours);
                SCOPED_TRACE((inCaps + " into " + outCaps).toStdString());
                GstVideoInfo info;
                g_autoptr(GstCaps) caps = gst_caps_from_string(inCaps.toUtf8().constData());
                ASSERT_TRUE(gst_video_info_from_caps(&info, caps));
                GstVideoInfo outInfo;
                g_autoptr(GstCaps) leaving = gst_caps_from_string(outCaps.toUtf8().constData());
                ASSERT_TRUE(gst_video_info_from_caps(&outInfo, leaving));
                EXPECT_EQ(KivRgbToYuv::plan(info, outInfo).has_value(), KivRgbToYuv::available());
                g_autoptr(GstBuffer) picture = testPicture(info, unsigned(size.width));
                g_autoptr(GstSample) ours = convertThrough("kivcanvasconvert", inCaps, outCaps, picture);
                g_autoptr(GstSample) general = convertThrough("videoconvert", inCaps, outCaps, picture);
                ASSERT_NE(ours, nullptr);
                ASSERT_NE(general, nullptr);
                ASSERT_TRUE(gst_caps_is_equal(gst_sample_get_caps(ours), gst_sample_get_caps(general)));
                // Luma within a level; chroma within two, the general converter rounding twice.
                // Co-sited, the general converter leaves an even row's last column out of its last
                // chroma sample (below); that sample is not compared.
                const bool cosited = QString(output.colours).contains("mpeg2");
                const std::vector<int> differences =
                    planeDifferences(ours, general, cosited && size.width % 2 == 0 ? 1 : 0);
                EXPECT_LE(differences[0], 1);
                for (size_t plane = 1; plane < differences.size(); ++plane)
                    EXPECT_LE(differences[plane], 2) << "plane " << plane;
            }
        }
    }
}

// A red last column on black keeps its colour in the last chroma sample, co-sited as a quarter of
// it (taps 1 2 1 around the even column before it), where the general converter drops the column.
TEST_F(KivCanvasConvertTest, TheLastColumnCountsInTheLastChromaSample)
{
    if (!KivRgbToYuv::available())
        GTEST_SKIP() << "this processor has no vector kernel: the general converter does the pass";
    const QString inCaps = rawCaps("BGRx", 16, 2);
    const QString outCaps = rawCaps("I420", 16, 2, ",colorimetry=bt709,chroma-site=mpeg2");
    GstVideoInfo info;
    g_autoptr(GstCaps) caps = gst_caps_from_string(inCaps.toUtf8().constData());
    ASSERT_TRUE(gst_video_info_from_caps(&info, caps));
    g_autoptr(GstBuffer) picture = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&info), nullptr);
    gst_buffer_memset(picture, 0, 0, GST_VIDEO_INFO_SIZE(&info));
    for (int y = 0; y < 2; ++y)
        gst_buffer_memset(picture, gsize(y * GST_VIDEO_INFO_PLANE_STRIDE(&info, 0) + 15 * 4 + 2), 255, 1);
    g_autoptr(GstSample) ours = convertThrough("kivcanvasconvert", inCaps, outCaps, picture);
    ASSERT_NE(ours, nullptr);
    GstVideoInfo out;
    ASSERT_TRUE(gst_video_info_from_caps(&out, gst_sample_get_caps(ours)));
    GstVideoFrame frame;
    ASSERT_TRUE(gst_video_frame_map(&frame, &out, gst_sample_get_buffer(ours), GST_MAP_READ));
    const auto* red = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 2));
    const auto* luma = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
    // Red's Cr is 128 + 112; a quarter of it lies 28 above the middle.
    EXPECT_EQ(red[7], 156);
    EXPECT_EQ(red[6], 128);
    EXPECT_EQ(luma[15], 63); // 16 + 0.2126 of 219, rounded
    EXPECT_EQ(luma[14], 16);
    gst_video_frame_unmap(&frame);
}

// Pairs the one-pass road does not take go through the general converter; a frame already in the
// format leaving goes on as it came.
TEST_F(KivCanvasConvertTest, OtherPairsAreTheGeneralConvertersAndTheSameFormatIsUntouched)
{
    const struct {
        const char* in;
        const char* out;
    } pairs[] = {{"BGRx", "RGB"}, {"NV12", "BGRx"}, {"I420", "NV12"}, {"RGB", "NV12"}, {"BGRx", "Y444"}};
    for (const auto& pair : pairs) {
        const QString inCaps = rawCaps(pair.in, 64, 36);
        const QString outCaps = rawCaps(pair.out, 64, 36);
        SCOPED_TRACE((inCaps + " into " + outCaps).toStdString());
        GstVideoInfo info;
        g_autoptr(GstCaps) caps = gst_caps_from_string(inCaps.toUtf8().constData());
        ASSERT_TRUE(gst_video_info_from_caps(&info, caps));
        g_autoptr(GstBuffer) picture = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&info), nullptr);
        {
            GstMapInfo map;
            gst_buffer_map(picture, &map, GST_MAP_WRITE);
            std::mt19937 random(7);
            std::generate(map.data, map.data + map.size, [&random] { return guint8(random()); });
            gst_buffer_unmap(picture, &map);
        }
        g_autoptr(GstSample) ours = convertThrough("kivcanvasconvert", inCaps, outCaps, picture);
        g_autoptr(GstSample) general = convertThrough("videoconvert", inCaps, outCaps, picture);
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(general, nullptr);
        for (int difference : planeDifferences(ours, general))
            EXPECT_LE(difference, 1);
    }
    const QString nv12 = rawCaps("NV12", 64, 36);
    g_autoptr(GstBuffer) frame = gst_buffer_new_allocate(nullptr, 64 * 36 * 3 / 2, nullptr);
    g_autoptr(GstSample) same = convertThrough("kivcanvasconvert", nv12, nv12, frame);
    ASSERT_NE(same, nullptr);
    GstMapInfo sent, came;
    ASSERT_TRUE(gst_buffer_map(frame, &sent, GST_MAP_READ));
    ASSERT_TRUE(gst_buffer_map(gst_sample_get_buffer(same), &came, GST_MAP_READ));
    EXPECT_EQ(sent.data, came.data) << "the frame was copied";
    gst_buffer_unmap(gst_sample_get_buffer(same), &came);
    gst_buffer_unmap(frame, &sent);
}

// The vector road and the plain loops give the same bytes, whatever the width's remainder.
TEST_F(KivCanvasConvertTest, BothKernelsGiveTheSameBytes)
{
    for (const char* format : {"NV12", "I420"}) {
        for (int width : {16, 17, 31, 48, 130, 1920}) {
            const int height = width == 1920 ? 1080 : 9;
            SCOPED_TRACE(QStringLiteral("BGRx into %1 at %2x%3").arg(format).arg(width).arg(height).toStdString());
            g_autoptr(GstCaps) inCaps = gst_caps_from_string(rawCaps("BGRx", width, height).toUtf8().constData());
            g_autoptr(GstCaps) outCaps = gst_caps_from_string(
                rawCaps(format, width, height, ",colorimetry=bt709,chroma-site=mpeg2").toUtf8().constData());
            GstVideoInfo in, out;
            ASSERT_TRUE(gst_video_info_from_caps(&in, inCaps));
            ASSERT_TRUE(gst_video_info_from_caps(&out, outCaps));
            const auto plan = KivRgbToYuv::plan(in, out);
            if (!KivRgbToYuv::available())
                GTEST_SKIP() << "this processor has no vector kernel: the general converter does the pass";
            ASSERT_TRUE(plan.has_value());
            g_autoptr(GstBuffer) picture = testPicture(in, 3);
            g_autoptr(GstBuffer) best = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&out), nullptr);
            g_autoptr(GstBuffer) portable = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&out), nullptr);
            GstVideoFrame source, first, second;
            ASSERT_TRUE(gst_video_frame_map(&source, &in, picture, GST_MAP_READ));
            ASSERT_TRUE(gst_video_frame_map(&first, &out, best, GST_MAP_WRITE));
            ASSERT_TRUE(gst_video_frame_map(&second, &out, portable, GST_MAP_WRITE));
            KivRgbToYuv::convert(*plan, source, first, KivRgbToYuv::Kernel::Best);
            KivRgbToYuv::convert(*plan, source, second, KivRgbToYuv::Kernel::Portable);
            gst_video_frame_unmap(&second);
            gst_video_frame_unmap(&first);
            gst_video_frame_unmap(&source);
            for (int difference : planeDifferences(out, best, portable))
                EXPECT_EQ(difference, 0);
        }
    }
}

} // namespace

// Pixels stay as the canvas made them: square when its caps say nothing of them, its own shape when
// they do. A shape taken from the other side's range would be its least value, which a container
// then writes as the picture's shape and refuses to see change once the canvas names it.
TEST_F(KivCanvasConvertTest, ThePixelShapeIsTheCanvassOrSquare)
{
    // What an encoder's input takes: any shape.
    const QString kEncoderInput = QStringLiteral("video/x-raw,format=NV12,pixel-aspect-ratio=[1/2147483647,2147483647/1]");
    const struct {
        const char* in;
        int n;
        int d;
    } cases[] = {{"", 1, 1}, {",pixel-aspect-ratio=1/1", 1, 1}, {",pixel-aspect-ratio=4/3", 4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const QString inCaps = rawCaps("BGRx", 64, 36, c.in);
        GstVideoInfo info;
        g_autoptr(GstCaps) caps = gst_caps_from_string(inCaps.toUtf8().constData());
        ASSERT_TRUE(gst_video_info_from_caps(&info, caps));
        g_autoptr(GstBuffer) picture = testPicture(info, 3);
        g_autoptr(GstSample) out = convertThrough("kivcanvasconvert", inCaps, kEncoderInput, picture);
        ASSERT_NE(out, nullptr);
        int n = 0;
        int d = 0;
        ASSERT_TRUE(gst_structure_get_fraction(gst_caps_get_structure(gst_sample_get_caps(out), 0), "pixel-aspect-ratio", &n, &d));
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(d, c.d);
    }
}
