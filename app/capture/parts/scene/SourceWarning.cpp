/*
 * Picks the translated warning for a source that is not drawn, from its kind and the presence of
 * its file.
 */
#include "capture/parts/scene/SourceWarning.h"

#include "media/ScreenShares.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SourceWarning {

namespace {

QString shareEndedText()
{
    const char* key = "LAB_SCREEN_SHARE_ENDED";
    // translate returns the key itself when it finds no translation, so equality selects the
    // English sentence.
    const QString text = QCoreApplication::translate("MainPage", key);
    return text == QLatin1String(key) ? QStringLiteral("The desktop ended the screen share; edit the source to share it again.")
                                      : text;
}

} // namespace

QString unavailableText(const AVSource& source)
{
    const SourceKind* kind = sourceKindOf(source.type);
    if (!kind)
        return {};
    const char* key = nullptr;
    // The missing file is tested first; a source made from content whose file still exists falls
    // through to the next message.
    if (kind->need == SourceNeed::File && !QFileInfo::exists(source.filePath))
        key = "LAB_FILEEXIST_FAILURE";
    else if (kind->madeFromContent)
        key = "LAB_FAIL_SOURCE_FILE";
    else if (kind->need == SourceNeed::VideoDevice)
        key = "LAB_DEV_UNPLUGGED";
    else if (kind->need == SourceNeed::DesktopShare && ScreenShares::isShared(source))
        return shareEndedText();
    return key ? QCoreApplication::translate("MainPage", key) : QString();
}

} // namespace SourceWarning
