#pragma once

#include "postediting/PostEditingTypes.h"

#include <QList>
#include <QString>

// One recording of the library as post-editing reads it: Path joined with Name, "." and Format
// is the file's full path.
struct PostEditingLibraryEntry {
    QString Name;
    QString Format;
    QString Path;
    QString VideoCodec;
};

// Post-editing's view of the recordings library: the recordings it may edit, and each new file.
class PostEditingLibrary {
public:
    virtual ~PostEditingLibrary() = default;

    virtual QList<PostEditingLibraryEntry> getAllVideoInfo() = 0;
    // A file an output produced.
    virtual void insertVideoInfo(const PostEditingVideoInfo& info) = 0;
    // The outputs of one run are all in: the library page reloads its list.
    virtual void endInsertVideoInfo() = 0;

    // The process-wide library; the default forwards to the recordings store.
    static PostEditingLibrary* instance();
    // Tests put a fake in place; null restores the default.
    static void setInstance(PostEditingLibrary* library);
};

// The default: reads the recordings list of the store.
class PlaybackListLibrary : public PostEditingLibrary {
public:
    QList<PostEditingLibraryEntry> getAllVideoInfo() override;
    void insertVideoInfo(const PostEditingVideoInfo& info) override;
    void endInsertVideoInfo() override;
};
