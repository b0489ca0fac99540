#pragma once

// What the settings page needs of the window that holds it; the window implements it, so the
// settings page never includes the window.
class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;

    virtual void setPageMode(int mode) = 0;
    virtual void executePerformanceTest() = 0;
    // A streaming account taken away on the settings page leaves the capture page's list too.
    virtual void removeMainPageCdnItem(int index) = 0;
    // The usage-data consent of the settings page: stored, and a withdrawal drops the collector.
    virtual void setUserExperience(bool consent) = 0;
    // Closes the window, as after a reset of the settings.
    virtual void closeWindow() = 0;
};
