#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"

#include <QList>
#include <QSize>

// One capture mode of a video device: a frame size and format with the rates offered for them.
struct KivGstVideoProperty {
    QSize size; // -1 x -1 until known
    VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
    QList<KivGstFrameRate> frameRates;

    // Frame rates compare pair by pair in order; their texts play no part.
    bool operator==(const KivGstVideoProperty& other) const
    {
        return format == other.format && size == other.size && frameRates == other.frameRates;
    }
    bool operator!=(const KivGstVideoProperty& other) const { return !(*this == other); }
};
