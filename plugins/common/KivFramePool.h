#pragma once

#include <gst/gst.h>

// The buffer pool and frame list of the device source elements.

// A plain pool of buffers of one size, at least minBuffers made up front and no maximum, already
// active; null when it cannot be configured or activated.
inline GstBufferPool* kiv_frame_pool_new(GstCaps* caps, gsize size, guint minBuffers)
{
    GstBufferPool* pool = gst_buffer_pool_new();
    GstStructure* config = gst_buffer_pool_get_config(pool);
    gst_buffer_pool_config_set_params(config, caps, guint(size), minBuffers, 0);
    if (!gst_buffer_pool_set_config(pool, config) || !gst_buffer_pool_set_active(pool, TRUE)) {
        gst_object_unref(pool);
        return nullptr;
    }
    return pool;
}

// Deactivates and releases the pool, if any.
inline void kiv_frame_pool_release(GstBufferPool* pool)
{
    if (!pool)
        return;
    gst_buffer_pool_set_active(pool, FALSE);
    gst_object_unref(pool);
}

// Takes the frame list out from under its lock and releases it with the frames it holds.
inline void kiv_frame_list_release(GMutex* lock, GQueue** list)
{
    g_mutex_lock(lock);
    GQueue* frames = *list;
    *list = nullptr;
    g_mutex_unlock(lock);
    if (frames)
        g_queue_free_full(frames, reinterpret_cast<GDestroyNotify>(gst_buffer_unref));
}
