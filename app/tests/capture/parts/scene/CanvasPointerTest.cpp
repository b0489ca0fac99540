/*
 * Checks how mouse events on the preview select, move, resize and crop sources on a 1920x1080
 * canvas. CanvasPage plays the host: its preview signals feed the CanvasPointer, which calls back
 * into the page for the current source, the list, the buttons and the scene. Tests write canvas
 * coordinates, which the page halves to reach the 960x540 preview. During a drag only the border
 * or crop rectangle changes; the release changes the record and stores the scene once, so tests
 * look at the border before the release and at records and stores after it. CanvasCropTest adds
 * the step that must come before a crop: select first, then switch crop mode on.
 */
#include "capture/parts/scene/CanvasPointer.h"
#include "capture/CaptureSceneTestAccess.h"
#include "capture/parts/scene/DialogSourceBorder.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "capture/PreviewTestSupport.h"
#include "devices/QtLogCapture.h"
#include "models/AVSourceController.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

const QSize kPointerCanvas(1920, 1080);

// A page around a real preview surface on the X server: the list of sources with its rows, the
// three source buttons, and a scene whose stores are counted with the record each one stored.
class CanvasPage : public CanvasPointerHost {
public:
    QWidget window;
    WidgetVideo* video = nullptr;
    QListWidget* list = nullptr;
    QPushButton* buttons[3] = {};
    AVSourceController file{QStringLiteral("/nonexistent/common_setting")};
    // The graph getter yields null, so these tests see records, border and stores but no graph
    // calls. The member must follow file, whose address it takes.
    CaptureScene sceneOfPage{&file, [] { return nullptr; }};
    // A reference to the scene's own records, so it must be declared after sceneOfPage. Writing
    // through it changes the scene directly, without a store being counted.
    QList<AVSource>& sources = CaptureSceneTestAccess::records(sceneOfPage);
    AVSource current;
    bool multiple = true;
    bool changing = false;
    bool fullWindow = false;
    int cursorRestarts = 0;
    bool available = true;
    QString message;
    QList<AVSource> edits;
    int saves = 0;
    std::map<int, QSize> nativeSizes;
    // Declared last because it is given the page itself as its host: the members above exist
    // before it is built and outlive it.
    CanvasPointer pointer{*this};

