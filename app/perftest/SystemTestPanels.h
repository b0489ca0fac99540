#pragma once

#include <QWidget>

class QLabel;
class WidgetTestReport;
class WidgetTestResultContent;

// The settings page's panel with the stored result of the last test and advice.
class WidgetSystemTested : public QWidget {
    Q_OBJECT

public:
    explicit WidgetSystemTested(QWidget* parent = nullptr);

    // Reads the stored scores again and shows them.
    void refreshScores();
    int totalScore() const { return m_total; }
    QString gradeLine() const;
    QString advice() const;

Q_SIGNALS:
    void executePerformanceTest();

private:
    QLabel* m_gradeLine;
    QLabel* m_date;
    QLabel* m_advice;
    WidgetTestResultContent* m_result;
    WidgetTestReport* m_report;
    int m_total = 0;
};

// The settings page's panel while no valid test result is stored.
class WidgetSystemUntested : public QWidget {
    Q_OBJECT

public:
    explicit WidgetSystemUntested(QWidget* parent = nullptr);

Q_SIGNALS:
    void executePerformanceTest();
};
