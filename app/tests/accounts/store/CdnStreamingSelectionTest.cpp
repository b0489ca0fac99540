/*
 * Checks the list of logged-in accounts and the stored position that selects one of them. An
 * account and its login entry are separate groups: a creator writes the account, addAndSelect adds
 * the entry that points to it, and the getters go from the selected position through that entry to
 * the account. The tests cover an empty store, the order of adding, positions that name nothing,
 * and both ways of removal. The clock is moved by hand, since the groups are numbered from it.
 */
#include "../AccountStoreFixture.h"

#include <QFileInfo>

TEST_F(AccountStoreTest, AnEmptyStoreListsNothingAndSelectsNothing)
{
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    EXPECT_TRUE(store->getCdnLoginUserNameList().isEmpty());
    EXPECT_EQ(store->getFirstYoutubeLoginKeyIndex(), -1);
    EXPECT_EQ(store->getFirstYoutubeLoginKey(), "");
    // Type 0 is also the custom server's, so this value alone does not tell an empty store from a
    // selected custom account.
    EXPECT_EQ(store->getCurrentCdnType(), 0);
    EXPECT_EQ(store->getCurrentLoginCdnIndex(), 0);
    EXPECT_FALSE(store->isCdnLoggedIn(1));

    // Options of the stream panel: the check box is kept only once the file exists.
    store->updateStreamingWithRecordStatus(true);
    EXPECT_FALSE(store->getStreamingWithRecordStatus());
    EXPECT_FALSE(QFileInfo::exists(filePath()));
    // This update creates the file, which is why the same check box call that was lost above is
    // kept below.
    EXPECT_TRUE(store->updateCurrentStreamingBackupIndex(1));
    EXPECT_EQ(store->getCurrentStreamingBackupIndex(), 1);
    store->updateStreamingWithRecordStatus(true);
    EXPECT_TRUE(store->getStreamingWithRecordStatus());
}

TEST_F(AccountStoreTest, AccountsListInOrderOfAddingAndSelectionFollowsTheLoginOrder)
{
    const QString restream = store->createRestreamioLoginInfo("Bob", "rtmp://r/live", "rk", "rt");
    addAndSelect(restream);
    now += 60;
    const QString custom = store->createCustomLoginInfo("rtmp://c/app", "ck");
    addAndSelect(custom);
    now += 60;
    const QString youtube = store->createYoutubeLoginInfo("Alice", "rtmp://y/live2", "yk", "yt");
    addAndSelect(youtube);
    EXPECT_EQ(store->getCdnLoginUserNameList(), QStringList({"Restream.io-Bob", "Custom", "Youtube-Alice"}));
    EXPECT_EQ(store->getCurrentLoginCdnIndex(), 2);
    EXPECT_EQ(store->getCurrentCdnType(), 1);
    EXPECT_EQ(store->getFirstYoutubeLoginKeyIndex(), 2);
    EXPECT_EQ(store->getFirstYoutubeLoginKey(), youtube);
    EXPECT_EQ(store->getFirstFacebookLoginKeyIndex(), -1);

    // Type and name must both match, and case counts: "Bob" exists under type 6 but not under type
    // 1.
    const struct {
        int type;
        const char* user;
        bool found;
    } searches[] = {{1, "Alice", true}, {1, "alice", false}, {6, "Bob", true}, {1, "Bob", false}, {0, "", true}, {0, "x", false}};
    // The custom server has no user name, which reads as the empty text.
    for (const auto& s : searches)
        EXPECT_EQ(store->isCdnLoggedIn(s.type, s.user), s.found) << s.type << " " << s.user;
    EXPECT_TRUE(store->isCdnLoggedIn(0));
    EXPECT_FALSE(store->isCdnLoggedIn(2));

    // Removing position 1 moves the former position 2 up; its secrets go with it.
    store->updateCurrentLoginCdnIndex(1);
    EXPECT_TRUE(store->deleteCdnLogin());
    EXPECT_EQ(store->getCdnLoginUserNameList(), QStringList({"Restream.io-Bob", "Youtube-Alice"}));
    // On a string list contains compares whole entries, so this looks for the key Cdn itself, not
    // for keys that begin with it.
    EXPECT_FALSE(keysOf(custom).contains("Cdn"));
    EXPECT_FALSE(secretBytes().contains(custom.toUtf8()));
    // The stored position is still 1, which now names the YouTube account; its own stream key
    // shows that secrets follow the account, not the position.
    EXPECT_EQ(store->getCurrentCdnType(), 1);
    EXPECT_EQ(store->getCurrentCdnStreamKey(), "yk");
}

