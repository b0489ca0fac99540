/*
 * Builds and tends the end of the video path: a bin with the preview sink, or one with a fake sink
 * that swallows frames. The preview bin is first listed as element descriptors, created in one go,
 * then linked to a new tee pad; its sink's signals lead back here to resize the quad and report
 * the mouse. A buffer probe on one chosen pad counts frames and calls the frame hook. Renderer,
 * size and latency are read while the bin is built, so they must be set before that. The lock is
 * recursive because many methods call each other while holding it.
 */
#include "graph/parts/outputs/KivGstGraphPreview.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/display/KivGstQWidgetRenderer.h"
#include "core/display/KivSoftwareGl.h"
#include "effects/DrawQuad.h"
#include "effects/GlslRepository.h"

#include <QList>
#include <QMutexLocker>
#include <QWidget>


#define KIV_LOG_MODULE "BaseGraph"

// Where the preview's elements were put while the list was built.
struct KivGstGraphPreview::PreviewChain {
    QList<ElementDescriptor> list;
    // Index in the list of the element that uploads frames to GPU memory; -1 when frames need no
    // upload, as with VAAPI or a canvas already in GPU memory.
    int uploadIndex = -1;
    // Set when frames shrink before the upload, which makes the upload the wrong place to tap. For
    // queue, videoconvertscale, capsfilter, upload the upload index is 3, yet the tap is element
    // 0, the queue.
    bool scaledOnCpu = false;

    // Frames are counted and snapshots taken where they still have the canvas's size: at the
    // upload, or at the first element.
    int tapIndex() const { return uploadIndex >= 0 && !scaledOnCpu ? uploadIndex : 0; }
};

namespace {

using PreviewChain = KivGstGraphPreview::PreviewChain;

// Adds the upload and, if the format needs it, the colour conversion after it. The index is taken
// just before the append, so it names the upload itself: an OpenGL canvas in system memory gives
// queue 0, upload 1. With P010 input a videoconvert and a capsfilter come first and the upload is
// 3.
void appendGpuInput(PreviewChain& chain, const KivGstGraphPreview::VideoInput& input)
{
    if (input.output == VIDEO_OUTPUT_OPENGL && !input.inGlMemory) {
        chain.uploadIndex = int(chain.list.size());
        chain.list << ElementDescriptor(GraphHelper::getMixerUploadName(input.output));
        if (input.format != VIDEO_FORMAT_RGBA)
            chain.list << ElementDescriptor(GraphHelper::getGpuColorConvertName(input.output));
    } else if (input.output == VIDEO_OUTPUT_VULKAN && !input.inVulkanMemory) {
        // RGB is converted in system memory before the upload, so the upload index must be taken
        // after this step: queue 0, videoconvert 1, upload 2.
        if (input.format == VIDEO_FORMAT_RGB)
            chain.list << ElementDescriptor("videoconvert");
        chain.uploadIndex = int(chain.list.size());
        chain.list << ElementDescriptor(GraphHelper::getMixerUploadName(input.output));
        if (input.format != VIDEO_FORMAT_BGRA)
            chain.list << ElementDescriptor(GraphHelper::getGpuColorConvertName(input.output));
    }
}

// Where OpenGL runs on the CPU, a system-memory canvas is converted and scaled for the preview
// on the CPU, which does it several times faster than the renderer, into RGBA at most 1280x720
// with the canvas's shape; the sink scales that to its window.
constexpr const char* kCpuScaledPreviewCaps =
    "video/x-raw, format=RGBA, width=(int)[1, 1280], height=(int)[1, 720], pixel-aspect-ratio=1/1";

// True only for an OpenGL canvas that is still in system memory; one already in GL memory stays
// there and is scaled by the renderer.
bool scalesOnCpu(const KivGstGraphPreview::VideoInput& input)
{
    return input.output == VIDEO_OUTPUT_OPENGL && !input.inGlMemory && KivSoftwareGl::active();
}

// Must run before appendGpuInput(), since the conversion works on system memory. The flag it sets
// moves the frame tap from the upload to the head of the chain.
void appendCpuScaling(PreviewChain& chain)
{
    ElementDescriptor caps("capsfilter");
    caps.addProperty("caps", kCpuScaledPreviewCaps);
    chain.list << ElementDescriptor("videoconvertscale") << caps;
    chain.scaledOnCpu = true;
}

// Adds scaling to the size set by the application, and returns false when the output has no scaler
// here. VAAPI and OpenGL have one; with Vulkan a set size makes the build of the preview fail.
bool appendPreviewScaling(PreviewChain& chain, VIDEO_OUTPUT output, QSize size)
{
    // Width 0 is the initial value and means that no size was set. setResolution() refuses empty
    // sizes, so a width of 0 cannot come from there.
    if (size.width() == 0)
        return true;
    if (output == VIDEO_OUTPUT_VAAPI) {
        ElementDescriptor postproc("vaapipostproc");
        postproc.addProperty("width", size.width());
        postproc.addProperty("height", size.height());
        chain.list << postproc;
        return true;
    }
    if (output == VIDEO_OUTPUT_OPENGL) {
        ElementDescriptor caps("capsfilter");
        // The memory feature in the caps keeps the scaled frames in GL memory; plain video/x-raw
        // would ask for system memory instead.
        const QString text = QStringLiteral("video/x-raw(memory:GLMemory), format=RGBA, width=%1, height=%2")
                                 .arg(size.width())
                                 .arg(size.height());
        caps.addProperty("caps", text.toUtf8().constData());
        chain.list << ElementDescriptor("glcolorscale") << caps;
        return true;
    }
    return false;
}

ElementDescriptor previewSinkOf(VIDEO_OUTPUT output, qint64 latencyMs)
{
    ElementDescriptor sink(GraphHelper::getVideoSinkName(output));
    // With a latency the sink follows the frames' timestamps, shifted by an offset in nanoseconds:
    // 50 ms becomes 50000000. With zero or less it shows each frame as soon as it arrives.
    if (latencyMs > 0) {
        sink.addProperty("sync", true);
        sink.addProperty("ts-offset", static_cast<long long>(latencyMs * 1000000));
    } else {
        sink.addProperty("sync", false);
    }
    // The sink starts without drawing; startRendering() switches it on once the branch exists.
    sink.addProperty("do-render", false);
    return sink;
}

} // namespace

