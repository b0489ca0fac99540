#pragma once

#include <gst/video/gstvideofilter.h>

// The system canvas's converter, "kivcanvasconvert": from the format the canvas was mixed in to
// the format it leaves in. A canvas mixed in a packed RGB format (a screen's frames, handed on as
// they came) goes into NV12 or I420 in one pass; any other pair goes through the general video
// converter, and a frame already in the format leaving goes on untouched.
//
// Unlike the general element, it drops no frame on a late frame's report from downstream: every
// mixed frame reaches the recording.
G_BEGIN_DECLS

#define KIV_TYPE_CANVAS_CONVERT (kiv_canvas_convert_get_type())
G_DECLARE_FINAL_TYPE(KivCanvasConvert, kiv_canvas_convert, KIV, CANVAS_CONVERT, GstVideoFilter)

G_END_DECLS
