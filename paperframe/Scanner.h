#pragma once

// Steps of the detector behind the exported entry points, on their own for the tests.

#include <opencv2/dnn.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace paperframe {

constexpr int kWorkingSize = 300;

// The network from the folder's "param-add-g" and "param-add-m", deciphered in memory.
std::optional<cv::dnn::Net> loadNetwork(const std::string& folder);
// The network's edge map of a frame already brought to the working size; empty on failure.
cv::Mat edgeMapOf(cv::dnn::Net& net, const cv::Mat& working);
// Corners found in the working image, scaled to a frame: x of TL, TR, BR, BL, then their y.
std::array<int, 8> frameCorners(const std::vector<cv::Point>& points, int width, int height);

} // namespace paperframe
