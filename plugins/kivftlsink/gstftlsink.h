#pragma once

#include "ftl/kivftl.h"

#include <gst/base/gstcollectpads.h>
#include <gst/gst.h>

G_BEGIN_DECLS

#define GST_TYPE_FTL_SINK (gst_ftl_sink_get_type())
#define GST_FTL_SINK(obj) (G_TYPE_CHECK_INSTANCE_CAST((obj), GST_TYPE_FTL_SINK, GstFtlSink))

// The values of "stream-status".
enum {
    FTL_SINK_STATUS_UNKNOWN = 0,
    FTL_SINK_STATUS_STREAMING = 3,
    FTL_SINK_STATUS_RECONNECTING = 4,
    FTL_SINK_STATUS_FAILED = 5,
    FTL_SINK_STATUS_UNDER_PRESSURE = 6,
};

typedef struct _GstFtlSink GstFtlSink;
typedef struct _GstFtlSinkClass GstFtlSinkClass;

// The collect-pads record of a request pad: video or audio.
typedef struct {
    GstCollectData collect;
    gboolean video;
} GstFtlPad;

// Publishes one H.264 and one Opus stream to an FTL ingest; every buffer also leaves through
// the source pad unchanged.
struct _GstFtlSink {
    GstElement element;

    GstPad* srcpad;
    GstCollectPads* collect;

    // Guarded by the object lock; read at NULL to READY.
    gchar* server;
    gchar* stream_key;

    // Written by the status thread, read by the property getters: guarded by stats_lock.
    GMutex stats_lock;
    gdouble sent_bitrate;
    gint stream_status;

    // Streaming thread only.
    GByteArray* sps;
    GByteArray* pps;
    gboolean src_started;

    ftl_handle_t handle;
    ftl_ingest_params_t params;
    gchar* params_host;
    gchar* params_key;
    gint running;
    GThread* status_thread;
    // Wakes the status thread from its pause between reconnection attempts.
    GMutex wake_lock;
    GCond wake;
};

struct _GstFtlSinkClass {
    GstElementClass parent_class;
};

GType gst_ftl_sink_get_type(void);

G_END_DECLS
