/*
 * Converts one packed or planar YUV frame to 24-bit RGB in integer arithmetic. A dispatcher picks
 * a coefficient row and a range from the matrix index; the range variant it calls describes the
 * planes and enters one of two loops, for packed 4:2:2 or for 4:2:0. Both loops walk pixel pairs:
 * the chroma of a pair is multiplied out once, then added to each luma sample, clamped and stored.
 * The range is a template argument, so the inner loop carries no test for it.
 */
#include "effects/YuvToRgb24.h"

#include <algorithm>
#include <cstdlib>

// The row order is fixed: coefficientRow steps six entries per matrix index and isStudio reads the
// range from its parity. Each full-range row is the studio row above it scaled by about 1.16, the
// stretch writePixel gives the luma, so a row belongs with its own range. For BT.601, 11231 / 8192
// is 1.371 and 13074 / 8192 is 1.596.
const int16_t g_iYuv2RgbCoeffs[36] = {
    11231, 0, -5718, -2753, 0, 14189, // BT.601, studio swing
    13074, 0, -6660, -3203, 0, 16531, // BT.601, full range
    12616, 0, -3760, -1499, 0, 14877, // BT.709, studio swing
    14687, 0, -4366, -1747, 0, 17306, // BT.709, full range
    11810, 0, -4576, -1317, 0, 15069, // BT.2020, studio swing
    13752, 0, -5328, -1534, 0, 17546, // BT.2020, full range
};

