#pragma once

#include <glib.h>

// One face as the landmark element hands it to the engine and the beauty-face filter: 576
// bytes in host byte order, read by byte offset on both sides.
struct KivFaceLandmarkRecord {
    static constexpr int kPointCount = 68;

    gint32 points[kPointCount][2]; // x, y in pixels of the negotiated frame
    float angle;                   // in-plane rotation, degrees
    float pose[3];
    gint32 box[4]; // left, top, width, height
};

static_assert(sizeof(KivFaceLandmarkRecord) == 576, "the record layout is shared by byte offset");
static_assert(offsetof(KivFaceLandmarkRecord, angle) == 544);
static_assert(offsetof(KivFaceLandmarkRecord, box) == 560);
