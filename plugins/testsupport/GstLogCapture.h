#pragma once

#include <gst/gst.h>

#include <mutex>
#include <string>

// Keeps every GStreamer log line of the process from the first call on, so that tests can
// look for a line or make sure that a secret never reached the log.
class GstLogCapture {
public:
    // Starts capturing at the given level for every category (and at every level for the
    // default one); later calls keep the first capture.
    static void start(GstDebugLevel level = GST_LEVEL_INFO)
    {
        static std::once_flag once;
        std::call_once(once, [level] {
            gst_debug_set_default_threshold(level);
            gst_debug_set_threshold_for_name("default", GST_LEVEL_MEMDUMP);
            gst_debug_add_log_function(keep, nullptr, nullptr);
            gst_debug_remove_log_function(gst_debug_log_default);
        });
    }

    static std::string text()
    {
        std::lock_guard<std::mutex> lock(mutex());
        return log();
    }

    static bool contains(const std::string& part) { return text().find(part) != std::string::npos; }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::string& log()
    {
        static std::string l;
        return l;
    }
    static void keep(GstDebugCategory*, GstDebugLevel, const gchar*, const gchar*, gint, GObject*,
                     GstDebugMessage* message, gpointer)
    {
        // Formatting may log again on this thread: it happens outside the lock.
        const std::string line = std::string(gst_debug_message_get(message)) + '\n';
        std::lock_guard<std::mutex> lock(mutex());
        log() += line;
    }
};
