/*
 * Runs AppStartup's path and geometry functions, and PluginRegistryFolder's clean-up, against real
 * files under AppTestEnvironment's root. The registry tests share one fixture, which points
 * XDG_CACHE_HOME into that root and collects Qt's warnings and infos in a global list. A test
 * plants a state in the cache folders, calls the function, then compares the result with what is
 * on disk and in the list. Planting comes before the call, and the modes expected to survive are
 * read in between.
 */
#include "foundation/AppStartup.h"
#include "foundation/PluginRegistryFolder.h"
#include "support/AppTestEnvironment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

TEST(AppStartupTest, DefaultWindowGeometryFitsAPortraitWindowOnTheScreen)
{
    // A window of 880x1240 is centred where it fits: on 2560x1440 its corner is at (2560-880)/2 =
    // 840 and (1440-1240)/2 = 100. A lower screen scales the width with the height, so 1080 gives
    // 880*1080/1240 = 766, fractions dropped. On 800x1600 the width is the limit, and the height
    // becomes 800*1240/880 = 1127.
    const struct {
        QSize screen;
        QRect window;
    } cases[] = {
        {{1920, 1080}, {577, 0, 766, 1080}},   {{2560, 1440}, {840, 100, 880, 1240}},
        {{800, 1600}, {0, 236, 800, 1127}},    {{600, 1200}, {0, 0, 851, 1200}},
        {{880, 1240}, {0, 0, 880, 1240}},      {{3840, 2160}, {1480, 460, 880, 1240}},
        {{1280, 1239}, {200, 0, 879, 1239}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppStartup::defaultMainWindowGeometry(c.screen), c.window)
            << c.screen.width() << "x" << c.screen.height();
    }
}

TEST(AppStartupTest, PluginsComeFromBesideTheProgramThenFromTheSystem)
{
    EXPECT_EQ(AppStartup::pluginSystemPath("/opt/build/bin/brevant-nova"),
              QStringLiteral("/opt/build/lib/gstreamer-1.0:") + QStringLiteral(KIV_SYSTEM_PLUGIN_DIR));
}

TEST(AppStartupTest, LockFileLiesInTheUsersPrivateRuntimeFolder)
{
    AppTestEnvironment environment;
    const QString path = AppStartup::lockFilePath();
    EXPECT_TRUE(path.startsWith(environment.root() + "/runtime/")) << path.toStdString();
    EXPECT_FALSE(path.startsWith(environment.tempFolder()));
    // Qt's permission flags are hexadecimal digits, not octal ones: 0x0077 covers group and
    // others, so a folder with mode 0700 gives 0 here.
    EXPECT_EQ(QFileInfo(QFileInfo(path).absolutePath()).permissions() & 0x0077, 0);
}

namespace {

// Global because a Qt message handler is a plain function and cannot carry a pointer to the
// fixture.
QStringList gRegistryLines;
void keepRegistryLines(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg || type == QtInfoMsg)
        gRegistryLines.append(text);
}

// lstat reports on a link itself, not on its target. A path that does not exist gives 0, which the
// tests use as the sign that an entry is gone or was not created.
unsigned modeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// lchown changes a link's own owner and leaves its target alone. Giving a file away needs root's
// rights on Linux; without them this returns false and the ASSERT_TRUE around the planting stops
// the test.
bool giveToNobody(const QString& path)
{
    const uid_t nobody = 65534;
    return ::lchown(QFile::encodeName(path).constData(), nobody, nobody) == 0;
}

// A cache folder of this test's own, named as the session names it.
class RegistryCache : public testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache()));
        gRegistryLines.clear();
        qInstallMessageHandler(keepRegistryLines);
    }
    void TearDown() override
    {
        qInstallMessageHandler(nullptr);
        qunsetenv("XDG_CACHE_HOME");
    }

    QString cache() const { return environment.root() + "/cache"; }
    QString ownFolder() const { return cache() + "/brevant-nova/gstreamer-1.0"; }
    QString privateFolder() const { return environment.root() + "/runtime/kivzuririvev/gstreamer-1.0"; }
    QString lines() const { return gRegistryLines.join('\n'); }

    AppTestEnvironment environment;
};

} // namespace

