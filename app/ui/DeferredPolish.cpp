#include "ui/DeferredPolish.h"

#include <QDebug>
#include <QEvent>
#include <QWidget>

void DeferredPolish::holdUntilShown(QWidget* root)
{
    if (!root || root->findChild<DeferredPolish*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new DeferredPolish(root);
}

void DeferredPolish::release(QWidget* root)
{
    if (!root)
        return;
    if (auto* deferred = root->findChild<DeferredPolish*>(QString(), Qt::FindDirectChildrenOnly))
        deferred->releaseAll();
}

// The form's sheets stay as they are: taking them off and on again makes Qt restyle every widget.
DeferredPolish::DeferredPolish(QWidget* root) : QObject(root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        widget->installEventFilter(this);
        held.append(widget);
    }
}

// The request Qt posts for every new widget is dropped; showing the form polishes them all.
bool DeferredPolish::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PolishRequest)
        return true;
    if (event->type() == QEvent::Show && watched == parent())
        releaseAll();
    return QObject::eventFilter(watched, event);
}

void DeferredPolish::releaseAll()
{
    auto* root = static_cast<QWidget*>(parent());
    // Out of the root's children at once, so that a second release finds nothing to do.
    setParent(nullptr);
    deleteLater();
    qDebug() << Q_FUNC_INFO << root->objectName() << held.size() << "widgets";
    for (const QPointer<QWidget>& widget : std::as_const(held)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    held.clear();
}
