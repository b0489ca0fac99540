/*
 * Tests the media editor widget alone, with no controller behind it. Mouse events on the bar and
 * button clicks go in; the tests look at the tasks sent, the clips in media and the editor's own
 * state. Since nobody answers the tasks, a test that needs an answer calls taskDidDone itself.
 * Most positions rest on the bar being 709 pixels wide: a film of 70,900 ms then has 100 ms to the
 * pixel.
 */
#include "postediting/WidgetMediaEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The editor with one film and a record of the tasks it sends.
class EditorTimelineTest : public testing::Test {
protected:
    void SetUp() override
    {
        editor = std::make_unique<WidgetMediaEditor>();
        QObject::connect(editor.get(), &WidgetMediaEditor::task, editor.get(),
                         [this](int code, const QVariant& param) { tasks.append({code, param}); });
    }

    // Length and clips are filled in before the editor gets the film. Clips are added to those
    // already in media, so each test opens once.
    void open(qint64 duration, const QList<QPair<qint64, qint64>>& clips = {})
    {
        media.duration = duration;
        for (const auto& [start, end] : clips)
            media.clips.append(new KIVClip{-1, -1, start, end});
        // The editor works on this object through the pointer, which is why the tests can read its
        // changes straight from media.
        editor->setTargetMedia(&media);
    }

    QWidget* bar() const { return editor->findChild<QWidget*>("widgetPlayBuffer"); }
    // Widgets are found by object name; a renamed one gives null and the click on it crashes.
    QPushButton* button(const char* name) const { return editor->findChild<QPushButton*>(name); }

    void mouse(QEvent::Type type, int x)
    {
        const QPointF point(x, 5);
        QMouseEvent event(type, point, bar()->mapToGlobal(point), type == QEvent::MouseButtonRelease ? Qt::LeftButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // Sent directly to the bar and handled before the call returns. This also allows positions
        // outside the widget, such as -40 or 900, which a drag can reach.
        QApplication::sendEvent(bar(), &event);
    }

    void press(int x) { mouse(QEvent::MouseButtonPress, x); }
    void move(int x) { mouse(QEvent::MouseMove, x); }
    void release(int x) { mouse(QEvent::MouseButtonRelease, x); }

    QList<int> codes() const
    {
        QList<int> out;
        for (const auto& t : tasks)
            out.append(t.first);
        return out;
    }

    // Declared before the editor, so it is destroyed after the editor that points to it.
    KIVMedia media;
    std::unique_ptr<WidgetMediaEditor> editor;
    QList<QPair<int, QVariant>> tasks;
};

} // namespace

TEST_F(EditorTimelineTest, PressPausesThenSeeksToTheTimeUnderIt)
{
    open(70900);
    press(354);
    // The order matters: playback is paused before the position moves. At x 354 the time is 354 ×
    // 100 = 35,400 ms.
    ASSERT_EQ(codes(), (QList<int>{Pause, Seek}));
    EXPECT_EQ(tasks.at(1).second.toLongLong(), 35400);
    EXPECT_EQ(editor->getActiveClipIndex(), -1);
    // Beyond either end the time is clamped to the timeline.
    tasks.clear();
    press(-40);
    EXPECT_EQ(tasks.last().second.toLongLong(), 0);
    press(900);
    EXPECT_EQ(tasks.last().second.toLongLong(), 70900);
    // The position bar takes no press.
    tasks.clear();
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(10, 5), QPointF(10, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->findChild<QWidget*>("widgetPlayback"), &event);
    EXPECT_TRUE(tasks.isEmpty());
}

TEST_F(EditorTimelineTest, AddSectionCutsAFifthAtThePosition)
{
    open(10000);
    // A section is a fifth of the film, here 2,000 ms, so it covers 2,000 to 4,000.
    editor->setPlaytime(2000);
    button("btnAddClip")->click();
    ASSERT_EQ(media.clips.size(), 1);
    EXPECT_EQ(media.clips.first()->start, 2000);
    EXPECT_EQ(media.clips.first()->end, 4000);
    EXPECT_EQ(editor->getActiveClipIndex(), 0);
    auto* selector = editor->findChild<QComboBox*>("cbRegionSelect");
    ASSERT_EQ(selector->count(), 1);
    EXPECT_EQ(selector->itemText(0), "Crop 1");
    // Inside the clip, the next section starts right after it.
    editor->setPlaytime(3000);
    button("btnAddClip")->click();
    ASSERT_EQ(media.clips.size(), 2);
    // Position 3,000 lies in the first clip, so the new one begins 1 ms after its end, and clips
    // never share a millisecond.
    EXPECT_EQ(media.clips.at(1)->start, 4001);
    EXPECT_EQ(editor->getActiveClipIndex(), 1);
    EXPECT_EQ(selector->itemText(1), "Crop 2");
}

