#include "output/sink/KivGstSinkStart.h"

#include "core/logging/KivGstLog.h"

#include <gst/video/video.h>

#define KIV_LOG_MODULE "Sink"

namespace {

// Sound held while the first frame is awaited; what is older goes. A picture held up on a loaded
// machine may come seconds after its sound: as much is held as the encoder keeps for it.
const gint64 kLongestHold = 5 * GST_SECOND;
// Frames left out while a key frame is awaited, at the most: an encoder that never marks one
// still gets its recording.
const int kMostFramesBeforeKey = 300;
// Key frames asked for again, at the most, while the sound the pad sees begins after the frame or
// frames are left out before a key frame; the frames before it are left out all the same.
const int kMostKeyFramesAsked = 10;
// Frames left out before a key frame between two asks: a busy encoder may have started after the
// first ask (it forgets what it was asked before its start), or an ask may be lost on its way.
const int kFramesBetweenAsks = 8;
// How long the first key frame waits for the output's first sound, at the most: only then is it
// known whether the sound begins before the frame or after it.
const auto kLongestSoundWait = std::chrono::milliseconds(500);

const auto kProbeType = GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCK | GST_PAD_PROBE_TYPE_BUFFER);

} // namespace

KivGstSinkStart::~KivGstSinkStart()
{
    end();
}

void KivGstSinkStart::begin(GstPad* videoPad, GstPad* audioPad)
{
    end();
    const std::lock_guard<std::mutex> lock(mLock);
    mStart = -1;
    mSoundLeads = !videoPad;
    mReleased = false;
    mReleasing = false;
    mFramesBeforeKey = 0;
    mKeyFramesAsked = 0;
    mKeyFrameAt = -1;
    if (videoPad)
        mVideo = {KivGst::share(videoPad), gst_pad_add_probe(videoPad, kProbeType, onLeading, this, nullptr)};
    if (audioPad) {
        const GstPadProbeCallback callback = mSoundLeads ? onLeading : onSound;
        mAudio = {KivGst::share(audioPad), gst_pad_add_probe(audioPad, kProbeType, callback, this, nullptr)};
    }
}

void KivGstSinkStart::askForKeyFrame(GstPad* videoPad)
{
    // An output that joins an encoder already running would begin within a group of frames: the
    // encoder is asked for a key frame at once, and the frames before it are left out.
    if (videoPad)
        gst_pad_send_event(videoPad, gst_video_event_new_upstream_force_key_unit(GST_CLOCK_TIME_NONE, TRUE, 0));
}

void KivGstSinkStart::askForKeyFrameAt(GstPad* videoPad, GstClockTime runningTime)
{
    gst_pad_send_event(videoPad, gst_video_event_new_upstream_force_key_unit(runningTime, TRUE, 0));
}

void KivGstSinkStart::end()
{
    std::unique_lock<std::mutex> lock(mLock);
    for (Watch* watch : {&mVideo, &mAudio}) {
        if (watch->pad && watch->probe)
            gst_pad_remove_probe(watch->pad.get(), watch->probe);
        *watch = {};
    }
    mHeld.clear();
    // A frame still waiting for the sound is let go before the watch can go.
    mSoundHeld.notify_all();
    mSoundHeld.wait(lock, [this] { return mWaiting == 0; });
}

// Called with the lock held.
void KivGstSinkStart::watchEnded(GstPad* pad)
{
    for (Watch* watch : {&mVideo, &mAudio}) {
        if (watch->pad.get() == pad)
            watch->probe = 0;
    }
}

