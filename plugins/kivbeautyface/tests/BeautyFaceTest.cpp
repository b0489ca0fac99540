/*
 * Drives the beauty element through the GL pipeline of the fixture and checks output pixels,
 * shader uniforms, property values and posted errors. Tests that look at pixels set their
 * properties, call start() once and then pass frames through run(), which waits for each result. A
 * property set between two runs therefore applies to the second one. The tests for uniform values
 * and for reading back the fragment query the element without starting a pipeline.
 */
#include "BeautyPipeline.h"

#include "KivFaceLandmarkRecord.h"
#include "KivTestShaderUniforms.h"

#include <gst/video/video.h>

#include <cstdlib>

namespace {

using BeautyFaceTest = BeautyPipeline;
using KivTestShaderUniforms::uniform;

// Skin-coloured noise: smoothing and whitening have something to change.
BeautyPipeline::Picture skinNoise(int width, int height)
{
    BeautyPipeline::Picture picture{width, height, {}};
    // The fixed seed makes calls with the same size return the same noise on a given C library.
    std::srand(7);
    for (int i = 0; i < width * height; ++i) {
        // n is 0 to 39 and is shared by the three colours, so red stays within 180 to 219 and
        // nothing overflows a byte. The noise changes brightness while the differences between the
        // channels stay fixed.
        const int n = std::rand() % 40;
        picture.rgba.insert(picture.rgba.end(), {uint8_t(180 + n), uint8_t(120 + n), uint8_t(90 + n), 255});
    }
    return picture;
}

// Returns 256, more than two bytes can differ, when the sizes do not match. An empty picture from
// a timed-out run() thus counts as a total mismatch.
int largestDifference(const BeautyPipeline::Picture& a, const BeautyPipeline::Picture& b)
{
    int largest = a.rgba.size() == b.rgba.size() ? 0 : 256;
    for (size_t i = 0; largest < 256 && i < a.rgba.size(); ++i)
        largest = std::max(largest, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return largest;
}

TEST_F(BeautyFaceTest, DisabledBeautyPassesThePicture)
{
    ASSERT_TRUE(start(64, 48));
    const Picture input = skinNoise(64, 48);
    const Picture output = run(input);
    ASSERT_EQ(output.width, 64);
    // A channel may move by one step, which leaves room for rounding on the way through the
    // textures.
    EXPECT_LE(largestDifference(input, output), 1);
}

TEST_F(BeautyFaceTest, EnabledBeautyChangesSkin)
{
    g_object_set(beauty, "enable-beauty-face", TRUE, "soften-skin", 100, nullptr);
    ASSERT_TRUE(start(64, 48));
    const Picture input = skinNoise(64, 48);
    const Picture output = run(input);
    // Has to come before the comparison: an empty output would give 256 and satisfy the "greater
    // than 10" check without any picture.
    ASSERT_EQ(output.width, 64);
    EXPECT_GT(largestDifference(input, output), 10);
    EXPECT_TRUE(errors().empty());
}

TEST_F(BeautyFaceTest, LevelsBecomeShaderUniformsOnlyWhileEnabled)
{
    // The steps build on each other, since the element keeps its properties. The 100 set while
    // beauty is off shows only at "enable", and "disable" brings both uniforms back to 1 although
    // the soften level is still 80. The sigmaD values fit 1 + 4 × level / 100: 100 gives 5.0 and
    // 80 gives 4.2.
    const struct {
        const char* step;
        const char* property;
        int value;
        float sigmaD;
        float skinalpha;
    } steps[] = {
        {"defaults", nullptr, 0, 1.0f, 1.0f},
        {"soften while off", "soften-skin", 100, 1.0f, 1.0f},
        {"enable", "enable-beauty-face", TRUE, 5.0f, 5.5f},
        {"skin off", "skin-alpha", 0, 5.0f, 1.0f},
        {"soften 80", "soften-skin", 80, 4.2f, 1.0f},
        {"disable", "enable-beauty-face", FALSE, 1.0f, 1.0f},
    };
    for (const auto& step : steps) {
        if (step.property)
            g_object_set(beauty, step.property, step.value, nullptr);
        EXPECT_FLOAT_EQ(uniform(beauty, "sigmaD"), step.sigmaD) << step.step;
        EXPECT_FLOAT_EQ(uniform(beauty, "skinalpha"), step.skinalpha) << step.step;
    }
}

// A fragment shader that shows the contour uniforms: red while "arraySize" is 8, green at 0.
constexpr const char* kContourShader = R"(
#version 100
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texcoord;
uniform sampler2D tex;
uniform int arraySize;
uniform vec2 leftContourPoints[8];
void main()
{
    gl_FragColor = arraySize == 8 && leftContourPoints[0].x > 0.0 ? vec4(1.0, 0.0, 0.0, 1.0)
                                                                  : vec4(0.0, 1.0, 0.0, 1.0);
}
)";

void setFaces(GstElement* beauty, int number)
{
    // The structure carries only the address of this local record, so the points must be read
    // before the function returns. They all have positive coordinates, beginning at (10, 10), as
    // the shader's test for x > 0 needs.
    KivFaceLandmarkRecord face{};
    for (int k = 0; k < KivFaceLandmarkRecord::kPointCount; ++k) {
        face.points[k][0] = 10 + k / 2;
        face.points[k][1] = 10 + k % 17;
    }
    GstStructure* info = gst_structure_new("facelandmark", "number", G_TYPE_INT, number, "info", G_TYPE_POINTER,
                                           &face, nullptr);
    g_object_set(beauty, "face-landmark-info", info, nullptr);
    gst_structure_free(info);
}

TEST_F(BeautyFaceTest, FaceDataFeedsTheContourUniformsAndNumberZeroClearsThem)
{
    g_object_set(beauty, "fragment", kContourShader, "slim-face", 1, nullptr);
    ASSERT_TRUE(start(64, 48));
    const Picture input = filled(64, 48, 0, 0, 0);
    EXPECT_EQ(run(input).pixel(32, 24), 0x00ff00ffu);
    setFaces(beauty, 1);
    EXPECT_EQ(run(input).pixel(32, 24), 0xff0000ffu);
    // GL keeps a uniform's value in the program until it is written again, so green can return
    // only if arraySize is reset, not merely left alone.
    setFaces(beauty, 0);
    EXPECT_EQ(run(input).pixel(32, 24), 0x00ff00ffu);
}

TEST_F(BeautyFaceTest, FragmentReadsBackOnlyOnceSet)
{
    gchar* fragment = nullptr;
    g_object_get(beauty, "fragment", &fragment, nullptr);
    // The property reads null at first, so the second read overwrites no string that would need
    // freeing. g_object_get returns a copy, which the caller frees.
    EXPECT_EQ(fragment, nullptr);
    g_object_set(beauty, "fragment", kContourShader, nullptr);
    g_object_get(beauty, "fragment", &fragment, nullptr);
    EXPECT_STREQ(fragment, kContourShader);
    g_free(fragment);
}

// A shader that cannot compile stops the stream with the compiler's message as the error.
TEST_F(BeautyFaceTest, BrokenShaderPostsAnError)
{
    g_object_set(beauty, "fragment", "void main() { this is not GLSL }", nullptr);
    ASSERT_TRUE(start(64, 48));
    // No picture is expected, so the wait is cut from the default 10 seconds to 2. start() must
    // still succeed; the failure is reported on the bus.
    const Picture output = run(filled(64, 48, 0, 0, 0), 2 * GST_SECOND);
    EXPECT_TRUE(output.rgba.empty());
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* message = gst_bus_timed_pop_filtered(bus, 5 * GST_SECOND, GST_MESSAGE_ERROR);
    gst_object_unref(bus);
    ASSERT_NE(message, nullptr);
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    EXPECT_EQ(error->domain, GST_RESOURCE_ERROR);
    EXPECT_EQ(error->code, GST_RESOURCE_ERROR_NOT_FOUND);
    g_error_free(error);
    gst_message_unref(message);
}

} // namespace
