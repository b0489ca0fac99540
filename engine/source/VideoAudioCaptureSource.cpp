/*
 * Splits a device's transport stream into a video and an audio path and builds both into the
 * capture graph. A probe first runs the device reader in a pipeline of its own, and its callback
 * stores the two codecs and signals the outcome. The graph is built afterwards, because those
 * codecs choose the caps filters and decoders. Within the build, caps filters come before tees and
 * tees before decoding, since each step links to what the former left in members. Demuxer pads
 * appear only once data flows and are linked from a callback.
 */
#include "source/VideoAudioCaptureSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "platform/KivVideoDeviceReader.h"
#include "source/TransportStreamProbe.h"

#define KIV_LOG_MODULE "VideoAudioCaptureSource"

namespace {

constexpr int kDmaBufImport = 2;

} // namespace

VideoAudioCaptureSource::VideoAudioCaptureSource(int id, bool isMultipleOutput, bool isDecodeSource)
    : VideoCaptureSource(id, isMultipleOutput, isDecodeSource, false)
{
    // The probe answers on the GLib loop's thread; a queued connection to another thread can carry
    // the signal's arguments only if their types are registered.
    qRegisterMetaType<Source*>("Source*");
    qRegisterMetaType<SOURCE_STATUS>("SOURCE_STATUS");
}

VideoAudioCaptureSource::~VideoAudioCaptureSource()
{
    // The probe's callback captures this, so the probe must be gone while the signal and the codec
    // fields still exist.
    stopCodecParser();
}

void VideoAudioCaptureSource::setProperty(QSize size, VIDEO_FORMAT format, KivGstFrameRate rate)
{
    {
        QMutexLocker lock(&mOverlayLock);
        mSourceInfo.setSize(size);
        mSourceInfo.setFrameRate(rate.getFrameRateN(), rate.getFrameRateD());
    }
    mCaptureFormat = format;
    mCapsName = format == VIDEO_FORMAT_MPEGTS ? QStringLiteral("video/mpegts") : QString();
    mCaptureFrameRate = rate;
}

void VideoAudioCaptureSource::setAudioMonitor(QString outputDevice, bool enable)
{
    mMonitorDevice = outputDevice;
    mMonitoring = enable;
}

void VideoAudioCaptureSource::updateSourcePluginOutputFormat()
{
    mRequestedCaptureFormat = mCaptureFormat;
}

// Serves both the probe and the capture graph. The element comes back floating, or null, and the
// caller must give it to a bin or drop it.
GstElement* VideoAudioCaptureSource::readerForDevice()
{
    int index = 0;
    if (!readDeviceIndex(index))
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get device index.");
    GstElement* reader = KivVideoDeviceReader::create(index);
    if (reader && mProduct == KivGstDevice::PRODUCT_WC16
        && g_object_class_find_property(G_OBJECT_GET_CLASS(reader), "io-mode"))
        g_object_set(reader, "io-mode", kDmaBufImport, nullptr);
    return reader;
}

GstElement* VideoAudioCaptureSource::createCaptureElement()
{
    GstElement* reader = readerForDevice();
    if (!reader)
        KIVLOG(LOG_LEVEL_ERROR, "failed to create source element");
    return reader;
}

// Runs on the loop thread for a probe's answer, but directly inside startCodecParser or
// connectDemux when they refuse, so a listener has to be connected before those are called.
void VideoAudioCaptureSource::reportParsing(SOURCE_STATUS status)
{
    Q_EMIT finishParsingMediaType(this, status);
}

