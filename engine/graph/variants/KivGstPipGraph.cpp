/*
 * Builds the canvas that the sources are mixed onto and applies its settings. A live 1x1 black
 * input feeds the mixer, whose picture passes the optional grid shader, the canvas caps and the
 * optional animation element to a tee. The choice between system and graphics memory comes first,
 * because the mixer, the formats, the tee flags and the grid all depend on it. Listed sources join
 * once this chain is linked. stopGraph clears the element pointers, and some setters treat a null
 * pointer as no canvas.
 */
#include "graph/variants/KivGstPipGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"
#include "core/display/KivSoftwareGl.h"
#include "core/handles/KivThread.h"
#include "effects/GlslRepository.h"
#include "effects/StickerEffectParam.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "PipGraph"

namespace ZuririVEV::Graph {

namespace {
// The mixers of this platform: each takes every property and pad property the canvas sets.
const char* const kCanvasMixer[] = {"kivglvideomixer", "kivvulkanmixer", "kivglvideomixer"};
// The mixer of a canvas in system memory.
const char* const kSystemCanvasMixer = "kivcpuvideomixer";
// A system canvas keeps one colorimetry whatever its inputs mix in, so that an input joining in
// another format renegotiates the mixer's conversion only, not every branch behind the canvas.
const char* const kSystemCanvasColours = ", colorimetry=bt709, chroma-site=mpeg2";
// The grid drawn over the canvas: lines per direction, line width as a share, white.
constexpr float kGridHorizontalLines = 6.0f;
constexpr float kGridVerticalLines = 4.0f;
constexpr float kGridLineWidth = 0.002f;
constexpr float kGridColour = 1.0f;

} // namespace

KivGstPipGraph::KivGstPipGraph(QSize canvasSize, bool previewFlag)
    : KivGstBaseGraph(GRAPH_TYPE_PIP, previewFlag)
{
    // The canvas caps, the grid uniforms and the reported source size all read this value.
    mGraphSize = canvasSize;
}

KivGstPipGraph::~KivGstPipGraph()
{
    // A removal job holds a plain pointer to this graph, so its thread object goes before the rest
    // is torn down.
    delete trackRemovalThread;
    trackRemovalThread = nullptr;
    // Stops the graph while this class's members still exist; once the base destructor runs, this
    // override can no longer be reached.
    KivGstPipGraph::stopGraph();
}

bool KivGstPipGraph::getCaptureElement(GstElement* pipeline, GstElement** video, GstElement** audio)
{
    // Video comes first; when it fails, the audio output stays as the caller set it.
    if (!getVideoCaptureElement(pipeline, video))
        return false;
    return getAudioCaptureElement(pipeline, audio);
}

bool KivGstPipGraph::getVideoCaptureElement(GstElement* pipeline, GstElement** video)
{
    // The canvas-wide animation element draws in GL memory, so such a canvas stays there.
    mSystemCanvas = mVideoOutput == VIDEO_OUTPUT_OPENGL && !effects().animationEnabled() && KivSoftwareGl::active();
    if (!buildCanvasChain(pipeline) || !linkCanvasChain())
        return false;
    // At most one flag is set. With a system canvas neither is, since its frames leave the mixer
    // in ordinary memory.
    outputs().tees().outputInVulkanMemory = mVideoOutput == VIDEO_OUTPUT_VULKAN;
    outputs().tees().outputInGlMemory = mVideoOutput == VIDEO_OUTPUT_OPENGL && !mSystemCanvas;
    // A second build replaces the description of the first one, so the old object is freed here.
    delete mSourceInfo;
    mSourceInfo = new KivGstSourceInfo();
    mSourceInfo->setSize(mGraphSize);
    const KivGstFrameRate rate = canvasFrameRate();
    mSourceInfo->setFrameRate(rate.getFrameRateN(), rate.getFrameRateD());
    mSourceInfo->setVideoFormat(VIDEO_FORMAT_NV12);
    // Sources join last: their branches need the mixer, and capture sources take blackSource as
    // their reference clock.
    if (!attachListedSources())
        return false;
    *video = canvasTee();
    return true;
}

// Black source, its caps, queue, mixer, [grid shader], canvas caps, [animation], tee.
bool KivGstPipGraph::buildCanvasChain(GstElement* pipeline)
{
    // The same rate goes into the black input and the canvas caps, so the two cannot disagree.
    const KivGstFrameRate rate = canvasFrameRate();
    blackSource = GraphHelper::addElementToPipeline(pipeline, "videotestsrc", nullptr);
    if (!blackSource) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create black source element");
        return false;
    }
    g_object_set(blackSource, "pattern", 2, "is-live", TRUE, nullptr);
    // The live 1x1 input keeps the mixer producing; it enters through the mixer's upload.
    ElementDescriptor blackCaps("capsfilter");
    // In the canvas format on a system canvas: without alpha, and mixed without a conversion when alone.
    const char* format = mSystemCanvas ? "NV12" : mVideoOutput == VIDEO_OUTPUT_VULKAN ? "BGRA" : "RGBA";
    // At 30/1 an OpenGL canvas gives "video/x-raw, format=RGBA, width=1, height=1,
    // framerate=30/1". A system canvas says NV12 instead and appends its fixed colorimetry through
    // the fourth placeholder.
    blackCaps.addProperty("caps", QStringLiteral("video/x-raw, format=%1, width=1, height=1, framerate=%2/%3%4")
                                      .arg(format).arg(rate.getFrameRateN()).arg(rate.getFrameRateD())
                                      .arg(mSystemCanvas ? kSystemCanvasColours : "")
                                      .toUtf8().constData());
    // identity passes buffers through unchanged, so the chain keeps its shape when nothing has to
    // be uploaded.
    ElementDescriptor blackUpload(mSystemCanvas ? QStringLiteral("identity")
                                                : GraphHelper::getMixerUploadName(mVideoOutput));
    // A queue starts a new streaming thread at its output, which separates the test source from
    // the mixer.
    ElementDescriptor queue("queue");
    for (ElementDescriptor* step : {&blackCaps, &blackUpload, &queue}) {
        if (!GraphHelper::addElementToPipeline(pipeline, *step)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create black source caps element");
            return false;
        }
    }
    if (!gst_element_link_many(blackSource, blackCaps.getElement(), blackUpload.getElement(),
                               queue.getElement(), nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect black source element");
        return false;
    }
    // The output type is the table index, so the table must follow the order of that enumeration,
    // and a new output type needs an entry of its own.
    videoMixer = GraphHelper::addElementToPipeline(
        pipeline, mSystemCanvas ? kSystemCanvasMixer : kCanvasMixer[mVideoOutput], nullptr);
    if (!videoMixer) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video mixer element");
        return false;
    }
    setBackground(mVideoMixerParam.background);
    // The latency may have been set while no mixer existed; this applies the stored value to the
    // new one.
    setVideoMixerLatency(mVideoMixerParam.latency);
    GstPad* queueSrc = gst_element_get_static_pad(queue.getElement(), "src");
    GstPad* mixerPad = nullptr;
    const bool linked = connectPadToVideoMixer(queueSrc, &mixerPad);
    // gst_element_get_static_pad returned a new reference, which is dropped whether or not the
    // link succeeded.
    gst_object_unref(queueSrc);
    if (!linked) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect black source element");
        return false;
    }
    g_object_set(mixerPad, "ignore", TRUE, nullptr);
    gst_object_unref(mixerPad);
    // A canvas in GL memory needs an element of its own to draw the grid. The Vulkan and system
    // mixers draw it themselves, as setShowGrid shows.
    if (mVideoOutput == VIDEO_OUTPUT_OPENGL && !mSystemCanvas) {
        gridShader = GraphHelper::addElementToPipeline(pipeline, "glshader", nullptr);
        GString* shader = GlslRepository::createDrawGridShader();
        if (!gridShader || !shader) {
            KIVLOG(LOG_LEVEL_ERROR, "Failed to create shader element.");
            if (shader)
                g_string_free(shader, TRUE);
            return false;
        }
        g_object_set(gridShader, "fragment", shader->str, nullptr);
        // The element has copied the text into its string property, so the buffer can go.
        g_string_free(shader, TRUE);
    }
    // Must follow the creation of the mixer and the shader, since the stored grid choice is sent
    // to one of them.
    setShowGrid(overlays().gridShown());
    // A system canvas leaves the mixer in the format the canvas reports.
    const QString media = mSystemCanvas ? QStringLiteral("video/x-raw, format=NV12%1").arg(kSystemCanvasColours)
                                        : QStringLiteral("video/x-raw(%1)").arg(GraphHelper::getMixerMemoryName(mVideoOutput));
    // Square pixels from the first frame on: a shape left to the inputs could change once one comes,
    // and a recording's container refuses a change of its picture.
    QString caps = QStringLiteral("%1, width=%2, height=%3, framerate=%4/%5, pixel-aspect-ratio=1/1")
                       .arg(media).arg(mGraphSize.width()).arg(mGraphSize.height())
                       .arg(rate.getFrameRateN()).arg(rate.getFrameRateD());
    // A 1920x1080 system canvas at 30/1 reads "video/x-raw, format=NV12, colorimetry=bt709,
    // chroma-site=mpeg2, width=1920, height=1080, framerate=30/1, pixel-aspect-ratio=1/1".
    ElementDescriptor canvas("capsfilter");
    canvas.addProperty("caps", caps.toUtf8().constData());
    canvasCaps = GraphHelper::addElementToPipeline(pipeline, canvas);
    if (effects().animationEnabled()) {
        GstElement* animation = createBeautyfaceElement();
        if (!animation || !gst_bin_add(GST_BIN(pipeline), animation)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create animation effect element");
            return false;
        }
        connectAnimationElement(animation);
        // g_signal_connect returns 0 when it could not connect. Completed effects would then go
        // unnoticed, so the build fails.
        if (effects().completeHandlerId() == 0) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to receive animation effect signal");
            return false;
        }
        updateEffectCfgFiles();
    }
    // A reference to the pointer: the assignment below fills whichever output slot canvasTee
    // selects.
    GstElement*& tee = canvasTee();
    tee = GraphHelper::addElementToPipeline(pipeline, "tee", nullptr);
    // canvasCaps was not tested when it was made; a failure there is reported here, before
    // linkCanvasChain uses it.
    return canvasCaps && tee;
}

