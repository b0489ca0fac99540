#include "graph/parts/KivGstGraphEffects.h"

#include "core/logging/KivGstLog.h"
#include "core/handles/KivPermit.h"
#include "graph/parts/KivGstGraphElementChanges.h"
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
bool KivGstGraphEffects::isFreezable(Source* source, int sourceId)
{
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "Source ID [%d] not found", sourceId);
        return false;
    }
    if (source->getType() != SOURCE_TYPE_VIDEO_CAPTURE) {
        KIVLOG(LOG_LEVEL_ERROR, "Only support on video capture source");
        return false;
    }
    return true;
}

bool KivGstGraphEffects::freeze(Source* source, int sourceId, bool on, bool live,
                                KivGstGraphElementChanges& changes, GstElement* pipeline)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d], freeze [%s]", sourceId, on ? "yes" : "no");
    if (!isFreezable(source, sourceId))
        return false;
    if (source->isEnableFreeze() == on)
        return true;
    source->enableFreeze(on);
    if (live) {
        reconnectFreeze(source, changes, pipeline);
        // Returns once the change in the pipeline has completed.
        changes.waitForIdle();
    }
    return true;
}

bool KivGstGraphEffects::freezeStatus(Source* source, int sourceId, bool& on)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    if (!isFreezable(source, sourceId))
        return false;
    on = source->isEnableFreeze();
    KIVLOG(LOG_LEVEL_DEBUG, "Feature freeze is %s of source %d.", on ? "enabled" : "disabled", sourceId);
    return true;
}

// Inserts the frame freezer behind the source's decoded output, or takes it out again; the
// element-change turn is held until the completion.
void KivGstGraphEffects::reconnectFreeze(Source* source, KivGstGraphElementChanges& changes,
                                         GstElement* pipeline)
{
    auto* request = new FreezeRequest{source, changes.takeTurn()};
    if (GstElement* existing = source->getFreezeElement()) {
        source->setFreezeElement(nullptr);
        changes.replace(KivElementChangeTurn(), existing, nullptr, pipeline, freezeChanged, request);
        return;
    }
    GstElement* freezer = gst_element_factory_make("kivimagefreeze", nullptr);
    if (!freezer) {
        freezeChanged(false, request);
        return;
    }
    source->setFreezeElement(freezer);
    changes.insert(KivElementChangeTurn(), source->getDecodeOutputElement(), freezer, pipeline,
                   freezeChanged, request);
}

void KivGstGraphEffects::freezeChanged(bool done, void* data)
{
    auto* request = static_cast<FreezeRequest*>(data);
    if (!done)
        KIVLOG(LOG_LEVEL_ERROR, "Failed to %s freeze.", request->source->isEnableFreeze() ? "add" : "remove");
    delete request;
}
