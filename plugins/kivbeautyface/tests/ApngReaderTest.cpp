#include "ApngReader.h"
#include "TestPng.h"

#include <gtest/gtest.h>

namespace {

using TestPng::Frame;

constexpr TestPng::Rgba kRed{255, 0, 0, 255};
constexpr TestPng::Rgba kHalfBlue{0, 0, 255, 128};

uint32_t pixel(const KivApngFrame& frame, int canvasWidth, int x, int y)
{
    const uint8_t* p = &frame.rgba[(size_t(y) * size_t(canvasWidth) + size_t(x)) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

TEST(ApngReaderTest, StillPictureIsOneFrameOfATenthOfASecond)
{
    const std::vector<uint8_t> png = TestPng::still(4, 3, kRed);
    KivApngImage image;
    std::string error;
    ASSERT_TRUE(kivReadApng(png.data(), png.size(), image, error)) << error;
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 3);
    ASSERT_EQ(image.frames.size(), 1u);
    EXPECT_DOUBLE_EQ(image.frames[0].delay, 0.1);
    EXPECT_EQ(pixel(image.frames[0], 4, 3, 2), 0xff0000ffu);
}

// The first frame stands alone with its own rectangle; the second, blended over, holds the
// whole canvas with (255 × 128 + 0 × 127) / 255 = 128 blue over the red.
TEST(ApngReaderTest, FramesAreComposedOnTheCanvas)
{
    const std::vector<uint8_t> png = TestPng::animated(
        8, 8, {Frame{4, 4, 2, 2, kRed, 1, 10, 0, 0}, Frame{4, 4, 4, 4, kHalfBlue, 3, 0, 0, 1}});
    KivApngImage image;
    std::string error;
    ASSERT_TRUE(kivReadApng(png.data(), png.size(), image, error)) << error;
    ASSERT_EQ(image.frames.size(), 2u);
    const KivApngFrame& first = image.frames[0];
    EXPECT_EQ((std::vector<int>{first.x, first.y, first.width, first.height}), (std::vector<int>{2, 2, 4, 4}));
    EXPECT_EQ(pixel(first, 8, 0, 0), 0xff0000ffu);
    EXPECT_EQ(pixel(first, 8, 4, 4), 0u);
    const KivApngFrame& second = image.frames[1];
    EXPECT_EQ((std::vector<int>{second.x, second.y, second.width, second.height}),
              (std::vector<int>{0, 0, 8, 8}));
    EXPECT_EQ(pixel(second, 8, 2, 2), 0xff0000ffu);
    EXPECT_EQ(pixel(second, 8, 5, 5), 0x7f0080ffu);
    EXPECT_DOUBLE_EQ(second.delay, 0.03); // a zero denominator counts as 100
}

TEST(ApngReaderTest, MalformedFilesGiveAnErrorAndNoPicture)
{
    const std::vector<uint8_t> good = TestPng::animated(8, 8, {Frame{8, 8, 0, 0, kRed}, Frame{8, 8, 0, 0, kRed}});
    std::vector<uint8_t> wrongCount = good;
    wrongCount[8 + 25 + 8 + 3] = 3; // acTL says three frames
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}, "not a PNG"},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size()) - 30), "truncated"},
        {"cut before IEND", std::vector<uint8_t>(good.begin(), good.end() - 12), "truncated"},
        {"frame beyond the canvas", TestPng::animated(8, 8, {Frame{8, 8, 0, 0, kRed}, Frame{6, 6, 4, 4, kRed}}),
         "does not fit"},
        {"frame count", wrongCount, "declares 3 frames"},
    };
    for (const auto& c : cases) {
        KivApngImage image;
        std::string error;
        EXPECT_FALSE(kivReadApng(c.bytes.data(), c.bytes.size(), image, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

} // namespace
