#pragma once

#include <glib-object.h>

// The rotate-and-flip element the engine names "kivtransformation", over GL video flipping: its
// integer "method" takes the engine's rotate-and-flip values (0-5, 2000-2012).
class KivTransformation {
public:
    static void classInit(gpointer klass, gpointer data);
};
