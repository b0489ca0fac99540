#include "core/display/KivVulkanFrameHold.h"

#include "core/logging/KivGstLog.h"

// The queue header of this GStreamer release declares its functions without C linkage.
extern "C" {
#include <gst/vulkan/gstvkqueue.h>
}
#include <gst/vulkan/vulkan.h>

#include <cstring>
#include <utility>

#define KIV_LOG_MODULE "KivVulkanFrameHold"

namespace {

// Factories that submit work writing into images of their own pool and push before it has run.
const char* const kProducers[] = {
    "vulkanupload",      "vulkancolorconvert", "vulkanviewconvert", "vulkanshaderspv",
    "kivvulkankeystone", "kivvulkandrawquad",  "kivvulkanchromakey",
};

const char kHoldKey[] = "kiv-vulkan-frame-hold";

struct Hold {
    GMutex lock;
    GstBuffer* frame = nullptr;
    GstVulkanQueue* queue = nullptr;
};

bool isProducer(GstElement* element)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    const char* name = factory ? GST_OBJECT_NAME(factory) : nullptr;
    if (!name)
        return false;
    for (const char* producer : kProducers) {
        if (std::strcmp(name, producer) == 0)
            return true;
    }
    return false;
}

// The queue the element submits on, as it answers a context query on its own pad.
GstVulkanQueue* queueOf(GstPad* pad)
{
    GstQuery* query = gst_query_new_context(GST_VULKAN_QUEUE_CONTEXT_TYPE_STR);
    GstVulkanQueue* queue = nullptr;
    if (gst_pad_query(pad, query)) {
        GstContext* context = nullptr;
        gst_query_parse_context(query, &context);
        if (context && !gst_context_get_vulkan_queue(context, &queue))
            queue = nullptr;
    }
    gst_query_unref(query);
    return queue;
}

// Without the queue the device of the frame's image is waited for as a whole.
void waitIdle(GstVulkanQueue* queue, GstBuffer* frame)
{
    if (queue) {
        gst_vulkan_queue_submit_lock(queue);
        vkQueueWaitIdle(queue->queue);
        gst_vulkan_queue_submit_unlock(queue);
        return;
    }
    GstMemory* memory = gst_buffer_n_memory(frame) > 0 ? gst_buffer_peek_memory(frame, 0) : nullptr;
    if (memory && gst_is_vulkan_image_memory(memory))
        vkDeviceWaitIdle(reinterpret_cast<GstVulkanImageMemory*>(memory)->device->device);
    else if (memory && gst_is_vulkan_buffer_memory(memory))
        vkDeviceWaitIdle(reinterpret_cast<GstVulkanBufferMemory*>(memory)->device->device);
}

void releaseHold(gpointer data)
{
    auto* hold = static_cast<Hold*>(data);
    if (hold->frame) {
        waitIdle(hold->queue, hold->frame);
        gst_buffer_unref(hold->frame);
    }
    gst_clear_object(&hold->queue);
    g_mutex_clear(&hold->lock);
    delete hold;
}

bool isVulkanFrame(GstBuffer* frame)
{
    GstMemory* memory = gst_buffer_n_memory(frame) > 0 ? gst_buffer_peek_memory(frame, 0) : nullptr;
    return memory && (gst_is_vulkan_image_memory(memory) || gst_is_vulkan_buffer_memory(memory));
}

// Only frames in Vulkan memory are held: the device reads or writes those in place.
GstPadProbeReturn keepLastFrame(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* hold = static_cast<Hold*>(data);
    GstBuffer* frame = GST_PAD_PROBE_INFO_BUFFER(info);
    if (!frame)
        return GST_PAD_PROBE_OK;
    g_mutex_lock(&hold->lock);
    const bool needQueue = hold->queue == nullptr;
    g_mutex_unlock(&hold->lock);
    GstVulkanQueue* found = needQueue ? queueOf(pad) : nullptr;
    const bool keep = isVulkanFrame(frame);
    g_mutex_lock(&hold->lock);
    if (!hold->queue)
        std::swap(hold->queue, found);
    GstBuffer* previous = hold->frame;
    hold->frame = keep ? gst_buffer_ref(frame) : nullptr;
    GstVulkanQueue* queue = hold->queue ? GST_VULKAN_QUEUE(gst_object_ref(hold->queue)) : nullptr;
    g_mutex_unlock(&hold->lock);
    gst_clear_object(&found);
    // A frame whose pool is no longer in use lets that pool free all its memory: the device finishes first.
    if (previous && (!keep || previous->pool != frame->pool))
        waitIdle(queue, previous);
    gst_clear_buffer(&previous);
    gst_clear_object(&queue);
    return GST_PAD_PROBE_OK;
}

void watchPad(GstElement* element, const char* name)
{
    GstPad* pad = gst_element_get_static_pad(element, name);
    if (!pad) {
        KIVLOG(LOG_LEVEL_WARNING, "%s has no %s pad to watch", GST_OBJECT_NAME(element), name);
        return;
    }
    auto* hold = new Hold;
    g_mutex_init(&hold->lock);
    // The pad owns the hold: it goes, after a wait for the device, when the pad is finalized.
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, keepLastFrame, hold, releaseHold);
    gst_object_unref(pad);
}

} // namespace

namespace KivVulkanFrameHold {

void attach(GstElement* element)
{
    if (!element || !isProducer(element) || isAttached(element))
        return;
    // The input is read in place when it is Vulkan memory, the output written in place.
    watchPad(element, "sink");
    watchPad(element, "src");
    g_object_set_data(G_OBJECT(element), kHoldKey, GINT_TO_POINTER(1));
}

bool isAttached(GstElement* element)
{
    return element && g_object_get_data(G_OBJECT(element), kHoldKey) != nullptr;
}

} // namespace KivVulkanFrameHold
