#pragma once

#include "models/PlaybackListManager.h"
#include "models/VideoInfoParam.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

class LibraryThumbnails;

// The library's file list: the shown entries, read once per reload, one row each. The view draws
// the rows in view through LibraryRowDelegate; nothing is made per row.
class LibraryListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The five columns under the list's headings.
    enum Column { NameColumn, DateColumn, FormatColumn, SizeColumn, LengthColumn, ColumnCount };
    enum Role {
        // The text of a column: ColumnTextRole + column.
        ColumnTextRole = Qt::UserRole + 1,
        // The thumbnail of the file (a QImage, null until read); asking starts its reading.
        ThumbnailRole = Qt::UserRole + 16,
        DamagedRole,
    };
    static int textRole(int column) { return ColumnTextRole + column; }

    explicit LibraryListModel(QObject* parent = nullptr);
    ~LibraryListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setEntries(const QList<VideoInfoParam>& entries);
    const QList<VideoInfoParam>& entries() const { return mEntries; }
    int rowOfName(const QString& name) const;
    // Takes in what was read of files: the rows of those entries show it.
    void applyFacts(const QList<PlaybackListManager::FileFacts>& facts);
    // The facts of the entry of the same key, written into entry; false when none is among them.
    static bool applyFactsTo(VideoInfoParam& entry, const QList<PlaybackListManager::FileFacts>& facts);
    // The facts by their entry's key, for a list of thousands of rows to take many at once.
    using FactsByKey = QHash<QString, const PlaybackListManager::FileFacts*>;
    static FactsByKey byKey(const QList<PlaybackListManager::FileFacts>& facts);
    static bool applyFactsTo(VideoInfoParam& entry, const FactsByKey& facts);

    LibraryThumbnails* thumbnails() const { return mThumbnails; }

private:
    void onThumbnailReady(const QString& file);

    QList<VideoInfoParam> mEntries;
    LibraryThumbnails* mThumbnails = nullptr;
};
