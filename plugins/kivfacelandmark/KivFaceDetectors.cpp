/*
 * Finds faces with dlib and works out landmarks, angle and a rough pose for them behind a C
 * interface of opaque handles. kivFaceDetect has to run first: it stores a gray copy of the
 * picture and a fresh list of boxes, and the later calls work on these. A face is named either by
 * its index or by the address of its box inside the detector's own array, so a copied box isn't
 * recognised. Models are cached for the whole process, while everything else belongs to one handle
 * and isn't locked.
 */
#include "KivFaceDetectors.h"

#include <dlib/image_processing.h>
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_transforms.h>

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr int kPoints = 68;
constexpr const char* kModelName = "shape_predictor_68_face_landmarks.dat";
constexpr const char* kSystemModelFolder = "/usr/share/dlib";
// dlib's detection threshold is 0; weaker detections down to this score are kept for callers
// whose confidence threshold lies below the default.
constexpr double kWeakestScore = -0.5;
constexpr double kDefaultConfidence = 0.98;
// A score of 0 gives 0.98, the weakest kept score of -0.5 gives 0.96, and from 0.5 upwards the
// result is capped at 1.0.
constexpr double kConfidencePerScore = 0.04;
constexpr size_t k3DBytes = 1528;

using Picture = dlib::array2d<unsigned char>;

// Models already read, by path: reading one takes about a second.
std::mutex sModelLock;
// Guarded by sModelLock. Entries aren't removed, so a model stays loaded after the last detector
// that used it is deleted.
std::map<std::string, std::shared_ptr<const dlib::shape_predictor>> sModels;

// The lock is held while reading, so two detectors created at once for the same path read the file
// once. A failure isn't remembered: the next call tries the file again.
std::shared_ptr<const dlib::shape_predictor> loadModel(const std::string& path)
{
    std::lock_guard<std::mutex> lock(sModelLock);
    if (auto found = sModels.find(path); found != sModels.end())
        return found->second;
    auto model = std::make_shared<dlib::shape_predictor>();
    try {
        dlib::deserialize(path) >> *model;
    } catch (const std::exception& error) {
        g_warning("cannot read the face model %s: %s", path.c_str(), error.what());
        return nullptr;
    }
    sModels[path] = model;
    return model;
}

// The caller's folder comes before the system one, and a null or empty folder is skipped. An empty
// result means that neither holds the model as a regular file.
std::string modelPath(const char* folder)
{
    for (const char* candidate : {folder, kSystemModelFolder}) {
        if (!candidate || !*candidate)
            continue;
        g_autofree gchar* path = g_build_filename(candidate, kModelName, nullptr);
        if (g_file_test(path, G_FILE_TEST_IS_REGULAR))
            return path;
    }
    return {};
}

struct Face {
    std::vector<float> landmarks; // 68 x, then 68 y
    float angle = 0.0f;
};

// Face i owns boxes[4 * i] to boxes[4 * i + 3], confidences[i] and faces[i]; kivFaceDetect
// rebuilds the three lists together to keep them in step.
struct Detector {
    dlib::frontal_face_detector finder = dlib::get_frontal_face_detector();
    std::shared_ptr<const dlib::shape_predictor> model;
    float performance = 0.25f;
    Picture gray;
    std::vector<float> boxes;
    std::vector<float> confidences;
    std::vector<Face> faces;
};

Detector* detectorOf(void* handle)
{
    return static_cast<Detector*>(handle);
}

void toGray(const unsigned char* bgr, int width, int height, int stride, Picture& gray)
{
    gray.set_size(height, width);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bgr + size_t(y) * size_t(stride);
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + 3 * x;
            // The weights for blue, green and red add up to 256, so the shift by 8 divides by
            // their sum: white stays 255 and no value overflows a byte.
            gray[y][x] = static_cast<unsigned char>((29 * p[0] + 150 * p[1] + 77 * p[2]) >> 8);
        }
    }
}

float confidenceOf(double score)
{
    return float(std::clamp(kDefaultConfidence + kConfidencePerScore * score, 0.0, 1.0));
}

