#pragma once

#include "core/helpers/ElementDescriptor.h"
#include "core/types/KivGstFaceLandmark.h"
#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstScreen.h"
#include "core/types/KivGstServerSourceType.h"
#include "core/types/KivGstTypes.h"
#include "core/types/KivGstWindow.h"
#include "graph/KivGstGraph.h"
#include "graph/parts/KivGstGraphAudioMixer.h"
#include "graph/parts/KivGstGraphBus.h"
#include "graph/parts/KivGstGraphEffects.h"
#include "graph/parts/KivGstGraphFrontChecks.h"
#include "graph/parts/KivGstGraphElementChanges.h"
#include "graph/parts/KivGstGraphFaceEffects.h"
#include "graph/parts/outputs/KivGstGraphOutputHost.h"
#include "graph/parts/outputs/KivGstGraphOutputs.h"
#include "graph/parts/KivGstGraphOverlays.h"
#include "graph/parts/outputs/KivGstGraphPreview.h"
#include "graph/parts/outputs/KivGstGraphSnapshots.h"
#include "graph/parts/sources/KivGstGraphSourceCreation.h"
#include "graph/parts/sources/KivGstGraphSources.h"
#include "graph/parts/KivGstGraphSyncCalls.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "core/param/KivGstAvatarParam.h"
#include "core/param/KivGstAvatarTypes.h"
#include "core/param/KivGstBackground.h"
#include "core/param/KivGstMarqueeParam.h"
#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstTextParam.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "effects/KivGstEffectTypes.h"
#include "effects/KivGstQuad.h"

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QRect>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QSet>
#include <QSize>
#include <QUrl>
#include <QWaitCondition>

#include <gst/gst.h>

#include <atomic>
#include <functional>
#include <memory>

class KivGstDeviceMonitor;
class StickerEffectParam;
class KivGstQWidgetRenderer;
class QWidget;
class KivGstRenderer;
class KivGstSourceInfo;
class KivGstMediaInfo;
class AudioCaptureSource;
class AudioControl;
class FilmSource;
class KivGstBeautyFaceParam;
class KivGstEncoder;
class KivGstRtpStreamParam;
class KivGstRtspServer;
class KivGstRtspStreamParam;
class KivGstEncodingProfile;
class KivGstRecordParam;
class KivGstRecordSink;
class KivGstSink;
class KivGstStreamParam;
class KivGstWebrtcParam;
class KivGstWebrtc;
class KivThread;
class Source;
class VideoAudioCaptureSource;
class VideoCaptureSource;
namespace ZuririVEV {
struct KivGstAudioOutputParam;
namespace Source2 {
class MediaSource;
}
class DrawQuad;
class KivGstArAvatarParam;
class KivGstAutoFramingBaseParam;
class KivGstBgRemovalBaseParam;
class KivGstKeystoneCorrectionBaseParam;
struct KivGstQuad;
} // namespace ZuririVEV
struct KivGstGraphGuard;

// The common body of every capture graph: one pipeline with its sources, audio mixer, video and
// audio tees, preview branch, encoders and sinks. The graph variants supply how sources are joined
// into one video and one audio stream and how a source enters or leaves a running pipeline.
//
// Lock order, outermost first: the graph-change lock (mGraphChangeLock, private: variants take it
// through whileGraphChanges, the outputs part shares it), the source table's lock
// (taken by the front, or by a variant through mSources.whileHeld), the removal turn
// (the sources part's own, handed to its removal worker), then the element-change turn (taken from
// mElementChanges and handed by move to the change, or to its completion's data). The audio
// mixer's monitor-rebuild lock is never taken inside the source table's lock: a rebuild looks its
// source up under it, and only then takes the element-change turn. The bus part's callback lock
// and its start wait's lock, and the face-effects part's face-landmark lock, are private to their
// parts and taken alone; the parts' own list locks are innermost and are never held across a call
// out of their part.
class KivGstBaseGraph : public KivGstGraph, private KivGstGraphOutputHost {
    Q_OBJECT

public:
    // A completion of a live element change: whether the change was made, and the caller's data.
    using ElementChangeCallback = void (*)(bool, void*);

    ~KivGstBaseGraph() override;

    // ---- Lifecycle
    virtual bool runGraph(KivGstRenderer* renderer);
    virtual bool runGraph();
    bool isGraphRunning();
    void startPreview();
    void stopPreview();
    bool setPreviewResolution(QSize size);
    bool setPreviewLatency(qint64 ms);
    virtual void stopGraph();

    // ---- Live element changes in a playing pipeline
    // The change holds the turn until it has completed.
    void insertElement(KivElementChangeTurn turn, GstElement* upstream, GstElement* element,
                       GstElement* bin);
    void replaceElement(KivElementChangeTurn turn, GstElement* element, GstElement* replacement,
                        GstElement* bin);
    // The callback's data holds the turn, if the completion has more to do with it.
    void insertElement(GstElement* upstream, GstElement* element, GstElement* bin,
                       ElementChangeCallback callback, void* data);
    void replaceElement(GstElement* element, GstElement* replacement, GstElement* bin,
                        ElementChangeCallback callback, void* data);
    void insertElementDirectly(GstElement* upstream, GstElement* element, GstElement* bin,
                               ElementChangeCallback callback, void* data);
    void removeElementDirectly(GstElement* element, GstElement* bin,
                               ElementChangeCallback callback, void* data);
    static GstElement* getNextElementBySrcPad(GstPad* pad);
    // How long a change waits for its branch before it gives up; tests shorten it.
    void setElementChangeTimeout(int ms) { mElementChanges.setTimeout(ms); }

