/*
 * Turns the texts of the selected preset into the engine's encoding parameters.
 * getRecordQualityParam() leads: it reads the encoder and preset, has the static converters parse
 * container, size, rates and key frame distance, and fills one video and one audio profile. The
 * profile factories first replace a platform encoder that the registry lacks, then look up the
 * class in a table. The converters fall back to a fixed value on text they cannot read, so an
 * empty preset still gives a result.
 */
#include "media/RecordSettingManager.h"

#include "models/PlaybackListManager.h"
#include "output/encoder/profiles/AtencAacEncodingProfile.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/profiles/H265EncodingProfile.h"
#include "output/encoder/KivGstEncoderInfo.h"
#include "output/encoder/profiles/Mp3EncodingProfile.h"
#include "output/encoder/profiles/MulawEncodingProfile.h"
#include "output/encoder/profiles/OmxH264EncodingProfile.h"
#include "output/encoder/profiles/OmxH265EncodingProfile.h"
#include "output/encoder/profiles/OpusEncodingProfile.h"
#include "output/encoder/profiles/PassThroughAudioEncodingProfile.h"
#include "output/encoder/profiles/PassThroughVideoEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/encoder/profiles/VaapiH264EncodingProfile.h"
#include "output/encoder/profiles/VaapiH265EncodingProfile.h"
#include "output/encoder/profiles/VtencH265EncodingProfile.h"
#include "output/encoder/profiles/VtencHardwareH264EncodingProfile.h"
#include "output/encoder/profiles/VtencSoftwareH264EncodingProfile.h"

#include <QDebug>
#include <QSettings>

#include <cmath>
#include <memory>

using namespace ZuririVEV::Encoder;

namespace {

constexpr int kAudioSampleRate = 48000;
constexpr int kAudioChannels = 2;
// Compared as a whole with the preset's FPS text, so a stored preset must hold exactly this string
// to be treated as variable.
const QString kVariableRate = QStringLiteral("VRR(Variable Refresh Rate)");

// The function's address goes into the table below. The object comes from new and belongs to
// whoever calls the factory.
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

// One row per encoder value: the engine's profile class that stands for it. The Media Foundation
// encoders have no factory here.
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
};

// Holds both AAC encoders that availableAudioEncoder() can return for the platform one, so a
// recording gets an audio profile in either case.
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
};

// One row per container text: its engine value; any other text is MP4.
const struct {
    const char* text;
    FILE_FORMAT format;
} kContainers[] = {
    {"mp4", FILE_FORMAT_MP4}, {"ts", FILE_FORMAT_TS}, {"mkv", FILE_FORMAT_MKV},
    {"flv", FILE_FORMAT_FLV}, {"mov", FILE_FORMAT_MOV},
};

// The integer before the first blank, 0 when it is none.
int firstInteger(const QString& text)
{
    bool ok = false;
    // "128 kbps" gives 128. "12.5" is no integer and gives 0, and so does a text with a leading
    // blank, whose first part is empty.
    const int value = text.split(QLatin1Char(' ')).value(0).toInt(&ok, 10);
    return ok ? value : 0;
}

