#include "library/LibraryFileFacts.h"

#include "models/PlaybackListKeys.h"
#include "source/media/MediaFrameProbe.h"
#include "source/media/MediaLengthProbe.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>

#include <utility>

namespace {

bool isPicture(const VideoInfoParam& entry)
{
    return entry.format.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
}

} // namespace

LibraryFileFacts::LibraryFileFacts(QObject* parent) : QObject(parent)
{
    // One file at a time: a check reads whole files, and the user's disk serves the page too.
    mPool.setMaxThreadCount(1);
    mWritePause.setSingleShot(true);
    mWritePause.setInterval(kWritePauseMs);
    connect(&mWritePause, &QTimer::timeout, this, &LibraryFileFacts::writeFound);
}

// The reader ends with the file it is on; what it still posts goes with this object.
LibraryFileFacts::~LibraryFileFacts()
{
    stop();
}

void LibraryFileFacts::stop()
{
    if (mCancel)
        *mCancel = true;
    mPool.waitForDone();
}

std::optional<PlaybackListManager::FileFacts> LibraryFileFacts::factsOf(const VideoInfoParam& entry, int boundMs)
{
    const QFileInfo file(PlaybackListManager::getFileNameByInfo(entry));
    // A recording or snapshot still being written keeps its started size until its end.
    if (!file.isFile() || entry.sizeText == QLatin1String(PlaybackListKeys::kStartedSize))
        return std::nullopt;
    PlaybackListManager::FileFacts facts{entry.key, file.size(), file.lastModified().toMSecsSinceEpoch(), -1,
                                         entry.damaged};
    if (facts.bytes == entry.fileBytes && facts.modifiedMs == entry.fileModifiedMs)
        return std::nullopt;
    const bool noted = entry.fileBytes >= 0;
    const bool listedAsItIs = PlaybackListManager::convertVideoSize(facts.bytes) == entry.sizeText &&
                              (isPicture(entry) || !entry.length.isEmpty());
    if (!noted && listedAsItIs)
        return facts;
    if (isPicture(entry)) {
        facts.damaged = QImageReader(file.filePath()).read().isNull();
    } else {
        if (!MediaFrameProbe::available())
            return std::nullopt;
        const qint64 lengthMs = MediaLengthProbe::readLengthMs(file.filePath(), boundMs);
        // A film that no longer reads holds nothing to play: its old length is not listed either.
        facts.lengthSeconds = PlaybackListManager::shownSeconds(lengthMs);
        facts.damaged = lengthMs <= 0;
    }
    if (facts.damaged)
        qWarning() << "LibraryFileFacts" << file.fileName() << "changed and no longer reads as media";
    return facts;
}

void LibraryFileFacts::check(const QList<VideoInfoParam>& entries)
{
    if (mCancel)
        *mCancel = true;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    mCancel = cancel;
    ++mPending;
    mPool.start([this, entries, cancel] {
        QList<PlaybackListManager::FileFacts> found;
        for (const VideoInfoParam& entry : entries) {
            if (*cancel)
                break;
            std::optional<PlaybackListManager::FileFacts> facts = factsOf(entry, kReadBoundMs);
            if (!facts)
                continue;
            const bool read = facts->lengthSeconds >= 0 || facts->damaged != entry.damaged || entry.fileBytes >= 0;
            found.append(*facts);
            // A file that was read goes to the next write; the noted facts alone wait for the end.
            if (read) {
                QMetaObject::invokeMethod(this, [this, found] { this->found(found, false); }, Qt::QueuedConnection);
                found.clear();
            }
        }
        QMetaObject::invokeMethod(this, [this, found] {
            this->found(found, true);
            --mPending;
            Q_EMIT checked();
        }, Qt::QueuedConnection);
    });
}

void LibraryFileFacts::found(const QList<PlaybackListManager::FileFacts>& facts, bool ended)
{
    mFound += facts;
    if (ended) {
        writeFound();
        return;
    }
    if (!mWritePause.isActive())
        mWritePause.start();
}

void LibraryFileFacts::writeFound()
{
    mWritePause.stop();
    const QList<PlaybackListManager::FileFacts> facts = std::exchange(mFound, {});
    write(facts);
}

void LibraryFileFacts::write(const QList<PlaybackListManager::FileFacts>& facts)
{
    if (facts.isEmpty())
        return;
    PlaybackListManager::getInstance()->updateFileFacts(facts);
    Q_EMIT factsWritten(facts);
}
