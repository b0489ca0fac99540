/*
 * Feeds decoded buffers into a graph through one appsrc for the picture and one for the sound.
 * onNewVideoType and onNewAudioType build the branches and offer each one's last pad to the media
 * callback, which has to be set before them; pushFrame then feeds the appsrc they made. The sound
 * runs through a chain of elements into a tee, which serves both the audio monitor and the
 * callback. The monitor's branch can be replaced in a running graph: a pad probe does the
 * exchange, and a thread of its own waits for the new branch and reports the end.
 */
#include "source/media/DecodedMediaSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "source/SampleRelay.h"

#include <memory>
#include <utility>

// Each line carries the tag of the film or network source that wrote it.
#define KIV_LOG_MODULE logModule()

namespace {

// In nanoseconds, as gst_element_get_state counts: 5,000,000,000.
constexpr gint64 kDecodedMonitorStateTimeout = 5 * GST_SECOND;

} // namespace

DecodedMediaSource::DecodedMediaSource(int id, SOURCE_TYPE type)
    : MultipleOutputSource(id, type, false, true)
{
}

DecodedMediaSource::~DecodedMediaSource()
{
    // The check's thread works on a bare pointer to this object and reads its monitor bin and id.
    stopMonitorCheck();
}

void DecodedMediaSource::stopMonitorCheck()
{
    // The member is null before the delete begins, so a second call deletes null and does nothing.
    delete std::exchange(mMonitorCheckThread, nullptr);
}

void DecodedMediaSource::setAudioMonitor(QString device, bool monitoring)
{
    // Only stored: a monitor branch already built is not touched here.
    mMonitorDevice = device;
    mMonitoring = monitoring;
}

void DecodedMediaSource::setMediaCallback(MediaCallback callback, void* userData)
{
    mMediaCallback = callback;
    mMediaUserData = userData;
}

GstElement* DecodedMediaSource::addAppSrc(GstCaps* caps, std::atomic<bool>* needData)
{
    GstElement* appsrc = GraphHelper::addElementToPipeline(mPipeline, "appsrc", nullptr);
    if (!appsrc) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create appsrc");
        return nullptr;
    }
    g_object_set(appsrc, "do-timestamp", TRUE, "is-live", FALSE, "format", GST_FORMAT_TIME,
                 "caps", caps, nullptr);
    if (!needData)
        return appsrc;
    // Swapped, so that the handler gets the flag as its first argument. need-data comes from the
    // appsrc's streaming thread and enough-data from the pushing one, hence the atomic. The flag
    // has to outlive these connections.
    g_signal_connect_swapped(appsrc, "need-data", G_CALLBACK(+[](std::atomic<bool>* flag) {
        *flag = true;
    }), needData);
    g_signal_connect_swapped(appsrc, "enough-data", G_CALLBACK(+[](std::atomic<bool>* flag) {
        *flag = false;
    }), needData);
    return appsrc;
}

bool DecodedMediaSource::handOver(KIV_MEDIA_TYPE type, GstPad* pad)
{
    if (!mMediaCallback) {
        KIVLOG(LOG_LEVEL_ERROR, "media callback is not set");
        return false;
    }
    KivGst::Handle<GstPad> outPad;
    const bool taken = mMediaCallback(type, pad, mMediaUserData, KivGst::Out(outPad), this);
    // The elements are started only once the callback has taken the pad, so no data flows into a
    // branch that leads nowhere.
    return taken && syncSourceWithGraph();
}

bool DecodedMediaSource::onNewVideoType(GstCaps* caps, std::atomic<bool>* needData)
{
    mVideoAppSrc = addAppSrc(caps, needData);
    if (!mVideoAppSrc)
        return false;
    KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_get_static_pad(mVideoAppSrc, "src"));
    if (!handOver(KIV_MEDIA_TYPE_VIDEO, pad.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video graph");
        return false;
    }
    return true;
}

