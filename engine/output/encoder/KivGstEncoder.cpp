/*
 * Runs the encoding part of a pipeline for a changing set of sinks: createGraph builds a video and
 * an audio bin, each followed by a tee, connectGraph links them to the upstream pads, and
 * getTeeSrcPad hands out a branch per sink. When the last sink is removed, blocking probes unlink
 * the upstream pads, and an idle callback on the main loop then takes out the bins and emits
 * encoderRemoved. Callbacks reach the encoder through a shared Lifeline, so they may outlive it.
 * mState refuses a new build during removal; mSinkLock is taken before mDropsLock where both are
 * held.
 */
#include "output/encoder/KivGstEncoder.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/KivGstAudioEncoderChain.h"
#include "output/encoder/KivGstVideoEncoderChain.h"
#include "output/encoder/LeakyQueueDrops.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

#define KIV_LOG_MODULE "Encoder"

using namespace ZuririVEV::Encoder;

namespace {

// Probe callbacks change buffers they may share with other branches: they work on their own.
GstBuffer* writableBuffer(GstPadProbeInfo* info)
{
    // gst_buffer_make_writable consumes the old reference and may return a copy, so the result
    // goes back into the probe info; otherwise the pad would push a buffer it no longer owns.
    GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    return buffer;
}

bool isSinkPadLinked(GstElement* bin)
{
    if (!bin)
        return false;
    g_autoptr(GstPad) sink = gst_element_get_static_pad(bin, "sink");
    return sink && gst_pad_is_linked(sink);
}

bool isLinked(GstPad* pad)
{
    return pad && gst_pad_is_linked(pad);
}

// Gives a request pad back to the element it came from; a static pad stays.
void releaseRequestPad(GstPad* pad)
{
    g_autoptr(GstPadTemplate) padTemplate = gst_pad_get_pad_template(pad);
    const bool requested = padTemplate && GST_PAD_TEMPLATE_PRESENCE(padTemplate) == GST_PAD_REQUEST;
    if (requested)
        GraphHelper::releaseTeePad(pad);
}

// How long a destructor waits for a removal that a stopped pipeline may never finish.
const int kRemovalWaitMs = 5000;

} // namespace

// Outlives the encoder through shared ownership by the encoder and each pending callback. A
// callback holds the read lock for as long as it uses encoder; the destructor takes the write lock
// to clear the pointer.
struct KivGstEncoder::Lifeline {
    QReadWriteLock lock;
    KivGstEncoder* encoder = nullptr;
};

KivGstEncoder::KivGstEncoder(int id, const KivGstEncodingProfile& profile)
    : mProfile(profile), mId(id), mLifeline(std::make_shared<Lifeline>())
{
    mLifeline->encoder = this;
}

KivGstEncoder::~KivGstEncoder()
{
    // The deletion runs on the GLib main loop and still uses this object until it has finished;
    // a pipeline that stopped meanwhile never lets it start.
    QElapsedTimer waited;
    waited.start();
    // Polls in 50 ms steps for about 5 s at most. Both flags count: mState leaves STATE_REMOVING
    // before encoderRemoved is emitted, and mDeleting is cleared after it.
    while ((mState == STATE_REMOVING || mDeleting) && waited.elapsed() < kRemovalWaitMs)
        QThread::msleep(50);
    if (mState == STATE_REMOVING || mDeleting)
        KIVLOG(LOG_LEVEL_ERROR, "encoder %d deleted before its removal finished", mId);
    {
        // Waits for callbacks that are inside the encoder now; those that start later find null
        // and leave it alone.
        QWriteLocker lock(&mLifeline->lock);
        mLifeline->encoder = nullptr;
    }
    removeVideoProbe();
}

gpointer KivGstEncoder::newLifelineShare() const
{
    // A gpointer cannot carry a shared_ptr, so each callback gets its own one on the heap, which
    // GLib or GStreamer frees through dropLifelineShare when the probe or idle source goes.
    return new std::shared_ptr<Lifeline>(mLifeline);
}

void KivGstEncoder::dropLifelineShare(gpointer share)
{
    delete static_cast<std::shared_ptr<Lifeline>*>(share);
}

