/*
 * Checks how chat keywords turn into animations on the canvas, from the stored rule to the file
 * that is played. The plain tests cover the effect table, the place suffixes and the settings file
 * that keeps the rules. The fixture's tests feed detected keywords to the animation object, whose
 * two callbacks record what is added to and removed from a graph that does not exist. Running
 * animations are counted for each keyword, and the fifth one triggers a big animation in their
 * place. The last test leaves the fixture's empty files aside and parses the real animation files.
 */
#include "chatroom/KeywordAnimations.h"
#include "chatroom/KeywordEffectParam.h"
#include "chatroom/KeywordList.h"
#include "effects/StickerEffectCfgParser.h"
#include "foundation/SettingsFileMark.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Effect = KeywordEffectParam::VideoEffect;

// Animation files of every effect and place in a private data folder, and a recording graph that
// hands out effect ids 0, 1, 2 …
class KeywordAnimationsTest : public testing::Test {
protected:
    QTemporaryDir data;
    // Holds bare file names in the order of the attempts, refused ones included, because the name
    // is noted before the answer is chosen.
    QStringList added;
    QList<int> removed;
    int nextId = 0;
    bool refuse = false;
    // Both callbacks write to the members above, so this object is declared after them. The first
    // returns the new effect's id, or -1 for a failure, and a refused add uses up no id.
    KeywordAnimations animations{[this](const QString& path) {
                                     added.append(QFileInfo(path).fileName());
                                     return refuse ? -1 : nextId++;
                                 },
                                 [this](int id) {
                                     removed.append(id);
                                     return true;
                                 }};

    void SetUp() override
    {
        // Animation paths are looked up under this folder, so it must be set before a keyword is
        // played. The variable belongs to the whole process, and TearDown clears it again for the
        // tests that follow.
        qputenv("BREVANT_NOVA_DATA_DIR", data.path().toUtf8());
        const QStringList suffixes{"",           "_top_left",      "_top_center",   "_top_right",     "_center_left",
                                   "_center_center", "_center_right", "_bottom_left", "_bottom_center", "_bottom_right"};
        // Each effect gets 2 * 10 = 20 files: the normal and the big variant, each once without a
        // place and once for each of nine places. The variant comes before the place, as in
        // "love_big_top_left.json".
        for (int effect = 1; effect < KeywordEffectParam::kEffectCount; ++effect) {
            const QString name = KeywordEffectParam::convertVideoEffectTypeToName(static_cast<Effect>(effect));
            const QString folder = data.path() + "/videoEffect/animation/" + name;
            QDir().mkpath(folder);
            for (const QString& variant : {QString(), QStringLiteral("_big")}) {
                for (const QString& suffix : suffixes) {
                    QFile file(folder + "/" + name + variant + suffix + ".json");
                    // The files stay empty: the recording graph never reads them, and only their
                    // existence decides whether an animation is played.
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                }
            }
        }
    }
    void TearDown() override { qunsetenv("BREVANT_NOVA_DATA_DIR"); }
};

} // namespace

TEST(KeywordEffectRule, EffectsHaveTheirNamesPickerButtonsAndPositionKinds)
{
    EXPECT_EQ(KeywordEffectParam::convertVideoEffectTypeToName(KeywordEffectParam::EffectSanta), "santa");
    EXPECT_EQ(KeywordEffectParam::previewPath(KeywordEffectParam::EffectSanta), ":/images/video_effect/Santa.gif");
    EXPECT_EQ(KeywordEffectParam::previewPath(KeywordEffectParam::EffectNone), "");
    EXPECT_EQ(KeywordEffectParam::effectOfPickerIndex(4), KeywordEffectParam::EffectZombie);
    EXPECT_EQ(KeywordEffectParam::effectOfPickerIndex(8), KeywordEffectParam::EffectFireworks);
    EXPECT_EQ(KeywordEffectParam::effectOfPickerIndex(0), KeywordEffectParam::EffectNone);
    EXPECT_EQ(KeywordEffectParam::positionKind(KeywordEffectParam::EffectZombie), KeywordEffectParam::DynamicPositions);
    EXPECT_EQ(KeywordEffectParam::positionKind(KeywordEffectParam::EffectLove), KeywordEffectParam::StaticPositions);
    // 12 stands for a number found in a settings file that no effect has. It is kept as it is, but
    // gives an empty name and no places.
    const KeywordEffectParam stored("x", static_cast<Effect>(12), 3);
    EXPECT_EQ(stored.effectName(), "") << "a value outside the table has no name";
    EXPECT_EQ(KeywordEffectParam::positionKind(stored.videoEffect()), KeywordEffectParam::NoPositions);
    KeywordEffectParam blank;
    KeywordEffectParam copy = blank;
    EXPECT_EQ(copy.keyword(), "");
    EXPECT_EQ(copy.videoEffect(), KeywordEffectParam::EffectNone);
    EXPECT_EQ(copy.effectPositionIndex(), 0);
}

