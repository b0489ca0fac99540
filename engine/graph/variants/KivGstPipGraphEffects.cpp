/*
 * Puts optional elements into a source's branch, or takes them out, by relinking the pipeline
 * around them; one more, the animation element, goes in behind the canvas caps. A reconnect method
 * takes a turn from mElementChanges, packs it into an EffectRecord and gives up ownership of that
 * record to insertElement or replaceElement, together with a static completion. The completion
 * owns the record again, logs a failure and lets the turn go, at once or when data flows again.
 * The methods at the end pass face effects, transformation and background settings on to capture
 * sources.
 */
#include "graph/variants/KivGstPipGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstTransformationParam.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"
#include "source/media/FilmSource.h"

#include <QMutexLocker>

#include <memory>
#include <thread>

#define KIV_LOG_MODULE "PipGraph"

namespace ZuririVEV::Graph {

namespace {
// What a completion needs: the graph, the source (none for the animation element), the
// element-change turn it gives back and, for a keystone removal, the element ahead of the removed
// keystone. Freed without running, it still gives the turn back.
struct EffectRecord {
    EffectRecord(KivGstPipGraph* graph, Source* source, KivElementChangeTurn turn)
        : graph(graph), source(source), turn(std::move(turn))
    {
    }
    KivGstPipGraph* graph;
    Source* source;
    KivElementChangeTurn turn;
    KivGst::Handle<GstElement> upstream;
};

// Ends a change whose completion has nothing to do but report; the record gives the turn back.
void finishEffect(bool success, void* data, const char* failure)
{
    // The caller released its unique_ptr into data, so ownership ends here and the turn goes back
    // whether the change worked or not.
    std::unique_ptr<EffectRecord> record(static_cast<EffectRecord*>(data));
    if (!success)
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
}

// Changes of these sources are made at once, without waiting for their data.
bool changesDirectly(Source* source)
{
    // A film that is not playing sends no buffers a change could wait for, so any state other than
    // playing counts as direct.
    if (auto* film = dynamic_cast<FilmSource*>(source))
        return film->getFilmState() != FILM_STATE_PLAYING;
    // Widget sources go direct only when the call comes from the main thread; from another thread
    // they take the waiting route.
    return source->getType() == SOURCE_TYPE_QWIDGET && GraphHelper::isMainThread();
}

// A null source gives null as well, so the result of a failed lookup can be passed in unchecked,
// as addFaceEffect does.
VideoCaptureSource* captureOf(Source* source)
{
    return dynamic_cast<VideoCaptureSource*>(source);
}

// Gives the turn back at the first buffer, or after the bound when data never comes again.
struct FlowWait {
    // The probe and the worker thread hold one shared_ptr copy each, so neither finds this freed,
    // whichever of them ends first.
    KivElementChangeTurn turn;
    QSemaphore arrived{0};
};

GstPadProbeReturn flowArrivedCb(GstPad*, GstPadProbeInfo*, gpointer data)
{
    (*static_cast<std::shared_ptr<FlowWait>*>(data))->arrived.release();
    // One buffer is enough. Removing the probe also makes GStreamer run dropFlowWait, which drops
    // the probe's copy of the wait.
    return GST_PAD_PROBE_REMOVE;
}

void dropFlowWait(gpointer data)
{
    // Deletes only the heap-allocated shared_ptr; the FlowWait lives on while the worker still
    // holds its own copy.
    delete static_cast<std::shared_ptr<FlowWait>*>(data);
}

// Holds the turn until a buffer crosses the pad, at most timeoutMs; logs a dead branch.
void releaseTurnOnData(GstPad* pad, KivElementChangeTurn turn, int timeoutMs)
{
    // Without a pad no probe is set and nothing releases the semaphore, so the worker waits out
    // the full bound, logs and then gives the turn back.
    auto wait = std::make_shared<FlowWait>();
    wait->turn = std::move(turn);
    const gulong probe = pad ? gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, flowArrivedCb,
                                                 new std::shared_ptr<FlowWait>(wait), dropFlowWait)
                             : 0;
    // The worker is detached and may outlive the caller's reference to the pad, so it gets one of
    // its own for removing the probe later.
    GstPad* held = pad ? GST_PAD(gst_object_ref(pad)) : nullptr;
    // A worker of its own, which ends itself after at most the bound.
    std::thread([wait, held, probe, timeoutMs]() {
        // With timeoutMs at 2000, a buffer after 40 ms wakes the worker and the turn goes back
        // then. With no buffer the wait fails at 2000 ms, and the probe has to be taken off by
        // hand because its callback never ran.
        if (!wait->arrived.tryAcquire(1, timeoutMs)) {
            KIVLOG(LOG_LEVEL_ERROR, "Data flow is dead.");
            if (held && probe)
                gst_pad_remove_probe(held, probe);
        }
        if (held)
            gst_object_unref(held);
        // Given back explicitly, so that the moment does not depend on which copy of the wait is
        // dropped last.
        wait->turn.release();
    }).detach();
}
} // namespace

