#pragma once

#include <gst/gst.h>
#include <gst/video/video.h>

G_BEGIN_DECLS

#define GST_TYPE_FACELANDMARK (gst_facelandmark_get_type())
#define GST_FACELANDMARK(obj) (G_TYPE_CHECK_INSTANCE_CAST((obj), GST_TYPE_FACELANDMARK, GstFaceLandmark))

typedef struct _GstFaceLandmark GstFaceLandmark;
typedef struct _GstFaceLandmarkClass GstFaceLandmarkClass;

// Passes raw video through untouched and, on a thread of its own, finds faces and their 68
// landmarks in a 240-pixel-wide copy of selected frames; each result is emitted as
// "face-landmark-info" from a second thread.
struct _GstFaceLandmark {
    GstElement element;

    GstPad* sinkpad;
    GstPad* srcpad;

    // Guarded by the object lock.
    gchar* res_folder;
    gboolean enabled;
    gint max_faces;
    gfloat confidence;
    gfloat performance;
    gint interval;
    gint flip_mode;
    GTimer* handoff_timer;
    GstVideoInfo info;
    gboolean has_info;
    gfloat scale;
    gint detect_width;
    gint detect_height;
    // Only the detection thread creates and deletes the detector; the object lock guards the
    // pointer so that a performance change can reach it.
    void* detector;

    // The one frame waiting for detection.
    GMutex frame_lock;
    GCond frame_cond;
    GstBuffer* pending;

    // Finished results waiting for emission, at most three.
    GMutex queue_lock;
    GCond queue_cond;
    GQueue results;

    gint stop;
    GThread* detect_thread;
    GThread* emit_thread;
};

struct _GstFaceLandmarkClass {
    GstElementClass parent_class;
};

GST_PLUGIN_EXPORT GType gst_facelandmark_get_type(void);

G_END_DECLS
