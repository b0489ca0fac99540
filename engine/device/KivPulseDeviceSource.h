#pragma once

#include "core/handles/KivStopFlag.h"
#include "device/KivDeviceSource.h"

#include <QMutex>
#include <QSet>

#include <thread>

struct pa_context;
struct pa_threaded_mainloop;
struct pa_sink_info;
struct pa_source_info;

// PulseAudio's sources and sinks; a subscription to the server reports those that come and go.
// Once started it follows the server too: a server that goes takes its devices with it, and one
// that answers later (started after the program, or restarted) brings its devices.
class KivPulseDeviceSource : public KivDeviceSource {
public:
    KivPulseDeviceSource();
    ~KivPulseDeviceSource() override;
    QList<GstDevice*> probe() override;
    bool start(Added added, Removed removed) override;
    void stop() override;

    static GstDevice* deviceOf(const pa_sink_info* info);
    static GstDevice* deviceOf(const pa_source_info* info);

private:
    bool connect(bool tellFailure = true);
    void disconnect();
    bool isConnected();
    QList<GstDevice*> listDevices();
    void subscribeAndReport();
    void forgetReported();
    void onEvent(unsigned int type, unsigned int index);
    void reportAdded(GstDevice* device);
    void watchServer();

    pa_threaded_mainloop* mLoop = nullptr;
    pa_context* mContext = nullptr;
    QMutex mMutex;
    Added mAdded;
    Removed mRemoved;
    QSet<QString> mReported; // the keys of the devices reported and not yet removed; mMutex
    KivStopFlag mWatchStop{true};
    // A plain thread: it logs nothing of its own, so that one still starting or waiting when the
    // program exits never reaches the logger or Qt's state while the exit takes them down.
    std::thread mWatch;
};