// The face whose box starts at this address of the box array, or -1.
int faceIndex(const Detector& detector, const float* box)
{
    if (!box || detector.boxes.empty() || box < detector.boxes.data())
        return -1;
    // Four floats make one box, so an address 8 floats into the array is face 2, and one 5 floats
    // in is no face at all.
    const size_t offset = size_t(box - detector.boxes.data());
    if (offset % 4 != 0 || offset / 4 >= detector.faces.size())
        return -1;
    return int(offset / 4);
}

// Points 36 to 41 outline one eye and 42 to 47 the other. Dividing the difference of the two sums
// by 6 gives the line between the eye centres. As y grows downwards, a line of (10, 10) gives 45
// degrees, clockwise in the picture.
float eyeLineAngle(const dlib::full_object_detection& shape)
{
    dlib::dpoint left(0, 0);
    dlib::dpoint right(0, 0);
    for (unsigned long i = 36; i < 42; ++i)
        left += shape.part(i);
    for (unsigned long i = 42; i < 48; ++i)
        right += shape.part(i);
    const dlib::dpoint line = (right - left) / 6.0;
    return float(std::atan2(line.y(), line.x()) * 180.0 / M_PI);
}

} // namespace

void* kivCreateFaceLandmarkDetector(void*, const char* modelFolder, const char*)
{
    const std::string path = modelPath(modelFolder);
    if (path.empty()) {
        g_warning("no %s in %s nor in %s", kModelName, modelFolder ? modelFolder : "(none)",
                  kSystemModelFolder);
        return nullptr;
    }
    auto model = loadModel(path);
    if (!model)
        return nullptr;
    // Allocated after the model has loaded, so the failing paths above have nothing to release.
    // The caller owns the handle and ends it with kivDeleteFaceLandmarkDetector.
    auto* detector = new Detector;
    detector->model = std::move(model);
    return detector;
}

void kivSetPerformance(void* handle, float performance)
{
    if (handle)
        detectorOf(handle)->performance = std::clamp(performance, 0.0f, 1.0f);
}

int kivFaceDetect(void* handle, const unsigned char* bgr, int width, int height, int stride, int, int)
{
    Detector* detector = detectorOf(handle);
    // Rows may carry padding but can't be shorter than their pixels. A refused call returns 0 and
    // leaves the previous picture and faces in place.
    if (!detector || !bgr || width <= 0 || height <= 0 || stride < width * 3)
        return 0;
    toGray(bgr, width, height, stride, detector->gray);
    std::vector<dlib::rect_detection> found;
    const bool enlarge = detector->performance <= 0.5f;
    if (enlarge) {
        Picture larger;
        dlib::pyramid_up(detector->gray, larger, dlib::pyramid_down<2>());
        detector->finder(larger, found, kWeakestScore);
    } else {
        detector->finder(detector->gray, found, kWeakestScore);
    }
    // Boxes found in the doubled picture are halved to fit the gray picture again: a left edge at
    // 100 becomes 50.
    const double scale = enlarge ? 0.5 : 1.0;
    // From here on, box and landmark pointers handed out earlier are no longer valid. The new
    // faces start without landmarks and with an angle of 0.
    detector->boxes.clear();
    detector->confidences.clear();
    detector->faces.assign(found.size(), Face{});
    for (const dlib::rect_detection& face : found) {
        const dlib::rectangle& r = face.rect;
        detector->boxes.insert(detector->boxes.end(),
                               {float(r.left() * scale), float(r.top() * scale),
                                float(r.width() * scale), float(r.height() * scale)});
        detector->confidences.push_back(confidenceOf(face.detection_confidence));
    }
    return int(found.size());
}

// The array belongs to the detector and lasts until the next successful pass of kivFaceDetect or
// the deletion of the handle. Pass addresses inside it, not copies, to the landmark calls.
const float* kivGetFaceBoundingbox(void* handle)
{
    Detector* detector = detectorOf(handle);
    return detector && !detector->boxes.empty() ? detector->boxes.data() : nullptr;
}

float kivGetFaceConfidence(void* handle, int index)
{
    Detector* detector = detectorOf(handle);
    if (!detector || index < 0 || size_t(index) >= detector->confidences.size())
        return 0.0f;
    return detector->confidences[size_t(index)];
}

