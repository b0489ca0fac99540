/*
 * Publishes live streams over RTSP by mounting launch lines that read RTP from shared-memory
 * sockets and payload it afresh for clients. startServer() comes first: it creates the server,
 * applies the access settings and attaches it to the main loop, and addStream() fails while there
 * is no server. addStream() turns a launch line into a media factory under a path, which
 * removeStream() or the destructor takes down. mMounts mirrors the server's mount points, and
 * mAuthenticated, settled at the start, decides whether new factories get the viewer role.
 */
#include "output/rtsp/KivGstRtspServer.h"

#include "core/handles/KivGstListenerAccess.h"
#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "RtspServer"

namespace {

constexpr char kViewerRole[] = "viewer";

// The socket path as one quoted launch value: a folder with a space or '!' stays one path.
QString quoted(const QString& path)
{
    QString escaped = path;
    // Backslashes go first: a"b becomes a\"b. In the other order the backslash added before the
    // quote would itself be doubled, and the quote would end the value early.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The sender's RTP times, not the arrival times at the relay, stamp what the server sends; the
// source is live, so that no frame is taken and stamped before the stream plays.
bool videoPart(MEDIA_CODEC codec, const QString& socketPath, QString& part)
{
    const char* names = nullptr;
    if (codec == MEDIA_CODEC_H265)
        names = "rtph265depay ! h265parse ! rtph265pay";
    else if (codec == MEDIA_CODEC_H264)
        names = "rtph264depay ! h264parse ! rtph264pay";
    if (!names) {
        KIVLOG(LOG_LEVEL_ERROR, "video codec not supported [codec: %d]", codec);
        return false;
    }
    // The RTSP server finds payloaders by the names pay0, pay1 and so on, so video takes pay0.
    // Payload type 96 is in the dynamic range and must differ from the audio's.
    part = QStringLiteral("shmsrc socket-path=%1 do-timestamp=true is-live=true ! "
                          "application/x-rtp,clock-rate=90000 ! rtpjitterbuffer mode=none ! %2 name=pay%3 pt=96")
               .arg(quoted(socketPath), QLatin1String(names))
               .arg(0);
    return true;
}

// The audio arrives as the encoder made it; its caps come from the launch line when known at
// mount time, else in band within a second.
bool audioPart(MEDIA_CODEC codec, int clockRate, const QString& config, const QString& socketPath,
               int payloader, QString& part)
{
    // Mu-law has the static payload type 0, while AAC takes the dynamic 97. Each text has its own
    // %1 for the payloader number, filled apart from the numbered places of the source part.
    const char* names = codec == MEDIA_CODEC_MULAW ? "rtppcmupay name=pay%1 pt=0"
                      : codec == MEDIA_CODEC_AAC   ? "aacparse ! rtpmp4apay name=pay%1 pt=97"
                                                   : nullptr;
    if (!names) {
        KIVLOG(LOG_LEVEL_ERROR, "audio codec not supported [codec: %d]", codec);
        return false;
    }
    // With an empty config and a clockRate of 0 the caps simply end at clock-rate=90000.
    const QString caps = config.isEmpty() ? QString() : QStringLiteral(",caps=(string)\"%1\"").arg(config);
    part = QStringLiteral("shmsrc socket-path=%1 do-timestamp=true is-live=true ! "
                          "application/x-rtp,media=application,encoding-name=X-GST,clock-rate=%2%3 ! "
                          "rtpjitterbuffer mode=none ! rtpgstdepay ! ")
               .arg(quoted(socketPath))
               .arg(clockRate > 0 ? clockRate : 90000)
               .arg(caps)
           + QString::fromLatin1(names).arg(payloader);
    return true;
}

} // namespace

KivGstRtspServer::KivGstRtspServer(int id, int port) : mId(id), mPort(port) {}

KivGstRtspServer::~KivGstRtspServer()
{
    if (!mServer)
        return;
    // The getter returns a new reference, which g_autoptr drops. Paths are unmounted and the main
    // loop source removed before the server's own reference goes.
    g_autoptr(GstRTSPMountPoints) mounts = gst_rtsp_server_get_mount_points(mServer);
    for (auto it = mMounts.cbegin(); it != mMounts.cend(); ++it)
        gst_rtsp_mount_points_remove_factory(mounts, it.key().toUtf8().constData());
    if (mAttached)
        g_source_remove(mSourceId);
    g_object_unref(mServer);
}

// Basic authentication for every mount when the settings name a user; without a default token,
// a request without credentials is answered 401. False for an address open to anybody.
bool KivGstRtspServer::applyAccess(const KivGstListenerAccess& access)
{
    // A user with an empty password lets in anybody who guesses the name.
    if (access.isOpen() || (access.hasCredentials() && access.password.isEmpty())) {
        KIVLOG(LOG_LEVEL_ERROR, "RTSP server refuses to listen on %s:%d without a user and password",
               qUtf8Printable(access.bindAddress), mPort);
        return false;
    }
    gst_rtsp_server_set_address(mServer, access.bindAddress.toUtf8().constData());
    // addStream() reads this flag later, so access has to be applied before any mount.
    mAuthenticated = access.hasCredentials();
    if (!mAuthenticated)
        return true;
    // The auth object keeps its own reference to the token and the server its own to the auth
    // object, so the local ones may be dropped on return.
    g_autoptr(GstRTSPAuth) auth = gst_rtsp_auth_new();
    g_autoptr(GstRTSPToken) token = gst_rtsp_token_new(GST_RTSP_TOKEN_MEDIA_FACTORY_ROLE, G_TYPE_STRING,
                                                       kViewerRole, nullptr);
    g_autofree gchar* basic = gst_rtsp_auth_make_basic(access.user.toUtf8().constData(),
                                                       access.password.toUtf8().constData());
    gst_rtsp_auth_add_basic(auth, basic, token);
    gst_rtsp_server_set_auth(mServer, auth);
    return true;
}

bool KivGstRtspServer::startServer()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    mServer = gst_rtsp_server_new();
    // The address and the port must be set before the attach, which opens the listening socket
    // with them. A refusal clears mServer, so later addStream() calls fail too.
    if (!applyAccess(KivGstListenerSettings::rtspAccess())) {
        g_clear_object(&mServer);
        return false;
    }
    gst_rtsp_server_set_service(mServer, QByteArray::number(mPort).constData());
    // A null context means GLib's default one. A source id of 0 reports failure, and the
    // destructor then has no source to remove.
    mSourceId = gst_rtsp_server_attach(mServer, nullptr);
    mAttached = mSourceId != 0;
    if (!mAttached)
        KIVLOG(LOG_LEVEL_ERROR, "failed to attach RTSP server to port %d", mPort);
    return mAttached;
}

