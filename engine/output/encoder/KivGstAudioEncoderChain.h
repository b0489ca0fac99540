#pragma once

#include <gst/gst.h>

namespace ZuririVEV::Encoder {
class AudioEncodingProfile;
}
struct AudioEncoderKind;

// An encoder's audio bin, built element by element in the graph's pipeline: a queue carrying the
// pause probe, an optional format and rate converter, the audio encoder and its parser, then a
// tee in the pipeline from which the sinks take their pads.
class KivGstAudioEncoderChain {
public:
    struct Input {
        GstElement* pipeline = nullptr;
        const ZuririVEV::Encoder::AudioEncodingProfile* profile = nullptr;
        bool convertAudio = false;
        GstPadProbeCallback pauseProbe = nullptr;
        gpointer probeData = nullptr;
        GDestroyNotify probeDataFree = nullptr;
    };
    struct Output {
        GstElement* bin = nullptr; // in the pipeline
        GstElement* tee = nullptr; // in the pipeline
    };

    // False, logged, when the chain cannot be built; nothing is left in the pipeline then.
    static bool build(const Input& input, Output& output);

private:
    static bool addEncoder(GstElement* bin, GstElement* feeder, const AudioEncoderKind& elements,
                           int bitsPerSecond);
    static GstElement* addConverter(GstElement* bin, GstElement* queue,
                                    const ZuririVEV::Encoder::AudioEncodingProfile* profile);
    static bool attachToPipeline(GstElement* pipeline, GstElement* bin, Output& output);
};