    // ---- Attaching created sources to the pipeline
    bool addSourceToGraphAsync(int id);
    bool addSourceToGraphSync(int id);
    bool removeSourceFromGraphAsync(int id);
    bool removeSourceFromGraphSync(int id);
    bool reconnectServerSourceFromGraph(int id);
    Source* getSourceFromGraph(int id);

    // ---- Source lookups; with take the source leaves its list and the caller owns it
    Source* findVideoSource(int id, bool take);
    Source* findAudioSource(int id, bool take);
    Source* findImageSource(int id, bool take);
    Source* findTextSource(int id, bool take);
    Source* findTextSource2(int id, bool take);
    Source* findFilmSource(int id, bool take);
    Source* findNetworkSource(int id, bool take);
    Source* findServerSource(int id, bool take);
    Source* findWebrtcSource(int id, bool take);
    Source* findWindowSource(int id, bool take);
    Source* findScreenSource(int id, bool take);
    Source* findQWidgetSource(int id, bool take);
    Source* findVideoTestSource(int id, bool take);
    Source* findAvatarSource(int id, bool take);
    // The first source with this id among the kinds of the mask (type bits, -1 for all).
    Source* findSource(int id, int mask, bool take);
    // Any kind the canvas shows, that is every kind but audio capture.
    Source* findVisualSource(int id, bool take);

    // ---- Output lookups and checks; the lists are read under the graph-change lock
    KivGstSink* findSink(int id, bool take);
    KivGstEncoder* findEncoder(int id, bool take);
    KivGstSink* findSinkByBackupSinkId(int backupSinkId);
    int getStreamingStatus(const int& sinkId);
    int getWebrtcStatus(const int& sinkId);
    double getStreamingUploadBitrate(const int& sinkId);
    // Video frames an output lost because its encoder could not keep up with the live canvas.
    quint64 getDroppedVideoFrames(int sinkId);
    bool checkStreamParam(KivGstStreamParam& param, int encoderId);
    bool checkRtspStreamParam(KivGstRtspStreamParam& param, KivGstRtspServer* server, int encoderId);

    // ---- Encoders shared by the outputs
    int addEncoder(const KivGstEncodingProfile& profile);
    bool deleteEncoder(int id);
    MEDIA_CODEC getEncoderCodec(KIV_MEDIA_TYPE type, int encoderId);
    int getVideoAudioCaptureSourceSize();

    // ---- Record and stream outputs; each returns the new sink id at once and reports by
    // addSinkStatus, and ends through deleteSink and deleteSinkStatus
    int addRecord(KivGstRecordParam& param, int encoderId);
    bool checkRecordParam(KivGstRecordParam& param, int encoderId);
    bool pauseRecord(int sinkId);
    bool resumeRecord(int sinkId);
    bool isPauseRecord(int sinkId);
    int addStream(KivGstStreamParam& param, int encoderId);
    int addStream(KivGstStreamParam& param, KivGstRecordParam& backup, int encoderId);
    int addRtspServer(int port);
    bool deleteRtspServer(int id);
    KivGstRtspServer* findRtspServer(int id, bool take);
    int addRtspStream(KivGstRtspStreamParam& param, int encoderId, int serverId);
    int addRtspStream(KivGstRtspStreamParam& param, KivGstRecordParam& backup, int encoderId,
                      int serverId);
    int addWebrtc(KivGstWebrtcParam& param);
    virtual bool deleteSink(int id);
    int addPrevew(KivGstRenderer* renderer);
    // Feeds one virtual video device of the camera engine; -1 when the device is unknown or fed.
    int addVirtualVideoSink(const QString& deviceId);
    bool deleteSource(int id);

    // ---- Audio levels and audio settings of a source, by source id and track index
    bool enableCalculatingAudioLevels(const int& sourceId, int index, const bool& enable);
    bool isCalculatingAudioLevels(int sourceId, int index, bool& enabled);
    bool setAudioLevelsUpdatingInterval(int sourceId, int index, int intervalMs);
    bool getAudioLevelsUpdatingInterval(int sourceId, int index, int& intervalMs);
    bool getAudioLevels(int sourceId, int index, QList<double>& levels);
    bool setVolume(int sourceId, int index, double volume);
    bool getVolume(int sourceId, int index, double& volume);
    bool setMute(int sourceId, int index, bool mute);
    bool getMute(int sourceId, int index, bool& mute);
    bool setAudioDelay(int sourceId, int index, int delayMs);
    bool getAudioDelay(int sourceId, int index, int& delayMs);
    bool setPitch(int sourceId, float pitch);
    bool getPitch(int sourceId, float& pitch);
    bool setEcho(int sourceId, unsigned int delayMs, float intensity, float feedback);
    bool getEcho(int sourceId, unsigned int& delayMs, float& intensity, float& feedback);
    bool getAudioEffectState(int sourceId, bool& enabled);
    bool addAudioMonitor(int sourceId, int index);

    // ---- Freezing a capture image
    bool freeze(int sourceId, bool on);
    bool getFreezeStatus(int sourceId, bool& on);
    int getLastError();

    // ---- Keystone correction of a source
    bool enableKeystoneCorrection(int sourceId,
                                  const ZuririVEV::KivGstKeystoneCorrectionBaseParam* param);
    bool disableKeystoneCorrection(int sourceId);
    // A new copy of the source's parameter goes to param; the caller owns it.
    bool getKeystoneCorrectionParam(int sourceId,
                                    ZuririVEV::KivGstKeystoneCorrectionBaseParam** param);
    bool getKeystoneCorrectionStatus(int sourceId, bool& enabled,
                                     ZuririVEV::KEYSTONE_CORRECTION_TYPE& type);
    bool createKeystoneDetector(int sourceId, const QString& path);
    bool destroyKeystoneDetector(int sourceId);
    bool detectKeystoneCorrectionPoints(int sourceId, ZuririVEV::KivGstQuad& quad);

