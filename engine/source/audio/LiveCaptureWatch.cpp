#include "source/audio/LiveCaptureWatch.h"

#include "core/logging/KivGstLog.h"

#include <gst/audio/audio.h>

#include <algorithm>

#define KIV_LOG_MODULE "AudioCaptureSource"

namespace {

// The bus of the pipeline that holds the element: a bin's own bus hands its messages on and
// emits none.
GstBus* busOfPipeline(GstElement* element)
{
    KivGst::Handle<GstObject> top = KivGst::share(GST_OBJECT(element));
    while (GstObject* parent = gst_object_get_parent(top.get()))
        top = KivGst::adopt(parent);
    return GST_IS_PIPELINE(top.get()) ? gst_pipeline_get_bus(GST_PIPELINE(top.get())) : nullptr;
}
} // namespace

// The bus handler's hold on the watch: cut under its lock by the destructor, so that an error
// posted on another thread while the watch goes finds nothing; freed with the handler.
struct LiveCaptureWatch::Link {
    std::mutex lock;
    LiveCaptureWatch* watch = nullptr;
};

LiveCaptureWatch::LiveCaptureWatch(GstElement* capture, Handlers handlers)
    : mCapture(KivGst::share(capture)), mHandlers(std::move(handlers))
{
    mPad = KivGst::adopt(gst_element_get_static_pad(capture, "src"));
    if (!mPad) {
        KIVLOG(LOG_LEVEL_ERROR, "the capture element has no src pad");
        return;
    }
    mProbe = gst_pad_add_probe(mPad.get(),
                               GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM
                                               | GST_PAD_PROBE_TYPE_QUERY_UPSTREAM),
                               onData, this, nullptr);
    mReopen = std::make_unique<LiveCaptureReopen>(capture, [this] { noteBack(); });
    // A lost server stops the element's reads with an error and no end of stream: the error says it.
    mBus = KivGst::adopt(busOfPipeline(capture));
    if (!mBus)
        return;
    gst_bus_enable_sync_message_emission(mBus.get());
    mLink = new Link;
    mLink->watch = this;
    mErrorHandler = g_signal_connect_data(
        mBus.get(), "sync-message::error", G_CALLBACK(onError), mLink,
        [](gpointer data, GClosure*) { delete static_cast<Link*>(data); }, GConnectFlags(0));
}

void LiveCaptureWatch::onError(GstBus*, GstMessage* message, gpointer data)
{
    auto* link = static_cast<Link*>(data);
    std::lock_guard<std::mutex> locker(link->lock);
    if (link->watch && GST_MESSAGE_SRC(message) == GST_OBJECT(link->watch->mCapture.get()))
        link->watch->noteEnded();
}

LiveCaptureWatch::~LiveCaptureWatch()
{
    // First, so that no reopening runs while the watch comes off the element.
    mReopen.reset();
    if (mErrorHandler) {
        {
            std::lock_guard<std::mutex> locker(mLink->lock);
            mLink->watch = nullptr;
        }
        g_signal_handler_disconnect(mBus.get(), mErrorHandler);
        gst_bus_disable_sync_message_emission(mBus.get());
    }
    if (mProbe)
        gst_pad_remove_probe(mPad.get(), mProbe);
}

void LiveCaptureWatch::setCompanion(GstElement* element)
{
    if (mReopen)
        mReopen->setCompanion(element);
}

GstPadProbeReturn LiveCaptureWatch::onData(GstPad*, GstPadProbeInfo* info, gpointer data)
{
    auto* watch = static_cast<LiveCaptureWatch*>(data);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER)
        return watch->restamp(info) ? GST_PAD_PROBE_OK : GST_PAD_PROBE_DROP;
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_QUERY_UPSTREAM) {
        // Once answered: the pull pass of the query.
        GstQuery* query = GST_PAD_PROBE_INFO_QUERY(info);
        if ((GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_PULL) && GST_QUERY_TYPE(query) == GST_QUERY_LATENCY)
            watch->giveRoom(query);
        return GST_PAD_PROBE_OK;
    }
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
        watch->noteCaps(event);
        return GST_PAD_PROBE_OK;
    }
    if (GST_EVENT_TYPE(event) != GST_EVENT_EOS)
        return GST_PAD_PROBE_OK;
    // A failed input ends nothing downstream: the mixer and the recordings go on without it.
    watch->noteEnded();
    return GST_PAD_PROBE_DROP;
}

void LiveCaptureWatch::noteCaps(GstEvent* event)
{
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    GstAudioInfo audio;
    if (!caps || !gst_audio_info_from_caps(&audio, caps))
        return;
    std::lock_guard<std::mutex> locker(mLock);
    mRate = GST_AUDIO_INFO_RATE(&audio);
    mFrameBytes = GST_AUDIO_INFO_BPF(&audio);
}

