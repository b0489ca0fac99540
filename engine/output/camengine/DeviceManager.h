#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"
#include "output/camengine/VideoDevice.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSize>

namespace ZuririVEV::CamEngine {

// The process-wide owner of the virtual video devices that other programs see as cameras. The
// platform manager below it serves the camera clients; this base keeps the device list.
class DeviceManager : public QObject {
    Q_OBJECT

public:
    static DeviceManager* getInstance();
    // Engine shut-down only: stops the service and forgets the single manager.
    static void destroyInstance();
    ~DeviceManager() override;

    bool startService();
    void stopService();
    bool isServiceStarted() const;
    bool createDevice(const QString& uniqueId, const QString& name, const VideoProperty& property,
                      QString& deviceId);
    bool destroyDevice(const QString& deviceId);

    QList<VideoDevice*> getDevicesDetails();
    QList<VideoDevice> getDevices();
    VideoDevice* getDeviceDetails(const QString& deviceId);
    bool getDevice(const QString& deviceId, VideoDevice& device);

    virtual bool getCurrentFormat(const QString& deviceId, VIDEO_FORMAT& format, QSize& size,
                                  KivGstFrameRate& frameRate) = 0;
    virtual bool initialize() { return false; }
    virtual void deinitialize() {}
    virtual bool createVirtualDevice(const QString& uniqueId, const QString& name,
                                     const VideoProperty& property, QString& deviceId) = 0;
    virtual bool destroyVirtualDevice(const QString& deviceId) = 0;
    virtual QString getFormatedId(const QString& uniqueId) = 0;

Q_SIGNALS:
    void streamStart(QString id);
    void streamStop(QString id);
    void formatChange(QString id, VIDEO_FORMAT format, QSize resolution, KivGstFrameRate frameRate);
    void openSettingWindow(QString id);
    void clientConnect(QString id, int pid, QString name);

protected:
    DeviceManager() = default;

    void addDevice(VideoDevice* device);
    void removeDevice(const QString& deviceId);
    void clearDevices();
};

} // namespace ZuririVEV::CamEngine
