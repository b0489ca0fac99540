/*
 * Declares two plain holders of widget pointers; the pointers are null until setupUi() fills them,
 * so retranslateUi() must not run before it. The widgets belong to the dialog.
 */
#pragma once

class QDialog;
class QLabel;
class QWidget;

// The information pop-ups' forms, built in code.
class Ui_DialogCaptureModeInfo {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QLabel* labelCaptureMode = nullptr;
    QWidget* widgetMultiImage = nullptr;
    QWidget* widgetSingleImage = nullptr;
    QLabel* labelMultiModeInfo = nullptr;
    QLabel* labelSingleModeInfo = nullptr;
    QLabel* labelRemarkInfo = nullptr;
};

class Ui_DialogVrrInfo {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QLabel* labelVrrInfo = nullptr;
};
