/*
 * Converts packed 8-bit RGB frames to NV12 or I420 with integer arithmetic, two rows at a time.
 * plan() decides whether a pair of formats is supported and works out the fixed-point coefficients
 * once; convert() then walks the frame and gives each row pair to rowPair(), which writes two rows
 * of luma and one of chroma. The SSSE3 path takes sixteen pixels a step and leaves the rest of the
 * row to the scalar functions. Both paths use the same weights, rounding and clamping, so a change
 * to one has to be made in the other or a seam appears where they meet.
 */
#include "platform/KivRgbToYuv.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KIV_RGB_TO_YUV_SSSE3 1
#endif

namespace {

// Luma in 14-bit fixed point; chroma sums eight weighted pixels (two rows, taps 1 2 1 or 2 2),
// so it is taken down by three more bits.
constexpr int kLumaShift = 14;
constexpr int kChromaShift = kLumaShift + 3;
constexpr double kOne = 1 << kLumaShift;

bool packedRgb(const GstVideoInfo& info)
{
    const GstVideoFormatInfo* format = info.finfo;
    // The conversion reads four bytes a pixel with one byte a channel, which also rules out packed
    // 10-bit formats. The scale factors assume input from 0 to 255, so limited-range RGB is
    // refused.
    return GST_VIDEO_FORMAT_INFO_IS_RGB(format) && GST_VIDEO_FORMAT_INFO_N_PLANES(format) == 1
        && GST_VIDEO_FORMAT_INFO_PSTRIDE(format, 0) == 4 && GST_VIDEO_FORMAT_INFO_DEPTH(format, 0) == 8
        && info.colorimetry.range != GST_VIDEO_COLOR_RANGE_16_235;
}

bool sameFrames(const GstVideoInfo& in, const GstVideoInfo& out)
{
    // Nothing here scales, and chroma is averaged over two neighbouring rows, which in an
    // interlaced frame would belong to different fields.
    return in.width == out.width && in.height == out.height && !GST_VIDEO_INFO_IS_INTERLACED(&in)
        && !GST_VIDEO_INFO_IS_INTERLACED(&out) && in.width > 0 && in.height > 0;
}

gint16 fixed(double value)
{
    // 0.5 becomes 8192. The coefficients stay below 1 in size, so they fit the signed 16 bits that
    // the vector multiply takes.
    return gint16(std::lround(value * kOne));
}

// The row of bytes of one plane.
const guint8* row(const GstVideoFrame& frame, int plane, int y)
{
    return static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, plane))
        + gsize(y) * GST_VIDEO_FRAME_PLANE_STRIDE(&frame, plane);
}

guint8* row(GstVideoFrame& frame, int plane, int y)
{
    return static_cast<guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, plane))
        + gsize(y) * GST_VIDEO_FRAME_PLANE_STRIDE(&frame, plane);
}

guint8 clampByte(int value)
{
    return guint8(std::clamp(value, 0, 255));
}

int dot(const gint16 (&coefficients)[4], const int (&pixel)[4])
{
    return coefficients[0] * pixel[0] + coefficients[1] * pixel[1] + coefficients[2] * pixel[2]
        + coefficients[3] * pixel[3];
}

// One row pair's output, the rows of luma and the row of chroma.
struct RowPair {
    const guint8* top;
    // The same row as top when the frame's last row has no partner; the luma pointers are then
    // equal too.
    const guint8* bottom;
    guint8* lumaTop;
    guint8* lumaBottom;
    guint8* blue; // NV12: the interleaved row
    // Null for NV12, whose red samples go into the blue row.
    guint8* red;
    int width;
};

void lumaRow(const KivRgbToYuv::Plan& plan, const guint8* source, guint8* luma, int from, int width)
{
    for (int x = from; x < width; ++x) {
        const guint8* p = source + 4 * x;
        const int pixel[4] = {p[0], p[1], p[2], p[3]};
        // White in limited-range BT.601: the weights 4207, 8260 and 1604 add up to 14071, times
        // 255 is 3588105, plus the offset 270336 is 3858441, and shifted down by 14 that gives
        // 235. Black leaves the offset alone, which gives 16.
        luma[x] = clampByte((dot(plan.luma, pixel) + plan.lumaOffset) >> kLumaShift);
    }
}

// The two rows' sum at column x, the column held inside the row.
void columnSum(const RowPair& rows, int x, int (&sum)[4])
{
    x = std::clamp(x, 0, rows.width - 1);
    for (int c = 0; c < 4; ++c)
        sum[c] = rows.top[4 * x + c] + rows.bottom[4 * x + c];
}

