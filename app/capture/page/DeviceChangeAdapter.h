#pragma once

#include "capture/devices/DeviceChangeIntake.h"

#include "capture/page/MainPage.h"

// The capture page as the device-change intake sees it: the facts of a report and the plug and unplug handlers.
class MainPage::DeviceChangeAdapter : public DeviceChangeHost {
public:
    explicit DeviceChangeAdapter(MainPage& page);

    bool isStartingUp() override;
    void closeStaleDialogs() override;
    bool describeChange(DEVICE_EVENT event, KivGstDevice::TYPE type, const QString& id, DeviceUpdateInfo& info,
                        bool& waitForPartner) override;
    bool sceneAudioMaster(const QString& deviceId, QString& master) override;
    void onDevicePlugged(const QString& master) override;
    void onDeviceUnplugged(const QString& master, bool isUsingNextDevice) override;
    void onAudioDevicePlugged(const QString& deviceId) override;
    void onAudioDeviceUnplugged(const QString& deviceId) override;
    void reapplyState() override;


private:
    MainPage& m_page;
};
