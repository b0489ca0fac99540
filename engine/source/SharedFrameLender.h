#pragma once

#include "core/handles/KivGstHandle.h"

#include <gst/gst.h>
#include <gst/video/video.h>

#include <atomic>
#include <memory>
#include <vector>

// Hands the frames of a desktop's PipeWire stream to the graph. The stream has a few buffers that
// the desktop draws into, and a frame handed on as it is keeps its buffer from the desktop until
// every holder of it in the graph lets go. So a frame is lent as it is while fewer than the
// lendable count are out, and copied into a pool of this object's own once the graph holds that
// many: the desktop's stream never stalls on the graph, and no frame it reads is drawn over.
// Only frames whose memory is a file of their own are lent: memory that PipeWire maps for the
// stream is unmapped when the stream ends, whoever still holds it, so the reader must copy such
// frames itself, under PipeWire's lock; frames it copied go on as they are. Called from one
// streaming thread; holders give frames back from any thread.
class SharedFrameLender {
public:
    explicit SharedFrameLender(int lendable);
    ~SharedFrameLender();
    SharedFrameLender(const SharedFrameLender&) = delete;
    SharedFrameLender& operator=(const SharedFrameLender&) = delete;

    // A buffer for the graph with the frame's pixels and metas, without times; null when a copy
    // was due and could not be made. caps describe the frame.
    KivGst::Handle<GstBuffer> hand(GstBuffer* frame, GstCaps* caps);
    // Whether the frame lies in the memory PipeWire maps for the stream: the reader is to copy it.
    static bool inStreamMapping(GstBuffer* frame);
    // Frames lent and not yet given back by every holder of them or of their copies.
    int lent() const { return mOutstanding->load(); }
    // Frames handed as copies since this lender was made.
    int copied() const { return mCopied; }
    // Lets go of the stream's memory kept mapped: its stream has ended.
    void forgetMappings();

private:
    static bool holdsStreamBuffer(GstBuffer* frame);
    static bool outlivesTheStream(GstBuffer* frame);
    static KivGst::Handle<GstBuffer> unstamped(GstBuffer* frame);
    KivGst::Handle<GstBuffer> lend(GstBuffer* frame);
    KivGst::Handle<GstBuffer> copy(GstBuffer* frame, GstCaps* caps);
    bool preparePool(GstCaps* caps);
    void releasePool();
    void keepMapped(GstBuffer* frame);

    struct Mapping {
        KivGst::Handle<GstMemory> memory;
        GstMapInfo map;
    };

    const int mLendable;
    std::shared_ptr<std::atomic<int>> mOutstanding;
    KivGst::Handle<GstBufferPool> mPool;
    KivGst::Handle<GstCaps> mPoolCaps;
    GstVideoInfo mInfo;
    int mCopied = 0;
    int mLentFrames = 0;
    // The stream's files, each mapped once for as long as its stream lasts, with a reference.
    std::vector<Mapping> mMappings;
};