    CanvasPage()
    {
        window.setGeometry(60, 60, 1260, 560);
        video = new WidgetVideo(&window);
        video->setGeometry(0, 0, 960, 540);
        list = new QListWidget(&window);
        list->setGeometry(970, 0, 280, 400);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new QPushButton(&window);
            buttons[i]->setGeometry(970 + 90 * i, 420, 80, 30);
        }
        QObject::connect(video, &WidgetVideo::mousePressedEvent, [this](QMouseEvent* e) { pointer.mousePressed(e); });
        QObject::connect(video, &WidgetVideo::mouseMovedEvent, [this](QMouseEvent* e) { pointer.mouseMoved(e); });
        QObject::connect(video, &WidgetVideo::mouseReleasedEvent, [this](QMouseEvent* e) { pointer.mouseReleased(e); });
        // Each store of the scene keeps the selected record as it was stored.
        sceneOfPage.setStore([this] {
            ++saves;
            // The selected row is mapped back to a record index first, since rows run in reverse.
            // QList::value gives a default record for an index out of range, so a store with
            // nothing selected is still counted and appended.
            edits.append(sources.value(pointer.findSrcIndexByListIndex(pointer.getSeletectedIndexOfSourceListWidget())));
        });
    }

    // Rows carry id and creation time; the last source of the list is the first row.
    void setSources(const QList<AVSource>& all)
    {
        sources = all;
        list->clear();
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            auto* item = new QListWidgetItem(it->title, list);
            // Both values are needed: sources not yet created share the id -1, and only the
            // creation time tells their rows apart.
            item->setData(Qt::UserRole, QStringList{QString::number(it->srcId), QString::number(it->createdTime)});
        }
    }

    // The preview is half the canvas in each direction, and integer division drops odd pixels:
    // canvas 401 becomes surface 200, which stands for canvas 400. Expected values that are exact
    // to the pixel therefore use even coordinates.
    QPoint surface(QPoint canvas) const { return QPoint(canvas.x() / 2, canvas.y() / 2); }
    void press(QPoint canvas, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(video, button, Qt::NoModifier, surface(canvas));
    }
    void moveTo(QPoint canvas) { QTest::mouseMove(video, surface(canvas)); }
    void release(QPoint canvas, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(video, button, Qt::NoModifier, surface(canvas));
    }
    // Goes through the midpoint, so the pointer handles two moves and the result must come from
    // the whole distance, not from a single step.
    void drag(QPoint from, QPoint to)
    {
        press(from);
        moveTo((from + to) / 2);
        moveTo(to);
        release(to);
    }
    QRect rectOf(int index) const { return CanvasPointer::sourceRect(sources[index]); }

    WidgetVideo* previewSurface() override { return video; }
    CaptureScene& scene() override { return sceneOfPage; }
    AVSource currentSource() override { return current; }
    void setCurrentSource(const AVSource& source) override { current = source; }
    QListWidget* sourceListWidget() override { return list; }
    QWidget* sourceButton(SourceButton which) override { return buttons[which]; }
    QSize canvasSize() override { return kPointerCanvas; }
    bool isMultipleMode() override { return multiple; }
    bool isChangingState() override { return changing; }
    bool isFullWindow() override { return fullWindow; }
    void restartCursorHiding() override { ++cursorRestarts; }
    // An id without an entry gives an invalid size (-1x-1), which is not the same as the 0x0 a
    // test can register on purpose.
    QSize nativeSourceSize(int id) override { return nativeSizes.count(id) ? nativeSizes[id] : QSize(); }
    bool sourceAvailable(AVSource&) override { return available; }
    bool isMakerVideoDevice(const QString& id) override { return id == QLatin1String("maker"); }
    void showSourceMessage(const QString& text) override { message = text; }
    void hideSourceMessage() override { message = QStringLiteral("(hidden)"); }
};

class CanvasPointerTest : public testing::Test {
protected:
    CanvasPage page;

    void SetUp() override
    {
        // QTest remembers a pressed button across the tests of one process, and a test may end
        // with the button still down. The release gives the next test a clean start.
        QTest::mouseRelease(page.video, Qt::LeftButton);
        ASSERT_TRUE(showAndWait(page.window));
    }
};

} // namespace

TEST_F(CanvasPointerTest, APressPicksTheHigherZOrderAndSelectsItsRow)
{
    // The point (500, 400) lies in all three rectangles. Source 1 wins over source 2 by its z
    // order of 2 against 1, although the audio source has 9.
    page.setSources({canvasSource(1, 2, {100, 100, 640, 360}), canvasSource(2, 1, {400, 300, 640, 360}),
                     canvasSource(3, 9, {0, 0, 1920, 1080}, AVSource::AUDIO_DEVICE)});
    page.press({500, 400});
    page.release({500, 400});
    EXPECT_EQ(page.current.srcId, 1);
    EXPECT_EQ(page.video->getBorderRect(), QRect(100, 100, 640, 360));
    // Index 0 sits in the last of the three rows, so this fails if a row number is taken for a
    // source index.
    EXPECT_EQ(page.pointer.findSrcIndexByListIndex(page.pointer.getSeletectedIndexOfSourceListWidget()), 0);
    EXPECT_EQ(page.list->selectedItems().size(), 1);
    // The ratio is height over width, here 0.5625; the keep-aspect resizing test relies on the
    // same direction.
    EXPECT_FLOAT_EQ(page.pointer.state().aspectRatio, 360.0f / 640.0f);

    page.press({1000, 600});
    page.release({1000, 600});
    EXPECT_EQ(page.current.srcId, 2) << "the audio source is never picked";
    EXPECT_EQ(page.list->selectedItems().size(), 1);
    EXPECT_TRUE(page.edits.isEmpty());
    EXPECT_EQ(page.saves, 0);
}

