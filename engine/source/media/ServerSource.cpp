/*
 * Listens on a port for an SRT caller and demultiplexes the transport stream it sends.
 * onCreateGraph builds a pipeline of srtserversrc and tsdemux and plays it; the demuxer's pads go
 * to the base class, which turns them into tracks. Callers coming and going are reported through
 * clientStatus. Port, latency and access settings are read while the pipeline is built, so a
 * change takes effect with the next build.
 */
#include "source/media/ServerSource.h"

#include "core/handles/KivGstListenerAccess.h"

#include "core/logging/KivGstLog.h"
#include "core/system/KivFirstStartPlugins.h"
#include "core/param/KivGstMediaInfo.h"


#include <utility>

#define KIV_LOG_MODULE "ServerSource"

namespace ZuririVEV::Source2 {

ServerSource::ServerSource(SERVER_SOURCE_TYPE type, int id, int port, addTrackCallback callback,
                           void* userData, const QString& monitorDevice, int sampleRate, int channels)
    : MediaSource(id, SOURCE_TYPE_SERVER, false, true, callback, userData, monitorDevice, sampleRate, channels)
    , mServerType(type)
    , mPort(port)
{
}

ServerSource::~ServerSource()
{
    // Called here, while this class's part still exists: in the base destructor the virtual call
    // would no longer reach the override that disconnects the caller handlers, and those use this
    // object.
    destroyMediaPipeline();
}

bool ServerSource::setLatency(int ms)
{
    mLatency = ms;
    return true;
}

bool ServerSource::onCreateGraph(GstElement**)
{
    if (!createServerPipeline())
        return false;
    // If playing fails, the built pipeline stays in mMediaPipeline until the next build or the
    // destructor takes it down.
    if (!playMediaPipeline(mMediaPipeline.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set media pipeline to playing");
        return false;
    }
    return true;
}

bool ServerSource::createServerPipeline()
{
    // The old pipeline must be gone before the new one starts, since both would listen on the same
    // port.
    if (mMediaPipeline)
        destroyMediaPipeline();
    // Any type but SRT fails here without building anything. The media info is created only once a
    // pipeline stands.
    if (mServerType != SERVER_SOURCE_TYPE_SRT || !createSrtPipeline()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create media pipeline");
        return false;
    }
    mMediaInfo = std::make_unique<KivGstMediaInfo>();
    return true;
}

bool ServerSource::createSrtPipeline()
{
    // The element would keep its own default port for a locator it refuses.
    if (mPort < 1 || mPort > 65535) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid port %d", mPort);
        return false;
    }
    // Neither element is among a first start's plug-ins: a source restored before the registry is whole waits for it.
    GstElement* server = KivFirstStartPlugins::makeElement("srtserversrc", nullptr);
    if (!server) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create srtserversrc");
        return false;
    }
    // Until the elements are added to the pipeline nothing else owns them, so each early return
    // has to unreference what was made so far.
    if (!applyAccess(server, KivGstListenerSettings::srtAccess())) {
        gst_object_unref(server);
        return false;
    }
    g_object_set(server, "latency", mLatency, nullptr);
    GstElement* demux = KivFirstStartPlugins::makeElement("tsdemux", nullptr);
    if (!demux) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tsdemux");
        gst_object_unref(server);
        return false;
    }
    // The demuxer has no src pads until it has read the stream's tables, so only server and
    // demuxer can be linked now; the tracks follow from these two signals.
    g_signal_connect(demux, "pad-added", G_CALLBACK(MediaSource::newPadCb), this);
    g_signal_connect(demux, "no-more-pads", G_CALLBACK(MediaSource::noMorePadCb), this);
    // A new pipeline has a floating reference; sinking it gives the handle a reference of its own
    // to drop.
    mMediaPipeline.reset(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
    gst_bin_add_many(GST_BIN(mMediaPipeline.get()), server, demux, nullptr);
    if (!gst_element_link(server, demux)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link elements");
        // From here on the pipeline owns both elements, so destroying it frees them too. The
        // caller handlers are not connected yet and are skipped.
        destroyMediaPipeline();
        return false;
    }
    // Borrowed from the pipeline, and kept only so that the handlers can be disconnected.
    mServerElement = server;
    mCallerAddedId = g_signal_connect(server, "caller-added", G_CALLBACK(callerAddCb), this);
    mCallerRemovedId = g_signal_connect(server, "caller-removed", G_CALLBACK(callerRemoveCb), this);
    return true;
}

