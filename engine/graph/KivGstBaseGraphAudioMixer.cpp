/*
 * Builds the capture audio branch and forwards single joins to the mixer part, adding the graph's
 * pipeline or source table where needed.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "BaseGraph"

// The mixer part builds the mixer; the graph brings its sources to it.
bool KivGstBaseGraph::getAudioCaptureElement(GstElement* pipeline, GstElement** audio)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The && chain fixes the order: mixer first, then its sources, then its output. A step that
    // fails skips those after it and makes the call false.
    return mAudioMixer.create(pipeline) && connectAudioSourcesToMixer(pipeline)
           && mAudioMixer.addOutput(pipeline, audio);
}

bool KivGstBaseGraph::connectPadToAudioMixer(GstPad* pad, GstPad** mixerPad, GstElement* convertBin) { return mAudioMixer.connectPad(mPipeline, pad, mixerPad, convertBin); }
bool KivGstBaseGraph::connectPadToAudioMixer(GstPad* pad, GstElement** convertBin) { return mAudioMixer.connectPadThroughBin(mPipeline, pad, convertBin); }
QList<ElementDescriptor> KivGstBaseGraph::convertAudioChain(int rate, int channels) const { return mAudioMixer.convertChain(rate, channels); }

// The joining of sources is the mixer part's; the graph hands it the table's sources.
bool KivGstBaseGraph::connectSourceToAudioMixer(Source* source, GstElement* lastElement, GstElement* convertBin) { return mAudioMixer.connectSource(mPipeline, source, lastElement, convertBin); }
// Works in the caller's pipeline, while the join above it uses mPipeline.
bool KivGstBaseGraph::connectConvertAudioBin(Source* source, GstElement* pipeline, GstPad* pad, GstElement** bin) { return mAudioMixer.connectConvertBin(source, pipeline, pad, bin); }
// Both lists are fetched and joined inside the callable given to whileHeld(), so keep any further
// use of these sources in there too.
bool KivGstBaseGraph::connectAudioSourcesToMixer(GstElement* pipeline) { return mSources.whileHeld([&] { return mAudioMixer.connectSources(pipeline, mSources.ofKind(SOURCE_TYPE_AUDIO_CAPTURE), mSources.ofKind(SOURCE_TYPE_VIDEO_CAPTURE)); }); }
