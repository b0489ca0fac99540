#pragma once

#include "effects/KivGstQuad.h"

#include <QString>

#include <array>

namespace ZuririVEV {

// Finds the four corners of a document (a sheet, a whiteboard) in a packed BGR frame: the
// largest four-sided outline among the frame's edges.
class QuadPointsDetector {
public:
    QuadPointsDetector() = default;
    QuadPointsDetector(const QuadPointsDetector&) = delete;
    QuadPointsDetector& operator=(const QuadPointsDetector&) = delete;

    // The edge finder needs no trained data; the folder must still be a readable one.
    bool loadModel(const QString& folder);
    // False without a loaded model or without a document in the frame; quad stays unchanged.
    bool detect(unsigned char* bgr, int width, int height, KivGstQuad& quad);

    // Orders four corners: the two of smaller x on the left, the smaller y of a pair on top.
    static KivGstQuad orderCorners(std::array<QPoint, 4> points);

private:
    bool mLoaded = false;
};

} // namespace ZuririVEV
