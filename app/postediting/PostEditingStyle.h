#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QPushButton;
class QWidget;

// The dark look of the post-editing forms and their per-state button images.
namespace PostEditingStyle {

// Text #A1A1A1 on #1D1D1D, 1 px border, 2 px corners, hover and disabled variants.
QString darkButton();
// A button drawn from ":/images/<base>_n|_m|_c|_d.png"; disabledState names the image shown disabled.
void setImageButton(QAbstractButton* button, const QString& base, const QString& disabledState = QStringLiteral("d"));
// Check boxes with the 22 x 22 indicator pictures "0_checkbox_uncheck" and "0_checkbox_checked".
QString checkBoxPictures();
// Combo boxes whose drop-down arrow is the picture "0_btn_dropdown_n", "0_btn_dropdown_d" while disabled.
QString comboBoxArrow();
// A black vertical scroll bar with the arrow pictures "2_scrollbar_up" and "2_scrollbar_down" and a thin
// orange handle.
QString scrollBarPictures();
// ":/images/<name>.png"
QString image(const QString& name);
// Progress bars paint the done part in rgb(246,146,29) over rgb(68,68,68).
void paintProgress(QWidget* bar, int percent);

// A child widget of the form with its object name and geometry.
template <typename W>
W* place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

QPushButton* imageButton(QWidget* parent, const char* name, QRect geometry, const QString& base);
// The radii of the round pictures, as the resource drawings make them: the big disc stays clear of
// the small ones beside it.
inline constexpr int kPlayRadius = 31;
inline constexpr int kSmallDiscRadius = 33;
inline constexpr int kBigAddRadius = 40;
inline constexpr int kBigDiscRadius = 52;

// An image button whose picture is a disc of that radius in the middle: only the disc takes clicks,
// so that a big round button never steals them from a neighbour under its corners.
QPushButton* discButton(QWidget* parent, const char* name, QRect geometry, const QString& base, int radius);

} // namespace PostEditingStyle
