/*
 * Passes the parent on to KivDialog and adds nothing else.
 */
#include "postediting/KivBaseDialog.h"

KivBaseDialog::KivBaseDialog(QWidget* parent)
    : KivDialog(parent)
{
}