// ---- Rotate, flip and crop of the OpenGL outputs

GstElement* KivGstPipGraph::preprocessorAnchor(Source* source)
{
    // The checks run from the far end of the branch back to the upload, so the first hit is the
    // last effect present and the preprocessor lands behind them all. With background removal and
    // beauty face but no keystone or transformation, the beauty element is returned.
    if (GstElement* keystone = source->getKeystone())
        return keystone;
    if (VideoCaptureSource* capture = captureOf(source)) {
        if (capture->getTransformation())
            return capture->getTransformation();
    }
    if (GstElement* beauty = source->getBeautyfaceElement())
        return beauty;
    if (VideoCaptureSource* capture = captureOf(source)) {
        if (GstElement* removal = capture->getRemoveBgElement())
            return removal;
    }
    return source->getUpload();
}

void KivGstPipGraph::reconnectVideoPreprocessor(Source* source)
{
    // From here on an early return frees the record and with it the turn; only release() passes
    // that duty to the completion.
    auto record = std::make_unique<EffectRecord>(this, source, mElementChanges.takeTurn());
    const bool direct = changesDirectly(source);
    GstElement* old = source->getVideoPreprocessorBin2();
    // The three pointers belong to the old bin. They are cleared before the new one is built, so
    // that an element the new bin does not have is not mistaken for present by
    // needToReconnectVideoPreprocessor.
    source->setRotateElement(nullptr);
    source->setFlipElement(nullptr);
    source->setCropElement(nullptr);
    GstElement* bin = nullptr;
    if (!createVideoPreprocessorBin2(source, &bin))
        bin = nullptr;
    // A null bin is stored too: the source then needs no preprocessor or building it failed, and
    // the old bin is removed without a successor.
    source->setVideoPreprocessorBin2(bin);
    if (old) {
        if (direct) {
            // The turn stays with the record: the removal is done before this returns.
            KivGst::Handle<GstElement> upstream = KivGst::adopt(GraphHelper::getBeforeElement(old));
            removeElementDirectly(old, mPipeline, nullptr, nullptr);
            if (bin && upstream)
                insertElementDirectly(upstream.get(), bin, mPipeline, replaceVideoPreprocessorCb, record.release());
            else
                replaceVideoPreprocessorCb(true, record.release());
            return;
        }
        replaceElement(old, bin, mPipeline, replaceVideoPreprocessorCb, record.release());
        return;
    }
    // Neither an old nor a new bin: nothing changes in the pipeline, and the record gives the turn
    // back on return.
    if (!bin)
        return;
    GstElement* anchor = preprocessorAnchor(source);
    if (direct)
        insertElementDirectly(anchor, bin, mPipeline, replaceVideoPreprocessorCb, record.release());
    else
        insertElement(anchor, bin, mPipeline, replaceVideoPreprocessorCb, record.release());
}

void KivGstPipGraph::replaceVideoPreprocessorCb(bool success, void* data)
{
    std::unique_ptr<EffectRecord> record(static_cast<EffectRecord*>(data));
    if (success) {
        // The stored placement is passed again, so rotation and flip count as unchanged in
        // setOverlayInfoDirectly. The true is therefore what makes the pad wait for a buffer from
        // the new bin.
        record->graph->updateOverlayParam(record->source, true);
        record->graph->updateRemoveBgParam(record->source);
    } else {
        KIVLOG(LOG_LEVEL_ERROR, "failed to replace video preprocessor element");
        // The stored placement still reaches the pad, so that the caller's change is not lost.
        record->graph->updateOverlayParam(record->source, false);
    }
}

// ---- Beauty face

