/*
 * Routes post-editing's library calls to an installed object or, when there is none, to a fallback
 * that forwards to PlaybackListManager.
 */
#include "postediting/PostEditingLibrary.h"

#include "models/PlaybackListManager.h"

#include <QDebug>

namespace {
PostEditingLibrary* gLibrary = nullptr;
} // namespace

PostEditingLibrary* PostEditingLibrary::instance()
{
    static PlaybackListLibrary fallback;
    return gLibrary ? gLibrary : &fallback;
}

// The pointer is borrowed: the caller keeps the object alive while it is installed and sets null
// before destroying it.
void PostEditingLibrary::setInstance(PostEditingLibrary* library)
{
    gLibrary = library;
}

QList<PostEditingLibraryEntry> PlaybackListLibrary::getAllVideoInfo()
{
    QList<PostEditingLibraryEntry> entries;
    // A null list reads as no recordings.
    const QList<VideoInfoParam>* stored = PlaybackListManager::getInstance()->getAllVideoInfo();
    if (!stored)
        return entries;
    for (const VideoInfoParam& entry : *stored)
        entries.append({entry.name, entry.format, entry.path, entry.videoCodec});
    return entries;
}

void PlaybackListLibrary::insertVideoInfo(const PostEditingVideoInfo& info)
{
    PlaybackListManager::getInstance()->insertNewFileInfo(info);
}

void PlaybackListLibrary::endInsertVideoInfo()
{
    PlaybackListManager::getInstance()->backupPlaybackList();
}
