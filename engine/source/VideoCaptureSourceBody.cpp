/*
 * Takes frames at intervals from the src pad of one element, runs a human detector on them and
 * reports the bodies found as rectangles in a signal. A pad probe puts at most one sample into
 * mBodySample, guarded by mBodyFrameLock; a worker thread moves it out, converts it if needed,
 * maps it and calls the detector. The streaming thread therefore never waits for detection.
 * Stopping depends on order: the flag is cleared, the probe removed, the worker ended, the
 * leftover sample dropped, and last the detector shut down.
 */
#include "source/VideoCaptureSource.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "platform/KivAiDetectors.h"

#include <QDateTime>
#include <QThread>

#include <cmath>

#define KIV_LOG_MODULE "VideoCaptureSource"

namespace {

constexpr float kHumanDetectThreshold = 0.57f;
// The nap between looks at an empty slot; it keeps the worker from spinning.
constexpr int kIdleSleepMs = 10;
// A frame that does not come out converted by then is dropped, so that disabling never hangs.
constexpr GstClockTime kConvertTimeout = 5 * GST_SECOND;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Keeps the first three bytes of every four-byte pixel.
QByteArray packRgb(const guint8* data, int width, int height)
{
    // Widening before multiplying keeps the size out of int arithmetic. Two pixels take 8 bytes in
    // and 6 out: output bytes 3 to 5 come from input bytes 4 to 6, and input bytes 3 and 7 are
    // dropped.
    QByteArray packed(qsizetype(width) * height * 3, Qt::Uninitialized);
    auto* out = reinterpret_cast<guint8*>(packed.data());
    for (qsizetype pixel = 0; pixel < qsizetype(width) * height; ++pixel) {
        out[3 * pixel] = data[4 * pixel];
        out[3 * pixel + 1] = data[4 * pixel + 1];
        out[3 * pixel + 2] = data[4 * pixel + 2];
    }
    return packed;
}

} // namespace

QRect VideoCaptureSource::bodyRect(const float box[4])
{
    // The box holds left, top, right and bottom. Width and height are truncated after subtracting:
    // {10.9, 20.2, 50.1, 80.0} gives left 10, top 20, width 39 (from 39.2) and height 59 (from
    // 59.8), whereas subtracting truncated edges would give a width of 40.
    return QRect(int(std::trunc(box[0])), int(std::trunc(box[1])), int(std::trunc(box[2] - box[0])),
                 int(std::trunc(box[3] - box[1])));
}

bool VideoCaptureSource::enableBodyDetect(bool enable, int intervalMs)
{
    if (!mBodyDetectElement) {
        KIVLOG(LOG_LEVEL_ERROR, "no element to take frames from for body detection");
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mBodyFrameLock);
        mBodyDetectInterval = intervalMs;
    }
    // The worker loops on this flag. It has to be true before the thread starts, or the loop would
    // end at once, and false before disableBodyDetect waits for the thread, or that wait would not
    // end.
    mBodyDetectOn = enable;
    if (!enable) {
        disableBodyDetect();
        return true;
    }
    if (mResourceFolder.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "no model folder for body detection");
        return false;
    }
    // Zero is the one result taken as success; on any other the probe and worker are not set up.
    if (kivHumanDectInit(1, mResourceFolder.toUtf8().constData(), kHumanDetectThreshold) != 0) {
        KIVLOG(LOG_LEVEL_ERROR, "body detection cannot start without its detector");
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mBodyFrameLock);
        // Counting starts now, so with an interval of 1000 ms the first frame is taken a second
        // after enabling, not at once.
        mBodyCaptureTime = nowMs();
    }
    // A second enable keeps the probe it finds.
    if (!mBodyDetectPad) {
        mBodyDetectPad.reset(gst_element_get_static_pad(mBodyDetectElement, "src"));
        if (mBodyDetectPad)
            mBodyDetectProbeId = gst_pad_add_probe(mBodyDetectPad.get(), GST_PAD_PROBE_TYPE_BUFFER,
                                                   videoFrameCbForBodyDetect, this, nullptr);
    }
    // The name goes to the conversion pipeline that downloadVulkanSampleForBodyDetect builds.
    if (KivGst::Handle<GstObject> parent = KivGst::adopt(gst_object_get_parent(GST_OBJECT(mBodyDetectElement))))
        mBodyDetectPipelineName = QString::fromUtf8(GST_OBJECT_NAME(parent.get()));
    if (!mBodyDetectThread) {
        mBodyDetectThread = std::make_unique<KivThread>();
        mBodyDetectThread->startThread(0, onBodyDetectionThread, this);
    }
    return true;
}

