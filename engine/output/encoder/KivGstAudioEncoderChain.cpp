/*
 * Builds the audio branch of an encoder in a private bin and puts it into the pipeline as the last
 * step, so that earlier failures are undone by dropping the bin. Sound flows from the ghost sink
 * pad through the queue and its pause probe, then optionally a converter, then encoder and parser,
 * to the ghost src pad and the tee outside the bin. The table row of the profile's encoder picks
 * the elements. A probe on the encoder's output moves the time stamps back by the samples the
 * encoder puts in front.
 */
#include "output/encoder/KivGstAudioEncoderChain.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "output/encoder/AudioEncoderKind.h"
#include "output/encoder/AudioEncodingProfile.h"

#include <algorithm>
#include <memory>

#define KIV_LOG_MODULE "Encoder"

using ZuririVEV::Encoder::AudioEncodingProfile;

namespace {
constexpr guint64 kSoundRoomNs = 5 * GST_SECOND;

// How much earlier an encoder's output is stamped than the encoder stamps it: its priming
// samples at its rate, at most its first buffer's time, so that a stream that starts at zero
// keeps its times as they were rather than lose its first sound.
struct PrimingShift {
    int samples;
    GstClockTime shift = GST_CLOCK_TIME_NONE; // set at the first stamped buffer
};

// Needs the caps of the pad, which are set by the time a buffer reaches the probe. Without a
// usable rate it gives 0, meaning no shift. 1600 samples at 48000 Hz give 33333333 ns.
GstClockTime primingDuration(GstPad* pad, int samples)
{
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
    int rate = 0;
    if (!caps || gst_caps_is_empty(caps)
        || !gst_structure_get_int(gst_caps_get_structure(caps, 0), "rate", &rate) || rate <= 0)
        return 0;
    return gst_util_uint64_scale_int(GST_SECOND, samples, rate);
}

// The shift is fixed at the first buffer with a valid PTS and then holds for the whole stream, so
// that the sound does not jump midway. With 33.3 ms of priming, a first buffer at 1000 ms goes out
// at 966.7 ms; a first buffer at 10 ms limits the shift to 10 ms, and one at 0 turns it off.
GstPadProbeReturn takeOutPriming(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* priming = static_cast<PrimingShift*>(data);
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (!GST_BUFFER_PTS_IS_VALID(buffer))
        return GST_PAD_PROBE_OK;
    if (!GST_CLOCK_TIME_IS_VALID(priming->shift)) {
        priming->shift = std::min(primingDuration(pad, priming->samples), GST_BUFFER_PTS(buffer));
        KIVLOG(LOG_LEVEL_DEBUG, "the encoder's sound is stamped %.1f ms earlier", priming->shift / 1e6);
    }
    // Times are unsigned, so a buffer earlier than the shift would wrap to a huge value; it passes
    // unchanged.
    if (priming->shift == 0 || GST_BUFFER_PTS(buffer) < priming->shift)
        return GST_PAD_PROBE_OK;
    // May return a copy and takes over the old reference, so the probe info must be given the new
    // pointer below.
    buffer = gst_buffer_make_writable(buffer);
    GST_BUFFER_PTS(buffer) -= priming->shift;
    if (GST_BUFFER_DTS_IS_VALID(buffer))
        GST_BUFFER_DTS(buffer) = GST_BUFFER_DTS(buffer) >= priming->shift ? GST_BUFFER_DTS(buffer) - priming->shift : 0;
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    return GST_PAD_PROBE_OK;
}

// The encoder's own silence before the sound would make every file's sound late by it.
void stampEarlierByPriming(GstElement* encoder, int samples)
{
    if (samples <= 0)
        return;
    g_autoptr(GstPad) src = gst_element_get_static_pad(encoder, "src");
    // The destroy callback frees the PrimingShift when the probe goes, at the latest with the pad.
    gst_pad_add_probe(src, GST_PAD_PROBE_TYPE_BUFFER, takeOutPriming, new PrimingShift{samples},
                      [](gpointer data) { delete static_cast<PrimingShift*>(data); });
}
} // namespace

