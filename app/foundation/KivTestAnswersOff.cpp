#include "foundation/KivTestAnswers.h"

#include <QDialog>

// The shipped program's side of the test hook: dialogs wait for the user, always.
namespace KivTestAnswers {

int exec(QDialog& dialog, const char*)
{
    return dialog.exec();
}

void armMainWindow(QWidget*)
{
}

} // namespace KivTestAnswers
