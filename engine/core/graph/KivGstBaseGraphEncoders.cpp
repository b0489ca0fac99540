/*
 * Owns the graph's sinks and encoders, connects encoders to the tees and completes the removal of
 * sinks. connectEncoder works out which streams an encoder gets, builds it, and feedEncoder links
 * it to tee pads and then attaches the shared queue. Removal starts in onStreamSinkStopped and,
 * when the encoder loses its last sink, ends in onEncoderRemoved. mGraphChangeLock has to be
 * recursive, because methods holding it call the find functions, which lock it again.
 */
#include "core/graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/KivGstSourceInfo.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/rtsp/KivGstRtspServer.h"
#include "output/sink/KivGstSink.h"
#include "output/sink/KivGstStreamSink.h"
#include "output/webrtc/KivGstWebrtc.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

// The sink and encoder lists change on the main loop and in streaming-thread probes: every read
// and change holds the graph-change lock.
KivGstSink* KivGstBaseGraph::findSink(int id, bool take)
{
    QMutexLocker locker(&mGraphChangeLock);
    for (qsizetype i = 0; i < mSinks.size(); ++i) {
        KivGstSink* sink = mSinks.at(i);
        if (sink->getId() != id)
            continue;
        // Taking removes the entry without deleting it, so the caller becomes responsible for the
        // sink.
        if (take)
            mSinks.removeAt(i);
        return sink;
    }
    return nullptr;
}

KivGstEncoder* KivGstBaseGraph::findEncoder(int id, bool take)
{
    QMutexLocker locker(&mGraphChangeLock);
    for (qsizetype i = 0; i < mEncoders.size(); ++i) {
        KivGstEncoder* encoder = mEncoders.at(i);
        if (encoder->getId() != id)
            continue;
        if (take)
            mEncoders.removeAt(i);
        return encoder;
    }
    return nullptr;
}

// Goes from a backup to the stream sink that names it; sinks of other types are passed over.
KivGstSink* KivGstBaseGraph::findSinkByBackupSinkId(int backupSinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    for (KivGstSink* sink : std::as_const(mSinks)) {
        auto* stream = sink->getType() == SINK_TYPE_STREAM ? dynamic_cast<KivGstStreamSink*>(sink) : nullptr;
        if (stream && stream->getBackupSinkId() == backupSinkId)
            return sink;
    }
    return nullptr;
}

// Whoever deletes a sink frees its callback record, and nobody else.
void KivGstBaseGraph::destroySink(KivGstSink* sink)
{
    sink->onStopGraph();
    // Fetched while the sink still exists and freed after it, so the record outlives the sink's
    // destructor.
    SinkCallbackData* data = sink->getSinkCallbackData();
    delete sink;
    delete data;
}

// Deletes and clears under one lock, so a lookup finds either live objects or an empty list.
// Unlike destroySink, it does not call onStopGraph.
void KivGstBaseGraph::deleteSinksAndEncoders()
{
    QMutexLocker locker(&mGraphChangeLock);
    for (KivGstSink* sink : std::as_const(mSinks)) {
        SinkCallbackData* data = sink->getSinkCallbackData();
        delete sink;
        delete data;
    }
    mSinks.clear();
    qDeleteAll(mEncoders);
    mEncoders.clear();
}

void KivGstBaseGraph::deleteRtspServers()
{
    qDeleteAll(mRtspServers);
    mRtspServers.clear();
}

// A sink's bin has drained: finish its removal, unless its encoder is going away with it.
void KivGstBaseGraph::onStreamSinkStopped(int sinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    KivGstSink* sink = findSink(sinkId, false);
    // A pending sink is already waiting for its encoder's removal and must not be finished twice.
    if (!sink || sink->isStopPending())
        return;
    KivGstEncoder* encoder = findEncoder(sink->getSinkCallbackData()->encoderId, false);
    if (!encoder) {
        findSink(sinkId, true);
        destroySink(sink);
        Q_EMIT deleteSinkStatus(DELETE_SINK_STATUS_SUCCESS, sinkId);
        return;
    }
    // Detached before counting. With sinks 3 and 5 on one encoder, stopping 3 leaves a count of 1
    // and 3 is destroyed at once; stopping 5 then gives 0, and 5 stays listed as pending.
    encoder->removeSink(sinkId);
    if (encoder->getSinkCount() == 0) {
        // The encoder's removal completes this sink (onEncoderRemoved); it may still be deleted
        // by id until then, so its callback record stays with it.
        sink->setStopPending(true);
        return;
    }
    findSink(sinkId, true);
    destroySink(sink);
    // When the drained sink was a backup, its main sink is stopped next and no status is emitted
    // here for the backup.
    if (KivGstSink* main = findSinkByBackupSinkId(sinkId))
        main->stop();
    else
        Q_EMIT deleteSinkStatus(DELETE_SINK_STATUS_SUCCESS, sinkId);
}

