/*
 * Tests the values of a call against fixed limits before the graph acts on them. The checks are
 * built from a few small ones, mainly within, named and refuse, and chained with &&, so the first
 * bad value ends the check and is the one that gets logged. A refusal goes through refuse, which
 * writes the line and yields the false that travels back to the caller. The checks keep no state;
 * the gate at the end holds one flag, which says whether the graph is stopped.
 */
#include "graph/parts/KivGstGraphFrontChecks.h"

#include "core/types/KivGstFrameRate.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstRtpOverUdpStreamParam.h"
#include "core/param/KivGstSrtStreamParam.h"
#include "core/param/KivGstTextParam.h"
#include "core/param/KivGstWebrtcParam.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/VideoEncodingProfile.h"

#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <cmath>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
using namespace KivGstFrontLimits;
using KivGstFrontChecks::refuse;

// A value as the caller wrote it: a whole number in full, any other in its shortest exact form.
QString shown(double value)
{
    // The bound of 9.0e18 lies just below the largest qint64, about 9.22e18, because converting a
    // larger double would be undefined. Whole numbers take this path so that 1000000 is logged in
    // full and not as 1e+06.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e18)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A whole-number value within lowest and highest, which may be given as a canvas's reach.
bool reaches(const char* call, const char* what, qint64 value, qint64 lowest, qint64 highest)
{
    // Compares in qint64 and not in double, for limits that are computed from a canvas and so have
    // no row in the table.
    if (value >= lowest && value <= highest)
        return true;
    return refuse(call, what, QStringLiteral("%1 is outside %2 to %3").arg(value).arg(lowest).arg(highest));
}

bool videoProfile(const char* call, const ZuririVEV::Encoder::VideoEncodingProfile* video)
{
    // A profile without video is valid, so null passes; the same holds for audio below.
    if (!video)
        return true;
    if (!KivGstFrontChecks::pictureSize(call, video->getResolution()) || !KivGstFrontChecks::frameRate(call, video->getFrameRate()))
        return false;
    // A pass-through encoder hands the source's stream on and has no bitrate or key frames of its own.
    return video->getEncoder() == VIDEO_ENCODER_PASS_THROUGH
           || (KivGstFrontChecks::within(call, kVideoBitrate, video->getBitrate())
               && KivGstFrontChecks::within(call, kKeyFrameInterval, video->getKeyFrameInterval()));
}

bool audioProfile(const char* call, const ZuririVEV::Encoder::AudioEncodingProfile* audio)
{
    if (!audio)
        return true;
    if (!KivGstFrontChecks::audioFormat(call, audio->getSampleRate(), audio->getChannel()))
        return false;
    // Pass-through skips the bitrate alone; sample rate and channels have been checked by then.
    return audio->getEncoder() == AUDIO_ENCODER_PASS_THROUGH || KivGstFrontChecks::within(call, kAudioBitrate, audio->getBitrate());
}
} // namespace

