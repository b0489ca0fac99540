#pragma once

#include <QList>
#include <QMutex>
#include <QString>

#include "core/types/KivGstTypes.h"
#include "effects/KivGstEffectTypes.h"

#include <gst/gst.h>

#include <functional>
#include <memory>
#include <vector>

class AudioControl;
class KivGstGraphElementChanges;
class Source;
class StickerEffectParam;
class VideoCaptureSource;
namespace ZuririVEV {
class KivGstAutoFramingBaseParam;
class KivGstBgRemovalBaseParam;
class KivGstKeystoneCorrectionBaseParam;
struct KivGstQuad;
} // namespace ZuririVEV

// The canvas's animation effects: each stored effect file under the id it was given, kept through
// stops of the graph so that the animation element gets them again when it comes back. The
// element's completion callback reads the store on its streaming thread, so every read and
// change holds this part's lock.
class KivGstGraphEffects {
public:
    KivGstGraphEffects();
    ~KivGstGraphEffects();
    KivGstGraphEffects(const KivGstGraphEffects&) = delete;
    KivGstGraphEffects& operator=(const KivGstGraphEffects&) = delete;

    // The id the next stored effect gets.
    int nextId() const;
    // Stores the effect file; returns its id.
    int add(const QString& path);
    // False when no effect has this id.
    bool remove(int effectId);
    bool contains(int effectId) const;
    int count() const;
    void clear();

    // Hands one effect file to the animation element; without one the file is only checked.
    static bool apply(GstElement* element, int effectId, const QString& path);
    // Hands every stored effect to the element again.
    void applyAll(GstElement* element) const;
    // The element stops drawing the stored effects; they stay stored.
    void removeAllFrom(GstElement* element) const;

    // ---- The animation effects of the running graph
    // The variant's reconnect puts the animation element in or takes it out; the element stays
    // while another effect of a source still needs it.
    struct AnimationStage {
        bool running;
        std::function<bool()> elementStillNeeded;
        std::function<void()> reconnect;
        KivGstGraphElementChanges& changes;
    };
    void enableAnimation(bool on, const AnimationStage& stage);
    bool animationEnabled() const { return mAnimationEnabled; }
    // Stores an existing effect file, handed to the element at once while the running graph
    // draws animations; its id, or -1.
    int addAnimation(const QString& path, bool running);
    // The element of the running graph, if any, stops drawing it.
    bool removeAnimation(int effectId, bool running);

    // ---- The animation element: the graph's beauty-face element, which the variants put in and
    // take out, with its "complete-effect" handler
    GstElement* animationElement() const { return mAnimationElement; }
    void setAnimationElement(GstElement* element) { mAnimationElement = element; }
    gulong completeHandlerId() const { return mCompleteHandlerId; }
    void setCompleteHandlerId(gulong id) { mCompleteHandlerId = id; }
    // Disconnects the handler when the element is the animation element, and forgets both.
    void releaseAnimationElement(GstElement* element);

    // ---- Frozen capture images (the state is the source's own)
    // Only a capture image freezes. A source attached to the running pipeline (live) gets its
    // frame freezer put in or taken out behind its decoded video before the answer.
    static bool freeze(Source* source, int sourceId, bool on, bool live,
                       KivGstGraphElementChanges& changes, GstElement* pipeline);
    static bool freezeStatus(Source* source, int sourceId, bool& on);

    // ---- Face detection settings of a capture source (false for none, whose look-up logged why)
    struct PerformanceRange {
        int minimum;
        int maximum;
        int defaultValue;
        int step;
    };
    static constexpr PerformanceRange kFaceDetectionPerformance{0, 100, 25, 1};
    static bool faceDetectionStatus(VideoCaptureSource* source, bool& enabled);
    // A performance outside the range is refused.
    static bool setFaceDetectionPerformance(VideoCaptureSource* source, int performance);
    static bool faceDetectionPerformance(VideoCaptureSource* source, int& performance);
    static bool setFaceDetectionInterval(VideoCaptureSource* source, int intervalMs);
    static bool faceDetectionInterval(VideoCaptureSource* source, int& intervalMs);

