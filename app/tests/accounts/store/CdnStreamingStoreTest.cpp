/*
 * Checks where accounts and their secrets end up on disk, and what remains when a write, a backup
 * or the keyring fails. Ordinary values go to the streaming settings file, while stream keys,
 * tokens and passwords go to a separate secrets file when no keyring takes them. The tests act
 * through the store, then compare its getters with the raw bytes of both files, so a secret in the
 * wrong place is seen even when reading works. Failures are staged with real obstacles: a
 * directory where a file should be, or a bus that stays silent.
 */
#include "../AccountStoreFixture.h"

#include "accounts/store/SimpleCrypt.h"
#include "foundation/SettingFiles.h"
#include "devices/QtLogCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QFileInfo>
#include <QJsonObject>

#include <functional>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Used as a mask before comparing with kOwnerOnly: it drops the execute bits and Qt's separate
// flags for the current user, which could otherwise make equal modes look different.
constexpr QFileDevice::Permissions kAnyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther;

// Returns one field of the profile at a position, as a list of one. It leaves that position
// selected, so a caller that needs the earlier selection must set it again.
QStringList profileFields(CdnStreamingManager* store, int position, QString CdnStreamingQualityInfo::*field)
{
    store->updateCurrentCdnSQIndex(position);
    return {store->getCurrentCdnSQInfo().*field};
}

} // namespace

TEST_F(AccountStoreTest, AYoutubeAccountAtAFrozenClockIsNumberedAfterItAndKeepsItsSecretsOutOfTheFile)
{
    // Starts before the account is created, so that messages from writing and from reading back
    // are both searched at the end.
    QtLogCapture log;
    const QString key = store->createYoutubeLoginInfo("alice", "rtmp://ingest.test/live2", "stream-Key-4711", "token-Abc-99");
    EXPECT_EQ(key, QStringLiteral("CdnGroup_%1").arg(kT + 1));
    QStringList numbers;
    QStringList names;
    const QStringList keys = keysOf(key);
    for (const QString& entry : keys) {
        // A profile key reads HardwareSQ|*|number|*|name|*|field, which gives four parts. Taking
        // the FileName field alone yields one row per profile instead of eight.
        const QStringList parts = entry.split("|*|");
        if (parts.size() == 4 && parts[3] == "FileName") {
            numbers.append(parts[1]);
            names.append(parts[2]);
        }
    }
    // With the clock frozen at kT the three profiles still get numbers of their own, kT, kT+1 and
    // kT+2, which keep them apart and in order.
    EXPECT_EQ(numbers, QStringList({QString::number(kT), QString::number(kT + 1), QString::number(kT + 2)}));
    EXPECT_EQ(names, QStringList({"LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL"}));
    // Three profiles of eight fields each. Unlike contains, filter matches part of a key.
    EXPECT_EQ(keys.filter("HardwareSQ|*|").size(), 24);
    EXPECT_EQ(stored(key, "Cdn").toInt(), 1);
    EXPECT_EQ(stored(key, "UserName").toString(), "alice");
    EXPECT_EQ(stored(key, "TotalUserName").toString(), "Youtube-alice");
    EXPECT_EQ(stored(key, "HardwareQSIndex").toInt(), 0);
    EXPECT_EQ(stored(key, "VideoEncoderIndex").toInt(), 0);
    EXPECT_FALSE(keys.contains("Token"));
    EXPECT_FALSE(keys.contains("StreamKey"));
    EXPECT_FALSE(fileBytes().contains("stream-Key-4711"));
    EXPECT_FALSE(fileBytes().contains("token-Abc-99"));

    // Without a keyring the secrets file keeps them, for the user alone.
    EXPECT_TRUE(secretBytes().contains("stream-Key-4711"));
    EXPECT_EQ(QFileInfo(CdnSecretStore::filePath()).permissions() & kAnyone, kOwnerOnly);
    EXPECT_EQ(QFileInfo(filePath()).permissions() & kAnyone, kOwnerOnly);

    // The getters below work on the selected account, so the new one must be in the login order
    // first.
    addAndSelect(key);
    EXPECT_EQ(store->getCurrentCdnStreamKey(), "stream-Key-4711");
    EXPECT_EQ(store->getCdnToken(), "token-Abc-99");
    EXPECT_EQ(store->getCurrentCdnServerUrl(), "rtmp://ingest.test/live2");
    EXPECT_EQ(store->getCurrentCdnSQFileNameList(), QStringList({"LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL"}));
    // The inner parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(store->getCurrentCdnSQInfo(), (CdnStreamingQualityInfo{"LAB_OPTIMAL", "mp4", "1920x1080", "4.5 Mbps",
                                                                      "128 kbps", "MAIN", "2 seconds", "30"}));
    for (const QtLogCapture::Line& line : log.lines()) {
        EXPECT_FALSE(line.text.contains("stream-Key-4711")) << line.text.toStdString();
        EXPECT_FALSE(line.text.contains("token-Abc-99")) << line.text.toStdString();
    }
}

