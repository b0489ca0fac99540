#pragma once

#include <QString>

class KivDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The common frame of the library's file dialogs: a title strip with a close button, a content
// column, and OK and Cancel; Cancel and the close button only close.
struct LibraryDialogFrame {
    QLabel* title = nullptr;
    QVBoxLayout* content = nullptr;
    QPushButton* ok = nullptr;

    static LibraryDialogFrame build(KivDialog* dialog, QWidget*& titleBar);
};