void KivGstPipGraph::reconnectBeautyface(Source* source)
{
    // Works as a toggle: an existing beauty element is taken out, otherwise one is built and put
    // in.
    auto record = std::make_unique<EffectRecord>(this, source, mElementChanges.takeTurn());
    if (GstElement* beauty = source->getBeautyfaceElement()) {
        // Detection is switched off before its neighbour goes; replaceBeautyfaceCb switches it on
        // again only if the source has a beauty element then.
        if (GstElement* landmark = source->getFaceLandmarkElement())
            g_object_set(landmark, "enable-face-landmark-detection", FALSE, nullptr);
        // Cleared ahead of the relinking, so that the completion sees the element as gone and
        // leaves landmark detection off.
        source->setBeautyfaceElement(nullptr);
        replaceElement(beauty, nullptr, mPipeline, replaceBeautyfaceCb, record.release());
        return;
    }
    GstElement* beauty = createBeautyfaceElement();
    if (!beauty) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to reconnect beautyface");
        return;
    }
    source->setBeautyfaceElement(beauty);
    GstElement* anchor = source->getUpload();
    // Beauty face goes behind background removal when that is present, the same order that
    // preprocessorAnchor and keystoneAnchor assume.
    if (VideoCaptureSource* capture = captureOf(source); capture && capture->getRemoveBgElement())
        anchor = capture->getRemoveBgElement();
    insertElement(anchor, beauty, mPipeline, replaceBeautyfaceCb, record.release());
}

void KivGstPipGraph::replaceBeautyfaceCb(bool success, void* data)
{
    std::unique_ptr<EffectRecord> record(static_cast<EffectRecord*>(data));
    if (!success)
        KIVLOG(LOG_LEVEL_ERROR, "failed to reconnect beautyface");
    VideoCaptureSource* capture = captureOf(record->source);
    if (capture && capture->getBeautyfaceElement()
        && (capture->isEnableFaceEffect() || capture->isEnableFaceDetection())) {
        if (GstElement* landmark = capture->getFaceLandmarkElement())
            g_object_set(landmark, "enable-face-landmark-detection", TRUE, nullptr);
    }
    // The turn moves out of the record and is held until a buffer reaches the mixer, so the next
    // element change does not start on a branch that carries no data yet.
    releaseTurnOnData(record->source->getMixerSinkPad(), std::move(record->turn),
                      record->graph->firstBufferTimeoutMs);
}

// ---- Background removal and auto framing: not on this platform, but the hooks exist and report

void KivGstPipGraph::reconnectRemoveBackground(Source* source)
{
    VideoCaptureSource* capture = captureOf(source);
    // Checked before a turn is taken, so a source of another type does not hold up other changes.
    if (!capture) {
        KIVLOG(LOG_LEVEL_ERROR, "remove background is not supported. [Type: %d]", int(source->getType()));
        return;
    }
    auto record = std::make_unique<EffectRecord>(this, source, mElementChanges.takeTurn());
    if (GstElement* element = capture->getRemoveBgElement()) {
        // The extra reference keeps the element valid across destroyRemoveBg, which drops the
        // source's side while the local pointer is still in use.
        gst_object_ref(element);
        replaceElement(element, nullptr, mPipeline, replaceRemoveBackgroundCb, record.release());
        capture->destroyRemoveBg();
        gst_object_unref(element);
        return;
    }
    // These two settings are handed over before the element is created, whereas the RTX model
    // folder below follows after creation.
    if (capture->getRemoveBackgroundType() == BG_REMOVAL_TYPE_VADEDIRA) {
        capture->updateVaDedIraCacheFolder();
        capture->updateVaDedIraGpuType();
    }
    GstElement* element = capture->createRemoveBg(mVideoOutput) ? capture->getRemoveBgElement() : nullptr;
    if (capture->getRemoveBackgroundType() == BG_REMOVAL_TYPE_RTX)
        capture->updateRtxBackgroundRemovalModelFolder();
    if (!element) {
        // Called by hand, so that a failed creation is logged and gives its turn back in the same
        // way as a failed insertion.
        replaceRemoveBackgroundCb(false, record.release());
        return;
    }
    insertElement(source->getUpload(), element, mPipeline, replaceRemoveBackgroundCb, record.release());
}

void KivGstPipGraph::replaceRemoveBackgroundCb(bool success, void* data)
{
    finishEffect(success, data, "failed to reconnect remove background");
}

