#include "graph/parts/sources/KivGstSourceTable.h"

#include "core/helpers/KindTable.h"
#include "core/logging/KivGstLog.h"
#include "source/Source.h"

#include <QMutexLocker>

#include <algorithm>

#define KIV_LOG_MODULE "BaseGraph"

namespace {

using Recipe = KivGstAttachRecipe;

// clang-format off
// In the order the graph deletes them.
const QList<KivGstSourceKind> kSourceKinds = {
    // kind, visual, pending media, outlives stop, attach recipe, rebuilt again
    {SOURCE_TYPE_FILM, true, true, false, Recipe::Decoded, false},
    {SOURCE_TYPE_NETWORK, true, true, false, Recipe::Decoded, false},
    {SOURCE_TYPE_TEXT2, true, false, false, Recipe::Common, true},
    {SOURCE_TYPE_WINDOW, true, false, false, Recipe::Window, true},
    {SOURCE_TYPE_SCREEN, true, false, false, Recipe::Window, true},
    {SOURCE_TYPE_SERVER, true, true, false, Recipe::Server, false},
    {SOURCE_TYPE_VIDEO_CAPTURE, true, false, false, Recipe::Common, true},
    {SOURCE_TYPE_AUDIO_CAPTURE, false, false, false, Recipe::Audio, false},
    {SOURCE_TYPE_IMAGE, true, false, false, Recipe::Common, true},
    {SOURCE_TYPE_TEXT, true, false, false, Recipe::Common, true},
    {SOURCE_TYPE_QWIDGET, true, false, false, Recipe::Common, true},
    {SOURCE_TYPE_VIDEO_TEST, true, false, false, Recipe::Common, true},
    {SOURCE_TYPE_AVATAR, true, false, false, Recipe::Common, false},
    {SOURCE_TYPE_WEBRTC, true, false, true, Recipe::Decoded, false},
};
// clang-format on

} // namespace

const KivGstSourceKind* KivGstSourceTable::kindOf(int kind)
{
    return KindTable::find(kSourceKinds, &KivGstSourceKind::kind, kind);
}

const QList<KivGstSourceKind>& KivGstSourceTable::kinds()
{
    return kSourceKinds;
}

int KivGstSourceTable::visualKinds()
{
    int mask = 0;
    for (const auto& row : kSourceKinds) {
        if (row.visual)
            mask |= row.kind;
    }
    return mask;
}

const KivGstSourceKind& KivGstSourceTable::rowOf(SOURCE_TYPE type)
{
    static const KivGstSourceKind kUnknown{0, false, false, false, Recipe::Common, false};
    const KivGstSourceKind* row = kindOf(int(type));
    return row ? *row : kUnknown;
}

void KivGstSourceTable::add(int kind, Source* source)
{
    QMutexLocker locker(&mLock);
    mEntries.append({kind, source});
}

Source* KivGstSourceTable::find(int id, int kindMask, bool take)
{
    QMutexLocker locker(&mLock);
    for (qsizetype i = 0; i < mEntries.size(); ++i) {
        const Entry entry = mEntries.at(i);
        if (!(entry.kind & kindMask) || entry.source->getId() != id)
            continue;
        if (take)
            mEntries.removeAt(i);
        return entry.source;
    }
    return nullptr;
}

QList<Source*> KivGstSourceTable::ofKind(int kindMask) const
{
    QMutexLocker locker(&mLock);
    QList<Source*> sources;
    for (const Entry& entry : mEntries) {
        if (entry.kind & kindMask)
            sources.append(entry.source);
    }
    return sources;
}

int KivGstSourceTable::count(int kindMask) const
{
    return int(ofKind(kindMask).size());
}

Source* KivGstSourceTable::first(int kind) const
{
    return ofKind(kind).value(0);
}

QList<Source*> KivGstSourceTable::takeAll(int kindMask)
{
    QMutexLocker locker(&mLock);
    QList<Source*> taken;
    for (qsizetype i = 0; i < mEntries.size();) {
        if (mEntries.at(i).kind & kindMask)
            taken.append(mEntries.takeAt(i).source);
        else
            ++i;
    }
    return taken;
}

// A readiness report may come while the source is being deleted: it is no longer filed then.
bool KivGstSourceTable::attach(Source* source)
{
    QMutexLocker locker(&mLock);
    const bool filed = std::any_of(mEntries.cbegin(), mEntries.cend(),
                                   [source](const Entry& entry) { return entry.source == source; });
    if (!filed) {
        KIVLOG(LOG_LEVEL_ERROR, "a source that is no longer among the created sources is not attached");
        return false;
    }
    if (!mAttached.contains(source))
        mAttached.append(source);
    return true;
}

void KivGstSourceTable::detach(Source* source)
{
    QMutexLocker locker(&mLock);
    mAttached.removeAll(source);
}

void KivGstSourceTable::detachAll()
{
    QMutexLocker locker(&mLock);
    mAttached.clear();
}

bool KivGstSourceTable::isAttached(Source* source) const
{
    QMutexLocker locker(&mLock);
    return mAttached.contains(source);
}

Source* KivGstSourceTable::attached(int id) const
{
    QMutexLocker locker(&mLock);
    for (Source* source : mAttached) {
        if (source->getId() == id)
            return source;
    }
    return nullptr;
}

QList<Source*> KivGstSourceTable::attachedSources() const
{
    QMutexLocker locker(&mLock);
    return mAttached;
}

void KivGstSourceTable::queueAttachedMedia()
{
    QMutexLocker locker(&mLock);
    for (Source* source : std::as_const(mAttached)) {
        const KivGstSourceKind* row = kindOf(source->getType());
        if (row && row->pendingMedia)
            mPendingMedia.append(source);
    }
}

Source* KivGstSourceTable::takeNextPendingMedia()
{
    QMutexLocker locker(&mLock);
    return mPendingMedia.isEmpty() ? nullptr : mPendingMedia.takeFirst();
}

bool KivGstSourceTable::hasPendingMedia() const
{
    QMutexLocker locker(&mLock);
    return !mPendingMedia.isEmpty();
}

void KivGstSourceTable::clearPendingMedia()
{
    QMutexLocker locker(&mLock);
    mPendingMedia.clear();
}
