#include "capture/parts/scene/SourceWarning.h"

#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SourceWarning {

QString unavailableText(const AVSource& source)
{
    const SourceKind* kind = sourceKindOf(source.type);
    if (!kind)
        return {};
    const char* key = nullptr;
    if (kind->need == SourceNeed::File && !QFileInfo::exists(source.filePath))
        key = "LAB_FILEEXIST_FAILURE";
    else if (kind->madeFromContent)
        key = "LAB_FAIL_SOURCE_FILE";
    else if (kind->need == SourceNeed::VideoDevice)
        key = "LAB_DEV_UNPLUGGED";
    return key ? QCoreApplication::translate("MainPage", key) : QString();
}

} // namespace SourceWarning
