#include "VulkanFilterRun.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Key black; a colour difference below 10 is clear, above 20 opaque, 0.1 alpha per unit between.
const char kBlackKey[] = "uniforms, cb_chromakey_r=(float)0, cb_chromakey_g=(float)0, cb_chromakey_b=(float)0,"
                         " cb_chromakeysimilarity_min=(float)10, cb_chromakeysimilarity_max=(float)20,"
                         " cb_chromakeysmoothstep=(float)0.1, cb_chromakeycolorspill=(float)0.5, enable=(int)1";

std::string solid(const char* argb)
{
    return std::string("videotestsrc pattern=solid-color foreground-color=") + argb;
}

std::vector<uint8_t> filtered(const std::string& source, const char* uniformsText)
{
    return VulkanFilterRun::firstFrame(source, "kivvulkanchromakey", uniformsText);
}

TEST(KivVulkanChromaKey, WithoutUniformsThePictureIsUnchanged)
{
    const std::vector<uint8_t> reference = VulkanFilterRun::firstFrame("videotestsrc pattern=smpte", "identity", nullptr);
    if (reference.empty())
        GTEST_SKIP() << "no Vulkan device";
    EXPECT_EQ(filtered("videotestsrc pattern=smpte", nullptr), reference);
    // Taking away uniforms that were never given keys nothing either: black stays opaque.
    VulkanFilterRun cleared(solid("0xff000000"), "kivvulkanchromakey");
    cleared.setUniforms(nullptr);
    ASSERT_TRUE(cleared.start());
    EXPECT_EQ(VulkanFilterRun::pixel(cleared.next(), 80, 60)[3], 255);
}

// Colour differences from black: grey 38 lies at about 15 (L* of 15.2), grey 90 at 38 and the
// blue 90,60,200 far beyond 30.
TEST(KivVulkanChromaKey, AlphaFollowsTheColourDifferenceFromTheKey)
{
    const struct {
        const char* what;
        const char* argb;
        int b, g, r, alpha;
    } cases[] = {
        {"the key colour", "0xff000000", 0, 0, 0, 0},
        {"difference about 15", "0xff262626", 38, 38, 38, 131},
        {"a clear pixel near the key", "0x00262626", 38, 38, 38, 0},
        {"difference beyond max + 10", "0xff5a3cc8", 200, 60, 90, 255},
        {"grey beyond max + 10", "0xff5a5a5a", 90, 90, 90, 255},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> frame = filtered(solid(c.argb), kBlackKey);
        if (frame.empty())
            GTEST_SKIP() << "no Vulkan device";
        const uint8_t* p = VulkanFilterRun::pixel(frame, 80, 60);
        EXPECT_NEAR(p[0], c.b, 1) << c.what;
        EXPECT_NEAR(p[1], c.g, 1) << c.what;
        EXPECT_NEAR(p[2], c.r, 1) << c.what;
        EXPECT_NEAR(p[3], c.alpha, 3) << c.what;
    }
}

// A frame that never came fails the test that reads it, rather than ending the test program.
TEST(KivVulkanChromaKey, MissingFrameFailsItsReaderWithoutACrash)
{
    EXPECT_NONFATAL_FAILURE(VulkanFilterRun::pixel({}, 80, 60), "no frame came");
}

TEST(KivVulkanChromaKey, NoStructureKeepsTheKeyInUse)
{
    VulkanFilterRun run(solid("0xff000000"), "kivvulkanchromakey");
    GstStructure* uniforms = gst_structure_from_string(kBlackKey, nullptr);
    run.setUniforms(uniforms);
    gst_structure_free(uniforms);
    if (!run.start())
        GTEST_SKIP() << "no Vulkan device";
    EXPECT_EQ(VulkanFilterRun::pixel(run.next(), 80, 60)[3], 0);
    run.setUniforms(nullptr);
    EXPECT_EQ(VulkanFilterRun::pixel(run.settled(), 80, 60)[3], 0);
}

// Inside the band and just beyond it the colour is pulled towards its grey, except skin tones.
TEST(KivVulkanChromaKey, SpillIsTakenOutNearTheKeyButNotFromSkin)
{
    const char greenKey[] = "uniforms, cb_chromakey_r=(float)0, cb_chromakey_g=(float)0.694, cb_chromakey_b=(float)0.251,"
                            " cb_chromakeysimilarity_min=(float)1, cb_chromakeysimilarity_max=(float)2,"
                            " cb_chromakeysmoothstep=(float)1, cb_chromakeycolorspill=(float)1";
    const std::vector<uint8_t> green = filtered(solid("0xff10b850"), greenKey);
    if (green.empty())
        GTEST_SKIP() << "no Vulkan device";
    const uint8_t* p = VulkanFilterRun::pixel(green, 80, 60);
    EXPECT_NEAR(p[0], p[1], 2) << "grey: blue equals green";
    EXPECT_NEAR(p[1], p[2], 2) << "grey: green equals red";
    const std::vector<uint8_t> skin = filtered(solid("0xffc89070"), greenKey);
    p = VulkanFilterRun::pixel(skin, 80, 60);
    EXPECT_NEAR(p[0], 0x70, 1);
    EXPECT_NEAR(p[1], 0x90, 1);
    EXPECT_NEAR(p[2], 0xc8, 1);
}

} // namespace