TEST_F(CanvasPointerTest, EqualZOrdersPickTheEarlierSourceAndUncreatedOnesGoByCreationTime)
{
    page.setSources({canvasSource(-1, 1, {100, 100, 640, 360}), canvasSource(-1, 1, {400, 300, 640, 360})});
    page.sources[1].createdTime = 5000;
    // Rows copy the creation time when they are built, so they are built again after the change;
    // otherwise the second row would not match its record. Passing the page's own list is a plain
    // self-assignment.
    page.setSources(page.sources);
    page.press({500, 400});
    page.release({500, 400});
    EXPECT_EQ(page.current.createdTime, page.sources[0].createdTime);
    page.press({1000, 600});
    page.release({1000, 600});
    EXPECT_EQ(page.current.createdTime, 5000);
    EXPECT_EQ(page.pointer.findSrcIndexByListIndex(page.pointer.getSeletectedIndexOfSourceListWidget()), 1);
}

TEST_F(CanvasPointerTest, AMoveDragMovesOnlyTheBorderUntilTheReleaseAppliesAndSavesOnce)
{
    page.setSources({canvasSource(7, 1, {400, 300, 640, 360})});
    page.press({600, 400});
    page.moveTo({700, 480});
    // The pointer went 100 right and 80 down from the press, and the border follows by that
    // offset: 400+100 and 300+80. The record below still has its old place.
    EXPECT_EQ(page.video->getBorderRect(), QRect(500, 380, 640, 360));
    EXPECT_EQ(page.rectOf(0), QRect(400, 300, 640, 360));
    EXPECT_TRUE(page.edits.isEmpty());
    // The offset of 1300 and 670 would put the corner at (1700, 970). The limits are 1920-640=1280
    // and 1080-360=720, and the size is kept.
    page.moveTo({1900, 1070});
    EXPECT_EQ(page.video->getBorderRect(), QRect(1280, 720, 640, 360)) << "stopped at the canvas edge";
    page.release({1900, 1070});
    ASSERT_EQ(page.edits.size(), 1);
    EXPECT_EQ(page.saves, 1);
    EXPECT_EQ(CanvasPointer::sourceRect(page.edits[0]), QRect(1280, 720, 640, 360));
    EXPECT_EQ(page.rectOf(0), QRect(1280, 720, 640, 360));
    // (-1, -1) marks that no drag is running; a release has to restore it.
    EXPECT_EQ(page.pointer.state().dragPoint, QPoint(-1, -1));
}

TEST_F(CanvasPointerTest, APressAndReleaseWithoutMovingAppliesNothing)
{
    page.setSources({canvasSource(7, 1, {400, 300, 640, 360})});
    page.press({600, 400});
    page.release({600, 400});
    EXPECT_TRUE(page.edits.isEmpty());
    EXPECT_EQ(page.saves, 0);
    EXPECT_EQ(page.pointer.state().dragPoint, QPoint(-1, -1));
}

TEST_F(CanvasPointerTest, ResizingNeverGoesBelowOneHundredCanvasPixels)
{
    page.setSources({canvasSource(7, 1, {400, 300, 640, 360})});
    // The press is just inside the bottom-right corner, whose last pixel is (1039, 659). The
    // target lies beyond the opposite corner, so the rectangle must stop at the minimum and not
    // turn over.
    page.drag({1038, 658}, {300, 200});
    ASSERT_EQ(page.edits.size(), 1);
    EXPECT_EQ(page.rectOf(0), QRect(400, 300, 100, 100));
    // After halving, the press lands exactly on the corner (400, 300). The source is already at
    // its minimum, so dragging this corner inwards must leave it unchanged.
    page.drag({401, 301}, {1600, 1000});
    EXPECT_EQ(page.rectOf(0), QRect(400, 300, 100, 100)) << "the top-left corner stops 100 pixels before the other";
}

