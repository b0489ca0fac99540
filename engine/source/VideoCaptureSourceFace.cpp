#include "source/VideoCaptureSource.h"

#include "core/logging/KivGstLog.h"
#include "source/EffectElementProperty.h"

#define KIV_LOG_MODULE "VideoCaptureSource"

namespace {

using EffectElementProperty::has;
using EffectElementProperty::set;

// One face record of the landmark element: 68 point pairs, four unused words, then the box.
constexpr int kFaceRecordWords = 144;
constexpr int kFaceBoxWord = 140;

// Orientation code by rotation (rows 0 to 3) and flip (columns 1, 2, 3, any other).
constexpr int kFlipModes[4][4] = {
    {1, 2, 4, 0},
    {-1, -2, 5, 3},
    {2, 1, 0, 4},
    {-2, -1, 3, 5},
};

KivGstFaceLandmark faceFromRecord(const gint32* record)
{
    KivGstFaceLandmark face;
    face.points.reserve(KivGstFaceLandmark::kPointCount);
    for (int point = 0; point < KivGstFaceLandmark::kPointCount; ++point)
        face.points.append(QPoint(record[2 * point], record[2 * point + 1]));
    const gint32* box = record + kFaceBoxWord;
    face.face = QRect(QPoint(box[0], box[1]), QPoint(box[0] + box[2] - 1, box[1] + box[3] - 1));
    return face;
}

} // namespace

int VideoCaptureSource::getFlipModeValue(const KivGstOverlayParam& param)
{
    const int row = param.rotate >= 1 && param.rotate <= 3 ? param.rotate : 0;
    const int column = param.flip >= 1 && param.flip <= 3 ? param.flip - 1 : 3;
    return kFlipModes[row][column];
}

void VideoCaptureSource::setFaceDetectionFlipMode(const KivGstOverlayParam& param)
{
    set(mFaceLandmarkElement, "flip-mode", getFlipModeValue(param));
}

void VideoCaptureSource::setOverlayParam(const KivGstOverlayParam& param)
{
    setFaceDetectionFlipMode(param);
    Source::setOverlayParam(param);
}

void VideoCaptureSource::enableFaceEffect(bool enable)
{
    mFaceEffectOn = enable;
    updateFaceLandmarkDetection();
}

void VideoCaptureSource::enableFaceDetetection(bool enable)
{
    mFaceDetectionOn = enable;
    updateFaceLandmarkDetection();
}

// Landmarks are looked for only while somebody uses them.
void VideoCaptureSource::updateFaceLandmarkDetection()
{
    applyLandmarkDetection(mFaceDetectionOn || mFaceEffectOn);
}

// The detector learns the picture's orientation before it starts; stopping keeps it.
void VideoCaptureSource::applyLandmarkDetection(bool detect)
{
    if (!mFaceLandmarkElement)
        return;
    if (detect)
        setFaceDetectionFlipMode(getOverlayParam());
    set(mFaceLandmarkElement, "enable-face-landmark-detection", gboolean(detect));
}

bool VideoCaptureSource::connectFaceDetectionSignal(bool connect)
{
    if (!mFaceLandmarkElement)
        return false;
    if (connect && mFaceLandmarkHandlerId == 0
        && g_signal_lookup("face-landmark-info", G_OBJECT_TYPE(mFaceLandmarkElement))) {
        mFaceLandmarkHandlerId = g_signal_connect(mFaceLandmarkElement, "face-landmark-info",
                                                  G_CALLBACK(faceDetection), this);
    } else if (!connect && mFaceLandmarkHandlerId != 0) {
        g_signal_handler_disconnect(mFaceLandmarkElement, mFaceLandmarkHandlerId);
        mFaceLandmarkHandlerId = 0;
    }
    return true;
}

void VideoCaptureSource::faceDetection(GstElement*, int count, gpointer faces, gpointer source)
{
    static_cast<VideoCaptureSource*>(source)->relayLandmarks(count, static_cast<const gint32*>(faces));
}

