/*
 * Takes one snapshot at a time by catching a buffer on a pad and saving it as an image on the main
 * loop. A request installs a pad probe and a timer; the probe stores the frame as a sample and
 * queues an idle step, which saves it, clears the request and reports the outcome. The timer ends
 * a request that has no frame yet. Vulkan frames first pass through a small temporary pipeline
 * that yields RGB in system memory. Main-loop steps reach the part through a shared guard, so they
 * may run after it is destroyed.
 */
#include "graph/parts/outputs/KivGstGraphSnapshots.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/helpers/ImageHelper.h"
#include "core/logging/KivGstLog.h"
#include "source/media/DecodedMediaSource.h"

#include <QMutexLocker>
#include <QReadWriteLock>

#define KIV_LOG_MODULE "BaseGraph"

namespace {

// The longest the main loop waits for a Vulkan frame to come back into system memory.
constexpr GstClockTime kVulkanDownloadLimit = 5 * GST_SECOND;

// Works on the caps' text: "video/x-raw(memory:GLMemory), format=RGBA" becomes "video/x-raw,
// format=RGBA". The buffer itself is untouched; only its description changes.
KivGst::Handle<GstCaps> withoutGlMemory(GstCaps* caps)
{
    KivGst::Handle<gchar> text(gst_caps_to_string(caps));
    QString capsText = QString::fromUtf8(text.get());
    capsText.remove(QStringLiteral("(memory:GLMemory)"));
    return KivGst::adopt(gst_caps_from_string(capsText.toUtf8().constData()));
}

} // namespace

// Lets main-loop steps that outlive the part find out that it is gone.
struct KivGstGraphSnapshots::Guard {
    QReadWriteLock lock;
    // Read and cleared under the lock; null once the part has detached.
    KivGstGraphSnapshots* part = nullptr;
};

// One request as the main loop's callbacks see it.
struct KivGstGraphSnapshots::Job {
    // Shared ownership keeps the guard and its lock valid for a job that outlives the part.
    std::shared_ptr<Guard> guard;
    // Tells a request's timer apart from those of later requests.
    quint64 serial = 0;
};

KivGstGraphSnapshots::KivGstGraphSnapshots(Report report)
    : mGuard(std::make_shared<Guard>()), mReport(std::move(report))
{
    mGuard->part = this;
}

KivGstGraphSnapshots::~KivGstGraphSnapshots()
{
    // Detaching comes first: it waits for a main-loop step in progress and turns later ones away,
    // so none can meet a half-destroyed part while the request is released.
    detach();
    release();
}

void KivGstGraphSnapshots::detach()
{
    QWriteLocker locker(&mGuard->lock);
    mGuard->part = nullptr;
}

bool KivGstGraphSnapshots::request(GstPad* pad, IMAGE_FORMAT format, const QString& path,
                                   VIDEO_OUTPUT output)
{
    // Held until the probe id is stored: a frame that arrives at once waits in onFrame, which
    // would otherwise clear the id before it is written here.
    QMutexLocker locker(&mLock);
    if (mPending) {
        KIVLOG(LOG_LEVEL_ERROR, "snapshot is ongoing, try it later");
        return false;
    }
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "no video output to take a snapshot of");
        return false;
    }
    mPending = true;
    mCaptured = false;
    mFormat = format;
    mPath = path;
    mOutput = output;
    // Kept so that releaseLocked can take the probe off the same pad.
    mPad = KivGst::share(pad);
    mProbeId = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, probeCb, this, nullptr);
    // The timer is not cancelled when the request ends; the serial makes a late one harmless. If
    // request 1 is saved after one second and request 2 is running when the first timer fires,
    // serial 1 no longer matches 2 and nothing happens.
    g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(mTimeoutMs), timeoutCb,
                       new Job{mGuard, ++mSerial}, [](gpointer job) { delete static_cast<Job*>(job); });
    return true;
}

GstPadProbeReturn KivGstGraphSnapshots::probeCb(GstPad* pad, GstPadProbeInfo* info, gpointer part)
{
    return static_cast<KivGstGraphSnapshots*>(part)->onFrame(pad, info);
}

