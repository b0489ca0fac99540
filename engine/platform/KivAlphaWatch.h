#pragma once

#include <gst/video/video.h>

// Watches an input whose caps carry alpha for frames whose alpha is full everywhere (a picture
// without transparency decoded with an alpha channel), so that the canvas mixes them as the
// opaque frames they are: the same bytes described in the format's twin without alpha (BGRA as
// BGRx). Only packed formats with such a twin are watched. Belongs to the input's thread.
class KivAlphaWatch {
public:
    KivAlphaWatch() = default;
    ~KivAlphaWatch();
    KivAlphaWatch(const KivAlphaWatch&) = delete;
    KivAlphaWatch& operator=(const KivAlphaWatch&) = delete;

    // The caps to send on for caps the input gives (a new reference): their twin without alpha
    // while frames under the same caps were found to show nothing through. Caps given again
    // unchanged (a renegotiation upstream) keep what the frames showed.
    GstCaps* describe(GstCaps* given);
    // The caps to send on before this frame when it changes whether the input shows anything
    // through (a new reference), or null when the caps sent last still hold.
    GstCaps* capsBefore(GstBuffer* frame);

    // The frame as it goes on under the caps sent last: its layout description (a video meta)
    // names the twin format while the input is described without alpha. Takes the reference.
    GstBuffer* relabel(GstBuffer* frame) const;

    // The twin without alpha of a packed format with alpha, or GST_VIDEO_FORMAT_UNKNOWN.
    static GstVideoFormat opaqueTwin(GstVideoFormat format);
    static bool allOpaque(GstBuffer* frame, const GstVideoInfo& info);

private:
    void watch(const GstCaps* caps);
    void forget();

    GstVideoInfo mInfo;
    GstVideoFormat mTwin = GST_VIDEO_FORMAT_UNKNOWN;
    GstCaps* mGiven = nullptr;   // null while the input is not watched
    GstCaps* mOpaque = nullptr;  // the given caps in the twin format
    GstBuffer* mChecked = nullptr; // the last frame looked at, to skip a frame of the same memory
    bool mSentOpaque = false;
};
