/*
 * Feeds the crop layer a numbered 310 x 310 plane and a 300 x 300 reference, then checks the
 * announced output shape and the four corner values of the result.
 */
#include "CropLayer.h"

#include <gtest/gtest.h>

namespace {

TEST(CropLayer, CutsTheCentreOfInputZeroToTheSizeOfInputOne)
{
    cv::dnn::LayerParams params;
    CropLayer layer(params);
    const int big[] = {1, 1, 310, 310};
    const int small[] = {1, 1, 300, 300};
    cv::Mat input(4, big, CV_32F);
    // Each value encodes its row and column, so an output value tells where it was cut from. The
    // largest, 309309, is still exact in a float.
    for (int r = 0; r < 310; ++r)
        for (int c = 0; c < 310; ++c)
            input.ptr<float>(0, 0)[r * 310 + c] = float(r * 1000 + c);
    const std::vector<cv::Mat> inputs{input, cv::Mat(4, small, CV_32F, cv::Scalar(0))};

    std::vector<cv::dnn::MatShape> shapes, internals;
    EXPECT_FALSE(layer.getMemoryShapes({{1, 1, 310, 310}, {1, 1, 300, 300}}, 1, shapes, internals));
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0], (cv::dnn::MatShape{1, 1, 300, 300}));

    std::vector<cv::Mat> outputs{cv::Mat(4, small, CV_32F)};
    std::vector<cv::Mat> scratch;
    layer.forward(inputs, outputs, scratch);
    const float* out = outputs[0].ptr<float>(0, 0);
    // The margin is (310 - 300) / 2 = 5 on each side, so the cut runs from row and column 5 to
    // 304.
    EXPECT_EQ(out[0], 5 * 1000 + 5);
    EXPECT_EQ(out[299], 5 * 1000 + 304);
    EXPECT_EQ(out[299 * 300], 304 * 1000 + 5);
    EXPECT_EQ(out[299 * 300 + 299], 304 * 1000 + 304);
}

} // namespace
