/*
 * Builds the two settings panels for the system test: one shows the stored scores, their total, a
 * grade and advice, the other is a fixed text for when there is no result. The tested panel
 * creates its widgets once, and refreshScores fills them from KivSystemTestSettings, so it has to
 * be called again after the stored scores change. Neither panel runs a test; their start buttons
 * only emit executePerformanceTest for whoever is connected.
 */
#include "perftest/SystemTestPanels.h"

#include "perftest/KivSystemTestSettings.h"
#include "perftest/SystemTestLooks.h"
#include "perftest/SystemTestResults.h"

#include <QPushButton>

using namespace SystemTestLooks;

namespace {

// One-line texts run across the panel, the width of its rules: translations are longer than English.
constexpr int kTextWidth = 896;


// Called as textStyle(14, 700) it gives "color: rgb(161,161,161); font-size: 14pt; font-weight:
// 700;". Sizes are in points here, while the result widgets use pixels.
QString textStyle(int points, int weight = 400, const char* colour = "rgb(161,161,161)")
{
    return QStringLiteral("color: %1; font-size: %2pt; font-weight: %3;").arg(QLatin1String(colour)).arg(points).arg(weight);
}

// The advice is English in every language.
const QString kAdviceTitle = QStringLiteral("Overall standard for system performance testing");
const QString kAdviceNeed = QStringLiteral(
    "Need to improve Memory Usage.CPU usage.Framerate.Recor d Available Space to optimize the overall experience "
    "of capture mode and streaming quality.");

// Rich text for the lowest grade. The given colour marks only the four points, so they match the
// colour of the grade line.
QString poorAdvice(const QString& colour)
{
    // The points are joined by 13 spaces instead of line breaks; they sit inside a pre element,
    // where runs of spaces are kept.
    const QString gap(13, QLatin1Char(' '));
    const QStringList points = {
        QStringLiteral("1.Memory Usage: >80%/2GB less, lower than the standard value. It is recommended that Memory "
                       "Usage be improved."),
        QStringLiteral("2. CPU Usage: >70%, below the standard value, it is recommended that CPU Usage needs to be "
                       "improved."),
        QStringLiteral("3. Framerate: +3, -3 less, below the standard value, it is recommended that Framerate needs "
                       "to be improved."),
        QStringLiteral("4.Record Available Space: Below 30 minutes, below the standard value, it is recommended "
                       "that the Record Available Space needs improvement."),
    };
    // The markers are filled by number, not by place, so the colour is %5 although it stands
    // before the points, %4. One arg call replaces them all in a single pass, so percent signs
    // inside the points are not searched for markers.
    return QStringLiteral("<span>%1</span><br><span>%2</span><br><br><pre><span style=\"font-size: 14pt; "
                          "font-weight: 600;\">%3</span><br><span style=\"color:%5\">%4</span></pre>")
        .arg(kAdviceTitle, kAdviceNeed, QStringLiteral("Reminder below the standard value"), points.join(gap), colour);
}

} // namespace

// ---- Tested

WidgetSystemTested::WidgetSystemTested(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WidgetSystemTested"));
    resize(960, 960);
    label(this, "lblText1", {0, 0, kTextWidth, 20}, textStyle(14))->setText(tr("LAB_19_S1_01"));
    // Stays empty until refreshScores writes it, as do the date and the advice.
    m_gradeLine = label(this, "lblText2", {0, 35, 891, 16}, textStyle(12));
    QPushButton* start = button(this, "btnStartTest", {0, 66, 360, 22}, darkButtonStyle());
    start->setText(tr("LAB_19_S1_05"));
    connect(start, &QPushButton::clicked, this, &WidgetSystemTested::executePerformanceTest);
    line(this, "line1", {0, 108, 896, 1});
    label(this, "lblText3", {0, 129, kTextWidth, 20}, textStyle(14))->setText(tr("LAB_19_S1_06"));
    label(this, "lblText4", {0, 159, kTextWidth, 20}, textStyle(14))->setText(tr("LAB_19_S1_07"));
    m_date = label(this, "lblText5", {0, 185, kTextWidth, 14}, textStyle(10));
    // The ring takes x from 0 to 406 and the report starts at 406, so a change to one width has to
    // be matched by the other.
    m_result = new WidgetTestResultContent(this);
    m_result->setObjectName(QStringLiteral("widgetResult"));
    m_result->setGeometry(0, 239, 406, 240);
    m_report = new WidgetTestReport(this);
    m_report->setObjectName(QStringLiteral("widgetReport"));
    m_report->setGeometry(406, 228, 445, 122);
    line(this, "line2", {0, 480, 896, 1});
    label(this, "lblText6", {0, 498, kTextWidth, 22}, textStyle(14, 700))->setText(tr("LAB_19_S1_24"));
    label(this, "lblText7", {0, 530, 891, 20}, textStyle(14))->setText(tr("LAB_19_S1_25"));
    m_advice = label(this, "lblText8", {0, 560, 854, 381}, textStyle(14, 600, "rgb(255,255,255)"));
    m_advice->setScaledContents(true);
    m_advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_advice->setWordWrap(true);
    // Has to stay last, since it writes to the labels and both result widgets created above.
    refreshScores();
}