void VideoCaptureSource::removeBodyDetectProbe()
{
    if (!mBodyDetectPad)
        return;
    // An id of 0 means that adding the probe failed, so there is nothing to remove.
    if (mBodyDetectProbeId)
        gst_pad_remove_probe(mBodyDetectPad.get(), mBodyDetectProbeId);
    mBodyDetectProbeId = 0;
    mBodyDetectPad.reset();
}

// The worker's loop ends because the flag is clear; deleting it waits for that.
void VideoCaptureSource::disableBodyDetect()
{
    // The probe goes first so that frames stop coming in. The worker has to be gone before
    // kivHumanDectUnInit because it calls the detector; if it is waiting for a conversion, this
    // can take as long as kConvertTimeout.
    removeBodyDetectProbe();
    mBodyDetectThread.reset();
    {
        std::lock_guard<std::mutex> lock(mBodyFrameLock);
        mBodySample.reset();
    }
    kivHumanDectUnInit();
}

bool VideoCaptureSource::getBodyDetectStatus(bool& enabled, int& intervalMs)
{
    if (!mBodyDetectElement)
        return false;
    enabled = mBodyDetectOn;
    intervalMs = mBodyDetectInterval;
    return true;
}

// Keeps at most one frame for the worker, and only once the interval has passed.
GstPadProbeReturn VideoCaptureSource::videoFrameCbForBodyDetect(GstPad* pad, GstPadProbeInfo* info,
                                                                gpointer data)
{
    auto* source = static_cast<VideoCaptureSource*>(data);
    std::lock_guard<std::mutex> lock(source->mBodyFrameLock);
    const qint64 now = nowMs();
    // With an interval of 200 and the last frame taken at 1000, one at 1150 passes by and one at
    // 1200 is taken, provided the worker has emptied the slot.
    if (source->mBodySample || now - source->mBodyCaptureTime < source->mBodyDetectInterval)
        return GST_PAD_PROBE_OK;
    // Set before the caps are checked, so a frame without caps uses up the interval as well.
    source->mBodyCaptureTime = now;
    KivGst::Handle<GstCaps> caps = KivGst::adopt(gst_pad_get_current_caps(pad));
    if (!caps)
        return GST_PAD_PROBE_OK;
    // The sample holds references to the buffer and caps, which keeps the frame alive after the
    // probe returns without copying its pixels.
    source->mBodySample.reset(gst_sample_new(GST_PAD_PROBE_INFO_BUFFER(info), caps.get(), nullptr, nullptr));
    return GST_PAD_PROBE_OK;
}

int VideoCaptureSource::onBodyDetectionThread(void* data)
{
    auto* source = static_cast<VideoCaptureSource*>(data);
    while (source->mBodyDetectOn)
        source->detectPendingSample();
    return 0;
}

void VideoCaptureSource::detectPendingSample()
{
    KivGst::Handle<GstSample> sample;
    {
        std::lock_guard<std::mutex> lock(mBodyFrameLock);
        // The lock covers just this move, so the probe can store the next frame while this one is
        // being detected.
        sample = std::move(mBodySample);
    }
    if (sample && mBodyDetectConvert)
        sample = KivGst::adopt(downloadVulkanSampleForBodyDetect(sample.get()));
    // Reached both when no frame is waiting and when the conversion failed; a failed frame is not
    // tried again.
    if (!sample) {
        QThread::msleep(kIdleSleepMs);
        return;
    }
    GstBuffer* buffer = gst_sample_get_buffer(sample.get());
    GstMapInfo map;
    if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ))
        return;
    QSize size;
    {
        QMutexLocker lock(&mOverlayLock);
        size = mSourceInfo.getSize();
    }
    const int width = size.width();
    const int height = size.height();
    // For 640 by 480 the check below asks for 1,228,800 bytes at four per pixel, or 921,600 at
    // three.
    const int pixelBytes = mBodyDetectFormat == VIDEO_FORMAT_RGB ? 4 : 3;
    // A frame smaller than the source's size is skipped rather than read past its end.
    if (width > 0 && height > 0 && map.size >= gsize(width) * height * pixelBytes) {
        if (mBodyDetectFormat == VIDEO_FORMAT_RGB) {
            QByteArray packed = packRgb(map.data, width, height);
            startBodyDetection(reinterpret_cast<unsigned char*>(packed.data()), width, height);
        } else {
            startBodyDetection(map.data, width, height);
        }
    }
    // The three-byte branch gives the detector the mapped memory itself, so the unmap has to
    // follow detection.
    gst_buffer_unmap(buffer, &map);
}

