#pragma once

#include "models/QualityInfo.h"
#include "models/VideoInfoParam.h"

#include "core/types/KivGstTypes.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

struct PostEditingVideoInfo;

// True when a comes before b in the library's stored sort order.
bool sortBy(VideoInfoParam a, VideoInfoParam b);

// The recordings list `playback_list` (an INI file): the record and snapshot folders, the
// library's sort order and one entry per recording, snapshot and edited file, under
// "VideoListGroup_<seconds since the epoch plus one>". Nothing of the file is kept in memory but
// the two sort indexes and the list of all entries. GUI thread only.
class PlaybackListManager {
public:
    static PlaybackListManager* getInstance();
    ~PlaybackListManager();

    static QString filePath();
    // What a new entry takes of the current record settings; the record settings hand it in, so
    // that the list, which owns the record folder, never asks them itself.
    struct RecordingFacts {
        std::function<VIDEO_ENCODER()> encoder;
        std::function<RecordQualityInfo()> preset;
        std::function<QString()> category;
    };
    void setRecordingFacts(RecordingFacts facts);
    // The clock of entry keys and entry dates; tests inject one.
    void setClock(std::function<QDateTime()> clock);
    QDateTime now() const;

    void createPlaybckListFile();
    QString getCurrentRecordPath();
    // A new recording's file in the record folder, named by its start; one started in the same
    // second as an earlier one gets "-2", "-3" and so on, so that none overwrites another.
    QString newRecordingPath(const QDateTime& stamp, const QString& extension);
    void updateCurrentRecordPath(QString path);
    QString getCurrentSnapshotPath();
    void updateCurrentSnapshotPath(QString path);
    int getCurrentOrderByFileIndex();
    void updateCurrentOrderByFileIndex(int index);
    int getCurrentOrderByIncrDecrIndex();
    void updateCurrentOrderByIncrDecrIndex(int index);
    QStringList getPlaybackListKey();
    bool backupPlaybackList();

    // Entries of recordings. The output path names the recording's file, so that the entry and
    // the file share one name; without one the name comes from the clock.
    // A reserved key, when given, names the entry.
    QString insertNewVideoInfo(const QString& outputPath = QString(), const QString& reservedKey = QString());
    QString insertNewVideoInfoForRd4x(RecordQualityRd4xInfo info, const QString& outputPath = QString(),
                                      const QString& reservedKey = QString());
    QString insertNewVideoInfoForRm22(RecordQualityRm22Info info, const QString& outputPath = QString(),
                                      const QString& reservedKey = QString());
    QString insertNewVideoInfo(CdnStreamingQualityInfo info, const QString& outputPath = QString(),
                               const QString& reservedKey = QString());
    // The key of an entry that is written later (a recording is listed once its sink runs): no
    // other entry takes it until it is written or released.
    QString reserveEntryKey();
    void releaseEntryKey(const QString& key);
    QString getInsertTime(unsigned int offset);
    // A snapshot's entry; its file, when given, names the entry.
    QString insertNewSnapshotInfo(QString resolution, const QString& filePath = QString());
    QString insertNewFileInfo(PostEditingVideoInfo info);
    static QString convertVideoSize(qint64 bytes);
    static QString convertVideoLenght(int seconds);
    // The whole seconds of a length in milliseconds as a player shows them: a second counts once it has passed.
    static int shownSeconds(qint64 milliseconds);

    QMap<QString, QStringList> getAllVideoCategory();
    QStringList getPlaybackTreeLeafKey(QString category, QString date);
    QList<VideoInfoParam>* reSortVideoInfoParam(QList<VideoInfoParam>* list);

    QList<VideoInfoParam>* getAllVideoInfo();
    // A new list that the caller owns.
    QList<VideoInfoParam>* getTreeLeafVideoInfo(QString category, QString date);
    QString getKeyByVideoInfo(VideoInfoParam info);
    QString getFileNameByGroupKey(QString groupKey);
    static QString getFileNameByInfo(VideoInfoParam info);

    void deleteNotExistsFile();
    // Every entry in listing order, each with its key, read in one pass over the file; read again
    // only once the file was written since (the tree, the rows and the clean-up share one reading).
    QList<VideoInfoParam> readAllEntries();
    // The category tree of getAllVideoCategory over entries read before.
    static QMap<QString, QStringList> categoryTree(const QList<VideoInfoParam>& entries);
    // Drops the entries of the keys in one write; gives how many were there.
    int removeEntries(const QStringList& keys);
    // What was read of an entry's file; a length below 0 leaves the listed one.
    struct FileFacts {
        QString key;
        qint64 bytes = -1;
        qint64 modifiedMs = -1;
        int lengthSeconds = -1;
        bool damaged = false;
    };
    // Writes the facts of many entries in one write; an entry gone meanwhile is left out.
    void updateFileFacts(const QList<FileFacts>& facts);
    // The finished entries whose file is there with another size than the one listed: the file
    // was changed behind the list's back, or its size was read before it was finished.
    QStringList getChangedSizeKeys();
    void updateVideoInfoDamaged(QString groupKey, bool damaged);
    void updateVideoInfoSize(QString groupKey);
    void updateSnapshotInfoSize(QString groupKey);
    void updateVideoInfoLength(QString groupKey, int seconds);
    // Renames the file, then the entry; false, with nothing changed, when the name is refused or
    // the file could not be renamed. reason tells the user why.
    bool updateVideoInfoName(QString groupKey, QString newName, VideoInfoParam info, QString* reason = nullptr);
    void updateVideoInfoCategory(QString groupKey, QString category);
    void updateVideoUploadedYoutube(QString groupKey, bool uploaded);
    void updateVideoUploadedFacebook(QString groupKey, bool uploaded);
    // Deletes the file, then the entry; false, with the entry kept, when the file stays.
    bool deleteVideoInfo(QString groupKey, QString filePath);

    // The stored values of one entry; empty when absent.
    QVariantMap entry(const QString& key);

    int currentOrderByFileIndex = 0;
    int currentOrderByIncrDecrIndex = 0;

private:
    PlaybackListManager();
    bool isEntryKey(const QString& key);
    QString writeEntry(const QList<QPair<QString, QVariant>>& values, const QString& reservedKey = QString());
    QString freeEntryKey(const QStringList& taken) const;
    QString recordingEntry(const QString& outputPath, const QString& format, const QString& resolution,
                           const QString& videoBitrate, const QString& fps, bool facebookFlag, const QString& codec,
                           const QString& reservedKey);
    void setEntryValue(const QString& groupKey, const char* key, const QVariant& value);
    // Runs a write that leaves the list's own values as they are: what was read of them stays.
    static void keepHeadAcrossWrite(const std::function<void()>& write);
    static void writeFileFacts(const QList<FileFacts>& facts);

    QString selectedCategory() const;
    VIDEO_ENCODER selectedEncoder() const;

    // Which file a reading was made of: its size and a hash of its bytes.
    struct FileStamp {
        bool exists = false;
        qint64 bytes = -1;
        size_t hash = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp stampOfFile();
    FileStamp mReadStamp;
    QList<VideoInfoParam> mRead;

    std::function<QDateTime()> mClock;
    RecordingFacts mFacts;
    QStringList mReservedKeys;
    std::unique_ptr<QList<VideoInfoParam>> allVideoInfo;
};
