/*
 * Builds and adjusts the video branch that places one capture source on a canvas.
 * getCaptureElement starts buildOverlayBranch while the source list is held; every link step there
 * gets the address of the branch's last element and moves it on, so the order of the calls is the
 * order of the elements. The build remembers the GPU upload and the transformation in members, and
 * the setters and live changes work on those two, so they check for null before the branch exists.
 * Settings that arrive early are stored and applied when the elements are made. Live changes first
 * take a turn from mElementChanges.
 */
#include "graph/variants/KivGstSingleOverlayGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"
#include "effects/KivGstKeystoneCorrectionParam.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "SingleOverlayGraph"

namespace ZuririVEV::Graph {

namespace {
// The base graph's grid: lines per direction, line width as a share of the canvas, white.
constexpr float kOverlayGridHorizontalLines = 6.0f;
constexpr float kOverlayGridVerticalLines = 4.0f;
constexpr float kOverlayGridLineWidth = 0.002f;
constexpr float kOverlayGridColour = 1.0f;

// Every output other than Vulkan gets the OpenGL element.
const char* transformationName(VIDEO_OUTPUT output)
{
    return output == VIDEO_OUTPUT_VULKAN ? "kivvulkantransformation" : "kivgltransformation";
}
} // namespace

// The canvas size is used twice: in mSourceInfo for the description of the video, and in
// canvasSize for the caps filter and the OpenGL placement.
KivGstSingleOverlayGraph::KivGstSingleOverlayGraph(QSize canvas, bool previewFlag)
    : KivGstSimpleGraph(GRAPH_TYPE_SINGLE_OVERLAY, previewFlag), canvasSize(canvas)
{
    mSourceInfo = new KivGstSourceInfo();
    mSourceInfo->setSize(canvas);
}

// Here canvasSize keeps its default of -1 x -1, which QSize treats as invalid: connectOverlay then
// asks for no size, and the OpenGL placement is skipped.
KivGstSingleOverlayGraph::KivGstSingleOverlayGraph(bool previewFlag)
    : KivGstSimpleGraph(GRAPH_TYPE_SINGLE_OVERLAY, previewFlag)
{
}

KivGstSingleOverlayGraph::~KivGstSingleOverlayGraph() = default;

// The graph video description keeps the canvas size given at construction.
void KivGstSingleOverlayGraph::updateSourceInfo()
{
}

bool KivGstSingleOverlayGraph::getCaptureElement(GstElement* pipeline, GstElement** video,
                                                 GstElement** audio)
{
    // The source is looked up and used within one hold of the source list, and only the result
    // leaves it. Having no capture source counts as success: the video output stays untouched and
    // the audio side is still built.
    const bool built = mSources.whileHeld([&] {
        Source* source = firstVideoCaptureSource(true);
        return !source || buildOverlayBranch(pipeline, source, video);
    });
    if (!built)
        return false;
    if (!getAudioCaptureElement(pipeline, audio)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create audio source graph.");
        return false;
    }
    // The constructor without a canvas creates no mSourceInfo, hence the test.
    if (mSourceInfo)
        mSourceInfo->setVideoFormat(GraphHelper::getMixerFormat(mVideoOutput));
    return true;
}

// Decode output, [freeze], then with a preview: landmarks, GPU upload, effects, the canvas
// transformation, and the canvas tee or the HDR tee.
bool KivGstSingleOverlayGraph::buildOverlayBranch(GstElement* pipeline, Source* source,
                                                  GstElement** video)
{
    // The source's own elements must exist before its decode output is asked for on the way to the
    // first link.
    if (!source->createGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create video source graph.");
        return false;
    }
    GstElement* last = source->getDecodeOutputElement();
    if (source->isEnableFreeze() && !linkFreeze(pipeline, source, &last))
        return false;
    // Without a preview the branch ends at the decode or freeze element. No upload and no
    // transformation are made, so the live setters find nothing to work on.
    if (!mHasPreview) {
        *video = last;
        return true;
    }
    // The landmark step has to succeed before linkEffects runs, because the upload is linked
    // behind whatever element the landmark step leaves as the last one.
    if (!linkFaceLandmark(pipeline, source, &last, true) || !linkEffects(pipeline, source, &last))
        return false;
    // The old end of the branch goes in by value and the new one comes back through the pointer,
    // which is written only on success. The transformation member itself is the other output, and
    // connectOverlay relies on that when it sets the background.
    if (!connectOverlay(pipeline, last, &last, &transformation)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to link to overlay.");
        return false;
    }
    // One element does both the turning and the flipping. It must be registered before
    // setOverlayInfo, which finds its target through getRotateElement and would otherwise return
    // without placing the picture.
    source->setRotateElement(transformation);
    source->setFlipElement(transformation);
    setOverlayInfo(source, source->getOverlayParam());
    // The tee flags are set before endVideoBranch attaches the end of the branch. At most one of
    // them is true.
    outputs().tees().outputInVulkanMemory = mVideoOutput == VIDEO_OUTPUT_VULKAN;
    outputs().tees().outputInGlMemory = mVideoOutput == VIDEO_OUTPUT_OPENGL;
    return endVideoBranch(source, last, video);
}

const KivGstSingleGraph::BranchLog& KivGstSingleOverlayGraph::branchLog() const
{
    // The static local is built on the first call and keeps the returned reference valid
    // afterwards.
    static const BranchLog log = {KIV_LOG_MODULE, "Failed to create facelandmark.", "Failed to link to facelandmark.",
                                  "Failed to create HDR source graph.", "Failed to create preview source graph."};
    return log;
}

// GPU upload, then the beauty face when the source's effects need it.
bool KivGstSingleOverlayGraph::linkEffects(GstElement* pipeline, Source* source, GstElement** last)
{
    if (!connectGpuUpload(pipeline, source, *last, last)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to link to GPU upload.");
        return false;
    }
    // Kept as the fixed point for later live changes: beautyFaceAnchor and keystoneAnchor fall
    // back to it, and a live removal or framing is inserted directly behind it.
    gpuUpload = *last;
    if (!linkRemovalAndFraming(pipeline, source, last))
        return false;
    // The beauty face comes after removal and framing and before the keystone. keystoneAnchor
    // searches from the far end of this order, so a change here has to be matched there.
    if (needBeautyface(source->getId()) && !connectBeautyFace(pipeline, source, *last, last)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to link to beauty face.");
        return false;
    }
    return linkKeystone(pipeline, source, last);
}

// A background removal and an auto framing switched on before the start go in behind the GPU
// upload; one VaDedIra element does both when both are on.
bool KivGstSingleOverlayGraph::linkRemovalAndFraming(GstElement* pipeline, Source* source, GstElement** last)
{
    // Other kinds of source have no removal or framing, so the branch passes through unchanged and
    // the step succeeds.
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (!capture)
        return true;
    // RTX wins when both removals are wanted. With RTX removal and framing on, rtx is true and
    // vaDedIraRemoval is false, so the branch gets two elements: the removal, then the framing.
    const bool rtx = needRtxBackgroundRemoval(source->getId());
    const bool vaDedIraRemoval = !rtx && needVaDedIraBackgroundRemoval(source->getId());
    const bool framing = needVaDedIraAutoFraming(source->getId());
    // The cache folder and GPU type are handed over before either element is created.
    if (vaDedIraRemoval || framing) {
        capture->updateVaDedIraCacheFolder();
        capture->updateVaDedIraGpuType();
    }
    if (rtx || vaDedIraRemoval) {
        if (!capture->createRemoveBg(mVideoOutput) || !linkBehind(pipeline, capture->getRemoveBgElement(), last)) {
            KIVLOG(LOG_LEVEL_ERROR, "Failed to link to remove background.");
            return false;
        }
        if (rtx)
            capture->updateRtxBackgroundRemovalModelFolder();
        capture->updateRemoveBgParam();
    }
    if (!framing)
        return true;
    // When the VaDedIra removal is on, its element is already linked and does the framing too, so
    // linking is skipped. Otherwise the framing element is linked behind the upload or the RTX
    // removal.
    if (!capture->createAutoFraming(mVideoOutput)
        || (!vaDedIraRemoval && !linkBehind(pipeline, capture->getAutoFramingElement(), last))) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to link to auto-framing.");
        return false;
    }
    capture->updateAutoFramingParam();
    return true;
}

