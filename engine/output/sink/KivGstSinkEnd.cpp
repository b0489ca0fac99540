#include "output/sink/KivGstSinkEnd.h"

#include "core/logging/KivGstLog.h"

#include <algorithm>

#define KIV_LOG_MODULE "Sink"

namespace {

// The longest a stop waits for a branch's media: longer than a sound server's handover.
constexpr gint64 kLongestWaitUs = 5000 * G_TIME_SPAN_MILLISECOND;
// A branch waiting for its mark that puts out nothing for this long after the stop gets nothing
// more from its encoder (a paused output): it ends without it. An encoder that has fallen behind
// on a busy machine puts out its frames in bursts: its branch waits twice the longest wait it
// showed lately between two of them, when that is longer.
constexpr gint64 kStalledUs = 1000 * G_TIME_SPAN_MILLISECOND;
// The pace of a branch is what its media showed in the last few seconds; a longer wait between
// two of them is a pause of the output, not its pace.
constexpr gint64 kPaceWindowUs = 5000 * G_TIME_SPAN_MILLISECOND;
constexpr gint64 kLongestPaceUs = 2000 * G_TIME_SPAN_MILLISECOND;
constexpr guint kCheckMs = 50;
// A branch this close to the end ends at once: a paused output gets no more media.
constexpr gint64 kCloseEnough = 50 * GST_MSECOND;
// The event that follows the last media given to an encoder at a stop; its "mark" field tells
// which stop sent it, since every output of that encoder sees it. Sticky, so that an encoder's
// leaky queue that drops the media around it keeps it; a later mark replaces an earlier one, which
// it follows.
constexpr const char* kMarkName = "kiv-output-end";

std::atomic<guint64> gMarks{0};

// The running time a buffer starts at on that pad, and its duration; -1 when unknown.
gint64 runningTimeOf(GstPad* pad, GstBuffer* buffer)
{
    g_autoptr(GstEvent) event = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
    const GstClockTime time = buffer ? GST_BUFFER_PTS(buffer) : GST_CLOCK_TIME_NONE;
    if (!event || !GST_CLOCK_TIME_IS_VALID(time))
        return -1;
    const GstSegment* segment = nullptr;
    gst_event_parse_segment(event, &segment);
    const guint64 runningTime = gst_segment_to_running_time(segment, GST_FORMAT_TIME, time);
    return runningTime == GST_CLOCK_TIME_NONE ? -1 : gint64(runningTime);
}

GstBuffer* bufferOf(GstPadProbeInfo* info)
{
    const GstPadProbeType type = GST_PAD_PROBE_INFO_TYPE(info);
    if (type & GST_PAD_PROBE_TYPE_BUFFER)
        return GST_PAD_PROBE_INFO_BUFFER(info);
    if (type & GST_PAD_PROBE_TYPE_BUFFER_LIST) {
        GstBufferList* list = GST_PAD_PROBE_INFO_BUFFER_LIST(info);
        return gst_buffer_list_length(list) > 0 ? gst_buffer_list_get(list, 0) : nullptr;
    }
    return nullptr;
}

GstEvent* downstreamEventOf(GstPadProbeInfo* info)
{
    return (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) ? GST_PAD_PROBE_INFO_EVENT(info)
                                                                                : nullptr;
}

// The number of the stop that sent a mark, 0 for any other event.
guint64 markOf(GstEvent* event)
{
    const GstStructure* structure = gst_event_get_structure(event);
    guint64 mark = 0;
    if (GST_EVENT_TYPE(event) == GST_EVENT_CUSTOM_DOWNSTREAM_STICKY && structure
        && gst_structure_has_name(structure, kMarkName))
        gst_structure_get_uint64(structure, "mark", &mark);
    return mark;
}

// A stop's mark on its way: sent into the encoder's input just before the next media given to it,
// on the thread that gives it, so that it follows everything given before the stop.
struct PendingMark {
    KivGst::Handle<GstPad> input;
    guint64 number = 0;
};

GstPadProbeReturn sendMarkBefore(GstPad*, GstPadProbeInfo*, gpointer data)
{
    const auto* pending = static_cast<PendingMark*>(data);
    GstStructure* mark = gst_structure_new(kMarkName, "mark", G_TYPE_UINT64, pending->number, nullptr);
    gst_pad_send_event(pending->input.get(), gst_event_new_custom(GST_EVENT_CUSTOM_DOWNSTREAM_STICKY, mark));
    return GST_PAD_PROBE_REMOVE;
}

// Where the encoder feeding an encoder's tee takes its media: the tee's input comes from it.
GstPad* encoderInputOf(GstPad* teePad)
{
    KivGst::Handle<GstElement> tee = KivGst::adopt(gst_pad_get_parent_element(teePad));
    KivGst::Handle<GstPad> teeInput = KivGst::adopt(tee ? gst_element_get_static_pad(tee.get(), "sink") : nullptr);
    KivGst::Handle<GstPad> feeding = KivGst::adopt(teeInput ? gst_pad_get_peer(teeInput.get()) : nullptr);
    KivGst::Handle<GstElement> encoder =
        KivGst::adopt(feeding ? gst_pad_get_parent_element(feeding.get()) : nullptr);
    return encoder ? gst_element_get_static_pad(encoder.get(), "sink") : nullptr;
}

// The running time of the pad's pipeline now; -1 without a clock.
gint64 runningTimeNow(GstPad* pad)
{
    KivGst::Handle<GstElement> element = KivGst::adopt(pad ? gst_pad_get_parent_element(pad) : nullptr);
    KivGst::Handle<GstClock> clock = KivGst::adopt(element ? gst_element_get_clock(element.get()) : nullptr);
    if (!clock)
        return -1;
    return GST_CLOCK_DIFF(gst_element_get_base_time(element.get()), gst_clock_get_time(clock.get()));
}

} // namespace

