#include "media/MeasurementDeviceChoice.h"

#include "devices/KivDeviceManager.h"
#include "media/DeviceDefaultParameters.h"

#include <QDebug>
#include <QThread>

#include <array>

namespace {

// Models tried for a measurement, most wanted first; other models are never measured.
constexpr std::array<KivGstDevice::PRODUCT, 17> kMeasurementPriority{{
    KivGstDevice::PRODUCT_RT62,
    KivGstDevice::PRODUCT_RT61,
    KivGstDevice::PRODUCT_RD48,
    KivGstDevice::PRODUCT_RD47,
    KivGstDevice::PRODUCT_RM22,
    KivGstDevice::PRODUCT_SC74,
    KivGstDevice::PRODUCT_SC76,
    KivGstDevice::PRODUCT_SC54F_L,
    KivGstDevice::PRODUCT_SC54F_R,
    KivGstDevice::PRODUCT_SC54,
    KivGstDevice::PRODUCT_SC52,
    KivGstDevice::PRODUCT_SC56,
    KivGstDevice::PRODUCT_SC52E,
    KivGstDevice::PRODUCT_LB24,
    KivGstDevice::PRODUCT_LB25,
    KivGstDevice::PRODUCT_LB27,
    KivGstDevice::PRODUCT_RT60B,
}};

// A request 848 wide is measured 720 wide when the device lacks 848.
constexpr int kFallbackFromWidth = 848;
constexpr int kFallbackWidth = 720;
constexpr int kSignalRetryMs = 2000;

// Input signals at which the RT61 cannot deliver YUY2: size and rate in hundredths of a frame per second.
struct Yuy2Refusal {
    int width;
    int height;
    int framerate;
};
constexpr Yuy2Refusal kRT61Yuy2Refusals[] = {
    {2560, 1440, 12000}, {2560, 1440, 14400}, {2560, 1080, 12000}, {2560, 1080, 14400}, {1920, 1080, 2400},
};

struct CardSignal {
    bool usable = false;
    int width = 0;
    int height = 0;
    int framerate = 0;
};

// A listed rate whose denominator is 0 has no quotient; it counts 0 and matches nothing.
int integerQuotient(int numerator, int denominator)
{
    return denominator == 0 ? 0 : numerator / denominator;
}

bool isFourKSignal(const CardSignal& signal)
{
    return signal.width > 3839 || signal.height >= 2160;
}

bool refusesYuy2At(const CardSignal& signal)
{
    for (const Yuy2Refusal& refusal : kRT61Yuy2Refusals) {
        if (signal.width == refusal.width && signal.height == refusal.height && signal.framerate == refusal.framerate)
            return true;
    }
    return false;
}

bool rt61AcceptsFormat(const QList<VIDEO_FORMAT>& formats, VIDEO_FORMAT format, const CardSignal& signal)
{
    for (VIDEO_FORMAT entry : formats) {
        if (entry == VIDEO_FORMAT_P010_10LE)
            continue;
        if (entry == VIDEO_FORMAT_YUY2 && refusesYuy2At(signal))
            continue;
        if (entry == format)
            return true;
    }
    return false;
}

// The card's rates match by whole frames per second; on a match the caller takes the card's own rate.
bool matchRateByQuotient(const char* signature, const QList<KivGstFrameRate>& rates, int& fpsN, int& fpsD)
{
    const int wanted = integerQuotient(fpsN, fpsD);
    for (const KivGstFrameRate& rate : rates) {
        const int quotient = integerQuotient(rate.getFrameRateN(), rate.getFrameRateD());
        qWarning() << signature << "available frame rate:" << quotient;
        if (rate.getFrameRateD() == 0 || quotient != wanted)
            continue;
        fpsN = rate.getFrameRateN();
        fpsD = rate.getFrameRateD();
        return true;
    }
    return false;
}

} // namespace

MeasurementDeviceChoice::MeasurementDeviceChoice(KivDeviceManager& devices, MediaDeviceHost& host,
                                                 DeviceDefaultParameters& defaults)
    : m_devices(devices)
    , m_host(host)
    , m_defaults(defaults)
{
}

QString MeasurementDeviceChoice::deviceFor(VIDEO_FORMAT& format, int& width, int& height, int& fpsN, int& fpsD)
{
    qDebug() << Q_FUNC_INFO << "video format:" << format << "width:" << width << "height:" << height
             << "fpsN:" << fpsN << "fpsD:" << fpsD;
    for (KivGstDevice::PRODUCT product : kMeasurementPriority) {
        for (const QString& id : m_devices.getVideoDeviceIdList()) {
            KivGstVideoDevice device = m_devices.getVideoDeviceById(id);
            if (device.product != product)
                continue;
            if (format == VIDEO_FORMAT_UNKNOWN) {
                for (VIDEO_FORMAT candidate : m_devices.getSupportFormat(id)) {
                    if (!isSupportDeviceSetting(id, candidate, width, height, fpsN, fpsD))
                        continue;
                    format = candidate;
                    qDebug() << Q_FUNC_INFO << "find device:" << m_devices.getDeviceProductName(device);
                    return id;
                }
            } else if (isSupportDeviceSetting(id, format, width, height, fpsN, fpsD)) {
                qDebug() << Q_FUNC_INFO << "find device:" << m_devices.getDeviceProductName(device);
                return id;
            }
        }
    }
    // Nothing delivers the request: the first listed device present, with its own settings.
    for (KivGstDevice::PRODUCT product : kMeasurementPriority) {
        for (const QString& id : m_devices.getVideoDeviceIdList()) {
            KivGstVideoDevice device = m_devices.getVideoDeviceById(id);
            if (device.product != product)
                continue;
            const AVSource defaults = m_defaults.defaultsOf(id);
            format = VIDEO_FORMAT(defaults.deviceSourceFormat);
            width = defaults.deviceSourceWidth;
            height = defaults.deviceSourceHeight;
            fpsN = defaults.deviceSourceFpsN;
            fpsD = defaults.deviceSourceFpsD;
            qDebug() << Q_FUNC_INFO << "find device:" << m_devices.getDeviceProductName(device);
            qDebug() << Q_FUNC_INFO << "change video format:" << format << "width:" << width << "height:" << height
                     << "fpsN:" << fpsN << "fpsD:" << fpsD;
            return id;
        }
    }
    return QString();
}

