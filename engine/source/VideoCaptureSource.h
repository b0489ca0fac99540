#pragma once

#include "core/types/KivGstFaceLandmark.h"
#include "core/types/KivGstFrameRate.h"
#include "core/handles/KivGstHandle.h"
#include "core/types/KivGstTypes.h"
#include "core/handles/KivThread.h"
#include "core/param/KivGstAvatarParam.h"
#include "core/param/KivGstBeautyFaceParam.h"
#include "core/param/KivGstBackground.h"
#include "core/param/KivGstTransformationParam.h"
#include "effects/KivGstAutoFramingParam.h"
#include "effects/KivGstBgRemovalBaseParam.h"
#include "source/CaptureFrameRateMeter.h"
#include "source/CaptureSource.h"
#include "source/DeviceProperty.h"
#include "source/VideoCaptureSourcePlugin.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

#include <gst/video/video.h>

#include <atomic>
#include <memory>
#include <mutex>

class DeviceModelProperties;
struct DeviceProcAmp;
class KivGstDeviceController;
class KivGstDeviceStates;
class StickerEffectParam;
namespace ZuririVEV::VideoProcessing {
class IntelVaDedIraSdk;
class RemoveBackground;
} // namespace ZuririVEV::VideoProcessing

// A camera or capture card: capture element → source caps filter, then (through the source tee
// for compressed pass-through) the decode stage. Measures the capture frame rate, rescales I420
// frames of the models that deliver full range, notices the end of the device's stream and
// saves snapshots of decoded frames.
class VideoCaptureSource : public QObject, public CaptureSource {
    Q_OBJECT
public:
    VideoCaptureSource(int id, bool isMultipleOutput, bool isDecodeSource,
                       bool enableTransformation);
    ~VideoCaptureSource() override;

    void setDevicePath(QString path) override;
    virtual bool enableDeviceExclusivity(bool enable);
    virtual void setProperty(QSize size, VIDEO_FORMAT format, KivGstFrameRate rate);
    bool removeGraph(GstElement* pipeline) override;
    bool enableFreeze(bool enable) override;
    bool syncSourceWithGraph() override;
    virtual bool takeSnapshot(IMAGE_FORMAT format, QString path);
    void setOverlayParam(const KivGstOverlayParam& param) override;

    void setDecoder(VIDEO_DECODER decoder) { mDecoder = decoder; }
    void setBuiltIn(bool builtIn) { mBuiltIn = builtIn; }
    bool isBuiltIn() const { return mBuiltIn; }
    bool setReferenceClock(GstElement* element);
    VIDEO_FORMAT getVideoMediaFormat() const { return mCaptureFormat; }
    double getSourceFps();
    void resetFpsCounters();
    // New caps the caller owns; null for a format without source caps.
    GstCaps* getSourceCaps();
    void onUpdateFpsInfo();
    bool onRetimestamp(quint64& time);

    // ---- Face landmarks, beauty face, face and avatar effects, body detection
    // Set once by the graph: whether it can carry a beauty-face element at all.
    void enableBeautyFaceFeature(bool enable) { mBeautyFaceFeature = enable; }
    bool isEnableBeautyFaceFeature() const { return mBeautyFaceFeature; }
    bool isEnableFaceEffectFeature() const { return mBeautyFaceFeature; }
    // Keeps a copy of param (none when null); the element is set by setBeautyFaceParam.
    void enableBeautyFace(bool enable, KivGstBeautyFaceParam* param = nullptr);
    bool isEnableBeautyFace() const { return mBeautyFaceOn; }
    bool setBeautyFaceParam(KivGstBeautyFaceParam* param);
    void updateBeautyFaceParam();
    // Whether the branch needs a beauty-face element for the effects that are on.
    bool needBeautyface() const;
    bool enableNvidiaArFunction(bool enable);
    bool getNvidiaArFunctionStatus(bool& enabled);
    bool isSupportNvidiaArFunction();

