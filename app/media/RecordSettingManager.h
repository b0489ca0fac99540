#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"
#include "core/types/KivGstDevice.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "models/QualityInfo.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/VideoEncodingProfile.h"

#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class HardwareEncoderQuality;
class KivDeviceController;

// What a recording is made with: the encoding profile, the container and the output file.
struct RecordQualityParam {
    KivGstEncodingProfile profile;
    FILE_FORMAT format = FILE_FORMAT_MP4;
    QString outputPath;
};

// The record settings of every device and of the canvas ("DeviceMulti"), kept in the INI file
// `record_setting`: the selected encoder, the presets per encoder with the selected one, the
// current device and the video categories. Nothing of the file is held in memory: every call
// opens it, and every write has reached it when the call returns. GUI thread only.
class RecordSettingManager {
public:
    static RecordSettingManager* getInstance();
    ~RecordSettingManager();

    // The file of this store and its backup.
    static QString filePath();
    // Deletes the file and its backup when they hold another format version; run once at creation.
    void checkVersion();
    void createRecordSettingFile();
    QString getInsertTime(unsigned int offset);
    // The clock of creation numbers and entry keys, in seconds since the epoch; tests inject one.
    void setSecondsClock(std::function<qint64()> clock);
    qint64 currentSeconds() const;

    bool isRecordInfoExistByDevice(QString deviceId);
    void updateCurrentDeviceId(QString deviceId);
    QString getCurrentDeviceId();
    VIDEO_ENCODER getSelectedVideoEncoderType();
    void updateSelectedVideoEncoderType(VIDEO_ENCODER type);
    int getRecordQualitySelectedIndex();
    void updateRecordQualitySelectedIndex(int index);

    int getVideoCategorySelectedIndex();
    // The selected category's name, empty when the index is outside the list.
    QString selectedCategoryName();
    void updateVideoCategorySelectedIndex(int index);
    QString insertCustomVideoCategory(QString name);
    void deleteCustomVideoCategory(QString key);
    // Two lists: the category keys, then their names; no list at all when the file is missing.
    QList<QStringList> getVideoCategoryKeyAndValue();
    bool backupRecordProfile();

    // Presets of the current device and its selected encoder.
    void createRecordInfoByDevice(QString deviceId, KivGstDevice::PRODUCT product);
    QStringList getRecordQualityName();
    QList<RecordQualityInfo> getRecordQualityInfo();
    QString getCurrentRecordQualityKey();
    QString insertCustomRecordQuality(RecordQualityInfo info);
    void updateCustomRecordQuality(RecordQualityInfo info);
    void deleteCustomRecordQuality(QString key);
    // The selected preset of the current device, or an empty one.
    RecordQualityInfo selectedPreset();
    // Names of the groups of the current device's presets for an encoder type; empty for a type
    // without presets.
    QStringList presetGroups(VIDEO_ENCODER type);
    // The preset word of an encoder type, empty for a type without presets.
    static QString presetWord(VIDEO_ENCODER type);

    // The recording's encoding from the selected preset; the stamp names its file.
    RecordQualityParam getRecordQualityParam(double displayFps, const QDateTime& stamp = QDateTime::currentDateTime());
    static FILE_FORMAT getFileFormat(QString text);
    static QString getFileExt(QString text);
    static QSize getResolutionQSize(QString text);
    static int getVideoBitrate(QString text);
    static int getAudioBitrate(QString text);
    static ZuririVEV::Encoder::H264_PROFILE getH264Profile(QString text);
    static KivGstFrameRate getFps(double fps);
    static double getIFrame(double fps, QString text);
    static VIDEO_ENCODER getVideoEncoder(QString text);
    ZuririVEV::Encoder::VideoEncodingProfile* createVideoEncodingProfile(VIDEO_ENCODER encoder);
    ZuririVEV::Encoder::AudioEncodingProfile* createAudioEncodingProfile(AUDIO_ENCODER encoder);
    // The encoder that stands for the value on this machine: the platform's H.264 and AAC
    // encoders give way to the software ones of the same codec where the registry lacks them.
    static VIDEO_ENCODER availableVideoEncoder(VIDEO_ENCODER encoder);
    // Whether this system has an encoder for the codec that the encoder value stands for.
    static bool isVideoEncoderOffered(VIDEO_ENCODER encoder);
    static AUDIO_ENCODER availableAudioEncoder(AUDIO_ENCODER encoder);
    // "<record folder><yyyyMMdd-HHmmss>.<ext>", or the next free "<stamp>-2" where that file exists;
    // empty for an invalid stamp, which asks for a quality without a recording.
    static QString outputPath(const QDateTime& stamp, const QString& extension);

    // The H.264 quality level stored in an RD4X or RM22 card, through the device facade.
    void setDeviceFacade(KivDeviceController* facade);
    // Forgets the facade when it is this one, which is going away.
    void releaseDeviceFacade(KivDeviceController* facade);
    RecordQualityRd4xInfo getRd4xRecordInfo(QString path, int width, int height, int numerator, int denominator);
    RecordQualityRm22Info getRm22RecordInfo(QString path, int width, int height, int numerator, int denominator);
    void setRD4xH264EncodeQuqlity(QString path, int level);
    void setRM22H264EncodeQuqlity(QString path, int level);
    void setCurrentRM22H264Quality(KivGstRM22DeviceController::QUALITY quality);
    KivGstRM22DeviceController::QUALITY getCurrentRM22H264Quality();
    RecordQualityParam getRecordQualityRd4xParam(const RecordQualityRd4xInfo& quality,
                                                 const QDateTime& stamp = QDateTime::currentDateTime());
    RecordQualityParam getRecordQualityRm22Param(const RecordQualityRm22Info& quality,
                                                 const QDateTime& stamp = QDateTime::currentDateTime());

private:
    RecordSettingManager();
    QString deviceGroup(const QString& deviceId, const char* word) const;
    QString encoderGroup();
    QStringList categoryGroups();
    void writePreset(const QString& group, const RecordQualityInfo& info);
    RecordQualityParam hardwareQuality(const RecordQualityRd4xInfo& quality, const QDateTime& stamp,
                                       const char* signature);

    std::function<qint64()> mClock;
    std::unique_ptr<HardwareEncoderQuality> mHardware;
};