// The capture's least latency is its read. A handover plays from its arrival on (arrivalOf), so
// the mixer waits for it only as long as it may come late (LiveAudioStamp::roomFor), not its length.
void LiveCaptureWatch::giveRoom(GstQuery* query)
{
    gboolean live = FALSE;
    GstClockTime least = 0;
    GstClockTime most = GST_CLOCK_TIME_NONE;
    gst_query_parse_latency(query, &live, &least, &most);
    if (!live || !GST_CLOCK_TIME_IS_VALID(least))
        return;
    GstClockTime room = 0;
    bool changed = false;
    {
        std::lock_guard<std::mutex> locker(mLock);
        room = mStamp.roomFor(least);
        changed = room != mRoom;
        mRoom = room;
    }
    if (room == 0)
        return;
    gst_query_set_latency(query, live, room, GST_CLOCK_TIME_IS_VALID(most) ? std::max(most, room) : most);
    if (!changed)
        return;
    g_autofree gchar* name = gst_element_get_name(mCapture.get());
    KIVLOG(LOG_LEVEL_INFO, "%s hands its sound over %lld ms at a time: the mixer waits %lld ms for it", name,
           static_cast<long long>(least / GST_MSECOND), static_cast<long long>(room / GST_MSECOND));
}

// A read's first sample as the clock saw it come in. A handover's stamp puts its sound before its
// arrival by its whole length, which the mixer and every output behind it would wait for: the
// handover is placed at its arrival instead, and plays from there.
GstClockTime LiveCaptureWatch::arrivalOf(GstBuffer* buffer, GstClockTime duration) const
{
    const GstClockTime stamped = GST_BUFFER_PTS(buffer);
    if (mStamp.roomFor(duration) == 0)
        return stamped;
    const GstClockTime now = gst_element_get_current_running_time(mCapture.get());
    return GST_CLOCK_TIME_IS_VALID(now) ? std::max(now, stamped) : stamped;
}

bool LiveCaptureWatch::restamp(GstPadProbeInfo* info)
{
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    std::lock_guard<std::mutex> locker(mLock);
    if (mRate <= 0 || mFrameBytes <= 0)
        return true;
    const guint64 samples = gst_buffer_get_size(buffer) / guint(mFrameBytes);
    const GstClockTime arrival = arrivalOf(buffer, gst_util_uint64_scale_int(samples, GST_SECOND, mRate));
    const LiveAudioStamp::Stamp stamp = mStamp.next(arrival, samples, mRate);
    if (!GST_CLOCK_TIME_IS_VALID(stamp.time))
        return true;
    if (stamp.late) {
        mLeftOut += stamp.duration;
        return false;
    }
    buffer = gst_buffer_make_writable(buffer);
    GST_BUFFER_PTS(buffer) = stamp.time;
    GST_BUFFER_DTS(buffer) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_DURATION(buffer) = stamp.duration;
    if (stamp.restarted || mLeftOut)
        GST_BUFFER_FLAG_SET(buffer, GST_BUFFER_FLAG_DISCONT);
    logLeftOut(stamp);
    mLeftOut = 0;
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    return true;
}

void LiveCaptureWatch::logLeftOut(const LiveAudioStamp::Stamp& kept)
{
    if (mLeftOut == 0)
        return;
    g_autofree gchar* name = gst_element_get_name(mCapture.get());
    KIVLOG(LOG_LEVEL_WARNING, "%lld ms of the sound of %s came too late for the mixer and are left out%s",
           static_cast<long long>(mLeftOut / GST_MSECOND), name,
           kept.restarted ? "; its times start again" : "");
}

// On the thread that saw the element fail: its stream or the thread that posted its error.
void LiveCaptureWatch::noteEnded()
{
    {
        std::lock_guard<std::mutex> locker(mLock);
        if (mLost)
            return;
        mLost = true;
    }
    g_autofree gchar* name = gst_element_get_name(mCapture.get());
    KIVLOG(LOG_LEVEL_WARNING, "the sound server of %s is lost: the input is silent from now on", name);
    if (mHandlers.lost)
        mHandlers.lost();
    if (mReopen)
        mReopen->request();
}

// On the reopening's worker, once the element plays again: a later loss is a new one.
void LiveCaptureWatch::noteBack()
{
    {
        std::lock_guard<std::mutex> locker(mLock);
        mLost = false;
        mStamp.restart();
    }
    g_autofree gchar* name = gst_element_get_name(mCapture.get());
    KIVLOG(LOG_LEVEL_INFO, "the sound server of %s answers again: the input is back", name);
    if (mHandlers.back)
        mHandlers.back();
}
