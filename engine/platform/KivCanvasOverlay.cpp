/*
 * Turns one raw video frame into a GStreamer overlay rectangle, scaled to its place on a canvas
 * and cut down to its visible pixels. Caps, frame and place are stored separately, and a change to
 * one of them drops the cached rectangle. The costly conversion waits until rectangle() is called,
 * which then hands out references to the same result until the next change. Caps must come before
 * the frame, since new caps discard the frame held so far.
 */
#include "platform/KivCanvasOverlay.h"

#include <algorithm>
#include <cstring>

namespace {

// Edges are inclusive, so left 10 and right 19 span 10 pixels. A right edge of -1 means that no
// pixel is visible.
struct QRectBounds {
    int left;
    int top;
    int right;
    int bottom;
};

GST_DEBUG_CATEGORY_STATIC(kiv_canvas_overlay_debug);
#define GST_CAT_DEFAULT kiv_canvas_overlay_debug

void initDebug()
{
    // The once guard lets concurrent constructors register the category a single time; the value
    // given to g_once_init_leave must not be zero.
    static gsize once = 0;
    if (g_once_init_enter(&once)) {
        GST_DEBUG_CATEGORY_INIT(kiv_canvas_overlay_debug, "kivcanvasoverlay", 0, "canvas overlays");
        g_once_init_leave(&once, 1);
    }
}

// Same memory is the same picture; otherwise the bytes decide.
bool samePixels(GstBuffer* a, GstBuffer* b)
{
    if (!a || !b)
        return false;
    if (a == b)
        return true;
    if (gst_buffer_n_memory(a) == 1 && gst_buffer_n_memory(b) == 1
        && gst_buffer_peek_memory(a, 0) == gst_buffer_peek_memory(b, 0))
        return true;
    // Equal sizes are also what keeps the memcmp below inside both mappings, as it uses the length
    // of the first one only.
    if (gst_buffer_get_size(a) != gst_buffer_get_size(b))
        return false;
    GstMapInfo mapA;
    GstMapInfo mapB;
    if (!gst_buffer_map(a, &mapA, GST_MAP_READ))
        return false;
    if (!gst_buffer_map(b, &mapB, GST_MAP_READ)) {
        gst_buffer_unmap(a, &mapA);
        return false;
    }
    const bool same = std::memcmp(mapA.data, mapB.data, mapA.size) == 0;
    gst_buffer_unmap(b, &mapB);
    gst_buffer_unmap(a, &mapA);
    return same;
}

// The smallest rectangle holding every pixel that is not fully transparent, in a frame of the
// overlay format (alpha in byte 3 on little-endian machines, byte 0 otherwise).
QRectBounds visibleBounds(const GstVideoFrame* frame)
{
    const int width = GST_VIDEO_FRAME_WIDTH(frame);
    const int height = GST_VIDEO_FRAME_HEIGHT(frame);
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(frame, 0);
    const auto* pixels = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(frame, 0));
    const int alpha = G_BYTE_ORDER == G_LITTLE_ENDIAN ? 3 : 0;
    // Starts inverted so that the first visible pixel sets all four edges. A fully transparent
    // frame leaves right and bottom at -1.
    QRectBounds bounds{width, height, -1, -1};
    for (int y = 0; y < height; ++y) {
        const guint8* line = pixels + gsize(y) * gsize(stride);
        for (int x = 0; x < width; ++x) {
            if (!line[x * 4 + alpha])
                continue;
            bounds.left = std::min(bounds.left, x);
            bounds.right = std::max(bounds.right, x);
            bounds.top = std::min(bounds.top, y);
            // Rows are visited from top to bottom, so the latest visible row is the lowest one and
            // needs no max.
            bounds.bottom = y;
        }
    }
    return bounds;
}

// A copy of part of a frame of the overlay format, with its video meta.
GstBuffer* copyPart(const GstVideoFrame* frame, const QRectBounds& part)
{
    const int width = part.right - part.left + 1;
    const int height = part.bottom - part.top + 1;
    GstVideoInfo info;
    gst_video_info_set_format(&info, GST_VIDEO_OVERLAY_COMPOSITION_FORMAT_RGB, guint(width), guint(height));
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&info), nullptr);
    gst_buffer_add_video_meta_full(buffer, GST_VIDEO_FRAME_FLAG_NONE, GST_VIDEO_INFO_FORMAT(&info), guint(width),
                                   guint(height), GST_VIDEO_INFO_N_PLANES(&info), info.offset, info.stride);
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
        gst_buffer_unref(buffer);
        return nullptr;
    }
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(frame, 0);
    const auto* pixels = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(frame, 0));
    // Copies row by row because the source stride covers the whole frame and the target stride
    // only the part. With left 10, each row starts 40 bytes in, at 4 bytes per pixel.
    for (int y = 0; y < height; ++y)
        std::memcpy(map.data + gsize(y) * gsize(GST_VIDEO_INFO_PLANE_STRIDE(&info, 0)),
                    pixels + gsize(part.top + y) * gsize(stride) + gsize(part.left) * 4, gsize(width) * 4);
    gst_buffer_unmap(buffer, &map);
    return buffer;
}

} // namespace

KivCanvasOverlay::KivCanvasOverlay()
{
    initDebug();
    gst_video_info_init(&mInput);
}

KivCanvasOverlay::~KivCanvasOverlay()
{
    dropRectangle();
    gst_clear_buffer(&mFrame);
    gst_clear_buffer(&mSeen);
}

// Compares with the last frame that counted as new and remembers this one if it differs. It leaves
// the frame to be drawn alone, so setFrame is still needed. A null frame counts as new every time.
bool KivCanvasOverlay::isNewContent(GstBuffer* frame)
{
    if (samePixels(frame, mSeen))
        return false;
    gst_buffer_replace(&mSeen, frame);
    return true;
}

