#pragma once

#include "perftest/SystemTestTypes.h"

#include <QWidget>

class CircularProgressbar;
class QLabel;

// Title, how the score is made, when the test ran and the colour legend.
class WidgetTestResultIntro : public QWidget {
    Q_OBJECT

public:
    explicit WidgetTestResultIntro(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setTestedTime(const QString& time);
    // Only the title stays.
    void hideHint();

private:
    QLabel* m_title;
    QList<QLabel*> m_hint;
    QLabel* m_testedTime;
};

// The score ring with its grade word, and a check icon per capture mode.
class WidgetTestResultContent : public QWidget {
    Q_OBJECT

public:
    enum Mode { SingleMode = 0, MultiMode = 1, StreamMode = 2 };
    enum State { Untested = 0, Passed = 1, Checked = 2 };

    explicit WidgetTestResultContent(QWidget* parent = nullptr);

    void setModeState(int mode, int state);
    void setTestScore(int score);
    int ringRepaints() const { return m_ringRepaints; }
    QString gradeText() const;
    QColor ringColour() const;
    double ringValue() const;

private:
    CircularProgressbar* m_ring;
    QLabel* m_grade;
    QLabel* m_modeIcons[3];
    int m_ringRepaints = 0;
};

// A resolution by mode grid of faces, one per test item.
class WidgetTestReport : public QWidget {
    Q_OBJECT

public:
    explicit WidgetTestReport(QWidget* parent = nullptr);

    void setItemResult(int item, int result);
    // The face file an item shows now; empty when cleared.
    QString itemFace(int item) const { return item >= 0 && item < kTestItemCount ? m_faces[item] : QString(); }

private:
    QLabel* m_cells[kTestItemCount];
    QString m_faces[kTestItemCount];
};
