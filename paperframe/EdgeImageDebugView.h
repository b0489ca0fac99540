#pragma once

#include "EdgeImageStages.h"

#include <opencv2/core.hpp>

#include <vector>

// Draws every stage of the corner search into one montage for someone tuning it; does nothing
// when made without a picture.
class EdgeImageDebugView {
public:
    explicit EdgeImageDebugView(const cv::Mat* image);

    void showSegments(const std::vector<cv::Vec4i>& segments);
    void showCorners(const std::vector<paperframe::Corner>& corners);
    void showQuadrilateral(const std::vector<cv::Point>& points);
    // Writes the edge map to "test1.png" in the working folder and builds the montage.
    void show(const cv::Mat& edgeMap, const cv::Mat& mask);
    const cv::Mat& montage() const { return mMontage; }

private:
    bool mActive = false;
    cv::Mat mHoughLine;
    cv::Mat mIntersect;
    cv::Mat mRect;
    cv::Mat mMontage;
};
