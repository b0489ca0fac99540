/*
 * Converts packed 24-bit BGR images to YUY2, YV12 or NV12 with integer arithmetic. The public
 * functions that take a matrix number look up nine coefficients and choose a luma offset of 0 or
 * 16, then pass through the _STUDIO or _COMPUTER variant to a shared routine for the layout. Every
 * pixel goes through Ycc, and chroma is averaged afterwards, over two pixels for YUY2 and over 2 x
 * 2 squares for the other two. Output is written top-down, and an odd last column or row is left
 * unwritten.
 */
#include "effects/Rgb24ToYuv.h"

#include <algorithm>
#include <cstdlib>

// Each row holds the R, G, B weights for Y, then for Cb, then for Cr, scaled by 16384 (2^14). In
// the even rows the Y weights add up to 16384, so white gives 255 without an offset; in the odd
// rows they add up to 14070 or 14071, which leaves room for the offset of 16. Chroma weights add
// up to 0 or 1, so gray lands on 128.
const int16_t g_iRgb2YuvCoeffs[54] = {
    4899, 9617, 1868, -2828, -5551, 8379, 8379, -7016, -1363,  // BT.601, studio swing
    4207, 8259, 1604, -2428, -4768, 7196, 7196, -6024, -1171,  // BT.601, full range
    3483, 11718, 1183, -1920, -6459, 8379, 8379, -7610, -768,  // BT.709, studio swing
    2992, 10063, 1016, -1648, -5548, 7196, 7196, -6536, -660,  // BT.709, full range
    4304, 11108, 972, -2340, -6039, 8379, 8379, -7705, -673,   // BT.2020, studio swing
    3696, 9540, 834, -2009, -5187, 7196, 7196, -6617, -578,    // BT.2020, full range
};

