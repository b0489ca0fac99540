#pragma once

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// One BGRA picture through a Vulkan filter on the Vulkan device (lavapipe on test machines):
// source ! caps ! vulkanupload ! filter ! vulkandownload ! appsink.
class VulkanFilterRun {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    VulkanFilterRun(const std::string& source, const std::string& filter);
    ~VulkanFilterRun();
    VulkanFilterRun(const VulkanFilterRun&) = delete;
    VulkanFilterRun& operator=(const VulkanFilterRun&) = delete;

    // False when the pipeline cannot play here (no Vulkan device).
    bool start();
    GstElement* filter() const { return mFilter; }
    void setUniforms(const GstStructure* uniforms);
    // The next frame's BGRA bytes, rows packed; empty when none came within the wait.
    std::vector<uint8_t> next();
    // A frame made after the last uniforms were set: frames already under way are skipped.
    std::vector<uint8_t> settled();
    bool failed() const;
    // The first frame of a run with these uniforms (none for NULL); empty when it cannot play.
    static std::vector<uint8_t> firstFrame(const std::string& source, const std::string& filter,
                                           const char* uniformsText);

    // A frame that did not come (empty) fails the test here and reads as a marked pixel, where
    // reading into it would end the whole test program.
    static const uint8_t* pixel(const std::vector<uint8_t>& frame, int x, int y)
    {
        static const uint8_t kMissing[4] = {0xab, 0xab, 0xab, 0xab};
        const size_t offset = (static_cast<size_t>(y) * kWidth + x) * 4;
        if (frame.size() < offset + 4) {
            ADD_FAILURE() << "no frame came to read pixel " << x << "," << y << " from";
            return kMissing;
        }
        return frame.data() + offset;
    }

private:
    void holdVulkanFrames();

    GstElement* mPipeline = nullptr;
    GstElement* mFilter = nullptr;
    GstElement* mSink = nullptr;
};