GstPadProbeReturn KivGstGraphSnapshots::onFrame(GstPad* pad, GstPadProbeInfo* info)
{
    QMutexLocker locker(&mLock);
    if (!mPending || mCaptured)
        return GST_PAD_PROBE_REMOVE;
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    KivGst::Handle<GstCaps> caps(gst_pad_get_current_caps(pad));
    if (caps && mOutput == VIDEO_OUTPUT_OPENGL)
        caps = withoutGlMemory(caps.get());
    // The sample holds a reference to the buffer, so the frame outlives this callback. A missing
    // buffer or missing caps leaves it null, which ends the request as failed.
    mSample.reset(buffer && caps ? gst_sample_new(buffer, caps.get(), nullptr, nullptr) : nullptr);
    // Returning GST_PAD_PROBE_REMOVE takes the probe off, so its id must not be used for a second
    // removal.
    mProbeId = 0;
    if (!mSample) {
        mPending = false;
        mReport(SNAPSHOT_STATUS_FAILURE);
        return GST_PAD_PROBE_REMOVE;
    }
    // From here the timeout leaves the request alone, while mPending still refuses new ones until
    // the save has finished.
    mCaptured = true;
    // Saving is left to the main loop so that encoding and writing the image do not hold up the
    // streaming thread.
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, idleCb, new Job{mGuard, mSerial},
                    [](gpointer job) { delete static_cast<Job*>(job); });
    return GST_PAD_PROBE_REMOVE;
}

gboolean KivGstGraphSnapshots::idleCb(gpointer data)
{
    auto* job = static_cast<Job*>(data);
    // Held for the whole step, so detach cannot return while the part is still in use here.
    QReadLocker alive(&job->guard->lock);
    if (job->guard->part)
        job->guard->part->saveAndReport();
    return G_SOURCE_REMOVE;
}

// A frame that never came: the request is given up so that the next one is accepted.
gboolean KivGstGraphSnapshots::timeoutCb(gpointer data)
{
    auto* job = static_cast<Job*>(data);
    QReadLocker alive(&job->guard->lock);
    if (job->guard->part)
        job->guard->part->onTimeout(job->serial);
    return G_SOURCE_REMOVE;
}

void KivGstGraphSnapshots::onTimeout(quint64 serial)
{
    QMutexLocker locker(&mLock);
    if (!mPending || mCaptured || mSerial != serial)
        return;
    KIVLOG(LOG_LEVEL_ERROR, "no frame arrived for the snapshot within %d ms", mTimeoutMs);
    // The variant without locking is needed, as mLock is already held and is not recursive.
    releaseLocked();
    mReport(SNAPSHOT_STATUS_FAILURE);
}

void KivGstGraphSnapshots::saveAndReport()
{
    finish(saveSample());
}

// On the main loop, once the frame is captured; no other step touches the sample meanwhile.
bool KivGstGraphSnapshots::saveSample()
{
    if (!mSample) {
        KIVLOG(LOG_LEVEL_ERROR, "snapshot sample is null");
        return false;
    }
    if (mOutput != VIDEO_OUTPUT_VULKAN) {
        const VIDEO_FORMAT format = GraphHelper::getPadVideoFormat(gst_sample_get_caps(mSample.get()));
        if (!ImageHelper::saveRawSampleToImage(format, mSample.get(), mFormat, mPath)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to save image");
            return false;
        }
        return true;
    }
    // The part's address in the name keeps the pipelines of different parts apart.
    const QByteArray name = QByteArray::number(reinterpret_cast<quintptr>(this)) + "Graph";
    KivGst::Handle<GstSample> rgb = downloadVulkanSample(mSample.get(), name);
    if (!rgb) {
        KIVLOG(LOG_LEVEL_ERROR, "rgb sample is null");
        return false;
    }
    const QSize size = GraphHelper::getCapsResolution(gst_sample_get_caps(rgb.get()));
    ImageHelper::KivGstMapInfo mapping;
    bool saved = false;
    if (ImageHelper::getBufferMapInfo(rgb.get(), mapping)) {
        saved = ImageHelper::saveRgbToImage(mapping.map.data, size, false, mFormat, mPath);
        if (!saved)
            KIVLOG(LOG_LEVEL_ERROR, "failed to save image");
        // The mapping is given back whether or not the image was saved.
        ImageHelper::releaseBufferMapInfo(mapping);
    }
    return saved;
}

void KivGstGraphSnapshots::finish(bool saved)
{
    // The request is cleared before the report, so the receiver can already make the next request
    // from its callback.
    release();
    mReport(saved ? SNAPSHOT_STATUS_SUCCESS : SNAPSHOT_STATUS_FAILURE);
}