// The sink may already be gone, in which case only the tee and the status are left to handle. The
// inner scope drops this method's lock before either of them.
void KivGstBaseGraph::onEncoderRemoved(int sinkId)
{
    {
        QMutexLocker locker(&mGraphChangeLock);
        if (KivGstSink* sink = findSink(sinkId, true))
            destroySink(sink);
    }
    // The tee goes only once no source pad is left on it; removeVideoTee then gets the id, and no
    // success is emitted here.
    if (mVideoTee && mEncoderQueue && GraphHelper::isNoMoreSrcPad(mVideoTee))
        removeVideoTee(sinkId);
    else
        Q_EMIT deleteSinkStatus(DELETE_SINK_STATUS_SUCCESS, sinkId);
}

int KivGstBaseGraph::countVideoAudioCaptureSources()
{
    QMutexLocker locker(&mSourceLock);
    int count = 0;
    for (Source* source : std::as_const(mVideoCaptureSources)) {
        auto* capture = dynamic_cast<VideoCaptureSource*>(source);
        if (capture && GraphHelper::isVideoAudioCapture(capture->getVideoMediaFormat()))
            ++count;
    }
    return count;
}

// Pass-through needs one unambiguous origin: exactly one audio capture source, or exactly one
// video capture source that also delivers audio. Two audio captures and no such video capture give
// false. Otherwise the graph's audio tee decides, with a lone film source accepted when there is
// no audio capture.
bool KivGstBaseGraph::encoderHasAudio(KivGstEncoder* encoder)
{
    if (encoder->isAudioPassThroughMode())
        return mAudioCaptureSources.size() == 1 || countVideoAudioCaptureSources() == 1;
    return mHasAudioTee || (mAudioCaptureSources.isEmpty() && mFilmSources.size() == 1 && mAudioTee);
}

bool KivGstBaseGraph::encoderHasVideo(KivGstEncoder* encoder)
{
    if (encoder->isVideoPassThroughMode())
        return mVideoCaptureSources.size() == 1;
    return mVideoTee || mOutputTee;
}

// Pass-through video skips the graph's tees, so there is no tee format to report. A dedicated
// video tee is taken as it is, while the output tee's format is first matched to what the encoder
// type prefers.
VIDEO_FORMAT KivGstBaseGraph::encoderInputFormat(KivGstEncoder* encoder)
{
    if (encoder->isVideoPassThroughMode())
        return VIDEO_FORMAT_UNKNOWN;
    if (mVideoTee)
        return getVideoTeeFormat(mVideoTee);
    return GraphHelper::getEncoderPreferFormat(getVideoTeeFormat(mOutputTee),
                                               VIDEO_ENCODER(encoder->getVideoEncoderType()));
}

// Can be called again for the same id: a ready encoder is returned untouched. Null means an
// unknown id, a missing audio profile, or a failed build or link.
KivGstEncoder* KivGstBaseGraph::connectEncoder(int encoderId, InputFormat* inputFormat)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KivGstEncoder* encoder = findEncoder(encoderId, false);
    if (!encoder)
        return nullptr;
    if (encoder->isReady())
        return encoder;
    const bool hasAudio = encoderHasAudio(encoder);
    bool convertAudio = false;
    if (hasAudio) {
        const ZuririVEV::Encoder::AudioEncodingProfile* audio = encoder->getEncodeProfile().getAudioProfile(0);
        if (!audio) {
            KIVLOG(LOG_LEVEL_ERROR, "Audio encoding profile is empty.");
            return nullptr;
        }
        // One difference is enough: a mixer at 2 channels and 48000 against a profile of 2
        // channels and 44100 asks for conversion.
        convertAudio = audio->getChannel() != mAudioMixerChannels || audio->getSampleRate() != mAudioMixerRate;
    }
    const VIDEO_FORMAT format = encoderInputFormat(encoder);
    if (!encoder->createGraph(mSourceInfo, format, encoderHasVideo(encoder), hasAudio, inputFormat,
                              convertAudio, mPipeline, doPerfectTime()))
        return nullptr;
    // Building may already have connected the encoder; requesting tee pads again would then be
    // superfluous.
    if (encoder->isGraphConnected())
        return encoder;
    return feedEncoder(encoder, format) ? encoder : nullptr;
}

