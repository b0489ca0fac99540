#pragma once

#include <QString>

// Small media files made on the spot with GStreamer's encoders, for the film and decode tests.
namespace TestFilms {

enum class Kind {
    Mp4H264Aac,   // planar audio after decoding
    MkvH264Vorbis, // interleaved audio after decoding
    Mp4VideoOnly,
    MkvH265Aac,
    Wav,
    TsH264TwoAac,   // MPEG-TS: one H.264 video and two AAC tracks (440 Hz and 880 Hz)
    TsAacMp3Opus,   // MPEG-TS without video: one AAC, one MP3 and one Opus track
    Mp4Fragments,   // H.264 + AAC in one-second fragments, as the recorder writes MP4
    MovFragments,   // the same in QuickTime
};

// Writes a 320×240, 30 fps film of the given length into folder; empty on failure.
QString make(const QString& folder, const QString& name, Kind kind, int milliseconds);
// A file with a film's name whose content no demuxer takes.
QString makeGarbage(const QString& folder, const QString& name);

} // namespace TestFilms