// Whatever another user (or an open mode) made of the cache's folders, the registry goes to a
// private folder, with one line saying which folder was refused and why; what was planted stays.
TEST_F(RegistryCache, AFolderThatIsNotThisUsersAloneGivesWayToAPrivateOne)
{
    const QString program = cache() + "/brevant-nova";
    const QString target = environment.root() + "/link-target";
    ASSERT_TRUE(QDir().mkpath(target));
    const struct {
        const char* form;
        std::function<bool()> plant;
        const char* why;
    } rows[] = {
        {"registry folder of another user, open to all",
         [&] { return QDir().mkpath(ownFolder()) && ::chmod(QFile::encodeName(ownFolder()), 0777) == 0 && giveToNobody(ownFolder()); },
         "gstreamer-1.0 was made by another user (uid 65534)"},
        {"registry folder of ours, open to all",
         [&] { return QDir().mkpath(ownFolder()) && ::chmod(QFile::encodeName(ownFolder()), 0777) == 0; }, "gstreamer-1.0 has mode 0777"},
        {"registry folder a link", [&] { return QDir().mkpath(program) && QFile::link(target, ownFolder()); }, "gstreamer-1.0 is a link"},
        {"registry folder a file", [&] { return QDir().mkpath(program) && QFile(ownFolder()).open(QIODevice::WriteOnly); },
         "gstreamer-1.0 is not a folder"},
        {"program folder of another user", [&] { return QDir().mkpath(ownFolder()) && giveToNobody(program); },
         "brevant-nova was made by another user (uid 65534)"},
        {"program folder a link", [&] { return QDir().mkpath(cache()) && QFile::link(target, program); }, "brevant-nova is a link"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.form);
        // Deleting a symbolic link takes the link and not what it points to, so link-target
        // outlives the rows that plant one.
        QDir(cache()).removeRecursively();
        QFile::remove(program);
        gRegistryLines.clear();
        ASSERT_TRUE(row.plant());
        // Where no registry folder was planted this is 0. With the program folder as a link, a 0
        // again after the call shows that no folder was made behind the link.
        const unsigned plantedRegistryFolder = modeOf(ownFolder());
        // The program's folder, when it is a folder of ours, is made private; any other is left as it is.
        const QFileInfo programInfo(program);
        // ownerId() follows a link, and the link's target belongs to this user, so without the
        // isSymLink() test a planted link would count as a folder of ours.
        const bool ours = !programInfo.isSymLink() && programInfo.ownerId() == ::getuid();
        const unsigned programAfter = ours ? 0700u : modeOf(program);

        EXPECT_EQ(AppStartup::pluginRegistryPath(), privateFolder() + "/registry.bin");
        EXPECT_EQ(modeOf(privateFolder()), 0700u);
        ASSERT_EQ(gRegistryLines.size(), 1) << lines().toStdString();
        // The path named is the registry folder even when its parent is at fault; the reason then
        // starts with brevant-nova instead of gstreamer-1.0.
        EXPECT_TRUE(lines().startsWith(QStringLiteral("The registry cache folder %1 is refused: %2").arg(ownFolder(), row.why)))
            << lines().toStdString();
        EXPECT_TRUE(lines().contains("the registry goes to " + privateFolder())) << lines().toStdString();
        EXPECT_EQ(modeOf(ownFolder()), plantedRegistryFolder) << "the planted folder is left as it was";
        EXPECT_EQ(modeOf(program), programAfter);
        EXPECT_TRUE(QDir(target).isEmpty());
    }
}

// A fresh cache, and one where an older version made the program's folder with the user's umask
// (or anyone made it open to all): both folders are this user's alone afterwards, and nothing is said.
TEST_F(RegistryCache, TheProgramsOwnFoldersAreMadeOrLeftPrivateWithoutALine)
{
    const QString program = cache() + "/brevant-nova";
    // 0 stands for a cache with nothing planted. The other modes go to the program's folder while
    // the registry folder stays at 0700: an open program folder of ours is tightened, whereas an
    // open registry folder is refused, as the test above expects.
    for (const unsigned mode : {0u, 0755u, 0775u, 0777u}) {
        SCOPED_TRACE(mode);
        QDir(cache()).removeRecursively();
        gRegistryLines.clear();
        if (mode != 0) {
            ASSERT_TRUE(QDir().mkpath(ownFolder()));
            ASSERT_EQ(::chmod(QFile::encodeName(program), mode), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(ownFolder()), 0700), 0);
        }
        EXPECT_EQ(AppStartup::pluginRegistryPath(), ownFolder() + "/registry.bin");
        EXPECT_EQ(modeOf(ownFolder()), 0700u);
        EXPECT_EQ(modeOf(program), 0700u);
        EXPECT_TRUE(gRegistryLines.isEmpty()) << lines().toStdString();
    }
}

