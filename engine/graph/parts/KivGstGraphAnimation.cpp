/*
 * Switches the animation effects of a graph on and off and keeps their list in step with the
 * element that draws them. The list outlives the element: effects added while nothing draws are
 * only recorded, and enabling hands the whole list to the element. The element itself comes and
 * goes through the stage's reconnect.
 */
#include "graph/parts/KivGstGraphEffects.h"

#include "core/logging/KivGstLog.h"
#include "graph/parts/KivGstGraphElementChanges.h"

#include <QFile>

#define KIV_LOG_MODULE "BaseGraph"

void KivGstGraphEffects::enableAnimation(bool on, const AnimationStage& stage)
{
    mAnimationEnabled = on;
    KIVLOG(LOG_LEVEL_INFO, "animation effect: %d", on);
    if (!stage.running)
        return;
    // Turning on keeps an element already there; only turning off may take it away.
    GstElement* element = mAnimationElement;
    // Reconnects only where the element has to appear or may go: on with an element present skips
    // straight to applying, and off without one has nothing to do.
    if ((on && !element) || (!on && element && !stage.elementStillNeeded())) {
        stage.reconnect();
        stage.changes.waitForIdle();
    }
    // The member is read afresh, since the reconnect may have changed it and the copy above may be
    // stale.
    if (on)
        applyAll(mAnimationElement);
    else if (GstElement* remaining = mAnimationElement)
        removeAllFrom(remaining);
}

int KivGstGraphEffects::addAnimation(const QString& path, bool running)
{
    const bool drawing = running && mAnimationEnabled;
    GstElement* element = mAnimationElement;
    KIVLOG(LOG_LEVEL_INFO, "animation effect file: %s", path.toUtf8().constData());
    if (!QFile::exists(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "the effect file \"%s\" doesn't exist", path.toUtf8().constData());
        return -1;
    }
    // Applied before it is listed, so a file the element refuses leaves no entry behind.
    if (drawing && !apply(element, nextId(), path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to apply the animation effect \"%s\"", path.toUtf8().constData());
        return -1;
    }
    return add(path);
}

bool KivGstGraphEffects::removeAnimation(int effectId, bool running)
{
    GstElement* liveElement = running ? mAnimationElement : nullptr;
    KIVLOG(LOG_LEVEL_INFO, "animation effect id: %d", effectId);
    // The list decides first: an unknown id never reaches the element.
    if (!remove(effectId)) {
        KIVLOG(LOG_LEVEL_ERROR, "the effect id %d doesn't exist", effectId);
        return false;
    }
    if (liveElement)
        g_object_set(liveElement, "remove-effect", effectId, nullptr);
    return true;
}

void KivGstGraphEffects::releaseAnimationElement(GstElement* element)
{
    // A handler id means something only together with the element it was connected on, so another
    // element is left alone.
    if (mCompleteHandlerId != 0 && element && element == mAnimationElement)
        g_signal_handler_disconnect(element, mCompleteHandlerId);
    mCompleteHandlerId = 0;
    mAnimationElement = nullptr;
}
