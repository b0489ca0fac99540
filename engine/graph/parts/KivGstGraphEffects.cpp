/*
 * Stores sticker effect files under numeric ids and passes their parsed settings to an animation
 * element through its properties. The store and the element change separately: adding or removing
 * an entry here does not touch the element, and taking effects off the element leaves the entries
 * for a later applyAll.
 */
#include "graph/parts/KivGstGraphEffects.h"

#include "core/logging/KivGstLog.h"
#include "effects/StickerEffectCfgParser.h"
#include "effects/StickerEffectParam.h"

#include <QMutexLocker>

#include <algorithm>

#define KIV_LOG_MODULE "BaseGraph"

// Defined here because destroying the unique_ptr entries needs the full StickerEffectParam, which
// the header only declares.
KivGstGraphEffects::KivGstGraphEffects() = default;
KivGstGraphEffects::~KivGstGraphEffects() = default;

int KivGstGraphEffects::nextId() const
{
    // The answer can be outdated once the lock is released, if another thread adds an effect; the
    // id that add returns is the binding one.
    QMutexLocker locker(&mLock);
    return mNextId;
}

int KivGstGraphEffects::add(const QString& path)
{
    QMutexLocker locker(&mLock);
    mEffects.push_back(std::make_unique<StickerEffectParam>(mNextId, path));
    // The first effect gets 0, the next 1. Neither remove nor clear turns the counter back, so a
    // removed effect's id is not given out again.
    return mNextId++;
}

bool KivGstGraphEffects::remove(int effectId)
{
    QMutexLocker locker(&mLock);
    const auto found = std::find_if(mEffects.begin(), mEffects.end(), [effectId](const auto& effect) {
        return effect->getId() == effectId;
    });
    if (found == mEffects.end())
        return false;
    mEffects.erase(found);
    return true;
}

bool KivGstGraphEffects::contains(int effectId) const
{
    QMutexLocker locker(&mLock);
    return std::any_of(mEffects.cbegin(), mEffects.cend(),
                       [effectId](const auto& effect) { return effect->getId() == effectId; });
}

int KivGstGraphEffects::count() const
{
    QMutexLocker locker(&mLock);
    return int(mEffects.size());
}

void KivGstGraphEffects::clear()
{
    QMutexLocker locker(&mLock);
    mEffects.clear();
}

bool KivGstGraphEffects::apply(GstElement* element, int effectId, const QString& path)
{
    StickerEffectCfgParser parser;
    const QList<GstStructure*>& structures = parser.getParsedGstStructure(effectId, path);
    if (structures.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create effect config");
        return false;
    }
    // Without an animation element the variant draws no effects; the file is still checked.
    if (!element)
        return true;
    // One file can yield several structures; each is set in turn on the same property.
    for (GstStructure* structure : structures)
        g_object_set(element, "effect-cfg", structure, nullptr);
    return true;
}

void KivGstGraphEffects::applyAll(GstElement* element) const
{
    QMutexLocker locker(&mLock);
    // apply is static and takes no lock, so it can run while mLock, which is not recursive, is
    // held. A file that fails to parse is logged and the loop goes on.
    for (const auto& effect : mEffects)
        apply(element, effect->getId(), effect->getFile());
}

void KivGstGraphEffects::removeAllFrom(GstElement* element) const
{
    QMutexLocker locker(&mLock);
    for (const auto& effect : mEffects)
        g_object_set(element, "remove-effect", effect->getId(), nullptr);
}
