/*
 * Applies a perspective correction to the keystone element and finds the corners for one in a live
 * frame. Storing a correction and applying it are separate calls: the setter only keeps the
 * parameter, while the update computes the matrix and hands it to the element as uniforms. A
 * detection blocks its caller on a semaphore while a one-shot probe on the decoded output converts
 * the next buffer, runs the detector on the streaming thread and wakes the caller. A detector has
 * to be created first, and the corners found are only returned, not applied.
 */
#include "source/Source.h"

#include "core/logging/KivGstLog.h"
#include "effects/PerspectiveTransform.h"
#include "effects/QuadPointsDetector.h"

#include <QSemaphore>

#include <gst/video/video.h>

#include <vector>

#define KIV_LOG_MODULE "Source"

using ZuririVEV::KivGstKeystoneCorrectionBaseParam;
using ZuririVEV::KivGstKeystoneCorrectionPerspectiveParam;
using ZuririVEV::KivGstQuad;
using ZuririVEV::QuadPointsDetector;

namespace {

// One detection, shared by the waiting caller and the one-shot probe that answers it.
struct QuadDetection {
    // Holds its own reference, so destroyQuadDetector cannot delete the model while a frame is
    // being analysed.
    std::shared_ptr<QuadPointsDetector> detector;
    // Released after found and quad are written; the caller reads both only once it has acquired
    // it.
    QSemaphore done;
    bool found = false;
    KivGstQuad quad;
};

// The frame as packed BGR rows, whatever stride the conversion gave them.
bool detectInSample(GstSample* bgr, QuadDetection& detection)
{
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(bgr)))
        return false;
    GstVideoFrame frame;
    if (!gst_video_frame_map(&frame, &info, gst_sample_get_buffer(bgr), GST_MAP_READ))
        return false;
    const int width = GST_VIDEO_FRAME_WIDTH(&frame);
    const int height = GST_VIDEO_FRAME_HEIGHT(&frame);
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
    const auto* data = static_cast<const unsigned char*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
    // The detector gets no stride, so row padding has to go. A 638 pixel wide BGR row has 1914
    // bytes but GStreamer normally rounds the stride up to 1916; passed on unpacked, each row
    // would shift by two more bytes.
    std::vector<unsigned char> packed(static_cast<size_t>(width) * height * 3);
    for (int row = 0; row < height; ++row)
        std::copy_n(data + static_cast<size_t>(row) * stride, width * 3,
                    packed.begin() + static_cast<ptrdiff_t>(row) * width * 3);
    gst_video_frame_unmap(&frame);
    return detection.detector->detect(packed.data(), width, height, detection.quad);
}

// Runs on the streaming thread, so the buffer waits here until conversion and detection are done.
// Returning REMOVE ends the probe after one frame, which also triggers freeDetection.
GstPadProbeReturn onQuadFrame(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto& detection = **static_cast<std::shared_ptr<QuadDetection>*>(data);
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
    g_autoptr(GstSample) sample = gst_sample_new(GST_PAD_PROBE_INFO_BUFFER(info), caps, nullptr, nullptr);
    g_autoptr(GstCaps) bgrCaps = gst_caps_from_string("video/x-raw,format=BGR");
    g_autoptr(GError) error = nullptr;
    g_autoptr(GstSample) bgr = gst_video_convert_sample(sample, bgrCaps, GST_CLOCK_TIME_NONE, &error);
    detection.found = bgr && detectInSample(bgr, detection);
    if (!bgr)
        KIVLOG(LOG_LEVEL_ERROR, "failed to convert the frame to BGR: %s", error ? error->message : "");
    // Released after a failure too, otherwise the caller would sit out the whole timeout for a
    // frame that has already been judged.
    detection.done.release();
    return GST_PAD_PROBE_REMOVE;
}

void freeDetection(gpointer data)
{
    // Deletes only the probe's reference; the detection itself goes with the last holder.
    delete static_cast<std::shared_ptr<QuadDetection>*>(data);
}

} // namespace

void Source::setKeystoneCorrection(KivGstKeystoneCorrectionBaseParam* param)
{
    // Resetting to the pointer already held would delete the object and keep its dangling address.
    if (param != mKeystoneParam.get())
        mKeystoneParam.reset(param);
}

void Source::getKeystoneCorrectionParam(float& horizontal, float& vertical) const
{
    horizontal = mKeystoneHorizontal;
    vertical = mKeystoneVertical;
}

