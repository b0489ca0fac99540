#include "source/SharedFrameLender.h"

#include "core/logging/KivGstLog.h"

#include <gst/allocators/gstfdmemory.h>

#define KIV_LOG_MODULE "SharedFrameLender"

namespace {

// One lent frame: given back when the last buffer that carries it (the frame or a copy) goes.
struct FrameLease {
    std::atomic<int> holders{1};
    std::shared_ptr<std::atomic<int>> outstanding;
};

void dropHolder(FrameLease* lease)
{
    if (lease->holders.fetch_sub(1) != 1)
        return;
    lease->outstanding->fetch_sub(1);
    delete lease;
}

struct FrameLeaseMeta {
    GstMeta meta;
    FrameLease* lease;
};

// No tags: every element that keeps a frame's metas, as it keeps PipeWire's parent buffer, keeps the lease.
GType frameLeaseApi()
{
    static const GType type = [] {
        static const gchar* tags[] = {nullptr};
        return gst_meta_api_type_register("KivFrameLeaseMetaAPI", tags);
    }();
    return type;
}

const GstMetaInfo* frameLeaseInfo();

gboolean initLease(GstMeta* meta, gpointer, GstBuffer*)
{
    reinterpret_cast<FrameLeaseMeta*>(meta)->lease = nullptr;
    return TRUE;
}

void freeLease(GstMeta* meta, GstBuffer*)
{
    if (FrameLease* lease = reinterpret_cast<FrameLeaseMeta*>(meta)->lease)
        dropHolder(lease);
}

// A copy of a lent frame holds the same lease; the frame's other changes make their own pixels.
gboolean transformLease(GstBuffer* dest, GstMeta* meta, GstBuffer*, GQuark type, gpointer)
{
    if (!GST_META_TRANSFORM_IS_COPY(type))
        return FALSE;
    auto* copy = reinterpret_cast<FrameLeaseMeta*>(gst_buffer_add_meta(dest, frameLeaseInfo(), nullptr));
    if (!copy)
        return FALSE;
    copy->lease = reinterpret_cast<FrameLeaseMeta*>(meta)->lease;
    copy->lease->holders.fetch_add(1);
    return TRUE;
}

const GstMetaInfo* frameLeaseInfo()
{
    static const GstMetaInfo* info = gst_meta_register(frameLeaseApi(), "KivFrameLeaseMeta", sizeof(FrameLeaseMeta),
                                                       initLease, freeLease, transformLease);
    return info;
}

} // namespace

SharedFrameLender::SharedFrameLender(int lendable)
    : mLendable(lendable),
      mOutstanding(std::make_shared<std::atomic<int>>(0))
{
    gst_video_info_init(&mInfo);
}

SharedFrameLender::~SharedFrameLender()
{
    releasePool();
}

KivGst::Handle<GstBuffer> SharedFrameLender::hand(GstBuffer* frame, GstCaps* caps)
{
    if (!holdsStreamBuffer(frame))
        return unstamped(frame);
    const bool lending = outlivesTheStream(frame) && lent() < mLendable;
    if (lending != mLending)
        KIVLOG(LOG_LEVEL_INFO, lending ? "the desktop's frames are lent to the graph (%d held)"
                                       : "the desktop's frames are copied for the graph (%d held)",
               lent());
    mLending = lending;
    return lending ? lend(frame, caps) : copy(frame, caps);
}

bool SharedFrameLender::holdsStreamBuffer(GstBuffer* frame)
{
    return gst_buffer_get_parent_buffer_meta(frame) != nullptr;
}

// Memory on a file of its own stays mapped after the stream takes its buffers back (a share that
// ends, a new format); PipeWire's own mapping, as pointers, goes with them.
bool SharedFrameLender::outlivesTheStream(GstBuffer* frame)
{
    const guint count = gst_buffer_n_memory(frame);
    for (guint i = 0; i < count; ++i)
        if (!gst_is_fd_memory(gst_buffer_peek_memory(frame, i)))
            return false;
    return count > 0;
}

bool SharedFrameLender::inStreamMapping(GstBuffer* frame)
{
    return holdsStreamBuffer(frame) && !outlivesTheStream(frame);
}

