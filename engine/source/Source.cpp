/*
 * Builds, starts and takes down the pipeline elements that sources have in common, around two
 * steps a subclass supplies: onCreateGraph makes the source's own elements, and onDecodeSource
 * continues from them. createGraph may put a tee behind the source, and for a decoding source with
 * several outputs also a queue, before the decode step. While a stream that is not decoded has no
 * consumer, a fake sink branch takes the tee's data; addSourceSink and removeSourceSink count
 * consumers to decide when it leaves and returns. After createGraph, syncSourceWithGraph brings
 * the elements to the pipeline's state, and removeGraph resets everything for another build.
 */
#include "source/Source.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "effects/QuadPointsDetector.h"

#define KIV_LOG_MODULE "Source"

Source::Source(int id, SOURCE_TYPE type, bool isMultipleOutput, bool isDecodeSource)
    : mIsMultipleOutput(isMultipleOutput), mIsDecodeSource(isDecodeSource), mType(type), mId(id)
{
}

Source::~Source() = default;

// For these types createGraph ends after onCreateGraph: it adds no tee or queue and never calls
// onDecodeSource.
bool Source::buildsOwnOutputs() const
{
    return mType == SOURCE_TYPE_FILM || mType == SOURCE_TYPE_NETWORK || mType == SOURCE_TYPE_SERVER;
}

// Failure undoes nothing here: a tee or queue already added stays in the pipeline and in its
// member until removeGraph takes it out.
bool Source::createGraph(GstElement* pipeline)
{
    mPipeline = pipeline;
    GstElement* out = nullptr;
    if (!onCreateGraph(&out)) {
        if (mType == SOURCE_TYPE_SCREEN)
            KIVLOG(LOG_LEVEL_WARNING, "Failed to create screen capture and will retry by itself");
        else
            KIVLOG(LOG_LEVEL_ERROR, "failed to create graph");
        return false;
    }
    if (buildsOwnOutputs())
        return true;
    // A subclass may succeed and leave out null; no tee is made then.
    if (mIsMultipleOutput && out && !connectSourceTee(out)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect source tee");
        return false;
    }
    if (!mIsDecodeSource)
        return true;

    // With several outputs the decoder reads from its own queue behind the tee, so it runs on a
    // separate thread from the tee's other branches; otherwise it is fed by the source directly.
    GstElement* decodeInput = out;
    if (mIsMultipleOutput) {
        if (!connectTeeQueue())
            return false;
        decodeInput = mTeeQueue;
    }
    if (!onDecodeSource(decodeInput)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to decode source");
        return false;
    }
    return true;
}

bool Source::connectTeeQueue()
{
    mTeeQueue = GraphHelper::addElementToPipeline(mPipeline, "queue", nullptr);
    if (!mTeeQueue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue element");
        return false;
    }
    // The tee can be null here, because createGraph skips it when onCreateGraph gave no output
    // element.
    if (!mSourceTee || !gst_element_link(mSourceTee, mTeeQueue)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link queue element");
        return false;
    }
    return true;
}

bool Source::connectSourceTee(GstElement* out)
{
    if (!mSourceElement) {
        KIVLOG(LOG_LEVEL_ERROR, "source element is null");
        return false;
    }
    return linkTee(out, &mSourceTee, mFakeSinkBranch);
}

bool Source::linkTee(GstElement* out, GstElement** tee, FakeSinkBranch& fakeSinkBranch)
{
    *tee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!*tee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return false;
    }
    // Between the last consumer leaving and the fake sink coming back the tee has no linked
    // pad; that must not stop the source.
    g_object_set(*tee, "allow-not-linked", TRUE, nullptr);
    // A decoding source needs no fake sink: connectTeeQueue links the decoder's queue as the tee's
    // consumer.
    if (mIsDecodeSource) {
        if (gst_element_link(out, *tee))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to fakesink tee element");
        return false;
    }
    // Nothing decodes this stream: without a consumer the tee would stall, so a fake sink takes it.
    if (!fakeSinkBranch.add(mPipeline))
        return false;
    if (!gst_element_link(out, *tee) || !fakeSinkBranch.link(*tee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to fakesink tee element");
        return false;
    }
    return true;
}

// A source constructed with isDecodeSource must override this, or its createGraph fails.
bool Source::onDecodeSource(GstElement*)
{
    return false;
}

bool Source::addSourceSink()
{
    // Counted before the branch is touched, so the consumer stays counted even when false is
    // returned.
    ++mSinkCount;
    if (!mFakeSinkBranch.queue())
        return false;
    return removeFakeSinkBin();
}

bool Source::removeFakeSinkBin()
{
    return mFakeSinkBranch.detachWhenFlowing(mPipeline);
}

