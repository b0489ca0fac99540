#pragma once

#include "settings/QualityProfileTargets.h"

#include <QPointer>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

// The record and stream panel's widgets that the quality callbacks update.
struct QualityProfileWidgets {
    QPointer<QComboBox> recordQuality;
    QPointer<QPushButton> editRecordQuality;
    QPointer<QPushButton> removeRecordQuality;
    QPointer<QLabel> recordQualitySummary;
    QPointer<QComboBox> videoCategory;
    QPointer<QPushButton> removeVideoCategory;
    QPointer<QComboBox> streamQuality;
    QPointer<QPushButton> editStreamQuality;
    QPointer<QPushButton> removeStreamQuality;
    QPointer<QLabel> streamQualitySummary;
};

// What the quality dialogs' Save and Delete do on the capture page: the panel's lists and
// summaries change, the record settings or the current streaming account store the change, and
// the settings file is backed up. The first three entries of each quality list are built in.
class QualityProfileCallbacks : public RecordQualityTarget, public StreamingQualityTarget, public ProfileDeleteTarget {
public:
    static constexpr int kBuiltInQualities = 3;

    explicit QualityProfileCallbacks(QualityProfileWidgets widgets);

    // Fills the record quality list from the record settings while nothing else has filled it.
    void fillEmptyRecordList();
    // Runs after an edit while the canvas must follow the new setting (multiple-source mode).
    void setRefitSources(std::function<void()> refit);

    void addCustomRecordQualityCallback(RecordQualityInfo info) override;
    void editCustomRecordQualityCallback(RecordQualityInfo info) override;
    void addCustomStreamingQualityCallback(CdnStreamingQualityInfo info) override;
    void editCustomStreamingQualityCallback(CdnStreamingQualityInfo info) override;
    void removeCurrentRecordQuality() override;
    void removeCurrentVideoCategory() override;
    void removeCurrentStreamingQuality() override;

    // "1920x1080 @30p"; a variable rate goes without the "p".
    static QString summary(const QString& resolution, const QString& fps);

private:
    void setRecordButtons(bool enabled);
    void setStreamButtons(bool enabled);
    static void setText(QLabel* label, const QString& text);

    QualityProfileWidgets mWidgets;
    std::function<void()> mRefit;
};