void VideoAudioCaptureSource::startCodecParser()
{
    // A probe still running is dropped without an answer. The codecs of the last probe stay in
    // place until the new one reports.
    stopCodecParser();
    GstElement* reader = readerForDevice();
    if (!reader) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create v4l2src element");
        reportParsing(SOURCE_STATUS_FAILURE);
        return;
    }
    if (mCaptureFormat != VIDEO_FORMAT_MPEGTS) {
        // The unused reader floats with a count of 1; ref_sink clears the floating flag and keeps
        // the count at 1, then the unref takes it to 0 and frees it.
        gst_object_unref(gst_object_ref_sink(reader));
        reportParsing(SOURCE_STATUS_NOT_SUPPORTED);
        return;
    }
    mCodecParser = std::make_unique<TransportStreamProbe>(
        [this](SOURCE_STATUS status, MEDIA_CODEC video, MEDIA_CODEC audio) {
            // Stored before the signal, so a slot called directly reads the new codecs. They are
            // stored on failure too, with UNKNOWN for a codec that was not found.
            mVideoCodec = video;
            mAudioCodec = audio;
            reportParsing(status);
        });
    // No callback follows a false return, so the failure is reported here; after true, the probe
    // answers by itself, at the latest through its timeout of 5000 ms.
    if (!mCodecParser->start(reader, kCodecProbeTimeoutMs)) {
        mCodecParser.reset();
        reportParsing(SOURCE_STATUS_FAILURE);
    }
}

void VideoAudioCaptureSource::stopCodecParser()
{
    mCodecParser.reset();
}

bool VideoAudioCaptureSource::connectSourceCapsFilter()
{
    // onDemuxPadAdded uses both filters made below, so they must exist before data reaches the
    // demuxer.
    if (!connectDemux()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to demux capture source");
        return false;
    }
    mSourceCapsFilter = createSourceCapsFilter(mVideoCodec);
    if (!mSourceCapsFilter) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter of video capture source");
        return false;
    }
    mAudioCapsFilter = createSourceCapsFilter(mAudioCodec);
    if (!mAudioCapsFilter) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter of audio capture source");
        return false;
    }
    return true;
}

bool VideoAudioCaptureSource::connectDemux()
{
    if (mCaptureFormat != VIDEO_FORMAT_MPEGTS) {
        stopCodecParser();
        reportParsing(SOURCE_STATUS_NOT_SUPPORTED);
        return false;
    }
    const QSize size = mSourceInfo.getSize();
    // At 1920x1080 and 60/1 this reads video/mpegts, width=1920, height=1080, framerate=60/1,
    // systemstream=true.
    g_autoptr(GstCaps) caps = gst_caps_new_simple(
        "video/mpegts", "width", G_TYPE_INT, size.width(), "height", G_TYPE_INT, size.height(),
        "framerate", GST_TYPE_FRACTION, mCaptureFrameRate.getFrameRateN(),
        mCaptureFrameRate.getFrameRateD(), "systemstream", G_TYPE_BOOLEAN, TRUE, nullptr);
    mStreamCapsFilter = GraphHelper::addElementToPipeline(mPipeline, "capsfilter", nullptr);
    if (mStreamCapsFilter)
        g_object_set(mStreamCapsFilter, "caps", caps, nullptr);
    mDemux = GraphHelper::addElementToPipeline(mPipeline, "tsdemux", nullptr);
    // Elements already added stay in the pipeline after a failure, their members set, so
    // removeGraph can take them out.
    if (!mStreamCapsFilter || !mDemux) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tsdemux element");
        return false;
    }
    if (!gst_element_link_many(mSourceElement, mStreamCapsFilter, mDemux, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to demux element");
        return false;
    }
    g_signal_connect(mDemux, "pad-added", G_CALLBACK(onDemuxPadAdded), this);
    return true;
}

GstElement* VideoAudioCaptureSource::createSourceCapsFilter(MEDIA_CODEC codec)
{
    GstElement* filter = GraphHelper::addElementToPipeline(mPipeline, "capsfilter", nullptr);
    if (!filter) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter element");
        return nullptr;
    }
    // Stays null for any codec other than H.264 and AAC, UNKNOWN included, which fails the build
    // of the branch here rather than at the decoder.
    GstCaps* caps = nullptr;
    if (codec == MEDIA_CODEC_H264) {
        const QSize size = mSourceInfo.getSize();
        caps = gst_caps_new_simple("video/x-h264", "width", G_TYPE_INT, size.width(), "height",
                                   G_TYPE_INT, size.height(), "framerate", GST_TYPE_FRACTION,
                                   mCaptureFrameRate.getFrameRateN(),
                                   mCaptureFrameRate.getFrameRateD(), "stream-format",
                                   G_TYPE_STRING, "byte-stream", nullptr);
    } else if (codec == MEDIA_CODEC_AAC) {
        // tsdemux announces AAC in ADTS (stream type 0x0f) as MPEG-4 AAC.
        caps = gst_caps_from_string("audio/mpeg, mpegversion=(int){ 2, 4 }");
    }
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create caps");
        // The filter is already in the pipeline and no member points to it yet, so removeGraph
        // could not find it; it has to go here.
        GraphHelper::removeElement(mPipeline, &filter);
        return nullptr;
    }
    g_object_set(filter, "caps", caps, nullptr);
    gst_caps_unref(caps);
    return filter;
}

