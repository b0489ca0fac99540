#pragma once

#include <gst/gst.h>

#include <memory>

// Owning handles for GStreamer and GLib references: each reference is dropped exactly once, by
// the handle's destructor, on every return path. Unlike g_autoptr they can be members, be
// returned and live in containers.
namespace KivGst {

inline void unref(GstObject* p) { gst_object_unref(p); }
inline void unref(GstElement* p) { gst_object_unref(p); }
inline void unref(GstBin* p) { gst_object_unref(p); }
inline void unref(GstPipeline* p) { gst_object_unref(p); }
inline void unref(GstPad* p) { gst_object_unref(p); }
inline void unref(GstBus* p) { gst_object_unref(p); }
inline void unref(GstClock* p) { gst_object_unref(p); }
inline void unref(GstElementFactory* p) { gst_object_unref(p); }
inline void unref(GstPluginFeature* p) { gst_object_unref(p); }
inline void unref(GstPlugin* p) { gst_object_unref(p); }
inline void unref(GstDeviceMonitor* p) { gst_object_unref(p); }
inline void unref(GstCaps* p) { gst_caps_unref(p); }
inline void unref(GstSample* p) { gst_sample_unref(p); }
inline void unref(GstBuffer* p) { gst_buffer_unref(p); }
inline void unref(GstBufferPool* p) { gst_object_unref(p); }
inline void unref(GstMemory* p) { gst_memory_unref(p); }
inline void unref(GstMessage* p) { gst_message_unref(p); }
inline void unref(GstEvent* p) { gst_event_unref(p); }
inline void unref(GstQuery* p) { gst_query_unref(p); }
inline void unref(GstTagList* p) { gst_tag_list_unref(p); }
inline void unref(GstStructure* p) { gst_structure_free(p); }
inline void unref(GstIterator* p) { gst_iterator_free(p); }
inline void unref(GError* p) { g_error_free(p); }
inline void unref(GObject* p) { g_object_unref(p); }
inline void unref(GMainLoop* p) { g_main_loop_unref(p); }
inline void unref(GMainContext* p) { g_main_context_unref(p); }
inline void unref(GSource* p) { g_source_unref(p); }
inline void unref(gchar* p) { g_free(p); }

inline GstObject* addRef(GstObject* p) { return static_cast<GstObject*>(gst_object_ref(p)); }
inline GstElement* addRef(GstElement* p) { return static_cast<GstElement*>(gst_object_ref(p)); }
inline GstPad* addRef(GstPad* p) { return static_cast<GstPad*>(gst_object_ref(p)); }
inline GstBus* addRef(GstBus* p) { return static_cast<GstBus*>(gst_object_ref(p)); }
inline GstCaps* addRef(GstCaps* p) { return gst_caps_ref(p); }
inline GstSample* addRef(GstSample* p) { return gst_sample_ref(p); }
inline GstBuffer* addRef(GstBuffer* p) { return gst_buffer_ref(p); }

struct Unref {
    template <typename T>
    void operator()(T* p) const
    {
        if (p)
            unref(p);
    }
};

// Owns one full reference (or one allocation, for structures, strings and errors).
template <typename T>
using Handle = std::unique_ptr<T, Unref>;

// Takes over a reference the caller already owns (a "transfer full" return).
template <typename T>
Handle<T> adopt(T* p)
{
    return Handle<T>(p);
}

// Adds a reference of its own to a borrowed pointer ("transfer none").
template <typename T>
Handle<T> share(T* p)
{
    return Handle<T>(p ? addRef(p) : nullptr);
}

// Fills a handle through a C out-parameter: `gst_message_parse_error(m, Out(error), ...)`.
template <typename T>
class Out {
public:
    explicit Out(Handle<T>& handle) : mHandle(handle) {}
    ~Out() { mHandle.reset(mRaw); }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;
    operator T**() { return &mRaw; }

private:
    Handle<T>& mHandle;
    T* mRaw = nullptr;
};

} // namespace KivGst
