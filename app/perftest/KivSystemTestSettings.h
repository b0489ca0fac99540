#pragma once

#include "perftest/SystemTestTypes.h"

#include <QDateTime>
#include <QString>

// What the performance test leaves behind, in the "PerformaceTest" settings file: whether the
// machine was tested, when, and one score per test item; and the grading of a score. Every call
// opens the file on its own, so each sees what the calls before it wrote.
class KivSystemTestSettings {
public:
    KivSystemTestSettings() = delete;

    // Score group names by item; the two multiple-source 4K groups are crossed in stored files.
    static const char* const kTestItemGroup[kTestItemCount];

    // A complete result of the current file version; a file of any other version is deleted.
    static bool isSystemTested();
    static void setSystemTested(bool tested);
    static void setTestDate(const QDateTime& when = QDateTime::currentDateTime());
    static QString getTestDate();
    // "yyyy/M/d hh:mm:ss ap": 7 March 2021 14:05:09 reads "2021/3/7 02:05:09 pm".
    static QString formatTestDate(const QDateTime& when);
    static void setTestScore(TestItem item, const TestScore& score);
    // Absent fields read 0.
    static TestScore getTestScore(TestItem item);
    static TestResult calculateScores(const TestScore& score);
};