void VideoAudioCaptureSource::onDemuxPadAdded(GstElement*, GstPad* pad, gpointer data)
{
    auto* source = static_cast<VideoAudioCaptureSource*>(data);
    const MEDIA_CODEC codec = GraphHelper::getPadCodec(pad);
    // connect is tried only for a matching kind: an audio pad fails isVideo, skips the first
    // connect and reaches the second test. A pad of neither kind stays unlinked.
    if (GraphHelper::isVideo(codec) && !GraphHelper::connect(pad, source->mSourceCapsFilter))
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to video source capsfilter element");
    else if (GraphHelper::isAudio(codec) && !GraphHelper::connect(pad, source->mAudioCapsFilter))
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio source capsfilter element");
}

bool VideoAudioCaptureSource::connectSourceTee(GstElement* out)
{
    if (!mSourceElement) {
        KIVLOG(LOG_LEVEL_ERROR, "source element is null");
        return false;
    }
    if (!linkTee(out, &mSourceTee, mFakeSinkBranch)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect video source tee");
        return false;
    }
    // The audio tee hangs on the audio filter rather than on out, which carries the video;
    // connectSourceCapsFilter must have run.
    if (!linkTee(mAudioCapsFilter, &mAudioTee, mAudioFakeSinkBranch)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect audio source tee");
        return false;
    }
    return true;
}

bool VideoAudioCaptureSource::connectH264Decode(GstElement* input)
{
    // avdec_h264 takes whole access units, and h264parse cuts the demuxed byte stream into them.
    mH264Parser = GraphHelper::addElementToPipeline(mPipeline, "h264parse", nullptr);
    if (!mH264Parser) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create h264parse element");
        return false;
    }
    mDecoderElement = GraphHelper::addElementToPipeline(mPipeline, "avdec_h264", nullptr);
    if (!mDecoderElement) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create h264 decoder");
        return false;
    }
    if (!gst_element_link_many(input, mH264Parser, mDecoderElement, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to h264 decoder");
        return false;
    }
    return true;
}

bool VideoAudioCaptureSource::connectAacDecode()
{
    mAacParser = GraphHelper::addElementToPipeline(mPipeline, "aacparse", nullptr);
    if (!mAacParser) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create aacparse element");
        return false;
    }
    mAudioDecoder = GraphHelper::addElementToPipeline(mPipeline, "avdec_aac", nullptr);
    if (!mAudioDecoder) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create avdec_aac decoder");
        return false;
    }
    // The queue exists only with mIsMultipleOutput; without it the parser links straight to the
    // tee.
    GstElement* input = mAudioTeeQueue ? mAudioTeeQueue : mAudioTee;
    if (!gst_element_link_many(input, mAacParser, mAudioDecoder, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to aac decoder");
        return false;
    }
    return true;
}

