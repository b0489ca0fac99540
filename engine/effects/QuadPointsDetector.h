#pragma once

#include "effects/KivGstQuad.h"

#include <QString>

#include <array>

class kivDOC;
struct KivVisionDocumentCalls;

namespace ZuririVEV {

// Finds the four corners of a document (a sheet, a whiteboard) in a packed BGR frame through
// the document-edge library; the corners it found last stay until it finds others.
class QuadPointsDetector {
public:
    QuadPointsDetector() = default;
    ~QuadPointsDetector();
    QuadPointsDetector(const QuadPointsDetector&) = delete;
    QuadPointsDetector& operator=(const QuadPointsDetector&) = delete;

    // False when the folder holds no model that the library can load.
    bool loadModel(const QString& folder);
    // False without a loaded model or while no document was ever found; quad stays unchanged.
    bool detect(unsigned char* bgr, int width, int height, KivGstQuad& quad);

    // Orders four corners: the two of smaller x on the left, the smaller y of a pair on top.
    static KivGstQuad orderCorners(std::array<QPoint, 4> points);

private:
    void deleteDetector();

    // The document-edge library's calls, from the vision module that the first model loads.
    const KivVisionDocumentCalls* mCalls = nullptr;
    kivDOC* mDetector = nullptr;
};

} // namespace ZuririVEV
