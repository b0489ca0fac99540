/*
 * Fills in the Monitor and Image records and checks whether a monitor chosen earlier still fits
 * the current display layout. An Image only points at its pixels, so they must outlive it.
 */
#include "ScreenCapture.h"

#include <cstring>
#include <numeric>

namespace SL::Screen_Capture {

Monitor CreateMonitor(int index, int id, int height, int width, int offsetx, int offsety,
                      const char* name, float scaling)
{
    return CreateMonitor(index, id, INT_MAX, height, width, offsetx, offsety, name, scaling);
}

Monitor CreateMonitor(int index, int id, int adapter, int height, int width, int offsetx,
                      int offsety, const char* name, float scaling)
{
    Monitor monitor;
    monitor.Index = index;
    monitor.Id = id;
    monitor.AdapterIndex = adapter;
    monitor.Height = monitor.FullHeight = height;
    monitor.Width = monitor.FullWidth = width;
    monitor.OffsetX = monitor.FullOffsetX = offsetx;
    monitor.OffsetY = monitor.FullOffsetY = offsety;
    std::strncpy(monitor.Name, name ? name : "", sizeof(monitor.Name) - 1);
    monitor.Scaling = scaling;
    return monitor;
}

Image CreateImage(const PixelRect& rect, int rowStride, const unsigned char* data)
{
    Image image;
    image.Bounds = rect;
    image.BytesPerRow = rowStride;
    // At 4 bytes per pixel, a 100-pixel-wide image is contiguous with a stride of 400 but not with
    // 448, where each row ends in padding.
    image.IsContiguous = rowStride == Width(rect) * 4;
    image.Data = data;
    return image;
}

bool isMonitorInLayout(const std::vector<Monitor>& monitors, const Monitor& monitor)
{
    // The widths are added up as if the displays stood side by side: two of 1920 give 3840, so a
    // monitor at offset 1920 still fits, but one at 3840 doesn't.
    const int layoutWidth =
        std::accumulate(monitors.begin(), monitors.end(), 0,
                        [](int sum, const Monitor& m) { return sum + m.Width; });
    bool known = false;
    for (const Monitor& current : monitors)
        known = known || current.Id == monitor.Id;
    // The range check must come before the lookup by Index below; it also covers an empty list.
    if (!known || monitor.Index < 0 || monitor.Index >= int(monitors.size()))
        return false;
    const Monitor& current = monitors[monitor.Index];
    if (current.Height < monitor.Height || layoutWidth < monitor.OffsetX + monitor.Width
        || monitor.Width > current.Width)
        return false;
    // A narrowed monitor is a sub-area of its display: its offsets may be anywhere inside it.
    if (monitor.Height != current.Height || monitor.Width != current.Width)
        return true;
    // A monitor of full size has to be at exactly the same place, so a display that has moved no
    // longer matches.
    return monitor.OffsetX == current.OffsetX && monitor.OffsetY == current.OffsetY;
}

} // namespace SL::Screen_Capture
