#pragma once

#include <glib-object.h>

// The OpenGL canvas transformation the engine names "kivgltransformation", on gltransformation:
// adds the background and the canvas settings its graph hands over.
namespace KivGlTransformation {
void classInit(gpointer klass, gpointer data);
}
