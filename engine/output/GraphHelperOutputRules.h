#pragma once

#include "core/types/KivGstTypes.h"

#include <gst/gst.h>

class KivGstEncodingProfile;
class KivGstStreamParam;
namespace ZuririVEV::Encoder {
class AudioEncodingProfile;
class VideoEncodingProfile;
} // namespace ZuririVEV::Encoder

// The encoder rules of the outputs: codecs, caps, formats and H.264 framing per destination.
namespace GraphHelper {
MEDIA_CODEC getVideoCodecByEncoder(VIDEO_ENCODER encoder);
MEDIA_CODEC getAudioCodecByEncoder(AUDIO_ENCODER encoder);
bool isVideoToolBoxEncoder(VIDEO_ENCODER encoder);
bool isHdrEncode(ZuririVEV::Encoder::VideoEncodingProfile* profile);
// Whether the container takes the first video profile's codec (and FLV the MP3 rate).
bool checkEncodeParam(const KivGstEncodingProfile& profile, FILE_FORMAT fileFormat);
// The raw format to feed the encoder with.
VIDEO_FORMAT getEncoderPreferFormat(VIDEO_FORMAT input, VIDEO_ENCODER encoder);
// New caps of the encoder's output, owned by the caller; null when the encoder has none.
GstCaps* getVideoCaps(ZuririVEV::Encoder::VideoEncodingProfile* profile);
GstCaps* getAudioCaps(ZuririVEV::Encoder::AudioEncodingProfile* profile);
// The H.264 framing the destination needs, newly allocated for the caller; null for none.
H264InputFormat* getInputFormat(FILE_FORMAT fileFormat, MEDIA_CODEC codec);
H264InputFormat* getInputFormat(KivGstStreamParam& streamParam, MEDIA_CODEC codec);
} // namespace GraphHelper
