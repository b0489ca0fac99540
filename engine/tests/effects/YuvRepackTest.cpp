/*
 * Checks the conversions between YUY2, NV12, YV12 and I420, and the squeeze of I420 from full to
 * limited range, on frames small enough to work out by hand. Source bytes are chosen so that a
 * swapped plane, a wrong stride or a wrong rounding changes the expected numbers. Where bytes must
 * stay unwritten, they hold a marker such as 0xEE or a guard value beforehand and are compared
 * afterwards. The tests share no state; yuy2Frame supplies the packed sources.
 */
#include "effects/YuvRepack.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A YUY2 frame whose luma counts up and whose chroma is U in the first row of a pair and U+1 in
// the second (V likewise), so that averaging shows in every column.
Bytes yuy2Frame(int width, int height, int stride)
{
    Bytes frame(static_cast<size_t>(stride * height), 0);
    for (int row = 0; row < height; ++row) {
        for (int p = 0; p < width / 2; ++p) {
            unsigned char* px = &frame[static_cast<size_t>(row * stride + 4 * p)];
            // Four bytes hold two pixels as Y U Y V, so pixel x of a row has luma row * 16 + x: in
            // row 1, pair 19 gives 54 and 55.
            px[0] = static_cast<unsigned char>(row * 16 + 2 * p);
            px[1] = static_cast<unsigned char>(10 + row % 2);
            px[2] = static_cast<unsigned char>(row * 16 + 2 * p + 1);
            px[3] = static_cast<unsigned char>(20 + row % 2);
        }
    }
    return frame;
}

} // namespace

TEST(I420FullToLimited, MapsLumaAndChromaValuesToLimitedRange)
{
    const Bytes luma = {0, 1, 16, 128, 254, 255};
    const Bytes chroma = {0, 1, 128, 255};
    // Two luma rows of six bytes, one chroma row of four bytes per plane.
    Bytes frame;
    frame.insert(frame.end(), luma.begin(), luma.end());
    frame.insert(frame.end(), luma.begin(), luma.end());
    frame.insert(frame.end(), chroma.begin(), chroma.end());
    frame.insert(frame.end(), chroma.begin(), chroma.end());

    // After the height come the three strides, then the byte offsets of Y, U and V from the base
    // pointers. No width is passed: a row is as long as its stride.
    I420FullToLimited(frame.data(), frame.data(), 2, 6, 4, 4, 0, 12, 16);

    // Luma follows 16 + y * 219 / 255 and chroma 16 + c * 224 / 255, rounded to nearest. Luma 128
    // gives 125.93, so 126; chroma 128 gives 128.44, so neutral grey stays 128.
    const Bytes limitedLuma = {16, 17, 30, 126, 234, 235};
    const Bytes limitedChroma = {16, 17, 128, 240};
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 6), limitedLuma);
    EXPECT_EQ(Bytes(frame.begin() + 6, frame.begin() + 12), limitedLuma);
    EXPECT_EQ(Bytes(frame.begin() + 12, frame.begin() + 16), limitedChroma);
    EXPECT_EQ(Bytes(frame.begin() + 16, frame.begin() + 20), limitedChroma);
}