// Holds the lifeline's read lock for one callback: the encoder, or null once it is gone.
class KivGstEncoder::LifelineAccess {
public:
    explicit LifelineAccess(gpointer share)
        : mLifeline(**static_cast<std::shared_ptr<Lifeline>*>(share)), mLocker(&mLifeline.lock)
    {
    }
    KivGstEncoder* encoder() const { return mLifeline.encoder; }

private:
    // Declared before mLocker, which locks through it on construction. A plain reference is
    // enough, as the callback's own share keeps the Lifeline alive.
    Lifeline& mLifeline;
    QReadLocker mLocker;
};

const VideoEncodingProfile* KivGstEncoder::videoProfile() const
{
    return mProfile.getVideoProfile(0);
}

const AudioEncodingProfile* KivGstEncoder::audioProfile() const
{
    return mProfile.getAudioProfile(0);
}

bool KivGstEncoder::isVideoPassThroughMode() const
{
    return videoProfile() && videoProfile()->getEncoder() == VIDEO_ENCODER_PASS_THROUGH;
}

bool KivGstEncoder::isAudioPassThroughMode() const
{
    return audioProfile() && audioProfile()->getEncoder() == AUDIO_ENCODER_PASS_THROUGH;
}

int KivGstEncoder::getVideoEncoderType() const
{
    return videoProfile() ? int(videoProfile()->getEncoder()) : -1;
}

int KivGstEncoder::getAudioEncoderType() const
{
    return audioProfile() ? int(audioProfile()->getEncoder()) : -1;
}

const InputFormat* KivGstEncoder::getInputFormat(KIV_MEDIA_TYPE type) const
{
    return type == KIV_MEDIA_TYPE_VIDEO ? mH264Format.get() : nullptr;
}

GstPad* KivGstEncoder::getVideoSinkPad() const
{
    return mVideoBin ? gst_element_get_static_pad(mVideoBin, "sink") : nullptr;
}

GstPad* KivGstEncoder::getAudioSinkPad() const
{
    return mAudioBin ? gst_element_get_static_pad(mAudioBin, "sink") : nullptr;
}

VIDEO_FORMAT KivGstEncoder::getEncoderPreferFormat() const
{
    if (!videoProfile()) {
        KIVLOG(LOG_LEVEL_ERROR, "Video encoding profile is empty.");
        return VIDEO_FORMAT_UNKNOWN;
    }
    return GraphHelper::getEncoderPreferFormat(mInputVideoFormat, videoProfile()->getEncoder());
}

bool KivGstEncoder::is10bitEncode() const
{
    const VideoEncodingProfile* profile = videoProfile();
    if (!profile) {
        KIVLOG(LOG_LEVEL_ERROR, "Video encoding profile is empty.");
        return false;
    }
    const auto* h264 = dynamic_cast<const H264EncodingProfile*>(profile);
    return h264 && GraphHelper::getVideoCodecByEncoder(profile->getEncoder()) == MEDIA_CODEC_H264
           && h264->getProfile() == H264_PROFILE_HIGH_10;
}

