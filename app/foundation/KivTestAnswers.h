#pragma once

class QDialog;
class QWidget;

// Lets tests drive a whole run of the program: when BREVANT_NOVA_TEST_ANSWERS is set, modal
// dialogs are answered and the main window is closed as it says. Format:
// "name=step+step;name=step", a step being a child button's object name to click, "accept" or
// "reject"; "mainwindow=close" closes the main window once the event loop runs, and
// "mainwindow=close-when:<path>" closes it as soon as that file exists, so that a test can change
// the program's files while it runs; "mainwindow=locate-when:<button>@<path>" logs the screen
// position of the main window's button of that object name once the file exists, for a test to
// click it there; "mainwindow=click-when:<button>@<path>" clicks that button once the file exists;
// "mainwindow=choose-top-when:<list>@<path>" clicks the top row of that list once the file exists.
namespace KivTestAnswers {

// Runs the dialog modally, answering it first when the variable names it.
int exec(QDialog& dialog, const char* name);
// Shows a window that waits for the user, clicking the buttons the variable names for it. Under
// tests a window the variable leaves unnamed takes testDefault ("manual" leaves it to the test).
void show(QWidget& window, const char* name, const char* testDefault);
// Arms the closing of the main window when the variable asks for it.
void armMainWindow(QWidget* window);

} // namespace KivTestAnswers