bool KivCanvasOverlay::setCaps(const GstCaps* caps)
{
    GstVideoInfo info;
    if (!caps || !gst_video_info_from_caps(&info, caps)) {
        GST_WARNING("the overlay's caps describe no raw video");
        return false;
    }
    // Repeated equal caps keep the frame and the built rectangle. Caps that fail to parse also
    // leave the earlier state untouched.
    if (mHasInput && gst_video_info_is_equal(&info, &mInput))
        return true;
    mInput = info;
    mHasInput = true;
    // Frames of the old caps are not read with the new ones.
    gst_clear_buffer(&mFrame);
    gst_clear_buffer(&mSeen);
    dropRectangle();
    return true;
}

void KivCanvasOverlay::setFrame(GstBuffer* frame)
{
    gst_buffer_replace(&mFrame, frame);
    dropRectangle();
}

// Position and alpha are part of the built rectangle, so even a plain move causes a new
// conversion. Unchanged values return early and keep the cache.
void KivCanvasOverlay::place(int x, int y, int width, int height, double alpha)
{
    if (x == mX && y == mY && width == mWidth && height == mHeight && alpha == mAlpha)
        return;
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
    mAlpha = alpha;
    dropRectangle();
}

// The caller owns the returned reference; null means there is nothing to draw.
GstVideoOverlayRectangle* KivCanvasOverlay::rectangle()
{
    if (!mBuilt)
        mRectangle = build();
    // Set even when build() gave null, so a transparent or unreadable frame is not converted again
    // on each call.
    mBuilt = true;
    return mRectangle ? gst_video_overlay_rectangle_ref(mRectangle) : nullptr;
}

void KivCanvasOverlay::dropRectangle()
{
    if (mRectangle)
        gst_video_overlay_rectangle_unref(mRectangle);
    mRectangle = nullptr;
    mBuilt = false;
}

// The input converted into the overlay format at the size of its place.
GstVideoOverlayRectangle* KivCanvasOverlay::build()
{
    if (!mHasInput || !mFrame || mAlpha <= 0.0)
        return nullptr;
    // A width or height of zero or less falls back to the input's own size, each on its own.
    const int width = mWidth > 0 ? mWidth : GST_VIDEO_INFO_WIDTH(&mInput);
    const int height = mHeight > 0 ? mHeight : GST_VIDEO_INFO_HEIGHT(&mInput);
    if (width <= 0 || height <= 0)
        return nullptr;
    GstVideoInfo output;
    gst_video_info_set_format(&output, GST_VIDEO_OVERLAY_COMPOSITION_FORMAT_RGB, guint(width), guint(height));
    // The converter changes format and size only.
    GST_VIDEO_INFO_FPS_N(&output) = GST_VIDEO_INFO_FPS_N(&mInput);
    GST_VIDEO_INFO_FPS_D(&output) = GST_VIDEO_INFO_FPS_D(&mInput);
    GstVideoFrame in;
    if (!gst_video_frame_map(&in, &mInput, mFrame, GST_MAP_READ)) {
        GST_WARNING("the overlay's frame cannot be read");
        return nullptr;
    }
    GstBuffer* pixels = gst_buffer_new_allocate(nullptr, GST_VIDEO_INFO_SIZE(&output), nullptr);
    gst_buffer_add_video_meta_full(pixels, GST_VIDEO_FRAME_FLAG_NONE, GST_VIDEO_INFO_FORMAT(&output),
                                   guint(width), guint(height), GST_VIDEO_INFO_N_PLANES(&output),
                                   output.offset, output.stride);
    GstVideoFrame out;
    if (!gst_video_frame_map(&out, &output, pixels, GST_MAP_WRITE)) {
        gst_video_frame_unmap(&in);
        gst_buffer_unref(pixels);
        return nullptr;
    }
    GstVideoConverter* converter = gst_video_converter_new(&mInput, &output, nullptr);
    if (converter) {
        gst_video_converter_frame(converter, &in, &out);
        gst_video_converter_free(converter);
    }
    gst_video_frame_unmap(&in);
    // Only the visible part is blended into each canvas frame: a text is mostly transparent.
    const QRectBounds visible = visibleBounds(&out);
    // The copy reads from the mapped output, so it must come before the unmap. The right edge
    // check keeps an empty area out of copyPart.
    GstBuffer* part = converter && visible.right >= 0 ? copyPart(&out, visible) : nullptr;
    gst_video_frame_unmap(&out);
    gst_buffer_unref(pixels);
    if (!converter)
        GST_WARNING("no conversion from the overlay's format");
    if (!part)
        return nullptr;
    // The cut-off margin is added back to the position: with mX 100 and 12 transparent columns on
    // the left, the part is placed at x 112.
    GstVideoOverlayRectangle* rectangle = gst_video_overlay_rectangle_new_raw(
        part, mX + visible.left, mY + visible.top, guint(visible.right - visible.left + 1),
        guint(visible.bottom - visible.top + 1), GST_VIDEO_OVERLAY_FORMAT_FLAG_NONE);
    // The rectangle holds its own reference to the pixels, so the local one is released here.
    gst_buffer_unref(part);
    if (mAlpha < 1.0)
        gst_video_overlay_rectangle_set_global_alpha(rectangle, float(mAlpha));
    GST_DEBUG("overlay built at %d,%d, %dx%d visible of %dx%d", mX + visible.left, mY + visible.top,
              visible.right - visible.left + 1, visible.bottom - visible.top + 1, width, height);
    return rectangle;
}
