/*
 * Holds one PulseAudio connection and compares the default sink's name after each server change,
 * emitting the signal only when the name differs. start() asks for the current name and then
 * subscribes; each notice leads to a query whose answer comes back through onServerInfo to
 * onDefaultSink. The callbacks carry a bare pointer to the monitor, so the connection has to end
 * before the monitor does.
 */
#include "source/audio/MacSystemAudioOutputMonitor.h"

#include "core/logging/KivGstLog.h"
#include "device/audio/PulseAudioConnection.h"

#define KIV_LOG_MODULE "MacSystemAudioOutputMonitor"

namespace ZuririVEV::System {

MacSystemAudioOutputMonitor::MacSystemAudioOutputMonitor(QObject* parent)
    : SystemAudioOutputMonitor(parent)
{
}

MacSystemAudioOutputMonitor::~MacSystemAudioOutputMonitor()
{
    // mDefaultSink is declared after mConnection, so without this it would be destroyed first,
    // while callbacks could still use it.
    stop();
}

bool MacSystemAudioOutputMonitor::start()
{
    if (mConnection)
        return true;
    int error = 0;
    std::unique_ptr<PulseAudioConnection> connection = PulseAudioConnection::open(&error);
    if (!connection) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add audio property listener: %d", error);
        return false;
    }
    connection->serverInfo([this](const pa_server_info& info) {
        mDefaultSink = QByteArray(info.default_sink_name ? info.default_sink_name : "");
    });
    const bool subscribed = connection->subscribe(
        PA_SUBSCRIPTION_MASK_SERVER,
        [this](pa_context* context, pa_subscription_event_type_t, uint32_t) {
            // Any server change may be a new default sink; ask and compare.
            if (pa_operation* operation = pa_context_get_server_info(context, onServerInfo, this))
                pa_operation_unref(operation);
        });
    if (!subscribed) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add audio property listener: %d",
               connection->lastError());
        return false;
    }
    // Kept only once subscribed: a failed start leaves mConnection null, so start() can be tried
    // again.
    mConnection = std::move(connection);
    return true;
}

void MacSystemAudioOutputMonitor::stop()
{
    // Destroying the connection stops its loop thread: no callback runs after this.
    mConnection.reset();
}

void MacSystemAudioOutputMonitor::onServerInfo(pa_context*, const pa_server_info* info, void* data)
{
    if (info)
        static_cast<MacSystemAudioOutputMonitor*>(data)->onDefaultSink(info->default_sink_name);
}

void MacSystemAudioOutputMonitor::onDefaultSink(const char* defaultSink)
{
    const QByteArray sink(defaultSink ? defaultSink : "");
    // A change from "a" to "b" emits once; a later notice that finds "b" again ends here.
    if (sink == mDefaultSink)
        return;
    mDefaultSink = sink;
    Q_EMIT systemAudioChanged();
}

} // namespace ZuririVEV::System
