/*
 * A capture graph for tests whose picture comes from a test pattern, from an appsrc that gets no
 * data here, or from nowhere. getCaptureElement builds that input, and addDynamicSource and
 * removeDynamicSource handle each kind of source in its own way. Decoded media pads arrive in
 * mediaFoundCb, which sends audio to the mixer and counts video frames at a fakesink. Public
 * switches let a test delay or withhold steps, and counters let it see what happened.
 */
#include "KivTestCaptureGraph.h"

#include "KivTestSources.h"

#include "core/display/KivGstQWidgetRenderer.h"
#include "core/param/KivGstSourceInfo.h"
#include "source/Source.h"
#include "source/audio/AudioCaptureSource.h"
#include "source/media/DecodedMediaSource.h"

#include <QMutexLocker>
#include <QThread>

namespace {
// Films and network streams build their outputs themselves and report readiness later.
bool isMediaSource(Source* source)
{
    return source->getType() == SOURCE_TYPE_FILM || source->getType() == SOURCE_TYPE_NETWORK;
}
} // namespace

KivTestCaptureGraph::KivTestCaptureGraph(Video video, bool withAudio, bool hasPreview,
                                         GRAPH_TYPE type)
    : KivGstBaseGraph(type, hasPreview), mVideo(video), mWithAudio(withAudio)
{
}

GstElement* KivTestCaptureGraph::element(const char* name) const
{
    // The lookup returns a new reference, which the caller must release. The result is null before
    // the pipeline exists or when no element has the name.
    return mPipeline ? gst_bin_get_by_name(GST_BIN(mPipeline), name) : nullptr;
}

bool KivTestCaptureGraph::getGraphVideoSourceInfo(KivGstSourceInfo** info)
{
    *info = new KivGstSourceInfo();
    (*info)->setSize(videoSize);
    (*info)->setFrameRate(30, 1);
    (*info)->setVideoFormat(videoFormat);
    return true;
}

bool KivTestCaptureGraph::getCaptureElement(GstElement* pipeline, GstElement** video,
                                            GstElement** audio)
{
    // With Video::None the video pointer is left untouched, so the caller must have initialised
    // it. A failed video part ends the call before any audio is built.
    if (mVideo != Video::None && !buildVideo(pipeline, video))
        return false;
    return !mWithAudio || getAudioCaptureElement(pipeline, audio);
}

bool KivTestCaptureGraph::buildVideo(GstElement* pipeline, GstElement** video)
{
    // Only the pattern source produces frames. Nothing here pushes into the appsrc, so that branch
    // is linked but stays still.
    GstElement* source = mVideo == Video::Flowing ? gst_element_factory_make("videotestsrc", "source")
                                                  : gst_element_factory_make("appsrc", "source");
    g_object_set(source, "is-live", mVideo == Video::Flowing, nullptr);
    GstElement* caps = gst_element_factory_make("capsfilter", "caps");
    GstCaps* filter = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", "width",
                                          G_TYPE_INT, videoSize.width(), "height", G_TYPE_INT,
                                          videoSize.height(), "framerate", GST_TYPE_FRACTION, 30, 1,
                                          nullptr);
    g_object_set(caps, "caps", filter, nullptr);
    gst_caps_unref(filter);
    GstElement* before = gst_element_factory_make("identity", "before");
    GstElement* after = videoIsTee ? gst_element_factory_make("tee", "tee_video")
                                   : gst_element_factory_make("identity", "after");
    // A tee with no linked branch would otherwise answer not-linked, and the source would stop
    // with an error.
    if (videoIsTee)
        g_object_set(after, "allow-not-linked", TRUE, nullptr);
    // The elements are added before they are linked, since linking needs a common parent. The bin
    // then owns them, so a failed link leaves nothing to free here.
    gst_bin_add_many(GST_BIN(pipeline), source, caps, before, after, nullptr);
    if (!gst_element_link_many(source, caps, before, after, nullptr))
        return false;
    // With its own output tee the chain is already complete, so the caller is given a null video
    // element instead of a tail to link.
    if (withOutputTee) {
        mOutputTee = gst_element_factory_make("tee", "output");
        gst_bin_add(GST_BIN(pipeline), mOutputTee);
        if (!gst_element_link(after, mOutputTee))
            return false;
    }
    *video = withOutputTee ? nullptr : after;
    return true;
}

void KivTestCaptureGraph::connectFilmSignals(Source* film)
{
    // connectTo gets the first try; the base graph connects the signals of a film it does not
    // take.
    if (!KivTestFilmSource::connectTo(this, film))
        KivGstBaseGraph::connectFilmSignals(film);
}

void KivTestCaptureGraph::onStreamSinkStopped(int sinkId)
{
    // The flag stays up during the delay, so another thread can act while a stop is being handled.
    // The id is recorded after the delay and before the base graph is told.
    handlingSinkStop = true;
    QThread::msleep(sinkStopDelayMs);
    stoppedSinks << sinkId;
    if (forwardSinkStops)
        KivGstBaseGraph::onStreamSinkStopped(sinkId);
    handlingSinkStop = false;
}

void KivTestCaptureGraph::setVideoOutput(VIDEO_OUTPUT output, bool inGl, bool inVulkan)
{
    mVideoOutput = output;
    outputs().tees().outputInGlMemory = inGl;
    outputs().tees().outputInVulkanMemory = inVulkan;
}

QStringList KivTestCaptureGraph::buildPreviewBin(KivGstRenderer* renderer)
{
    // The cast requires the caller to pass a KivGstQWidgetRenderer. The preview gets a new
    // renderer on the same view and owns it, so the caller's object stays its own.
    preview().setRenderer(
        std::make_unique<KivGstQWidgetRenderer>(static_cast<KivGstQWidgetRenderer*>(renderer)->getView()));
    if (!createVideoPreviewSinkBin())
        return {};
    return factoriesOf(preview().previewBin());
}

