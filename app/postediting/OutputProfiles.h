#pragma once

#include "postediting/PostEditingTypes.h"

#include "core/types/KivGstFrameRate.h"

#include <QList>
#include <QVariantMap>

class KivGstEncodingProfile;
namespace ZuririVEV::Encoder {
class AudioEncodingProfile;
class VideoEncodingProfile;
} // namespace ZuririVEV::Encoder

// The output profiles of post-editing: three presets and the custom one, the container suffixes,
// the format text, the engine encoding profile and the usage parameters of a profile.
namespace OutputProfiles {

enum Index { OPTIMAL = 0, GOOD = 1, NORMAL = 2, CUSTOM = 3 };

QList<RecorderProfile> initProfiles(const RecorderProfile& custom);
// 1 "mov", 2 "mkv", 3 "png", any other "mp4".
QString getFileSuffix(int format);
// The container of a file-format choice: MP4 1, MOV 5, MKV 0, any other 1.
int recordFileFormat(int format);
// 25, 30, 60, 120, 2997, 5994 to their rates; any other code to 30/1.
KivGstFrameRate frameRate(int fpsN);
// ".mp4 (1920 x 1080 30fps)"
QString makeFormatString(int format, const RecorderProfile& profile);
// New profiles for the engine's Linux encoders (x264 and AAC where the platform ones are absent).
ZuririVEV::Encoder::VideoEncodingProfile* getVideoProfile(const RecorderProfile& profile);
ZuririVEV::Encoder::AudioEncodingProfile* getAudioProfile(const RecorderProfile& profile);
KivGstEncodingProfile* getEncodingProfile(const RecorderProfile& profile);
void uecRenderParameters(const RecorderProfile& profile, int format, QVariantMap& map);

// Whether a stored custom profile's values are among the profile dialog's choices; the others
// are replaced by their defaults, each with a log line.
RecorderProfile checkedCustomProfile(const RecorderProfile& stored);

} // namespace OutputProfiles
