#pragma once

#include <QRect>
#include <QString>

class KivDialog;
class QLabel;
class QPushButton;
class QWidget;

// What the library's file dialogs share: the dark panel, the framing drag handle "widget", the
// close button at the top right, and Cancel and OK; Cancel and the close button only close.
struct LibraryDialogFrame {
    QLabel* labelContent = nullptr;
    QWidget* widget = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCloseDialog = nullptr;

    // Builds the frame on a dialog of the given size; the caller's widgets go above the frame.
    static LibraryDialogFrame build(KivDialog* dialog, const char* formName, QSize size);
    // Lowers the frame below the caller's widgets and hands the dialog its drag handle.
    void finish(QWidget*& titleBar) const;
    static QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const QString& text = QString());
};