    void enableFaceDetetection(bool enable);
    bool isEnableFaceDetection() const { return mFaceDetectionOn; }
    // Applies the landmark detection switch from the face-effect and face-detection flags.
    void updateFaceLandmarkDetection();
    // Whether a landmark element exists to report faces.
    bool connectFaceDetectionSignal(bool connect);
    void setFaceDetectionPerformance(int performance);
    int getFaceDetectionPerformance() const { return mFaceDetectionPerformance; }
    void setFaceDetectionInterval(int intervalMs);
    int getFaceDetectionInterval() const { return mFaceDetectionInterval; }
    // The model folder of the landmark and body detectors.
    void setResourceFolder(const QString& folder);
    QString getResourceFolder() const { return mResourceFolder; }
    void setFaceDetectionFlipMode(const KivGstOverlayParam& param);
    // The orientation code of the detectors for a source's rotation and flip.
    static int getFlipModeValue(const KivGstOverlayParam& param);

    void enableFaceEffect(bool enable);
    bool isEnableFaceEffect() const { return mFaceEffectOn; }
    int createFaceEffect(const QString& file);
    bool addFaceEffect(int id);
    bool removeFaceEffect(int id);
    bool deleteFaceEffect(int id);
    bool setFaceEffectParam(bool apply, StickerEffectParam* effect);
    void applyEffectCfgFile(int type, int id, const QString& file);
    void cancelEffectCfgFile(int type, int id);
    // Puts the enabled effects on a new beauty-face element, or takes them off.
    void updateFaceEffectParam();
    bool enableAvatarEffect(bool enable);
    bool isEnableAvatarEffect() const { return mAvatarEffectOn; }
    int createAvatarEffect(const KivGstAvatarParam& param);
    bool deleteAvatarEffect(int id);
    bool updateAvatarEffectParam(int id, KivGstAvatarParam& param);
    bool setAvatarEffect(int id);
    bool getAvatarEffectParam(int id, KivGstAvatarParam& param);
    bool clearAvatarEffect();
    bool getAvatarEffectStatus(bool& enabled, int& id);

    bool enableBodyDetect(bool enable, int intervalMs);
    bool getBodyDetectStatus(bool& enabled, int& intervalMs);
    // One detection on a frame of the source's size, reported by takeBodyDetection.
    bool startBodyDetection(unsigned char* data, int width, int height);
    // The box of one detected body, as the detector's corners in pixels.
    static QRect bodyRect(const float box[4]);

    // Whether the device's current input is HDR; only P010 captures of RT62, RT61 and LB27 ask.
    virtual bool isHdrSource();

    // ---- The device behind the source, through the model's controller (created with the graph
    // part, opened on first use over the capture element's USB handle or the device path)
    bool getDeviceProperty(DEVICE_PROPERTY property, QString& value);
    bool getDeviceProperty(DEVICE_PROPERTY property, int& value);
    bool getDeviceProperty(DEVICE_PROPERTY property, bool& value);
    bool setDeviceProperty(DEVICE_PROPERTY property, int value);
    bool setDeviceProperty(DEVICE_PROPERTY property, bool value);
    bool getVideoProcAmpProperty(DEVICE_PROPERTY property, int& value);
    bool setVideoProcAmpProperty(DEVICE_PROPERTY property, int value);
    bool getDeviceSetting(DEVICE_PROPERTY property, int& minimum, int& maximum, int& defaultValue, int& step);
    bool getRD4XDeviceSetting(DEVICE_PROPERTY property, int& minimum, int& maximum, int& defaultValue, int& step);
    bool getWC07DeviceSetting(DEVICE_PROPERTY property, int& minimum, int& maximum, int& defaultValue, int& step);
    // The caller's record must be the state class of the source's model.
    bool getDeviceStates(KivGstDeviceStates* states);
    bool openDevice(void* controller);
    void createDeviceController();

