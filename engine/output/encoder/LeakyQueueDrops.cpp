#include "output/encoder/LeakyQueueDrops.h"

namespace {

// Far more than a queue that holds a second of frames keeps: what is older was surely dropped.
constexpr size_t kMostInside = 4096;

template <typename Each>
void forEachBuffer(GstPadProbeInfo* info, Each each)
{
    if (GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info); buffer && (info->type & GST_PAD_PROBE_TYPE_BUFFER)) {
        each(GST_BUFFER_PTS(buffer));
        return;
    }
    if (GstBufferList* list = GST_PAD_PROBE_INFO_BUFFER_LIST(info); list && (info->type & GST_PAD_PROBE_TYPE_BUFFER_LIST)) {
        for (guint i = 0; i < gst_buffer_list_length(list); ++i)
            each(GST_BUFFER_PTS(gst_buffer_list_get(list, i)));
    }
}

GstEventType eventOf(GstPadProbeInfo* info)
{
    GstEvent* event = (info->type & GST_PAD_PROBE_TYPE_EVENT_BOTH) ? GST_PAD_PROBE_INFO_EVENT(info) : nullptr;
    return event ? GST_EVENT_TYPE(event) : GST_EVENT_UNKNOWN;
}

constexpr auto kBuffers = GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST);

} // namespace

LeakyQueueDrops::LeakyQueueDrops(GstElement* queue)
    : mIn(watch(queue, "sink", GstPadProbeType(kBuffers | GST_PAD_PROBE_TYPE_EVENT_FLUSH), onEntering, this)),
      mOut(watch(queue, "src", GstPadProbeType(kBuffers | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM), onLeaving, this))
{
}

LeakyQueueDrops::~LeakyQueueDrops()
{
    for (Probe* probe : {&mIn, &mOut}) {
        if (probe->id)
            gst_pad_remove_probe(probe->pad.get(), probe->id);
    }
}

LeakyQueueDrops::Probe LeakyQueueDrops::watch(GstElement* queue, const char* padName, GstPadProbeType type,
                                              GstPadProbeCallback callback, LeakyQueueDrops* self)
{
    Probe probe;
    probe.pad = KivGst::adopt(queue ? gst_element_get_static_pad(queue, padName) : nullptr);
    if (probe.pad)
        probe.id = gst_pad_add_probe(probe.pad.get(), type, callback, self, nullptr);
    return probe;
}

GstPadProbeReturn LeakyQueueDrops::onEntering(GstPad*, GstPadProbeInfo* info, gpointer self)
{
    auto* drops = static_cast<LeakyQueueDrops*>(self);
    if (eventOf(info) == GST_EVENT_FLUSH_STOP)
        drops->flushed();
    forEachBuffer(info, [drops](GstClockTime time) { drops->entered(time); });
    return GST_PAD_PROBE_OK;
}

GstPadProbeReturn LeakyQueueDrops::onLeaving(GstPad*, GstPadProbeInfo* info, gpointer self)
{
    auto* drops = static_cast<LeakyQueueDrops*>(self);
    if (eventOf(info) == GST_EVENT_EOS)
        drops->ended();
    forEachBuffer(info, [drops](GstClockTime time) { drops->left(time); });
    return GST_PAD_PROBE_OK;
}

void LeakyQueueDrops::entered(GstClockTime time)
{
    const std::lock_guard<std::mutex> lock(mLock);
    mInside.push_back(time);
    if (mInside.size() > kMostInside) {
        mInside.pop_front();
        ++mDropped;
    }
}

// The queue hands on its oldest buffer and drops its oldest: every buffer kept from before this
// one, with an earlier time, was dropped. A buffer without a time, or one whose time went back
// (a new timeline), is taken as the oldest kept.
void LeakyQueueDrops::left(GstClockTime time)
{
    const std::lock_guard<std::mutex> lock(mLock);
    if (GST_CLOCK_TIME_IS_VALID(time)) {
        while (!mInside.empty() && GST_CLOCK_TIME_IS_VALID(mInside.front()) && mInside.front() < time) {
            mInside.pop_front();
            ++mDropped;
        }
    }
    if (!mInside.empty())
        mInside.pop_front();
}

void LeakyQueueDrops::flushed()
{
    const std::lock_guard<std::mutex> lock(mLock);
    mInside.clear();
}

// Everything that went in before the end and never came out was dropped.
void LeakyQueueDrops::ended()
{
    const std::lock_guard<std::mutex> lock(mLock);
    mDropped += mInside.size();
    mInside.clear();
}