bool VideoCaptureSource::startBodyDetection(unsigned char* data, int width, int height)
{
    if (!data)
        return false;
    int colorOrder = 0;
    if (mBodyDetectFormat == VIDEO_FORMAT_BGR)
        colorOrder = 1;
    else if (mBodyDetectFormat != VIDEO_FORMAT_RGB)
        return false;
    int orientation = 0;
    {
        QMutexLocker lock(&mOverlayLock);
        // Read under the lock into a local, so the lock is not held during the slow detector call.
        orientation = getFlipModeValue(mOverlayParam);
    }
    int count = 0;
    float* boxes = nullptr;
    void* handle = nullptr;
    kivHumanDetect(data, width, height, &count, &boxes, &handle, colorOrder, orientation);
    QList<QRect> bodies;
    // Each body takes four floats, so the third one starts at boxes + 8. The rectangles are
    // copies, which is why the boxes can be freed below.
    for (int body = 0; boxes && body < count; ++body)
        bodies.append(bodyRect(boxes + 4 * body));
    // Sent from the worker thread, and with an empty list when no body was found.
    Q_EMIT takeBodyDetection(getId(), bodies);
    kivFreeHumanDetectData(boxes, handle);
    return true;
}

// A short-lived pipeline that brings one frame into system memory as packed BGR.
GstSample* VideoCaptureSource::downloadVulkanSampleForBodyDetect(GstSample* sample)
{
    GstCaps* caps = gst_sample_get_caps(sample);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (!caps || !buffer)
        return nullptr;
    KivGst::Handle<gchar> capsText = KivGst::adopt(gst_caps_to_string(caps));
    QList<ElementDescriptor> list;
    ElementDescriptor appsrc("appsrc");
    appsrc.addProperty("caps", static_cast<const char*>(capsText.get()));
    list << appsrc;
    // Frames already in system memory skip the download step and go straight to videoconvert.
    if (!mBodyDetectInSystemMemory)
        list << ElementDescriptor("vulkandownload");
    list << ElementDescriptor("videoconvert");
    ElementDescriptor appsink("appsink");
    appsink.addProperty("caps", "video/x-raw,format=BGR");
    list << appsink;
    GstElement* pipeline = nullptr;
    const QByteArray name = mBodyDetectPipelineName.toUtf8();
    if (!GraphHelper::createTransformPipeline(&pipeline, list, name.isEmpty() ? nullptr : name.constData()))
        return nullptr;
    // From here the handle releases the pipeline on every return.
    KivGst::Handle<GstElement> owned = KivGst::adopt(pipeline);
    GstSample* result = nullptr;
    // PAUSED is enough: appsink prerolls on the single frame, and playback is not needed.
    if (gst_element_set_state(pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE)
        result = pullConvertedFrame(pipeline, list.first().getElement(), list.last().getElement(), buffer);
    // An element has to be in the NULL state before its last reference goes. The pulled sample has
    // its own reference and outlives the pipeline.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    return result;
}

GstSample* VideoCaptureSource::pullConvertedFrame(GstElement* pipeline, GstElement* appsrc,
                                                  GstElement* appsink, GstBuffer* buffer)
{
    g_object_set(appsrc, "emit-signals", TRUE, nullptr);
    g_object_set(appsink, "emit-signals", TRUE, nullptr);
    GstFlowReturn flow = GST_FLOW_OK;
    g_signal_emit_by_name(appsrc, "push-buffer", buffer, &flow);
    KivGst::Handle<GstBus> bus = KivGst::adopt(gst_element_get_bus(pipeline));
    // ASYNC_DONE says that the frame has reached appsink. A timeout gives a null message and is
    // treated like an error, so pull-preroll is not called when it could block.
    KivGst::Handle<GstMessage> message = KivGst::adopt(gst_bus_timed_pop_filtered(
        bus.get(), kConvertTimeout, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE)));
    GstSample* result = nullptr;
    if (!message || GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR)
        KIVLOG(LOG_LEVEL_ERROR, "failed to convert frame");
    else
        g_signal_emit_by_name(appsink, "pull-preroll", &result);
    // Null after an error or timeout; otherwise the caller owns the sample, and
    // detectPendingSample adopts it.
    return result;
}
