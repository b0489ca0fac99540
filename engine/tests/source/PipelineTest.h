#pragma once

#include "KivTestEngine.h"

#include <gst/gst.h>

#include <gtest/gtest.h>

// A running engine and an empty pipeline for each test, brought back to NULL and freed after it.
class PipelineTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        mPipeline = gst_pipeline_new(nullptr);
    }

    void TearDown() override
    {
        if (!mPipeline)
            return;
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_object_unref(mPipeline);
        mPipeline = nullptr;
    }

    GstElement* mPipeline = nullptr;
};