// Builds the bins once: a call in STATE_READY returns true without touching them, and one during
// removal fails. The bins stay unlinked until connectGraph.
bool KivGstEncoder::createGraph(KivGstSourceInfo* source, VIDEO_FORMAT inputFormat, bool hasVideo,
                                bool hasAudio, const InputFormat* h264Format, bool convertAudio,
                                GstElement* pipeline, bool regularise)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (source)
        mSourceInfo = std::make_unique<KivGstSourceInfo>(*source);
    mInputVideoFormat = inputFormat;
    mRegularise = regularise;
    switch (mState) {
    case STATE_READY:
        return true;
    case STATE_REMOVING:
        KIVLOG(LOG_LEVEL_ERROR, "encoder graph is not ready");
        return false;
    case STATE_NO_BINS:
        break;
    default:
        KIVLOG(LOG_LEVEL_ERROR, "unknown graph status");
        return false;
    }
    if (!hasVideo && !hasAudio)
        return false;
    if (hasVideo) {
        if (h264Format && videoProfile()
            && GraphHelper::getVideoCodecByEncoder(videoProfile()->getEncoder()) == MEDIA_CODEC_H264)
            mH264Format = std::make_unique<InputFormat>(*h264Format);
        if (!createVideoGraph(inputFormat, pipeline))
            return false;
        // The pipeline may already be running, and elements added to it do not follow its state by
        // themselves.
        gst_element_sync_state_with_parent(mVideoBin);
        gst_element_sync_state_with_parent(mVideoTee);
    }
    if (hasAudio) {
        if (!createAudioGraph(convertAudio, pipeline)) {
            // A half-built encoder leaves nothing behind: the next attempt builds both again.
            mPipeline = pipeline;
            // Takes the pipeline from mPipeline, hence the assignment first; with none set the
            // elements would be forgotten but stay in the pipeline.
            removeBins();
            return false;
        }
        gst_element_sync_state_with_parent(mAudioBin);
        gst_element_sync_state_with_parent(mAudioTee);
    }
    mPipeline = pipeline;
    mState = STATE_READY;
    return true;
}

