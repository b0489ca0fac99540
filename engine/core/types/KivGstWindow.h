#pragma once

#include <QString>
#include <QtGlobal>

// One application window as the window capture lists it: the handle that the capture element
// follows, the owning application's name, the title and the size in pixels.
class KivGstWindow {
public:
    quint64 handle = 0;
    QString owner;
    QString name;
    int width = 0;
    int height = 0;
};
