#pragma once

#include "postediting/PostEditingTypes.h"

#include <QList>
#include <QString>

class KIVMedia;

// The post-editing settings file: output choices, the custom profile and the stored editing list.
namespace PostEditingSettings {

extern const QString kGroupPostEditing;
extern const QString kFilmStorePath;
extern const QString kIsMergeOutput;
extern const QString kCurrentProfileIndex;
extern const QString kCurrentFileOutputFormat;
extern const QString kGroupCustomProfile;
extern const QString kCustomProfileEncoder;
extern const QString kCustomProfileProfile;
extern const QString kCustomProfileResolution;
extern const QString kCustomProfileFpsN;
extern const QString kCustomProfileFpsD;
extern const QString kCustomProfileVideoBR;
extern const QString kCustomProfileInterval;
extern const QString kCustomProfileAudioEncoder;
extern const QString kCustomProfileSampleRate;
extern const QString kCustomProfileAudioBR;

// The first Movies location followed by "/Brevant Nova/edit".
QString defaultFilmStorePath();
QString getFilmStorePath();
void setFilmStorePath(const QString& path);
bool getIsMergeFiles();
void setMergeFiles(bool merge);
// An index outside the profile table reads as 0, with a log line.
int getStoredProfile();
void setProfile(int index);
// An index outside 0 to 2 reads as 0 (MP4), with a log line.
int getFileOutputFormat();
void setFileOutputFormat(int format);
RecorderProfile getCustomRecorderProfile();
void setCustomRecorderProfile(const RecorderProfile& profile);

// Replaces the medias of list (freed) with the stored ones whose files still exist.
void loadEditingList(QList<KIVMedia*>& list);
void saveEditingList(const QList<KIVMedia*>& list);

} // namespace PostEditingSettings
