#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "source/Source.h"
#include "source/VideoAudioCaptureSource.h"
#include "source/audio/AudioCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

// The mixer part builds the mixer; the graph brings its sources to it.
bool KivGstBaseGraph::getAudioCaptureElement(GstElement* pipeline, GstElement** audio)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mAudioMixer.create(pipeline) && connectAudioSourcesToMixer(pipeline)
           && mAudioMixer.addOutput(pipeline, audio);
}

bool KivGstBaseGraph::connectPadToAudioMixer(GstPad* pad, GstPad** mixerPad, GstElement* convertBin)
{
    return mAudioMixer.connectPad(mPipeline, pad, mixerPad, convertBin);
}

bool KivGstBaseGraph::connectPadToAudioMixer(GstPad* pad, GstElement** convertBin)
{
    return mAudioMixer.connectPadThroughBin(mPipeline, pad, convertBin);
}

QList<ElementDescriptor> KivGstBaseGraph::convertAudioChain(int rate, int channels) const
{
    return mAudioMixer.convertChain(rate, channels);
}

// The source's last audio element becomes the one that feeds the new mixer pad.
bool KivGstBaseGraph::connectSourceToAudioMixer(Source* source, GstElement* lastElement,
                                                GstElement* convertBin)
{
    KivGst::Handle<GstPad> pad =
        KivGst::adopt(lastElement ? gst_element_get_static_pad(lastElement, "src") : nullptr);
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
        return false;
    }
    GstPad* mixerPad = nullptr;
    if (!connectPadToAudioMixer(pad.get(), &mixerPad, convertBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio mixer element");
        return false;
    }
    source->setAudioSourceLastElement(convertBin ? convertBin : lastElement);
    source->setMixerSinkPad(mixerPad);
    return true;
}

// Every audio capture source, then the audio of combined video-and-audio captures.
bool KivGstBaseGraph::connectAudioSourcesToMixer(GstElement* pipeline)
{
    QMutexLocker locker(&mSources.lock());
    for (Source* source : mSources.ofKind(SOURCE_TYPE_AUDIO_CAPTURE)) {
        auto* audio = dynamic_cast<AudioCaptureSource*>(source);
        if (audio && !connectAudioCaptureToMixer(pipeline, audio))
            return false;
    }
    for (Source* source : mSources.ofKind(SOURCE_TYPE_VIDEO_CAPTURE)) {
        auto* combined = dynamic_cast<VideoAudioCaptureSource*>(source);
        if (!combined || !GraphHelper::isVideoAudioCapture(combined->getVideoMediaFormat()))
            break;
        if (!connectCombinedAudioToMixer(pipeline, combined))
            return false;
    }
    return true;
}

bool KivGstBaseGraph::connectAudioCaptureToMixer(GstElement* pipeline, AudioCaptureSource* source)
{
    if (!source->createGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio graph");
        return false;
    }
    GstElement* output = source->getDecodeOutputElement();
    GstElement* bin = nullptr;
    const bool joined = joinAudioOutputToMixer(source, pipeline, output, &bin);
    if (bin)
        source->setConvertAudioBin(bin);
    if (!joined)
        return false;
    GstElement* last = bin ? bin : output;
    KivGst::Handle<GstPad> lastPad = KivGst::adopt(gst_element_get_static_pad(last, "src"));
    source->setMixerSinkPad(gst_pad_get_peer(lastPad.get()));
    source->setAudioSourceLastElement(last);
    return true;
}

// No mixer pad or last element is recorded for these.
bool KivGstBaseGraph::connectCombinedAudioToMixer(GstElement* pipeline, VideoAudioCaptureSource* source)
{
    GstElement* bin = nullptr;
    return joinAudioOutputToMixer(source, pipeline, source->getAudioDecodeOutputElement(), &bin);
}

// A source's decoded audio reaches the mixer through a convert bin where the formats differ.
bool KivGstBaseGraph::joinAudioOutputToMixer(Source* source, GstElement* pipeline, GstElement* output,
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
    return connectConvertAudioBin(source, pipeline, pad.get(), bin) && mAudioMixer.linkInput(*bin ? *bin : output);
}

// Only a source that differs from the mixer's format gets a bin: channels first, then the rate.
bool KivGstBaseGraph::connectConvertAudioBin(Source* source, GstElement* pipeline, GstPad* pad,
                                             GstElement** bin)
{
    auto* audio = dynamic_cast<AudioCaptureSource*>(source);
    const int rate = audio ? audio->getSampleRate() : mAudioMixer.rate();
    const int channels = audio ? audio->getChannel() : mAudioMixer.channels();
    QList<ElementDescriptor> list = convertAudioChain(rate, channels);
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
        GraphHelper::removeElement(pipeline, bin);
        return false;
    }
    gst_element_sync_state_with_parent(*bin);
    return true;
}
