#include "graph/KivGstBaseGraph.h"

// Films and network streams save their last decoded frame themselves, at once; the canvas's
// snapshot is reported by the snapshots part when its frame is saved.
bool KivGstBaseGraph::takeSnapshot(int sourceId, IMAGE_FORMAT format, QString path)
{
    Source* media = sourceId == -1 ? nullptr : mSources.find(sourceId, SOURCE_TYPE_FILM | SOURCE_TYPE_NETWORK, false);
    if (!mSnapshots.take(sourceId, media, format, path, mPreview.frameCountPad(), mVideoOutput))
        return false;
    if (sourceId != -1)
        Q_EMIT takeSnapshotStatus(SNAPSHOT_STATUS_SUCCESS, sourceId);
    return true;
}
