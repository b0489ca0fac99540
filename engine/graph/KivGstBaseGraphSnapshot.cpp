#include "graph/KivGstBaseGraph.h"

#include "core/ElementDescriptor.h"
#include "core/GraphHelper.h"
#include "core/ImageHelper.h"
#include "core/KivGstLog.h"
#include "graph/KivGstLiveElementChange.h"
#include "source/media/DecodedMediaSource.h"

#define KIV_LOG_MODULE "BaseGraph"

namespace {

// The longest the main loop waits for a Vulkan frame to come back into system memory.
constexpr GstClockTime kVulkanDownloadLimit = 5 * GST_SECOND;

// One canvas snapshot as the main loop's callbacks see it.
struct SnapshotJob {
    std::shared_ptr<KivGstGraphGuard> guard;
    quint64 serial = 0;
};

GstCaps* withoutGlMemory(GstCaps* caps)
{
    gchar* text = gst_caps_to_string(caps);
    QString capsText = QString::fromUtf8(text);
    g_free(text);
    capsText.remove(QStringLiteral("(memory:GLMemory)"));
    return gst_caps_from_string(capsText.toUtf8().constData());
}

} // namespace

// Films and network streams save their last decoded frame themselves, at once.
bool KivGstBaseGraph::takeSourceSnapshot(int sourceId, IMAGE_FORMAT format, const QString& path)
{
    Source* source = findFilmSource(sourceId, false);
    if (!source)
        source = findNetworkSource(sourceId, false);
    auto* media = dynamic_cast<DecodedMediaSource*>(source);
    if (!media) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
        return false;
    }
    if (!media->takeSnapshot(format, path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to take snapshot");
        return false;
    }
    Q_EMIT takeSnapshotStatus(SNAPSHOT_STATUS_SUCCESS, sourceId);
    return true;
}

bool KivGstBaseGraph::takeSnapshot(int sourceId, IMAGE_FORMAT format, QString path)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, format: %d, path: %s", sourceId, format,
           qUtf8Printable(path));
    if (format != IMAGE_FORMAT_JPEG && format != IMAGE_FORMAT_PNG) {
        KIVLOG(LOG_LEVEL_ERROR, "image format not supported");
        return false;
    }
    if (sourceId != -1)
        return takeSourceSnapshot(sourceId, format, path);
    QMutexLocker locker(&mSnapshotLock);
    if (mSnapshotPending) {
        KIVLOG(LOG_LEVEL_ERROR, "snapshot is ongoing, try it later");
        return false;
    }
    if (!mFrameCountPad) {
        KIVLOG(LOG_LEVEL_ERROR, "no video output to take a snapshot of");
        return false;
    }
    mSnapshotPending = true;
    mSnapshotCaptured = false;
    mSnapshotFormat = format;
    mSnapshotPath = path;
    mSnapshotPad = GST_PAD(gst_object_ref(mFrameCountPad));
    mSnapshotProbeId = gst_pad_add_probe(mSnapshotPad, GST_PAD_PROBE_TYPE_BUFFER,
                                         snapshotProbeCallback, this, nullptr);
    auto* job = new SnapshotJob{mGuard, ++mSnapshotSerial};
    g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(mSnapshotTimeoutMs), snapshotTimeoutCb,
                       job, [](gpointer data) { delete static_cast<SnapshotJob*>(data); });
    return true;
}

GstPadProbeReturn KivGstBaseGraph::snapshotProbeCallback(GstPad* pad, GstPadProbeInfo* info,
                                                         gpointer data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    QMutexLocker locker(&graph->mSnapshotLock);
    if (!graph->mSnapshotPending || graph->mSnapshotCaptured)
        return GST_PAD_PROBE_REMOVE;
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    GstCaps* caps = gst_pad_get_current_caps(pad);
    if (caps && graph->mVideoOutput == VIDEO_OUTPUT_OPENGL) {
        GstCaps* plain = withoutGlMemory(caps);
        gst_caps_unref(caps);
        caps = plain;
    }
    graph->mSnapshotSample = buffer && caps ? gst_sample_new(buffer, caps, nullptr, nullptr) : nullptr;
    if (caps)
        gst_caps_unref(caps);
    graph->mSnapshotProbeId = 0;
    if (!graph->mSnapshotSample) {
        graph->mSnapshotPending = false;
        Q_EMIT graph->takeSnapshotStatus(SNAPSHOT_STATUS_FAILURE, -1);
        return GST_PAD_PROBE_REMOVE;
    }
    graph->mSnapshotCaptured = true;
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, snapshotIdleCb,
                    new SnapshotJob{graph->mGuard, graph->mSnapshotSerial},
                    [](gpointer job) { delete static_cast<SnapshotJob*>(job); });
    return GST_PAD_PROBE_REMOVE;
}

gboolean KivGstBaseGraph::snapshotIdleCb(gpointer data)
{
    auto* job = static_cast<SnapshotJob*>(data);
    QReadLocker alive(&job->guard->lock);
    if (job->guard->graph)
        takeSnapshotCb(job->guard->graph);
    return G_SOURCE_REMOVE;
}

