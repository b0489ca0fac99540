#pragma once

#include "UvcLibraryBridge.h"

#include <gst/base/gstpushsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>

G_BEGIN_DECLS

#define GST_TYPE_KIV_UVC_SRC (gst_kiv_uvc_src_get_type())
#define GST_KIV_UVC_SRC(obj) (G_TYPE_CHECK_INSTANCE_CAST((obj), GST_TYPE_KIV_UVC_SRC, GstKivUvcSrc))

typedef struct _GstKivUvcSrc GstKivUvcSrc;
typedef struct _GstKivUvcSrcClass GstKivUvcSrcClass;

// A live source of one USB Video Class device opened through libuvc, chosen by vendor id,
// product id, serial number and USB location id; its open handle is lent to the owner.
struct _GstKivUvcSrc {
    GstPushSrc parent;

    gint vid;
    gint pid;
    gchar* sn;
    guint location_id;
    guint max_frame_buffer_size;

    // The queue lock guards the frame queue, the running flag and the pool pointer.
    GMutex queue_lock;
    GCond queue_cond;
    GQueue* frame_queue;
    gint running;
    GstBufferPool* pool;

    // Held while the libuvc objects are opened, probed or closed.
    GMutex device_lock;

    // Touched by the library's callback thread alone while the device streams.
    GstBuffer* current_frame;
    GstMapInfo current_map;
    gsize bytes_written;
    gboolean frame_damaged;
    guint64 frames_delivered;
    guint64 frames_dropped;

    gsize frame_capacity;
    gint width;
    gint height;
    gint rate_numerator;
    gint rate_denominator;
    guint64 frame_duration;
    gint format_code;
    const KivUvcFormat* format;
    // The raw layout of the caps, GST_VIDEO_FORMAT_UNKNOWN for compressed caps.
    GstVideoFormat raw_format;
    gboolean timestamp_mode;
    guint64 pacing_start;

    uvc_context_t* context;
    uvc_device_t* device;
    uvc_device_handle_t* device_handle;
    uvc_stream_ctrl_t stream_ctrl;
    uvc_stream_handle_t* stream_handle;
    KivUvcFrameBridge bridge;
};

struct _GstKivUvcSrcClass {
    GstPushSrcClass parent_class;
};

GST_PLUGIN_EXPORT GType gst_kiv_uvc_src_get_type(void);

G_END_DECLS
