#pragma once

#include <gst/gl/gl.h>

G_BEGIN_DECLS

#define GST_TYPE_KIV_BEAUTYFACE (gst_kiv_beautyface_get_type())
#define GST_KIV_BEAUTYFACE(obj) (G_TYPE_CHECK_INSTANCE_CAST((obj), GST_TYPE_KIV_BEAUTYFACE, GstKivBeautyFace))

typedef struct _GstKivBeautyFace GstKivBeautyFace;
typedef struct _GstKivBeautyFaceClass GstKivBeautyFaceClass;

G_END_DECLS

class KivFaceTables;
class KivStickerEffects;

// Smooths and whitens skin in one GLSL pass over the frame, then draws the stickers on the frame
// or on the faces that the landmark element found.
struct _GstKivBeautyFace {
    GstGLFilter filter;

    // Guarded by the object lock.
    gboolean beauty_enabled;
    GstGLShader* shader;
    GstGLShader* effect_shader;
    gchar* vertex;
    gchar* fragment;
    gboolean fragment_builtin;
    gboolean new_uniforms;
    gboolean beauty_changed;
    gboolean update_shader;
    GstStructure* uniforms;
    gint soften_level;
    gint skin_level;
    gint slim_level;
    gint max_faces;
    gint face_fps_n;
    gint face_fps_d;

    // Streaming and GL thread.
    gdouble time;
    gint width;
    gint height;

    // Guards the face tables and the sticker list.
    GMutex face_lock;
    KivFaceTables* faces;
    KivStickerEffects* stickers;
};

struct _GstKivBeautyFaceClass {
    GstGLFilterClass parent_class;
};

G_BEGIN_DECLS
GST_PLUGIN_EXPORT GType gst_kiv_beautyface_get_type(void);
G_END_DECLS
