#pragma once

// The stages of the corner search, each on its own so that it can be checked alone.

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace paperframe {

struct Corner {
    cv::Point pt;
    std::vector<cv::Vec4i> lines;
};

// Whole degrees 0..359 of (dx, dy), image y downwards.
int direction(int dx, int dy);
int directionOf(const cv::Vec4i& segment);
int directionFrom(const cv::Point& from, const cv::Point& to);

cv::Mat outlineMask(const cv::Mat& edgeMap);
std::vector<cv::Vec4i> segmentsOf(const cv::Mat& mask);
// Where two segments' lines cross, if close to both, strictly inside the image and at a wide angle.
std::optional<cv::Point> cornerOf(const cv::Vec4i& a, const cv::Vec4i& b, int cols, int rows);
std::vector<Corner> cornerCandidates(const std::vector<cv::Vec4i>& segments, int cols, int rows);
std::vector<Corner> mergeCorners(const std::vector<Corner>& candidates);
bool side_check(const std::vector<cv::Vec4i>& lines, const cv::Vec4i& side);
// The largest quadrilateral that fits a sheet in perspective, TL, TR, BR, BL; empty for none.
std::vector<cv::Point> bestQuadrilateral(const std::vector<Corner>& corners);

} // namespace paperframe
