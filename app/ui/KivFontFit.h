#pragma once

#include <QString>

class QWidget;

// Our forms give sizes in points measured at 72 dots per inch; X11 counts 96, which draws every
// text a third larger than the form leaves room for. These keep the intended size as pixels.
namespace KivFontFit {

// Rewrites every "<n>pt" size of a style sheet or an HTML text as "<n>px".
QString pointsToPixels(const QString& styleOrHtml);
// A caption that wraps keeps each word of Chinese or Japanese whole: a line may break at its
// spaces only, as it does in a Latin text.
QString keepWordsWhole(const QString& caption);
// Applies the same to the style sheets and explicitly set fonts of root and all its children.
void apply(QWidget* root);

} // namespace KivFontFit