// On the branch's streaming thread, with each of its buffers.
void KivGstSinkEnd::Reach::notePace(gint64 now)
{
    if (now - windowFrom >= kPaceWindowUs) {
        earlierGap = longestGap.load();
        longestGap = 0;
        windowFrom = now;
    }
    const gint64 gap = now - lastMedia;
    if (gap < kLongestPaceUs && gap > longestGap)
        longestGap = gap;
}

gint64 KivGstSinkEnd::Reach::stalledAfter() const
{
    return std::max(kStalledUs, 2 * std::max(longestGap.load(), earlierGap.load()));
}

KivGstSinkEnd::KivGstSinkEnd() : mGuard(std::make_shared<Guard>())
{
    mGuard->end = this;
    mVideo.owner = this;
    mAudio.owner = this;
}

KivGstSinkEnd::~KivGstSinkEnd()
{
    {
        QWriteLocker gone(&mGuard->lock);
        mGuard->end = nullptr;
    }
    unwatch();
}

void KivGstSinkEnd::watch(GstPad* videoPad, GstPad* audioPad)
{
    unwatch();
    const auto type = GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM);
    for (auto [reach, pad] : {std::pair{&mVideo, videoPad}, std::pair{&mAudio, audioPad}}) {
        reach->end = -1;
        reach->awaited = false;
        reach->marked = false;
        reach->lastMedia = g_get_monotonic_time();
        reach->longestGap = 0;
        reach->earlierGap = 0;
        reach->windowFrom = reach->lastMedia.load();
        if (!pad)
            continue;
        reach->pad = KivGst::share(pad);
        reach->encoderInput = KivGst::adopt(encoderInputOf(pad));
        reach->probe = gst_pad_add_probe(pad, type, onMedia, reach, nullptr);
    }
}

void KivGstSinkEnd::unwatch()
{
    for (Reach* reach : {&mVideo, &mAudio}) {
        if (reach->pad && reach->probe)
            gst_pad_remove_probe(reach->pad.get(), reach->probe);
        reach->pad.reset();
        reach->encoderInput.reset();
        reach->probe = 0;
    }
}

GstPadProbeReturn KivGstSinkEnd::onMedia(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* reach = static_cast<Reach*>(data);
    if (GstEvent* event = downstreamEventOf(info)) {
        const guint64 mark = markOf(event);
        if (mark == 0)
            return GST_PAD_PROBE_OK;
        // Marks are numbered in the order they are sent: a later one comes after this stop's.
        if (reach->waitsForMark() && mark >= reach->owner->mMark) {
            // All its encoder was given before the stop has gone out: the other branch comes as far.
            gint64 endAt = reach->owner->mEndAt;
            while (reach->end > endAt && !reach->owner->mEndAt.compare_exchange_weak(endAt, reach->end)) {
            }
            reach->marked = true;
        }
        // Marks are for the outputs' ends, never for their files or peers; handled, not dropped,
        // so that the pad does not send the sticky mark again before each of its buffers.
        gst_event_unref(event);
        GST_PAD_PROBE_INFO_DATA(info) = nullptr;
        return GST_PAD_PROBE_HANDLED;
    }
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const gint64 now = g_get_monotonic_time();
    reach->notePace(now);
    reach->lastMedia = now;
    const gint64 start = runningTimeOf(pad, buffer);
    if (start < 0)
        return GST_PAD_PROBE_OK;
    const GstClockTime duration = GST_BUFFER_DURATION(buffer);
    const gint64 end = start + (GST_CLOCK_TIME_IS_VALID(duration) ? gint64(duration) : 0);
    if (end > reach->end)
        reach->end = end;
    return GST_PAD_PROBE_OK;
}

// A picture that carried media waits for the mark behind the frames its encoder has been given.
bool KivGstSinkEnd::markEncoderInput(Reach& reach)
{
    reach.marked = false;
    reach.awaited = reach.pad && reach.encoderInput && reach.end >= 0;
    if (!reach.awaited)
        return false;
    // Sent from here, the mark would wait for the giving thread to let go of the input, which
    // a busy branch does not do for seconds, and the media given meanwhile would come before it.
    KivGst::Handle<GstPad> giving = KivGst::adopt(gst_pad_get_peer(reach.encoderInput.get()));
    reach.awaited = giving != nullptr;
    if (!reach.awaited)
        return false;
    reach.lastMedia = std::max(reach.lastMedia.load(), g_get_monotonic_time());
    const auto type = GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST);
    gst_pad_add_probe(giving.get(), type, sendMarkBefore, new PendingMark{KivGst::share(reach.encoderInput.get()), mMark},
                      [](gpointer pending) { delete static_cast<PendingMark*>(pending); });
    return true;
}

