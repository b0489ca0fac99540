#pragma once

#include <glib-object.h>

// The HTTP push sink the engine names "kivcurlhttpsink", on curlhttpsink: adds the signal
// "error-notify", emitted when the transfer fails.
namespace KivCurlHttpSink {
void classInit(gpointer klass, gpointer data);
}
