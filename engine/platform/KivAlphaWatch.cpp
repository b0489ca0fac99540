/*
 * Finds out whether frames with an alpha channel are in fact opaque and, if so, describes them in
 * a format without alpha. New caps go through describe, which starts a watch; each frame then goes
 * through capsBefore, which may call for a caps change, and through relabel, which makes the
 * frame's metadata agree. The three share mSentOpaque, so relabel has to follow capsBefore for the
 * same frame.
 */
#include "platform/KivAlphaWatch.h"

namespace {

const struct {
    GstVideoFormat withAlpha;
    GstVideoFormat opaque;
} kTwins[] = {
    {GST_VIDEO_FORMAT_BGRA, GST_VIDEO_FORMAT_BGRx},
    {GST_VIDEO_FORMAT_RGBA, GST_VIDEO_FORMAT_RGBx},
    {GST_VIDEO_FORMAT_ARGB, GST_VIDEO_FORMAT_xRGB},
    {GST_VIDEO_FORMAT_ABGR, GST_VIDEO_FORMAT_xBGR},
};

bool sameMemory(GstBuffer* a, GstBuffer* b)
{
    // Compares the memory, not the buffers, since a shallow copy is a new buffer over the same
    // pixels. Buffers of several memories count as different and are scanned again.
    return a && b && gst_buffer_n_memory(a) == 1 && gst_buffer_n_memory(b) == 1
           && gst_buffer_peek_memory(a, 0) == gst_buffer_peek_memory(b, 0);
}

} // namespace

KivAlphaWatch::~KivAlphaWatch()
{
    forget();
}

void KivAlphaWatch::forget()
{
    gst_clear_caps(&mGiven);
    gst_clear_caps(&mOpaque);
    gst_clear_buffer(&mChecked);
    mSentOpaque = false;
}

GstVideoFormat KivAlphaWatch::opaqueTwin(GstVideoFormat format)
{
    for (const auto& twin : kTwins) {
        if (twin.withAlpha == format)
            return twin.opaque;
    }
    return GST_VIDEO_FORMAT_UNKNOWN;
}

bool KivAlphaWatch::allOpaque(GstBuffer* frame, const GstVideoInfo& info)
{
    GstVideoFrame mapped;
    if (!gst_video_frame_map(&mapped, &info, frame, GST_MAP_READ))
        return false;
    // The position of alpha within the four-byte pixel: 3 for BGRA and RGBA, 0 for ARGB and ABGR.
    // The scan stops at the first value other than 0xff.
    const guint alpha = GST_VIDEO_INFO_COMP_POFFSET(&info, GST_VIDEO_COMP_A);
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, 0);
    const auto* rows = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&mapped, 0));
    bool opaque = true;
    for (int y = 0; y < GST_VIDEO_INFO_HEIGHT(&info) && opaque; ++y) {
        const guint8* pixel = rows + gsize(y) * gsize(stride) + alpha;
        for (int x = 0; x < GST_VIDEO_INFO_WIDTH(&info) && opaque; ++x, pixel += 4)
            opaque = *pixel == 0xff;
    }
    gst_video_frame_unmap(&mapped);
    return opaque;
}

GstCaps* KivAlphaWatch::describe(GstCaps* given)
{
    if (!mGiven || !given || !gst_caps_is_equal(given, mGiven))
        watch(given);
    return gst_caps_ref(mSentOpaque ? mOpaque : given);
}

void KivAlphaWatch::watch(const GstCaps* caps)
{
    forget();
    GstVideoInfo info;
    if (!caps || !gst_video_info_from_caps(&info, caps))
        return;
    const GstVideoFormat twin = opaqueTwin(GST_VIDEO_INFO_FORMAT(&info));
    if (twin == GST_VIDEO_FORMAT_UNKNOWN)
        return;
    mInfo = info;
    mTwin = twin;
    mGiven = gst_caps_copy(caps);
    mOpaque = gst_caps_copy(caps);
    gst_caps_set_simple(mOpaque, "format", G_TYPE_STRING, gst_video_format_to_string(twin), nullptr);
}

GstCaps* KivAlphaWatch::capsBefore(GstBuffer* frame)
{
    if (!mGiven || !frame || sameMemory(frame, mChecked))
        return nullptr;
    // Holding a reference keeps the memory from being freed and its address reused by a new frame,
    // which sameMemory would mistake for the old one.
    gst_buffer_replace(&mChecked, frame);
    const bool opaque = allOpaque(frame, mInfo);
    if (opaque == mSentOpaque)
        return nullptr;
    mSentOpaque = opaque;
    return gst_caps_ref(opaque ? mOpaque : mGiven);
}

GstBuffer* KivAlphaWatch::relabel(GstBuffer* frame) const
{
    const GstVideoMeta* meta = mSentOpaque && frame ? gst_buffer_get_video_meta(frame) : nullptr;
    if (!meta || meta->format == mTwin)
        return frame;
    // A shallow copy where the frame is shared: the pixels stay where they are.
    frame = gst_buffer_make_writable(frame);
    // The metadata is fetched again because the writable frame may be a copy with metadata of its
    // own.
    if (GstVideoMeta* own = gst_buffer_get_video_meta(frame))
        own->format = mTwin;
    return frame;
}
