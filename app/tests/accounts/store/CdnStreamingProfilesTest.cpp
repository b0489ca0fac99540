/*
 * Checks how quality profiles are stored, listed, edited and removed for an account, and which
 * options each platform type offers. The fixture makes one YouTube account and selects it, because
 * the profile calls work on the selected account and on the position stored with it. The tests
 * move the clock through now, insert profiles, then compare the listed names, the profile read at
 * a position and the raw file. Three defaults come with the account at positions 0 to 2, so the
 * first custom profile sits at 3.
 */
#include "../AccountStoreFixture.h"

#include "models/StreamingConstants.h"

#include <QMap>

namespace {

CdnStreamingQualityInfo profileNamed(const QString& name, const char* resolution = "1280x720")
{
    // The values after the name differ from those of LAB_OPTIMAL, so a default read by mistake
    // fails the comparison.
    return {name, "flv", resolution, "3.0 Mbps", "96 kbps", "HIGH", "4 seconds", "25"};
}

// Every key of the account's group with its value.
QMap<QString, QString> entriesOf(const QString& path, const QString& account)
{
    QSettings file(path, QSettings::NativeFormat);
    file.beginGroup(account);
    QMap<QString, QString> entries;
    // childKeys leaves out nested groups: a profile whose slash split its key would be missing
    // here and upset the count of entries.
    for (const QString& key : file.childKeys())
        entries.insert(key, file.value(key).toString());
    return entries;
}

} // namespace

class ProfileStoreTest : public AccountStoreTest {
protected:
    QString account;
    void SetUp() override
    {
        AccountStoreTest::SetUp();
        account = store->createYoutubeLoginInfo("alice", "rtmp://y/live2", "yk", "yt");
        addAndSelect(account);
    }
    // What the store reads at each position of the profile list.
    QList<CdnStreamingQualityInfo> profiles()
    {
        // A profile is read by selecting its position, so the selection found here is put back
        // afterwards; otherwise it would stay on the last profile.
        const int selected = store->getCurrentCdnSQIndex();
        QList<CdnStreamingQualityInfo> all;
        for (int i = 0; i < store->getCurrentCdnSQFileNameList().size(); ++i) {
            store->updateCurrentCdnSQIndex(i);
            all.append(store->getCurrentCdnSQInfo());
        }
        store->updateCurrentCdnSQIndex(selected);
        return all;
    }
};

TEST_F(ProfileStoreTest, CustomProfilesFollowTheDefaultsInOrderOfAddingAndAnEditMovesToTheEnd)
{
    // Added in the account's own second: still after the defaults.
    ASSERT_TRUE(store->insertCustomCdnSQ(profileNamed("Zeta")));
    now += 60;
    ASSERT_TRUE(store->insertCustomCdnSQ(profileNamed("Alpha")));
    EXPECT_EQ(store->getCurrentCdnSQFileNameList(),
              QStringList({"LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL", "Zeta", "Alpha"}));
    EXPECT_EQ(profiles().value(3), profileNamed("Zeta"));
    EXPECT_EQ(store->getCurrentCdnSQIndex(), 0) << "adding moves no selection";

    // Editing position 3: removal, then the edited profile is added again and lists last.
    store->updateCurrentCdnSQIndex(3);
    store->deleteCustomCdnSQ();
    // The clock has not moved since Alpha was added, so Zeta's place after it must come from the
    // numbering, not from a later second.
    ASSERT_TRUE(store->insertCustomCdnSQ(profileNamed("Zeta", "640x360")));
    EXPECT_EQ(store->getCurrentCdnSQFileNameList(),
              QStringList({"LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL", "Alpha", "Zeta"}));
    EXPECT_EQ(profiles().value(4).resolution, "640x360");
    EXPECT_EQ(store->getCurrentCdnSQInfo().label, "Alpha") << "the position now names the next profile";
}