bool MeasurementDeviceChoice::isSupportDeviceSetting(const QString& deviceId, VIDEO_FORMAT& format, int& width,
                                                     int& height, int& fpsN, int& fpsD)
{
    if (!m_devices.getVideoDeviceIdList().contains(deviceId)) {
        qWarning() << Q_FUNC_INFO << "device not found by device id";
        return false;
    }
    KivGstVideoDevice device = m_devices.getVideoDeviceById(deviceId);
    if (device.product == KivGstDevice::PRODUCT_RT61)
        return isSupportRT61DeviceSetting(&device, format, width, height, fpsN, fpsD);
    const QString name = m_devices.getDeviceProductName(device);
    const QList<QSize> sizes = m_devices.getSupportResolution(deviceId, format);
    if (!sizes.contains(QSize(width, height))) {
        qDebug() << Q_FUNC_INFO << "device:" << name << "not support resolution" << width << "X" << height
                 << "at video format" << format;
        if (width == kFallbackFromWidth)
            width = kFallbackWidth;
        if (width != kFallbackWidth || !sizes.contains(QSize(width, height))) {
            qWarning() << Q_FUNC_INFO << "resolution not found by device id";
            return false;
        }
    }
    const QString wanted = KivGstFrameRate(fpsN, fpsD).getFrameRate();
    for (const KivGstFrameRate& rate : m_devices.getSupportFrameRate(deviceId, QSize(width, height), format)) {
        qWarning() << Q_FUNC_INFO << "device:" << name << "available frame rate:" << rate.getFrameRate() << "("
                   << integerQuotient(rate.getFrameRateN(), rate.getFrameRateD()) << ")";
        if (rate.getFrameRateD() == 0 || rate.getFrameRate() != wanted)
            continue;
        fpsN = rate.getFrameRateN();
        fpsD = rate.getFrameRateD();
        return true;
    }
    qWarning() << Q_FUNC_INFO << "device:" << name << "not support frame rate:" << fpsN << "X" << fpsD
               << "at video format" << format << "and resolution" << width << "X" << height;
    return false;
}

bool MeasurementDeviceChoice::isSupportRT61DeviceSetting(KivGstVideoDevice* device, VIDEO_FORMAT& format, int& width,
                                                    int& height, int& fpsN, int& fpsD)
{
    qDebug() << Q_FUNC_INFO << "entry, video format:" << format << "width:" << width << "height:" << height
             << "fpsN:" << fpsN << "fpsD:" << fpsD;
    if (!device) {
        qCritical() << Q_FUNC_INFO << "leave, video device is null!";
        return false;
    }
    if (device->product != KivGstDevice::PRODUCT_RT61) {
        qCritical() << Q_FUNC_INFO << "leave, video device is not RT61!";
        return false;
    }
    CardSignal signal;
    bool locked = false;
    signal.usable = m_host.deviceInputSignal(device->getPath(), device->product, locked, signal.width,
                                             signal.height, signal.framerate) && locked;
    if (!signal.usable) {
        qWarning() << Q_FUNC_INFO << "RT61 is no signal, try again!";
        QThread::msleep(kSignalRetryMs);
        locked = false;
        signal.usable = m_host.deviceInputSignal(device->getPath(), device->product, locked, signal.width,
                                                 signal.height, signal.framerate) && locked;
        if (!signal.usable) {
            qWarning() << Q_FUNC_INFO << "leave, RT61 is no signal!";
            return false;
        }
    }
    const QList<VIDEO_FORMAT> formats = m_devices.getSupportFormat(device->id);
    qDebug() << Q_FUNC_INFO << "Video Format Count by Device:" << formats.size();
    if (formats.isEmpty())
        return false;
    if (!rt61AcceptsFormat(formats, format, signal)) {
        qDebug() << Q_FUNC_INFO << "leave, not support video format";
        return false;
    }
    const QList<QSize> sizes = m_devices.getSupportResolution(device->id, format);
    qDebug() << Q_FUNC_INFO << "get available resolution count by video format:" << sizes.size();
    // A 4K-class signal is scaled by the card to any listed size; a smaller one only passes as it is.
    const auto accepted = [&](int w) {
        return isFourKSignal(signal) ? sizes.contains(QSize(w, height))
                                     : (w == signal.width && height == signal.height);
    };
    if (!accepted(width)) {
        if (width != kFallbackFromWidth) {
            qWarning() << Q_FUNC_INFO << "leave, not support resolution!";
            return false;
        }
        width = kFallbackWidth;
        if (!accepted(width)) {
            qWarning() << Q_FUNC_INFO << "resolution not found by device id";
            return false;
        }
    }
    if (matchRateByQuotient(Q_FUNC_INFO, m_devices.getSupportFrameRate(device->id, QSize(width, height), format), fpsN, fpsD))
        return true;
    qWarning() << Q_FUNC_INFO << "not support frame rate:" << fpsN << "X" << fpsD << "at video format" << format
               << "and resolution" << width << "X" << height;
    return false;
}