TEST_F(AccountStoreTest, EachCreatorWritesItsKindNameAndDefaults)
{
    const struct {
        const char* kind;
        std::function<QString(CdnStreamingManager*)> create;
        int type;
        const char* shownName;
        // Tells a missing user name from an empty one. Facebook by RTMP has no UserName entry and
        // shows as "Facebook"; the other Facebook row stores an empty name and shows as
        // "Facebook-", with the dash kept.
        bool hasUserName;
        const char* optimalVideo;
        const char* audio;
        const char* normalResolution;
        const char* normalFps;
    } cases[] = {
        {"custom", [](auto* s) { return s->createCustomLoginInfo("rtmp://c/app", "ck"); }, 0, "Custom", false,
         "4.5 Mbps", "128 kbps", "848x480", "30"},
        {"restream", [](auto* s) { return s->createRestreamioLoginInfo("bob", "rtmp://r/live", "rk", "rt"); }, 6,
         "Restream.io-bob", true, "4.5 Mbps", "128 kbps", "848x480", "30"},
        {"facebook rtmp", [](auto* s) { return s->createFacebookRTMPLoginInfo("rtmp://f:80/rtmp/", "fk"); }, 7,
         "Facebook", false, "3.5 Mbps", "256 kbps", "848x480", "15"},
        {"facebook", [](auto* s) { return s->createFacebookLoginInfo(QJsonObject{{"stream url", "rtmp://f/"}}); }, 2,
         "Facebook-", true, "3.5 Mbps", "256 kbps", "848x480", "15"},
        {"twitch", [](auto* s) { return s->createTwitchLoginInfo("tw", "rtmp://t/app/", "tk", "tt"); }, 3,
         "Twitch-tw", true, "3.5 Mbps", "128 kbps", "848x480", "30"},
        {"mixer", [](auto* s) { return s->createMixerLoginInfo("mx", "rtmp://m/beam", "mk", "mt"); }, 5, "Mixer-mx",
         true, "3.5 Mbps", "128 kbps", "848x480", "30"},
        {"niconico", [](auto* s) { return s->createNiconicoLoginInfo("n@example.jp", "nico-Secret-77"); }, 4,
         "Niconico-n@example.jp", true, "1.0 Mbps", "64 kbps", "640x360", "30"},
    };
    // Filled in table order, so accounts[3] below is the "facebook" row. The niconico row must
    // stay last, because the checks after the loop read the account that is still selected.
    QStringList accounts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ++now;
        const QString key = c.create(store);
        ASSERT_FALSE(key.isEmpty());
        accounts.append(key);
        addAndSelect(key);
        EXPECT_EQ(store->getCurrentCdnType(), c.type);
        EXPECT_EQ(stored(key, "TotalUserName").toString(), c.shownName);
        EXPECT_EQ(keysOf(key).contains("UserName"), c.hasUserName);
        // Positions 0, 1 and 2 are LAB_OPTIMAL, LAB_GOOD and LAB_NORMAL, so the three defaults are
        // each sampled by at least one field.
        EXPECT_EQ(profileFields(store, 0, &CdnStreamingQualityInfo::videoBitrate), QStringList{c.optimalVideo});
        EXPECT_EQ(profileFields(store, 1, &CdnStreamingQualityInfo::audioBitrate), QStringList{c.audio});
        EXPECT_EQ(profileFields(store, 2, &CdnStreamingQualityInfo::resolution), QStringList{c.normalResolution});
        EXPECT_EQ(profileFields(store, 2, &CdnStreamingQualityInfo::fps), QStringList{c.normalFps});
    }
    // The Facebook object without "user id" and "user name" writes both empty.
    EXPECT_TRUE(keysOf(accounts[3]).contains("UserId"));
    // stored alone could not tell an empty value from an absent one, hence the check for the key
    // before it.
    EXPECT_EQ(stored(accounts[3], "UserId").toString(), "");
    EXPECT_EQ(store->getUserNameByKey(accounts[3]), "");
    // Niconico: three 640x360 defaults, the mail stored and the password in the secrets store only.
    EXPECT_EQ(store->getCurrentCdnSQFileNameList().size(), 3);
    EXPECT_EQ(store->getNicoNicoUserAccount(), "n@example.jp");
    EXPECT_EQ(store->getNicoNicoUserPassword(), "nico-Secret-77");
    EXPECT_FALSE(fileBytes().contains("nico-Secret-77"));
    for (const QString& account : accounts) {
        // Run for every kind of account, including those that have no such secret, so a creator
        // that writes one into the settings file is caught whatever its kind.
        for (const char* secret : {"StreamKey", "Token", "CdnNiconicoPassword"})
            EXPECT_FALSE(keysOf(account).contains(secret)) << account.toStdString() << " " << secret;
    }
}