TEST_F(CanvasPointerTest, KeepAspectResizingHoldsTheSourceRatio)
{
    AVSource source = canvasSource(7, 1, {400, 300, 640, 360});
    source.keepAspectRatio = true;
    page.setSources({source});
    // The width follows the pointer, 1360-400=960, and the height comes from the ratio,
    // 960*360/640=540. The pointer's own y would have given a height of only 400.
    page.drag({1038, 658}, {1360, 700});
    ASSERT_EQ(page.edits.size(), 1);
    const QRect r = page.rectOf(0);
    EXPECT_EQ(r.topLeft(), QPoint(400, 300));
    EXPECT_EQ(r.width(), 960);
    EXPECT_EQ(r.height(), 540);
    // Following the pointer's width of about 1518 would need a height of about 854 and pass the
    // canvas bottom. The height stops at 1080-300=780 and the width shrinks with it to about 1387;
    // rounding to whole pixels is why the ratio is compared with a tolerance.
    page.drag({1358, 838}, {1919, 1079});
    const QRect pinned = page.rectOf(0);
    EXPECT_EQ(pinned.bottom(), 1079) << "pinned to the canvas edge";
    EXPECT_NEAR(float(pinned.height()) / float(pinned.width()), 360.0f / 640.0f, 0.01f);
}

TEST_F(CanvasPointerTest, TheBorderWarnsOfAMissingFileAnUnpluggedOrAnOccupiedDevice)
{
    const struct {
        int type;
        int id;
        bool available;
        bool changing;
        const char* message;
    } cases[] = {
        {AVSource::IMAGE, 3, false, false, "LAB_FILEEXIST_FAILURE"},
        {AVSource::FILM, 3, false, false, "LAB_FILEEXIST_FAILURE"},
        {AVSource::VIDEO_DEVICE, 3, false, false, "LAB_DEV_UNPLUGGED"},
        {AVSource::VIDEO_DEVICE, -1, true, false, "LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT"},
        {AVSource::VIDEO_DEVICE, -1, true, true, "(hidden)"},
        {AVSource::VIDEO_DEVICE, 3, true, false, "(hidden)"},
        {AVSource::TEXT, 3, false, false, "LAB_FAIL_SOURCE_FILE"},
        // A screen or a chat room needs neither file nor device: nothing to tell.
        {AVSource::SCREEN_CAPTURE, 3, false, false, "unchanged"},
        {AVSource::CHAT_ROOM, 3, false, false, "unchanged"},
    };
    for (const auto& c : cases) {
        // The warning is chosen from the host's current source, so neither a source list nor a
        // press is needed here.
        page.current = canvasSource(c.id, 1, {400, 300, 640, 360}, c.type);
        page.available = c.available;
        page.changing = c.changing;
        // This marker separates three outcomes: a message was shown, the message was hidden, or
        // neither host method was called and the text is still "unchanged".
        page.message = QStringLiteral("unchanged");
        page.pointer.showBorder(QRect(400, 300, 640, 360));
        EXPECT_EQ(page.message, QLatin1String(c.message)) << c.type << " " << c.id;
    }
    page.current = canvasSource(-1, 1, {400, 300, 640, 360}, AVSource::VIDEO_DEVICE);
    page.available = true;
    page.changing = true;
    // The same source and state made showBorder hide the message in the table above. updateBorder,
    // used while dragging, does not let the changing state silence the warning.
    page.pointer.updateBorder(QRect(400, 300, 640, 360));
    EXPECT_EQ(page.message, "LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT") << "a drag warns whatever the state";
}

TEST_F(CanvasPointerTest, ARightPressSelectsWithoutStartingADrag)
{
    page.setSources({canvasSource(7, 1, {400, 300, 640, 360})});
    page.press({600, 400}, Qt::RightButton);
    EXPECT_EQ(page.current.srcId, 7);
    // Checked while the button is still down, since a release would reset the drag point and hide
    // a drag that had started.
    EXPECT_EQ(page.pointer.state().dragPoint, QPoint(-1, -1));
    page.release({600, 400}, Qt::RightButton);
}