// Links the graph's tees (or the single capture source's own tee) to a built encoder.
bool KivGstBaseGraph::feedEncoder(KivGstEncoder* encoder, VIDEO_FORMAT format)
{
    GstPad* videoPad = nullptr;
    if (encoder->isVideoPassThroughMode()) {
        if (mVideoCaptureSources.size() != 1) {
            KIVLOG(LOG_LEVEL_ERROR, "video passthrought only support one video source");
            return false;
        }
        GstElement* tee = mVideoCaptureSources.first()->getSourceTeeElement();
        if (!tee) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to source tee from video source");
            return false;
        }
        // The returned reference is dropped after connectGraph, but the requested pad itself stays
        // on the tee.
        videoPad = gst_element_request_pad_simple(tee, "src_%u");
    } else if (encoderHasVideo(encoder)) {
        ZuririVEV::Encoder::VideoEncodingProfile* profile = encoder->getEncodeProfile().getVideoProfile(0);
        videoPad = getVideoTeeSrcPad(format, profile && GraphHelper::isHdrEncode(profile));
    }
    GstPad* audioPad = !encoder->isAudioPassThroughMode() && encoderHasAudio(encoder) ? getAudioTeeSrcPad() : nullptr;
    // A null pad stands for a stream the encoder does not get from the graph, and is passed on as
    // such.
    const bool connected = encoder->connectGraph(videoPad, audioPad);
    if (videoPad)
        gst_object_unref(videoPad);
    if (audioPad)
        gst_object_unref(audioPad);
    if (!connected) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder graph");
        return false;
    }
    return linkEncoderQueue();
}

// Succeeds when there is no queue or it is already linked, since one link serves every encoder
// connected later.
bool KivGstBaseGraph::linkEncoderQueue()
{
    if (!mEncoderQueue)
        return true;
    GstPad* queueSink = gst_element_get_static_pad(mEncoderQueue, "sink");
    const bool linked = gst_pad_is_linked(queueSink);
    gst_object_unref(queueSink);
    if (linked || gst_element_link(mOutputTee, mEncoderQueue))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to link to queue element");
    return false;
}

int KivGstBaseGraph::getStreamingStatus(const int& sinkId)
{
    // Held across both lookup and query, so the removal paths, which take the same lock, cannot
    // delete the sink in between.
    QMutexLocker locker(&mGraphChangeLock);
    KivGstSink* sink = findSink(sinkId, false);
    auto* stream = sink && sink->getType() == SINK_TYPE_STREAM ? dynamic_cast<KivGstStreamSink*>(sink) : nullptr;
    return stream ? stream->getStreamingStatus() : -1;
}

// An unknown id or a sink of another type gives 0.0, whereas the status calls answer -1.
double KivGstBaseGraph::getStreamingUploadBitrate(const int& sinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    KivGstSink* sink = findSink(sinkId, false);
    auto* stream = sink && sink->getType() == SINK_TYPE_STREAM ? dynamic_cast<KivGstStreamSink*>(sink) : nullptr;
    return stream ? stream->getStreamingUploadBitrate() : 0.0;
}

int KivGstBaseGraph::getWebrtcStatus(const int& sinkId)
{
    QMutexLocker locker(&mGraphChangeLock);
    KivGstSink* sink = findSink(sinkId, false);
    auto* webrtc = sink && sink->getType() == SINK_TYPE_WEBRTC ? dynamic_cast<KivGstWebrtc*>(sink) : nullptr;
    return webrtc ? webrtc->getWebrtcStatus() : -1;
}
