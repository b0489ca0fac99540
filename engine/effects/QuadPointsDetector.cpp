#include "effects/QuadPointsDetector.h"

#include "core/KivGstLog.h"

#include <QDir>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <utility>

#define KIV_LOG_MODULE "QuadPointsDetector"

namespace ZuririVEV {

namespace {

// Outlines smaller than this share of the frame are marks on the page, not the page.
constexpr double kMinimumAreaShare = 0.05;

bool findLargestQuad(const cv::Mat& bgr, std::array<QPoint, 4>& corners)
{
    cv::Mat gray;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    cv::GaussianBlur(gray, gray, cv::Size(5, 5), 0);
    cv::Mat edges;
    cv::Canny(gray, edges, 50, 150);
    cv::dilate(edges, edges, cv::Mat());
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(edges, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    double bestArea = kMinimumAreaShare * bgr.cols * bgr.rows;
    bool found = false;
    for (const auto& contour : contours) {
        std::vector<cv::Point> polygon;
        cv::approxPolyDP(contour, polygon, 0.02 * cv::arcLength(contour, true), true);
        const double area = std::fabs(cv::contourArea(polygon));
        if (polygon.size() != 4 || !cv::isContourConvex(polygon) || area <= bestArea)
            continue;
        bestArea = area;
        for (int i = 0; i < 4; ++i)
            corners[i] = QPoint(polygon[i].x, polygon[i].y);
        found = true;
    }
    return found;
}

} // namespace

bool QuadPointsDetector::loadModel(const QString& folder)
{
    const QDir dir(folder);
    mLoaded = !folder.isEmpty() && dir.exists() && dir.isReadable();
    return mLoaded;
}

bool QuadPointsDetector::detect(unsigned char* bgr, int width, int height, KivGstQuad& quad)
{
    if (!mLoaded || !bgr || width <= 0 || height <= 0)
        return false;
    const cv::Mat frame(height, width, CV_8UC3, bgr);
    std::array<QPoint, 4> corners;
    if (!findLargestQuad(frame, corners)) {
        KIVLOG(LOG_LEVEL_WARNING, "no quad detected");
        return false;
    }
    quad = orderCorners(corners);
    return true;
}

KivGstQuad QuadPointsDetector::orderCorners(std::array<QPoint, 4> points)
{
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