TEST(I420FullToLimited, InPlaceConvertsEveryStrideByteOnceAndNothingBeyond)
{
    // Strides of 24 and 12 are not multiples of 16; a guard byte of 255 follows each plane.
    const int height = 4;
    const int yBytes = 24 * height;
    const int cBytes = 12 * height / 2;
    Bytes frame(static_cast<size_t>(yBytes + 1 + cBytes + 1 + cBytes + 1), 255);
    // The planes take 96, 24 and 24 bytes, so with the guards U starts at 97 and V at 122.
    const int offsetU = yBytes + 1;
    const int offsetV = offsetU + cBytes + 1;

    I420FullToLimited(frame.data(), frame.data(), height, 24, 12, 12, 0, offsetU, offsetV);

    // A byte left at 255 was skipped. One converted twice would be near 218 for luma, since 16 +
    // 235 * 219 / 255 is 217.8, and near 227 for chroma.
    for (int i = 0; i < yBytes; ++i)
        ASSERT_EQ(frame[static_cast<size_t>(i)], 235) << "luma byte " << i;
    for (int i = 0; i < cBytes; ++i) {
        ASSERT_EQ(frame[static_cast<size_t>(offsetU + i)], 240) << "U byte " << i;
        ASSERT_EQ(frame[static_cast<size_t>(offsetV + i)], 240) << "V byte " << i;
    }
    // A guard inside the converted range would have dropped to 235 or 240.
    EXPECT_EQ(frame[static_cast<size_t>(yBytes)], 255);
    EXPECT_EQ(frame[static_cast<size_t>(offsetU + cBytes)], 255);
    EXPECT_EQ(frame[static_cast<size_t>(offsetV + cBytes)], 255);
}

TEST(I420FullToLimited, OddHeightConvertsFiveLumaRowsAndThreeChromaRows)
{
    // Y: 5 rows of 4 bytes, U and V: 3 rows of 2 bytes, each followed by one guard byte.
    Bytes frame(20 + 1 + 6 + 1 + 6 + 1, 0);
    // Zero maps to 16 in all three planes, so the zeros left over must be the guards at 20, 27 and
    // 34. Chroma rows are rounded up, (5 + 1) / 2 = 3; rounding down would leave the last two
    // bytes of U and of V at 0.
    I420FullToLimited(frame.data(), frame.data(), 5, 4, 2, 2, 0, 21, 28);

    const Bytes expected = {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,
                            16, 16, 16, 0, 16, 16, 16, 16, 16, 16, 0, 16, 16, 16, 16, 16, 16, 0};
    EXPECT_EQ(frame, expected);
}

TEST(YuvRepack, Yuy2ToYv12RoundsChromaOfTheRowPairUpInEveryColumn)
{
    const int width = 40; // past the first 16-pixel block
    const Bytes src = yuy2Frame(width, 2, width * 2);
    Bytes y(static_cast<size_t>(width * 2)), u(width / 2), v(width / 2);

    // The sources are const and the converters take plain pointers, hence the casts here and
    // below.
    YUY2ToYV12(const_cast<unsigned char*>(src.data()), y.data(), u.data(), v.data(), width, 2,
               width * 2, width, width / 2);

    // The rows hold U 10 and 11, and (10 + 11 + 1) / 2 = 11; an average that truncates would give
    // 10. V goes from 20 and 21 to 21 in the same way.
    EXPECT_EQ(u, Bytes(width / 2, 11));
    EXPECT_EQ(v, Bytes(width / 2, 21));
    // The last column of each row lies in the 8 pixels left after two blocks of 16, so the tail of
    // a row is checked as well as its blocks.
    EXPECT_EQ(y[39], 39);
    EXPECT_EQ(y[40 + 39], 16 + 39);
}

TEST(YuvRepack, Yuy2ToNv12InterleavesAveragedChroma)
{
    const Bytes src = yuy2Frame(4, 2, 8);
    Bytes y(8), uv(4);
    YUY2ToNV12(const_cast<unsigned char*>(src.data()), y.data(), uv.data(), 4, 2, 8, 4, 4);
    EXPECT_EQ(uv, (Bytes{11, 21, 11, 21}));
    EXPECT_EQ(y, (Bytes{0, 1, 2, 3, 16, 17, 18, 19}));
}

