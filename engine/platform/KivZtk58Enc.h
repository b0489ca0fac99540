#pragma once

#include <glib-object.h>

// The software H.264 encoder the engine names "ztk58enc" (8-bit) and "ztk58enc_a" (10-bit), on
// x264enc: adds "target", "quality", "max-keyframe-interval" and "hdr-sei".
namespace KivZtk58Enc {
void classInit(gpointer klass, gpointer data);
}
