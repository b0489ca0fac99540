#pragma once

#include "ui/KivDialog.h"

class ProfileDeleteTarget;
class QLabel;
class QPushButton;

// Confirms the deletion of a video category, a record quality preset or a stream quality
// profile; Delete asks the capture page to remove the entry selected in its list.
class DialogProfileDelete : public KivDialog {
    Q_OBJECT

public:
    enum Kind { VideoCategory = 0, RecordQuality = 1, StreamingQuality = 2 };

    explicit DialogProfileDelete(QWidget* parent = nullptr);
    ~DialogProfileDelete() override;

    void setDeleteVideoCategory(ProfileDeleteTarget* page, QString name);
    void setDeleteRecordQuality(ProfileDeleteTarget* page, QString name);
    void setDeleteStreamingQuality(ProfileDeleteTarget* page, QString name);

public Q_SLOTS:
    void on_btnDelete_clicked();
    void on_btnCancel_clicked();

private:
    void prepare(ProfileDeleteTarget* page, int kind, const QString& name);

    ProfileDeleteTarget* mPage = nullptr;
    int mKind = -1;
    QLabel* textWarningMessage = nullptr;
};