// Both hooks may be empty and are tested before each call. They are called from GStreamer's
// threads, without this part's lock being taken for the call.
KivGstGraphPreview::KivGstGraphPreview(FrameHook onFrame, MouseHook onMouseMove)
    : mOnFrame(std::move(onFrame)), mOnMouseMove(std::move(onMouseMove))
{
}

// Signals and probe carry a raw pointer to this object, so both must be gone before the members
// are destroyed. The signals go first, while the sink's handle is still held.
KivGstGraphPreview::~KivGstGraphPreview()
{
    disconnectSinkSignals();
    releaseTap();
}

void KivGstGraphPreview::setRenderer(std::unique_ptr<KivGstQWidgetRenderer> renderer)
{
    QMutexLocker locker(&mLock);
    mRenderer = std::move(renderer);
}

// The lock covers reading the pointer, not its use: the renderer belongs to this part and dies
// when setRenderer() replaces it.
KivGstQWidgetRenderer* KivGstGraphPreview::renderer() const
{
    QMutexLocker locker(&mLock);
    return mRenderer.get();
}

// Takes effect with the next preview bin that is built; a bin that exists keeps its size.
bool KivGstGraphPreview::setResolution(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    QMutexLocker locker(&mLock);
    mResolution = size;
    return true;
}

QSize KivGstGraphPreview::resolution() const
{
    QMutexLocker locker(&mLock);
    return mResolution;
}

void KivGstGraphPreview::setLatency(qint64 ms)
{
    QMutexLocker locker(&mLock);
    mLatency = ms;
}

void KivGstGraphPreview::setRendering(bool render)
{
    if (GstElement* sink = previewSink())
        g_object_set(sink, "do-render", render ? TRUE : FALSE, nullptr);
}

// Only the view is taken over, wrapped in a renderer of this part's own, so the caller keeps its
// renderer. The type check must come first, because the static_cast below relies on it.
bool KivGstGraphPreview::adoptRenderer(KivGstRenderer* renderer)
{
    if (!renderer) {
        KIVLOG(LOG_LEVEL_ERROR, "Renderer is null.");
        return false;
    }
    if (renderer->getType() != KivGstRenderer::TYPE_QWIDGET) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown renderer type %d", int(renderer->getType()));
        return false;
    }
    setRenderer(std::make_unique<KivGstQWidgetRenderer>(static_cast<KivGstQWidgetRenderer*>(renderer)->getView()));
    return true;
}

