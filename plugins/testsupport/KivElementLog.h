/*
 * Registers a GStreamer log function for its lifetime and stores the matching messages, which
 * contains() then searches by substring. Logging may happen on streaming threads while a test
 * reads, so a mutex guards the lines.
 */
#pragma once

#include <gst/gst.h>

#include <mutex>
#include <string>
#include <vector>

// The lines one debug category logs at ERROR or WARNING level while the object lives.
class KivElementLog {
public:
    explicit KivElementLog(const char* category) : mCategory(category)
    {
        // The threshold is process-wide and is not put back when the object goes.
        gst_debug_set_threshold_for_name(category, GST_LEVEL_WARNING);
        gst_debug_add_log_function(&KivElementLog::onLog, this, nullptr);
    }
    // Removal goes by the data pointer, so other instances stay registered.
    ~KivElementLog() { gst_debug_remove_log_function_by_data(this); }
    KivElementLog(const KivElementLog&) = delete;
    KivElementLog& operator=(const KivElementLog&) = delete;

    bool contains(const std::string& text) const
    {
        std::lock_guard<std::mutex> guard(mLock);
        for (const std::string& line : mLines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

private:
    static void onLog(GstDebugCategory* category, GstDebugLevel level, const gchar*, const gchar*,
                      gint, GObject*, GstDebugMessage* message, gpointer data)
    {
        auto* self = static_cast<KivElementLog*>(data);
        // More severe levels have lower numbers: ERROR is 1 and WARNING 2, so anything above 2 is
        // dropped.
        if (level > GST_LEVEL_WARNING || self->mCategory != gst_debug_category_get_name(category))
            return;
        std::lock_guard<std::mutex> guard(self->mLock);
        self->mLines.emplace_back(gst_debug_message_get(message));
    }

    std::string mCategory;
    mutable std::mutex mLock;
    std::vector<std::string> mLines;
};
