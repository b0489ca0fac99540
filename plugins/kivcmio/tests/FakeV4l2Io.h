#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Capture nodes simulated behind the device layer's system calls, linked into the test program
// in place of the real ones: "/dev/videoN" opens the node of index N in the table.
namespace FakeV4l2 {

struct Mode {
    uint32_t pixelFormat;
    uint32_t width;
    uint32_t height;
    std::vector<std::pair<uint32_t, uint32_t>> intervals; // seconds per frame, numerator / denominator
    // The two intervals are the shortest and the longest of a stepwise range.
    bool stepwise = false;
};

struct Node {
    unsigned int index;
    std::string busInfo;
    std::vector<Mode> modes;
    uint32_t bytesPerLine = 0; // 0: the format's packed row
    bool capture = true;
};

// What the element set on the node.
struct Settings {
    uint32_t pixelFormat = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t intervalNumerator = 0;
    uint32_t intervalDenominator = 0;
};

void reset(const std::vector<Node>& nodes);
Settings settings();
bool waitStreaming(int timeoutMs);
bool isStreaming();
// Fills the next queued buffer with the bytes; false when none was queued within the time.
bool deliver(const std::vector<uint8_t>& bytes);
// Waits until the reader has taken every filled buffer and given it back.
bool waitAllTaken(int timeoutMs);
// The node leaves: waiting for a buffer fails from now on.
void unplug();

} // namespace FakeV4l2
