#include "graph/parts/sources/KivGstGraphSources.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivPermit.h"
#include "core/handles/KivThread.h"
#include "device/GraphHelperDevice.h"
#include "graph/parts/sources/KivGstDetachRequest.h"
#include "graph/parts/KivGstGraphAudioMixer.h"
#include "source/CaptureSource.h"

#include <memory>

#define KIV_LOG_MODULE "BaseGraph"

void DetachRequest::fail() const
{
    if (callback)
        callback(REMOVE_SOURCE_STATUS_FAILURE, source->getId(), callbackData);
}

void KivGstGraphSources::disconnectSourceToAudioMixer(Source* source, RemoveSourceCallback callback, void* data)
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
    KivGst::Handle<GstPad> pad = KivGst::adopt(last ? gst_element_get_static_pad(last, "src") : nullptr);
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
        request->fail();
        delete request;
        return;
    }
    request->devicePresent = isAudioDevicePresent(source);
    placeDetachProbe(pad.get(), request);
}

// A device still present drains its branch up to the pad first; an unplugged device sends
// nothing more, so its branch is taken off as soon as it is idle.
void KivGstGraphSources::placeDetachProbe(GstPad* pad, DetachRequest* request)
{
    if (!request->devicePresent) {
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BLOCKING, mixerSrcPadProbeCallback, request, nullptr);
        return;
    }
    gst_pad_add_probe(pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCK | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                      mixerSrcPadProbeCallback, request, nullptr);
    KivGst::Handle<GstPad> sourcePad =
        KivGst::adopt(gst_element_get_static_pad(request->source->getSourceElement(), "src"));
    KivGst::Handle<GstPad> next = KivGst::adopt(sourcePad ? gst_pad_get_peer(sourcePad.get()) : nullptr);
    if (next)
        gst_pad_send_event(next.get(), gst_event_new_eos());
}

GstPadProbeReturn KivGstGraphSources::mixerSrcPadProbeCallback(GstPad* pad, GstPadProbeInfo* info,
                                                               gpointer data)
{
    auto* request = static_cast<DetachRequest*>(data);
    if (request->devicePresent && (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM)
        && GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) != GST_EVENT_EOS)
        return GST_PAD_PROBE_PASS;
    gst_pad_remove_probe(pad, GST_PAD_PROBE_INFO_ID(info));
    KivGstGraphSources* sources = request->sources;
    Source* source = request->source;
    const KIV_MEDIA_TYPE mediaType = GraphHelper::getPadType(pad);
    KivGst::Handle<GstPad> mixerPad = KivGst::adopt(sources->mixerSidePad(source, mediaType, pad));
    KivGst::Handle<GstPad> peer = KivGst::adopt(mixerPad ? gst_pad_get_peer(mixerPad.get()) : nullptr);
    if (!peer) {
        // Nothing left to detach: the requester hears of it instead of waiting for ever.
        KIVLOG(LOG_LEVEL_ERROR, "source %d is not linked to a mixer", source->getId());
        request->fail();
        delete request;
        return GST_PAD_PROBE_DROP;
    }
    // One removal at a time: the removal worker gives the turn back when it is done.
    KivPermit removal = KivPermit::take(sources->mSourceRemovalLock);
    gst_pad_unlink(peer.get(), mixerPad.get());
    if (source->getType() != SOURCE_TYPE_SERVER) {
        sources->startRemovalJob({mixerPad.release()}, request, std::move(removal));
        return GST_PAD_PROBE_DROP;
    }
    GraphHelper::releaseTeePad(mixerPad.get());
    sources->mHost->onDisconnectMixer(source->getId(), mediaType, mixerPad.get());
    mixerPad.reset();
    peer.reset();
    if (sources->mHost->isMixerConnected(source->getId())) {
        delete request;
        return GST_PAD_PROBE_DROP;
    }
    sources->startRemovalJob({}, request, std::move(removal));
    return GST_PAD_PROBE_DROP;
}

// The pad on the mixer side of a source's branch, as a new reference; null when there is none.
GstPad* KivGstGraphSources::mixerSidePad(Source* source, KIV_MEDIA_TYPE, GstPad* probed)
{
    switch (source->getType()) {
    case SOURCE_TYPE_SERVER:
        return gst_pad_get_peer(probed);
    case SOURCE_TYPE_AVATAR:
        return nullptr;
    default: {
        GstPad* pad = source->getMixerSinkPad();
        return pad ? GST_PAD(gst_object_ref(pad)) : nullptr;
    }
    }
}

// One removal worker per graph; the previous one has released the removal lock already.
void KivGstGraphSources::startRemovalJob(QList<GstPad*> pads, DetachRequest* request, KivPermit removal)
{
    mRemovalWorker.reset();
    mRemovalWorker = std::make_unique<KivThread>();
    mRemovalWorker->startThread(0, onRemoveSource, new RemovalJob{std::move(pads), request, std::move(removal)});
}

void KivGstGraphSources::handToRemovalWorker(QList<GstPad*> pads, DetachRequest* request)
{
    startRemovalJob(std::move(pads), request, KivPermit::take(mSourceRemovalLock));
}

bool KivGstGraphSources::removeUnlinkedSourceGraph(Source* source)
{
    KivPermit removal = KivPermit::take(mSourceRemovalLock);
    return source->removeGraph(mHost->pipeline());
}

int KivGstGraphSources::onRemoveSource(void* data)
{
    std::unique_ptr<RemovalJob> job(static_cast<RemovalJob*>(data));
    std::unique_ptr<DetachRequest> request(job->request);
    KivGstGraphSources* sources = request->sources;
    for (GstPad* mixerPad : std::as_const(job->pads)) {
        KivGst::Handle<GstPad> pad = KivGst::adopt(mixerPad);
        GraphHelper::releaseTeePad(pad.get());
    }
    const bool removed = request->source->removeGraph(sources->mHost->pipeline());
    if (request->callback)
        request->callback(removed ? REMOVE_SOURCE_STATUS_SUCCESS : REMOVE_SOURCE_STATUS_FAILURE,
                          request->source->getId(), request->callbackData);
    // The turn the detaching probe took.
    job->removal.release();
    return 0;
}

bool KivGstGraphSources::isAudioDevicePresent(Source* source)
{
    auto* capture = dynamic_cast<CaptureSource*>(source);
    if (!capture)
        return false;
    QString path = capture->getDevicePathInDeviceMonitor();
    return GraphHelper::getAudioDevicePath(mHost->deviceMonitor(), path);
}
