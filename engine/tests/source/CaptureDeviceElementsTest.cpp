/*
 * Checks which GStreamer element VideoCaptureSource creates for a device path, a pixel format and
 * a system version, and how a pipeline behaves when that element cannot open its device. Both
 * tests walk a table of ElementCase rows and build a new source for each. The first only creates
 * the element and reads back its factory, plug-in and properties; the second runs a whole pipeline
 * into a fakesink and waits for the error. The system version is a static that the first test
 * overwrites, so the fixture saves and restores it around each test.
 */
#include "source/VideoCaptureSource.h"

#include "KivTestEngine.h"
#include "PipelineTest.h"
#include "core/helpers/GraphHelper.h"
#include "core/system/OperatingSystemVersion.h"

#include <gst/gst.h>

#include <gtest/gtest.h>

using ZuririVEV::AppleUtility::OperatingSystemVersion;

// These tests run on the system's own capture elements as the plug-in folder offers them, with
// no stand-in registered in their process.
namespace {

class CaptureDeviceElementsTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        mSavedMajor = OperatingSystemVersion::mMajor;
    }

    // Runs after a failed ASSERT too, so a test that stops halfway does not leave its version to
    // the next one.
    void TearDown() override
    {
        OperatingSystemVersion::mMajor = mSavedMajor;
        PipelineTest::TearDown();
    }

    int mSavedMajor = -1;
};

// Gives an empty string when the element has no factory or the factory names no plug-in.
QString pluginOf(GstElement* element)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    const gchar* plugin = factory ? gst_plugin_feature_get_plugin_name(GST_PLUGIN_FEATURE(factory)) : nullptr;
    return QString::fromUtf8(plugin ? plugin : "");
}

guint uintProperty(GstElement* element, const char* name)
{
    guint value = 0;
    g_object_get(element, name, &value, nullptr);
    return value;
}

// One row: the first three values after the path's are what the source is given or runs under, the
// last two what is expected. The second test does not apply systemMajor.
struct ElementCase {
    const char* path;
    int systemMajor;
    VIDEO_FORMAT format;
    const char* factory;
    const char* plugin;
};

} // namespace

TEST_F(CaptureDeviceElementsTest, TheModelsThatAskForThemAreReadThroughTheSystemsOwnElements)
{
    // The last two rows share path and format and differ only in the version: 11 expects
    // kivuvcsrc, -1 expects avfvideosrc.
    const ElementCase cases[] = {
        {"1&&63&&11118&&166&&5", -1, VIDEO_FORMAT_NV12, "kivcmiosrc", "kivcmio"},
        {"3&&0&&3419&&19751&&5", -1, VIDEO_FORMAT_P010_10LE, "kivuvcsrc", "kivuvc"},
        {"21&&0&&3419&&19751&&5", -1, VIDEO_FORMAT_P010_10LE, "kivuvcsrc", "kivuvc"},
        {"2&&0&&3419&&10822&&5", 11, VIDEO_FORMAT_NV12, "kivuvcsrc", "kivuvc"},
        {"2&&0&&3419&&10822&&5", -1, VIDEO_FORMAT_NV12, "avfvideosrc", ""},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.path);
        OperatingSystemVersion::mMajor = c.systemMajor;
        VideoCaptureSource source(1, false, true, false);
        source.setDevicePath(QString::fromUtf8(c.path));
        source.setProperty(QSize(1280, 720), c.format, KivGstFrameRate(30, 1));
        GstElement* element = source.createCaptureElement();
        ASSERT_NE(element, nullptr);
        // Turns the new element's floating reference into one the test owns, which the unref at
        // the end of the loop gives back.
        gst_object_ref_sink(element);
        EXPECT_EQ(factoryOf(element), c.factory);
        if (*c.plugin) {
            EXPECT_EQ(pluginOf(element), c.plugin);
        }
        gboolean timestamps = FALSE;
        g_object_get(element, "do-timestamp", &timestamps, nullptr);
        if (factoryOf(element) == "kivcmiosrc") {
            // Taken from the path's second field: 1&&63&&11118&&166&&5 gives 63. For kivuvcsrc
            // below, the third field gives vid 3419 and the last gives location-id 5.
            EXPECT_EQ(uintProperty(element, "device-index"), 63u);
            EXPECT_TRUE(timestamps);
        } else if (factoryOf(element) == "kivuvcsrc") {
            gint vid = 0;
            g_object_get(element, "vid", &vid, nullptr);
            EXPECT_EQ(vid, 3419);
            EXPECT_EQ(uintProperty(element, "location-id"), 5u);
            EXPECT_TRUE(timestamps);
        }
        gst_object_unref(element);
    }
}

TEST_F(CaptureDeviceElementsTest, ADeviceThatCannotBeOpenedHereEndsInTheElementsErrorNotAHang)
{
    const ElementCase cases[] = {
        {"1&&63&&11118&&166&&5", -1, VIDEO_FORMAT_NV12, "kivcmiosrc", "kivcmio"},
        {"3&&0&&3419&&65000&&5", -1, VIDEO_FORMAT_P010_10LE, "kivuvcsrc", "kivuvc"},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.path);
        GstElement* pipeline = gst_pipeline_new(nullptr);
        VideoCaptureSource source(1, false, true, false);
        source.setDevicePath(QString::fromUtf8(c.path));
        source.setProperty(QSize(320, 240), c.format, KivGstFrameRate(30, 1));
        ASSERT_TRUE(source.createGraph(pipeline));
        ASSERT_EQ(factoryOf(source.getSourceElement()), c.factory);
        GstElement* sink = GraphHelper::addElementToPipeline(pipeline, "fakesink", nullptr);
        ASSERT_TRUE(gst_element_link(source.getDecodeOutputElement(), sink));

        EXPECT_FALSE(GraphHelper::changePipelineState(pipeline, GST_STATE_PLAYING));
        GstBus* bus = gst_element_get_bus(pipeline);
        // The ten-second limit turns a hang into a null message and so into a failed test.
        GstMessage* error = gst_bus_timed_pop_filtered(bus, 10 * GST_SECOND, GST_MESSAGE_ERROR);
        ASSERT_NE(error, nullptr);
        // The error has to come from the capture element itself, not from another element in the
        // pipeline. The message must still be held here, as its source is read from it.
        EXPECT_EQ(GST_MESSAGE_SRC(error), GST_OBJECT(source.getSourceElement()));
        gst_message_unref(error);
        gst_object_unref(bus);
        EXPECT_EQ(gst_element_set_state(pipeline, GST_STATE_NULL), GST_STATE_CHANGE_SUCCESS);
        source.removeGraph(pipeline);
        gst_object_unref(pipeline);
    }
}
