#pragma once

#include <gst/video/video.h>

// One input with alpha (a text, a picture) laid over a system canvas in the canvas's own format.
// Its pixels are converted to the overlay format and scaled to their place once per change of
// content or size; each canvas frame only blends that rectangle. Not thread-safe: the canvas
// mixer calls it under its lock, except `isNewContent`, which belongs to the input's thread.
class KivCanvasOverlay {
public:
    KivCanvasOverlay();
    ~KivCanvasOverlay();
    KivCanvasOverlay(const KivCanvasOverlay&) = delete;
    KivCanvasOverlay& operator=(const KivCanvasOverlay&) = delete;

    // Input thread: true when the frame differs from the last one it was given (a static input
    // pushes the same pixels at the canvas's rate).
    bool isNewContent(GstBuffer* frame);

    // False when the caps describe no raw video.
    bool setCaps(const GstCaps* caps);
    // Keeps a reference to the frame; the rectangle is rebuilt at the next blend.
    void setFrame(GstBuffer* frame);
    // A width or height of 0 takes the input's own.
    void place(int x, int y, int width, int height, double alpha);

    // The rectangle at its place, rebuilt where needed; a new reference, or null when there is
    // nothing to draw.
    GstVideoOverlayRectangle* rectangle();

private:
    GstVideoOverlayRectangle* build();
    void dropRectangle();

    GstVideoInfo mInput;
    bool mHasInput = false;
    GstBuffer* mFrame = nullptr;     // the content to show, shared with the blending thread
    GstBuffer* mSeen = nullptr;      // the input thread's last frame, to tell new content
    GstVideoOverlayRectangle* mRectangle = nullptr; // null where nothing shows
    bool mBuilt = false;
    int mX = 0;
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;
    double mAlpha = 1.0;
};
