#pragma once

#include "gstkivscsrc.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

inline std::pair<int, int> sampleSize(GstSample* sample)
{
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample)))
        return {0, 0};
    return {GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info)};
}

// The pixel's bytes as blue, green, red, alpha packed into 0xBBGGRRAA.
inline uint32_t samplePixel(GstSample* sample, int x, int y)
{
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    const GstVideoMeta* meta = gst_buffer_get_video_meta(buffer);
    GstMapInfo map;
    if (!meta || !gst_buffer_map(buffer, &map, GST_MAP_READ))
        return 0;
    const guint8* p = map.data + y * meta->stride[0] + x * 4;
    const uint32_t value =
        uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    gst_buffer_unmap(buffer, &map);
    return value;
}

// A kivscsrc feeding an app sink of BGRA frames, with what its signals reported.
class KivScSrcTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X display";
        gst_init(nullptr, nullptr);
        mPipeline = gst_parse_launch(
            "kivscsrc name=src do-timestamp=true ! appsink name=out sync=false "
            "caps=video/x-raw,format=BGRA", nullptr);
        ASSERT_NE(mPipeline, nullptr);
        mSrc = gst_bin_get_by_name(GST_BIN(mPipeline), "src");
        mOut = gst_bin_get_by_name(GST_BIN(mPipeline), "out");
        g_signal_connect(mSrc, "captured-size",
                         G_CALLBACK(+[](GstElement*, int w, int h, gpointer self) {
                             auto* test = static_cast<KivScSrcTest*>(self);
                             std::lock_guard<std::mutex> guard(test->mLock);
                             test->mSizes.emplace_back(w, h);
                         }),
                         this);
        g_signal_connect(mSrc, "source-error", G_CALLBACK(+[](GstElement*, gpointer self) {
                             ++static_cast<KivScSrcTest*>(self)->mSourceErrors;
                         }), this);
    }

    void TearDown() override
    {
        if (!mPipeline)
            return;
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_object_unref(mSrc);
        gst_object_unref(mOut);
        gst_object_unref(mPipeline);
    }

    void play()
    {
        ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    }

    std::string capturedSize()
    {
        gchar* size = nullptr;
        g_object_get(mSrc, "captured-size", &size, nullptr);
        std::string text = size ? size : "";
        g_free(size);
        return text;
    }

    std::vector<MonitorListEntry> monitors() { return listed<MonitorListEntry>("monitor-list"); }

    std::vector<WindowListEntry> windows() { return listed<WindowListEntry>("window-list"); }

    // The next frame, or null when none came in time.
    GstSample* pull(int timeoutMs = 3000)
    {
        return gst_app_sink_try_pull_sample(GST_APP_SINK(mOut),
                                            GstClockTime(timeoutMs) * GST_MSECOND);
    }

    static bool waitFor(const std::function<bool()>& condition, int timeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    bool sawSize(int width, int height)
    {
        std::lock_guard<std::mutex> guard(mLock);
        for (const auto& size : mSizes) {
            if (size == std::make_pair(width, height))
                return true;
        }
        return false;
    }

    // Copies the entries of one of the element's list properties.
    template <class Entry> std::vector<Entry> listed(const char* property)
    {
        GQueue* list = nullptr;
        g_object_get(mSrc, property, &list, nullptr);
        std::vector<Entry> entries;
        for (GList* l = list ? list->head : nullptr; l; l = l->next)
            entries.push_back(*static_cast<Entry*>(l->data));
        return entries;
    }

    GstElement* mPipeline = nullptr;
    GstElement* mSrc = nullptr;
    GstElement* mOut = nullptr;
    std::mutex mLock;
    std::vector<std::pair<int, int>> mSizes;
    std::atomic<int> mSourceErrors{0};
};
