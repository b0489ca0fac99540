#include "effects/Rgb24ToYuv.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using Yuv = std::array<int, 3>;

// Exact-size heap buffers, so that a read or write past a plane is caught under AddressSanitizer.
Bytes bgrFrame(int width, int rows, int stride, int b, int g, int r)
{
    Bytes frame(size_t(stride) * rows, 0);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* px = frame.data() + size_t(y) * stride + 3 * x;
            px[0] = static_cast<unsigned char>(b);
            px[1] = static_cast<unsigned char>(g);
            px[2] = static_cast<unsigned char>(r);
        }
    }
    return frame;
}

// Y, U, V of a flat 2 x 2 frame of one colour, read from the YUY2 output.
Yuv convertFlat(int r, int g, int b, unsigned int matrix)
{
    Bytes src = bgrFrame(2, 2, 6, b, g, r);
    Bytes dst(8, 0);
    RGB24ToYUY2(src.data(), dst.data(), 2, 2, 6, 4, matrix);
    return {dst[0], dst[1], dst[3]};
}

} // namespace

TEST(Rgb24ToYuvTest, ColoursPerMatrix)
{
    const struct {
        int r, g, b;
        unsigned int matrix;
        Yuv expected;
    } table[] = {
        {255, 255, 255, 1, {234, 128, 128}}, // full-range luma weights sum below 1.0
        {255, 255, 255, 3, {235, 128, 128}},
        {0, 0, 0, 1, {16, 128, 128}},
        {0, 0, 0, 3, {16, 128, 128}},
        {255, 0, 0, 1, {81, 90, 239}},
        {0, 255, 0, 1, {144, 53, 34}},
        {0, 0, 255, 1, {40, 239, 109}},
        {235, 16, 16, 0, {81, 90, 239}},
        {255, 255, 255, 0, {255, 128, 128}}, // studio input is not clamped to 235
        {0, 0, 255, 0, {29, 255, 106}},      // U saturates
        {128, 128, 128, 0, {128, 128, 128}},
        {128, 128, 128, 1, {125, 128, 128}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.r << "," << row.g << "," << row.b << " matrix " << row.matrix);
        EXPECT_EQ(convertFlat(row.r, row.g, row.b, row.matrix), row.expected);
    }
}

TEST(Rgb24ToYuvTest, MatrixAboveFiveConvertsNothing)
{
    for (unsigned int matrix : {6u, 7u, 1000u}) {
        Bytes src = bgrFrame(2, 2, 6, 255, 255, 255);
        Bytes yuy2(8, 0xAA);
        RGB24ToYUY2(src.data(), yuy2.data(), 2, 2, 6, 4, matrix);
        EXPECT_EQ(yuy2, Bytes(8, 0xAA));
        Bytes y(4, 0xAA), chroma(2, 0xAA), uv(2, 0xAA);
        RGB24ToYV12(src.data(), y.data(), chroma.data(), 2, 2, 6, 2, 1, matrix);
        RGB24ToNV12(src.data(), y.data(), uv.data(), 2, 2, 6, 2, 2, matrix);
        EXPECT_EQ(y, Bytes(4, 0xAA));
        EXPECT_EQ(chroma, Bytes(2, 0xAA));
        EXPECT_EQ(uv, Bytes(2, 0xAA));
    }
}

TEST(Rgb24ToYuvTest, Yuy2RowCountIsTheEvenPartOfTheHeight)
{
    const struct {
        int height;
        int convertedRows;
    } table[] = {{3, 2}, {-3, 2}, {1, 0}, {-1, 0}, {2, 2}, {0, 0}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.height);
        const int rows = std::abs(row.height);
        Bytes src = bgrFrame(2, rows, 6, 0, 0, 0);
        Bytes dst(size_t(4) * rows, 0xAA);
        RGB24ToYUY2(src.data(), dst.data(), 2, row.height, 6, 4, 1);
        for (int r = 0; r < rows; ++r)
            EXPECT_EQ(dst[size_t(4) * r], r < row.convertedRows ? 16 : 0xAA) << "row " << r;
    }
}

TEST(Rgb24ToYuvTest, PositiveHeightReadsBottomUp)
{
    // Source row 0 black, row 1 white: top-down output starts with white for a positive height.
    Bytes src(12, 0);
    std::fill(src.begin() + 6, src.end(), 255);
    Bytes up(8), down(8);
    RGB24ToYUY2(src.data(), up.data(), 2, 2, 6, 4, 1);
    RGB24ToYUY2(src.data(), down.data(), 2, -2, 6, 4, 1);
    EXPECT_EQ(up[0], 234);
    EXPECT_EQ(up[4], 16);
    EXPECT_EQ(down[0], 16);
    EXPECT_EQ(down[4], 234);

    Bytes y(4), uv(2);
    RGB24ToNV12(src.data(), y.data(), uv.data(), 2, 2, 6, 2, 2, 1);
    EXPECT_EQ(y, (Bytes{234, 234, 16, 16}));
}

