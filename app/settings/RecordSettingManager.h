#pragma once

#include "core/KivGstTypes.h"
#include "models/QualityInfo.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/VideoEncodingProfile.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What a recording is made with: the encoding profile, the container and the output file.
struct RecordQualityParam {
    KivGstEncodingProfile profile;
    FILE_FORMAT format = FILE_FORMAT_MP4;
    QString outputPath;
};

// The record-settings store, as far as recording and its reports use it: the presets of the
// selected encoder and the quality of the selected one. Each call reads the `record_setting` file
// afresh. A recording's stamp is taken once by the caller, so its file and its entry in the
// recordings list name the same file.
class RecordSettingManager {
public:
    static RecordSettingManager* getInstance();

    // New profiles of the engine's class for the encoder value; the caller owns them, null for
    // a value without one.
    ZuririVEV::Encoder::VideoEncodingProfile* createVideoEncodingProfile(VIDEO_ENCODER encoder);
    ZuririVEV::Encoder::AudioEncodingProfile* createAudioEncodingProfile(AUDIO_ENCODER encoder);
    static QString getFileExt(QString fileFormat);

    QList<RecordQualityInfo> getRecordQualityInfo();
    int getRecordQualitySelectedIndex();
    void setRecordQualitySelectedIndex(int index);
    RecordQualityParam getRecordQualityParam(double displayFps, const QDateTime& stamp = QDateTime::currentDateTime());
    RecordQualityParam getRecordQualityRd4xParam(const RecordQualityRd4xInfo& quality,
                                                 const QDateTime& stamp = QDateTime::currentDateTime());
    RecordQualityParam getRecordQualityRm22Param(const RecordQualityRm22Info& quality,
                                                 const QDateTime& stamp = QDateTime::currentDateTime());
    // The selected preset, or an empty one when the index is outside the list.
    RecordQualityInfo selectedPreset();

    // "<record folder><yyyyMMdd-HHmmss>.<ext>"
    static QString outputPath(const QDateTime& stamp, const QString& extension);

private:
    RecordQualityParam hardwareQuality(const QString& fileFormat, const QString& resolution,
                                       const QString& videoBitrate, const QString& audioBitrate,
                                       const QString& fps, const QDateTime& stamp);
};
