/*
 * Keeps a film's clips as owned raw pointers and finds room for new ones. createNewClip moves the
 * start past covered time, cuts the end at the film's end and at the next clip, then sorts,
 * because the trimming and the preview mapping rely on the order by start.
 */
#include "postediting/KIVMedia.h"

#include <QDebug>

#include <algorithm>
#include <memory>

KIVMedia::KIVMedia(QObject* parent) : QObject(parent) {}

KIVMedia::~KIVMedia()
{
    clearClips();
}

void KIVMedia::clearClips()
{
    qDeleteAll(clips);
    clips.clear();
}

namespace {

// The first free millisecond at or after p: past every clip that covers it.
qint64 firstFreeFrom(const QList<KIVClip*>& clips, qint64 p)
{
    // Moving past one clip can land inside another, so the scan restarts after each move. Both
    // ends count as covered: with clips 0-100 and 101-200, p = 50 goes to 101 and then to 201.
    bool moved = true;
    while (moved) {
        moved = false;
        for (const KIVClip* clip : clips) {
            if (clip->start <= p && p <= clip->end) {
                p = clip->end + 1;
                moved = true;
                break;
            }
        }
    }
    return p;
}

} // namespace

qint64 KIVMedia::createNewClip(qint64 start, qint64 length)
{
    auto clip = std::make_unique<KIVClip>();
    clip->start = clips.isEmpty() ? start : firstFreeFrom(clips, start);
    clip->end = clip->start + length;
    // The last usable millisecond is duration - 1: in a film of 10000, a clip from 9500 of length
    // 1000 ends at 9999.
    if (clip->end >= duration)
        clip->end = duration - 1;
    if (clips.isEmpty()) {
        qInfo() << "First clip: " << clip->start << clip->end;
        clips.append(clip.release());
        return 0;
    }
    // No room is left before the film's end; the unique_ptr frees the rejected clip.
    if (clip->end <= clip->start)
        return 0;
    for (const KIVClip* other : std::as_const(clips)) {
        // The list is sorted, so the first later clip is the nearest one. A clip of 3000-7000
        // before one starting at 5000 is cut to end at 4999.
        if (other->start > clip->start && other->start <= clip->end) {
            clip->end = other->start - 1;
            break;
        }
    }
    // Sorting changes positions, so the new clip is found again by its start, which no other clip
    // shares.
    const qint64 newStart = clip->start;
    clips.append(clip.release());
    sortClips();
    for (int i = 0; i < clips.size(); ++i) {
        if (clips.at(i)->start == newStart)
            return i;
    }
    return 0;
}

void KIVMedia::sortClips()
{
    std::sort(clips.begin(), clips.end(), [](const KIVClip* a, const KIVClip* b) { return a->start < b->start; });
    for (const KIVClip* clip : std::as_const(clips))
        qInfo() << "Sorted Clip: " << clip->start << clip->end;
}

void KIVMedia::createPreviewMapping(QList<KIVClip>& out) const
{
    out.clear();
    qint64 pos = 0;
    for (const KIVClip* clip : clips) {
        const qint64 length = clip->end - clip->start;
        // Each entry begins where the previous one ended: clips 1000-3000 and 5000-6000 become
        // 0-2000 and 2000-3000.
        out.append(KIVClip{-1, -1, pos, pos + length});
        pos += length;
    }
    qInfo() << "Preview Clips: ";
    for (const KIVClip& entry : std::as_const(out))
        qInfo() << entry.start << entry.end;
}

qint64 KIVMedia::getClipTotalDuration() const
{
    qint64 total = 0;
    for (const KIVClip* clip : clips)
        total += clip->end - clip->start;
    return total;
}
