/*
 * Builds a one-filter Vulkan pipeline from text, plays it and copies frames out of its appsink
 * into packed byte vectors. Uniforms may be set before start(), so that the first frame has them,
 * or while playing, after which settled() gets past frames already made. firstFrame() bundles the
 * whole sequence for tests that need a single picture.
 */
#include "VulkanFilterRun.h"

#include "KivTestEngine.h"
#include "core/display/KivVulkanFrameHold.h"

#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include <cstring>

namespace {

constexpr GstClockTime kWait = 20 * GST_SECOND;

} // namespace

VulkanFilterRun::VulkanFilterRun(const std::string& source, const std::string& filter)
{
    // The engine starts GStreamer and registers its own elements (the Vulkan keystone among them).
    KivTestEngine::start();
    // With sync=false frames do not wait for the clock. With max-buffers=1 the sink holds one
    // frame and blocks the stream until it is pulled, which bounds how many old frames settled()
    // has to skip.
    const std::string description = source + " ! video/x-raw,format=BGRA,width=" + std::to_string(kWidth)
        + ",height=" + std::to_string(kHeight) + " ! vulkanupload ! " + filter
        + " name=filter ! vulkandownload ! video/x-raw,format=BGRA ! appsink name=out sync=false max-buffers=1";
    GError* error = nullptr;
    mPipeline = gst_parse_launch(description.c_str(), &error);
    g_clear_error(&error);
    if (!mPipeline)
        return;
    // Both lookups return a reference of their own, which the destructor drops.
    mFilter = gst_bin_get_by_name(GST_BIN(mPipeline), "filter");
    mSink = gst_bin_get_by_name(GST_BIN(mPipeline), "out");
    holdVulkanFrames();
}

// As the engine's graphs do: no pool frees memory the device still uses when the run is torn down.
void VulkanFilterRun::holdVulkanFrames()
{
    GstIterator* elements = gst_bin_iterate_elements(GST_BIN(mPipeline));
    gst_iterator_foreach(
        elements, [](const GValue* item, gpointer) { KivVulkanFrameHold::attach(GST_ELEMENT(g_value_get_object(item))); },
        nullptr);
    gst_iterator_free(elements);
}

VulkanFilterRun::~VulkanFilterRun()
{
    if (!mPipeline)
        return;
    // Elements must be in the NULL state before their last reference goes; this also stops the
    // streaming threads.
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    gst_clear_object(&mFilter);
    gst_clear_object(&mSink);
    gst_object_unref(mPipeline);
}

bool VulkanFilterRun::start()
{
    if (!mPipeline || !mFilter || !mSink)
        return false;
    if (gst_element_set_state(mPipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return false;
    // Going to PLAYING is usually asynchronous, as the sink first needs a frame. Waiting here
    // turns a late failure or a timeout into false.
    return gst_element_get_state(mPipeline, nullptr, nullptr, kWait) == GST_STATE_CHANGE_SUCCESS;
}

void VulkanFilterRun::setUniforms(const GstStructure* uniforms)
{
    g_object_set(mFilter, "uniforms", uniforms, nullptr);
}

std::vector<uint8_t> VulkanFilterRun::next()
{
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(mSink), kWait);
    if (!sample)
        return {};
    GstVideoInfo info;
    GstVideoFrame frame;
    std::vector<uint8_t> bytes;
    if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample))
        && gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
        bytes.resize(static_cast<size_t>(kWidth) * kHeight * 4);
        const auto* data = static_cast<const uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
        const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
        // The mapped stride may exceed the 160 * 4 = 640 bytes of a row, so rows are copied singly
        // and padding is left out.
        for (int row = 0; row < kHeight; ++row)
            std::memcpy(bytes.data() + static_cast<size_t>(row) * kWidth * 4, data + row * stride, kWidth * 4);
        gst_video_frame_unmap(&frame);
    }
    gst_sample_unref(sample);
    return bytes;
}

std::vector<uint8_t> VulkanFilterRun::settled()
{
    // One frame may wait in the sink and one be on its way to it.
    next();
    next();
    return next();
}

bool VulkanFilterRun::failed() const
{
    GstBus* bus = gst_element_get_bus(mPipeline);
    // This takes the error off the bus, so a second call reports only a further one.
    GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    gst_object_unref(bus);
    if (message)
        gst_message_unref(message);
    return message != nullptr;
}

std::vector<uint8_t> VulkanFilterRun::firstFrame(const std::string& source, const std::string& filter,
                                                 const char* uniformsText)
{
    VulkanFilterRun run(source, filter);
    if (uniformsText) {
        GstStructure* uniforms = gst_structure_from_string(uniformsText, nullptr);
        run.setUniforms(uniforms);
        gst_structure_free(uniforms);
    }
    return run.start() ? run.next() : std::vector<uint8_t>();
}
