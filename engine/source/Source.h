#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/param/KivGstSourceInfo.h"
#include "core/types/KivGstTypes.h"
#include "core/param/KivGstOverlayParam.h"
#include "effects/KivGstKeystoneCorrectionParam.h"
#include "source/FakeSinkBranch.h"

#include <QMutex>
#include <QString>

#include <gst/gst.h>

#include <initializer_list>
#include <memory>

namespace ZuririVEV {
class QuadPointsDetector;
}

// The root of every engine source: one origin turned into elements of a graph's pipeline.
// Builds the generic part of a branch (the optional tee on the raw output with its fake-sink
// branch, the queue before the decoder, the call of the decode stage) and keeps the handles of
// the effect elements that the graph puts into the source's branch. Element handles are
// borrowed from the pipeline, which owns the elements once they are added.
class Source {
public:
    Source(int id, SOURCE_TYPE type, bool isMultipleOutput, bool isDecodeSource);
    virtual ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // Builds the source's branch into the pipeline; what was made stays until removeGraph.
    bool createGraph(GstElement* pipeline);

    virtual bool removeGraph(GstElement* pipeline);
    virtual bool syncSourceWithGraph();
    virtual KivGstSourceInfo getSourceInfo();
    virtual void setOverlayParam(const KivGstOverlayParam& param);
    // A consumer attached to / left the undecoded output of the source tee.
    virtual bool addSourceSink();
    virtual bool removeSourceSink();
    virtual bool removeFakeSinkBin();
    virtual bool enableFreeze(bool enable);

    int getId() const { return mId; }
    SOURCE_TYPE getType() const { return mType; }
    bool isMultipleOutput() const { return mIsMultipleOutput; }
    bool isDecodeSource() const { return mIsDecodeSource; }
    MEDIA_FORMAT getMediaFormat() const { return mMediaFormat; }
    void setCreateGraphMode(bool async) { mCreateGraphMode = async; }
    bool isEnableFreeze() const { return mFreeze; }

    GstElement* getSourceElement() const { return mSourceElement; }
    GstElement* getDecodeOutputElement() const { return mDecodeOutputElement; }
    GstElement* getSourceTeeElement() const { return mSourceTee; }
    // The setter takes over the caller's reference.
    GstPad* getMixerSinkPad() const { return mMixerSinkPad.get(); }
    void setMixerSinkPad(GstPad* pad);
    // A new reference the caller drops; null without mixer pad or peer.
    GstElement* getElementBeforeVideoMixer() const;
    KivGstOverlayParam getOverlayParam() const { return mOverlayParam; }

    GstElement* getFreezeElement() const { return mFreezeElement; }
    void setFreezeElement(GstElement* element) { mFreezeElement = element; }
    GstElement* getFaceLandmarkElement() const { return mFaceLandmarkElement; }
    void setFaceLandmarkElement(GstElement* element) { mFaceLandmarkElement = element; }
    GstElement* getUpload() const { return mUploadElement; }
    void setUpload(GstElement* element) { mUploadElement = element; }
    void setP010Convert(GstElement* element) { mP010ConvertElement = element; }
    GstElement* getBeautyfaceElement() const { return mBeautyfaceElement; }
    void setBeautyfaceElement(GstElement* element) { mBeautyfaceElement = element; }
    GstElement* getRotateElement() const { return mRotateElement; }
    void setRotateElement(GstElement* element) { mRotateElement = element; }
    GstElement* getFlipElement() const { return mFlipElement; }
    void setFlipElement(GstElement* element) { mFlipElement = element; }
    GstElement* getCropElement() const { return mCropElement; }
    void setCropElement(GstElement* element) { mCropElement = element; }
    GstElement* getVideoPreprocessorBin() const { return mVideoPreprocessorBin; }
    void setVideoPreprocessorBin(GstElement* bin) { mVideoPreprocessorBin = bin; }
    GstElement* getVideoPreprocessorBin2() const { return mVideoPreprocessorBin2; }
    void setVideoPreprocessorBin2(GstElement* bin) { mVideoPreprocessorBin2 = bin; }
    GstElement* getKeystone() const { return mKeystoneElement; }
    void setKeystone(GstElement* element) { mKeystoneElement = element; }
    GstElement* getAudioSourceLastElement() const { return mAudioSourceLastElement; }
    void setAudioSourceLastElement(GstElement* element) { mAudioSourceLastElement = element; }
    void setBodyDetectElementInfo(GstElement* tap, VIDEO_FORMAT format, bool convert,
                                  bool inSystemMemory);
    GstElement* getBodyDetectElement() const { return mBodyDetectElement; }

