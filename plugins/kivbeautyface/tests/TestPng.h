#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small PNG and animated-PNG files written by the tests themselves.
namespace TestPng {

struct Rgba {
    uint8_t r, g, b, a;
};

// One animation frame: a filled rectangle of the canvas, with its timing and operations.
struct Frame {
    int width, height, x, y;
    Rgba colour;
    uint16_t delayNum = 1, delayDen = 10;
    uint8_t dispose = 0, blend = 0;
};

// A still RGBA PNG of one colour.
std::vector<uint8_t> still(int width, int height, Rgba colour);
// An animated PNG; the first frame is also the default picture.
std::vector<uint8_t> animated(int width, int height, const std::vector<Frame>& frames);
bool write(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace TestPng
