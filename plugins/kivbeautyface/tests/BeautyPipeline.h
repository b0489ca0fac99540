#pragma once

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// appsrc ! glupload ! kivbeautyface ! gldownload ! appsink on RGBA frames at 30 per second,
// one frame in, one frame out.
class BeautyPipeline : public testing::Test {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;

        uint32_t pixel(int x, int y) const; // 0xRRGGBBAA
    };

protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and starts the pipeline at the size; false when GL is not available.
    bool start(int width, int height);
    // Sends a frame with the next timestamp and returns the filtered one.
    Picture run(const Picture& input, GstClockTime timeout = 10 * GST_SECOND);
    static Picture filled(int width, int height, uint8_t r, uint8_t g, uint8_t b);
    // The posted error messages so far.
    std::vector<std::string> errors();

    GstElement* pipeline = nullptr;
    GstElement* source = nullptr;
    GstElement* beauty = nullptr;
    GstElement* sink = nullptr;
    guint64 frames = 0;
};
