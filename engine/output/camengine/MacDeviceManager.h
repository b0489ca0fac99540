#pragma once

#include "output/camengine/Assistant.h"
#include "output/camengine/DeviceManager.h"
#include "output/camengine/KivCamEngineTransport.h"

#include <QMap>
#include <QRecursiveMutex>

#include <atomic>
#include <memory>

class KivThread;

namespace ZuririVEV::CamEngine {

// The virtual-camera service: a request/reply server on a Unix-domain socket in the user's
// private runtime folder, a watch over the connected client processes, and the format and
// stream bookkeeping of each device. Frames go through the assistant into shared memory.
class MacDeviceManager : public DeviceManager {
    Q_OBJECT

public:
    using Assistant = CMIO::DPA::KIVVideo::Server::Assistant;
    using KivDeviceFormat = CMIO::DPA::KIVVideo::KivDeviceFormat;

    // The name both sides look the service up by.
    static constexpr const char* kServiceName = "com.kivora.zuririvev.camengine";
    static constexpr int kWatchPeriodMs = 1000;

    MacDeviceManager();
    ~MacDeviceManager() override;

    // Where the service listens: the service name in the private runtime folder.
    static QString serviceSocketPath();

    bool initialize() override;
    void deinitialize() override;
    bool createVirtualDevice(const QString& uniqueId, const QString& name,
                             const VideoProperty& property, QString& deviceId) override;
    bool destroyVirtualDevice(const QString& deviceId) override;
    QString getFormatedId(const QString& uniqueId) override;
    bool getCurrentFormat(const QString& deviceId, VIDEO_FORMAT& format, QSize& size,
                          KivGstFrameRate& frameRate) override;
    bool getCurrentFormat(unsigned long long guid, VIDEO_FORMAT& format, QSize& size,
                          KivGstFrameRate& frameRate);
    bool getDeviceId(unsigned long long guid, QString& deviceId);
    bool updateCurrentFormatResolution(unsigned long long guid, int index);
    bool updateCurrentFrameRate(unsigned long long guid, double frameRate);
    Assistant* getInternalManager() const { return mAssistant.get(); }

    // Conversions between the engine's formats and the bridge's format records.
    bool getConvertedVideoProperty(VIDEO_FORMAT format, const QSize& size,
                                   const KivGstFrameRate& frameRate, KivDeviceFormat& record);
    bool getConvertedVideoProperty(const VideoProperty& property, KivDeviceFormat** records,
                                   unsigned int& count);
    bool getVideoProperty(KivDeviceFormat record, VIDEO_FORMAT& format, QSize& size,
                          KivGstFrameRate& frameRate);
    bool getFormatResolution(int index, VIDEO_FORMAT& format, QSize& size);
    bool getFrameRate(double framesPerSecond, KivGstFrameRate& frameRate);

    // The routines of the camera interface that reach the manager.
    int32_t connect(int processId, unsigned int* clientPort);
    int32_t disconnect(unsigned int clientPort);
    int32_t setPropertyState(unsigned int client, unsigned long long guid, bool sendChange,
                             const CMIO::PropertyAddress& address, unsigned char* qualifier,
                             unsigned int qualifierSize, unsigned char* data,
                             unsigned int dataSize);
    int32_t startStream(unsigned int client, unsigned long long guid, unsigned int messagePort,
                        unsigned int a, unsigned int b);
    int32_t stopStream(unsigned int client, unsigned long long guid, unsigned int a,
                       unsigned int b);

private:
    static int serverThreadCb(void* manager);
    static int watchThreadCb(void* manager);
    void watchClients();
    void dropVanishedClient(unsigned int client);
    void onFormatPropertyChanged(unsigned long long guid, const unsigned char* data,
                                 unsigned int size);
    void onFrameRatePropertyChanged(unsigned long long guid, const unsigned char* data,
                                    unsigned int size);
    void countStream(const QString& deviceId, int change);

    std::atomic<bool> mRunning{false};
    KivThread* mServerThread = nullptr;
    std::unique_ptr<KivCamEngineTransport> mTransport;
    std::unique_ptr<Assistant> mAssistant;
    QRecursiveMutex mFormatLock;
    QMap<unsigned long long, KivDeviceFormat> mCurrentFormats;
    KivThread* mWatchThread = nullptr;
    QRecursiveMutex mClientLock;
    QMap<QString, int> mStreamCounts;
};

} // namespace ZuririVEV::CamEngine
