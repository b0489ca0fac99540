#pragma once

#include "core/types/KivGstFaceLandmark.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <functional>

class KivGstBeautyFaceParam;
class KivGstGraphElementChanges;
class Source;
class VideoCaptureSource;
class KivGstAvatarParam;

// The face and avatar effects of capture sources: face and body detection, the NVIDIA AR
// functions, beauty face, face effects and avatar effects. The settings are each source's own;
// this part finds the source and puts the source's beauty-face element in or takes it out of the
// running pipeline when its effects now ask for it. Face-landmark lists are passed on under this
// part's lock, taken alone.
class KivGstGraphFaceEffects {
public:
    struct Host {
        // The capture source with this id; logs "source id %d not found" for the function when none.
        std::function<VideoCaptureSource*(int sourceId, const char* function)> captureSource;
        // Whether the source runs in the running pipeline.
        std::function<bool(int sourceId)> live;
        std::function<bool(int sourceId)> needsBeautyface;
        // The variant puts the source's beauty-face element in or takes it out.
        std::function<void(Source*)> reconnectBeautyface;
        KivGstGraphElementChanges& changes;
    };
    // The graph passes a source's body detections on (true) or stops (false).
    using BodyDetectionFollow = std::function<void(VideoCaptureSource*, bool)>;

    explicit KivGstGraphFaceEffects(Host host);
    KivGstGraphFaceEffects(const KivGstGraphFaceEffects&) = delete;
    KivGstGraphFaceEffects& operator=(const KivGstGraphFaceEffects&) = delete;

    bool enableFaceDetection(int sourceId, bool enable);
    // The graph passes the results on while detection stays on, and forgets the source's once off.
    bool enableBodyDetection(int sourceId, bool enable, int intervalMs, const BodyDetectionFollow& follow);
    bool bodyDetectionStatus(int sourceId, bool& enabled, int& intervalMs);
    bool isSupportNvidiaAr(int sourceId);
    bool enableNvidiaAr(int sourceId, bool enable);
    bool nvidiaArStatus(int sourceId, bool& enabled);
    void setResourceFolder(int sourceId, const QString& folder);

    bool enableBeautyFace(int sourceId, bool enable, KivGstBeautyFaceParam* param);
    bool enableFaceEffect(int sourceId, bool enable);
    int createFaceEffect(int sourceId, const QString& file);
    bool addFaceEffect(int sourceId, int effectId);
    bool removeFaceEffect(int sourceId, int effectId);
    bool deleteFaceEffect(int sourceId, int effectId);
    bool faceEffectStatus(int sourceId, bool& enabled);

    // Avatars are drawn by the source's beauty-face element, which comes and goes with them.
    bool enableAvatarEffect(int sourceId, bool enable);
    int createAvatarEffect(int sourceId, const KivGstAvatarParam& param);
    bool deleteAvatarEffect(int sourceId, int effectId);
    bool updateAvatarEffectParam(int sourceId, int effectId, KivGstAvatarParam& param);
    bool setAvatarEffect(int sourceId, int effectId);
    bool avatarEffectParam(int sourceId, int effectId, KivGstAvatarParam& param);
    bool clearAvatarEffect(int sourceId);
    bool avatarEffectStatus(int sourceId, bool& enabled, int& effectId);

    // Passes a face-landmark list on, one list at a time.
    void passFaceLandmarks(const std::function<void()>& pass);

private:
    // The element comes when an effect needs it and goes when none does; returns after the change.
    void rebuildBeautyfaceIfNeeded(VideoCaptureSource* source, bool enable);

    Host mHost;
    // Held while a face-landmark list is passed on.
    QMutex mFaceLandmarkLock;
};
