#pragma once

#include "core/handles/KivGstHandle.h"
#include "device/KivGstAudioDevice.h"
#include "device/KivGstVideoDevice.h"

#include <QJsonArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <gst/gst.h>

enum DEVICE_EVENT {
    DEVICE_EVENT_ADDED = 0,
    DEVICE_EVENT_REMOVED = 1,
};

Q_DECLARE_METATYPE(DEVICE_EVENT)

class KivDeviceProperties;

// The engine's one registry of capture and playback devices: full scans through GStreamer's
// device monitor, hot-plug rescans, and copies of the records for every reader. Every read and
// change of the lists takes the monitor's recursive lock.
class KivGstDeviceMonitor : public QObject {
    Q_OBJECT
public:
    enum DEVICE_IO_TYPE {
        DEVICE_IO_TYPE_INPUT = 0,
        DEVICE_IO_TYPE_OUTPUT = 1,
    };

    static KivGstDeviceMonitor* instance();
    // The instance when one lives, else null: for readers that must not make it anew.
    static KivGstDeviceMonitor* existing();
    static void destroyInstance();
    ~KivGstDeviceMonitor() override;

    bool scan();
    // Rebuilds the four lists; false only when GStreamer's monitor does not start.
    bool scanDevice(bool emit);

    int videoDeviceSize();
    int audioDeviceSize();
    int audioOutputDeviceSize();
    int desktopAudioDeviceSize();
    // Copies; an index outside the list gives an empty record.
    KivGstVideoDevice videoDevice(int index);
    KivGstAudioDevice audioDevice(int index);
    KivGstAudioDevice audioOutputDevice(int index);
    KivGstAudioDevice desktopAudioDevice(int index);

    bool getVideoDeviceById(KivGstDevice::TYPE type, QString id, KivGstVideoDevice& out);
    bool getAudioDeviceById(KivGstDevice::TYPE type, QString id, KivGstAudioDevice& out);
    QList<QString> getVideoDeviceIdList(KivGstDevice::TYPE type);
    QList<QString> getAudioDeviceIdList(KivGstDevice::TYPE type);
    bool isDeviceAvailable(KivGstDevice::TYPE type, QString id, bool& available);

    // Hot-plug entry points; the context is the monitor.
    static void deviceAddedCallback(void* monitor);
    static void deviceRemovedCallback(void* monitor);
    static gboolean deviceBusMessageHandler(GstBus* bus, GstMessage* message, void* monitor);

    // Identification of one GStreamer device: 0 when the record is usable, -1 to skip it.
    int parseDevice(GstDevice* device, KivGstDevice& record);
    // The serial number of the USB device at that location id (hexadecimal text); empty if none.
    QString getSerialNumber(const QString& locationId);
    void getAudioDeviceSerialNumber(const GstStructure* properties, QString& serialNumber);
    void getAudioDeviceVidPid(const GstStructure* properties, int& vid, int& pid);
    void getAudioEngineDeviceMappingId(const GstStructure* properties, QString& mappingId);
    void getCamEngineDeviceMappingId(const GstStructure* properties, QString& mappingId);
    void getVideoDeviceVirtual(const GstStructure* properties, bool& isVirtual);
    void getAudioDeviceBuiltIn(const GstStructure* properties, bool& builtIn);
    void getAudioDeviceVirtual(const GstStructure* properties, bool& isVirtual);
    static bool isCamEngine(int vid, int pid);
    static bool isAudioEngine(int vid, int pid);
    static bool isKivDevice(const KivGstDevice::PRODUCT& product);
    static KivGstDevice::PRODUCT getProduct(int vid, int pid, QString& name);
    // The model-uid of the engine's virtual audio device.
    static const char* const kVirtualAudioModelUid;

    // Filing devices and their capabilities.
    void addDevice(GstDevice* device, bool emit);
    void addVideoDevice(GstDevice* device, bool emit);
    void addAudioDevice(GstDevice* device, DEVICE_IO_TYPE direction, bool emit);
    void removeDevice(GstDevice* device);
    static int parseVideoProperty(GstStructure* structure, KivGstVideoProperty& property);
    static int parseAudioProperty(GstStructure* structure, KivGstAudioProperty& property);
    static void parseAudioFormat(QList<QString>& fields, KivGstAudioProperty& property);
    void getAudioProperty(KivGstAudioDevice& device);
    QList<KivGstAudioProperty> getRT62AudioProperty(const QString& descriptorPath);
    static int findAudioDevice(QList<KivGstAudioDevice>& list, QString id);
    static void addAdditionalVideoProperties(KivGstVideoDevice& device, const int& vid, const int& pid);
    static int getFrameRateMode(KivGstDevice::PRODUCT product, bool builtIn);

    // Capability lists given as JSON.
    static bool parseDevicesFormats(const QJsonArray& formats, KivGstVideoDevice& device);
    static bool parseDevicesFps(const QJsonArray& rates, KivGstVideoProperty& property);

    // Change detection after a hot-plug notification.
    void onDeviceChanged(DEVICE_EVENT event);
    void emitVideoDeviceChanges(DEVICE_EVENT event, QList<KivGstVideoDevice>& current,
                                QList<KivGstVideoDevice>& previous);
    void emitAudioDeviceChanges(DEVICE_EVENT event, QList<KivGstAudioDevice>& current,
                                QList<KivGstAudioDevice>& previous);

Q_SIGNALS:
    void deviceChanges(DEVICE_EVENT event, KivGstDevice::TYPE type, QString id);

private:
    KivGstDeviceMonitor();

    void readUsbIds(const KivDeviceProperties& properties, KivGstDevice& record);
    void setIdentifiers(const KivDeviceProperties& properties, KivGstDevice& record);
    bool applyTypeRules(const KivDeviceProperties& properties, KivGstDevice& record);
    void setElementDescriptor(GstDevice* device, KivGstDevice& record);
    void appendCapabilityTable(KivGstVideoDevice& device);
    QList<KivGstAudioDevice>& audioListFor(DEVICE_IO_TYPE direction, const KivGstAudioDevice& device);
    void withdrawVideoHalf(const KivGstAudioDevice& audio);
    // The lists as the listeners last heard them.
    void rememberReported();

    static KivGstDeviceMonitor* sInstance;

    int mScanCounter = 0;
    KivGst::Handle<GstDeviceMonitor> mMonitor;
    QList<KivGstVideoDevice> mVideoDevices;
    QList<KivGstAudioDevice> mAudioDevices;
    QList<KivGstAudioDevice> mDesktopAudioDevices;
    QList<KivGstAudioDevice> mAudioOutputDevices;
    // A silent rescan (a graph resolving a device path) refreshes the lists above; a hot-plug
    // notification is compared with these, so a change that the rescan saw is still reported.
    QList<KivGstVideoDevice> mReportedVideoDevices;
    QList<KivGstAudioDevice> mReportedAudioDevices;
    QList<KivGstAudioDevice> mReportedDesktopAudioDevices;
    QList<KivGstAudioDevice> mReportedAudioOutputDevices;
    QRecursiveMutex mLock;
};
