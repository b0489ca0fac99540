/*
 * Plays the steps that an environment variable lists for a window, so that a run needs no user.
 * stepsFor picks out the steps for one name; exec and show play them in one go from a single-shot
 * timer, while armMainWindow gives each step it knows a delay or a file to wait for. The timers
 * are bound to their window, so no step runs after it is destroyed.
 */
#include "foundation/KivTestAnswers.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace KivTestAnswers {

namespace {

constexpr int kAnswerDelayMs = 100;
constexpr int kFilePollMs = 50;
const QString kCloseWhenStep = QStringLiteral("close-when:");
const QString kLocateWhenStep = QStringLiteral("locate-when:");
const QString kClickWhenStep = QStringLiteral("click-when:");
const QString kChooseTopWhenStep = QStringLiteral("choose-top-when:");

// With "about=details+accept;mainwindow=close", the name "about" gives the steps "details" and
// "accept". The first entry for a name wins, and an unset variable gives an empty list. Since ';'
// and '+' are separators, no step or path can contain them.
QStringList stepsFor(const char* name)
{
    const QString answers = qEnvironmentVariable("BREVANT_NOVA_TEST_ANSWERS");
    // The '=' belongs to the prefix, so that "main" does not match an entry for "mainwindow".
    const QString prefix = QString::fromLatin1(name) + QLatin1Char('=');
    for (const QString& entry : answers.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size()).split(QLatin1Char('+'), Qt::SkipEmptyParts);
    }
    return {};
}

void answer(QDialog* dialog, const QStringList& steps)
{
    // The steps run back to back within one timer call, so those listed after "accept" or "reject"
    // are still carried out.
    for (const QString& step : steps) {
        if (step == QLatin1String("accept")) {
            dialog->accept();
        } else if (step == QLatin1String("reject")) {
            dialog->reject();
        } else if (auto* button = dialog->findChild<QAbstractButton*>(step)) {
            // Qt ignores a click on a disabled button, and nothing is logged in that case.
            button->click();
        } else {
            qWarning() << "test answers: no button" << step << "in" << dialog->objectName();
        }
    }
}

} // namespace

int exec(QDialog& dialog, const char* name)
{
    const QStringList steps = stepsFor(name);
    if (!steps.isEmpty()) {
        qInfo() << "test answers:" << name << "shown, answering" << steps << "in" << dialog.metaObject()->className();
        // Started before exec because exec blocks until the dialog ends; the timer fires inside
        // the dialog's own event loop.
        QTimer::singleShot(kAnswerDelayMs, &dialog, [&dialog, steps] { answer(&dialog, steps); });
    }
    return dialog.exec();
}

void show(QWidget& window, const char* name, const char* testDefault)
{
    QStringList steps = stepsFor(name);
    // The variable comes first and testDefault fills in when it names no steps; a null testDefault
    // leaves the window to the user.
    if (steps.isEmpty() && testDefault)
        steps = QString::fromLatin1(testDefault).split(QLatin1Char('+'), Qt::SkipEmptyParts);
    // Only "manual" as the single step clears the list; beside other steps it would be looked up
    // as a button name.
    if (steps == QStringList{QStringLiteral("manual")})
        steps.clear();
    window.show();
    if (steps.isEmpty())
        return;
    qInfo() << "test answers:" << name << "shown, answering" << steps;
    // The steps are captured by copy, since this function returns before the timer fires.
    QTimer::singleShot(kAnswerDelayMs, &window, [&window, steps] {
        // "accept" and "reject" have no special meaning here: every step is looked up as a button
        // name.
        for (const QString& step : steps) {
            if (auto* button = window.findChild<QAbstractButton*>(step))
                button->click();
            else
                qWarning() << "test answers: no button" << step << "in" << window.objectName();
        }
    });
}

namespace {

// Runs an action once, as soon as a file exists.
void whenFileExists(QWidget* window, const QString& trigger, std::function<void()> action)
{
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [poll, trigger, action] {
        if (!QFileInfo::exists(trigger))
            return;
        // Stopped before the action runs: a click may open a modal dialog, whose event loop would
        // let this timer fire again and repeat the action.
        poll->stop();
        action();
    });
    // A file that exists already is noticed at the first tick, not at once.
    poll->start(kFilePollMs);
}

