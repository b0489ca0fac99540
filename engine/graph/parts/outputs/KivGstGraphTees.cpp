#include "graph/parts/outputs/KivGstGraphTees.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"
#include "graph/parts/outputs/KivGstGraphOutputHost.h"
#include "graph/parts/outputs/KivGstGraphPreview.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "output/sink/KivGstSink.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// Links a new pad of the tee to the element: linking by element would take any unlinked pad of the
// tee, such as one another branch's removal has just unlinked and is about to give back.
bool linkNewTeePad(GstElement* tee, GstElement* element)
{
    g_autoptr(GstPad) pad = gst_element_request_pad_simple(tee, "src_%u");
    if (GraphHelper::connect(pad, element))
        return true;
    GraphHelper::releaseTeePad(pad);
    return false;
}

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

// A drain on its way out of the pipeline.
struct AudioDrain {
    GstElement* pipeline;
    GstElement* queue;
    GstElement* sink;
};

struct VideoTeeRemoval {
    KivGstGraphTees* tees;
    int sinkId;
};
} // namespace

KivGstGraphTees::KivGstGraphTees(KivGstGraphOutputHost& host, QRecursiveMutex& graphChangeLock,
                                 SinkGone sinkGone)
    : mHost(host), mGraphChangeLock(graphChangeLock), mSinkGone(std::move(sinkGone))
{
}

bool KivGstGraphTees::createSourceGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    GstElement* video = nullptr;
    GstElement* audio = nullptr;
    if (!mHost.outputCaptureElements(&video, &audio)) {
        KIVLOG(LOG_LEVEL_DEBUG, "failed to get video capture source element");
        return false;
    }
    GstElement* pipeline = mHost.outputPipeline();
    if (video && !outputTee && !isTee(video)) {
        videoTee = addTeeBehind(pipeline, video, "video");
        if (!videoTee)
            return false;
    }
    if (audio) {
        audioTee = addTeeBehind(pipeline, audio, "audio");
        if (!audioTee)
            return false;
        // A branch handed over (the drain leaving for an encoder, an encoder leaving) may leave no
        // pad linked for one buffer: the mixer would take that as the end of its output and
        // stop, and the graph's sound would reach no recording again.
        g_object_set(audioTee, "allow-not-linked", TRUE, nullptr);
        hasAudioTee = true;
    }
    return true;
}

bool KivGstGraphTees::connectPreviewSink()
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

bool KivGstGraphTees::connectVideoPreviewSink()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!videoTee && !outputTee)
        return connectDeferredMediaPreview();
    GstElement* feeder = outputTee ? outputTee : videoTee;
    if (mHost.outputHasPreview()) {
        if (!mHost.outputBuildPreviewBin()) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create preview sink bin");
            return false;
        }
        if (mHost.outputPreview().previewBin() && !linkPreviewBin(feeder))
            return false;
    } else if (!mHost.outputConnectFakeSinkBin(feeder)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to video fake sink bin");
        return false;
    }
    mHost.outputPreview().startFrameCounting();
    return true;
}

bool KivGstGraphTees::linkPreviewBin(GstElement* feeder)
{
    return mHost.outputPreview().linkPreviewBin(mHost.outputPipeline(), feeder, outputTee != nullptr);
}

// A simple graph whose only source is one film or one network stream gets its video later.
bool KivGstGraphTees::connectDeferredMediaPreview()
{
    KivGstSourceTable& sources = mHost.outputSources();
    const bool singleMedia = sources.count(SOURCE_TYPE_FILM) == 1 || sources.count(SOURCE_TYPE_NETWORK) == 1;
    if (mHost.outputGraphType() != GRAPH_TYPE_SIMPLE || !singleMedia)
        return true;
    mHost.outputDeferMediaStart();
    if (mHost.outputHasPreview() && mHost.outputVideoOutput() != VIDEO_OUTPUT_VULKAN
        && !mHost.outputBuildPreviewBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create preview sink bin");
        return false;
    }
    if (!mHost.outputBuildFakeSinkBin()) {
        mHost.outputPreview().dropPreviewBin();
        KIVLOG(LOG_LEVEL_ERROR, "failed to get video fakesink bin");
        return false;
    }
    mHost.outputPreview().holdBinsPending();
    return true;
}

