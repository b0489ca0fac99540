/*
 * Drives the keyword editor through its widgets, without a main window or a chat connection.
 * Stored rules go into the settings dialog, which makes one row for each; tests then click, type
 * and remove rows and read the outcome from the buttons or from the returned list. The row, the
 * effect picker and the animated preview are also tested alone, the last two in their own modal
 * loops. Child widgets are looked up by object name, so renaming one in a form breaks these tests.
 */
#include "chatroom/DialogEditChatRoomSetting.h"
#include "chatroom/DialogVideoEffects.h"
#include "chatroom/WidgetEditKeywords.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Effect = KeywordEffectParam::VideoEffect;

// Rule i has keyword "k<i>" and position i, so a test can tell from the keyword which rows are
// left after a removal.
QList<KeywordEffectParam> rulesOf(int count)
{
    QList<KeywordEffectParam> rules;
    for (int i = 0; i < count; ++i)
        rules.append(KeywordEffectParam(QStringLiteral("k%1").arg(i), KeywordEffectParam::EffectLove, i));
    return rules;
}

QPushButton* addButton(DialogEditChatRoomSetting& dialog)
{
    return dialog.findChild<QPushButton*>("btnAddKeyword");
}

QPushButton* okButton(DialogEditChatRoomSetting& dialog)
{
    return dialog.findChild<QPushButton*>("btnOk");
}

// The tests read rows() right after this click, so the dialog has to drop the row during the click
// and not in a later event.
void removeRow(WidgetEditKeywords* row)
{
    row->findChild<QPushButton*>("btnRemoveKeyword")->click();
}

} // namespace

// Removing from the end keeps the indexes valid: 7 rows become 5, where adding is still blocked,
// and the next removal leaves 4 and frees the button. As that one takes row 0, "k1" moves to the
// front.
TEST(KeywordEditor, SevenStoredRulesOpenAsSevenRowsAndAddWaitsBelowFive)
{
    const QList<KeywordEffectParam> stored = rulesOf(7);
    DialogEditChatRoomSetting dialog(&stored);
    ASSERT_EQ(dialog.rows().size(), 7);
    EXPECT_FALSE(addButton(dialog)->isEnabled());
    EXPECT_TRUE(okButton(dialog)->isEnabled());
    removeRow(dialog.rows().at(6));
    removeRow(dialog.rows().at(5));
    EXPECT_EQ(dialog.rows().size(), 5);
    EXPECT_FALSE(addButton(dialog)->isEnabled());
    removeRow(dialog.rows().at(0));
    EXPECT_TRUE(addButton(dialog)->isEnabled());
    EXPECT_EQ(dialog.rows().first()->getKeyword(), "k1");
}

// No rows at all is a valid state, so OK starts enabled; one row with an empty keyword is enough
// to block it, also when the text is cleared again.
TEST(KeywordEditor, ANewRowHoldsOkUntilItsKeywordIsTyped)
{
    const QList<KeywordEffectParam> stored;
    DialogEditChatRoomSetting dialog(&stored);
    EXPECT_TRUE(okButton(dialog)->isEnabled());
    addButton(dialog)->click();
    ASSERT_EQ(dialog.rows().size(), 1);
    EXPECT_FALSE(okButton(dialog)->isEnabled());
    dialog.rows().first()->keywordField()->setText("gg");
    EXPECT_TRUE(okButton(dialog)->isEnabled());
    dialog.rows().first()->keywordField()->setText("");
    EXPECT_FALSE(okButton(dialog)->isEnabled());
}