    // ---- Background removal, auto framing, the audio effect and the canvas's animation effects
    virtual bool setRtxBackgroundRemovalModelFolder(int sourceId, const QString& path);
    virtual bool setVaDedIraGpuType(int sourceId, ZuririVEV::VADEDIRA_GPU_TYPE type);
    virtual bool getVaDedIraGpuType(int sourceId, ZuririVEV::VADEDIRA_GPU_TYPE& type);
    virtual bool enableAutoFraming(int sourceId, const ZuririVEV::KivGstAutoFramingBaseParam* param);
    virtual bool disableAutoFraming(int sourceId);
    virtual bool enableRemoveBackground(int sourceId,
                                        const ZuririVEV::KivGstBgRemovalBaseParam* param);
    virtual bool disableRemoveBackground(int sourceId);
    virtual bool enableAudioEffect(int sourceId, bool on);
    virtual void enableAnimationEffect(bool on);
    // The new effect's id, or -1.
    virtual int addAnimationEffect(const QString& path);
    virtual bool removeAnimationEffect(const int& effectId);
    bool isSupportNvidiaRtxBackgroundRemovalFunction(const QString& path);
    QList<ZuririVEV::VADEDIRA_GPU_TYPE> getVaDedIraSupportedGpuType();
    QList<ZuririVEV::VADEDIRA_GPU_TYPE> getSupportedVaDedIraGpuType();
    bool getAutoFramingStatus(int sourceId, bool& enabled, ZuririVEV::AUTO_FRAMING_TYPE& type);
    // A new copy of the stored parameter goes to param; the caller owns it.
    bool getAutoFramingSettings(int sourceId, ZuririVEV::KivGstAutoFramingBaseParam** param);
    bool getBackgroundRemovalStatus(int sourceId, bool& enabled, ZuririVEV::BG_REMOVAL_TYPE& type);
    bool getBackgroundRemovalSettings(int sourceId, ZuririVEV::KivGstBgRemovalBaseParam** param);
    // Hands every stored animation effect to the animation element again.
    void updateEffectCfgFiles();
    bool applyEffectCfgFile(const int& effectId, const QString& path);

    // ---- Video-capture source queries
    bool enableYuvFullToLimited(int sourceId, bool enable);
    bool isYuvFullToLimitedEnabled(int sourceId, bool& enabled);
    double getSourceFps(int sourceId);
    bool getSourceInfo(int sourceId, KivGstSourceInfo& info);

    // ---- Checks before a capture source is made
    bool checkAudioCaptureDeviceParam(const QString& path, int sampleRate, AUDIO_FORMAT format,
                                      int channels);
    bool checkVideoCaptureDeviceParam(const QString& path, const QSize& size, VIDEO_FORMAT format,
                                      const KivGstFrameRate& frameRate);

    // ---- Avatar camera: the base graph has no avatar support
    int setAvatarCamera(const int& id, const QString& path, const QSize& size,
                        const VIDEO_FORMAT& format, const KivGstFrameRate& frameRate);
    int getAvatarCamera(const int& id, QString& path, QSize& size, VIDEO_FORMAT& format,
                        KivGstFrameRate& frameRate);
    int enableAvatarCameraVirtualDevice(const int& id, const QString& deviceId);
    int disableAvatarCameraVirtualDevice(const int& id);

    // ---- Audio mixer and audio monitoring
    void setAudioMixerOutputProperty(int sampleRate, int channels);
    bool removeAudioMonitor(int sourceId, int index);
    bool getAudioMonitorState(int sourceId, int index, bool& monitoring);
    // The audio-carrying source with this id, or null.
    Source* getAudioSource(const int& id);
    // How the source with this id numbers its sound's tracks.
    KivGstFrontChecks::Tracks tracksOf(int sourceId);

    GstElement* getPipeline() const { return mPipeline; }

    // ---- Face and body detection, beauty face, face and avatar effects of capture sources
    virtual bool enableFaceDetection(int sourceId, bool enable);
    bool getFaceDetectionStatus(int sourceId, bool& enabled);
    bool setFaceDetectionPerformance(int sourceId, int performance);
    bool getFaceDetectionPerformance(int sourceId, int& performance);
    bool setFaceDetectionInterval(int sourceId, int intervalMs);
    bool getFaceDetectionInterval(int sourceId, int& intervalMs);
    bool enableBodyDetection(int sourceId, bool enable, int intervalMs);
    bool getBodyDetectionStatus(int sourceId, bool& enabled, int& intervalMs);
    bool isSupportNvidiaArFunction(int sourceId);
    bool enableNvidiaArFunction(int sourceId, bool enable);
    bool getNvidiaArFunctionStatus(int sourceId, bool& enabled);
    virtual void setResourceFolder(int sourceId, const QString& folder);
    virtual bool enableBeautyFace(int sourceId, bool enable, KivGstBeautyFaceParam* param);
    virtual bool enableFaceEffect(int sourceId, bool enable);
    virtual int createFaceEffect(int sourceId, const QString& file);
    virtual bool addFaceEffect(int sourceId, int effectId);
    virtual bool removeFaceEffect(int sourceId, int effectId);
    virtual bool deleteFaceEffect(int sourceId, int effectId);
    virtual bool enableAvatarEffect(int sourceId, bool enable);
    int createAvatarEffect(int sourceId, const KivGstAvatarParam& param);
    bool deleteAvatarEffect(int sourceId, int effectId);
    bool updateAvatarEffectParam(int sourceId, int effectId, KivGstAvatarParam& param);
    virtual bool setAvatarEffect(int sourceId, int effectId);
    bool getAvatarEffectParam(int sourceId, int effectId, KivGstAvatarParam& param);
    virtual bool clearAvatarEffect(int sourceId);
    virtual bool getAvatarEffectStatus(int sourceId, bool& enabled, int& effectId);
    // A new keystone warp for a perspective correction, in the graph's video output; null for
    // any other correction or when the element cannot be made.
    GstElement* createKeystoneCorrectionElement(ZuririVEV::KivGstKeystoneCorrectionBaseParam* param);
    bool getFaceEffectStatus(int sourceId, bool& enabled);

