#include "output/sink/KivGstSinkEnd.h"

#include "core/KivGstLog.h"

#include <algorithm>

#define KIV_LOG_MODULE "Sink"

namespace {

// The longest a stop waits for a branch's media: longer than a sound server's handover.
constexpr guint kLongestWaitMs = 5000;
// A branch this close to the end ends at once: a paused output gets no more media.
constexpr gint64 kCloseEnough = 50 * GST_MSECOND;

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

} // namespace

KivGstSinkEnd::KivGstSinkEnd() : mGuard(std::make_shared<Guard>())
{
    mGuard->end = this;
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
    for (auto [reach, pad] : {std::pair{&mVideo, videoPad}, std::pair{&mAudio, audioPad}}) {
        reach->end = -1;
        if (!pad)
            continue;
        reach->pad = KivGst::share(pad);
        reach->probe = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, onMedia, reach, nullptr);
    }
}

void KivGstSinkEnd::unwatch()
{
    for (Reach* reach : {&mVideo, &mAudio}) {
        if (reach->pad && reach->probe)
            gst_pad_remove_probe(reach->pad.get(), reach->probe);
        reach->pad.reset();
        reach->probe = 0;
    }
}

GstPadProbeReturn KivGstSinkEnd::onMedia(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* reach = static_cast<Reach*>(data);
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const gint64 start = runningTimeOf(pad, buffer);
    if (start < 0)
        return GST_PAD_PROBE_OK;
    const GstClockTime duration = GST_BUFFER_DURATION(buffer);
    const gint64 end = start + (GST_CLOCK_TIME_IS_VALID(duration) ? gint64(duration) : 0);
    if (end > reach->end)
        reach->end = end;
    return GST_PAD_PROBE_OK;
}

void KivGstSinkEnd::begin(std::function<void()> whenOver)
{
    mEndAt = std::max(mVideo.end.load(), mAudio.end.load());
    mWaitOver = false;
    mWhenOver = std::move(whenOver);
    const gint64 behind = std::min(mVideo.end.load(), mAudio.end.load());
    if (mEndAt < 0 || !mVideo.pad || !mAudio.pad || behind + kCloseEnough >= mEndAt)
        return;
    KIVLOG(LOG_LEVEL_INFO, "the output ends at %.3f s: its picture has come to %.3f s, its sound to %.3f s",
           double(mEndAt) / GST_SECOND, double(mVideo.end) / GST_SECOND, double(mAudio.end) / GST_SECOND);
    g_timeout_add_full(G_PRIORITY_DEFAULT, kLongestWaitMs, onWaitOver, new std::shared_ptr<Guard>(mGuard),
                       [](gpointer guard) { delete static_cast<std::shared_ptr<Guard>*>(guard); });
}

gboolean KivGstSinkEnd::onWaitOver(gpointer data)
{
    const std::shared_ptr<Guard>& guard = *static_cast<std::shared_ptr<Guard>*>(data);
    QReadLocker alive(&guard->lock);
    KivGstSinkEnd* self = guard->end;
    const auto shortOfTheEnd = [self](const Reach& reach) { return reach.end + kCloseEnough < self->mEndAt; };
    if (!self || (!shortOfTheEnd(self->mVideo) && !shortOfTheEnd(self->mAudio)))
        return G_SOURCE_REMOVE;
    self->mWaitOver = true;
    KIVLOG(LOG_LEVEL_WARNING, "a branch of the output did not reach its end within %u ms: the output ends as it is",
           kLongestWaitMs);
    if (self->mWhenOver)
        self->mWhenOver();
    return G_SOURCE_REMOVE;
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
    if (!reach || mWaitOver || mEndAt < 0 || reach->end < 0 || reach->end + kCloseEnough >= mEndAt)
        return false;
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_IDLE)
        return true;
    GstBuffer* buffer = bufferOf(info);
    if (!buffer) {
        // The branch's own end ends it; its other events go on with its media.
        GstEvent* event = (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM)
                              ? GST_PAD_PROBE_INFO_EVENT(info) : nullptr;
        return event && GST_EVENT_TYPE(event) != GST_EVENT_EOS;
    }
    const gint64 start = runningTimeOf(pad, buffer);
    return start >= 0 && start < mEndAt;
}
