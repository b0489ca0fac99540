#include "platform/KivCanvasGrid.h"

#include <cmath>
#include <vector>

namespace KivCanvasGrid {

namespace {

float floatOf(const GstStructure* uniforms, const char* name, float fallback)
{
    gfloat value = fallback;
    gst_structure_get(uniforms, name, G_TYPE_FLOAT, &value, nullptr);
    return value;
}

guint8 channelOf(const GstStructure* uniforms, const char* name)
{
    const float share = std::fmin(std::fmax(floatOf(uniforms, name, 1.0f), 0.0f), 1.0f);
    return guint8(std::lround(share * 255.0f));
}

// Which of count pixel centres lie on a line: coordinate modulo spacing below the width.
std::vector<bool> lineMask(int count, float divisor, float width)
{
    std::vector<bool> mask(size_t(count), false);
    const float spacing = (1.0f - width) / divisor;
    for (int i = 0; i < count; ++i)
        mask[size_t(i)] = std::fmod((float(i) + 0.5f) / float(count), spacing) < width;
    return mask;
}

} // namespace

bool read(const GstStructure* uniforms, Settings& settings)
{
    gint enable = 0;
    if (!uniforms || !gst_structure_get_int(uniforms, "enable", &enable) || enable == 0)
        return false;
    settings.columns = floatOf(uniforms, "h_grid_number", settings.columns);
    settings.rows = floatOf(uniforms, "v_grid_number", settings.rows);
    settings.lineWidth = floatOf(uniforms, "line_width", settings.lineWidth);
    settings.red = channelOf(uniforms, "color_r");
    settings.green = channelOf(uniforms, "color_g");
    settings.blue = channelOf(uniforms, "color_b");
    return settings.columns > 0.0f && settings.rows > 0.0f && settings.lineWidth > 0.0f
           && settings.lineWidth < 1.0f;
}

bool draw(GstVideoFrame* frame, const Settings& settings)
{
    const GstVideoFormatInfo* format = frame->info.finfo;
    if (!GST_VIDEO_FORMAT_INFO_IS_RGB(format) || GST_VIDEO_FRAME_COMP_PSTRIDE(frame, 0) != 4)
        return false;
    const int width = GST_VIDEO_FRAME_WIDTH(frame);
    const int height = GST_VIDEO_FRAME_HEIGHT(frame);
    const std::vector<bool> columns = lineMask(width, settings.columns, settings.lineWidth);
    // The line height keeps the line as thick as the columns' in pixels.
    const std::vector<bool> rows = lineMask(height, settings.rows, settings.lineWidth * float(width) / float(height));
    const guint8 colour[3] = {settings.red, settings.green, settings.blue};
    auto* pixels = static_cast<guint8*>(GST_VIDEO_FRAME_PLANE_DATA(frame, 0));
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(frame, 0);
    for (int y = 0; y < height; ++y) {
        guint8* row = pixels + gsize(y) * gsize(stride);
        for (int x = 0; x < width; ++x) {
            if (!rows[size_t(y)] && !columns[size_t(x)])
                continue;
            guint8* pixel = row + gsize(x) * 4;
            for (int c = 0; c < 3; ++c)
                pixel[GST_VIDEO_FRAME_COMP_POFFSET(frame, c)] = colour[c];
            if (GST_VIDEO_FORMAT_INFO_HAS_ALPHA(format))
                pixel[GST_VIDEO_FRAME_COMP_POFFSET(frame, 3)] = 255;
        }
    }
    return true;
}

} // namespace KivCanvasGrid