    // Rescaling to limited range is offered for the models that deliver full-range I420.
    bool doYuvFullToLimited(bool enable);
    bool isYuvFullToLimitedEnabled() const { return mYuvFullToLimited; }

    ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN getSuitableSourcePlugin() const;
    // A new capture element (in no bin), configured for the device; null when it cannot be made.
    virtual GstElement* createCaptureElement();

    // The capture-format value avfvideosrc is given for a requested format.
    static int avfCaptureFormat(VIDEO_FORMAT requested);
    // What avfvideosrc delivers for a requested format.
    static VIDEO_FORMAT avfOutputFormat(VIDEO_FORMAT requested, bool bgraForVulkan);

    // ---- Background removal and auto framing: stored parameters, and the processing objects
    // that build their elements (one VaDedIra object may serve both effects)
    void enableRemoveBackground(const ZuririVEV::KivGstBgRemovalBaseParam* param);
    void updateRemoveBgParam();
    void disableRemoveBackground();
    void removeRemoveBgParam();
    const ZuririVEV::KivGstBgRemovalBaseParam* getRemoveBgParam() const { return mRemoveBgParam.get(); }
    bool isEnableRemoveBackground() const { return mRemoveBgOn; }
    int getRemoveBackgroundType() const;
    bool createRemoveBg(VIDEO_OUTPUT output);
    // Borrowed; null without removal object.
    GstElement* getRemoveBgElement() const;
    void destroyRemoveBg();
    void setRtxBackgroundRemovalModelFolder(const QString& folder);
    void updateRtxBackgroundRemovalModelFolder();
    void setVaDedIraCacheFolder(const QString& folder);
    QString getVaDedIraCacheFolder() const { return mVaDedIraCacheFolder; }
    void updateVaDedIraCacheFolder();
    void setVaDedIraGpuType(ZuririVEV::VADEDIRA_GPU_TYPE type);
    ZuririVEV::VADEDIRA_GPU_TYPE getVaDedIraGpuType() const { return mVaDedIraGpuType; }
    void updateVaDedIraGpuType();
    void enableAutoFraming(const ZuririVEV::KivGstAutoFramingBaseParam* param);
    void updateAutoFramingParam();
    void disableAutoFraming();
    void removeAutoFramingParam();
    const ZuririVEV::KivGstAutoFramingBaseParam* getAutoFramingParam() const { return mAutoFramingParam.get(); }
    bool isEnableAutoFraming() const { return mAutoFramingOn; }
    int getAutoFramingType() const;
    bool createAutoFraming(VIDEO_OUTPUT output);
    // Borrowed; null without framing object.
    GstElement* getAutoFramingElement() const;
    void destroyAutoFraming();

    // ---- Placement of the picture inside its own frame, over a background
    bool isTransformationEnabled() const { return mEnableTransformation; }
    GstElement* createTransformation(VIDEO_OUTPUT output);
    GstElement* getTransformation() const { return mTransformationBin; }
    bool setTransformationParam(const ZuririVEV::KivGstTransformationParam& param);
    bool getTransformationParam(ZuririVEV::KivGstTransformationParam& param);
    void updateTransformation();
    bool setBackground(const ZuririVEV::KivGstBackground& background);
    bool getBackground(ZuririVEV::KivGstBackground& background);
    void updateBackground();

Q_SIGNALS:
    void takeSnapshotStatus(SNAPSHOT_STATUS status, int id);
    void takeBodyDetection(int id, QList<QRect> bodyList);
    void takeFaceLandMarkDetection(int id, QList<KivGstFaceLandmark> faces);
    void deviceStopped(int id);

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;
    virtual bool connectSourceCapsFilter();
    virtual bool connectH264Decode(GstElement* input);
    virtual bool onCreateSourceGraph();
    bool connectJpegDecode(GstElement* input);
    virtual void updateSourcePluginOutputFormat();
    // Refreshes the device path from the device monitor and reads the device index from it.
    bool readDeviceIndex(int& index);
    // Installs the probes on the decode output: I420 range, end of stream.
    void watchDecodeOutput();
    void removeDecodeOutputProbes();

