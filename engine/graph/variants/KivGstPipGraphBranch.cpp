/*
 * Builds the chain of GStreamer elements that carries a source's frames from its output to a
 * request pad on the video mixer; audio captures go to the audio mixer instead. Work enters
 * through connectSourceToMixer, or through mediaFoundCb when a source reports a pad, and both ways
 * lead video to connectSourceToVideoMixer. The linking steps share a pointer to the current tail
 * of the branch and a list of the elements it gained, which finishBranch uses to start them.
 * mVideoOutput and mSystemCanvas decide which memory the frames travel in and whether rotation,
 * flip and crop get elements of their own.
 */
#include "graph/variants/KivGstPipGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"
#include "effects/GlslRepository.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"
#include "source/VideoTestSource.h"
#include "source/audio/AudioCaptureSource.h"
#include "source/media/DecodedMediaSource.h"

#define KIV_LOG_MODULE "PipGraph"

namespace ZuririVEV::Graph {

namespace {
// Kinds whose own graph the canvas creates when it attaches them.
bool isMediaKind(SOURCE_TYPE type)
{
    return type == SOURCE_TYPE_FILM || type == SOURCE_TYPE_NETWORK || type == SOURCE_TYPE_SERVER;
}

// Kinds whose frames the graph stamps as they arrive from a decode pipeline of their own.
bool isDecodedKind(SOURCE_TYPE type)
{
    return type == SOURCE_TYPE_FILM || type == SOURCE_TYPE_NETWORK;
}

// Reads the caps already negotiated on the element's "src" pad. Before negotiation there are none
// and the answer is false, so the result depends on when the branch is built.
bool isInterlaced(GstElement* output)
{
    GstPad* pad = gst_element_get_static_pad(output, "src");
    GstCaps* caps = pad ? gst_pad_get_current_caps(pad) : nullptr;
    bool interlaced = false;
    // Empty or ANY caps hold no structure to read, so they count as progressive.
    if (caps && gst_caps_get_size(caps) > 0) {
        const gchar* mode = gst_structure_get_string(gst_caps_get_structure(caps, 0), "interlace-mode");
        // A missing interlace-mode field also means progressive; any value other than
        // "progressive", such as "interleaved" or "mixed", counts as interlaced.
        interlaced = mode && g_strcmp0(mode, "progressive") != 0;
    }
    if (caps)
        gst_caps_unref(caps);
    if (pad)
        gst_object_unref(pad);
    return interlaced;
}

// 30000/1001 gives about 29.97. A zero or negative denominator gives 0.0, so an unknown source
// rate never looks faster than the canvas in uploadList.
double rateOfFraction(int numerator, int denominator)
{
    return denominator > 0 ? double(numerator) / denominator : 0.0;
}
} // namespace

bool KivGstPipGraph::connectSourceToMixer(Source* source)
{
    // Stays null for kinds without a graph of their own; linkBranchElement then lets the first
    // element added become the head of the branch.
    GstElement* output = nullptr;
    // The memory choice is handed over before createGraph runs below, while the test source has
    // yet to build its elements.
    if (auto* test = dynamic_cast<VideoTestSource*>(source))
        test->setSystemMemory(mSystemCanvas);
    if (KivGstSourceTable::rowOf(source->getType()).ownGraph()) {
        if (!source->createGraph(mPipeline)) {
            // A screen source whose graph can't be created is still reported as connected, but it
            // gets no branch and no mixer pad. For other kinds the same failure ends the call with
            // false.
            if (source->getType() == SOURCE_TYPE_SCREEN)
                return true;
            KIVLOG(LOG_LEVEL_ERROR, "failed to create graph");
            return false;
        }
        output = source->getDecodeOutputElement();
        if (!output) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get decode output element");
            return false;
        }
    }
    if (source->getType() == SOURCE_TYPE_AUDIO_CAPTURE) {
        auto* audio = dynamic_cast<AudioCaptureSource*>(source);
        if (!connectSourceToAudioMixer(source, output, audio ? audio->getConvertAudioBin() : nullptr)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio mixer");
            return false;
        }
        return true;
    }
    if (!connectSourceToVideoMixer(source, output)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to video mixer");
        return false;
    }
    return true;
}

