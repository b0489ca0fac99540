#pragma once

#include <QString>

// The keys of `playback_list`: its top-level keys and the keys of one entry.
namespace PlaybackListKeys {

inline constexpr char kRecordPath[] = "CurrentRecordPath";
inline constexpr char kSnapshotPath[] = "CurrentSnapshotPath";
inline constexpr char kOrderByFile[] = "CurrentOrderByFile";
inline constexpr char kOrderByIncrDecr[] = "CurrentOrderByIncrDecr";
inline constexpr char kEntryWord[] = "VideoListGroup";

inline constexpr char kPath[] = "Path";
inline constexpr char kDate[] = "Date";
inline constexpr char kDateTime[] = "DateTime";
inline constexpr char kName[] = "Name";
inline constexpr char kFormat[] = "Format";
inline constexpr char kResolution[] = "Resolution";
inline constexpr char kSize[] = "Size";
inline constexpr char kLength[] = "Length";
inline constexpr char kVideoBitrate[] = "VideoBitrate";
inline constexpr char kFps[] = "Fps";
inline constexpr char kCategory[] = "Category";
inline constexpr char kNeedUpload[] = "NeedUpload";
inline constexpr char kUploadedYoutube[] = "UploadedYoutube";
inline constexpr char kUploadedFacebook[] = "UploadedFacebook";
inline constexpr char kVideoCodec[] = "VideoCodec";
// Set on an entry whose file was found changed and no longer reads as media.
inline constexpr char kDamaged[] = "Damaged";
// The file's size in bytes and its modification time (milliseconds since the epoch) when its size
// and length were last read from it: a file that differs from them is read again.
inline constexpr char kFileBytes[] = "FileBytes";
inline constexpr char kFileModified[] = "FileModified";
// What an entry holds from its start until its stop writes the real size.
inline constexpr char kStartedSize[] = "0 Kb";

inline QString entryPrefix()
{
    return QLatin1String(kEntryWord) + QLatin1Char('_');
}

} // namespace PlaybackListKeys
