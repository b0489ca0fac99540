#include "controls/ComboListLook.h"

#include <QComboBox>
#include <QEvent>
#include <QListView>

ComboListLook::ComboListLook(QComboBox* combo)
    : QObject(combo)
{
    combo->installEventFilter(this);
}

bool ComboListLook::eventFilter(QObject* watched, QEvent* event)
{
    // Every way a user drops the list starts with one of these, before the combo sees it.
    const QEvent::Type type = event->type();
    const bool mayDrop = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::KeyPress || type == QEvent::TouchBegin;
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!mayDrop || !combo)
        return false;
    combo->removeEventFilter(this);
    combo->setView(new QListView());
    deleteLater();
    return false;
}