// The OpenGL encoders take the canvas's frames as they are; a Vulkan canvas is the graph's output
// tee, so that encoders reach it through a queue, a download and a conversion of their own.
GstElement*& KivGstPipGraph::canvasTee()
{
    return mVideoOutput == VIDEO_OUTPUT_VULKAN ? outputs().tees().outputTee : outputs().tees().videoTee;
}

KivGstFrameRate KivGstPipGraph::canvasFrameRate() const
{
    // Both parts must be positive: 25/1 is used as it is, while an unset 0/1 gives 30/1, so the
    // caps never carry a zero rate.
    const KivGstFrameRate& rate = mVideoMixerParam.frameRate;
    return rate.getFrameRateN() > 0 && rate.getFrameRateD() > 0 ? rate : KivGstFrameRate(30, 1);
}

bool KivGstPipGraph::linkCanvasChain()
{
    // The optional elements are added where they belong and neighbours are then linked in pairs.
    // With a grid shader and no animation the chain is mixer, shader, caps, tee, which makes three
    // links.
    QList<GstElement*> chain{videoMixer};
    if (gridShader)
        chain << gridShader;
    chain << canvasCaps;
    if (effects().animationElement())
        chain << effects().animationElement();
    chain << canvasTee();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (!gst_element_link(chain.at(i - 1), chain.at(i))) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect black source element");
            return false;
        }
    }
    return true;
}

