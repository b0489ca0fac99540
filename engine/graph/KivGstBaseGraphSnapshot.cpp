#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "source/media/DecodedMediaSource.h"

#define KIV_LOG_MODULE "BaseGraph"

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
    return mSnapshots.request(mPreview.frameCountPad(), format, path, mVideoOutput);
}

GstPadProbeReturn KivGstBaseGraph::snapshotProbeCallback(GstPad* pad, GstPadProbeInfo* info,
                                                         gpointer graph)
{
    return static_cast<KivGstBaseGraph*>(graph)->mSnapshots.onFrame(pad, info);
}

int KivGstBaseGraph::takeSnapshotCb(void* graph)
{
    static_cast<KivGstBaseGraph*>(graph)->mSnapshots.saveAndReport();
    return 0;
}

GstSample* KivGstBaseGraph::downloadVulkanSampleToRgbSample(GstSample* sample)
{
    const QByteArray name = QByteArray::number(reinterpret_cast<quintptr>(this)) + "Graph";
    return KivGstGraphSnapshots::downloadVulkanSample(sample, name).release();
}