// [freeze] -> [P010 converter] -> upload bin -> [capture effects] -> [keystone] -> [preprocessor]
// -> mixer pad.
bool KivGstPipGraph::connectSourceToVideoMixer(Source* source, GstElement* output)
{
    // Tail of the branch so far. Each link step moves it on, so the order of the steps below is
    // the order of the elements in the stream.
    GstElement* current = output;
    QList<GstElement*> added;
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (capture && capture->isEnableFreeze()) {
        GstElement* freeze = gst_element_factory_make("kivimagefreeze", nullptr);
        if (!freeze || !linkBranchElement(freeze, &current, added))
            return false;
        source->setFreezeElement(freeze);
    }
    // Ten-bit frames are brought down to NV12 ahead of the upload bin, because videoconvert works
    // on system memory.
    if (source->getSourceInfo().getVideoFormat() == VIDEO_FORMAT_P010_10LE) {
        QList<ElementDescriptor> list{ElementDescriptor("videoconvert"), ElementDescriptor("capsfilter")};
        list[1].addProperty("caps", "video/x-raw,format=NV12");
        GstElement* bin = nullptr;
        if (!GraphHelper::createTransformBin(&bin, list) || !linkBranchElement(bin, &current, added))
            return false;
        source->setP010Convert(bin);
    }
    // The upload list inspects the tail it is given for interlacing, so what stands before this
    // step decides whether a deinterlacer is added.
    if (!linkUploadBin(source, &current, added))
        return false;
    if (source->getType() == SOURCE_TYPE_AVATAR) {
        KIVLOG(LOG_LEVEL_ERROR, "Unsupported");
        return false;
    }
    if (capture && !linkCaptureEffects(source, &current, added))
        return false;
    // Only the perspective type gets an element here; with another type the branch simply goes on
    // without one.
    if (source->isEnableKeystoneCorrection()
        && source->getKeystoneCorrectionParam()->getType() == KEYSTONE_CORRECTION_TYPE_PERSPECTIVE) {
        GstElement* keystone = createKeystoneCorrectionElement(source->getKeystoneCorrectionParam());
        if (!keystone || !linkBranchElement(keystone, &current, added)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create keystone element");
            return false;
        }
        // The element is registered with the source first, then the parameters are applied again
        // now that there is an element to receive them.
        source->setKeystone(keystone);
        source->updateKeystoneCorrection(source->getKeystoneCorrectionParam());
    }
    // Sources that aren't placed on their mixer pad are turned and cropped by shader elements. The
    // bin stays null when the overlay asks for neither, and that null is stored as well.
    if (!placesOnPad(source)) {
        GstElement* bin = nullptr;
        if (!createVideoPreprocessorBin2(source, &bin))
            return false;
        if (bin && !linkBranchElement(bin, &current, added))
            return false;
        source->setVideoPreprocessorBin2(bin);
    }
    // In practice this is a capture device on a system canvas: its effects have run on uploaded
    // frames, and the mixer there needs system memory.
    if (mSystemCanvas && branchInGl(source) && !linkGlDownload(source, &current, added))
        return false;
    return finishBranch(source, current, added);
}

// True when no preprocessor bin is to be built: for Vulkan output, a system canvas or a screen
// source. The bin relies on glshader, so it fits only branches whose frames are in GL memory.
bool KivGstPipGraph::placesOnPad(Source* source) const
{
    return mVideoOutput == VIDEO_OUTPUT_VULKAN || mSystemCanvas || source->getType() == SOURCE_TYPE_SCREEN;
}

// Capture devices take live GL effects (chroma key, beauty face, keystone) at any time after their
// upload bin, so their branch stays in GL memory; every other kind reaches a system canvas without it.
bool KivGstPipGraph::branchInGl(Source* source) const
{
    // Without a system canvas this is true for Vulkan output too, so a true result means "takes
    // the full upload chain" rather than GL memory in particular.
    return !mSystemCanvas || dynamic_cast<VideoCaptureSource*>(source);
}

// The upload bin of a branch in system memory: only the queue that decouples it from the mixer.
QList<ElementDescriptor> KivGstPipGraph::systemUploadList(Source* source, GstElement* output)
{
    QList<ElementDescriptor> list;
    if (isMediaKind(source->getType()) && output && isInterlaced(output))
        list << ElementDescriptor("deinterlace");
    list << ElementDescriptor("queue");
    return list;
}

