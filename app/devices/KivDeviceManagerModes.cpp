/*
 * Lists the capture modes of a video device and fits a requested mode to them. Each query finds
 * the device by id and returns an empty list when there is none. comfirmVideoParameter builds on
 * the three queries, so the formats that getSupportFormat removes can never be confirmed.
 */
#include "devices/KivDeviceManager.h"

#include <QDebug>

namespace {
// From this major version on, a translated process on ARM cannot capture H.264 from a device.
constexpr int kH264RuleMajorVersion = 12;
}

// Both functions must be callable, since getSupportFormat calls them without a test and an empty
// std::function throws.
void KivDeviceManager::setSystemFacts(std::function<int()> majorVersion, std::function<bool()> armBasedCpu)
{
    mMajorVersion = std::move(majorVersion);
    mArmBasedCpu = std::move(armBasedCpu);
}

QList<VIDEO_FORMAT> KivDeviceManager::getSupportFormat(QString id)
{
    KivGstVideoDevice device;
    if (!findVideoDevice(id, device))
        return {};
    QList<VIDEO_FORMAT> formats = device.getSupportedFormat();
    if (device.product == KivGstDevice::PRODUCT_SC54)
        formats.removeOne(VIDEO_FORMAT_YUY2);
    qDebug() << Q_FUNC_INFO << "check macOS version and CPU info";
    // The processor is asked about only from version 12 on. An SC54 offering YUY2 and H.264 keeps
    // H.264 on version 11, but on version 13 with an ARM processor it is left with an empty list.
    if (mMajorVersion() >= kH264RuleMajorVersion && mArmBasedCpu() && !formats.isEmpty())
        formats.removeOne(VIDEO_FORMAT_H264);
    return formats;
}

QList<QSize> KivDeviceManager::getSupportResolution(QString id, VIDEO_FORMAT format)
{
    KivGstVideoDevice device;
    if (!findVideoDevice(id, device))
        return {};
    return device.getSupportedResolution(format);
}

QList<KivGstFrameRate> KivDeviceManager::getSupportFrameRate(QString id, QSize size, VIDEO_FORMAT format)
{
    KivGstVideoDevice device;
    if (!findVideoDevice(id, device))
        return {};
    return device.getSupportedFrameRate(size, format);
}

// Settles format, then size, then rate, because each list depends on the values chosen before it.
// If 1920x1080 at 60/1 is asked for and the format has only 1280x720 at 30/1, the caller gets the
// latter and true. When a later list is empty the result is false, yet replacements already made
// stay in the caller's variables.
bool KivDeviceManager::comfirmVideoParameter(QString id, VIDEO_FORMAT& format, int& width, int& height, int& fpsN,
                                             int& fpsD)
{
    const KivGstVideoDevice device = getVideoDeviceById(id);
    const QList<VIDEO_FORMAT> formats = getSupportFormat(id);
    if (formats.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "device :" << device.name << "supported video format count is ZERO!";
        return false;
    }
    if (!formats.contains(format)) {
        qWarning() << Q_FUNC_INFO << "video format not found, using first available format:" << int(formats.first());
        format = formats.first();
    }

    const QList<QSize> sizes = getSupportResolution(id, format);
    if (sizes.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "device :" << device.name << "format:" << int(format)
                    << "supported resolution count is ZERO!";
        return false;
    }
    if (!sizes.contains(QSize(width, height))) {
        qWarning() << Q_FUNC_INFO << "resolution not found, using first available resolutions:" << sizes.first();
        width = sizes.first().width();
        height = sizes.first().height();
    }

    const QSize size(width, height);
    const QList<KivGstFrameRate> rates = getSupportFrameRate(id, size, format);
    if (rates.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "device :" << device.name << "format:" << int(format) << "resolution:" << size
                    << " supported framerate count is ZERO!";
        return false;
    }
    for (const KivGstFrameRate& rate : rates) {
        // Numerator and denominator are compared separately, so 30000/1000 does not match 30/1.
        if (rate.getFrameRateN() == fpsN && rate.getFrameRateD() == fpsD)
            return true;
    }
    qWarning() << Q_FUNC_INFO << "framerate not found, using first available framerate:" << fpsN << " / " << fpsD;
    fpsN = rates.first().getFrameRateN();
    fpsD = rates.first().getFrameRateD();
    return true;
}
