#pragma once

#include <gst/gst.h>

// The bin of an output sink: a GstBin that tells its sink when one of its elements fails, so
// that a failed output is reported as failed and still ends when it is stopped.
G_BEGIN_DECLS

#define KIV_TYPE_GST_SINK_BIN (kiv_gst_sink_bin_get_type())
G_DECLARE_FINAL_TYPE(KivGstSinkBin, kiv_gst_sink_bin, KIV, GST_SINK_BIN, GstBin)

typedef void (*KivGstSinkBinErrorFunc)(gpointer userData, GstMessage* error);

// A new floating bin with that name and message-forward on.
GstElement* kiv_gst_sink_bin_new(const gchar* name);
// Called on the posting thread for every error an element of the bin posts.
void kiv_gst_sink_bin_set_error_func(KivGstSinkBin* bin, KivGstSinkBinErrorFunc func,
                                     gpointer userData);
// From now on the bin's errors reach its sink no more: for a bin on its own way down.
void kiv_gst_sink_bin_stop_telling_errors(KivGstSinkBin* bin);

G_END_DECLS
