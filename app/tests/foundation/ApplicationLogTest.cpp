/*
 * Calls kivMessageOutput directly with a string in place of the log file, then lets ApplicationLog
 * open, close and configure from real files. The handler works from two globals, logOutput and
 * logOutputFilter, so the fixture sets the first and resets both afterwards. Standard error is
 * caught at its descriptor and is restored before a check on its text reports a failure.
 */
#include "foundation/ApplicationLog.h"
#include "support/AppTestEnvironment.h"

#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

// Sends standard error into a file for as long as it lives.
class StderrCapture {
public:
    // The stream is flushed before the switch so that earlier buffered text still goes to the real
    // standard error. mSaved keeps a duplicate of that descriptor for restore().
    StderrCapture()
    {
        mFile.open();
        fflush(stderr);
        mSaved = dup(STDERR_FILENO);
        dup2(mFile.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }

    // Ends the capture first, which also flushes pending text into the file. The duplicated
    // descriptor shares the file's offset, so reading has to go back to the start.
    QString text()
    {
        restore();
        mFile.seek(0);
        return QString::fromLocal8Bit(mFile.readAll());
    }

private:
    void restore()
    {
        if (mSaved < 0)
            return;
        fflush(stderr);
        dup2(mSaved, STDERR_FILENO);
        close(mSaved);
        mSaved = -1;
    }

    QTemporaryFile mFile;
    int mSaved = -1;
};

// The handler with a stream on a string in place of the log file.
class ApplicationLogTest : public testing::Test {
protected:
    void SetUp() override
    {
        mStream = new QTextStream(&mFileText);
        logOutput = mStream;
    }
    // logOutput is cleared before the stream is deleted, so the handler is not left with a
    // dangling pointer. The filter returns to the value that the readFilter test expects to find.
    void TearDown() override
    {
        logOutput = nullptr;
        delete mStream;
        logOutputFilter = QStringLiteral("critical_warning");
    }

    // Bypasses Qt's own logging, which would abort the program after a fatal message; this way
    // QtFatalMsg can be tested like the others.
    static void send(QtMsgType type, const char* text)
    {
        const QMessageLogContext context("Widget.cpp", 42, "void Widget::paint()", "default");
        kivMessageOutput(type, context, QString::fromUtf8(text));
    }

    QString mFileText;
    QTextStream* mStream = nullptr;
};

const QString kTime = QStringLiteral(R"(\[\d\d:\d\d:\d\d \d{3}\] )");

} // namespace

TEST_F(ApplicationLogTest, FilterLetsThroughTheTypesWhoseWordItHolds)
{
    const QString allWords = QStringLiteral("debug_info_warning_critical_fatal");
    // The type's lower-case word is looked up inside the filter: critical_warning lets a warning
    // through, Warning does not. Fatal messages get no exemption, so critical_warning holds them
    // back.
    const struct {
        QString filter;
        QtMsgType type;
        bool passes;
    } cases[] = {
        {"critical_warning", QtDebugMsg, false},   {"critical_warning", QtInfoMsg, false},
        {"critical_warning", QtWarningMsg, true},  {"critical_warning", QtCriticalMsg, true},
        {"critical_warning", QtFatalMsg, false},   {"", QtWarningMsg, false},
        {"", QtCriticalMsg, false},                {"debug", QtDebugMsg, true},
        {"debug", QtWarningMsg, false},            {"Warning", QtWarningMsg, false},
        {allWords, QtDebugMsg, true},              {allWords, QtInfoMsg, true},
        {allWords, QtFatalMsg, true},
    };
    for (const auto& c : cases) {
        logOutputFilter = c.filter;
        mFileText.clear();
        StderrCapture capture;
        send(c.type, "probe");
        const bool onStderr = capture.text().contains(QLatin1String("probe"));
        EXPECT_EQ(mFileText.contains(QLatin1String("probe")), c.passes)
            << c.filter.toStdString() << " type " << c.type;
        EXPECT_EQ(onStderr, c.passes) << c.filter.toStdString() << " type " << c.type;
    }
}