namespace {

constexpr unsigned int kMatrixCount = 6;

// Has to precede the narrowing cast, which would otherwise wrap 258 round to 2.
unsigned char clamp8(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

// Y, Cb and Cr of one B, G, R pixel, each clamped before any averaging.
struct Ycc {
    int y;
    int cb;
    int cr;

    // Pure red with the first table row and offset 0: y = 4899 * 255 >> 14 = 76; cb = (-721140 >>
    // 14) + 128 = -45 + 128 = 83, as the shift rounds down; cr = 130 + 128 = 258, clamped to 255.
    Ycc(const unsigned char* bgr, const int16_t* k, int lumaOffset)
    {
        const int r = bgr[2];
        const int g = bgr[1];
        const int b = bgr[0];
        y = clamp8(((k[0] * r + k[1] * g + k[2] * b) >> 14) + lumaOffset);
        cb = clamp8(((k[3] * r + k[4] * g + k[5] * b) >> 14) + 128);
        cr = clamp8(((k[6] * r + k[7] * g + k[8] * b) >> 14) + 128);
    }
};

// Halves round up, so mean(3, 4) is 4. Nested calls round at each level: chroma 0, 1, 0, 0 gives
// mean(1, 0) = 1, where one division of the sum by 4 would give 0.
int mean(int a, int b)
{
    return (a + b + 1) >> 1;
}

// Source row of output row r: bottom-up for a positive height.
const unsigned char* sourceRow(const unsigned char* src, int height, int srcStride, int row)
{
    const int rows = std::abs(height);
    // For height 4, output row 0 reads stored row 3; for height -4 it reads stored row 0. The
    // stride stays positive in both cases, and src points to the start of the buffer.
    const int from = height > 0 ? rows - 1 - row : row;
    return src + static_cast<long>(from) * srcStride;
}

// Pixel pairs of a row: x runs while x < width - 1, so an odd last column is skipped.
int pairCount(int width)
{
    return width >= 2 ? width / 2 : 0;
}

void yuy2(unsigned char* src, unsigned char* dst, int width, int height, int srcStride,
          int dstStride, const int16_t* k, int lumaOffset)
{
    // Clears the lowest bit, so 5 rows become 4. With a positive height the stored row left out is
    // then the first one, since reading starts at the last.
    const int rows = std::abs(height) & ~1;
    for (int r = 0; r < rows; ++r) {
        const unsigned char* in = sourceRow(src, height, srcStride, r);
        unsigned char* out = dst + static_cast<long>(r) * dstStride;
        for (int p = 0; p < pairCount(width); ++p) {
            // Six source bytes, two pixels, become four output bytes in the order Y, Cb, Y, Cr;
            // both pixels share the averaged chroma.
            const Ycc a(in + 6 * p, k, lumaOffset);
            const Ycc b(in + 6 * p + 3, k, lumaOffset);
            out[4 * p] = static_cast<unsigned char>(a.y);
            out[4 * p + 1] = static_cast<unsigned char>(mean(a.cb, b.cb));
            out[4 * p + 2] = static_cast<unsigned char>(b.y);
            out[4 * p + 3] = static_cast<unsigned char>(mean(a.cr, b.cr));
        }
    }
}

// Where the chroma of one 2 x 2 square goes: U and V bytes and the step between squares.
struct ChromaOut {
    unsigned char* u;
    unsigned char* v;
    int step;
};

// Converts every row pair into the Y plane and the chroma rows that chromaRow gives.
template <typename ChromaRow>
void planar(unsigned char* src, unsigned char* yPlane, int width, int height, int srcStride,
            int yStride, const int16_t* k, int lumaOffset, ChromaRow chromaRow)
{
    const int rows = std::abs(height);
    if (rows < 2)
        return;
    // Pair 1 of a 4-row image with positive height reads stored rows 1 and 0 and writes Y rows 2
    // and 3 and chroma row 1.
    for (int pair = 0; pair < rows / 2; ++pair) {
        const unsigned char* in0 = sourceRow(src, height, srcStride, 2 * pair);
        const unsigned char* in1 = sourceRow(src, height, srcStride, 2 * pair + 1);
        unsigned char* y0 = yPlane + static_cast<long>(2 * pair) * yStride;
        unsigned char* y1 = y0 + yStride;
        // Asked once per row pair, so the loop below needs no knowledge of whether the chroma
        // planes are separate or interleaved.
        ChromaOut chroma = chromaRow(pair);
        for (int p = 0; p < pairCount(width); ++p) {
            const Ycc a(in0 + 6 * p, k, lumaOffset);
            const Ycc b(in0 + 6 * p + 3, k, lumaOffset);
            const Ycc c(in1 + 6 * p, k, lumaOffset);
            const Ycc d(in1 + 6 * p + 3, k, lumaOffset);
            y0[2 * p] = static_cast<unsigned char>(a.y);
            y0[2 * p + 1] = static_cast<unsigned char>(b.y);
            y1[2 * p] = static_cast<unsigned char>(c.y);
            y1[2 * p + 1] = static_cast<unsigned char>(d.y);
            chroma.u[p * chroma.step] =
                static_cast<unsigned char>(mean(mean(a.cb, b.cb), mean(c.cb, d.cb)));
            chroma.v[p * chroma.step] =
                static_cast<unsigned char>(mean(mean(a.cr, b.cr), mean(c.cr, d.cr)));
        }
    }
}

void yv12(unsigned char* src, unsigned char* y, unsigned char* chroma, int width, int height,
          int srcStride, int yStride, int chromaStride, const int16_t* k, int lumaOffset)
{
    // V first, U (H / 2) chroma rows after it, whatever the sign of the height.
    unsigned char* uPlane = chroma + static_cast<long>(std::abs(height) / 2) * chromaStride;
    // With 480 rows and a chroma stride of 320, V starts at chroma and U at 240 * 320 = 76800
    // bytes after it. Step 1 because each plane holds one kind of sample.
    planar(src, y, width, height, srcStride, yStride, k, lumaOffset, [&](int row) {
        const long offset = static_cast<long>(row) * chromaStride;
        return ChromaOut{uPlane + offset, chroma + offset, 1};
    });
}

void nv12(unsigned char* src, unsigned char* y, unsigned char* uv, int width, int height,
          int srcStride, int yStride, int uvStride, const int16_t* k, int lumaOffset)
{
    // U and V alternate in one plane, so both pointers share a line one byte apart and advance by
    // 2.
    planar(src, y, width, height, srcStride, yStride, k, lumaOffset, [&](int row) {
        unsigned char* line = uv + static_cast<long>(row) * uvStride;
        return ChromaOut{line, line + 1, 2};
    });
}

const int16_t* coeffRow(unsigned int matrix)
{
    return g_iRgb2YuvCoeffs + matrix * 9;
}

} // namespace

// The variants with explicit coefficients read nine values from the pointer without a check. The
// name decides only the luma offset, 0 here and 16 in the _COMPUTER functions, so the weights
// passed in must suit that offset.
void RGB24ToYUY2_STUDIO(unsigned char* src, unsigned char* dst, int width, int height,
                        int srcStride, int dstStride, const int16_t* coeffs)
{
    yuy2(src, dst, width, height, srcStride, dstStride, coeffs, 0);
}

void RGB24ToYUY2_COMPUTER(unsigned char* src, unsigned char* dst, int width, int height,
                          int srcStride, int dstStride, const int16_t* coeffs)
{
    yuy2(src, dst, width, height, srcStride, dstStride, coeffs, 16);
}

void RGB24ToYV12_STUDIO(unsigned char* src, unsigned char* y, unsigned char* chroma, int width,
                        int height, int srcStride, int yStride, int chromaStride,
                        const int16_t* coeffs)
{
    yv12(src, y, chroma, width, height, srcStride, yStride, chromaStride, coeffs, 0);
}

void RGB24ToYV12_COMPUTER(unsigned char* src, unsigned char* y, unsigned char* chroma, int width,
                          int height, int srcStride, int yStride, int chromaStride,
                          const int16_t* coeffs)
{
    yv12(src, y, chroma, width, height, srcStride, yStride, chromaStride, coeffs, 16);
}

void RGB24ToNV12_STUDIO(unsigned char* src, unsigned char* y, unsigned char* uv, int width,
                        int height, int srcStride, int yStride, int uvStride,
                        const int16_t* coeffs)
{
    nv12(src, y, uv, width, height, srcStride, yStride, uvStride, coeffs, 0);
}

void RGB24ToNV12_COMPUTER(unsigned char* src, unsigned char* y, unsigned char* uv, int width,
                          int height, int srcStride, int yStride, int uvStride,
                          const int16_t* coeffs)
{
    nv12(src, y, uv, width, height, srcStride, yStride, uvStride, coeffs, 16);
}

void RGB24ToYUY2(unsigned char* src, unsigned char* dst, int width, int height, int srcStride,
                 int dstStride, unsigned int matrix)
{
    // An unknown matrix number returns without a message and leaves the destination untouched;
    // this also keeps coeffRow inside the table.
    if (matrix >= kMatrixCount)
        return;
    // Odd numbers take the offset of 16 to match the smaller weights of their rows: matrix 3 uses
    // RGB24ToYUY2_COMPUTER with the coefficients from index 27.
    auto* convert = matrix % 2 ? RGB24ToYUY2_COMPUTER : RGB24ToYUY2_STUDIO;
    convert(src, dst, width, height, srcStride, dstStride, coeffRow(matrix));
}

void RGB24ToYV12(unsigned char* src, unsigned char* y, unsigned char* chroma, int width,
                 int height, int srcStride, int yStride, int chromaStride, unsigned int matrix)
{
    if (matrix >= kMatrixCount)
        return;
    auto* convert = matrix % 2 ? RGB24ToYV12_COMPUTER : RGB24ToYV12_STUDIO;
    convert(src, y, chroma, width, height, srcStride, yStride, chromaStride, coeffRow(matrix));
}

void RGB24ToNV12(unsigned char* src, unsigned char* y, unsigned char* uv, int width, int height,
                 int srcStride, int yStride, int uvStride, unsigned int matrix)
{
    if (matrix >= kMatrixCount)
        return;
    auto* convert = matrix % 2 ? RGB24ToNV12_COMPUTER : RGB24ToNV12_STUDIO;
    convert(src, y, uv, width, height, srcStride, yStride, uvStride, coeffRow(matrix));
}
