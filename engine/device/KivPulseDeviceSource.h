#pragma once

#include "device/KivDeviceSource.h"

#include <QMutex>

struct pa_context;
struct pa_threaded_mainloop;
struct pa_sink_info;
struct pa_source_info;

// PulseAudio's sources and sinks; a subscription to the server reports those that come and go.
class KivPulseDeviceSource : public KivDeviceSource {
public:
    ~KivPulseDeviceSource() override;
    QList<GstDevice*> probe() override;
    bool start(Added added, Removed removed) override;
    void stop() override;

    static GstDevice* deviceOf(const pa_sink_info* info);
    static GstDevice* deviceOf(const pa_source_info* info);

private:
    bool connect();
    void disconnect();
    QList<GstDevice*> listDevices();
    void onEvent(unsigned int type, unsigned int index);

    pa_threaded_mainloop* mLoop = nullptr;
    pa_context* mContext = nullptr;
    QMutex mMutex;
    Added mAdded;
    Removed mRemoved;
};