// The picture of the last kivFaceDetect is used; the pixels are taken again only to check that
// the caller still means the same picture size.
int kivFaceLandmarkDetect(void* handle, const unsigned char*, int width, int height, int, const float* box, int)
{
    Detector* detector = detectorOf(handle);
    if (!detector)
        return 0;
    const int index = faceIndex(*detector, box);
    if (index < 0 || width != long(detector->gray.nc()) || height != long(detector->gray.nr()))
        return 0;
    // dlib's rectangles include their right and bottom edges, hence the - 1: a box at 10 with
    // width 20 ends at 29.
    const dlib::rectangle area(long(std::lround(box[0])), long(std::lround(box[1])),
                               long(std::lround(box[0] + box[2])) - 1,
                               long(std::lround(box[1] + box[3])) - 1);
    const dlib::full_object_detection shape = (*detector->model)(detector->gray, area);
    // A model with another number of points is refused here, before the loop and eyeLineAngle use
    // fixed point numbers up to 67.
    if (shape.num_parts() != kPoints)
        return 0;
    Face& face = detector->faces[size_t(index)];
    face.landmarks.resize(2 * kPoints);
    for (int i = 0; i < kPoints; ++i) {
        face.landmarks[size_t(i)] = float(shape.part(unsigned(i)).x());
        face.landmarks[size_t(kPoints + i)] = float(shape.part(unsigned(i)).y());
    }
    face.angle = eyeLineAngle(shape);
    return 1;
}

// Also 0 for a face whose landmarks haven't been detected, so the value alone doesn't prove an
// upright face.
float kivGetFaceAngle(void* handle, int index)
{
    Detector* detector = detectorOf(handle);
    if (!detector || index < 0 || size_t(index) >= detector->faces.size())
        return 0.0f;
    return detector->faces[size_t(index)].angle;
}

// Null until kivFaceLandmarkDetect has succeeded for this box since the last detection.
const float* kivGetFaceLandmark(void* handle, const float* box)
{
    Detector* detector = detectorOf(handle);
    const int index = detector ? faceIndex(*detector, box) : -1;
    if (index < 0 || detector->faces[size_t(index)].landmarks.empty())
        return nullptr;
    return detector->faces[size_t(index)].landmarks.data();
}

// Yaw is estimated from how far the nose tip sits from the middle of the jaw line.
void kivGetFaceLandmark3D(void* handle, const float* box, void* output)
{
    // Cleared before any check, so the caller gets zeros when there is no face. This also supplies
    // the depth of each point and the gap between the points, which end at byte 816, and the pose
    // at byte 1516.
    std::memset(output, 0, k3DBytes);
    Detector* detector = detectorOf(handle);
    const float* points = kivGetFaceLandmark(handle, box);
    if (!points)
        return;
    auto* values = static_cast<float*>(output);
    for (int i = 0; i < kPoints; ++i) {
        values[3 * i] = points[i];
        values[3 * i + 1] = points[kPoints + i];
    }
    const float jawMiddle = (points[0] + points[16]) / 2.0f;
    // At least 1, so that jaw ends lying on the same x don't cause a division by zero.
    const float halfWidth = std::max(1.0f, std::fabs(points[16] - points[0]) / 2.0f);
    // With jaw ends at 100 and 200 and the nose tip at 175, the middle is 150 and the half width
    // 50, which gives 45 degrees. A nose tip beyond the jaw line stays at 90.
    const float yaw = std::clamp((points[30] - jawMiddle) / halfWidth, -1.0f, 1.0f) * 90.0f;
    // Pitch isn't estimated and stays 0; roll is the angle of the eye line.
    const float pose[3] = {0.0f, yaw, detector->faces[size_t(faceIndex(*detector, box))].angle};
    std::memcpy(static_cast<char*>(output) + k3DBytes - sizeof(pose), pose, sizeof(pose));
}

// Accepts null. Pointers obtained from this handle end with it, while the model lives on in
// sModels.
void kivDeleteFaceLandmarkDetector(void* handle)
{
    delete detectorOf(handle);
}
