/*
 * Answers whether a capture device can deliver the requested settings by comparing them with the
 * lists the device reports. A device is looked up by its path, then the settings are tested one
 * after another, each list being asked for the settings accepted before it. The first mismatch is
 * logged and ends the check with false.
 */
#include "graph/parts/sources/KivGstGraphDeviceChecks.h"

#include "core/logging/KivGstLog.h"
#include "core/system/OperatingSystemVersion.h"
#include "device/KivGstAudioDevice.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/KivGstVideoDevice.h"

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// The first device with exactly this path; false when none has it.
bool findAudioDevice(KivGstDeviceMonitor* monitor, const QString& path, KivGstAudioDevice& found)
{
    const int count = monitor->audioDeviceSize();
    for (int i = 0; i < count; ++i) {
        KivGstAudioDevice device = monitor->audioDevice(i);
        if (device.getPath() == path) {
            found = device;
            return true;
        }
    }
    return false;
}

// Same search as for audio; found is written on a match alone, so the caller's device stays as it
// was when the answer is false.
bool findVideoDevice(KivGstDeviceMonitor* monitor, const QString& path, KivGstVideoDevice& found)
{
    const int count = monitor->videoDeviceSize();
    for (int i = 0; i < count; ++i) {
        KivGstVideoDevice device = monitor->videoDevice(i);
        if (device.getPath() == path) {
            found = device;
            return true;
        }
    }
    return false;
}
} // namespace

bool KivGstGraphDeviceChecks::audioCaptureOffered(KivGstDeviceMonitor* monitor, const QString& path,
                                                  int sampleRate, AUDIO_FORMAT format, int channels)
{
    if (monitor->audioDeviceSize() == 0)
        return false;
    KivGstAudioDevice device;
    // An unknown path is refused without a log line, unlike an unsupported setting.
    if (!findAudioDevice(monitor, path, device))
        return false;
    if (!device.getSupportedFormat().contains(format)) {
        KIVLOG(LOG_LEVEL_ERROR, "format is not supported");
        return false;
    }
    // A rate of -1 skips this test, but the format above must match in any case.
    if (sampleRate != -1 && !device.getSupportedSampleRate(format).contains(sampleRate)) {
        KIVLOG(LOG_LEVEL_ERROR, "sample rate is not supported");
        return false;
    }
    if (channels == -1)
        return true;
    // The rate goes on as it came, so a caller who left it at -1 but named a channel count has the
    // channels looked up for rate -1.
    if (!device.getSupportedChannel(sampleRate, format).contains(channels)) {
        KIVLOG(LOG_LEVEL_ERROR, "channel is not supported");
        return false;
    }
    return true;
}

// Current releases of the platform answer for the device themselves; an unknown release counts
// as a current one.
bool KivGstGraphDeviceChecks::videoCaptureOffered(KivGstDeviceMonitor* monitor, const QString& path,
                                                  const QSize& size, VIDEO_FORMAT format,
                                                  const KivGstFrameRate& rate)
{
    // Release 12 goes on to the lists below. Release 13 and an unknown one, such as -1, return
    // true before the path is even looked up.
    const int major = ZuririVEV::AppleUtility::OperatingSystemVersion::mMajor;
    if (major < 0 || major >= 13) {
        KIVLOG(LOG_LEVEL_DEBUG, "Fix me by new method in the future.");
        return true;
    }
    KivGstVideoDevice device;
    if (!findVideoDevice(monitor, path, device))
        return false;
    if (!device.getSupportedFormat().contains(format)) {
        KIVLOG(LOG_LEVEL_ERROR, "Format %d is not supported.", format);
        return false;
    }
    // The resolutions depend on the format and the frame rates on both, hence the order of the
    // tests.
    if (!device.getSupportedResolution(format).contains(size)) {
        KIVLOG(LOG_LEVEL_ERROR, "Resolution %dx%d is not supported.", size.width(), size.height());
        return false;
    }
    if (!device.getSupportedFrameRate(size, format).contains(rate)) {
        KIVLOG(LOG_LEVEL_ERROR, "Framerate %s (%d/%d) is not supported.",
               qPrintable(rate.getFrameRate()), rate.getFrameRateN(), rate.getFrameRateD());
        return false;
    }
    return true;
}
