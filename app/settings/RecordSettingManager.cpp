#include "settings/RecordSettingManager.h"

#include "foundation/SettingFiles.h"
#include "library/PlaybackListManager.h"
#include "models/RecordConstants.h"
#include "output/encoder/AtencAacEncodingProfile.h"
#include "output/encoder/KivGstEncoderInfo.h"
#include "output/encoder/MfAacEncodingProfile.h"
#include "output/encoder/MfHardwareH264EncodingProfile.h"
#include "output/encoder/MfSoftwareH264EncodingProfile.h"
#include "output/encoder/Mp3EncodingProfile.h"
#include "output/encoder/MulawEncodingProfile.h"
#include "output/encoder/OmxH264EncodingProfile.h"
#include "output/encoder/OmxH265EncodingProfile.h"
#include "output/encoder/OpusEncodingProfile.h"
#include "output/encoder/PassThroughAudioEncodingProfile.h"
#include "output/encoder/PassThroughVideoEncodingProfile.h"
#include "output/encoder/SoftwareAacEncodingProfile.h"
#include "output/encoder/SoftwareH264EncodingProfile.h"
#include "output/encoder/VaapiH264EncodingProfile.h"
#include "output/encoder/VaapiH265EncodingProfile.h"
#include "output/encoder/VtencH265EncodingProfile.h"
#include "output/encoder/VtencHardwareH264EncodingProfile.h"
#include "output/encoder/VtencSoftwareH264EncodingProfile.h"
#include "settings/QualityText.h"

#include <QSettings>

#include <functional>
#include <memory>

using namespace ZuririVEV::Encoder;