// A missing renderer is an error here, whereas stopRendering() accepts it silently, so stopping a
// graph without a preview is harmless.
void KivGstGraphPreview::startRendering()
{
    if (!renderer()) {
        KIVLOG(LOG_LEVEL_ERROR, "no renderer found");
        return;
    }
    setRendering(true);
    KIVLOG(LOG_LEVEL_INFO, "start previewing");
}

void KivGstGraphPreview::stopRendering()
{
    if (!renderer())
        return;
    setRendering(false);
    KIVLOG(LOG_LEVEL_INFO, "stop previewing");
}

// Works in three steps: list the elements under the lock, create them without it, then store the
// results under it again. The sink's signals are connected last, because connectSinkSignals()
// reads the stored sink.
bool KivGstGraphPreview::buildPreviewBin(const VideoInput& input)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QWidget* view = nullptr;
    PreviewChain chain;
    {
        QMutexLocker locker(&mLock);
        if (!mRenderer)
            return true;
        view = mRenderer->getView();
        if (!listPreviewChain(chain, input))
            return false;
    }
    GstElement* bin = nullptr;
    // The descriptors give their elements only after this call has created them, which is why
    // sink, anchor and tap are read from the list further down.
    if (previewBin() || !GraphHelper::createSinkBin(&bin, chain.list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create previewbin");
        dropPreviewBin();
        return false;
    }
    GstElement* sink = chain.list.last().getElement();
    {
        QMutexLocker locker(&mLock);
        // Taking the floating reference gives this part a reference of its own, so the bin
        // survives being outside a pipeline or being removed from one.
        mPreviewBin.reset(GST_ELEMENT(gst_object_ref_sink(bin)));
        // The element just before the sink. The list holds at least the queue and the sink, so the
        // index is never negative; with only those two the anchor is the queue.
        mOverlayAnchor = chain.list.at(chain.list.size() - 2).getElement();
        // A tap pad that is already there stays until releaseTap() takes it, so the probe is later
        // removed from the pad it was put on.
        if (!mFrameCountPad) {
            mFrameCountPad.reset(gst_element_get_static_pad(chain.list.at(chain.tapIndex()).getElement(), "src"));
        }
        mPreviewSink = KivGst::share(sink);
    }
    connectSinkSignals(input.output);
    KivGstQWidgetRenderer::attachSink(view, sink);
    return true;
}

// Under the lock: the preview's elements in order, up to and with the sink.
bool KivGstGraphPreview::listPreviewChain(PreviewChain& chain, const VideoInput& input)
{
    // The preview shows the newest frame only: a serialized query or event from the canvas then
    // waits behind one frame, not behind a full queue of them on a slow display.
    ElementDescriptor queue("queue");
    // Value 2 makes the queue leak downstream: when its one place is taken, the old frame is
    // dropped for the new one.
    queue.addProperty("leaky", 2);
    queue.addProperty("max-size-buffers", 1u);
    chain.list << queue;
    VideoInput shown = input;
    if (scalesOnCpu(input)) {
        appendCpuScaling(chain);
        // The CPU step already delivers RGBA, so appendGpuInput() must see that format or it would
        // add a needless GPU conversion. The caller's input stays unchanged.
        shown.format = VIDEO_FORMAT_RGBA;
    } else if (input.format == VIDEO_FORMAT_P010_10LE) {
        ElementDescriptor caps("capsfilter");
        // The 10-bit format is brought to NV12 before the upload. The size stays the same, so the
        // upload remains a valid tap.
        caps.addProperty("caps", "video/x-raw, format=NV12");
        chain.list << ElementDescriptor("videoconvert") << caps;
    }
    appendGpuInput(chain, shown);
    if (!appendPreviewScaling(chain, input.output, mResolution)) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown video output");
        dropPreviewBin();
        return false;
    }
    chain.list << previewSinkOf(input.output, mLatency);
    return true;
}