    // ---- Output settings, control ranges and transformation rules
    void setVideoOutput(VIDEO_OUTPUT output);
    void setAudioInput(AUDIO_INPUT input);
    void setVideoMixerOutputProperty(ZuririVEV::Graph::KivGstVideoMixerParam param);
    // Lowest and highest accepted face-detection performance, its default and its step.
    bool getFaceDetectionPerformanceSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    static bool isPassThroughSupported(VIDEO_FORMAT format);
    // The "method" / "flip-method" value of a source's flip or mixer pad.
    static unsigned int getTransformationValue(const KivGstOverlayParam::SOURCE_ROTATE& rotate,
                                               const KivGstOverlayParam::SOURCE_FLIP& flip);

    // ---- Snapshot, frame rate and canvas controls
    bool takeSnapshot(int sourceId, IMAGE_FORMAT format, QString path);
    // A canvas snapshot whose frame never comes is given up after this long; tests shorten it.
    void setSnapshotTimeout(int ms) { mSnapshots.setTimeout(ms); }
    double getDisplayFps();
    void drawQuad(const ZuririVEV::KivGstQuad& quad, const QColor& colour);
    void stopDrawQuad();
    void drawImage(const QString& path, const QRect& rect, double alpha);
    void updateImageOverlayParam(const QRect& rect, double alpha);
    void stopDrawImage();
    void getImageOverlayParam(QRect& rect, double& alpha);
    virtual bool setOverlayInfo(int sourceId, const KivGstOverlayParam& param);
    virtual KivGstOverlayParam getOverlayInfo(int sourceId);
    bool updateVideoMixerBackground(const ZuririVEV::KivGstBackground& background);
    bool getVideoMixerBackground(ZuririVEV::KivGstBackground& background);
    bool updateVideoMixerLatency(unsigned int ms);
    bool getVideoMixerLatency(unsigned int& ms);
    bool showGrid(bool show);
    bool isShowGrid() const { return mOverlays.gridShown(); }

    // Completion of a source detachment: status, source id, the requester's data.
    using RemoveSourceCallback = void (*)(REMOVE_SOURCE_STATUS, int, void*);

    // ---- Creating sources; each returns the new id, or -1
    int createVideoCaptureDeviceAsync(QString path, QSize size, VIDEO_FORMAT format,
                                      KivGstFrameRate rate, VIDEO_DECODER decoder,
                                      QString outputDevice, bool monitor);
    int createVideoCaptureDeviceAsync(QString path, QSize size, VIDEO_FORMAT format,
                                      KivGstFrameRate rate, bool transformation, bool exclusivity,
                                      VIDEO_DECODER decoder, QString outputDevice, bool monitor);
    int createVideoCaptureDeviceSync(QString path, QSize size, VIDEO_FORMAT format,
                                     KivGstFrameRate rate, bool transformation, bool exclusivity,
                                     VIDEO_DECODER decoder, QString outputDevice, bool monitor);
    int createAudioCaptureDeviceAsync(QString path, QString outputDevice, bool monitor,
                                      int sampleRate, AUDIO_FORMAT format, int channels);
    int createAudioCaptureDeviceSync(QString path, QString outputDevice, bool monitor,
                                     int sampleRate, AUDIO_FORMAT format, int channels);
    int createDesktopAudioCaptureDeviceAsync(QString path, int sampleRate, AUDIO_FORMAT format,
                                             int channels);
    int createDesktopAudioCaptureDeviceSync(QString path, int sampleRate, AUDIO_FORMAT format,
                                            int channels);
    int createVideoTestSourceAsync(VIDEO_PATTERN pattern, const QSize& size,
                                   const KivGstFrameRate& rate);
    int createVideoTestSourceSync(VIDEO_PATTERN pattern, const QSize& size,
                                  const KivGstFrameRate& rate);
    // The video and audio of a remote WebRTC peer, found through the parameter's MQTT broker.
    int createWebrtcSourceAsync(KivGstWebrtcParam& param, QString outputDevice, bool monitor);
    int createWebrtcSourceSync(KivGstWebrtcParam& param, QString outputDevice, bool monitor);
    // A live widget of the application, grabbed every interval milliseconds.
    int createQWidgetSourceAsync(QWidget* widget, int interval);
    int createQWidgetSourceSync(QWidget* widget, int interval);
    // One monitor, captured every interval milliseconds; with waitForScreen the source insists
    // on that monitor and the graph passes on its error and recovery.
    int createScreenCaptureSourceAsync(KivGstScreen& screen, int interval, bool waitForScreen);
    int createScreenCaptureSourceSync(KivGstScreen& screen, int interval, bool waitForScreen);
    // One application window, captured every interval milliseconds.
    int createWindowCaptureSourceAsync(KivGstWindow& window, int interval);
    int createWindowCaptureSourceSync(KivGstWindow& window, int interval);
    bool getScreens(QList<KivGstScreen>& screens);
    bool getWindows(QList<KivGstWindow>& windows);
    int createAvatarSourceSync(const ZuririVEV::KivGstArAvatarParam& param, const QSize& size,
                               unsigned int interval);

