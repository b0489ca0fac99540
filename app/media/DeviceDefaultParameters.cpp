/*
 * Works out a complete capture source for a device and fills an AVSource with it. defaultsOf runs
 * the steps in a fixed order, because the size depends on the format and the rate on both. A
 * locked input signal decides size and rate; without one they are picked from the lists the device
 * reports. The format comes from the device's list in either case. Rates travel as fractions, and
 * 0/0 stands for no match between the helpers.
 */
#include "media/DeviceDefaultParameters.h"

#include "devices/KivDeviceManager.h"

#include <QDebug>
#include <QThread>
#include <QtMath>

namespace {

const QSize kPreferredResolution(1920, 1080);
// In frames per second. Wide enough for 30000/1001 (29.97003) to match 29.97, narrow enough to
// keep 29.97 apart from 30 and 59.94 apart from 60.
constexpr double kRateTolerance = 0.01;

// A range test on the enum, so it depends on the order in which PRODUCT declares its values: one
// inserted between the two ends is asked for a signal too.
bool asksSignal(KivGstDevice::PRODUCT product)
{
    return product >= KivGstDevice::PRODUCT_RT62 && product <= KivGstDevice::PRODUCT_RD47;
}

// The first listed rate within the tolerance of the wanted frames per second; 0/0 when none.
KivGstFrameRate closestRate(const QList<KivGstFrameRate>& rates, double fps)
{
    for (const KivGstFrameRate& rate : rates) {
        // The denominator is tested first, since a 0/0 entry would otherwise be divided by zero.
        // The cast to double keeps the fraction: 30000/1001 in integers would be 29.
        if (rate.getFrameRateD() != 0 &&
            qAbs(double(rate.getFrameRateN()) / rate.getFrameRateD() - fps) < kRateTolerance)
            return rate;
    }
    return KivGstFrameRate(0, 0);
}

bool isNone(const KivGstFrameRate& rate)
{
    // Both parts must be zero; a fraction such as 0/1 does not count as none.
    return rate.getFrameRateN() == 0 && rate.getFrameRateD() == 0;
}

} // namespace

DeviceDefaultParameters::DeviceDefaultParameters(KivDeviceManager& devices, MediaDeviceHost& host)
    : m_devices(devices)
    , m_host(host)
{
}

// A card without signal is asked once more after a pause; false when it has no usable signal.
bool DeviceDefaultParameters::defaultSignalOf(const KivGstVideoDevice& device, CaptureInputSignal& signal)
{
    // Leaves at once, without the pause below, and sends defaultsOf to the device's own lists.
    if (!asksSignal(device.product))
        return false;
    bool read = m_host.readInputSignal(device.getPath(), device.product, signal);
    if (!read || !signal.locked) {
        qWarning() << Q_FUNC_INFO << "if device is no signal, try again!";
        // Blocks the calling thread, for two seconds on an RT61 and one second on the others, so a
        // card without signal delays defaultsOf by that much.
        QThread::msleep(device.product == KivGstDevice::PRODUCT_RT61 ? 2000 : 1000);
        // Cleared so that no field of the first read survives into the second.
        signal = CaptureInputSignal();
        read = m_host.readInputSignal(device.getPath(), device.product, signal);
    }
    if (!read || !signal.locked)
        return false;
    qDebug() << Q_FUNC_INFO << "get signal:";
    qDebug() << Q_FUNC_INFO << "    device:" << device.name;
    qDebug() << Q_FUNC_INFO << "    width:" << signal.width;
    qDebug() << Q_FUNC_INFO << "    height:" << signal.height;
    qDebug() << Q_FUNC_INFO << "    framrate:" << signal.framerate;
    return true;
}

// The preferred format: MJPEG for the maker's webcams, else H.264, else NV12, else the first.
// Linux knows no translated processes, so H.264 is never struck from the list.
VIDEO_FORMAT DeviceDefaultParameters::defaultFormatOf(const QString& deviceId)
{
    const QList<VIDEO_FORMAT> formats = m_devices.getSupportFormat(deviceId);
    // With no formats listed the result is -1, which defaultsOf still hands to the size and rate
    // lookups and stores in the source.
    if (formats.isEmpty())
        return VIDEO_FORMAT(-1);
    // Both conditions are needed: a webcam of the maker that lists no MJPEG goes through the same
    // choice as other devices.
    if (m_devices.isKivWebCamDevice(deviceId) && formats.contains(VIDEO_FORMAT_MJPG)) {
        qDebug() << Q_FUNC_INFO << "Set as VIDEO_FORMAT_JPEG";
        qDebug() << Q_FUNC_INFO << "count(" << formats.size() << ") of Video format";
        return VIDEO_FORMAT_MJPG;
    }
    // The order inside the braces is the priority, whatever the order of the device's list.
    for (const VIDEO_FORMAT wanted : {VIDEO_FORMAT_H264, VIDEO_FORMAT_NV12}) {
        if (formats.contains(wanted)) {
            qDebug() << Q_FUNC_INFO << (wanted == VIDEO_FORMAT_H264 ? "Set as VIDEO_FORMAT_H264" : "Set as VIDEO_FORMAT_NV12");
            qDebug() << Q_FUNC_INFO << "index(" << formats.indexOf(wanted) << ") of Video format:" << wanted;
            return wanted;
        }
    }
    qDebug() << Q_FUNC_INFO << "Set as default Video Format" << formats.first();
    return formats.first();
}