void KivGstSinkEnd::begin(std::function<void()> whenOver)
{
    mEndAt = std::max(mVideo.end.load(), mAudio.end.load());
    mStopAt = std::max(runningTimeNow(mVideo.pad.get()), runningTimeNow(mAudio.pad.get()));
    mWaitOver = false;
    mWhenOver = std::move(whenOver);
    mBegunAt = g_get_monotonic_time();
    mMark = ++gMarks;
    // The picture's mark sets the end; the sound goes on as far (its encoder keeps little).
    const bool marking = markEncoderInput(mVideo);
    mAudio.awaited = false;
    const gint64 behind = std::min(mVideo.end.load(), mAudio.end.load());
    const bool lagging = mEndAt >= 0 && mVideo.pad && mAudio.pad && behind + kCloseEnough < mEndAt;
    if (lagging)
        KIVLOG(LOG_LEVEL_INFO, "the output ends at %.3f s: its picture has come to %.3f s, its sound to %.3f s",
               double(mEndAt) / GST_SECOND, double(mVideo.end) / GST_SECOND, double(mAudio.end) / GST_SECOND);
    if (!marking && !lagging)
        return;
    g_timeout_add_full(G_PRIORITY_DEFAULT, kCheckMs, onWaitCheck, new std::shared_ptr<Guard>(mGuard),
                       [](gpointer guard) { delete static_cast<std::shared_ptr<Guard>*>(guard); });
}

// Whether a branch still waits: for its mark, or for its media to come as far as the other's.
bool KivGstSinkEnd::waiting() const
{
    const auto waits = [this](const Reach& reach) {
        const bool forMark = reach.waitsForMark();
        const bool shortOfTheEnd = reach.end >= 0 && reach.end + kCloseEnough < mEndAt;
        return forMark || shortOfTheEnd;
    };
    return waits(mVideo) || waits(mAudio);
}

gboolean KivGstSinkEnd::onWaitCheck(gpointer data)
{
    const std::shared_ptr<Guard>& guard = *static_cast<std::shared_ptr<Guard>*>(data);
    QReadLocker alive(&guard->lock);
    KivGstSinkEnd* self = guard->end;
    if (!self)
        return G_SOURCE_REMOVE;
    bool givenUp = false;
    for (Reach* reach : {&self->mVideo, &self->mAudio}) {
        if (reach->waitsForMark() && g_get_monotonic_time() - reach->lastMedia >= reach->stalledAfter()) {
            KIVLOG(LOG_LEVEL_INFO, "a branch of the output gets no more media from its encoder: it ends as it is");
            reach->marked = true;
            givenUp = true;
        }
    }
    const bool waiting = self->waiting();
    const bool boundPassed = waiting && g_get_monotonic_time() - self->mBegunAt >= kLongestWaitUs;
    if (boundPassed) {
        self->mWaitOver = true;
        KIVLOG(LOG_LEVEL_WARNING, "a branch of the output did not reach its end within %lld ms: the output ends as it is",
               static_cast<long long>(kLongestWaitUs / G_TIME_SPAN_MILLISECOND));
    }
    const bool over = !waiting || boundPassed;
    // A branch given up on, past the bound or come to its end may get no item that would end it
    // (its source paused): it ends on its idle pad, and no more media is needed for that.
    if ((givenUp || over) && self->mWhenOver)
        self->mWhenOver();
    return over ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

const KivGstSinkEnd::Reach* KivGstSinkEnd::reachOf(GstPad* pad) const
{
    if (mVideo.pad.get() == pad)
        return &mVideo;
    if (mAudio.pad.get() == pad)
        return &mAudio;
    return nullptr;
}

bool KivGstSinkEnd::goesOn(GstPad* pad, GstPadProbeInfo* info) const
{
    const Reach* reach = reachOf(pad);
    GstEvent* event = downstreamEventOf(info);
    // The branch's own end ends it.
    if (!reach || mWaitOver || (event && GST_EVENT_TYPE(event) == GST_EVENT_EOS))
        return false;
    if (reach->waitsForMark())
        return true;
    // A mark still on its way may take the end further, though never past the stop: the other
    // branch goes on until it is in, with its media from before the stop.
    const Reach& other = reach == &mVideo ? mAudio : mVideo;
    const bool markAwaited = other.waitsForMark();
    const gint64 endAt = markAwaited ? std::max(mEndAt.load(), mStopAt.load()) : mEndAt.load();
    if (!markAwaited && (mEndAt < 0 || reach->end < 0 || reach->end + kCloseEnough >= mEndAt))
        return false;
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_IDLE)
        return true;
    GstBuffer* buffer = bufferOf(info);
    if (!buffer)
        return event != nullptr; // its other events go on with its media
    const gint64 start = runningTimeOf(pad, buffer);
    return start >= 0 && start < endAt;
}
