#include "KivTestEngine.h"
#include "KivTestShaderUniforms.h"

#include "effects/KivGstKeystoneCorrectionParam.h"
#include "source/Source.h"

#include "PaperFrameTestModel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ZuririVEV;
using KivTestShaderUniforms::uniform;

namespace {

// A 1920x1080 source whose decoded output and freeze element the test chooses.
class KivTestKeystoneSource : public Source {
public:
    KivTestKeystoneSource() : Source(0, SOURCE_TYPE_VIDEO_CAPTURE, false, true)
    {
        mSourceInfo.setSize(QSize(1920, 1080));
    }
    void setDecodeOutput(GstElement* element) { mDecodeOutputElement = element; }
    void freezeAt(GstElement* element)
    {
        mFreeze = true;
        mFreezeElement = element;
    }

protected:
    bool onCreateGraph(GstElement**) override { return false; }
};

KivGstQuad fullFrame()
{
    KivGstQuad quad;
    quad.topLeft = {0, 0};
    quad.topRight = {1919, 0};
    quad.bottomLeft = {0, 1079};
    quad.bottomRight = {1919, 1079};
    return quad;
}

// A folder holding the tests' small edge network.
struct ModelFolder {
    ModelFolder() { PaperFrameTestModel::write(dir.path().toStdString()); }
    QString path() const { return dir.path(); }
    QTemporaryDir dir;
};

struct SourceKeystone : ::testing::Test {
    struct Engine {
        Engine() { KivTestEngine::start(); }
    } engine;
    ModelFolder model;
    KivTestKeystoneSource source;
};

// The OpenGL output warps in a glshader, the Vulkan output in the Vulkan keystone filter; both
// take the same uniforms.
TEST_F(SourceKeystone, WarpUniformsCarryTheMatrixAndTheOutputEdges)
{
    for (const char* factory : {"glshader", "kivvulkankeystone"}) {
        KivGstKeystoneCorrectionPerspectiveParam perspective(fullFrame(), QRect(0, 0, 1920, 1080));
        g_autoptr(GstElement) shader = GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make(factory, nullptr)));
        ASSERT_NE(shader, nullptr) << factory;
        source.setKeystone(nullptr);
        source.updateKeystoneCorrection(&perspective);
        EXPECT_EQ(uniform(shader, "x1"), -1.0f) << "no keystone element yet: nothing is set";

        source.setKeystone(shader);
        KivGstKeystoneCorrectionRotationParam rotation(3.0f, 4.0f);
        source.updateKeystoneCorrection(&rotation);
        EXPECT_EQ(uniform(shader, "x1"), -1.0f) << "a rotation sets no warp";

        source.updateKeystoneCorrection(&perspective);
        EXPECT_FLOAT_EQ(uniform(shader, "width"), 1920.0f) << factory;
        EXPECT_FLOAT_EQ(uniform(shader, "x0"), 0.0f) << factory;
        EXPECT_FLOAT_EQ(uniform(shader, "y0"), 0.0f) << factory;
        EXPECT_FLOAT_EQ(uniform(shader, "x1"), 1919.0f / 1920.0f) << factory;
        EXPECT_FLOAT_EQ(uniform(shader, "y1"), 1079.0f / 1080.0f) << factory;
        EXPECT_NEAR(uniform(shader, "m00"), 1.0f, 1e-5) << factory;
        EXPECT_NEAR(uniform(shader, "m02"), 0.0f, 1e-3) << factory;
        source.setKeystone(nullptr);
    }
}

