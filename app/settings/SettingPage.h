#pragma once

#include <QObject>

class MainPage;
class MainWindow;
class QWidget;

// The settings page: its left bar and its page are run-time forms the main window loads.
class SettingPage : public QObject {
    Q_OBJECT

public:
    SettingPage();

    void setBar(QWidget* leftBar);
    void setMainWindow(MainWindow* window, MainPage* mainPage);
    void closeCurrentDevice();
    void updateCdnShareStatus();
    void deviceUpdate();
    void reSizeTo(int windowHeight);
    void updateAppUpgardeState();

private:
    QWidget* m_leftBar = nullptr;
    MainWindow* m_mainWindow = nullptr;
    MainPage* m_mainPage = nullptr;
};
