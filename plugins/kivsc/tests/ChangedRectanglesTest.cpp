/*
 * Checks how GetDifs turns two frames of equal size into the rectangles that changed, and how
 * CopyToPacked strips row padding. A FramePair starts with both frames zeroed; a test alters
 * single pixels of the new one and compares the rectangles, which come in blocks of 256 pixels
 * clamped to the image. The order of the rectangles matters, as whole vectors are compared.
 */
#include "ScreenCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace SL::Screen_Capture {

// Needed to compare vectors of rectangles; it sits in the namespace of PixelRect so that
// argument-dependent lookup finds it from inside the test library.
bool operator==(const PixelRect& a, const PixelRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// GoogleTest finds this by the same lookup and prints coordinates instead of raw bytes when a
// comparison fails.
void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

} // namespace SL::Screen_Capture

using namespace SL::Screen_Capture;

namespace {

// Two frames of one size: the previous packed, the new one with rows of the given stride.
struct FramePair {
    // A rowStride of 0 means packed rows. Only the new frame can be padded; the previous one is
    // always width * 4 bytes per row.
    FramePair(int width, int height, int rowStride = 0)
        : width(width), height(height), stride(rowStride ? rowStride : width * 4),
          previous(std::size_t(width) * height * 4, 0), next(std::size_t(stride) * height, 0)
    {
    }

    // Alters one colour byte, the second of the pixel, which is enough to make the pixel count as
    // changed.
    void change(int x, int y) { next[std::size_t(y) * stride + std::size_t(x) * 4 + 1] = 7; }
    // Column 3 gives x = 3 * 256 + 5 = 773, so the frame must be wider than that.
    void changeBlock(int column, int row) { change(column * 256 + 5, row * 256 + 5); }

    std::vector<PixelRect> difs() const
    {
        const Image old = CreateImage({0, 0, width, height}, width * 4, previous.data());
        const Image now = CreateImage({0, 0, width, height}, stride, next.data());
        return GetDifs(old, now);
    }

    int width;
    int height;
    // Must stay declared before next: members are initialised in this order, and the size of next
    // is computed from stride.
    int stride;
    std::vector<unsigned char> previous;
    std::vector<unsigned char> next;
};

TEST(ChangedRectanglesTest, identicalFramesGiveNoRectangle)
{
    EXPECT_TRUE(FramePair(600, 300).difs().empty());
}

TEST(ChangedRectanglesTest, onePixelGivesItsBlockClampedToTheImage)
{
    FramePair small(100, 50);
    small.change(99, 49);
    EXPECT_EQ(small.difs(), (std::vector<PixelRect>{{0, 0, 100, 50}}));

    FramePair large(600, 600);
    // 300 / 256 = 1 and 10 / 256 = 0, so the change falls in the second block of the first row.
    large.change(300, 10);
    EXPECT_EQ(large.difs(), (std::vector<PixelRect>{{256, 0, 512, 256}}));
}

// Four blocks of a 2x2 square become two rows, and two rectangles are not merged further; nine
// blocks become three rows, which then join into one.
TEST(ChangedRectanglesTest, blocksMergeOnlyFromThreeRectanglesOn)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> blocks;
        std::vector<PixelRect> expected;
    };
    const std::vector<Case> cases = {
        {"two side by side stay two", {{0, 0}, {1, 0}}, {{0, 0, 256, 256}, {256, 0, 512, 256}}},
        {"three side by side become one", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0, 768, 256}}},
        {"a 2x2 square merges into two rows",
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
         {{0, 0, 512, 256}, {0, 256, 512, 512}}},
        {"a 3x3 square becomes one",
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
         {{0, 0, 768, 768}}},
        {"the last, partial, column is clamped",
         {{1, 0}, {2, 0}, {3, 0}},
         {{256, 0, 900, 256}}},
    };
    for (const Case& c : cases) {
        FramePair frames(900, 800);
        for (auto [column, row] : c.blocks)
            frames.changeBlock(column, row);
        EXPECT_EQ(frames.difs(), c.expected) << c.name;
    }
}

// 512 is exactly two blocks, so pixel 511 belongs to column 1 and no rectangle of zero width may
// appear at x = 512.
TEST(ChangedRectanglesTest, aWidthOfWholeBlocksHasAnEmptyLastColumn)
{
    FramePair frames(512, 256);
    frames.change(511, 255);
    EXPECT_EQ(frames.difs(), (std::vector<PixelRect>{{256, 0, 512, 256}}));
}

TEST(ChangedRectanglesTest, paddedRowsAreComparedPixelForPixel)
{
    FramePair unchanged(300, 20, 300 * 4 + 64);
    // Padding bytes differ from the packed frame but are not pixels.
    for (int y = 0; y < 20; ++y)
        unchanged.next[std::size_t(y) * unchanged.stride + 300 * 4 + 3] = 9;
    EXPECT_TRUE(unchanged.difs().empty());

    // Pixel 299 is the last before the padding; its block ends at 300, not at the padded row's
    // end.
    FramePair changed(300, 20, 300 * 4 + 64);
    changed.change(299, 19);
    EXPECT_EQ(changed.difs(), (std::vector<PixelRect>{{256, 0, 300, 20}}));
}

TEST(ChangedRectanglesTest, copyToPackedDropsRowPadding)
{
    const unsigned char padded[] = {1, 2, 3, 4, 5, 6, 7, 8, 0xee, 0xee, //
                                    9, 10, 11, 12, 13, 14, 15, 16, 0xee, 0xee};
    // Two pixels take 8 bytes but a row takes 10, so the image is not contiguous.
    const Image image = CreateImage({0, 0, 2, 2}, 10, padded);
    EXPECT_FALSE(image.IsContiguous);
    unsigned char packed[16] = {};
    // The return value points just past the last byte written: 2 * 2 * 4 = 16.
    EXPECT_EQ(CopyToPacked(packed, image), packed + 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(packed[i], i + 1);
}

} // namespace
