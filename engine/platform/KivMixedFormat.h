#pragma once

#include <gst/gst.h>

// A compositor that mixes in its inputs' own format chooses that format when it first makes a
// frame. A live one may make it before any input brought a format, and then takes its richest
// (a 64-bit one) and keeps it, converting every input into it for as long as it runs. Followed,
// the compositor chooses again each time an input brings a format other than the mixed one.
namespace KivMixedFormat {

// Watches each input the compositor gets from now on.
void follow(GstElement* compositor);

} // namespace KivMixedFormat
