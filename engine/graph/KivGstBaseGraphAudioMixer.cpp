#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "source/Source.h"
#include "source/VideoAudioCaptureSource.h"
#include "source/audio/AudioCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
constexpr guint64 kMixerLatencyNs = 30000000;
constexpr int kSilenceWave = 4;

bool linkOrLog(GstElement* from, GstElement* to, const char* failure)
{
    if (gst_element_link(from, to))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
    return false;
}
} // namespace

bool KivGstBaseGraph::getAudioCaptureElement(GstElement* pipeline, GstElement** audio)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mAudioMixer = GraphHelper::addElementToPipeline(pipeline, "audiomixer", nullptr);
    if (!mAudioMixer) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audiomixer element");
        return false;
    }
    g_object_set(mAudioMixer, "latency", kMixerLatencyNs, nullptr);
    if (!addSilentMixerInput(pipeline))
        return false;
    if (!connectAudioSourcesToMixer(pipeline))
        return false;
    return addMixerOutput(pipeline, audio);
}

// A silent live input keeps the mixer running when no source brings audio.
bool KivGstBaseGraph::addSilentMixerInput(GstElement* pipeline)
{
    GstElement* silence = GraphHelper::addElementToPipeline(pipeline, "audiotestsrc", nullptr);
    if (!silence) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audiotestsrce element");
        return false;
    }
    g_object_set(silence, "wave", kSilenceWave, "is-live", TRUE, nullptr);
    GstElement* caps = GraphHelper::addElementToPipeline(pipeline, "capsfilter", nullptr);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter element");
        return false;
    }
    GstCaps* filter = gst_caps_new_simple("audio/x-raw", "channels", G_TYPE_INT, mAudioMixerChannels,
                                          "format", G_TYPE_STRING, "S16LE", "rate", G_TYPE_INT,
                                          mAudioMixerRate, nullptr);
    g_object_set(caps, "caps", filter, nullptr);
    gst_caps_unref(filter);
    return linkOrLog(silence, caps, "failed to link to capsfilter element")
           && linkOrLog(caps, mAudioMixer, "failed to link to audiomixer element");
}

bool KivGstBaseGraph::addMixerOutput(GstElement* pipeline, GstElement** audio)
{
    GstElement* convert = GraphHelper::addElementToPipeline(pipeline, "audioconvert", nullptr);
    if (!convert) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audioconvert element");
        return false;
    }
    if (!linkOrLog(mAudioMixer, convert, "failed to link to audio mixer element"))
        return false;
    GstElement* caps = GraphHelper::addElementToPipeline(pipeline, "capsfilter", nullptr);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter element");
        return false;
    }
    GstCaps* filter = gst_caps_new_simple("audio/x-raw", "channels", G_TYPE_INT, mAudioMixerChannels,
                                          "rate", G_TYPE_INT, mAudioMixerRate, nullptr);
    g_object_set(caps, "caps", filter, nullptr);
    gst_caps_unref(filter);
    if (!linkOrLog(convert, caps, "failed to link to capsfilter element"))
        return false;
    *audio = caps;
    return true;
}

bool KivGstBaseGraph::connectPadToAudioMixer(GstPad* pad, GstPad** mixerPad, GstElement* convertBin)
{
    if (!mAudioMixer) {
        KIVLOG(LOG_LEVEL_ERROR, "audiomixer not created");
        return false;
    }
    GstPad* feed = GST_PAD(gst_object_ref(pad));
    if (convertBin) {
        if (GST_BIN_NUMCHILDREN(convertBin) == 0
            && !GraphHelper::createConvertAudioBin(convertBin, mAudioMixerRate, mAudioMixerChannels)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create audio convert bin");
            gst_object_unref(feed);
            return false;
        }
        if (!GST_OBJECT_PARENT(convertBin))
            gst_bin_add(GST_BIN(mPipeline), convertBin);
        if (!GraphHelper::connect(pad, convertBin)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio convert bin");
            gst_object_unref(feed);
            return false;
        }
        gst_element_sync_state_with_parent(convertBin);
        gst_object_unref(feed);
        feed = gst_element_get_static_pad(convertBin, "src");
        if (!feed) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
            return false;
        }
    }
    GstPad* request = gst_element_request_pad_simple(mAudioMixer, "sink_%u");
    if (!request)
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad");
    const bool linked = request && GST_PAD_LINK_SUCCESSFUL(gst_pad_link(feed, request));
    gst_object_unref(feed);
    if (!linked) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audiomixer element");
        if (request) {
            gst_element_release_request_pad(mAudioMixer, request);
            gst_object_unref(request);
        }
        return false;
    }
    *mixerPad = request;
    return true;
}