void KivGstPipGraph::reconnectAutoFraming(Source* source)
{
    VideoCaptureSource* capture = captureOf(source);
    if (!capture) {
        KIVLOG(LOG_LEVEL_ERROR, "Auto-framing is unsupported. [Type: %d]", int(source->getType()));
        return;
    }
    // Follows the same steps as reconnectRemoveBackground: a toggle, with an extra reference
    // around the destroy call and a completion called by hand when creation fails.
    auto record = std::make_unique<EffectRecord>(this, source, mElementChanges.takeTurn());
    if (GstElement* element = capture->getAutoFramingElement()) {
        gst_object_ref(element);
        replaceElement(element, nullptr, mPipeline, replaceAutoFramingCb, record.release());
        capture->destroyAutoFraming();
        gst_object_unref(element);
        return;
    }
    if (capture->getAutoFramingType() == AUTO_FRAMING_TYPE_VADEDIRA) {
        capture->updateVaDedIraCacheFolder();
        capture->updateVaDedIraGpuType();
    }
    GstElement* element = capture->createAutoFraming(mVideoOutput) ? capture->getAutoFramingElement() : nullptr;
    if (!element) {
        replaceAutoFramingCb(false, record.release());
        return;
    }
    insertElement(source->getUpload(), element, mPipeline, replaceAutoFramingCb, record.release());
}

void KivGstPipGraph::replaceAutoFramingCb(bool success, void* data)
{
    finishEffect(success, data, "Failed to reconnect auto-framing");
}

// ---- The canvas-wide animation element

void KivGstPipGraph::reconnectAnimation()
{
    // The record carries no source here, so the completion must not touch record->source;
    // finishEffect does not.
    auto record = std::make_unique<EffectRecord>(this, nullptr, mElementChanges.takeTurn());
    if (GstElement* animation = effects().animationElement()) {
        effects().releaseAnimationElement(animation);
        replaceElement(animation, nullptr, mPipeline, reconnectAnimationCb, record.release());
        return;
    }
    // The animation element draws in GL memory, which a system canvas does not carry.
    GstElement* animation = mSystemCanvas ? nullptr : createBeautyfaceElement();
    if (mSystemCanvas)
        KIVLOG(LOG_LEVEL_ERROR, "no animation on a canvas in system memory; it starts with the next run");
    if (!animation || !canvasCaps) {
        // This element never entered the pipeline, so nobody else would free it.
        if (animation)
            gst_object_unref(animation);
        reconnectAnimationCb(false, record.release());
        return;
    }
    connectAnimationElement(animation);
    insertElement(canvasCaps, animation, mPipeline, reconnectAnimationCb, record.release());
}

void KivGstPipGraph::reconnectAnimationCb(bool success, void* data)
{
    finishEffect(success, data, "failed to reconnect animation");
}

// ---- Perspective keystone

GstElement* KivGstPipGraph::keystoneAnchor(Source* source)
{
    // Unlike in preprocessorAnchor, a transformation element counts here only while the
    // transformation is enabled. The keystone itself is not looked at, since the caller has
    // already stored the new one and would otherwise get it back as its own anchor.
    VideoCaptureSource* capture = captureOf(source);
    if (capture && capture->isTransformationEnabled() && capture->getTransformation())
        return capture->getTransformation();
    if (GstElement* beauty = source->getBeautyfaceElement())
        return beauty;
    if (capture && capture->getRemoveBgElement())
        return capture->getRemoveBgElement();
    return source->getUpload();
}

bool KivGstPipGraph::reconnectKeystoneCorrection(Source* source, ZuririVEV::KivGstKeystoneCorrectionBaseParam* param)
{
    auto record = std::make_unique<EffectRecord>(this, source, mElementChanges.takeTurn());
    // An existing keystone is removed whatever param holds; param matters only when there is none.
    // The result says whether the change was accepted, while the outcome of the relinking reaches
    // only the completion.
    if (GstElement* keystone = source->getKeystone()) {
        source->setKeystone(nullptr);
        source->setKeystoneCorrection(nullptr);
        // Taken while the keystone is still linked. removeKeystoneCb later watches this
        // neighbour's src pad, which stays in the branch after the keystone has gone.
        record->upstream = KivGst::adopt(GraphHelper::getBeforeElement(keystone));
        replaceElement(keystone, nullptr, mPipeline, removeKeystoneCb, record.release());
        return true;
    }
    if (!param) {
        // No element was built: forgetting the setting is the whole change.
        source->setKeystoneCorrection(nullptr);
        return true;
    }
    GstElement* keystone = createKeystoneCorrectionElement(param);
    if (!keystone) {
        // Nothing has been stored on the source yet, so a failure here leaves its keystone
        // settings as they were.
        KIVLOG(LOG_LEVEL_ERROR, "failed to create keystone element");
        return false;
    }
    source->setKeystone(keystone);
    source->setKeystoneCorrection(param);
    source->updateKeystoneCorrection(param);
    insertElement(keystoneAnchor(source), keystone, mPipeline, replaceKeystoneCb, record.release());
    return true;
}

