#pragma once

#include <gst/vulkan/vulkan.h>

G_BEGIN_DECLS

// A Vulkan video filter that renders one full-screen quad with a fixed pair of shaders and a
// host-written uniform block, refreshed from its "uniforms" structure when that changes.
// Subclasses give the shaders, the block's size and how the structure fills it.
#define GST_TYPE_KIV_VULKAN_QUAD_FILTER (gst_kiv_vulkan_quad_filter_get_type())
#define GST_KIV_VULKAN_QUAD_FILTER(obj)                                                            \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), GST_TYPE_KIV_VULKAN_QUAD_FILTER, GstKivVulkanQuadFilter))
#define GST_KIV_VULKAN_QUAD_FILTER_CLASS(klass)                                                    \
    (G_TYPE_CHECK_CLASS_CAST((klass), GST_TYPE_KIV_VULKAN_QUAD_FILTER, GstKivVulkanQuadFilterClass))
#define GST_KIV_VULKAN_QUAD_FILTER_GET_CLASS(obj)                                                  \
    (G_TYPE_INSTANCE_GET_CLASS((obj), GST_TYPE_KIV_VULKAN_QUAD_FILTER, GstKivVulkanQuadFilterClass))

typedef struct _GstKivVulkanQuadFilter GstKivVulkanQuadFilter;
typedef struct _GstKivVulkanQuadFilterClass GstKivVulkanQuadFilterClass;

struct _GstKivVulkanQuadFilter {
    GstVulkanVideoFilter parent;

    GstVulkanFullScreenQuad* quad;
    // Draws the input unchanged while no uniform block has been bound since start.
    GstVulkanFullScreenQuad* copy;
    GstMemory* block;
    gboolean block_bound;
    // Guarded by the object lock: set from the application thread, read on the streaming thread.
    GstStructure* uniforms;
    gboolean uniforms_changed;
};

// What one filter of this kind is: its element texts, the texts of its "uniforms" property, its
// fragment shader and its uniform block.
typedef struct {
    const gchar* long_name;
    const gchar* classification;
    const gchar* description;
    const gchar* uniforms_nick;
    const gchar* uniforms_blurb;
    const guint32* fragment_code;
    gsize fragment_size;
    gsize block_size;
    // Writes the block from the stored structure (NULL when none is stored).
    void (*fill_block)(GstKivVulkanQuadFilter* self, const GstStructure* uniforms, guint8* block);
    // The element's own debug category, where its errors are logged too.
    GstDebugCategory** debug;
} GstKivVulkanQuadFilterKind;

struct _GstKivVulkanQuadFilterClass {
    GstVulkanVideoFilterClass parent_class;

    const GstKivVulkanQuadFilterKind* kind;
};

GType gst_kiv_vulkan_quad_filter_get_type(void);
G_DEFINE_AUTOPTR_CLEANUP_FUNC(GstKivVulkanQuadFilter, gst_object_unref)

// For a subclass's class_init: its texts, pad templates, the property "uniforms" (id 1) and its
// shader and block.
void gst_kiv_vulkan_quad_filter_class_set_kind(GstKivVulkanQuadFilterClass* klass,
                                               const GstKivVulkanQuadFilterKind* kind);

// Writes the structure's float fields one after another from the start of block; a missing
// field as 0.
void gst_kiv_vulkan_quad_filter_write_floats(guint8* block, const GstStructure* uniforms,
                                             const gchar* const* names, guint count);

G_END_DECLS
