#include "graph/KivGstSingleOverlayGraph.h"

#include "core/KivGstLog.h"
#include "effects/KivGstEffectTypes.h"
#include "source/VideoCaptureSource.h"

#include <memory>

#define KIV_LOG_MODULE "SingleOverlayGraph"

namespace ZuririVEV::Graph {

namespace {
// One live change of the overlay graph: the graph, its source, and what to release after it.
struct OverlayChange {
    KivGstSingleOverlayGraph* graph;
    Source* source;
    QSemaphore* gate;
};

void finishChange(bool ok, void* data, const char* failure)
{
    std::unique_ptr<OverlayChange> change(static_cast<OverlayChange*>(data));
    if (!ok)
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
    change->gate->release();
}
} // namespace

// The keystone goes behind the last effect the branch carries.
GstElement* KivGstSingleOverlayGraph::keystoneAnchor(Source* source) const
{
    if (GstElement* beauty = source->getBeautyfaceElement())
        return beauty;
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (GstElement* removal = capture ? capture->getRemoveBgElement() : nullptr)
        return removal;
    return gpuUpload;
}

void KivGstSingleOverlayGraph::reconnectKeystoneCorrection(Source* source, KivGstKeystoneCorrectionBaseParam* param)
{
    mElementChangeLock.acquire();
    auto* change = new OverlayChange{this, source, &mElementChangeLock};
    if (GstElement* keystone = source->getKeystone()) {
        source->setKeystone(nullptr);
        source->setKeystoneCorrection(nullptr);
        replaceElement(keystone, nullptr, mPipeline, replaceKeystoneCb, change);
        return;
    }
    GstElement* keystone = param ? createKeystoneCorrectionElement(param) : nullptr;
    if (!keystone || !keystoneAnchor(source)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create keystone element");
        if (keystone)
            gst_object_unref(gst_object_ref_sink(keystone));
        delete change;
        mElementChangeLock.release();
        return;
    }
    source->setKeystone(keystone);
    source->setKeystoneCorrection(param);
    source->updateKeystoneCorrection(param);
    insertElement(keystoneAnchor(source), keystone, mPipeline, replaceKeystoneCb, change);
}

void KivGstSingleOverlayGraph::replaceKeystoneCb(bool ok, void* record)
{
    finishChange(ok, record, "failed to reconnect keystone");
}

void KivGstSingleOverlayGraph::reconnectRtxBackgroundRemovalBin(Source* source)
{
    reconnectRemovalElement(source, false);
}

void KivGstSingleOverlayGraph::reconnectVaDedIraBackgroundRemovalBin(Source* source)
{
    reconnectRemovalElement(source, true);
}

void KivGstSingleOverlayGraph::reconnectRemovalElement(Source* source, bool vaDedIra)
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (!capture)
        return;
    mElementChangeLock.acquire();
    if (GstElement* removal = capture->getRemoveBgElement()) {
        // The element outlives the removal object until it is out of the branch.
        gst_object_ref(removal);
        replaceElement(removal, nullptr, mPipeline, nullptr, nullptr);
        capture->destroyRemoveBg();
        gst_object_unref(removal);
        return;
    }
    if (vaDedIra) {
        capture->updateVaDedIraCacheFolder();
        capture->updateVaDedIraGpuType();
    }
    GstElement* removal = capture->createRemoveBg(mVideoOutput) ? capture->getRemoveBgElement() : nullptr;
    if (!removal || !gpuUpload) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create background removal bin");
        mElementChangeLock.release();
        return;
    }
    if (!vaDedIra)
        capture->updateRtxBackgroundRemovalModelFolder();
    insertElement(gpuUpload, removal, mPipeline,
                  vaDedIra ? replaceVaDedIraBackgroundRemovalCb : replaceRtxBackgroundRemovalCb,
                  new OverlayChange{this, source, &mElementChangeLock});
}

void KivGstSingleOverlayGraph::reconnectVaDedIraAutoFramingBin(Source* source)
{
    reconnectAutoFramingElement(source);
}

void KivGstSingleOverlayGraph::reconnectAutoFramingElement(Source* source)
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (!capture)
        return;
    mElementChangeLock.acquire();
    if (GstElement* framing = capture->getAutoFramingElement()) {
        gst_object_ref(framing);
        replaceElement(framing, nullptr, mPipeline, nullptr, nullptr);
        capture->destroyAutoFraming();
        gst_object_unref(framing);
        return;
    }
    capture->updateVaDedIraCacheFolder();
    capture->updateVaDedIraGpuType();
    GstElement* framing = capture->createAutoFraming(mVideoOutput) ? capture->getAutoFramingElement() : nullptr;
    if (!framing || !gpuUpload) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create auto-framing bin");
        mElementChangeLock.release();
        return;
    }
    insertElement(gpuUpload, framing, mPipeline, replaceVaDedIraAutoFramingCb,
                  new OverlayChange{this, source, &mElementChangeLock});
}

void KivGstSingleOverlayGraph::replaceRtxBackgroundRemovalCb(bool ok, void* record)
{
    finishChange(ok, record, "failed to reconnect background removal bin");
}

void KivGstSingleOverlayGraph::replaceVaDedIraBackgroundRemovalCb(bool ok, void* record)
{
    finishChange(ok, record, "failed to reconnect background removal bin");
}

void KivGstSingleOverlayGraph::replaceVaDedIraAutoFramingCb(bool ok, void* record)
{
    finishChange(ok, record, "Failed to reconnect auto-framing bin");
}

} // namespace ZuririVEV::Graph