// Runs on the landmark element's thread; the face array lives only during this call.
void VideoCaptureSource::relayLandmarks(int count, const gint32* faces)
{
    if (mBeautyfaceElement && mFaceEffectOn) {
        g_autoptr(GstStructure) info = gst_structure_new("facelandmark", "number", G_TYPE_INT, count, "info",
                                                         G_TYPE_POINTER, faces, nullptr);
        set(mBeautyfaceElement, "face-landmark-info", info);
    }
    if (!mFaceDetectionOn)
        return;
    QList<KivGstFaceLandmark> list;
    {
        std::lock_guard<std::mutex> lock(mLandmarkLock);
        for (int face = 0; faces && face < count; ++face)
            list.append(faceFromRecord(faces + face * kFaceRecordWords));
    }
    Q_EMIT takeFaceLandMarkDetection(getId(), list);
}

void VideoCaptureSource::setFaceDetectionPerformance(int performance)
{
    set(mFaceLandmarkElement, "face-detect-performance", performance);
    mFaceDetectionPerformance = performance;
}

void VideoCaptureSource::setFaceDetectionInterval(int intervalMs)
{
    set(mFaceLandmarkElement, "face-detect-interval", intervalMs);
    mFaceDetectionInterval = intervalMs;
}

void VideoCaptureSource::setResourceFolder(const QString& folder)
{
    mResourceFolder = folder;
    if (!folder.isEmpty())
        set(mFaceLandmarkElement, "res-folder", folder.toUtf8().constData());
}

void VideoCaptureSource::enableBeautyFace(bool enable, KivGstBeautyFaceParam* param)
{
    mBeautyFaceParam.reset();
    mBeautyFaceOn = enable;
    if (param)
        mBeautyFaceParam = std::make_unique<KivGstBeautyFaceParam>(*param);
}

bool VideoCaptureSource::setBeautyFaceParam(KivGstBeautyFaceParam* param)
{
    if (!mBeautyfaceElement)
        return false;
    if (param && mBeautyFaceParam)
        *mBeautyFaceParam = *param;
    else if (param)
        mBeautyFaceParam = std::make_unique<KivGstBeautyFaceParam>(*param);
    set(mBeautyfaceElement, "enable-beauty-face", gboolean(mBeautyFaceOn));
    if (param) {
        set(mBeautyfaceElement, "soften-skin", param->softenSkin);
        set(mBeautyfaceElement, "skin-alpha", param->skinAlpha);
    }
    return true;
}

void VideoCaptureSource::updateBeautyFaceParam()
{
    if (mBeautyFaceParam)
        setBeautyFaceParam(mBeautyFaceParam.get());
}

bool VideoCaptureSource::needBeautyface() const
{
    if (!mBeautyFaceFeature)
        return false;
    return mBeautyFaceOn || mFaceEffectOn || mFaceDetectionOn || mAvatarEffectOn;
}

bool VideoCaptureSource::enableNvidiaArFunction(bool enable)
{
    if (!mBeautyfaceElement)
        return false;
    // Only the Vulkan beauty-face element knows the NVIDIA AR properties.
    set(mBeautyfaceElement, "enable-nvar-face-landmark-detection", gboolean(enable));
    return true;
}

bool VideoCaptureSource::getNvidiaArFunctionStatus(bool& enabled)
{
    if (!mBeautyfaceElement)
        return false;
    gboolean value = FALSE;
    if (has(mBeautyfaceElement, "enable-nvar-face-landmark-detection"))
        g_object_get(mBeautyfaceElement, "enable-nvar-face-landmark-detection", &value, nullptr);
    enabled = value;
    return true;
}

bool VideoCaptureSource::isSupportNvidiaArFunction()
{
    if (!has(mBeautyfaceElement, "support-nv-ar"))
        return false;
    gboolean supported = FALSE;
    g_object_get(mBeautyfaceElement, "support-nv-ar", &supported, nullptr);
    return supported;
}

void VideoCaptureSource::releaseDetection()
{
    if (mBodyDetectOn) {
        mBodyDetectOn = false;
        disableBodyDetect();
    }
    connectFaceDetectionSignal(false);
}
