#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/KivGstSourceInfo.h"

#define KIV_LOG_MODULE "BaseGraph"

namespace {
bool isTee(GstElement* element)
{
    g_autofree gchar* name = gst_element_get_name(element);
    return g_str_has_prefix(name, "tee");
}

// A "tee" added to the pipeline behind the given element.
GstElement* addTeeBehind(GstElement* pipeline, GstElement* upstream, const char* what)
{
    GstElement* tee = GraphHelper::addElementToPipeline(pipeline, "tee", nullptr);
    if (!tee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return nullptr;
    }
    if (!gst_element_link(upstream, tee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to tee element (%s)", what);
        return nullptr;
    }
    return tee;
}
} // namespace

bool KivGstBaseGraph::createSourceGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    if (!getCaptureElement(mPipeline, &video, &audio)) {
        KIVLOG(LOG_LEVEL_DEBUG, "failed to get video capture source element");
        return false;
    }
    if (video && !mOutputTee && !isTee(video)) {
        mVideoTee = addTeeBehind(mPipeline, video, "video");
        if (!mVideoTee)
            return false;
    }
    if (audio) {
        mAudioTee = addTeeBehind(mPipeline, audio, "audio");
        if (!mAudioTee)
            return false;
        mHasAudioTee = true;
    }
    return true;
}

bool KivGstBaseGraph::connectPreviewSink()
{
    if (!connectVideoPreviewSink()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to video preview sink");
        return false;
    }
    if (!connectAudioFakeSinkBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio fakesink bin");
        return false;
    }
    return true;
}

bool KivGstBaseGraph::connectVideoPreviewSink()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!mVideoTee && !mOutputTee)
        return connectDeferredMediaPreview();
    GstElement* feeder = mOutputTee ? mOutputTee : mVideoTee;
    if (mHasPreview) {
        if (!createVideoPreviewSinkBin()) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create preview sink bin");
            return false;
        }
        if (mPreview.previewBin() && !linkPreviewBin(feeder))
            return false;
    } else if (!connectVideoFakeSinkBin(feeder)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to video fake sink bin");
        return false;
    }
    mPreview.startFrameCounting();
    return true;
}

bool KivGstBaseGraph::linkPreviewBin(GstElement* feeder)
{
    return mPreview.linkPreviewBin(mPipeline, feeder, mOutputTee != nullptr);
}

// A simple graph whose only source is one film or one network stream gets its video later.
bool KivGstBaseGraph::connectDeferredMediaPreview()
{
    const bool singleMedia = mSources.count(SOURCE_TYPE_FILM) == 1 || mSources.count(SOURCE_TYPE_NETWORK) == 1;
    if (mType != GRAPH_TYPE_SIMPLE || !singleMedia)
        return true;
    mSources.deferMediaStart();
    if (mHasPreview && mVideoOutput != VIDEO_OUTPUT_VULKAN && !createVideoPreviewSinkBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create preview sink bin");
        return false;
    }
    if (!createVideoFakeSinkBin()) {
        mPreview.dropPreviewBin();
        KIVLOG(LOG_LEVEL_ERROR, "failed to get video fakesink bin");
        return false;
    }
    mPreview.holdBinsPending();
    return true;
}

// The drain consumes the audio while no encoder does.
bool KivGstBaseGraph::connectAudioFakeSinkBin()
{
    if (!mAudioTee)
        return true;
    if (const char* failure = buildAudioDrain()) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        GraphHelper::removeElement(mPipeline, &mAudioFakeSink);
        GraphHelper::removeElement(mPipeline, &mAudioFakeQueue);
        return false;
    }
    gst_element_sync_state_with_parent(mAudioFakeQueue);
    gst_element_sync_state_with_parent(mAudioFakeSink);
    return true;
}

const char* KivGstBaseGraph::buildAudioDrain()
{
    mAudioFakeQueue = GraphHelper::addElementToPipeline(mPipeline, "queue", nullptr);
    if (!mAudioFakeQueue)
        return "failed to create queue element";
    mAudioFakeSink = GraphHelper::addElementToPipeline(mPipeline, "fakesink", nullptr);
    if (!mAudioFakeSink)
        return "failed to create fakesink element";
    g_object_set(mAudioFakeSink, "sync", FALSE, nullptr);
    if (!gst_element_link(mAudioFakeQueue, mAudioFakeSink))
        return "failed to link to fakesink element";
    if (!gst_element_link(mAudioTee, mAudioFakeQueue))
        return "failed to link to fakesink bin";
    return nullptr;
}

GstPad* KivGstBaseGraph::getVideoTeeSrcPad(VIDEO_FORMAT format, bool)
{
    if (!mVideoTee && !createAndConnectVideoTee(format)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create and connect video tee");
        return nullptr;
    }
    return gst_element_request_pad_simple(mVideoTee, "src_%u");
}