// Adds an effect element to the pipeline once and links the branch's last element to it.
bool KivGstSingleOverlayGraph::linkBehind(GstElement* pipeline, GstElement* element, GstElement** last)
{
    // A null element is reported as a failure, which lets callers pass a getter's result straight
    // in.
    if (!element)
        return false;
    // gst_bin_add refuses an element that already has a parent, so one that is already in a bin
    // goes straight to the link.
    if (!GST_OBJECT_PARENT(element) && !gst_bin_add(GST_BIN(pipeline), element))
        return false;
    // The caller's last element moves on only after a successful link, so on failure it still
    // names the true end of the branch.
    if (!gst_element_link(*last, element))
        return false;
    *last = element;
    return true;
}

// A perspective keystone set before the start goes in behind the last effect.
bool KivGstSingleOverlayGraph::linkKeystone(GstElement* pipeline, Source* source, GstElement** last)
{
    ZuririVEV::KivGstKeystoneCorrectionBaseParam* param = source->getKeystoneCorrectionParam();
    // No setting, or a keystone of another type, needs no element here and is not an error.
    if (!param || param->getType() != ZuririVEV::KEYSTONE_CORRECTION_TYPE_PERSPECTIVE)
        return true;
    GstElement* keystone = createKeystoneCorrectionElement(param);
    if (!keystone || !gst_bin_add(GST_BIN(pipeline), keystone)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to add keystone element.");
        if (keystone)
            gst_object_unref(gst_object_ref_sink(keystone));
        return false;
    }
    // From here on the pipeline owns the element, so a failed link takes it out through
    // removeElement.
    if (!gst_element_link(*last, keystone)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to link to keystone element.");
        GraphHelper::removeElement(pipeline, &keystone);
        return false;
    }
    // reconnectKeystoneCorrection later reads this pointer to decide whether a keystone has to be
    // taken out or put in.
    source->setKeystone(keystone);
    source->updateKeystoneCorrection(param);
    *last = keystone;
    return true;
}

