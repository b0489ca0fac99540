#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"

#include <QList>
#include <QSize>

#include <functional>

// What a capture device offers: the sizes of a format in the device's order, the rates of a size.
struct CaptureModes {
    std::function<QList<QSize>(VIDEO_FORMAT)> sizes;
    std::function<QList<KivGstFrameRate>(QSize, VIDEO_FORMAT)> rates;
};

// A capture setting: format, size and rate.
struct CaptureTarget {
    VIDEO_FORMAT format = VIDEO_FORMAT_NV12;
    QSize size;
    KivGstFrameRate rate;

    bool operator==(const CaptureTarget& other) const
    {
        return format == other.format && size == other.size && sameRate(rate, other.rate);
    }
    // Two rates are the same when their two-decimal texts are.
    static bool sameRate(const KivGstFrameRate& a, const KivGstFrameRate& b);
};

// The RT61's choice of a capture setting that it offers for a new input (width, height and rate in
// hundredths), against the reference setting the page captures with now.
namespace Rt61SignalRules {

CaptureTarget selectTarget(QSize input, int hundredths, const CaptureTarget& reference, const CaptureModes& modes);
// Below 4K a YUY2 capture switches to NV12 for these inputs, which the card offers only in NV12.
bool needsNv12(QSize input, int hundredths);
// Rate in hundredths as the poll reports it: the rate's two-decimal text times 100, truncated.
int hundredthsOf(const KivGstFrameRate& rate);

} // namespace Rt61SignalRules
