#pragma once

#include "device/KivGstVideoDevice.h"
#include "settings/SettingAccountsPanel.h"
#include "settings/SettingDeviceControllers.h"
#include "settings/SettingDevicePanels.h"
#include "settings/SettingGeneralPanel.h"
#include "settings/SettingSystemTestTab.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QString>

class KivGstDeviceMonitor;
class SettingsCapturePage;
class SettingsWindow;
class QListWidget;
class QPushButton;
class QWidget;

// The settings page: its left bar and its page are run-time forms the main window loads; this
// object finds their widgets by name, fills them and reacts to them. General settings and the
// device panels are parts it owns.
class SettingPage : public QObject {
    Q_OBJECT

public:
    SettingPage();
    ~SettingPage() override;

    void setBar(QWidget* leftBar);
    void setMainWindow(QWidget* root, SettingsWindow* window, SettingsCapturePage* mainPage);
    // Binds the page's form found under root; the window and the capture page may be absent.
    void bindPage(QWidget* root, SettingsWindow* window, SettingsCapturePage* mainPage);
    void closeCurrentDevice();
    void updateCdnShareStatus();
    // Removes the first stored YouTube account, as the sign-out dialog confirms it.
    void logoutYoutube();
    void deviceUpdate();
    void setDevicesList(const QList<KivGstVideoDevice>& devices);
    void reSizeTo(int windowHeight);
    void updateAppUpgardeState();

    static QString getCommonSettingsFilePath();
    static QString getUserLanguage() { return SettingGeneralPanel::getUserLanguage(); }
    static QString getSenseResolution() { return SettingGeneralPanel::getSenseResolution(); }
    static QString getSenseFramerate() { return SettingGeneralPanel::getSenseFramerate(); }
    static bool getUserExperienceStatus() { return SettingGeneralPanel::getUserExperienceStatus(); }

    // The listed devices' display names, in list order.
    QStringList deviceNames() const;
    SettingGeneralPanel& general() { return generalPanel; }
    SettingDevicePanels& devicePanels() { return panels; }
    SettingAccountsPanel& accounts() { return accountsPanel; }
    int currentRow() const { return currentDeviceRow; }

public Q_SLOTS:
    void onGeneralSettingLeftbarTabSelected();
    void onDevicesListViewSelected(const QModelIndex& index);
    void detectHotPlugging();

private:
    void selectGeneralTab(int tab);
    void showTab(int tab);
    void showRt62HdcpChoices();
    void leftBarLook(QPushButton* selected);
    void growToHold(QWidget* line);

    // The monitor goes at the window's close, before this page.
    QPointer<KivGstDeviceMonitor> monitor;
    SettingsWindow* mainWindow = nullptr;
    SettingsCapturePage* mainPage = nullptr;
    QList<KivGstVideoDevice> devices;
    KivGstVideoDevice currentDevice;
    int currentDeviceRow = -1;
    int generalTab = 0;
    QList<QPushButton*> tabButtons;
    QListWidget* listDevice = nullptr;
    QWidget* widgetTypeGenearal = nullptr;
    QWidget* widgetTypeDevices = nullptr;
    QWidget* widgetNormal = nullptr;
    QWidget* widgetShare = nullptr;
    QWidget* widgetAbout = nullptr;
    QWidget* widgetSysTest = nullptr;
    class QLabel* labelKivoraCopyRight = nullptr;
    // Declared before the parts that borrow them.
    SettingDeviceControllers controllers;
    SettingDevicePanels panels{controllers};
    SettingGeneralPanel generalPanel;
    SettingSystemTestTab systemTestTab;
    SettingAccountsPanel accountsPanel;
};
