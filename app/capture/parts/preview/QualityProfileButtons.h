#pragma once

#include "settings/QualityProfileTargets.h"

#include <QString>

#include <optional>

class QComboBox;
class QWidget;

// The five texts an encode summary shows of a record preset or a stream profile.
struct EncodeFacts {
    QString format;
    QString resolution;
    QString fps;
    QString videoBitrate;
    QString audioBitrate;
};

// What the quality buttons need of the page that owns them: the panel's lists, the buttons the
// pop-ups open beside, and the panel callbacks that take the dialogs' results.
class QualityProfileHost : public RecordQualityTarget, public StreamingQualityTarget, public ProfileDeleteTarget {
public:
    enum Combo { RECORD_QUALITY, VIDEO_CATEGORY, STREAM_QUALITY, RECORD_ENCODER, STREAM_ENCODER };
    enum InfoButton { RECORD_INFO, STREAM_INFO };

    virtual QComboBox* combo(Combo which) = 0;
    virtual QWidget* infoButton(InfoButton which) = 0;
    // The quality summary beside the information button; empty while there is nothing to tell.
    virtual QString summary(InfoButton which) = 0;
    // With the capture card encoding (device encoding), what the card reports now; none otherwise.
    virtual std::optional<EncodeFacts> deviceRecordFacts() = 0;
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
    void showEncodeInfo(const EncodeFacts& facts, const QString& codec, QWidget* button, int raise);

    QualityProfileHost& m_host;
};
