#include "source/SharedFrameLender.h"

#include "core/logging/KivGstLog.h"

#include <gst/allocators/gstfdmemory.h>

#include <algorithm>

#define KIV_LOG_MODULE "SharedFrameLender"

namespace {

GQuark leaseQuark()
{
    static const GQuark quark = g_quark_from_static_string("kiv-shared-frame-lease");
    return quark;
}

// The count of lent frames, one less when a lease ends.
void endLease(gpointer data)
{
    auto* outstanding = static_cast<std::shared_ptr<std::atomic<int>>*>(data);
    (*outstanding)->fetch_sub(1);
    delete outstanding;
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
    if (mCopied > 0)
        KIVLOG(LOG_LEVEL_INFO, "%d of the desktop's frames were copied for the graph, %d lent", mCopied, mLentFrames);
    forgetMappings();
    releasePool();
}

KivGst::Handle<GstBuffer> SharedFrameLender::hand(GstBuffer* frame, GstCaps* caps)
{
    if (!holdsStreamBuffer(frame))
        return unstamped(frame);
    const bool lending = outlivesTheStream(frame) && lent() < mLendable;
    // Said once each: the two ways alternate with every frame the graph holds long.
    if (lending && mLentFrames++ == 0)
        KIVLOG(LOG_LEVEL_INFO, "the desktop's frames are lent to the graph");
    if (!lending && mCopied == 0)
        KIVLOG(LOG_LEVEL_INFO, "the desktop's frames are copied for the graph (%d held)", lent());
    if (!lending)
        return copy(frame, caps);
    keepMapped(frame);
    return lend(frame);
}

// A file's memory is mapped whenever none of its maps is open, and unmapped with the last: a
// frame lent as it is would cost the kernel a new mapping of each frame. The stream's few files
// stay mapped instead, each once, until the stream ends or more files came than it has.
void SharedFrameLender::keepMapped(GstBuffer* frame)
{
    constexpr size_t kMostFiles = 32;
    for (guint i = 0; i < gst_buffer_n_memory(frame); ++i) {
        GstMemory* file = gst_buffer_peek_memory(frame, i);
        while (file->parent)
            file = file->parent;
        const auto known = [file](const Mapping& mapping) { return mapping.memory.get() == file; };
        if (std::any_of(mMappings.begin(), mMappings.end(), known))
            continue;
        if (mMappings.size() >= kMostFiles)
            forgetMappings();
        Mapping mapping{KivGst::Handle<GstMemory>(gst_memory_ref(file)), GST_MAP_INFO_INIT};
        if (gst_memory_map(file, &mapping.map, GST_MAP_READ))
            mMappings.push_back(std::move(mapping));
    }
}

void SharedFrameLender::forgetMappings()
{
    for (Mapping& mapping : mMappings)
        gst_memory_unmap(mapping.memory.get(), &mapping.map);
    mMappings.clear();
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

// The frame's memory and metas under a lease: a buffer of no pool whose end is counted, which
// holds the frame, PipeWire's buffer with it. The lent buffer holds the lease as its parent, as
// every copy of it that keeps its metas does; nothing else of it holds the frame.
KivGst::Handle<GstBuffer> SharedFrameLender::lend(GstBuffer* frame)
{
    GstBuffer* lease = gst_buffer_new();
    gst_buffer_add_parent_buffer_meta(lease, frame);
    gst_mini_object_set_qdata(GST_MINI_OBJECT_CAST(lease), leaseQuark(),
                              new std::shared_ptr<std::atomic<int>>(mOutstanding), endLease);
    mOutstanding->fetch_add(1);
    KivGst::Handle<GstBuffer> lent = KivGst::adopt(gst_buffer_new());
    gst_buffer_copy_into(lent.get(), frame, GST_BUFFER_COPY_ALL, 0, gsize(-1));
    while (GstParentBufferMeta* parent = gst_buffer_get_parent_buffer_meta(lent.get()))
        gst_buffer_remove_meta(lent.get(), &parent->parent);
    gst_buffer_add_parent_buffer_meta(lent.get(), lease);
    gst_buffer_unref(lease);
    GST_BUFFER_PTS(lent.get()) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_DTS(lent.get()) = GST_CLOCK_TIME_NONE;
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
