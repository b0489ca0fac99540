/*
 * Makes a synthetic video source and fixes its size, rate, format and memory kind with a caps
 * element behind it. The setters only store values, which are read while onCreateGraph() runs, so
 * they must come first. mVideoOutput and mSystemMemory together choose the generator, the caps
 * text, the reported format and whether frames are uploaded to Vulkan; system memory overrides the
 * output in each of these choices. Teardown removes the caps element after the base class has done
 * its part.
 */
#include "source/VideoTestSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "TestSource"

VideoTestSource::VideoTestSource(int id, const VIDEO_OUTPUT& output)
    : Source(id, SOURCE_TYPE_VIDEO_TEST, false, true), mVideoOutput(output)
{
}

VideoTestSource::~VideoTestSource() = default;

void VideoTestSource::setProperty(VIDEO_PATTERN pattern, const QSize& size,
                                  const KivGstFrameRate& rate)
{
    mPattern = pattern;
    mSize = size;
    mFrameRate = rate;
}

bool VideoTestSource::onCreateGraph(GstElement** out)
{
    if (!createTestSource()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create test source");
        return false;
    }
    if (!createCapsElement()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter");
        return false;
    }
    if (!gst_element_link(mSourceElement, mCapsElement)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link source to capsfilter");
        return false;
    }
    *out = mCapsElement;
    return true;
}

bool VideoTestSource::createTestSource()
{
    const char* factory = mVideoOutput == VIDEO_OUTPUT_OPENGL && !mSystemMemory ? "gltestsrc" : "videotestsrc";
    mSourceElement = GraphHelper::addElementToPipeline(mPipeline, factory, nullptr);
    if (!mSourceElement)
        return false;
    // Whatever pattern was asked for, the placeholder picture is snow.
    g_object_set(mSourceElement, "pattern", static_cast<int>(VIDEO_PATTERN_SNOW), nullptr);
    // Paced by the clock on a live canvas in system memory, so that no frame is drawn only to be dropped.
    if (mSystemMemory)
        g_object_set(mSourceElement, "is-live", TRUE, nullptr);
    // mSourceInfo is written under mOverlayLock and gets the same size and rate that capsText()
    // puts in the caps.
    QMutexLocker lock(&mOverlayLock);
    mSourceInfo.setSize(mSize);
    mSourceInfo.setFrameRate(mFrameRate.getFrameRateN(), mFrameRate.getFrameRateD());
    mSourceInfo.setVideoFormat(mSystemMemory ? VIDEO_FORMAT_I420 : GraphHelper::getMixerFormat(mVideoOutput));
    return true;
}

// With the default size and rate and a Vulkan output this gives "video/x-raw, format=BGRA,
// width=720, height=480, framerate=30/1".
QString VideoTestSource::capsText() const
{
    const QString prefix = mSystemMemory ? QStringLiteral("video/x-raw, format=I420")
        : mVideoOutput == VIDEO_OUTPUT_OPENGL ? QStringLiteral("video/x-raw(memory:GLMemory), format=RGBA")
                                              : QStringLiteral("video/x-raw, format=BGRA");
    return prefix
        + QStringLiteral(", width=%1, height=%2, framerate=%3/%4")
              .arg(mSize.width())
              .arg(mSize.height())
              .arg(mFrameRate.getFrameRateN())
              .arg(mFrameRate.getFrameRateD());
}

bool VideoTestSource::createCapsElement()
{
    ElementDescriptor filter(QStringLiteral("capsfilter"));
    filter.addProperty(QStringLiteral("caps"), capsText().toUtf8().constData());
    QList<ElementDescriptor> list{filter};
    // The caps before it describe BGRA in system memory, as videotestsrc draws it; the upload
    // turns that into Vulkan memory. mCapsElement then stands for both steps.
    if (mVideoOutput == VIDEO_OUTPUT_VULKAN && !mSystemMemory)
        list.append(ElementDescriptor(QStringLiteral("vulkanupload")));
    GstElement* element = nullptr;
    if (!GraphHelper::createTransformElement(&element, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create capsfilter.");
        return false;
    }
    if (!gst_bin_add(GST_BIN(mPipeline), element)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to add capsfilter.");
        gst_object_unref(gst_object_ref_sink(element));
        return false;
    }
    mCapsElement = element;
    return true;
}

bool VideoTestSource::onDecodeSource(GstElement* input)
{
    // The picture is raw already, so the input itself serves as the decode output. No reference is
    // taken here, and removeGraph() clears the pointer.
    mDecodeOutputElement = input;
    return true;
}

// The caps behind the pattern play before the pattern starts.
bool VideoTestSource::syncSourceWithGraph()
{
    // A buffer that reaches a pad not yet active comes back as flushing, and that would end the
    // generator's streaming at the first frame.
    if (mCapsElement)
        gst_element_sync_state_with_parent(mCapsElement);
    Source::syncSourceWithGraph();
    return true;
}

bool VideoTestSource::removeGraph(GstElement* pipeline)
{
    // If the base class fails, mCapsElement is kept, so a later call can still remove it.
    if (!Source::removeGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove graph");
        return false;
    }
    GraphHelper::removeElement(pipeline, &mCapsElement);
    mDecodeOutputElement = nullptr;
    return true;
}