TEST_F(CanvasPointerTest, APressOutsideThePreviewDisablesTheSourceButtonsAndHidesTheBorder)
{
    AVSource device = canvasSource(7, 1, {400, 300, 640, 360}, AVSource::VIDEO_DEVICE);
    // The one id that this page's isMakerVideoDevice accepts; with it all three buttons are
    // expected to be enabled after the press.
    device.deviceId = QStringLiteral("maker");
    page.setSources({device});
    page.press({600, 400});
    page.release({600, 400});
    for (QPushButton* button : page.buttons)
        EXPECT_TRUE(button->isEnabled());
    // The page connects only the preview's signals, so a press elsewhere in the window is built by
    // hand and passed to mousePressFromWindow directly.
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    page.pointer.mousePressFromWindow(&outside);
    for (QPushButton* button : page.buttons)
        EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(page.video->getBorderRect(), QRect());
    EXPECT_TRUE(page.list->selectedItems().isEmpty());
}

TEST_F(CanvasPointerTest, NothingHappensWhileChangingOrInFullWindow)
{
    page.setSources({canvasSource(7, 1, {400, 300, 640, 360})});
    page.changing = true;
    page.press({600, 400});
    page.release({600, 400});
    // -1 is the id of the default record the page starts with: nothing was selected.
    EXPECT_EQ(page.current.srcId, -1);
    page.changing = false;
    page.fullWindow = true;
    page.press({600, 400});
    page.moveTo({700, 400});
    EXPECT_EQ(page.current.srcId, -1);
    // A lower bound only, because the press and the move may each restart the hiding. The test
    // ends with the button down, which SetUp clears for the next one.
    EXPECT_GE(page.cursorRestarts, 1);
}

TEST_F(CanvasPointerTest, ARealDragThroughTheBorderWindowMovesTheSource)
{
    if (!RealPointer::available())
        GTEST_SKIP() << "needs an X server and xdotool";
    page.setSources({canvasSource(7, 1, {400, 300, 640, 360})});
    const QPoint from = page.video->mapToGlobal(page.surface({600, 400}));
    const QPoint to = page.video->mapToGlobal(page.surface({800, 500}));
    // Other test programs share the X server: a window of theirs may cover ours for a moment.
    bool picked = false;
    for (int attempt = 0; attempt < 3 && !picked; ++attempt) {
        page.window.raise();
        page.video->borderWindow()->raise();
        QTest::qWait(100);
        ASSERT_TRUE(RealPointer::run(RealPointer::at(from) << "mousedown" << "1"));
        // The border taking the source's rectangle proves that the press reached this window and
        // not one covering it.
        picked = QTest::qWaitFor([&] { return page.video->getBorderRect() == QRect(400, 300, 640, 360); }, 3000);
        // Without this release the button would stay down on the X server, and the next attempt's
        // mousedown would be no new press.
        if (!picked)
            RealPointer::run({"mouseup", "1"});
    }
    ASSERT_TRUE(picked);
    ASSERT_TRUE(RealPointer::run(RealPointer::at(from + QPoint(20, 10))));
    ASSERT_TRUE(RealPointer::run(RealPointer::at(to) << "mouseup" << "1"));
    // The events come back through the X server, so the store is waited for. The pointer went 200
    // by 100 canvas pixels, which moves the source from (400, 300) to (600, 400).
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.edits.size() == 1; }, 5000));
    EXPECT_EQ(page.saves, 1);
    EXPECT_EQ(page.rectOf(0), QRect(600, 400, 640, 360));
}

