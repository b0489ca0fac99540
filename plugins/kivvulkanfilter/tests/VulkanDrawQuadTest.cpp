/*
 * Runs videotestsrc pictures through kivvulkandrawquad and judges the result by reading back BGRA
 * bytes. The first test compares whole frames with an identity run, the next two probe single
 * pixels of a black picture, and the last builds its own two pipelines to feed a frame whose size
 * contradicts the caps. VulkanFilterRun does the plumbing for the first three. Tests skip when a
 * first run or frame does not come, which they take as there being no Vulkan device.
 */
#include "VulkanFilterRun.h"

#include "KivTestEngine.h"

#include <gtest/gtest.h>

namespace {

const char kPicture[] = "videotestsrc pattern=smpte";
const char kBlack[] = "videotestsrc pattern=black";

// A quad over the middle of a 160 x 120 frame: red edges, green rings, white discs.
const char kQuad[] = "uniforms, enable=(int)1, tl_x=(float)0.25, tl_y=(float)0.25, tr_x=(float)0.75,"
                     " tr_y=(float)0.25, bl_x=(float)0.25, bl_y=(float)0.75, br_x=(float)0.75,"
                     " br_y=(float)0.75, color_r=(float)1, color_g=(float)0, color_b=(float)0,"
                     " line_width=(float)0.02, line_height=(float)0.02, width=(float)160,"
                     " height=(float)120, inner_radius=(float)4, outer_radius=(float)8,"
                     " circle_border_color_r=(float)0, circle_border_color_g=(float)1,"
                     " circle_border_color_b=(float)0";

GstStructure* structure(const char* text)
{
    return gst_structure_from_string(text, nullptr);
}

// Takes the colour as blue, green, red to match the BGRA bytes. Colours may be off by 3 for
// rounding, but alpha must be exactly 255. An empty frame also fails here, since pixel() then
// returns 0xab in each byte.
void expectColour(const std::vector<uint8_t>& frame, int x, int y, int b, int g, int r, const char* what)
{
    const uint8_t* p = VulkanFilterRun::pixel(frame, x, y);
    EXPECT_NEAR(p[0], b, 3) << what;
    EXPECT_NEAR(p[1], g, 3) << what;
    EXPECT_NEAR(p[2], r, 3) << what;
    EXPECT_EQ(p[3], 255) << what;
}

TEST(KivVulkanDrawQuad, PassesTheVideoThroughWhenUnsetOrSwitchedOff)
{
    // The identity run passes through the same upload and download, so the comparison shows only
    // what the filter itself changes.
    const std::vector<uint8_t> reference = VulkanFilterRun::firstFrame(kPicture, "identity", nullptr);
    if (reference.empty())
        GTEST_SKIP() << "no Vulkan device";
    const struct {
        const char* what;
        const char* uniforms;
    } cases[] = {
        {"no uniforms", nullptr},
        {"enable 0", "uniforms, enable=(int)0, tl_x=(float)0.25, width=(float)160, height=(float)120"},
    };
    // Frames are compared byte for byte. As the reference is not empty, a run that yields no frame
    // fails here too.
    for (const auto& c : cases)
        EXPECT_EQ(VulkanFilterRun::firstFrame(kPicture, "kivvulkandrawquad", c.uniforms), reference) << c.what;
}

TEST(KivVulkanDrawQuad, DrawsEdgesAndCornerMarkers)
{
    VulkanFilterRun run(kBlack, "kivvulkandrawquad");
    g_autoptr(GstStructure) uniforms = structure(kQuad);
    run.setUniforms(uniforms);
    if (!run.start())
        GTEST_SKIP() << "no Vulkan device";
    const std::vector<uint8_t> frame = run.next();
    ASSERT_FALSE(frame.empty());
    // The corners lie at 0.25 and 0.75 of 160 x 120, so at (40,30) and (120,90). This pixel sits
    // on the first one, and (119,89) is about 1.4 pixels from the second, both within the inner
    // radius of 4.
    expectColour(frame, 40, 30, 255, 255, 255, "the top-left corner's disc");
    expectColour(frame, 119, 89, 255, 255, 255, "the bottom-right corner's disc");
    // Six pixels right of the corner: between the inner radius 4 and the outer radius 8, so on the
    // ring.
    expectColour(frame, 46, 30, 0, 255, 0, "the top-left corner's ring");
    // Forty pixels from either top corner, well beyond the outer radius of 8, so only the edge
    // colour can show.
    expectColour(frame, 80, 30, 0, 0, 255, "the middle of the top edge");
    expectColour(frame, 40, 60, 0, 0, 255, "the middle of the left edge");
    expectColour(frame, 80, 60, 0, 0, 0, "inside the quad");
    expectColour(frame, 10, 10, 0, 0, 0, "outside the quad");
}

// A structure without "enable" keeps the current one: it redraws while drawing, and changes
// nothing while switched off; no structure at all switches the drawing off.
TEST(KivVulkanDrawQuad, AStructureWithoutEnableKeepsTheCurrentOne)
{
    VulkanFilterRun run(kBlack, "kivvulkandrawquad");
    g_autoptr(GstStructure) quad = structure(kQuad);
    run.setUniforms(quad);
    if (!run.start())
        GTEST_SKIP() << "no Vulkan device";
    // The copy keeps the geometry and differs only in the missing "enable" and the edge colour, so
    // a blue edge proves that the new structure was taken up while drawing stayed on.
    g_autoptr(GstStructure) blue = gst_structure_copy(quad);
    gst_structure_remove_field(blue, "enable");
    gst_structure_set(blue, "color_r", G_TYPE_FLOAT, 0.0f, "color_b", G_TYPE_FLOAT, 1.0f, nullptr);
    run.setUniforms(blue);
    // The pipeline is already playing, so a plain next() could return a frame drawn before the
    // change; settled() skips those.
    expectColour(run.settled(), 80, 30, 255, 0, 0, "blue edge while drawing");

    g_autoptr(GstStructure) off = structure("uniforms, enable=(int)0");
    run.setUniforms(off);
    expectColour(run.settled(), 80, 30, 0, 0, 0, "switched off");
    // The same structure that drew a blue edge above must now leave the picture black, because the
    // current state is off.
    run.setUniforms(blue);
    expectColour(run.settled(), 80, 30, 0, 0, 0, "still off without enable");

    run.setUniforms(quad);
    expectColour(run.settled(), 80, 30, 0, 0, 255, "on again");
    run.setUniforms(nullptr);
    expectColour(run.settled(), 80, 30, 0, 0, 0, "no structure");
    EXPECT_FALSE(run.failed());
}

} // namespace

