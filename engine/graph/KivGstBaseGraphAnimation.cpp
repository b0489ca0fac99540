#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"

#include <QFile>

#define KIV_LOG_MODULE "BaseGraph"

// The canvas's animation element is the graph's beauty-face element (mBeautyfaceElement); the
// effects part stores what it draws.

void KivGstBaseGraph::enableAnimationEffect(bool on)
{
    KIVLOG(LOG_LEVEL_INFO, "animation effect: %d", on);
    mAnimationEnabled = on;
    if (!mRunning)
        return;
    // Turning on keeps an element already there; only turning off may take it away.
    if ((on && !mBeautyfaceElement) || (!on && mBeautyfaceElement && !needBeautyface(-1))) {
        reconnectAnimation();
        waitForElementChange();
    }
    if (on)
        updateEffectCfgFiles();
    else if (mBeautyfaceElement)
        removeAnimationEffectsFromElement();
}

void KivGstBaseGraph::removeAnimationEffectsFromElement()
{
    mEffects.removeAllFrom(mBeautyfaceElement);
}

int KivGstBaseGraph::addAnimationEffect(const QString& path)
{
    KIVLOG(LOG_LEVEL_INFO, "animation effect file: %s", path.toUtf8().constData());
    if (!QFile::exists(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "the effect file \"%s\" doesn't exist", path.toUtf8().constData());
        return -1;
    }
    if (mRunning && mAnimationEnabled && !applyEffectCfgFile(mEffects.nextId(), path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to apply the animation effect \"%s\"", path.toUtf8().constData());
        return -1;
    }
    return mEffects.add(path);
}

bool KivGstBaseGraph::removeAnimationEffect(const int& effectId)
{
    KIVLOG(LOG_LEVEL_INFO, "animation effect id: %d", effectId);
    if (!mEffects.remove(effectId)) {
        KIVLOG(LOG_LEVEL_ERROR, "the effect id %d doesn't exist", effectId);
        return false;
    }
    if (mRunning && mBeautyfaceElement)
        g_object_set(mBeautyfaceElement, "remove-effect", effectId, nullptr);
    return true;
}

void KivGstBaseGraph::updateEffectCfgFiles()
{
    mEffects.applyAll(mBeautyfaceElement);
}

bool KivGstBaseGraph::applyEffectCfgFile(const int& effectId, const QString& path)
{
    return KivGstGraphEffects::apply(mBeautyfaceElement, effectId, path);
}
