#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/KivThread.h"
#include "graph/KivGstDetachRequest.h"
#include "source/CaptureSource.h"

#define KIV_LOG_MODULE "BaseGraph"

void DetachRequest::fail() const
{
    if (callback)
        callback(REMOVE_SOURCE_STATUS_FAILURE, source->getId(), callbackData);
}

void KivGstBaseGraph::disconnectSourceToAudioMixer(GstElement*, Source* source,
                                                   RemoveSourceCallback callback, void* data)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    auto* request = new DetachRequest{this, mAudioMixer.element(), source, callback, data, false};
    if (source->getType() != SOURCE_TYPE_AUDIO_CAPTURE) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid source type [type: %d]", source->getType());
        request->fail();
        delete request;
        return;
    }
    GstElement* last = source->getAudioSourceLastElement();
    GstPad* pad = last ? gst_element_get_static_pad(last, "src") : nullptr;
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
        request->fail();
        delete request;
        return;
    }
    request->devicePresent = isAudioDevicePresent(source);
    placeDetachProbe(pad, request);
    gst_object_unref(pad);
}

// A device still present drains its branch up to the pad first; an unplugged device sends
// nothing more, so its branch is taken off as soon as it is idle.
void KivGstBaseGraph::placeDetachProbe(GstPad* pad, DetachRequest* request)
{
    if (!request->devicePresent) {
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BLOCKING, mixerSrcPadProbeCallback, request, nullptr);
        return;
    }
    gst_pad_add_probe(pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCK | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                      mixerSrcPadProbeCallback, request, nullptr);
    GstPad* sourcePad = gst_element_get_static_pad(request->source->getSourceElement(), "src");
    GstPad* next = sourcePad ? gst_pad_get_peer(sourcePad) : nullptr;
    if (next) {
        gst_pad_send_event(next, gst_event_new_eos());
        gst_object_unref(next);
    }
    if (sourcePad)
        gst_object_unref(sourcePad);
}

GstPadProbeReturn KivGstBaseGraph::mixerSrcPadProbeCallback(GstPad* pad, GstPadProbeInfo* info,
                                                            gpointer data)
{
    auto* request = static_cast<DetachRequest*>(data);
    if (request->devicePresent && (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM)
        && GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) != GST_EVENT_EOS)
        return GST_PAD_PROBE_PASS;
    gst_pad_remove_probe(pad, GST_PAD_PROBE_INFO_ID(info));
    KivGstBaseGraph* graph = request->graph;
    Source* source = request->source;
    const KIV_MEDIA_TYPE mediaType = GraphHelper::getPadType(pad);
    GstPad* mixerPad = graph->mixerSidePad(source, mediaType, pad);
    GstPad* peer = mixerPad ? gst_pad_get_peer(mixerPad) : nullptr;
    if (!peer) {
        // Nothing left to detach: the requester hears of it instead of waiting for ever.
        KIVLOG(LOG_LEVEL_ERROR, "source %d is not linked to a mixer", source->getId());
        if (mixerPad)
            gst_object_unref(mixerPad);
        request->fail();
        delete request;
        return GST_PAD_PROBE_DROP;
    }
    graph->mSourceRemovalLock.acquire();
    if (source->getType() == SOURCE_TYPE_SERVER) {
        gst_pad_unlink(peer, mixerPad);
        GraphHelper::releaseTeePad(mixerPad);
        graph->onDisconnectMixer(source->getId(), mediaType, mixerPad);
        gst_object_unref(mixerPad);
        gst_object_unref(peer);
        if (graph->isMixerConnected(source->getId())) {
            delete request;
            graph->mSourceRemovalLock.release();
            return GST_PAD_PROBE_DROP;
        }
        graph->startRemovalJob(nullptr, request);
        return GST_PAD_PROBE_DROP;
    }
    gst_pad_unlink(peer, mixerPad);
    gst_object_unref(peer);
    graph->startRemovalJob(mixerPad, request);
    return GST_PAD_PROBE_DROP;
}

// The pad on the mixer side of a source's branch, as a new reference; null when there is none.
GstPad* KivGstBaseGraph::mixerSidePad(Source* source, KIV_MEDIA_TYPE, GstPad* probed)
{
    switch (source->getType()) {
    case SOURCE_TYPE_SERVER:
        return gst_pad_get_peer(probed);
    case SOURCE_TYPE_FILM:
    case SOURCE_TYPE_NETWORK:
    case SOURCE_TYPE_WEBRTC:
    case SOURCE_TYPE_AVATAR:
        return nullptr;
    default: {
        GstPad* pad = source->getMixerSinkPad();
        return pad ? GST_PAD(gst_object_ref(pad)) : nullptr;
    }
    }
}

// One removal worker per graph; the previous one has released the removal lock already.
void KivGstBaseGraph::startRemovalJob(GstPad* pad, DetachRequest* request)
{
    delete mRemoveSourceThread;
    mRemoveSourceThread = new KivThread();
    mRemoveSourceThread->startThread(0, onRemoveSource, new RemovalJob{pad, request});
}

int KivGstBaseGraph::onRemoveSource(void* data)
{
    auto* job = static_cast<RemovalJob*>(data);
    DetachRequest* request = job->request;
    KivGstBaseGraph* graph = request->graph;
    if (job->pad) {
        GraphHelper::releaseTeePad(job->pad);
        gst_object_unref(job->pad);
    }
    const bool removed = request->source->removeGraph(graph->mPipeline);
    if (request->callback)
        request->callback(removed ? REMOVE_SOURCE_STATUS_SUCCESS : REMOVE_SOURCE_STATUS_FAILURE,
                          request->source->getId(), request->callbackData);
    graph->mSourceRemovalLock.release();
    delete request;
    delete job;
    return 0;
}

bool KivGstBaseGraph::isAudioDevicePresent(Source* source)
{
    auto* capture = dynamic_cast<CaptureSource*>(source);
    if (!capture)
        return false;
    QString path = capture->getDevicePathInDeviceMonitor();
    return GraphHelper::getAudioDevicePath(mDeviceMonitor, path);
}