bool KivGstBaseGraph::connectPadToAudioMixer(GstPad* pad, GstElement** convertBin)
{
    if (!mAudioMixer) {
        KIVLOG(LOG_LEVEL_ERROR, "audiomixer not created");
        return false;
    }
    if (!GraphHelper::createConvertAudioBin(convertBin, mAudioMixerRate, mAudioMixerChannels, true)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio convert bin");
        return false;
    }
    gst_bin_add(GST_BIN(mPipeline), *convertBin);
    if (!GraphHelper::connect(pad, *convertBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio convert bin");
        return false;
    }
    if (!gst_element_link(*convertBin, mAudioMixer)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect audio convert bin to mixer");
        return false;
    }
    return true;
}

// The source's last audio element becomes the one that feeds the new mixer pad.
bool KivGstBaseGraph::connectSourceToAudioMixer(Source* source, GstElement* lastElement,
                                                GstElement* convertBin)
{
    GstPad* pad = lastElement ? gst_element_get_static_pad(lastElement, "src") : nullptr;
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
        return false;
    }
    GstPad* mixerPad = nullptr;
    const bool connected = connectPadToAudioMixer(pad, &mixerPad, convertBin);
    gst_object_unref(pad);
    if (!connected) {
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
    QMutexLocker locker(&mSourceLock);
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
    GstPad* lastPad = gst_element_get_static_pad(last, "src");
    source->setMixerSinkPad(gst_pad_get_peer(lastPad));
    gst_object_unref(lastPad);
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
    GstPad* pad = gst_element_get_static_pad(output, "src");
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
        return false;
    }
    const bool converted = connectConvertAudioBin(source, pipeline, pad, bin);
    gst_object_unref(pad);
    return converted && linkOrLog(*bin ? *bin : output, mAudioMixer, "failed to link to audiomixer element");
}

// Only a source that differs from the mixer's format gets a bin: channels first, then the rate.
bool KivGstBaseGraph::connectConvertAudioBin(Source* source, GstElement* pipeline, GstPad* pad,
                                             GstElement** bin)
{
    auto* audio = dynamic_cast<AudioCaptureSource*>(source);
    const int rate = audio ? audio->getSampleRate() : mAudioMixerRate;
    const int channels = audio ? audio->getChannel() : mAudioMixerChannels;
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

QList<ElementDescriptor> KivGstBaseGraph::convertAudioChain(int rate, int channels) const
{
    QList<ElementDescriptor> list;
    if (channels != mAudioMixerChannels) {
        ElementDescriptor caps("capsfilter");
        caps.addProperty("caps", QStringLiteral("audio/x-raw, channels=%1, format=S16LE")
                                     .arg(mAudioMixerChannels)
                                     .toUtf8()
                                     .constData());
        list << ElementDescriptor("audioconvert") << caps;
    }
    if (rate != mAudioMixerRate) {
        ElementDescriptor caps("capsfilter");
        caps.addProperty("caps", QStringLiteral("audio/x-raw, rate=%1").arg(mAudioMixerRate).toUtf8().constData());
        list << ElementDescriptor("audioresample") << caps;
    }
    return list;
}
