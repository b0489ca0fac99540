#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/types/KivGstTypes.h"
#include "source/CaptureFrameRateMeter.h"

#include <QColor>
#include <QRecursiveMutex>
#include <QSize>

#include <gst/gst.h>

#include <atomic>
#include <functional>
#include <memory>

class KivGstQWidgetRenderer;
class KivGstRenderer;
namespace ZuririVEV {
class DrawQuad;
struct KivGstQuad;
} // namespace ZuririVEV

// The end of the graph's video: the preview sink bin shown in the renderer's window, or a fake
// sink bin when there is no preview; the quad drawn over the preview; and the count of frames
// that pass the frame pad, from which the display rate is measured. Both bins are held with a
// reference of their own. The main thread builds and drops the branch, a streaming thread may
// take it off its tee and the sink's window thread redraws the quad, so the branch's elements
// are read and changed under this part's lock; the frame counters are atomic.
class KivGstGraphPreview {
public:
    // What the graph tells the preview about the video it shows.
    struct VideoInput {
        VIDEO_OUTPUT output = VIDEO_OUTPUT_OPENGL;
        VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
        bool inGlMemory = false;
        bool inVulkanMemory = false;
    };
    using FrameHook = std::function<void()>;
    using MouseHook = std::function<void(int x, int y)>;

    // onFrame runs on the streaming thread after each counted frame; onMouseMove on the sink's
    // window thread when the pointer moves over an OpenGL preview.
    KivGstGraphPreview(FrameHook onFrame, MouseHook onMouseMove);
    ~KivGstGraphPreview();
    KivGstGraphPreview(const KivGstGraphPreview&) = delete;
    KivGstGraphPreview& operator=(const KivGstGraphPreview&) = delete;

    // ---- Settings, kept across runs of the graph
    void setRenderer(std::unique_ptr<KivGstQWidgetRenderer> renderer);
    KivGstQWidgetRenderer* renderer() const;
    // The scaled size of the preview; false for an empty size.
    bool setResolution(QSize size);
    QSize resolution() const;
    // A positive latency lets the sink wait for the frames' times, that much later.
    void setLatency(qint64 ms);
    // Whether the preview sink draws; nothing without a preview sink.
    void setRendering(bool render);
    // Takes a copy of the application's widget renderer; false, logged, for none or another kind.
    bool adoptRenderer(KivGstRenderer* renderer);
    // The preview sink of the running graph starts or stops drawing; nothing without a renderer.
    void startRendering();
    void stopRendering();

    // ---- The branch
    // Builds the preview sink bin for the renderer; true and nothing built without a renderer.
    bool buildPreviewBin(const VideoInput& input);
    bool buildVideoFakeSinkBin();
    // Adds the preview bin to the pipeline on a new pad of the feeding tee.
    bool linkPreviewBin(GstElement* pipeline, GstElement* feeder, bool feederIsOutputTee);
    bool connectVideoFakeSinkBin(GstElement* pipeline, GstElement* upstream);
    // The bins built so far wait outside the pipeline, and outlive a stop of the graph, until
    // placeBins() says that the pipeline took them.
    void holdBinsPending();
    void placeBins();
    void dropPreviewBin();
    // Takes the preview bin off its tee, at a pad blocked by the caller, and out of the pipeline.
    void removeFromTee(GstPad* teePad, GstElement* pipeline);
    // The pipeline is gone: forgets what lived in it, keeps the bins waiting outside it.
    void forgetPipelineElements();
    // Stops counting frames and gives back the tee pad.
    void releaseTap();

    GstElement* previewBin() const;
    GstElement* previewSink() const;
    // The last element before the sink that the preview's own elements are inserted behind.
    GstElement* overlayAnchor() const;
    GstElement* videoFakeSinkBin() const;
    GstPad* teePad() const;
    // Where frames are counted and snapshots taken: the preview's upload or first element, or
    // the fake sink.
    GstPad* frameCountPad() const;

    // ---- Window of the preview sink
    void connectSinkSignals(VIDEO_OUTPUT output);
    void disconnectSinkSignals();
    void onWindowResize();
    void onMouseMove(int x, int y);

    // ---- The quad drawn over the preview
    // The element that draws it for this output, or null when the output cannot draw one.
    static GstElement* createDrawQuadElement(VIDEO_OUTPUT output);
    void setDrawQuad(std::unique_ptr<ZuririVEV::DrawQuad> quad);
    bool hasDrawQuad() const;
    // A new reference to the drawing element, or null.
    GstElement* drawQuadElement() const;
    void drawOnPreview(const ZuririVEV::KivGstQuad& quad, const QColor& colour);
    void dropDrawQuad();

    // ---- Frame counting
    void startFrameCounting();
    void countFrame();
    qint64 frameCount() const { return mFrameCount; }
    // The rate measured over the last window of at least a second; 0 once frames stall.
    double displayFps();

    // The preview's element list while it is built; defined beside the builder.
    struct PreviewChain;

private:
    bool listPreviewChain(PreviewChain& chain, const VideoInput& input);
    bool failVideoFakeSinkBin(const char* reason);
    static GstPadProbeReturn frameProbeCb(GstPad* pad, GstPadProbeInfo* info, gpointer part);
    static gboolean glResizeCb(GstElement* sink, void* context, unsigned width, unsigned height,
                               void* part);
    static gboolean vulkanResizeCb(GstElement* sink, void* part);
    static gboolean glMouseMoveCb(GstElement* sink, unsigned x, unsigned y, void* part);

    FrameHook mOnFrame;
    MouseHook mOnMouseMove;
    mutable QRecursiveMutex mLock;
    std::unique_ptr<KivGstQWidgetRenderer> mRenderer;
    QSize mResolution{0, 0};
    qint64 mLatency = 0;

    KivGst::Handle<GstElement> mPreviewBin;
    KivGst::Handle<GstElement> mVideoFakeSinkBin;
    bool mBinsPending = false;
    // Held while its signals are connected, so that they can always be disconnected.
    KivGst::Handle<GstElement> mPreviewSink;
    GstElement* mOverlayAnchor = nullptr;
    GstElement* mVideoFakeSink = nullptr;
    KivGst::Handle<GstPad> mTeePad;
    KivGst::Handle<GstPad> mFrameCountPad;
    gulong mFrameProbeId = 0;
    gulong mResizeHandler = 0;
    gulong mMouseHandler = 0;
    std::unique_ptr<ZuririVEV::DrawQuad> mDrawQuad;

    std::atomic<qint64> mFrameCount{0};
    CaptureFrameRateMeter mFrameRate;
};
