/*
 * Picks the translated message for a source that is unavailable: images and films by whether their
 * file still exists, text and video devices by type, with an empty string for other types.
 */
#include "capture/SourceWarning.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SourceWarning {

QString unavailableText(const AVSource& source)
{
    const char* key = nullptr;
    if (source.type == AVSource::IMAGE || source.type == AVSource::FILM)
        key = QFileInfo::exists(source.filePath) ? "LAB_FAIL_SOURCE_FILE" : "LAB_FILEEXIST_FAILURE";
    else if (source.type == AVSource::TEXT)
        key = "LAB_FAIL_SOURCE_FILE";
    else if (source.type == AVSource::VIDEO_DEVICE)
        key = "LAB_DEV_UNPLUGGED";
    return key ? QCoreApplication::translate("MainPage", key) : QString();
}

} // namespace SourceWarning
