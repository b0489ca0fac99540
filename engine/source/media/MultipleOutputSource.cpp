/*
 * Splits a decoded stream with a tee so that its output keeps flowing before anything consumes it.
 * connectToSourceTee puts the tee behind the stream's pad and hangs a fake-sink branch on it; for
 * a decode source it adds a queue whose src pad the graph links. When a consumer arrives,
 * addSourceSink has the fake-sink branches detached. removeGraph takes the elements out again, and
 * syncSourceWithGraph brings them to the pipeline's state. Video and audio share this code through
 * branchOf, which selects the members to work on.
 */
#include "source/media/MultipleOutputSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "MultipleOutputSource"

MultipleOutputSource::MultipleOutputSource(int id, SOURCE_TYPE type, bool isMultipleOutput,
                                           bool isDecodeSource)
    : Source(id, type, isMultipleOutput, isDecodeSource)
{
}

MultipleOutputSource::~MultipleOutputSource()
{
    holdSrcPad(nullptr, &mVideoLastSrcPad);
    holdSrcPad(nullptr, &mAudioLastSrcPad);
}

// gst_element_get_static_pad returns a new reference, so the previous pad is unreferenced before
// the slot is overwritten. A null element just empties the slot, which is how the destructor and
// removeGraph let go of the pads.
void MultipleOutputSource::holdSrcPad(GstElement* element, GstPad** pad)
{
    if (*pad)
        gst_object_unref(*pad);
    *pad = element ? gst_element_get_static_pad(element, "src") : nullptr;
}

void MultipleOutputSource::setVideoSourceLastElement(GstElement* element)
{
    mVideoLastElement = element;
    holdSrcPad(element, &mVideoLastSrcPad);
}

// The base class keeps the element pointer; only the pad reference is held here.
void MultipleOutputSource::setAudioSourceLastElement(GstElement* element)
{
    Source::setAudioSourceLastElement(element);
    holdSrcPad(element, &mAudioLastSrcPad);
}

// Hands out the addresses of the members, so what a caller writes through branch lands in the
// source itself. For a type other than video or audio it returns false and leaves branch
// untouched.
bool MultipleOutputSource::branchOf(KIV_MEDIA_TYPE type, Branch& branch)
{
    if (type == KIV_MEDIA_TYPE_VIDEO)
        branch = {&mVideoTee, &mVideoExtraQueue, &mVideoFakeSink};
    else if (type == KIV_MEDIA_TYPE_AUDIO)
        branch = {&mAudioTee, &mAudioExtraQueue, &mAudioFakeSink};
    else
        return false;
    return true;
}

bool MultipleOutputSource::connectToSourceTee(GstElement* pipeline, KIV_MEDIA_TYPE type,
                                              GstPad* pad, GstPad** outPad)
{
    // A failure further down undoes nothing: elements already added stay in the members, where
    // removeGraph finds them.
    Branch branch{};
    if (!branchOf(type, branch)) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown media type %d", int(type));
        return false;
    }
    *branch.tee = GraphHelper::addElementToPipeline(pipeline, "tee", nullptr);
    if (!*branch.tee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return false;
    }
    // Between the fake sink leaving and a consumer's link the tee must not stop the source.
    g_object_set(*branch.tee, "allow-not-linked", TRUE, nullptr);
    if (!branch.fakeSink->add(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue");
        return false;
    }
    return linkTeeBranch(pipeline, pad, branch, outPad);
}

bool MultipleOutputSource::linkTeeBranch(GstElement* pipeline, GstPad* pad, const Branch& branch,
                                         GstPad** outPad)
{
    // The tee must have its state before the link, since a running stream may push into it at once
    // and an inactive pad would refuse the buffer. The fake sink is synced before its own link for
    // the same reason.
    gst_element_sync_state_with_parent(*branch.tee);
    if (!GraphHelper::connect(pad, *branch.tee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to tee element");
        return false;
    }
    branch.fakeSink->syncStateWithParent();
    if (!branch.fakeSink->link(*branch.tee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to fakesink element");
        return false;
    }
    // Without a decode source the job ends here and outPad is left as the caller set it.
    if (!isDecodeSource())
        return true;
    *branch.extraQueue = GraphHelper::addElementToPipeline(pipeline, "queue", nullptr);
    if (!*branch.extraQueue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue element");
        return false;
    }
    if (!gst_element_link(*branch.tee, *branch.extraQueue)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to queue element");
        return false;
    }
    *outPad = gst_element_get_static_pad(*branch.extraQueue, "src");
    return true;
}

bool MultipleOutputSource::addSourceSink()
{
    // The consumer is counted even when no fake sink is left and the result is false.
    ++mSinkCount;
    bool result = false;
    if (mVideoFakeSink.queue())
        result = removeFakeSinkBinByType(KIV_MEDIA_TYPE_VIDEO);
    if (mAudioFakeSink.queue())
        result = removeFakeSinkBinByType(KIV_MEDIA_TYPE_AUDIO);
    return result;
}

bool MultipleOutputSource::removeSourceSink()
{
    return false;
}

bool MultipleOutputSource::removeFakeSinkBinByType(KIV_MEDIA_TYPE type)
{
    Branch branch{};
    if (!branchOf(type, branch) || !branch.fakeSink->queue())
        return false;
    return branch.fakeSink->detachWhenFlowing(mPipeline);
}

bool MultipleOutputSource::removeGraph(GstElement* pipeline)
{
    Source::removeGraph(pipeline);
    for (GstElement** element : {&mVideoTee, &mVideoExtraQueue, &mAudioTee, &mAudioExtraQueue})
        GraphHelper::removeElement(pipeline, element);
    mVideoFakeSink.discard(pipeline);
    mAudioFakeSink.discard(pipeline);
    GraphHelper::removeElement(pipeline, &mConvertAudioBin);
    setVideoSourceLastElement(nullptr);
    setAudioSourceLastElement(nullptr);
    return true;
}

// Goes from the downstream end up, convert bin, then queue, then tee, so a buffer leaving the tee
// meets elements that are already started. The base class is synced only if these steps succeed.
bool MultipleOutputSource::syncSourceWithGraph()
{
    if (!mVideoFakeSink.syncStateWithParent() || !mAudioFakeSink.syncStateWithParent()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to sync state with parent");
        return false;
    }
    return syncInOrder({mConvertAudioBin, mAudioExtraQueue, mAudioTee, mVideoExtraQueue, mVideoTee})
           && Source::syncSourceWithGraph();
}
