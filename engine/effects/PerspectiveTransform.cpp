#include "effects/PerspectiveTransform.h"

#include <opencv2/imgproc.hpp>

namespace ZuririVEV {

void PerspectiveTransform::getInversePerspectiveMatrix(const KivGstQuad& quad,
                                                       const QRect& outputRect, float matrix[3][3])
{
    const float left = outputRect.left();
    const float top = outputRect.top();
    const float right = outputRect.left() + outputRect.width() - 1;
    const float bottom = outputRect.top() + outputRect.height() - 1;
    const cv::Point2f from[4] = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
    const auto point = [](const QPoint& p) {
        return cv::Point2f(static_cast<float>(p.x()), static_cast<float>(p.y()));
    };
    const cv::Point2f to[4] = {point(quad.topLeft), point(quad.bottomLeft), point(quad.topRight),
                               point(quad.bottomRight)};
    const cv::Mat h = cv::getPerspectiveTransform(from, to);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            matrix[r][c] = static_cast<float>(h.at<double>(r, c));
}

} // namespace ZuririVEV