// Turns each stored score into a grade, shows it in the report and adds up the grade's points. The
// total thus rests on the grades and not on the raw scores, and it drives the ring, the colour,
// the grade text and the advice.
void WidgetSystemTested::refreshScores()
{
    int total = 0;
    for (TestItem item : kReportOrder) {
        const TestResult grade = KivSystemTestSettings::calculateScores(KivSystemTestSettings::getTestScore(item));
        m_report->setItemResult(item, grade);
        total += testResultPoints(grade);
    }
    m_total = total;
    m_result->setTestScore(total);
    // The limits 70 and 45 stand in colourForTotal, in the branches below and in
    // WidgetTestResultContent::setTestScore. They have to change together, or colour and wording
    // would disagree.
    const QColor colour = colourForTotal(total);
    // Written for use inside a style attribute; green becomes "rgb(43,209,0)".
    const QString colourText = QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    QString grade;
    QString advice;
    // From 70 the advice stays empty, which clears the label. A total of 50 gives the title and
    // the general need, and 44 adds the reminder with its four points.
    if (total >= 70) {
        grade = tr("LAB_19_S1_14_1");
    } else if (total >= 45) {
        grade = tr("LAB_19_S1_14_2");
        advice = QStringLiteral("<span>%1</span><br><span>%2</span>").arg(kAdviceTitle, kAdviceNeed);
    } else {
        grade = tr("LAB_19_S1_14_3");
        advice = poorAdvice(colourText);
    }
    m_gradeLine->setText(QStringLiteral("<span>%1</span><span style=\"color:%2\">%3</span>")
                             .arg(tr("LAB_19_S1_03"), colourText, grade));
    m_advice->setText(advice);
    m_date->setText(QStringLiteral("<span>%1</span><span>%2</span>")
                        .arg(tr("LAB_19_P6_04"), KivSystemTestSettings::getTestDate()));
    // Both modes get the passed mark on each refresh, whatever the scores are. The mark does not
    // depend on the total.
    m_result->setModeState(WidgetTestResultContent::SingleMode, WidgetTestResultContent::Passed);
    m_result->setModeState(WidgetTestResultContent::MultiMode, WidgetTestResultContent::Passed);
}

QString WidgetSystemTested::gradeLine() const
{
    // Returns the label's rich text with its span tags, not the bare grade word.
    return m_gradeLine->text();
}

QString WidgetSystemTested::advice() const
{
    // Also rich text, and empty when the total is 70 or more.
    return m_advice->text();
}

// ---- Untested

WidgetSystemUntested::WidgetSystemUntested(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WidgetSystemUntested"));
    resize(960, 960);
    const QString text = textStyle(14);
    label(this, "lblText1", {0, 0, kTextWidth, 20}, text)->setText(tr("LAB_19_S2_02"));
    QPushButton* start = button(this, "btnStartTest", {0, 66, 360, 22}, darkButtonStyle());
    start->setText(tr("LAB_19_S2_05"));
    connect(start, &QPushButton::clicked, this, &WidgetSystemUntested::executePerformanceTest);
    line(this, "line1", {0, 108, 896, 1});
    label(this, "lblText3", {0, 129, kTextWidth, 20}, text)->setText(tr("LAB_19_S2_06"));
    label(this, "lblText4", {0, 159, kTextWidth, 20}, text)->setText(tr("LAB_19_S2_07"));
    const QString warning = QStringLiteral(":/images/performance_test/icon_warning.png");
    imageLabel(this, "lblIcon1", {0, 189, 33, 29}, warning);
    // Starts at 43 to clear the 33 pixel icon. The width is cut by the same 43, so the text ends
    // at 896 like the rules.
    label(this, "lblText5", {43, 194, kTextWidth - 43, 22}, text)->setText(tr("LAB_19_S2_08"));
    line(this, "line2", {0, 246, 896, 1});
    label(this, "lblText6", {0, 264, kTextWidth, 22}, textStyle(14, 700))->setText(tr("LAB_19_S2_09"));
    QLabel* why = label(this, "lblText7", {0, 294, 891, 41}, text);
    why->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // This text may take several lines, so it wraps and is aligned to the top instead of being
    // centred in its box.
    why->setWordWrap(true);
    why->setText(tr("LAB_19_S2_10"));
    imageLabel(this, "lblIcon2", {0, 329, 33, 29}, warning);
    QLabel* none = label(this, "lblText8", {43, 336, 851, 611}, text);
    none->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    none->setText(tr("LAB_19_S2_11"));
}