// Runs before the pad sends its segment with its first buffer, so that the segment carries the
// offset.
GstPadProbeReturn KivGstSinkStart::onLeading(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* self = static_cast<KivGstSinkStart*>(data);
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const gint64 first = runningTimeOf(pad, buffer);
    if (first < 0)
        return GST_PAD_PROBE_PASS;
    gint64 start = first;
    {
        std::unique_lock<std::mutex> lock(self->mLock);
        // A frame that needs the frames before it cannot begin a file.
        if (!self->mSoundLeads && GST_BUFFER_FLAG_IS_SET(buffer, GST_BUFFER_FLAG_DELTA_UNIT)
            && self->mFramesBeforeKey < kMostFramesBeforeKey) {
            // The encoder runs now (its frame is here): it is asked at once, and again while none comes.
            const bool ask =
                self->mFramesBeforeKey % kFramesBetweenAsks == 0 && self->mKeyFramesAsked < kMostKeyFramesAsked;
            ++self->mFramesBeforeKey;
            self->mKeyFramesAsked += ask ? 1 : 0;
            const gint64 at = self->mKeyFrameAt;
            lock.unlock();
            if (ask)
                askForKeyFrameAt(pad, at < 0 ? GST_CLOCK_TIME_NONE : GstClockTime(at));
            return GST_PAD_PROBE_DROP;
        }
        if (!self->mSoundLeads && self->mAudio.probe && self->mHeld.empty()) {
            ++self->mWaiting;
            self->mSoundHeld.wait_for(lock, kLongestSoundWait,
                                      [self] { return !self->mHeld.empty() || !self->mAudio.probe; });
            --self->mWaiting;
            self->mSoundHeld.notify_all();
            // The watch ended meanwhile: the frame goes on as it came.
            if (!self->mVideo.probe)
                return GST_PAD_PROBE_PASS;
        }
        // The sound of the key frame's moment went by before this output joined: the key frame
        // at the moment its held sound begins, asked for at once, begins with sound.
        if (!self->mSoundLeads && self->soundBeginsAfter(first) && self->mFramesBeforeKey < kMostFramesBeforeKey) {
            ++self->mFramesBeforeKey;
            const bool ask = self->mKeyFramesAsked < kMostKeyFramesAsked;
            self->mKeyFramesAsked += ask ? 1 : 0;
            const gint64 sound = self->mHeld.front().runningTime;
            self->mKeyFrameAt = sound;
            lock.unlock();
            if (ask)
                askForKeyFrameAt(pad, GstClockTime(sound));
            return GST_PAD_PROBE_DROP;
        }
        if (!self->mSoundLeads)
            start = self->chooseStart(first);
        self->mStart = start;
        self->watchEnded(pad);
        if (self->mFramesBeforeKey >= kMostFramesBeforeKey)
            KIVLOG(LOG_LEVEL_WARNING, "no key frame in %d frames: the output begins without one", kMostFramesBeforeKey);
        else if (self->mFramesBeforeKey > 0)
            KIVLOG(LOG_LEVEL_INFO, "the output begins at its first key frame: %d frames before it were left out",
                   self->mFramesBeforeKey);
    }
    gst_pad_set_offset(pad, -start);
    return GST_PAD_PROBE_REMOVE;
}

// The held sound buffer nearest the first frame begins the output: when it begins before the
// frame, the output starts with it and the frame follows a little later. Either way the streams
// are apart by less than half a sound buffer.
gint64 KivGstSinkStart::chooseStart(gint64 firstFrame) const
{
    for (const Held& held : mHeld) {
        if (!GST_CLOCK_TIME_IS_VALID(held.duration))
            continue;
        const gint64 end = held.runningTime + gint64(held.duration);
        if (held.runningTime <= firstFrame && firstFrame < end)
            return firstFrame - held.runningTime < end - firstFrame ? held.runningTime : firstFrame;
    }
    return firstFrame;
}

bool KivGstSinkStart::soundBeginsAfter(gint64 frame) const
{
    return !mHeld.empty() && mHeld.front().runningTime > frame;
}

