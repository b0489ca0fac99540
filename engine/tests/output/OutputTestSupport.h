#pragma once

#include <QProcess>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include <gst/gst.h>

// Small helpers of the output tests: ports on loopback and short pipelines.
namespace OutputTestSupport {

// A TCP or UDP port on 127.0.0.1 that nothing listens on at the moment of asking.
int freePort(bool udp = false);

// Runs a gst-launch description until end of stream or error; the message type that ended it,
// or GST_MESSAGE_UNKNOWN on time-out.
GstMessageType runPipeline(const QString& description, int timeoutMs = 10000);

// Pumps the engine's main loop's messages and Qt's events until the condition holds.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// Kills each child with SIGKILL once it has run for the time after writing the word to its
// standard output; false when not all said it and ended within the bound.
bool killEachAfterItSays(std::vector<std::unique_ptr<QProcess>>& children, const QByteArray& word, int afterMs,
                         int timeoutMs);

} // namespace OutputTestSupport
