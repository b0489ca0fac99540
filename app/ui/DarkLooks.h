#pragma once

#include <QString>

class QWidget;

// The program's dark look for what a form leaves to the platform's style: push buttons and menus.
namespace DarkLooks {

// The dark dialogs' push button: grey text on a dark face, orange while the pointer is over it.
QString buttonSheet();

// The context menus of the dark pages.
QString menuSheet();

// Gives the dark button look to each push button of the widget that no style sheet, its own or one
// of its parents' up to the widget, styles already.
void styleBareButtons(QWidget* root);

} // namespace DarkLooks