// The listener's address and, when set, the passphrase every caller must bring: SRT refuses a
// caller without it during the handshake.
bool ServerSource::applyAccess(GstElement* server, const KivGstListenerAccess& access)
{
    const bool everyAddress = access.bindAddress.isEmpty() ||
                              access.bindAddress == QLatin1String("0.0.0.0");
    // An IPv6 address stands in brackets in a locator, else its colons read as the port's.
    const QString host = access.bindAddress.contains(QLatin1Char(':'))
                             ? QStringLiteral("[%1]").arg(access.bindAddress)
                             : access.bindAddress;
    // With a host in the locator the element would call out unless told to listen.
    const QByteArray uri = (everyAddress ? QStringLiteral("srt://:%1").arg(mPort)
                                         : QStringLiteral("srt://%1:%2?mode=listener").arg(host).arg(mPort))
                               .toUtf8();
    g_object_set(server, "uri", uri.constData(), nullptr);
    if (access.isOpen()) {
        KIVLOG(LOG_LEVEL_ERROR, "SRT listener refuses to listen on %s:%d without a passphrase",
               qUtf8Printable(access.bindAddress), mPort);
        return false;
    }
    if (!access.hasPassphrase())
        return true;
    // The length is counted in UTF-8 bytes, not letters: nine letters of which one is é make 10
    // bytes and pass.
    const qsizetype length = access.passphrase.toUtf8().size();
    if (length < 10 || length > 79) {
        KIVLOG(LOG_LEVEL_ERROR, "SRT passphrase must have 10 to 79 characters");
        return false;
    }
    g_object_set(server, "passphrase", access.passphrase.toUtf8().constData(), nullptr);
    // The property is an enumeration, so the value is passed as text for GStreamer to convert.
    gst_util_set_object_arg(G_OBJECT(server), "pbkeylen", "16");
    return true;
}

void ServerSource::destroyMediaPipeline()
{
    // The handlers go first, because the server element is borrowed and may vanish with the
    // pipeline.
    disconnectCallerHandlers();
    MediaSource::destroyMediaPipeline();
}

void ServerSource::disconnectCallerHandlers()
{
    if (mServerElement) {
        // Each id is zeroed as it is disconnected and the element pointer is cleared afterwards,
        // so repeated calls, as from a rebuild and then the destructor, do nothing more.
        for (gulong* handler : {&mCallerAddedId, &mCallerRemovedId}) {
            if (*handler)
                g_signal_handler_disconnect(mServerElement, std::exchange(*handler, 0));
        }
    }
    mServerElement = nullptr;
}

// Runs on whatever thread the element emits from, so a receiver living in another thread needs a
// queued connection, which Qt picks by default.
void ServerSource::callerAddCb(GstElement*, int, GSocketAddress*, gpointer data)
{
    auto* self = static_cast<ServerSource*>(data);
    Q_EMIT self->clientStatus(self->mId, SERVER_SOURCE_CLIENT_CONNECTED);
}

void ServerSource::callerRemoveCb(GstElement*, int, GSocketAddress*, gpointer data)
{
    auto* self = static_cast<ServerSource*>(data);
    Q_EMIT self->clientStatus(self->mId, SERVER_SOURCE_CLIENT_REMOVED);
}

} // namespace ZuririVEV::Source2
