/*
 * Provides three widgets that show a test's outcome: an intro with title, time and colour legend,
 * a content part with mode icons and a score ring, and a report grid with one face per test item.
 * They compute no scores; callers pass in totals, states and grades through the setters. Mode,
 * state and item arguments outside their ranges are ignored, and an unknown grade empties its
 * cell. The start values set in the constructors stay until a setter is called.
 */
#include "perftest/SystemTestResults.h"

#include "perftest/SystemTestLooks.h"
#include "ui/CircularProgressbar.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>

using namespace SystemTestLooks;

namespace {

const QString kText10 = QStringLiteral("color: rgb(161,161,161); font-size: 10px;");
const QString kText12 = QStringLiteral("color: rgb(161,161,161); font-size: 12px;");

// The colour goes into the sheet as hex, so green becomes #2bd100. The fixed size keeps the
// legend's layout from stretching the patch.
QLabel* swatch(QWidget* parent, const char* name, const QColor& colour)
{
    auto* l = label(parent, name, {}, QStringLiteral("background-color: %1;").arg(colour.name()));
    l->setFixedSize(13, 7);
    return l;
}

const char* const kModeIcons[] = {
    ":/images/performance_test/icon_ok_1.png",
    ":/images/performance_test/icon_ok_2.png",
    ":/images/performance_test/icon_ok_3.png",
};

// Cell of each item: position in the grid and name.
struct ReportCell {
    const char* name;
    int x, y;
};
// Indexed by test item, so the order of the rows matters. Each grid row runs from right to left:
// item 0 is at x 400, under the last column heading, and item 4 at x 140, under the first. Items 5
// to 9 repeat this in the second row at y 92.
const ReportCell kCells[kTestItemCount] = {
    {"lblResult00", 400, 52}, {"lblResult01", 338, 52}, {"lblResult02", 272, 52}, {"lblResult03", 206, 52},
    {"lblResult04", 140, 52}, {"lblResult05", 400, 92}, {"lblResult06", 338, 92}, {"lblResult07", 272, 92},
    {"lblResult08", 206, 92}, {"lblResult09", 140, 92},
};

// Gives the tail of the picture's file name. The empty string for any other grade is what makes
// setItemResult clear the cell.
const char* faceFor(int result)
{
    switch (result) {
    case NO_PROBLEM:
        return "smile_1.png";
    case ACCEPTABLE:
        return "medium_2.png";
    case POOR:
        return "cry_3.png";
    default:
        return "";
    }
}

} // namespace

// ---- Intro

WidgetTestResultIntro::WidgetTestResultIntro(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WidgetTestResultIntro"));
    resize(406, 98);
    m_title = label(this, "lblCheckSystemPerformance", {0, 0, 402, 20},
                    QStringLiteral("color: rgb(161,161,161); font-size: 14px;"));
    m_title->setText(tr("LAB_19_P0_02"));
    auto* how = label(this, "lblTextResultL1", {0, 26, 402, 16}, kText10);
    how->setText(tr("LAB_19_P6_03"));
    m_testedTime = label(this, "lblTextResultL2", {0, 44, 402, 16}, kText10);
    auto* scale = label(this, "lblResultScale", {0, 62, 40, 16}, kText10);
    scale->setText(tr("LAB_19_P6_05"));
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("widget"));
    legend->setGeometry(47, 62, 351, 18);
    auto* row = new QHBoxLayout(legend);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    // QT_TR_NOOP only marks the keys for the translation tools; the lookup itself happens in
    // tr(entry.key) in the loop.
    const struct {
        const char* icon;
        const char* text;
        QColor colour;
        const char* key;
    } kLegend[] = {
        {"lblResultIcon1", "lblResultText1", kGreen, QT_TR_NOOP("LAB_19_P6_06")},
        {"lblResultIcon2", "lblResultText2", kOrange, QT_TR_NOOP("LAB_19_P6_07")},
        {"lblResultIcon3", "lblResultText3", kRed, QT_TR_NOOP("LAB_19_P6_08")},
    };
    // Collects what hideHint hides. The title is left out, so it remains visible. The assignment
    // has to precede the loop, which appends the legend's labels.
    m_hint = {how, m_testedTime, scale};
    for (const auto& entry : kLegend) {
        QLabel* icon = swatch(legend, entry.icon, entry.colour);
        // No geometry is given, because the row's layout places the label.
        QLabel* text = label(legend, entry.text, {}, kText10);
        text->setText(tr(entry.key));
        row->addWidget(icon);
        row->addWidget(text);
        m_hint << icon << text;
    }
}

