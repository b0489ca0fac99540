#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "graph/KivGstLiveElementChange.h"

#include <QMutexLocker>
#include <QWriteLocker>

// ---- Live element changes: the part carries them out

GstElement* KivGstBaseGraph::getNextElementBySrcPad(GstPad* pad)
{
    return KivGstGraphElementChanges::nextElementBySrcPad(pad);
}

void KivGstBaseGraph::insertElement(KivElementChangeTurn turn, GstElement* upstream,
                                    GstElement* element, GstElement* bin)
{
    mElementChanges.insert(std::move(turn), upstream, element, bin);
}

void KivGstBaseGraph::replaceElement(KivElementChangeTurn turn, GstElement* element,
                                     GstElement* replacement, GstElement* bin)
{
    mElementChanges.replace(std::move(turn), element, replacement, bin);
}

void KivGstBaseGraph::insertElement(GstElement* upstream, GstElement* element, GstElement* bin,
                                    ElementChangeCallback callback, void* data)
{
    mElementChanges.insert(KivElementChangeTurn(), upstream, element, bin, callback, data);
}

void KivGstBaseGraph::replaceElement(GstElement* element, GstElement* replacement, GstElement* bin,
                                     ElementChangeCallback callback, void* data)
{
    mElementChanges.replace(KivElementChangeTurn(), element, replacement, bin, callback, data);
}

void KivGstBaseGraph::insertElementDirectly(GstElement* upstream, GstElement* element,
                                            GstElement* bin, ElementChangeCallback callback,
                                            void* data)
{
    KivGstGraphElementChanges::insertDirectly(upstream, element, bin, callback, data);
}

void KivGstBaseGraph::removeElementDirectly(GstElement* element, GstElement* bin,
                                            ElementChangeCallback callback, void* data)
{
    KivGstGraphElementChanges::removeDirectly(element, bin, callback, data);
}

// Unblocks every change still waiting; callbacks must not reach a graph that is going away.
void KivGstBaseGraph::cancelPendingElementChanges()
{
    mElementChanges.cancelPending();
    QWriteLocker locker(&mGuard->lock);
    mGuard->graph = nullptr;
}

// ---- The encoder queue's and the audio fake sink's tee branches

GstPadProbeReturn KivGstBaseGraph::removeFakeSinkCb(GstPad* pad, GstPadProbeInfo*, gpointer data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    KivGst::Handle<GstPad> peer = KivGst::adopt(gst_pad_get_peer(pad));
    if (!peer)
        return GST_PAD_PROBE_REMOVE;
    gst_pad_unlink(pad, peer.get());
    GraphHelper::releaseTeePad(pad);
    // The sink goes first: a sink waiting for its preroll holds the queue's thread, and the
    // queue's stop would wait for that thread for ever.
    GraphHelper::removeElement(graph->mPipeline, &graph->mAudioFakeSink);
    GraphHelper::removeElement(graph->mPipeline, &graph->mAudioFakeQueue);
    return GST_PAD_PROBE_REMOVE;
}

namespace {
struct VideoTeeRemoval {
    KivGstBaseGraph* graph;
    int sinkId;
};
} // namespace

void KivGstBaseGraph::removeVideoTee(int sinkId)
{
    KivGst::Handle<GstPad> queueSink =
        KivGst::adopt(mEncoderQueue ? gst_element_get_static_pad(mEncoderQueue, "sink") : nullptr);
    KivGst::Handle<GstPad> teePad = KivGst::adopt(queueSink ? gst_pad_get_peer(queueSink.get()) : nullptr);
    if (!teePad) {
        onRemoveVideoTee(sinkId);
        return;
    }
    gst_pad_add_probe(teePad.get(), GST_PAD_PROBE_TYPE_BLOCKING, removeVideoTeeProbeCallback,
                      new VideoTeeRemoval{this, sinkId}, nullptr);
}

GstPadProbeReturn KivGstBaseGraph::removeVideoTeeProbeCallback(GstPad* pad, GstPadProbeInfo*,
                                                               gpointer data)
{
    auto* removal = static_cast<VideoTeeRemoval*>(data);
    KivGstBaseGraph* graph = removal->graph;
    const int sinkId = removal->sinkId;
    delete removal;
    if (KivGst::Handle<GstPad> peer = KivGst::adopt(gst_pad_get_peer(pad)))
        gst_pad_unlink(pad, peer.get());
    GraphHelper::releaseTeePad(pad);
    graph->onRemoveVideoTee(sinkId);
    return GST_PAD_PROBE_REMOVE;
}

void KivGstBaseGraph::onRemoveVideoTee(int sinkId)
{
    {
        QMutexLocker locker(&mGraphChangeLock);
        GraphHelper::removeElement(mPipeline, &mEncoderQueue);
        GraphHelper::removeElement(mPipeline, &mEncoderConvert);
        GraphHelper::removeElement(mPipeline, &mVideoTee);
    }
    reportSinkDeleted(sinkId);
}
