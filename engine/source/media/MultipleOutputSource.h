#pragma once

#include "source/FakeSinkBranch.h"
#include "source/Source.h"

#include <gst/gst.h>

// The base of sources whose video and audio leave as two outputs of their own (films, network
// streams) instead of through the single source tee. Keeps per media type the branch's last
// element and its src pad, where the graph links the branch, an optional tee whose fake-sink
// branch keeps an unconsumed output flowing, and the convert bin the graph puts before its
// audio mixer.
class MultipleOutputSource : public Source {
public:
    // The graph links a decoded stream's pad; outPad may receive a pad the source releases.
    using MediaCallback = bool (*)(KIV_MEDIA_TYPE type, GstPad* pad, void* userData,
                                   GstPad** outPad, MultipleOutputSource* source);

    MultipleOutputSource(int id, SOURCE_TYPE type, bool isMultipleOutput, bool isDecodeSource);
    ~MultipleOutputSource() override;

    bool removeGraph(GstElement* pipeline) override;
    bool syncSourceWithGraph() override;
    // Counts the consumer and takes away the fake-sink branches, once data flows through them.
    bool addSourceSink() override;
    bool removeSourceSink() override;

    GstElement* getVideoSourceLastElement() const { return mVideoLastElement; }
    GstElement* getAudioSourceLastElement() const { return mAudioSourceLastElement; }
    // Stores the element and holds its "src" pad.
    void setVideoSourceLastElement(GstElement* element);
    void setAudioSourceLastElement(GstElement* element);
    // Borrowed: no reference is added.
    GstPad* getVideoSourceLastSrcPad() const { return mVideoLastSrcPad; }
    GstPad* getAudioSourceLastSrcPad() const { return mAudioLastSrcPad; }

    virtual GstElement* getConvertAudioBin() { return mConvertAudioBin; }
    void setConvertAudioBin(GstElement* bin) { mConvertAudioBin = bin; }

    GstElement* getVideoSourceTeeElement() const { return mVideoTee; }
    GstElement* getAudioSourceTeeElement() const { return mAudioTee; }
    GstElement* getVideoFakeQueue() const { return mVideoFakeSink.queue(); }
    GstElement* getAudioFakeQueue() const { return mAudioFakeSink.queue(); }

    // A tee behind pad with a fake-sink branch; a decode source also gets a queue on the tee,
    // whose src pad (a reference the caller drops) goes to outPad.
    bool connectToSourceTee(GstElement* pipeline, KIV_MEDIA_TYPE type, GstPad* pad, GstPad** outPad);
    // Removes the fake-sink branch of one media type once data reaches its tee pad.
    virtual bool removeFakeSinkBinByType(KIV_MEDIA_TYPE type);

private:
    struct Branch {
        GstElement** tee;
        GstElement** extraQueue;
        FakeSinkBranch* fakeSink;
    };

    bool branchOf(KIV_MEDIA_TYPE type, Branch& branch);
    bool linkTeeBranch(GstElement* pipeline, GstPad* pad, const Branch& branch, GstPad** outPad);
    static void holdSrcPad(GstElement* element, GstPad** pad);

    GstElement* mVideoLastElement = nullptr;
    GstPad* mVideoLastSrcPad = nullptr;
    GstPad* mAudioLastSrcPad = nullptr;
    GstElement* mVideoTee = nullptr;
    GstElement* mAudioTee = nullptr;
    GstElement* mVideoExtraQueue = nullptr;
    GstElement* mAudioExtraQueue = nullptr;
    FakeSinkBranch mVideoFakeSink;
    FakeSinkBranch mAudioFakeSink;
    GstElement* mConvertAudioBin = nullptr;
};
