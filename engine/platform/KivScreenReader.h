#pragma once

#include <gst/gst.h>

// The screen mode of "avfvideosrc": the monitor at a position of the screen capture element's
// monitor list, read by that element ("kivscsrc") and handed on as the platform element does,
// at the frame rate downstream asks for and with caps only of the sizes it really captures.
class KivScreenReader {
public:
    // A new reader for the monitor at that position, capturing rateN/rateD frames a second;
    // null when the element or the monitor is missing.
    static GstElement* create(int position, int rateN, int rateD);
    // The frame rate that a pad's peer asks for, fixated near 25/1.
    static void peerFrameRate(GstPad* pad, int& rateN, int& rateD);
};