// "locate-when:<button>@<path>": once the file exists, the log tells where on the screen the
// centre of the main window's button lies, for a test to click it there.
void armLocate(QWidget* window, const QString& step)
{
    // For "locate-when:okButton@/tmp/a@b" this leaves "okButton@/tmp/a@b"; the name is the part
    // before the first '@' and the path is all the rest, "/tmp/a@b".
    const QString target = step.mid(kLocateWhenStep.size());
    const QString name = target.section(QLatin1Char('@'), 0, 0);
    const QString trigger = target.section(QLatin1Char('@'), 1);
    whenFileExists(window, trigger, [window, name] {
        // Looked up when the file appears rather than when armed, so a button created in between
        // is found too.
        const auto* button = window->findChild<QAbstractButton*>(name);
        if (!button || !button->isVisible()) {
            qWarning() << "test answers: no button" << name << "shown in the main window";
            return;
        }
        const QPoint centre = button->mapToGlobal(button->rect().center());
        qInfo().noquote() << QStringLiteral("test answers: %1 centre at %2,%3").arg(name).arg(centre.x()).arg(centre.y());
    });
}

// "click-when:<button>@<path>": once the file exists, the main window's button is clicked, for a
// display whose pointer no tool can move (Xwayland on a headless compositor).
void armClick(QWidget* window, const QString& step)
{
    const QString target = step.mid(kClickWhenStep.size());
    const QString name = target.section(QLatin1Char('@'), 0, 0);
    const QString trigger = target.section(QLatin1Char('@'), 1);
    whenFileExists(window, trigger, [window, name] {
        auto* button = window->findChild<QAbstractButton*>(name);
        // click() would also work on a hidden button, so visibility is checked to press only what
        // a user could.
        if (!button || !button->isVisible() || !button->isEnabled()) {
            qWarning() << "test answers: no button" << name << "to click in the main window";
            return;
        }
        // Logged before the click, which may not return until a dialog it opens is closed.
        qInfo().noquote() << QStringLiteral("test answers: clicking %1").arg(name);
        button->click();
    });
}

// "choose-top-when:<list>@<path>": once the file exists, the top row of the main window's list is
// clicked, as the user chooses a source before its Edit or Delete button.
void armChooseTop(QWidget* window, const QString& step)
{
    const QString target = step.mid(kChooseTopWhenStep.size());
    const QString name = target.section(QLatin1Char('@'), 0, 0);
    const QString trigger = target.section(QLatin1Char('@'), 1);
    whenFileExists(window, trigger, [window, name] {
        auto* list = window->findChild<QListWidget*>(name);
        // item(0) is null for an empty list, so the one check below covers both a missing list and
        // one without rows.
        QListWidgetItem* top = list ? list->item(0) : nullptr;
        if (!top) {
            qWarning() << "test answers: no row in the list" << name << "of the main window";
            return;
        }
        qInfo().noquote() << QStringLiteral("test answers: choosing %1 in %2").arg(top->text(), name);
        list->setCurrentItem(top);
        // setCurrentItem does not emit itemClicked, so slots that wait for a click need it sent by
        // hand.
        Q_EMIT list->itemClicked(top);
    });
}

} // namespace

void armMainWindow(QWidget* window)
{
    // The steps are armed side by side, not run in sequence: each waits for its own trigger,
    // whatever its place in the list. A step of an unknown form is passed over silently.
    for (const QString& step : stepsFor("mainwindow")) {
        if (step == QLatin1String("close")) {
            qInfo() << "test answers: closing the main window";
            QTimer::singleShot(kAnswerDelayMs, window, &QWidget::close);
        } else if (step.startsWith(kCloseWhenStep)) {
            const QString trigger = step.mid(kCloseWhenStep.size());
            qInfo() << "test answers: closing the main window when" << trigger << "exists";
            whenFileExists(window, trigger, [window] { window->close(); });
        } else if (step.startsWith(kLocateWhenStep)) {
            armLocate(window, step);
        } else if (step.startsWith(kClickWhenStep)) {
            armClick(window, step);
        } else if (step.startsWith(kChooseTopWhenStep)) {
            armChooseTop(window, step);
        }
    }
}

} // namespace KivTestAnswers