TEST_F(EditorTimelineTest, DraggingAnEdgeStaysBetweenTheNeighbours)
{
    open(70900, {{10000, 20000}, {30000, 40000}});
    // x 305 is 30,500 ms: the first fifth of the second clip grabs its start.
    press(305);
    EXPECT_EQ(editor->getActiveClipIndex(), 1);
    EXPECT_EQ(editor->getDragTarget(), 0);
    // This asks for 10,000 ms, inside the first clip; the start stops 1 ms after that clip's end
    // at 20,000.
    move(100);
    EXPECT_EQ(media.clips.at(1)->start, 20001);
    // This asks for 50,000 ms, past the clip's own end; the start stops 1 ms before it, so the
    // clip is never empty.
    move(500);
    EXPECT_EQ(media.clips.at(1)->start, 39999);
    tasks.clear();
    release(500);
    EXPECT_EQ(codes(), QList<int>{Seek});
    // The seek goes to the time under the pointer, 500 × 100, not to the edge that was held back
    // at 39,999. After the release the drag target is 2, meaning none.
    EXPECT_EQ(tasks.last().second.toLongLong(), 50000);
    EXPECT_EQ(editor->getDragTarget(), 2);
    // The end of the last clip can reach the film's end; a press in the middle grabs nothing.
    press(400);
    EXPECT_EQ(editor->getDragTarget(), 1);
    // This asks for 80,000 ms, beyond the film's 70,900, and the end stops there.
    move(800);
    EXPECT_EQ(media.clips.at(1)->end, 70900);
    release(800);
    // At 15,000 ms, halfway through the first clip, a press selects the clip but drags neither
    // edge.
    press(150);
    EXPECT_EQ(editor->getActiveClipIndex(), 0);
    EXPECT_EQ(editor->getDragTarget(), 2);
}

TEST_F(EditorTimelineTest, StepButtonsMoveTheActiveClipInFrames)
{
    open(10000, {{1000, 2000}, {2100, 3000}});
    auto step = [this](const char* name, int times) {
        for (int i = 0; i < times; ++i)
            button(name)->click();
    };
    // Emits the signal a user's choice would send; setting the current index from code does not
    // emit activated.
    editor->findChild<QComboBox*>("cbRegionSelect")->activated(1);
    // Far more than the 99 ms of room, so this checks the limit and not the size of a step.
    step("btnStartFrameDec", 10);
    EXPECT_EQ(media.clips.at(1)->start, 2001);
    step("btnStartFrameInc", 100);
    EXPECT_EQ(media.clips.at(1)->start, 2999);
    step("btnEndFrameInc", 300);
    EXPECT_EQ(media.clips.at(1)->end, 10000);
    editor->findChild<QComboBox*>("cbRegionSelect")->activated(0);
    step("btnEndFrameInc", 100);
    // The second clip's start was moved to 2,999 above, so the first clip now has to end at 2,998.
    EXPECT_EQ(media.clips.at(0)->end, 2998);
    step("btnStartFrameDec", 100);
    EXPECT_EQ(media.clips.at(0)->start, 0);
    // Stepping an edge changes the clip only; no seek is sent.
    EXPECT_TRUE(tasks.isEmpty());
}

TEST_F(EditorTimelineTest, DeleteMovesTheActiveClip)
{
    open(10000, {{0, 100}, {200, 300}, {400, 500}});
    auto* selector = editor->findChild<QComboBox*>("cbRegionSelect");
    selector->activated(1);
    button("btnDeleteClip")->click();
    // The active index stays while a later clip moves into it; after the last clip is deleted it
    // falls back by one, and to -1 when none is left.
    EXPECT_EQ(editor->getActiveClipIndex(), 1);
    EXPECT_EQ(media.clips.at(1)->start, 400);
    button("btnDeleteClip")->click();
    EXPECT_EQ(editor->getActiveClipIndex(), 0);
    button("btnDeleteClip")->click();
    EXPECT_EQ(editor->getActiveClipIndex(), -1);
    EXPECT_EQ(selector->count(), 0);
}