// The flag selects the table: index 2 is "_top_center" for static effects and "_center_left" for
// dynamic ones. Static index 0 has no suffix, and indexes outside the table, such as 10 or -1,
// give an empty string instead of failing.
TEST(KeywordEffectRule, PositionSuffixesFollowTheEffectsKind)
{
    EXPECT_EQ(KeywordAnimations::getAnimationPositionName(2, true), "_top_center");
    EXPECT_EQ(KeywordAnimations::getAnimationPositionName(2, false), "_center_left");
    EXPECT_EQ(KeywordAnimations::getAnimationPositionName(0, true), "");
    EXPECT_EQ(KeywordAnimations::getAnimationPositionName(10, true), "");
    EXPECT_EQ(KeywordAnimations::getAnimationPositionName(-1, false), "");
    // Index 0 of a dynamic effect may give any of the three left-hand places, so repeated calls
    // are checked for membership only, not for a fixed value.
    const QStringList left{"_bottom_left", "_center_left", "_top_left"};
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(left.contains(KeywordAnimations::getAnimationPositionName(0, false)));
}

// Loading must not tidy up what it finds: the data holds a trailing blank, an empty keyword,
// effect 12 and position 11. The comparison is made on the bytes of the file, so a changed key
// order or value type would fail too.
TEST(KeywordStore, AStoredArrayLoadsAndSavesBackIdentical)
{
    QTemporaryDir home;
    const QString file = home.filePath("common_setting");
    {
        // The inner scope destroys the settings object, which writes the file out before it is
        // read below.
        QSettings settings(file, SettingsFileMark::format());
        settings.beginWriteArray("keywords");
        const QList<std::tuple<QString, int, int>> stored{{"gg", 3, 0}, {"Win ", 12, 4}, {"", 4, 11}};
        for (int i = 0; i < stored.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue("text", std::get<0>(stored[i]));
            settings.setValue("video_effect", std::get<1>(stored[i]));
            settings.setValue("video_effect_position", std::get<2>(stored[i]));
        }
        settings.endArray();
    }
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray original = before.readAll();
    before.close();

    KeywordList list(file);
    list.load();
    ASSERT_EQ(list.rules().size(), 3);
    EXPECT_EQ(list.rules().at(1).keyword(), "Win ");
    EXPECT_EQ(static_cast<int>(list.rules().at(1).videoEffect()), 12);
    EXPECT_EQ(list.keywords(), QStringList({"gg", "Win ", ""}));
    list.save();
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), original);

    list.replace({});
    list.save();
    // Loading again after the save shows that the rules are gone from the file and not just from
    // memory.
    list.load();
    EXPECT_TRUE(list.rules().isEmpty());
    EXPECT_EQ(QSettings(file, QSettings::NativeFormat).value("keywords/size").toInt(), 0);
}

TEST(KeywordStore, TheSwitchIsStored)
{
    QTemporaryDir home;
    KeywordList list(home.filePath("common_setting"));
    EXPECT_FALSE(list.filterEnabled());
    list.setFilterEnabled(true);
    // A second object on the same path sees the new value without a save() on the first, so the
    // switch is written when it is set.
    EXPECT_TRUE(KeywordList(home.filePath("common_setting")).filterEnabled());
}

