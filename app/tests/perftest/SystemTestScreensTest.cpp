/*
 * Checks the system test's widgets one at a time, without the controller: the spinner, the frame
 * and its scenes, the result and report contents, and the panels for a tested and an untested
 * machine. Scores and results are set by hand or written to the settings store, and the tests read
 * back texts, colours, faces or rendered pixels. Most widgets are never shown, so pictures come
 * from render or grab. Texts are compared in English, which needs the translator installed before
 * the widgets are created.
 */
#include "perftest/KivSystemTestSettings.h"
#include "perftest/QProgressIndicator.h"
#include "perftest/SystemTestLooks.h"
#include "perftest/SystemTestPanels.h"
#include "perftest/SystemTestResults.h"
#include "perftest/SystemTestScreens.h"

#include "support/AppTestEnvironment.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The screens' texts as an English-speaking user reads them.
class EnglishTexts {
public:
    EnglishTexts()
    {
        if (m_translator.load(QStringLiteral(":/brevant_en.qm")))
            QCoreApplication::installTranslator(&m_translator);
    }
    // Taken out before the member is destroyed, so the application does not keep it for later
    // tests.
    ~EnglishTexts() { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

TEST(SystemTestSpinner, CapsulesFollowTheSideAndOneTimerRuns)
{
    // The expected numbers fit together: inner radius plus capsule height gives the outer radius,
    // 10 + 17 = 27 here and 3 + 6 = 9 for side 20.
    const auto big = QProgressIndicator::geometryFor(56);
    EXPECT_EQ(big.capsuleWidth, 3);
    EXPECT_EQ(big.capsuleHeight, 17);
    EXPECT_EQ(big.innerRadius, 10);
    EXPECT_EQ(big.outerRadius, 27);
    EXPECT_EQ(big.cornerRadius, 1);
    const auto small = QProgressIndicator::geometryFor(20);
    EXPECT_EQ(small.capsuleWidth, 2);
    EXPECT_EQ(small.capsuleHeight, 6);
    EXPECT_EQ(small.innerRadius, 3);
    EXPECT_EQ(small.outerRadius, 9);

    QProgressIndicator spinner;
    spinner.resize(56, 56);
    EXPECT_FALSE(spinner.isAnimated());
    spinner.startAnimation();
    // A hand-made timer event moves the spinner one step without any waiting. The step is 30
    // degrees, a full turn divided by twelve capsules, and starting again puts the angle back to
    // 0.
    QTimerEvent tick(0);
    QCoreApplication::sendEvent(&spinner, &tick);
    EXPECT_EQ(spinner.angle(), 30);
    spinner.startAnimation();
    EXPECT_EQ(spinner.angle(), 0);
    EXPECT_TRUE(spinner.isAnimated());
    spinner.stopAnimation();
    EXPECT_FALSE(spinner.isAnimated());
    EXPECT_EQ(spinner.heightForWidth(40), 40);

    // Stopped and shown when stopped: the twelve capsules are still drawn.
    spinner.setColor(Qt::white);
    spinner.setDisplayedWhenStopped(true);
    QImage picture(56, 56, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so any opaque pixel comes from a
    // capsule. Pixel (27, 5) lies near the middle column and between the radii 10 and 27, inside
    // the capsule that points up.
    spinner.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_GT(qAlpha(picture.pixel(27, 5)), 200);
    spinner.setDisplayedWhenStopped(false);
    // Cleared again because render paints over what is there, and the capsule from the first
    // picture would remain.
    picture.fill(Qt::transparent);
    spinner.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(qAlpha(picture.pixel(27, 5)), 0);
}

// The start screen and the frame stand apart from the page of their own grey behind them: their
// edge is drawn, down their left side and along their bottom too.
TEST(SystemTestFrame, TheScreensShowTheirEdgeAllRound)
{
    EnglishTexts english;
    AppTestEnvironment env;
    WidgetSystemTestStart start;
    WidgetSystemTest frame;
    frame.load(TestScene::Phase0);
    for (QWidget* screen : std::initializer_list<QWidget*>{&start, &frame}) {
        const QImage shown = screen->grab().toImage();
        const int w = shown.width();
        const int h = shown.height();
        // The points lie on the outermost pixels of the left side, the bottom and the right side,
        // where a border that is clipped or painted over would show another colour.
        for (const QPoint& edge : {QPoint(0, h - 2), QPoint(0, h * 3 / 4), QPoint(w / 8, h - 1), QPoint(w - 1, h - 2)})
            EXPECT_EQ(QColor(shown.pixel(edge)).name().toStdString(), "#474747")
                << screen->objectName().toStdString() << " at " << edge.x() << "," << edge.y();
    }
}

TEST(SystemTestFrame, LoadsItsScreensAndEmptiesThePanelBeforeItReports)
{
    EnglishTexts english;
    AppTestEnvironment env;
    WidgetSystemTest frame;
    frame.load(TestScene::Phase0);
    auto* ok = frame.findChild<QPushButton*>("btn_1");
    auto* cancel = frame.findChild<QPushButton*>("btn_2");
    // isHidden is asked because the frame is never shown, and isVisible would be false for every
    // child of it.
    EXPECT_FALSE(cancel->isHidden());
    // A score that arrives while another scene is loaded must be harmless and must not bring up
    // the result screen.
    frame.setResultScore(90);
    EXPECT_EQ(qobject_cast<WidgetTestPhase6*>(frame.loadedScreen()), nullptr);

    frame.load(TestScene::Result);
    EXPECT_TRUE(cancel->isHidden());
    EXPECT_EQ(ok->text(), "OK");
    frame.setResults(QList<TestResult>(10, POOR));
    // 69 is one point below the top band. The grade follows this score, not the ten poor results
    // set before it.
    frame.setResultScore(69);
    auto* result = qobject_cast<WidgetTestPhase6*>(frame.loadedScreen());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->content()->gradeText(), "Acceptable");

    frame.load(TestScene::Report);
    // The list is in report order and shorter than the ten rows: its first entry belongs to single
    // 4K60 and its sixth to multiple 4K60.
    frame.setResults({POOR, ACCEPTABLE, NO_PROBLEM, NO_PROBLEM, NO_PROBLEM, POOR, ACCEPTABLE});
    auto* report = qobject_cast<WidgetTestPhase7*>(frame.loadedScreen());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->report()->itemFace(SINGLE_4KP60), "cry_3.png");
    EXPECT_EQ(report->report()->itemFace(SINGLE_4KP30), "medium_2.png");
    // The sixth report row is the 4K multiple-source item at 60.
    EXPECT_EQ(report->report()->itemFace(MULTI_4KP60), "cry_3.png");
    EXPECT_EQ(report->report()->itemFace(MULTI_4KP30), "medium_2.png");

    bool panelEmptyWhenReported = false;
    // The panel is checked inside the slot, since its state after the click would not show whether
    // it was emptied before or after the signal.
    QObject::connect(&frame, &WidgetSystemTest::sceneDidFinish, [&](TestScene scene, int answer) {
        panelEmptyWhenReported = scene == TestScene::Report && answer == 1 && frame.loadedScreen() == nullptr;
    });
    ok->click();
    EXPECT_TRUE(panelEmptyWhenReported);
}

TEST(SystemTestResultScreens, TheRingAndTheGradeFollowTheTotal)
{
    EnglishTexts english;
    using namespace SystemTestLooks;
    const struct {
        int total;
        QColor colour;
        const char* grade;
    } cases[] = {{110, kGreen, "No Problem"}, {70, kGreen, "No Problem"}, {69, kOrange, "Acceptable"},
                 {45, kOrange, "Acceptable"}, {44, kRed, "Poor"},          {0, kRed, "Poor"}};
    for (const auto& c : cases) {
        WidgetTestResultContent content;
        EXPECT_EQ(content.gradeText(), "Ready");
        content.setTestScore(c.total);
        EXPECT_EQ(content.ringColour(), c.colour) << c.total;
        EXPECT_EQ(content.gradeText(), c.grade) << c.total;
        // The ring value is not capped at 1: a total of 110 gives 1.1.
        EXPECT_DOUBLE_EQ(content.ringValue(), c.total / 100.0);
    }
    WidgetTestResultContent content;
    content.setTestScore(55);
    // Setting the same score a second time must not cause another repaint.
    const int repaints = content.ringRepaints();
    content.setTestScore(55);
    EXPECT_EQ(content.ringRepaints(), repaints);

    WidgetTestReport report;
    for (int item = 0; item < kTestItemCount; ++item)
        EXPECT_EQ(report.itemFace(item), "smile_1.png");
    // 7 is not a known grade, so the row loses its face and its picture instead of keeping the old
    // one.
    report.setItemResult(SINGLE_720P, 7);
    EXPECT_EQ(report.itemFace(SINGLE_720P), "");
    EXPECT_EQ(report.findChild<QLabel*>("lblResult04")->pixmap().isNull(), true);
    // There are only ten items, so index 12 has no row and must be ignored; the valid call after
    // it still has to work.
    report.setItemResult(12, POOR);
    report.setItemResult(MULTI_720P, POOR);
    EXPECT_FALSE(report.findChild<QLabel*>("lblResult09")->pixmap().isNull());

    WidgetTestResultIntro intro;
    intro.hideHint();
    intro.setTestedTime("2021/3/7 02:05:09 pm");
    // The one label that stays is lblCheckSystemPerformance; setting the tested time after
    // hideHint must not bring the others back.
    for (QLabel* label : intro.findChildren<QLabel*>())
        EXPECT_EQ(label->isHidden(), label->objectName() != "lblCheckSystemPerformance") << label->objectName().toStdString();
}

TEST(SystemTestPanels, TheTestedPanelShowsTheStoredResultWithItsAdvice)
{
    EnglishTexts english;
    AppTestEnvironment env;
    const TestScore good{10, 10, 100000000000LL, 60, 60};
    const TestScore bad{90, 10, 100000000000LL, 60, 60};
    const struct {
        int goodItems;
        int total;
        const char* colour;
        const char* grade;
        bool advice;
        bool points;
    } cases[] = {
        {10, 110, "rgb(43,209,0)", "No Problem", false, false},
        {5, 55, "rgb(229,118,9)", "Acceptable", true, false},
        {0, 0, "rgb(198,33,30)", "Poor", true, true},
    };
    for (const auto& c : cases) {
        // The first goodItems rows in report order get the good score and the rest the bad one, so
        // 5 good rows give 55 points. The store is filled before the panel is created, as the
        // panel is handed nothing directly.
        for (int i = 0; i < kTestItemCount; ++i)
            KivSystemTestSettings::setTestScore(kReportOrder[i], i < c.goodItems ? good : bad);
        KivSystemTestSettings::setTestDate(QDateTime(QDate(2021, 3, 7), QTime(14, 5, 9)));
        WidgetSystemTested panel;
        EXPECT_EQ(panel.totalScore(), c.total);
        EXPECT_TRUE(panel.gradeLine().contains(QStringLiteral("<span style=\"color:%1\">%2</span>").arg(c.colour, c.grade)))
            << panel.gradeLine().toStdString();
        // Advice appears below the top grade, but the numbered points only with Poor: 55 gives
        // advice without them, 0 gives both.
        EXPECT_EQ(!panel.advice().isEmpty(), c.advice) << c.total;
        EXPECT_EQ(panel.advice().contains("1.Memory Usage"), c.points) << c.total;
        // The stored 14:05:09 is shown on a twelve-hour clock, with a leading zero for the hour
        // but none for month or day.
        EXPECT_TRUE(panel.findChild<QLabel*>("lblText5")->text().contains("2021/3/7 02:05:09 pm"));
    }

    WidgetSystemUntested untested;
    int asked = 0;
    QObject::connect(&untested, &WidgetSystemUntested::executePerformanceTest, [&] { ++asked; });
    untested.findChild<QPushButton*>("btnStartTest")->click();
    EXPECT_EQ(asked, 1);
}

} // namespace
