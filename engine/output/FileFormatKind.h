#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>

// Everything the engine knows of one FILE_FORMAT: the record sink builds its muxer from this
// row, and the record checks and the editing render read the same row.
struct FileFormatKind {
    FILE_FORMAT format;
    const char* muxer;
    const char* videoPad; // request pad templates of the muxer
    const char* audioPad;
    // Milliseconds per fragment for a container whose index is otherwise written only at its
    // end: a file cut off by a crash still plays up to its last fragment. 0: not fragmented.
    unsigned fragmentMs;
    // The muxer writes the file front to back, never going back to its head: flvmux otherwise
    // keeps room there for a seek index, whose unused rest ffmpeg's reader takes for a damaged
    // head in any file shorter than a second or two.
    bool streamable;
    // The muxer gives the head of a block or a fragment apart from its body, the head without a
    // decode time: the file writer takes them together, so that a kill between the pieces never
    // leaves a head whose body is cut short, which readers take for a damaged file.
    bool headsApart;
    // Its head names every track with its format: a track that ended before its format was known
    // (its encoder never put out a buffer) leaves a head that no reader opens, or fails the muxer.
    bool headNamesEveryTrack;
    // The muxer counts the video's frames instead of stamping them with their times: a frame lost
    // before the encoder has to leave an empty frame in its place.
    bool countsFrames;
    H264InputFormat h264Framing;
    bool takesH265;
    bool takesOpus;
    // The MP3 sample rates the container can carry; empty: any.
    QList<int> mp3Rates;
    // The render's container profile: name, description and caps.
    const char* profileName;
    const char* profileDescription;
    const char* caps;

    bool takesVideo(MEDIA_CODEC codec, bool passThrough) const;

    static const FileFormatKind* find(FILE_FORMAT format);
    static const QList<FileFormatKind>& all();
};