bool KivGstBaseGraph::createAndConnectVideoTee(VIDEO_FORMAT format)
{
    ElementDescriptor queue("queue");
    queue.addProperty("leaky", 2);
    mEncoderQueue = GraphHelper::addElementToPipeline(mPipeline, queue);
    if (!mEncoderQueue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue element");
        return false;
    }
    gst_element_sync_state_with_parent(mEncoderQueue);
    const VIDEO_FORMAT outputFormat = getVideoTeeFormat(mOutputTee);
    if (outputFormat == format) {
        if (mOutputInGlMemory || mOutputInVulkanMemory)
            mEncoderConvert = GraphHelper::addElementToPipeline(
                mPipeline, GraphHelper::getMixerDownloadName(mVideoOutput).toUtf8().constData(), nullptr);
    } else {
        const QSize size = mSourceInfo ? mSourceInfo->getSize() : mGraphSize;
        if (!createVideoConvert(outputFormat, format, size, &mEncoderConvert)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get colorspace convert element");
            return false;
        }
    }
    GstElement* last = mEncoderQueue;
    if (mEncoderConvert) {
        if (!gst_element_link(mEncoderQueue, mEncoderConvert)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to color convert element");
            return false;
        }
        gst_element_sync_state_with_parent(mEncoderConvert);
        last = mEncoderConvert;
    }
    mVideoTee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!mVideoTee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return false;
    }
    if (!gst_element_link(last, mVideoTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to video tee element");
        return false;
    }
    gst_element_sync_state_with_parent(mVideoTee);
    return true;
}

bool KivGstBaseGraph::createVideoConvert(VIDEO_FORMAT from, VIDEO_FORMAT to, QSize size,
                                         GstElement** out)
{
    const QString target = GraphHelper::getVideoFormatName(to);
    QList<ElementDescriptor> list;
    ElementDescriptor caps("capsfilter");
    const bool onGpu = !mOutputInGlMemory && !mOutputInVulkanMemory;
    switch (mVideoOutput) {
    case VIDEO_OUTPUT_OPENGL:
    case VIDEO_OUTPUT_VULKAN:
        if (from == VIDEO_FORMAT_P010_10LE) {
            if (mOutputInGlMemory)
                list << ElementDescriptor("gldownload");
            list << ElementDescriptor("videoconvert");
            caps.addProperty("caps", QStringLiteral("video/x-raw, format=%1").arg(target).toUtf8().constData());
            break;
        }
        if (onGpu)
            list << ElementDescriptor(GraphHelper::getMixerUploadName(mVideoOutput))
                 << ElementDescriptor(GraphHelper::getGpuColorConvertName(mVideoOutput));
        list << ElementDescriptor(GraphHelper::getGpuColorConvertName(mVideoOutput))
             << ElementDescriptor(GraphHelper::getMixerDownloadName(mVideoOutput));
        caps.addProperty("caps", QStringLiteral("video/x-raw, format=%1, colorimetry=%2")
                                     .arg(target, getColorimetry(size))
                                     .toUtf8()
                                     .constData());
        break;
    case VIDEO_OUTPUT_VAAPI:
        if (mOutputInGlMemory)
            list << ElementDescriptor("gldownload");
        list << ElementDescriptor("vaapipostproc");
        caps.addProperty("caps", QStringLiteral("video/x-raw, format=%1").arg(target).toUtf8().constData());
        break;
    default:
        KIVLOG(LOG_LEVEL_ERROR, "unknown video output %d", mVideoOutput);
        return false;
    }
    list << caps;
    if (!GraphHelper::createTransformBin(out, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video convert bin");
        return false;
    }
    gst_bin_add(GST_BIN(mPipeline), *out);
    return true;
}

// Limited range; BT.601 below 720 lines, BT.709 from there on.
QString KivGstBaseGraph::getColorimetry(const QSize& size)
{
    if (GraphHelper::getItuType(size) == 1)
        return QStringLiteral("2:4:0:4");
    return QStringLiteral("2:3:0:1");
}

VIDEO_FORMAT KivGstBaseGraph::getVideoTeeFormat(GstElement* tee)
{
    g_autoptr(GstPad) pad = tee ? gst_element_get_static_pad(tee, "sink") : nullptr;
    if (!pad)
        return VIDEO_FORMAT_UNKNOWN;
    return GraphHelper::getPadVideoFormat(pad);
}

GstPad* KivGstBaseGraph::getAudioTeeSrcPad()
{
    return mAudioTee ? gst_element_request_pad_simple(mAudioTee, "src_%u") : nullptr;
}

GstPadProbeReturn KivGstBaseGraph::videoFrameProbeCallback(GstPad*, GstPadProbeInfo*, gpointer graph)
{
    static_cast<KivGstBaseGraph*>(graph)->onGetVideoFrame();
    return GST_PAD_PROBE_OK;
}