    KivGstFrameRate mCaptureFrameRate;
    QString mCapsName;
    QString mFormatString;
    VIDEO_FORMAT mCaptureFormat = VIDEO_FORMAT_YUY2;
    VIDEO_DECODER mDecoder = VIDEO_DECODER_SOFTWARE;
    bool mExclusivity = false;
    bool mEnableTransformation;
    ZuririVEV::KivGstTransformationParam mTransformationParam;
    ZuririVEV::KivGstBackground mTransformationBackground;
    GstElement* mTransformationBin = nullptr;
    GstElement* mTransformationElement = nullptr;
    VIDEO_OUTPUT mTransformationOutput = VIDEO_OUTPUT_OPENGL;
    int mDeviceIndex = 0;
    int mVendorId = 0;
    int mProductId = 0;
    unsigned int mLocationId = 0;
    ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN mPluginKind =
        ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC;
    VIDEO_FORMAT mRequestedCaptureFormat = VIDEO_FORMAT_UNKNOWN;
    bool mBuiltIn = false;
    GstElement* mReferenceElement = nullptr;
    CaptureFrameRateMeter mFrameRateMeter;
    KivGst::Handle<GstPad> mCapturePad;
    gulong mFpsProbeId = 0;

    KivGst::Handle<GstPad> mDecodeOutputPad;
    gulong mI420ProbeId = 0;
    gulong mEosProbeId = 0;
    std::atomic<bool> mYuvFullToLimited{false};
    GstElement* mDeinterlaceBin = nullptr;

private:
    // The layout of the decoded frames, taken once from the first buffer's video meta.
    struct FrameLayout {
        GstVideoFormat format = GST_VIDEO_FORMAT_UNKNOWN;
        unsigned int width = 0;
        unsigned int height = 0;
        unsigned int planes = 0;
        gsize offset[GST_VIDEO_MAX_PLANES] = {};
        gint stride[GST_VIDEO_MAX_PLANES] = {};
    };

    // One snapshot request, from takeSnapshot to its status signal.
    struct Snapshot {
        std::mutex mutex;
        IMAGE_FORMAT format = IMAGE_FORMAT_JPEG;
        QString path;
        GstSample* sample = nullptr;
        std::atomic<gulong> probeId{0};
        guint idleId = 0;
    };

    void recordSourcePlugin();
    void configureCaptureElement(GstElement* element);
    void dropFirstFrames(GstElement* element);
    bool runsWorkaround(bool rt61);
    void doRt61Nv12At1080Workaround();
    void doArmH264Workaround();
    void connectDeinterlace();
    void removeSnapshotProbe();

