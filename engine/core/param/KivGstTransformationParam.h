#pragma once

namespace ZuririVEV {

// The rectangle a capture picture occupies inside its own frame, in pixels of that frame.
class KivGstTransformationParam {
public:
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace ZuririVEV
