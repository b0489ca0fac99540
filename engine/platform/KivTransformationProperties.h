#pragma once

#include <glib-object.h>

// The settings of a canvas transformation that the graphs hand over but the stand-in does not
// draw (background picture and colours, keystone deformation, grid): installed on a class and kept
// on each instance, so that a graph reads back what it set.
namespace KivTransformationProperties {

// Installs "background", "background-image", "custom-colors", "keystone-correction-horizontal",
// "keystone-correction-vertical" and "draw-grid" from this id on.
void install(GObjectClass* klass, guint firstId);
bool set(GObject* object, guint id, guint firstId, const GValue* value);
bool get(GObject* object, guint id, guint firstId, GValue* value);
// One past the last id it installs.
constexpr guint kCount = 6;

} // namespace KivTransformationProperties