TEST_F(AccountStoreTest, CreationsInOneFrozenSecondGiveDistinctAccountsInOrderOfAdding)
{
    const QString first = store->createCustomLoginInfo("rtmp://one/app", "k1");
    addAndSelect(first);
    // Edits the selected account, so it has to follow addAndSelect; called earlier it would miss
    // the new account.
    store->updateCustomCdnInfo("one", "rtmp://one/app", "k1");
    const QString second = store->createCustomLoginInfo("rtmp://two/app", "k2");
    addAndSelect(second);
    store->updateCustomCdnInfo("two", "rtmp://two/app", "k2");
    EXPECT_NE(first, second);
    EXPECT_EQ(store->getCdnLoginGroupKeyList().size(), 2);
    EXPECT_EQ(store->getCdnLoginUserNameList(), QStringList({"Custom-one", "Custom-two"}));
    // Had both creations landed in one group, the keys and profiles would have mixed. Each account
    // has its own 24 profile entries, three times eight.
    EXPECT_EQ(keysOf(first).filter("HardwareSQ").size(), 24);
    EXPECT_EQ(keysOf(second).filter("HardwareSQ").size(), 24);
    // Back to the first account, to show that creating and editing the second left its key and
    // address alone.
    store->updateCurrentLoginCdnIndex(0);
    EXPECT_EQ(store->getCurrentCdnStreamKey(), "k1");
    EXPECT_EQ(store->getCurrentCdnServerUrl(), "rtmp://one/app");
}

