/*
 * Rearranges YUV samples between packed and 4:2:0 layouts, walking the frame in blocks of two
 * columns and two rows. ChromaPlanes hides whether U and V are separate or interleaved, so one
 * loop writes YUY2 and another NV12 from either form. In the other direction yuy2To420 splits
 * packed rows and leaves the chroma layout to a callback. NV12ToYV12 has a loop of its own, and
 * I420FullToLimited stands apart, changing sample values rather than positions. Nothing is
 * allocated or kept between calls; the caller provides buffers large enough for the strides and
 * sizes passed.
 */
#include "effects/YuvRepack.h"

#include <cstdlib>
#include <cstring>

namespace {

// One 4:2:0 chroma plane pair as rows of samples; NV12 interleaves both planes with step 2.
struct ChromaPlanes {
    const unsigned char* u;
    const unsigned char* v;
    int uStride;
    int vStride;
    int step;

    const unsigned char* uRow(int row) const { return u + static_cast<long>(row) * uStride; }
    const unsigned char* vRow(int row) const { return v + static_cast<long>(row) * vStride; }
};

unsigned char* rowAt(unsigned char* plane, int row, int stride)
{
    return plane + static_cast<long>(row) * stride;
}

ChromaPlanes nv12Planes(const unsigned char* uv, int uvStride)
{
    // V starts one byte after U and shares its stride, so pair p reads uv[2p] and uv[2p + 1].
    return {uv, uv + 1, uvStride, uvStride, 2};
}

// The second plane of a chroma base starts half the frame's rows after the first.
const unsigned char* secondChromaPlane(const unsigned char* chroma, int height, int chromaStride)
{
    // For height 480 and stride 320 the offset is 240 * 320 = 76800 bytes. An odd height rounds
    // down: 5 rows give 2 chroma rows per plane.
    return chroma + static_cast<long>(height / 2) * chromaStride;
}

int evenWidth(int width)
{
    // Clears the lowest bit, so 7 becomes 6. Zero and negative widths give 0, which matters to
    // memcpy: a negative count would turn into a huge size.
    return width > 0 ? width & ~1 : 0;
}

void copyLumaRows(const unsigned char* y, int yStride, unsigned char* dstY, int dstYStride,
                  int row, int width)
{
    // Copies a single row, and just its pixels rather than the full stride, so padding in the
    // target keeps its content. Source and target must not overlap.
    std::memcpy(rowAt(dstY, row, dstYStride), y + static_cast<long>(row) * yStride, evenWidth(width));
}

void planar420ToYuy2(const unsigned char* y, int yStride, const ChromaPlanes& chroma,
                     unsigned char* dst, int dstStride, int width, int height)
{
    // A pair of pixels shares one U and one V sample and fills four output bytes.
    const int pairs = evenWidth(width) / 2;
    for (int pairRow = 0; pairRow < height / 2; ++pairRow) {
        const unsigned char* u = chroma.uRow(pairRow);
        const unsigned char* v = chroma.vRow(pairRow);
        // Both luma rows of the pair reuse the same chroma row, so vertical chroma is repeated,
        // not interpolated.
        for (int half = 0; half < 2; ++half) {
            const int row = pairRow * 2 + half;
            const unsigned char* luma = y + static_cast<long>(row) * yStride;
            unsigned char* out = rowAt(dst, row, dstStride);
            for (int p = 0; p < pairs; ++p) {
                // Byte order is Y, U, Y, V. For p = 1, bytes 4 to 7 take luma[2], U, luma[3] and
                // V, with the chroma read at index 1 for separate planes and index 2 for
                // interleaved ones.
                out[4 * p] = luma[2 * p];
                out[4 * p + 1] = u[p * chroma.step];
                out[4 * p + 2] = luma[2 * p + 1];
                out[4 * p + 3] = v[p * chroma.step];
            }
        }
    }
}

void planar420ToNv12(const unsigned char* y, int yStride, const ChromaPlanes& chroma,
                     unsigned char* dstY, unsigned char* dstUV, int dstYStride, int dstUVStride,
                     int width, int height)
{
    const int pairs = evenWidth(width) / 2;
    for (int pairRow = 0; pairRow < height / 2; ++pairRow) {
        // Luma goes over unchanged, two rows for each chroma row written below.
        copyLumaRows(y, yStride, dstY, dstYStride, pairRow * 2, width);
        copyLumaRows(y, yStride, dstY, dstYStride, pairRow * 2 + 1, width);
        const unsigned char* u = chroma.uRow(pairRow);
        const unsigned char* v = chroma.vRow(pairRow);
        unsigned char* out = rowAt(dstUV, pairRow, dstUVStride);
        for (int p = 0; p < pairs; ++p) {
            // The output interleaves U before V; the step applies to the source alone, so separate
            // planes and interleaved input end up in the same order.
            out[2 * p] = u[p * chroma.step];
            out[2 * p + 1] = v[p * chroma.step];
        }
    }
}

// Splits YUY2 row pairs into luma rows and one chroma row, averaging the two rows' chroma.
template <typename WriteChroma>
void yuy2To420(const unsigned char* src, int srcStride, unsigned char* y, int yStride,
               int width, int rowPairs, WriteChroma writeChroma)
{
    const int pairs = evenWidth(width) / 2;
    for (int pairRow = 0; pairRow < rowPairs; ++pairRow) {
        // A row pair spans two source strides, and the second row lies one stride after the first.
        const unsigned char* first = src + static_cast<long>(pairRow * 2) * srcStride;
        const unsigned char* second = first + srcStride;
        unsigned char* y0 = rowAt(y, pairRow * 2, yStride);
        unsigned char* y1 = y0 + yStride;
        for (int p = 0; p < pairs; ++p) {
            // Luma sits at the even bytes of the packed row: for p = 1, bytes 4 and 6 become luma
            // samples 2 and 3.
            y0[2 * p] = first[4 * p];
            y0[2 * p + 1] = first[4 * p + 2];
            y1[2 * p] = second[4 * p];
            y1[2 * p + 1] = second[4 * p + 2];
            // The sum is computed as int, so it cannot overflow a byte, and the added 1 rounds
            // halves up: 100 and 101 give 202 >> 1 = 101. The largest case, 255 and 255, gives
            // 255.
            const auto u = static_cast<unsigned char>((first[4 * p + 1] + second[4 * p + 1] + 1) >> 1);
            const auto v = static_cast<unsigned char>((first[4 * p + 3] + second[4 * p + 3] + 1) >> 1);
            // The callback receives the chroma row and pair index and decides where the samples
            // go, which lets planar and interleaved targets share this loop.
            writeChroma(pairRow, p, u, v);
        }
    }
}

void rescaleRows(const unsigned char* src, unsigned char* dst, int rows, int stride, int scale,
                 int bias)
{
    // A plane with a zero or negative stride is left untouched.
    if (stride <= 0)
        return;
    for (int row = 0; row < rows; ++row) {
        const unsigned char* in = src + static_cast<long>(row) * stride;
        unsigned char* out = dst + static_cast<long>(row) * stride;
        // Covers the whole stride, padding included. Each output byte depends on the input byte at
        // the same position alone, so working in place gives the same result.
        for (int i = 0; i < stride; ++i)
            out[i] = static_cast<unsigned char>((scale * in[i] + bias) >> 8);
    }
}

} // namespace

