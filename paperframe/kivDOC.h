#pragma once

#include "PaperFrame.h"

#include <opencv2/dnn.hpp>

// The detector handle: the loaded edge network and the corners of the last document found.
class PAPERFRAME_EXPORT kivDOC {
public:
    kivDOC() = default;
    ~kivDOC();
    kivDOC(const kivDOC&) = delete;
    kivDOC& operator=(const kivDOC&) = delete;

    void clearDoc();
    int* allocDoc();

    int* doc = nullptr;
    cv::dnn::Net net;
};
