#pragma once

#include "controls/RecordSelection.h"
#include "controls/RecordStreamPanelHost.h"
#include "models/QualityInfo.h"

#include <QObject>
#include <QStringList>

#include <functional>

class KivGstEncodingProfile;
class KivGstVideoDevice;
class QComboBox;
struct RecordQualityParam;
struct RecordStreamForm;

// The record tab's choices: the encoder, the quality preset and the video category, the maker
// cards' own quality, the record profile of the next recording, and the user's presets and
// categories.
class RecordTab : public QObject {
    Q_OBJECT

public:
    // outputsRunning tells whether a recording or a stream runs, which locks the presets.
    RecordTab(RecordStreamPanelHost& host, const RecordStreamForm& form, std::function<bool()> outputsRunning);

    void initRecordPanelContent();
    void setRecordVideoEncoderStatus(PREVIEW_MODE mode);
    void onCbRecordVideoEncoderChanged(int index);
    void onCbRecordQualityChanged(int index);
    RecordQualityRd4xInfo getRd4xRecordInfo();
    RecordQualityRm22Info getRm22RecordInfo();
    // The RM22's or RD4X's own record quality for the current source's size and rate; a card that
    // does not encode itself keeps what it had.
    void readDeviceRecordInfo();
    const RecordQualityRd4xInfo& rd4xInfo() const { return m_rd4xRecordInfo; }
    const RecordQualityRm22Info& rm22Info() const { return m_rm22RecordInfo; }
    // The record profile of the next recording; from another thread it reads the locked copies.
    RecordQualityParam getCurrentRecordQualityParam();
    // The canvas follows this profile.
    KivGstEncodingProfile getCurrentRecordParam();
    bool isUsingVrrRecord();
    int getVideoCategorySelectedIndex();
    // With device encoding the quality presets cannot be added, edited or removed.
    void applyPassThroughRecordPanel();
    void addCustomRecordQualityCallback(RecordQualityInfo info);
    void editCustomRecordQualityCallback(RecordQualityInfo info);
    void removeCurrentRecordQuality();
    void onCbVideoCategoryChanged(int index);
    void onBtnAddVideoCategoryClicked();
    void addNewVideoCategory(QString name);
    void removeCurrentVideoCategory();
    // Whether the machine is an Arm one, which offers no device encoding; tests answer it.
    void setArmCpuCheck(std::function<bool()> check) { m_isArmCpu = std::move(check); }

    VIDEO_ENCODER currentRecordEncoder() const;

private:
    int selectedCustomRecordQuality(const char* caller) const;
    bool isOwnThread() const;
    KivGstVideoDevice singleDevice();
    bool deviceEncodingOffered(PREVIEW_MODE mode);
    QString qualitySummary(const RecordQualityInfo& preset) const;
    void showRecordSummary(const QString& text);
    void fillRecordQualities(VIDEO_ENCODER encoder, int selected);
    void fillDeviceQualities();
    void keepCustomQuality(const RecordQualityInfo& chosen);
    void reconnectCombo(QComboBox* combo, void (RecordTab::*slot)(int));

    RecordStreamPanelHost& m_host;
    const RecordStreamForm& m_form;
    std::function<bool()> m_outputsRunning;
    std::function<bool()> m_isArmCpu;
    RecordSelection m_recordSelection;
    QStringList m_recordQualityNames;
    QList<RecordQualityInfo> m_recordQualityInfos;
    QStringList m_videoCategoryKeys;
    QStringList m_videoCategoryNames;
    RecordQualityRd4xInfo m_rd4xRecordInfo;
    RecordQualityRm22Info m_rm22RecordInfo;
    int m_changingEncoderIndex = -1;
    int m_changingQualityIndex = -1;
};
