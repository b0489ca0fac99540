#include "ui/DialogScrollFit.h"

#include <QBoxLayout>
#include <QDebug>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// Less room than this for the scrolled part is no use to anybody.
constexpr int kLeastScrolledHeight = 120;

constexpr const char* kDarkScrollBar =
    "QScrollBar:vertical{width:10px;background:#1d1d1d;border:0px;margin:0px;}"
    "QScrollBar::handle:vertical{background:#5c5c5c;border:0px;border-radius:4px;min-height:30px;margin:1px;}"
    "QScrollBar::handle:vertical:hover{background:#f6921d;}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;border:0px;background:none;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}";

QScrollArea* newScrollArea(QDialog* dialog)
{
    auto* scroll = new QScrollArea(dialog);
    scroll->setObjectName(QStringLiteral("kivDialogScroller"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(QLatin1String(kDarkScrollBar));
    scroll->setStyleSheet(QStringLiteral("#kivDialogScroller, #kivDialogScroller > QWidget { background: transparent; }"));
    return scroll;
}

// A dialog of fixed size keeps its width fixed and takes the new height as fixed too.
void setHeight(QDialog* dialog, int height)
{
    if (dialog->minimumHeight() == dialog->maximumHeight())
        dialog->setFixedHeight(height);
    dialog->setMinimumHeight(std::min(dialog->minimumHeight(), height));
    dialog->resize(dialog->width(), height);
}

// The layout's tallest widget scrolls in its place.
bool fitLaidOut(QDialog* dialog, QBoxLayout* box, int height)
{
    int index = -1;
    for (int i = 0; i < box->count(); ++i) {
        QWidget* widget = box->itemAt(i)->widget();
        if (widget && !widget->isHidden()
            && (index < 0 || widget->sizeHint().height() > box->itemAt(index)->widget()->sizeHint().height()))
            index = i;
    }
    if (index < 0) {
        qWarning() << Q_FUNC_INFO << dialog->objectName() << "has no widget in its layout to scroll";
        return false;
    }
    QWidget* part = box->itemAt(index)->widget();
    QScrollArea* scroll = newScrollArea(dialog);
    scroll->setWidgetResizable(true);
    box->insertWidget(index, scroll, std::max(1, box->stretch(index)));
    scroll->setWidget(part);
    // The scroll area fills what it holds with the platform's light ground; the dialog's shows through instead.
    part->setAutoFillBackground(false);
    setHeight(dialog, height);
    qInfo() << Q_FUNC_INFO << dialog->objectName() << "scrolls its" << part->objectName() << "in" << height << "px";
    return true;
}

// The direct child of the dialog that holds its lowest push button: the answer buttons' row.
QWidget* answerRow(QDialog* dialog)
{
    QWidget* lowest = nullptr;
    int lowestBottom = -1;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isWindow() || !button->isVisibleTo(dialog))
            continue;
        const int bottom = button->mapTo(dialog, QPoint(0, button->height())).y();
        if (bottom > lowestBottom) {
            lowestBottom = bottom;
            lowest = button;
        }
    }
    while (lowest && lowest->parentWidget() != dialog)
        lowest = lowest->parentWidget();
    return lowest;
}

// Everything above the answer buttons' row goes into a scrolled page at its own place; the row
// and what lies below it move up by the height lost.
bool fitHandPlaced(QDialog* dialog, int height)
{
    QWidget* row = answerRow(dialog);
    const int lost = dialog->height() - height;
    if (!row || row->y() - lost < kLeastScrolledHeight) {
        qWarning() << Q_FUNC_INFO << dialog->objectName() << "has no room to scroll in" << height << "px";
        return false;
    }
    const int footerTop = row->y();
    QList<QWidget*> scrolled;
    QList<QWidget*> footer;
    for (QObject* child : dialog->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow())
            (widget->y() >= footerTop ? footer : scrolled).append(widget);
    }
    QScrollArea* scroll = newScrollArea(dialog);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("kivDialogScrolledPage"));
    int bottom = footerTop;
    for (QWidget* widget : std::as_const(scrolled)) {
        const QRect place = widget->geometry();
        const bool hidden = widget->isHidden();
        widget->setParent(page);
        widget->setGeometry(place);
        widget->setVisible(!hidden);
        bottom = std::max(bottom, place.bottom() + 1);
    }
    page->resize(dialog->width(), bottom);
    scroll->setWidget(page);
    page->setAutoFillBackground(false);
    scroll->setGeometry(0, 0, dialog->width(), footerTop - lost);
    for (QWidget* widget : std::as_const(footer))
        widget->move(widget->x(), widget->y() - lost);
    setHeight(dialog, height);
    qInfo() << Q_FUNC_INFO << dialog->objectName() << "scrolls all above its buttons in" << height << "px";
    return true;
}

} // namespace

namespace DialogScrollFit {

QString darkScrollBar()
{
    return QLatin1String(kDarkScrollBar);
}

bool fitHeight(QDialog* dialog, int height)
{
    if (dialog->height() <= height)
        return true;
    if (auto* box = qobject_cast<QBoxLayout*>(dialog->layout()))
        return fitLaidOut(dialog, box, height);
    if (dialog->layout()) {
        qWarning() << Q_FUNC_INFO << dialog->objectName() << "has a layout that cannot take a scrolled part";
        return false;
    }
    return fitHandPlaced(dialog, height);
}

} // namespace DialogScrollFit
