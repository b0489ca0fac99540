#pragma once

#include "KivTestEngine.h"

#include <QString>

#include <gst/gst.h>

#include <gtest/gtest.h>

// The factory name, or the type name of a bin made without a factory; empty for no element.
inline QString factoryOf(GstElement* element)
{
    if (!element)
        return {};
    GstElementFactory* factory = gst_element_get_factory(element);
    return QString::fromUtf8(factory ? GST_OBJECT_NAME(factory) : G_OBJECT_TYPE_NAME(element));
}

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
