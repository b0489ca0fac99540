/*
 * Applies position, size, crop, rotation and stacking order of a source to its mixer pad, and
 * rebuilds sources whose new placement cannot be reached by setting properties. setOverlayInfo
 * picks one of three routes: detach and reattach the source, swap its preprocessor bin, or change
 * properties directly. While a rebuild is busy, new resizes and moves are held in the rebuild
 * object; onResizeSource and finishRebuild take them out again. The stored overlay parameter on
 * the source is the shared state that the later steps read, so it is written before a rebuild, a
 * bin swap or a pad update.
 */
#include "graph/variants/KivGstPipGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"
#include "source/Source.h"
#include "source/TextSource.h"
#include "source/TextSource2.h"
#include "graph/parts/KivGstGraphFrontChecks.h"
#include "graph/parts/KivGstLiveElementChange.h"
#include "source/media/FilmSource.h"

#include <QMutexLocker>
#include <QReadLocker>

#include <memory>

#define KIV_LOG_MODULE "PipGraph"

namespace ZuririVEV::Graph {

namespace {
// A deferred pad update: the buffers still to pass before the pad changes.
struct MixerPropertyData {
    KivGstPipGraph* graph;
    Source* source;
    int countdown;
};

void DestroyVideoMixerPropertyData(gpointer data)
{
    // GStreamer calls this when the probe goes away, be it after its last run or together with the
    // pad.
    delete static_cast<MixerPropertyData*>(data);
}

bool isPausedFilm(Source* source)
{
    auto* film = dynamic_cast<FilmSource*>(source);
    return film && film->getFilmState() != FILM_STATE_PLAYING;
}

bool turnsSideways(const KivGstOverlayParam& param)
{
    // A quarter turn swaps the sides: a 1920x1080 source comes out as 1080x1920.
    return param.rotate == KivGstOverlayParam::SOURCE_ROTATE_90
           || param.rotate == KivGstOverlayParam::SOURCE_ROTATE_270;
}

} // namespace

bool KivGstPipGraph::setOverlayInfo(int sourceId, const KivGstOverlayParam& param)
{
    if (!KivGstFrontChecks::overlay(__func__, param, mGraphSize))
        return false;
    Source* source = findVisualSource(sourceId, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid source ID %d", sourceId);
        return false;
    }
    return whileGraphChanges([&]() -> bool {
        // The order of the tests matters: a rebuild recreates the whole branch, a bin swap only
        // part of it, and only a change that needs neither goes straight to the properties.
        if (needToRebuild(source, param)) {
            if (rebuild.busy()) {
                // Held instead of stored, so the running rebuild keeps its size; onResizeSource
                // fetches this one afterwards.
                rebuild.holdResize(sourceId, param);
                return true;
            }
            // Stored first, because the source is built again from this parameter. On a stopped
            // graph storing it is the whole change.
            source->setOverlayParam(param);
            if (mRunning)
                startRebuild(sourceId);
            return true;
        }
        if (needToReconnectVideoPreprocessor(source, param)) {
            source->setOverlayParam(param);
            // Without a mixer pad there is no linked branch to change, and the stored parameter is
            // enough. Otherwise the bin's completion carries the new placement to the pad.
            if (mixerPadOf(source)) {
                reconnectVideoPreprocessor(source);
                waitForElementChange();
            }
            return true;
        }
        if (rebuild.busy()) {
            // Applied when the rebuild ends, so that the caller's change is never lost.
            rebuild.holdMove(sourceId, param);
            return true;
        }
        if (!setOverlayInfoDirectly(source, param, false)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to apply overlay information");
            return false;
        }
        return true;
    });
}

KivGstOverlayParam KivGstPipGraph::getOverlayInfo(int sourceId)
{
    Source* source = findVisualSource(sourceId, false);
    return source ? source->getOverlayParam() : KivGstOverlayParam();
}

bool KivGstPipGraph::needToRebuild(Source* source, const KivGstOverlayParam& param)
{
    if (source->getType() != SOURCE_TYPE_TEXT)
        return false;
    const KivGstOverlayParam stored = source->getOverlayParam();
    // A stored width of 0 means no size was set so far, so the first placement is not a resize.
    // Stored 400x80 against a new 400x100 needs a rebuild; stored 0x0 does not.
    return stored.width != 0 && (stored.width != param.width || stored.height != param.height);
}

bool KivGstPipGraph::needToReconnectVideoPreprocessor(Source* source, const KivGstOverlayParam& param)
{
    const SOURCE_TYPE type = source->getType();
    // Sources placed on the pad are turned and cropped by the pad's own properties, so they need
    // no preprocessor elements.
    if (type == SOURCE_TYPE_WEBRTC || placesOnPad(source))
        return false;
    const bool turns = GraphHelper::needRotate(param) || GraphHelper::needFlip(param);
    const bool crops = GraphHelper::needCrop(param);
    const bool hasRotate = source->getRotateElement() != nullptr;
    const bool hasCrop = source->getCropElement() != nullptr;
    if (hasRotate != turns)
        return true;
    // A crop element that is no longer needed goes only if no rotation is wanted either. Rotated
    // and cropped, then crop set to zero: the element stays and setOverlayInfoDirectly gives it
    // the new values, which saves relinking.
    return (hasCrop && !turns && !crops) || (!hasCrop && crops);
}

bool KivGstPipGraph::setOverlayInfoDirectly(Source* source, const KivGstOverlayParam& param, bool defer)
{
    // Copied before setOverlayParam overwrites it; the comparisons below need the old values.
    const KivGstOverlayParam stored = source->getOverlayParam();
    const bool transformChanged = stored.rotate != param.rotate || stored.flip != param.flip;
    const bool onPad = placesOnPad(source);
    const int method = int(getTransformationValue(param.rotate, param.flip));
    if (transformChanged && onPad) {
        if (GstPad* pad = mixerPadOf(source))
            g_object_set(pad, "flip-method", method, nullptr);
    } else if (transformChanged && source->getRotateElement()) {
        g_object_set(source->getRotateElement(), "method", method, nullptr);
    }
    KivGstSourceInfo info = source->getSourceInfo();
    // The crop counts on the turned picture, so its parameters are computed from the turned size.
    if (turnsSideways(param))
        info.setSize(info.getSize().transposed());
    // A changed crop is sent even when it drops to zero. An unchanged one is sent while it is
    // needed, because a freshly built crop element has no parameters yet.
    if (!onPad && source->getCropElement() && (stored.crop != param.crop || GraphHelper::needCrop(param))) {
        GString* shader = nullptr;
        GstStructure* uniforms = nullptr;
        if (!createVideoCropParameters(&shader, &uniforms, info, param.crop)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create video crop parameters");
            // Leaves before setOverlayParam, so the stored placement remains the old one.
            return false;
        }
        g_object_set(source->getCropElement(), "uniforms", uniforms, "fragment", shader->str, nullptr);
        gst_structure_free(uniforms);
        g_string_free(shader, TRUE);
    }
    source->setOverlayParam(param);
    // The pad waits for a buffer, so that its new rectangle does not meet a frame turned the old
    // way. A film that is not playing would leave the probe waiting, so its pad is updated at
    // once.
    if ((transformChanged || defer) && !onPad && !isPausedFilm(source)) {
        GstElement* rotate = source->getRotateElement();
        // With 3, the first three buffers pass and the fourth triggers the update; with 0 the
        // first one does.
        const int countdown = source->getType() == SOURCE_TYPE_IMAGE && !rotate ? 3 : 0;
        GstPad* pad = rotate ? gst_element_get_static_pad(rotate, "src") : nullptr;
        GstPad* target = pad ? pad : mixerPadOf(source);
        if (target)
            gst_pad_add_probe(target, GST_PAD_PROBE_TYPE_BUFFER, updateMixerProbeCb,
                              new MixerPropertyData{this, source, countdown},
                              DestroyVideoMixerPropertyData);
        // Only the static pad came with a reference for this method; the one from mixerPadOf is
        // not given back.
        if (pad)
            gst_object_unref(pad);
        return true;
    }
    updateVideoMixerProperty(source);
    return true;
}

GstPadProbeReturn KivGstPipGraph::updateMixerProbeCb(GstPad*, GstPadProbeInfo*, gpointer record)
{
    auto* data = static_cast<MixerPropertyData*>(record);
    // The test uses the value before the decrement, so a countdown of 0 goes straight on to the
    // update.
    if (data->countdown-- >= 1)
        return GST_PAD_PROBE_OK;
    // Reads the placement stored at this moment, so a change made after the probe was set is
    // included.
    data->graph->updateVideoMixerProperty(data->source);
    return GST_PAD_PROBE_REMOVE;
}

bool KivGstPipGraph::updateOverlayParam(Source* source, bool defer)
{
    GstPad* pad = mixerPadOf(source);
    if (!pad)
        return false;
    KivGstOverlayParam param = source->getOverlayParam();
    if (param.zOrder != 0) {
        g_object_set(pad, "zorder", guint(param.zOrder), nullptr);
    } else {
        // An order of 0 keeps the one the pad already has. It is stored as well: with 5 on the
        // pad, zOrder becomes 5, and the next updateVideoMixerProperty does not push the source
        // back to 0.
        guint order = 0;
        g_object_get(pad, "zorder", &order, nullptr);
        param.zOrder = int(order);
    }
    return setOverlayInfoDirectly(source, param, defer);
}

// The OpenGL outputs crop by making the cut-off area transparent inside the full frame, so the
// pad is scaled and shifted until the visible part covers the requested rectangle.
void KivGstPipGraph::updateVideoMixerProperty(Source* source)
{
    GstPad* pad = mixerPadOf(source);
    if (!pad)
        return;
    const KivGstOverlayParam p = source->getOverlayParam();
    // For this type width and height are never written to the pad; only its position and the other
    // properties follow the parameter.
    const bool keepsSize = source->getType() == SOURCE_TYPE_TEXT2;
    if (placesOnPad(source)) {
        g_object_set(pad, "xpos", p.x, "ypos", p.y, "alpha", p.alpha, nullptr);
        if (!keepsSize)
            g_object_set(pad, "width", p.width, "height", p.height, nullptr);
        g_object_set(pad, "crop-top", p.crop.top, "crop-left", p.crop.left, "crop-bottom",
                     p.crop.bottom, "crop-right", p.crop.right, "zorder", guint(p.zOrder),
                     "flip-method", int(getTransformationValue(p.rotate, p.flip)), nullptr);
    } else {
        KivGstSourceInfo info = source->getSourceInfo();
        QSize size = info.getSize();
        if (turnsSideways(p))
            size.transpose();
        const int visibleWidth = size.width() - p.crop.left - p.crop.right;
        const int visibleHeight = size.height() - p.crop.top - p.crop.bottom;
        // Guards the divisions below against zero and negative sizes; the pad keeps its previous
        // values.
        if (visibleWidth <= 0 || visibleHeight <= 0) {
            KIVLOG(LOG_LEVEL_ERROR, "crop leaves nothing of source %d", source->getId());
            return;
        }
        // A 1920 wide frame cropped by 480 on the left and right shows 960. For x 100 and width
        // 480, sx is 0.5, the pad starts at 100 - 240 = -140 and is 960 wide, so the visible part
        // covers 100 to 580.
        const double sx = double(p.width) / visibleWidth;
        const double sy = double(p.height) / visibleHeight;
        g_object_set(pad, "xpos", int(p.x - p.crop.left * sx), "ypos", int(p.y - p.crop.top * sy),
                     "alpha", p.alpha, "zorder", guint(p.zOrder), nullptr);
        if (!keepsSize)
            g_object_set(pad, "width", int(sx * size.width()), "height", int(sy * size.height()), nullptr);
    }
    // No new frame is coming from such a film to show the changed placement, so its last sample is
    // used.
    if (auto* film = dynamic_cast<FilmSource*>(source); film && film->getFilmState() != FILM_STATE_PLAYING)
        film->flushLastSample();
}

bool KivGstPipGraph::startRebuild(int sourceId)
{
    // Entered before the removal is requested, so that it cannot overwrite a state which
    // onResizeSource sets later.
    rebuild.enter(KivGstCanvasRebuild::State::Detaching);
    if (removeDynamicSource(sourceId, reconnectSourceCb, this))
        return true;
    rebuild.finish();
    return false;
}

void KivGstPipGraph::reconnectSourceCb(REMOVE_SOURCE_STATUS status, int sourceId, void* graph)
{
    // Also the callback for the detach started by addFaceEffect, so it can arrive without
    // startRebuild having run.
    static_cast<KivGstPipGraph*>(graph)->onResizeSource(status, sourceId);
}

void KivGstPipGraph::onResizeSource(REMOVE_SOURCE_STATUS status, int sourceId)
{
    whileGraphChanges([&] {
        if (status != REMOVE_SOURCE_STATUS_SUCCESS) {
            KIVLOG(LOG_LEVEL_ERROR, "source %d was not detached for its rebuild", sourceId);
            finishRebuild();
            return;
        }
        mSources.whileHeld([&] {
            Source* source = getSourceFromGraph(sourceId);
            // The source may have been removed in the meantime; then nothing is attached and the
            // rebuild just ends.
            if (source) {
                rebuild.enter(KivGstCanvasRebuild::State::Reattaching);
                addDynamicSource(sourceId, true);
            }
            // The type is tested first, because prepareNextSourceResizing takes the held resize
            // out of the queue.
            if (source && KivGstSourceTable::rowOf(source->getType()).rebuiltAgain && prepareNextSourceResizing(source)) {
                // The removal worker still holds the removal lock: the next detach starts from the loop.
                rebuild.enter(KivGstCanvasRebuild::State::NextQueued);
                g_idle_add(startNextRebuild, new NextRebuild{mGuard, sourceId});
                // Leaves without finishRebuild: the rebuild stays open and held moves wait until
                // the next round is through.
                return;
            }
            finishRebuild();
        });
    });
}

gboolean KivGstPipGraph::startNextRebuild(gpointer data)
{
    std::unique_ptr<NextRebuild> next(static_cast<NextRebuild*>(data));
    // The lock is held for the whole call, and a null graph means it is gone already. It is
    // declared after next, so it is released before next, which holds the guard, is freed.
    QReadLocker alive(&next->guard->lock);
    auto* graph = static_cast<KivGstPipGraph*>(next->guard->graph);
    if (!graph)
        return G_SOURCE_REMOVE;
    return graph->whileGraphChanges([&]() -> gboolean {
        graph->rebuild.enter(KivGstCanvasRebuild::State::Detaching);
        // If the graph has stopped or the detach is refused, no callback will follow, so the
        // rebuild is ended here.
        if (!graph->mRunning || !graph->removeDynamicSource(next->sourceId, reconnectSourceCb, graph))
            graph->finishRebuild();
        return G_SOURCE_REMOVE;
    });
}

bool KivGstPipGraph::prepareNextSourceResizing(Source* source)
{
    KivGstOverlayParam param;
    if (!rebuild.takeResize(source->getId(), param))
        return false;
    source->setOverlayParam(param);
    return true;
}

// Moves that waited for the rebuild; a source that is gone meanwhile is skipped.
void KivGstPipGraph::finishRebuild()
{
    // The state is left first and the moves are then applied directly, since going through
    // setOverlayInfo could start another rebuild. The hash is keyed by source id.
    const QHash<int, KivGstOverlayParam> moves = rebuild.finish();
    for (auto it = moves.cbegin(); it != moves.cend(); ++it) {
        Source* source = findVisualSource(it.key(), false);
        if (source && !setOverlayInfoDirectly(source, it.value(), false))
            KIVLOG(LOG_LEVEL_ERROR, "failed to apply overlay information");
    }
}

void KivGstPipGraph::onWindowOrScreenSizeChanged(Source* source)
{
    whileGraphChanges([&] {
        if (rebuild.busy()) {
            // The stored placement itself is queued: its size has not changed, so needToRebuild
            // would not ask for a rebuild, yet one is due.
            rebuild.holdResize(source->getId(), source->getOverlayParam());
            return;
        }
        if (mRunning)
            startRebuild(source->getId());
    });
}

KivGstTextParam KivGstPipGraph::getTextParam(int sourceId)
{
    // An id that is unknown or belongs to another kind of source yields a default parameter, not
    // an error.
    auto* text = dynamic_cast<TextSource2*>(findTextSource2(sourceId, false));
    return text ? text->getTextParam() : KivGstTextParam();
}

bool KivGstPipGraph::setTextParam(int sourceId, const KivGstTextParam& param)
{
    auto* text = dynamic_cast<TextSource2*>(findTextSource2(sourceId, false));
    if (!text)
        return false;
    text->setTextParam(param);
    return true;
}

KivGstMarqueeParam KivGstPipGraph::getMarqueeParam(int sourceId)
{
    auto* text = dynamic_cast<TextSource*>(findTextSource(sourceId, false));
    return text ? text->getMarqueeParam() : KivGstMarqueeParam();
}

bool KivGstPipGraph::setMarqueeParam(int sourceId, const KivGstMarqueeParam& param)
{
    auto* text = dynamic_cast<TextSource*>(findTextSource(sourceId, false));
    // The setter, unlike the getter, reports a missing text source by returning false.
    if (!text)
        return false;
    text->setMarqueeParam(param);
    return true;
}

} // namespace ZuririVEV::Graph
