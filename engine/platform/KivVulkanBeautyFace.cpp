/*
 * Gives an element class one sink and one source pad, both held to RGBA Vulkan images, and
 * registers its signal; no picture is processed here.
 */
#include "platform/KivVulkanBeautyFace.h"

#include <gst/gst.h>

namespace {
// The converters around the filter bring the picture to and from this format.
constexpr const char* kCaps = "video/x-raw(memory:VulkanImage), format=RGBA";

void addTemplate(GstElementClass* klass, const char* name, GstPadDirection direction)
{
    g_autoptr(GstCaps) caps = gst_caps_from_string(kCaps);
    // The template takes its own reference to the caps, so the automatic pointer releases only
    // ours.
    gst_element_class_add_pad_template(klass, gst_pad_template_new(name, direction, GST_PAD_ALWAYS, caps));
}
} // namespace

void KivVulkanBeautyFace::classInit(gpointer klass, gpointer)
{
    addTemplate(GST_ELEMENT_CLASS(klass), "sink", GST_PAD_SINK);
    addTemplate(GST_ELEMENT_CLASS(klass), "src", GST_PAD_SRC);
    g_signal_new("complete-effect", G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST, 0, nullptr,
                 nullptr, nullptr, G_TYPE_NONE, 1, G_TYPE_INT);
}
