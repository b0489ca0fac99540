/*
 * Replaces the class's post_message with one that passes each message to the parent class and then
 * emits error-notify if it was an error the sink posted about itself. classInit must have saved
 * the parent class before an instance posts.
 */
#include "platform/KivCurlHttpSink.h"

#include <gst/gst.h>

namespace {

GstElementClass* sParentClass = nullptr;
guint sErrorNotifySignal = 0;

gboolean postMessage(GstElement* element, GstMessage* message)
{
    // Read before the parent's call, which takes ownership of the message and may free it.
    const bool ownError = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR
                          && GST_MESSAGE_SRC(message) == GST_OBJECT_CAST(element);
    const gboolean posted = sParentClass->post_message(element, message);
    if (ownError)
        g_signal_emit(element, sErrorNotifySignal, 0);
    return posted;
}

} // namespace

void KivCurlHttpSink::classInit(gpointer klass, gpointer)
{
    sParentClass = GST_ELEMENT_CLASS(g_type_class_peek_parent(klass));
    GST_ELEMENT_CLASS(klass)->post_message = postMessage;
    sErrorNotifySignal = g_signal_new("error-notify", G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST,
                                      0, nullptr, nullptr, nullptr, G_TYPE_NONE, 0);
}