// describe fills list with the elements in chain order and sets probeIndex to the one whose output
// gets the time and pause probe; a negative index means no probe. mPipeline is not set yet on a
// first build, so the undo steps pass the pipeline themselves.
bool KivGstEncoder::createVideoGraph(VIDEO_FORMAT inputFormat, GstElement* pipeline)
{
    QList<ElementDescriptor> list;
    int probeIndex = -1;
    const KivGstVideoEncoderChain::Input input{videoProfile(), inputFormat, mSourceInfo.get(),
                                               mH264Format.get()};
    if (!KivGstVideoEncoderChain::describe(input, list, probeIndex))
        return false;
    GstElement* bin = nullptr;
    if (!GraphHelper::createTransformElement(&bin, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video encoder bin");
        return false;
    }
    if (!gst_bin_add(GST_BIN(pipeline), bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add video encoder bin to graph");
        gst_object_unref(bin);
        return false;
    }
    mVideoBin = bin;
    if (!list.isEmpty()) {
        QMutexLocker drops(&mDropsLock);
        mVideoDrops = std::make_unique<LeakyQueueDrops>(list.first().getElement());
    }
    mVideoTee = GraphHelper::addElementToPipeline(pipeline, "tee", nullptr);
    if (!mVideoTee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        removeFromPipeline(pipeline, mVideoBin);
        return false;
    }
    // A tee between two sinks must not stop its branch because no sink is linked yet.
    g_object_set(mVideoTee, "allow-not-linked", TRUE, nullptr);
    if (!gst_element_link(mVideoBin, mVideoTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to tee element");
        removeFromPipeline(pipeline, mVideoTee);
        removeFromPipeline(pipeline, mVideoBin);
        return false;
    }
    if (probeIndex >= 0)
        addVideoProbe(list[probeIndex].getElement());
    return true;
}

// One probe does the pausing in both modes; with mRegularise it also rewrites the time stamps
// first. startRegularisation runs before the probe is added, so the first buffer meets the new
// settings. The pad is kept so that removeVideoProbe can find it.
void KivGstEncoder::addVideoProbe(GstElement* element)
{
    KivGst::Handle<GstPad> src = KivGst::adopt(element ? gst_element_get_static_pad(element, "src") : nullptr);
    if (mRegularise) {
        mTimestamps.startRegularisation(true, videoProfile()->getFrameRate());
        if (!src) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad to do perfect time");
            return;
        }
        mVideoProbeId = gst_pad_add_probe(src.get(), GST_PAD_PROBE_TYPE_BUFFER, modifyPts,
                                          newLifelineShare(), dropLifelineShare);
    } else {
        mTimestamps.startRegularisation(false, videoProfile()->getFrameRate());
        if (!src)
            return;
        mVideoProbeId =
            gst_pad_add_probe(src.get(), GST_PAD_PROBE_TYPE_BUFFER, pauseVideoStream,
                              newLifelineShare(), dropLifelineShare);
    }
    mVideoProbePad = std::move(src);
}

void KivGstEncoder::removeVideoProbe()
{
    if (!mVideoProbePad)
        return;
    if (mVideoProbeId)
        gst_pad_remove_probe(mVideoProbePad.get(), mVideoProbeId);
    mVideoProbePad.reset();
    mVideoProbeId = 0;
}

bool KivGstEncoder::createAudioGraph(bool convertAudio, GstElement* pipeline)
{
    // build takes over the new share and frees it on an early failure, so there is nothing to
    // release here.
    const KivGstAudioEncoderChain::Input input{pipeline, audioProfile(), convertAudio,
                                               pauseAudioStream, newLifelineShare(),
                                               dropLifelineShare};
    KivGstAudioEncoderChain::Output output;
    if (!KivGstAudioEncoderChain::build(input, output))
        return false;
    mAudioBin = output.bin;
    mAudioTee = output.tee;
    return true;
}

bool KivGstEncoder::isGraphConnected() const
{
    if (mAudioBin)
        return isSinkPadLinked(mAudioBin);
    return isSinkPadLinked(mVideoBin);
}

bool KivGstEncoder::connectGraph(GstPad* videoPad, GstPad* audioPad)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (isGraphConnected())
        return true;
    // Kept before linking, because startRemoval blocks these pads later and their links tell when
    // the removal may go on.
    mVideoUpstreamPad = KivGst::share(videoPad);
    mAudioUpstreamPad = KivGst::share(audioPad);
    if (videoPad && mVideoBin && !GraphHelper::connect(videoPad, mVideoBin))
        return false;
    if (mAudioBin && audioPad)
        return GraphHelper::connect(audioPad, mAudioBin);
    return true;
}

// Each call creates a new request pad on the tee, which the caller has to release again; without a
// tee of that type the result is null.
GstPad* KivGstEncoder::getTeeSrcPad(KIV_MEDIA_TYPE type)
{
    GstElement* tee = nullptr;
    if (type == KIV_MEDIA_TYPE_VIDEO)
        tee = mVideoTee;
    else if (type == KIV_MEDIA_TYPE_AUDIO)
        tee = mAudioTee;
    return tee ? gst_element_request_pad_simple(tee, "src_%u") : nullptr;
}

void KivGstEncoder::addSink(int sinkId)
{
    QMutexLocker lock(&mSinkLock);
    mSinkIds.append(sinkId);
    // Baseline for this sink: when the total is 12 now and 15 later, the sink is charged with 3,
    // not with drops from before it came.
    mSinkDropsBefore.insert(sinkId, droppedVideoFramesLocked());
}

// The caller holds mSinkLock. The queue total spans rebuilt bins: 4 drops saved from a removed bin
// and 2 in the present one give 6, so a sink's baseline stays comparable.
KivGstEncoder::Drops KivGstEncoder::droppedVideoFramesLocked() const
{
    QMutexLocker drops(&mDropsLock);
    Drops now;
    now.skipped = mSkippedBefore ? mSkippedBefore() - mSkippedAtStart : 0;
    now.queue = mDropsOfRemovedBins + (mVideoDrops ? mVideoDrops->dropped() : 0);
    return now;
}

void KivGstEncoder::countSkipsBefore(std::function<quint64()> skipped)
{
    QMutexLocker lock(&mSinkLock);
    QMutexLocker drops(&mDropsLock);
    // Skips counted before stay with the sinks that saw them: the new count starts where they end.
    const quint64 counted = mSkippedBefore ? mSkippedBefore() - mSkippedAtStart : 0;
    mSkippedBefore = std::move(skipped);
    // With 5 skips so far and a new counter that reads 100, the start becomes 95, so the next
    // reading still gives 5.
    mSkippedAtStart = mSkippedBefore ? mSkippedBefore() - counted : 0;
}

quint64 KivGstEncoder::droppedVideoFrames(int sinkId)
{
    QMutexLocker lock(&mSinkLock);
    const auto before = mSinkDropsBefore.constFind(sinkId);
    if (before == mSinkDropsBefore.cend())
        return 0;
    const Drops since = droppedSince(before.value());
    return since.skipped + since.queue;
}

// A count taken while a frame was on its way out may be one ahead of a later one: never below 0.
KivGstEncoder::Drops KivGstEncoder::droppedSince(const Drops& before) const
{
    const Drops now = droppedVideoFramesLocked();
    Drops since;
    // The two counts are limited separately: going from 5 skipped and 3 queued to 4 and 6 gives 0
    // + 3, so a step back in one does not hide drops in the other.
    since.skipped = now.skipped > before.skipped ? now.skipped - before.skipped : 0;
    since.queue = now.queue > before.queue ? now.queue - before.queue : 0;
    return since;
}

int KivGstEncoder::getSinkCount()
{
    QMutexLocker lock(&mSinkLock);
    return int(mSinkIds.size());
}

bool KivGstEncoder::hasSink(int sinkId)
{
    QMutexLocker lock(&mSinkLock);
    return mSinkIds.contains(sinkId);
}

void KivGstEncoder::removeSink(int sinkId)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker lock(&mSinkLock);
    const bool wasLast = mSinkIds.size() == 1 && mSinkIds.first() == sinkId;
    if (!mSinkIds.removeOne(sinkId))
        return;
    const Drops dropped = droppedSince(mSinkDropsBefore.take(sinkId));
    KIVLOG(dropped.skipped + dropped.queue ? LOG_LEVEL_WARNING : LOG_LEVEL_INFO,
           "sink %d ends: %llu video frames dropped, %llu skipped by the canvas that fell behind the clock and "
           "%llu because the encoder fell behind", sinkId,
           static_cast<unsigned long long>(dropped.skipped + dropped.queue),
           static_cast<unsigned long long>(dropped.skipped), static_cast<unsigned long long>(dropped.queue));
    if (!wasLast)
        return;
    // Set before startRemoval because the idle callback reads it for encoderRemoved, possibly on
    // another thread.
    mRemovedSinkId = sinkId;
    startRemoval();
}

