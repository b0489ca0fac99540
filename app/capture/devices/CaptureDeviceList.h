#pragma once

#include "models/AVSource.h"
#include "models/PreviewTypes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class CaptureScene;
class KivGstVideoDevice;
class KivMediaController;
class QListWidget;
class QListWidgetItem;
class QWidget;

// What the device list needs of the capture page: its list widgets, its mode and state, its
// current source and the page operations that start a device's single preview.
class DeviceListHost {
public:
    virtual QListWidget* deviceListWidget() = 0;
    virtual QWidget* noDevicePanel() = 0;
    virtual PREVIEW_MODE previewMode() = 0;
    virtual KIV_UI_STATE lastUiState() = 0;
    virtual void changeState(PREVIEW_MODE mode, KIV_UI_STATE state) = 0;
    virtual AVSource currentSource() = 0;
    virtual void setCurrentSource(const AVSource& source) = 0;
    // The page's own availability rule: a device in use by one of its sources is not available.
    virtual bool isDeviceAvailable(const QString& videoDeviceId, bool keepChecking) = 0;
    virtual bool stopPreview() = 0;
    virtual void disableFullscreenButton() = 0;
    virtual void showDeviceOccupiedMessage() = 0;
    virtual bool isClosing() = 0;
    virtual bool hasGraph() = 0;
    // The device ids of the listed cards, in their rows' order.
    virtual void setListedDevices(const QStringList& ids) = 0;
    virtual void setUpdateTipVisible(bool visible) = 0;
    // Single mode on that card at its stored or default capture settings.
    virtual void loadScene() = 0;
    virtual int savedSourceOf(const AVSource& source) = 0;
    virtual bool startSinglePreview(const QString& deviceId, const AVSource& settings) = 0;
    // What follows a card chosen in the list: its record settings, encoder and LED.
    virtual void followChosenDevice(const QString& deviceId) = 0;

protected:
    ~DeviceListHost() = default;
};

// The capture page's list of attached capture cards, the choice of a card for the single
// preview, the in-use tests of the devices and the cards' clock.
class CaptureDeviceList {
public:
    CaptureDeviceList(DeviceListHost& host, KivMediaController& devices, CaptureScene& scene);

    // The local time that device clocks are set to; tests give a fixed one.
    void useDeviceClock(std::function<QDateTime()> clock) { m_deviceClock = std::move(clock); }

    void cleanDeviceItem();
    void addDeviceItem(QListWidgetItem* item);
    void reloadDeviceItem();
    // The list, the firmware queries and the update tip, read again.
    void deviceUpdate();
    void onListDeviceClicked(QListWidgetItem* item);
    void startPreviewOf(const QString& deviceId);
    // The cards with a clock get the computer's local time, the year as its last two digits.
    void setDeviceClock(const KivGstVideoDevice& device);
    bool isAudioDeviceUsing(const QString& deviceId);
    bool isVideoDeviceUsing(const QString& deviceId);
    bool isAllVideoDevicesUsing();
    bool isAllAudioDevicesUsing();
    bool hasVideoDevices();
    bool hasAudioDevices();

private:
    QString rowName(const KivGstVideoDevice& device);
    void refuseOccupiedDevice(const QString& deviceId);

    DeviceListHost& m_host;
    KivMediaController& m_devices;
    CaptureScene& m_scene;
    std::function<QDateTime()> m_deviceClock;
};
