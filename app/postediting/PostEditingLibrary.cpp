#include "postediting/PostEditingLibrary.h"

#include "foundation/SettingFiles.h"
#include "library/PlaybackListManager.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

namespace {
PostEditingLibrary* gLibrary = nullptr;
} // namespace

PostEditingLibrary* PostEditingLibrary::instance()
{
    static PlaybackListLibrary fallback;
    return gLibrary ? gLibrary : &fallback;
}

void PostEditingLibrary::setInstance(PostEditingLibrary* library)
{
    gLibrary = library;
}

// The store lists no entries yet: its groups are read here and each entry is asked of the store.
QList<PostEditingLibraryEntry> PlaybackListLibrary::getAllVideoInfo()
{
    QList<PostEditingLibraryEntry> entries;
    QSettings list(BREvantNova::getStandardPath() + QStringLiteral("/playback_list"), QSettings::NativeFormat);
    for (const QString& group : list.childGroups()) {
        if (!group.startsWith(QLatin1String("VideoListGroup_")))
            continue;
        const QVariantMap values = PlaybackListManager::getInstance()->entry(group);
        const QFileInfo file(values.value(QStringLiteral("FilePath")).toString());
        entries.append({file.completeBaseName(), values.value(QStringLiteral("Format")).toString(),
                        file.path() + QLatin1Char('/'), values.value(QStringLiteral("Codec")).toString()});
    }
    return entries;
}

void PlaybackListLibrary::insertVideoInfo(const PostEditingVideoInfo& info)
{
    qInfo() << "The recordings store takes no produced file yet:" << info.path + info.name + "." + info.format;
}

void PlaybackListLibrary::endInsertVideoInfo()
{
    qInfo() << "The library page reloads its list when it next shows";
}