    // ---- Keystone correction: the parameter, the warp uniforms and the document-corner finder
    // Takes ownership of param; null clears the correction.
    void setKeystoneCorrection(ZuririVEV::KivGstKeystoneCorrectionBaseParam* param);
    ZuririVEV::KivGstKeystoneCorrectionBaseParam* getKeystoneCorrectionParam() const
    {
        return mKeystoneParam.get();
    }
    bool isEnableKeystoneCorrection() const { return mKeystoneParam != nullptr; }
    void getKeystoneCorrectionParam(float& horizontal, float& vertical) const;
    // Sets the warp of a perspective parameter on the keystone element.
    void updateKeystoneCorrection(ZuririVEV::KivGstKeystoneCorrectionBaseParam* param);
    bool createQuadDetector(const QString& modelFolder);
    void destroyQuadDetector();
    // Finds the document's corners in the next frame; false when none is found in time.
    bool detectKeystoneCorrectionPoints(ZuririVEV::KivGstQuad& quad);
    // How long a detection waits for a frame (a stopped device sends none).
    void setQuadDetectionTimeout(int ms) { mQuadDetectionTimeoutMs = ms; }

    // The fake-sink branch while it exists.
    GstElement* getFakeQueue() const { return mFakeSinkBranch.queue(); }
    GstElement* getFakeSink() const { return mFakeSinkBranch.sink(); }

protected:
    // The element whose output is the source's raw stream goes to out.
    virtual bool onCreateGraph(GstElement** out) = 0;
    virtual bool onDecodeSource(GstElement* input);
    virtual bool connectSourceTee(GstElement* out);

    // Sources that build their own outputs and decoders in onCreateGraph.
    bool buildsOwnOutputs() const;
    // A tee behind out; without a decode stage its fake-sink branch keeps it flowing.
    bool linkTee(GstElement* out, GstElement** tee, FakeSinkBranch& fakeSinkBranch);
    // Syncs the present elements in the order given, mixer's side first: a subclass's own elements
    // play before the base's, and an element that pushes of its own goes last.
    static bool syncInOrder(std::initializer_list<GstElement*> elements);

    QMutex mOverlayLock;
    GstElement* mPipeline = nullptr;
    GstElement* mSourceElement = nullptr;
    GstElement* mDecoderElement = nullptr;
    GstElement* mDecodeOutputElement = nullptr;
    GstElement* mFaceLandmarkElement = nullptr;
    GstElement* mUploadElement = nullptr;
    GstElement* mP010ConvertElement = nullptr;
    GstElement* mBeautyfaceElement = nullptr;
    GstElement* mRotateElement = nullptr;
    GstElement* mFlipElement = nullptr;
    GstElement* mCropElement = nullptr;
    GstElement* mVideoPreprocessorBin = nullptr;
    GstElement* mVideoPreprocessorBin2 = nullptr;
    GstElement* mAudioSourceLastElement = nullptr;
    GstElement* mBodyDetectElement = nullptr;
    KivGstOverlayParam mOverlayParam;
    KivGstSourceInfo mSourceInfo;
    GstElement* mSourceTee = nullptr;
    bool mIsMultipleOutput;
    bool mIsDecodeSource;
    int mSinkCount = 0;
    FakeSinkBranch mFakeSinkBranch;
    MEDIA_FORMAT mMediaFormat = MEDIA_FORMAT_UNKNOWN;
    VIDEO_FORMAT mBodyDetectFormat = VIDEO_FORMAT_RGB;
    bool mBodyDetectConvert = true;
    bool mBodyDetectInSystemMemory = false;
    bool mCreateGraphMode = true;
    bool mFreeze = false;
    GstElement* mFreezeElement = nullptr;
    SOURCE_TYPE mType;
    int mId;
    GstElement* mTeeQueue = nullptr;
    KivGst::Handle<GstPad> mMixerSinkPad;
    GstElement* mKeystoneElement = nullptr;
    float mKeystoneHorizontal = 0.0f;
    float mKeystoneVertical = 0.0f;
    std::unique_ptr<ZuririVEV::KivGstKeystoneCorrectionBaseParam> mKeystoneParam;
    // Shared with a detection's probe, which may outlive a timed-out wait.
    std::shared_ptr<ZuririVEV::QuadPointsDetector> mQuadDetector;
    QMutex mQuadDetectionLock;
    int mQuadDetectionTimeoutMs = 5000;

private:
    bool connectTeeQueue();
    static bool syncRequired(GstElement* element);
};
