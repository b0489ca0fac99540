#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/param/KivGstBackground.h"

namespace ZuririVEV::Graph {

// The output settings of a graph's video mixer.
class KivGstVideoMixerParam {
public:
    KivGstBackground background;
    KivGstFrameRate frameRate;
    unsigned int latency = 0;
};

} // namespace ZuririVEV::Graph
