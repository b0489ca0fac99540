/*
 * Runs the detector from model folder to corner array. Creation converts the path, deciphers the
 * two model files and hands them to OpenCV, and a handle is made only once the network has loaded.
 * Each frame is brought to the 300 x 300 working size, turned into an edge map by the network and
 * searched for a sheet, whose corners are scaled back to the frame. The handle keeps the last
 * corners found, so a frame without a sheet leaves them in place.
 */
#include "PaperFrame.h"

#include "CropLayer.h"
#include "EdgeImage.h"
#include "ModelDecryptor.h"
#include "PaperFrameLog.h"
#include "Scanner.h"
#include "Utf8.h"
#include "kivDOC.h"

#include <opencv2/imgproc.hpp>

namespace paperframe {

namespace {

const char kGraphFile[] = "/param-add-g";
const char kWeightsFile[] = "/param-add-m";
const cv::Scalar kNetworkMean(104.00698793, 116.66876762, 122.67891434);

} // namespace

std::optional<cv::dnn::Net> loadNetwork(const std::string& folder)
{
    const auto graph = ModelDecryptor::decryptFile(folder + kGraphFile);
    if (!graph)
        return std::nullopt;
    const auto weights = ModelDecryptor::decryptFile(folder + kWeightsFile);
    if (!weights)
        return std::nullopt;
    // OpenCV reports a malformed model by throwing; it is caught here so that its exception does
    // not pass through the C entry points.
    try {
        cv::dnn::Net net = cv::dnn::readNetFromCaffe(graph->data(), graph->size(), weights->data(), weights->size());
        if (net.empty()) {
            paperFrameLog("the model in %s holds no network", folder.c_str());
            return std::nullopt;
        }
        return net;
    } catch (const cv::Exception& e) {
        paperFrameLog("the model in %s cannot be read: %s", folder.c_str(), e.what());
        return std::nullopt;
    }
}

cv::Mat edgeMapOf(cv::dnn::Net& net, const cv::Mat& working)
{
    try {
        // Channels are not swapped, so the three means are subtracted in the frame's own BGR
        // order.
        const cv::Mat blob = cv::dnn::blobFromImage(working, 1.0, cv::Size(kWorkingSize, kWorkingSize),
                                                    kNetworkMean, false, false, CV_32F);
        net.setInput(blob, "", 1.0, cv::Scalar());
        const cv::Mat out = net.forward();
        // Exactly 90000 values are required, since the reshape below reads them as 300 rows of
        // 300.
        if (out.total() != size_t(kWorkingSize) * kWorkingSize) {
            paperFrameLog("the network gave %zu values, not one %dx%d map", out.total(), kWorkingSize, kWorkingSize);
            return {};
        }
        cv::Mat probabilities = out.reshape(1, kWorkingSize);
        cv::Mat sized, edges;
        cv::resize(probabilities, sized, working.size(), 0, 0, cv::INTER_LINEAR);
        // Scales to the 8-bit range, rounding and clamping: 0.4 becomes 102 and anything above 1
        // becomes 255.
        sized.convertTo(edges, CV_8U, 255.0);
        return edges;
    } catch (const cv::Exception& e) {
        paperFrameLog("the network failed on a frame: %s", e.what());
        return {};
    }
}

std::array<int, 8> frameCorners(const std::vector<cv::Point>& points, int width, int height)
{
    std::array<int, 8> corners{};
    for (size_t i = 0; i < 4 && i < points.size(); ++i) {
        // Multiplying first keeps the precision: 150 * 1920 / 300 is 960, whereas 150 / 300 would
        // already be 0.
        corners[i] = points[i].x * width / kWorkingSize;
        corners[4 + i] = points[i].y * height / kWorkingSize;
    }
    return corners;
}

} // namespace paperframe

using namespace paperframe;

kivDOC::~kivDOC()
{
    clearDoc();
}

void kivDOC::clearDoc()
{
    delete[] doc;
    doc = nullptr;
}

int* kivDOC::allocDoc()
{
    // Zero-filled. The old pointer is overwritten without being freed, so clearDoc has to run
    // first.
    doc = new int[8]();
    return doc;
}

kivDOC* kivCreatePaperFrameDetectorW(int, const wchar_t* modelFolder)
{
    if (!modelFolder)
        return nullptr;
    // Done before the network is read, so that the layer type is known when OpenCV needs it.
    CropLayer::registerOnce();
    const auto folder = toUtf8(modelFolder);
    if (!folder) {
        paperFrameLog("the model folder is not a valid path");
        return nullptr;
    }
    auto net = loadNetwork(*folder);
    if (!net)
        return nullptr;
    auto* handle = new kivDOC;
    handle->net = std::move(*net);
    return handle;
}

kivDOC* kivCreatePaperFrameDetector(int reserved, const char* modelFolder)
{
    if (!modelFolder)
        return nullptr;
    const auto wide = fromUtf8(modelFolder);
    if (!wide) {
        paperFrameLog("the model folder is not valid UTF-8");
        return nullptr;
    }
    // The wide version turns the path back into UTF-8, so both entry points share one way of
    // loading.
    return kivCreatePaperFrameDetectorW(reserved, wide->c_str());
}

int kivPaperFrameDetect(kivDOC* handle, unsigned char* bgr, int width, int height)
{
    // A null frame is answered without a log line, unlike the bad arguments below.
    if (!bgr)
        return 1;
    if (!handle || width <= 0 || height <= 0) {
        paperFrameLog("no detector or an empty frame (%d x %d)", width, height);
        return 1;
    }
    // Wraps the caller's buffer without copying: it must hold height rows of width * 3 bytes with
    // no padding and stay alive during the call.
    const cv::Mat frame(height, width, CV_8UC3, bgr);
    cv::Mat working = frame;
    // The aspect ratio is not kept; frameCorners undoes this by scaling x and y separately.
    if (width != kWorkingSize || height != kWorkingSize)
        cv::resize(frame, working, cv::Size(kWorkingSize, kWorkingSize), 0, 0, cv::INTER_AREA);
    const cv::Mat edges = edgeMapOf(handle->net, working);
    if (edges.empty())
        return 1;
    const EdgeImageResult result = ProcessEdgeImage(edges, &working, false);
    if (!result.found)
        return 1;
    const std::array<int, 8> corners = frameCorners(result.points, width, height);
    // Frees the previous array, so a pointer from kivGetDoc4Points has to be fetched again after a
    // successful search.
    handle->clearDoc();
    std::copy(corners.begin(), corners.end(), handle->allocDoc());
    return 1;
}

int* kivGetDoc4Points(kivDOC* handle)
{
    return handle ? handle->doc : nullptr;
}

void kivDeletePaperFrameDetector(kivDOC* handle)
{
    delete handle;
}

bool kivSetPaperFrameModelKey(const char* key)
{
    return key && ModelDecryptor::setKey(key);
}