// The sign of the height is treated differently by each converter: YUY2ToNV12 takes -4 as four
// rows in unchanged order, while YUY2ToYV12 and NV12ToYUY2 write nothing. A caller can't carry the
// sign over from one to another.
TEST(YuvRepack, NegativeHeightConvertsTopDownOnlyInYuy2ToNv12)
{
    const Bytes src = yuy2Frame(4, 4, 8);
    Bytes y(16, 0xEE), uv(8, 0xEE);
    YUY2ToNV12(const_cast<unsigned char*>(src.data()), y.data(), uv.data(), 4, -4, 8, 4, 4);
    EXPECT_EQ(y[0], 0);
    // Row 3 starts with luma 3 * 16 = 48 and still lands last, so the frame was not flipped.
    EXPECT_EQ(y[12], 48);
    EXPECT_EQ(uv, (Bytes{11, 21, 11, 21, 11, 21, 11, 21}));

    Bytes yv12Y(16, 0xEE), u(4, 0xEE), v(4, 0xEE);
    YUY2ToYV12(const_cast<unsigned char*>(src.data()), yv12Y.data(), u.data(), v.data(), 4, -4,
               8, 4, 2);
    EXPECT_EQ(yv12Y, Bytes(16, 0xEE));

    Bytes yuy2(32, 0xEE);
    Bytes nv12Y(16, 1), nv12UV(8, 2);
    NV12ToYUY2(nv12Y.data(), nv12UV.data(), yuy2.data(), 4, -4, 4, 4, 8);
    EXPECT_EQ(yuy2, Bytes(32, 0xEE));
}

TEST(YuvRepack, Nv12ToYuy2GivesEachRowItsOwnLumaPastTheFirstBlock)
{
    const int width = 30;
    Bytes y(static_cast<size_t>(width * 2)), uv(static_cast<size_t>(width));
    // Luma runs on across both rows, 0 to 29 and then 30 to 59, so a second row that reused the
    // first row's luma would be 30 too low.
    std::iota(y.begin(), y.end(), 0);
    for (int p = 0; p < width / 2; ++p) {
        uv[static_cast<size_t>(2 * p)] = 100;
        uv[static_cast<size_t>(2 * p + 1)] = 200;
    }
    Bytes dst(static_cast<size_t>(width * 2 * 2), 0);

    NV12ToYUY2(y.data(), uv.data(), dst.data(), width, 2, width, width, width * 2);

    // Columns 16 to 29 are what a block of 16 leaves over. Pixel x takes two bytes, its luma and
    // then U for an even or V for an odd column; the second row starts at byte 60. Column 16 is
    // thus at byte 92 and holds 46.
    for (int x = 16; x < width; ++x) {
        const size_t second = static_cast<size_t>(width * 2 + 2 * x);
        ASSERT_EQ(dst[second], width + x) << "column " << x;
        ASSERT_EQ(dst[second + 1], x % 2 == 0 ? 100 : 200);
    }
}

TEST(YuvRepack, OddWidthLeavesTheLastColumnUntouched)
{
    // Width 7 has three whole chroma pairs, so six columns are converted. Index 6 and index 13 are
    // the seventh column of the two luma rows.
    Bytes y(7 * 2, 9), u(3, 50), v(3, 60), dstY(7 * 2, 0xEE), dstUV(8, 0xEE);
    I420ToNV12(y.data(), u.data(), v.data(), dstY.data(), dstUV.data(), 7, 2, 7, 3, 3, 7, 8);
    EXPECT_EQ(Bytes(dstY.begin(), dstY.begin() + 6), Bytes(6, 9));
    EXPECT_EQ(dstY[6], 0xEE);
    EXPECT_EQ(dstY[13], 0xEE);
    EXPECT_EQ(Bytes(dstUV.begin(), dstUV.begin() + 6), (Bytes{50, 60, 50, 60, 50, 60}));
    EXPECT_EQ(dstUV[6], 0xEE);
}