// createBeautyFace registers the element with the source and with effects() before it is in the
// pipeline, so a later failure has to undo both registrations as well as the element.
bool KivGstSingleOverlayGraph::connectBeautyFace(GstElement* pipeline, Source* source,
                                                 GstElement* previous, GstElement** out)
{
    GstElement* beauty = nullptr;
    if (!createBeautyFace(source, &beauty)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create beauty face element.");
        return false;
    }
    const char* failure = nullptr;
    // The link is tried only after the add, since GStreamer links elements that share a parent.
    if (!gst_bin_add(GST_BIN(pipeline), beauty))
        failure = "Failed to add beauty face element to pipeline.";
    else if (!gst_element_link(previous, beauty))
        failure = "Failed to link to beauty face element.";
    if (failure) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        // Both registrations are cleared before the element goes, so neither is left pointing at a
        // destroyed element.
        source->setBeautyfaceElement(nullptr);
        effects().setAnimationElement(nullptr);
        if (GST_OBJECT_PARENT(beauty))
            GraphHelper::removeElement(pipeline, &beauty);
        else
            gst_object_unref(beauty);
        return false;
    }
    *out = beauty;
    return true;
}

// The beauty-face element alone: the branch is already in the GPU memory it works in.
bool KivGstSingleOverlayGraph::createBeautyFace(Source* source, GstElement** beauty)
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (!capture) {
        KIVLOG(LOG_LEVEL_ERROR, "Unsupported source type %d.", int(source->getType()));
        return false;
    }
    // The named byte array keeps the UTF-8 text alive while the factory reads it.
    const QByteArray name = GraphHelper::getBeautyfaceName(mVideoOutput).toUtf8();
    *beauty = gst_element_factory_make(name.constData(), nullptr);
    if (!*beauty) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to add beauty face element.");
        return false;
    }
    // The signal carries a bare pointer to this graph and holds no reference to it; the handler id
    // is stored so the connection can be found again.
    effects().setCompleteHandlerId(g_signal_connect(*beauty, "complete-effect",
                                                G_CALLBACK(KivGstBaseGraph::completeEffect), this));
    source->setBeautyfaceElement(*beauty);
    // The same element draws the face animations.
    effects().setAnimationElement(*beauty);
    // A new element gets the stored skin settings and the enabled face effects.
    capture->updateFaceLandmarkDetection();
    capture->updateBeautyFaceParam();
    capture->updateFaceEffectParam();
    // The animation files are refreshed only while an animation is enabled; a plain beauty face
    // does without them.
    if (effects().animationEnabled())
        updateEffectCfgFiles();
    return true;
}

