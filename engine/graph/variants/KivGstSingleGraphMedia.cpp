#include "graph/variants/KivGstSingleGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "source/media/DecodedMediaSource.h"

#define KIV_LOG_MODULE "SingleGraph"

// Films and network streams report each decoded stream once they have made the element that
// feeds it into the graph.
bool KivGstSingleGraph::mediaFoundCb(KIV_MEDIA_TYPE type, GstPad* pad, void* graph,
                                     GstPad** outPad, MultipleOutputSource* source)
{
    auto* self = static_cast<KivGstSingleGraph*>(graph);
    const SOURCE_TYPE kind = source ? source->getType() : SOURCE_TYPE(0);
    if (kind == SOURCE_TYPE_FILM || kind == SOURCE_TYPE_NETWORK) {
        if (outPad)
            *outPad = nullptr;
        self->onFilmMediaFound(type, pad, source);
        return true;
    }
    return self->onMediaFound(type, pad, outPad, source);
}

void KivGstSingleGraph::setFilmMediaFoundCallback(Source* film)
{
    if (auto* media = dynamic_cast<DecodedMediaSource*>(film))
        media->setMediaCallback(mediaFoundCb, this);
}

void KivGstSingleGraph::setNetworkSourceMediaFoundCallback(Source* stream)
{
    if (auto* media = dynamic_cast<DecodedMediaSource*>(stream))
        media->setMediaCallback(mediaFoundCb, this);
}

// A failure is only logged: the source is told that its stream was taken.
bool KivGstSingleGraph::onFilmMediaFound(KIV_MEDIA_TYPE type, GstPad* pad, Source* source)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (type == KIV_MEDIA_TYPE_AUDIO) {
        GstElement* convertBin = nullptr;
        if (!connectPadToAudioMixer(pad, &convertBin)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio mixer");
            return true;
        }
        gst_element_sync_state_with_parent(convertBin);
        source->setAudioSourceLastElement(convertBin);
        return true;
    }
    if (type != KIV_MEDIA_TYPE_VIDEO) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown media type %d", int(type));
        return true;
    }
    outputs().tees().videoTee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!outputs().tees().videoTee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return true;
    }
    if (!GraphHelper::connect(pad, outputs().tees().videoTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to tee element");
        return true;
    }
    linkVideoTeeToPreview(true);
    return true;
}

// The preview sink bin and the video fake sink bin were made pending at the start; the new video
// tee takes them now, and the pipeline owns them from here on.
bool KivGstSingleGraph::linkVideoTeeToPreview(bool syncStates)
{
    preview().placeBins();
    if (GstElement* previewBin = preview().previewBin()) {
        if (!outputs().tees().linkPreviewBin(outputs().tees().videoTee)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to preview sink bin");
            return false;
        }
        if (syncStates && !gst_element_sync_state_with_parent(previewBin)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to sync state with parent");
            return false;
        }
    }
    if (GstElement* fakeSinkBin = preview().videoFakeSinkBin()) {
        gst_bin_add(GST_BIN(mPipeline), fakeSinkBin);
        if (!gst_element_link(outputs().tees().videoTee, fakeSinkBin)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to video fakesink bin");
            return false;
        }
        if (syncStates && !gst_element_sync_state_with_parent(fakeSinkBin)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to sync state with parent");
            return false;
        }
    }
    return true;
}

// Multiple-output sources other than films and network streams.
bool KivGstSingleGraph::onMediaFound(KIV_MEDIA_TYPE type, GstPad* pad, GstPad** outPad,
                                     Source* source)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (type == KIV_MEDIA_TYPE_AUDIO && source->isDecodeSource()) {
        GstElement* convertBin = gst_bin_new(nullptr);
        const bool connected = connectPadToAudioMixer(pad, outPad, convertBin);
        source->setAudioSourceLastElement(convertBin);
        return connected;
    }
    if (type == KIV_MEDIA_TYPE_VIDEO && source->isDecodeSource())
        return linkDecodedVideo(pad, source);
    if (type == KIV_MEDIA_TYPE_AUDIO) {
        if (!outputs().tees().audioTee && onUndecodedMediaFound(pad, &outputs().tees().audioTee))
            outputs().tees().hasAudioTee = true;
        return false;
    }
    if (!outputs().tees().videoTee)
        onUndecodedMediaFound(pad, &outputs().tees().videoTee);
    return false;
}

// Undecoded media waits in a tee of its own with a fake sink behind it.
bool KivGstSingleGraph::onUndecodedMediaFound(GstPad* pad, GstElement** tee)
{
    *tee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!*tee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return false;
    }
    GstElement* fakeSink = GraphHelper::createFakeSinkBin();
    if (!fakeSink) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create fakesink bin");
        return false;
    }
    gst_bin_add(GST_BIN(mPipeline), fakeSink);
    if (!gst_element_link(*tee, fakeSink)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to fakesink bin");
        return false;
    }
    if (!gst_element_sync_state_with_parent(fakeSink) || !gst_element_sync_state_with_parent(*tee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to sync state with parent");
        return false;
    }
    if (!GraphHelper::connect(pad, *tee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to video tee element");
        return false;
    }
    return true;
}

// Decoded video leaves VA surfaces through vaapipostproc and reaches the video tee as raw video.
bool KivGstSingleGraph::linkDecodedVideo(GstPad* pad, Source* source)
{
    outputs().tees().videoTee = source->getSourceTeeElement();
    if (!outputs().tees().videoTee)
        outputs().tees().videoTee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!outputs().tees().videoTee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return false;
    }
    KivGst::Handle<GstPad> feed = KivGst::adopt(leaveVaSurface(pad));
    if (!feed)
        return false;
    GstElement* caps = GraphHelper::addElementToPipeline(mPipeline, "capsfilter", nullptr);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter element");
        return false;
    }
    g_autoptr(GstCaps) raw = gst_caps_from_string("video/x-raw");
    g_object_set(caps, "caps", raw, nullptr);
    if (!GraphHelper::connect(feed.get(), caps)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to capsfilter element");
        return false;
    }
    if (!gst_element_link(caps, outputs().tees().videoTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to tee element");
        return false;
    }
    if (!gst_element_sync_state_with_parent(caps) || !gst_element_sync_state_with_parent(outputs().tees().videoTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to sync state with parent");
        return false;
    }
    return linkVideoTeeToPreview(true);
}

// Decoded VA surfaces are brought to system memory first; the result is a new pad reference.
GstPad* KivGstSingleGraph::leaveVaSurface(GstPad* pad)
{
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
    g_autofree gchar* text = caps ? gst_caps_to_string(caps) : nullptr;
    if (!text || !g_strrstr(text, "video/x-raw(memory:VASurface)"))
        return GST_PAD(gst_object_ref(pad));
    GstElement* postproc = GraphHelper::addElementToPipeline(mPipeline, "vaapipostproc", nullptr);
    if (!postproc) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create vaapipostproc element");
        return nullptr;
    }
    g_object_set(postproc, "format", 2, nullptr);
    if (!GraphHelper::connect(pad, postproc)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to vaapipostproc element");
        return nullptr;
    }
    GstPad* src = gst_element_get_static_pad(postproc, "src");
    if (!src) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad of vaapipostproc");
        return nullptr;
    }
    gst_element_sync_state_with_parent(postproc);
    return src;
}