// The drain consumes the audio while no encoder does.
bool KivGstGraphTees::connectAudioFakeSinkBin()
{
    if (!audioTee)
        return true;
    if (const char* failure = buildAudioDrain()) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        GraphHelper::removeElement(mHost.outputPipeline(), &audioFakeSink);
        GraphHelper::removeElement(mHost.outputPipeline(), &audioFakeQueue);
        return false;
    }
    return true;
}

const char* KivGstGraphTees::buildAudioDrain()
{
    GstElement* pipeline = mHost.outputPipeline();
    audioFakeQueue = GraphHelper::addElementToPipeline(pipeline, "queue", nullptr);
    if (!audioFakeQueue)
        return "failed to create queue element";
    audioFakeSink = GraphHelper::addElementToPipeline(pipeline, "fakesink", nullptr);
    if (!audioFakeSink)
        return "failed to create fakesink element";
    // It joins a running graph when the last encoder of the sound goes: a sink that waited for
    // its first buffer there would take the whole graph out of PLAYING until that buffer came.
    g_object_set(audioFakeSink, "sync", FALSE, "async", FALSE, nullptr);
    if (!gst_element_link(audioFakeQueue, audioFakeSink))
        return "failed to link to fakesink element";
    // The drain runs before the tee sees it: a buffer pushed into a drain not yet started comes
    // back as flushing, and the mixer behind the tee stops on it for good.
    gst_element_sync_state_with_parent(audioFakeSink);
    gst_element_sync_state_with_parent(audioFakeQueue);
    if (!linkNewTeePad(audioTee, audioFakeQueue))
        return "failed to link to fakesink bin";
    return nullptr;
}

GstPad* KivGstGraphTees::videoTeeSrcPad(VIDEO_FORMAT format)
{
    if (!videoTee && !createAndConnectVideoTee(format)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create and connect video tee");
        return nullptr;
    }
    return gst_element_request_pad_simple(videoTee, "src_%u");
}

