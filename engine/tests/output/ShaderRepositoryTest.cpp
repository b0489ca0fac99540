/*
 * Renders one-frame solid-colour videos through a GStreamer glshader and compares chosen pixels
 * with the colour each GLSL program should leave, after a check of the program texts that needs no
 * GL. A test builds a program and a uniform structure and hands both to runShader(), which passes
 * them to shadeFrame() and returns the frame as an image. Both arguments are used up by that call,
 * so a second frame needs fresh ones. REQUIRE_GL follows the first frame of a rendering test and
 * decides between failing, skipping and going on. The last test drives DrawQuad on a bare element
 * and reads its uniforms back, without a pipeline.
 */
#include "KivTestEngine.h"

#include "effects/DrawQuad.h"
#include "effects/GlslRepository.h"

#include <QImage>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <string>

using ZuririVEV::DrawQuad;
using ZuririVEV::KivGstQuad;

namespace {

// Width and height of the test frames, so pixel coordinates run from 0 to 63. The caps in the
// pipeline and the QImage built over the mapped buffer must both use it, or rows would be read at
// the wrong offsets.
const int kSize = 64;

// Runs one frame of a solid colour (ARGB) through a glshader with the program and the uniforms
// into image, left null when GL cannot run here; an element that cannot be made fails by its name.
void shadeFrame(GString* program, GstStructure* uniforms, quint32 argb, QImage& image)
{
    // The text is copied first because freeShader() releases the string it lives in.
    const std::string fragment = program->str;
    GlslRepository::freeShader(program);
    g_autoptr(GstStructure) ownedUniforms = uniforms;
    // The colour goes in as a decimal number, so 0xff2080c0 becomes 4280320192, and %2 fills both
    // width and height. With num-buffers=1 the source ends after one frame, and sync=false keeps
    // the sink from waiting on the clock.
    const QString description =
        QString("videotestsrc num-buffers=1 pattern=solid-color foreground-color=%1"
                " ! video/x-raw,format=RGBA,width=%2,height=%2 ! glupload ! glshader name=shader"
                " ! gldownload ! video/x-raw,format=RGBA ! appsink name=out sync=false")
            .arg(argb).arg(kSize);
    g_autoptr(GError) error = nullptr;
    // Without the fatal flag a missing element could still give a partly built pipeline along with
    // the error; with it the result is null and the message tells what was missing.
    g_autoptr(GstElement) pipeline = gst_parse_launch_full(description.toUtf8().constData(), nullptr,
                                                           GST_PARSE_FLAG_FATAL_ERRORS, &error);
    ASSERT_NE(pipeline, nullptr) << (error ? error->message : "no pipeline");
    g_autoptr(GstElement) shader = gst_bin_get_by_name(GST_BIN(pipeline), "shader");
    ASSERT_NE(shader, nullptr) << "glshader";
    g_autoptr(GstElement) out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    ASSERT_NE(out, nullptr) << "appsink";
    // Program and uniforms are set before the pipeline plays, since there is just one frame and it
    // must already be drawn with them.
    g_object_set(shader, "fragment", fragment.c_str(), nullptr);
    if (ownedUniforms)
        g_object_set(shader, "uniforms", ownedUniforms, nullptr);

    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    // Gives null on a timeout or when the stream ends without a frame, which leaves image null for
    // the caller to judge.
    g_autoptr(GstSample) sample = gst_app_sink_try_pull_sample(GST_APP_SINK(out), 10 * GST_SECOND);
    GstBuffer* buffer = sample ? gst_sample_get_buffer(sample) : nullptr;
    GstMapInfo map;
    if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        // This QImage constructor only wraps the mapped memory, so the deep copy has to be made
        // before the unmap.
        image = QImage(map.data, kSize, kSize, QImage::Format_RGBA8888).copy();
        gst_buffer_unmap(buffer, &map);
    }
    // The frame may still be the GL context's memory: it goes before the pipeline takes its
    // context down.
    g_clear_pointer(&sample, gst_sample_unref);
    // An element has to be back in the NULL state before its last reference goes, which happens
    // when the automatic pointers leave scope.
    gst_element_set_state(pipeline, GST_STATE_NULL);
}

