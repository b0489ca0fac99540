#pragma once

class QWidget;

// What the update prompts need of the capture page: the window that holds the update tip, the
// firmware query and the main window's upgrade button.
class UpdatePromptHost {
public:
    // The window whose "labelUpdateTip" shows that an update exists; null before the page has one.
    virtual QWidget* tipWindow() = 0;
    virtual void requestLatestFirmwareVersion() = 0;
    // The firmware query's answer reaches the page's slot from now on.
    virtual void connectFirmwareQuery() = 0;
    virtual void refreshUpgradeButton() = 0;

protected:
    ~UpdatePromptHost() = default;
};

// The capture page's side of the version service: the update tip, the firmware query that follows
// the application's, and the update lists.
class UpdatePrompts {
public:
    explicit UpdatePrompts(UpdatePromptHost& host);

    void setUpdateTipVisible(bool visible);
    void onQueryAppVersionFinish();
    void onQueryDeviceFirmwareFinish();
    void showAppUpgradeList();
    void showDeviceFirmwareUpgradeList();
    static bool isAppLastestVersion();

private:
    UpdatePromptHost& m_host;
    bool m_firmwareQueryConnected = false;
};
