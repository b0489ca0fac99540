/*
 * Turns entries into small pictures without blocking the caller. thumbnailOf answers from the
 * cache or queues a read on one worker thread; the worker posts the image through the event loop
 * to take, which files it and emits thumbnailReady so that the row is drawn again. An id is in
 * mAsked while its read is pending and in mNone once a read gave nothing. The worker touches
 * neither these sets nor the cache, so they need no lock.
 */
#include "library/LibraryThumbnails.h"

#include "models/PlaybackListManager.h"
#include "models/VideoInfoParam.h"
#include "source/media/MediaFrameProbe.h"

#include <QImageReader>
#include <QPainter>

namespace {

// Thumbnails kept at most: a few hundred kilobytes for a screen of rows many times over.
constexpr int kKept = 2000;

// Uses the size and time noted in the entry, not those on disk: a changed file gets a new id once
// its entry is updated.
QString idOf(const VideoInfoParam& entry)
{
    return PlaybackListManager::getFileNameByInfo(entry) + QLatin1Char('|') + QString::number(entry.fileBytes) +
           QLatin1Char('|') + QString::number(entry.fileModifiedMs);
}

// The picture within the thumbnail's frame, its shape kept, on black.
QImage framed(const QImage& image)
{
    QImage frame(LibraryThumbnails::kSize, QImage::Format_RGB32);
    frame.fill(Qt::black);
    const QImage scaled = image.scaled(LibraryThumbnails::kSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&frame).drawImage((frame.width() - scaled.width()) / 2, (frame.height() - scaled.height()) / 2, scaled);
    return frame;
}

} // namespace

// Images are inserted at the default cost of 1, so the limit counts images.
LibraryThumbnails::LibraryThumbnails(QObject* parent) : QObject(parent), mCache(kKept)
{
    mPool.setMaxThreadCount(1);
}

LibraryThumbnails::~LibraryThumbnails()
{
    stop();
}

void LibraryThumbnails::stop()
{
    *mEnding = true;
    // The flag is already set, so a task that starts before the queue is cleared returns at once.
    // The wait keeps this object alive for the read in progress.
    mPool.clear();
    mPool.waitForDone();
}

QImage LibraryThumbnails::readThumbnail(const QString& file, bool picture)
{
    if (!picture)
        return MediaFrameProbe::readFrame(file, kSize, kReadBoundMs);
    QImageReader reader(file);
    const QSize size = reader.size();
    // Decodes straight to the small size: 1920 x 1080 is read at 35 x 20. If the size is not known
    // beforehand, framed does all the scaling.
    if (size.isValid())
        reader.setScaledSize(size.scaled(kSize, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    return image.isNull() ? QImage() : framed(image);
}

QImage LibraryThumbnails::thumbnailOf(const VideoInfoParam& entry)
{
    const QString id = idOf(entry);
    if (const QImage* kept = mCache.object(id))
        return *kept;
    if (mNone.contains(id) || mAsked.contains(id) || entry.damaged)
        return QImage();
    const QString file = PlaybackListManager::getFileNameByInfo(entry);
    const bool picture = entry.format.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    // Without GStreamer (the engine not started) a film shows the mark of its kind.
    if (!picture && !MediaFrameProbe::available())
        return QImage();
    // Noted before the task is queued, so that repeated draws do not queue the same file again.
    mAsked.insert(id);
    ++mRequested;
    const std::shared_ptr<std::atomic<bool>> ending = mEnding;
    mPool.start([this, id, file, picture, ending] {
        if (*ending)
            return;
        const QImage image = readThumbnail(file, picture);
        QMetaObject::invokeMethod(this, [this, id, file, image] { take(id, file, image); }, Qt::QueuedConnection);
    });
    return QImage();
}

void LibraryThumbnails::take(const QString& id, const QString& file, const QImage& image)
{
    mAsked.remove(id);
    // A failed read is remembered, or each draw would start it anew.
    if (image.isNull())
        mNone.insert(id);
    else
        mCache.insert(id, new QImage(image));
    Q_EMIT thumbnailReady(file);
}
