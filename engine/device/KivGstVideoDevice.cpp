/*
 * Keeps a camera's capture modes as one flat list and answers questions about formats, sizes and
 * rates by scanning it. importProperties feeds that list, and the getters read it afresh on each
 * call and cache nothing, so a later import shows at once.
 */
#include "device/KivGstVideoDevice.h"

#include <utility>

KivGstVideoDevice::~KivGstVideoDevice() = default;

KivGstVideoDevice::KivGstVideoDevice(KivGstVideoDevice&& other) noexcept
    : KivGstDevice(other),
      properties(std::move(other.properties)),
      inputSources(std::move(other.inputSources)),
      uid(std::move(other.uid)),
      frameRateMode(other.frameRateMode)
{
}

KivGstVideoDevice& KivGstVideoDevice::operator=(KivGstVideoDevice&& other) noexcept
{
    if (this == &other)
        return *this;
    KivGstDevice::operator=(other);
    properties = std::move(other.properties);
    inputSources = std::move(other.inputSources);
    uid = std::move(other.uid);
    frameRateMode = other.frameRateMode;
    return *this;
}

QList<VIDEO_FORMAT> KivGstVideoDevice::getSupportedFormat() const
{
    QList<VIDEO_FORMAT> formats;
    for (const KivGstVideoProperty& property : properties) {
        if (!formats.contains(property.format))
            formats.append(property.format);
    }
    return formats;
}

QList<QSize> KivGstVideoDevice::getSupportedResolution(VIDEO_FORMAT format) const
{
    QList<QSize> sizes;
    for (const KivGstVideoProperty& property : properties) {
        if (property.format == format && !sizes.contains(property.size))
            sizes.append(property.size);
    }
    return sizes;
}

QList<KivGstFrameRate> KivGstVideoDevice::getSupportedFrameRate(QSize size, VIDEO_FORMAT format) const
{
    // Walks backwards so that the mode imported last wins: with a 30 fps entry first and a 60 fps
    // entry of the same size and format appended later, the 60 fps list is returned.
    for (auto it = properties.crbegin(); it != properties.crend(); ++it) {
        if (it->size == size && it->format == format)
            return it->frameRates;
    }
    // An unknown combination gives an empty list, not an error.
    return {};
}

void KivGstVideoDevice::importProperties(const QList<KivGstVideoProperty>& list)
{
    properties.append(list);
}