TEST_F(SourceKeystone, ADegenerateQuadKeepsTheWarpSetBefore)
{
    g_autoptr(GstElement) shader = GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("glshader", nullptr)));
    ASSERT_NE(shader, nullptr);
    source.setKeystone(shader);
    KivGstQuad trapezoid = fullFrame();
    trapezoid.topLeft = {200, 100};
    KivGstKeystoneCorrectionPerspectiveParam warp(trapezoid, QRect(0, 0, 1920, 1080));
    source.updateKeystoneCorrection(&warp);
    const float m00 = uniform(shader, "m00");
    const float m20 = uniform(shader, "m20");
    ASSERT_NE(m20, 0.0f);

    KivGstQuad line = fullFrame();
    line.bottomLeft = {960, 0};
    KivGstKeystoneCorrectionPerspectiveParam degenerate(line, QRect(0, 0, 1920, 1080));
    source.updateKeystoneCorrection(&degenerate);
    EXPECT_EQ(uniform(shader, "m00"), m00);
    EXPECT_EQ(uniform(shader, "m20"), m20);
    EXPECT_TRUE(KivTestEngine::logText().contains("quad with three corners on one line"));
    source.setKeystone(nullptr);
}

TEST_F(SourceKeystone, OneDetectorAtATime)
{
    KivGstQuad quad;
    EXPECT_FALSE(source.detectKeystoneCorrectionPoints(quad));
    EXPECT_TRUE(KivTestEngine::logText().contains("Quad detector is not created"));
    EXPECT_FALSE(source.createQuadDetector("/nonexistent/model"));
    EXPECT_TRUE(KivTestEngine::logText().contains("Failed to load quad detector model"));
    ASSERT_TRUE(source.createQuadDetector(model.path()));
    EXPECT_FALSE(source.createQuadDetector(model.path()));
    EXPECT_TRUE(KivTestEngine::logText().contains("Quad detector is already created"));
    source.destroyQuadDetector();
    EXPECT_TRUE(source.createQuadDetector(model.path()));
}

// A white page on a dark desk feeds "page"; a black picture feeds "frozen".
struct RunningKeystone : SourceKeystone {
    RunningKeystone()
    {
        pipeline = gst_parse_launch(
            "videotestsrc pattern=white is-live=true ! video/x-raw,format=I420,width=200,height=150"
            " ! videobox left=-60 right=-60 top=-45 bottom=-45 fill=black ! identity name=page ! fakesink"
            " videotestsrc pattern=black is-live=true ! video/x-raw,width=320,height=240"
            " ! identity name=frozen ! fakesink",
            nullptr);
        page = gst_bin_get_by_name(GST_BIN(pipeline), "page");
        frozen = gst_bin_get_by_name(GST_BIN(pipeline), "frozen");
        source.setDecodeOutput(page);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        source.createQuadDetector(model.path());
    }
    ~RunningKeystone() override
    {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(page);
        gst_object_unref(frozen);
        gst_object_unref(pipeline);
    }
    GstElement* pipeline = nullptr;
    GstElement* page = nullptr;
    GstElement* frozen = nullptr;
};

TEST_F(RunningKeystone, FindsThePageInTheNextFrame)
{
    KivGstQuad quad;
    ASSERT_TRUE(source.detectKeystoneCorrectionPoints(quad));
    EXPECT_NEAR(quad.topLeft.x(), 60, 3);
    EXPECT_NEAR(quad.topLeft.y(), 45, 3);
    EXPECT_NEAR(quad.bottomRight.x(), 259, 3);
    EXPECT_NEAR(quad.bottomRight.y(), 194, 3);
}

TEST_F(RunningKeystone, AFrozenSourceIsAnalysedAsShown)
{
    source.freezeAt(frozen);
    KivGstQuad quad;
    quad.topLeft = {7, 7};
    EXPECT_FALSE(source.detectKeystoneCorrectionPoints(quad));
    EXPECT_EQ(quad.topLeft, QPoint(7, 7)) << "the quad stays untouched when nothing is found";
}

TEST_F(SourceKeystone, NoFrameWithinTheWaitIsAFailure)
{
    g_autoptr(GstElement) idle = GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("identity", nullptr)));
    source.setDecodeOutput(idle);
    source.setQuadDetectionTimeout(100);
    ASSERT_TRUE(source.createQuadDetector(model.path()));
    KivGstQuad quad;
    EXPECT_FALSE(source.detectKeystoneCorrectionPoints(quad));
    EXPECT_TRUE(KivTestEngine::logText().contains("no frame reached the source within 100 ms"));
    source.setDecodeOutput(nullptr);
}

} // namespace