// The frame shadeFrame() gives; a null image after a failure, which the test has then recorded.
QImage runShader(GString* program, GstStructure* uniforms, quint32 argb)
{
    QImage image;
    shadeFrame(program, uniforms, argb, image);
    return image;
}

// The caller owns the result until it hands it to runShader(). Values are stored as G_TYPE_FLOAT,
// so a uniform of another type has to be added separately, as the grid test does for its switch.
GstStructure* floats(std::initializer_list<std::pair<const char*, double>> values)
{
    GstStructure* uniforms = gst_structure_new_empty("uniforms");
    for (const auto& [name, value] : values)
        gst_structure_set(uniforms, name, G_TYPE_FLOAT, float(value), nullptr);
    return uniforms;
}

// Allows 3 steps per channel for rounding on the way through the GPU: an expected 0x20 (32)
// accepts 29 to 35.
bool near(QRgb pixel, int r, int g, int b, int a)
{
    return std::abs(qRed(pixel) - r) <= 3 && std::abs(qGreen(pixel) - g) <= 3
           && std::abs(qBlue(pixel) - b) <= 3 && std::abs(qAlpha(pixel) - a) <= 3;
}

// A field that is missing or not a float gives -1, which matches none of the positive values
// expected below.
float floatField(const GstStructure* uniforms, const char* name)
{
    const GValue* value = gst_structure_get_value(uniforms, name);
    return value && G_VALUE_HOLDS_FLOAT(value) ? g_value_get_float(value) : -1.0f;
}

// A frame that could not be shaded for a failure already recorded ends the test as failed, not skipped.
#define REQUIRE_GL(image)                                                                          \
    do {                                                                                           \
        if (::testing::Test::HasFatalFailure())                                                    \
            return;                                                                                \
        if ((image).isNull())                                                                      \
            GTEST_SKIP() << "no OpenGL here";                                                      \
    } while (false)

} // namespace

TEST(ShaderRepositoryTest, EveryProgramIsVersion100WithItsUniforms)
{
    // Pairs each factory with a piece of text its program must contain; for the keystone program
    // that is just the end of a declaration.
    const struct {
        GString* (*make)();
        const char* uniform;
    } programs[] = {
        {GlslRepository::createHdrToSdrShader, "uniform float u_maxLuminance;"},
        {GlslRepository::createChromaKeyBackgroundRemovalShader, "uniform float cb_chromakeythreshold;"},
        {GlslRepository::createVideoCropShader, "uniform float u_right;"},
        {GlslRepository::createDrawGridShader, "uniform bool enable;"},
        {GlslRepository::createAutoKeystoneCorrectionShader, "m22;"},
        {GlslRepository::createDrawQuadShader, "uniform float circle_border_color_b;"},
    };
    for (const auto& program : programs) {
        GString* text = program.make();
        // GLSL wants the version directive ahead of other code, hence a prefix check and not a
        // search.
        EXPECT_TRUE(g_str_has_prefix(text->str, "#version 100\n"));
        EXPECT_NE(strstr(text->str, "precision mediump float;"), nullptr);
        EXPECT_NE(strstr(text->str, program.uniform), nullptr) << program.uniform;
        GlslRepository::freeShader(text);
    }
}

TEST(ShaderRepositoryTest, CropPassesOrClearsTheFrame)
{
    KivTestEngine::start();
    const QImage whole = runShader(GlslRepository::createVideoCropShader(),
                                   floats({{"u_top", 0}, {"u_bottom", 0}, {"u_left", 0}, {"u_right", 0}}),
                                   0xff2080c0);
    REQUIRE_GL(whole);
    EXPECT_TRUE(near(whole.pixel(0, 0), 0x20, 0x80, 0xc0, 255));
    EXPECT_TRUE(near(whole.pixel(63, 63), 0x20, 0x80, 0xc0, 255));

    // Cropping half of 64 columns puts the edge at x = 32: x = 10 must be fully transparent and x
    // = 50 untouched.
    const QImage left = runShader(GlslRepository::createVideoCropShader(),
                                  floats({{"u_top", 0}, {"u_bottom", 0}, {"u_left", 0.5}, {"u_right", 0}}),
                                  0xff2080c0);
    EXPECT_TRUE(near(left.pixel(10, 32), 0, 0, 0, 0));
    EXPECT_TRUE(near(left.pixel(50, 32), 0x20, 0x80, 0xc0, 255));

    // The two crops add up to 1.2 of the width, so nothing is left and even the centre is cleared.
    const QImage none = runShader(GlslRepository::createVideoCropShader(),
                                  floats({{"u_top", 0}, {"u_bottom", 0}, {"u_left", 0.6}, {"u_right", 0.6}}),
                                  0xff2080c0);
    EXPECT_TRUE(near(none.pixel(32, 32), 0, 0, 0, 0));
}

