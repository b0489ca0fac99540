#include "KivTestEngine.h"
#include "KivTestScopedVariable.h"

#include "core/helpers/CommonFrameRateList.h"
#include "core/logging/KivGstArNotEnabledException.h"
#include "core/logging/KivGstErrorCode.h"
#include "core/logging/KivGstLog.h"
#include "core/system/RunningApplicationHelper.h"
#include "core/helpers/StringHelper.h"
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

namespace {

uint modeOf(const QString& path)
{
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? uint(info.st_mode & 0777) : 0u;
}

bool isOursAndPrivate(const QString& path)
{
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == getuid() && (info.st_mode & 0777) == 0700;
}

// The forms a folder of ours can be planted in that one user can make: a folder open to everybody,
// a link to a folder, a plain file.
enum class Planted { OpenFolder, Link, File };

void plant(Planted form, const QString& path, const QString& linkTarget)
{
    const QByteArray native = QFile::encodeName(path);
    switch (form) {
    case Planted::OpenFolder:
        ASSERT_EQ(mkdir(native.constData(), 0777), 0);
        ASSERT_EQ(chmod(native.constData(), 0777), 0);
        break;
    case Planted::Link:
        ASSERT_TRUE(QFile::link(linkTarget, path));
        break;
    case Planted::File:
        ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
        break;
    }
}

} // namespace

// A runtime folder that is not private to this user (another user may have made it first) is
// refused with a line that says so, and a private folder in the user's cache is taken instead.
TEST(SmallServicesTest, ARuntimeFolderOfSomeoneElseGivesWayToOneInTheCache)
{
    KivTestEngine::start();
    QTemporaryDir runtime, cache, temporary;
    ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ScopedVariable cacheVariable("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    ScopedVariable temporaryVariable("TMPDIR", QFile::encodeName(temporary.path()));
    const QString taken = runtime.filePath(QStringLiteral("kivzuririvev"));
    ASSERT_EQ(mkdir(QFile::encodeName(taken).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(taken).constData(), 0777), 0);

    const QString folder = KivRuntimeFolder::path();
    EXPECT_EQ(folder, cache.filePath(QStringLiteral("kivzuririvev-runtime")));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_TRUE(KivTestEngine::waitFor([&] {
        return KivTestEngine::logText().contains(QStringLiteral("The runtime folder %1 is refused").arg(taken));
    }));
    EXPECT_FALSE(KivTestEngine::logText().contains(QStringLiteral("existed")));
    // Asked again, as every picture drawn asks, it is said once.
    EXPECT_EQ(KivRuntimeFolder::path(), folder);
    EXPECT_EQ(KivRuntimeFolder::path(), folder);
    KivGstLog::writeLog("Test", LOG_LEVEL_ERROR, __func__, __LINE__, "asked three times");
    EXPECT_TRUE(KivTestEngine::waitFor([] { return KivTestEngine::logText().contains(QStringLiteral("asked three times")); }));
    EXPECT_EQ(KivTestEngine::logText().count(QStringLiteral("The runtime folder %1 is refused").arg(taken)), 1);

    // A link in the cache's place is no private folder either: no folder is left that other
    // processes find, and this one goes on in a fresh one.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::remove(folder) || QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    EXPECT_EQ(KivRuntimeFolder::sharedPath(), QString());
    const QString fresh = KivRuntimeFolder::path();
    EXPECT_TRUE(fresh.startsWith(temporary.path() + QStringLiteral("/kivzuririvev-%1-").arg(getuid()))) << qPrintable(fresh);
    EXPECT_TRUE(isOursAndPrivate(fresh)) << qPrintable(fresh);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

// Without a runtime folder of the desktop, a name planted in the temporary folder in any form one
// user can make gives way to the cache; when the cache's name is planted too, the process goes on
// in a private folder that it made itself, the same for every part of it, and logs where.
TEST(SmallServicesTest, EveryPlantedFormOfTheRuntimeFolderLeavesAPrivateOne)
{
    KivTestEngine::start();
    ScopedVariable runtimeVariable("XDG_RUNTIME_DIR");
    const struct {
        const char* name;
        Planted form;
    } cases[] = {
        {"an open folder", Planted::OpenFolder},
        {"a link to a folder", Planted::Link},
        {"a file", Planted::File},
    };
    for (const auto& planted : cases) {
        SCOPED_TRACE(planted.name);
        QTemporaryDir cache, temporary, target;
        ScopedVariable cacheVariable("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        ScopedVariable temporaryVariable("TMPDIR", QFile::encodeName(temporary.path()));
        const QString shared = temporary.filePath(QStringLiteral("kivzuririvev-%1").arg(getuid()));
        plant(planted.form, shared, target.path());
        const uint plantedMode = modeOf(shared);

        const QString inCache = cache.filePath(QStringLiteral("kivzuririvev-runtime"));
        EXPECT_EQ(KivRuntimeFolder::path(), inCache);
        EXPECT_TRUE(isOursAndPrivate(inCache));

        ASSERT_TRUE(QDir(inCache).removeRecursively());
        plant(planted.form, inCache, target.path());
        const QString fresh = KivRuntimeFolder::path();
        EXPECT_TRUE(fresh.startsWith(shared + QLatin1Char('-'))) << qPrintable(fresh);
        EXPECT_TRUE(isOursAndPrivate(fresh)) << qPrintable(fresh);
        EXPECT_EQ(KivRuntimeFolder::path(), fresh) << "every part of the process finds the same folder";
        EXPECT_TRUE(KivTestEngine::waitFor([&] {
            return KivTestEngine::logText().contains(
                QStringLiteral("The runtime folder %1 is refused too; this process goes on in %2").arg(inCache, fresh));
        }));
        EXPECT_EQ(modeOf(shared), plantedMode) << "the planted name is left as it was";
        EXPECT_TRUE(QDir(target.path()).isEmpty()) << "nothing of ours goes where a link points";
    }
}
