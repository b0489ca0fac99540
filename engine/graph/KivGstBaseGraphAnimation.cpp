#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "BaseGraph"

// The canvas's animation element is the graph's beauty-face element, held by the effects part,
// which stores what it draws and turns it on and off.

void KivGstBaseGraph::enableAnimationEffect(bool on)
{
    mEffects.enableAnimation(on, {mRunning, [this] { return needBeautyface(-1); },
                                  [this] { reconnectAnimation(); }, mElementChanges});
}

int KivGstBaseGraph::addAnimationEffect(const QString& path)
{
    return mEffects.addAnimation(path, mRunning);
}

bool KivGstBaseGraph::removeAnimationEffect(const int& effectId)
{
    return mEffects.removeAnimation(effectId, mRunning);
}

void KivGstBaseGraph::updateEffectCfgFiles()
{
    mEffects.applyAll(mEffects.animationElement());
}

bool KivGstBaseGraph::applyEffectCfgFile(const int& effectId, const QString& path)
{
    return KivGstGraphEffects::apply(mEffects.animationElement(), effectId, path);
}
