#pragma once

#include <QString>

#include <gst/gst.h>

// Reads back what the engine set on a glshader's "uniforms" structure.
namespace KivTestShaderUniforms {

// The whole structure as text; empty without uniforms.
inline QString uniformsOf(GstElement* shader)
{
    GstStructure* uniforms = nullptr;
    g_object_get(shader, "uniforms", &uniforms, nullptr);
    if (!uniforms)
        return {};
    g_autofree gchar* text = gst_structure_to_string(uniforms);
    gst_structure_free(uniforms);
    return QString::fromUtf8(text);
}

// One float uniform; -1 when it is not set.
inline float uniform(GstElement* shader, const char* name)
{
    GstStructure* uniforms = nullptr;
    g_object_get(shader, "uniforms", &uniforms, nullptr);
    gfloat value = -1.0f;
    if (uniforms) {
        gst_structure_get(uniforms, name, G_TYPE_FLOAT, &value, nullptr);
        gst_structure_free(uniforms);
    }
    return value;
}

} // namespace KivTestShaderUniforms
