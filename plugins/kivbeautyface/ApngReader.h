#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One animation frame, composed as the animated-PNG format defines: the buffer is canvas-sized
// RGBA; a frame drawn on an empty canvas sits alone at its top-left with its own rectangle,
// every other frame holds the whole canvas.
struct KivApngFrame {
    std::vector<uint8_t> rgba;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double delay = 0.0; // seconds
};

struct KivApngImage {
    int width = 0;
    int height = 0;
    std::vector<KivApngFrame> frames;
};

// Canvases above this many pixels are refused from the header: they would take gigabytes.
constexpr long long kKivApngMaxPixels = 64 * 1000 * 1000;

// Reads a PNG or animated PNG held in memory with libpng, which knows no animation chunks: each
// frame is handed to it as a PNG of its own. A still PNG is one frame of 1/10 s. False, with
// the reason in error, for anything malformed, truncated or too large.
bool kivReadApng(const uint8_t* data, size_t size, KivApngImage& image, std::string& error);

// The same reading, with each composed frame handed to onFrame as soon as it is made and then let
// go, so that one canvas is held however many frames the file has. image gets the canvas size
// (before the first frame) and no frames; onFrame answers false to stop the reading.
using KivApngFrameSink = std::function<bool(const KivApngFrame& frame)>;
bool kivReadApngFrames(const uint8_t* data, size_t size, KivApngImage& image, const KivApngFrameSink& onFrame,
                       std::string& error);
