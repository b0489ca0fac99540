#pragma once

#include "core/types/KivGstTypes.h"
#include "models/QualityInfo.h"
#include "ui/KivDialog.h"

#include <memory>

class QPushButton;
#include <QStringList>
class QualityDialogForm;
class RecordQualityTarget;

// The lists a device model offers in the record quality dialog.
struct RecordModelLists {
    int model;
    const QStringList* resolutions;
    const QStringList* fps;
    // The resolution selected when adding, as an index into the model's list.
    int addResolutionIndex;
};

// Adds or edits one custom record quality preset with the option lists of the device model and
// encoder; 240, 144 and 120 frames per second are never offered at 3840x2160, 2560x1440 or
// 2560x1080. Save hands the preset to the capture page, which stores it.
class DialogEditRecordQuality : public KivDialog {
    Q_OBJECT

public:
    explicit DialogEditRecordQuality(QWidget* parent = nullptr);
    ~DialogEditRecordQuality() override;

    void setAddRecordQuality(RecordQualityTarget* page, int deviceModel, VIDEO_ENCODER encoder);
    void setEditRecordQuality(RecordQualityTarget* page, RecordQualityInfo preset, int deviceModel, VIDEO_ENCODER encoder);

    // The row of a device model; models without their own row take the LB2X lists.
    static RecordModelLists listsOf(int deviceModel);

public Q_SLOTS:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_cbResolutionCurrentIndexChanged(int index);
    void on_editProfileName_textChanged(QString text);
    void on_btnShowVrrInfo_clicked();

private:
    void fillLists(const RecordModelLists& lists);
    void fillProfiles();
    // Refills the frame rates for the chosen resolution, keeping the chosen rate when offered.
    void applyFrameRateRule(bool restore);
    void finishSetup();
    RecordQualityInfo preset() const;

    std::unique_ptr<QualityDialogForm> ui;
    QPushButton* btnShowVrrInfo = nullptr;
    RecordQualityTarget* mPage = nullptr;
    int mMode = 0;
    int mDeviceModel = -1;
    VIDEO_ENCODER mEncoder = VIDEO_ENCODER_PASS_THROUGH;
};
