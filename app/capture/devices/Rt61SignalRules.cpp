/*
 * Picks a format, size and rate for a new input signal from what the device offers, staying near
 * the setting in use. selectTarget sends 4K inputs to select4k, keeps the input's own size below
 * that when it is offered, and otherwise falls back to an NV12 size. The paths look up the final
 * rate through rateAt, which prefers the reference rate. Nothing here holds state: the device is
 * seen only through the two functions in CaptureModes, so both must be set before a call.
 */
#include "capture/devices/Rt61SignalRules.h"

#include <QDebug>

namespace {

const int k4kWidth = 3840;
const int k4kHeight = 2160;
const int kCandidateWidth = 1920;
const QSize kFallbackSize(1920, 1080);

// Inputs below 4K that the card captures in NV12 only, with the rates in hundredths.
struct Nv12Input {
    QSize size;
    int hundredths;
};
// Rows match exactly: 2560x1440 at 12000 (120.00 per second) is found, the same size at 11988 is
// not.
const Nv12Input kNv12Inputs[] = {
    {{2560, 1440}, 12000}, {{2560, 1440}, 14400}, {{2560, 1080}, 12000},
    {{2560, 1080}, 14400}, {{1920, 1080}, 2400},
};

bool offersRate(const CaptureModes& modes, QSize size, VIDEO_FORMAT format)
{
    return !modes.rates(size, format).isEmpty();
}

// The reference rate when offered at that size and format, else the first offered one.
KivGstFrameRate rateAt(const CaptureModes& modes, QSize size, VIDEO_FORMAT format, const KivGstFrameRate& wanted)
{
    const QList<KivGstFrameRate> rates = modes.rates(size, format);
    for (const KivGstFrameRate& rate : rates) {
        if (CaptureTarget::sameRate(rate, wanted))
            return wanted;
    }
    return rates.isEmpty() ? wanted : rates.first();
}

// Keeps sizes up to 1920 wide plus the input's own, then tries the reference size before
// 1920x1080. For a 3840x2160 input and a 2560x1440 reference, 2560x1440 is no candidate, so
// 1920x1080 is chosen if it has a rate.
CaptureTarget select4k(QSize input, const CaptureTarget& reference, const CaptureModes& modes)
{
    QList<QSize> candidates;
    for (const QSize& size : modes.sizes(reference.format)) {
        if (size.width() <= kCandidateWidth || size == input)
            candidates.append(size);
    }
    if (candidates.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "not add any resolution!";
        return reference;
    }
    // Stays the choice when neither wanted size is offered with a rate: the first candidate in the
    // device's order.
    QSize chosen = candidates.first();
    bool found = false;
    for (const QSize& wanted : {reference.size, kFallbackSize}) {
        for (const QSize& size : candidates) {
            if (!found && size == wanted && offersRate(modes, size, reference.format)) {
                chosen = size;
                found = true;
            }
        }
    }
    return {reference.format, chosen, rateAt(modes, chosen, reference.format, reference.rate)};
}

CaptureTarget selectNv12Fallback(QSize input, VIDEO_FORMAT working, const CaptureTarget& reference,
                                 const CaptureModes& modes)
{
    // With no NV12 size at all, the reference size and rate are kept in the working format.
    const QList<QSize> sizes = modes.sizes(VIDEO_FORMAT_NV12);
    if (sizes.isEmpty())
        return {working, reference.size, reference.rate};
    QSize chosen = input;
    if (!sizes.contains(input)) {
        qCritical() << Q_FUNC_INFO << "not support same resolution at NV 12";
        chosen = sizes.first();
    }
    return {VIDEO_FORMAT_NV12, chosen, rateAt(modes, chosen, VIDEO_FORMAT_NV12, reference.rate)};
}

} // namespace

bool CaptureTarget::sameRate(const KivGstFrameRate& a, const KivGstFrameRate& b)
{
    return a.getFrameRate() == b.getFrameRate();
}

namespace Rt61SignalRules {

bool needsNv12(QSize input, int hundredths)
{
    for (const Nv12Input& row : kNv12Inputs) {
        if (row.size == input && row.hundredths == hundredths)
            return true;
    }
    return false;
}

int hundredthsOf(const KivGstFrameRate& rate)
{
    return qRound(rate.getFrameRate().toDouble() * 100.0);
}

CaptureTarget selectTarget(QSize input, int hundredths, const CaptureTarget& reference, const CaptureModes& modes)
{
    // One dimension is enough: 4096x2000 counts as 4K by its width.
    if (input.width() >= k4kWidth || input.height() >= k4kHeight)
        return select4k(input, reference, modes);
    VIDEO_FORMAT working = reference.format;
    if (working == VIDEO_FORMAT_YUY2)
        working = needsNv12(input, hundredths) ? VIDEO_FORMAT_NV12 : VIDEO_FORMAT_YUY2;
    if (modes.sizes(reference.format).contains(input) && offersRate(modes, input, working))
        return {working, input, rateAt(modes, input, working, reference.rate)};
    return selectNv12Fallback(input, working, reference, modes);
}

} // namespace Rt61SignalRules
