/*
 * Prefills a source record for a video device with the first mode the device lists. Each lookup
 * depends on the one before: the first format selects the sizes, and that format with the first
 * size selects the rates.
 */
#include "media/KivMediaController.h"

#include <QDebug>

AVSource KivMediaController::getDefaultParameterOfVideoDevice(QString deviceId)
{
    KivGstVideoDevice device = getVideoDeviceById(deviceId);
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    source.deviceId = deviceId;
    source.masterDeviceId = device.masterId;
    source.title = getDeviceProductName(device);
    const QList<VIDEO_FORMAT> formats = getSupportFormat(deviceId);
    if (formats.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "no video format of device" << deviceId;
        return source;
    }
    const QList<QSize> sizes = getSupportResolution(deviceId, formats.first());
    if (sizes.isEmpty())
        return source;
    const QList<KivGstFrameRate> rates = getSupportFrameRate(deviceId, sizes.first(), formats.first());
    if (rates.isEmpty())
        return source;
    // Written only once all three lists have an entry, so an early return leaves the format, size
    // and rate at the AVSource defaults, never half filled.
    source.deviceSourceFormat = formats.first();
    source.deviceSourceWidth = sizes.first().width();
    source.deviceSourceHeight = sizes.first().height();
    source.deviceSourceFpsN = rates.first().getFrameRateN();
    source.deviceSourceFpsD = rates.first().getFrameRateD();
    return source;
}