TEST_F(ProfileStoreTest, NamesAreKeptExactlyAndATakenNameIsRefused)
{
    // Equal bytes afterwards show that neither refused name left part of a profile behind.
    const QByteArray before = fileBytes();
    EXPECT_FALSE(store->insertCustomCdnSQ(profileNamed("LAB_GOOD")));
    EXPECT_FALSE(store->insertCustomCdnSQ(profileNamed("")));
    EXPECT_EQ(fileBytes(), before);

    const QMap<QString, QString> plain = entriesOf(filePath(), account);
    // The slash is a group separator to QSettings, |*| divides the store's own keys, and FPS,
    // FileName and HardwareSQ are parts of those keys.
    const QStringList names = {"a/b", "x|*|y", "60 FPS", "back\\slash", "50% FileName", "HardwareSQ"};
    for (const QString& name : names) {
        ++now;
        ASSERT_TRUE(store->insertCustomCdnSQ(profileNamed(name))) << name.toStdString();
    }
    EXPECT_EQ(store->getCurrentCdnSQFileNameList(), QStringList({"LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL"}) + names);
    const QList<CdnStreamingQualityInfo> read = profiles();
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(read.value(3 + i), profileNamed(names[i])) << names[i].toStdString();

    // The entries written before, and the layout of an ordinary name, are unchanged.
    const QMap<QString, QString> after = entriesOf(filePath(), account);
    for (auto it = plain.begin(); it != plain.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
    // The defaults hold kT to kT+2. The clock stands at kT+1 to kT+3 for the first three names,
    // but those numbers would not sort last, so they get kT+3, kT+4 and kT+5; "60 FPS" is the
    // third.
    EXPECT_TRUE(after.contains(QStringLiteral("HardwareSQ|*|%1|*|60 FPS|*|FPS").arg(kT + 5)));
    // A profile has eight entries, so the six names add 48.
    EXPECT_EQ(after.size(), plain.size() + 8 * names.size());
}

TEST_F(ProfileStoreTest, RemovalTakesTheSelectedNameAndNothingOutsideTheList)
{
    ASSERT_TRUE(store->insertCustomCdnSQ(profileNamed("Mine")));
    // Positions 0 to 3 exist, so 7 and 4 name nothing. The removing case stands last because it
    // shortens the list.
    const struct {
        int selected;
        bool removes;
    } cases[] = {{7, false}, {4, false}, {3, true}};
    for (const auto& c : cases) {
        const QByteArray before = fileBytes();
        store->updateCurrentCdnSQIndex(c.selected);
        // Taken after selecting, since storing the position changes the file by itself and would
        // look like a removal.
        const QByteArray selected = fileBytes();
        store->deleteCustomCdnSQ();
        EXPECT_EQ(fileBytes() == selected, !c.removes) << c.selected;
        EXPECT_NE(before, selected);
    }
    EXPECT_EQ(store->getCurrentCdnSQFileNameList(), QStringList({"LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL"}));
    EXPECT_EQ(store->getCurrentCdnSQInfo(), CdnStreamingQualityInfo()) << "position 3 names no profile now";

    // Hand-edited files: a negative position reads as 0, two profiles of one name read as the later.
    put(account, "HardwareQSIndex", -3);
    EXPECT_EQ(store->getCurrentCdnSQIndex(), 0);
    put(account, QStringLiteral("HardwareSQ|*|%1|*|LAB_GOOD|*|Resolution").arg(kT + 9), "320x240");
    store->updateCurrentCdnSQIndex(1);
    EXPECT_EQ(store->getCurrentCdnSQInfo().resolution, "320x240");
    // Deletion goes by name: the default LAB_GOOD at kT+1 and the added one at kT+9 both lose
    // their entries.
    store->deleteCustomCdnSQ();
    EXPECT_FALSE(store->getCurrentCdnSQFileNameList().contains("LAB_GOOD"));
    EXPECT_TRUE(keysOf(account).filter("LAB_GOOD").isEmpty());
}

TEST_F(ProfileStoreTest, OptionListsFollowThePlatformFamily)
{
    const struct {
        int type;
        const QStringList* resolutions;
        qsizetype videoBitrates;
        const char* firstFps;
    } cases[] = {{0, &customResolution, 38, "60"},  {1, &youtubeResolution, 38, "60"},
                 {6, &youtubeResolution, 38, "60"}, {2, &facebookResolution, 16, "30"},
                 {7, &facebookResolution, 16, "30"}, {3, &twitchResolution, 22, "60"},
                 {4, &niconicoResolution, 13, "60"}, {5, &mixerResolution, 14, "60"}};
    for (const auto& c : cases) {
        const QList<QStringList> lists = CdnStreamingManager::getCdnDefaultInfoList(c.type);
        // Stops the test here on a wrong size, because the indexes up to 6 used below would run
        // past a shorter list.
        ASSERT_EQ(lists.size(), 7) << c.type;
        EXPECT_EQ(lists[0], *c.resolutions) << c.type;
        EXPECT_EQ(lists[1].size(), c.videoBitrates) << c.type;
        EXPECT_EQ(lists[5].value(0), c.firstFps) << c.type;
    }
    EXPECT_TRUE(CdnStreamingManager::getCdnDefaultInfoList(8).isEmpty());
    EXPECT_EQ(CdnStreamingManager::getCdnDefaultInfoList(0)[6], QStringList({"mp4", "flv", "mkv"}));
    EXPECT_EQ(CdnStreamingManager::getCdnDefaultInfoList(4)[2], QStringList({"64 kbps"}));

    // Without a selected account there is no list and nothing is added.
    store->updateCurrentLoginCdnIndex(4);
    // Position 4 lies past the single account, so not even the default profiles are listed.
    EXPECT_TRUE(store->getCurrentCdnSQFileNameList().isEmpty());
    EXPECT_EQ(store->getCurrentCdnSQInfo(), CdnStreamingQualityInfo());
    EXPECT_FALSE(store->insertCustomCdnSQ(profileNamed("Lost")));
}