// The transformation element with the canvas settings, and a caps filter for the canvas size.
bool KivGstSingleOverlayGraph::connectOverlay(GstElement* pipeline, GstElement* previous,
                                              GstElement** out, GstElement** overlay)
{
    *overlay = GraphHelper::addElementToPipeline(pipeline, transformationName(mVideoOutput), nullptr);
    if (!*overlay) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to add overlay element.");
        return false;
    }
    // This writes to the transformation member, which already holds the new element because
    // buildOverlayBranch passed that member's address as overlay.
    setBackground(mVideoMixerParam.background);
    // Keystone angles and a grid choice made before the element existed take effect here.
    if (mVideoOutput == VIDEO_OUTPUT_VULKAN) {
        applyKeystoneCorrection();
        setShowGrid(overlays().gridShown());
    }
    GstElement* filter = GraphHelper::addElementToPipeline(pipeline, "capsfilter", nullptr);
    if (!filter) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to add capsfilter element.");
        GraphHelper::removeElement(pipeline, overlay);
        return false;
    }
    // Without a canvas size the picture keeps the size the transformation gives it.
    QString text = QStringLiteral("video/x-raw(%1)").arg(GraphHelper::getMixerMemoryName(mVideoOutput));
    // A canvas of 1920 x 1080 adds ", width=1920, height=1080" to the caps, which fixes the output
    // size of the transformation.
    if (canvasSize.isValid())
        text += QStringLiteral(", width=%1, height=%2").arg(canvasSize.width()).arg(canvasSize.height());
    // The filter takes its own reference to the caps, and this one is dropped when the function
    // returns.
    g_autoptr(GstCaps) caps = gst_caps_from_string(text.toUtf8().constData());
    g_object_set(filter, "caps", caps, nullptr);
    // A failed link takes out both elements added here and leaves the caller's last element as it
    // was.
    if (!gst_element_link_many(previous, *overlay, filter, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to link to overlay element.");
        GraphHelper::removeElement(pipeline, overlay);
        GraphHelper::removeElement(pipeline, &filter);
        return false;
    }
    *out = filter;
    return true;
}

bool KivGstSingleOverlayGraph::setOverlayInfo(int sourceId, const KivGstOverlayParam& param)
{
    KIVLOG(LOG_LEVEL_DEBUG, "The source id is %d.", sourceId);
    // The values are checked against mGraphSize before the source is looked up, so a rejected call
    // changes nothing.
    if (!KivGstFrontChecks::overlay(__func__, param, mGraphSize))
        return false;
    Source* source = findVisualSource(sourceId, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid source ID %d", sourceId);
        return false;
    }
    // Before the branch is built this has no element to write to, but the stored param is read
    // back by buildOverlayBranch, so an early placement is not lost.
    setOverlayInfo(source, param);
    source->setOverlayParam(param);
    return true;
}

KivGstOverlayParam KivGstSingleOverlayGraph::getOverlayInfo(int sourceId)
{
    Source* source = findVisualSource(sourceId, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid source ID %d", sourceId);
        // An unknown id gives default values, so the failure shows only in the log.
        return KivGstOverlayParam();
    }
    return source->getOverlayParam();
}

