#include "ui/CaptureStateMachine.h"

#include <QWidget>

#include <gtest/gtest.h>

using Machine = CaptureStateMachine;

// The table on its own: each row's flags by column, a rule asked only where the row says so,
// and a row marked Same left as it was.
TEST(CaptureStateMachine, TheTableEnablesEachRowByTheStatesColumn)
{
    QWidget record;
    QWidget stream;
    QWidget list;
    bool ruleAnswer = false;
    int ruleAsked = 0;
    Machine machine;
    machine.setRows({
        {{&record}, {Machine::D, Machine::D, Machine::E, Machine::E, Machine::D}, {}},
        {{&stream, nullptr},
         {Machine::D, Machine::D, Machine::Rule, Machine::Rule, Machine::D},
         [&] {
             ++ruleAsked;
             return ruleAnswer;
         }},
        {{&list}, {Machine::E, Machine::D, Machine::E, Machine::Same, Machine::D}, {}},
    });
    const struct {
        KIV_UI_STATE state;
        bool rule;
        const char* expected; // record, stream, list
    } cases[] = {
        {KIV_UI_STATE_IDLE, true, "001"},
        {KIV_UI_STATE_PREVIEW, true, "111"},
        {KIV_UI_STATE_PREVIEW, false, "101"},
        {KIV_UI_STATE_DEVICE_MISSING, true, "000"},
        {KIV_UI_STATE_RECORD, true, "110"}, // the list keeps what the missing device left
        {KIV_UI_STATE_STREAM_AND_RECORD, false, "100"},
        {KIV_UI_STATE_CHANGING, true, "000"},
    };
    for (const auto& c : cases) {
        ruleAnswer = c.rule;
        ASSERT_TRUE(machine.applyTable(c.state));
        const QString enabled = QStringLiteral("%1%2%3")
                                    .arg(int(record.isEnabled()))
                                    .arg(int(stream.isEnabled()))
                                    .arg(int(list.isEnabled()));
        EXPECT_EQ(enabled, QLatin1String(c.expected)) << c.state << " rule " << c.rule;
    }
    EXPECT_EQ(ruleAsked, 4) << "the rule is asked only in the preview and output columns";
    EXPECT_FALSE(machine.applyTable(KIV_UI_STATE(7)));
}

// The state before a change is what a change returns to; a change within a change keeps it.
TEST(CaptureStateMachine, TheChangingStateRemembersTheStateBeforeIt)
{
    Machine machine;
    EXPECT_EQ(machine.current(), KIV_UI_STATE_IDLE);
    machine.enter(KIV_UI_STATE_PREVIEW);
    machine.enter(KIV_UI_STATE_RECORD);
    machine.enter(KIV_UI_STATE_CHANGING);
    EXPECT_TRUE(machine.isChanging());
    machine.enter(KIV_UI_STATE_CHANGING);
    EXPECT_EQ(machine.last(), KIV_UI_STATE_RECORD);
    machine.enter(machine.last());
    EXPECT_EQ(machine.current(), KIV_UI_STATE_RECORD);
    EXPECT_EQ(machine.last(), KIV_UI_STATE_RECORD);
}
