#pragma once

#include <QString>

// Short films for the media probe and the editing tests, made with ffmpeg on first use and kept
// in the build tree, so that the many test processes of one program share them.
namespace EditingTestFilms {

enum class Kind {
    Mkv,      // 3 s, 320x240, H.264 + AAC
    Mp4,
    Avi,
    Flv,
    RawH264,  // 3 s of H.264 without a container
    Timed,    // 7 s MP4, H.264 + AAC; each frame's grey level tells its time (timedLuma)
};

// The film's path; empty when it could not be made.
QString path(Kind kind);
// The grey level of a Timed frame at a film position in milliseconds.
int timedLuma(int milliseconds);

} // namespace EditingTestFilms