void YUY2ToYV12(unsigned char* src, unsigned char* y, unsigned char* u, unsigned char* v,
                int width, int height, int srcStride, int yStride, int chromaStride)
{
    // A zero or negative height converts nothing here, whereas YUY2ToNV12 uses its absolute value.
    if (!src || !y || !u || !v || height < 1)
        return;
    yuy2To420(src, srcStride, y, yStride, width, height / 2,
              [&](int row, int p, unsigned char cu, unsigned char cv) {
                  // Both planes share one stride but have independent base pointers, so the caller
                  // decides which plane comes first in memory.
                  rowAt(u, row, chromaStride)[p] = cu;
                  rowAt(v, row, chromaStride)[p] = cv;
              });
}

void YUY2ToNV12(unsigned char* src, unsigned char* y, unsigned char* uv, int width, int height,
                int srcStride, int yStride, int uvStride)
{
    // Either sign of the height gives the same top-down conversion.
    yuy2To420(src, srcStride, y, yStride, width, std::abs(height) / 2,
              [&](int row, int p, unsigned char cu, unsigned char cv) {
                  unsigned char* out = rowAt(uv, row, uvStride);
                  // Pair p takes two neighbouring bytes, so a UV row is as wide as the even part
                  // of a luma row.
                  out[2 * p] = cu;
                  out[2 * p + 1] = cv;
              });
}

void NV12ToYV12(unsigned char* y, unsigned char* uv, unsigned char* dstY,
                unsigned char* dstChroma, int width, int height, int yStride, int uvStride,
                int dstYStride, int dstChromaStride)
{
    if (!y || !dstY || height < 1)
        return;
    // V comes first in the target and U half the frame's rows later, the reverse of the U, V order
    // within an NV12 pair.
    unsigned char* dstV = dstChroma;
    unsigned char* dstU = dstChroma + static_cast<long>(height / 2) * dstChromaStride;
    const int pairs = evenWidth(width) / 2;
    for (int pairRow = 0; pairRow < height / 2; ++pairRow) {
        copyLumaRows(y, yStride, dstY, dstYStride, pairRow * 2, width);
        copyLumaRows(y, yStride, dstY, dstYStride, pairRow * 2 + 1, width);
        const unsigned char* in = uv + static_cast<long>(pairRow) * uvStride;
        unsigned char* outU = rowAt(dstU, pairRow, dstChromaStride);
        unsigned char* outV = rowAt(dstV, pairRow, dstChromaStride);
        for (int p = 0; p < pairs; ++p) {
            outU[p] = in[2 * p];
            outV[p] = in[2 * p + 1];
        }
    }
}

