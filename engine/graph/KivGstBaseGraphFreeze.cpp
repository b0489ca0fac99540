#include "graph/KivGstBaseGraph.h"

#include "core/KivGstErrorCode.h"
#include "core/KivGstLog.h"
#include "core/KivPermit.h"
#include "source/Source.h"

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// A freeze change in the running pipeline, handed to its completion with the element-change turn.
struct FreezeRequest {
    Source* source;
    KivElementChangeTurn turn;
};
} // namespace

// Only capture images can be frozen; the answer names what was wrong.
Source* KivGstBaseGraph::freezableSource(int sourceId)
{
    Source* source = findCreatedSource(sourceId);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "Source ID [%d] not found", sourceId);
        return nullptr;
    }
    if (source->getType() != SOURCE_TYPE_VIDEO_CAPTURE) {
        KIVLOG(LOG_LEVEL_ERROR, "Only support on video capture source");
        return nullptr;
    }
    return source;
}

bool KivGstBaseGraph::freeze(int sourceId, bool on)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d], freeze [%s]", sourceId, on ? "yes" : "no");
    Source* source = freezableSource(sourceId);
    if (!source)
        return false;
    if (source->isEnableFreeze() == on)
        return true;
    source->enableFreeze(on);
    if (mRunning && getSourceFromGraph(sourceId)) {
        reconnectFreeze(source);
        // Returns once the change in the pipeline has completed.
        mElementChanges.waitForIdle();
    }
    return true;
}

bool KivGstBaseGraph::getFreezeStatus(int sourceId, bool& on)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    Source* source = freezableSource(sourceId);
    if (!source)
        return false;
    on = source->isEnableFreeze();
    KIVLOG(LOG_LEVEL_DEBUG, "Feature freeze is %s of source %d.", on ? "enabled" : "disabled", sourceId);
    return true;
}

// Inserts the frame freezer behind the source's decoded output, or takes it out again; the
// element-change lock is held until the completion.
void KivGstBaseGraph::reconnectFreeze(Source* source)
{
    auto* request = new FreezeRequest{source, mElementChanges.takeTurn()};
    if (GstElement* existing = source->getFreezeElement()) {
        source->setFreezeElement(nullptr);
        replaceElement(existing, nullptr, mPipeline, replaceFreezeCb, request);
        return;
    }
    GstElement* freezer = gst_element_factory_make("kivimagefreeze", nullptr);
    if (!freezer) {
        replaceFreezeCb(false, request);
        return;
    }
    source->setFreezeElement(freezer);
    insertElement(source->getDecodeOutputElement(), freezer, mPipeline, replaceFreezeCb, request);
}

void KivGstBaseGraph::replaceFreezeCb(bool done, void* data)
{
    auto* request = static_cast<FreezeRequest*>(data);
    if (!done)
        KIVLOG(LOG_LEVEL_ERROR, "Failed to %s freeze.", request->source->isEnableFreeze() ? "add" : "remove");
    delete request;
}

int KivGstBaseGraph::getLastError()
{
    return KivGstErrorCode::lastError;
}