double firstNumber(const QString& text)
{
    bool ok = false;
    const double value = text.split(QLatin1Char(' ')).value(0).toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

// The match is exact and case-sensitive, so "MKV" falls through to MP4. getFileExt() searches the
// same table, which keeps the container and the file's extension in step.
FILE_FORMAT RecordSettingManager::getFileFormat(QString text)
{
    for (const auto& row : kContainers) {
        if (text == QLatin1String(row.text))
            return row.format;
    }
    return FILE_FORMAT_MP4;
}

QString RecordSettingManager::getFileExt(QString text)
{
    for (const auto& row : kContainers) {
        if (text == QLatin1String(row.text))
            return text;
    }
    return QStringLiteral("mp4");
}

// "1280x720" gives 1280 by 720. A part that is missing or no number becomes 0, so "1280" gives
// 1280 by 0; only an empty text stands for 1920 by 1080.
QSize RecordSettingManager::getResolutionQSize(QString text)
{
    if (text.isEmpty())
        return QSize(1920, 1080);
    const QStringList parts = text.split(QLatin1Char('x'));
    bool ok = false;
    int width = parts.value(0).toInt(&ok, 10);
    width = ok ? width : 0;
    int height = parts.value(1).toInt(&ok, 10);
    height = ok ? height : 0;
    return QSize(width, height);
}

// Takes decimals, unlike the audio bitrate: "4.5" gives 4500.
int RecordSettingManager::getVideoBitrate(QString text)
{
    return int(firstNumber(text) * 1000.0);
}

// Whole numbers only: "128" gives 128000, unreadable text gives 0.
int RecordSettingManager::getAudioBitrate(QString text)
{
    return firstInteger(text) * 1000;
}

// Only the two exact upper-case words are told apart; other text, the empty one included, gives 1.
ZuririVEV::Encoder::H264_PROFILE RecordSettingManager::getH264Profile(QString text)
{
    if (text == QLatin1String("HIGH"))
        return H264_PROFILE(2);
    if (text == QLatin1String("BASELINE"))
        return H264_PROFILE(0);
    return H264_PROFILE(1);
}

// The rate is expressed in hundredths: 59.94 becomes 5994/100. The small addend only makes up for
// binary error, so further decimals are cut and 23.976 becomes 2397/100. Zero or a negative rate
// gives 3000/100.
KivGstFrameRate RecordSettingManager::getFps(double fps)
{
    // Rounded, not truncated: 59.94 * 100 is 5993.999... in binary.
    return KivGstFrameRate(fps > 0 ? int(std::floor(fps * 100.0 + 1e-6)) : 3000, 100);
}

// Converts a distance in seconds to whole frames, rounding to the nearest: "2" at 59.94 fps is
// 119.88 and gives 120. Unreadable text gives 0.
double RecordSettingManager::getIFrame(double fps, QString text)
{
    return std::floor(firstInteger(text) * fps + 0.5);
}

// Names outside the table mean the software H.264 encoder, including an empty one.
VIDEO_ENCODER RecordSettingManager::getVideoEncoder(QString text)
{
    const struct {
        const char* name;
        VIDEO_ENCODER encoder;
    } names[] = {{"x264", VIDEO_ENCODER_SOFTWARE_H264},    {"vtenc_h264", VIDEO_ENCODER_VTENC_HARDWARE_H264},
                 {"vtenc_h265", VIDEO_ENCODER_VTENC_H265}, {"vaapi_h264", VIDEO_ENCODER_VAAPI_H264},
                 {"pass_through", VIDEO_ENCODER_PASS_THROUGH}};
    for (const auto& row : names) {
        if (text == QLatin1String(row.name))
            return row.encoder;
    }
    return VIDEO_ENCODER_SOFTWARE_H264;
}

// The platform encoders stand for a codec: where the registry lacks them, the first encoder of the
// same codec that it has takes their place.
VIDEO_ENCODER RecordSettingManager::availableVideoEncoder(VIDEO_ENCODER encoder)
{
    static const struct {
        QList<VIDEO_ENCODER> platform;
        QList<VIDEO_ENCODER> stand;
    } kCodecs[] = {
        {{VIDEO_ENCODER_VTENC_HARDWARE_H264, VIDEO_ENCODER_VTENC_SOFTWARE_H264, VIDEO_ENCODER_MF_HARDWARE_H264,
          VIDEO_ENCODER_MF_SOFTWARE_H264},
         {VIDEO_ENCODER_SOFTWARE_H264}},
        {{VIDEO_ENCODER_VTENC_H265}, {VIDEO_ENCODER_VAAPI_H265}},
    };
    // The registry's list is asked for on every call, so the answer follows what it holds at that
    // moment.
    const QList<VIDEO_ENCODER> offered = KivGstEncoderInfo().getVideoEncoderList();
    if (offered.contains(encoder))
        return encoder;
    for (const auto& codec : kCodecs) {
        // Only platform encoders are replaced. VAAPI H.264, for one, is in no platform list and
        // comes back unchanged even when it is not offered.
        if (!codec.platform.contains(encoder))
            continue;
        for (VIDEO_ENCODER stand : codec.stand) {
            if (offered.contains(stand))
                return stand;
        }
    }
    // The value is returned even though the registry lacks it, so the result alone does not prove
    // that an encoder exists.
    return encoder;
}

bool RecordSettingManager::isVideoEncoderOffered(VIDEO_ENCODER encoder)
{
    // Checks the list again after the replacement: hardware H.264 counts as offered when only the
    // software encoder is there.
    return KivGstEncoderInfo().getVideoEncoderList().contains(availableVideoEncoder(encoder));
}

// Only the two platform AAC values can change, and only when the software encoder is offered;
// otherwise the value comes back as given.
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

QString RecordSettingManager::outputPath(const QDateTime& stamp, const QString& extension)
{
    // A quality read for what it records with, not for a recording, names no file.
    if (!stamp.isValid())
        return QString();
    const QString path = PlaybackListManager::getInstance()->newRecordingPath(stamp, extension);
    qDebug() << "RecordSettingManager::outputPath named" << path;
    return path;
}

// Works on the selected encoder and preset of the current device. displayFps matters only for a
// variable-rate preset, where it sets the key frame distance. With no preset selected, the empty
// texts lead to MP4, 1920 by 1080, 3000/100 fps and bitrates of 0.
RecordQualityParam RecordSettingManager::getRecordQualityParam(double displayFps, const QDateTime& stamp)
{
    const VIDEO_ENCODER encoder = getSelectedVideoEncoderType();
    RecordQualityParam quality;
    // An encoder without presets ends here with MKV, no profiles and no output path.
    if (presetWord(encoder).isEmpty()) {
        qCritical() << "RecordQualityParam RecordSettingManager::getRecordQualityParam(double)"
                    << "video encoder type is unkonwn!";
        quality.format = FILE_FORMAT_MKV;
        return quality;
    }
    const RecordQualityInfo preset = selectedPreset();
    quality.format = getFileFormat(preset.fileFormat);
    quality.outputPath = outputPath(stamp, getFileExt(preset.fileFormat));

    // A variable-rate preset keeps 0/1 as its rate. Key frames still need a number to count with,
    // so the display's rate is used: "2" at 60 gives 120 frames.
    KivGstFrameRate rate(0, 1);
    double keyFrameRate = displayFps;
    if (preset.fps != kVariableRate) {
        keyFrameRate = firstNumber(preset.fps);
        rate = getFps(keyFrameRate);
    }
    const QSize size = getResolutionQSize(preset.resolution);
    // Hardware H.264 is used from a height of 480 upwards: 640x480 keeps it, 640x360 changes to
    // the software variant.
    const VIDEO_ENCODER video = encoder == VIDEO_ENCODER_VTENC_HARDWARE_H264 && size.height() < 480
                                    ? VIDEO_ENCODER_VTENC_SOFTWARE_H264
                                    : encoder;
    std::unique_ptr<VideoEncodingProfile> profile(createVideoEncodingProfile(video));
    profile->setBitrate(unsigned(getVideoBitrate(preset.videoBitrate)));
    profile->setFrameRate(rate);
    profile->setKeepAspectRatio(false);
    profile->setKeyFrameInterval(unsigned(getIFrame(keyFrameRate, preset.iFrame)));
    profile->setResolution(size);
    // The preset's profile text applies to H.264 only. The test looks at the encoder asked for,
    // not at its replacement, so small pictures moved to the software variant keep their class's
    // own setting.
    if (auto* h265 = dynamic_cast<H265EncodingProfile*>(profile.get()))
        h265->setProfile(H265_PROFILE(0));
    else if (auto* h264 = dynamic_cast<H264EncodingProfile*>(profile.get()); h264 && video == VIDEO_ENCODER_VTENC_HARDWARE_H264)
        h264->setProfile(getH264Profile(preset.profile));

    std::unique_ptr<AudioEncodingProfile> audio(createAudioEncodingProfile(AUDIO_ENCODER_ATENC_AAC));
    audio->setBitrate(getAudioBitrate(preset.audioBitrate));
    audio->setSampleRate(kAudioSampleRate);
    audio->setChannel(kAudioChannels);
    quality.profile.addVideoProfile(profile.get());
    quality.profile.addAudioProfile(audio.get());
    return quality;
}
