#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "effects/StickerEffectCfgParser.h"
#include "effects/StickerEffectParam.h"

#include <QFile>

#define KIV_LOG_MODULE "BaseGraph"

// The canvas's animation element is the graph's beauty-face element (mBeautyfaceElement).

void KivGstBaseGraph::enableAnimationEffect(bool on)
{
    KIVLOG(LOG_LEVEL_INFO, "animation effect: %d", on);
    mAnimationEnabled = on;
    if (!mRunning)
        return;
    if ((on && !mBeautyfaceElement) || (mBeautyfaceElement && !needBeautyface(-1))) {
        reconnectAnimation();
        waitForElementChange();
    }
    if (on)
        updateEffectCfgFiles();
    else if (mBeautyfaceElement)
        removeAnimationEffectsFromElement();
}

// The element stops drawing the stored effects; they stay stored for the next switch-on.
void KivGstBaseGraph::removeAnimationEffectsFromElement()
{
    QMutexLocker locker(&mEffectLock);
    for (const StickerEffectParam* effect : std::as_const(mAnimationEffects))
        g_object_set(mBeautyfaceElement, "remove-effect", effect->getId(), nullptr);
}

int KivGstBaseGraph::addAnimationEffect(const QString& path)
{
    KIVLOG(LOG_LEVEL_INFO, "animation effect file: %s", path.toUtf8().constData());
    if (!QFile::exists(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "the effect file \"%s\" doesn't exist", path.toUtf8().constData());
        return -1;
    }
    if (mRunning && mAnimationEnabled && !applyEffectCfgFile(mNextEffectId, path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to apply the animation effect \"%s\"", path.toUtf8().constData());
        return -1;
    }
    QMutexLocker locker(&mEffectLock);
    mAnimationEffects << new StickerEffectParam(mNextEffectId, path);
    return mNextEffectId++;
}

bool KivGstBaseGraph::removeAnimationEffect(const int& effectId)
{
    KIVLOG(LOG_LEVEL_INFO, "animation effect id: %d", effectId);
    QMutexLocker locker(&mEffectLock);
    const auto found = std::find_if(mAnimationEffects.begin(), mAnimationEffects.end(),
                                    [effectId](const StickerEffectParam* effect) {
                                        return effect->getId() == effectId;
                                    });
    if (found == mAnimationEffects.end()) {
        KIVLOG(LOG_LEVEL_ERROR, "the effect id %d doesn't exist", effectId);
        return false;
    }
    delete *found;
    mAnimationEffects.erase(found);
    if (mRunning && mBeautyfaceElement)
        g_object_set(mBeautyfaceElement, "remove-effect", effectId, nullptr);
    return true;
}

void KivGstBaseGraph::updateEffectCfgFiles()
{
    QMutexLocker locker(&mEffectLock);
    for (const StickerEffectParam* effect : std::as_const(mAnimationEffects))
        applyEffectCfgFile(effect->getId(), effect->getFile());
}

bool KivGstBaseGraph::applyEffectCfgFile(const int& effectId, const QString& path)
{
    StickerEffectCfgParser parser;
    const QList<GstStructure*>& structures = parser.getParsedGstStructure(effectId, path);
    if (structures.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create effect config");
        return false;
    }
    // Without an animation element the variant draws no effects; the file is still checked.
    if (!mBeautyfaceElement)
        return true;
    for (GstStructure* structure : structures)
        g_object_set(mBeautyfaceElement, "effect-cfg", structure, nullptr);
    return true;
}
