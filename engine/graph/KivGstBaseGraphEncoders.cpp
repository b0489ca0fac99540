#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstHandle.h"
#include "core/KivGstLog.h"
#include "core/KivGstSourceInfo.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/rtsp/KivGstRtspServer.h"
#include "output/sink/KivGstSink.h"
#include "output/sink/KivGstStreamSink.h"
#include "output/webrtc/KivGstWebrtc.h"
#include "source/Source.h"
#include "source/VideoAudioCaptureSource.h"
#include "source/VideoCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

// Look-ups hold the graph-change lock too, so that none runs in the middle of a change.
KivGstSink* KivGstBaseGraph::findSink(int id, bool take)
{
    QMutexLocker locker(&mGraphChangeLock);
    return mOutputs.findSink(id, take);
}

KivGstEncoder* KivGstBaseGraph::findEncoder(int id, bool take)
{
    QMutexLocker locker(&mGraphChangeLock);
    return mOutputs.findEncoder(id, take);
}

KivGstSink* KivGstBaseGraph::findSinkByBackupSinkId(int backupSinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    return mOutputs.findStreamOfBackup(backupSinkId);
}

// Whoever deletes a sink frees its callback record, and nobody else.
void KivGstBaseGraph::destroySink(KivGstSink* sink)
{
    noteSinkOutcome(sink);
    sink->onStopGraph();
    SinkCallbackData* data = sink->getSinkCallbackData();
    delete sink;
    delete data;
}

void KivGstBaseGraph::deleteSinksAndEncoders()
{
    QMutexLocker locker(&mGraphChangeLock);
    for (KivGstSink* sink : mOutputs.takeSinks()) {
        SinkCallbackData* data = sink->getSinkCallbackData();
        delete sink;
        delete data;
    }
    qDeleteAll(mOutputs.takeEncoders());
}

void KivGstBaseGraph::deleteRtspServers()
{
    qDeleteAll(mOutputs.takeRtspServers());
}

// A sink's bin has drained: finish its removal, unless its encoder is going away with it.
void KivGstBaseGraph::onStreamSinkStopped(int sinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    KivGstSink* sink = findSink(sinkId, false);
    if (!sink || sink->isStopPending())
        return;
    KivGstEncoder* encoder = findEncoder(sink->getSinkCallbackData()->encoderId, false);
    if (!encoder) {
        findSink(sinkId, true);
        destroySink(sink);
        reportSinkDeleted(sinkId);
        return;
    }
    encoder->removeSink(sinkId);
    if (encoder->getSinkCount() == 0) {
        // The encoder's removal completes this sink (onEncoderRemoved); it may still be deleted
        // by id until then, so its callback record stays with it.
        sink->setStopPending(true);
        return;
    }
    findSink(sinkId, true);
    destroySink(sink);
    KivGstSink* main = findSinkByBackupSinkId(sinkId);
    if (!main) {
        reportSinkDeleted(sinkId);
        return;
    }
    // A stream whose backup recording failed is reported as failed with it.
    if (mOutputs.forgetFailedSink(sinkId))
        mOutputs.noteFailedSink(main->getId());
    main->stop();
}

void KivGstBaseGraph::onEncoderRemoved(int sinkId)
{
    {
        QMutexLocker locker(&mGraphChangeLock);
        if (KivGstSink* sink = findSink(sinkId, true))
            destroySink(sink);
    }
    if (mVideoTee && mEncoderQueue && GraphHelper::isNoMoreSrcPad(mVideoTee))
        removeVideoTee(sinkId);
    else
        reportSinkDeleted(sinkId);
}

int KivGstBaseGraph::addEncoder(const KivGstEncodingProfile& profile)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (profile.getVideoProfileCount() == 0 && profile.getAudioProfileCount() == 0) {
        KIVLOG(LOG_LEVEL_ERROR, "No encoding profile.");
        return -1;
    }
    if (profile.getVideoProfileCount() >= 2)
        KIVLOG(LOG_LEVEL_WARNING, "Only support one video profile. Take the first one to add.");
    if (profile.getAudioProfileCount() >= 2)
        KIVLOG(LOG_LEVEL_WARNING, "Only support one audio profile. Take the first one to add.");
    QMutexLocker locker(&mGraphChangeLock);
    auto* encoder = new KivGstEncoder(mOutputs.takeEncoderId(), profile);
    connect(encoder, &KivGstEncoder::encoderRemoved, this, &KivGstBaseGraph::onEncoderRemoved);
    mOutputs.addEncoder(encoder);
    return encoder->getId();
}

bool KivGstBaseGraph::deleteEncoder(int id)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker locker(&mGraphChangeLock);
    KivGstEncoder* encoder = findEncoder(id, false);
    if (!encoder) {
        KIVLOG(LOG_LEVEL_WARNING, "encoder id %d not found", id);
        return false;
    }
    if (encoder->getSinkCount() > 0) {
        KIVLOG(LOG_LEVEL_WARNING, "Remove related sinks before deleting encoder.");
        return false;
    }
    delete findEncoder(id, true);
    return true;
}

