#pragma once

#include <gst/gst.h>

G_BEGIN_DECLS

#define GST_TYPE_KIV_ADAPT_HLS_SINK (gst_kiv_adapt_hls_sink_get_type())
#define GST_KIV_ADAPT_HLS_SINK(obj) \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), GST_TYPE_KIV_ADAPT_HLS_SINK, GstKivoAdaptHlsSink))

GST_DEBUG_CATEGORY_EXTERN(kiv_adapt_hls_sink_debug);

typedef struct _GstKivoAdaptHlsSink GstKivoAdaptHlsSink;
typedef struct _GstKivoAdaptHlsSinkClass GstKivoAdaptHlsSinkClass;

// Adaptive HLS: one rendition per request pad, each fed an MPEG transport stream, and the
// master playlist "main.m3u8" that lists them; in push mode everything is uploaded by WebDAV.
struct _GstKivoAdaptHlsSink {
    GstElement element;

    // Guarded by the object lock.
    gchar* location;
    gboolean pushmode_enable;
    gchar* username;
    gchar* server_url;
    gchar* password;
    gchar* server_location;
    gint max_files;
    guint target_duration;
    gchar* profiles;
    gint cache_file_numbers;
};

struct _GstKivoAdaptHlsSinkClass {
    GstElementClass parent_class;
};

GType gst_kiv_adapt_hls_sink_get_type(void);

G_END_DECLS
