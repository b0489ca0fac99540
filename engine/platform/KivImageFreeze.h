#pragma once

#include <gst/base/gstbasetransform.h>

// The frame freezer the engine names "kivimagefreeze": from the first frame it receives on, it
// sends that picture again in place of every later frame, with the later frame's times. The
// capture behind it keeps running and the stream keeps its rate and clock, so that the freezer
// can be put into and taken out of a running graph.
G_BEGIN_DECLS

#define KIV_TYPE_IMAGE_FREEZE (kiv_image_freeze_get_type())
G_DECLARE_FINAL_TYPE(KivImageFreeze, kiv_image_freeze, KIV, IMAGE_FREEZE, GstBaseTransform)

G_END_DECLS