int KivGstBaseGraph::getVideoAudioCaptureSourceSize()
{
    QMutexLocker locker(&mSources.lock());
    int count = 0;
    for (Source* source : mSources.ofKind(SOURCE_TYPE_VIDEO_CAPTURE)) {
        auto* capture = dynamic_cast<VideoCaptureSource*>(source);
        if (capture && GraphHelper::isVideoAudioCapture(capture->getVideoMediaFormat()))
            ++count;
    }
    return count;
}

int KivGstBaseGraph::countVideoAudioCaptureSources()
{
    return getVideoAudioCaptureSourceSize();
}

bool KivGstBaseGraph::hasAudio(bool passThrough)
{
    if (passThrough)
        return mSources.count(SOURCE_TYPE_AUDIO_CAPTURE) == 1 || getVideoAudioCaptureSourceSize() == 1;
    return mHasAudioTee || (mSources.count(SOURCE_TYPE_AUDIO_CAPTURE) == 0 && mSources.count(SOURCE_TYPE_FILM) == 1 && mAudioTee);
}

bool KivGstBaseGraph::hasVideo(bool passThrough)
{
    if (passThrough)
        return mSources.count(SOURCE_TYPE_VIDEO_CAPTURE) == 1;
    return mVideoTee || mOutputTee;
}

bool KivGstBaseGraph::encoderHasAudio(KivGstEncoder* encoder)
{
    return hasAudio(encoder->isAudioPassThroughMode());
}

bool KivGstBaseGraph::encoderHasVideo(KivGstEncoder* encoder)
{
    return hasVideo(encoder->isVideoPassThroughMode());
}

namespace {
// The codec of what a source's tee carries now, read from a pad that is given back at once.
MEDIA_CODEC teeCodec(GstElement* tee)
{
    KivGst::Handle<GstPad> pad = KivGst::adopt(tee ? gst_element_request_pad_simple(tee, "src_%u") : nullptr);
    if (!pad)
        return MEDIA_CODEC_UNKNOWN;
    const MEDIA_CODEC codec = GraphHelper::getPadCodec(pad.get());
    GraphHelper::releaseTeePad(pad.get());
    return codec;
}
} // namespace

MEDIA_CODEC KivGstBaseGraph::getVideoOutputCodec(VIDEO_ENCODER& encoder)
{
    if (encoder != VIDEO_ENCODER(0))
        return GraphHelper::getVideoCodecByEncoder(encoder);
    if (mSources.count(SOURCE_TYPE_VIDEO_CAPTURE) != 1)
        return MEDIA_CODEC_UNKNOWN;
    return teeCodec(mSources.first(SOURCE_TYPE_VIDEO_CAPTURE)->getSourceTeeElement());
}

MEDIA_CODEC KivGstBaseGraph::getAudioOutputCodec(AUDIO_ENCODER& encoder)
{
    if (encoder != AUDIO_ENCODER(0))
        return GraphHelper::getAudioCodecByEncoder(encoder);
    if (mSources.count(SOURCE_TYPE_AUDIO_CAPTURE | SOURCE_TYPE_FILM) == 0 && getVideoAudioCaptureSourceSize() == 1) {
        for (Source* source : mSources.ofKind(SOURCE_TYPE_VIDEO_CAPTURE)) {
            if (auto* combined = dynamic_cast<VideoAudioCaptureSource*>(source))
                return teeCodec(combined->getAudioSourceTeeElement());
        }
        return MEDIA_CODEC_UNKNOWN;
    }
    if (mSources.count(SOURCE_TYPE_AUDIO_CAPTURE) == 1)
        return teeCodec(mSources.first(SOURCE_TYPE_AUDIO_CAPTURE)->getSourceTeeElement());
    return MEDIA_CODEC_UNKNOWN;
}

VIDEO_FORMAT KivGstBaseGraph::encoderInputFormat(KivGstEncoder* encoder)
{
    if (encoder->isVideoPassThroughMode())
        return VIDEO_FORMAT_UNKNOWN;
    if (mVideoTee)
        return getVideoTeeFormat(mVideoTee);
    return GraphHelper::getEncoderPreferFormat(getVideoTeeFormat(mOutputTee),
                                               VIDEO_ENCODER(encoder->getVideoEncoderType()));
}

KivGstEncoder* KivGstBaseGraph::createEncoder(int id, InputFormat* inputFormat,
                                              KivGstSourceInfo* sourceInfo, int channels,
                                              int sampleRate, bool perfectTime)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KivGstEncoder* encoder = findEncoder(id, false);
    if (!encoder)
        return nullptr;
    if (encoder->isReady())
        return encoder;
    const bool withAudio = encoderHasAudio(encoder);
    bool convertAudio = false;
    if (hasAudio(false)) {
        const ZuririVEV::Encoder::AudioEncodingProfile* audio = encoder->getEncodeProfile().getAudioProfile(0);
        if (!audio) {
            KIVLOG(LOG_LEVEL_ERROR, "Audio encoding profile is empty.");
            return nullptr;
        }
        convertAudio = audio->getChannel() != channels || audio->getSampleRate() != sampleRate;
    }
    if (!encoder->createGraph(sourceInfo, encoderInputFormat(encoder), encoderHasVideo(encoder),
                              withAudio, inputFormat, convertAudio, mPipeline, perfectTime))
        return nullptr;
    return encoder;
}

