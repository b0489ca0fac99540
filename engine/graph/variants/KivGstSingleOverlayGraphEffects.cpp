/*
 * Switches the keystone, background removal and auto framing of an overlay graph in or out of a
 * built branch. Each hook takes a turn first and then goes by what it finds: an element in place
 * is taken out, otherwise one is created and inserted behind an anchor. Insertions, and the
 * keystone's removal, pass the turn on in an OverlayChange that the matching callback frees; the
 * other removals give it straight to replaceElement.
 */
#include "graph/variants/KivGstSingleOverlayGraph.h"

#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "effects/KivGstEffectTypes.h"
#include "source/VideoCaptureSource.h"

#include <memory>

#define KIV_LOG_MODULE "SingleOverlayGraph"

namespace ZuririVEV::Graph {

namespace {
// One live change of the overlay graph: the graph, its source, and the turn it hands back after it.
struct OverlayChange {
    // The graph and the source are plain pointers that the record does not own.
    KivGstSingleOverlayGraph* graph;
    Source* source;
    KivElementChangeTurn turn;
};

void finishChange(bool ok, void* data, const char* failure)
{
    // Takes over the record made with new, so it and its turn are released on success and failure
    // alike. Each record may therefore be passed here only once.
    std::unique_ptr<OverlayChange> change(static_cast<OverlayChange*>(data));
    if (!ok)
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
}
} // namespace

// The keystone goes behind the last effect the branch carries.
GstElement* KivGstSingleOverlayGraph::keystoneAnchor(Source* source) const
{
    // Tried from the far end of the branch as linkEffects builds it: beauty face, then removal,
    // then upload.
    if (GstElement* beauty = source->getBeautyfaceElement())
        return beauty;
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (GstElement* removal = capture ? capture->getRemoveBgElement() : nullptr)
        return removal;
    return gpuUpload;
}

bool KivGstSingleOverlayGraph::reconnectKeystoneCorrection(Source* source, KivGstKeystoneCorrectionBaseParam* param)
{
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    // An element in place decides for removal before param is looked at.
    if (GstElement* keystone = source->getKeystone()) {
        // The source forgets the element and its setting at once, while the element itself leaves
        // later through replaceElement.
        source->setKeystone(nullptr);
        source->setKeystoneCorrection(nullptr);
        replaceElement(keystone, nullptr, mPipeline, replaceKeystoneCb, new OverlayChange{this, source, std::move(turn)});
        return true;
    }
    if (!param) {
        // No element was built: forgetting the setting is the whole change.
        source->setKeystoneCorrection(nullptr);
        return true;
    }
    // The handle owns the new element until release, so an early return cannot leak it.
    KivGst::Handle<GstElement> keystone = KivGst::adopt(createKeystoneCorrectionElement(param));
    // The anchor is checked before anything is stored in the source, so a failure leaves its
    // keystone state unchanged.
    if (!keystone || !keystoneAnchor(source)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create keystone element");
        // A floating element nobody took: sunk, the handle's drop destroys it.
        if (keystone)
            gst_object_ref_sink(keystone.get());
        return false;
    }
    source->setKeystone(keystone.get());
    source->setKeystoneCorrection(param);
    source->updateKeystoneCorrection(param);
    // release hands the element over to the insertion. The source's plain pointer stays usable
    // because the element itself does not move.
    insertElement(keystoneAnchor(source), keystone.release(), mPipeline, replaceKeystoneCb,
                  new OverlayChange{this, source, std::move(turn)});
    return true;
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

// Both removal kinds share this path; the flag picks only the preparation and the callback.
void KivGstSingleOverlayGraph::reconnectRemovalElement(Source* source, bool vaDedIra)
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (!capture)
        return;
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    if (GstElement* current = capture->getRemoveBgElement()) {
        // The element outlives the removal object until it is out of the branch.
        KivGst::Handle<GstElement> removal = KivGst::share(current);
        // The element is handed over for replacement before the removal object is destroyed, and
        // the extra reference covers the time between.
        replaceElement(std::move(turn), removal.get(), nullptr, mPipeline);
        capture->destroyRemoveBg();
        return;
    }
    // As in the first build, these settings come before the element is created.
    if (vaDedIra) {
        capture->updateVaDedIraCacheFolder();
        capture->updateVaDedIraGpuType();
    }
    GstElement* removal = capture->createRemoveBg(mVideoOutput) ? capture->getRemoveBgElement() : nullptr;
    // A missing upload means there is no GPU branch to insert into.
    if (!removal || !gpuUpload) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create background removal bin");
        return;
    }
    // The model folder is needed by RTX alone and is set once its element exists.
    if (!vaDedIra)
        capture->updateRtxBackgroundRemovalModelFolder();
    insertElement(gpuUpload, removal, mPipeline,
                  vaDedIra ? replaceVaDedIraBackgroundRemovalCb : replaceRtxBackgroundRemovalCb,
                  new OverlayChange{this, source, std::move(turn)});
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
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    // Works like the removal: the shared handle keeps the element alive while destroyAutoFraming
    // drops the framing object.
    if (GstElement* current = capture->getAutoFramingElement()) {
        KivGst::Handle<GstElement> framing = KivGst::share(current);
        replaceElement(std::move(turn), framing.get(), nullptr, mPipeline);
        capture->destroyAutoFraming();
        return;
    }
    capture->updateVaDedIraCacheFolder();
    capture->updateVaDedIraGpuType();
    GstElement* framing = capture->createAutoFraming(mVideoOutput) ? capture->getAutoFramingElement() : nullptr;
    if (!framing || !gpuUpload) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create auto-framing bin");
        return;
    }
    // The turn travels in the record, so it stays taken until the callback has run.
    insertElement(gpuUpload, framing, mPipeline, replaceVaDedIraAutoFramingCb,
                  new OverlayChange{this, source, std::move(turn)});
}

void KivGstSingleOverlayGraph::replaceRtxBackgroundRemovalCb(bool ok, void* record)
{
    finishChange(ok, record, "failed to reconnect background removal bin");
}

void KivGstSingleOverlayGraph::replaceVaDedIraBackgroundRemovalCb(bool ok, void* record)
{
    finishChange(ok, record, "failed to reconnect background removal bin");
}

// Logs a failure and frees the record through finishChange.
void KivGstSingleOverlayGraph::replaceVaDedIraAutoFramingCb(bool ok, void* record)
{
    finishChange(ok, record, "Failed to reconnect auto-framing bin");
}

} // namespace ZuririVEV::Graph