void KivGstPipGraph::replaceKeystoneCb(bool success, void* data)
{
    finishEffect(success, data, "failed to reconnect keystone");
}

// The turn comes back when the first frame crosses the relinked branch.
void KivGstPipGraph::removeKeystoneCb(bool success, void* data)
{
    std::unique_ptr<EffectRecord> record(static_cast<EffectRecord*>(data));
    if (!success)
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove keystone");
    // Without a neighbour the pad stays null, and the turn comes back only after
    // firstBufferTimeoutMs.
    KivGst::Handle<GstPad> src =
        KivGst::adopt(record->upstream ? gst_element_get_static_pad(record->upstream.get(), "src") : nullptr);
    releaseTurnOnData(src.get(), std::move(record->turn), record->graph->firstBufferTimeoutMs);
}

bool KivGstPipGraph::updateKeystoneCorrection(int sourceId, float, float)
{
    return findVisualSource(sourceId, false) != nullptr;
}

bool KivGstPipGraph::getKeystoneCorrectionSetting(int sourceId, float& horizontal, float& vertical)
{
    // On an unknown id the method returns false and leaves both outputs untouched.
    Source* source = findVisualSource(sourceId, false);
    if (!source)
        return false;
    source->getKeystoneCorrectionParam(horizontal, vertical);
    return true;
}

// ---- Face effects

bool KivGstPipGraph::addFaceEffect(int sourceId, int effectId)
{
    VideoCaptureSource* capture = captureOf(findVideoSource(sourceId, false));
    if (!capture)
        return false;
    // Read before the base call, so that the test below compares with the state before this effect
    // was added.
    const bool hadFeature = capture->isEnableFaceEffectFeature();
    if (!KivGstBaseGraph::addFaceEffect(sourceId, effectId))
        return false;
    // The first effect on a running graph needs the source rebuilt with the feature on. Only the
    // detaching is asked for here; reconnectSourceCb adds the source again afterwards, so the
    // result tells only whether the detach was accepted.
    if (!hadFeature && mRunning) {
        return whileGraphChanges([&] {
            capture->enableBeautyFaceFeature(true);
            return removeDynamicSource(sourceId, reconnectSourceCb, this);
        });
    }
    return true;
}

// ---- Transformation and background of capture sources

bool KivGstPipGraph::isVideoSourceTransformationEnabled(int sourceId, bool& enabled)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d", sourceId);
    VideoCaptureSource* capture = findCaptureSourceOrLog(sourceId, __func__);
    if (!capture)
        return false;
    enabled = capture->isTransformationEnabled();
    return true;
}

bool KivGstPipGraph::setVideoSourceTransformationParam(int sourceId, const ZuririVEV::KivGstTransformationParam& param)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d", sourceId);
    VideoCaptureSource* capture = findCaptureSourceOrLog(sourceId, __func__);
    return capture && capture->setTransformationParam(param);
}

bool KivGstPipGraph::getVideoSourceTransformationParam(int sourceId, ZuririVEV::KivGstTransformationParam& param)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d", sourceId);
    VideoCaptureSource* capture = findCaptureSourceOrLog(sourceId, __func__);
    // Without a capture source the && stops early: the result is false and param keeps the
    // caller's values.
    return capture && capture->getTransformationParam(param);
}

bool KivGstPipGraph::setVideoSourceBackground(int sourceId, const ZuririVEV::KivGstBackground& background)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, backgroud [%d]", sourceId, int(background.color));
    VideoCaptureSource* capture = findCaptureSourceOrLog(sourceId, __func__);
    return capture && capture->setBackground(background);
}

bool KivGstPipGraph::getVideoSourceBackground(int sourceId, ZuririVEV::KivGstBackground& background)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d", sourceId);
    VideoCaptureSource* capture = findCaptureSourceOrLog(sourceId, __func__);
    return capture && capture->getBackground(background);
}

} // namespace ZuririVEV::Graph
