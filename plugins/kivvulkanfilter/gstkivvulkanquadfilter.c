/* The base of the Vulkan quad filters (kivvulkanchromakey, kivvulkandrawquad): one full-picture
 * quad drawn with a subclass's fragment shader, whose uniform block the subclass fills from the
 * "uniforms" structure. It registers no element of its own; try it through a subclass:
 *
 *   gst-launch-1.0 videotestsrc num-buffers=100 ! vulkanupload ! kivvulkandrawquad ! vulkandownload ! videoconvert ! autovideosink
 */

#include "gstkivvulkanquadfilter.h"

#include <string.h>

GST_DEBUG_CATEGORY_STATIC(gst_kiv_vulkan_quad_filter_debug);
#define GST_CAT_DEFAULT gst_kiv_vulkan_quad_filter_debug

enum {
    PROP_0,
    PROP_UNIFORMS,
};

static const guint32 bypass_vert[] =
#include "bypass.vert.inc"
    ;
static const guint32 copy_frag[] =
#include "copy.frag.inc"
    ;

#define KIV_VULKAN_QUAD_CAPS                                                                       \
    "video/x-raw(" GST_CAPS_FEATURE_MEMORY_VULKAN_IMAGE "), format = (string) { BGRA }, "          \
    "width = (int) [ 1, max ], height = (int) [ 1, max ], framerate = (fraction) [ 0, max ]"

