#pragma once

#include <gst/gst.h>

// Effect elements differ by video output: each property is set only where the element has it.
namespace EffectElementProperty {

inline bool has(GstElement* element, const char* name)
{
    return element && g_object_class_find_property(G_OBJECT_GET_CLASS(element), name) != nullptr;
}

template <typename T>
void set(GstElement* element, const char* name, T value)
{
    if (has(element, name))
        g_object_set(element, name, value, nullptr);
}

} // namespace EffectElementProperty
