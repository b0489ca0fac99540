/*
 * Translates a RecorderProfile into what its users need: container codes, display text, engine
 * encoding profiles and usage parameters. Frame rates go through one table, looked up by the
 * profile's fpsN, and each caller chooses its own fallback for an unknown code. getEncodingProfile
 * combines the video and audio profiles built by its two neighbours. checkedCustomProfile works on
 * the input side, replacing stored values that the profile dialog does not offer before they are
 * used.
 */
#include "postediting/OutputProfiles.h"

#include "media/RecordSettingManager.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <QDebug>

#include <memory>

using ZuririVEV::Encoder::AudioEncodingProfile;
using ZuririVEV::Encoder::H264EncodingProfile;
using ZuririVEV::Encoder::VideoEncodingProfile;

namespace OutputProfiles {

namespace {

// code is compared with a profile's fpsN. It equals the numerator in each row, so 2997 stands for
// 2997/100.
struct RateRow {
    int code;
    int numerator;
    int denominator;
    const char* text;
};
const RateRow kRates[] = {
    {25, 25, 1, "25fps"},         {30, 30, 1, "30fps"},         {60, 60, 1, "60fps"},
    {120, 120, 1, "120fps"},      {2997, 2997, 100, "29.97fps"}, {5994, 5994, 100, "59.94fps"},
};

// Returns a pointer into the static table, which nobody frees, or null for an unknown code;
// callers must test it.
const RateRow* rateRow(int code)
{
    for (const RateRow& row : kRates) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// Fields not passed in, such as the frame rate and the sample rate, keep the defaults of
// RecorderProfile.
RecorderProfile preset(QSize size, int videoBitrate, int audioBitrate)
{
    RecorderProfile profile;
    profile.resolution = size;
    profile.videoBitrate = videoBitrate;
    profile.audioBitrate = audioBitrate;
    return profile;
}

// The choices of the custom-profile dialog.
const QList<QSize> kSizes = {{1920, 1080}, {1600, 900}, {1366, 768}};
// These lists must agree with the dialog's rows. A choice offered there but absent here would be
// replaced by the default in checkedCustomProfile.
const QList<int> kVideoBitrates = {60000, 20000, 8000};
const QList<int> kAudioBitrates = {256000, 192000, 128000};
const QList<int> kSampleRates = {48000, 44100};

// Both halves must match one row: 2997/100 passes, 2997/1 does not.
bool validRate(int fpsN, int fpsD)
{
    const RateRow* row = rateRow(fpsN);
    return row && row->denominator == fpsD;
}

} // namespace

// The order is that of the Index enum, so the result can be indexed with OPTIMAL to CUSTOM. The
// custom profile is taken as given, without a check.
QList<RecorderProfile> initProfiles(const RecorderProfile& custom)
{
    return {preset({1920, 1080}, 60000, 256000), preset({1600, 900}, 20000, 192000),
            preset({1366, 768}, 8000, 128000), custom};
}

QString getFileSuffix(int format)
{
    switch (format) {
    case 1: return QStringLiteral("mov");
    case 2: return QStringLiteral("mkv");
    case 3: return QStringLiteral("png");
    default: return QStringLiteral("mp4");
    }
}

int recordFileFormat(int format)
{
    switch (format) {
    case 1: return FILE_FORMAT_MOV;
    case 2: return FILE_FORMAT_MKV;
    default: return FILE_FORMAT_MP4;
    }
}

KivGstFrameRate frameRate(int fpsN)
{
    const RateRow* row = rateRow(fpsN);
    return row ? KivGstFrameRate(row->numerator, row->denominator) : KivGstFrameRate(30, 1);
}

// Unknown values leave gaps rather than taking a fallback: a format outside 0 to 2 gives no
// suffix, an unknown rate no rate text. Format 1 at 1600 x 900 with fpsN 2997 gives ".mov (1600 x
// 900 29.97fps)".
QString makeFormatString(int format, const RecorderProfile& profile)
{
    static const char* const suffixes[] = {".mp4", ".mov", ".mkv"};
    const QString suffix = format >= 0 && format <= 2 ? QString::fromLatin1(suffixes[format]) : QString();
    const RateRow* row = rateRow(profile.fpsN);
    const QString text = QStringLiteral("%1 (%2 x %3 %4)")
                             .arg(suffix)
                             .arg(profile.resolution.width())
                             .arg(profile.resolution.height())
                             .arg(row ? QString::fromLatin1(row->text) : QString());
    qInfo() << "QString DelegatePostEditing::makeFormatString() const" << text;
    return text;
}

// The caller owns the result, which is null when the manager supplies no encoder. Until release()
// the unique_ptr would free it on an early exit.
VideoEncodingProfile* getVideoProfile(const RecorderProfile& profile)
{
    std::unique_ptr<VideoEncodingProfile> video(
        RecordSettingManager::getInstance()->createVideoEncodingProfile(VIDEO_ENCODER_VTENC_SOFTWARE_H264));
    if (!video) {
        qCritical() << "No H.264 encoder for the output profile";
        return nullptr;
    }
    // setProfile is reached through the H.264 subclass; an encoder profile of another type skips
    // this step and still gets the common settings below.
    if (auto* h264 = dynamic_cast<H264EncodingProfile*>(video.get())) {
        // 0 is Baseline, 1 is Main, and any other number becomes High.
        const auto level = profile.profile == 0   ? ZuririVEV::Encoder::H264_PROFILE_BASELINE
                           : profile.profile == 1 ? ZuririVEV::Encoder::H264_PROFILE_MAIN
                                                  : ZuririVEV::Encoder::H264_PROFILE_HIGH;
        h264->setProfile(level);
    }
    const KivGstFrameRate rate = frameRate(profile.fpsN);
    video->setResolution(profile.resolution);
    video->setFrameRate(rate);
    video->setBitrate(static_cast<unsigned>(profile.videoBitrate));
    // Turns an interval in seconds into a number of frames, dropping the fraction: 30 fps with an
    // interval of 2 gives 60, and 29.97 gives 59.94, cut to 59.
    video->setKeyFrameInterval(static_cast<unsigned>(rate.getFrameRate().toDouble() * profile.keyframeInterval));
    return video.release();
}

// As with the video profile, the caller owns the result and must expect null.
AudioEncodingProfile* getAudioProfile(const RecorderProfile& profile)
{
    AudioEncodingProfile* audio = RecordSettingManager::getInstance()->createAudioEncodingProfile(AUDIO_ENCODER_ATENC_AAC);
    if (!audio) {
        qCritical() << "No AAC encoder for the output profile";
        return nullptr;
    }
    audio->setSampleRate(profile.sampleRate);
    audio->setChannel(profile.channels);
    audio->setBitrate(profile.audioBitrate);
    return audio;
}

// A missing encoder leaves its stream out instead of failing, so the result is not null but may
// lack video, audio or both.
KivGstEncodingProfile* getEncodingProfile(const RecorderProfile& profile)
{
    auto encoding = std::make_unique<KivGstEncodingProfile>();
    // Both stay owned here and are deleted on return; only the combined profile passes to the
    // caller.
    const std::unique_ptr<VideoEncodingProfile> video(getVideoProfile(profile));
    const std::unique_ptr<AudioEncodingProfile> audio(getAudioProfile(profile));
    if (video)
        encoding->addVideoProfile(video.get());
    if (audio)
        encoding->addAudioProfile(audio.get());
    return encoding.release();
}

// Adds to the caller's map, overwriting equal keys and leaving others in place. The strings are
// fixed names for the numeric codes, with High and MP4 for codes not listed.
void uecRenderParameters(const RecorderProfile& profile, int format, QVariantMap& map)
{
    // An unknown fpsN is reported as 30/1, the same fallback the encoder gets.
    const QString rate = frameRate(profile.fpsN).getFrameRate();
    map.insert(QStringLiteral("profile"), profile.profile == 0   ? QStringLiteral("H264_PROFILE_BASELINE")
                                          : profile.profile == 1 ? QStringLiteral("H264_PROFILE_MAIN")
                                                                 : QStringLiteral("H264_PROFILE_HIGH"));
    map.insert(QStringLiteral("width"), profile.resolution.width());
    map.insert(QStringLiteral("height"), profile.resolution.height());
    map.insert(QStringLiteral("fps"), rate);
    map.insert(QStringLiteral("VideoBitrate"), profile.videoBitrate);
    map.insert(QStringLiteral("iframe"), rate.toDouble());
    map.insert(QStringLiteral("format"), format == 1   ? QStringLiteral("MOV")
                                         : format == 2 ? QStringLiteral("MKV")
                                                       : QStringLiteral("MP4"));
    map.insert(QStringLiteral("VideoCodec"), QStringLiteral("VIDEO_ENCODER_VTENC_H264"));
    map.insert(QStringLiteral("AudioCodec"), profile.audioEncoder == 4 ? QStringLiteral("AAC") : QStringLiteral("Unknown"));
    map.insert(QStringLiteral("AudioBitrate"), profile.audioBitrate);
}

// Each setting is judged alone, so one bad value does not discard the rest: a stored 1280 x 720 at
// 20000 gets the default resolution and keeps its bitrate. Fields not tested here, such as
// channels, pass through unchanged.
RecorderProfile checkedCustomProfile(const RecorderProfile& stored)
{
    // A default-constructed profile supplies the replacements, so the defaults are defined in one
    // place.
    const RecorderProfile defaults;
    RecorderProfile checked = stored;
    auto reject = [](const char* field, const QVariant& value) {
        qWarning() << "Stored custom profile:" << field << value << "is no choice of the profile dialog; default used";
    };
    if (!kSizes.contains(stored.resolution)) {
        reject("resolution", stored.resolution);
        checked.resolution = defaults.resolution;
    }
    // Numerator and denominator are replaced together; changing one alone could form a rate that
    // is in no row.
    if (!validRate(stored.fpsN, stored.fpsD)) {
        reject("frame rate", QStringLiteral("%1/%2").arg(stored.fpsN).arg(stored.fpsD));
        checked.fpsN = defaults.fpsN;
        checked.fpsD = defaults.fpsD;
    }
    if (!kVideoBitrates.contains(stored.videoBitrate)) {
        reject("videoBitrate", stored.videoBitrate);
        checked.videoBitrate = defaults.videoBitrate;
    }
    if (stored.keyframeInterval != 1 && stored.keyframeInterval != 2) {
        reject("keyframeInterval", stored.keyframeInterval);
        checked.keyframeInterval = defaults.keyframeInterval;
    }
    if (stored.profile < 0 || stored.profile > 2) {
        reject("profile", stored.profile);
        checked.profile = defaults.profile;
    }
    if (!kAudioBitrates.contains(stored.audioBitrate)) {
        reject("audioBitrate", stored.audioBitrate);
        checked.audioBitrate = defaults.audioBitrate;
    }
    if (!kSampleRates.contains(stored.sampleRate)) {
        reject("sampleRate", stored.sampleRate);
        checked.sampleRate = defaults.sampleRate;
    }
    if (stored.audioEncoder != 4) {
        reject("audioEncoder", stored.audioEncoder);
        checked.audioEncoder = defaults.audioEncoder;
    }
    return checked;
}

} // namespace OutputProfiles