static GstStaticPadTemplate sink_template = GST_STATIC_PAD_TEMPLATE(
    "sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS(KIV_VULKAN_QUAD_CAPS));
static GstStaticPadTemplate src_template = GST_STATIC_PAD_TEMPLATE(
    "src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS(KIV_VULKAN_QUAD_CAPS));

static gpointer parent_class = NULL;

static void gst_kiv_vulkan_quad_filter_set_property(GObject* object, guint prop_id, const GValue* value,
                                                    GParamSpec* pspec);
static void gst_kiv_vulkan_quad_filter_get_property(GObject* object, guint prop_id, GValue* value,
                                                    GParamSpec* pspec);
static void gst_kiv_vulkan_quad_filter_finalize(GObject* object);
static gboolean gst_kiv_vulkan_quad_filter_set_caps(GstBaseTransform* bt, GstCaps* in, GstCaps* out);
static gboolean gst_kiv_vulkan_quad_filter_start(GstBaseTransform* bt);
static gboolean gst_kiv_vulkan_quad_filter_stop(GstBaseTransform* bt);
static GstFlowReturn gst_kiv_vulkan_quad_filter_transform(GstBaseTransform* bt, GstBuffer* inbuf,
                                                          GstBuffer* outbuf);

static void gst_kiv_vulkan_quad_filter_class_init(gpointer klass, gpointer data)
{
    (void)data;
    GObjectClass* gobject_class = G_OBJECT_CLASS(klass);
    GstBaseTransformClass* transform_class = GST_BASE_TRANSFORM_CLASS(klass);

    parent_class = g_type_class_peek_parent(klass);
    gobject_class->finalize = gst_kiv_vulkan_quad_filter_finalize;
    transform_class->set_caps = GST_DEBUG_FUNCPTR(gst_kiv_vulkan_quad_filter_set_caps);
    transform_class->start = GST_DEBUG_FUNCPTR(gst_kiv_vulkan_quad_filter_start);
    transform_class->stop = GST_DEBUG_FUNCPTR(gst_kiv_vulkan_quad_filter_stop);
    transform_class->transform = GST_DEBUG_FUNCPTR(gst_kiv_vulkan_quad_filter_transform);
}

static void gst_kiv_vulkan_quad_filter_init(GTypeInstance* instance, gpointer klass)
{
    (void)klass;
    GST_KIV_VULKAN_QUAD_FILTER(instance)->uniforms_changed = FALSE;
}

// The engine and the plug-ins may each carry this base: whichever registers first serves all.
GType gst_kiv_vulkan_quad_filter_get_type(void)
{
    static gsize type = 0;
    if (g_once_init_enter(&type)) {
        GType registered = g_type_from_name("GstKivVulkanQuadFilter");
        if (!registered) {
            registered = g_type_register_static_simple(
                GST_TYPE_VULKAN_VIDEO_FILTER, "GstKivVulkanQuadFilter", sizeof(GstKivVulkanQuadFilterClass),
                gst_kiv_vulkan_quad_filter_class_init, sizeof(GstKivVulkanQuadFilter),
                gst_kiv_vulkan_quad_filter_init, G_TYPE_FLAG_ABSTRACT);
        }
        GST_DEBUG_CATEGORY_INIT(gst_kiv_vulkan_quad_filter_debug, "kivvulkanquadfilter", 0,
                                "Kivora Vulkan quad filters");
        g_once_init_leave(&type, registered);
    }
    return type;
}

// GObject does not hand property accessors down to subclasses: each one gets them here.
void gst_kiv_vulkan_quad_filter_class_set_kind(GstKivVulkanQuadFilterClass* klass,
                                               const GstKivVulkanQuadFilterKind* kind)
{
    GObjectClass* gobject_class = G_OBJECT_CLASS(klass);
    GstElementClass* element_class = GST_ELEMENT_CLASS(klass);
    klass->kind = kind;
    gobject_class->set_property = gst_kiv_vulkan_quad_filter_set_property;
    gobject_class->get_property = gst_kiv_vulkan_quad_filter_get_property;
    g_object_class_install_property(
        gobject_class, PROP_UNIFORMS,
        g_param_spec_boxed("uniforms", kind->uniforms_nick, kind->uniforms_blurb, GST_TYPE_STRUCTURE,
                           G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS));
    gst_element_class_set_static_metadata(element_class, kind->long_name, kind->classification,
                                          kind->description, "Kivora <https://kivora.invalid>");
    gst_element_class_add_static_pad_template(element_class, &sink_template);
    gst_element_class_add_static_pad_template(element_class, &src_template);
}

void gst_kiv_vulkan_quad_filter_write_floats(guint8* block, const GstStructure* uniforms,
                                             const gchar* const* names, guint count)
{
    for (guint i = 0; i < count; ++i) {
        gfloat value = 0.0f;
        const GValue* field = gst_structure_get_value(uniforms, names[i]);
        if (field && G_VALUE_HOLDS_FLOAT(field))
            value = g_value_get_float(field);
        memcpy(block + i * sizeof(gfloat), &value, sizeof value);
    }
}

static void gst_kiv_vulkan_quad_filter_set_property(GObject* object, guint prop_id, const GValue* value,
                                                    GParamSpec* pspec)
{
    GstKivVulkanQuadFilter* self = GST_KIV_VULKAN_QUAD_FILTER(object);
    switch (prop_id) {
    case PROP_UNIFORMS: {
        const GstStructure* uniforms = gst_value_get_structure(value);
        GST_OBJECT_LOCK(self);
        g_clear_pointer(&self->uniforms, gst_structure_free);
        self->uniforms = uniforms ? gst_structure_copy(uniforms) : NULL;
        self->uniforms_changed = TRUE;
        GST_OBJECT_UNLOCK(self);
        break;
    }
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

static void gst_kiv_vulkan_quad_filter_get_property(GObject* object, guint prop_id, GValue* value,
                                                    GParamSpec* pspec)
{
    GstKivVulkanQuadFilter* self = GST_KIV_VULKAN_QUAD_FILTER(object);
    switch (prop_id) {
    case PROP_UNIFORMS:
        GST_OBJECT_LOCK(self);
        gst_value_set_structure(value, self->uniforms);
        GST_OBJECT_UNLOCK(self);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

static void gst_kiv_vulkan_quad_filter_finalize(GObject* object)
{
    GstKivVulkanQuadFilter* self = GST_KIV_VULKAN_QUAD_FILTER(object);
    g_clear_pointer(&self->uniforms, gst_structure_free);
    G_OBJECT_CLASS(parent_class)->finalize(object);
}

static void gst_kiv_vulkan_quad_filter_post_error(GstKivVulkanQuadFilter* self, gboolean resource,
                                                  const gchar* text)
{
    GST_CAT_WARNING_OBJECT(*GST_KIV_VULKAN_QUAD_FILTER_GET_CLASS(self)->kind->debug, self, "error: %s", text);
    if (resource)
        GST_ELEMENT_ERROR(self, RESOURCE, NOT_FOUND, ("%s", text), (NULL));
    else
        GST_ELEMENT_ERROR(self, LIBRARY, FAILED, ("%s", text), (NULL));
}

static GstVulkanFullScreenQuad* gst_kiv_vulkan_quad_filter_make_quad(GstKivVulkanQuadFilter* self,
                                                                     const guint32* fragment, gsize size)
{
    GstVulkanVideoFilter* filter = GST_VULKAN_VIDEO_FILTER(self);
    GError* error = NULL;
    GstVulkanHandle* vert = gst_vulkan_create_shader(filter->device, (const gchar*)bypass_vert,
                                                     sizeof(bypass_vert), &error);
    GstVulkanHandle* frag = vert ? gst_vulkan_create_shader(filter->device, (const gchar*)fragment, size, &error)
                                 : NULL;
    GstVulkanFullScreenQuad* quad = NULL;
    if (vert && frag) {
        quad = gst_vulkan_full_screen_quad_new(filter->queue);
        if (!gst_vulkan_full_screen_quad_set_shaders(quad, vert, frag))
            gst_clear_object(&quad);
    } else {
        gst_kiv_vulkan_quad_filter_post_error(self, TRUE, error ? error->message : "no shader");
    }
    if (vert)
        gst_vulkan_handle_unref(vert);
    if (frag)
        gst_vulkan_handle_unref(frag);
    g_clear_error(&error);
    return quad;
}

static gboolean gst_kiv_vulkan_quad_filter_start(GstBaseTransform* bt)
{
    GstKivVulkanQuadFilter* self = GST_KIV_VULKAN_QUAD_FILTER(bt);
    const GstKivVulkanQuadFilterKind* kind = GST_KIV_VULKAN_QUAD_FILTER_GET_CLASS(self)->kind;
    if (!GST_BASE_TRANSFORM_CLASS(parent_class)->start(bt))
        return FALSE;
    self->quad = gst_kiv_vulkan_quad_filter_make_quad(self, kind->fragment_code, kind->fragment_size);
    self->copy = self->quad ? gst_kiv_vulkan_quad_filter_make_quad(self, copy_frag, sizeof(copy_frag)) : NULL;
    self->block_bound = FALSE;
    return self->quad && self->copy;
}

static gboolean gst_kiv_vulkan_quad_filter_stop(GstBaseTransform* bt)
{
    GstKivVulkanQuadFilter* self = GST_KIV_VULKAN_QUAD_FILTER(bt);
    g_clear_pointer(&self->block, gst_memory_unref);
    gst_clear_object(&self->quad);
    gst_clear_object(&self->copy);
    self->block_bound = FALSE;
    GST_OBJECT_LOCK(self);
    g_clear_pointer(&self->uniforms, gst_structure_free);
    GST_OBJECT_UNLOCK(self);
    return GST_BASE_TRANSFORM_CLASS(parent_class)->stop(bt);
}

static gboolean gst_kiv_vulkan_quad_filter_set_caps(GstBaseTransform* bt, GstCaps* in, GstCaps* out)
{
    GstKivVulkanQuadFilter* self = GST_KIV_VULKAN_QUAD_FILTER(bt);
    GstVulkanVideoFilter* filter = GST_VULKAN_VIDEO_FILTER(bt);
    if (!GST_BASE_TRANSFORM_CLASS(parent_class)->set_caps(bt, in, out))
        return FALSE;
    return gst_vulkan_full_screen_quad_set_info(self->quad, &filter->in_info, &filter->out_info)
        && gst_vulkan_full_screen_quad_set_info(self->copy, &filter->in_info, &filter->out_info);
}

// Writes the block from the stored structure; FALSE when the block cannot be mapped.
static gboolean gst_kiv_vulkan_quad_filter_refresh_block(GstKivVulkanQuadFilter* self)
{
    const GstKivVulkanQuadFilterKind* kind = GST_KIV_VULKAN_QUAD_FILTER_GET_CLASS(self)->kind;
    const gboolean fresh = self->block == NULL;
    if (fresh) {
        self->block = gst_vulkan_buffer_memory_alloc(
            GST_VULKAN_VIDEO_FILTER(self)->device, kind->block_size,
            VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT,
            VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);
        if (!self->block)
            return FALSE;
    }
    GstMapInfo map;
    if (!gst_memory_map(self->block, &map, GST_MAP_WRITE))
        return FALSE;
    // A new block starts from zeros, so that fields a structure leaves out are 0, not leftovers.
    if (fresh)
        memset(map.data, 0, kind->block_size);
    GST_OBJECT_LOCK(self);
    kind->fill_block(self, self->uniforms, map.data);
    self->uniforms_changed = FALSE;
    GST_OBJECT_UNLOCK(self);
    gst_memory_unmap(self->block, &map);
    return TRUE;
}

static void gst_kiv_vulkan_quad_filter_update_block(GstKivVulkanQuadFilter* self)
{
    GST_OBJECT_LOCK(self);
    const gboolean changed = self->uniforms_changed;
    // No structure yet and no block bound: the copy quad goes on drawing the input unchanged.
    const gboolean nothing_to_draw = !self->uniforms && !self->block_bound;
    if (nothing_to_draw)
        self->uniforms_changed = FALSE;
    GST_OBJECT_UNLOCK(self);
    if (!changed || nothing_to_draw)
        return;
    if (!gst_kiv_vulkan_quad_filter_refresh_block(self)) {
        GST_OBJECT_LOCK(self);
        self->uniforms_changed = FALSE;
        GST_OBJECT_UNLOCK(self);
        g_clear_pointer(&self->block, gst_memory_unref);
        return;
    }
    GError* error = NULL;
    if (gst_vulkan_full_screen_quad_set_uniform_buffer(self->quad, self->block, &error))
        self->block_bound = TRUE;
    else
        GST_WARNING_OBJECT(self, "uniform block not taken: %s", error ? error->message : "");
    g_clear_error(&error);
}

// A frame must have the size its caps announced: the quad's images were made for that size.
static gboolean gst_kiv_vulkan_quad_filter_sized_as_negotiated(GstBuffer* buffer, const GstVideoInfo* info)
{
    if (gst_buffer_n_memory(buffer) < 1)
        return FALSE;
    GstMemory* memory = gst_buffer_peek_memory(buffer, 0);
    if (!gst_is_vulkan_image_memory(memory))
        return FALSE;
    GstVulkanImageMemory* image = (GstVulkanImageMemory*)memory;
    return gst_vulkan_image_memory_get_width(image) == (guint32)GST_VIDEO_INFO_WIDTH(info)
        && gst_vulkan_image_memory_get_height(image) == (guint32)GST_VIDEO_INFO_HEIGHT(info);
}

static GstFlowReturn gst_kiv_vulkan_quad_filter_transform(GstBaseTransform* bt, GstBuffer* inbuf,
                                                          GstBuffer* outbuf)
{
    GstKivVulkanQuadFilter* self = GST_KIV_VULKAN_QUAD_FILTER(bt);
    GstVulkanVideoFilter* filter = GST_VULKAN_VIDEO_FILTER(bt);
    if (!gst_kiv_vulkan_quad_filter_sized_as_negotiated(inbuf, &filter->in_info)
        || !gst_kiv_vulkan_quad_filter_sized_as_negotiated(outbuf, &filter->out_info)) {
        gst_kiv_vulkan_quad_filter_post_error(self, FALSE, "frame is not a Vulkan image of the negotiated size");
        return GST_FLOW_ERROR;
    }
    gst_kiv_vulkan_quad_filter_update_block(self);
    GstVulkanFullScreenQuad* quad = self->block_bound ? self->quad : self->copy;
    GError* error = NULL;
    if (!gst_vulkan_full_screen_quad_set_input_buffer(quad, inbuf, &error)
        || !gst_vulkan_full_screen_quad_set_output_buffer(quad, outbuf, &error)
        || !gst_vulkan_full_screen_quad_draw(quad, &error)) {
        gst_kiv_vulkan_quad_filter_post_error(self, FALSE, error ? error->message : "draw failed");
        g_clear_error(&error);
        return GST_FLOW_ERROR;
    }
    return GST_FLOW_OK;
}
