#pragma once

#include <QObject>

class MainWindow;
class QWidget;

// The recordings library page: its left bar and its page are run-time forms the main window loads.
class SharePage : public QObject {
    Q_OBJECT

public:
    SharePage();

    // The library finds its left-bar widgets among the children of the widget it is given.
    void setBar(QWidget* barOwner);
    void setMainWindow(MainWindow* window);
    void refreshPlaybackList();

private:
    QWidget* m_barOwner = nullptr;
    MainWindow* m_mainWindow = nullptr;
};
