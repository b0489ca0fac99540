/*
 * Links sources to the audio mixer while the graph is put together. A capture first builds its own
 * elements, then its decoded output goes either straight to the mixer or through a convert bin
 * when its rate or channel count differs. Sources whose last element is already known come in
 * through connectSource(), which leaves the linking to connectPad(). Both ways record on the
 * source its last element and the mixer pad it feeds.
 */
#include "graph/parts/KivGstGraphAudioMixer.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "source/Source.h"
#include "source/VideoAudioCaptureSource.h"
#include "source/audio/AudioCaptureSource.h"

#define KIV_LOG_MODULE "BaseGraph"

// Stops at the first source that fails; those connected before it stay connected.
bool KivGstGraphAudioMixer::connectSources(GstElement* pipeline, const QList<Source*>& audioCaptures,
                                           const QList<Source*>& videoCaptures)
{
    for (Source* source : audioCaptures) {
        auto* audio = dynamic_cast<AudioCaptureSource*>(source);
        if (audio && !connectAudioCapture(pipeline, audio))
            return false;
    }
    for (Source* source : videoCaptures) {
        auto* combined = dynamic_cast<VideoAudioCaptureSource*>(source);
        if (!combined || !GraphHelper::isVideoAudioCapture(combined->getVideoMediaFormat()))
            break;
        // No mixer pad or last element is recorded for these.
        GstElement* bin = nullptr;
        if (!joinOutput(combined, pipeline, combined->getAudioDecodeOutputElement(), &bin))
            return false;
    }
    return true;
}

bool KivGstGraphAudioMixer::connectSource(GstElement* pipeline, Source* source, GstElement* lastElement,
                                          GstElement* convertBin)
{
    // A missing element and a missing src pad both end up as an empty handle, so one check covers
    // them.
    KivGst::Handle<GstPad> pad =
        KivGst::adopt(lastElement ? gst_element_get_static_pad(lastElement, "src") : nullptr);
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
        return false;
    }
    GstPad* mixerPad = nullptr;
    if (!connectPad(pipeline, pad.get(), &mixerPad, convertBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio mixer element");
        return false;
    }
    // The last element is the one that touches the mixer, hence the bin where there is one.
    source->setAudioSourceLastElement(convertBin ? convertBin : lastElement);
    source->setMixerSinkPad(mixerPad);
    return true;
}

// The source's elements have to exist before its decode output can be asked for.
bool KivGstGraphAudioMixer::connectAudioCapture(GstElement* pipeline, AudioCaptureSource* source)
{
    if (!source->createGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio graph");
        return false;
    }
    GstElement* output = source->getDecodeOutputElement();
    GstElement* bin = nullptr;
    const bool joined = joinOutput(source, pipeline, output, &bin);
    // Recorded before the result is looked at: the link to the mixer can fail when the bin is
    // already in the pipeline, and the source then still knows of it.
    if (bin)
        source->setConvertAudioBin(bin);
    if (!joined)
        return false;
    GstElement* last = bin ? bin : output;
    KivGst::Handle<GstPad> lastPad = KivGst::adopt(gst_element_get_static_pad(last, "src"));
    // The mixer pad was requested inside the element link, so it is found as the peer of the last
    // src pad. The peer comes with a reference, just like the pad connectPad() gives to
    // connectSource().
    source->setMixerSinkPad(gst_pad_get_peer(lastPad.get()));
    source->setAudioSourceLastElement(last);
    return true;
}

// A source's decoded audio reaches the mixer through a convert bin where the formats differ.
bool KivGstGraphAudioMixer::joinOutput(Source* source, GstElement* pipeline, GstElement* output,
                                       GstElement** bin)
{
    if (!output) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get decode output element");
        return false;
    }
    KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_get_static_pad(output, "src"));
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
        return false;
    }
    // The bin pointer must be null on entry: it stays untouched where the formats match, and null
    // here means a direct link.
    return connectConvertBin(source, pipeline, pad.get(), bin) && linkInput(*bin ? *bin : output);
}

// Only a source that differs from the mixer's format gets a bin: channels first, then the rate.
bool KivGstGraphAudioMixer::connectConvertBin(Source* source, GstElement* pipeline, GstPad* pad,
                                              GstElement** bin)
{
    auto* audio = dynamic_cast<AudioCaptureSource*>(source);
    // A source that is no audio capture is taken to have the mixer's format, so its chain is empty
    // and it gets no bin.
    const int sourceRate = audio ? audio->getSampleRate() : rate();
    const int sourceChannels = audio ? audio->getChannel() : channels();
    QList<ElementDescriptor> list = convertChain(sourceRate, sourceChannels);
    if (list.isEmpty())
        return true;
    if (!GraphHelper::createTransformBin(bin, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create convert audio bin");
        return false;
    }
    if (!gst_bin_add(GST_BIN(pipeline), *bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "faild to add convert audio bin");
        gst_object_unref(*bin);
        *bin = nullptr;
        return false;
    }
    if (!GraphHelper::connect(pad, *bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio convert bin");
        // The pipeline owns the bin by now, so it is taken out of there and not merely
        // unreferenced.
        GraphHelper::removeElement(pipeline, bin);
        return false;
    }
    // An element added to a pipeline does not take over its state by itself; without this the bin
    // would pass no sound in a graph already running.
    gst_element_sync_state_with_parent(*bin);
    return true;
}
