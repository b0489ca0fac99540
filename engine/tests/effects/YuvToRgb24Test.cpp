/*
 * Checks the conversions from YUY2, NV12, YV12 and I420 to 24-bit RGB: grey levels, saturated
 * colours, byte order, row order and what is left unwritten. Flat frames make each expected pixel
 * computable by hand, and the last argument selects the matrix and range. The expected values
 * include one-step rounding differences between the block code and the code for leftover YUY2
 * pixels, so they are exact and allow no tolerance.
 */
#include "effects/YuvToRgb24.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {
using Rgb = std::array<int, 3>;

// A YUY2 frame whose every pixel has the same Y, U and V.
std::vector<unsigned char> yuy2TestFrame(int width, int height, int y, int u, int v)
{
    std::vector<unsigned char> frame(size_t(width) * 2 * height);
    // For an odd width the buffer ends in half a group: width 7 gives 14 bytes, of which 12 are
    // filled and the last two stay 0.
    for (size_t i = 0; i + 3 < frame.size(); i += 4) {
        frame[i] = static_cast<unsigned char>(y);
        frame[i + 1] = static_cast<unsigned char>(u);
        frame[i + 2] = static_cast<unsigned char>(y);
        frame[i + 3] = static_cast<unsigned char>(v);
    }
    return frame;
}

// Converts one flat 2 x 2 I420 frame and returns the bytes of its first pixel.
Rgb convertFlatToRgb(int y, int u, int v, unsigned int matrix)
{
    unsigned char luma[4] = {static_cast<unsigned char>(y), static_cast<unsigned char>(y),
                             static_cast<unsigned char>(y), static_cast<unsigned char>(y)};
    unsigned char cb = static_cast<unsigned char>(u);
    unsigned char cr = static_cast<unsigned char>(v);
    unsigned char out[12] = {};
    // The height is negative to keep the rows top down, and the output stride is 6 bytes, two
    // pixels without padding.
    I420ToRGB24(luma, &cb, &cr, out, 2, -2, 2, 1, 1, 6, matrix);
    return {out[0], out[1], out[2]};
}

Rgb pixel(const std::vector<unsigned char>& rgb, int stride, int x, int y)
{
    // The stride is in bytes and may include padding, while x counts pixels of three bytes.
    const size_t at = size_t(y) * stride + 3 * x;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}
} // namespace

TEST(YuvToRgb24Test, GreyLevelsPerRange)
{
    const struct {
        int y;
        unsigned int matrix;
        int expected;
    } table[] = {
        {16, 1, 0},    {16, 3, 0},    {16, 5, 0},    {16, 0, 16},   {16, 2, 16},  {16, 4, 16},
        {235, 1, 255}, {235, 0, 235}, {17, 1, 1},    {128, 3, 130}, {128, 2, 128},
    };
    // Odd matrix indices stretch 16-235 to 0-255, even ones keep the level. With matrix 3, luma
    // 128 gives (128 - 16) * 255 / 219 = 130.4, so 130; with matrix 2 it stays 128.
    for (const auto& row : table) {
        const Rgb expected{row.expected, row.expected, row.expected};
        EXPECT_EQ(convertFlatToRgb(row.y, 128, 128, row.matrix), expected) << row.y << " " << row.matrix;
    }
}

TEST(YuvToRgb24Test, SaturatedColoursAndByteOrder)
{
    // The same YUV red has green 0 with matrix 1 but 24 with matrix 3, because their chroma
    // weights differ.
    EXPECT_EQ(convertFlatToRgb(81, 90, 240, 1), (Rgb{255, 0, 0}));
    EXPECT_EQ(convertFlatToRgb(81, 90, 240, 3), (Rgb{255, 24, 0}));
    // Studio swing is written blue first.
    EXPECT_EQ(convertFlatToRgb(81, 90, 240, 0), (Rgb{15, 16, 235}));
    EXPECT_EQ(convertFlatToRgb(41, 240, 110, 1), (Rgb{0, 0, 255}));
    EXPECT_EQ(convertFlatToRgb(145, 54, 34, 1), (Rgb{0, 255, 1}));
}