// A GL branch leaves GL memory before the pad of a system canvas.
bool KivGstPipGraph::linkGlDownload(Source* source, GstElement** current, QList<GstElement*>& added)
{
    QList<ElementDescriptor> list{ElementDescriptor("gldownload"), ElementDescriptor("capsfilter")};
    // RGBA matches the format the GL upload chain ends in, so the download needs no further
    // conversion.
    list[1].addProperty("caps", "video/x-raw, format=RGBA");
    GstElement* bin = nullptr;
    if (!GraphHelper::createTransformBin(&bin, list) || !linkBranchElement(bin, current, added)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to download source %d for the canvas", source->getId());
        return false;
    }
    return true;
}

// Describes the upload bin in stream order without creating anything. For capture devices it
// writes the position of the face landmark element to landmarkIndex; otherwise the caller's value
// is left alone.
QList<ElementDescriptor> KivGstPipGraph::uploadList(Source* source, GstElement* output, int* landmarkIndex)
{
    if (!branchInGl(source))
        return systemUploadList(source, output);
    QList<ElementDescriptor> list;
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (isMediaKind(source->getType()) && output && isInterlaced(output))
        list << ElementDescriptor("deinterlace");
    if (capture) {
        KivGstSourceInfo info = source->getSourceInfo();
        const KivGstFrameRate canvas = canvasFrameRate();
        // Frames are dropped only when the device is faster than the canvas. A 60/1 device on a
        // 30/1 canvas gets the limiter, while 30/1 on 60/1 does not, since drop-only videorate
        // can't add frames.
        if (rateOfFraction(canvas.getFrameRateN(), canvas.getFrameRateD())
            < rateOfFraction(info.getFrameRateN(), info.getFrameRateD())) {
            ElementDescriptor rate("videorate");
            rate.addProperty("drop-only", true);
            ElementDescriptor caps("capsfilter");
            caps.addProperty("caps", QStringLiteral("video/x-raw, framerate=%1/%2")
                                         .arg(canvas.getFrameRateN()).arg(canvas.getFrameRateD())
                                         .toUtf8().constData());
            list << rate << caps;
        }
        *landmarkIndex = int(list.size());
        // Placed before the queue and upload, so it sees frames still in system memory. Its index
        // is the list size just taken: 0 without the rate limiter, 2 when videorate and its
        // capsfilter precede it. Nothing may be inserted ahead of it afterwards.
        list << ElementDescriptor("kivfacelandmark");
        if (info.getVideoFormat() == VIDEO_FORMAT_RGB && mVideoOutput == VIDEO_OUTPUT_VULKAN)
            list << ElementDescriptor("videoconvert");
    }
    ElementDescriptor queue("queue");
    // Leaky mode 2 (downstream) discards the oldest queued buffers when the queue is full, so a
    // live device keeps running and shows recent frames instead of blocking. Other kinds keep the
    // default queue, which holds back the producer.
    if (capture)
        queue.addProperty("leaky", 2);
    const QString memory = GraphHelper::getMixerMemoryName(mVideoOutput);
    ElementDescriptor memoryCaps("capsfilter");
    memoryCaps.addProperty("caps", QStringLiteral("video/x-raw(%1)").arg(memory).toUtf8().constData());
    list << queue << ElementDescriptor(GraphHelper::getMixerUploadName(mVideoOutput)) << memoryCaps;
    // With Vulkan output, BGRA captures and TEXT2 sources skip the converter. Everything else is
    // brought to one format: BGRA for Vulkan, RGBA otherwise.
    const bool keepsFormat = mVideoOutput == VIDEO_OUTPUT_VULKAN
                             && ((capture && capture->getVideoMediaFormat() == VIDEO_FORMAT_BGRA)
                                 || source->getType() == SOURCE_TYPE_TEXT2);
    if (!keepsFormat) {
        const char* converter = mVideoOutput == VIDEO_OUTPUT_VULKAN ? "vulkancolorconvert" : "glcolorconvert";
        const char* format = mVideoOutput == VIDEO_OUTPUT_VULKAN ? "BGRA" : "RGBA";
        ElementDescriptor formatCaps("capsfilter");
        formatCaps.addProperty("caps", QStringLiteral("video/x-raw(%1), format=%2").arg(memory, format)
                                           .toUtf8().constData());
        list << ElementDescriptor(converter) << formatCaps;
    }
    return list;
}

