#pragma once

#include "postediting/KivBaseDialog.h"

class QLabel;

// The progress of a merged output: 1 when the render completed, 0 when the user cancelled, 2
// when the render failed.
class DlgMergedOutput : public KivBaseDialog {
    Q_OBJECT

public:
    explicit DlgMergedOutput(QWidget* parent = nullptr);

    int progressValue() const { return progress; }

public Q_SLOTS:
    void setTitle(const QString& title);
    void setFilePath(const QString& filePath);
    void setProgress(int percent);
    void setRemainTime(int timeInSec);
    void onSaveCompleted();
    void onSaveFailed();
    void onCancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblTitle = nullptr;
    QLabel* lblFileName = nullptr;
    QWidget* progressBar = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* lblRemainTime = nullptr;
    int progress = 0;
};