// Five rows are open at the end: "gg", "x", two spaces, an empty one and a second "gg". Only the
// empty one is dropped, which leaves 4; blanks are not trimmed and duplicates are not merged.
TEST(KeywordEditor, TheResultDropsEmptyRowsAndKeepsKeywordsAsTyped)
{
    const QList<KeywordEffectParam> stored{KeywordEffectParam("gg", KeywordEffectParam::EffectSanta, 3),
                                           KeywordEffectParam("x", KeywordEffectParam::EffectLove, 42)};
    DialogEditChatRoomSetting dialog(&stored);
    dialog.on_btnAddKeyword();
    dialog.rows().last()->keywordField()->setText("  ");
    dialog.on_btnAddKeyword();
    dialog.on_btnAddKeyword();
    dialog.rows().last()->keywordField()->setText("gg");
    // The caller owns the returned list, so the pointer is taken over here.
    std::unique_ptr<QList<KeywordEffectParam>> result(dialog.getKeywordList());
    ASSERT_EQ(result->size(), 4);
    EXPECT_EQ(result->at(0).effectPositionIndex(), 3);
    EXPECT_EQ(result->at(1).effectPositionIndex(), 42) << "a stored index beyond the list comes back unchanged";
    // The box has no entry 42 and selects nothing, yet the row still hands back the stored number.
    EXPECT_EQ(dialog.rows().at(1)->findChild<QComboBox*>("cbEffectPosition")->currentIndex(), -1);
    EXPECT_EQ(result->at(2).keyword(), "  ");
    EXPECT_EQ(result->at(3).keyword(), "gg");
    EXPECT_EQ(result->at(3).videoEffect(), KeywordEffectParam::EffectNone);
}

TEST(KeywordEditor, PickingAnEffectSetsItsPositionsAndPreview)
{
    const KeywordEffectParam love("gg", KeywordEffectParam::EffectLove, 7);
    WidgetEditKeywords row(1, &love);
    auto* positions = row.findChild<QComboBox*>("cbEffectPosition");
    auto* preview = row.findChild<QPushButton*>("btnPreviewVideoEffect");
    EXPECT_EQ(positions->count(), 10);
    EXPECT_EQ(positions->currentIndex(), 7);

    // Picker button 4 is the zombie, whose list has 4 places instead of the 10 of love. The old
    // choice 7 would not fit, so the position starts again at 0.
    row.on_videoEffectsSelected(4);
    EXPECT_EQ(row.getVideoEffect(), KeywordEffectParam::EffectZombie);
    EXPECT_EQ(positions->count(), 4);
    EXPECT_EQ(row.getEffectPositionIndex(), 0);
    EXPECT_TRUE(preview->isEnabled());

    // Without an effect there is no place to choose: the list is emptied and the index becomes -1,
    // not 0.
    row.on_videoEffectsSelected(0);
    EXPECT_EQ(row.getVideoEffect(), KeywordEffectParam::EffectNone);
    EXPECT_EQ(positions->count(), 0);
    EXPECT_EQ(row.getEffectPositionIndex(), -1);
    EXPECT_FALSE(preview->isEnabled());
}

TEST(KeywordEditor, ThePickerReportsItsButtonAndClosesRejected)
{
    DialogVideoEffects picker;
    QSignalSpy picked(&picker, &DialogVideoEffects::videoEffectsSelected);
    // The click is queued before exec() and runs inside its loop; a direct click would come before
    // the dialog is open.
    QTimer::singleShot(0, &picker, [&] { picker.findChild<QPushButton*>("btnVideoEffect04")->click(); });
    // Picking also ends the dialog with 0, the rejected result, so callers must take the choice
    // from the signal and not from the return value.
    EXPECT_EQ(picker.exec(), 0);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().first().toInt(), 4);
    EXPECT_EQ(picker.findChildren<QPushButton*>().size(), 9);
}

TEST(KeywordEditor, ThePreviewClosesHalfASecondAfterItsLastFrame)
{
    for (int effect = 1; effect < KeywordEffectParam::kEffectCount; ++effect)
        EXPECT_TRUE(QMovie(KeywordEffectParam::previewPath(Effect(effect))).isValid()) << effect;
    DialogPreviewVideoEffect preview(KeywordEffectParam::previewPath(KeywordEffectParam::EffectLove));
    preview.startPreview();
    ASSERT_NE(preview.movie(), nullptr);
    // The movie has to exist before exec(), as it is gone afterwards; at least two frames are
    // needed for a last frame that differs from the first.
    const int last = preview.movie()->frameCount() - 1;
    ASSERT_GT(last, 0);
    QElapsedTimer total;
    total.start();
    preview.exec();
    // Two frame delays of 100 ms, then the hold of 500 ms on the last one.
    EXPECT_GE(total.elapsed(), 680) << "the last frame is held";
    EXPECT_LT(total.elapsed(), 10000);
    EXPECT_EQ(preview.movie(), nullptr);
}