namespace {

class CanvasCropTest : public CanvasPointerTest {
protected:
    // Selects the only source and switches crop mode on, as the crop menu entry does.
    void startCrop(AVSource source, QSize native)
    {
        page.nativeSizes[source.srcId] = native;
        page.setSources({source});
        // A right press at the centre selects the source without starting a move drag, so no store
        // is counted before the crop itself.
        page.press({source.x + source.width / 2, source.y + source.height / 2}, Qt::RightButton);
        page.release({source.x + source.width / 2, source.y + source.height / 2}, Qt::RightButton);
        // Must follow the selection, because pressing a source other than the current one leaves
        // crop mode.
        page.pointer.setCropMode(true);
        // Gives the preview a cursor of its own, so that a cleared WA_SetCursor later shows that
        // leaving crop mode took it away.
        page.video->changeCursor(new QCursor(Qt::CrossCursor), QRect());
    }
};

} // namespace

TEST_F(CanvasCropTest, ALeftCropIsScaledToTheNativePicture)
{
    startCrop(canvasSource(7, 1, {100, 100, 640, 360}), {1920, 1080});
    page.press({164, 100});
    page.moveTo({500, 300});
    EXPECT_EQ(page.video->getCropBorderRect(), QRect(164, 100, 336, 200));
    // The source ends at 100+640=740 and 100+360=460, so the rectangle is cut to 740-164=576 by
    // 460-100=360 although the pointer went further.
    page.moveTo({900, 600});
    EXPECT_EQ(page.video->getCropBorderRect(), QRect(164, 100, 576, 360)) << "bounded to one past the source";
    page.release({900, 600});
    ASSERT_EQ(page.edits.size(), 1);
    EXPECT_EQ(page.saves, 1);
    const AVSource& cut = page.sources[0];
    EXPECT_EQ(CanvasPointer::sourceRect(cut), QRect(164, 100, 576, 360));
    // 64 of the 640 canvas pixels were cut on the left, and the native picture is three times as
    // wide: 64*1920/640=192.
    EXPECT_EQ(cut.cropLeft, 192);
    EXPECT_EQ(cut.cropTop, 0);
    EXPECT_EQ(cut.cropRight, 0);
    EXPECT_EQ(cut.cropBottom, 0);
    EXPECT_FALSE(page.pointer.state().cropMode);
    EXPECT_EQ(page.video->getBorderRect(), QRect(164, 100, 576, 360));
    EXPECT_FALSE(page.video->testAttribute(Qt::WA_SetCursor));
}

TEST_F(CanvasCropTest, ARightToLeftDragGivesTheSameCropAsLeftToRight)
{
    QList<AVSource> cuts;
    for (const auto& [from, to] : {std::pair<QPoint, QPoint>{{164, 100}, {738, 458}}, {{738, 458}, {164, 100}}}) {
        // Drops the selection of the round before, so that both directions start from the same
        // state.
        page.current = AVSource();
        startCrop(canvasSource(7, 1, {100, 100, 640, 360}), {1920, 1080});
        page.press(from);
        page.moveTo((from + to) / 2);
        page.moveTo(to);
        page.release(to);
        cuts.append(page.sources[0]);
    }
    ASSERT_EQ(page.edits.size(), 2);
    EXPECT_EQ(CanvasPointer::sourceRect(cuts[0]), QRect(164, 100, 574, 358));
    EXPECT_EQ(CanvasPointer::sourceRect(cuts[1]), CanvasPointer::sourceRect(cuts[0]));
    for (const AVSource& cut : cuts) {
        EXPECT_EQ(cut.cropLeft, 192);
        // The drag stops 2 canvas pixels before the right edge at 740 and the bottom edge at 460;
        // at three native pixels for each, both margins are 6.
        EXPECT_EQ(cut.cropRight, 6);
        EXPECT_EQ(cut.cropBottom, 6);
    }
}

