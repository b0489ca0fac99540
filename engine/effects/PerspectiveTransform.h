#pragma once

#include "effects/KivGstQuad.h"

#include <QRect>

namespace ZuririVEV {

class PerspectiveTransform {
public:
    // The matrix that maps a pixel of the corrected output rectangle (right and bottom
    // inclusive) to where it is sampled in the quad of the uncorrected frame. False, with the
    // matrix untouched, for a rectangle without area or a quad with three corners on a line.
    static bool getInversePerspectiveMatrix(const KivGstQuad& quad, const QRect& outputRect,
                                            float matrix[3][3]);
};

} // namespace ZuririVEV