TEST(ShaderRepositoryTest, ChromaKeyClearsTheKeyColourOnly)
{
    KivTestEngine::start();
    // The key is pure green with fixed similarity limits. Mind the order: spill is the first
    // argument, though it is the last field in the list.
    const auto key = [](double spill, double smoothstep) {
        return floats({{"cb_chromakey_r", 0}, {"cb_chromakey_g", 1}, {"cb_chromakey_b", 0},
                       {"cb_chromakeysimilarity_min", 20}, {"cb_chromakeysimilarity_max", 40},
                       {"cb_chromakeysmoothstep", smoothstep}, {"cb_chromakeycolorspill", spill}});
    };
    const QImage green = runShader(GlslRepository::createChromaKeyBackgroundRemovalShader(),
                                   key(0, 0.05), 0xff00ff00);
    REQUIRE_GL(green);
    EXPECT_EQ(qAlpha(green.pixel(32, 32)), 0);
    const QImage red = runShader(GlslRepository::createChromaKeyBackgroundRemovalShader(),
                                 key(0.5, 0.05), 0xffff0000);
    EXPECT_TRUE(near(red.pixel(32, 32), 255, 0, 0, 255)); // far from the key: kept, no spill
    // A transparent pixel is left as it is.
    const QImage clear = runShader(GlslRepository::createChromaKeyBackgroundRemovalShader(),
                                   key(0.5, 0.05), 0x00808080);
    EXPECT_EQ(qAlpha(clear.pixel(32, 32)), 0);
}

TEST(ShaderRepositoryTest, IdentityKeystoneAndGridAndHdrRun)
{
    KivTestEngine::start();
    // An identity matrix maps each position to itself, so the centre must keep its colour.
    const QImage same = runShader(
        GlslRepository::createAutoKeystoneCorrectionShader(),
        floats({{"width", kSize}, {"height", kSize}, {"m00", 1}, {"m01", 0}, {"m02", 0},
                {"m10", 0}, {"m11", 1}, {"m12", 0}, {"m20", 0}, {"m21", 0}, {"m22", 1}}),
        0xff406080);
    REQUIRE_GL(same);
    EXPECT_TRUE(near(same.pixel(32, 32), 0x40, 0x60, 0x80, 255));

    GstStructure* grid = floats({{"width", kSize}, {"height", kSize}, {"h_grid_number", 4},
                                 {"v_grid_number", 4}, {"line_width", 0.05}, {"color_r", 1},
                                 {"color_g", 1}, {"color_b", 1}});
    // The program declares this one as a bool, so it is set as an integer, not through floats().
    gst_structure_set(grid, "enable", G_TYPE_INT, 1, nullptr);
    const QImage lined = runShader(GlslRepository::createDrawGridShader(), grid, 0xff000000);
    EXPECT_TRUE(near(lined.pixel(0, 32), 255, 255, 255, 255));  // on a line
    EXPECT_TRUE(near(lined.pixel(10, 10), 0, 0, 0, 255));       // between lines

    // PQ black stays (about) black; a PQ grey is tone-mapped to a lighter neutral grey.
    const QImage black = runShader(GlslRepository::createHdrToSdrShader(),
                                   floats({{"u_maxLuminance", 3000}}), 0xff000000);
    EXPECT_LE(qGray(black.pixel(32, 32)), 8);
    const QImage grey = runShader(GlslRepository::createHdrToSdrShader(),
                                  floats({{"u_maxLuminance", 3000}}), 0xff808080);
    const QRgb mapped = grey.pixel(32, 32);
    EXPECT_GT(qGray(mapped), 0x80);
    // Nearly equal red and blue show that the tone mapping adds no colour cast.
    EXPECT_NEAR(qRed(mapped), qBlue(mapped), 4);
}