    // ---- Avatar operations: this build has no avatar, each one returns false
    bool setAvatarPath(int id, const QString& path);
    bool getAvatarPath(int id, QString& path);
    bool updateAvatarParam(int id, const ZuririVEV::KivGstArAvatarParam& param);
    bool getAvatarParam(int id, ZuririVEV::KivGstArAvatarParam& param);
    bool setAvatarViewPoint(int id, Kiv3DPoint position, Kiv3DPoint rotation);
    bool getAvatarViewPoint(int id, Kiv3DPoint& position, Kiv3DPoint& rotation);
    bool startAvatarCalibration(int id);
    bool stopAvatarCalibration(int id);
    bool getAvatarCalibrationStatus(int id, bool& calibrating);
    bool setAvatarMotion(int id, const QString& path, bool repeat);
    bool getSupportedFacialExpressionList(int id, QList<QString>& list);
    bool setFacialExpression(int id, const QString& name, int level);
    bool getFacialExpressionLevel(int id, const QString& name, int& level);
    bool mouseDragAvatar(int id, DRAG_AVATAR_EFFECT effect, int x, int y, bool finished);
    bool zoomAvatar(int id, AVATAR_ZOOM_DIRECTION direction, float step);
    bool moveAvatarPosition(int id, Kiv3DPoint position);
    bool showAvatarCamera(int id, KivGstRenderer* renderer);
    bool hideAvatarCamera(int id);
    bool getAvatarCameraPreviewState(int id, bool& shown);
    bool enableVmcReceiver(int id, unsigned int index, const ZuririVEV::KivGstVmcReceiverParam& param);
    bool updateVmcReceiverParam(int id, unsigned int index, const ZuririVEV::KivGstVmcReceiverParam& param);
    bool getVmcReceiverParam(int id, unsigned int index, ZuririVEV::KivGstVmcReceiverParam& param);
    bool disableVmcReceiver(int id, unsigned int index);
    bool getVmcReceiverState(int id, unsigned int index, bool& enabled);
    bool startAvatarMotionRecord(int id, const ZuririVEV::KivGstAvatarMotionRecordParam& param);
    bool stopAvatarMotionRecord(int id);
    bool startAvatarMotionRecordFromFile(int id, const QString& path,
                                         const ZuririVEV::KivGstAvatarMotionRecordParam& param);
    // Static text drawn at the source's placement size.
    int createTextSourceAsync(KivGstTextParam& param);
    int createTextSourceSync(KivGstTextParam& param);
    // Text that scrolls across the source's placement, one step per preview frame.
    int createMarqueeSourceAsync(KivGstTextParam& textParam, KivGstMarqueeParam& marqueeParam);
    int createMarqueeSourceSync(KivGstTextParam& textParam, KivGstMarqueeParam& marqueeParam);
    // A still picture file; the asynchronous form reports its probing by createSourceStatus, the
    // synchronous one keeps only a picture that probed well.
    int createImageSourceAsync(QString path);
    int createImageSourceSync(QString path);
    // The end of probing of a synchronous creation: releases the waiting creator.
    static void finishParsingMediaType(SOURCE_STATUS status, Source* source, void* graph);

    // ---- Films and network streams
    // A media file, probed first; the asynchronous form reports the probing by
    // createSourceStatus, the synchronous one keeps only a film that probed well.
    int createFilmSourceAsync(QString path, FILM_PLAY_MODE mode, bool autoPlay,
                              QString outputDevice, bool monitor);
    int createFilmSourceSync(QString path, FILM_PLAY_MODE mode, bool autoPlay,
                             QString outputDevice, bool monitor);
    // A network stream, opened only when it joins the running graph.
    int createNetworkSourceAsync(const QUrl& mrl, QString outputDevice, bool monitor);
    int createNetworkSourceSync(const QUrl& mrl, QString outputDevice, bool monitor);
    // Files a film or network stream among the attached sources once its part is built.
    static void onAddUriSourceCb(ADD_SOURCE_STATUS status, Source* source, void* graph);
    bool setFilmPlayMode(int sourceId, FILM_PLAY_MODE mode);
    bool playFilm(int sourceId);
    bool pauseFilm(int sourceId);
    bool stopFilm(int sourceId, bool stopAtFirstFrame);
    bool getFilmDuration(int sourceId, qint64& ms);
    bool getFilmPosition(int sourceId, qint64& ms);
    bool setFilmPosition(int sourceId, qint64 ms);
    bool getFilmState(int sourceId, FILM_STATE& state);