TEST_F(AccountStoreTest, LegacyClearKeysAndScrambledPasswordsStillReadAndMoveOnTheNextWrite)
{
    // Written by hand in the older layout, with secrets inside the settings file. The first holds
    // a clear stream key; the other two hold passwords scrambled under different keys, and the
    // store's key without a setting fits the second account alone.
    const QString custom = "CdnGroup_1600000001";
    const QString nico = "CdnGroup_1600000002";
    const QString otherKey = "CdnGroup_1600000003";
    put(custom, "Cdn", 0);
    put(custom, "TotalUserName", "Custom-old");
    put(custom, "ServerUrl", "rtmp://old/app");
    put(custom, "StreamKey", "legacy-Key-1");
    put(nico, "Cdn", 4);
    put(nico, "CdnNiconicoAccount", "n@example.jp");
    put(nico, "CdnNiconicoPassword", SimpleCrypt(40263958ULL).encryptToString(QString("old-Pass-é")));
    put(otherKey, "Cdn", 4);
    put(otherKey, "CdnNiconicoPassword", SimpleCrypt(12345ULL).encryptToString(QString("other-Pass")));
    for (const QString& account : {custom, nico, otherKey})
        addAndSelect(account);

    store->updateCurrentLoginCdnIndex(0);
    EXPECT_EQ(store->getCurrentCdnStreamKey(), "legacy-Key-1");
    // The write is what moves the secret: the new key goes to the secrets store and the old clear
    // entry leaves the settings file. Reading alone, as above, is enough to use the old value.
    ASSERT_TRUE(store->updateCurrentCdnStreamKey("new-Key-2"));
    EXPECT_EQ(store->getCurrentCdnStreamKey(), "new-Key-2");
    EXPECT_FALSE(keysOf(custom).contains("StreamKey"));
    EXPECT_FALSE(fileBytes().contains("legacy-Key-1"));
    EXPECT_FALSE(fileBytes().contains("new-Key-2"));

    store->updateCurrentLoginCdnIndex(1);
    EXPECT_EQ(store->getNicoNicoUserPassword(), "old-Pass-é");
    store->updateCurrentLoginCdnIndex(2);
    EXPECT_EQ(store->getNicoNicoUserPassword(), "") << "scrambled under another key";
    // The scrambler's key is a setting.
    QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("cdn_password_scrambler_key", "12345");
    // The same store object and the same selection now give the password, so the scrambler's key
    // is looked up again after the earlier failed read. The temporary QSettings has already
    // written its value, as it is destroyed at the end of its statement.
    EXPECT_EQ(store->getNicoNicoUserPassword(), "other-Pass");
}

TEST_F(AccountStoreTest, TheBackupIsReplacedOnlyByAVerifiedCopy)
{
    const QString backup = env.settingsFile("cdn_streaming_backup");
    // Stands for an earlier backup. Its bytes must survive both failed attempts below, since it
    // would be the one copy left.
    AppTestEnvironment::writeFile(backup, "older accounts");
    EXPECT_FALSE(store->backupStreamingProfile()) << "no file";
    EXPECT_EQ(AppTestEnvironment::readFile(backup), QByteArray("older accounts"));

    store->createCustomLoginInfo("rtmp://c/app", "k");
    // A directory at the temporary name blocks the copy, which is written there before it may
    // replace the backup.
    QDir().mkpath(backup + ".tmp");
    EXPECT_FALSE(store->backupStreamingProfile()) << "the copy cannot be written";
    EXPECT_EQ(AppTestEnvironment::readFile(backup), QByteArray("older accounts"));

    // With the obstacle gone the same call succeeds, so the refusal above came from the blocked
    // copy and not from the account file.
    QDir(backup + ".tmp").removeRecursively();
    EXPECT_TRUE(store->backupStreamingProfile());
    EXPECT_EQ(AppTestEnvironment::readFile(backup), fileBytes());
    EXPECT_EQ(QFileInfo(backup).permissions() & kAnyone, kOwnerOnly);

    // The secrets file belongs to the settings' backup set, and its copy is the user's alone too.
    backupSettingFiles();
    const QString secretsBackup = CdnSecretStore::filePath() + "_backup";
    // Compared byte for byte, so a cut or empty copy fails as well as a missing one.
    EXPECT_EQ(AppTestEnvironment::readFile(secretsBackup), secretBytes());
    EXPECT_EQ(QFileInfo(secretsBackup).permissions() & kAnyone, kOwnerOnly);
}

