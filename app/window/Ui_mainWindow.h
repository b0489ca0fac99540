#pragma once

class QGraphicsView;
class QLabel;
class QMainWindow;
class QPushButton;
class QVBoxLayout;
class QWidget;
class WidgetStatusbarInfo_macOS1013;

// The main window's form, loaded at run time from ":/ui/MainWindow.ui". It holds the widgets the
// window itself uses; the capture page finds its own by object name below the central widget.
class Ui_mainWindow {
public:
    QWidget* centralwidget = nullptr;
    QWidget* mainbutton = nullptr;
    QGraphicsView* graphicsView = nullptr;
    QWidget* widgetRotation = nullptr;
    QLabel* textButtonStatus = nullptr;
    QPushButton* btn_main = nullptr;
    QPushButton* btn_file = nullptr;
    QPushButton* btn_setting = nullptr;
    QPushButton* btnUploadStatus = nullptr;
    QPushButton* btnLogo = nullptr;
    QLabel* labelUpdateTip = nullptr;
    QVBoxLayout* vLayoutPreviewMode = nullptr;
    QVBoxLayout* vLayoutContent = nullptr;
    WidgetStatusbarInfo_macOS1013* widgetStatusbarInfo = nullptr;

    // False, with a log line, when the form cannot be loaded; the window then stays empty.
    bool setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};