    // ---- Server sources: an SRT listener whose caller's tracks join the graph one by one
    int createServerSourceAsync(SERVER_SOURCE_TYPE type, int port,
                                const ZuririVEV::KivGstAudioOutputParam& param, int latency,
                                bool autoPlay);
    int createServerSourceSync(SERVER_SOURCE_TYPE type, int port,
                               const ZuririVEV::KivGstAudioOutputParam& param, int latency,
                               bool autoPlay);
    bool addTrack(KIV_MEDIA_TYPE type, int sourceId, int index);
    bool removeTrack(KIV_MEDIA_TYPE type, int sourceId, int index);
    bool getTrackStatus(KIV_MEDIA_TYPE type, int sourceId, int index, bool& added);
    bool getSourceMediaInfo(int sourceId, KivGstMediaInfo& info);
    // A media source's track is ready: hands it to the graph variant's onAddTrack.
    static bool addTrackCb(KIV_MEDIA_TYPE type, GstElement* element,
                           ZuririVEV::Source2::MediaSource* source, int index, void* graph);

public Q_SLOTS:
    void onFilmStart(int id, ADD_FILM_SOURCE_STATUS status);
    void onStopFilmSource(int id, STOP_FILM_SOURCE_STATUS status);
    void onEncoderRemoved(int sinkId);
    void onAudioCaptureSourceReady(int id, bool ready);
    void onFinishParsingMediaType(Source* source, SOURCE_STATUS status);
    void onServerSourceCreate(int id, ADD_SOURCE_STATUS status);
    void onClientStatus(int id, SERVER_SOURCE_CLIENT_STATUS status);
    void onMediaSourceReady(int id, ADD_SOURCE_STATUS status);
    void onNetworkSourceReady(int id, ADD_SOURCE_STATUS status);
    void onSystemAudioChanged();
    void onConnectSourceToWebrtc(KivGstWebrtcParam& param);
    void onWebrtcStopped(int sinkId);
    void onReconnectAudioMonitorCompleted(int sourceId);
    void onDeleteVirtualVideoSinkStatus(DELETE_SINK_STATUS status, int sinkId);
    void onFaceLandmarkDetectionGet(int sourceId, QList<KivGstFaceLandmark> faces);
    void onBodyDetectionReceive(int sourceId, QList<QRect> bodies);

Q_SIGNALS:
    void addSinkStatus(ADD_SINK_STATUS status, int sinkId);
    void deleteSinkStatus(DELETE_SINK_STATUS status, int sinkId);
    void createSourceStatus(SOURCE_STATUS status, int sourceId);
    void removeSourceStatus(REMOVE_SOURCE_STATUS status, int sourceId);
    void addSourceStatus(ADD_SOURCE_STATUS status, int sourceId);
    void runGraphStatus(RUN_GRAPH_STATUS status);
    void pauseFilmSourceStatus(PAUSE_FILM_SOURCE_STATUS status, int sourceId);
    void stopFilmSourceStatus(STOP_FILM_SOURCE_STATUS status, int sourceId);
    void playFilmSourceStatus(PLAY_FILM_SOURCE_STATUS status, int sourceId);
    void filmEnd(int sourceId);
    void takeSnapshotStatus(SNAPSHOT_STATUS status, int sourceId);
    void mediaReady(int sourceId);
    void clientStatus(int sourceId, SERVER_SOURCE_CLIENT_STATUS status);
    void mediaSourceReady(int sourceId);
    void glWindowMouseMove(int x, int y);
    void sourceStopped(int sourceId);
    void sourceError(int sourceId);
    void sourceRecovery(int sourceId);
    void windowNameChanged(int sourceId, QString name);
    void faceDetected(int sourceId, QList<KivGstFaceLandmark> faces);
    void bodyDetected(int sourceId, QList<QRect> bodies);
    void compeleteAnimationEffect(int effectId);
    // Emitted by the graph variants that mix tracks, size windows or drive an avatar.
    void removeTrackStatus(REMOVE_SOURCE_STATUS status, KIV_MEDIA_TYPE type, int sourceId, int track);
    void sourceSizeChanged(int sourceId, QSize size);
    void avatarCameraStopped(int sourceId);
    void avatarCameraFaceLandmarkInfo(int sourceId, QList<QPoint> points);
    void avatarCameraBodyInfo(int sourceId, QList<QPoint> points);
    void avatarCameraHandInfo(int sourceId, QList<QPoint> points);
    void setAvatarPathStatus(int sourceId, bool success, QSize size, QByteArray thumbnail);
    void setAvatarMotionStatus(int sourceId, bool success);
    void avatarMotionRecordStatus(int sourceId, MOTION_RECORD_STATUS status);

protected:
    // Runs the work as one change of the graph's structure: changes of the canvas, its sources'
    // rebuilds and the outputs' teardown take turns.
    template <class Work>
    auto whileGraphChanges(Work&& work)
    {
        QMutexLocker locker(&mGraphChangeLock);
        return work();
    }

    KivGstBaseGraph(GRAPH_TYPE type, bool hasPreview);

    // ---- Owned parts, as the variants reach them
    KivGstGraphSources& sources() { return mSources; }
    KivGstGraphOutputs& outputs() { return mOutputs; }
    KivGstGraphElementChanges& elementChanges() { return mElementChanges; }
    KivGstGraphAudioMixer& audioMixer() { return mAudioMixer; }
    KivGstGraphEffects& effects() { return mEffects; }
    KivGstGraphFaceEffects& faces() { return mFaces; }
    KivGstGraphPreview& preview() { return mPreview; }
    KivGstGraphSnapshots& snapshots() { return mSnapshots; }
    KivGstGraphOverlays& overlays() { return mOverlays; }
    KivGstGraphSourceCreation& sourceCreation() { return mSourceCreation; }

    // ---- Supplied by the graph variants
    virtual bool getGraphVideoSourceInfo(KivGstSourceInfo** info) = 0;
    virtual bool getCaptureElement(GstElement* pipeline, GstElement** video, GstElement** audio) = 0;
    virtual void updateSourceInfo() {}
    virtual bool doPerfectTime() { return true; }
    virtual void onHandleBusMessage(GstMessage* message, void* graph);
    virtual void removeSourceData() {}
    virtual bool addDynamicSource(int id, bool async) = 0;
    // Takes an attached source out of the running pipeline; when it answers true, the callback
    // follows exactly once, whether the source had anything linked or not.
    virtual bool removeDynamicSource(int id, RemoveSourceCallback callback, void* data) = 0;
    virtual bool onAddSourceToGraph(bool async, int id);
    // Server sources keep account of their tracks on the mixers.
    virtual bool onAddTrack(KIV_MEDIA_TYPE type, GstElement* element,
                            ZuririVEV::Source2::MediaSource* source, int index);
    virtual bool removeTrack(KIV_MEDIA_TYPE type, ZuririVEV::Source2::MediaSource* source, int index);
    virtual void onDisconnectMixer(int id, KIV_MEDIA_TYPE type, GstPad* pad);
    virtual bool isMixerConnected(int id);
    virtual void connectFilmSignals(Source* film);
    virtual void reconnectAudioEffect(Source* source);

