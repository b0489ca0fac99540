#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"

#include <QList>
#include <QMap>
#include <QSharedDataPointer>
#include <QSize>

namespace ZuririVEV {

class VideoPropertyData;

// The formats, sizes and frame rates a virtual video device offers. Implicitly shared.
class VideoProperty {
public:
    struct AllowedCaps {
        QSize size;
        QList<KivGstFrameRate> frameRates;
    };

    VideoProperty();
    VideoProperty(const VideoProperty& other);
    VideoProperty& operator=(const VideoProperty& other);
    ~VideoProperty();

    QList<VIDEO_FORMAT> getSupportedFormat() const;
    QList<QSize> getSupportedResolution(VIDEO_FORMAT format) const;
    QList<KivGstFrameRate> getSupportedFrameRate(VIDEO_FORMAT format, QSize size) const;

    // Adds one (format, size, rate) triple, keeping the first-added order and no duplicates.
    void addSupportedProperty(VIDEO_FORMAT format, const QSize& size, const KivGstFrameRate& rate);
    void addSupportedProperty(const VideoProperty& other);

private:
    QSharedDataPointer<VideoPropertyData> d;
};

} // namespace ZuririVEV
