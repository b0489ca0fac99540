#pragma once

#include <gst/video/video.h>

#include <optional>

// The conversion of a canvas mixed in a packed 8-bit RGB format (a screen's BGRx, say) into the
// 4:2:0 format the encoders take, in one pass over the picture: each row pair gives its two rows
// of luma and its row of chroma at once. The general converter takes the same frame through four
// passes (unpack, matrix, chroma resampling, pack) and costs about twice as much at 1080p.
//
// The result is the general converter's within its rounding (a level of luma, two of chroma): the
// output's matrix and range, its chroma siting (co-sited or centred horizontally, centred
// vertically), no dithering, the input's alpha dropped. A co-sited row's last chroma sample of an
// even width takes in the row's last column, which the general converter leaves out.
namespace KivRgbToYuv {

// Coefficients of one conversion, in fixed point, placed at the input's byte positions.
struct Plan {
    gint16 luma[4];
    gint16 blue[4];
    gint16 red[4];
    gint32 lumaOffset;
    gint32 chromaOffset;
    bool cosited;
    bool interleaved; // NV12, else I420
};

// Whether this processor has the vector kernel. Without it the plain loops cost more than the
// general converter, which then does every pass.
bool available();

// Whether the path is built for this pair on this processor (then its plan); otherwise the
// general converter is the one to use.
std::optional<Plan> plan(const GstVideoInfo& in, const GstVideoInfo& out);

enum class Kernel { Best, Portable };

// Both frames mapped, of the pair the plan was made for. Portable runs the plain loops only (the
// vector kernel's reference); both kernels give the same bytes.
void convert(const Plan& plan, const GstVideoFrame& in, GstVideoFrame& out, Kernel kernel = Kernel::Best);

} // namespace KivRgbToYuv