bool KivGstRtspServer::buildLaunchLine(bool hasVideo, MEDIA_CODEC videoCodec,
                                       const QString& videoSocketPath, bool hasAudio,
                                       MEDIA_CODEC audioCodec, int audioClockRate,
                                       const QString& audioConfig, const QString& audioSocketPath,
                                       QString& launchLine)
{
    QString video;
    QString audio;
    // launchLine is written only at the end, so a refused codec leaves the caller's string
    // untouched.
    if (hasVideo && !videoPart(videoCodec, videoSocketPath, video))
        return false;
    // Payloader numbers must start at 0 without a gap: audio is pay1 beside video but pay0 on its
    // own.
    if (hasAudio && !audioPart(audioCodec, audioClockRate, audioConfig, audioSocketPath,
                               hasVideo ? 1 : 0, audio))
        return false;
    launchLine = QStringLiteral(" ( %1 )").arg(video + QLatin1Char(' ') + audio);
    return true;
}

bool KivGstRtspServer::addStream(const QString& path, bool hasVideo, MEDIA_CODEC videoCodec,
                                 const QString& videoSocketPath, bool hasAudio,
                                 MEDIA_CODEC audioCodec, int audioClockRate,
                                 const QString& audioConfig, const QString& audioSocketPath)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    QString launchLine;
    if (!mServer || !buildLaunchLine(hasVideo, videoCodec, videoSocketPath, hasAudio, audioCodec,
                                     audioClockRate, audioConfig, audioSocketPath, launchLine))
        return false;
    GstRTSPMediaFactory* factory = gst_rtsp_media_factory_new();
    gst_rtsp_media_factory_set_launch(factory, launchLine.toUtf8().constData());
    // Once the server has an auth object, a factory without permissions for the viewer role would
    // turn away even a user who logged in correctly.
    if (mAuthenticated)
        gst_rtsp_media_factory_add_role(factory, kViewerRole,
                                        GST_RTSP_PERM_MEDIA_FACTORY_ACCESS, G_TYPE_BOOLEAN, TRUE,
                                        GST_RTSP_PERM_MEDIA_FACTORY_CONSTRUCT, G_TYPE_BOOLEAN, TRUE,
                                        nullptr);
    g_autoptr(GstRTSPMountPoints) mounts = gst_rtsp_server_get_mount_points(mServer);
    // The mount points take the factory's reference.
    gst_rtsp_mount_points_add_factory(mounts, path.toUtf8().constData(), factory);
    // This pointer owns nothing; it stays valid as long as the mount points hold the factory.
    // Mounting a path again replaces the entry in both places.
    mMounts.insert(path, factory);
    KIVLOG(LOG_LEVEL_DEBUG, "mounted %s: %s", qUtf8Printable(path), qUtf8Printable(launchLine));
    return true;
}

void KivGstRtspServer::removeStream(const QString& path)
{
    // An unknown path is ignored, so a sink may call this even when its stream was never mounted.
    auto it = mMounts.find(path);
    if (it == mMounts.end() || !mServer)
        return;
    // This has to come before the removal, which may drop the last reference to the factory. It
    // makes media shut down by sending EOS through the pipeline first.
    gst_rtsp_media_factory_set_eos_shutdown(it.value(), TRUE);
    g_autoptr(GstRTSPMountPoints) mounts = gst_rtsp_server_get_mount_points(mServer);
    gst_rtsp_mount_points_remove_factory(mounts, path.toUtf8().constData());
    mMounts.erase(it);
}
