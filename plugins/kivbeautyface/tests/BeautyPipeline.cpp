/*
 * Builds a small GStreamer pipeline around the beauty element and passes pictures through it one
 * at a time. SetUp creates the element alone, so that a test can set properties before start()
 * puts it between the application source and sink. After that, run() pushes a frame and blocks
 * until the filtered one arrives, and errors() drains the bus. run() and errors() need a pipeline,
 * so start() must come first.
 */
#include "BeautyPipeline.h"

#include <cstdlib>
#include <cstring>

uint32_t BeautyPipeline::Picture::pixel(int x, int y) const
{
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

void BeautyPipeline::SetUp()
{
    // The skip leaves SetUp before anything is created, yet TearDown still runs, hence its null
    // checks.
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display for OpenGL";
    gst_init(nullptr, nullptr);
    beauty = gst_element_factory_make("kivbeautyface", nullptr);
    ASSERT_NE(beauty, nullptr) << "the kivbeautyface plug-in is not found";
    // Turns the floating reference into one the fixture owns. The bin then adds its own, so the
    // element outlives the pipeline and is also released in tests that never start one.
    gst_object_ref_sink(beauty);
}

void BeautyPipeline::TearDown()
{
    if (pipeline) {
        // GStreamer requires the NULL state before the last reference goes; it also stops the
        // streaming threads. source and sink belong to the bin and go with it.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
    if (beauty)
        gst_object_unref(beauty);
}

bool BeautyPipeline::start(int width, int height)
{
    pipeline = gst_pipeline_new(nullptr);
    source = gst_element_factory_make("appsrc", nullptr);
    GstElement* upload = gst_element_factory_make("glupload", nullptr);
    GstElement* download = gst_element_factory_make("gldownload", nullptr);
    sink = gst_element_factory_make("appsink", nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, upload, beauty, download, sink, nullptr);
    GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", "width", G_TYPE_INT, width,
                                        "height", G_TYPE_INT, height, "framerate", GST_TYPE_FRACTION, 30, 1, nullptr);
    g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
    gst_caps_unref(caps);
    GstCaps* raw = gst_caps_from_string("video/x-raw,format=RGBA");
    // Without sync the sink hands over frames as they arrive instead of waiting for their
    // timestamps on the clock.
    g_object_set(sink, "caps", raw, "sync", FALSE, nullptr);
    gst_caps_unref(raw);
    if (!gst_element_link_many(source, upload, beauty, download, sink, nullptr))
        return false;
    // An asynchronous change counts as success, because the sink cannot finish its preroll until
    // run() sends the first frame.
    return gst_element_set_state(pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

BeautyPipeline::Picture BeautyPipeline::run(const Picture& input, GstClockTime timeout)
{
    // The picture must have the size given to start(). RGBA rows of width × 4 bytes need no
    // padding, so the vector already has the layout the caps describe.
    GstBuffer* buffer = gst_buffer_new_memdup(input.rgba.data(), input.rgba.size());
    // Multiplying before dividing keeps rounding from adding up: frame 1 is at 33,333,333 ns and
    // frame 3 at exactly 100,000,000 ns.
    GST_BUFFER_PTS(buffer) = GST_SECOND * frames++ / 30;
    GST_BUFFER_DURATION(buffer) = GST_SECOND / 30;
    // The source takes over the buffer, so it is not released here.
    gst_app_src_push_buffer(GST_APP_SRC(source), buffer);
    Picture output;
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), timeout);
    // A timeout or the end of the stream gives an empty picture of width 0, which callers can test
    // for.
    if (!sample)
        return output;
    GstVideoInfo info;
    gst_video_info_from_caps(&info, gst_sample_get_caps(sample));
    GstVideoFrame frame;
    if (gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
        output.width = info.width;
        output.height = info.height;
        output.rgba.resize(size_t(info.width) * size_t(info.height) * 4);
        // Copies row by row because the mapped stride may be larger than width × 4, while the
        // picture is tightly packed.
        for (int y = 0; y < info.height; ++y)
            std::memcpy(&output.rgba[size_t(y) * size_t(info.width) * 4],
                        static_cast<const uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0))
                            + y * GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0),
                        size_t(info.width) * 4);
        gst_video_frame_unmap(&frame);
    }
    // The caps and the buffer belong to the sample, so it is released only after the frame is
    // unmapped.
    gst_sample_unref(sample);
    return output;
}

BeautyPipeline::Picture BeautyPipeline::filled(int width, int height, uint8_t r, uint8_t g, uint8_t b)
{
    Picture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        picture.rgba.insert(picture.rgba.end(), {r, g, b, 255});
    return picture;
}

std::vector<std::string> BeautyPipeline::errors()
{
    std::vector<std::string> messages;
    GstBus* bus = gst_element_get_bus(pipeline);
    // Popping does not wait and removes what it passes, other message types included, so a second
    // call returns only errors posted since.
    while (GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        messages.emplace_back(error->message);
        g_error_free(error);
        gst_message_unref(message);
    }
    gst_object_unref(bus);
    return messages;
}
