#include "ui/DeferredStyleSheets.h"

#include <QDebug>
#include <QEvent>
#include <QWidget>

void DeferredStyleSheets::holdUntilShown(QWidget* root)
{
    if (!root || root->findChild<DeferredStyleSheets*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new DeferredStyleSheets(root);
}

void DeferredStyleSheets::release(QWidget* root)
{
    if (!root)
        return;
    if (auto* deferred = root->findChild<DeferredStyleSheets*>(QString(), Qt::FindDirectChildrenOnly))
        deferred->restore();
}

DeferredStyleSheets::DeferredStyleSheets(QWidget* root) : QObject(root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (widget->styleSheet().isEmpty())
            continue;
        held.append({widget, widget->styleSheet()});
        widget->setStyleSheet(QString());
    }
    root->installEventFilter(this);
}

bool DeferredStyleSheets::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched == parent())
        restore();
    return QObject::eventFilter(watched, event);
}

// Parents first, as the form set them; a sheet the code has set since stays, as it replaced the
// form's anyway.
void DeferredStyleSheets::restore()
{
    auto* root = static_cast<QWidget*>(parent());
    root->removeEventFilter(this);
    // Out of the root's children at once, so that a second release finds nothing to do.
    setParent(nullptr);
    deleteLater();
    qDebug() << Q_FUNC_INFO << root->objectName() << held.size() << "sheets";
    for (const Held& entry : std::as_const(held)) {
        if (entry.widget && entry.widget->styleSheet().isEmpty())
            entry.widget->setStyleSheet(entry.sheet);
    }
    held.clear();
}