// A frame that never came: the request is given up so that the next one is accepted.
gboolean KivGstBaseGraph::snapshotTimeoutCb(gpointer data)
{
    auto* job = static_cast<SnapshotJob*>(data);
    QReadLocker alive(&job->guard->lock);
    KivGstBaseGraph* graph = job->guard->graph;
    if (!graph)
        return G_SOURCE_REMOVE;
    QMutexLocker locker(&graph->mSnapshotLock);
    if (!graph->mSnapshotPending || graph->mSnapshotCaptured || graph->mSnapshotSerial != job->serial)
        return G_SOURCE_REMOVE;
    KIVLOG(LOG_LEVEL_ERROR, "no frame arrived for the snapshot within %d ms", graph->mSnapshotTimeoutMs);
    graph->releaseSnapshot();
    Q_EMIT graph->takeSnapshotStatus(SNAPSHOT_STATUS_FAILURE, -1);
    return G_SOURCE_REMOVE;
}

int KivGstBaseGraph::takeSnapshotCb(void* data)
{
    auto* graph = static_cast<KivGstBaseGraph*>(data);
    graph->finishSnapshot(graph->saveSnapshotSample());
    return 0;
}

bool KivGstBaseGraph::saveSnapshotSample()
{
    if (!mSnapshotSample) {
        KIVLOG(LOG_LEVEL_ERROR, "snapshot sample is null");
        return false;
    }
    if (mVideoOutput != VIDEO_OUTPUT_VULKAN) {
        const VIDEO_FORMAT format = GraphHelper::getPadVideoFormat(gst_sample_get_caps(mSnapshotSample));
        if (!ImageHelper::saveRawSampleToImage(format, mSnapshotSample, mSnapshotFormat, mSnapshotPath)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to save image");
            return false;
        }
        return true;
    }
    GstSample* rgb = downloadVulkanSampleToRgbSample(mSnapshotSample);
    if (!rgb) {
        KIVLOG(LOG_LEVEL_ERROR, "rgb sample is null");
        return false;
    }
    const QSize size = GraphHelper::getCapsResolution(gst_sample_get_caps(rgb));
    ImageHelper::KivGstMapInfo mapping;
    bool saved = false;
    if (ImageHelper::getBufferMapInfo(rgb, mapping)) {
        saved = ImageHelper::saveRgbToImage(mapping.map.data, size, false, mSnapshotFormat, mSnapshotPath);
        if (!saved)
            KIVLOG(LOG_LEVEL_ERROR, "failed to save image");
        ImageHelper::releaseBufferMapInfo(mapping);
    }
    gst_sample_unref(rgb);
    return saved;
}

void KivGstBaseGraph::finishSnapshot(bool saved)
{
    {
        QMutexLocker locker(&mSnapshotLock);
        releaseSnapshot();
    }
    Q_EMIT takeSnapshotStatus(saved ? SNAPSHOT_STATUS_SUCCESS : SNAPSHOT_STATUS_FAILURE, -1);
}

// Under mSnapshotLock: forgets the pending request, its probe and its sample.
void KivGstBaseGraph::releaseSnapshot()
{
    if (mSnapshotPad) {
        if (mSnapshotProbeId)
            gst_pad_remove_probe(mSnapshotPad, mSnapshotProbeId);
        gst_object_unref(mSnapshotPad);
    }
    mSnapshotPad = nullptr;
    mSnapshotProbeId = 0;
    if (mSnapshotSample)
        gst_sample_unref(mSnapshotSample);
    mSnapshotSample = nullptr;
    mSnapshotPending = false;
    mSnapshotCaptured = false;
}

GstSample* KivGstBaseGraph::downloadVulkanSampleToRgbSample(GstSample* sample)
{
    gchar* capsText = gst_caps_to_string(gst_sample_get_caps(sample));
    QList<ElementDescriptor> list;
    list.append(ElementDescriptor(QStringLiteral("appsrc")));
    list.last().addProperty(QStringLiteral("caps"), capsText);
    g_free(capsText);
    list.append(ElementDescriptor(QStringLiteral("vulkandownload")));
    list.append(ElementDescriptor(QStringLiteral("videoconvert")));
    list.append(ElementDescriptor(QStringLiteral("appsink")));
    list.last().addProperty(QStringLiteral("caps"), "video/x-raw,format=RGB");
    GstElement* pipeline = nullptr;
    const QByteArray name = QByteArray::number(reinterpret_cast<quintptr>(this)) + "Graph";
    if (!GraphHelper::createTransformPipeline(&pipeline, list, name.constData()))
        return nullptr;
    GstSample* result = nullptr;
    if (gst_element_set_state(pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE) {
        GstElement* source = list.first().getElement();
        GstElement* sink = list.last().getElement();
        g_object_set(source, "emit-signals", TRUE, nullptr);
        g_object_set(sink, "emit-signals", TRUE, nullptr);
        GstFlowReturn flow = GST_FLOW_OK;
        g_signal_emit_by_name(source, "push-buffer", gst_sample_get_buffer(sample), &flow);
        GstBus* bus = gst_element_get_bus(pipeline);
        // Bounded: this runs on the main loop, which must not hang on a frame that never converts.
        GstMessage* message = gst_bus_timed_pop_filtered(
            bus, kVulkanDownloadLimit, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE));
        if (message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ASYNC_DONE)
            g_signal_emit_by_name(sink, "pull-preroll", &result);
        else if (message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
            KIVLOG(LOG_LEVEL_ERROR, "failed to convert frame");
        else
            KIVLOG(LOG_LEVEL_ERROR, "no converted frame within %d ms",
                   static_cast<int>(kVulkanDownloadLimit / GST_MSECOND));
        if (message)
            gst_message_unref(message);
        gst_object_unref(bus);
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return result;
}
