/*
 * Checks the application's small widgets by the text they format and the pixels they paint. State
 * goes in through the setters or public fields; then rendered paints the widget into an image, and
 * leftmostOf, opaquePixels and ringColours reduce that image to numbers to compare. Tests that
 * expect English wording run in the EnglishTexts fixture, which installs the translation around
 * each of them. Layout tests work out the expected positions from font metrics, so they do not
 * depend on the fonts installed.
 */
#include "ui/KivUiLoader.h"
#include "ui/CircularProgressbar.h"
#include "ui/DeferredPolish.h"
#include "ui/ClickableLabel.h"
#include "ui/DialogCaptureModeInfo.h"
#include "ui/DialogVrrInfo.h"
#include "ui/WidgetAudioLevel.h"
#include "ui/WidgetLedTimer.h"
#include "ui/WidgetLedTimer_macOS1013.h"
#include "ui/WidgetStatusbarInfo.h"
#include "ui/WidgetStatusbarInfo_macOS1013.h"
#include "devices/QtLogCapture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An invalid colour, passed for fields whose colour the test does not look at.
const QColor kNone;

// Installs the English translation for one test and takes it out again, so that tests outside this
// fixture do not see it. If loading fails, the fatal check in SetUp keeps the test body from
// running.
class EnglishTexts : public testing::Test {
protected:
    QTranslator english;

    void SetUp() override
    {
        ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
        QCoreApplication::installTranslator(&english);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&english); }
};

// What the widget draws over a transparent background.
QImage rendered(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty flags leave out the window background and the children, which render() draws by
    // default. What is left is the widget's own painting, so a pixel with alpha 0 was not drawn
    // on.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The leftmost column holding a pixel close to colour, or -1.
int leftmostOf(const QImage& image, QColor colour)
{
    // Columns form the outer loop, so the first match is already the leftmost one. Faint edge
    // pixels are skipped by their alpha, and each channel may be off by up to 59: for pure red,
    // (200, 50, 0) still matches.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 128 && qAbs(pixel.red() - colour.red()) < 60 &&
                qAbs(pixel.green() - colour.green()) < 60 && qAbs(pixel.blue() - colour.blue()) < 60)
                return x;
        }
    }
    return -1;
}

// Any alpha above 0 counts, even that of a half-transparent pixel, so a result of 0 means that
// nothing at all was painted.
int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).alpha() > 0;
    }
    return count;
}

} // namespace

// A parent that counts the presses reaching it.
class PressCounter : public QWidget {
public:
    // Qt hands a mouse press that a child ignores on to its parent, so this counts the presses the
    // child let through.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A page made hidden under a styled window: Qt would polish it at once; it is polished, with the
// window's rules, only when it shows.
class DeferredPolishTest : public testing::Test {
protected:
    QWidget window;
    // Page and label belong to the window, which deletes them; a test may delete the label
    // earlier, as one below does.
    QWidget* page = nullptr;
    QLabel* label = nullptr;

