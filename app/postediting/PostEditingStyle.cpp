/*
 * Supplies the style sheet strings, image buttons and progress painting of the post-editing forms.
 * Picture paths come from one helper, image, so the button states and the check box, combo box and
 * scroll bar rules name their resources alike. The sheet functions only return text, which a form
 * may join with its own rules before setting it. The button functions build on each other:
 * discButton takes a finished imageButton and cuts it to a circle.
 */
#include "postediting/PostEditingStyle.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QWidget>

namespace PostEditingStyle {

// The plain hover look shows only while the button is held down: for a pointer resting on it, the
// more specific hover:!pressed rule wins with its orange border.
QString darkButton()
{
    return QStringLiteral(
        "QPushButton { color: #A1A1A1; background-color: #1D1D1D; border: 1px solid #474747; border-radius: 2px; }"
        "QPushButton:hover { background-color: #2A2A2A; border: 1px solid #000000; }"
        "QPushButton:hover:!pressed { background-color: #47391F; border: 1px solid #ff9900; }"
        "QPushButton:disabled { background-color: #262626; border: 1px solid #323232; }");
}

QString image(const QString& name)
{
    // Spaces become underscores, so "my icon" gives ":/images/my_icon.png". The replacement works
    // in place, hence the copy of the const name.
    return QStringLiteral(":/images/%1.png").arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('_')));
}

void setImageButton(QAbstractButton* button, const QString& base, const QString& disabledState)
{
    // This replaces the button's whole style sheet, so rules set on it earlier are lost. The
    // pressed picture needs the pointer over the button as well. Base "2_run" with state "d" shows
    // 2_run_n at rest, 2_run_m under the pointer, 2_run_c pressed and 2_run_d disabled.
    button->setStyleSheet(QStringLiteral("QPushButton { border-image: url(%1); background: transparent; border: none; }"
                                         "QPushButton:hover { border-image: url(%2); }"
                                         "QPushButton:hover:pressed { border-image: url(%3); }"
                                         "QPushButton:disabled { border-image: url(%4); }")
                              .arg(image(base + "_n"), image(base + "_m"), image(base + "_c"),
                                   image(base + "_" + disabledState)));
}

namespace {

// Style rules whose %1 and %2 are the two pictures named.
QString withPictures(const char* rules, const char* first, const char* second)
{
    // Both paths go in with one arg call, so a marker inside the first path could not be filled by
    // the second.
    return QString::fromLatin1(rules).arg(image(QLatin1String(first)), image(QLatin1String(second)));
}

} // namespace

QString checkBoxPictures()
{
    return withPictures("QCheckBox { color: #a1a1a1; spacing: 6px; }"
                        "QCheckBox::indicator { width: 22px; height: 22px; }"
                        "QCheckBox::indicator:unchecked { image: url(%1); }"
                        "QCheckBox::indicator:checked { image: url(%2); }",
                        "0_checkbox_uncheck", "0_checkbox_checked");
}

QString comboBoxArrow()
{
    return withPictures("QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right;"
                        " width: 20px; border: none; }"
                        "QComboBox::down-arrow { image: url(%1); width: 12px; height: 12px; }"
                        "QComboBox::down-arrow:disabled { image: url(%2); }",
                        "0_btn_dropdown_n", "0_btn_dropdown_d");
}

QString scrollBarPictures()
{
    // The 22 px margins at top and bottom keep the track clear of the two arrow buttons, which sit
    // in them. The handle's side margins of 8 and 9 px leave 5 of the 22 px width visible.
    return withPictures("QScrollBar:vertical { background: black; width: 22px; margin: 22px 0 22px 0; border: none; }"
                        "QScrollBar::handle:vertical { background: rgba(247,143,30,230); min-height: 20px;"
                        " margin: 0 8px 0 9px; border-radius: 2px; }"
                        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"
                        "QScrollBar::sub-line:vertical { subcontrol-origin: margin; subcontrol-position: top;"
                        " height: 22px; background: black; border: none; }"
                        "QScrollBar::add-line:vertical { subcontrol-origin: margin; subcontrol-position: bottom;"
                        " height: 22px; background: black; border: none; }"
                        "QScrollBar::up-arrow:vertical { image: url(%1); width: 22px; height: 22px; }"
                        "QScrollBar::down-arrow:vertical { image: url(%2); width: 22px; height: 22px; }",
                        "2_scrollbar_up", "2_scrollbar_down");
}

void paintProgress(QWidget* bar, int percent)
{
    // Painting on a widget works only during that widget's own paint event, so call this from
    // there.
    QPainter painter(bar);
    painter.fillRect(bar->rect(), QColor(68, 68, 68));
    // The width is cut down to whole pixels: a 150 px bar at 33 percent gets 49, not 49.5.
    const int width = static_cast<int>(static_cast<double>(bar->width() * percent) / 100);
    painter.fillRect(0, 0, width, bar->height(), QColor(246, 146, 29));
}

QPushButton* imageButton(QWidget* parent, const char* name, QRect r, const QString& base)
{
    auto* button = place<QPushButton>(parent, name, r.x(), r.y(), r.width(), r.height());
    setImageButton(button, base);
    return button;
}

QPushButton* discButton(QWidget* parent, const char* name, QRect r, const QString& base, int radius)
{
    QPushButton* button = imageButton(parent, name, r, base);
    // The mask is in the button's own coordinates and does not follow a later resize. For a 180 x
    // 182 button with radius 52 the centre is (90, 91) and the circle's box starts at (38, 39),
    // 104 px each way. Drawing outside the circle is cut off too.
    const QPoint centre(r.width() / 2, r.height() / 2);
    button->setMask(QRegion(QRect(centre - QPoint(radius, radius), QSize(2 * radius, 2 * radius)), QRegion::Ellipse));
    return button;
}

} // namespace PostEditingStyle