namespace {

enum class Range { Studio, Computer };
// The pixel pairs after the last 8-pixel block of a full-range YUY2 row round differently.
enum class Arithmetic { Block, Pair };

// Clamps before narrowing, because the sums leave the byte range: a full-range grey pixel with
// luma 255 comes to 278, which the cast alone would wrap to 22.
unsigned char clampRgb8(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

// The chroma terms of R, G and B for one chroma sample.
struct Chroma {
    int term[3];
    // The products still scaled by 8192, kept for the pair arithmetic, which rounds only after
    // adding the luma.
    int raw[3];

    Chroma(const int16_t* coeffs, int u, int v)
    {
        const int du = u - 128;
        const int dv = v - 128;
        for (int k = 0; k < 3; ++k) {
            raw[k] = coeffs[2 * k] * dv + coeffs[2 * k + 1] * du;
            // Adding half of 8192 before the shift rounds to nearest. With V = 228 and the first
            // BT.601 row, R gets 11231 * 100 = 1123100, and (1123100 + 4096) >> 13 is 137.
            term[k] = (raw[k] + 4096) >> 13;
        }
    }
};

// Stores one pixel, three bytes at dst, from its luma and the chroma shared by its pair. The
// arithmetic argument matters to the full range only; studio output is the same for both.
template <Range range, Arithmetic arithmetic = Arithmetic::Block>
void writePixel(unsigned char* dst, int y, const Chroma& c)
{
    if constexpr (range == Range::Studio) {
        dst[0] = clampRgb8(y + c.term[2]);
        dst[1] = clampRgb8(y + c.term[1]);
        dst[2] = clampRgb8(y + c.term[0]);
    } else if constexpr (arithmetic == Arithmetic::Block) {
        // Multiplies by about 1.164 and keeps one extra bit for rounding: luma 235 gives (219 * 64
        // * 2384) >> 16 = 509, then (509 + 1) >> 1 = 255. Luma below 16 counts as black.
        const int luma = ((((std::max(y - 16, 0) * 64) * 2384) >> 16) + 1) >> 1;
        for (int k = 0; k < 3; ++k)
            dst[k] = clampRgb8(luma + c.term[k]);
    } else {
        // Luma has 11 fraction bits here, so raw drops two of its 13 to match, and the sum is
        // rounded once. The result can differ from the block path: luma 31 with V = 132 and the
        // BT.601 full-range row gives R = 24 here, but 17 + 6 = 23 there.
        const int luma = y > 16 ? (y - 16) * 2384 : 0;
        for (int k = 0; k < 3; ++k)
            dst[k] = clampRgb8((luma + (c.raw[k] >> 2) + 1024) >> 11);
    }
}

// Source row of output row r: bottom-up for a positive height.
int yuvSourceRow(int r, int rows, int height)
{
    // With a height of 4, output rows 0 to 3 read source rows 3, 2, 1, 0; with -4 they read 0 to
    // 3.
    return height > 0 ? rows - 1 - r : r;
}

// Pixels below blockPixels use the block arithmetic, the pairs after it the pair arithmetic.
template <Range range>
void convertYuy2(const unsigned char* src, unsigned char* dst, int width, int height,
                 int srcStride, int dstStride, const int16_t* coeffs, int blockPixels)
{
    const int rows = std::abs(height);
    for (int r = 0; r < rows; ++r) {
        const unsigned char* in = src + yuvSourceRow(r, rows, height) * srcStride;
        unsigned char* out = dst + r * dstStride;
        // Each step reads four bytes and writes two pixels, so x + 1 must still lie in the row;
        // width 5 converts columns 0 to 3.
        for (int x = 0; x + 1 < width; x += 2) {
            // A YUY2 pair is the four bytes Y0 U Y1 V, so both pixels take the same chroma and
            // pixel x starts at byte 2 * x.
            const unsigned char* pair = in + 2 * x;
            const Chroma c(coeffs, pair[1], pair[3]);
            if (x < blockPixels) {
                writePixel<range>(out + 3 * x, pair[0], c);
                writePixel<range>(out + 3 * x + 3, pair[2], c);
            } else {
                writePixel<range, Arithmetic::Pair>(out + 3 * x, pair[0], c);
                writePixel<range, Arithmetic::Pair>(out + 3 * x + 3, pair[2], c);
            }
        }
    }
}

// Shared body of the two plain YUY2 variants: makes null buffers and a zero height a no-op, then
// works out where the block arithmetic ends.
template <Range range>
void yuy2RangeVariant(unsigned char* src, unsigned char* dst, int width, int height, int srcStride,
                      int dstStride, const int16_t* coeffs)
{
    if (!src || !dst || height == 0)
        return;
    // Width 640 is all blocks; 644 gives 640, so the last two pairs take the pair arithmetic.
    const int blockPixels = width % 8 == 0 ? width : width / 8 * 8;
    convertYuy2<range>(src, dst, width, height, srcStride, dstStride, coeffs, blockPixels);
}

// Where the two chroma samples of a 4:2:0 frame are: separate planes, or interleaved (step 2).
struct YuvChromaPlanes {
    const unsigned char* u;
    const unsigned char* v;
    int uStride;
    int vStride;
    int step;
};

// Converts two rows at a time, since one chroma sample serves a 2x2 block of pixels. Every pixel
// uses the block arithmetic, whatever the width.
template <Range range>
void convert420(const unsigned char* y, int yStride, YuvChromaPlanes chroma, unsigned char* dst,
                int width, int height, int dstStride, const int16_t* coeffs)
{
    const int rows = std::abs(height);
    if (!y || !chroma.u || !chroma.v || !dst || rows < 2)
        return;
    const int pairs = rows / 2;
    for (int p = 0; p < pairs; ++p) {
        // Chroma rows are flipped among the pairs, luma rows among all rows. With height 4, the
        // first pair reads chroma row 1 with luma rows 3 and 2, the two lines that chroma row
        // covers.
        const int chromaRow = yuvSourceRow(p, pairs, height);
        const unsigned char* lumaRows[2] = {y + yuvSourceRow(2 * p, rows, height) * yStride,
                                            y + yuvSourceRow(2 * p + 1, rows, height) * yStride};
        const unsigned char* uRow = chroma.u + chromaRow * chroma.uStride;
        const unsigned char* vRow = chroma.v + chromaRow * chroma.vStride;
        for (int x = 0; x + 1 < width; x += 2) {
            // Turns the pixel pair into a byte offset: x = 6 is sample 3, at byte 3 of a separate
            // plane and byte 6 of an interleaved one.
            const int sample = (x / 2) * chroma.step;
            const Chroma c(coeffs, uRow[sample], vRow[sample]);
            for (int line = 0; line < 2; ++line) {
                unsigned char* out = dst + (2 * p + line) * dstStride + 3 * x;
                writePixel<range>(out, lumaRows[line][x], c);
                writePixel<range>(out + 3, lumaRows[line][x + 1], c);
            }
        }
    }
}

YuvChromaPlanes planarChroma(const unsigned char* first, const unsigned char* second, int stride)
{
    return {first, second, stride, stride, 1};
}

// The second plane of a chroma base; null stays null so that the null check still catches it.
const unsigned char* secondPlane(const unsigned char* base, int height, int stride)
{
    // The absolute height is used because the sign is only a direction: 1080 rows at stride 960
    // put the second plane 540 * 960 = 518400 bytes further on.
    return base ? base + (std::abs(height) / 2) * stride : nullptr;
}

const int16_t* coefficientRow(unsigned int matrix)
{
    // Index 3 starts at entry 18, the BT.709 full-range row. An index above 5 gives null, on which
    // the dispatchers return without touching the destination.
    return matrix <= 5 ? g_iYuv2RgbCoeffs + 6 * matrix : nullptr;
}

bool isStudio(unsigned int matrix)
{
    return matrix % 2 == 0;
}

} // namespace

void YUY2ToRGB24_STUDIO(unsigned char* src, unsigned char* dst, int width, int height,
                        int srcStride, int dstStride, const int16_t* coeffs)
{
    yuy2RangeVariant<Range::Studio>(src, dst, width, height, srcStride, dstStride, coeffs);
}

void YUY2ToRGB24_COMPUTER(unsigned char* src, unsigned char* dst, int width, int height,
                          int srcStride, int dstStride, const int16_t* coeffs)
{
    yuy2RangeVariant<Range::Computer>(src, dst, width, height, srcStride, dstStride, coeffs);
}

// Enters the row loop directly, not through the null test of yuy2RangeVariant, so the caller must
// pass valid buffers. The split at the last multiple of 8 does not change studio output.
void YUY2ToRGB24_STUDIO_2Bytes(unsigned char* src, unsigned char* dst, int width, int height,
                               int srcStride, int dstStride, const int16_t* coeffs)
{
    convertYuy2<Range::Studio>(src, dst, width, height, srcStride, dstStride, coeffs, width / 8 * 8);
}

void YUY2ToRGB24_COMPUTER_2Bytes(unsigned char* src, unsigned char* dst, int width, int height,
                                 int srcStride, int dstStride, const int16_t* coeffs)
{
    convertYuy2<Range::Computer>(src, dst, width, height, srcStride, dstStride, coeffs,
                                 width / 8 * 8);
}

void YV12ToRGB24_STUDIO(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                        int height, int yStride, int chromaStride, int dstStride,
                        const int16_t* coeffs)
{
    // YV12 stores V first, so the chroma base itself is V and the computed second plane is U.
    const YuvChromaPlanes planes = planarChroma(secondPlane(chroma, height, chromaStride), chroma, chromaStride);
    convert420<Range::Studio>(y, yStride, planes, dst, width, height, dstStride, coeffs);
}

void YV12ToRGB24_COMPUTER(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                          int height, int yStride, int chromaStride, int dstStride,
                          const int16_t* coeffs)
{
    const YuvChromaPlanes planes = planarChroma(secondPlane(chroma, height, chromaStride), chroma, chromaStride);
    convert420<Range::Computer>(y, yStride, planes, dst, width, height, dstStride, coeffs);
}

void NV12ToRGB24_STUDIO(unsigned char* y, unsigned char* uv, unsigned char* dst, int width,
                        int height, int yStride, int uvStride, int dstStride,
                        const int16_t* coeffs)
{
    // NV12 interleaves U and V bytes, so V starts one byte after U and both advance by 2. A null
    // base gives two null pointers, and convert420 then returns early.
    const YuvChromaPlanes planes{uv, uv ? uv + 1 : nullptr, uvStride, uvStride, 2};
    convert420<Range::Studio>(y, yStride, planes, dst, width, height, dstStride, coeffs);
}

void NV12ToRGB24_COMPUTER(unsigned char* y, unsigned char* uv, unsigned char* dst, int width,
                          int height, int yStride, int uvStride, int dstStride,
                          const int16_t* coeffs)
{
    const YuvChromaPlanes planes{uv, uv ? uv + 1 : nullptr, uvStride, uvStride, 2};
    convert420<Range::Computer>(y, yStride, planes, dst, width, height, dstStride, coeffs);
}

void I420ToRGB24_STUDIO(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                        int height, int yStride, int chromaStride, int dstStride,
                        const int16_t* coeffs)
{
    const YuvChromaPlanes planes = planarChroma(chroma, secondPlane(chroma, height, chromaStride), chromaStride);
    convert420<Range::Studio>(y, yStride, planes, dst, width, height, dstStride, coeffs);
}

void I420ToRGB24_COMPUTER(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                          int height, int yStride, int chromaStride, int dstStride,
                          const int16_t* coeffs)
{
    const YuvChromaPlanes planes = planarChroma(chroma, secondPlane(chroma, height, chromaStride), chromaStride);
    convert420<Range::Computer>(y, yStride, planes, dst, width, height, dstStride, coeffs);
}

void I420ToRGB24_STUDIO(unsigned char* y, unsigned char* u, unsigned char* v, unsigned char* dst,
                        int width, int height, int yStride, int uStride, int vStride,
                        int dstStride, const int16_t* coeffs)
{
    // Each plane keeps its own stride, and no plane address is derived from the height.
    convert420<Range::Studio>(y, yStride, {u, v, uStride, vStride, 1}, dst, width, height,
                              dstStride, coeffs);
}

void I420ToRGB24_COMPUTER(unsigned char* y, unsigned char* u, unsigned char* v,
                          unsigned char* dst, int width, int height, int yStride, int uStride,
                          int vStride, int dstStride, const int16_t* coeffs)
{
    convert420<Range::Computer>(y, yStride, {u, v, uStride, vStride, 1}, dst, width, height,
                                dstStride, coeffs);
}

void YUY2ToRGB24(unsigned char* src, unsigned char* dst, int width, int height, int srcStride,
                 int dstStride, unsigned int matrix)
{
    const int16_t* row = coefficientRow(matrix);
    if (!row)
        return;
    // Range and row come from the same index, which keeps the luma stretch and the chroma scale in
    // step.
    if (isStudio(matrix))
        YUY2ToRGB24_STUDIO(src, dst, width, height, srcStride, dstStride, row);
    else
        YUY2ToRGB24_COMPUTER(src, dst, width, height, srcStride, dstStride, row);
}

void YV12ToRGB24(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                 int height, int yStride, int chromaStride, int dstStride, unsigned int matrix)
{
    const int16_t* row = coefficientRow(matrix);
    if (!row)
        return;
    if (isStudio(matrix))
        YV12ToRGB24_STUDIO(y, chroma, dst, width, height, yStride, chromaStride, dstStride, row);
    else
        YV12ToRGB24_COMPUTER(y, chroma, dst, width, height, yStride, chromaStride, dstStride, row);
}

void NV12ToRGB24(unsigned char* y, unsigned char* uv, unsigned char* dst, int width, int height,
                 int yStride, int uvStride, int dstStride, unsigned int matrix)
{
    const int16_t* row = coefficientRow(matrix);
    if (!row)
        return;
    if (isStudio(matrix))
        NV12ToRGB24_STUDIO(y, uv, dst, width, height, yStride, uvStride, dstStride, row);
    else
        NV12ToRGB24_COMPUTER(y, uv, dst, width, height, yStride, uvStride, dstStride, row);
}

void I420ToRGB24(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                 int height, int yStride, int chromaStride, int dstStride, unsigned int matrix)
{
    const int16_t* row = coefficientRow(matrix);
    if (!row)
        return;
    if (isStudio(matrix))
        I420ToRGB24_STUDIO(y, chroma, dst, width, height, yStride, chromaStride, dstStride, row);
    else
        I420ToRGB24_COMPUTER(y, chroma, dst, width, height, yStride, chromaStride, dstStride, row);
}

// For planes in separate places; the overload with a chroma base needs them back to back with one
// stride.
void I420ToRGB24(unsigned char* y, unsigned char* u, unsigned char* v, unsigned char* dst,
                 int width, int height, int yStride, int uStride, int vStride, int dstStride,
                 unsigned int matrix)
{
    const int16_t* row = coefficientRow(matrix);
    if (!row)
        return;
    if (isStudio(matrix))
        I420ToRGB24_STUDIO(y, u, v, dst, width, height, yStride, uStride, vStride, dstStride, row);
    else
        I420ToRGB24_COMPUTER(y, u, v, dst, width, height, yStride, uStride, vStride, dstStride, row);
}
