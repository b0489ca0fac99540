#pragma once

#include "perftest/SystemTestTypes.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QProgressIndicator;
class QPushButton;
class QShowEvent;
class WidgetTestReport;
class WidgetTestResultContent;
class WidgetTestResultIntro;

// A frameless application-modal window of the performance test. It answers to the keyboard as
// a dialog does: Tab moves between its buttons, Return and Space press the focused one, Escape
// presses the one that leaves.
class SystemTestWindow : public QWidget {
    Q_OBJECT

public:
    explicit SystemTestWindow(const char* name, QSize size, bool darkBackground);

Q_SIGNALS:
    void sceneDidFinish(TestScene scene, int result);

protected:
    // The buttons in their Tab order, the first taking the focus when the window shows.
    void setKeyboardButtons(const QList<QPushButton*>& order, QPushButton* escape);
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QList<QPointer<QPushButton>> m_keyboardButtons;
    QPointer<QPushButton> m_escapeButton;
};

// Asks whether to run the test now.
class WidgetSystemTestStart : public SystemTestWindow {
    Q_OBJECT

public:
    WidgetSystemTestStart();
};

// The frame that hosts the intro, the score and the report, with OK and Cancel.
class WidgetSystemTest : public SystemTestWindow {
    Q_OBJECT

public:
    WidgetSystemTest();

    void load(TestScene scene);
    void setResultScore(int score);
    void setResults(const QList<TestResult>& results);
    TestScene currentScene() const { return m_scene; }
    QWidget* loadedScreen() const { return m_loaded; }

private:
    void onButtonClicked(int result);

    TestScene m_scene = TestScene::Start;
    QWidget* m_panel;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPointer<QWidget> m_loaded;
};

// The hosted screens' common part: the ready icon and two containers.
class SystemTestHostedScreen : public QWidget {
    Q_OBJECT

public:
    SystemTestHostedScreen(const char* name, QWidget* parent);

protected:
    WidgetTestResultIntro* addIntro();
    QWidget* container(const char* name, const QRect& geometry);
};

class WidgetTestPhase0 : public SystemTestHostedScreen {
    Q_OBJECT

public:
    explicit WidgetTestPhase0(QWidget* parent);
};

// The total score.
class WidgetTestPhase6 : public SystemTestHostedScreen {
    Q_OBJECT

public:
    explicit WidgetTestPhase6(QWidget* parent);
    void setScore(int score);
    void setCompleted(bool completed);
    WidgetTestResultContent* content() const { return m_content; }

private:
    WidgetTestResultContent* m_content;
};

// The per-item report.
class WidgetTestPhase7 : public SystemTestHostedScreen {
    Q_OBJECT

public:
    explicit WidgetTestPhase7(QWidget* parent);
    void setResults(const QList<TestResult>& results);
    WidgetTestReport* report() const { return m_report; }

private:
    WidgetTestReport* m_report;
};

// A spinner with a title and a text over the pop-up background; it runs until destroyed.
class SystemTestWaitingScreen : public SystemTestWindow {
    Q_OBJECT

public:
    SystemTestWaitingScreen(const char* name, const QString& title, const QString& text, const char* textName,
                            const char* unit);
    QProgressIndicator* spinner() const { return m_spinner; }

private:
    QProgressIndicator* m_spinner;
};

// Shown while the items are measured.
class WidgetTestPhase1 : public SystemTestWaitingScreen {
    Q_OBJECT

public:
    WidgetTestPhase1();
};

// The closing screen and the terminated screen share one layout with an OK button.
class SystemTestNoticeScreen : public SystemTestWindow {
    Q_OBJECT

public:
    SystemTestNoticeScreen(const char* name, TestScene scene, const QString& title, const char* subtitleName,
                           const QString& subtitle, const QString& text);
};

class WidgetTestPhase8 : public SystemTestNoticeScreen {
    Q_OBJECT

public:
    WidgetTestPhase8();
};

class WidgetTestTerminated : public SystemTestNoticeScreen {
    Q_OBJECT

public:
    WidgetTestTerminated();
};
