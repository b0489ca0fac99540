#pragma once

// What the capture page previews.
enum PREVIEW_MODE {
    PREVIEW_MODE_NONE = 0,
    PREVIEW_MODE_MULTIPLE = 1,
    PREVIEW_MODE_SINGLE = 2,
    // Set by the performance measurement for the time of a measurement.
    PREVIEW_MODE_MEASUREMENT = 3,
};

// What the capture page is doing; 99 while an operation is under way.
enum KIV_UI_STATE {
    KIV_UI_STATE_IDLE = 0,
    KIV_UI_STATE_DEVICE_MISSING = 1,
    KIV_UI_STATE_PREVIEW = 2,
    KIV_UI_STATE_RECORD = 3,
    KIV_UI_STATE_STREAM = 4,
    KIV_UI_STATE_STREAM_AND_RECORD = 5,
    KIV_UI_STATE_CHANGING = 99,
};
