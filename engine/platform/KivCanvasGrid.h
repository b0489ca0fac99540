#pragma once

#include <gst/video/video.h>

// The grid over a canvas, drawn into the mixed frame: its "uniforms" structure ("enable", "width",
// "height", "h_grid_number", "v_grid_number", "line_width", "color_r/g/b") read as the canvas
// shader reads it, lines where the texture coordinate modulo the spacing is below the line width.
namespace KivCanvasGrid {

struct Settings {
    float columns = 6.0f; // spacing divisor along x
    float rows = 4.0f;    // spacing divisor along y
    float lineWidth = 0.002f;
    guint8 red = 255;
    guint8 green = 255;
    guint8 blue = 255;
};

// False when the structure is missing, switched off or unusable.
bool read(const GstStructure* uniforms, Settings& settings);
// Frames of eight-bit RGB or YUV components, packed or planar; false for any other layout.
bool draw(GstVideoFrame* frame, const Settings& settings);

} // namespace KivCanvasGrid