// The lock is held throughout, and each failing step goes through failVideoFakeSinkBin(), which
// drops the half-built bin and the pointer into it.
bool KivGstGraphPreview::buildVideoFakeSinkBin()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker locker(&mLock);
    if (mVideoFakeSinkBin) {
        KIVLOG(LOG_LEVEL_ERROR, "video fakesink bin already created");
        return false;
    }
    GstElement* bin = gst_bin_new(nullptr);
    if (!bin) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video fakesink bin");
        return false;
    }
    mVideoFakeSinkBin.reset(GST_ELEMENT(gst_object_ref_sink(bin)));
    GstElement* queue = GraphHelper::addElementToPipeline(bin, "queue", nullptr);
    if (!queue)
        return failVideoFakeSinkBin("failed to create queue element");
    // Borrowed: the bin owns the fake sink, so this pointer must be cleared whenever the bin is
    // dropped.
    mVideoFakeSink = GraphHelper::addElementToPipeline(bin, "fakesink", nullptr);
    if (!mVideoFakeSink)
        return failVideoFakeSinkBin("failed to create fakesink element");
    if (!gst_element_link(queue, mVideoFakeSink))
        return failVideoFakeSinkBin("failed to link to fakesink element");
    g_object_set(mVideoFakeSink, "sync", FALSE, nullptr);
    if (!mFrameCountPad) {
        mFrameCountPad.reset(gst_element_get_static_pad(mVideoFakeSink, "sink"));
        if (!mFrameCountPad)
            return failVideoFakeSinkBin("failed to get video sink pad");
    }
    // The ghost pad lets the bin be linked like a single element, as connectVideoFakeSinkBin()
    // does.
    if (!GraphHelper::addStaticGhostPadToBin(bin, queue, "sink", "sink"))
        return failVideoFakeSinkBin("failed to add ghost pad");
    return true;
}

bool KivGstGraphPreview::failVideoFakeSinkBin(const char* reason)
{
    KIVLOG(LOG_LEVEL_ERROR, "%s", reason);
    mVideoFakeSinkBin.reset();
    mVideoFakeSink = nullptr;
    return false;
}

// Needs a bin to be there: buildPreviewBin() also returns true without a renderer and then builds
// none, so check previewBin() first.
bool KivGstGraphPreview::linkPreviewBin(GstElement* pipeline, GstElement* feeder, bool feederIsOutputTee)
{
    GstElement* bin = previewBin();
    gst_bin_add(GST_BIN(pipeline), bin);
    KivGst::Handle<GstPad> teePad(gst_element_request_pad_simple(feeder, "src_%u"));
    KivGst::Handle<GstPad> binPad(gst_element_get_static_pad(bin, "sink"));
    const bool linked = teePad && binPad && GST_PAD_LINK_SUCCESSFUL(gst_pad_link(teePad.get(), binPad.get()));
    {
        QMutexLocker locker(&mLock);
        // The pad is kept even when linking failed, so that releaseTap() can still give it back to
        // the tee.
        mTeePad = std::move(teePad);
    }
    if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, feederIsOutputTee ? "failed to connect to preivew" : "failed to link tee to preview");
    return linked;
}

bool KivGstGraphPreview::connectVideoFakeSinkBin(GstElement* pipeline, GstElement* upstream)
{
    if (!buildVideoFakeSinkBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video fake sink bin");
        return false;
    }
    GstElement* bin = videoFakeSinkBin();
    gst_bin_add(GST_BIN(pipeline), bin);
    gst_element_link(upstream, bin);
    return true;
}

// Only sets the flag that forgetPipelineElements() reads: while it is set, a stop of the graph
// keeps both bins.
void KivGstGraphPreview::holdBinsPending()
{
    QMutexLocker locker(&mLock);
    mBinsPending = true;
}

void KivGstGraphPreview::placeBins()
{
    QMutexLocker locker(&mLock);
    mBinsPending = false;
}

void KivGstGraphPreview::dropPreviewBin()
{
    QMutexLocker locker(&mLock);
    mPreviewBin.reset();
    dropDrawQuad();
}

// The order matters: unlink first, then disconnect the signals while the sink is still held, then
// take the bin out, and release the tee pad last. The caller must have blocked the pad, so no
// frame passes during the unlinking.
void KivGstGraphPreview::removeFromTee(GstPad* teePad, GstElement* pipeline)
{
    if (KivGst::Handle<GstPad> peer{gst_pad_get_peer(teePad)})
        gst_pad_unlink(teePad, peer.get());
    disconnectSinkSignals();
    dropDrawQuad();
    KivGst::Handle<GstElement> bin;
    KivGst::Handle<GstPad> ownTeePad;
    {
        QMutexLocker locker(&mLock);
        // The handles move into locals, so bin and pad stay alive to the end of the method while
        // other threads already see them gone.
        bin = std::move(mPreviewBin);
        ownTeePad = std::move(mTeePad);
        mPreviewSink.reset();
        mOverlayAnchor = nullptr;
    }
    GstElement* leaving = bin.get();
    GraphHelper::removeElement(pipeline, &leaving);
    GraphHelper::releaseTeePad(teePad);
}

