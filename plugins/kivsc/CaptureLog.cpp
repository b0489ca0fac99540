/*
 * Registers the debug category exactly once, even when several threads log for the first time
 * together.
 */
#include "CaptureLog.h"

#include <mutex>

GstDebugCategory* kivScCaptureCategory()
{
    static GstDebugCategory* category = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        GST_DEBUG_CATEGORY_INIT(category, "kivsccapture", 0, "Kivora screen capture library");
    });
    return category;
}