TEST(YuvToRgb24Test, Yuy2PairsAfterTheLastBlockRoundDifferently)
{
    for (int width : {16, 10, 7}) {
        const int stride = 3 * width + 6;
        std::vector<unsigned char> src = yuy2TestFrame(width, 1, 81, 90, 240);
        std::vector<unsigned char> dst(stride, 0xAB);
        YUY2ToRGB24(src.data(), dst.data(), width, 1, 2 * width, stride, 1);
        // Whole blocks of 8 pixels cover 16, 8 and 0 pixels of the three widths. Red works out at
        // about 254.4, which the blocks turn into 255 and the pairs after them into 254. Width 10
        // therefore starts with 255 and ends with 254, and width 7 has 254 throughout.
        const int blockPixels = width / 8 * 8;
        // The last converted column: 15, 9 and 5 for the three widths.
        const int lastPair = width % 2 ? width - 2 : width - 1;
        EXPECT_EQ(pixel(dst, stride, 0, 0), (Rgb{blockPixels > 0 ? 255 : 254, 0, 0})) << width;
        EXPECT_EQ(pixel(dst, stride, lastPair, 0), (Rgb{width % 8 ? 254 : 255, 0, 0})) << width;
        // An odd last column and the padding stay untouched.
        const int written = 3 * (width & ~1);
        for (int i = written; i < stride; ++i)
            EXPECT_EQ(dst[i], 0xAB) << width << " byte " << i;
    }
}

TEST(YuvToRgb24Test, PositiveHeightFlipsTheFrame)
{
    unsigned char luma[8] = {16, 16, 16, 16, 235, 235, 235, 235}; // 4 x 2: dark row, bright row
    unsigned char uv[4] = {128, 128, 128, 128};
    unsigned char dst[24] = {};
    // With a positive height the last source row comes out first, so the first byte is the bright
    // row's 255; with -2 it is the dark row's 0.
    NV12ToRGB24(luma, uv, dst, 4, 2, 4, 4, 12, 1);
    EXPECT_EQ(dst[0], 255);
    NV12ToRGB24(luma, uv, dst, 4, -2, 4, 4, 12, 1);
    EXPECT_EQ(dst[0], 0);
}

TEST(YuvToRgb24Test, NothingIsWrittenOutsideTheRules)
{
    unsigned char luma[4] = {128, 128, 128, 128};
    unsigned char chroma[2] = {128, 128};
    unsigned char dst[12];
    std::fill(std::begin(dst), std::end(dst), 0xAB);
    // A 4:2:0 chroma row serves two luma rows, so a height of 1 converts nothing.
    YV12ToRGB24(luma, chroma, dst, 2, 1, 2, 1, 6, 1);  // one 4:2:0 row
    YV12ToRGB24(luma, chroma, dst, 2, -2, 2, 1, 6, 6); // matrix index above 5
    YV12ToRGB24(luma, nullptr, dst, 2, -2, 2, 1, 6, 1);
    for (unsigned char byte : dst)
        EXPECT_EQ(byte, 0xAB);

    std::vector<unsigned char> yuy2 = yuy2TestFrame(2, 1, 128, 128, 128);
    // YUY2 has chroma in each row, so a single row is enough. The buffer still holds 0xAB here, so
    // the 130 below proves a write.
    YUY2ToRGB24(yuy2.data(), dst, 2, -1, 4, 6, 3); // one YUY2 row is converted
    EXPECT_EQ(dst[0], 130);
}

TEST(YuvToRgb24Test, Wide420RowsUseOneArithmetic)
{
    const int width = 22;
    std::vector<unsigned char> luma(width * 2, 81);
    std::vector<unsigned char> u(width / 2, 90);
    std::vector<unsigned char> v(width / 2, 240);
    std::vector<unsigned char> dst(3 * width * 2);
    I420ToRGB24(luma.data(), u.data(), v.data(), dst.data(), width, -2, width, width / 2, width / 2,
                3 * width, 1);
    // Width 22 leaves 6 pixels after two blocks of 8. They must be 255 like the rest, unlike the
    // 254 of the YUY2 tail; row 1 is read to cover the second row as well.
    for (int x = 0; x < width; ++x)
        EXPECT_EQ(pixel(dst, 3 * width, x, 1), (Rgb{255, 0, 0})) << x;
}
