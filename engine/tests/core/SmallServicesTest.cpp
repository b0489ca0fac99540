#include "KivTestEngine.h"

#include "core/CommonFrameRateList.h"
#include "core/KivGstArNotEnabledException.h"
#include "core/KivGstErrorCode.h"
#include "core/RunningApplicationHelper.h"
#include "core/StringHelper.h"
#include "platform/KivRuntimeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(SmallServicesTest, CommonFrameRatesHighestFirst)
{
    const auto& rates = ZuririVEV::CommonFrameRateList::mCommonFrameRateList;
    const QList<KivGstFrameRate> expected = {{240, 1}, {120, 1}, {60, 1}, {60000, 1001}, {50, 1}, {30, 1}, {30000, 1001},
                                             {25, 1},  {24, 1},  {15, 1}, {10, 1},       {8, 1},  {5, 1},  {3, 1}};
    EXPECT_EQ(rates, expected);
    EXPECT_EQ(rates[3].getFrameRate(), QStringLiteral("59.94"));
    EXPECT_EQ(rates[6].getFrameRate(), QStringLiteral("29.97"));
}

TEST(SmallServicesTest, ErrorMessagesByCode)
{
    KivTestEngine::start();
    const struct {
        unsigned int code;
        const char* message;
    } cases[] = {
        {0xC0000001, "Error"},
        {0xC0000002, "Unknown error"},
        {0xC0000004, "Need to call runGraph() before operations"},
        {0xC0000010, "Sink ID not found"},
        {0xC0000011, "The source type of the input ID is not supported by the API"},
        {0xC0010001, "Unknown error occurs"},
        {0xC0010002, "Unknown error"},
        {0xC0020001, "Unknown error occurs"},
        {0xC0050002, "Failed to query UVC extension data"},
        {0, "Unknown error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KivGstErrorCode::getMessage(int(c.code)), QLatin1String(c.message)) << std::hex << c.code;
    EXPECT_EQ(KivGstErrorCode::lastError, 0);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("ErrorCode:getMessage:")));
}

TEST(SmallServicesTest, ArFeatureExceptionSaysSo)
{
    try {
        throw ZuririVEV::KivGstArNotEnabledException();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "AR feature is not enabled");
    }
}

TEST(SmallServicesTest, Utf8CopiesAreTerminatedAndReleased)
{
    KivTestEngine::start();
    const QString empty;
    const QString* emptyRef = &empty;
    char* copy = StringHelper::convertCFStringToUTF8String(emptyRef);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "");
    StringHelper::releaseUTF8String(&copy);
    EXPECT_EQ(copy, nullptr);
    StringHelper::releaseUTF8String(&copy);

    const QString text = QStringLiteral("Caméra ✓");
    const QString* textRef = &text;
    copy = StringHelper::convertCFStringToUTF8String(textRef);
    EXPECT_STREQ(copy, "Cam\xc3\xa9ra \xe2\x9c\x93");
    StringHelper::releaseUTF8String(&copy);

    const QString* none = nullptr;
    EXPECT_EQ(StringHelper::convertCFStringToUTF8String(none), nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("The input CFString is NULL")));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("MacStringHelper:releaseUTF8String:")));
}

TEST(SmallServicesTest, ProcessNamesComeFromTheRunningProcess)
{
    QString name = QStringLiteral("kept");
    ASSERT_TRUE(RunningApplicationHelper::getProcessName(getpid(), name));
    // The kernel keeps the first 15 bytes of the command name.
    EXPECT_EQ(name, QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15));

    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("5")});
    ASSERT_TRUE(sleeper.waitForStarted());
    ASSERT_TRUE(RunningApplicationHelper::getProcessName(int(sleeper.processId()), name));
    EXPECT_EQ(name, QStringLiteral("sleep"));
    sleeper.kill();
    sleeper.waitForFinished();

    name = QStringLiteral("kept");
    EXPECT_FALSE(RunningApplicationHelper::getProcessName(0x7ffffffe, name));
    EXPECT_FALSE(RunningApplicationHelper::getProcessName(-1, name));
    EXPECT_EQ(name, QStringLiteral("kept"));
}

// A runtime folder that is not private to this user (another user may have made it first) is
// refused with a line that says so, and a private folder in the user's cache is taken instead.
TEST(SmallServicesTest, ARuntimeFolderOfSomeoneElseGivesWayToOneInTheCache)
{
    KivTestEngine::start();
    QTemporaryDir runtime, cache;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR"), savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    const QString taken = runtime.filePath(QStringLiteral("kivzuririvev"));
    ASSERT_EQ(mkdir(QFile::encodeName(taken).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(taken).constData(), 0777), 0);

    const QString folder = KivRuntimeFolder::path();
    EXPECT_EQ(folder, cache.filePath(QStringLiteral("kivzuririvev-runtime")));
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(KivTestEngine::waitFor([&] {
        return KivTestEngine::logText().contains(QStringLiteral("The runtime folder %1 is refused").arg(taken));
    }));
    EXPECT_FALSE(KivTestEngine::logText().contains(QStringLiteral("existed")));

    // A link in the cache's place is no private folder either.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::remove(folder) || QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    EXPECT_EQ(KivRuntimeFolder::path(), QString());
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("XDG_CACHE_HOME", savedCache);
}
