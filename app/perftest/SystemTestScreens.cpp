/*
 * Builds the windows of the performance test and reports how the user leaves them through
 * sceneDidFinish(scene, result). SystemTestWindow supplies the modal frame and the keyboard
 * handling; the start, frame and notice windows register their buttons with it, while the waiting
 * screens have none and emit nothing. WidgetSystemTest holds one hosted screen at a time: load
 * creates it, setResultScore or setResults fills it, and a button click deletes it before the
 * signal goes out. No button closes its window here, so that is left to whoever receives the
 * signal.
 */
#include "perftest/SystemTestScreens.h"

#include "perftest/KivSystemTestSettings.h"
#include "perftest/QProgressIndicator.h"
#include "perftest/SystemTestLooks.h"
#include "perftest/SystemTestResults.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace SystemTestLooks;

namespace {
// Ends with a semicolon so that callers can append further declarations.
const QString kTextStyle = QStringLiteral("color: rgb(161,161,161);");
}

SystemTestWindow::SystemTestWindow(const char* name, QSize size, bool darkBackground)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    // The name doubles as the style sheet selector below, which keeps the background and border
    // off the child widgets.
    setObjectName(QLatin1String(name));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(size);
    if (darkBackground) {
        // A QWidget subclass does not paint a style sheet background without this attribute.
        setAttribute(Qt::WA_StyledBackground);
        // The edge keeps the window apart from the page of the same grey behind it.
        setStyleSheet(QStringLiteral("#%1 { background-color: rgb(41,41,41); border: 1px solid #474747; }")
                          .arg(QLatin1String(name)));
    }
}

// Replaces any earlier registration. The escape button is kept separately, so it need not be in
// the order list.
void SystemTestWindow::setKeyboardButtons(const QList<QPushButton*>& order, QPushButton* escape)
{
    m_keyboardButtons.clear();
    QPushButton* previous = nullptr;
    for (QPushButton* button : order) {
        // Tab only: a click keeps the look the pointer gives.
        button->setFocusPolicy(Qt::TabFocus);
        // Tab order is built pair by pair; {run, leave} makes the single call setTabOrder(run,
        // leave).
        if (previous)
            setTabOrder(previous, button);
        previous = button;
        m_keyboardButtons.append(button);
    }
    m_escapeButton = escape;
}

// Space is not handled here because a focused QPushButton reacts to it by itself.
void SystemTestWindow::keyPressEvent(QKeyEvent* event)
{
    QPushButton* pressed = nullptr;
    if (event->key() == Qt::Key_Escape) {
        pressed = m_escapeButton;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // Return counts only for a registered button; focus on any other widget leaves the key to
        // the base class.
        pressed = focused && m_keyboardButtons.contains(focused) ? focused : nullptr;
    }
    // click() would still fire on a hidden button, so visibility is tested here. Once
    // WidgetSystemTest::load has hidden Cancel for the result, Escape therefore presses nothing.
    if (!pressed || !pressed->isVisible() || !pressed->isEnabled()) {
        QWidget::keyPressEvent(event);
        return;
    }
    qDebug() << Q_FUNC_INFO << objectName() << "key" << event->key() << "presses" << pressed->objectName();
    // Goes through the clicked signal, so keyboard and mouse run the same handlers.
    pressed->click();
}