// Creates the bin from uploadList and registers it with the source. The same list must serve both
// creation and the lookup below, because the landmark element is read back from its descriptor.
bool KivGstPipGraph::linkUploadBin(Source* source, GstElement** current, QList<GstElement*>& added)
{
    int landmarkIndex = -1;
    QList<ElementDescriptor> list = uploadList(source, *current, &landmarkIndex);
    GstElement* upload = nullptr;
    if (!GraphHelper::createTransformBin(&upload, list) || !linkBranchElement(upload, current, added))
        return false;
    source->setUpload(upload);
    if (mVideoOutput == VIDEO_OUTPUT_VULKAN)
        source->setBodyDetectElementInfo(upload, VIDEO_FORMAT_BGR, true, false);
    else if (mVideoOutput == VIDEO_OUTPUT_OPENGL)
        source->setBodyDetectElementInfo(upload, VIDEO_FORMAT_RGB, false, false);
    // Stays -1 for sources that aren't capture devices, so face detection signals are connected
    // only where a landmark element exists.
    if (landmarkIndex >= 0) {
        source->setFaceLandmarkElement(list.at(landmarkIndex).getElement());
        if (auto* capture = dynamic_cast<VideoCaptureSource*>(source))
            capture->connectFaceDetectionSignal(true);
    }
    return true;
}

// Background removal, auto framing, beauty face and transformation of a capture device.
bool KivGstPipGraph::linkCaptureEffects(Source* source, GstElement** current, QList<GstElement*>& added)
{
    // The caller checks that the source is a capture device before calling; the pointer is used
    // below without a test.
    auto* capture = static_cast<VideoCaptureSource*>(dynamic_cast<VideoCaptureSource*>(source));
    if (capture->isEnableRemoveBackground() && capture->createRemoveBg(mVideoOutput)) {
        GstElement* element = capture->getRemoveBgElement();
        // An element that already has a parent is not added again, since gst_bin_add refuses one.
        // It still becomes the tail, so later effects attach behind it.
        if (element && !GST_OBJECT_PARENT(element) && !linkBranchElement(element, current, added))
            return false;
        if (element)
            *current = element;
        // The folder set before the element existed reaches it only now.
        capture->updateRtxBackgroundRemovalModelFolder();
        capture->updateRemoveBgParam();
    }
    // Runs after background removal and before beauty face; parameters are pushed only once the
    // element is in place.
    if (capture->isEnableAutoFraming() && capture->createAutoFraming(mVideoOutput)) {
        GstElement* element = capture->getAutoFramingElement();
        if (element && !GST_OBJECT_PARENT(element) && !linkBranchElement(element, current, added))
            return false;
        if (element)
            *current = element;
        capture->updateAutoFramingParam();
    }
    if (capture->needBeautyface()) {
        GstElement* beauty = createBeautyfaceElement();
        if (!beauty || !linkBranchElement(beauty, current, added))
            return false;
        capture->setBeautyfaceElement(beauty);
    }
    if (capture->isTransformationEnabled()) {
        GstElement* bin = capture->createTransformation(mVideoOutput);
        if (!bin || !gst_element_link(*current, bin)) {
            KIVLOG(LOG_LEVEL_ERROR, "Failed to create transformation bin.");
            return false;
        }
        // Listed so that finishBranch brings this bin to the pipeline's state with the others.
        added << bin;
        *current = bin;
    }
    return true;
}

// Adds the element to the pipeline, which takes over its floating reference, then links it behind
// the tail. The order matters, as elements must share a parent bin to be linked. A null tail skips
// the link, and the tail moves on only after success.
bool KivGstPipGraph::linkBranchElement(GstElement* element, GstElement** current, QList<GstElement*>& added)
{
    if (!gst_bin_add(GST_BIN(mPipeline), element)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add %s", GST_ELEMENT_NAME(element));
        return false;
    }
    added << element;
    if (*current && !gst_element_link(*current, element)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link %s", GST_ELEMENT_NAME(element));
        return false;
    }
    *current = element;
    return true;
}

