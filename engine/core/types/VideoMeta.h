#pragma once

#include <cstdint>

// The layout of a mapped raw frame as its buffer's video metadata reports it; only as many plane
// entries as there are planes are filled.
struct VideoMeta {
    uint32_t format = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t planes = 0;
    uint64_t offset[4] = {0, 0, 0, 0};
    int32_t stride[4] = {0, 0, 0, 0};
};
