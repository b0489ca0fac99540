#pragma once

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// The download dialog's widgets, built in code with the form's names and geometry.
class Ui_DialogDownloadMessageBox {
public:
    QLabel* background = nullptr;
    QWidget* widgetTitleBar = nullptr;
    QLabel* labelTitle = nullptr;
    QLabel* line_5 = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* labelTitleIcon = nullptr;
    QWidget* widgetContent = nullptr;
    QProgressBar* progressBarPercent = nullptr;
    QLabel* labelDownloadFileName = nullptr;
    QLabel* labelDownloadSpeed = nullptr;
    QPushButton* btnRefresh = nullptr;

    void setupUi(QDialog* dialog);
};