// The keystone program samples the source at M * (x, y, 1) for each output pixel.
void Source::updateKeystoneCorrection(KivGstKeystoneCorrectionBaseParam* param)
{
    // The cast gives null for a null parameter as well as for other correction types; both leave
    // the element untouched.
    const auto* perspective = dynamic_cast<const KivGstKeystoneCorrectionPerspectiveParam*>(param);
    if (!perspective || !mKeystoneElement)
        return;
    const QRect rect = perspective->getOutputRect();
    const QSize size = getSourceInfo().getSize();
    const float width = size.width();
    const float height = size.height();
    float m[3][3];
    // A degenerate quad keeps the warp that was set before.
    if (!ZuririVEV::PerspectiveTransform::getInversePerspectiveMatrix(perspective->getQuad(), rect, m))
        return;
    // The rectangle goes out as fractions of the frame: a left edge of 480 in a 1920 wide frame
    // gives x0 = 0.25. Width and height are floats so that this division is not an integer one.
    g_autoptr(GstStructure) uniforms = gst_structure_new(
        "uniforms", "width", G_TYPE_FLOAT, width, "height", G_TYPE_FLOAT, height,
        "m00", G_TYPE_FLOAT, m[0][0], "m01", G_TYPE_FLOAT, m[0][1], "m02", G_TYPE_FLOAT, m[0][2],
        "m10", G_TYPE_FLOAT, m[1][0], "m11", G_TYPE_FLOAT, m[1][1], "m12", G_TYPE_FLOAT, m[1][2],
        "m20", G_TYPE_FLOAT, m[2][0], "m21", G_TYPE_FLOAT, m[2][1], "m22", G_TYPE_FLOAT, m[2][2],
        "x0", G_TYPE_FLOAT, rect.left() / width, "y0", G_TYPE_FLOAT, rect.top() / height,
        "x1", G_TYPE_FLOAT, rect.right() / width, "y1", G_TYPE_FLOAT, rect.bottom() / height,
        nullptr);
    g_object_set(mKeystoneElement, "uniforms", uniforms, nullptr);
}

bool Source::createQuadDetector(const QString& modelFolder)
{
    if (mQuadDetector) {
        KIVLOG(LOG_LEVEL_ERROR, "Quad detector is already created");
        return false;
    }
    auto detector = std::make_shared<QuadPointsDetector>();
    if (!detector->loadModel(modelFolder)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to load quad detector model");
        return false;
    }
    // Published only after the model has loaded, so a failed load leaves no detector and creation
    // can be tried again.
    mQuadDetector = detector;
    return true;
}

void Source::destroyQuadDetector()
{
    mQuadDetector.reset();
}

bool Source::detectKeystoneCorrectionPoints(KivGstQuad& quad)
{
    // One detection at a time: a second caller waits here until the first has its answer or times
    // out.
    QMutexLocker locker(&mQuadDetectionLock);
    if (!mQuadDetector) {
        KIVLOG(LOG_LEVEL_ERROR, "Quad detector is not created");
        return false;
    }
    // A frozen picture is analysed as shown: behind the freeze element.
    GstElement* tap = isEnableFreeze() && mFreezeElement ? mFreezeElement : mDecodeOutputElement;
    g_autoptr(GstPad) pad = tap ? gst_element_get_static_pad(tap, "src") : nullptr;
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "the source has no decoded output to look at");
        return false;
    }
    auto detection = std::make_shared<QuadDetection>();
    detection->detector = mQuadDetector;
    // The probe gets a heap copy of the shared pointer, which freeDetection deletes when the probe
    // goes.
    const gulong probe = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, onQuadFrame,
                                           new std::shared_ptr<QuadDetection>(detection), freeDetection);
    // The timeout covers conversion and detection as well as the arrival of the frame. After it
    // the probe has to be removed, or it would analyse some later frame that nobody waits for.
    if (!detection->done.tryAcquire(1, mQuadDetectionTimeoutMs)) {
        gst_pad_remove_probe(pad, probe);
        KIVLOG(LOG_LEVEL_ERROR, "no frame reached the source within %d ms", mQuadDetectionTimeoutMs);
        return false;
    }
    if (!detection->found)
        return false;
    // Written only on success, so the caller's quad is unchanged after a failure.
    quad = detection->quad;
    return true;
}
