#pragma once

#include <QString>

class QDialog;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// The device pickers' form: a 34-pixel title bar, the list across the full width and Cancel and
// OK at the bottom right, 358 x 165 pixels, built in code with the form's object names.
struct DevicePickerForm {
    QWidget* widgetTitlebar = nullptr;
    QLabel* textTitlebar = nullptr;
    QListWidget* list = nullptr;
    QWidget* bottomRow = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOk = nullptr;

    void setupUi(QDialog* dialog, const QString& title, const QString& listName);
};
