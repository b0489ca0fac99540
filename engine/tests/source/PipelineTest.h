#pragma once

#include "KivTestEngine.h"

#include <QSize>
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

// What the caps of a video frame say.
struct VideoCaps {
    QSize size;
    QString format;
    int rateN = 0;
    int rateD = 0;
};

// The caps (and time stamp) of the next frame of an app sink, waiting up to three seconds;
// false when none came.
inline bool pullVideoCaps(GstElement* appSink, VideoCaps& caps, GstClockTime* pts = nullptr)
{
    GstSample* sample = nullptr;
    g_signal_emit_by_name(appSink, "try-pull-sample", GstClockTime(3 * GST_SECOND), &sample);
    if (!sample)
        return false;
    const GstStructure* structure = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
    int width = 0;
    int height = 0;
    gst_structure_get_int(structure, "width", &width);
    gst_structure_get_int(structure, "height", &height);
    caps.size = QSize(width, height);
    gst_structure_get_fraction(structure, "framerate", &caps.rateN, &caps.rateD);
    caps.format = QString::fromUtf8(gst_structure_get_string(structure, "format"));
    if (pts)
        *pts = GST_BUFFER_PTS(gst_sample_get_buffer(sample));
    gst_sample_unref(sample);
    return true;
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

    // A new app sink in the pipeline behind the element, not synchronised to the clock; null
    // when the link fails.
    GstElement* linkAppSink(GstElement* upstream)
    {
        GstElement* sink = gst_element_factory_make("appsink", nullptr);
        g_object_set(sink, "sync", FALSE, nullptr);
        gst_bin_add(GST_BIN(mPipeline), sink);
        return gst_element_link(upstream, sink) ? sink : nullptr;
    }

    GstElement* mPipeline = nullptr;
};
