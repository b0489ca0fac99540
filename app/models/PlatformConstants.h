#pragma once

#include <QString>
#include <QStringList>

// Display names of the streaming platforms; the first part of an account's combined name
// (platform, "-", user name).
extern const QString YOUTUBE;
extern const QString FACEBOOK;
extern const QString TWITCH;
extern const QString NICONICO;
extern const QString MIXER;
extern const QString CUSTOM;
extern const QString RESTREAM;

// The words of the cdn_streaming keys of a stream quality profile, part of that file's format.
extern const QString KEY_HARDWARE_SQ;
extern const QString KEY_SQ_FILE_NAME;
extern const QString KEY_SQ_FILE_FORMAT;
extern const QString KEY_SQ_RESOLUTION;
extern const QString KEY_SQ_VIDEO_BITRATE;
extern const QString KEY_SQ_AUDIO_BITRATE;
extern const QString KEY_SQ_H264_PROFILE;
extern const QString KEY_SQ_IFRAME;
extern const QString KEY_SQ_FPS;

// Sort keys of the recordings library; playback_list stores positions in these lists.
extern const QStringList orderByFile;
extern const QStringList orderByIncrDecr;
