#pragma once

#include <gst/base/gstbasesink.h>
#include <gst/gst.h>

G_BEGIN_DECLS

#define GST_TYPE_KIV_VIRTUAL_VIDEO_SINK (gst_kiv_virtual_video_sink_get_type())
#define GST_KIV_VIRTUAL_VIDEO_SINK(obj)                                                            \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), GST_TYPE_KIV_VIRTUAL_VIDEO_SINK, GstKivVirtualVideoSink))

typedef struct _GstKivVirtualVideoSink GstKivVirtualVideoSink;
typedef struct _GstKivVirtualVideoSinkClass GstKivVirtualVideoSinkClass;

// Hands raw frames to one virtual camera device: render only queues a reference, a sender
// thread of its own pushes each frame through the camera bridge's assistant.
struct _GstKivVirtualVideoSink {
    GstBaseSink parent;

    // Guarded by queue_lock.
    guint max_frame_queue_size;
    gboolean running;
    GQueue* frame_queue;
    GMutex queue_lock;
    GCond queue_cond;

    GThread* sender_thread;
    // Not owned: the camera engine keeps it alive while the element runs.
    gpointer assistant;
    guint64 device_guid;
};

struct _GstKivVirtualVideoSinkClass {
    GstBaseSinkClass parent_class;
};

GType gst_kiv_virtual_video_sink_get_type(void);

G_END_DECLS
