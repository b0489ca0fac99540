/*
 * Checks against a real keyring daemon that account secrets go into the keyring when the session
 * bus answers and into the store's secret file when it doesn't. One daemon session serves the
 * whole program, and the fixture points the bus address at it around each test. The tests look
 * into the keyring and the raw file bytes directly, so a secret kept in the wrong place can't hide
 * behind a correct read.
 */
#include "../AccountStoreFixture.h"
#include "../KeyringSession.h"

#include <QFileInfo>

#include <memory>

namespace {

// Borrowed from the environment below, and null outside its run.
KeyringSession* gKeyring = nullptr;

// One keyring for the whole program: the process keeps one connection to the session bus.
class KeyringEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        mSession = std::make_unique<KeyringSession>();
        gKeyring = mSession.get();
    }
    void TearDown() override
    {
        // Cleared before the session is destroyed, so the pointer never dangles.
        gKeyring = nullptr;
        mSession.reset();
    }

private:
    std::unique_ptr<KeyringSession> mSession;
};

// GoogleTest takes ownership of the environment and deletes it.
testing::Environment* const kKeyring = testing::AddGlobalTestEnvironment(new KeyringEnvironment);

// The store with the user's keyring: a private session bus whose Secret Service answers.
class KeyringStoreTest : public AccountStoreTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gKeyring && gKeyring->running()) << "gnome-keyring-daemon did not start";
        // Set before the base set-up, so whatever that does already runs against the keyring.
        qputenv("DBUS_SESSION_BUS_ADDRESS", gKeyring->busAddress().toLocal8Bit());
        AccountStoreTest::SetUp();
    }
    void TearDown() override
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        AccountStoreTest::TearDown();
    }
};

} // namespace

TEST_F(KeyringStoreTest, SecretsOfANewAccountStandInTheKeyringOnly)
{
    const QString key = store->createYoutubeLoginInfo("alice", "rtmp://y/live2", "stream-Key-4711", "token-Abc-99");
    ASSERT_EQ(key, QStringLiteral("CdnGroup_%1").arg(kT + 1));
    EXPECT_EQ(gKeyring->lookup(key, "StreamKey"), "stream-Key-4711");
    EXPECT_EQ(gKeyring->lookup(key, "Token"), "token-Abc-99");
    EXPECT_FALSE(fileBytes().contains("stream-Key-4711"));
    EXPECT_FALSE(secretBytes().contains("stream-Key-4711"));
    addAndSelect(key);
    EXPECT_EQ(store->getCurrentCdnStreamKey(), "stream-Key-4711");
    ASSERT_TRUE(store->updateCdnRefreshToken("refresh-Xyz"));
    EXPECT_EQ(gKeyring->lookup(key, "RefreshToken"), "refresh-Xyz");

    EXPECT_TRUE(store->deleteCdnLogin());
    EXPECT_EQ(gKeyring->lookup(key, "StreamKey"), "");
    EXPECT_EQ(gKeyring->lookup(key, "RefreshToken"), "");
}

TEST_F(KeyringStoreTest, ValuesKeptWhileNoKeyringAnsweredMoveIntoItOnTheNextWrite)
{
    // Undoes the fixture's address, so the new account has to use the file.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString key = store->createCustomLoginInfo("rtmp://c/app", "file-Key-1");
    addAndSelect(key);
    EXPECT_TRUE(secretBytes().contains("file-Key-1"));
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_EQ(QFileInfo(CdnSecretStore::filePath()).permissions() & others, QFileDevice::Permissions());

    qputenv("DBUS_SESSION_BUS_ADDRESS", gKeyring->busAddress().toLocal8Bit());
    // The keyring answers again but has no entry for this account yet, so the value must still
    // come from the file; the write below moves it.
    EXPECT_EQ(store->getCurrentCdnStreamKey(), "file-Key-1");
    ASSERT_TRUE(store->updateCurrentCdnStreamKey("keyring-Key-2"));
    EXPECT_EQ(gKeyring->lookup(key, "StreamKey"), "keyring-Key-2");
    EXPECT_FALSE(secretBytes().contains("file-Key-1"));
    EXPECT_EQ(store->getCurrentCdnStreamKey(), "keyring-Key-2");
}