void KivGstGraphPreview::forgetPipelineElements()
{
    QMutexLocker locker(&mLock);
    // A sink in a bin kept waiting outlives this: its signals must not reach a graph that moved on.
    disconnectSinkSignals();
    mOverlayAnchor = nullptr;
    mPreviewSink.reset();
    mVideoFakeSink = nullptr;
    // The pointers into the pipeline are cleared in either case; only the bins themselves stay
    // while they wait to be placed.
    if (mBinsPending)
        return;
    mPreviewBin.reset();
    mVideoFakeSinkBin.reset();
}

// The handles are taken out under the lock and used after it, so the calls into GStreamer run
// without it. A second call finds empty handles and a probe id of 0 and removes nothing twice.
void KivGstGraphPreview::releaseTap()
{
    KivGst::Handle<GstPad> framePad;
    KivGst::Handle<GstPad> teePad;
    {
        QMutexLocker locker(&mLock);
        framePad = std::move(mFrameCountPad);
        teePad = std::move(mTeePad);
    }
    if (framePad && mFrameProbeId != 0)
        gst_pad_remove_probe(framePad.get(), mFrameProbeId);
    mFrameProbeId = 0;
    GraphHelper::releaseTeePad(teePad.get());
}

// This getter and those after it return borrowed pointers, since the lock ends with the call. Do
// not keep one across removeFromTee(), forgetPipelineElements() or releaseTap().
GstElement* KivGstGraphPreview::previewBin() const
{
    QMutexLocker locker(&mLock);
    return mPreviewBin.get();
}

GstElement* KivGstGraphPreview::previewSink() const
{
    QMutexLocker locker(&mLock);
    return mPreviewSink.get();
}

GstElement* KivGstGraphPreview::overlayAnchor() const
{
    QMutexLocker locker(&mLock);
    return mOverlayAnchor;
}

GstElement* KivGstGraphPreview::videoFakeSinkBin() const
{
    QMutexLocker locker(&mLock);
    return mVideoFakeSinkBin.get();
}

GstPad* KivGstGraphPreview::teePad() const
{
    QMutexLocker locker(&mLock);
    return mTeePad.get();
}

GstPad* KivGstGraphPreview::frameCountPad() const
{
    QMutexLocker locker(&mLock);
    return mFrameCountPad.get();
}

// OpenGL sinks report resize and mouse, Vulkan sinks resize only, and other outputs connect
// nothing. The handlers get this object as a raw pointer, so disconnectSinkSignals() must run
// before it goes.
void KivGstGraphPreview::connectSinkSignals(VIDEO_OUTPUT output)
{
    QMutexLocker locker(&mLock);
    if (!mPreviewSink)
        return;
    if (output == VIDEO_OUTPUT_OPENGL) {
        mResizeHandler = g_signal_connect(mPreviewSink.get(), "client-reshape", G_CALLBACK(glResizeCb), this);
        mMouseHandler = g_signal_connect(mPreviewSink.get(), "mouse-move", G_CALLBACK(glMouseMoveCb), this);
    } else if (output == VIDEO_OUTPUT_VULKAN) {
        mResizeHandler = g_signal_connect(mPreviewSink.get(), "resize", G_CALLBACK(vulkanResizeCb), this);
    }
}

void KivGstGraphPreview::disconnectSinkSignals()
{
    QMutexLocker locker(&mLock);
    if (mPreviewSink) {
        if (mResizeHandler)
            g_signal_handler_disconnect(mPreviewSink.get(), mResizeHandler);
        if (mMouseHandler)
            g_signal_handler_disconnect(mPreviewSink.get(), mMouseHandler);
    }
    // Ids are cleared even without a sink, so repeated calls are harmless and an old id is never
    // used on a later sink.
    mResizeHandler = 0;
    mMouseHandler = 0;
}

gboolean KivGstGraphPreview::glResizeCb(GstElement*, void*, unsigned, unsigned, void* part)
{
    static_cast<KivGstGraphPreview*>(part)->onWindowResize();
    return FALSE;
}

gboolean KivGstGraphPreview::vulkanResizeCb(GstElement*, void* part)
{
    static_cast<KivGstGraphPreview*>(part)->onWindowResize();
    return TRUE;
}