// The fifth detection first adds the normal file as id 4, which brings the count to 5; then ids 0
// to 4 are stopped and the big file is added. The big one is not counted or listed as running, so
// the next detection starts again with a normal file and a count of 1.
TEST_F(KeywordAnimationsTest, FiveRunningAnimationsGiveWayToTheBigOne)
{
    animations.setRules({KeywordEffectParam("gg", KeywordEffectParam::EffectLove, 0)});
    for (int i = 0; i < 5; ++i)
        animations.onKeywordFromChatroomDetected("gg", 1);
    EXPECT_EQ(added, QStringList({"love.json", "love.json", "love.json", "love.json", "love.json", "love_big.json"}));
    QList<int> stopped = removed;
    // The order in which the five are stopped is not part of the rule, so the ids are sorted
    // before the comparison.
    std::sort(stopped.begin(), stopped.end());
    EXPECT_EQ(stopped, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(animations.runningCount("gg"), 0);
    EXPECT_TRUE(animations.runningEffects().isEmpty());

    animations.onKeywordFromChatroomDetected("gg", 1);
    EXPECT_EQ(added.last(), "love.json");
    EXPECT_EQ(animations.runningCount("gg"), 1);
}

// Keywords are compared whole and with their case, so neither "Gg" nor "gg!" plays the rule for
// "gg". The second argument is the number of occurrences, and position 2 of a static effect ends
// the name in "_top_center".
TEST_F(KeywordAnimationsTest, OnlyTheExactKeywordPlays)
{
    animations.setRules({KeywordEffectParam("gg", KeywordEffectParam::EffectLove, 2)});
    for (const char* other : {"Gg", "gg!", "GG", ""})
        animations.onKeywordFromChatroomDetected(other, 1);
    EXPECT_TRUE(added.isEmpty());
    animations.onKeywordFromChatroomDetected("gg", 0);
    EXPECT_TRUE(added.isEmpty()) << "count 0 plays nothing";
    animations.onKeywordFromChatroomDetected("gg", 1);
    EXPECT_EQ(added, QStringList({"love_top_center.json"}));
}

TEST_F(KeywordAnimationsTest, DynamicEffectsPlayAtTheirLeftHandPlaces)
{
    animations.setRules({KeywordEffectParam("santa", KeywordEffectParam::EffectSanta, 2),
                         KeywordEffectParam("ho", KeywordEffectParam::EffectSanta, 0)});
    animations.onKeywordFromChatroomDetected("santa", 1);
    EXPECT_EQ(added, QStringList({"santa_center_left.json"}));
    // A count of 3 adds three animations for one rule, and each may take another of the left-hand
    // places. With the one of "santa" that makes 4 adds.
    animations.onKeywordFromChatroomDetected("ho", 3);
    ASSERT_EQ(added.size(), 4);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(QStringList({"santa_bottom_left.json", "santa_center_left.json", "santa_top_left.json"})
                        .contains(added.at(i)))
            << added.at(i).toStdString();
}

// Rules are handled in their order, and all those with the keyword are played and counted
// together, which gives 2 here. A matching rule without an effect stops the handling, so the laugh
// rule behind it is not reached.
TEST_F(KeywordAnimationsTest, ARuleWithoutEffectEndsTheHandlingAndTwoRulesBothPlay)
{
    animations.setRules({KeywordEffectParam("gg", KeywordEffectParam::EffectLove, 0),
                         KeywordEffectParam("gg", KeywordEffectParam::EffectLaugh, 1)});
    animations.onKeywordFromChatroomDetected("gg", 1);
    EXPECT_EQ(added, QStringList({"love.json", "laugh_top_left.json"}));
    EXPECT_EQ(animations.runningCount("gg"), 2);

    added.clear();
    animations.setRules({KeywordEffectParam("ok", KeywordEffectParam::EffectNone, 0),
                         KeywordEffectParam("ok", KeywordEffectParam::EffectLaugh, 1)});
    animations.onKeywordFromChatroomDetected("ok", 1);
    EXPECT_TRUE(added.isEmpty());
}

// A failed add is neither recorded nor counted, so no later stop can reach another animation.
TEST_F(KeywordAnimationsTest, AFailedAddIsNotCounted)
{
    animations.setRules({KeywordEffectParam("gg", KeywordEffectParam::EffectFireworks, 1)});
    refuse = true;
    // Six attempts are one more than the five that bring on the big animation; had failures been
    // counted, its file would appear in the list.
    for (int i = 0; i < 6; ++i)
        animations.onKeywordFromChatroomDetected("gg", 1);
    EXPECT_EQ(animations.runningCount("gg"), 0);
    EXPECT_TRUE(animations.runningEffects().isEmpty());
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_FALSE(added.contains("fireworks_big_top_left.json"));
}

// Two occurrences get ids 0 and 1. When 1 ends, it is removed from the graph and the count falls
// to 1; id 77 belongs to no keyword, so its removal leaves the count alone.
TEST_F(KeywordAnimationsTest, AFinishedAnimationLeavesTheGraphAndItsCount)
{
    animations.setRules({KeywordEffectParam("gg", KeywordEffectParam::EffectZyphe1, 5)});
    animations.onKeywordFromChatroomDetected("gg", 2);
    EXPECT_EQ(animations.runningCount("gg"), 2);
    animations.onAnimationEffectCompeleted(1);
    EXPECT_EQ(removed, QList<int>({1}));
    EXPECT_EQ(animations.runningCount("gg"), 1);
    animations.onAnimationEffectCompeleted(77);
    EXPECT_EQ(removed, QList<int>({1, 77})) << "an unknown id still leaves the graph";
    EXPECT_EQ(animations.runningCount("gg"), 1);
    EXPECT_EQ(animations.runningCount(""), 0);

    // A new graph holds none of the old animations: their ids may come again.
    animations.graphReplaced();
    // Id 0 was still running until now. If it stayed on record, a later stop could hit an
    // unrelated animation that was given the same id in the new graph.
    EXPECT_EQ(animations.runningCount("gg"), 0);
    EXPECT_TRUE(animations.runningEffects().isEmpty());
}

// The first rule needs the file just deleted and is skipped without an add. Unlike a rule without
// an effect, it does not end the handling, so the second rule still plays.
TEST_F(KeywordAnimationsTest, AMissingFilePlaysNothing)
{
    QFile::remove(data.path() + "/videoEffect/animation/laugh/laugh_top_right.json");
    animations.setRules({KeywordEffectParam("gg", KeywordEffectParam::EffectLaugh, 3),
                         KeywordEffectParam("gg", KeywordEffectParam::EffectLaugh, 1)});
    animations.onKeywordFromChatroomDetected("gg", 1);
    EXPECT_EQ(added, QStringList({"laugh_top_left.json"}));
}

// The animations drawn for the build are in the engine's sticker form: they decipher into one
// sticker each, whose animated picture lies beside them.
TEST(KeywordAnimationFiles, EveryEffectAndPlaceHasAConfigurationTheEngineReads)
{
    // With the variable gone, paths lead to the animation files of the build and not to a
    // fixture's folder.
    qunsetenv("BREVANT_NOVA_DATA_DIR");
    StickerEffectCfgParser parser;
    int id = 0;
    for (int effect = 1; effect < KeywordEffectParam::kEffectCount; ++effect) {
        for (int place = 0; place < 10; ++place) {
            for (bool big : {false, true}) {
                const QString path =
                    KeywordAnimations::animationFile(KeywordEffectParam("k", Effect(effect), place), big);
                ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
                ASSERT_EQ(parser.getParsedType(path), 1) << path.toStdString();
                // Every file is parsed under an id of its own, so no result can be mistaken for
                // that of an earlier file.
                const QList<GstStructure*>& stickers = parser.getParsedGstStructure(++id, path);
                ASSERT_EQ(stickers.size(), 1) << path.toStdString();
                // The string belongs to the structure and must not be freed here.
                const gchar* file = gst_structure_get_string(stickers.first(), "file");
                ASSERT_NE(file, nullptr);
                EXPECT_TRUE(QFileInfo::exists(QString::fromUtf8(file))) << file;
                // Starting from TRUE, the check passes only if the field exists and is false. An
                // animation that repeats would not come to an end, and its count is lowered only
                // on completion.
                gboolean repeat = TRUE;
                EXPECT_TRUE(gst_structure_get_boolean(stickers.first(), "repeat", &repeat) && !repeat);
            }
        }
    }
}