// In a folder of ours, only a regular file of this user is left for GStreamer to read: a FIFO would
// hold its start for good, a link or another user's file would be read as ours.
TEST_F(RegistryCache, OnlyARegularFileOfThisUserIsKeptAsTheRegistry)
{
    const QString registry = ownFolder() + "/registry.bin";
    const QString target = environment.root() + "/elsewhere.bin";
    const struct {
        const char* form;
        std::function<bool()> plant;
        bool kept;
    } rows[] = {
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(registry), 0600) == 0; }, false},
        {"a link to a file", [&] { return QFile(target).open(QIODevice::WriteOnly) && QFile::link(target, registry); }, false},
        {"a file of another user", [&] { return QFile(registry).open(QIODevice::WriteOnly) && giveToNobody(registry); }, false},
        {"a folder", [&] { return QDir().mkpath(registry); }, false},
        {"a file of ours", [&] { return QFile(registry).open(QIODevice::WriteOnly); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.form);
        QDir(cache()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ownFolder()));
        // The mode mkpath gives depends on the umask, and a registry folder open to all would be
        // refused; with 0700 the outcome depends on the planted entry alone.
        ASSERT_EQ(::chmod(QFile::encodeName(ownFolder()), 0700), 0);
        gRegistryLines.clear();
        ASSERT_TRUE(row.plant());
        const unsigned planted = modeOf(registry);

        EXPECT_EQ(AppStartup::pluginRegistryPath(), registry);
        // A refused entry is gone and nothing takes its place, so modeOf() gives 0; a file of ours
        // keeps its mode, for example 0644 under umask 022.
        EXPECT_EQ(modeOf(registry), row.kept ? planted : 0u);
        EXPECT_EQ(gRegistryLines.size(), row.kept ? 0 : 1) << lines().toStdString();
        if (!row.kept) {
            EXPECT_TRUE(lines().contains("was no regular file of this user: it is removed")) << lines().toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo::exists(target)) << "a link's target is never touched";
}

// A writer killed during its write leaves registry.bin.tmpXXXXXX; only those files of this user go.
TEST_F(RegistryCache, AbandonedRegistryWritesOfThisUserAreRemovedAndNothingElse)
{
    ASSERT_TRUE(QDir().mkpath(ownFolder()));
    const QString target = environment.root() + "/elsewhere.bin";
    ASSERT_TRUE(QFile(target).open(QIODevice::WriteOnly));
    const auto file = [&](const char* name) { return QFile(ownFolder() + '/' + name).open(QIODevice::WriteOnly); };
    ASSERT_TRUE(file("registry.bin"));
    // A name qualifies with exactly six characters after .tmp: Ab3dE9 and 0Zx9Qq do, while ABC has
    // three and AbCdEfG seven.
    ASSERT_TRUE(file("registry.bin.tmpAb3dE9"));
    ASSERT_TRUE(file("registry.bin.tmp0Zx9Qq"));
    ASSERT_TRUE(file("registry.bin.tmpABC"));
    ASSERT_TRUE(file("registry.bin.tmpAbCdEfG"));
    ASSERT_TRUE(file("other.bin.tmpAbCdEf"));
    // Nobody and Linked are six characters long as well, so these two are spared for their owner
    // and for being a link, not for their names.
    ASSERT_TRUE(file("registry.bin.tmpNobody") && giveToNobody(ownFolder() + "/registry.bin.tmpNobody"));
    ASSERT_TRUE(QFile::link(target, ownFolder() + "/registry.bin.tmpLinked"));

    EXPECT_EQ(PluginRegistryFolder::removeAbandonedWrites(ownFolder()), 2);
    EXPECT_EQ(QDir(ownFolder()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name),
              (QStringList{"other.bin.tmpAbCdEf", "registry.bin", "registry.bin.tmpABC", "registry.bin.tmpAbCdEfG",
                           "registry.bin.tmpLinked", "registry.bin.tmpNobody"}));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(gRegistryLines.size(), 1) << lines().toStdString();
}
