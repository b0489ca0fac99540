#pragma once

#include <gst/base/gstpushsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>

G_BEGIN_DECLS

#define GST_TYPE_KIV_CMIO_SRC (gst_kiv_cmio_src_get_type())
#define GST_KIV_CMIO_SRC(obj) (G_TYPE_CHECK_INSTANCE_CAST((obj), GST_TYPE_KIV_CMIO_SRC, GstKivCmioSrc))

typedef struct _GstKivCmioSrc GstKivCmioSrc;
typedef struct _GstKivCmioSrcClass GstKivCmioSrcClass;
typedef struct _GstKivCmioSrcDevice GstKivCmioSrcDevice;

// A live source of one video capture device picked by its index, in the device mode that
// matches the negotiated caps exactly.
struct _GstKivCmioSrc {
    GstPushSrc parent;

    // Properties, under the object lock.
    guint device_index;
    guint max_frame_list_size;
    gboolean do_stats;
    gint fps;

    gint running;
    // The device record: unique id, the open node and its modes.
    GstKivCmioSrcDevice* device;
    GstBufferPool* pool;

    // The queue lock guards the frame queue; create waits on the condition.
    GMutex queue_lock;
    GCond queue_cond;
    GQueue* frame_queue;
    // Set by the device's thread when the device stopped answering.
    gboolean device_lost;

    // From the caps; the device's thread reads them while it streams.
    GstVideoInfo info;
    gint rate_numerator;
    gint rate_denominator;

    guint64 frame_count;
    GstClockTime window_start;
};

struct _GstKivCmioSrcClass {
    GstPushSrcClass parent_class;
};

GST_PLUGIN_EXPORT GType gst_kiv_cmio_src_get_type(void);

G_END_DECLS