TEST(YuvRepack, ChromaBaseOrderIsVThenUForYv12AndUThenVForI420)
{
    // Height 2: one chroma row per plane, the second plane one stride after the first. The luma
    // buffers hold the second row's four bytes that start one stride in.
    Bytes y(6, 1), chroma = {30, 30, 40, 40}; // first plane 30, second plane 40
    Bytes dstY(6), fromYv12(4), fromI420(4);
    // With only one chroma pointer, the second plane is found from the chroma stride and the
    // height: 2 bytes times one row puts it at index 2. YV12 reads the 30s there first as V, I420
    // as U, while NV12 output has U before V in both cases.
    YV12ToNV12(y.data(), chroma.data(), dstY.data(), fromYv12.data(), 4, 2, 2, 2, 2, 4);
    I420ToNV12(y.data(), chroma.data(), dstY.data(), fromI420.data(), 4, 2, 2, 2, 2, 4);
    EXPECT_EQ(fromYv12, (Bytes{40, 30, 40, 30}));
    EXPECT_EQ(fromI420, (Bytes{30, 40, 30, 40}));

    Bytes yuy2(8);
    YV12ToYUY2(y.data(), chroma.data(), yuy2.data(), 2, 2, 2, 2, 4);
    // Both rows share the single chroma row, so U and V repeat in the second one.
    EXPECT_EQ(yuy2, (Bytes{1, 40, 1, 30, 1, 40, 1, 30}));
    I420ToYUY2(y.data(), chroma.data(), yuy2.data(), 2, 2, 2, 2, 4);
    EXPECT_EQ(yuy2, (Bytes{1, 30, 1, 40, 1, 30, 1, 40}));
}

TEST(YuvRepack, Nv12ToYv12SplitsVIntoTheFirstPlane)
{
    Bytes y(6, 7), uv = {1, 2, 3, 4}; // the second luma row starts one stride in
    Bytes dstY(6), dstChroma(4);
    NV12ToYV12(y.data(), uv.data(), dstY.data(), dstChroma.data(), 4, 2, 2, 4, 2, 2);
    // The pairs (1, 2) and (3, 4) split into U 1, 3 and V 2, 4, and YV12 stores V first.
    EXPECT_EQ(dstChroma, (Bytes{2, 4, 1, 3}));

    Bytes planar(16); // two rows of one 8-byte stride
    const Bytes u = {1, 3}, v = {2, 4};
    // Here U and V come through separate pointers, so no plane order is implied; the output pairs
    // are 1, 2 and 3, 4 again.
    I420ToYUY2(y.data(), const_cast<unsigned char*>(u.data()),
               const_cast<unsigned char*>(v.data()), planar.data(), 4, 2, 2, 2, 2, 8);
    EXPECT_EQ(Bytes(planar.begin(), planar.begin() + 8), (Bytes{7, 1, 7, 2, 7, 3, 7, 4}));
}

// One missing plane stops the whole conversion before the first write: with V null, even Y and U
// keep their markers.
TEST(YuvRepack, NullPlanesWriteNothing)
{
    const Bytes src = yuy2Frame(4, 2, 8);
    Bytes y(8, 0xEE), u(2, 0xEE);
    YUY2ToYV12(const_cast<unsigned char*>(src.data()), y.data(), u.data(), nullptr, 4, 2, 8, 4, 2);
    EXPECT_EQ(y, Bytes(8, 0xEE));
    EXPECT_EQ(u, Bytes(2, 0xEE));

    Bytes dst(16, 0xEE);
    I420ToYUY2(nullptr, y.data(), dst.data(), 4, 2, 4, 2, 8);
    EXPECT_EQ(dst, Bytes(16, 0xEE));

    Bytes frame(12, 0xEE);
    // Either the source or the destination may be null. A converted 0xEE would no longer be 0xEE,
    // so the comparison below also notices an in-place change.
    I420FullToLimited(nullptr, frame.data(), 2, 4, 2, 2, 0, 8, 10);
    I420FullToLimited(frame.data(), nullptr, 2, 4, 2, 2, 0, 8, 10);
    EXPECT_EQ(frame, Bytes(12, 0xEE));
}
