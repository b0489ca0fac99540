#include "core/graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"

#define KIV_LOG_MODULE "BaseGraph"

// The pipeline is gone: outputs that lived in it go with it.
void KivGstBaseGraph::deleteOutputs()
{
    {
        QMutexLocker locker(&mSnapshotLock);
        releaseSnapshot();
    }
    mImageOverlay = nullptr;
}