QSize DeviceDefaultParameters::defaultResolutionOf(const KivGstVideoDevice& device, VIDEO_FORMAT format)
{
    const QList<QSize> sizes = device.getSupportedResolution(format);
    qDebug() << Q_FUNC_INFO << "count(" << sizes.size() << ") of resolution";
    for (int i = 0; i < sizes.size(); ++i)
        qDebug() << Q_FUNC_INFO << "index(" << i << ") of resolution:" << sizes[i];
    // 1920x1080 wins wherever it stands in the list; the list's own order counts only when it is
    // missing.
    if (sizes.contains(kPreferredResolution))
        return kPreferredResolution;
    qDebug() << Q_FUNC_INFO << "using the first resolution";
    // value(0) gives a default QSize, -1 by -1, for an empty list, where first() would not be
    // allowed.
    return sizes.value(0);
}

KivGstFrameRate DeviceDefaultParameters::defaultRateOf(const KivGstVideoDevice& device, VIDEO_FORMAT format, QSize size)
{
    const QList<KivGstFrameRate> rates = device.getSupportedFrameRate(size, format);
    qDebug() << Q_FUNC_INFO << "count(" << rates.size() << ") of framerate";
    for (int i = 0; i < rates.size(); ++i) {
        qDebug() << Q_FUNC_INFO << "index(" << i << ") of framerate:" << rates[i].getFrameRate();
        // Each rate is tested alone in a list of one, so the loop ends at the first that is 60
        // within the tolerance. 60000/1001 is about 59.94 and does not pass.
        if (!isNone(closestRate({rates[i]}, 60.0)))
            return rates[i];
    }
    // Reached only when no rate is 60. With rates of 25, 30000/1001 and 30 the result is 30, as
    // 29.97 lies 0.03 away.
    const KivGstFrameRate thirty = closestRate(rates, 30.0);
    if (!isNone(thirty))
        return thirty;
    qDebug() << Q_FUNC_INFO << "using the first frame rate";
    return rates.isEmpty() ? KivGstFrameRate(0, 0) : rates.first();
}

// Prefers the listed rate that matches the signal, and falls back to the device's first rate for
// that size and format. The result is 0/0 only when the device is unknown or lists no rate there,
// unless the first rate is itself 0/0.
KivGstFrameRate DeviceDefaultParameters::signalRateOf(const QString& deviceId, VIDEO_FORMAT format, QSize size,
                                                 int hundredths)
{
    qDebug() << Q_FUNC_INFO << "frame rate by input signal:" << hundredths;
    const KivGstFrameRate converted = convertFrameRate(deviceId, format, size, hundredths);
    if (!isNone(converted))
        return converted;
    // Looked up again because convertFrameRate answers 0/0 both for an unknown device and for a
    // rate without a match, and only the second can fall back.
    const KivGstVideoDevice device = m_devices.getVideoDeviceById(deviceId);
    if (device.id.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "device not found!";
        return converted;
    }
    const QList<KivGstFrameRate> rates = device.getSupportedFrameRate(size, format);
    if (rates.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "not available frame rate, id:" << deviceId << "video format" << format
                    << "resolution:" << size;
        return converted;
    }
    return rates.first();
}

AVSource DeviceDefaultParameters::defaultsOf(const QString& deviceId)
{
    const KivGstVideoDevice device = m_devices.getVideoDeviceById(deviceId);
    qDebug() << Q_FUNC_INFO << "device name:" << device.name;
    CaptureInputSignal signal;
    // Must come before the size and rate are chosen. The signal's fields are used below only when
    // this is true, since a failed read may leave them partly filled.
    const bool bySignal = defaultSignalOf(device, signal);
    const VIDEO_FORMAT format = defaultFormatOf(deviceId);
    QSize size;
    if (bySignal) {
        size = QSize(signal.width, signal.height);
        qDebug() << Q_FUNC_INFO << "resolution by input signal:" << size;
    } else {
        size = defaultResolutionOf(device, format);
    }
    qDebug() << Q_FUNC_INFO << "resolution:" << size;
    // The same size and format go into the lookup as into the source, so that the rate is one
    // listed for this very combination.
    const KivGstFrameRate rate = bySignal ? signalRateOf(deviceId, format, size, signal.framerate)
                                          : defaultRateOf(device, format, size);
    qDebug() << Q_FUNC_INFO << "frame rate:" << rate.getFrameRate() << "frame rate (N/D):" << rate.getFrameRateN()
             << "/" << rate.getFrameRateD();
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    source.title = m_devices.getDeviceProductName(device);
    source.deviceId = deviceId;
    source.masterDeviceId = device.masterId;
    source.deviceSourceWidth = size.width();
    source.deviceSourceHeight = size.height();
    source.deviceSourceFpsN = rate.getFrameRateN();
    source.deviceSourceFpsD = rate.getFrameRateD();
    source.deviceSourceFormat = format;
    return source;
}

KivGstFrameRate DeviceDefaultParameters::convertFrameRate(const QString& deviceId, VIDEO_FORMAT format, QSize size,
                                                     int hundredths)
{
    const KivGstVideoDevice device = m_devices.getVideoDeviceById(deviceId);
    if (device.id.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "device not found!";
        return KivGstFrameRate(0, 0);
    }
    const QList<KivGstFrameRate> rates = device.getSupportedFrameRate(size, format);
    // Divided by 100.0 to stay in floating point: 2997 becomes 29.97, which 30000/1001 meets
    // within 0.00003, while an integer division would give 29 and miss it.
    const KivGstFrameRate found = closestRate(rates, hundredths / 100.0);
    if (isNone(found))
        qCritical() << Q_FUNC_INFO << "not available frame rate, id:" << deviceId << "video format" << format
                    << "resolution:" << size;
    return found;
}
