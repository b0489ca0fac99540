#pragma once

#include "PaperFrameExport.h"

#include <opencv2/core.hpp>

#include <vector>

// The four corners of a document in an edge map: top-left, top-right, bottom-right, bottom-left
// when found, empty otherwise.
struct EdgeImageResult {
    bool found = false;
    std::vector<cv::Point> points;
};

// edgeMap: one 8-bit channel. image: the BGR picture of the same size, read only when debug is
// set (it then shows every stage in a window).
PAPERFRAME_EXPORT EdgeImageResult ProcessEdgeImage(cv::Mat edgeMap, const cv::Mat* image, bool debug);
// A connected component of at least 150 pixels that touches no image border.
PAPERFRAME_EXPORT bool inter_check(const cv::Mat& stats, int label, int width, int height);
