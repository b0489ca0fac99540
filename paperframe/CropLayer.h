#pragma once

#include <opencv2/dnn.hpp>

// The edge network's "Crop" layer: input 0 cut, centred, to the height and width of input 1.
class CropLayer : public cv::dnn::Layer {
public:
    explicit CropLayer(const cv::dnn::LayerParams& params);
    ~CropLayer() override = default;

    static cv::Ptr<cv::dnn::Layer> create(cv::dnn::LayerParams& params);
    // Once per process, ahead of the framework's own layer of that name.
    static void registerOnce();

    void forward(cv::InputArrayOfArrays inputs, cv::OutputArrayOfArrays outputs,
                 cv::OutputArrayOfArrays internals) override;
    bool getMemoryShapes(const std::vector<cv::dnn::MatShape>& inputs, const int requiredOutputs,
                         std::vector<cv::dnn::MatShape>& outputs,
                         std::vector<cv::dnn::MatShape>& internals) const override;
};
