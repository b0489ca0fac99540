#pragma once

#include <gst/gst.h>

G_BEGIN_DECLS

#define GST_TYPE_AUDIODELAY (gst_audiodelay_get_type())
#define GST_AUDIODELAY(obj) (G_TYPE_CHECK_INSTANCE_CAST((obj), GST_TYPE_AUDIODELAY, GstAudioDelay))

typedef struct _GstAudioDelay GstAudioDelay;
typedef struct _GstAudioDelayClass GstAudioDelayClass;

// Delays raw audio by whole buffers while keeping every buffer's time: each incoming buffer
// sends out the oldest held one that is at least "delay" old, or silence of the same size.
struct _GstAudioDelay {
    GstElement element;

    GstPad* sinkpad;
    GstPad* srcpad;

    // Guarded by the object lock.
    gint delay;
    GQueue held;
    // How far the last buffer sent on was moved; the held buffers move as far at end of stream.
    GstClockTime delay_shift;
};

struct _GstAudioDelayClass {
    GstElementClass parent_class;
};

GType gst_audiodelay_get_type(void);

G_END_DECLS
