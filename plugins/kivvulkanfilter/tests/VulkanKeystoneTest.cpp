/*
 * Checks kivvulkankeystone by comparing its output with the same picture sent through identity.
 * One test expects whole frames to match, the other looks up single pixels of a shifted picture at
 * their source position.
 */
#include "VulkanFilterRun.h"

#include <gtest/gtest.h>

namespace {

const char kKeystonePicture[] = "videotestsrc pattern=smpte";

std::vector<uint8_t> throughKeystone(const char* uniformsText)
{
    return VulkanFilterRun::firstFrame(kKeystonePicture, "kivvulkankeystone", uniformsText);
}

TEST(KivVulkanKeystone, TheIdentityWarpAndNoWarpKeepThePicture)
{
    const std::vector<uint8_t> reference = VulkanFilterRun::firstFrame(kKeystonePicture, "identity", nullptr);
    if (reference.empty())
        GTEST_SKIP() << "no Vulkan device";
    EXPECT_EQ(throughKeystone(nullptr), reference);
    // Ones on the diagonal map each pixel to itself, and the x0 to y1 fields span 0 to 1, so the
    // output must equal the reference exactly.
    EXPECT_EQ(throughKeystone("uniforms, width=(float)160, height=(float)120, m00=(float)1, m11=(float)1,"
                              " m22=(float)1, x0=(float)0, y0=(float)0, x1=(float)1, y1=(float)1"),
              reference);
}

// A warp that samples 80 pixels to the right: the right half of the output lies outside the frame.
TEST(KivVulkanKeystone, PixelsSampledOutsideTheFrameAreClear)
{
    const std::vector<uint8_t> reference = VulkanFilterRun::firstFrame(kKeystonePicture, "identity", nullptr);
    if (reference.empty())
        GTEST_SKIP() << "no Vulkan device";
    const std::vector<uint8_t> shifted = throughKeystone(
        "uniforms, width=(float)160, height=(float)120, m00=(float)1, m02=(float)80, m11=(float)1, m22=(float)1");
    ASSERT_FALSE(shifted.empty());
    // With m02 at 80, output x 0, 30 and 70 read input x 80, 110 and 150, all inside the frame.
    for (int x : {0, 30, 70}) {
        const uint8_t* out = VulkanFilterRun::pixel(shifted, x, 60);
        const uint8_t* in = VulkanFilterRun::pixel(reference, x + 80, 60);
        EXPECT_EQ(std::vector<uint8_t>(out, out + 4), std::vector<uint8_t>(in, in + 4)) << x;
    }
    // Output x 120 would read input x 200, past the last column 159, so all four bytes must be 0,
    // alpha included.
    const uint8_t* outside = VulkanFilterRun::pixel(shifted, 120, 60);
    EXPECT_EQ(std::vector<uint8_t>(outside, outside + 4), std::vector<uint8_t>(4, 0));
}

} // namespace
