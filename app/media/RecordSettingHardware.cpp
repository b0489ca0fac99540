/*
 * Reads and writes the quality level of two capture device families and builds record parameters
 * from a quality description. Levels go through mHardware, and HardwareEncoderQuality::describe
 * turns a level into a description; the Rm22 calls convert to and from the Rd4x type so that both
 * families share hardwareQuality. That method takes file format, bitrates, resolution and rate
 * from the description, but the video encoder from the manager's current selection.
 */
#include "media/RecordSettingManager.h"

#include "media/HardwareEncoderQuality.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/profiles/H265EncodingProfile.h"

#include <QDebug>

#include <memory>

using namespace ZuririVEV::Encoder;

namespace {

// Fields are matched by position, so this order has to follow the member order of
// RecordQualityRm22Info; two swapped fields of the same type would still compile.
RecordQualityRm22Info asRm22(const RecordQualityRd4xInfo& info)
{
    return {info.fileFormat, info.resolution, info.videoBitrate, info.audioBitrate, info.fps, info.quality};
}

RecordQualityRd4xInfo asRd4x(const RecordQualityRm22Info& info)
{
    return {info.fileFormat, info.resolution, info.videoBitrate, info.audioBitrate, info.fps, info.quality};
}

} // namespace

RecordQualityRd4xInfo RecordSettingManager::getRd4xRecordInfo(QString path, int width, int height, int numerator,
                                                              int denominator)
{
    return HardwareEncoderQuality::describe(mHardware->readRd4x(path), width, height, numerator, denominator);
}

RecordQualityRm22Info RecordSettingManager::getRm22RecordInfo(QString path, int width, int height, int numerator,
                                                              int denominator)
{
    return asRm22(HardwareEncoderQuality::describe(mHardware->readRm22(path), width, height, numerator, denominator));
}

void RecordSettingManager::setRD4xH264EncodeQuqlity(QString path, int level)
{
    mHardware->write(path, KivGstDevice::PRODUCT_RD48, level);
}

void RecordSettingManager::setRM22H264EncodeQuqlity(QString path, int level)
{
    mHardware->write(path, KivGstDevice::PRODUCT_RM22, level);
}

void RecordSettingManager::setCurrentRM22H264Quality(KivGstRM22DeviceController::QUALITY quality)
{
    // The cache holds a plain int, so the enum is cast here and cast back in
    // getCurrentRM22H264Quality. No device path is involved, unlike in the setters above.
    mHardware->setRm22Cache(int(quality));
}

KivGstRM22DeviceController::QUALITY RecordSettingManager::getCurrentRM22H264Quality()
{
    return KivGstRM22DeviceController::QUALITY(mHardware->rm22Cache());
}

RecordQualityParam RecordSettingManager::getRecordQualityRd4xParam(const RecordQualityRd4xInfo& quality,
                                                                   const QDateTime& stamp)
{
    return hardwareQuality(quality, stamp, "RecordQualityParam RecordSettingManager::getRecordQualityRd4xParam(RecordQualityRd4xInfo)");
}

RecordQualityParam RecordSettingManager::getRecordQualityRm22Param(const RecordQualityRm22Info& quality,
                                                                   const QDateTime& stamp)
{
    // The null signature turns off the pass-through log line; the parameters are built the same
    // way as for Rd4x.
    return hardwareQuality(asRd4x(quality), stamp, nullptr);
}

// A card's own level: one key frame every two seconds, whatever the presets say.
RecordQualityParam RecordSettingManager::hardwareQuality(const RecordQualityRd4xInfo& quality, const QDateTime& stamp,
                                                         const char* signature)
{
    const VIDEO_ENCODER encoder = getSelectedVideoEncoderType();
    RecordQualityParam param;
    param.format = getFileFormat(quality.fileFormat);
    param.outputPath = outputPath(stamp, getFileExt(quality.fileFormat));
    std::unique_ptr<VideoEncodingProfile> video(createVideoEncodingProfile(encoder));
    if (!video) {
        qWarning() << Q_FUNC_INFO << "no profile for encoder" << int(encoder) << "- the pass-through one is used";
        // Keeps video non-null for the calls below. encoder still holds the selected value, so the
        // else branch goes on to set bitrate, rate and resolution on this profile.
        video.reset(createVideoEncodingProfile(VIDEO_ENCODER_PASS_THROUGH));
    }
    bool ok = false;
    // The text has to be a plain number: "59.94" gives 59.94, while "60p" does not parse and gives
    // 0, which then goes into getFps and getIFrame.
    double fps = quality.fps.toDouble(&ok);
    fps = ok ? fps : 0.0;
    if (encoder == VIDEO_ENCODER_PASS_THROUGH) {
        if (signature)
            qDebug() << signature << "VIDEO_ENCODER_PASS_THROUGH not set any parameter.";
    } else {
        video->setBitrate(unsigned(getVideoBitrate(quality.videoBitrate)));
        video->setFrameRate(getFps(fps));
        video->setKeepAspectRatio(false);
        video->setKeyFrameInterval(unsigned(getIFrame(fps, QStringLiteral("2 Seconds"))));
        video->setResolution(getResolutionQSize(quality.resolution));
        // An H.265 profile gets its profile value whichever encoder made it. An H.264 one gets it
        // only for the VideoToolbox hardware encoder; with other encoders it keeps what
        // createVideoEncodingProfile set.
        if (auto* h265 = dynamic_cast<H265EncodingProfile*>(video.get()))
            h265->setProfile(H265_PROFILE(0));
        else if (auto* h264 = dynamic_cast<H264EncodingProfile*>(video.get()); h264 && encoder == VIDEO_ENCODER_VTENC_HARDWARE_H264)
            h264->setProfile(H264_PROFILE(1));
    }
    // Sound does not depend on the video choice: even with pass-through video it is set to AAC, 48
    // kHz, two channels, and just the bitrate comes from the description.
    std::unique_ptr<AudioEncodingProfile> audio(createAudioEncodingProfile(AUDIO_ENCODER_ATENC_AAC));
    audio->setBitrate(getAudioBitrate(quality.audioBitrate));
    audio->setSampleRate(48000);
    audio->setChannel(2);
    param.profile.addVideoProfile(video.get());
    param.profile.addAudioProfile(audio.get());
    return param;
}
