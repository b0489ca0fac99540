#pragma once

#include "ui/StatusbarFields.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

class QPainter;
class QPixmap;

// The status bar's figures, right-aligned in one line: upload speed, recording time left, CPU,
// memory and frame rate, each in the colour its caller gives, and on their left a warning if any.
class WidgetStatusbarInfo_macOS1013 : public QWidget {
    Q_OBJECT

public:
    explicit WidgetStatusbarInfo_macOS1013(QWidget* parent = nullptr);
    ~WidgetStatusbarInfo_macOS1013() override;

    // A negative value hides its figure.
    void setInfo(float uploadKbps, QColor uploadColour, int remainingMinutes, QColor remainingColour, float cpuPercent,
                 QColor cpuColour, float ramPercent, QColor ramColour, float framesPerSecond, QColor fpsColour);
    void setStringParam(QColor text, QColor background, QFont font);
    const StatusbarFields& fields() const { return m_fields; }
    // A warning on the left of the figures, cut short where they begin; empty for none.
    void setNotice(const QString& text);
    QString notice() const { return m_notice; }

    int getMaxLenghtOfFramerate(const QFontMetrics& metrics) const;
    int getMaxLenghtOfRam(const QFontMetrics& metrics) const;
    int getMaxLenghtOfCpuUsage(const QFontMetrics& metrics) const;
    int getMaxLenghtOfAvalableRecordTime(const QFontMetrics& metrics) const;
    int getMaxLenghtOfUploadBitrate(const QFontMetrics& metrics) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintNotice(QPainter& painter, int right) const;

    QColor m_textColor{161, 161, 161};
    QColor m_backgroundColor{36, 36, 36};
    QFont m_font;
    QFontMetrics m_metrics;
    StatusbarFields m_fields;
    QString m_notice;
    QPixmap* m_backBuffer = nullptr;
};
