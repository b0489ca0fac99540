#pragma once

#include "core/types/KivGstServerSourceType.h"
#include "source/media/MediaSource.h"

#include <gio/gio.h>

struct KivGstListenerAccess;

namespace ZuririVEV::Source2 {

// Listens on a local port for one SRT caller that sends an MPEG transport stream; the stream is
// demultiplexed and its tracks decoded and fed to the graph by the media source base. Reports
// when a caller connects and when it leaves.
class ServerSource : public MediaSource {
    Q_OBJECT
public:
    ServerSource(SERVER_SOURCE_TYPE type, int id, int port, addTrackCallback callback, void* userData,
                 const QString& monitorDevice, int sampleRate, int channels);
    ~ServerSource() override;

    // Taken at the next build.
    bool setLatency(int ms);
    int getLatency() const { return mLatency; }
    int getPort() const { return mPort; }
    // The build of onCreateGraph, without starting the media pipeline.
    bool createServerPipeline();
    void destroyMediaPipeline() override;
    GstElement* getServerElement() const { return mServerElement; }

Q_SIGNALS:
    void clientStatus(int id, SERVER_SOURCE_CLIENT_STATUS status);

protected:
    bool onCreateGraph(GstElement** out) override;

private:
    bool createSrtPipeline();
    bool applyAccess(GstElement* server, const KivGstListenerAccess& access);
    void disconnectCallerHandlers();
    static void callerAddCb(GstElement* element, int socket, GSocketAddress* address, gpointer data);
    static void callerRemoveCb(GstElement* element, int socket, GSocketAddress* address, gpointer data);

    SERVER_SOURCE_TYPE mServerType;
    int mPort;
    int mLatency = 125;
    GstElement* mServerElement = nullptr;
    gulong mCallerAddedId = 0;
    gulong mCallerRemovedId = 0;
};

} // namespace ZuririVEV::Source2