bool KivGstPipGraph::attachListedSources()
{
    return mSources.whileHeld([&]() -> bool {
        for (Source* source : mSources.attachedSources()) {
            // A type that does not attach at start is passed over and does not fail the build.
            if (!KivGstSourceTable::rowOf(source->getType()).attachedAtStart())
                continue;
            // Connected before the branch is built, so that a size change during the attach is
            // heard as well.
            connectSizeSignals(source);
            if (auto* capture = dynamic_cast<VideoCaptureSource*>(source))
                capture->setReferenceClock(blackSource);
            if (!connectSourceToMixer(source)) {
                KIVLOG(LOG_LEVEL_ERROR, "failed to connect the source %d element", int(source->getType()));
                // One source that cannot join ends the pass and fails the whole canvas.
                return false;
            }
        }
        return true;
    });
}

GstElement* KivGstPipGraph::createBeautyfaceElement()
{
    const QByteArray name = GraphHelper::getBeautyfaceName(mVideoOutput).toUtf8();
    // The new element carries a floating reference, which the pipeline takes over when the element
    // is added to it.
    return gst_element_factory_make(name.constData(), nullptr);
}

void KivGstPipGraph::connectAnimationElement(GstElement* element)
{
    // The element and the handler id are kept together because stopGraph needs both to disconnect.
    // The handler holds this graph as a plain pointer.
    effects().setAnimationElement(element);
    effects().setCompleteHandlerId(g_signal_connect(element, "complete-effect",
                                                G_CALLBACK(KivGstBaseGraph::completeEffect), this));
}

