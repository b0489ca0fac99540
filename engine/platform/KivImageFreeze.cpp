#include "platform/KivImageFreeze.h"

GST_DEBUG_CATEGORY_STATIC(kiv_image_freeze_debug);
#define GST_CAT_DEFAULT kiv_image_freeze_debug

struct _KivImageFreeze {
    GstBaseTransform parent;
    GstBuffer* frozen;
};

G_DEFINE_TYPE(KivImageFreeze, kiv_image_freeze, GST_TYPE_BASE_TRANSFORM)

namespace {

GstStaticPadTemplate sinkTemplate =
    GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS("video/x-raw(ANY)"));
GstStaticPadTemplate srcTemplate =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS("video/x-raw(ANY)"));

void forgetFrozen(KivImageFreeze* self)
{
    GST_OBJECT_LOCK(self);
    gst_clear_buffer(&self->frozen);
    GST_OBJECT_UNLOCK(self);
}

// A frame of another format or size cannot show the old picture: the next frame is frozen.
gboolean setCaps(GstBaseTransform* transform, GstCaps*, GstCaps*)
{
    forgetFrozen(KIV_IMAGE_FREEZE(transform));
    return TRUE;
}

gboolean stop(GstBaseTransform* transform)
{
    forgetFrozen(KIV_IMAGE_FREEZE(transform));
    return TRUE;
}

// The frozen picture, carrying the times and flags of the frame it stands in for.
GstFlowReturn prepareOutputBuffer(GstBaseTransform* transform, GstBuffer* input,
                                  GstBuffer** output)
{
    KivImageFreeze* self = KIV_IMAGE_FREEZE(transform);
    GST_OBJECT_LOCK(self);
    if (!self->frozen) {
        GST_DEBUG_OBJECT(self, "freezing the frame at %" GST_TIME_FORMAT,
                         GST_TIME_ARGS(GST_BUFFER_PTS(input)));
        // A copy of its own: the capture's few buffers all go back to their pool.
        self->frozen = gst_buffer_copy_deep(input);
    }
    // The copy shares the picture's memory; a writer downstream gets its own memory on mapping.
    *output = self->frozen ? gst_buffer_copy(self->frozen) : nullptr;
    GST_OBJECT_UNLOCK(self);
    if (!*output) {
        GST_ELEMENT_ERROR(self, CORE, FAILED, ("Could not copy the frame to freeze."), (nullptr));
        return GST_FLOW_ERROR;
    }
    GST_BUFFER_PTS(*output) = GST_BUFFER_PTS(input);
    GST_BUFFER_DTS(*output) = GST_BUFFER_DTS(input);
    GST_BUFFER_DURATION(*output) = GST_BUFFER_DURATION(input);
    GST_BUFFER_OFFSET(*output) = GST_BUFFER_OFFSET(input);
    GST_BUFFER_OFFSET_END(*output) = GST_BUFFER_OFFSET_END(input);
    GST_BUFFER_FLAGS(*output) = GST_BUFFER_FLAGS(input);
    return GST_FLOW_OK;
}

// The picture was put in place while the output buffer was prepared.
GstFlowReturn transformNothing(GstBaseTransform*, GstBuffer*, GstBuffer*)
{
    return GST_FLOW_OK;
}

void finalize(GObject* object)
{
    gst_clear_buffer(&KIV_IMAGE_FREEZE(object)->frozen);
    G_OBJECT_CLASS(kiv_image_freeze_parent_class)->finalize(object);
}

} // namespace

static void kiv_image_freeze_class_init(KivImageFreezeClass* klass)
{
    GST_DEBUG_CATEGORY_INIT(kiv_image_freeze_debug, "kivimagefreeze", 0, "Frame freezer");
    G_OBJECT_CLASS(klass)->finalize = finalize;
    auto* elementClass = GST_ELEMENT_CLASS(klass);
    gst_element_class_add_static_pad_template(elementClass, &sinkTemplate);
    gst_element_class_add_static_pad_template(elementClass, &srcTemplate);
    gst_element_class_set_static_metadata(elementClass, "Frame freezer", "Filter/Effect/Video",
                                          "Repeats the first frame in place of the later ones",
                                          "Brevant Nova");
    auto* transformClass = GST_BASE_TRANSFORM_CLASS(klass);
    transformClass->set_caps = setCaps;
    transformClass->stop = stop;
    transformClass->prepare_output_buffer = prepareOutputBuffer;
    transformClass->transform = transformNothing;
    transformClass->passthrough_on_same_caps = FALSE;
}

static void kiv_image_freeze_init(KivImageFreeze* self)
{
    self->frozen = nullptr;
}
