#pragma once

#include <gst/base/gstpushsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <wchar.h>

G_BEGIN_DECLS

#define GST_TYPE_KIV_SC_SRC (gst_kiv_sc_src_get_type())
#define GST_KIV_SC_SRC(obj) (G_TYPE_CHECK_INSTANCE_CAST((obj), GST_TYPE_KIV_SC_SRC, GstKivScSrc))

// One record of the queue that reading "window-list" hands out (1040 bytes, read by offset).
typedef struct {
    guint64 handle;
    wchar_t owner[128];
    wchar_t name[128];
    guint32 width;
    guint32 height;
} WindowListEntry;

// One record of the queue that reading "monitor-list" hands out (144 bytes, read by offset).
typedef struct {
    gint32 id;
    gchar name[128];
    gint32 width;
    gint32 height;
    gfloat scaling;
} MonitorListEntry;

G_STATIC_ASSERT(sizeof(WindowListEntry) == 1040);
G_STATIC_ASSERT(sizeof(MonitorListEntry) == 144);

typedef struct _GstKivScSrc GstKivScSrc;
typedef struct _GstKivScSrcClass GstKivScSrcClass;
typedef struct _GstKivScSrcCapture GstKivScSrcCapture;

// A live source of one window or one display, captured by the screen-capture library.
struct _GstKivScSrc {
    GstPushSrc parent;

    GstVideoFormat video_format;
    guint max_frame_buffer_size;
    guint capture_interval;
    GQueue window_list;
    guint64 window_handle;
    GBytes* window_owner;
    GBytes* window_name;
    GQueue monitor_list;
    gint monitor_id;
    gint running;
    gint last_width;
    gint last_height;
    // The running capture, the frame queue and the caps of the frames pushed last.
    GstKivScSrcCapture* capture;
};

struct _GstKivScSrcClass {
    GstPushSrcClass parent_class;
};

GST_PLUGIN_EXPORT GType gst_kiv_sc_src_get_type(void);

G_END_DECLS