bool VideoAudioCaptureSource::onDecodeSource(GstElement* input)
{
    // A tee pushes to its branches one after another on one thread; the queue gives audio decoding
    // its own thread, so it does not hold up the other branches.
    if (mIsMultipleOutput) {
        mAudioTeeQueue = GraphHelper::addElementToPipeline(mPipeline, "queue", nullptr);
        if (!mAudioTeeQueue) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create queue element");
            return false;
        }
        if (!gst_element_link(mAudioTee, mAudioTeeQueue)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link queue element");
            return false;
        }
    }
    if (mVideoCodec == MEDIA_CODEC_UNKNOWN || mAudioCodec == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to parse video format %d", mCaptureFormat);
        return false;
    }
    if (mVideoCodec == MEDIA_CODEC_H264 && !connectH264Decode(input)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to video decoder");
        return false;
    }
    if (mAudioCodec == MEDIA_CODEC_AAC && !connectAacDecode()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio decoder");
        return false;
    }
    mDecodeOutputElement = mDecoderElement;
    // A first value that stands if the audio chain breaks off; connectAudioChain replaces it when
    // complete.
    mAudioDecodeOutput = mAudioDecoder;
    mDecodeOutputPad.reset(mDecoderElement ? gst_element_get_static_pad(mDecoderElement, "src") : nullptr);
    if (!mDecodeOutputPad)
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad of decode element");
    connectAudioChain();
    return true;
}

// A failure here is logged; the source still delivers its video.
void VideoAudioCaptureSource::connectAudioChain()
{
    // avdec_aac delivers planar audio, which the volume element cannot take.
    GstPad* next = nullptr;
    // A successful connect call leaves a pad in next, with a reference that this method must
    // release.
    if (!connectToAudioInterleavedConvert(mPipeline, mAudioDecodeOutput, &next)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio interleave convert");
        return;
    }
    // The delay links from mInterleaveBin instead of this pad, so the reference is dropped before
    // next is overwritten.
    gst_object_unref(next);
    if (!connectToAudioDelay(mPipeline, mInterleaveBin, &next)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio delay");
        return;
    }
    KivGst::Handle<GstPad> output = KivGst::adopt(next);
    if (!connectToAudioVolume(mPipeline, output.get(), &next)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio volume");
        return;
    }
    output = KivGst::adopt(next);
    if (!connectToAudioLevel(mPipeline, output.get(), &next, QStringLiteral("level_%1").arg(mId))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to level");
        return;
    }
    output = KivGst::adopt(next);
    // With effects off, output still holds the pad from the level step and the tee links to that.
    if (isEnableAudioEffect()) {
        if (!connectToAudioEffect(mPipeline, output.get(), &next)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio effect");
            return;
        }
        output = KivGst::adopt(next);
    }
    mAudioOutputTee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!mAudioOutputTee || !GraphHelper::connect(output.get(), mAudioOutputTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to tee");
        return;
    }
    if (!connectToAudioMonitor(mPipeline, mAudioOutputTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio monitor");
        return;
    }
    mAudioOutputQueue = GraphHelper::addElementToPipeline(mPipeline, "queue", nullptr);
    if (!mAudioOutputQueue || !gst_element_link(mAudioOutputTee, mAudioOutputQueue)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to output queue");
        return;
    }
    // Reached only with the whole chain linked: from here getAudioDecodeOutputElement returns the
    // processed audio in place of the decoder's.
    mAudioDecodeOutput = mAudioOutputQueue;
}

bool VideoAudioCaptureSource::removeGraph(GstElement* pipeline)
{
    if (!VideoCaptureSource::removeGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove elements from the graph");
        return false;
    }
    // This branch belongs to mAudioTee, so it goes before the tee does.
    mAudioFakeSinkBranch.discard(pipeline);
    // An element added by a new build step needs its entry here, or it stays in the pipeline.
    for (GstElement** element :
         {&mStreamCapsFilter, &mDemux, &mH264Parser, &mAudioCapsFilter, &mAudioTee, &mAacParser,
          &mAudioDecoder, &mAudioTeeQueue, &mInterleaveBin, &mVolumeElement, &mDelayElement,
          &mLevelElement,
          &mEffectBin, &mMonitorBin, &mAudioOutputQueue, &mAudioOutputTee})
        GraphHelper::removeElement(pipeline, element);
    // Only cleared, not removed, so that no later call reaches into the dropped graph.
    // mAudioDecodeOutput is just a second pointer to mAudioDecoder or mAudioOutputQueue, which the
    // loop has dealt with.
    mMonitorSink = nullptr;
    mPitchElement = nullptr;
    mEchoElement = nullptr;
    mAudioDecodeOutput = nullptr;
    return true;
}
