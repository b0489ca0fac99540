#pragma once

#include "capture/devices/UpdatePrompts.h"

#include "capture/page/MainPage.h"

// The capture page as the update prompts see it: the window that holds the update tip, the
// firmware version query and the main window's upgrade button.
class MainPage::UpdatePromptAdapter : public UpdatePromptHost {
public:
    explicit UpdatePromptAdapter(MainPage& page);

    QWidget* tipWindow() override;
    void requestLatestFirmwareVersion() override;
    void connectFirmwareQuery() override;
    void refreshUpgradeButton() override;

private:
    MainPage& m_page;
};
