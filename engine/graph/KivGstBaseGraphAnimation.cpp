#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"

#define KIV_LOG_MODULE "BaseGraph"

// The canvas's animation element is the graph's beauty-face element (mBeautyfaceElement); the
// effects part stores what it draws and turns it on and off.

void KivGstBaseGraph::enableAnimationEffect(bool on)
{
    mAnimationEnabled = on;
    mEffects.enableAnimation(on, {mRunning, [this] { return mBeautyfaceElement; },
                                  [this] { return needBeautyface(-1); }, [this] { reconnectAnimation(); },
                                  mElementChanges});
}

int KivGstBaseGraph::addAnimationEffect(const QString& path)
{
    return mEffects.addAnimation(path, mRunning && mAnimationEnabled, mBeautyfaceElement);
}

bool KivGstBaseGraph::removeAnimationEffect(const int& effectId)
{
    return mEffects.removeAnimation(effectId, mRunning ? mBeautyfaceElement : nullptr);
}

void KivGstBaseGraph::updateEffectCfgFiles()
{
    mEffects.applyAll(mBeautyfaceElement);
}

bool KivGstBaseGraph::applyEffectCfgFile(const int& effectId, const QString& path)
{
    return KivGstGraphEffects::apply(mBeautyfaceElement, effectId, path);
}