// Vulkan places, crops, turns and fades in pixels; the OpenGL element only moves and scales, in
// shares of the canvas.
void KivGstSingleOverlayGraph::setOverlayInfo(Source* source, const KivGstOverlayParam& param)
{
    GstElement* target = source->getRotateElement();
    if (!target)
        return;
    if (mVideoOutput == VIDEO_OUTPUT_VULKAN) {
        // Rotation and flip are merged into one flip method. It is cast to int because
        // g_object_set takes variable arguments and cannot convert them itself.
        g_object_set(target, "flip-method", int(getTransformationValue(param.rotate, param.flip)),
                     "xpos", param.x, "ypos", param.y, "alpha", param.alpha, "width", param.width,
                     "height", param.height, "crop-top", param.crop.top, "crop-left",
                     param.crop.left, "crop-bottom", param.crop.bottom, "crop-right",
                     param.crop.right, nullptr);
        return;
    }
    // Both sizes are divisors below. QSize counts 0 x 1080 as valid but empty, so isValid alone
    // would let a division by zero through.
    if (!canvasSize.isValid() || canvasSize.isEmpty()) {
        KIVLOG(LOG_LEVEL_WARNING, "no canvas to place the source on");
        return;
    }
    const double width = canvasSize.width();
    const double height = canvasSize.height();
    const double scaleX = param.width / width;
    const double scaleY = param.height / height;
    // Translation is measured from the centred position, while x and y give the top left corner,
    // so half of the free space is subtracted. On a 1920-wide canvas a 960-wide picture has scale
    // 0.5: x = 0 gives 0 - 0.25 = -0.25, and x = 480 gives 0.25 - 0.25 = 0, the centre.
    g_object_set(target, "translation-x", float(param.x / width - (1.0 - scaleX) * 0.5),
                 "translation-y", float(param.y / height - (1.0 - scaleY) * 0.5), "scale-x",
                 float(scaleX), "scale-y", float(scaleY), nullptr);
}

// Needs an existing transformation; both callers make sure of it.
void KivGstSingleOverlayGraph::setBackground(const ZuririVEV::KivGstBackground& background)
{
    g_object_set(transformation, "background", GraphHelper::getBackgroundColorValue(background.color),
                 nullptr);
    if (background.color == ZuririVEV::KivGstBackground::COLOR_IMAGE) {
        // The temporary UTF-8 array lives until the call returns, and the property takes its own
        // copy of the string.
        g_object_set(transformation, "background-image", background.imagePath.toUtf8().constData(),
                     nullptr);
    } else if (background.color == ZuririVEV::KivGstBackground::COLOR_CUSTOM) {
        // The element copies the structure, and the local one is freed at the end of the block.
        g_autoptr(GstStructure) colours = GraphHelper::getBackgroundColorCustomValue(background.customColor);
        g_object_set(transformation, "custom-colors", colours, nullptr);
    }
}

bool KivGstSingleOverlayGraph::setVideoMixerBackground(const ZuririVEV::KivGstBackground& background)
{
    // Without a transformation the call fails and stores nothing.
    if (!transformation)
        return false;
    setBackground(background);
    mixerBackground = background;
    return true;
}

bool KivGstSingleOverlayGraph::getVideoMixerBackgroundSetting(ZuririVEV::KivGstBackground& background)
{
    // On failure the caller's background is left as it was.
    if (!transformation)
        return false;
    background = mixerBackground;
    return true;
}

bool KivGstSingleOverlayGraph::updateKeystoneCorrection(int, float horizontal, float vertical)
{
    // The angles belong to the canvas, so the source id is ignored. They are stored first, which
    // makes a call before the build succeed as well.
    keystoneHorizontal = horizontal;
    keystoneVertical = vertical;
    applyKeystoneCorrection();
    return true;
}

bool KivGstSingleOverlayGraph::getKeystoneCorrectionSetting(int, float& horizontal, float& vertical)
{
    horizontal = keystoneHorizontal;
    vertical = keystoneVertical;
    return true;
}

