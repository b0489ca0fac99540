/*
 * Finds a document's corners in a BGR frame through a table of library calls and returns them as
 * an ordered quad. loadModel must succeed before detect can find anything; each load drops the
 * previous detector first, and the destructor drops the last one.
 */
#include "effects/QuadPointsDetector.h"

#include "core/logging/KivGstLog.h"
#include "core/system/KivVisionModule.h"

#include <algorithm>
#include <utility>

#define KIV_LOG_MODULE "QuadPointsDetector"

namespace ZuririVEV {

QuadPointsDetector::~QuadPointsDetector()
{
    deleteDetector();
}

void QuadPointsDetector::deleteDetector()
{
    if (mDetector)
        mCalls->remove(mDetector);
    mDetector = nullptr;
}

bool QuadPointsDetector::loadModel(const QString& folder)
{
    // Must come before mCalls is replaced, because the old detector is removed through the call
    // table.
    deleteDetector();
    mCalls = KivVisionModule::shared().document();
    if (!mCalls) {
        KIVLOG(LOG_LEVEL_ERROR, "no document finder: the vision module is not available");
        return false;
    }
    mDetector = mCalls->create(0, folder.toUtf8().constData());
    return mDetector != nullptr;
}

bool QuadPointsDetector::detect(unsigned char* bgr, int width, int height, KivGstQuad& quad)
{
    if (!mDetector)
        return false;
    if (width <= 0 || height <= 0) {
        KIVLOG(LOG_LEVEL_ERROR, "a frame of %d x %d pixels has no corners to find", width, height);
        return false;
    }
    mCalls->detect(mDetector, bgr, width, height);
    const int* corners = mCalls->corners(mDetector);
    if (!corners) {
        KIVLOG(LOG_LEVEL_WARNING, "no quad detected");
        return false;
    }
    // The array holds four x values and then four y values, so corner i is (corners[i], corners[i
    // + 4]).
    quad = orderCorners({QPoint(corners[0], corners[4]), QPoint(corners[1], corners[5]),
                         QPoint(corners[2], corners[6]), QPoint(corners[3], corners[7])});
    return true;
}

KivGstQuad QuadPointsDetector::orderCorners(std::array<QPoint, 4> points)
{
    // For (10, 80), (90, 5), (12, 6), (88, 95) the sort gives x = 10, 12, 88, 90; both pairs are
    // then swapped, so topLeft is (12, 6) and bottomRight is (88, 95).
    std::stable_sort(points.begin(), points.end(),
                     [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
    if (points[0].y() > points[1].y())
        std::swap(points[0], points[1]);
    if (points[2].y() > points[3].y())
        std::swap(points[2], points[3]);
    KivGstQuad quad;
    quad.topLeft = points[0];
    quad.bottomLeft = points[1];
    quad.topRight = points[2];
    quad.bottomRight = points[3];
    return quad;
}

} // namespace ZuririVEV
