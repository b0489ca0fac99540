#pragma once

#include <QList>
#include <QMetaObject>

class MainPage;
class QObject;
class QWidget;

// The capture page's connections to its form: each sender, found by object name (the preview
// surface for the unnamed ones), connected to the page's slot through member-function pointers.
class CapturePageWiring {
public:
    // Connects the wires numbered first to last; a wire whose sender is missing is logged and left out.
    static QList<QMetaObject::Connection> connect(QWidget* root, QObject* previewSurface, MainPage* page, int first,
                                                  int last);
    // Lets the layout place the preview surface: events run until its window shows on screen with a
    // size, at most 100 ms; a page whose window is not shown yet returns at once.
    static void settle(QWidget* surface);
};