void KivGstSingleOverlayGraph::applyKeystoneCorrection()
{
    if (!transformation)
        return;
    g_object_set(transformation, "keystone-correction-horizontal", keystoneHorizontal,
                 "keystone-correction-vertical", keystoneVertical, nullptr);
}

bool KivGstSingleOverlayGraph::setShowGrid(bool show)
{
    // Not an error: for Vulkan, connectOverlay calls this again with the stored grid state once
    // the element exists.
    if (!transformation)
        return true;
    // The whole set is sent every time, and hiding the grid only changes enable to 0. The size
    // comes from mGraphSize, not from canvasSize.
    g_autoptr(GstStructure) uniforms = gst_structure_new(
        "uniforms", "enable", G_TYPE_INT, show ? 1 : 0, "width", G_TYPE_FLOAT,
        float(mGraphSize.width()), "height", G_TYPE_FLOAT, float(mGraphSize.height()),
        "h_grid_number", G_TYPE_FLOAT, kOverlayGridHorizontalLines, "v_grid_number", G_TYPE_FLOAT,
        kOverlayGridVerticalLines, "line_width", G_TYPE_FLOAT, kOverlayGridLineWidth, "color_r", G_TYPE_FLOAT,
        kOverlayGridColour, "color_g", G_TYPE_FLOAT, kOverlayGridColour, "color_b", G_TYPE_FLOAT, kOverlayGridColour,
        nullptr);
    g_object_set(transformation, "draw-grid", uniforms, nullptr);
    return true;
}

// Live: the beauty face goes behind the GPU upload, or leaves the branch.
void KivGstSingleOverlayGraph::reconnectBeautyface(Source* source)
{
    // The turn is taken before the source's state is read, so that another element change cannot
    // fall between the check and the action. It moves on with the change, or ends here on an early
    // return.
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    // The present state decides the direction: an existing beauty face is taken out, a missing one
    // is built.
    if (GstElement* beauty = source->getBeautyfaceElement()) {
        if (GstElement* landmark = source->getFaceLandmarkElement())
            g_object_set(landmark, "enable-face-landmark-detection", FALSE, nullptr);
        effects().releaseAnimationElement(beauty);
        // The source forgets the element before it leaves the pipeline; the local pointer is what
        // replaceElement works on.
        source->setBeautyfaceElement(nullptr);
        replaceElement(std::move(turn), beauty, nullptr, mPipeline);
        return;
    }
    GstElement* beauty = nullptr;
    GstElement* anchor = beautyFaceAnchor(source);
    // The anchor is tested first, so no element is created and registered when there is nothing to
    // put it behind.
    if (!anchor || !createBeautyFace(source, &beauty)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create beauty face element.");
        return;
    }
    // The record carries the turn to the callback, which keeps it held until the insertion has
    // finished.
    insertElement(anchor, beauty, mPipeline, replaceBeautyfaceCb, new ReconnectRecord{this, source, std::move(turn)});
}

GstElement* KivGstSingleOverlayGraph::beautyFaceAnchor(Source* source) const
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    // A removal element counts only while the removal is enabled and of one of these two types. A
    // true result also implies that capture is not null, which the next line relies on.
    const bool removing = capture && capture->isEnableRemoveBackground()
        && (capture->getRemoveBackgroundType() == ZuririVEV::BG_REMOVAL_TYPE_RTX
            || capture->getRemoveBackgroundType() == ZuririVEV::BG_REMOVAL_TYPE_VADEDIRA);
    if (GstElement* removal = removing ? capture->getRemoveBgElement() : nullptr)
        return removal;
    // Null when no GPU upload was built; reconnectBeautyface then gives up with an error.
    return gpuUpload;
}

void KivGstSingleOverlayGraph::reconnectAnimation()
{
    // The list stays held during the reconnect, because the source pointer is used throughout it.
    mSources.whileHeld([&] {
        if (Source* source = firstVideoCaptureSource(false))
            reconnectBeautyface(source);
    });
}

} // namespace ZuririVEV::Graph
