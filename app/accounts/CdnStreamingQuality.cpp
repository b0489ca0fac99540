/*
 * Turns the current account's stored quality texts into engine values and asks the Niconico bridge
 * for a publish address. getCurrentCdnSQParam() starts from getCurrentCdnSQInfo(), so the texts
 * shown and the values used come from the same keys.
 */
#include "accounts/CdnStreamingManager.h"

#include "accounts/NiconicoBridge.h"
#include "settings/QualityText.h"
#include "settings/RecordSettingManager.h"

namespace {

// Hardware H.264 gives way to the software encoder below this many lines.
constexpr int kHardwareH264MinLines = 480;

} // namespace

CdnStreamingQualityInfo CdnStreamingManager::getCurrentCdnSQInfo() const
{
    CdnStreamingQualityInfo info;
    info.label = text("FileName");
    info.fileFormat = text("FileFormat");
    info.resolution = text("Resolution");
    info.videoBitrate = text("VideoBitrate");
    info.audioBitrate = text("AudioBitrate");
    info.h264Profile = text("H264Profile");
    info.iFrame = text("IFrame");
    info.fps = text("FPS");
    return info;
}

CdnStreamingQualityParam CdnStreamingManager::getCurrentCdnSQParam(const QDateTime& stamp) const
{
    const CdnStreamingQualityInfo info = getCurrentCdnSQInfo();
    CdnStreamingQualityParam quality;
    quality.videoEncoder = VIDEO_ENCODER(
        mAccount.value(QStringLiteral("VideoEncoder"), int(VIDEO_ENCODER_VTENC_HARDWARE_H264)).toInt());
    quality.resolution = QualityText::resolution(info.resolution);
    // Height alone decides: 640x360 moves hardware H.264 to the software encoder, 848x480 keeps
    // it. An account without a stored encoder counts as hardware and falls under the same rule;
    // other encoders pass unchanged.
    if (quality.videoEncoder == VIDEO_ENCODER_VTENC_HARDWARE_H264 && quality.resolution.height() < kHardwareH264MinLines)
        quality.videoEncoder = VIDEO_ENCODER_VTENC_SOFTWARE_H264;
    quality.videoBitrate = QualityText::thousands(info.videoBitrate);
    quality.audioBitrate = QualityText::thousands(info.audioBitrate);
    quality.h264Profile = QualityText::h264Profile(info.h264Profile);
    quality.frameRate = QualityText::frameRate(info.fps);
    // The account stores seconds, the engine takes frames: 2 s at 30000/1001 fps is 59.94, rounded
    // to 60. Without a positive denominator the division is skipped and the interval stays 0.
    if (quality.frameRate.getFrameRateD() > 0) {
        const double fps = double(quality.frameRate.getFrameRateN()) / quality.frameRate.getFrameRateD();
        quality.keyFrameInterval = qRound(QualityText::seconds(info.iFrame) * fps);
    }
    quality.fileFormat = QualityText::fileFormat(info.fileFormat);
    quality.outputPath = RecordSettingManager::outputPath(stamp, getFileExt(info.fileFormat));
    return quality;
}

QString CdnStreamingManager::getFileExt(const QString& fileFormat)
{
    return QualityText::streamExtension(fileFormat);
}

QStringList CdnStreamingManager::getNicoNicoStreamInfo() const
{
    QByteArray mail = text("NicoNicoUserAccount").toLatin1();
    QByteArray password = text("NicoNicoUserPassword").toLatin1();
    setNiconicoUserInfo(mail.data(), password.data());
    password.fill('\0');
    const char* url = getNiconicoRtmpUrl();
    const char* key = getNiconicoStreamKey();
    // A null pointer becomes an empty text, so the list has two entries in either case: the
    // address first, then the stream name.
    return {QString::fromUtf8(url ? url : ""), QString::fromUtf8(key ? key : "")};
}
