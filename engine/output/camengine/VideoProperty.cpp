/*
 * Collects the modes of a device as a tree: format, then size, then frame rates. Lookups on an
 * object nothing was added to return empty lists, because the shared data is allocated on the
 * first add. The const getters read without detaching, while an add detaches, so a copy made
 * earlier keeps its old contents.
 */
#include "output/camengine/VideoProperty.h"

#include <QSharedData>

namespace ZuririVEV {

class VideoPropertyData : public QSharedData {
public:
    // QMap keeps the formats in ascending VIDEO_FORMAT order.
    QMap<VIDEO_FORMAT, QList<VideoProperty::AllowedCaps>> formats;
};

// Defaulted here rather than in the header because QSharedDataPointer needs the complete
// VideoPropertyData to copy or delete it.
VideoProperty::VideoProperty() = default;
VideoProperty::VideoProperty(const VideoProperty& other) = default;
VideoProperty& VideoProperty::operator=(const VideoProperty& other) = default;
VideoProperty::~VideoProperty() = default;

QList<VIDEO_FORMAT> VideoProperty::getSupportedFormat() const
{
    return d ? d->formats.keys() : QList<VIDEO_FORMAT>();
}

QList<QSize> VideoProperty::getSupportedResolution(VIDEO_FORMAT format) const
{
    QList<QSize> sizes;
    if (!d)
        return sizes;
    for (const AllowedCaps& caps : d->formats.value(format))
        sizes.append(caps.size);
    return sizes;
}

QList<KivGstFrameRate> VideoProperty::getSupportedFrameRate(VIDEO_FORMAT format, QSize size) const
{
    if (!d)
        return {};
    for (const AllowedCaps& caps : d->formats.value(format)) {
        if (caps.size.width() == size.width() && caps.size.height() == size.height())
            return caps.frameRates;
    }
    return {};
}

void VideoProperty::addSupportedProperty(VIDEO_FORMAT format, const QSize& size,
                                         const KivGstFrameRate& rate)
{
    if (!d)
        d = new VideoPropertyData;
    QList<AllowedCaps>& entries = d->formats[format];
    for (AllowedCaps& caps : entries) {
        if (caps.size != size)
            continue;
        // 1280x720 added at 30 and then at 60 stays one entry with two rates.
        if (!caps.frameRates.contains(rate))
            caps.frameRates.append(rate);
        return;
    }
    entries.append(AllowedCaps{size, {rate}});
}

void VideoProperty::addSupportedProperty(const VideoProperty& other)
{
    // The getters return lists by value, so the loops stay valid even when other is this object.
    for (VIDEO_FORMAT format : other.getSupportedFormat()) {
        for (const QSize& size : other.getSupportedResolution(format)) {
            for (const KivGstFrameRate& rate : other.getSupportedFrameRate(format, size))
                addSupportedProperty(format, size, rate);
        }
    }
}

} // namespace ZuririVEV
