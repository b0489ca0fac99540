/*
 * Records the desktop's sound by pointing the inherited capture element at the default sink's
 * monitor source, whose name is looked up whenever the graph is created.
 */
#include "source/audio/DesktopAudioCaptureSource.h"

#include "core/logging/KivGstLog.h"
#include "device/audio/PulseAudioConnection.h"

#define KIV_LOG_MODULE "DesktopAudioSource"

namespace {

// What the desktop plays: the monitor source of the default sink.
QByteArray defaultSinkMonitor()
{
    std::shared_ptr<PulseAudioConnection> connection = PulseAudioConnection::shared();
    QByteArray monitor;
    if (connection) {
        // PulseAudio names a sink's monitor after the sink: "speakers" gives "speakers.monitor".
        // Without a connection or a default sink the name stays empty.
        connection->serverInfo([&](const pa_server_info& info) {
            if (info.default_sink_name)
                monitor = QByteArray(info.default_sink_name) + ".monitor";
        });
    }
    return monitor;
}

} // namespace

DesktopAudioCaptureSource::DesktopAudioCaptureSource(int id, bool isMultipleOutput,
                                                     bool isDecodeSource)
    : AudioCaptureSource(id, isMultipleOutput, isDecodeSource)
{
}

bool DesktopAudioCaptureSource::onCreateGraph(GstElement** out)
{
    const QByteArray monitor = defaultSinkMonitor();
    // A missing sink is only logged; whether creation succeeds depends on the capture element
    // alone.
    if (monitor.isEmpty())
        KIVLOG(LOG_LEVEL_WARNING, "no default sink; recording the default source");
    if (!addCaptureElement(monitor, "failed to create pulsesrc element"))
        return false;
    *out = mSourceElement;
    return true;
}
