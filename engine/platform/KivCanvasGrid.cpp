/*
 * Draws evenly spaced lines over a mapped video frame. read turns a GstStructure into Settings and
 * tells whether there is a grid to draw; draw then works out which pixel columns and rows lie on a
 * line and overwrites those samples in each component. read accepts only positive divisors and a
 * line width between 0 and 1, and draw does not check them again, so Settings should come through
 * read. Nothing is kept between calls.
 */
#include "platform/KivCanvasGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace KivCanvasGrid {

namespace {

float floatOf(const GstStructure* uniforms, const char* name, float fallback)
{
    // A missing field, or one of another type such as a double, leaves value untouched, so the
    // fallback is returned.
    gfloat value = fallback;
    gst_structure_get(uniforms, name, G_TYPE_FLOAT, &value, nullptr);
    return value;
}

guint8 channelOf(const GstStructure* uniforms, const char* name)
{
    // fmax and fmin also turn a NaN into 0. An absent channel counts as 1.0 and gives 255; 0.5
    // gives 127.5, which rounds to 128.
    const float share = std::fmin(std::fmax(floatOf(uniforms, name, 1.0f), 0.0f), 1.0f);
    return guint8(std::lround(share * 255.0f));
}

// Which of count pixel centres lie on a line: coordinate modulo spacing below the width.
std::vector<bool> lineMask(int count, float divisor, float width)
{
    std::vector<bool> mask(size_t(count), false);
    // Taking the width off first lets the last line end exactly at the far edge. With 1920 pixels,
    // divisor 6 and width 0.002 the spacing is 0.16633, or 319.36 pixels, and a line is 3.84
    // pixels wide: columns 0 to 3 are marked, then 319 to 322, and finally 1916 to 1919.
    const float spacing = (1.0f - width) / divisor;
    for (int i = 0; i < count; ++i)
        mask[size_t(i)] = std::fmod((float(i) + 0.5f) / float(count), spacing) < width;
    return mask;
}

} // namespace

bool read(const GstStructure* uniforms, Settings& settings)
{
    // Only an integer field switches the grid on; a boolean "enable" reads as missing.
    gint enable = 0;
    if (!uniforms || !gst_structure_get_int(uniforms, "enable", &enable) || enable == 0)
        return false;
    // Absent numbers keep what the caller put in settings, but absent colours become 255 whatever
    // it held. The fields are already overwritten when the range check below returns false.
    settings.columns = floatOf(uniforms, "h_grid_number", settings.columns);
    settings.rows = floatOf(uniforms, "v_grid_number", settings.rows);
    settings.lineWidth = floatOf(uniforms, "line_width", settings.lineWidth);
    settings.red = channelOf(uniforms, "color_r");
    settings.green = channelOf(uniforms, "color_g");
    settings.blue = channelOf(uniforms, "color_b");
    return settings.columns > 0.0f && settings.rows > 0.0f && settings.lineWidth > 0.0f
           && settings.lineWidth < 1.0f;
}

namespace {

// The line colour per component: as given for RGB, limited-range BT.601 for YUV.
void componentValues(const GstVideoFormatInfo* format, const Settings& settings, guint8 values[4])
{
    // Indexed by component, not by byte order: red is component 0 in BGRA too. The fourth is
    // alpha, so lines are opaque.
    values[3] = 255;
    if (GST_VIDEO_FORMAT_INFO_IS_RGB(format)) {
        values[0] = settings.red;
        values[1] = settings.green;
        values[2] = settings.blue;
        return;
    }
    const double r = settings.red, g = settings.green, b = settings.blue;
    // White (255, 255, 255) gives 16 + 219 = 235 for luma and 128 for both chroma values.
    values[0] = guint8(std::lround(16.0 + (65.481 * r + 128.553 * g + 24.966 * b) / 255.0));
    values[1] = guint8(std::lround(128.0 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255.0));
    values[2] = guint8(std::lround(128.0 + (112.0 * r - 93.786 * g - 18.214 * b) / 255.0));
}

// Eight-bit components only, packed or planar, RGB or YUV.
bool drawable(const GstVideoFormatInfo* format)
{
    if (!GST_VIDEO_FORMAT_INFO_IS_RGB(format) && !GST_VIDEO_FORMAT_INFO_IS_YUV(format))
        return false;
    // draw writes one whole byte per sample, which would corrupt 5-6-5 or ten-bit layouts.
    for (guint c = 0; c < GST_VIDEO_FORMAT_INFO_N_COMPONENTS(format); ++c) {
        if (GST_VIDEO_FORMAT_INFO_DEPTH(format, c) != 8)
            return false;
    }
    return GST_VIDEO_FORMAT_INFO_N_COMPONENTS(format) >= 3;
}

} // namespace

// The frame must be mapped for writing. A false return leaves it untouched.
bool draw(GstVideoFrame* frame, const Settings& settings)
{
    const GstVideoFormatInfo* format = frame->info.finfo;
    if (!drawable(format))
        return false;
    const int width = GST_VIDEO_FRAME_WIDTH(frame);
    const int height = GST_VIDEO_FRAME_HEIGHT(frame);
    const std::vector<bool> columns = lineMask(width, settings.columns, settings.lineWidth);
    // The line height keeps the line as thick as the columns' in pixels.
    const std::vector<bool> rows = lineMask(height, settings.rows, settings.lineWidth * float(width) / float(height));
    guint8 values[4];
    componentValues(format, settings, values);
    for (guint c = 0; c < GST_VIDEO_FORMAT_INFO_N_COMPONENTS(format); ++c) {
        // Subsampled components take the line where any of their canvas pixels lies on it.
        const int componentWidth = GST_VIDEO_FRAME_COMP_WIDTH(frame, c);
        const int componentHeight = GST_VIDEO_FRAME_COMP_HEIGHT(frame, c);
        // Maps a component's sample to a canvas column: NV12 chroma is 960 wide on a 1920 canvas,
        // so the step is 2 and sample 100 looks up column 200.
        const int stepX = std::max(1, width / std::max(1, componentWidth));
        const int stepY = std::max(1, height / std::max(1, componentHeight));
        auto* data = static_cast<guint8*>(GST_VIDEO_FRAME_COMP_DATA(frame, c));
        const int stride = GST_VIDEO_FRAME_COMP_STRIDE(frame, c);
        const int pixelStride = GST_VIDEO_FRAME_COMP_PSTRIDE(frame, c);
        for (int y = 0; y < componentHeight; ++y) {
            const bool onRow = rows[size_t(std::min(height - 1, y * stepY))];
            guint8* row = data + gsize(y) * gsize(stride);
            for (int x = 0; x < componentWidth; ++x) {
                // The pixel stride skips the other components sharing the plane: 4 bytes in BGRA,
                // 2 in NV12 chroma, 1 in a fully planar format.
                if (onRow || columns[size_t(std::min(width - 1, x * stepX))])
                    row[gsize(x) * gsize(pixelStride)] = values[std::min(c, 3u)];
            }
        }
    }
    return true;
}

} // namespace KivCanvasGrid