void KivGstEncoder::destroyGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker lock(&mSinkLock);
    startRemoval();
}

// Both callers hold mSinkLock. The flags are set before the probes are added, because an idle pad
// runs its callback at once, inside gst_pad_add_probe.
void KivGstEncoder::startRemoval()
{
    mState = STATE_REMOVING;
    mDeleting = true;
    // Matches an idle pad as well as one blocked on data, so the unlinking happens while no buffer
    // passes, and a silent source does not hold it up.
    const auto type = GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCKING);
    int probes = 0;
    if (mVideoBin && mVideoUpstreamPad) {
        gst_pad_add_probe(mVideoUpstreamPad.get(), type, disconnectProbe, newLifelineShare(),
                          dropLifelineShare);
        ++probes;
    }
    if (mAudioBin && mAudioUpstreamPad) {
        gst_pad_add_probe(mAudioUpstreamPad.get(), type, disconnectProbe, newLifelineShare(),
                          dropLifelineShare);
        ++probes;
    }
    // Bins that were never linked have no pad whose probe would finish the removal.
    if (probes == 0)
        onUpstreamPadIdle(nullptr);
}

// REMOVE takes the probe away and lets upstream go on, whether or not the encoder still exists.
GstPadProbeReturn KivGstEncoder::disconnectProbe(GstPad* pad, GstPadProbeInfo*, gpointer share)
{
    LifelineAccess access(share);
    if (KivGstEncoder* encoder = access.encoder())
        encoder->onUpstreamPadIdle(pad);
    return GST_PAD_PROBE_REMOVE;
}

void KivGstEncoder::onUpstreamPadIdle(GstPad* pad)
{
    // With video and audio the probes may run at the same time on two streaming threads. The first
    // one finds the other pad still linked and returns; the second schedules the deletion, and
    // mDeletionScheduled keeps it to one.
    QMutexLocker lock(&mDisconnectLock);
    g_autoptr(GstPad) peer = pad ? gst_pad_get_peer(pad) : nullptr;
    if (peer) {
        gst_pad_unlink(pad, peer);
        releaseRequestPad(pad);
    }
    if (isLinked(mVideoUpstreamPad.get()) || isLinked(mAudioUpstreamPad.get()) || mDeletionScheduled)
        return;
    mDeletionScheduled = true;
    // Taking an element to NULL from its own streaming thread can deadlock, so the teardown is
    // left to the main loop.
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, deleteGraph, newLifelineShare(), dropLifelineShare);
}