// Links the branch's end to a new mixer pad, places it, and starts the new elements when the
// pipeline already plays (downstream first, so no buffer meets a stopped element).
bool KivGstPipGraph::finishBranch(Source* source, GstElement* current, QList<GstElement*>& added)
{
    // Film and network sources are told which element ends their video branch before it is linked
    // to the mixer. Server sources are not, although they count as media elsewhere.
    if (isDecodedKind(source->getType())) {
        if (auto* media = dynamic_cast<MultipleOutputSource*>(source))
            media->setVideoSourceLastElement(current);
    }
    GstPad* src = gst_element_get_static_pad(current, "src");
    GstPad* mixerPad = nullptr;
    const bool linked = src && connectPadToVideoMixer(src, &mixerPad);
    if (src)
        gst_object_unref(src);
    if (!linked) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to video mixer");
        return false;
    }
    // Server pads are kept in the graph's map under the source id, the others on the source
    // itself; mixerPadOf follows the same split. The pad is stored before the overlay update, so
    // it can already be found there.
    if (source->getType() == SOURCE_TYPE_SERVER)
        serverSourcePads.insert(source->getId(), mixerPad);
    else
        source->setMixerSinkPad(mixerPad);
    updateOverlayParam(source, false);
    // With freeze, upload and preprocessor added in that order, the preprocessor starts first and
    // freeze last. Each element takes the pipeline's current state, so in a stopped pipeline
    // nothing begins to run.
    for (auto it = added.crbegin(); it != added.crend(); ++it)
        gst_element_sync_state_with_parent(*it);
    if (source->getType() == SOURCE_TYPE_VIDEO_CAPTURE) {
        updateRemoveBgParam(source);
        updateBeautyFaceParam(source);
        updateFaceEffectParam(source);
    }
    return true;
}

// On success the caller receives the reference to the request pad if it passed mixerPad; otherwise
// the reference is dropped here and the mixer keeps the pad.
bool KivGstPipGraph::connectPadToVideoMixer(GstPad* pad, GstPad** mixerPad)
{
    if (!videoMixer) {
        KIVLOG(LOG_LEVEL_ERROR, "video mixer not created");
        return false;
    }
    GstPad* request = gst_element_request_pad_simple(videoMixer, "sink_%u");
    if (!request || GST_PAD_LINK_FAILED(gst_pad_link(pad, request))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to video mixer");
        // A pad that was granted but couldn't be linked is handed back, or the mixer would keep an
        // input that never gets data.
        if (request) {
            gst_element_release_request_pad(videoMixer, request);
            gst_object_unref(request);
        }
        return false;
    }
    if (mixerPad)
        *mixerPad = request;
    else
        gst_object_unref(request);
    return true;
}

// Lends the stored pad without adding a reference. A server source with no entry in the map yields
// null.
GstPad* KivGstPipGraph::mixerPadOf(Source* source)
{
    if (source->getType() == SOURCE_TYPE_SERVER)
        return serverSourcePads.value(source->getId(), nullptr);
    return source->getMixerSinkPad();
}

// Turns crop margins in pixels into fractions of the frame for the shader. A left margin of 480 on
// a 1920 wide frame gives u_left 0.25. On success the caller owns both the shader string and the
// uniforms and must free them.
bool KivGstPipGraph::createVideoCropParameters(GString** shader, GstStructure** uniforms,
                                               const KivGstSourceInfo& info, const KivGstCropParam& crop)
{
    *shader = GlslRepository::createVideoCropShader();
    if (!*shader) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video crop body");
        return false;
    }
    KivGstSourceInfo copy = info;
    // Held as double so the divisions below keep their fraction even if the margins are whole
    // numbers.
    const double width = copy.getSize().width();
    const double height = copy.getSize().height();
    // A size not yet known would mean dividing by zero, so the call fails and releases the shader,
    // leaving the caller nothing to free.
    if (width <= 0 || height <= 0) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video crop parameters");
        g_string_free(*shader, TRUE);
        *shader = nullptr;
        return false;
    }
    *uniforms = gst_structure_new("uniforms", "u_top", G_TYPE_FLOAT, float(crop.top / height),
                                  "u_bottom", G_TYPE_FLOAT, float(crop.bottom / height), "u_left",
                                  G_TYPE_FLOAT, float(crop.left / width), "u_right", G_TYPE_FLOAT,
                                  float(crop.right / width), nullptr);
    return true;
}

