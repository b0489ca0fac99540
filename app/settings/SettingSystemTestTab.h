#pragma once

#include <functional>

class QStackedWidget;
class QWidget;
class WidgetSystemTested;
class WidgetSystemUntested;

// The settings page's system-test tab: the stored result, or the invitation to run the test, and
// a run started from either.
class SettingSystemTestTab {
public:
    // Runs the guided test and returns once it ended (the main window leaves the settings page
    // for it and comes back).
    using RunTest = std::function<void()>;

    SettingSystemTestTab() = default;
    void setRunTest(RunTest run) { m_run = std::move(run); }
    // Shows the panel that fits what is stored; the first visit builds both in the tab.
    void visit(QWidget* tab);

    QStackedWidget* stack() const { return m_stack; }

private:
    void build(QWidget* tab);
    void runTest();
    void showStoredResult();

    RunTest m_run;
    QStackedWidget* m_stack = nullptr;
    WidgetSystemTested* m_tested = nullptr;
    WidgetSystemUntested* m_untested = nullptr;
};