// Holds the read lock throughout, so the destructor cannot finish meanwhile.
gboolean KivGstEncoder::deleteGraph(gpointer share)
{
    LifelineAccess access(share);
    KivGstEncoder* encoder = access.encoder();
    if (!encoder)
        return G_SOURCE_REMOVE;
    encoder->removeBins();
    encoder->mTimestamps.clearPause();
    encoder->mVideoUpstreamPad.reset();
    encoder->mAudioUpstreamPad.reset();
    encoder->mDeletionScheduled = false;
    // Back in STATE_NO_BINS before the signal, so that createGraph accepts a new build by then.
    encoder->mState = STATE_NO_BINS;
    Q_EMIT encoder->encoderRemoved(encoder->mRemovedSinkId);
    // Cleared last, because the destructor waits for it.
    encoder->mDeleting = false;
    return G_SOURCE_REMOVE;
}

void KivGstEncoder::removeBins()
{
    // Goes first, while the element that owns the pad is still in the pipeline.
    removeVideoProbe();
    {
        QMutexLocker drops(&mDropsLock);
        // Saved before the counter goes, so totals read by sinks do not fall back to 0 after a
        // rebuild.
        mDropsOfRemovedBins += mVideoDrops ? mVideoDrops->dropped() : 0;
        mVideoDrops.reset();
    }
    GstElement* pipeline = mPipeline;
    removeFromPipeline(pipeline, mVideoTee);
    removeFromPipeline(pipeline, mVideoBin);
    removeFromPipeline(pipeline, mAudioTee);
    removeFromPipeline(pipeline, mAudioBin);
}

// element refers to the caller's member, which becomes null even when there is no pipeline to
// remove it from.
void KivGstEncoder::removeFromPipeline(GstElement* pipeline, GstElement*& element)
{
    if (!element)
        return;
    if (pipeline)
        GraphHelper::removeElement(pipeline, &element);
    element = nullptr;
}

// True lets the buffer through, false makes the probe drop it.
bool KivGstEncoder::onPauseStream(KIV_MEDIA_TYPE type, GstBuffer* buffer)
{
    return mTimestamps.passBuffer(type, buffer);
}

GstPadProbeReturn KivGstEncoder::modifyPts(GstPad*, GstPadProbeInfo* info, gpointer share)
{
    LifelineAccess access(share);
    KivGstEncoder* encoder = access.encoder();
    if (!encoder)
        return GST_PAD_PROBE_OK;
    GstBuffer* buffer = writableBuffer(info);
    // The new time goes in before the pause decision, so passBuffer sees the regularised PTS.
    encoder->onModifyPts(buffer);
    return encoder->onPauseStream(KIV_MEDIA_TYPE_VIDEO, buffer) ? GST_PAD_PROBE_OK
                                                               : GST_PAD_PROBE_DROP;
}

GstPadProbeReturn KivGstEncoder::pauseVideoStream(GstPad*, GstPadProbeInfo* info, gpointer share)
{
    LifelineAccess access(share);
    KivGstEncoder* encoder = access.encoder();
    if (!encoder)
        return GST_PAD_PROBE_OK;
    return encoder->onPauseStream(KIV_MEDIA_TYPE_VIDEO, writableBuffer(info)) ? GST_PAD_PROBE_OK
                                                                             : GST_PAD_PROBE_DROP;
}

// Handed to the audio chain as its pause probe; audio times are not regularised here.
GstPadProbeReturn KivGstEncoder::pauseAudioStream(GstPad*, GstPadProbeInfo* info, gpointer share)
{
    LifelineAccess access(share);
    KivGstEncoder* encoder = access.encoder();
    if (!encoder)
        return GST_PAD_PROBE_OK;
    return encoder->onPauseStream(KIV_MEDIA_TYPE_AUDIO, writableBuffer(info)) ? GST_PAD_PROBE_OK
                                                                             : GST_PAD_PROBE_DROP;
}