TEST_F(ApplicationLogTest, FileLineIsTimeTagAndText)
{
    // The text opens with the same function name as the context, and the anchored pattern shows
    // that the line keeps it and adds no file, line number or function of its own.
    send(QtWarningMsg, "void Widget::paint() no picture");
    const QRegularExpression line("^" + kTime + R"(\[Warning\] void Widget::paint\(\) no picture\n$)");
    EXPECT_TRUE(line.match(mFileText).hasMatch()) << mFileText.toStdString();
}

TEST_F(ApplicationLogTest, EveryTypeHasItsTagAndStandardErrorForm)
{
    logOutputFilter = QStringLiteral("debug_info_warning_critical_fatal");
    const struct {
        QtMsgType type;
        // A pattern fragment, hence the escaped brackets; stderrForm is plain text compared with
        // the end of the output. The source position appears in the fatal form on standard error
        // alone.
        const char* fileTag;
        const char* stderrForm;
    } cases[] = {
        {QtDebugMsg, R"(\[Debug\] )", "  Debug: m\n"},
        {QtInfoMsg, R"(\[Info\] )", "  Info: m\n"},
        {QtWarningMsg, R"(\[Warning\] )", "  Warning: m\n"},
        {QtCriticalMsg, R"(\[Critical\] )", "  Critical: m\n"},
        {QtFatalMsg, R"(\[Fatal\] )", "  Fatal: m (Widget.cpp:42, void Widget::paint())\n"},
    };
    for (const auto& c : cases) {
        mFileText.clear();
        StderrCapture capture;
        send(c.type, "m");
        const QString err = capture.text();
        EXPECT_TRUE(QRegularExpression("^" + kTime + c.fileTag + "m\n$").match(mFileText).hasMatch())
            << mFileText.toStdString();
        EXPECT_TRUE(QRegularExpression(R"(^\[\d\d:\d\d:\d\d \d{3}\])").match(err).hasMatch()) << err.toStdString();
        EXPECT_TRUE(err.endsWith(QLatin1String(c.stderrForm))) << err.toStdString();
    }
}

TEST(ApplicationLogFileTest, NewRunReplacesTheFileAndClosingKeepsStandardErrorOnly)
{
    AppTestEnvironment environment;
    const QString path = ApplicationLog::logFilePath();
    EXPECT_EQ(path, environment.dataFolder() + "/Brevant Nova/logs/BrevantNova.log");

    AppTestEnvironment::writeFile(path, "[10:00:00 000] [Warning] earlier run\n");
    ASSERT_TRUE(ApplicationLog::openLogFile(path));
    qInstallMessageHandler(kivMessageOutput);
    qWarning("this run");
    ApplicationLog::closeLogFile();
    {
        StderrCapture capture;
        // The handler is still installed, but with the log closed the message reaches standard
        // error alone.
        qWarning("after shut-down");
        EXPECT_TRUE(capture.text().contains(QLatin1String("after shut-down")));
    }
    qInstallMessageHandler(nullptr);

    const QString text = QString::fromUtf8(AppTestEnvironment::readFile(path));
    EXPECT_FALSE(text.contains(QLatin1String("earlier run")));
    EXPECT_TRUE(text.contains(QLatin1String("[Warning] this run")));
    EXPECT_FALSE(text.contains(QLatin1String("after shut-down")));
}

TEST(ApplicationLogFileTest, FilterIsTheWholeFileOrStaysAsItWas)
{
    AppTestEnvironment environment;
    const QString path = environment.settingsFile("log_level");
    EXPECT_FALSE(ApplicationLog::readFilter(path));
    EXPECT_EQ(logOutputFilter, QStringLiteral("critical_warning"));

    // Nothing is trimmed or split: the spaces and the line break end up in the filter too.
    AppTestEnvironment::writeFile(path, " debug\ninfo ");
    EXPECT_TRUE(ApplicationLog::readFilter(path));
    EXPECT_EQ(logOutputFilter, QStringLiteral(" debug\ninfo "));
}
