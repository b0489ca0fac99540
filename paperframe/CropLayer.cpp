/*
 * Supplies the "Crop" layer to OpenCV's network loader: the factory creates it, getMemoryShapes
 * announces the output size, and forward copies the centred window plane by plane.
 */
#include "CropLayer.h"

#include <mutex>

CropLayer::CropLayer(const cv::dnn::LayerParams& params) : cv::dnn::Layer(params)
{
}

cv::Ptr<cv::dnn::Layer> CropLayer::create(cv::dnn::LayerParams& params)
{
    return cv::Ptr<cv::dnn::Layer>(new CropLayer(params));
}

void CropLayer::registerOnce()
{
    static std::once_flag registered;
    // The factory puts a newly registered constructor ahead of older ones of the same name;
    // call_once keeps repeated or concurrent calls from adding it again.
    std::call_once(registered, [] { cv::dnn::LayerFactory::registerLayer("Crop", &CropLayer::create); });
}

bool CropLayer::getMemoryShapes(const std::vector<cv::dnn::MatShape>& inputs, const int,
                                std::vector<cv::dnn::MatShape>& outputs,
                                std::vector<cv::dnn::MatShape>&) const
{
    CV_Assert(inputs.size() == 2 && inputs[0].size() == 4 && inputs[1].size() == 4);
    // Batch and channels come from input 0, height and width from input 1.
    outputs.assign(1, cv::dnn::MatShape{inputs[0][0], inputs[0][1], inputs[1][2], inputs[1][3]});
    // False tells the framework that the output cannot share the input's memory.
    return false;
}

void CropLayer::forward(cv::InputArrayOfArrays inputsArr, cv::OutputArrayOfArrays outputsArr,
                        cv::OutputArrayOfArrays)
{
    std::vector<cv::Mat> inputs, outputs;
    inputsArr.getMatVector(inputs);
    outputsArr.getMatVector(outputs);
    const cv::Mat& in = inputs[0];
    const int n = in.size[0], c = in.size[1], hin = in.size[2], win = in.size[3];
    const int h = outputs[0].size[2], w = outputs[0].size[3];
    CV_Assert(h <= hin && w <= win);
    const int sizes[] = {n, c, h, w};
    outputs[0].create(4, sizes, CV_32F);
    // An odd rest goes to the bottom and right: 10 rows cut to 7 start at row 1 and leave 2 below.
    const int top = (hin - h) / 2;
    const int left = (win - w) / 2;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < c; ++j) {
            const cv::Mat plane(hin, win, CV_32F, const_cast<float*>(in.ptr<float>(i, j)));
            // Both matrices are headers over existing memory. As size and type match, copyTo
            // writes straight into the output blob.
            cv::Mat out(h, w, CV_32F, outputs[0].ptr<float>(i, j));
            plane(cv::Rect(left, top, w, h)).copyTo(out);
        }
}
