#pragma once

#include <QString>

class QWidget;

// The notice that the preview could not be started: the failure is remembered for the next start,
// the user is pointed to the FAQ page, and the main window closes.
class RunFailureNotice {
public:
    static void show(QWidget* mainWindow);
    // The notice's rich text.
    static QString text();
};