bool KivGstAudioEncoderChain::build(const Input& input, Output& output)
{
    // The probe's data is the probe's once it is attached; on an earlier failure it goes here.
    std::unique_ptr<void, GDestroyNotify> probeData(input.probeData, input.probeDataFree);
    if (!input.probeDataFree)
        probeData.release();
    // Holds the new bin until the pipeline holds it (or for good, when it never gets there).
    KivGst::Handle<GstElement> guard = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(gst_bin_new(nullptr))));
    GstElement* bin = guard.get();
    GstElement* queue = GraphHelper::addElementToPipeline(bin, "queue", nullptr);
    if (!queue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue element");
        return false;
    }
    // Room for the sound while a file waits for its lagging picture: the mixer is never held back.
    g_object_set(queue, "max-size-buffers", 0u, "max-size-bytes", 0u, "max-size-time", kSoundRoomNs, nullptr);
    if (!GraphHelper::addStaticGhostPadToBin(bin, queue, "sink", "sink")) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add sink ghost pad");
        return false;
    }
    if (!input.profile) {
        KIVLOG(LOG_LEVEL_ERROR, "Audio encoding profile is empty.");
        return false;
    }
    g_autoptr(GstPad) queueSrc = gst_element_get_static_pad(queue, "src");
    // The probe sits behind the queue, so a buffer it drops is neither converted nor encoded. From
    // here the pad owns the data: a failure further down frees it together with the queue when
    // guard drops the bin.
    gst_pad_add_probe(queueSrc, GST_PAD_PROBE_TYPE_BUFFER, input.pauseProbe, probeData.release(),
                      input.probeDataFree);

    const AUDIO_ENCODER encoder = input.profile->getEncoder();
    const AudioEncoderKind* kind = AudioEncoderKind::find(encoder);
    if (!kind) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown encoder type [type: %d]", int(encoder));
        return false;
    }
    // Pass-through has no factory: the queue itself ends the bin, and convertAudio is not looked
    // at.
    if (!kind->factory) {
        if (!GraphHelper::addStaticGhostPadToBin(bin, queue, "src", "src")) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to add src ghost pad");
            return false;
        }
    } else {
        GstElement* feeder = input.convertAudio ? addConverter(bin, queue, input.profile) : queue;
        if (!feeder || !addEncoder(bin, feeder, *kind, input.profile->getBitrate()))
            return false;
    }
    return attachToPipeline(input.pipeline, bin, output);
}

// The converter is in the bin before it is filled, so on failure it is released with the bin and
// needs no clean-up here.
GstElement* KivGstAudioEncoderChain::addConverter(GstElement* bin, GstElement* queue,
                                                  const AudioEncodingProfile* profile)
{
    GstElement* converter = gst_bin_new(nullptr);
    gst_bin_add(GST_BIN(bin), converter);
    if (!GraphHelper::createConvertAudioBin(converter, profile->getSampleRate(),
                                            profile->getChannel())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create convert audio bin");
        return nullptr;
    }
    if (!gst_element_link(queue, converter))
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to convert audio bin");
    return converter;
}

bool KivGstAudioEncoderChain::addEncoder(GstElement* bin, GstElement* feeder,
                                         const AudioEncoderKind& elements, int bitsPerSecond)
{
    GstElement* encoder = GraphHelper::addElementToPipeline(bin, elements.factory, nullptr);
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio encoder %s", elements.factory);
        return false;
    }
    elements.applyBitrate(encoder, bitsPerSecond);
    // Set on the encoder's own src pad, so the parser already receives the shifted times.
    stampEarlierByPriming(encoder, elements.primingSamples);
    if (!gst_element_link(feeder, encoder)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio encoder %s", elements.factory);
        return false;
    }
    GstElement* last = encoder;
    if (elements.parser) {
        GstElement* parser = GraphHelper::addElementToPipeline(bin, elements.parser, nullptr);
        if (!parser) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create audio parse element");
            return false;
        }
        if (!gst_element_link(encoder, parser)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio parse element");
            return false;
        }
        last = parser;
    }
    if (!GraphHelper::addStaticGhostPadToBin(bin, last, "src", "src")) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add src ghost pad");
        return false;
    }
    return true;
}

// Fills output on success alone. The bin is added to the pipeline after the tee exists, so a
// missing tee leaves nothing to undo, while a failed link takes out both.
bool KivGstAudioEncoderChain::attachToPipeline(GstElement* pipeline, GstElement* bin,
                                               Output& output)
{
    GstElement* tee = GraphHelper::addElementToPipeline(pipeline, "tee", nullptr);
    if (!tee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return false;
    }
    // A tee between two sinks must not stop its branch because no sink is linked yet.
    g_object_set(tee, "allow-not-linked", TRUE, nullptr);
    gst_bin_add(GST_BIN(pipeline), bin);
    if (!gst_element_link(bin, tee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to tee element");
        GraphHelper::removeElement(pipeline, &tee);
        GstElement* added = bin;
        GraphHelper::removeElement(pipeline, &added);
        return false;
    }
    output.bin = bin;
    output.tee = tee;
    return true;
}