void KivGstGraphSnapshots::release()
{
    QMutexLocker locker(&mLock);
    releaseLocked();
}

void KivGstGraphSnapshots::releaseLocked()
{
    // After a capture the id is 0 and there is no probe left to remove; a repeated release is
    // likewise harmless.
    if (mPad && mProbeId)
        gst_pad_remove_probe(mPad.get(), mProbeId);
    mPad.reset();
    mProbeId = 0;
    mSample.reset();
    mPending = false;
    mCaptured = false;
}

namespace {
// Pushes the one frame through the conversion pipeline and pulls the converted one.
KivGst::Handle<GstSample> convertOneFrame(GstElement* source, GstElement* sink, GstElement* pipeline,
                                          GstSample* sample)
{
    g_object_set(source, "emit-signals", TRUE, nullptr);
    g_object_set(sink, "emit-signals", TRUE, nullptr);
    GstFlowReturn flow = GST_FLOW_OK;
    // The action signal leaves the caller's buffer reference alone, so the sample still owns its
    // frame.
    g_signal_emit_by_name(source, "push-buffer", gst_sample_get_buffer(sample), &flow);
    KivGst::Handle<GstBus> bus(gst_element_get_bus(pipeline));
    // Bounded: this runs on the main loop, which must not hang on a frame that never converts.
    KivGst::Handle<GstMessage> message(gst_bus_timed_pop_filtered(
        bus.get(), kVulkanDownloadLimit, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE)));
    GstSample* result = nullptr;
    // ASYNC_DONE means the pipeline has prerolled: the converted frame is waiting in the sink and
    // the pull returns at once. On an error or a timeout the result stays null.
    if (message && GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ASYNC_DONE)
        g_signal_emit_by_name(sink, "pull-preroll", &result);
    else if (message && GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR)
        KIVLOG(LOG_LEVEL_ERROR, "failed to convert frame");
    else
        KIVLOG(LOG_LEVEL_ERROR, "no converted frame within %d ms",
               static_cast<int>(kVulkanDownloadLimit / GST_MSECOND));
    return KivGst::adopt(result);
}
} // namespace

KivGst::Handle<GstSample> KivGstGraphSnapshots::downloadVulkanSample(GstSample* sample,
                                                                     const QByteArray& name)
{
    KivGst::Handle<gchar> capsText(gst_caps_to_string(gst_sample_get_caps(sample)));
    QList<ElementDescriptor> list;
    list.append(ElementDescriptor(QStringLiteral("appsrc")));
    // The source must announce the frame's exact caps, Vulkan memory included, for the download
    // element to accept it.
    list.last().addProperty(QStringLiteral("caps"), capsText.get());
    list.append(ElementDescriptor(QStringLiteral("vulkandownload")));
    list.append(ElementDescriptor(QStringLiteral("videoconvert")));
    list.append(ElementDescriptor(QStringLiteral("appsink")));
    list.last().addProperty(QStringLiteral("caps"), "video/x-raw,format=RGB");
    GstElement* created = nullptr;
    if (!GraphHelper::createTransformPipeline(&created, list, name.constData()))
        return nullptr;
    KivGst::Handle<GstElement> pipeline(created);
    KivGst::Handle<GstSample> result;
    // PAUSED is enough, since the sink prerolls on the single frame and nothing has to play.
    if (gst_element_set_state(pipeline.get(), GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE)
        result = convertOneFrame(list.first().getElement(), list.last().getElement(), pipeline.get(), sample);
    // GStreamer requires an element to be in NULL before its last reference goes. The pulled
    // sample has its own reference and survives the pipeline.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    return result;
}

bool KivGstGraphSnapshots::take(int sourceId, Source* source, IMAGE_FORMAT format, const QString& path,
                                GstPad* framePad, VIDEO_OUTPUT output)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, format: %d, path: %s", sourceId, format, qUtf8Printable(path));
    if (format != IMAGE_FORMAT_JPEG && format != IMAGE_FORMAT_PNG) {
        KIVLOG(LOG_LEVEL_ERROR, "image format not supported");
        return false;
    }
    // True here means only that the request was accepted; the outcome follows through mReport.
    if (sourceId == -1)
        return request(framePad, format, path, output);
    // A null source and one of another type both give null here and are refused alike.
    auto* media = dynamic_cast<DecodedMediaSource*>(source);
    if (!media) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
        return false;
    }
    if (!media->takeSnapshot(format, path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to take snapshot");
        return false;
    }
    return true;
}
