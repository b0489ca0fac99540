#pragma once

#include "core/types/KivGstDevice.h"
#include "device/KivGstVideoDevice.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class KivGstHdmiDeviceController;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;
struct SettingDeviceControllers;
class SettingRt62LightTab;
class SettingsCapturePage;

// One row of the device list: a maker's model, its list icon and the panel that shows it.
struct SettingDeviceModel {
    KivGstDevice::PRODUCT product;
    const char* icon;
    const char* panel;
};
// The row of a model the settings page lists; null for every other device.
const SettingDeviceModel* settingDeviceModel(KivGstDevice::PRODUCT product);

// The per-model panels of the settings page: their tabs, what each tab loads from the device
// and what the user's changes write to it, through the page's own controllers.
class SettingDevicePanels : public QObject {
    Q_OBJECT

public:
    explicit SettingDevicePanels(SettingDeviceControllers& controllers);
    ~SettingDevicePanels() override;

    // Finds every panel's widgets under the window and connects them; a missing one is skipped.
    void bind(QWidget* window, SettingsCapturePage* mainPage);
    void hideAll();
    // Shows the device's panel; the panel keeps its tab, or opens on its first when firstTab.
    void show(const KivGstVideoDevice& device, bool opened, bool firstTab);
    void moveCopyrights(int y);
    // Shows the stored HDCP choice of an RT62; writes nothing to the card and stores nothing.
    void showRt62HdcpChoice(bool on);
    // The controllers the panels' dialogs borrow.
    SettingDeviceControllers& controllerSet() { return controllers; }

private:
    struct Panel;
    struct HdcpGroup;
    struct QualityGroup;

    void bindPanel(const char* code, const QList<const char*>& tabNames, const QList<const char*>& pageNames);
    void bindHdcp(const char* code, std::function<KivGstHdmiDeviceController*()> controller, bool rt62);
    void bindAbout(const char* code, std::function<void()> checkUpdate);
    void bindRd47();
    void bindRm22();
    void bindRt60b();
    void bindSc52();
    void bindWc07();
    void bindQuality(const char* code, std::function<void(int)> write);
    void switchTab(Panel& panel, int index);
    void loadTab(const QString& code, int tab);
    void loadHdcp(HdcpGroup& group);
    void loadVersions(const QString& code);
    void loadRd47Hotkeys();
    void storeRd47Hotkeys();
    void restoreRd47Hotkeys();
    void selectQuality(QualityGroup& group, int level, bool write);
    void loadRt60bLinkMode();
    void loadSc52Colour();
    void restoreSc52Colour();
    void openCheckUpdate(const QString& code);
    void setVersionLabel(const QString& code, const QString& text);
    KivGstHdmiDeviceController* lbController();

    SettingDeviceControllers& controllers;
    QWidget* window = nullptr;
    SettingsCapturePage* mainPage = nullptr;
    KivGstVideoDevice device;
    std::map<QString, std::unique_ptr<Panel>> panels;
    std::map<QString, std::unique_ptr<HdcpGroup>> hdcpGroups;
    std::map<QString, std::unique_ptr<QualityGroup>> qualityGroups;
    QList<QLabel*> movedCopyrights;
    QCheckBox* cbRD47HotkeyPressOnceState = nullptr;
    QComboBox* cbRD47HotkeyPressOnceAction = nullptr;
    QCheckBox* cbRD47HotkeyPressLongState = nullptr;
    QRadioButton* rbRT60BVideoConvertScaler = nullptr;
    QRadioButton* rbRT60BVideoConvertRelink = nullptr;
    struct ColourControl {
        QSlider* slider = nullptr;
        QLabel* label = nullptr;
        int defaultValue = 0;
        bool read = false;
    };
    ColourControl sc52Colour[4];
    bool applyingStoredRt62Choice = false;
    std::unique_ptr<SettingRt62LightTab> rt62Light;
};
