/*
 * Feeds PNG and APNG files built in memory to the reader and checks the composed frames, their
 * delays, the error texts, and the time and memory that a reading takes. kivReadApng collects the
 * frames in the image, while kivReadApngFrames passes each one to a callback and leaves the
 * image's frame list empty. When either returns false, the reason is in the error string, and the
 * tests look for a fragment of it. The memory checks compare the peak of the whole process before
 * and after a call.
 */
#include "ApngReader.h"
#include "TestPng.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <sys/resource.h>

namespace {

using TestPng::Frame;

constexpr TestPng::Rgba kRed{255, 0, 0, 255};
constexpr TestPng::Rgba kHalfBlue{0, 0, 255, 128};

// Packs the bytes as 0xRRGGBBAA whatever the machine's byte order, so opaque red reads 0xff0000ff.
// The row length is the canvas width even when the frame's own rectangle is smaller, and the
// coordinates are not range-checked.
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
    // (3, 2) is the last pixel of the 4 × 3 picture, so the rows have to be unpacked to the very
    // end.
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
    // The pixels of the lone first frame start at the buffer's origin, not at (2, 2): its 4 × 4
    // block fills 0 to 3 on both axes, so (4, 4) is still transparent. Its x and y say where the
    // block belongs on the canvas.
    EXPECT_EQ(pixel(first, 8, 0, 0), 0xff0000ffu);
    EXPECT_EQ(pixel(first, 8, 4, 4), 0u);
    const KivApngFrame& second = image.frames[1];
    EXPECT_EQ((std::vector<int>{second.x, second.y, second.width, second.height}),
              (std::vector<int>{0, 0, 8, 8}));
    // (2, 2) lies in the first frame's rectangle (2 to 5) but outside the second's (4 to 7), so
    // the red must survive. (5, 5) lies in both and mixes: red 255 × 127 / 255 = 127 = 0x7f, blue
    // 128 = 0x80.
    EXPECT_EQ(pixel(second, 8, 2, 2), 0xff0000ffu);
    EXPECT_EQ(pixel(second, 8, 5, 5), 0x7f0080ffu);
    EXPECT_DOUBLE_EQ(second.delay, 0.03); // a zero denominator counts as 100
}

TEST(ApngReaderTest, MalformedFilesGiveAnErrorAndNoPicture)
{
    const std::vector<uint8_t> good = TestPng::animated(8, 8, {Frame{8, 8, 0, 0, kRed}, Frame{8, 8, 0, 0, kRed}});
    std::vector<uint8_t> wrongCount = good;
    // Skips the 8-byte signature, the 25-byte IHDR chunk and acTL's length and type, then lands on
    // the last byte of the big-endian frame count, so 2 becomes 3.
    wrongCount[8 + 25 + 8 + 3] = 3; // acTL says three frames
    // Each reason is a fragment that the error must contain. The last 12 bytes are the whole IEND
    // chunk, so that cut leaves complete chunks without an end, while cutting 30 bytes also
    // damages the chunk before it. The 6 × 6 frame at (4, 4) would reach 10 on a canvas of 8.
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

// Linux reports ru_maxrss in KiB. It is a high-water mark that does not fall when memory is freed,
// so the difference between two readings shows only how far the peak rose.
long peakKib()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Small files that announce huge canvases are refused from their header, at once and without the
// memory their canvas would take.
TEST(ApngReaderTest, OversizedCanvasesAreRefusedFromTheHeader)
{
    // At four bytes a pixel these canvases would need 1 GiB, about 309 MiB and 256 MiB, though
    // each file holds only 1 × 1 frames.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"16384 square animation", TestPng::animated(16384, 16384, {Frame{1, 1, 0, 0, kRed}, Frame{1, 1, 0, 0, kRed}})},
        {"9000 square animation", TestPng::animated(9000, 9000, {Frame{1, 1, 0, 0, kRed}})},
        {"wide animation", TestPng::animated(16384, 4096, {Frame{1, 1, 0, 0, kRed}})},
    };
    for (const auto& c : cases) {
        const long before = peakKib();
        QElapsedTimer clock;
        clock.start();
        KivApngImage image;
        std::string error;
        EXPECT_FALSE(kivReadApng(c.bytes.data(), c.bytes.size(), image, error)) << c.name;
        // Refused from its header: decoding such a picture would take seconds.
        EXPECT_LT(clock.elapsed(), 1000) << c.name;
        // The limit is 50 MiB, about a fifth of the smallest of these canvases, so allocating and
        // filling even one would exceed it.
        EXPECT_LT(peakKib() - before, 50 * 1024) << c.name;
        EXPECT_NE(error.find("unsupported picture size"), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(image.frames.empty()) << c.name;
    }
}

// Many small frames on a large canvas: each composed frame is handed over and let go, so that
// memory holds about one canvas however many frames there are.
TEST(ApngReaderTest, FramesAreHandedOverOneCanvasAtATime)
{
    std::vector<Frame> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(Frame{2, 2, i, i, kRed, 1, 10, 0, 0});
    const std::vector<uint8_t> png = TestPng::animated(2000, 2000, frames);
    // One canvas is 16,000,000 bytes, or 15625 KiB. Keeping all eight would take 125000 KiB, twice
    // the 62500 KiB allowed below. The file is built before the first peak is read, so its cost is
    // not counted.
    const long canvasKib = 2000L * 2000L * 4 / 1024;
    const long before = peakKib();
    KivApngImage image;
    std::string error;
    int handed = 0;
    // Returning true asks for the next frame. Each one arrives as a full canvas although its own
    // rectangle is only 2 × 2.
    ASSERT_TRUE(kivReadApngFrames(png.data(), png.size(), image, [&](const KivApngFrame& frame) {
        EXPECT_EQ(frame.rgba.size(), size_t(2000) * 2000 * 4);
        ++handed;
        return true;
    }, error)) << error;
    EXPECT_EQ(handed, 8);
    EXPECT_EQ(image.width, 2000);
    EXPECT_TRUE(image.frames.empty());
    EXPECT_LT(peakKib() - before, 4 * canvasKib);

    // A receiver that stops the reading stops it there.
    handed = 0;
    // The first call returns 1 < 2, true, and the second 2 < 2, false, so exactly two of the eight
    // frames are handed over. A stop by the receiver counts as a failed reading with its own error
    // text.
    EXPECT_FALSE(kivReadApngFrames(png.data(), png.size(), image, [&](const KivApngFrame&) { return ++handed < 2; },
                                   error));
    EXPECT_EQ(handed, 2);
    EXPECT_NE(error.find("not taken"), std::string::npos) << error;
}

} // namespace
