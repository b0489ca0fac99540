#pragma once

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <gtest/gtest.h>

#include <string>

// A device source element named "src" feeding an app sink named "out", brought back to NULL
// and freed after each test.
class KivSourceTest : public testing::Test {
protected:
    void TearDown() override { destroy(); }

    void destroy()
    {
        if (!mPipeline)
            return;
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_object_unref(mSrc);
        gst_object_unref(mOut);
        gst_object_unref(mPipeline);
        mPipeline = nullptr;
    }

    // The source element, then everything up to the app sink.
    void launch(const std::string& source, const std::string& caps)
    {
        const std::string description = source + " name=src ! " + caps + " ! appsink name=out sync=false";
        mPipeline = gst_parse_launch(description.c_str(), nullptr);
        ASSERT_NE(mPipeline, nullptr);
        mSrc = gst_bin_get_by_name(GST_BIN(mPipeline), "src");
        mOut = gst_bin_get_by_name(GST_BIN(mPipeline), "out");
    }

    GstSample* pull(GstClockTime timeout = 5 * GST_SECOND)
    {
        return gst_app_sink_try_pull_sample(GST_APP_SINK(mOut), timeout);
    }

    // The first byte of the next frame, which the tests use to tell frames apart; -1 when none
    // comes within the time.
    int pullId(GstClockTime timeout = 5 * GST_SECOND)
    {
        GstSample* sample = pull(timeout);
        if (!sample)
            return -1;
        GstMapInfo map;
        int id = -1;
        if (gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ)) {
            id = map.size > 0 ? map.data[0] : -1;
            gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
        }
        gst_sample_unref(sample);
        return id;
    }

    // The next bus message of the type within the time; null when none.
    GstMessage* waitMessage(GstMessageType type, GstClockTime timeout = 10 * GST_SECOND)
    {
        GstBus* bus = gst_element_get_bus(mPipeline);
        GstMessage* message = gst_bus_timed_pop_filtered(bus, timeout, type);
        gst_object_unref(bus);
        return message;
    }

    GstElement* mPipeline = nullptr;
    GstElement* mSrc = nullptr;
    GstElement* mOut = nullptr;
};