TEST_F(EditorTimelineTest, ZoomLevelOneViewports)
{
    open(70900);
    // Level 1 doubles the bar to 1,418 pixels and centres the pressed spot: left is 354 - 2 × x.
    // For x 354 that is -354. For x 100 it would be 154 and is held at 0, for x 700 it would be
    // -1,046 and is held at 709 - 1,418 = -709. The right edge is left + 1,417.
    const QList<QPair<int, QPair<int, int>>> cases = {{100, {0, 1417}}, {700, {-709, 708}}, {354, {-354, 1063}}};
    for (const auto& [x, span] : cases) {
        button("btnZoomAll")->click();
        // The button only arms the zoom and is disabled meanwhile. The press picks the place, and
        // the release completes the zoom.
        button("btnZoomIn")->click();
        EXPECT_EQ(editor->getEditingMode(), WidgetMediaEditor::PrepareToZoom);
        EXPECT_FALSE(button("btnZoomIn")->isEnabled());
        press(x);
        EXPECT_EQ(editor->getViewportRect().left(), span.first) << x;
        EXPECT_EQ(editor->getViewportRect().right(), span.second) << x;
        release(x);
        EXPECT_EQ(editor->getEditingMode(), WidgetMediaEditor::Zooming);
        EXPECT_EQ(editor->getZoomLevel(), 1);
        EXPECT_TRUE(button("btnZoomIn")->isEnabled());
    }
    // Zoomed at -354: device x 354 is logical 354 again, 35,400 ms.
    tasks.clear();
    // Pixel 354 lies 354 + 354 = 708 pixels into the doubled bar, where one pixel is 50 ms.
    press(354);
    EXPECT_EQ(tasks.last().second.toLongLong(), 35400);
    // Zoom Out to level 0 and a release on the bar bring the whole film back.
    button("btnZoomOut")->click();
    press(10);
    release(10);
    EXPECT_EQ(editor->getEditingMode(), WidgetMediaEditor::Normal);
    EXPECT_EQ(editor->getViewportRect(), QRect(0, 0, 709, 14));
}

TEST_F(EditorTimelineTest, ZoomStopsAtLevelFive)
{
    open(70900);
    for (int level = 1; level <= 5; ++level) {
        button("btnZoomIn")->click();
        press(354);
        release(354);
        EXPECT_EQ(editor->getZoomLevel(), level);
    }
    // At the highest level the click does not arm another zoom: the mode stays Zooming and the
    // button stays enabled.
    button("btnZoomIn")->click();
    EXPECT_EQ(editor->getEditingMode(), WidgetMediaEditor::Zooming);
    EXPECT_TRUE(button("btnZoomIn")->isEnabled());
}

TEST_F(EditorTimelineTest, PreviewSwitchRestartsAtTheBeginning)
{
    open(10000, {{1000, 3000}, {5000, 6000}});
    // Plays the controller's part, as the editor changes mode on the answer and not on the click.
    editor->taskDidDone(SwitchPreview, PostEditing::Preview);
    EXPECT_EQ(editor->getEditingMode(), WidgetMediaEditor::Preview);
    EXPECT_EQ(codes(), QList<int>{SeekStart});
    EXPECT_TRUE(button("btnPreview")->isChecked());
    // A press selects the clip entry under it and seeks in the preview's time.
    tasks.clear();
    press(100);
    EXPECT_EQ(codes(), (QList<int>{Pause, Seek}));
    // The preview's time holds only the clips, 2,000 + 1,000 ms over 709 pixels: 100 × 3,000 / 709
    // is 423. Pixel 500 is about 2,115 ms, beyond the first clip, so it selects the second.
    EXPECT_EQ(tasks.last().second.toLongLong(), 423);
    EXPECT_EQ(editor->getActiveClipIndex(), 0);
    press(500);
    EXPECT_EQ(editor->getActiveClipIndex(), 1);
    // Reset while previewing first ends the preview, then removes the clips.
    tasks.clear();
    // A click on a disabled button does nothing, so the button is enabled first.
    button("btnDefault")->setEnabled(true);
    button("btnDefault")->click();
    EXPECT_EQ(codes(), QList<int>{SwitchPreview});
    EXPECT_TRUE(media.clips.isEmpty());
}

TEST_F(EditorTimelineTest, TurnsAndMirrorsAskForEffects)
{
    open(10000);
    editor->setPlaytime(1234);
    for (int i = 0; i < 4; ++i) {
        button("btnTiltR")->click();
        editor->taskDidDone(UpdateEffects, 1234);
    }
    // Turns count from 0 to 3: four to the right come back to 0, and one to the left from 0 gives
    // 3.
    EXPECT_EQ(media.rotateEffect, 0);
    button("btnTiltL")->click();
    EXPECT_EQ(media.rotateEffect, 3);
    button("btnFlipH")->click();
    EXPECT_TRUE(media.flipHEnabled);
    // Four right turns, one left turn and one mirror, each carrying the play position so the
    // picture can be refreshed there.
    ASSERT_EQ(tasks.size(), 6);
    for (const auto& t : tasks) {
        EXPECT_EQ(t.first, UpdateEffects);
        EXPECT_EQ(t.second.toLongLong(), 1234);
    }
}

TEST_F(EditorTimelineTest, OkAndCancelEndTheEdit)
{
    open(10000, {{0, 100}});
    editor->setPlaytime(500);
    button("btnOK")->click();
    EXPECT_EQ(codes(), QList<int>{EditDone});
    // The OK button stays disabled until EditDone is answered, so one edit cannot be finished
    // twice. The answer enables it and resets position and active clip.
    EXPECT_FALSE(button("btnOK")->isEnabled());
    editor->taskDidDone(EditDone, true);
    EXPECT_TRUE(button("btnOK")->isEnabled());
    EXPECT_EQ(editor->getPlaytime(), 0);
    EXPECT_EQ(editor->getActiveClipIndex(), -1);
}