// A frame of its own memory, copied by the reader: it holds nothing of the stream.
KivGst::Handle<GstBuffer> SharedFrameLender::unstamped(GstBuffer* frame)
{
    KivGst::Handle<GstBuffer> own = KivGst::adopt(gst_buffer_copy(frame));
    GST_BUFFER_PTS(own.get()) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_DTS(own.get()) = GST_CLOCK_TIME_NONE;
    return own;
}

// The frame's memory and metas, PipeWire's hold on its buffer among them, under a new lease.
KivGst::Handle<GstBuffer> SharedFrameLender::lend(GstBuffer* frame, GstCaps* caps)
{
    KivGst::Handle<GstBuffer> lent = KivGst::adopt(gst_buffer_copy(frame));
    GST_BUFFER_PTS(lent.get()) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_DTS(lent.get()) = GST_CLOCK_TIME_NONE;
    auto* meta = reinterpret_cast<FrameLeaseMeta*>(gst_buffer_add_meta(lent.get(), frameLeaseInfo(), nullptr));
    if (!meta) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to lend a frame of the desktop's stream");
        return copy(frame, caps);
    }
    meta->lease = new FrameLease;
    meta->lease->outstanding = mOutstanding;
    mOutstanding->fetch_add(1);
    return lent;
}

// The pixels alone, into a buffer of this lender's pool: nothing of PipeWire's buffer goes with it.
KivGst::Handle<GstBuffer> SharedFrameLender::copy(GstBuffer* frame, GstCaps* caps)
{
    if (!preparePool(caps))
        return nullptr;
    GstBuffer* made = nullptr;
    if (gst_buffer_pool_acquire_buffer(mPool.get(), &made, nullptr) != GST_FLOW_OK || !made) {
        KIVLOG(LOG_LEVEL_ERROR, "no buffer for a copy of the desktop's frame");
        return nullptr;
    }
    KivGst::Handle<GstBuffer> out = KivGst::adopt(made);
    GstVideoFrame in;
    if (!gst_video_frame_map(&in, &mInfo, frame, GST_MAP_READ)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to read the desktop's frame");
        return nullptr;
    }
    GstVideoFrame copied;
    if (!gst_video_frame_map(&copied, &mInfo, out.get(), GST_MAP_WRITE)) {
        gst_video_frame_unmap(&in);
        KIVLOG(LOG_LEVEL_ERROR, "failed to write a copy of the desktop's frame");
        return nullptr;
    }
    const bool done = gst_video_frame_copy(&copied, &in);
    gst_video_frame_unmap(&copied);
    gst_video_frame_unmap(&in);
    if (!done) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to copy the desktop's frame");
        return nullptr;
    }
    ++mCopied;
    return out;
}

// A pool for frames of these caps, made again when the caps change.
bool SharedFrameLender::preparePool(GstCaps* caps)
{
    if (mPool && (!caps || gst_caps_is_equal(caps, mPoolCaps.get())))
        return true;
    if (!caps || !gst_video_info_from_caps(&mInfo, caps)) {
        KIVLOG(LOG_LEVEL_ERROR, "the desktop's frames have no video caps to copy them by");
        return false;
    }
    releasePool();
    mPool = KivGst::adopt(gst_video_buffer_pool_new());
    GstStructure* config = gst_buffer_pool_get_config(mPool.get());
    // No upper bound: the pool grows by what the graph holds instead of making the stream wait.
    gst_buffer_pool_config_set_params(config, caps, guint(mInfo.size), 0, 0);
    if (!gst_buffer_pool_set_config(mPool.get(), config) || !gst_buffer_pool_set_active(mPool.get(), TRUE)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to start a pool for copies of the desktop's frames");
        releasePool();
        return false;
    }
    mPoolCaps = KivGst::share(caps);
    return true;
}

// Buffers still in the graph keep the pool until they come back.
void SharedFrameLender::releasePool()
{
    if (!mPool)
        return;
    gst_buffer_pool_set_active(mPool.get(), FALSE);
    mPool.reset();
    mPoolCaps.reset();
}