TEST_F(AccountStoreTest, WritesThatCannotBeKeptReportItAndLeaveNothingHalfWritten)
{
    // The settings file cannot be written: no account, and no secret of it left behind.
    QDir().mkpath(filePath());
    EXPECT_EQ(store->createYoutubeLoginInfo("alice", "rtmp://y/live2", "yk-Lost", "yt"), "");
    // The caller gets an empty key and could not remove the secret later, so the failed creation
    // must not leave it in the secrets file.
    EXPECT_FALSE(secretBytes().contains("yk-Lost"));
    QDir(filePath()).removeRecursively();
    // Both files are cleared so that the second half starts from the one account put there by
    // hand.
    QFile::remove(CdnSecretStore::filePath());

    // The secret cannot be kept: the custom account's edit stores none of its three values.
    put("CdnGroup_1600000001", "Cdn", 0);
    put("CdnGroup_1600000001", "TotalUserName", "Custom");
    put("CdnGroup_1600000001", "StreamKey", "legacy-Key-1");
    addAndSelect("CdnGroup_1600000001");
    // Placed after the account is set up, so that from here on the settings file can be written
    // and the secrets file cannot.
    QDir().mkpath(CdnSecretStore::filePath());
    EXPECT_FALSE(store->updateCustomCdnInfo("renamed", "rtmp://new/app", "new-Key"));
    EXPECT_FALSE(store->updateCurrentCdnStreamKey("new-Key"));
    // The name and address could have been written, but they are held back with the key: a partial
    // edit would read "Custom-renamed" with a new address and the old key.
    EXPECT_EQ(store->getCdnLoginUserNameList(), QStringList({"Custom"}));
    EXPECT_EQ(store->getCurrentCdnServerUrl(), "");
    // The old clear entry is still there because it may go once the new key has been kept, and not
    // before.
    EXPECT_EQ(store->getCurrentCdnStreamKey(), "legacy-Key-1");
    EXPECT_EQ(store->createCustomLoginInfo("rtmp://c/app", "k"), "");
    // The refused creation added no login entry.
    EXPECT_EQ(store->getCdnLoginGroupKeyList().size(), 1);
}