    void SetUp() override
    {
        window.setStyleSheet(QStringLiteral("QLabel { color: #ff0000; }"));
        window.resize(200, 100);
        // The window is shown and exposed before the page is made, so the page is added to a
        // window that is already styled.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        page = new QWidget(&window);
        page->hide();
        label = new QLabel(QStringLiteral("styled"), page);
        // The hold comes after the label exists and before events run. The events processed next
        // would polish both widgets if the hold did not work.
        DeferredPolish::holdUntilShown(page);
        QCoreApplication::processEvents();
    }
};

TEST_F(DeferredPolishTest, AHiddenPageIsPolishedWithItsStyleWhenItShows)
{
    EXPECT_FALSE(label->testAttribute(Qt::WA_WState_Polished));
    EXPECT_FALSE(page->testAttribute(Qt::WA_WState_Polished));

    page->show();
    QCoreApplication::processEvents();

    EXPECT_TRUE(label->testAttribute(Qt::WA_WState_Polished));
    // The red comes from the window's style sheet, which shows that the late polish applied the
    // rules and did not merely set the attribute.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The object that held the page back is gone once it has done its work.
    EXPECT_EQ(page->findChild<DeferredPolish*>(), nullptr);
}

TEST_F(DeferredPolishTest, ReleasedBeforeShowingAndAgainOrAfterAChildIsGoneIsHarmless)
{
    // One held widget dies and another is added during the hold. Release has to cope with both,
    // and with a second call and a null page.
    delete label;
    auto* other = new QLabel(QStringLiteral("styled"), page);
    DeferredPolish::release(page);
    DeferredPolish::release(page);
    DeferredPolish::release(nullptr);
    page->show();
    QCoreApplication::processEvents();

    EXPECT_TRUE(other->testAttribute(Qt::WA_WState_Polished));
    EXPECT_EQ(other->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(ClickableLabelTest, EveryPressOfAnyButtonClicksAndNoneReachesTheParent)
{
    PressCounter parent;
    auto* label = new ClickableLabel(&parent);
    label->resize(40, 20);
    int clicks = 0;
    QObject::connect(label, &ClickableLabel::clicked, [&clicks] { ++clicks; });
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(label, button);
    EXPECT_EQ(clicks, 3);
    QTest::mouseRelease(label, Qt::LeftButton);
    // A double click is a press, a release and the double-click event, which counts as a press.
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
    QTest::mouseDClick(label, Qt::LeftButton);
    // Three presses from the loop, one plain press and one double click make 5; the releases add
    // nothing.
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(parent.presses, 0);

    // Qt does not deliver mouse presses to a disabled widget, so the count stays at 5.
    label->setEnabled(false);
    QTest::mousePress(label, Qt::LeftButton);
    EXPECT_EQ(clicks, 5);
}

TEST(WidgetLedTimerTest, ShowsElapsedSecondsAsHoursMinutesSeconds)
{
    // 45296 is 12 * 3600 + 34 * 60 + 56, hence 12:34:56. The last row shows that hours neither
    // wrap after a day nor stop at two digits.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {45296, "12:34:56"}, {360000, "100:00:00"}};
    WidgetLedTimer_macOS1013 painted;
    EXPECT_EQ(painted.timeText(), "00:00:00");
    for (const auto& c : cases) {
        painted.setTime(c.seconds);
        EXPECT_EQ(painted.timeText(), QLatin1String(c.text)) << c.seconds;
    }
}

// The main form gives the timer 200x40 for a 40-point font: every digit must stay inside it.
TEST(WidgetLedTimerTest, DigitsFitInsideTheTimersHeight)
{
    WidgetLedTimer_macOS1013 timer;
    timer.setStringParam(Qt::white, Qt::black, QFont(QStringLiteral("helvetica"), 40));
    timer.resize(200, 40);
    timer.setTime(45296);
    QImage shot(timer.size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    timer.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    // The starting values are an empty span: if no bright pixel is found, bottom stays -1 and the
    // check after the loop reports it.
    int top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qGray(shot.pixel(x, y)) > 128) {
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    ASSERT_GE(bottom, 0) << "nothing drawn";
    // With a height of 40, the last row, 39, must stay dark, so the digits end at row 38 or above;
    // a digit cut off at the edge would light that row. The next check asks for a span of more
    // than 13 rows, so shrinking the font too far fails as well.
    EXPECT_LT(bottom, shot.height() - 1) << "the digits run past the bottom edge";
    EXPECT_GT(bottom - top, shot.height() / 3) << "the digits shrank more than the height asks";
}

TEST(KivUiLoaderTest, MakesTheOpenGlTimeDisplayByNameAndLeavesOtherClassesToQt)
{
    KivUiLoader loader;
    QWidget parent;
    QWidget* timer = loader.createWidget(QStringLiteral("WidgetLedTimer"), &parent, QStringLiteral("widgetTimer"));
    auto* openGl = qobject_cast<WidgetLedTimer*>(timer);
    ASSERT_NE(openGl, nullptr);
    EXPECT_EQ(openGl->objectName(), "widgetTimer");
    openGl->setTime(45296);
    EXPECT_EQ(openGl->timeText(), "12:34:56");
    QWidget* painted = loader.createWidget(QStringLiteral("WidgetLedTimer_macOS1013"), &parent, QStringLiteral("t2"));
    EXPECT_NE(qobject_cast<WidgetLedTimer_macOS1013*>(painted), nullptr);
    // Class names are matched with their case: the lower-case spelling gives no widget at all.
    EXPECT_EQ(loader.createWidget(QStringLiteral("widgetledtimer"), &parent, QStringLiteral("t3")), nullptr);
    QWidget* label = loader.createWidget(QStringLiteral("QLabel"), &parent, QStringLiteral("label"));
    EXPECT_NE(qobject_cast<QLabel*>(label), nullptr);
}

using WidgetStatusbarInfoTest = EnglishTexts;

TEST_F(WidgetStatusbarInfoTest, RemainingMinutesUseTheLargestTwoUnits)
{
    // A larger unit starts only above its limit: 60 stays 60M and 61 becomes 1H1M; 1440 is still
    // 24H0M, while 1441 is 1D0H and its odd minute is dropped. Above 43200 minutes, or 30 days,
    // the leading M counts months, so 43201 gives 1M0D. A negative value leaves the field empty,
    // while 0 is shown.
    const struct {
        int minutes;
        const char* text;
    } cases[] = {{0, "Available:0M"},       {60, "Available:60M"},     {61, "Available:1H1M"},
                 {1440, "Available:24H0M"}, {1441, "Available:1D0H"},  {43200, "Available:30D0H"},
                 {43201, "Available:1M0D"}, {-1, ""}};
    WidgetStatusbarInfo_macOS1013 bar;
    for (const auto& c : cases) {
        bar.setInfo(-1, kNone, c.minutes, kNone, -1, kNone, -1, kNone, -1, kNone);
        EXPECT_EQ(bar.fields().text(StatusbarFields::REMAINING_TIME), QLatin1String(c.text)) << c.minutes;
    }
}

TEST_F(WidgetStatusbarInfoTest, UploadSpeedTakesTheUnitItExceeds)
{
    // The limit itself keeps the smaller unit: 1000 stays in Kbps, and 1000.01 is divided by 1000
    // and rounded to 1.00Mbps. Zero is a real speed and is shown; a negative one leaves the field
    // empty.
    const struct {
        float kbps;
        const char* text;
    } cases[] = {{999.5f, "Upload Speed:999.50Kbps"},  {1000.0f, "Upload Speed:1000.00Kbps"},
                 {1000.01f, "Upload Speed:1.00Mbps"}, {2500.0f, "Upload Speed:2.50Mbps"},
                 {2.5e6f, "Upload Speed:2.50Gbps"},   {0.0f, "Upload Speed:0.00Kbps"},
                 {-1.0f, ""}};
    WidgetStatusbarInfo_macOS1013 bar;
    for (const auto& c : cases) {
        bar.setInfo(c.kbps, kNone, -1, kNone, -1, kNone, -1, kNone, -1, kNone);
        EXPECT_EQ(bar.fields().text(StatusbarFields::UPLOAD), QLatin1String(c.text)) << c.kbps;
    }
    bar.setInfo(-1, kNone, -1, kNone, 7.5f, kNone, 42.0f, kNone, 29.97f, kNone);
    EXPECT_EQ(bar.fields().text(StatusbarFields::CPU), "CPU:7.50%");
    EXPECT_EQ(bar.fields().text(StatusbarFields::RAM), "RAM:42.00%");
    EXPECT_EQ(bar.fields().text(StatusbarFields::FRAME_RATE), "29.97FPS");
}

TEST_F(WidgetStatusbarInfoTest, TheOpenGlTwinFormatsTheSameTextsInItsOwnContext)
{
    WidgetStatusbarInfo twin;
    // The input values are taken from the tables above, so the two widgets can be compared by
    // their texts.
    twin.setInfo(2500, kNone, 1441, kNone, -1, kNone, -1, kNone, 29.97f, kNone);
    EXPECT_EQ(twin.fields().text(StatusbarFields::UPLOAD), "Upload Speed:2.50Mbps");
    EXPECT_EQ(twin.fields().text(StatusbarFields::REMAINING_TIME), "Available:1D0H");
    EXPECT_EQ(twin.fields().text(StatusbarFields::FRAME_RATE), "29.97FPS");
}

TEST_F(WidgetStatusbarInfoTest, EmptyFieldsTakeNoSlotAndFieldsStartFromTheRightEdge)
{
    WidgetStatusbarInfo_macOS1013 bar;
    bar.resize(900, 20);
    const QColor red(255, 0, 0), blue(0, 0, 255);
    bar.setInfo(-1, kNone, 90, blue, -1, kNone, -1, kNone, 29.97f, red);
    // The expected slots are measured with the application font at 13 pixels. They match only
    // while the bar measures with that same font, so a change of its size has to be made here too.
    QFont font = QApplication::font();
    font.setPixelSize(13);
    const QFontMetrics used(font);
    // Slots are laid out from the right, each 20 pixels from its neighbour or the edge and as wide
    // as the longest text of its field. The frame rate comes first and the remaining time follows
    // to its left; the three empty fields take no room.
    const int fpsSlot = 900 - 20 - bar.getMaxLenghtOfFramerate(used);
    const int remainingSlot = fpsSlot - 20 - bar.getMaxLenghtOfAvalableRecordTime(used);
    const QImage image = rendered(bar);
    EXPECT_GE(leftmostOf(image, red), fpsSlot);
    // A glyph's first ink may begin slightly right of its slot's start, so up to 3 pixels are
    // allowed.
    EXPECT_LE(leftmostOf(image, red), fpsSlot + 3);
    EXPECT_GE(leftmostOf(image, blue), remainingSlot);
    EXPECT_LE(leftmostOf(image, blue), remainingSlot + 3);

    // With the frame rate gone too, the remaining time moves into the rightmost slot.
    bar.setInfo(-1, kNone, 90, blue, -1, kNone, -1, kNone, -1, kNone);
    const int alone = 900 - 20 - bar.getMaxLenghtOfAvalableRecordTime(used);
    const int left = leftmostOf(rendered(bar), blue);
    EXPECT_GE(left, alone);
    EXPECT_LE(left, alone + 3);
}

TEST_F(WidgetStatusbarInfoTest, ATooNarrowBarLogsTheFieldThatDoesNotFitAndPaintsNothing)
{
    WidgetStatusbarInfo_macOS1013 bar;
    bar.resize(200, 20);
    bar.setInfo(2500, Qt::red, 90, Qt::red, 7.5f, Qt::red, 42, Qt::red, 30, Qt::red);
    // The capture starts just before painting, because the message is logged while the bar paints,
    // not when the values are set.
    QtLogCapture log;
    EXPECT_EQ(opaquePixels(rendered(bar)), 0);
    EXPECT_TRUE(log.has(QtCriticalMsg, "(draw cpu usage):width of widget is tool small!"));
    // Painting stops at the first field that does not fit, so there is one message, and the fields
    // that would have fitted are not drawn either.
    EXPECT_EQ(log.count("width of widget is tool small!"), 1);

    // Empty fields need no room, so the same narrow bar now paints nothing without logging again.
    bar.setInfo(-1, kNone, -1, kNone, -1, kNone, -1, kNone, -1, kNone);
    EXPECT_EQ(opaquePixels(rendered(bar)), 0);
    EXPECT_EQ(log.count("width of widget is tool small!"), 1);
}

namespace {

// One update of a meter: the level passed in and the level shown after it.
struct MeterStep {
    int input;
    int shown;
};

// A meter as every user of it sets it up.
std::unique_ptr<WidgetAudioLevel> pageMeter(int width)
{
    // The width is left to the caller because the drawn level is scaled to it. The decrement of 5
    // is what the expected values in the tests are built on.
    auto meter = std::make_unique<WidgetAudioLevel>();
    meter->resize(width, 20);
    meter->setRange(0, 100);
    meter->setDecrementInterval(5);
    meter->setImagePathOfAudioLevel(QStringLiteral(":/images/component_bg_level.png"));
    meter->setImagePathOfAudioTick(QStringLiteral(":/images/component_pic_level_indicator.png"));
    return meter;
}

} // namespace

TEST(WidgetAudioLevelTest, RisesAtOnceAndFallsOneStepPerUpdate)
{
    // The rows follow one rule: take the larger of the shown level and the input, subtract 5, and
    // stop at the minimum. From 40, an input of 80 gives 75 and 45 gives 40; from 3, an input of 0
    // would give -2 and is held at 0.
    const struct {
        const char* name;
        int start;
        std::vector<MeterStep> steps;
    } cases[] = {
        {"silence stays", 0, {{0, 0}, {0, 0}}},
        {"falls by the decrement", 40, {{0, 35}, {0, 30}, {0, 25}}},
        {"a rise is shown one step lower", 40, {{80, 75}}},
        {"level plus decrement keeps the level", 40, {{45, 40}}},
        {"never below the minimum", 3, {{0, 0}}},
    };
    for (const auto& c : cases) {
        auto meter = pageMeter(200);
        // The first update also loses one decrement, so the input is 5 above the wanted start: 45
        // leads to 40.
        meter->setAudioLevel(c.start + 5 == 0 ? 0 : c.start + 5);
        ASSERT_EQ(meter->shownLevel(), c.start) << c.name;
        for (const MeterStep& step : c.steps) {
            meter->setAudioLevel(step.input);
            EXPECT_EQ(meter->shownLevel(), step.shown) << c.name << " input " << step.input;
        }
    }
}

TEST(WidgetAudioLevelTest, TheLevelImageIsCutToTheShownShareOfTheMeter)
{
    auto meter = pageMeter(200);
    meter->setAudioLevel(100);
    EXPECT_EQ(meter->shownLevel(), 95);
    // A shown level of 95 out of 100 takes 95% of each width: 200 gives 190 on the meter, and 232
    // gives 220.4 in the picture, cut to 220. Shortening both alike keeps the picture's scale
    // instead of squeezing all of it into the level.
    EXPECT_EQ(meter->levelTargetRect(), QRect(0, 7, 190, 10));
    EXPECT_EQ(meter->levelSourceRect(), QRect(0, 0, int(232 * 0.95f), 10));
    const QImage image = rendered(*meter);
    // Column 180 lies inside the 190 drawn columns and 195 beyond them, where the meter must stay
    // transparent.
    EXPECT_GT(image.pixelColor(180, 10).alpha(), 0);
    EXPECT_EQ(image.pixelColor(195, 10).alpha(), 0);
}

TEST(WidgetAudioLevelTest, AnEmptyRangeShowsNoLevelInsteadOfDividingByZero)
{
    auto meter = pageMeter(200);
    meter->setRange(50, 50);
    // Capturing starts after setRange, so the warning has to come from using the empty range, not
    // from setting it.
    QtLogCapture log;
    meter->setAudioLevel(80);
    EXPECT_EQ(meter->levelTargetRect().width(), 0);
    EXPECT_TRUE(log.has(QtWarningMsg, "empty range"));
}

namespace {

// Which share of the ring's pixels in each quadrant is closer to the progress colour.
struct Quadrants {
    // Both arrays are indexed by quadrant, clockwise from the bottom left, which is the order in
    // which the ring fills.
    int progress[4] = {0, 0, 0, 0};
    int remaining[4] = {0, 0, 0, 0};
};

Quadrants ringColours(CircularProgressbar& ring)
{
    Quadrants q;
    const QImage image = rendered(ring);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // Skips the area off the ring and its soft edges. The centre is fixed at 95, so the
            // counts are right only for a ring of 190 x 190.
            if (p.alpha() < 200)
                continue;
            // 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
            const int quadrant = x < 95 ? (y >= 95 ? 0 : 1) : (y < 95 ? 2 : 3);
            // Green above red by more than 40 means progress: (43, 209, 0) differs by 166, the
            // grey (150, 150, 150) by 0.
            if (p.green() > p.red() + 40)
                ++q.progress[quadrant];
            else
                ++q.remaining[quadrant];
        }
    }
    return q;
}

} // namespace

TEST(CircularProgressbarTest, ProgressRunsClockwiseFromTheBottom)
{
    CircularProgressbar ring;
    ring.resize(190, 190);
    ring.progressColor = QColor(43, 209, 0);
    ring.remainingColor = QColor(150, 150, 150);
    ring.progress = 0.25;
    const Quadrants quarter = ringColours(ring);
    EXPECT_GT(quarter.progress[0], 50);
    // A few pixels where the two colours meet may count as remaining, so up to a fifth is let
    // through. The other quadrants must hold no progress pixel at all.
    EXPECT_LT(quarter.remaining[0], quarter.progress[0] / 5);
    for (int q = 1; q < 4; ++q) {
        EXPECT_EQ(quarter.progress[q], 0) << q;
        EXPECT_GT(quarter.remaining[q], 50) << q;
    }
    // No progress is an edge case of its own: not even a dot of the progress colour may appear at
    // the starting point.
    ring.progress = 0.0;
    const Quadrants none = ringColours(ring);
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(none.progress[q], 0) << q;
        EXPECT_GT(none.remaining[q], 50) << q;
    }
}

using InfoDialogsTest = EnglishTexts;

TEST_F(InfoDialogsTest, CaptureModePanelHasItsTwoColumns)
{
    DialogCaptureModeInfo dialog;
    EXPECT_EQ(dialog.objectName(), "DialogCaptureModeInfo");
    EXPECT_EQ(dialog.size(), QSize(480, 300));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    const struct {
        const char* name;
        QRect geometry;
        const char* text;
    } labels[] = {
        {"labelCaptureMode", QRect(14, 7, 260, 18), "Capture Mode Description"},
        {"labelMultiModeInfo", QRect(15, 119, 180, 100), "Supports multiple sources"},
        {"labelSingleModeInfo", QRect(235, 119, 230, 110), "Effectively reduces CPU loading"},
        {"labelRemarkInfo", QRect(235, 240, 230, 45), "* Only supports the hardware compression devices"},
    };
    for (const auto& l : labels) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->geometry(), l.geometry) << l.name;
        EXPECT_TRUE(label->text().startsWith(QLatin1String(l.text))) << l.name;
        // The whole text fits its label: none of it is cut off at the bottom.
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_LE(needed, label->height()) << l.name;
    }
    EXPECT_EQ(dialog.findChild<QWidget*>("widgetSingleImage")->geometry(), QRect(290, 32, 120, 80));
}

TEST_F(InfoDialogsTest, VrrPanelShowsItsFourLinesAndTakesAnotherText)
{
    DialogVrrInfo dialog;
    EXPECT_EQ(dialog.size(), QSize(380, 90));
    auto* label = dialog.findChild<QLabel*>("labelVrrInfo");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().split('\n').size(), 4);
    EXPECT_TRUE(label->text().startsWith("VRR(Variable Refresh Rate):"));
    // The new text replaces all four lines and is not added to them.
    dialog.setVrrInfo(QStringLiteral("other"));
    EXPECT_EQ(label->text(), "other");
}