gboolean KivGstGraphPreview::glMouseMoveCb(GstElement*, unsigned x, unsigned y, void* part)
{
    static_cast<KivGstGraphPreview*>(part)->onMouseMove(int(x), int(y));
    return FALSE;
}

// The quad drawn over the preview follows the size of the preview window.
void KivGstGraphPreview::onWindowResize()
{
    // dropDrawQuad() needs the same lock to take the quad, so the quad cannot be destroyed in the
    // middle of an update.
    QMutexLocker locker(&mLock);
    if (mDrawQuad && mRenderer)
        mDrawQuad->update(mRenderer->getSize());
}

void KivGstGraphPreview::onMouseMove(int x, int y)
{
    if (mOnMouseMove)
        mOnMouseMove(x, y);
}

// Returns a new element that the caller places in a bin, or null. The Vulkan element is returned
// as made; the OpenGL one is a general shader element that still needs its fragment program.
GstElement* KivGstGraphPreview::createDrawQuadElement(VIDEO_OUTPUT output)
{
    const char* factory = output == VIDEO_OUTPUT_VULKAN   ? "kivvulkandrawquad"
                          : output == VIDEO_OUTPUT_OPENGL ? "glshader"
                                                          : nullptr;
    if (!factory) {
        KIVLOG(LOG_LEVEL_ERROR, "drawQuad is not supported");
        return nullptr;
    }
    GstElement* element = gst_element_factory_make(factory, nullptr);
    if (!element) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create %s", factory);
        return nullptr;
    }
    if (output == VIDEO_OUTPUT_VULKAN)
        return element;
    // The shader starts with enable at 0. Setting the properties copies structure and text, so
    // both can be freed right after.
    KivGst::Handle<GstStructure> uniforms(gst_structure_new("uniforms", "enable", G_TYPE_INT, 0, nullptr));
    GString* fragment = GlslRepository::createDrawQuadShader();
    g_object_set(element, "uniforms", uniforms.get(), "fragment", fragment->str, nullptr);
    GlslRepository::freeShader(fragment);
    return element;
}

void KivGstGraphPreview::setDrawQuad(std::unique_ptr<ZuririVEV::DrawQuad> quad)
{
    QMutexLocker locker(&mLock);
    mDrawQuad = std::move(quad);
}

bool KivGstGraphPreview::hasDrawQuad() const
{
    QMutexLocker locker(&mLock);
    return mDrawQuad != nullptr;
}

GstElement* KivGstGraphPreview::drawQuadElement() const
{
    QMutexLocker locker(&mLock);
    return mDrawQuad ? mDrawQuad->getElement() : nullptr;
}

void KivGstGraphPreview::drawOnPreview(const ZuririVEV::KivGstQuad& quad, const QColor& colour)
{
    QMutexLocker locker(&mLock);
    if (mDrawQuad && mRenderer)
        mDrawQuad->draw(mRenderer->getSize(), quad, colour);
}

// The quad is declared before the locker, so the locker goes first and the quad is destroyed after
// this method's hold on the lock ends.
void KivGstGraphPreview::dropDrawQuad()
{
    std::unique_ptr<ZuririVEV::DrawQuad> quad;
    QMutexLocker locker(&mLock);
    quad = std::move(mDrawQuad);
}

// Call it once a bin has been built, because without a tap pad no probe is added. The rate starts
// afresh, while the total frame count runs on.
void KivGstGraphPreview::startFrameCounting()
{
    mFrameRate.reset();
    GstPad* pad = frameCountPad();
    if (pad)
        mFrameProbeId = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, frameProbeCb, this, nullptr);
}

GstPadProbeReturn KivGstGraphPreview::frameProbeCb(GstPad*, GstPadProbeInfo*, gpointer part)
{
    auto* preview = static_cast<KivGstGraphPreview*>(part);
    // The frame is counted before the hook runs, so the hook sees a count that includes it. Both
    // run on the streaming thread, and a slow hook holds up the video.
    preview->countFrame();
    if (preview->mOnFrame)
        preview->mOnFrame();
    // Lets the frame pass and keeps the probe in place for the next one.
    return GST_PAD_PROBE_OK;
}

void KivGstGraphPreview::countFrame()
{
    ++mFrameCount;
    mFrameRate.countFrame();
}

double KivGstGraphPreview::displayFps()
{
    return mFrameRate.read();
}