bool Source::removeSourceSink()
{
    // Each call must pair with an addSourceSink. With two consumers, the first removal takes the
    // count from 2 to 1 and changes nothing; the second reaches 0 and the fake sink is needed
    // again.
    --mSinkCount;
    if (mSinkCount != 0 || mIsDecodeSource || !mSourceTee)
        return true;
    // A detach that has not happened yet is called off: the branch is still on the tee.
    if (mFakeSinkBranch.keep())
        return true;
    if (!mFakeSinkBranch.add(mPipeline))
        return false;
    // The state comes before the link: data pushed into a branch that is not yet active would be
    // refused as flushing, and the tee would pass that back to the source.
    if (!mFakeSinkBranch.syncStateWithParent() || !mFakeSinkBranch.link(mSourceTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to fakesink bin");
        mFakeSinkBranch.discard(mPipeline);
        return false;
    }
    return true;
}

bool Source::enableFreeze(bool)
{
    KIVLOG(LOG_LEVEL_DEBUG, "Unsupported.");
    return false;
}

KivGstSourceInfo Source::getSourceInfo()
{
    return mSourceInfo;
}

void Source::setOverlayParam(const KivGstOverlayParam& param)
{
    QMutexLocker lock(&mOverlayLock);
    mOverlayParam = param;
}

void Source::setMixerSinkPad(GstPad* pad)
{
    mMixerSinkPad.reset(pad);
}

GstElement* Source::getElementBeforeVideoMixer() const
{
    if (!mMixerSinkPad)
        return nullptr;
    // gst_pad_get_peer returns a reference, which g_autoptr drops on every return.
    g_autoptr(GstPad) peer = gst_pad_get_peer(mMixerSinkPad.get());
    if (!peer)
        return nullptr;
    // The caller owns the returned reference and must unref it.
    return gst_pad_get_parent_element(peer);
}

void Source::setBodyDetectElementInfo(GstElement* tap, VIDEO_FORMAT format, bool convert,
                                      bool inSystemMemory)
{
    mBodyDetectElement = tap;
    mBodyDetectFormat = format;
    mBodyDetectConvert = convert;
    mBodyDetectInSystemMemory = inSystemMemory;
}

bool Source::removeGraph(GstElement* pipeline)
{
    GraphHelper::removeElement(pipeline, &mSourceElement);
    GraphHelper::removeElement(pipeline, &mSourceTee);
    GraphHelper::removeElement(pipeline, &mDecoderElement);
    GraphHelper::removeElement(pipeline, &mTeeQueue);
    GraphHelper::removeElement(pipeline, &mFreezeElement);
    mFakeSinkBranch.discard(pipeline);
    GraphHelper::removeElement(pipeline, &mUploadElement);
    GraphHelper::removeElement(pipeline, &mP010ConvertElement);
    GraphHelper::removeElement(pipeline, &mKeystoneElement);
    mKeystoneParam.reset();
    GraphHelper::removeElement(pipeline, &mVideoPreprocessorBin2);
    GraphHelper::removeElement(pipeline, &mBeautyfaceElement);
    // These are only set to null, with no removal from the pipeline here.
    mFaceLandmarkElement = nullptr;
    mBodyDetectElement = nullptr;
    mRotateElement = nullptr;
    mFlipElement = nullptr;
    mCropElement = nullptr;
    setMixerSinkPad(nullptr);
    // A rebuilt graph counts its consumers from zero.
    mSinkCount = 0;
    return true;
}

bool Source::syncInOrder(std::initializer_list<GstElement*> elements)
{
    // Stops at the first failure, leaving the later elements in their present state.
    for (GstElement* element : elements) {
        if (!syncRequired(element))
            return false;
    }
    return true;
}

bool Source::syncRequired(GstElement* element)
{
    // Null counts as success, since which elements exist depends on the kind of source.
    if (!element || gst_element_sync_state_with_parent(element))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to sync state with parent");
    return false;
}

// From the mixer's side back to the source, as a bin changes its children: a live source that
// plays before the elements behind it has its first frame refused as flushing and stops for good.
bool Source::syncSourceWithGraph()
{
    for (GstElement* element : {mVideoPreprocessorBin2, mKeystoneElement, mVideoPreprocessorBin,
                                mBeautyfaceElement, mP010ConvertElement, mUploadElement, mFreezeElement}) {
        // The result is ignored here, unlike for the elements synced below.
        if (element)
            gst_element_sync_state_with_parent(element);
    }
    if (!mFakeSinkBranch.syncStateWithParent()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to sync state with parent");
        return false;
    }
    // The source comes last, and is not started when the decoder, queue or tee before it failed.
    return syncInOrder({mDecoderElement, mTeeQueue, mSourceTee, mSourceElement});
}