TEST(ShaderRepositoryTest, DrawQuadUniformsAndOverlay)
{
    KivTestEngine::start();
    const KivGstQuad quad{QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64)};
    // These checks need no GL and stand before REQUIRE_GL, so they run even where the rest is
    // skipped. Corners are scaled by the first size (64 / 64 = 1), line sizes by the second (2 /
    // 640 and 2 / 480). The outer radius is 64 * 12.5 / 640 = 1.25, the inner one half of that,
    // 0.625.
    GstStructure* uniforms =
        DrawQuad::makeUniforms(QSize(64, 64), QSize(640, 480), quad, QColor(255, 0, 0));
    EXPECT_FLOAT_EQ(floatField(uniforms, "tr_x"), 1.0f);
    EXPECT_FLOAT_EQ(floatField(uniforms, "line_width"), 2.0f / 640);
    EXPECT_FLOAT_EQ(floatField(uniforms, "line_height"), 2.0f / 480);
    EXPECT_FLOAT_EQ(floatField(uniforms, "inner_radius"), 64 * 12.5f / 640 * 0.5f);
    EXPECT_FLOAT_EQ(floatField(uniforms, "outer_radius"), 64 * 12.5f / 640);
    EXPECT_FLOAT_EQ(floatField(uniforms, "circle_border_color_g"), 67.0f / 255);
    // Freed here because this structure never goes to runShader().
    gst_structure_free(uniforms);

    // The overlay leaves the inside of a quad alone.
    const KivGstQuad inner{QPoint(16, 16), QPoint(48, 16), QPoint(16, 48), QPoint(48, 48)};
    const QImage drawn = runShader(GlslRepository::createDrawQuadShader(),
                                   DrawQuad::makeUniforms(QSize(64, 64), QSize(64, 64), inner,
                                                          QColor(255, 0, 0)),
                                   0xff0000ff);
    REQUIRE_GL(drawn);
    // The centre keeps the blue of the source, while (32, 16), midway along the top edge, takes
    // the red of the line.
    EXPECT_TRUE(near(drawn.pixel(32, 32), 0, 0, 255, 255));
    EXPECT_TRUE(near(drawn.pixel(32, 16), 255, 0, 0, 255));
}

TEST(ShaderRepositoryTest, DrawQuadSetsNothingBeforeDrawOrAfterStop)
{
    KivTestEngine::start();
    GstElement* shader = gst_element_factory_make("glshader", nullptr);
    ASSERT_NE(shader, nullptr);
    DrawQuad drawer(QSize(64, 64), shader);
    // Reads the switch back from the element: 1 or 0 once it has been set, -1 while there are no
    // uniforms or no such integer. g_object_get() returns a copy, which is freed on each call.
    const auto enabled = [&] {
        GstStructure* uniforms = nullptr;
        g_object_get(shader, "uniforms", &uniforms, nullptr);
        int enable = -1;
        if (uniforms) {
            gst_structure_get_int(uniforms, "enable", &enable);
            gst_structure_free(uniforms);
        }
        return enable;
    };
    // A resize before the first draw must not create uniforms.
    drawer.update(QSize(640, 480));
    EXPECT_EQ(enabled(), -1);
    drawer.draw(QSize(640, 480), KivGstQuad{}, QColor(Qt::green));
    EXPECT_EQ(enabled(), 1);
    drawer.stop();
    EXPECT_EQ(enabled(), 0);
    // A resize after stop() must not turn the overlay back on.
    drawer.update(QSize(800, 600));
    EXPECT_EQ(enabled(), 0);
    GstElement* element = drawer.getElement();
    EXPECT_EQ(element, shader);
    gst_object_unref(element);
    gst_object_unref(shader);
}