bool DecodedMediaSource::onNewAudioType(GstCaps* caps, std::atomic<bool>* needData)
{
    mAudioAppSrc = addAppSrc(caps, needData);
    if (!mAudioAppSrc)
        return false;
    GstPad* output = nullptr;
    if (!connectAudioChain(mAudioAppSrc, caps, &output)) {
        // The picture does not depend on the sound: the media plays on without it.
        KIVLOG(LOG_LEVEL_ERROR, "the sound cannot be played: the media plays without sound [source id: %d]", getId());
        dropAudioChain(needData);
        return true;
    }
    KivGst::Handle<GstPad> chainOutput = KivGst::adopt(output);
    mAudioTee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!mAudioTee || !GraphHelper::connect(chainOutput.get(), mAudioTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to tee");
        return false;
    }
    if (!connectToAudioMonitor(mPipeline, mAudioTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio monitor");
        return false;
    }
    // The handle gives back only its reference; the requested pad stays on the tee.
    KivGst::Handle<GstPad> teePad = KivGst::adopt(gst_element_request_pad_simple(mAudioTee, "src_%u"));
    if (!teePad || !handOver(KIV_MEDIA_TYPE_AUDIO, teePad.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio graph");
        return false;
    }
    return true;
}

// Takes out what was built of the sound's chain; no sound is pushed from then on.
void DecodedMediaSource::dropAudioChain(std::atomic<bool>* needData)
{
    // Before the elements go, so that a need-data raised while the chain is taken down does not
    // turn the flag on again after it is cleared below.
    if (needData)
        g_signal_handlers_disconnect_by_data(mAudioAppSrc, needData);
    for (GstElement** element : {&mAudioAppSrc, &mInterleaveBin, &mDelayElement, &mVolumeElement, &mLevelElement,
                                 &mEffectBin})
        GraphHelper::removeElement(mPipeline, element);
    if (needData)
        *needData = false;
}

// appsrc → [interleave] → delay → volume → level → [effect]; the last src pad goes to output.
bool DecodedMediaSource::connectAudioChain(GstElement* appsrc, GstCaps* caps, GstPad** output)
{
    bool interleaved = false;
    GstElement* input = appsrc;
    // Caps whose layout cannot be read are treated like planar ones and go through the converter;
    // only sound known to be interleaved goes straight from the appsrc to the delay.
    if (!GraphHelper::isInterleavedAudio(caps, interleaved) || !interleaved) {
        KivGst::Handle<GstPad> convertOutput;
        if (!connectToAudioInterleavedConvert(mPipeline, appsrc, KivGst::Out(convertOutput))) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio convert");
            return false;
        }
        input = mInterleaveBin;
    }
    // Each step hands back an owned src pad in next. Adopting it into pad drops the pad of the
    // step before, and a failing step leaves the last one to the handle, so output is written only
    // on success.
    GstPad* next = nullptr;
    if (!connectToAudioDelay(mPipeline, input, &next)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio delay");
        return false;
    }
    KivGst::Handle<GstPad> pad = KivGst::adopt(next);
    if (!connectToAudioVolume(mPipeline, pad.get(), &next)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio volume");
        return false;
    }
    pad = KivGst::adopt(next);
    if (!connectToAudioLevel(mPipeline, pad.get(), &next, QStringLiteral("level_%1").arg(mId))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to level");
        return false;
    }
    pad = KivGst::adopt(next);
    if (isEnableAudioEffect()) {
        if (!connectToAudioEffect(mPipeline, pad.get(), &next)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio effect");
            return false;
        }
        pad = KivGst::adopt(next);
    }
    *output = pad.release();
    return true;
}

// Each buffer is stamped with the graph's running time at which the decode pipeline had it due.
// Stamped as it came out of the appsrc instead, a buffer carried the delays of the threads
// between; the mixer lays a stream's sound end to end from its first buffer on, so the first
// one's delay stayed with all the sound after it.
bool DecodedMediaSource::pushFrame(KIV_MEDIA_TYPE type, GstBuffer* buffer, GstClockTime lateness)
{
    GstElement* appsrc = type == KIV_MEDIA_TYPE_VIDEO ? mVideoAppSrc : mAudioAppSrc;
    // Also the case for sound whose chain was dropped: the caller gets false and the picture goes
    // on.
    if (!appsrc)
        return false;
    return pushStampedAsDue(appsrc, buffer, lateness) == GST_FLOW_OK;
}

// True means only that the exchange is arranged. The completed signal follows later, and is also
// emitted on the failures here, so a listener is not left waiting.
bool DecodedMediaSource::reconnectAudioMonitor()
{
    g_autoptr(GstPad) monitorPad = mMonitorBin ? gst_element_get_static_pad(mMonitorBin, "sink") : nullptr;
    if (!monitorPad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad of audio monitor");
        Q_EMIT reconnectAudioMonitorCompleted(mId);
        return false;
    }
    // The tee has a pad for each branch; the peer of the monitor's sink is the one that feeds it.
    g_autoptr(GstPad) teePad = gst_pad_get_peer(monitorPad);
    if (!teePad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get peer pad of audio monitor");
        Q_EMIT reconnectAudioMonitorCompleted(mId);
        return false;
    }
    // Runs when the next buffer or event reaches the pad, and holds it there, so the tee pushes
    // nothing into the monitor while it is taken out.
    gst_pad_add_probe(teePad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, reconnectAudioSinkCallback, this,
                      nullptr);
    return true;
}

GstPadProbeReturn DecodedMediaSource::reconnectAudioSinkCallback(GstPad* pad, GstPadProbeInfo*,
                                                                 gpointer data)
{
    static_cast<DecodedMediaSource*>(data)->rebuildAudioMonitor(pad);
    // One exchange per request: removing the probe also ends the block.
    return GST_PAD_PROBE_REMOVE;
}

void DecodedMediaSource::rebuildAudioMonitor(GstPad* teePad)
{
    GraphHelper::removeElement(mPipeline, &mMonitorBin);
    mMonitorSink = nullptr;
    // The old branch's pad is given back, or the tee would gather one more unlinked pad with each
    // reconnection.
    gst_element_release_request_pad(mAudioTee, teePad);
    if (!connectToAudioMonitor(mPipeline, mAudioTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to connect to audio monitor.");
        Q_EMIT reconnectAudioMonitorCompleted(mId);
        return;
    }
    delete std::exchange(mMonitorCheckThread, nullptr);
    gst_element_set_state(mMonitorBin, GST_STATE_PLAYING);
    // The wait needs its own thread: this one is the tee's streaming thread, and a sink that waits
    // for its first buffer could not get it while this thread stood still.
    mMonitorCheckThread = new KivThread();
    mMonitorCheckThread->startThread(0, checkAudioSinkState, this);
}

int DecodedMediaSource::checkAudioSinkState(void* data)
{
    auto* self = static_cast<DecodedMediaSource*>(data);
    // The result is not looked at: success, failure and the end of the time limit all lead to the
    // signal, which tells that the attempt is over and not that sound plays. It is emitted on this
    // thread.
    gst_element_get_state(self->mMonitorBin, nullptr, nullptr, kDecodedMonitorStateTimeout);
    Q_EMIT self->reconnectAudioMonitorCompleted(self->mId);
    return 0;
}

bool DecodedMediaSource::removeBranches(GstElement* pipeline)
{
    // From the feeds towards the sinks, so that an element is taken out before the one it pushes
    // into.
    for (GstElement** element : {&mAudioAppSrc, &mInterleaveBin, &mDelayElement, &mVolumeElement,
                                 &mLevelElement, &mEffectBin, &mAudioTee, &mMonitorBin, &mVideoAppSrc,
                                 &mVideoPreprocessorBin})
        GraphHelper::removeElement(pipeline, element);
    // Not removed by themselves, only cleared, so that nothing reaches them after the bins are
    // gone.
    mMonitorSink = nullptr;
    mPitchElement = nullptr;
    mEchoElement = nullptr;
    if (!MultipleOutputSource::removeGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove elements from graph");
        return false;
    }
    return true;
}

// Stops at the first group that fails: when the outputs cannot follow the graph's state, the two
// appsrcs are not started.
bool DecodedMediaSource::syncSourceWithGraph()
{
    // The sound's chain and the outputs play before the feeds that push into them.
    return syncInOrder({mMonitorBin, mAudioTee, mEffectBin, mLevelElement, mVolumeElement, mDelayElement,
                        mInterleaveBin})
           && MultipleOutputSource::syncSourceWithGraph() && syncInOrder({mAudioAppSrc, mVideoAppSrc});
}

// The media comes in through the appsrcs, so there is no decoder to attach here and the answer is
// a refusal; connectSourceTee answers the same way.
bool DecodedMediaSource::onDecodeSource(GstElement*)
{
    return false;
}

bool DecodedMediaSource::connectSourceTee(GstElement*)
{
    return false;
}