void chromaRow(const KivRgbToYuv::Plan& plan, const RowPair& rows, int from)
{
    // An odd width rounds up: five pixels give three samples, and the last one, at column 4, takes
    // its own column again as its right neighbour.
    const int samples = (rows.width + 1) / 2;
    for (int i = from; i < samples; ++i) {
        const int x = 2 * i;
        int left[4], centre[4], right[4], weighted[4];
        columnSum(rows, x - 1, left);
        columnSum(rows, x, centre);
        columnSum(rows, x + 1, right);
        // Both forms add up to eight pixels' weight, four columns' worth over two rows, which is
        // what the chroma shift takes out again.
        for (int c = 0; c < 4; ++c)
            weighted[c] = plan.cosited ? left[c] + 2 * centre[c] + right[c] : 2 * (centre[c] + right[c]);
        // Pure blue in limited-range BT.601: the weighted byte is 8 * 255 = 2040, times 7196 is
        // 14679840, plus the offset 16842752 is 31522592, and shifted down by 17 that gives 240.
        const guint8 blue = clampByte((dot(plan.blue, weighted) + plan.chromaOffset) >> kChromaShift);
        const guint8 red = clampByte((dot(plan.red, weighted) + plan.chromaOffset) >> kChromaShift);
        if (plan.interleaved) {
            rows.blue[2 * i] = blue;
            rows.blue[2 * i + 1] = red;
        } else {
            rows.blue[i] = blue;
            rows.red[i] = red;
        }
    }
}

#ifdef KIV_RGB_TO_YUV_SSSE3

// Sixteen pixels a step: four vectors of four pixels per row.
constexpr int kStep = 16;

__attribute__((target("ssse3"))) __m128i coefficients(const gint16 (&c)[4])
{
    // The four weights stand twice because one vector holds two pixels of four 16-bit channels.
    return _mm_setr_epi16(c[0], c[1], c[2], c[3], c[0], c[1], c[2], c[3]);
}

// Four pixels' weighted sums, one 32-bit lane each.
__attribute__((target("ssse3"))) __m128i dot4(__m128i pixels, __m128i weights)
{
    const __m128i zero = _mm_setzero_si128();
    // The bytes are widened to 16 bits, then multiplied and added in neighbouring pairs, which
    // leaves two partial sums a pixel; the horizontal add below joins them in pixel order.
    const __m128i low = _mm_madd_epi16(_mm_unpacklo_epi8(pixels, zero), weights);
    const __m128i high = _mm_madd_epi16(_mm_unpackhi_epi8(pixels, zero), weights);
    return _mm_hadd_epi32(low, high);
}

__attribute__((target("ssse3"))) __m128i lumaStep(const guint8* source, __m128i weights, __m128i offset)
{
    __m128i luma[4];
    for (int k = 0; k < 4; ++k) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 16 * k));
        luma[k] = _mm_srai_epi32(_mm_add_epi32(dot4(pixels, weights), offset), kLumaShift);
    }
    // The packs keep the pixel order and saturate, the last one to 0..255, so they do the work of
    // clampByte() in the scalar path.
    return _mm_packus_epi16(_mm_packs_epi32(luma[0], luma[1]), _mm_packs_epi32(luma[2], luma[3]));
}

// Two pixels' column sums, 16 bits a channel: the even pixel in the low half, the odd one above.
struct Pairs {
    __m128i pair[8];
};

__attribute__((target("ssse3"))) Pairs columnPairs(const guint8* top, const guint8* bottom)
{
    const __m128i zero = _mm_setzero_si128();
    Pairs sums;
    for (int k = 0; k < 4; ++k) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 16 * k));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 16 * k));
        // A column sum is at most 510 and a weighted one at most 2040, so 16 signed bits hold
        // both.
        sums.pair[2 * k] = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        sums.pair[2 * k + 1] = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
    }
    return sums;
}

// Four chroma samples of one kind from the weighted pairs, one 32-bit lane each.
__attribute__((target("ssse3"))) __m128i chroma4(const __m128i* weighted, __m128i weights, __m128i offset)
{
    // Each weighted vector holds two columns that belong to one sample. The first horizontal add
    // completes the columns' products, the second joins the two columns, which leaves one sum a
    // sample.
    const __m128i first = _mm_hadd_epi32(_mm_madd_epi16(weighted[0], weights), _mm_madd_epi16(weighted[1], weights));
    const __m128i second = _mm_hadd_epi32(_mm_madd_epi16(weighted[2], weights), _mm_madd_epi16(weighted[3], weights));
    return _mm_srai_epi32(_mm_add_epi32(_mm_hadd_epi32(first, second), offset), kChromaShift);
}