void NV12ToYUY2(unsigned char* y, unsigned char* uv, unsigned char* dst, int width, int height,
                int yStride, int uvStride, int dstStride)
{
    if (!y || !dst || height < 1)
        return;
    // The interleaved input is described as two planes with step 2, so the loop for planar sources
    // serves unchanged.
    planar420ToYuy2(y, yStride, nv12Planes(uv, uvStride), dst, dstStride, width, height);
}

void YV12ToNV12(unsigned char* y, unsigned char* chroma, unsigned char* dstY,
                unsigned char* dstUV, int width, int height, int yStride, int chromaStride,
                int dstYStride, int dstUVStride)
{
    if (!y || !dstY || height < 1)
        return;
    // The base itself is V in this layout, so the second plane is passed as U. Swapping the first
    // two members would exchange the colour channels.
    const ChromaPlanes planes{secondChromaPlane(chroma, height, chromaStride), chroma,
                              chromaStride, chromaStride, 1};
    planar420ToNv12(y, yStride, planes, dstY, dstUV, dstYStride, dstUVStride, width, height);
}

void YV12ToYUY2(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                int height, int yStride, int chromaStride, int dstStride)
{
    if (!y || !dst || height < 1)
        return;
    // Same plane order as in YV12ToNV12: U is the second plane, V the base.
    const ChromaPlanes planes{secondChromaPlane(chroma, height, chromaStride), chroma,
                              chromaStride, chromaStride, 1};
    planar420ToYuy2(y, yStride, planes, dst, dstStride, width, height);
}

void I420ToNV12(unsigned char* y, unsigned char* u, unsigned char* v, unsigned char* dstY,
                unsigned char* dstUV, int width, int height, int yStride, int uStride,
                int vStride, int dstYStride, int dstUVStride)
{
    if (!y || !dstY || height < 1)
        return;
    // Separate pointers and strides let U and V lie anywhere, with no assumption that one follows
    // the other.
    planar420ToNv12(y, yStride, {u, v, uStride, vStride, 1}, dstY, dstUV, dstYStride,
                    dstUVStride, width, height);
}

void I420ToNV12(unsigned char* y, unsigned char* chroma, unsigned char* dstY,
                unsigned char* dstUV, int width, int height, int yStride, int chromaStride,
                int dstYStride, int dstUVStride)
{
    if (!y || !dstY || height < 1)
        return;
    // Here the base is U and the second plane V, opposite to the YV12 functions. Both planes share
    // chromaStride.
    const ChromaPlanes planes{chroma, secondChromaPlane(chroma, height, chromaStride),
                              chromaStride, chromaStride, 1};
    planar420ToNv12(y, yStride, planes, dstY, dstUV, dstYStride, dstUVStride, width, height);
}

void I420ToYUY2(unsigned char* y, unsigned char* u, unsigned char* v, unsigned char* dst,
                int width, int height, int yStride, int uStride, int vStride, int dstStride)
{
    if (!y || !dst || height < 1)
        return;
    // Step 1 marks separate planes; U and V may have different strides.
    planar420ToYuy2(y, yStride, {u, v, uStride, vStride, 1}, dst, dstStride, width, height);
}

void I420ToYUY2(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                int height, int yStride, int chromaStride, int dstStride)
{
    if (!y || !dst || height < 1)
        return;
    // U is the base and V follows after height / 2 chroma rows, so a buffer that reserves a
    // rounded-up number of rows for an odd height needs the overload with separate pointers.
    const ChromaPlanes planes{chroma, secondChromaPlane(chroma, height, chromaStride),
                              chromaStride, chromaStride, 1};
    planar420ToYuy2(y, yStride, planes, dst, dstStride, width, height);
}

void I420FullToLimited(unsigned char* src, unsigned char* dst, int height, int strideY,
                       int strideU, int strideV, int offsetY, int offsetU, int offsetV)
{
    if (!src || !dst)
        return;
    // The sign of the height is dropped; a negative one neither flips the picture nor stops the
    // conversion.
    const int rows = std::abs(height);
    // Rounds up, so 5 luma rows cover 3 chroma rows, whereas the repacking functions above handle
    // 2.
    const int chromaRows = (rows + 1) / 2;
    // 219/256 and 224/256 with the bias that maps 0 to 16 and keeps 128 in the middle.
    rescaleRows(src + offsetY, dst + offsetY, rows, strideY, 219, 4315);
    // The offsets apply to both buffers, so src and dst must share one layout. For chroma, 0 gives
    // 4320 >> 8 = 16, 128 gives 32992 >> 8 = 128 and 255 gives 61440 >> 8 = 240; for luma, 255
    // gives 60160 >> 8 = 235.
    rescaleRows(src + offsetU, dst + offsetU, chromaRows, strideU, 224, 4320);
    rescaleRows(src + offsetV, dst + offsetV, chromaRows, strideV, 224, 4320);
}
