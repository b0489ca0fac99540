/*
 * Serves the library's rows from its own list of entries, answering each role from the row's entry
 * or, for pictures, from the thumbnail reader it owns. setEntries replaces the list with a model
 * reset, while applyFacts and finished thumbnails emit dataChanged for the rows concerned alone,
 * so the view keeps its selection and position.
 */
#include "library/LibraryListModel.h"

#include "library/LibraryThumbnails.h"

#include <QIcon>
#include <QImage>

namespace {

// A file that changed and no longer reads carries the mark of a source that is not there.
const QIcon& rowIcon(const VideoInfoParam& entry)
{
    // Function-local, so the icons are made on the first call and not at program start, before the
    // application object exists.
    static const QIcon damaged(QStringLiteral(":/images/component_pic_warning.png"));
    static const QIcon picture(QStringLiteral(":/images/fm_icon_image_n.png"));
    static const QIcon film(QStringLiteral(":/images/fm_icon_video_n.png"));
    if (entry.damaged)
        return damaged;
    return entry.format == QLatin1String("png") ? picture : film;
}

QString columnText(const VideoInfoParam& entry, int column)
{
    switch (column) {
    case LibraryListModel::NameColumn:
        return entry.name;
    case LibraryListModel::DateColumn:
        return entry.date;
    case LibraryListModel::FormatColumn:
        return entry.format;
    case LibraryListModel::SizeColumn:
        return entry.sizeText;
    case LibraryListModel::LengthColumn:
        return entry.length;
    default:
        return QString();
    }
}

} // namespace

LibraryListModel::LibraryListModel(QObject* parent)
    : QAbstractListModel(parent)
    , mThumbnails(new LibraryThumbnails(this))
{
    connect(mThumbnails, &LibraryThumbnails::thumbnailReady, this, &LibraryListModel::onThumbnailReady);
}

LibraryListModel::~LibraryListModel() = default;

int LibraryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(mEntries.size());
}

QVariant LibraryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= mEntries.size())
        return QVariant();
    const VideoInfoParam& entry = mEntries.at(index.row());
    if (role == Qt::DisplayRole)
        return entry.name;
    if (role == Qt::DecorationRole)
        return rowIcon(entry);
    if (role == DamagedRole)
        return entry.damaged;
    if (role == ThumbnailRole)
        return mThumbnails->thumbnailOf(entry);
    // The column is the distance from ColumnTextRole: Qt::UserRole + 4 gives 3, the size column.
    // ThumbnailRole lies at + 16, clear of this range.
    if (role >= ColumnTextRole && role < int(ColumnTextRole) + int(ColumnCount))
        return columnText(entry, role - ColumnTextRole);
    return QVariant();
}

void LibraryListModel::setEntries(const QList<VideoInfoParam>& entries)
{
    beginResetModel();
    mEntries = entries;
    endResetModel();
}

int LibraryListModel::rowOfName(const QString& name) const
{
    // The last row of the name, as the rows were always chosen.
    for (qsizetype row = mEntries.size() - 1; row >= 0; --row) {
        if (mEntries.at(row).name == name)
            return int(row);
    }
    return -1;
}

bool LibraryListModel::applyFactsTo(VideoInfoParam& entry, const QList<PlaybackListManager::FileFacts>& facts)
{
    return applyFactsTo(entry, byKey(facts));
}

// The hash holds pointers into facts, so that list must outlive it unmodified. Of two facts with
// the same key the later wins.
LibraryListModel::FactsByKey LibraryListModel::byKey(const QList<PlaybackListManager::FileFacts>& facts)
{
    FactsByKey keyed;
    keyed.reserve(facts.size());
    for (const PlaybackListManager::FileFacts& fact : facts)
        keyed.insert(fact.key, &fact);
    return keyed;
}

bool LibraryListModel::applyFactsTo(VideoInfoParam& entry, const FactsByKey& facts)
{
    // An entry without a key never matches, even if a fact's key is empty too.
    const PlaybackListManager::FileFacts* fact = entry.key.isEmpty() ? nullptr : facts.value(entry.key);
    if (!fact)
        return false;
    entry.sizeText = PlaybackListManager::convertVideoSize(fact->bytes);
    // The integer division drops the rest before the conversion: 1999 bytes give 1.
    entry.size = float(fact->bytes / 1000);
    // A negative length means that none was read, as for a picture; the listed length then stays.
    if (fact->lengthSeconds >= 0)
        entry.length = PlaybackListManager::convertVideoLenght(fact->lengthSeconds);
    entry.damaged = fact->damaged;
    // Size and time are part of a thumbnail's id, so the next draw of a changed file asks for a
    // new picture.
    entry.fileBytes = fact->bytes;
    entry.fileModifiedMs = fact->modifiedMs;
    return true;
}

void LibraryListModel::applyFacts(const QList<PlaybackListManager::FileFacts>& facts)
{
    const FactsByKey keyed = byKey(facts);
    for (int row = 0; row < mEntries.size(); ++row) {
        if (applyFactsTo(mEntries[row], keyed))
            Q_EMIT dataChanged(index(row), index(row));
    }
}

void LibraryListModel::onThumbnailReady(const QString& file)
{
    // The search runs through all rows, since several entries may name the same file and the list
    // may have been replaced since the picture was asked for.
    for (int row = 0; row < mEntries.size(); ++row) {
        if (PlaybackListManager::getFileNameByInfo(mEntries.at(row)) == file)
            Q_EMIT dataChanged(index(row), index(row), {ThumbnailRole});
    }
}
