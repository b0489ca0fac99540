#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>

// Which codec profiles a back end encodes: every one, baseline to high only, or no choice at all.
enum class VideoProfileChoice { Any, UpToHigh, None };

// When a back end marks its stream as HDR.
enum class VideoHdrRule { Any, High10Only, None };

// How the encoder chain and the render presets set a back end's element up.
enum class VideoEncoderStyle { PassThrough, Software, VideoToolbox, Vaapi, Omx, MediaFoundation };

// Which H.264 framing a back end's own caps can fix; the parser sets any other.
enum class VideoFramingChoice { None, AvcOnly, AvcOrByteStream };

// Everything the engine knows of one VIDEO_ENCODER: detection, the profile classes' refusals,
// the encoder chain, the output caps and the render presets all read this row.
struct VideoEncoderKind {
    VIDEO_ENCODER encoder;
    const char* factory; // null: nothing is encoded
    MEDIA_CODEC codec;   // the OMX back ends are not told apart: unknown
    bool hardware;
    VideoEncoderStyle style;
    VideoProfileChoice profiles;
    VideoHdrRule hdr;
    bool rateControl; // a rate control and a quantiser can be chosen
    bool capsKnown;   // the output caps can be written out for a render
    VideoFramingChoice framing;
    // Raw formats passed to the encoder as they come; every other is converted to NV12.
    QList<VIDEO_FORMAT> keptInputs;
    // The preferred raw format is read from the element's sink pad instead.
    bool inputsFromSinkPad;
    // Place in the registry detection, 1 first; 0 is never detected. Detection looks for the
    // detection factory and, for a platform hardware back end, a hardware encoder of the codec.
    int detectionOrder;
    const char* detectFactory;
    bool renderPreset; // the editing render can store its settings as a preset

    bool isVideoToolbox() const { return style == VideoEncoderStyle::VideoToolbox; }
    bool takesProfile(int profile) const;

    static const VideoEncoderKind* find(VIDEO_ENCODER encoder);
    static const QList<VideoEncoderKind>& all();
    static QList<const VideoEncoderKind*> inDetectionOrder();
};