namespace KivGstFrontChecks {

bool refuse(const char* call, const char* what, const QString& value)
{
    // The constant false lets a check be written as a condition followed by || refuse(...), which
    // logs only when the condition fails.
    KIVLOG(LOG_LEVEL_ERROR, "%s refused: %s %s", call, what, qPrintable(value));
    return false;
}

bool within(const char* call, const KivGstFrontLimit& limit, double value)
{
    // A NaN fails both comparisons, and so is refused as well.
    if (std::isfinite(value) && value >= limit.lowest && value <= limit.highest)
        return true;
    return refuse(call, limit.what, QStringLiteral("%1 is outside %2 to %3").arg(shown(value), shown(limit.lowest), shown(limit.highest)));
}

bool pictureSize(const char* call, const QSize& size)
{
    // Both sides share one row, so the log says "side" for either. A default QSize is -1 by -1 and
    // is refused at its width.
    return within(call, kPictureSide, size.width()) && within(call, kPictureSide, size.height());
}

bool frameRate(const char* call, const KivGstFrameRate& rate)
{
    // Tested before the division, which a zero denominator would break, and logged as a fraction
    // because there is no usable rate to show.
    if (rate.getFrameRateN() <= 0 || rate.getFrameRateD() <= 0)
        return refuse(call, "frame rate", QStringLiteral("%1/%2").arg(rate.getFrameRateN()).arg(rate.getFrameRateD()));
    // The cast keeps the division from being done in integers: 30000/1001 gives about 29.97, and
    // 1/2 gives 0.5 where integers would give 0.
    return within(call, kFrameRate, double(rate.getFrameRateN()) / rate.getFrameRateD());
}

bool audioFormat(const char* call, int sampleRate, int channels)
{
    return within(call, kSampleRate, sampleRate) && within(call, kChannels, channels);
}

bool captureFormat(const char* call, int sampleRate, int channels)
{
    // Each value may be -1 independently of the other, so -1 with 2 channels passes. The test for
    // -1 must come first, as the rows themselves start at 8000 and 1.
    return (sampleRate == -1 || within(call, kSampleRate, sampleRate)) && (channels == -1 || within(call, kChannels, channels));
}

bool overlay(const char* call, const KivGstOverlayParam& param, const QSize& canvas)
{
    // For a 1920 by 1080 canvas x may run from -7680 to 7680, y from -4320 to 4320, and the size
    // up to 7680 by 4320. A canvas side of 0 or less counts as 1, which leaves a reach of 4. The
    // product is made in qint64 so that a large side cannot overflow an int.
    const qint64 wide = qint64(kOverlayReach) * qMax(canvas.width(), 1);
    const qint64 high = qint64(kOverlayReach) * qMax(canvas.height(), 1);
    return reaches(call, "x", param.x, -wide, wide) && reaches(call, "y", param.y, -high, high)
           && reaches(call, "width", param.width, 0, wide) && reaches(call, "height", param.height, 0, high)
           && within(call, kAlpha, param.alpha) && within(call, kZOrder, param.zOrder) && within(call, kRotation, raw(param.rotate))
           && within(call, kFlip, raw(param.flip)) && within(call, kCrop, param.crop.left)
           && within(call, kCrop, param.crop.right) && within(call, kCrop, param.crop.top)
           && within(call, kCrop, param.crop.bottom);
}

bool text(const char* call, const KivGstTextParam& param)
{
    return named(call, param.text, "text") && within(call, kTextSize, param.size);
}

bool url(const char* call, const QUrl& url)
{
    if (url.isValid() && !url.scheme().isEmpty() && (!url.host().isEmpty() || url.isLocalFile()))
        return true;
    // User info and query are cut from the logged address, as they may carry passwords or keys.
    return refuse(call, "address", QStringLiteral("\"%1\" is not an address").arg(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
}

bool file(const char* call, const QString& path)
{
    // A folder fails isFile and is refused like a missing path; a link to a file passes.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        return true;
    return refuse(call, "file", QStringLiteral("\"%1\" is not a file").arg(path));
}

bool encoding(const char* call, const KivGstEncodingProfile& profile)
{
    // The count is tested before index 0 is read; a kind with no profile becomes null, which its
    // check accepts.
    const auto* video = profile.getVideoProfileCount() > 0 ? profile.getVideoProfile(0) : nullptr;
    const auto* audio = profile.getAudioProfileCount() > 0 ? profile.getAudioProfile(0) : nullptr;
    return videoProfile(call, video) && audioProfile(call, audio);
}

bool stream(const char* call, const KivGstStreamParam& param)
{
    // The concrete type decides what is checked: SRT and RTP over UDP have their port tested, and
    // any other kind passes.
    if (const auto* srt = dynamic_cast<const KivGstSrtStreamParam*>(&param))
        return within(call, kPort, srt->getSrtPort());
    if (const auto* rtp = dynamic_cast<const KivGstRtpOverUdpStreamParam*>(&param))
        return within(call, kPort, rtp->getRtpPort());
    return true;
}

bool track(const char* call, int index, Tracks tracks)
{
    // Index 0 suits every kind. With Numbered, -1 and 3 pass and -2 does not; with One, 1 is
    // refused.
    if (index == 0 || tracks == Tracks::AnyIndex || (tracks == Tracks::Numbered && index >= -1))
        return true;
    return refuse(call, "track", QStringLiteral("%1 is not a track of the source").arg(index));
}

bool given(const char* call, const void* pointer, const char* what)
{
    return pointer || refuse(call, what, QStringLiteral("is null"));
}

bool named(const char* call, const QString& value, const char* what)
{
    return !value.isEmpty() || refuse(call, what, QStringLiteral("\"\" is empty"));
}

bool webrtc(const char* call, const KivGstWebrtcParam& param)
{
    // The broker address is checked first, so an empty session name is logged only when the
    // address is good.
    return url(call, QUrl(param.getBrokerAddress())) && named(call, param.getUuid(), "session");
}

} // namespace KivGstFrontChecks

bool KivGstGraphFrontGate::open(const char* call) const
{
    // The flag is atomic, so threads may ask without a lock. It starts as false, which means the
    // gate is open before the first run.
    if (!mStopped)
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "%s refused: the graph is stopped", call);
    return false;
}