TEST(Rgb24ToYuvTest, OddWidthLeavesTheLastColumnAlone)
{
    // Width 7 and padded strides: three pairs per row; column 7 and the padding stay untouched.
    const int width = 7, height = -4, srcStride = 7 * 3 + 3;
    Bytes src = bgrFrame(width, 4, srcStride, 255, 0, 0); // blue

    const int yuy2Stride = 16;
    Bytes yuy2(size_t(yuy2Stride) * 4, 0xAA);
    RGB24ToYUY2(src.data(), yuy2.data(), width, height, srcStride, yuy2Stride, 1);
    for (int r = 0; r < 4; ++r) {
        const unsigned char* row = yuy2.data() + r * yuy2Stride;
        EXPECT_EQ(row[10], 40);
        EXPECT_EQ(row[11], 109);
        for (int x = 12; x < yuy2Stride; ++x)
            EXPECT_EQ(row[x], 0xAA) << "row " << r << " byte " << x;
    }

    const int yStride = 9, chromaStride = 5;
    Bytes y(size_t(yStride) * 4, 0xAA), chroma(size_t(chromaStride) * 4, 0xAA);
    RGB24ToYV12(src.data(), y.data(), chroma.data(), width, height, srcStride, yStride,
                chromaStride, 1);
    Bytes uv(size_t(8) * 2, 0xAA);
    Bytes y2(size_t(yStride) * 4, 0xAA);
    RGB24ToNV12(src.data(), y2.data(), uv.data(), width, height, srcStride, yStride, 8, 1);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(y[size_t(r) * yStride + 5], 40);
        EXPECT_EQ(y[size_t(r) * yStride + 6], 0xAA);
        EXPECT_EQ(y2[size_t(r) * yStride + 6], 0xAA);
    }
    for (int r = 0; r < 2; ++r) {
        const unsigned char* v = chroma.data() + r * chromaStride;
        const unsigned char* u = v + 2 * chromaStride;
        EXPECT_EQ(v[2], 109);
        EXPECT_EQ(u[2], 239);
        EXPECT_EQ(v[3], 0xAA);
        EXPECT_EQ(u[3], 0xAA);
        const unsigned char* line = uv.data() + r * 8;
        EXPECT_EQ(line[4], 239);
        EXPECT_EQ(line[5], 109);
        EXPECT_EQ(line[6], 0xAA);
    }
}

TEST(Rgb24ToYuvTest, ChromaIsTheRoundedMeanOfTheSquare)
{
    // Pixels red, green / blue, black: U = ((90+53+1)>>1 + (239+128+1)>>1 + 1) >> 1 = 128.
    Bytes src = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
    Bytes y(4), chroma(2), uv(2);
    RGB24ToYV12(src.data(), y.data(), chroma.data(), 2, -2, 6, 2, 1, 1);
    EXPECT_EQ(y, (Bytes{81, 144, 40, 16}));
    const int u = (((90 + 53 + 1) >> 1) + ((239 + 128 + 1) >> 1) + 1) >> 1;
    const int v = (((239 + 34 + 1) >> 1) + ((109 + 128 + 1) >> 1) + 1) >> 1;
    EXPECT_EQ(chroma[1], u);
    EXPECT_EQ(chroma[0], v);
    RGB24ToNV12(src.data(), y.data(), uv.data(), 2, -2, 6, 2, 2, 1);
    EXPECT_EQ(uv, (Bytes{static_cast<unsigned char>(u), static_cast<unsigned char>(v)}));

    Bytes yuy2(8);
    RGB24ToYUY2(src.data(), yuy2.data(), 2, -2, 6, 4, 1);
    EXPECT_EQ(yuy2[1], (90 + 53 + 1) >> 1);
    EXPECT_EQ(yuy2[3], (239 + 34 + 1) >> 1);
}

TEST(Rgb24ToYuvTest, PlanarNeedsTwoRowsAndTwoColumns)
{
    const struct {
        int width;
        int height;
    } table[] = {{2, 1}, {2, -1}, {1, 2}, {0, 2}, {2, 0}};
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
        Bytes src = bgrFrame(2, 2, 6, 255, 255, 255);
        Bytes y(4, 0xAA), chroma(2, 0xAA), uv(2, 0xAA);
        RGB24ToYV12(src.data(), y.data(), chroma.data(), row.width, row.height, 6, 2, 1, 1);
        RGB24ToNV12(src.data(), y.data(), uv.data(), row.width, row.height, 6, 2, 2, 1);
        EXPECT_EQ(y, Bytes(4, 0xAA));
        EXPECT_EQ(chroma, Bytes(2, 0xAA));
        EXPECT_EQ(uv, Bytes(2, 0xAA));
    }
}

TEST(Rgb24ToYuvTest, Yv12NegativeHeightKeepsUInsideTheChromaBuffer)
{
    // Height -3: one row pair; U starts one chroma row after V, inside a two-row buffer.
    Bytes src = bgrFrame(4, 3, 12, 0, 0, 255); // red
    Bytes y(size_t(4) * 3, 0xAA), chroma(4, 0xAA);
    RGB24ToYV12(src.data(), y.data(), chroma.data(), 4, -3, 12, 4, 2, 1);
    EXPECT_EQ(chroma, (Bytes{239, 239, 90, 90}));
    EXPECT_EQ(y[8], 0xAA); // the odd last row is not converted
}

TEST(Rgb24ToYuvTest, WideRowsGiveTheSameResultInBlocksAndPairs)
{
    // 19 pixels: two 8-pixel blocks, one pair, one odd column; every pixel of a row alike.
    const int width = 19;
    Bytes src = bgrFrame(width, 2, width * 3, 10, 200, 90);
    Bytes yuy2(size_t(40) * 2, 0);
    RGB24ToYUY2(src.data(), yuy2.data(), width, 2, width * 3, 40, 3);
    for (int p = 1; p < 9; ++p) {
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(yuy2[size_t(4) * p + b], yuy2[b]) << "pair " << p;
    }
}
