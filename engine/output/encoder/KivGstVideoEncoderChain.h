#pragma once

#include "core/helpers/ElementDescriptor.h"
#include "core/param/KivGstSourceInfo.h"
#include "core/types/KivGstTypes.h"

#include <QList>

namespace ZuririVEV::Encoder {
class VideoEncodingProfile;
}

// The element list of an encoder's video bin: a queue, the pre-encode conversion, scaling and
// re-timing the profile asks for, the encoder element of its back end with its caps and parser.
// A description only: the encoder makes the bin from it.
class KivGstVideoEncoderChain {
public:
    struct Input {
        const ZuririVEV::Encoder::VideoEncodingProfile* profile = nullptr;
        VIDEO_FORMAT inputFormat = VIDEO_FORMAT_UNKNOWN;
        KivGstSourceInfo* source = nullptr;       // may be null
        const InputFormat* h264Format = nullptr; // may be null
    };

    // Fills the list; probeIndex is the position of the element whose "src" pad takes the
    // timestamp probe, -1 for none. False, logged, when no chain can be described.
    static bool describe(const Input& input, QList<ElementDescriptor>& list, int& probeIndex);

    // "video/x-h264, stream-format=..." for that framing: avc for 0, byte-stream otherwise.
    static void getH264ParseCapsGraph(const InputFormat* format, QList<ElementDescriptor>& list);

private:
    static void appendPreEncode(const Input& input, QList<ElementDescriptor>& list, int& probeIndex);
    static bool appendEncoder(const Input& input, QList<ElementDescriptor>& list);
    static bool appendH264(const Input& input, QList<ElementDescriptor>& list);
    static bool appendH265(const Input& input, QList<ElementDescriptor>& list);
};
