#pragma once

#include <glib-object.h>

// The platform H.265 encoder the engine names "vtenc_h265_hw", on x265enc: adds "realtime",
// "allow-frame-reordering" and "max-keyframe-interval".
namespace KivX265Enc {
void classInit(gpointer klass, gpointer data);
}
