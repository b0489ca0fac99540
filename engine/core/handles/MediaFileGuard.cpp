/*
 * Checks a media path by its file type through stat, and a picture by the size its header states.
 */
#include "core/handles/MediaFileGuard.h"

#include "core/logging/KivGstLog.h"

#include <QFile>
#include <QImageReader>

#include <sys/stat.h>

#define KIV_LOG_MODULE "MediaFileGuard"

namespace MediaFileGuard {

bool isRegularFile(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool hasAcceptablePictureSize(const QString& path)
{
    // An unreadable header gives an invalid size of -1 by -1, which passes both limits, so true
    // does not promise a decodable picture.
    const QSize size = QImageReader(path).size();
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
        KIVLOG(LOG_LEVEL_ERROR, "picture of %dx%d is larger than %d on a side", size.width(),
               size.height(), kMaxPictureSide);
        return false;
    }
    // Catches pictures whose sides both fit: 10000x8000 is 80 million pixels and is refused, while
    // 8000x8000 is exactly 64 million and passes.
    if (qint64(size.width()) * qint64(size.height()) > kMaxPicturePixels) {
        KIVLOG(LOG_LEVEL_ERROR, "picture of %dx%d has more than %lld pixels", size.width(), size.height(),
               static_cast<long long>(kMaxPicturePixels));
        return false;
    }
    return true;
}

} // namespace MediaFileGuard
