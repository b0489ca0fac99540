#include "KivTestEngine.h"

#include "core/logging/KivGstLog.h"
#include "core/logging/KivGstLogMessage.h"
#include "graph/KivGstStreamCore.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#define KIV_LOG_MODULE "LogTest"

namespace {

struct CapturedMessage {
    QtMsgType type;
    QString text;
};
QList<CapturedMessage> gCaptured;

void captureHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    gCaptured.append({type, text});
}

QStringList logLines()
{
    return KivTestEngine::logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

const QString kStamp = QStringLiteral(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\])");

} // namespace

TEST(KivGstLogTest, HeaderLineNamesVersionLevelAndType)
{
    KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    const QStringList lines = logLines();
    ASSERT_FALSE(lines.isEmpty());
    const QRegularExpression header(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} KivZuririVEV: v4\.1\.17\.1 Log Level: 2 Log Type: 1$)"));
    EXPECT_TRUE(header.match(lines.first()).hasMatch()) << lines.first().toStdString();
}

TEST(KivGstLogTest, LevelWordIsPaddedToEightCharacters)
{
    const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
    const struct {
        int level;
        const char* expected;
    } cases[] = {
        {0, "[2026-01-02 03:04:05.006] CRITICAL BaseGraph:runGraph:42 text"},
        {1, "[2026-01-02 03:04:05.006] ERROR    BaseGraph:runGraph:42 text"},
        {2, "[2026-01-02 03:04:05.006] WARNING  BaseGraph:runGraph:42 text"},
        {3, "[2026-01-02 03:04:05.006] INFO     BaseGraph:runGraph:42 text"},
        {4, "[2026-01-02 03:04:05.006] DEBUG    BaseGraph:runGraph:42 text"},
        {5, "[2026-01-02 03:04:05.006] DEBUG2   BaseGraph:runGraph:42 text"},
        {9, "[2026-01-02 03:04:05.006] UNKNOWN  BaseGraph:runGraph:42 text"},
        {-1, "[2026-01-02 03:04:05.006] UNKNOWN  BaseGraph:runGraph:42 text"},
    };
    for (const auto& c : cases) {
        KivGstLogMessage message(time, "BaseGraph", LOG_LEVEL(c.level), "runGraph", 42, "text");
        EXPECT_EQ(message.getLog().toStdString(), c.expected);
    }
}

TEST(KivGstLogTest, FileLinesCarryTimeLevelModuleFunctionLineAndText)
{
    KivTestEngine::start(LOG_LEVEL_DEBUG2, LOG_TYPE_IMMEDIATE);
    KivGstLog::writeLogf("BaseGraph", LOG_LEVEL_WARNING, "runGraph", 77, "sink %d of %s", 3, "preview");
    KivGstLog::writeLog("BaseGraph", LOG_LEVEL_INFO, "runGraph", 78, "started");

    const QRegularExpression warning(QStringLiteral("^%1 WARNING  BaseGraph:runGraph:77 sink 3 of preview$").arg(kStamp));
    const QRegularExpression info(QStringLiteral("^%1 INFO     BaseGraph:runGraph:78 started$").arg(kStamp));
    int found = 0;
    for (const QString& line : logLines())
        found += warning.match(line).hasMatch() + info.match(line).hasMatch();
    EXPECT_EQ(found, 2) << KivTestEngine::logText().toStdString();
}

TEST(KivGstLogTest, FilterKeepsLevelsUpToTheConfiguredOne)
{
    KivTestEngine::start(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    for (int level = -1; level <= 5; ++level)
        KivGstLog::writeLogf("Filter", LOG_LEVEL(level), "probe", 1, "level %d", level);

    QStringList kept;
    for (const QString& line : logLines()) {
        if (line.contains(QStringLiteral("Filter:probe")))
            kept.append(line.section(QLatin1Char(' '), -1));
    }
    EXPECT_EQ(kept, (QStringList{"-1", "0", "1", "2"}));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("UNKNOWN  Filter:probe:1 level -1")));
}

TEST(KivGstLogTest, FormattedTextIsCutTo512Bytes)
{
    KivTestEngine::start(LOG_LEVEL_DEBUG2, LOG_TYPE_IMMEDIATE);
    const std::string longText(2000, 'x');
    KivGstLog::writeLogf("Cut", LOG_LEVEL_ERROR, "probe", 1, "%s", longText.c_str());
    for (const QString& line : logLines()) {
        if (line.contains(QStringLiteral("Cut:probe:1 "))) {
            EXPECT_EQ(line.section(QLatin1Char(' '), -1).size(), 511);
        }
    }
}