__attribute__((target("ssse3"))) void rowPairSsse3(const KivRgbToYuv::Plan& plan, const RowPair& rows)
{
    const __m128i luma = coefficients(plan.luma);
    const __m128i blue = coefficients(plan.blue);
    const __m128i red = coefficients(plan.red);
    const __m128i lumaOffset = _mm_set1_epi32(plan.lumaOffset);
    const __m128i chromaOffset = _mm_set1_epi32(plan.chromaOffset);
    const int steps = rows.width / kStep;
    // Lives outside the loop because the first sample of a step needs the last column of the step
    // before it as its left neighbour.
    __m128i previous = _mm_setzero_si128();
    for (int s = 0; s < steps; ++s) {
        const int x = s * kStep;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.lumaTop + x), lumaStep(rows.top + 4 * x, luma, lumaOffset));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.lumaBottom + x),
                         lumaStep(rows.bottom + 4 * x, luma, lumaOffset));
        const Pairs sums = columnPairs(rows.top + 4 * x, rows.bottom + 4 * x);
        // The row's first sample takes its own column for the one left of it.
        if (s == 0)
            previous = _mm_slli_si128(sums.pair[0], 8);
        __m128i weighted[8];
        for (int j = 0; j < 8; ++j) {
            // Co-sited: the left pixel, the sample's own twice and the right one (lows plus highs).
            weighted[j] = plan.cosited ? _mm_add_epi16(sums.pair[j], _mm_alignr_epi8(sums.pair[j], previous, 8))
                                       : _mm_slli_epi16(sums.pair[j], 1);
            // The next sample takes its left neighbour from the upper half of this pair, so the
            // unweighted sums are kept.
            previous = sums.pair[j];
        }
        const __m128i blueLow = chroma4(weighted, blue, chromaOffset);
        const __m128i blueHigh = chroma4(weighted + 4, blue, chromaOffset);
        const __m128i redLow = chroma4(weighted, red, chromaOffset);
        const __m128i redHigh = chroma4(weighted + 4, red, chromaOffset);
        if (plan.interleaved) {
            // Blue and red lanes are interleaved before packing, giving the byte order blue, red,
            // blue, red that NV12 stores; eight samples fill sixteen bytes.
            const __m128i low = _mm_packs_epi32(_mm_unpacklo_epi32(blueLow, redLow), _mm_unpackhi_epi32(blueLow, redLow));
            const __m128i high =
                _mm_packs_epi32(_mm_unpacklo_epi32(blueHigh, redHigh), _mm_unpackhi_epi32(blueHigh, redHigh));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.blue + x), _mm_packus_epi16(low, high));
        } else {
            // Eight samples fill only half a vector, so the other half is padding and just the low
            // eight bytes are stored.
            const __m128i blues = _mm_packus_epi16(_mm_packs_epi32(blueLow, blueHigh), _mm_setzero_si128());
            const __m128i reds = _mm_packus_epi16(_mm_packs_epi32(redLow, redHigh), _mm_setzero_si128());
            _mm_storel_epi64(reinterpret_cast<__m128i*>(rows.blue + x / 2), blues);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(rows.red + x / 2), reds);
        }
    }
    // The rest of the row, and a last sample whose right neighbour lies past the steps.
    const int done = steps * kStep;
    // A row narrower than sixteen pixels makes no step and is done here entirely. At a width of
    // 20, pixels 16 to 19 and chroma samples 8 and 9 are left.
    lumaRow(plan, rows.top, rows.lumaTop, done, rows.width);
    lumaRow(plan, rows.bottom, rows.lumaBottom, done, rows.width);
    chromaRow(plan, rows, done / 2);
}

#endif

void rowPair(const KivRgbToYuv::Plan& plan, const RowPair& rows, KivRgbToYuv::Kernel kernel)
{
#ifdef KIV_RGB_TO_YUV_SSSE3
    // Needs a processor with SSSE3; plan() gives no plan without it, so a plan that came from
    // there meets this condition.
    if (kernel == KivRgbToYuv::Kernel::Best) {
        rowPairSsse3(plan, rows);
        return;
    }
#else
    (void)kernel;
#endif
    lumaRow(plan, rows.top, rows.lumaTop, 0, rows.width);
    lumaRow(plan, rows.bottom, rows.lumaBottom, 0, rows.width);
    chromaRow(plan, rows, 0);
}

} // namespace