void WidgetTestResultIntro::setTitle(const QString& title)
{
    m_title->setText(title);
}

void WidgetTestResultIntro::setTestedTime(const QString& time)
{
    // The time goes into rich text as it is, so markup in it would take effect.
    m_testedTime->setText(QStringLiteral("<span>%1</span><span>%2</span>").arg(tr("LAB_19_P6_04"), time));
}

void WidgetTestResultIntro::hideHint()
{
    // as_const keeps the loop from detaching the shared list.
    for (QLabel* hint : std::as_const(m_hint))
        hint->hide();
}

// ---- Content

WidgetTestResultContent::WidgetTestResultContent(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WidgetTestResultContent"));
    resize(406, 250);
    label(this, "lblCaptureMode", {0, 28, 105, 16}, kText12)->setText(tr("LAB_19_P0_03"));
    m_modeIcons[SingleMode] = imageLabel(this, "lblIconSingleMode", {0, 48, 15, 15}, QLatin1String(kModeIcons[0]));
    label(this, "lblTextMode_1", {21, 48, 85, 14}, kText10)->setText(tr("LAB_19_P0_04"));
    m_modeIcons[MultiMode] = imageLabel(this, "lblIconMultiMode", {0, 66, 15, 15}, QLatin1String(kModeIcons[0]));
    label(this, "lblTextMode_2", {21, 66, 85, 14}, kText10)->setText(tr("LAB_19_P0_05"));
    QLabel* streamTitle = label(this, "lblStreamQuality", {0, 99, 105, 16}, kText12);
    streamTitle->setText(tr("LAB_19_P0_06"));
    m_modeIcons[StreamMode] = imageLabel(this, "lblIconStream", {0, 119, 15, 15}, QLatin1String(kModeIcons[0]));
    QLabel* streamText = label(this, "lblTextMode_3", {21, 119, 85, 14}, kText10);
    streamText->setText(tr("LAB_19_P0_07"));
    // The streaming row is built and then hidden. Its icon exists all the same, so setModeState
    // can accept StreamMode without a null pointer.
    for (QWidget* hidden : {static_cast<QWidget*>(streamTitle), static_cast<QWidget*>(m_modeIcons[StreamMode]),
                            static_cast<QWidget*>(streamText)})
        hidden->hide();
    m_ring = new CircularProgressbar(this);
    m_ring->setObjectName(QStringLiteral("widgetTestResult"));
    m_ring->setGeometry(130, 0, 190, 190);
    // An empty ring with a grey rest and the initial text stands for a score that has not been
    // set.
    m_ring->progress = 0.0;
    m_ring->progressColor = kGreen;
    m_ring->remainingColor = QColor(150, 150, 150);
    m_grade = label(this, "lblTestResult", {156, 83, 138, 24},
                    QStringLiteral("color: rgb(150,150,150); font-size: 20px;"));
    m_grade->setAlignment(Qt::AlignCenter);
    m_grade->setText(tr("LAB_19_P0_08"));
}

// The state is the index into kModeIcons, so the range check also guards the array access. Adding
// a state needs a picture in that table too.
void WidgetTestResultContent::setModeState(int mode, int state)
{
    if (mode < SingleMode || mode > StreamMode || state < Untested || state > Checked)
        return;
    // imageLabel set the first icon as a border-image. Without clearing that sheet, the old icon
    // would be drawn along with the new pixmap.
    m_modeIcons[mode]->setStyleSheet(QString());
    m_modeIcons[mode]->setPixmap(QPixmap(QLatin1String(kModeIcons[state])));
}

