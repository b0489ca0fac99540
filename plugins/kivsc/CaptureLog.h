#pragma once

#include <gst/gst.h>

// The capture library logs into a debug category of the element's plug-in, made on first use.
GstDebugCategory* kivScCaptureCategory();

#define KIVSC_LOG_ERROR(...) GST_CAT_ERROR(kivScCaptureCategory(), __VA_ARGS__)
#define KIVSC_LOG_WARNING(...) GST_CAT_WARNING(kivScCaptureCategory(), __VA_ARGS__)
#define KIVSC_LOG_DEBUG(...) GST_CAT_DEBUG(kivScCaptureCategory(), __VA_ARGS__)
