#pragma once

#include <glib-object.h>

// The RTMP publisher the engine names "kivrtmpsink", on rtmp2sink: adds the read-only
// "stream-status" (0 while publishing, an error code after a failure) and "sent-bitrates"
// (kbit/s sent since the previous read).
namespace KivRtmpSink {
// A failure to connect or publish.
constexpr int kStatusConnectFailed = int(0xA00B0001);
// The connection broke while publishing.
constexpr int kStatusConnectionLost = int(0xA00B0004);

void classInit(gpointer klass, gpointer data);
}
