#include "library/ChangedFiles.h"

#include "models/PlaybackListManager.h"
#include "source/media/MediaLengthProbe.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>

#include <optional>

namespace {

struct Reading {
    bool readable = false;
    // A film's timed data in milliseconds; none for a picture.
    std::optional<qint64> lengthMs;
};

// A picture reads when it decodes; a film when its timed data can be read through.
Reading readMedia(const QString& file)
{
    if (QFileInfo(file).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return {!QImageReader(file).read().isNull(), std::nullopt};
    const qint64 lengthMs = MediaLengthProbe::readLengthMs(file, ChangedFiles::kReadBoundMs);
    return {lengthMs > 0, lengthMs};
}

} // namespace

int ChangedFiles::update(PlaybackListManager& list)
{
    const QStringList keys = list.getChangedSizeKeys();
    for (const QString& key : keys) {
        const QString file = list.getFileNameByGroupKey(key);
        list.updateVideoInfoSize(key);
        const Reading reading = readMedia(file);
        if (!reading.readable)
            qWarning() << "ChangedFiles" << QFileInfo(file).fileName() << "changed and no longer reads as media";
        // A film that no longer reads holds nothing to play: its old length is not listed either.
        if (reading.lengthMs)
            list.updateVideoInfoLength(key, PlaybackListManager::shownSeconds(*reading.lengthMs));
        list.updateVideoInfoDamaged(key, !reading.readable);
    }
    return int(keys.size());
}
