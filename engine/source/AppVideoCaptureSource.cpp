/*
 * Captures in a private pipeline and feeds the frames to an appsrc in the graph's pipeline. The
 * appsink's new-sample callback relays each frame on the capture side, while the appsrc's
 * need-data and enough-data callbacks open and close the gate, mPushEnabled, that the relay is
 * given. The two sides run on different threads, so the gate is atomic. Teardown goes through one
 * function that does nothing when no capture pipeline exists, so removeGraph() and the destructor
 * can both call it.
 */
#include "source/AppVideoCaptureSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "source/SampleRelay.h"

#define KIV_LOG_MODULE "AppVideoCaptureSource"

namespace ZuririVEV::Source2 {

namespace {

// Elements made outside any bin are floating; dropping one sinks it first.
void release(GstElement* element)
{
    if (element)
        gst_object_unref(gst_object_ref_sink(element));
}

} // namespace

AppVideoCaptureSource::AppVideoCaptureSource(int id, bool isMultipleOutput, bool isDecodeSource,
                                             bool enableTransformation)
    : VideoCaptureSource(id, isMultipleOutput, isDecodeSource, enableTransformation)
{
}

AppVideoCaptureSource::~AppVideoCaptureSource()
{
    tearDownCapturePipeline();
}

// The argument is ignored: even a request to switch exclusivity off returns false.
bool AppVideoCaptureSource::enableDeviceExclusivity(bool)
{
    KIVLOG(LOG_LEVEL_WARNING, "Unsupported. Set device exclusivity of source ID %d to false.", mId);
    mExclusivity = false;
    return false;
}

bool AppVideoCaptureSource::onCreateSourceGraph()
{
    if (!createCapturePipeline()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capture pipeline");
        return false;
    }
    // Capture starts before the appsrc exists. Samples that come this early find mPushEnabled
    // false, because only onNeedData() sets it.
    gst_element_set_state(mCapturePipeline.get(), GST_STATE_PLAYING);
    if (!createAppSource()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create app source");
        tearDownCapturePipeline();
        return false;
    }
    return true;
}

bool AppVideoCaptureSource::createCapturePipeline()
{
    // A leftover pipeline is torn down, but this call still fails; the next one starts afresh.
    if (mCapturePipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "capture pipeline is not null");
        tearDownCapturePipeline();
        return false;
    }
    GstElement* capture = createCaptureElement();
    if (!capture) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capture");
        return false;
    }
    GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
    g_autoptr(GstCaps) caps = getSourceCaps();
    GstElement* queue = gst_element_factory_make("queue", nullptr);
    GstElement* rate = gst_element_factory_make("videorate", nullptr);
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    // Names the first missing part in this order. Nothing is in a bin yet, so each element has to
    // be released by hand, and release() skips the null ones.
    const char* failure = !filter ? "failed to create capsfilter"
        : !caps                   ? "failed to create source caps"
        : !queue                  ? "failed to create queue"
        : !rate                   ? "failed to create videorate"
        : !sink                   ? "failed to create appsink"
                                  : nullptr;
    if (failure) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        for (GstElement* element : {capture, filter, queue, rate, sink})
            release(element);
        return false;
    }
    g_object_set(filter, "caps", caps, nullptr);
    // Without this, videorate would fill the time before the camera's first frame with copies of
    // it.
    g_object_set(rate, "skip-to-first", TRUE, nullptr);
    // An appsink emits new-sample only when emit-signals is on; it is off by default.
    g_object_set(sink, "sync", TRUE, "emit-signals", TRUE, nullptr);
    mNewSampleHandler = g_signal_connect(sink, "new-sample", G_CALLBACK(onNewSample), this);
    mCapturePipeline.reset(gst_pipeline_new(nullptr));
    mAppSink = sink;
    // From here the bin owns the elements, so a failed link is cleaned up by dropping the
    // pipeline, not by release().
    gst_bin_add_many(GST_BIN(mCapturePipeline.get()), capture, filter, queue, rate, sink, nullptr);
    if (!gst_element_link_many(capture, filter, queue, rate, sink, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link capture elements");
        tearDownCapturePipeline();
        return false;
    }
    return true;
}

bool AppVideoCaptureSource::createAppSource()
{
    mSourceElement = GraphHelper::addElementToPipeline(mPipeline, "appsrc", nullptr);
    if (!mSourceElement) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create appsrc");
        return false;
    }
    // The capture pipeline has a running time of its own, so the appsrc stamps the frames with the
    // time of the graph they enter.
    g_object_set(mSourceElement, "do-timestamp", TRUE, "is-live", TRUE, "format", GST_FORMAT_TIME,
                 nullptr);
    g_signal_connect(mSourceElement, "need-data", G_CALLBACK(onNeedData), this);
    g_signal_connect(mSourceElement, "enough-data", G_CALLBACK(onEnoughData), this);
    return true;
}

void AppVideoCaptureSource::tearDownCapturePipeline()
{
    if (!mCapturePipeline)
        return;
    // The order matters: disconnecting keeps new callbacks from starting, NULL stops the streaming
    // threads, and only then may the pipeline be dropped. mAppSink is a borrowed pointer into that
    // pipeline, so it is used before the reset and cleared after it.
    if (mAppSink && mNewSampleHandler)
        g_signal_handler_disconnect(mAppSink, mNewSampleHandler);
    gst_element_set_state(mCapturePipeline.get(), GST_STATE_NULL);
    mCapturePipeline.reset();
    mAppSink = nullptr;
    mNewSampleHandler = 0;
    mPushEnabled = false;
}

GstFlowReturn AppVideoCaptureSource::onNewSample(GstElement* sink, gpointer data)
{
    auto* source = static_cast<AppVideoCaptureSource*>(data);
    return relayUnstampedSample(sink, source->mSourceElement, source->mPushEnabled);
}

void AppVideoCaptureSource::onNeedData(GstElement*, guint, gpointer data)
{
    static_cast<AppVideoCaptureSource*>(data)->mPushEnabled = true;
}

void AppVideoCaptureSource::onEnoughData(GstElement*, gpointer data)
{
    static_cast<AppVideoCaptureSource*>(data)->mPushEnabled = false;
}

bool AppVideoCaptureSource::removeGraph(GstElement* pipeline)
{
    // Capture stops first, so that no frame is pushed into the appsrc while the base class takes
    // the graph apart.
    tearDownCapturePipeline();
    return VideoCaptureSource::removeGraph(pipeline);
}

} // namespace ZuririVEV::Source2