bool KivGstGraphTees::createAndConnectVideoTee(VIDEO_FORMAT format)
{
    GstElement* pipeline = mHost.outputPipeline();
    ElementDescriptor queue("queue");
    queue.addProperty("leaky", 2);
    encoderQueue = GraphHelper::addElementToPipeline(pipeline, queue);
    if (!encoderQueue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue element");
        return false;
    }
    gst_element_sync_state_with_parent(encoderQueue);
    const VIDEO_FORMAT outputFormat = teeFormat(outputTee);
    if (outputFormat == format) {
        if (outputInGlMemory || outputInVulkanMemory)
            encoderConvert = GraphHelper::addElementToPipeline(
                pipeline, GraphHelper::getMixerDownloadName(mHost.outputVideoOutput()).toUtf8().constData(), nullptr);
    } else {
        KivGstSourceInfo* info = mHost.outputSourceInfo();
        const QSize size = info ? info->getSize() : mHost.outputGraphSize();
        if (!createVideoConvert(outputFormat, format, size, &encoderConvert)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get colorspace convert element");
            return false;
        }
    }
    GstElement* last = encoderQueue;
    if (encoderConvert) {
        if (!gst_element_link(encoderQueue, encoderConvert)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to color convert element");
            return false;
        }
        gst_element_sync_state_with_parent(encoderConvert);
        last = encoderConvert;
    }
    videoTee = GraphHelper::addElementToPipeline(pipeline, "tee", nullptr);
    if (!videoTee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return false;
    }
    if (!gst_element_link(last, videoTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to video tee element");
        return false;
    }
    gst_element_sync_state_with_parent(videoTee);
    return true;
}

bool KivGstGraphTees::createVideoConvert(VIDEO_FORMAT from, VIDEO_FORMAT to, QSize size,
                                         GstElement** out)
{
    const VIDEO_OUTPUT output = mHost.outputVideoOutput();
    const QString target = GraphHelper::getVideoFormatName(to);
    QList<ElementDescriptor> list;
    ElementDescriptor caps("capsfilter");
    const bool onGpu = !outputInGlMemory && !outputInVulkanMemory;
    switch (output) {
    case VIDEO_OUTPUT_OPENGL:
    case VIDEO_OUTPUT_VULKAN:
        if (from == VIDEO_FORMAT_P010_10LE) {
            if (outputInGlMemory)
                list << ElementDescriptor("gldownload");
            list << ElementDescriptor("videoconvert");
            caps.addProperty("caps", QStringLiteral("video/x-raw, format=%1").arg(target).toUtf8().constData());
            break;
        }
        if (onGpu)
            list << ElementDescriptor(GraphHelper::getMixerUploadName(output))
                 << ElementDescriptor(GraphHelper::getGpuColorConvertName(output));
        list << ElementDescriptor(GraphHelper::getGpuColorConvertName(output))
             << ElementDescriptor(GraphHelper::getMixerDownloadName(output));
        caps.addProperty("caps", QStringLiteral("video/x-raw, format=%1, colorimetry=%2")
                                     .arg(target, colorimetry(size))
                                     .toUtf8()
                                     .constData());
        break;
    case VIDEO_OUTPUT_VAAPI:
        if (outputInGlMemory)
            list << ElementDescriptor("gldownload");
        list << ElementDescriptor("vaapipostproc");
        caps.addProperty("caps", QStringLiteral("video/x-raw, format=%1").arg(target).toUtf8().constData());
        break;
    default:
        KIVLOG(LOG_LEVEL_ERROR, "unknown video output %d", output);
        return false;
    }
    list << caps;
    if (!GraphHelper::createTransformBin(out, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video convert bin");
        return false;
    }
    gst_bin_add(GST_BIN(mHost.outputPipeline()), *out);
    return true;
}

// Limited range; BT.601 below 720 lines, BT.709 from there on.
QString KivGstGraphTees::colorimetry(const QSize& size)
{
    if (GraphHelper::getItuType(size) == 1)
        return QStringLiteral("2:4:0:4");
    return QStringLiteral("2:3:0:1");
}

VIDEO_FORMAT KivGstGraphTees::teeFormat(GstElement* tee)
{
    g_autoptr(GstPad) pad = tee ? gst_element_get_static_pad(tee, "sink") : nullptr;
    if (!pad)
        return VIDEO_FORMAT_UNKNOWN;
    return GraphHelper::getPadVideoFormat(pad);
}

GstPad* KivGstGraphTees::audioTeeSrcPad()
{
    return audioTee ? gst_element_request_pad_simple(audioTee, "src_%u") : nullptr;
}

bool KivGstGraphTees::linkEncoderQueue()
{
    if (!encoderQueue)
        return true;
    g_autoptr(GstPad) queueSink = gst_element_get_static_pad(encoderQueue, "sink");
    const bool linked = gst_pad_is_linked(queueSink);
    if (linked || linkNewTeePad(outputTee, encoderQueue))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to link to queue element");
    return false;
}

// ---- The encoder queue's and the audio fake sink's tee branches

// The drain is forgotten at once and its own elements go at its pad's next buffer: a drain built
// again before then (its consumer gone at once) stays, where the removal took the newer one and
// left the audio tee with a pad that leads nowhere.
void KivGstGraphTees::removeAudioFakeSink()
{
    if (!audioFakeSink || !audioFakeQueue)
        return;
    g_autoptr(GstPad) queueSink = gst_element_get_static_pad(audioFakeQueue, "sink");
    g_autoptr(GstPad) teePad = queueSink ? gst_pad_get_peer(queueSink) : nullptr;
    if (!teePad)
        return;
    auto* drain = new AudioDrain{mHost.outputPipeline(), audioFakeQueue, audioFakeSink};
    audioFakeQueue = nullptr;
    audioFakeSink = nullptr;
    gst_pad_add_probe(teePad, GST_PAD_PROBE_TYPE_BLOCKING, removeFakeSinkCb, drain,
                      [](gpointer data) { delete static_cast<AudioDrain*>(data); });
}

GstPadProbeReturn KivGstGraphTees::removeFakeSinkCb(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    // A query or event coming up from the drain runs on the drain's own thread, which its removal
    // would have to stop.
    if (!KivGstSink::endsBranch(info))
        return GST_PAD_PROBE_PASS;
    auto* drain = static_cast<AudioDrain*>(data);
    KivGst::Handle<GstPad> peer = KivGst::adopt(gst_pad_get_peer(pad));
    if (!peer)
        return GST_PAD_PROBE_REMOVE;
    gst_pad_unlink(pad, peer.get());
    GraphHelper::releaseTeePad(pad);
    // The sink goes first: a sink waiting for its preroll holds the queue's thread, and the
    // queue's stop would wait for that thread for ever.
    GraphHelper::removeElement(drain->pipeline, &drain->sink);
    GraphHelper::removeElement(drain->pipeline, &drain->queue);
    return GST_PAD_PROBE_REMOVE;
}

bool KivGstGraphTees::videoTeeUnused() const
{
    return videoTee && encoderQueue && GraphHelper::isNoMoreSrcPad(videoTee);
}

void KivGstGraphTees::removeVideoTee(int sinkId)
{
    KivGst::Handle<GstPad> queueSink =
        KivGst::adopt(encoderQueue ? gst_element_get_static_pad(encoderQueue, "sink") : nullptr);
    KivGst::Handle<GstPad> teePad = KivGst::adopt(queueSink ? gst_pad_get_peer(queueSink.get()) : nullptr);
    if (!teePad) {
        onRemoveVideoTee(sinkId);
        return;
    }
    gst_pad_add_probe(teePad.get(), GST_PAD_PROBE_TYPE_BLOCKING, removeVideoTeeProbeCallback,
                      new VideoTeeRemoval{this, sinkId}, nullptr);
}

GstPadProbeReturn KivGstGraphTees::removeVideoTeeProbeCallback(GstPad* pad, GstPadProbeInfo*,
                                                               gpointer data)
{
    auto* removal = static_cast<VideoTeeRemoval*>(data);
    KivGstGraphTees* tees = removal->tees;
    const int sinkId = removal->sinkId;
    delete removal;
    if (KivGst::Handle<GstPad> peer = KivGst::adopt(gst_pad_get_peer(pad)))
        gst_pad_unlink(pad, peer.get());
    GraphHelper::releaseTeePad(pad);
    tees->onRemoveVideoTee(sinkId);
    return GST_PAD_PROBE_REMOVE;
}

void KivGstGraphTees::onRemoveVideoTee(int sinkId)
{
    {
        QMutexLocker locker(&mGraphChangeLock);
        GstElement* pipeline = mHost.outputPipeline();
        GraphHelper::removeElement(pipeline, &encoderQueue);
        GraphHelper::removeElement(pipeline, &encoderConvert);
        GraphHelper::removeElement(pipeline, &videoTee);
    }
    mSinkGone(sinkId);
}

void KivGstGraphTees::forget()
{
    videoTee = nullptr;
    outputTee = nullptr;
    audioTee = nullptr;
    hasAudioTee = false;
    encoderQueue = nullptr;
    encoderConvert = nullptr;
    audioFakeQueue = nullptr;
    audioFakeSink = nullptr;
}
