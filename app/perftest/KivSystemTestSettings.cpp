/*
 * Keeps the performance test's results in one settings file and turns a score into a grade.
 * Writers go through openForWriting and readers open the file themselves; a QSettings object lives
 * for a single call at most, and its destructor writes out pending changes. Scores sit in one
 * group per test item, while version, tested flag and date sit at the top level. Only setTestScore
 * writes the version, so a score has to be stored before isSystemTested can return true. Grading
 * works on the score passed in and does not read the file.
 */
#include "perftest/KivSystemTestSettings.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"

#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QSettings>

#include <cmath>
#include <memory>

namespace {

const auto kVersionKey = QStringLiteral("SETTINGS_VERSION");
const auto kTestedKey = QStringLiteral("SYSTEM_TESTED");
const auto kDateKey = QStringLiteral("SYSTEM_TEST_DATE");
// These five keys repeat in each item's group, so a full key reads like
// SINGLE_720P/TEST_SCORE_CPU.
const auto kCpuKey = QStringLiteral("TEST_SCORE_CPU");
const auto kMemKey = QStringLiteral("TEST_SCORE_MEM");
const auto kFrameRateKey = QStringLiteral("TEST_SCORE_FR");
const auto kFrameBaseKey = QStringLiteral("TEST_SCORE_FRAME_BASE");
const auto kDiskKey = QStringLiteral("TEST_SCORE_DISK");
constexpr float kVersion = 2.0f;

QString filePath()
{
    return BREvantNova::getPerformanceTestSettingsFilePath();
}

// The file is created for the user alone before anything is written to it.
std::unique_ptr<QSettings> openForWriting()
{
    protectSettingFile(filePath());
    return std::make_unique<QSettings>(filePath(), SettingsFileMark::format());
}

// kTestItemCount is one past the last item; the check keeps a bad value from indexing
// kTestItemGroup.
bool isValidItem(TestItem item)
{
    return item >= 0 && item < kTestItemCount;
}

// One grading rule: the first whose condition holds decides.
struct GradeRule {
    bool (*applies)(const TestScore&);
    TestResult result;
    const char* message;
    // The frame-rate rules follow their message with the shortfall.
    bool withShortfall = false;
};

// Positive when the measured rate fell behind: base 60 and rate 58.5 give 1.5.
double frameShortfall(const TestScore& s)
{
    return s.frameBase - s.framerate;
}

// Order matters, as a rule is reached only when those before it fail: cpu 75 satisfies both CPU
// rules and must meet the 70 one first. Likewise cpu 55 with mem 90 gives ACCEPTABLE. With the
// other figures in bounds and a base of 60, a rate of 59 passes, 58.5 is ACCEPTABLE and 56 is
// POOR. A base of 0 switches the frame-rate rules off.
const GradeRule kGradeRules[] = {
    {[](const TestScore& s) { return s.cpu >= 70; }, POOR, "CPU Poor"},
    {[](const TestScore& s) { return s.cpu >= 50; }, ACCEPTABLE, "CPU Acceptable"},
    {[](const TestScore& s) { return s.mem >= 81; }, POOR, "MEM Poor"},
    {[](const TestScore& s) { return s.mem >= 61; }, ACCEPTABLE, "MEM Acceptable"},
    {[](const TestScore& s) { return s.diskspace < 500000000LL; }, POOR, "DISK Poor"},
    {[](const TestScore& s) { return s.diskspace < 4000000000LL; }, ACCEPTABLE, "Disk Acceptable"},
    {[](const TestScore& s) { return s.frameBase > 0 && frameShortfall(s) > 1.0 && frameShortfall(s) <= 3.0; },
     ACCEPTABLE, "Framerate Acceptable: ", true},
    {[](const TestScore& s) { return s.frameBase > 0 && frameShortfall(s) > 3.0; }, POOR, "Framerate Poor: ", true},
};

void logScore(const char* title, const TestScore& score)
{
    qInfo().noquote() << title << "\n"
                      << "Score.cpu: " << score.cpu << "Score.mem: " << score.mem
                      << "Score.framerate: " << score.framerate << "Score.frameBase: " << score.frameBase
                      << "Score.diskspace: " << double(score.diskspace) / 1e9;
}

} // namespace