void KivGstPipGraph::setBackground(const ZuririVEV::KivGstBackground& background)
{
    // The kind of background is set in each case; an image or a custom colour needs a second
    // property as well.
    g_object_set(videoMixer, "background", GraphHelper::getBackgroundColorValue(background.color), nullptr);
    if (background.color == ZuririVEV::KivGstBackground::COLOR_IMAGE) {
        g_object_set(videoMixer, "background-image", background.imagePath.toUtf8().constData(), nullptr);
    } else if (background.color == ZuririVEV::KivGstBackground::COLOR_CUSTOM) {
        GstStructure* colours = GraphHelper::getBackgroundColorCustomValue(background.customColor);
        g_object_set(videoMixer, "custom-colors", colours, nullptr);
        // The property holds its own copy, so this structure is freed here.
        gst_structure_free(colours);
    }
}

bool KivGstPipGraph::setVideoMixerBackground(const ZuririVEV::KivGstBackground& background)
{
    // Unlike the latency, a background given before the mixer exists is refused and not kept for
    // later.
    if (!videoMixer)
        return false;
    setBackground(background);
    mixerBackground = background;
    return true;
}

bool KivGstPipGraph::getVideoMixerBackgroundSetting(ZuririVEV::KivGstBackground& background)
{
    if (!videoMixer)
        return false;
    background = mixerBackground;
    return true;
}

bool KivGstPipGraph::setVideoMixerLatency(unsigned int ms)
{
    // Stored even without a mixer, so buildCanvasChain can apply it later. GStreamer counts in
    // nanoseconds: 40 ms becomes 40,000,000, passed 64 bits wide because g_object_set takes
    // variable arguments.
    mVideoMixerParam.latency = ms;
    if (videoMixer)
        g_object_set(videoMixer, "latency", guint64(ms) * GST_MSECOND, nullptr);
    return true;
}

bool KivGstPipGraph::getVideoMixerLatencySetting(unsigned int& ms)
{
    ms = mVideoMixerParam.latency;
    return true;
}