namespace {

const char* const kSelectedIndexKey = "RecordQualitySelectedIndex";
constexpr int kAudioSampleRate = 48000;
constexpr int kAudioChannels = 2;

template <typename Profile>
VideoEncodingProfile* makeVideo()
{
    return new Profile();
}

template <typename Profile>
AudioEncodingProfile* makeAudio()
{
    return new Profile();
}

// One row per encoder value: the engine's profile class that stands for it.
const struct {
    VIDEO_ENCODER encoder;
    VideoEncodingProfile* (*make)();
} kVideoProfiles[] = {
    {VIDEO_ENCODER_PASS_THROUGH, makeVideo<PassThroughVideoEncodingProfile>},
    {VIDEO_ENCODER_SOFTWARE_H264, makeVideo<SoftwareH264EncodingProfile>},
    {VIDEO_ENCODER_VTENC_HARDWARE_H264, makeVideo<VtencHardwareH264EncodingProfile>},
    {VIDEO_ENCODER_VTENC_H265, makeVideo<VtencH265EncodingProfile>},
    {VIDEO_ENCODER_VAAPI_H264, makeVideo<VaapiH264EncodingProfile>},
    {VIDEO_ENCODER_VAAPI_H265, makeVideo<VaapiH265EncodingProfile>},
    {VIDEO_ENCODER_OMX_H264, makeVideo<OmxH264EncodingProfile>},
    {VIDEO_ENCODER_OMX_H265, makeVideo<OmxH265EncodingProfile>},
    {VIDEO_ENCODER_VTENC_SOFTWARE_H264, makeVideo<VtencSoftwareH264EncodingProfile>},
    {VIDEO_ENCODER_MF_HARDWARE_H264, makeVideo<MfHardwareH264EncodingProfile>},
    {VIDEO_ENCODER_MF_SOFTWARE_H264, makeVideo<MfSoftwareH264EncodingProfile>},
};

const struct {
    AUDIO_ENCODER encoder;
    AudioEncodingProfile* (*make)();
} kAudioProfiles[] = {
    {AUDIO_ENCODER_PASS_THROUGH, makeAudio<PassThroughAudioEncodingProfile>},
    {AUDIO_ENCODER_SOFTWARE_AAC, makeAudio<SoftwareAacEncodingProfile>},
    {AUDIO_ENCODER_ATENC_AAC, makeAudio<AtencAacEncodingProfile>},
    {AUDIO_ENCODER_OPUS, makeAudio<OpusEncodingProfile>},
    {AUDIO_ENCODER_MULAW, makeAudio<MulawEncodingProfile>},
    {AUDIO_ENCODER_MP3, makeAudio<Mp3EncodingProfile>},
    {AUDIO_ENCODER_MF_AAC, makeAudio<MfAacEncodingProfile>},
};

QString recordSettingsFile()
{
    return BREvantNova::getStandardPath() + QStringLiteral("/record_setting");
}

// The profile of a preset: video as the text says, AAC audio at 48 kHz stereo.
void fillProfile(KivGstEncodingProfile& profile, VIDEO_ENCODER encoder, const QString& resolution,
                 const QString& videoBitrate, const QString& audioBitrate, const QString& fps,
                 const QString& keyFrameSeconds, const QString& h264Profile)
{
    RecordSettingManager* store = RecordSettingManager::getInstance();
    std::unique_ptr<VideoEncodingProfile> video(store->createVideoEncodingProfile(encoder));
    const KivGstFrameRate rate = QualityText::frameRate(fps);
    video->setBitrate(unsigned(QualityText::thousands(videoBitrate)));
    video->setResolution(QualityText::resolution(resolution));
    video->setFrameRate(rate);
    video->setKeepAspectRatio(false);
    if (!keyFrameSeconds.isEmpty() && rate.getFrameRateD() > 0) {
        const double frames = QualityText::seconds(keyFrameSeconds) * double(rate.getFrameRateN()) / rate.getFrameRateD();
        video->setKeyFrameInterval(unsigned(qRound(frames)));
    }
    if (auto* h264 = dynamic_cast<H264EncodingProfile*>(video.get()); h264 && !h264Profile.isEmpty())
        h264->setProfile(H264_PROFILE(QualityText::h264Profile(h264Profile)));
    std::unique_ptr<AudioEncodingProfile> audio(store->createAudioEncodingProfile(AUDIO_ENCODER_ATENC_AAC));
    audio->setBitrate(QualityText::thousands(audioBitrate));
    audio->setSampleRate(kAudioSampleRate);
    audio->setChannel(kAudioChannels);
    profile.addVideoProfile(video.get());
    profile.addAudioProfile(audio.get());
}

} // namespace

RecordSettingManager* RecordSettingManager::getInstance()
{
    static RecordSettingManager instance;
    return &instance;
}

// The platform encoders stand for a codec: where the registry lacks them, the software encoder of
// the same codec takes their place.
VIDEO_ENCODER RecordSettingManager::availableVideoEncoder(VIDEO_ENCODER encoder)
{
    const QList<VIDEO_ENCODER> offered = KivGstEncoderInfo().getVideoEncoderList();
    const bool h264 = encoder == VIDEO_ENCODER_VTENC_HARDWARE_H264 || encoder == VIDEO_ENCODER_VTENC_SOFTWARE_H264 ||
                      encoder == VIDEO_ENCODER_MF_HARDWARE_H264 || encoder == VIDEO_ENCODER_MF_SOFTWARE_H264;
    if (h264 && !offered.contains(encoder) && offered.contains(VIDEO_ENCODER_SOFTWARE_H264))
        return VIDEO_ENCODER_SOFTWARE_H264;
    return encoder;
}

AUDIO_ENCODER RecordSettingManager::availableAudioEncoder(AUDIO_ENCODER encoder)
{
    const QList<AUDIO_ENCODER> offered = KivGstEncoderInfo().getAudioEncoderList();
    const bool aac = encoder == AUDIO_ENCODER_ATENC_AAC || encoder == AUDIO_ENCODER_MF_AAC;
    if (aac && !offered.contains(encoder) && offered.contains(AUDIO_ENCODER_SOFTWARE_AAC))
        return AUDIO_ENCODER_SOFTWARE_AAC;
    return encoder;
}