    // ---- Keystone correction of a source (the source holds its parameter)
    // The variant's keystone stage: whether the source runs in the pipeline, the perspective
    // element put in (a parameter) or taken out (none), and the rotation's live update.
    struct KeystoneStage {
        std::function<bool(int sourceId)> live;
        std::function<bool(Source*, ZuririVEV::KivGstKeystoneCorrectionBaseParam*)> reconnect;
        std::function<bool(int sourceId, float horizontal, float vertical)> update;
        KivGstGraphElementChanges& changes;
    };
    // videoSource is the capture source found for the id, created any source of that id; null
    // for none.
    static bool enableKeystone(int sourceId, Source* videoSource,
                               const ZuririVEV::KivGstKeystoneCorrectionBaseParam* param,
                               const KeystoneStage& stage);
    static bool disableKeystone(int sourceId, Source* created, const KeystoneStage& stage);
    static bool keystoneParam(int sourceId, Source* created,
                              ZuririVEV::KivGstKeystoneCorrectionBaseParam** param);
    static bool keystoneStatus(int sourceId, Source* created, bool& enabled,
                               ZuririVEV::KEYSTONE_CORRECTION_TYPE& type);
    static bool createKeystoneDetector(int sourceId, Source* videoSource, const QString& path);
    static bool destroyKeystoneDetector(int sourceId, Source* videoSource);
    static bool detectKeystonePoints(int sourceId, Source* videoSource, bool running,
                                     ZuririVEV::KivGstQuad& quad);
    // A new keystone warp for a perspective correction in the video output; null for any other
    // correction or when the element cannot be made.
    static GstElement* createKeystoneElement(const ZuririVEV::KivGstKeystoneCorrectionBaseParam* param,
                                             VIDEO_OUTPUT output);

    // ---- Background removal and auto framing of a capture source (one VaDedIra element may do both)
    // The variant's stage for an effect: whether the source runs in the pipeline, and putting the
    // effect's element in or taking it out.
    struct VideoEffectStage {
        std::function<bool(int sourceId)> live;
        std::function<void(Source*)> reconnect;
        KivGstGraphElementChanges& changes;
        VIDEO_OUTPUT videoOutput;
    };
    // videoSource is the capture source found for the id, null for none.
    static bool enableRemoveBackground(int sourceId, Source* videoSource,
                                       const ZuririVEV::KivGstBgRemovalBaseParam* param,
                                       const VideoEffectStage& stage);
    static bool disableRemoveBackground(int sourceId, Source* videoSource, const VideoEffectStage& stage);
    static bool enableAutoFraming(int sourceId, Source* videoSource,
                                  const ZuririVEV::KivGstAutoFramingBaseParam* param,
                                  const VideoEffectStage& stage);
    static bool disableAutoFraming(int sourceId, Source* videoSource, const VideoEffectStage& stage);
    static bool backgroundRemovalStatus(int sourceId, Source* videoSource, bool& enabled,
                                        ZuririVEV::BG_REMOVAL_TYPE& type);
    static bool autoFramingStatus(int sourceId, Source* videoSource, bool& enabled,
                                  ZuririVEV::AUTO_FRAMING_TYPE& type);
    static bool backgroundRemovalSettings(int sourceId, Source* videoSource,
                                          ZuririVEV::KivGstBgRemovalBaseParam** param);
    static bool autoFramingSettings(int sourceId, Source* videoSource,
                                    ZuririVEV::KivGstAutoFramingBaseParam** param);

    // ---- GPU and model settings of a capture source
    static bool setRtxModelFolder(int sourceId, Source* videoSource, const QString& path);
    // A type outside the supported ones is refused.
    static bool setVaDedIraGpuType(int sourceId, Source* videoSource, ZuririVEV::VADEDIRA_GPU_TYPE type,
                                   const QList<ZuririVEV::VADEDIRA_GPU_TYPE>& supported);
    static bool vaDedIraGpuType(int sourceId, Source* videoSource, ZuririVEV::VADEDIRA_GPU_TYPE& type);

    // ---- The audio effect of an audio capture or film source (control null for none, whose
    // look-up logged why); the stage puts its effect bin in or takes it out
    static bool enableAudioEffect(int sourceId, bool on, AudioControl* control, const VideoEffectStage& stage);

private:
    // What differs between background removal and auto framing.
    struct VideoEffectSteps;
    static VideoCaptureSource* captureSource(Source* videoSource, int sourceId, const char* missingFormat);
    static void attachVideoEffect(int sourceId, VideoCaptureSource* source, const VideoEffectSteps& steps,
                                  const VideoEffectStage& stage);
    static bool disableVideoEffect(int sourceId, Source* videoSource, const VideoEffectSteps& steps,
                                   const VideoEffectStage& stage);
    static Source* keystoneSource(Source* created, int sourceId, LOG_LEVEL missingLevel);
    static bool enablePerspectiveKeystone(Source* source,
                                          const ZuririVEV::KivGstKeystoneCorrectionBaseParam* param,
                                          const KeystoneStage& stage);
    static bool enableRotationKeystone(Source* source,
                                       const ZuririVEV::KivGstKeystoneCorrectionBaseParam* param,
                                       const KeystoneStage& stage);
    static bool isFreezable(Source* source, int sourceId);
    static void reconnectFreeze(Source* source, KivGstGraphElementChanges& changes, GstElement* pipeline);
    static void freezeChanged(bool done, void* data);

    mutable QMutex mLock;
    int mNextId = 0;
    std::vector<std::unique_ptr<StickerEffectParam>> mEffects;

    GstElement* mAnimationElement = nullptr;
    gulong mCompleteHandlerId = 0;
    bool mAnimationEnabled = false;
};
