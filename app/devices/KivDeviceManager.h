#pragma once

#include "devices/CheckedDeviceInfo.h"
#include "devices/KivDeviceCapabilities.h"
#include "devices/KivDeviceController.h"

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"
#include "device/KivGstAudioDevice.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/KivGstVideoDevice.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <functional>

class DeviceAvailableMonitor;

// The application's view of the attached devices over the engine's device monitor: lists and
// lookups, supported capture modes, classification and the availability check. It keeps no
// device data: every count and lookup asks the monitor at the moment of the call.
class KivDeviceManager : public KivDeviceController, public KivDeviceCapabilities {
public:
    explicit KivDeviceManager(QObject* parent);
    ~KivDeviceManager() override;

    void createDeviceMonitor();
    void destroyDeviceMonitor();
    // A watched device can be opened again; the capture page reacts to it.
    virtual void onDeviceAvailable(CheckedDeviceInfo device);
    // Each change of the device monitor's lists, after it was logged; the capture page settles them.
    virtual void onDeviceUpdate(DEVICE_EVENT event, KivGstDevice::TYPE type, QString id);

    QString getDeviceProductType(KivGstDevice::PRODUCT product);
    QString getDeviceProductName(KivGstDevice device);

    int getVideoDeviceCount();
    int getAudioDeviceCount();
    QList<QString> getVideoDeviceIdList();
    // The audio inputs followed by the desktop-audio devices.
    QList<QString> getAudioDeviceIdList();

    void addFilteredVideoDeviceName(QString name);
    void addFilteredAudioDeviceName(QString name);
    void removeFilteredVideoDeviceName(QString name);
    void removeFilteredAudioDeviceName(QString name);
    void clearFilteredVideoDeviceList();
    void clearFilteredAudioDeviceList();

    KivGstVideoDevice getVideoDeviceById(QString id);
    KivGstAudioDevice getAudioDeviceById(QString id);
    QList<KivGstVideoDevice> getVideoDeviceByMasterId(QString masterId);
    QList<KivGstAudioDevice> getAudioDeviceByMasterId(QString masterId);
    int getVideoDevIdxByDevId(QString id);
    int getAudioDevIdxByDevId(QString id);
    QString getVideoDevPathByDevId(QString id);
    QString getAudioDevPathByDevId(QString id);

    // Supported capture modes and the confirmation of a requested one.
    QList<VIDEO_FORMAT> getSupportFormat(QString id);
    QList<QSize> getSupportResolution(QString id, VIDEO_FORMAT format);
    QList<KivGstFrameRate> getSupportFrameRate(QString id, QSize size, VIDEO_FORMAT format);
    bool comfirmVideoParameter(QString id, VIDEO_FORMAT& format, int& width, int& height, int& fpsN, int& fpsD);
    // Replaces the system's answers for the H.264 rule, so that tests can cover both branches.
    void setSystemFacts(std::function<int()> majorVersion, std::function<bool()> armBasedCpu);

    // Availability: a device held by another client, and the wait until it is free.
    bool isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE type, QString id, bool keepChecking);
    // The engine's answer whether no other client holds the device now, asked on each check.
    virtual bool probeDeviceAvailable(KIV_CHECKED_DEVICE_TYPE type, const QString& id);
    bool stopCheckingDeviceAvailable(KIV_CHECKED_DEVICE_TYPE type, QString id);
    static KIV_CHECKED_DEVICE_TYPE convertDeviceType(KivGstDevice::TYPE type);
    static KivGstDevice::TYPE convertDeviceType(KIV_CHECKED_DEVICE_TYPE type);
    // Null until the first check that has to wait, and after destroyDeviceMonitor.
    DeviceAvailableMonitor* getDeviceAvailableMonitor() const { return availableMonitor; }

    // Classification.
    bool isKivWebCamDeviceExist();
    bool isKivWebCamDevice(QString id);
    bool isKivDevice(QString id);
    bool isExternalAudioDevice(QString id);
    bool isAudioOnlyDevice(QString id);

private:
    // Logs each change of the engine's device lists; the pages react with their own slots.
    void onDeviceChanges(DEVICE_EVENT event, KivGstDevice::TYPE type, QString id);
    // Writes the operation's critical line when no monitor is held.
    bool hasMonitor(const char* signature) const;
    // A copy of each video device's record, in the monitor's list order.
    QList<KivGstVideoDevice> videoRecords();
    // The same after the "Entry" line, with the count logged when there are any.
    QList<KivGstVideoDevice> countedVideoRecords(const char* signature);
    // The video device with exactly this id, found by walking the id list.
    bool findVideoDevice(const QString& id, KivGstVideoDevice& device);
    int countNotFiltered(const QStringList& names, int size, const std::function<KivGstDevice(int)>& deviceAt);
    int audioInputIndexOf(const QString& id);

    // The monitor is the engine's one instance, which another owner may end: the pointer follows it.
    QPointer<KivGstDeviceMonitor> deviceMonitor;
    DeviceAvailableMonitor* availableMonitor = nullptr;
    QStringList filteredVideoDeviceNames;
    QStringList filteredAudioDeviceNames;
    std::function<int()> mMajorVersion;
    std::function<bool()> mArmBasedCpu;
};

// The availability monitor's callback: asks the device manager given as context, without waiting.
bool DeviceAvailableCallbackFunc(void* context, KIV_CHECKED_DEVICE_TYPE type, QString id);