// Builds an encoder for an output from what the graph carries now.
KivGstEncoder* KivGstBaseGraph::createOutputEncoder(int id, InputFormat* inputFormat)
{
    KivGstSourceInfo* info = nullptr;
    if (!getGraphVideoSourceInfo(&info))
        info = nullptr;
    KivGstEncoder* encoder = createEncoder(id, inputFormat, info, mAudioMixer.channels(),
                                           mAudioMixer.rate(), doPerfectTime());
    delete info;
    delete inputFormat;
    return encoder;
}

KivGstEncoder* KivGstBaseGraph::connectEncoder(int encoderId, InputFormat* inputFormat)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KivGstEncoder* encoder = createEncoder(encoderId, inputFormat, mSourceInfo, mAudioMixer.channels(),
                                           mAudioMixer.rate(), doPerfectTime());
    return encoder && connectEncoder(encoder) ? encoder : nullptr;
}

bool KivGstBaseGraph::connectEncoder(KivGstEncoder* encoder)
{
    if (encoder->isGraphConnected())
        return true;
    return feedEncoder(encoder, encoderInputFormat(encoder));
}

// The audio pad of an encoder that passes the single audio source's audio through.
GstPad* KivGstBaseGraph::passThroughAudioPad()
{
    if (mSources.count(SOURCE_TYPE_AUDIO_CAPTURE) + getVideoAudioCaptureSourceSize() != 1) {
        KIVLOG(LOG_LEVEL_ERROR, "audio passthrough only support one audio source");
        return nullptr;
    }
    GstElement* tee = nullptr;
    if (mSources.count(SOURCE_TYPE_AUDIO_CAPTURE) > 0) {
        tee = mSources.first(SOURCE_TYPE_AUDIO_CAPTURE)->getSourceTeeElement();
    } else if (auto* combined = dynamic_cast<VideoAudioCaptureSource*>(mSources.first(SOURCE_TYPE_VIDEO_CAPTURE))) {
        tee = combined->getAudioSourceTeeElement();
    }
    if (!tee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to source tee from audio source");
        return nullptr;
    }
    return gst_element_request_pad_simple(tee, "src_%u");
}

// Links the graph's tees (or the single capture source's own tee) to a built encoder.
bool KivGstBaseGraph::feedEncoder(KivGstEncoder* encoder, VIDEO_FORMAT format)
{
    KivGst::Handle<GstPad> videoPad;
    if (encoder->isVideoPassThroughMode()) {
        Source* camera = mSources.first(SOURCE_TYPE_VIDEO_CAPTURE);
        GstElement* tee = camera ? camera->getSourceTeeElement() : nullptr;
        if (!tee) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to source tee from video source");
            return false;
        }
        videoPad = KivGst::adopt(gst_element_request_pad_simple(tee, "src_%u"));
    } else if (encoderHasVideo(encoder)) {
        ZuririVEV::Encoder::VideoEncodingProfile* profile = encoder->getEncodeProfile().getVideoProfile(0);
        videoPad = KivGst::adopt(getVideoTeeSrcPad(format, profile && GraphHelper::isHdrEncode(profile)));
    }
    KivGst::Handle<GstPad> audioPad;
    if (encoder->isAudioPassThroughMode()) {
        audioPad = KivGst::adopt(passThroughAudioPad());
        if (!audioPad)
            return false;
    } else if (encoderHasAudio(encoder)) {
        audioPad = KivGst::adopt(getAudioTeeSrcPad());
    }
    if (!encoder->connectGraph(videoPad.get(), audioPad.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder graph");
        return false;
    }
    return linkEncoderQueue();
}

bool KivGstBaseGraph::linkEncoderQueue()
{
    if (!mEncoderQueue)
        return true;
    g_autoptr(GstPad) queueSink = gst_element_get_static_pad(mEncoderQueue, "sink");
    const bool linked = gst_pad_is_linked(queueSink);
    if (linked || gst_element_link(mOutputTee, mEncoderQueue))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to link to queue element");
    return false;
}

void KivGstBaseGraph::removeAudioFakeSink()
{
    if (!mAudioFakeSink || !mAudioFakeQueue)
        return;
    g_autoptr(GstPad) queueSink = gst_element_get_static_pad(mAudioFakeQueue, "sink");
    g_autoptr(GstPad) teePad = queueSink ? gst_pad_get_peer(queueSink) : nullptr;
    if (!teePad)
        return;
    gst_pad_add_probe(teePad, GST_PAD_PROBE_TYPE_BLOCKING, removeFakeSinkCb, this, nullptr);
}