TEST(KivGstLogTest, QueuedEntriesKeepTheirOrderAndFlushEmptiesTheQueue)
{
    KivTestEngine::start(LOG_LEVEL_DEBUG2, LOG_TYPE_QUEUED);
    for (int i = 0; i < 50; ++i)
        KivGstLog::writeLogf("Queue", LOG_LEVEL_INFO, "probe", i, "entry %d", i);
    KivGstLog::flush();

    QStringList order;
    for (const QString& line : logLines()) {
        if (line.contains(QStringLiteral("Queue:probe")))
            order.append(line.section(QLatin1Char(' '), -1));
    }
    ASSERT_EQ(order.size(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], QString::number(i));
}

TEST(KivGstLogTest, EmptyPathSendsHeaderAndLinesToQtOutput)
{
    qInstallMessageHandler(captureHandler);
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE);
    KivGstLog::writeLog("Qt", LOG_LEVEL_WARNING, "probe", 7, "to qt");
    KivGstLog::writeLog("Qt", LOG_LEVEL_ERROR, "probe", 8, "error to qt");
    KivGstLog::writeLog("Qt", LOG_LEVEL(-1), "probe", 9, "unknown to qt");
    qInstallMessageHandler(nullptr);

    ASSERT_GE(gCaptured.size(), 4);
    EXPECT_EQ(gCaptured[0].type, QtDebugMsg);
    EXPECT_TRUE(gCaptured[0].text.contains(QStringLiteral("KivZuririVEV: v4.1.17.1 Log Level: 2 Log Type: 1")));
    bool sawWarning = false, sawError = false, sawUnknown = false;
    for (const auto& m : gCaptured) {
        sawWarning |= m.type == QtWarningMsg && m.text.contains(QStringLiteral("WARNING  Qt:probe:7 to qt"));
        sawError |= m.type == QtCriticalMsg && m.text.contains(QStringLiteral("ERROR    Qt:probe:8 error to qt"));
        sawUnknown |= m.type == QtCriticalMsg && m.text.contains(QStringLiteral("UNKNOWN  Qt:probe:9 unknown to qt"));
    }
    EXPECT_TRUE(sawWarning);
    EXPECT_TRUE(sawError);
    EXPECT_TRUE(sawUnknown);
}

TEST(KivGstLogTest, UnopenableFileFallsBackToQtOutput)
{
    qInstallMessageHandler(captureHandler);
    KivGstStreamCore::init(LOG_LEVEL_WARNING, LOG_TYPE_IMMEDIATE,
                           QStringLiteral("/nonexistent-folder/engine.log"));
    qInstallMessageHandler(nullptr);
    ASSERT_GE(gCaptured.size(), 2);
    EXPECT_TRUE(gCaptured[0].text.endsWith(
        QStringLiteral("Failed to open /nonexistent-folder/engine.log. Logs will be output to stdout")));
    EXPECT_TRUE(gCaptured[1].text.contains(QStringLiteral("KivZuririVEV: v4.1.17.1")));
}

// A line logged before init() (the runtime folder's, while the program starts) is written and the
// process goes on.
TEST(KivGstLogTest, LoggingBeforeInitWritesTheLineAndGoesOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            KivGstLog::writeLog("Early", LOG_LEVEL_ERROR, "probe", 1, "too early");
            KivGstLog::writeLog("Early", LOG_LEVEL_DEBUG, "probe", 2, "too chatty");
            KivGstLog::writeLogf("Early", LOG_LEVEL_WARNING, "probe", 3, "formatted %d", 7);
            fprintf(stderr, "still running\n");
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "Early:probe:1 too early(.|\n)*Early:probe:3 formatted 7(.|\n)*still running");
}

TEST(KivGstLogTest, QueuedEntriesAfterUninitAreWrittenNotKept)
{
    KivTestEngine::start(LOG_LEVEL_DEBUG2, LOG_TYPE_QUEUED);
    KivGstStreamCore::uninit();

    qInstallMessageHandler(captureHandler);
    KivGstLog::writeLog("Late", LOG_LEVEL_WARNING, "probe", 1, "after uninit");
    qInstallMessageHandler(nullptr);

    ASSERT_EQ(gCaptured.size(), 1);
    EXPECT_TRUE(gCaptured[0].text.contains(QStringLiteral("Late:probe:1 after uninit")));
}

// Nobody drains the queue after shut-down: an entry kept there would stay for good.
TEST(KivGstLogTest, QueueStaysEmptyAfterUninit)
{
    KivTestEngine::start(LOG_LEVEL_DEBUG2, LOG_TYPE_QUEUED);
    KivGstStreamCore::uninit();

    qInstallMessageHandler(captureHandler);
    for (int i = 0; i < 100; ++i)
        KivGstLog::writeLogf("Late", LOG_LEVEL_DEBUG, "probe", i, "entry %d", i);
    qInstallMessageHandler(nullptr);

    // flush waits for an empty queue; run it aside so that a kept entry fails the test, not hangs it.
    auto flushed = std::make_shared<std::atomic<bool>>(false);
    std::thread([flushed] {
        KivGstLog::flush();
        *flushed = true;
    }).detach();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return flushed->load(); }, 1000));
    EXPECT_EQ(gCaptured.size(), 100);
}