TEST_F(AccountStoreTest, SelectedPositionsOutsideTheOrderAndUnknownTypesReadAsDefaults)
{
    const QString first = store->createTwitchLoginInfo("tw", "rtmp://t/app/", "tk", "tt");
    addAndSelect(first);
    ++now;
    const QString second = store->createMixerLoginInfo("mx", "rtmp://m/beam", "mk", "mt");
    addAndSelect(second);
    // Stored with the second account, which is selected here, so the first keeps 0 in the table
    // below.
    EXPECT_TRUE(store->updateCurrentVideoEncordIndex(3));

    const struct {
        int selected;
        int type;
        int encoder;
        const char* key;
    } cases[] = {{0, 3, 0, "tk"}, {1, 5, 3, "mk"}, {5, 0, 0, ""}, {-1, 0, 0, ""}, {2, 0, 0, ""}};
    // The position is kept as written, even 5 or -1; it is the reads through it that fall back.
    // With two accounts, 2 is the first position past the end.
    for (const auto& c : cases) {
        store->updateCurrentLoginCdnIndex(c.selected);
        EXPECT_EQ(store->getCurrentLoginCdnIndex(), c.selected);
        EXPECT_EQ(store->getCurrentCdnType(), c.type) << c.selected;
        EXPECT_EQ(store->getCurrentVideoEncordIndex(), c.encoder) << c.selected;
        EXPECT_EQ(store->getCurrentCdnStreamKey(), c.key) << c.selected;
        // A row with a stream key has an account and so its three default profiles; a row without
        // one has no list.
        EXPECT_EQ(store->getCurrentCdnSQFileNameList().size(), c.key[0] ? 3 : 0) << c.selected;
    }

    // A type outside the table reads as a custom server.
    put(second, "Cdn", 9);
    store->updateCurrentLoginCdnIndex(1);
    EXPECT_EQ(store->getCurrentCdnType(), 0);

    // With nothing selected, updaters store nothing and say so.
    store->updateCurrentLoginCdnIndex(5);
    // Taken after selecting position 5, because that call writes to the file too.
    const QByteArray before = fileBytes();
    EXPECT_FALSE(store->updateCdnToken("lost"));
    EXPECT_FALSE(store->updateCurrentVideoEncordIndex(1));
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(AccountStoreTest, RemovalByKeyTakesTheEntryThatNamesTheAccountAndNothingElse)
{
    const QString first = store->createYoutubeLoginInfo("one", "rtmp://y/live2", "k1", "t1");
    addAndSelect(first);
    // The clock moved on between the account and its login entry.
    now += 1;
    const QString second = store->createYoutubeLoginInfo("two", "rtmp://y/live2", "k2", "t2");
    now += 1;
    const QString secondEntry = addAndSelect(second);
    // The entry and its account carry different numbers, so a removal that paired them by number
    // would miss; it has to follow the stored CdnLoginKey.
    EXPECT_NE(secondEntry.mid(secondEntry.indexOf('_')), second.mid(second.indexOf('_')));

    // Removals that name nothing leave the file as it was.
    const QByteArray before = fileBytes();
    for (const QString& key : {QString(), QString("CdnGroup"), QString("CdnLoginSelectedIndex"),
                               QString("CdnGroup_1"), secondEntry})
        EXPECT_TRUE(store->deleteCdnLoginByKey(key)) << key.toStdString();
    // Removing nothing counts as success. The empty key matters most, since QSettings clears the
    // whole current group when told to remove an empty name.
    EXPECT_EQ(fileBytes(), before);

    EXPECT_TRUE(store->deleteCdnLoginByKey(second));
    EXPECT_EQ(store->getCdnLoginGroupKeyList().size(), 1);
    EXPECT_EQ(store->getCdnLoginUserNameList(), QStringList({"Youtube-one"}));
    EXPECT_TRUE(keysOf(second).isEmpty());
    EXPECT_EQ(store->getCdnTokenByKey(second), "");
    EXPECT_EQ(store->getCdnTokenByKey(first), "t1");

    // The selected entry naming no account goes alone; nothing selected removes nothing.
    put(store->getCdnLoginGroupKeyList().value(0), "CdnLoginKey", "");
    store->updateCurrentLoginCdnIndex(0);
    EXPECT_TRUE(store->deleteCdnLogin());
    EXPECT_TRUE(store->getCdnLoginGroupKeyList().isEmpty());
    // The account's own group stays, because the emptied entry no longer said which account to
    // remove.
    EXPECT_FALSE(keysOf(first).isEmpty());
    const QByteArray rest = fileBytes();
    EXPECT_TRUE(store->deleteCdnLogin());
    EXPECT_EQ(fileBytes(), rest);
}