VideoEncodingProfile* RecordSettingManager::createVideoEncodingProfile(VIDEO_ENCODER encoder)
{
    const VIDEO_ENCODER available = availableVideoEncoder(encoder);
    for (const auto& row : kVideoProfiles) {
        if (row.encoder == available)
            return row.make();
    }
    return nullptr;
}

AudioEncodingProfile* RecordSettingManager::createAudioEncodingProfile(AUDIO_ENCODER encoder)
{
    const AUDIO_ENCODER available = availableAudioEncoder(encoder);
    for (const auto& row : kAudioProfiles) {
        if (row.encoder == available)
            return row.make();
    }
    return nullptr;
}

QString RecordSettingManager::getFileExt(QString fileFormat)
{
    return QualityText::recordExtension(fileFormat);
}

// The presets of the platform's H.264 encoder, best first.
QList<RecordQualityInfo> RecordSettingManager::getRecordQualityInfo()
{
    return {vtencH264RecordQHigh, vtencH264RecordQMedium, vtencH264RecordQLow};
}

int RecordSettingManager::getRecordQualitySelectedIndex()
{
    return QSettings(recordSettingsFile(), QSettings::NativeFormat).value(kSelectedIndexKey, 0).toInt();
}

void RecordSettingManager::setRecordQualitySelectedIndex(int index)
{
    QSettings(recordSettingsFile(), QSettings::NativeFormat).setValue(kSelectedIndexKey, index);
}

RecordQualityInfo RecordSettingManager::selectedPreset()
{
    return getRecordQualityInfo().value(getRecordQualitySelectedIndex());
}

QString RecordSettingManager::outputPath(const QDateTime& stamp, const QString& extension)
{
    return QStringLiteral("%1%2.%3")
        .arg(PlaybackListManager::getInstance()->getCurrentRecordPath(),
             stamp.toString(QStringLiteral("yyyyMMdd-HHmmss")), extension);
}

RecordQualityParam RecordSettingManager::getRecordQualityParam(double, const QDateTime& stamp)
{
    const RecordQualityInfo preset = selectedPreset();
    RecordQualityParam quality;
    fillProfile(quality.profile, VIDEO_ENCODER_VTENC_HARDWARE_H264, preset.resolution, preset.videoBitrate,
                preset.audioBitrate, preset.fps, preset.iFrame, preset.profile);
    quality.format = QualityText::fileFormat(preset.fileFormat);
    quality.outputPath = outputPath(stamp, getFileExt(preset.fileFormat));
    return quality;
}

RecordQualityParam RecordSettingManager::hardwareQuality(const QString& fileFormat, const QString& resolution,
                                                         const QString& videoBitrate, const QString& audioBitrate,
                                                         const QString& fps, const QDateTime& stamp)
{
    RecordQualityParam quality;
    fillProfile(quality.profile, VIDEO_ENCODER_PASS_THROUGH, resolution, videoBitrate, audioBitrate, fps, QString(),
                QString());
    quality.format = QualityText::fileFormat(fileFormat);
    quality.outputPath = outputPath(stamp, getFileExt(fileFormat));
    return quality;
}

RecordQualityParam RecordSettingManager::getRecordQualityRd4xParam(const RecordQualityRd4xInfo& q,
                                                                   const QDateTime& stamp)
{
    return hardwareQuality(q.fileFormat, q.resolution, q.videoBitrate, q.audioBitrate, q.fps, stamp);
}

RecordQualityParam RecordSettingManager::getRecordQualityRm22Param(const RecordQualityRm22Info& q,
                                                                   const QDateTime& stamp)
{
    return hardwareQuality(q.fileFormat, q.resolution, q.videoBitrate, q.audioBitrate, q.fps, stamp);
}