void WidgetTestResultContent::setTestScore(int score)
{
    qInfo() << "void WidgetTestResultContent::setTestScore(int)" << "Total score: " << score;
    // The ring works with a fraction: a score of 72 becomes 0.72.
    const double value = score / 100.0;
    // Comparing doubles exactly works here, because the same integer divided by 100.0 gives the
    // same value each time. The old value has to be compared before the next line overwrites it.
    const bool changed = value != m_ring->progress;
    m_ring->progress = value;
    m_ring->remainingColor = QColor(61, 61, 61);
    m_ring->progressColor = colourForTotal(score);
    // The wording follows the limits of colourForTotal: 70 takes the first text, 69 the second and
    // 44 the third.
    if (score >= 70)
        m_grade->setText(tr("LAB_19_P6_14_1"));
    else if (score >= 45)
        m_grade->setText(tr("LAB_19_P6_14_2"));
    else
        m_grade->setText(tr("LAB_19_P6_14_3"));
    // The ring's fields are plain data, so setting them paints nothing; update has to be asked
    // for. m_ringRepaints counts these requests, and a repeated score adds none.
    if (changed) {
        ++m_ringRepaints;
        m_ring->update();
    }
}

QString WidgetTestResultContent::gradeText() const
{
    return m_grade->text();
}

QColor WidgetTestResultContent::ringColour() const
{
    return m_ring->progressColor;
}

double WidgetTestResultContent::ringValue() const
{
    // The fraction from 0.0 upwards, not the score itself: 0.45 for a total of 45.
    return m_ring->progress;
}

// ---- Report

WidgetTestReport::WidgetTestReport(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WidgetTestReport"));
    resize(445, 122);
    setStyleSheet(QString());
    // Created first, so the headings and cells made after it are stacked above the picture.
    label(this, "lblBackground", {1, 1, 443, 120},
          QStringLiteral("border-image: url(:/images/performance_test/img_form.png);"));
    QLabel* res = label(this, "lblTitleRes", {54, 4, 60, 14}, kText10);
    res->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    res->setText(tr("LAB_19_P7_03"));
    label(this, "lblTitleModeType", {4, 26, 60, 14}, kText10)->setText(tr("LAB_19_P7_09"));
    const QString modeStyle = QStringLiteral("color: rgb(161,161,161); font-size: 12px; padding-left: 30px;");
    label(this, "lblMode_1", {10, 52, 101, 21}, modeStyle)->setText(tr("LAB_19_P7_10"));
    label(this, "lblMode_2", {10, 92, 101, 20}, modeStyle)->setText(tr("LAB_19_P7_11"));
    const struct {
        const char* name;
        int x;
        const char* key;
    } kColumns[] = {
        {"lblRes_1", 119, QT_TR_NOOP("LAB_19_P7_04")}, {"lblRes_2", 184, QT_TR_NOOP("LAB_19_P7_05")},
        {"lblRes_3", 250, QT_TR_NOOP("LAB_19_P7_06")}, {"lblRes_4", 315, QT_TR_NOOP("LAB_19_P7_07")},
        {"lblRes_5", 380, QT_TR_NOOP("LAB_19_P7_08")},
    };
    // A heading is 62 wide and centred, which puts it over its 20 wide cell: 119 + 31 and 140 + 10
    // both give 150.
    for (const auto& column : kColumns) {
        QLabel* l = label(this, column.name, {column.x, 10, 62, 20}, kText12);
        l->setAlignment(Qt::AlignCenter);
        l->setText(tr(column.key));
    }
    // All cells have to exist before the loop below, because setItemResult writes to them.
    for (int item = 0; item < kTestItemCount; ++item)
        m_cells[item] = label(this, kCells[item].name, {kCells[item].x, kCells[item].y, 20, 20});
    for (TestItem item : kReportOrder)
        setItemResult(item, NO_PROBLEM);
}

// Shows one grade as a face. ACCEPTABLE gives "medium_2.png" and so loads
// ":/images/performance_test/icon_face_medium_2.png".
void WidgetTestReport::setItemResult(int item, int result)
{
    if (item < 0 || item >= kTestItemCount)
        return;
    const QString face = QLatin1String(faceFor(result));
    qInfo() << Q_FUNC_INFO << face;
    // Kept for an empty face as well, so the stored name agrees with a cleared cell.
    m_faces[item] = face;
    if (face.isEmpty()) {
        m_cells[item]->clear();
        return;
    }
    m_cells[item]->setPixmap(QPixmap(QStringLiteral(":/images/performance_test/icon_face_%1").arg(face)));
}