TEST_F(AccountStoreTest, AKeyringThatDoesNotAnswerInTimeLeavesTheSecretsToTheFile)
{
    // A bus that takes the connection and never answers.
    QLocalServer silent;
    // Listening is enough for a client to connect, even though no code here accepts the connection
    // or replies.
    ASSERT_TRUE(silent.listen(env.root() + "/silent-bus"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName("unix:path=" + env.root() + "/silent-bus"));
    // Milliseconds. Kept short so that giving up on the bus takes about half a second.
    store->setKeyringTimeLimit(500);
    QElapsedTimer timer;
    timer.start();
    const QString key = store->createCustomLoginInfo("rtmp://c/app", "slow-Key-5");
    // Leaves room for several waits of 500 ms, yet would catch a creation that hangs on the bus.
    EXPECT_LT(timer.elapsed(), 4000);
    ASSERT_FALSE(key.isEmpty());
    EXPECT_TRUE(secretBytes().contains("slow-Key-5"));
    EXPECT_FALSE(fileBytes().contains("slow-Key-5"));

    addAndSelect(key);
    // Asked again, the keyring would now hold the answer back for 5 s.
    store->setKeyringTimeLimit(5000);
    timer.restart();
    // A new request would wait the full 5000 ms, twice the bound checked next. A quick answer
    // therefore means that the earlier failure is remembered and the file is read straight away.
    EXPECT_EQ(store->getCurrentCdnStreamKey(), "slow-Key-5");
    EXPECT_LT(timer.elapsed(), 2500) << "a keyring that failed is not asked again";
    // The environment belongs to the whole process, so later tests would otherwise be sent to this
    // socket.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// Copies set aside after an unclean end may hold the stream key: they go with the account, both
// when the selected login is deleted and when an account is removed by its key.
TEST_F(AccountStoreTest, RemovingAnAccountRemovesTheCopiesSetAsideThatMayHoldItsKeys)
{
    const struct {
        const char* name;
        // Both ways share one signature; the first ignores the key and relies on the account being
        // selected.
        std::function<bool(CdnStreamingManager*, const QString&)> remove;
    } cases[] = {
        {"the selected login deleted", [](CdnStreamingManager* s, const QString&) { return s->deleteCdnLogin(); }},
        {"the account removed by its key", [](CdnStreamingManager* s, const QString& key) { return s->deleteCdnLoginByKey(key); }},
    };
    for (const auto& c : cases) {
        const QString key = store->createCustomLoginInfo("rtmp://c/app", "aside-Key-9");
        ASSERT_FALSE(key.isEmpty()) << c.name;
        addAndSelect(key);
        // One copy of each file that may hold a stream key: the streaming settings, where older
        // entries are in clear, and the secrets.
        const QStringList aside = {"cdn_streaming_unclean_20260101-000000-000", "cdn_streaming_secrets_unclean_20260101-000000-000"};
        for (const QString& name : aside)
            AppTestEnvironment::writeFile(env.settingsFile(name), "[" + key.toUtf8() + "]\nStreamKey=aside-Key-9\n");
        // A copy of unrelated settings. It has the same kind of name but holds no account, so it
        // must outlive the removal.
        AppTestEnvironment::writeFile(env.settingsFile("record_setting_unclean_20260101-000000-000"), "[General]\na=1\n");

        ASSERT_TRUE(c.remove(store, key)) << c.name;

        for (const QString& name : aside)
            EXPECT_FALSE(QFile::exists(env.settingsFile(name))) << c.name << " " << name.toStdString();
        EXPECT_TRUE(QFile::exists(env.settingsFile("record_setting_unclean_20260101-000000-000"))) << c.name;
        // The live secrets file must lose the key too, not just the copies.
        EXPECT_FALSE(secretBytes().contains("aside-Key-9")) << c.name;
    }
}

// The secrets file's backup, made at the last clean close, holds the stream key too: a removed
// account's keys leave it, the other accounts' stay, and a backup with nothing else left goes.
TEST_F(AccountStoreTest, RemovingAnAccountTakesItsKeysOutOfTheSecretsBackup)
{
    const QString backup = CdnSecretStore::filePath() + "_backup";
    const struct {
        const char* name;
        bool anotherAccount;
    } cases[] = {
        {"another account stays", true},
        {"the last account goes", false},
    };
    for (const auto& c : cases) {
        // Both files are deleted so that nothing from the previous case can keep the backup alive
        // in the next one.
        QFile::remove(CdnSecretStore::filePath());
        QFile::remove(backup);
        const QString gone = store->createCustomLoginInfo("rtmp://c/app", "gone-Key-3");
        const QString other = c.anotherAccount ? store->createCustomLoginInfo("rtmp://d/app", "other-Key-8") : QString();
        // The backup is made while the keys are in the secrets file. The check after it makes sure
        // that the key was there, as its absence later would otherwise prove nothing.
        ASSERT_TRUE(backupSettingFile(CdnSecretStore::filePath())) << c.name;
        ASSERT_TRUE(AppTestEnvironment::readFile(backup).contains("gone-Key-3")) << c.name;

        // The account was not added to the login order, so removal by key must clean up without a
        // login entry as well.
        ASSERT_TRUE(store->deleteCdnLoginByKey(gone)) << c.name;

        const QByteArray backedUp = AppTestEnvironment::readFile(backup);
        EXPECT_FALSE(backedUp.contains("gone-Key-3")) << c.name;
        EXPECT_EQ(backedUp.contains("other-Key-8"), c.anotherAccount) << c.name;
        // Bytes without the keys could also come from an emptied file left behind, so the file's
        // existence is checked on its own.
        EXPECT_EQ(QFile::exists(backup), c.anotherAccount) << c.name;
        if (c.anotherAccount) {
            // Taking keys out means writing the backup again, and the new file must be as closed
            // to others as the first.
            EXPECT_EQ(QFileInfo(backup).permissions() & kAnyone, kOwnerOnly) << c.name;
            // Clears the remaining account before the next case.
            EXPECT_TRUE(store->deleteCdnLoginByKey(other)) << c.name;
        }
    }
}
