/*
 * Defines the shared words that account names, quality-profile keys and the library's sort
 * settings are built from. Stored data holds these spellings, so a changed one no longer matches
 * what was saved.
 */
#include "models/PlatformConstants.h"

const QString YOUTUBE = QStringLiteral("Youtube");
const QString FACEBOOK = QStringLiteral("Facebook");
const QString TWITCH = QStringLiteral("Twitch");
const QString NICONICO = QStringLiteral("Niconico");
const QString MIXER = QStringLiteral("Mixer");
const QString CUSTOM = QStringLiteral("Custom");
const QString RESTREAM = QStringLiteral("Restream.io");

const QString KEY_HARDWARE_SQ = QStringLiteral("HardwareSQ");
const QString KEY_SQ_FILE_NAME = QStringLiteral("FileName");
const QString KEY_SQ_FILE_FORMAT = QStringLiteral("FileFormat");
const QString KEY_SQ_RESOLUTION = QStringLiteral("Resolution");
const QString KEY_SQ_VIDEO_BITRATE = QStringLiteral("VideoBitrate");
const QString KEY_SQ_AUDIO_BITRATE = QStringLiteral("AudioBitrate");
const QString KEY_SQ_H264_PROFILE = QStringLiteral("H264Profile");
const QString KEY_SQ_IFRAME = QStringLiteral("IFrame");
const QString KEY_SQ_FPS = QStringLiteral("FPS");

// Add new keys at the end: a stored 1 means ByFileName, and a key inserted at the front would make
// it mean ByFileCreateDate.
const QStringList orderByFile = {"ByFileCreateDate", "ByFileName", "ByFileFormat", "ByFileSize",
                                 "ByFileVideoLength"};
const QStringList orderByIncrDecr = {"ByIncreasingly", "ByDecreasing"};
