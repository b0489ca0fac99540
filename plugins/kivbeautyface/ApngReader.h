#pragma once

#include <cstddef>
#include <cstdint>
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

// Reads a PNG or animated PNG held in memory with libpng, which knows no animation chunks: each
// frame is handed to it as a PNG of its own. A still PNG is one frame of 1/10 s. False, with
// the reason in error, for anything malformed or truncated.
bool kivReadApng(const uint8_t* data, size_t size, KivApngImage& image, std::string& error);