namespace {

// A Vulkan picture of 64 x 48 pushed where 160 x 120 was announced.
TEST(KivVulkanDrawQuad, AFrameOfAnotherSizeIsAnErrorNotACrash)
{
    // This test parses its own pipelines, so it needs the engine started here, which the
    // VulkanFilterRun constructor does for the others.
    KivTestEngine::start();
    GstElement* upload = gst_parse_launch(
        "videotestsrc ! video/x-raw,format=BGRA,width=64,height=48 ! vulkanupload ! appsink name=out", nullptr);
    gst_element_set_state(upload, GST_STATE_PLAYING);
    GstElement* out = gst_bin_get_by_name(GST_BIN(upload), "out");
    GstSample* sample = nullptr;
    // The pulled sample belongs to the test. It is kept until both pipelines have stopped, as its
    // buffer is pushed into the second one.
    g_signal_emit_by_name(out, "try-pull-sample", 20 * GST_SECOND, &sample);
    if (!sample) {
        gst_element_set_state(upload, GST_STATE_NULL);
        gst_object_unref(out);
        gst_object_unref(upload);
        GTEST_SKIP() << "no Vulkan device";
    }
    GstElement* pipeline = gst_parse_launch(
        "appsrc name=in format=time caps=\"video/x-raw(memory:VulkanImage),format=BGRA,width=160,height=120,"
        "framerate=30/1\" ! kivvulkandrawquad ! fakesink",
        nullptr);
    GstElement* in = gst_bin_get_by_name(GST_BIN(pipeline), "in");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstFlowReturn flow = GST_FLOW_OK;
    // The action signal takes no ownership of the buffer, so unreferencing the sample later is
    // still right. The appsrc sends the buffer on from its own thread, so the failure is awaited
    // on the bus.
    g_signal_emit_by_name(in, "push-buffer", gst_sample_get_buffer(sample), &flow);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* error = gst_bus_timed_pop_filtered(bus, 20 * GST_SECOND, GST_MESSAGE_ERROR);
    ASSERT_NE(error, nullptr);
    GError* gerror = nullptr;
    gst_message_parse_error(error, &gerror, nullptr);
    EXPECT_STREQ(gerror->message, "frame is not a Vulkan image of the negotiated size");
    g_clear_error(&gerror);
    gst_message_unref(error);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_element_set_state(upload, GST_STATE_NULL);
    gst_sample_unref(sample);
    gst_object_unref(in);
    gst_object_unref(out);
    gst_object_unref(pipeline);
    gst_object_unref(upload);
}

} // namespace
