#pragma once

#include <glib-object.h>

// The OpenGL orientation filter the engine names "kivtransformation", on glvideoflip: its
// integer "method" takes the plain orientation codes 1 to 5 and the combined codes 2000 to 2012
// of the editor's films.
namespace KivTransformation {
void classInit(gpointer klass, gpointer data);
// glvideoflip's direction for a method; -1 for a method without one.
int videoDirection(int method);
} // namespace KivTransformation
