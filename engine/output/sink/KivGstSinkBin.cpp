/*
 * Overrides a GstBin's message handling so that an error from inside the bin reaches a registered
 * callback first and then takes the usual route, until the telling is switched off for good.
 */
#include "output/sink/KivGstSinkBin.h"

struct _KivGstSinkBin {
    GstBin parent;
    KivGstSinkBinErrorFunc errorFunc;
    gpointer errorData;
    gint errorsTold; // read on the posting thread, cleared on the thread that takes the bin down
};

G_DEFINE_TYPE(KivGstSinkBin, kiv_gst_sink_bin, GST_TYPE_BIN)

static void kiv_gst_sink_bin_handle_message(GstBin* bin, GstMessage* message)
{
    KivGstSinkBin* self = KIV_GST_SINK_BIN(bin);
    const bool told = self->errorFunc && g_atomic_int_get(&self->errorsTold);
    // The callback only borrows the message and must run first: the parent handler below takes
    // over the reference.
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR && told)
        self->errorFunc(self->errorData, message);
    GST_BIN_CLASS(kiv_gst_sink_bin_parent_class)->handle_message(bin, message);
}

static void kiv_gst_sink_bin_class_init(KivGstSinkBinClass* klass)
{
    GST_BIN_CLASS(klass)->handle_message = kiv_gst_sink_bin_handle_message;
}

static void kiv_gst_sink_bin_init(KivGstSinkBin* self)
{
    self->errorFunc = nullptr;
    self->errorData = nullptr;
    // Nothing sets this back to TRUE later, so a silenced bin stays silent.
    self->errorsTold = TRUE;
}

GstElement* kiv_gst_sink_bin_new(const gchar* name)
{
    return GST_ELEMENT(g_object_new(KIV_TYPE_GST_SINK_BIN, "name", name, "message-forward", TRUE,
                                    nullptr));
}

void kiv_gst_sink_bin_set_error_func(KivGstSinkBin* bin, KivGstSinkBinErrorFunc func,
                                     gpointer userData)
{
    // Written without a lock: newSinkBin() sets both before the bin has elements that could post.
    bin->errorFunc = func;
    bin->errorData = userData;
}

void kiv_gst_sink_bin_stop_telling_errors(KivGstSinkBin* bin)
{
    g_atomic_int_set(&bin->errorsTold, FALSE);
}
