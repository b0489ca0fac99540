#pragma once

#include "models/QualityInfo.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// The recordings list (`playback_list`), as far as starting a recording or a snapshot writes it:
// one entry per file, under "VideoListGroup_<seconds since the epoch plus one>". The stamp of a
// recording is the caller's, so the entry names the file the recording writes.
class PlaybackListManager {
public:
    static PlaybackListManager* getInstance();

    // The record folder, ending in "/": "RecordPath" of the list, else Movies/Brevant Nova/.
    QString getCurrentRecordPath();
    void setCurrentRecordPath(const QString& folder);

    // A recording with the selected record preset of the record settings.
    QString insertNewVideoInfo(const QDateTime& stamp = QDateTime::currentDateTime());
    QString insertNewVideoInfoForRd4x(const RecordQualityRd4xInfo& quality,
                                      const QDateTime& stamp = QDateTime::currentDateTime());
    QString insertNewVideoInfoForRm22(const RecordQualityRm22Info& quality,
                                      const QDateTime& stamp = QDateTime::currentDateTime());
    // A recording that follows the stream's quality.
    QString insertNewVideoInfo(const CdnStreamingQualityInfo& quality,
                               const QDateTime& stamp = QDateTime::currentDateTime());
    QString insertNewSnapshotInfo(const QString& path);
    // A recording's entry for the file the engine was given, under the key of its stamp.
    QString insertRecordingEntry(const QDateTime& stamp, const QString& path, const QString& category,
                                 const QString& codec);
    // The key of the entry of a recording started at this stamp.
    static QString entryKey(const QDateTime& stamp);

    // The stored values of one entry ("FileName", "FilePath", "Format", ...); empty when absent.
    QVariantMap entry(const QString& key);

private:
    QString insertEntry(const QDateTime& stamp, const QString& extension, const QString& category,
                        const QString& codec);
    QString writeEntry(const QDateTime& stamp, const QString& path, const QVariantMap& values);
};