// Audio capture sources start as the graph variants start them: their readiness signal (or, for
// a synchronous attachment, the call right after building) hands them to the graph's audio start.
bool KivTestCaptureGraph::addDynamicSource(int id, bool async)
{
    if (Source* webrtc = findWebrtcSource(id, false))
        return webrtc->createGraph(mPipeline) && webrtc->syncSourceWithGraph();
    if (Source* media = findCreatedSource(id); media && isMediaSource(media)) {
        // The mode is set before the build, which may already depend on it.
        media->setCreateGraphMode(async);
        return media->createGraph(mPipeline);
    }
    Source* source = findAudioSource(id, false);
    // An id that is no audio source, such as a text source, counts as success although nothing was
    // built.
    if (!source)
        return true;
    if (auto* audio = dynamic_cast<AudioCaptureSource*>(source)) {
        audio->setCreateGraphMode(async);
        // Connected before the build, so a readiness signal sent during it is not missed. The
        // queued connection runs the slot later, in the graph's own thread.
        if (async)
            connect(audio, &AudioCaptureSource::AudioCaptureSourceReady, this,
                    &KivGstBaseGraph::onAudioCaptureSourceReady, Qt::QueuedConnection);
        if (!audio->createGraph(mPipeline))
            return false;
        if (!async)
            sources().onAudioCaptureSourceReadySync(audio);
        return true;
    }
    if (!source->createGraph(mPipeline))
        return false;
    // The source is linked to the mixer before its state is synced, so its first buffers already
    // find a way out.
    if (!connectSourceToAudioMixer(source, source->getDecodeOutputElement(), gst_bin_new(nullptr)))
        return false;
    source->syncSourceWithGraph();
    if (source->getType() != SOURCE_TYPE_AUDIO_CAPTURE)
        return true; // the base graph attaches the other kinds itself
    // The source is attached before success is reported, so a slot or a waiting caller that looks
    // it up finds it. An asynchronous call is answered by the signal, a synchronous one by
    // complete().
    mSources.whileHeld([&] { sources().attach(source); });
    if (async)
        Q_EMIT addSourceStatus(ADD_SOURCE_STATUS_SUCCESS, id);
    else
        mSyncCalls.complete();
    return true;
}

bool KivTestCaptureGraph::removeDynamicSource(int id, RemoveSourceCallback callback, void* data)
{
    Source* source = getSourceFromGraph(id);
    // On false the callback is never called, so the caller must not wait for it.
    if (!source)
        return false;
    // Films, streams and WebRTC sources of this graph feed no mixer: they leave at once.
    if (isMediaSource(source) || source->getType() == SOURCE_TYPE_WEBRTC) {
        // The callback runs before this method returns. A failed removal still returns true,
        // because the failure is passed on in the callback's status.
        const bool removed = source->removeGraph(mPipeline);
        callback(removed ? REMOVE_SOURCE_STATUS_SUCCESS : REMOVE_SOURCE_STATUS_FAILURE, id, data);
        return true;
    }
    // Counted before the switch is tested, so a test can see the request even when
    // detachNeverCompletes leaves it without a callback.
    ++detachRequests;
    if (detachNeverCompletes)
        return true;
    sources().disconnectSourceToAudioMixer(source, callback, data);
    return true;
}

void KivTestCaptureGraph::setFilmMediaFoundCallback(Source* film)
{
    // A source of another class is left without a callback.
    if (auto* media = dynamic_cast<DecodedMediaSource*>(film))
        media->setMediaCallback(mediaFoundCb, this);
}

void KivTestCaptureGraph::setNetworkSourceMediaFoundCallback(Source* stream)
{
    setFilmMediaFoundCallback(stream);
}

bool KivTestCaptureGraph::mediaFoundCb(KIV_MEDIA_TYPE type, GstPad* pad, void* data, GstPad**,
                                       MultipleOutputSource* source)
{
    // The data pointer is the graph given to setMediaCallback, so the graph must outlive the
    // callbacks of its sources.
    auto* graph = static_cast<KivTestCaptureGraph*>(data);
    if (type == KIV_MEDIA_TYPE_AUDIO) {
        GstElement* convertBin = nullptr;
        if (!graph->connectPadToAudioMixer(pad, &convertBin))
            return false;
        // Elements added to a running pipeline do not take its state by themselves; without this
        // the branch would not pass data.
        gst_element_sync_state_with_parent(convertBin);
        source->setAudioSourceLastElement(convertBin);
        ++graph->mediaAudioBranches;
        return true;
    }
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    // Without sync, frames are taken as fast as they come. Without async, the sink's state change
    // does not wait for a first frame, which could hold up a running pipeline.
    g_object_set(sink, "sync", FALSE, "async", FALSE, nullptr);
    gst_bin_add(GST_BIN(graph->mPipeline), sink);
    GstPad* sinkPad = gst_element_get_static_pad(sink, "sink");
    // The probe is in place before the pads are linked, so the first frame is counted too. It runs
    // on the streaming thread, hence the atomic counter, which belongs to the graph.
    gst_pad_add_probe(sinkPad, GST_PAD_PROBE_TYPE_BUFFER, +[](GstPad*, GstPadProbeInfo*, gpointer counter) {
        ++*static_cast<std::atomic<int>*>(counter);
        return GST_PAD_PROBE_OK;
    }, &graph->mediaVideoFrames, nullptr);
    const bool linked = GST_PAD_LINK_SUCCESSFUL(gst_pad_link(pad, sinkPad));
    gst_object_unref(sinkPad);
    gst_element_sync_state_with_parent(sink);
    return linked;
}