GstPadProbeReturn KivGstSinkStart::onSound(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* self = static_cast<KivGstSinkStart*>(data);
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const gint64 runningTime = runningTimeOf(pad, buffer);
    std::unique_lock<std::mutex> lock(self->mLock);
    // A held buffer this watch is sending out itself.
    if (self->mReleasing)
        return GST_PAD_PROBE_PASS;
    if (self->mStart < 0) {
        if (runningTime >= 0)
            self->holdSound(runningTime, buffer);
        return GST_PAD_PROBE_DROP;
    }
    const gint64 start = self->mStart;
    if (!self->mReleased) {
        std::deque<Held> held;
        held.swap(self->mHeld);
        self->mReleased = true;
        self->mReleasing = true;
        lock.unlock();
        releaseHeld(pad, start, held);
        lock.lock();
        self->mReleasing = false;
    }
    GstBuffer* placed = placeAtStart(gst_buffer_ref(buffer), runningTime, start);
    if (!placed)
        return GST_PAD_PROBE_DROP;
    // The probe's data now is the placed buffer; the reference it held goes.
    gst_buffer_unref(buffer);
    GST_PAD_PROBE_INFO_DATA(info) = placed;
    self->watchEnded(pad);
    return GST_PAD_PROBE_REMOVE;
}

void KivGstSinkStart::holdSound(gint64 runningTime, GstBuffer* buffer)
{
    while (!mHeld.empty() && runningTime - mHeld.front().runningTime > kLongestHold)
        mHeld.pop_front();
    mHeld.push_back({runningTime, GST_BUFFER_DURATION(buffer), KivGst::share(buffer)});
    mSoundHeld.notify_all();
}

// On the sound's own streaming thread: the pad sends its segment with the offset before the first
// held buffer, then the held sound from the start on.
void KivGstSinkStart::releaseHeld(GstPad* pad, gint64 start, std::deque<Held>& held)
{
    gst_pad_set_offset(pad, -start);
    for (Held& piece : held) {
        GstBuffer* placed = placeAtStart(piece.buffer.release(), piece.runningTime, start);
        if (!placed)
            continue;
        const GstFlowReturn flow = gst_pad_push(pad, placed);
        if (flow != GST_FLOW_OK)
            KIVLOG(LOG_LEVEL_WARNING, "held sound not taken: %s", gst_flow_get_name(flow));
    }
}

// The buffer as it goes out, taking it over, or null when it lies before the start. The buffer the
// start falls in goes out from the start when the start is in its first half: the sound then
// begins within half a buffer of the first frame, however late it came.
GstBuffer* KivGstSinkStart::placeAtStart(GstBuffer* buffer, gint64 runningTime, gint64 start)
{
    if (runningTime >= start)
        return buffer;
    const GstClockTime duration = GST_BUFFER_DURATION(buffer);
    const gint64 late = start - runningTime;
    if (!GST_CLOCK_TIME_IS_VALID(duration) || late * 2 >= gint64(duration)) {
        gst_buffer_unref(buffer);
        return nullptr;
    }
    buffer = gst_buffer_make_writable(buffer);
    if (GST_BUFFER_PTS_IS_VALID(buffer))
        GST_BUFFER_PTS(buffer) += GstClockTime(late);
    if (GST_BUFFER_DTS_IS_VALID(buffer))
        GST_BUFFER_DTS(buffer) += GstClockTime(late);
    return buffer;
}

// The running time at which a buffer is decoded (its DTS, else its PTS), -1 when unknown.
gint64 KivGstSinkStart::runningTimeOf(GstPad* pad, GstBuffer* buffer)
{
    g_autoptr(GstEvent) event = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
    if (!event || !buffer)
        return -1;
    const GstSegment* segment = nullptr;
    gst_event_parse_segment(event, &segment);
    const GstClockTime time = GST_BUFFER_DTS_OR_PTS(buffer);
    const guint64 runningTime = GST_CLOCK_TIME_IS_VALID(time)
                                    ? gst_segment_to_running_time(segment, GST_FORMAT_TIME, time)
                                    : GST_CLOCK_TIME_NONE;
    return runningTime == GST_CLOCK_TIME_NONE ? -1 : gint64(runningTime);
}
