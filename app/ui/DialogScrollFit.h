#pragma once

#include <QString>

class QDialog;

// Fits a dialog taller than the room it has into that room: what lies above its answer buttons
// scrolls, and the buttons stay in sight below it.
namespace DialogScrollFit {

// The dark scroll bar of the dialogs' scrolled parts.
QString darkScrollBar();

// Brings the dialog down to the height, its content scrolling; false where it cannot (nothing
// to scroll, or too little room left for it), the dialog then as it was.
bool fitHeight(QDialog* dialog, int height);

} // namespace DialogScrollFit
