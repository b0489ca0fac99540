#pragma once

#include "PipelineTest.h"
#include "source/Source.h"

// Capture of the X server the tests run under; the test skips without one.
class XCaptureTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            GTEST_SKIP() << "no X display";
    }

    // The source built into the test pipeline, playing into an app sink.
    GstElement* play(Source& source)
    {
        if (!source.createGraph(mPipeline))
            return nullptr;
        GstElement* sink = linkAppSink(source.getDecodeOutputElement());
        if (!sink || gst_element_set_state(mPipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
            return nullptr;
        return sink;
    }

    // As the graph does on the rebuild signal: the source leaves the stopped pipeline with its
    // sink and is built again; the new sink, or null when a step fails.
    GstElement* rebuild(Source& source, GstElement* sink)
    {
        if (!source.removeGraph(mPipeline)) {
            ADD_FAILURE() << "the source could not be removed";
            return nullptr;
        }
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(mPipeline), sink);
        return play(source);
    }
};