// The window takes the keyboard when it shows, on its first button that can be pressed.
void SystemTestWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt shows the children before it sends this event, so isVisible() already tells which buttons
    // can be used. In the start window the run button comes first, so Return right after showing
    // starts the test.
    for (QPushButton* button : std::as_const(m_keyboardButtons)) {
        if (button && button->isVisible() && button->isEnabled()) {
            activateWindow();
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// ---- TestScene::Start

WidgetSystemTestStart::WidgetSystemTestStart()
    : SystemTestWindow("WidgetSystemTestStart", {526, 200}, true)
{
    imageLabel(this, "lblIcon", {40, 20, 38, 38}, readyIcon());
    QLabel* title = label(this, "lblTitle", {84, 30, 402, 20}, kTextStyle + QStringLiteral("font-size: 14px;"));
    title->setText(tr("LAB_19_START_02"));
    QPushButton* run = button(this, "btnRunTest", {84, 90, 402, 30}, startButtonStyle());
    run->setText(tr("LAB_19_START_03"));
    QPushButton* leave = button(this, "btnLeave", {84, 130, 402, 61}, startButtonStyle());
    // QPushButton does not wrap its text, so a word-wrapping label is laid out inside the button
    // instead.
    auto* layout = new QHBoxLayout(leave);
    QLabel* leaveText = label(leave, "lblLeave", {}, kTextStyle + QStringLiteral("background: transparent;"));
    leaveText->setWordWrap(true);
    leaveText->setAlignment(Qt::AlignCenter);
    // Without this the label would take the clicks meant for the button under it.
    leaveText->setAttribute(Qt::WA_TransparentForMouseEvents);
    leaveText->setText(tr("LAB_19_START_04"));
    layout->addWidget(leaveText);
    // Escape counts as leaving and so ends in result 0, the same as a click on the second button.
    setKeyboardButtons({run, leave}, leave);
    connect(run, &QPushButton::clicked, this, [this] { Q_EMIT sceneDidFinish(TestScene::Start, 1); });
    connect(leave, &QPushButton::clicked, this, [this] { Q_EMIT sceneDidFinish(TestScene::Start, 0); });
}

// ---- Frame

WidgetSystemTest::WidgetSystemTest()
    : SystemTestWindow("WidgetSystemTest", {526, 482}, true)
{
    QLabel* title = label(this, "lblTitleFrame", {0, 0, 526, 34},
                          QStringLiteral("background-color: rgb(29,29,29); color: rgb(161,161,161);"));
    title->setText(tr("LAB_19_P0_01"));
    line(this, "line_1", {0, 35, 526, 1});
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("widgetPanel"));
    // The panel fills the space between the two lines: it starts at 36 and is 378 high, so it ends
    // at 414, where line_2 is drawn.
    m_panel->setGeometry(0, 36, 526, 378);
    line(this, "line_2", {40, 414, 466, 1});
    m_cancel = button(this, "btn_2", {236, 436, 120, 22}, darkButtonStyle());
    m_cancel->setText(tr("LAB_CANCEL"));
    m_ok = button(this, "btn_1", {381, 436, 120, 22}, darkButtonStyle());
    m_ok->setText(tr("LAB_OK"));
    // OK comes first although Cancel stands to its left, so OK gets the focus when the window
    // shows.
    setKeyboardButtons({m_ok, m_cancel}, m_cancel);
    connect(m_ok, &QPushButton::clicked, this, [this] { onButtonClicked(1); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { onButtonClicked(0); });
}

// Swaps the hosted screen. A scene without a screen of its own, such as Phase1, is still recorded
// in m_scene but leaves the panel empty.
void WidgetSystemTest::load(TestScene scene)
{
    // The QPointer becomes null with the delete, which is what the check before show() relies on
    // when no branch creates a screen.
    delete m_loaded;
    m_scene = scene;
    if (scene == TestScene::Phase0) {
        m_loaded = new WidgetTestPhase0(m_panel);
    } else if (scene == TestScene::Result || scene == TestScene::Report) {
        m_cancel->hide();
        m_ok->setText(tr("LAB_OK"));
        if (scene == TestScene::Result)
            m_loaded = new WidgetTestPhase6(m_panel);
        else
            m_loaded = new WidgetTestPhase7(m_panel);
    }
    // A child added to a window that is already visible stays hidden until it is shown explicitly.
    if (m_loaded)
        m_loaded->show();
}

// Takes effect only between load(TestScene::Result) and the next button click; at other times the
// score is dropped silently, since the cast gives null or the scene differs.
void WidgetSystemTest::setResultScore(int score)
{
    auto* result = qobject_cast<WidgetTestPhase6*>(m_loaded.data());
    if (m_scene != TestScene::Result || !result)
        return;
    result->setScore(score);
    result->setCompleted(true);
}

// Needs load(TestScene::Report) first, under the same rule as setResultScore.
void WidgetSystemTest::setResults(const QList<TestResult>& results)
{
    auto* report = qobject_cast<WidgetTestPhase7*>(m_loaded.data());
    if (m_scene != TestScene::Report || !report)
        return;
    report->setResults(results);
}

void WidgetSystemTest::onButtonClicked(int result)
{
    qDebug() << Q_FUNC_INFO << (result == 1 ? "Button 1 Clicked" : "Button 2 Clicked");
    // Deleted before the signal, so a receiver that calls load at once finds an empty panel.
    // m_scene is left alone because it names the scene being finished.
    delete m_loaded;
    Q_EMIT sceneDidFinish(m_scene, result);
}

// ---- Hosted screens

SystemTestHostedScreen::SystemTestHostedScreen(const char* name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(0, 0, 526, 348);
    imageLabel(this, "lblIcon", {40, 20, 38, 38}, readyIcon());
}

// The box belongs to this screen, and whatever is built inside it belongs to the box, so deleting
// the screen frees the whole tree.
QWidget* SystemTestHostedScreen::container(const char* name, const QRect& geometry)
{
    auto* box = new QWidget(this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

WidgetTestResultIntro* SystemTestHostedScreen::addIntro()
{
    return new WidgetTestResultIntro(container("widgetResult1", {84, 0, 442, 98}));
}

WidgetTestPhase0::WidgetTestPhase0(QWidget* parent)
    : SystemTestHostedScreen("WidgetTestPhase0", parent)
{
    addIntro()->hideHint();
    // No pointer is kept because this screen never updates the content after building it.
    new WidgetTestResultContent(container("widgetResult2", {84, 99, 442, 250}));
}

WidgetTestPhase6::WidgetTestPhase6(QWidget* parent)
    : SystemTestHostedScreen("WidgetTestPhase6", parent)
{
    // The date is read once, at construction, so it has to be stored before the result scene is
    // loaded.
    addIntro()->setTestedTime(KivSystemTestSettings::getTestDate());
    m_content = new WidgetTestResultContent(container("widgetResult2", {84, 99, 442, 250}));
}

void WidgetTestPhase6::setScore(int score)
{
    m_content->setTestScore(score);
}

// Sets the single and multi icons together; the stream icon is not touched.
void WidgetTestPhase6::setCompleted(bool completed)
{
    const int state = completed ? WidgetTestResultContent::Passed : WidgetTestResultContent::Untested;
    m_content->setModeState(WidgetTestResultContent::SingleMode, state);
    m_content->setModeState(WidgetTestResultContent::MultiMode, state);
}

WidgetTestPhase7::WidgetTestPhase7(QWidget* parent)
    : SystemTestHostedScreen("WidgetTestPhase7", parent)
{
    WidgetTestResultIntro* intro = addIntro();
    intro->hideHint();
    intro->setTitle(tr("LAB_19_P7_01"));
    m_report = new WidgetTestReport(container("widgetResult2", {40, 99, 445, 122}));
}

// Expects the results in kReportOrder, not in TestItem order. The two differ for the 4K multi
// items: results[5] goes to cell 6 (MULTI_4KP60) and results[6] to cell 5 (MULTI_4KP30).
void WidgetTestPhase7::setResults(const QList<TestResult>& results)
{
    // A short list leaves the remaining cells as they were, and entries past the tenth are
    // ignored.
    for (int i = 0; i < qMin(int(results.size()), kTestItemCount); ++i)
        m_report->setItemResult(kReportOrder[i], results[i]);
}

// ---- Waiting screens

SystemTestWaitingScreen::SystemTestWaitingScreen(const char* name, const QString& title, const QString& text,
                                                 const char* textName, const char* unit)
    : SystemTestWindow(name, {526, 305}, false)
{
    // Created first so that it lies beneath the spinner and the labels. rect() is already the full
    // 526 by 305, because the base constructor fixed the size.
    label(this, "lblBg", rect(), QStringLiteral("border-image: url(:/images/performance_test/bg_pop_up.png);"));
    m_spinner = new QProgressIndicator(this);
    m_spinner->setObjectName(QStringLiteral("widgetLoading"));
    // Centred across the window: 235 plus half of 56 is 263, half of 526.
    m_spinner->setGeometry(235, 60, 56, 56);
    m_spinner->setColor(Qt::white);
    const QString white = QStringLiteral("color: white; font-size: %1%2;");
    // Each arg() fills the lowest-numbered marker left, so the size must come before the unit; 20
    // and "px" give "font-size: 20px;".
    QLabel* titleLabel = label(this, "lblTitle", {62, 128, 400, 24}, white.arg(20).arg(QLatin1String(unit)));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setText(title);
    QLabel* textLabel = label(this, textName, {62, 182, 400, 111}, white.arg(16).arg(QLatin1String(unit)));
    textLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    textLabel->setWordWrap(true);
    textLabel->setText(text);
    m_spinner->startAnimation();
}

WidgetTestPhase1::WidgetTestPhase1()
    : SystemTestWaitingScreen("WidgetTestPhase1", tr("LAB_19_P1_01"), tr("LAB_19_P1_02"), "lblText", "px")
{
}

// ---- Notices

SystemTestNoticeScreen::SystemTestNoticeScreen(const char* name, TestScene scene, const QString& title,
                                               const char* subtitleName, const QString& subtitle,
                                               const QString& text)
    : SystemTestWindow(name, {526, 298}, true)
{
    QLabel* titleLabel = label(this, "lblTitle", {0, 0, 526, 34},
                               QStringLiteral("background-color: rgb(29,29,29);") + kTextStyle);
    titleLabel->setText(title);
    line(this, "line_1", {0, 35, 526, 2});
    imageLabel(this, "lblIcon", {40, 56, 38, 38}, readyIcon());
    label(this, subtitleName, {84, 66, 402, 20}, kTextStyle + QStringLiteral("font-size: 14pt;"))->setText(subtitle);
    QLabel* textLabel = label(this, "lblText", {84, 126, 400, 81}, kTextStyle + QStringLiteral("font-size: 14pt;"));
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel->setWordWrap(true);
    textLabel->setText(text);
    line(this, "line_2", {40, 230, 466, 2});
    QPushButton* ok = button(this, "btnOK", {381, 252, 120, 22}, darkButtonStyle());
    ok->setText(QCoreApplication::translate("SystemTestNoticeScreen", "LAB_OK"));
    // The only button serves both Return and Escape.
    setKeyboardButtons({ok}, ok);
    // The scene is captured by value, which lets one class report either Phase8 or TestTerminated.
    // The result is 0 whichever way the button is pressed.
    connect(ok, &QPushButton::clicked, this, [this, scene] { Q_EMIT sceneDidFinish(scene, 0); });
}

WidgetTestPhase8::WidgetTestPhase8()
    : SystemTestNoticeScreen("WidgetTestPhase8", TestScene::Phase8, tr("LAB_19_P8_01"), "lblTitle_2", tr("LAB_19_P8_02"),
                             tr("LAB_19_P8_03"))
{
}

// The source texts are plain English, so they still read properly when no translation is
// installed, as tr() then returns them unchanged.
WidgetTestTerminated::WidgetTestTerminated()
    : SystemTestNoticeScreen("WidgetTestTerminated", TestScene::TestTerminated, tr("Test Aborted"), "lblSubtitle",
                             tr("Test Aborted"), tr("The test had been terminated because something goes wrong !!"))
{
}
