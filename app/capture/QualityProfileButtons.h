#pragma once

#include "settings/QualityProfileTargets.h"

class QComboBox;
class QWidget;

// What the quality buttons need of the page that owns them: the panel's lists, the buttons the
// pop-ups open beside, and the panel callbacks that take the dialogs' results.
class QualityProfileHost : public RecordQualityTarget, public StreamingQualityTarget, public ProfileDeleteTarget {
public:
    enum Combo { RECORD_QUALITY, VIDEO_CATEGORY, STREAM_QUALITY, RECORD_ENCODER, STREAM_ENCODER };
    enum InfoButton { RECORD_INFO, STREAM_INFO };

    virtual QComboBox* combo(Combo which) = 0;
    virtual QWidget* infoButton(InfoButton which) = 0;
    virtual bool isMultipleMode() = 0;
    // The device model the record quality dialog offers lists for: 0 on the canvas.
    virtual int recordDeviceModel() = 0;
};

// The record and stream panel's quality buttons: the add, edit and delete dialogs of the record and
// stream qualities and video categories, and the encode summaries.
class QualityProfileButtons {
public:
    explicit QualityProfileButtons(QualityProfileHost& host);

    void addRecordQuality();
    void editRecordQuality();
    void removeRecordQuality();
    void removeVideoCategory();
    void addStreamQuality();
    void editStreamQuality();
    void removeStreamQuality();
    void showRecordEncodeInfo();
    void showStreamEncodeInfo();

private:
    QualityProfileHost& m_host;
};
