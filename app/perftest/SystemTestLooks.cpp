/*
 * Builds the labels, buttons and rules of the performance test's screens with fixed geometry and
 * style sheets, and maps a total score to its grade colour. The factories give each widget a
 * parent, which then owns it, and an object name.
 */
#include "perftest/SystemTestLooks.h"

#include <QFrame>
#include <QPushButton>

namespace SystemTestLooks {

// Both limits belong to the better grade: 70 is green, 69 and 45 are orange, 44 is red.
QColor colourForTotal(int total)
{
    if (total >= 70)
        return kGreen;
    return total >= 45 ? kOrange : kRed;
}

QString darkButtonStyle()
{
    // The hover:!pressed rule is more specific than plain hover, so the plain one shows only while
    // the button is held down under the pointer. States change colours but not the border width,
    // so the text does not shift.
    return QStringLiteral("QPushButton { color: #A1A1A1; background-color: #1D1D1D; border: 1px solid #474747;"
                          " border-radius: 2px; }"
                          "QPushButton:focus { border-color: #ff9900; }"
                          "QPushButton:hover { background-color: #2A2A2A; border-color: #000000; }"
                          "QPushButton:hover:!pressed { background-color: #47391F; border-color: #ff9900; }"
                          "QPushButton:disabled { background-color: #262626; border-color: #323232; }");
}

QString startButtonStyle()
{
    // The QToolTip rule is here because a widget's style sheet also reaches its tooltip.
    return QStringLiteral("QPushButton { color: rgb(161,161,161); background-color: rgb(41,42,41);"
                          " border: 1px solid #5E5E5E; border-radius: 1px; font-size: 14px; }"
                          "QPushButton:focus { color: rgb(255,153,0); border-color: #FD9900; }"
                          "QPushButton:hover { color: rgb(255,153,0); border-color: #2A2A2A; }"
                          "QPushButton:hover:!pressed { color: rgb(255,153,0); border-color: #FD9900; }"
                          "QPushButton:disabled { color: rgb(94,94,94); border-color: #2A2A2A; }"
                          "QToolTip { color: #575757; background-color: #ffffff; }");
}

const QString& readyIcon()
{
    static const QString icon = QStringLiteral(":/images/performance_test/icon_ready_2.png");
    return icon;
}

// An empty geometry suits labels that a layout will place. Without a style the label gets no sheet
// of its own and keeps what it inherits.
QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const QString& style)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& geometry, const QString& style)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setStyleSheet(style);
    return b;
}

QFrame* line(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    // With the border off, the rule appears as a flat grey bar filling its geometry.
    f->setStyleSheet(QStringLiteral("background-color: rgb(71,71,71); border: none;"));
    return f;
}

QLabel* imageLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& image)
{
    // A border-image is stretched to the label's size, whereas a pixmap would keep its own.
    return label(parent, name, geometry, QStringLiteral("border-image: url(%1);").arg(image));
}

} // namespace SystemTestLooks
