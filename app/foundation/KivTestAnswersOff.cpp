#include "foundation/KivTestAnswers.h"

#include <QDialog>
#include <QWidget>

// The shipped program's side of the test hook: dialogs wait for the user, always.
namespace KivTestAnswers {

int exec(QDialog& dialog, const char*)
{
    return dialog.exec();
}

void show(QWidget& window, const char*, const char*)
{
    window.show();
}

void armMainWindow(QWidget*)
{
}

} // namespace KivTestAnswers