    // ---- Effect hooks of the graph variants; the base carries no effects
    virtual bool isBeautyFaceEnabled() { return false; }
    virtual bool needBeautyface(int sourceId);
    virtual void checkFilmSourceParam(bool& autoPlay);
    virtual void setFilmMediaFoundCallback(Source* film);
    virtual void setNetworkSourceMediaFoundCallback(Source* stream);
    virtual void reconnectBeautyface(Source* source);
    virtual void reconnectRemoveBackground(Source* source);
    virtual void reconnectAutoFraming(Source* source);
    virtual void reconnectAnimation();
    // Inserts the keystone element for a parameter, or removes it and clears the source's
    // parameter for none; the picture-in-picture graph does it, the base has no keystone stage.
    // False when nothing could be changed; a change made or under way answers true.
    virtual bool reconnectKeystoneCorrection(Source* source,
                                             ZuririVEV::KivGstKeystoneCorrectionBaseParam* param);
    virtual bool updateKeystoneCorrection(int sourceId, float horizontal, float vertical);
    // The "complete-effect" handler of the beauty-face elements.
    static void completeEffect(GstElement* element, int effectId, void* graph);
    virtual void reconnectVideoPreprocessor(Source* source);
    virtual bool needRtxBackgroundRemoval(int sourceId);
    virtual bool needVaDedIraBackgroundRemoval(int sourceId);
    virtual bool needVaDedIraAutoFraming(int sourceId);
    // The video capture source with this id; logs "source id %d not found" for function when none.
    VideoCaptureSource* findCaptureSourceOrLog(int sourceId, const char* function);

    // ---- Attaching and detaching
    Source* findCreatedSource(int id);
    void attachSource(Source* source);
    bool startDeferredPipeline();

    // ---- Creation steps: the creation part's, with the graph's settings, checks and hooks
    KivGstGraphSourceCreation::Host creationHost();
    // Its reports become the graph's signals and slots.
    void connectSourceCreation();

    // ---- Canvas hooks that the canvas graph implements; the base refuses them
    virtual bool setVideoMixerBackground(const ZuririVEV::KivGstBackground& background);
    virtual bool getVideoMixerBackgroundSetting(ZuririVEV::KivGstBackground& background);
    virtual bool setVideoMixerLatency(unsigned int ms);
    virtual bool getVideoMixerLatencySetting(unsigned int& ms);
    virtual bool setShowGrid(bool show);

    // ---- Frame counting
    void onGetVideoFrame();
    void updateMarqueePosition();

    // ---- Lifecycle steps
    bool createAndRunPipeline();
    void playGraph();
    void forgetPipelineElements();
    // Media sources (film, network, server) build their part one after another.
    void startPendingMediaSources(bool started);
    void deleteSources();
    // They outlive stops of the graph, not the graph.
    void deleteWebrtcSources();
    void deleteRtspServers();
    void startNextPendingMediaSource();
    // Sinks, encoders and RTSP servers.
    void deleteOutputs();

    // ---- Bus
    bool keepsFailedSink(int sinkId);
    void endFailedRecording(int sinkId);
    virtual void onStreamSinkStopped(int sinkId);
    virtual void updateAudioLevels(GstMessage* message, const GstStructure* structure);

    // ---- Live element change protocol
    void cancelPendingElementChanges();

    // ---- Preview sink bin and video fake sink, built and held by the preview part
    bool createVideoPreviewSinkBin();
    bool createVideoFakeSinkBin();
    bool connectVideoFakeSinkBin(GstElement* upstream);
    static GstPadProbeReturn videoFrameProbeCallback(GstPad* pad, GstPadProbeInfo* info,
                                                     gpointer graph);

    // ---- Source-graph assembly and tees, built by the outputs part
    virtual GstPad* getVideoTeeSrcPad(VIDEO_FORMAT format, bool hdr);

    // ---- Output sinks on encoders, made by the outputs part
    Source* takeCreatedSource(int id);
    static ZuririVEV::Source2::MediaSource* mediaSourceOf(Source* source);
    KivGstGraphAudioMixer::MonitorHost monitorHost();

    // ---- Audio mixer
    virtual bool getAudioCaptureElement(GstElement* pipeline, GstElement** audio);
    bool connectAudioSourcesToMixer(GstElement* pipeline);
    bool connectSourceToAudioMixer(Source* source, GstElement* lastElement, GstElement* convertBin);
    bool connectConvertAudioBin(Source* source, GstElement* pipeline, GstPad* pad, GstElement** bin);
    // The converters that bring a rate and channel count to the mixer's; empty when equal.
    QList<ElementDescriptor> convertAudioChain(int rate, int channels) const;
    bool connectPadToAudioMixer(GstPad* pad, GstPad** mixerPad, GstElement* convertBin);
    bool connectPadToAudioMixer(GstPad* pad, GstElement** convertBin);

    // ---- State (see the class comment for who touches what)
    QSize mGraphSize{1920, 1080};
    bool mHasPreview = false;
    GstElement* mPipeline = nullptr;
    KivGstDeviceMonitor* mDeviceMonitor = nullptr;

    // Created sources by kind, owned by the graph (WebRTC sources excepted), with the attached
    // ones in attachment order; how they join, report ready and leave.
    KivGstGraphSources mSources{makeSourcesHost(), mGraphChangeLock, mSyncCalls, mAudioMixer};

private:
    // One change of the graph's structure at a time; variants reach it through whileGraphChanges.
    QRecursiveMutex mGraphChangeLock;

protected:
    // The turn of the synchronous calls, handed to the completion of the call in progress.
    KivGstGraphSyncCalls mSyncCalls;
    // Creates the sources of every kind and numbers them.
    KivGstGraphSourceCreation mSourceCreation{mSources, mSyncCalls, creationHost()};
    // Live element changes and their turn, the element-change lock.
    KivGstGraphElementChanges mElementChanges;

