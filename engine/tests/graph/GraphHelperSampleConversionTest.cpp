/*
 * Checks the helpers that turn NV12 and packed YV12 buffers into RGB and save them as image files.
 * Nv12Frame builds a flat frame with its metadata, and convertAndReload takes it through
 * conversion, saving and loading, so the tests judge the file a user would get. Exact pixel values
 * are compared only on PNG files or on the raw buffer, since JPEG is lossy.
 */
#include "KivTestEngine.h"

#include "core/helpers/GraphHelper.h"
#include "effects/GraphHelperSampleConversion.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {
// A flat NV12 frame in one buffer: luma plane, then the interleaved chroma plane.
struct Nv12Frame {
    std::vector<unsigned char> data;
    VideoMeta meta;

    Nv12Frame(int width, int height, int y, int u, int v)
    {
        // An odd width still needs a whole U, V pair for its last column: 641 luma columns take a
        // chroma stride of 642, and 481 rows take 241 chroma rows.
        const int chromaStride = (width + 1) & ~1;
        data.assign(size_t(width) * height + size_t(chromaStride) * ((height + 1) / 2), 0);
        std::fill(data.begin(), data.begin() + width * height, static_cast<unsigned char>(y));
        for (size_t i = size_t(width) * height; i + 1 < data.size(); i += 2) {
            data[i] = static_cast<unsigned char>(u);
            data[i + 1] = static_cast<unsigned char>(v);
        }
        meta.width = uint32_t(width);
        meta.height = uint32_t(height);
        meta.planes = 2;
        // The chroma plane follows the luma without a gap, so its offset is the luma size.
        meta.offset[1] = uint64_t(width) * height;
        meta.stride[0] = width;
        meta.stride[1] = chromaStride;
    }
};

QImage convertAndReload(Nv12Frame& frame, IMAGE_FORMAT format, const QString& path)
{
    unsigned char* rgb = GraphHelper::convertNv12ToRgb24(frame.data.data(), frame.meta);
    // The converter drops an odd last row and column, so the saver must be told the reduced size:
    // 641 x 481 becomes 640 x 480. With the full size it would read rows of the wrong length.
    const QSize even(int(frame.meta.width) & ~1, int(frame.meta.height) & ~1);
    EXPECT_TRUE(GraphHelper::saveRgb24ToImage(rgb, even, format, path));
    // The converter hands over an array made with new[], and the caller frees it. The check above
    // is an EXPECT, which carries on after a failure, so this line is still reached.
    delete[] rgb;
    return QImage(path);
}
} // namespace

TEST(GraphHelperSampleConversionTest, OddFramesLoseTheirLastRowAndColumn)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    Nv12Frame frame(641, 481, 128, 128, 128);
    const QImage image = convertAndReload(frame, IMAGE_FORMAT_PNG, dir.filePath("odd.png"));
    EXPECT_EQ(image.size(), QSize(640, 480));
    // The last pixel that remains: (128 - 16) * 255 / 219 = 130.4, so 130.
    EXPECT_EQ(qRed(image.pixel(639, 479)), 130);
}

// BT.601 below 720 lines, BT.709 from there on: the same colour comes out differently.
TEST(GraphHelperSampleConversionTest, ColourStandardFollowsTheFrameHeight)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    // 718 is the nearest even height below the limit, so the two frames differ only by that step.
    Nv12Frame small(1280, 718, 81, 90, 240);
    Nv12Frame large(1280, 720, 81, 90, 240);
    const QImage bt601 = convertAndReload(small, IMAGE_FORMAT_PNG, dir.filePath("601.png"));
    const QImage bt709 = convertAndReload(large, IMAGE_FORMAT_PNG, dir.filePath("709.png"));
    EXPECT_EQ(qGreen(bt601.pixel(10, 10)), 0);
    EXPECT_EQ(qGreen(bt709.pixel(10, 10)), 24);
}

TEST(GraphHelperSampleConversionTest, EveryFormatButPngIsWrittenAsJpeg)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    Nv12Frame frame(64, 48, 128, 128, 128);
    convertAndReload(frame, IMAGE_FORMAT_BMP, dir.filePath("snapshot.bmp"));
    QFile file(dir.filePath("snapshot.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // FF D8 opens a JPEG file, whereas a real BMP would start with the letters BM. The file name
    // keeps its ending; only the content differs.
    EXPECT_TRUE(file.read(2).startsWith("\xFF\xD8"));
}

TEST(GraphHelperSampleConversionTest, PackedYv12FollowsTheLumaPlane)
{
    KivTestEngine::start();
    const int width = 4;
    const int height = 2;
    // Eight luma bytes, then two chroma planes of 2 x 1 bytes, 12 in all.
    std::vector<unsigned char> data(width * height + 2 * (width / 2), 128);
    std::fill(data.begin(), data.begin() + width * height, 235);
    unsigned char* rgb = GraphHelper::convertYv12ToRgb24(data.data(), QSize(width, height));
    EXPECT_EQ(rgb[0], 255);
    // Byte 14 belongs to the first pixel of the second row. Luma 235 gives 255, while a chroma
    // byte of 128 read as luma would give 130.
    EXPECT_EQ(rgb[3 * width + 2], 255);
    delete[] rgb;
}
