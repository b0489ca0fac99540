#pragma once

#include <QDebug>
#include <QObject>
#include <QString>

// The settings page finds the widgets of its run-time forms by object name. A form without one of
// them gives a log line and a null pointer, which the callers check, so that control is skipped.
template <typename T>
T* findFormWidget(const QObject* root, const char* name)
{
    if (!root) {
        qWarning() << "findFormWidget" << name << "no form to search";
        return nullptr;
    }
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning() << "findFormWidget" << "the form lacks" << name << "; that control is skipped";
    return found;
}
