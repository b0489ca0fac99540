/*
 * Finds which parts of a frame differ from the one before and returns them as rectangles. GetDifs
 * compares the images in blocks of 256 by 256 pixels, turns each changed block into a rectangle,
 * joins neighbours first along rows and then down columns, and finally clips the result to the
 * image. CopyToPacked writes the gapless row layout that the comparison expects of the old image.
 */
#include "ScreenCapture.h"

#include <algorithm>
#include <cstring>

namespace SL::Screen_Capture {

namespace {

constexpr int kBlock = 256;

// One bit per block of the grid, the last column and row holding the remainders.
class BlockGrid {
public:
    // 1920 by 1080 gives 7 + 1 columns and 4 + 1 rows, the last ones 128 wide and 56 high. A width
    // of 512 gives 3 columns, the last of them empty and never marked.
    BlockGrid(int width, int height)
        : mColumns(width / kBlock + 1), mRows(height / kBlock + 1),
          mBits(std::size_t(mColumns * mRows) / 64 + 1, 0)
    {
    }

    int columns() const { return mColumns; }
    int rows() const { return mRows; }
    bool isMarked(int column, int row) const
    {
        const int bit = row * mColumns + column;
        return (mBits[bit / 64] >> (bit % 64)) & 1u;
    }
    void mark(int column, int row)
    {
        const int bit = row * mColumns + column;
        mBits[bit / 64] |= uint64_t(1) << (bit % 64);
    }

private:
    int mColumns;
    int mRows;
    std::vector<uint64_t> mBits;
};

BlockGrid findChangedBlocks(const Image& oldImage, const Image& newImage)
{
    const int width = Width(newImage);
    const int height = Height(newImage);
    BlockGrid grid(width, height);
    for (int y = 0; y < height; ++y) {
        const int row = y / kBlock;
        // The old image is read as packed rows of the new image's width, whatever its own
        // BytesPerRow says, so both images must have the same size.
        const unsigned char* oldRow = oldImage.Data + std::size_t(y) * width * 4;
        const unsigned char* newRow = newImage.Data + std::size_t(y) * newImage.BytesPerRow;
        for (int column = 0; column < grid.columns(); ++column) {
            const int left = column * kBlock;
            const int pixels = std::min(kBlock, width - left);
            // Once one row of a block differs, its remaining rows need no comparison.
            if (pixels <= 0 || grid.isMarked(column, row))
                continue;
            if (std::memcmp(oldRow + left * 4, newRow + left * 4, std::size_t(pixels) * 4) != 0)
                grid.mark(column, row);
        }
    }
    return grid;
}

// Needs at least one rectangle, and needs them row by row from left to right, since only the last
// merged one is compared. {0, 0, 256, 256} and {256, 0, 512, 256} become {0, 0, 512, 256}.
std::vector<PixelRect> mergeHorizontally(const std::vector<PixelRect>& rects)
{
    std::vector<PixelRect> merged{rects.front()};
    for (std::size_t i = 1; i < rects.size(); ++i) {
        PixelRect& last = merged.back();
        if (last.right == rects[i].left && last.bottom == rects[i].bottom)
            last.right = rects[i].right;
        else
            merged.push_back(rects[i]);
    }
    return merged;
}

std::vector<PixelRect> mergeVertically(const std::vector<PixelRect>& rects)
{
    std::vector<PixelRect> merged;
    for (const PixelRect& rect : rects) {
        // Only a rectangle with the same left and right edges that ends where this one begins can
        // grow downwards, so the union stays an exact rectangle.
        auto above = std::find_if(merged.rbegin(), merged.rend(), [&](const PixelRect& r) {
            return r.left == rect.left && r.right == rect.right && r.bottom == rect.top;
        });
        if (above != merged.rend())
            above->bottom = rect.bottom;
        else
            merged.push_back(rect);
    }
    return merged;
}

} // namespace

void SanitizeRects(std::vector<PixelRect>& rects, const Image& image)
{
    for (PixelRect& rect : rects) {
        rect.right = std::min(rect.right, Width(image));
        rect.bottom = std::min(rect.bottom, Height(image));
    }
}

unsigned char* CopyToPacked(unsigned char* destination, const Image& image)
{
    // The destination needs room for width * height * 4 bytes. The returned pointer is just past
    // the last byte written.
    const std::size_t rowBytes = std::size_t(Width(image)) * 4;
    if (isDataContiguous(image)) {
        const std::size_t total = rowBytes * Height(image);
        std::memcpy(destination, image.Data, total);
        return destination + total;
    }
    const unsigned char* source = StartSrc(image);
    for (int y = 0; y < Height(image); ++y) {
        std::memcpy(destination, source, rowBytes);
        destination += rowBytes;
        source = GotoNextRow(image, source);
    }
    return destination;
}

std::vector<PixelRect> GetDifs(const Image& oldImage, const Image& newImage)
{
    const BlockGrid grid = findChangedBlocks(oldImage, newImage);
    std::vector<PixelRect> rects;
    rects.reserve(std::size_t(grid.columns()) * grid.rows());
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            if (grid.isMarked(column, row))
                rects.push_back({column * kBlock, row * kBlock, column * kBlock + kBlock,
                                 row * kBlock + kBlock});
        }
    }
    if (rects.size() >= 3) {
        rects = mergeHorizontally(rects);
        if (rects.size() >= 3)
            rects = mergeVertically(rects);
    }
    // Blocks were added at full size: in a 1920-pixel-wide image the last column reaches 2048 and
    // is cut back here.
    SanitizeRects(rects, newImage);
    return rects;
}

} // namespace SL::Screen_Capture
