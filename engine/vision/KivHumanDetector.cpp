#include "KivVisionCalls.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <memory>
#include <mutex>
#include <vector>

namespace {

// HOG finds people of at least 64 × 128 pixels; larger pictures are searched at this width.
constexpr int kSearchWidth = 640;

struct HumanDetector {
    cv::HOGDescriptor hog;
    float threshold = 0.0f;
};

std::mutex sLock;
std::unique_ptr<HumanDetector> sDetector;

std::vector<cv::Rect> findPeople(HumanDetector& detector, const cv::Mat& picture, double& scale)
{
    cv::Mat searched = picture;
    scale = 1.0;
    if (picture.cols > kSearchWidth) {
        scale = double(picture.cols) / kSearchWidth;
        cv::resize(picture, searched, cv::Size(kSearchWidth, int(picture.rows / scale)));
    }
    std::vector<cv::Rect> found;
    std::vector<double> weights;
    detector.hog.detectMultiScale(searched, found, weights);
    std::vector<cv::Rect> kept;
    for (size_t i = 0; i < found.size(); ++i) {
        if (i < weights.size() && weights[i] >= detector.threshold)
            kept.push_back(found[i]);
    }
    return kept;
}

} // namespace

// The mode and model folder are the engine's to log: the HOG detector's model is built in.
int kivVisionHumanInit(int, const char*, float threshold)
{
    auto detector = std::make_unique<HumanDetector>();
    detector->hog.setSVMDetector(cv::HOGDescriptor::getDefaultPeopleDetector());
    detector->threshold = threshold;
    std::lock_guard<std::mutex> lock(sLock);
    sDetector = std::move(detector);
    return 0;
}

// The picture is searched as it comes: its orientation only matters to models that expect
// upright faces, and the people detector looks at whole bodies.
int kivVisionHumanDetect(const unsigned char* data, int width, int height, int* count,
                         float** boxes, void** handle, int colorOrder, int)
{
    *count = 0;
    *boxes = nullptr;
    *handle = nullptr;
    std::lock_guard<std::mutex> lock(sLock);
    if (!sDetector || !data || width <= 0 || height <= 0)
        return -1;
    cv::Mat frame(height, width, CV_8UC3, const_cast<unsigned char*>(data));
    cv::Mat picture;
    cv::cvtColor(frame, picture, colorOrder == 0 ? cv::COLOR_RGB2GRAY : cv::COLOR_BGR2GRAY);
    double scale = 1.0;
    const std::vector<cv::Rect> people = findPeople(*sDetector, picture, scale);
    if (people.empty())
        return 0;
    auto* corners = new float[people.size() * 4];
    for (size_t i = 0; i < people.size(); ++i) {
        corners[4 * i] = float(people[i].x * scale);
        corners[4 * i + 1] = float(people[i].y * scale);
        corners[4 * i + 2] = float((people[i].x + people[i].width) * scale);
        corners[4 * i + 3] = float((people[i].y + people[i].height) * scale);
    }
    *count = int(people.size());
    *boxes = corners;
    return 0;
}

void kivVisionFreeHumanData(float* boxes, void*)
{
    delete[] boxes;
}

void kivVisionHumanUnInit()
{
    std::lock_guard<std::mutex> lock(sLock);
    sDetector.reset();
}