// Rotate and flip (kivtransformation), then the crop shader; no bin when nothing is asked.
bool KivGstPipGraph::createVideoPreprocessorBin2(Source* source, GstElement** bin)
{
    const KivGstOverlayParam param = source->getOverlayParam();
    const bool turns = GraphHelper::needRotate(param) || GraphHelper::needFlip(param);
    // Success with bin untouched; the caller starts it at null and takes that as "nothing to
    // link".
    if (!turns && !GraphHelper::needCrop(param))
        return true;
    QList<ElementDescriptor> list;
    if (turns) {
        ElementDescriptor rotate("kivtransformation");
        rotate.addProperty("method", int(getTransformationValue(param.rotate, param.flip)));
        list << rotate;
    }
    KivGstSourceInfo info = source->getSourceInfo();
    // The crop runs after the turn, so its margins are measured against the turned frame. A
    // 1920x1080 source rotated by 90 degrees is 1080 wide here, and a left margin of 270 becomes
    // 0.25. A half turn keeps the size.
    if (param.rotate == KivGstOverlayParam::SOURCE_ROTATE_90 || param.rotate == KivGstOverlayParam::SOURCE_ROTATE_270)
        info.setSize(info.getSize().transposed());
    GString* shader = nullptr;
    GstStructure* uniforms = nullptr;
    if (!createVideoCropParameters(&shader, &uniforms, info, param.crop)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video crop parameters");
        return false;
    }
    ElementDescriptor crop("glshader");
    crop.addProperty("fragment", shader->str);
    // Passed as a bare pointer, so the structure has to live until createTransformBin has set the
    // property; both objects are freed only after that, whether or not the bin was made.
    crop.addProperty("uniforms", static_cast<void*>(uniforms));
    list << crop;
    const bool made = GraphHelper::createTransformBin(bin, list);
    g_string_free(shader, TRUE);
    gst_structure_free(uniforms);
    if (!made) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video preprocessor bin");
        return false;
    }
    // One element does both rotation and flip through a single method value, so both setters get
    // the same pointer, or null for a branch that is only cropped. The crop shader is always last
    // in the list, even when only a turn was asked for.
    source->setRotateElement(turns ? list.first().getElement() : nullptr);
    source->setFlipElement(turns ? list.first().getElement() : nullptr);
    source->setCropElement(list.last().getElement());
    return true;
}

// Plain function entry for the media callback; graph is the pointer that setFilmMediaFoundCallback
// registered, which must be a KivGstPipGraph for this cast to hold.
bool KivGstPipGraph::mediaFoundCb(KIV_MEDIA_TYPE type, GstPad* pad, void* graph, GstPad** mixerPad,
                                  MultipleOutputSource* source)
{
    return static_cast<KivGstPipGraph*>(graph)->onMediaFound(type, pad, mixerPad, source);
}

bool KivGstPipGraph::onMediaFound(KIV_MEDIA_TYPE type, GstPad* pad, GstPad** mixerPad,
                                  MultipleOutputSource* source)
{
    if (type == KIV_MEDIA_TYPE_VIDEO) {
        // The video branch starts from an element, not a pad, so the pad's owner is looked up.
        // That call returns a new reference, released once the branch has been built.
        GstElement* parent = gst_pad_get_parent_element(pad);
        connectSourceToVideoMixer(source, parent);
        if (parent)
            gst_object_unref(parent);
        return true;
    }
    bool linked = false;
    // Other kinds already have a convert bin, which is passed in, and the mixer pad goes back
    // through mixerPad. For media kinds the bin comes out of the call and is stored on the source,
    // and mixerPad is not written.
    if (!isMediaKind(source->getType())) {
        linked = connectPadToAudioMixer(pad, mixerPad, source->getConvertAudioBin());
    } else {
        GstElement* bin = nullptr;
        linked = connectPadToAudioMixer(pad, &bin);
        source->setConvertAudioBin(bin);
    }
    // Has to follow both cases above, because it reads the convert bin back from the source.
    source->setAudioSourceLastElement(source->getConvertAudioBin());
    return linked;
}

void KivGstPipGraph::setFilmMediaFoundCallback(Source* film)
{
    // Sources of another class are skipped silently. The graph registers itself as a raw pointer,
    // so it must outlive any callback the source can still make.
    if (auto* media = dynamic_cast<DecodedMediaSource*>(film))
        media->setMediaCallback(mediaFoundCb, this);
}

void KivGstPipGraph::setNetworkSourceMediaFoundCallback(Source* stream)
{
    setFilmMediaFoundCallback(stream);
}

// Does nothing for sources that aren't capture devices, so callers needn't check the kind; the two
// methods below behave the same way.
void KivGstPipGraph::updateRemoveBgParam(Source* source)
{
    if (auto* capture = dynamic_cast<VideoCaptureSource*>(source))
        capture->updateRemoveBgParam();
}

void KivGstPipGraph::updateBeautyFaceParam(Source* source)
{
    if (auto* capture = dynamic_cast<VideoCaptureSource*>(source))
        capture->updateBeautyFaceParam();
}

void KivGstPipGraph::updateFaceEffectParam(Source* source)
{
    if (auto* capture = dynamic_cast<VideoCaptureSource*>(source))
        capture->updateFaceEffectParam();
}

} // namespace ZuririVEV::Graph