const char* const KivSystemTestSettings::kTestItemGroup[kTestItemCount] = {
    "SINGLE_4KP60", "SINGLE_4KP30", "SINGLE_1080P60", "SINGLE_1080P30", "SINGLE_720P",
    "MULTI_4KP60",  "MULTI_4KP30",  "MULTI_1080P60",  "MULTI_1080P30",  "MULTI_720P",
};

int testResultPoints(TestResult result)
{
    switch (result) {
    case NO_PROBLEM:
        return 11;
    case ACCEPTABLE:
        return 5;
    case POOR:
        break;
    }
    return 0;
}

bool KivSystemTestSettings::isSystemTested()
{
    {
        // The inner block destroys the QSettings object before the file is removed below. A
        // missing version reads 1.0, which differs from kVersion and so leads to the removal too.
        const QSettings settings(filePath(), SettingsFileMark::format());
        if (settings.value(kVersionKey, 1.0f).toFloat() == kVersion)
            return settings.value(kTestedKey, false).toBool();
    }
    qDebug() << "bool KivSystemTestSettings::isSystemTested()" << "remove old test result";
    QFile::remove(filePath());
    return false;
}

void KivSystemTestSettings::setSystemTested(bool tested)
{
    openForWriting()->setValue(kTestedKey, tested);
}

QString KivSystemTestSettings::formatTestDate(const QDateTime& when)
{
    // hh together with ap counts in 12 hours, so midnight reads 12:00:00 am. The C locale keeps
    // the text independent of the user's language.
    return QLocale::c().toString(when, QStringLiteral("yyyy/M/d hh:mm:ss ap")).toLower();
}

void KivSystemTestSettings::setTestDate(const QDateTime& when)
{
    openForWriting()->setValue(kDateKey, formatTestDate(when));
}

QString KivSystemTestSettings::getTestDate()
{
    return QSettings(filePath(), SettingsFileMark::format()).value(kDateKey, QString()).toString();
}

void KivSystemTestSettings::setTestScore(TestItem item, const TestScore& score)
{
    logScore("Set Score:", score);
    if (!isValidItem(item)) {
        qWarning() << Q_FUNC_INFO << "no such test item:" << item;
        return;
    }
    const auto settings = openForWriting();
    // The version must be written before beginGroup; inside the group, isSystemTested would not
    // find it.
    settings->setValue(kVersionKey, kVersion);
    settings->beginGroup(QLatin1String(kTestItemGroup[item]));
    settings->setValue(kCpuKey, score.cpu);
    settings->setValue(kMemKey, score.mem);
    settings->setValue(kFrameRateKey, score.framerate);
    settings->setValue(kFrameBaseKey, score.frameBase);
    settings->setValue(kDiskKey, score.diskspace);
    settings->endGroup();
}

// An item that was never stored comes back with diskspace 0, which calculateScores grades POOR by
// its first disk rule.
TestScore KivSystemTestSettings::getTestScore(TestItem item)
{
    TestScore score;
    if (!isValidItem(item))
        return score;
    QSettings settings(filePath(), SettingsFileMark::format());
    settings.beginGroup(QLatin1String(kTestItemGroup[item]));
    score.cpu = settings.value(kCpuKey, 0).toInt();
    score.mem = settings.value(kMemKey, 0).toInt();
    score.framerate = settings.value(kFrameRateKey, 0.0).toDouble();
    score.frameBase = settings.value(kFrameBaseKey, 0.0).toDouble();
    score.diskspace = settings.value(kDiskKey, 0).toLongLong();
    settings.endGroup();
    qInfo().noquote() << "Get Score:" << "Score.cpu: " << score.cpu << "Score.mem: " << score.mem
                      << "Score.framerate: " << score.framerate << "Score.framebase: " << score.frameBase
                      << "Score.diskspace: " << double(score.diskspace) / 1e9;
    return score;
}

TestResult KivSystemTestSettings::calculateScores(const TestScore& score)
{
    qInfo() << "TestResult KivSystemTestSettings::calculateScores(const TestScore &)"
            << "Score.FrameBase: " << score.frameBase << "Score.FrameRate: " << score.framerate;
    for (const GradeRule& rule : kGradeRules) {
        if (!rule.applies(score))
            continue;
        if (rule.withShortfall)
            qInfo().noquote() << rule.message << frameShortfall(score);
        else
            qInfo().noquote() << rule.message;
        return rule.result;
    }
    qInfo() << "Score is No Problem";
    return NO_PROBLEM;
}