    static GstPadProbeReturn onCaptureFrame(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static GstPadProbeReturn onI420Frame(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static GstPadProbeReturn onDecodeOutputEvent(GstPad* pad, GstPadProbeInfo* info,
                                                 gpointer data);
    static GstPadProbeReturn onSnapshotFrame(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    static gboolean onSaveSnapshot(gpointer data);

    std::unique_ptr<FrameLayout> mFrameLayout;
    std::unique_ptr<Snapshot> mSnapshot;

    // ---- Face landmarks, beauty face, face and avatar effects, body detection
    static void faceDetection(GstElement* element, int count, gpointer faces, gpointer source);
    void applyLandmarkDetection(bool detect);
    void relayLandmarks(int count, const gint32* faces);
    StickerEffectParam* findFaceEffect(int id) const;
    int nextFaceEffectId() const;
    void setAvatarBackground(const KivGstAvatarParam& param);
    void releaseFaceEffects();
    void disableBodyDetect();
    // Leaves the branch: no landmark handler, no body detection on its tap.
    void releaseDetection();
    void removeBodyDetectProbe();
    static GstPadProbeReturn videoFrameCbForBodyDetect(GstPad* pad, GstPadProbeInfo* info,
                                                       gpointer source);
    static int onBodyDetectionThread(void* source);
    void detectPendingSample();
    GstSample* downloadVulkanSampleForBodyDetect(GstSample* sample);
    GstSample* pullConvertedFrame(GstElement* pipeline, GstElement* appsrc, GstElement* appsink,
                                  GstBuffer* buffer);

    bool mBeautyFaceFeature = false;
    bool mBeautyFaceOn = false;
    std::unique_ptr<KivGstBeautyFaceParam> mBeautyFaceParam;
    std::atomic<bool> mFaceEffectOn{false};
    std::atomic<bool> mFaceDetectionOn{false};
    bool mAvatarEffectOn = false;
    int mFaceDetectionPerformance = 25;
    int mFaceDetectionInterval = 0;
    QString mResourceFolder;
    gulong mFaceLandmarkHandlerId = 0;
    std::mutex mLandmarkLock;
    QList<StickerEffectParam*> mFaceEffects;
    QMap<int, KivGstAvatarParam*> mAvatarParams;
    int mActiveAvatarId = -1;

    std::atomic<bool> mBodyDetectOn{false};
    int mBodyDetectInterval = 0;
    std::mutex mBodyFrameLock;
    qint64 mBodyCaptureTime = 0;
    KivGst::Handle<GstSample> mBodySample;
    KivGst::Handle<GstPad> mBodyDetectPad;
    gulong mBodyDetectProbeId = 0;
    std::unique_ptr<KivThread> mBodyDetectThread;
    QString mBodyDetectPipelineName;

    // The device facade.
    template <class T>
    bool readDeviceProperty(DEVICE_PROPERTY property, T& value, bool intForm);
    bool readModelProperty(const DeviceModelProperties& model, int property, QVariant& value);
    bool writeDeviceProperty(DEVICE_PROPERTY property, int value, bool boolForm);
    bool readModelStates(KivGstDeviceStates* states);
    // Lets go of a borrowed libuvc handle once the capture element no longer lends it.
    void dropStaleHandle();
    // The libuvc handle the capture element lends now; null when it lends none.
    void* lentDeviceHandle() const;
    void releaseDeviceController();
    // Opens the controller, logging "failed to open device" when it cannot.
    bool openController();
    // The picture control of a value on the opened controller; null, logged, when either fails.
    const DeviceProcAmp* openedProcAmp(DEVICE_PROPERTY property);
    std::unique_ptr<KivGstDeviceController> mDeviceController;
    void* mAdoptedHandle = nullptr;

    // Background removal and auto framing.
    void passVaDedIraSettings(ZuririVEV::VideoProcessing::RemoveBackground* target);
    // The object that takes the VaDedIra settings: the removal object, else the framing object.
    ZuririVEV::VideoProcessing::RemoveBackground* vaDedIraSettingsTarget() const;
    void removeEffectElements(GstElement* pipeline);
    std::unique_ptr<ZuririVEV::KivGstBgRemovalBaseParam> mRemoveBgParam;
    bool mRemoveBgOn = false;
    std::shared_ptr<ZuririVEV::VideoProcessing::RemoveBackground> mRemoveBg;
    std::unique_ptr<ZuririVEV::KivGstAutoFramingBaseParam> mAutoFramingParam;
    bool mAutoFramingOn = false;
    std::shared_ptr<ZuririVEV::VideoProcessing::IntelVaDedIraSdk> mAutoFraming;
    QString mRtxModelFolder;
    QString mVaDedIraCacheFolder;
    ZuririVEV::VADEDIRA_GPU_TYPE mVaDedIraGpuType = ZuririVEV::VADEDIRA_GPU_TYPE_INTEGRATED;
};