    ZuririVEV::Graph::KivGstVideoMixerParam mVideoMixerParam;
    VIDEO_OUTPUT mVideoOutput = VIDEO_OUTPUT_OPENGL;
    std::atomic<bool> mRunning{false};
    // Closed by a stop: a stopped graph takes no new sources or outputs until it runs again.
    KivGstGraphFrontGate mGate;
    // Outputs, owned by the graph: the lists, the tees, the encoders' feeding and the sinks.
    KivGstGraphOutputs mOutputs{mGraphChangeLock, *this};
    KivGstSourceInfo* mSourceInfo = nullptr;
    // The audio mixer, the audio settings of the sources and the audio monitors' rebuild queue.
    KivGstGraphAudioMixer mAudioMixer{[this](int id) { return getAudioSource(id); },
                                      [this](int id, int mask) { return findSource(id, mask, false); }};

    // The pipeline's bus, its watch and the start's wait for it; the variant's onHandleBusMessage
    // sees each message.
    KivGstGraphBus mBus{{[this](GstMessage* message) { onHandleBusMessage(message, this); },
                         [this](GstMessage* message, const GstStructure* structure) { updateAudioLevels(message, structure); },
                         [this](int sinkId) { endFailedRecording(sinkId); },
                         [this](int sinkId) {
                             if (!keepsFailedSink(sinkId))
                                 onStreamSinkStopped(sinkId);
                         }}};

    // The preview branch, owned by the graph: its frames move the marquees, its window's pointer
    // is reported by glWindowMouseMove.
    KivGstGraphPreview mPreview{[this] { updateMarqueePosition(); },
                                [this](int x, int y) { Q_EMIT glWindowMouseMove(x, y); }};
    // Canvas snapshots, owned by the graph; each outcome is reported by takeSnapshotStatus.
    KivGstGraphSnapshots mSnapshots{[this](SNAPSHOT_STATUS status) { Q_EMIT takeSnapshotStatus(status, -1); }};
    // The quad and the picture over the preview, and whether the grid shows.
    KivGstGraphOverlays mOverlays{mPreview, mElementChanges};

    // Face and avatar effects of capture sources.
    KivGstGraphFaceEffects mFaces{{[this](int sourceId, const char* function) { return findCaptureSourceOrLog(sourceId, function); },
                                   [this](int sourceId) { return isAttachedAndRunning(sourceId); },
                                   [this](int sourceId) { return needBeautyface(sourceId); },
                                   [this](Source* source) { reconnectBeautyface(source); }, mElementChanges}};
    // Background removal, auto framing and animation effects.
    // The variant's keystone stage, handed to the effects part.
    KivGstGraphEffects::KeystoneStage keystoneStage();
    bool isAttachedAndRunning(int sourceId);
    void waitForElementChange();
    // A variant's stage for background removal or auto framing, handed to the effects part.
    KivGstGraphEffects::VideoEffectStage videoEffectStage(void (KivGstBaseGraph::*reconnect)(Source*));
    // The stored animation effects.
    KivGstGraphEffects mEffects;

    // Lets pending probe and timer callbacks find out whether the graph still exists.
    std::shared_ptr<KivGstGraphGuard> mGuard;

private:
    // Presents the graph to its sources part.
    class SourcesHost;
    std::unique_ptr<KivGstGraphSources::Host> makeSourcesHost();

    // ---- What the outputs part asks of the graph
    GstElement* outputPipeline() const override { return mPipeline; }
    bool outputGraphRunning() const override { return mRunning; }
    GRAPH_TYPE outputGraphType() const override { return mType; }
    VIDEO_OUTPUT outputVideoOutput() const override { return mVideoOutput; }
    QSize outputGraphSize() const override { return mGraphSize; }
    KivGstSourceInfo* outputSourceInfo() const override { return mSourceInfo; }
    KivGstSourceTable& outputSources() override { return mSources; }
    int outputAudioChannels() const override { return mAudioMixer.channels(); }
    int outputAudioRate() const override { return mAudioMixer.rate(); }
    bool outputCaptureElements(GstElement** video, GstElement** audio) override { return getCaptureElement(mPipeline, video, audio); }
    bool outputVideoSourceInfo(KivGstSourceInfo** info) override { return getGraphVideoSourceInfo(info); }
    bool outputPerfectTime() override { return doPerfectTime(); }
    GstPad* outputVideoTeePad(VIDEO_FORMAT format, bool hdr) override { return getVideoTeeSrcPad(format, hdr); }
    void outputSinkStopped(int sinkId) override { onStreamSinkStopped(sinkId); }
    bool outputHasPreview() const override { return mHasPreview; }
    KivGstGraphPreview& outputPreview() override { return mPreview; }
    bool outputBuildPreviewBin() override { return createVideoPreviewSinkBin(); }
    bool outputBuildFakeSinkBin() override { return createVideoFakeSinkBin(); }
    bool outputConnectFakeSinkBin(GstElement* upstream) override { return connectVideoFakeSinkBin(upstream); }
    void outputDeferMediaStart() override { mSources.deferMediaStart(); }
    KivGstBaseGraph* outputGraph() override { return this; }
    void outputTellSinkAdded(ADD_SINK_STATUS status, int sinkId) override { Q_EMIT addSinkStatus(status, sinkId); }
    void outputTellSinkDeleted(DELETE_SINK_STATUS status, int sinkId) override { Q_EMIT deleteSinkStatus(status, sinkId); }
    void outputWatchEncoder(KivGstEncoder* encoder) override;
    void outputWatchWebrtc(KivGstWebrtc* sink) override;
    void outputWatchVirtualSinkDeletion(ZuririVEV::Sink::VirtualVideoSink* sink) override;
};