bool KivRgbToYuv::available()
{
#ifdef KIV_RGB_TO_YUV_SSSE3
    static const bool supported = __builtin_cpu_supports("ssse3");
    return supported;
#else
    return false;
#endif
}

std::optional<KivRgbToYuv::Plan> KivRgbToYuv::plan(const GstVideoInfo& in, const GstVideoInfo& out)
{
    const GstVideoFormat format = GST_VIDEO_INFO_FORMAT(&out);
    // Without SSSE3 there is no plan at all, even though the scalar functions could do the work.
    if (!available() || (format != GST_VIDEO_FORMAT_NV12 && format != GST_VIDEO_FORMAT_I420) || !packedRgb(in)
        || !sameFrames(in, out))
        return std::nullopt;
    // Chroma centred vertically, co-sited or centred horizontally.
    const auto site = out.chroma_site;
    // An unknown site is treated as centred; sites with another vertical position are refused,
    // because the two rows are weighted equally.
    const bool cosited = site == GST_VIDEO_CHROMA_SITE_MPEG2;
    if (!cosited && site != GST_VIDEO_CHROMA_SITE_JPEG && site != GST_VIDEO_CHROMA_SITE_UNKNOWN)
        return std::nullopt;
    gdouble kr = 0, kb = 0;
    // Fails for a matrix that has no luma weights, such as the RGB identity.
    if (!gst_video_color_matrix_get_Kr_Kb(out.colorimetry.matrix, &kr, &kb))
        return std::nullopt;
    gint offset[GST_VIDEO_MAX_COMPONENTS], scale[GST_VIDEO_MAX_COMPONENTS];
    gst_video_color_range_offsets(out.colorimetry.range, out.finfo, offset, scale);
    const double kg = 1.0 - kr - kb;
    // Limited-range 8-bit output scales luma by 219/255 and chroma by 224/255; full range leaves
    // both at 1.
    const double lumaScale = scale[0] / 255.0;
    const double chromaScale = scale[1] / 255.0;
    // Per channel: red, green, blue.
    const std::array<double, 3> luma{kr * lumaScale, kg * lumaScale, kb * lumaScale};
    const std::array<double, 3> blue{-kr / (2 * (1 - kb)) * chromaScale, -kg / (2 * (1 - kb)) * chromaScale,
                                     0.5 * chromaScale};
    const std::array<double, 3> red{0.5 * chromaScale, -kg / (2 * (1 - kr)) * chromaScale,
                                    -kb / (2 * (1 - kr)) * chromaScale};
    // Starts at zero, and the loop fills three of the four byte positions: the weight of the alpha
    // or padding byte stays 0.
    Plan plan{};
    for (int channel = 0; channel < 3; ++channel) {
        // The weights are stored in memory order, so the kernels need not know the format: for
        // BGRx red goes to index 2, green to 1 and blue to 0.
        const int at = GST_VIDEO_FORMAT_INFO_POFFSET(in.finfo, channel);
        plan.luma[at] = fixed(luma[channel]);
        plan.blue[at] = fixed(blue[channel]);
        plan.red[at] = fixed(red[channel]);
    }
    // The added half makes the later shift round to nearest instead of down: for an offset of 16
    // this is 262144 + 8192 = 270336.
    plan.lumaOffset = (offset[0] << kLumaShift) + (1 << (kLumaShift - 1));
    // The chroma offset of 128 is scaled by the larger shift, because the weighted pixels carry
    // eight times the weight: 16777216 + 65536 = 16842752.
    plan.chromaOffset = (offset[1] << kChromaShift) + (1 << (kChromaShift - 1));
    plan.cosited = cosited;
    plan.interleaved = format == GST_VIDEO_FORMAT_NV12;
    return plan;
}

void KivRgbToYuv::convert(const Plan& plan, const GstVideoFrame& in, GstVideoFrame& out, Kernel kernel)
{
    const int width = GST_VIDEO_FRAME_WIDTH(&in);
    const int height = GST_VIDEO_FRAME_HEIGHT(&in);
    // Five rows make the pairs 0 and 1, 2 and 3, 4 and 4, which write chroma rows 0, 1 and 2.
    for (int y = 0; y < height; y += 2) {
        // A last row of its own pairs with itself.
        const int below = std::min(y + 1, height - 1);
        RowPair rows{row(in, 0, y), row(in, 0, below), row(out, 0, y), row(out, 0, below),
                     row(out, 1, y / 2), plan.interleaved ? nullptr : row(out, 2, y / 2), width};
        rowPair(plan, rows, kernel);
    }
}
