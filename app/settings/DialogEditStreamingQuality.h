#pragma once

#include "models/QualityInfo.h"
#include "ui/KivDialog.h"

#include <QList>
#include <QStringList>

#include <memory>

class QComboBox;
class QualityDialogForm;
class StreamingQualityTarget;

// Adds a stream quality profile to the current streaming account, or edits its selected one,
// with the platform's option lists. Save hands the profile to the capture page, which stores it.
class DialogEditStreamingQuality : public KivDialog {
    Q_OBJECT

public:
    explicit DialogEditStreamingQuality(QWidget* parent = nullptr);
    ~DialogEditStreamingQuality() override;

    // type is a streaming account's CDN_TYPE; multiplePreview is not used.
    void setAddCdnStreamingQuality(StreamingQualityTarget* page, int type, bool multiplePreview);
    void setEditCdnStreamingQuality(StreamingQualityTarget* page, int type, CdnStreamingQualityInfo info, bool multiplePreview);

public Q_SLOTS:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_cbResolutionCurrentIndexChanged(int index);

private:
    // The option lists in the order resolution, video bitrate, audio bitrate, H.264 profile,
    // key-frame interval, frame rate, file format.
    enum List { Resolution, VideoBitrate, AudioBitrate, H264Profile, IFrame, Fps, FileFormat };

    void prepare(StreamingQualityTarget* page, int type, int mode);
    // The combos in their fill order, each with its list.
    QList<QPair<QComboBox*, List>> combos() const;
    QString chosen(QComboBox* combo, List list) const;

    std::unique_ptr<QualityDialogForm> ui;
    StreamingQualityTarget* mPage = nullptr;
    int mMode = 0;
    QList<QStringList> mLists;
};
