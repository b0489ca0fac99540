#include "library/ChangedFiles.h"

#include "models/PlaybackListManager.h"
#include "source/media/MediaLengthProbe.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>

namespace {

// A picture reads when it decodes; a film when its timed data can be read through.
bool readsAsMedia(const QString& file, qint64* lengthMs)
{
    if (QFileInfo(file).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return !QImageReader(file).read().isNull();
    *lengthMs = MediaLengthProbe::readLengthMs(file, ChangedFiles::kReadBoundMs);
    return *lengthMs > 0;
}

} // namespace

int ChangedFiles::update(PlaybackListManager& list)
{
    const QStringList keys = list.getChangedSizeKeys();
    for (const QString& key : keys) {
        const QString file = list.getFileNameByGroupKey(key);
        list.updateVideoInfoSize(key);
        qint64 lengthMs = -1;
        const bool readable = readsAsMedia(file, &lengthMs);
        if (!readable)
            qWarning() << "ChangedFiles" << QFileInfo(file).fileName() << "changed and no longer reads as media";
        if (lengthMs > 0)
            list.updateVideoInfoLength(key, PlaybackListManager::shownSeconds(lengthMs));
        list.updateVideoInfoDamaged(key, !readable);
    }
    return int(keys.size());
}
