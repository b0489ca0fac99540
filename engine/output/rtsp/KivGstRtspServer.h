#pragma once

#include "core/types/KivGstTypes.h"

#include <QHash>
#include <QString>

#include <gst/rtsp-server/rtsp-server.h>

struct KivGstListenerAccess;

// One RTSP server on a service port, served by the engine's GLib main loop. Each mounted path
// plays what an RTSP sink writes into its shared-memory sockets.
class KivGstRtspServer {
public:
    KivGstRtspServer(int id, int port);
    ~KivGstRtspServer();
    KivGstRtspServer(const KivGstRtspServer&) = delete;
    KivGstRtspServer& operator=(const KivGstRtspServer&) = delete;

    int getId() const { return mId; }
    int getPort() const { return mPort; }
    int getStreamCount() const { return static_cast<int>(mMounts.size()); }

    // False when the server cannot attach to its port (for example when it is taken).
    bool startServer();
    bool addStream(const QString& path, bool hasVideo, MEDIA_CODEC videoCodec,
                   const QString& videoSocketPath, bool hasAudio, MEDIA_CODEC audioCodec,
                   int audioClockRate, const QString& audioConfig, const QString& audioSocketPath);
    void removeStream(const QString& path);
    bool isStreamPathExist(const QString& path) const { return mMounts.contains(path); }

    // The launch line of one mounted stream (exposed for its own tests).
    static bool buildLaunchLine(bool hasVideo, MEDIA_CODEC videoCodec, const QString& videoSocketPath,
                                bool hasAudio, MEDIA_CODEC audioCodec, int audioClockRate,
                                const QString& audioConfig, const QString& audioSocketPath,
                                QString& launchLine);

private:
    bool applyAccess(const KivGstListenerAccess& access);

    int mId;
    int mPort;
    GstRTSPServer* mServer = nullptr;
    QHash<QString, GstRTSPMediaFactory*> mMounts;
    guint mSourceId = 0;
    bool mAttached = false;
    bool mAuthenticated = false;
};