TEST_F(CanvasCropTest, AQuarterTurnScalesVerticalMarginsWithTheNativeWidth)
{
    // Every case cuts the top 36 of 360 canvas pixels. Unturned, that is 36*1080/360=108 native
    // rows at the top. For the values 4 and 6 the native width runs along the canvas height, so it
    // becomes 36*1920/360=192, taken from the left or the right.
    const struct {
        int rotateFlip;
        int left, top, right, bottom;
    } cases[] = {
        {0, 0, 108, 0, 0},
        {4, 192, 0, 0, 0},
        {6, 0, 0, 192, 0},
    };
    for (const auto& c : cases) {
        AVSource source = canvasSource(7, 1, {100, 100, 640, 360});
        source.rotateFlip = AVSource::RotateFlip(c.rotateFlip);
        // Edits add up over the cases, so they are emptied for the check that each crop stores
        // once.
        page.edits.clear();
        page.current = AVSource();
        startCrop(source, {1920, 1080});
        page.press({100, 136});
        page.moveTo({740, 460});
        page.release({740, 460});
        ASSERT_EQ(page.edits.size(), 1) << c.rotateFlip;
        const AVSource& cut = page.sources[0];
        EXPECT_EQ(cut.cropLeft, c.left) << c.rotateFlip;
        EXPECT_EQ(cut.cropTop, c.top) << c.rotateFlip;
        EXPECT_EQ(cut.cropRight, c.right) << c.rotateFlip;
        EXPECT_EQ(cut.cropBottom, c.bottom) << c.rotateFlip;
    }
}

TEST_F(CanvasCropTest, AClickWithoutADragAppliesNothingAndLeavesCropMode)
{
    startCrop(canvasSource(7, 1, {100, 100, 640, 360}), {1920, 1080});
    page.press({300, 300});
    page.release({300, 300});
    EXPECT_TRUE(page.edits.isEmpty());
    EXPECT_EQ(page.saves, 0);
    EXPECT_FALSE(page.pointer.state().cropMode);
    EXPECT_FALSE(page.video->testAttribute(Qt::WA_SetCursor));
}

TEST_F(CanvasCropTest, ACropWithoutWidthIsRefused)
{
    startCrop(canvasSource(7, 1, {100, 100, 640, 360}), {1920, 1080});
    QtLogCapture log;
    page.press({300, 120});
    // Straight down from the press: 280 pixels high but 0 wide. Such a crop must leave the record
    // as it was, log a warning and still end crop mode.
    page.moveTo({300, 400});
    page.release({300, 400});
    EXPECT_TRUE(page.edits.isEmpty());
    EXPECT_EQ(page.rectOf(0), QRect(100, 100, 640, 360));
    EXPECT_TRUE(log.has(QtWarningMsg, "crop rect without width or height refused"));
    EXPECT_FALSE(page.pointer.state().cropMode);
}

TEST_F(CanvasCropTest, WithoutANativeSizeTheRectangleIsCutButNotThePicture)
{
    // With a native size of 0x0 there is nothing to scale the margins to. The same 64 pixel cut
    // that gives 192 elsewhere leaves cropLeft at 0, while the rectangle still shrinks.
    startCrop(canvasSource(7, 1, {100, 100, 640, 360}), {0, 0});
    page.press({164, 100});
    page.moveTo({740, 460});
    page.release({740, 460});
    ASSERT_EQ(page.edits.size(), 1);
    EXPECT_EQ(page.sources[0].cropLeft, 0);
    EXPECT_EQ(CanvasPointer::sourceRect(page.sources[0]), QRect(164, 100, 576, 360));
}

TEST_F(CanvasCropTest, PressingAnotherSourceLeavesCropModeWithoutCropping)
{
    page.nativeSizes[7] = {1920, 1080};
    // The two sources do not overlap, so the later press at (1200, 700) can only mean source 8.
    // startCrop is not used because it sets up a single source.
    page.setSources({canvasSource(7, 1, {100, 100, 640, 360}), canvasSource(8, 2, {1000, 600, 640, 360})});
    page.press({400, 300}, Qt::RightButton);
    page.release({400, 300}, Qt::RightButton);
    page.pointer.setCropMode(true);
    page.press({1200, 700});
    // Crop mode ends and the selection changes already at the press; the release that follows has
    // no movement to apply.
    EXPECT_FALSE(page.pointer.state().cropMode);
    EXPECT_EQ(page.current.srcId, 8);
    page.release({1200, 700});
    EXPECT_TRUE(page.edits.isEmpty());
}