GstStructure* KivGstPipGraph::createShowGridStructure(bool enable)
{
    // The full description is sent even when the grid is off; "enable" alone switches it. The
    // caller owns the structure and frees it.
    return gst_structure_new("uniforms", "enable", G_TYPE_INT, enable ? 1 : 0, "width", G_TYPE_FLOAT,
                             float(mGraphSize.width()), "height", G_TYPE_FLOAT,
                             float(mGraphSize.height()), "h_grid_number", G_TYPE_FLOAT,
                             kGridHorizontalLines, "v_grid_number", G_TYPE_FLOAT, kGridVerticalLines,
                             "line_width", G_TYPE_FLOAT, kGridLineWidth, "color_r", G_TYPE_FLOAT,
                             kGridColour, "color_g", G_TYPE_FLOAT, kGridColour, "color_b",
                             G_TYPE_FLOAT, kGridColour, nullptr);
}

bool KivGstPipGraph::setShowGrid(bool show)
{
    GstElement* target = nullptr;
    const char* property = nullptr;
    // Vulkan and system canvases have no shader element, so their mixer receives the same
    // structure under another property name.
    if ((mVideoOutput == VIDEO_OUTPUT_VULKAN || mSystemCanvas) && videoMixer) {
        target = videoMixer;
        property = "draw-grid";
    } else if (gridShader) {
        target = gridShader;
        property = "uniforms";
    }
    // With no element to receive it the call still succeeds; buildCanvasChain sends the choice
    // held by overlays() once the canvas exists.
    if (!target)
        return true;
    GstStructure* uniforms = createShowGridStructure(show);
    g_object_set(target, property, uniforms, nullptr);
    gst_structure_free(uniforms);
    return true;
}

bool KivGstPipGraph::getGraphVideoSourceInfo(KivGstSourceInfo** info)
{
    // Without a description the result is success with a null pointer, so callers must test the
    // pointer too. Otherwise they receive a copy of their own to delete.
    if (!mSourceInfo) {
        *info = nullptr;
        return true;
    }
    *info = new KivGstSourceInfo(*mSourceInfo);
    (*info)->setVideoFormat(VIDEO_FORMAT_NV12);
    return true;
}

void KivGstPipGraph::stopGraph()
{
    // Disconnected before the base class stops, while the element still exists. Clearing the id
    // makes a second stop, such as the destructor's, skip this step.
    if (effects().animationElement() && effects().completeHandlerId() != 0) {
        g_signal_handler_disconnect(effects().animationElement(), effects().completeHandlerId());
        effects().setCompleteHandlerId(0);
    }
    KivGstBaseGraph::stopGraph();
    // The pipeline owned these elements, so the pointers are cleared without an unref. Setters
    // called later then find no canvas.
    blackSource = nullptr;
    videoMixer = nullptr;
    gridShader = nullptr;
    canvasCaps = nullptr;
    mSystemCanvas = false;
    rebuild.reset();
    effects().clear();
}

void KivGstPipGraph::removeSourceData()
{
    // The maps hold plain pointers and would not release them, so each stored reference is dropped
    // before the map is cleared.
    for (GstPad* pad : std::as_const(serverSourcePads))
        gst_object_unref(pad);
    serverSourcePads.clear();
    for (const auto& tracks : std::as_const(audioTrackPads)) {
        for (const auto& track : tracks)
            gst_object_unref(track.second);
    }
    audioTrackPads.clear();
}

bool KivGstPipGraph::needBeautyface(int sourceId)
{
    // The cast gives null for an unknown id and for a source that is not a video capture; both
    // answer false.
    auto* capture = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    return capture && capture->needBeautyface();
}

int KivGstPipGraph::getRotateValue(const KivGstOverlayParam::SOURCE_ROTATE& rotate)
{
    // Values outside 1 to 3 count as no rotation.
    return rotate >= 1 && rotate <= 3 ? int(rotate) : 0;
}

int KivGstPipGraph::getFlipValue(const KivGstOverlayParam::SOURCE_FLIP& flip)
{
    // Indexed by the flip setting: 1 gives 4, 2 gives 5, 3 gives 2, and a value outside that range
    // gives 0.
    static const int kFlipValue[] = {0, 4, 5, 2};
    return flip >= 1 && flip <= 3 ? kFlipValue[flip] : 0;
}

} // namespace ZuririVEV::Graph
