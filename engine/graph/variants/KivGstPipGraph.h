#pragma once

#include "graph/KivGstBaseGraph.h"
#include "graph/variants/KivGstCanvasRebuild.h"
#include "core/param/KivGstBackground.h"

#include <QHash>
#include <QSize>

class KivGstTransformationParamHolder;
class MultipleOutputSource;
namespace ZuririVEV {
class KivGstTransformationParam;
}

namespace ZuririVEV::Graph {

// The multiple-source canvas: any number of visual sources, each through its own branch, placed
// on one mixer of a fixed size and frame rate; audio sources go to the base graph's audio mixer.
// Sources join, leave, move and change their effects while the canvas keeps running.
class KivGstPipGraph : public KivGstBaseGraph {
    Q_OBJECT

public:
    KivGstPipGraph(QSize canvasSize, bool previewFlag);
    ~KivGstPipGraph() override;

    bool addFaceEffect(int sourceId, int effectId) override;
    bool setOverlayInfo(int sourceId, const KivGstOverlayParam& param) override;
    KivGstOverlayParam getOverlayInfo(int sourceId) override;
    void stopGraph() override;

    bool isVideoSourceTransformationEnabled(int sourceId, bool& enabled);
    bool setVideoSourceTransformationParam(int sourceId, const ZuririVEV::KivGstTransformationParam& param);
    bool getVideoSourceTransformationParam(int sourceId, ZuririVEV::KivGstTransformationParam& param);
    bool setVideoSourceBackground(int sourceId, const ZuririVEV::KivGstBackground& background);
    bool getVideoSourceBackground(int sourceId, ZuririVEV::KivGstBackground& background);
    bool getKeystoneCorrectionSetting(int sourceId, float& horizontal, float& vertical);

    KivGstTextParam getTextParam(int sourceId);
    bool setTextParam(int sourceId, const KivGstTextParam& param);
    KivGstMarqueeParam getMarqueeParam(int sourceId);
    bool setMarqueeParam(int sourceId, const KivGstMarqueeParam& param);

    static int getRotateValue(const KivGstOverlayParam::SOURCE_ROTATE& rotate);
    static int getFlipValue(const KivGstOverlayParam::SOURCE_FLIP& flip);
    // The uniforms of the crop shader for a source description; the caller frees both.
    static bool createVideoCropParameters(GString** shader, GstStructure** uniforms,
                                          const KivGstSourceInfo& info, const KivGstCropParam& crop);

public Q_SLOTS:
    void onWindowOrScreenSizeChanged(Source* source);

protected:
    // ---- Canvas chain and mixer settings
    bool getGraphVideoSourceInfo(KivGstSourceInfo** info) override;
    bool getCaptureElement(GstElement* pipeline, GstElement** video, GstElement** audio) override;
    bool getVideoCaptureElement(GstElement* pipeline, GstElement** video);
    bool buildCanvasChain(GstElement* pipeline);
    bool linkCanvasChain();
    GstElement*& canvasTee();
    // The mixer output frame rate, 30/1 when none was set.
    KivGstFrameRate canvasFrameRate() const;
    bool attachListedSources();
    bool isBeautyFaceEnabled() override { return true; }
    bool needBeautyface(int sourceId) override;
    void removeSourceData() override;
    void setBackground(const ZuririVEV::KivGstBackground& background);
    bool setVideoMixerBackground(const ZuririVEV::KivGstBackground& background) override;
    bool getVideoMixerBackgroundSetting(ZuririVEV::KivGstBackground& background) override;
    bool setVideoMixerLatency(unsigned int ms) override;
    bool getVideoMixerLatencySetting(unsigned int& ms) override;
    bool setShowGrid(bool show) override;
    GstStructure* createShowGridStructure(bool enable);
    GstElement* createBeautyfaceElement();

    // ---- Source branches into the mixer
    bool connectSourceToMixer(Source* source);
    // A media-server source's graph and the outputs it has so far; a caller's tracks that come
    // later join through onAddTrack.
    bool connectServerSourceToMixer(Source* source);
    bool connectSourceToVideoMixer(Source* source, GstElement* output);
    bool connectPadToVideoMixer(GstPad* pad, GstPad** mixerPad);
    bool createVideoPreprocessorBin2(Source* source, GstElement** bin);
    QList<ElementDescriptor> uploadList(Source* source, GstElement* output, int* landmarkIndex);
    bool linkUploadBin(Source* source, GstElement** current, QList<GstElement*>& added);
    bool linkCaptureEffects(Source* source, GstElement** current, QList<GstElement*>& added);
    bool linkBranchElement(GstElement* element, GstElement** current, QList<GstElement*>& added);
    bool finishBranch(Source* source, GstElement* current, QList<GstElement*>& added);
    GstPad* mixerPadOf(Source* source);
    bool onMediaFound(KIV_MEDIA_TYPE type, GstPad* pad, GstPad** mixerPad, MultipleOutputSource* source);
    static bool mediaFoundCb(KIV_MEDIA_TYPE type, GstPad* pad, void* graph, GstPad** mixerPad,
                             MultipleOutputSource* source);
    void setFilmMediaFoundCallback(Source* film) override;
    void setNetworkSourceMediaFoundCallback(Source* stream) override;
    bool onAddTrack(KIV_MEDIA_TYPE type, GstElement* element, ZuririVEV::Source2::MediaSource* source,
                    int trackIndex) override;
    void updateRemoveBgParam(Source* source);
    void updateBeautyFaceParam(Source* source);
    void updateFaceEffectParam(Source* source);

    // ---- Placement and rebuilds
    bool needToRebuild(Source* source, const KivGstOverlayParam& param);
    bool needToReconnectVideoPreprocessor(Source* source, const KivGstOverlayParam& param);
    bool setOverlayInfoDirectly(Source* source, const KivGstOverlayParam& param, bool defer);
    bool updateOverlayParam(Source* source, bool defer);
    void updateVideoMixerProperty(Source* source);
    static GstPadProbeReturn updateMixerProbeCb(GstPad* pad, GstPadProbeInfo* info, gpointer record);
    static void reconnectSourceCb(REMOVE_SOURCE_STATUS status, int sourceId, void* graph);
    void onResizeSource(REMOVE_SOURCE_STATUS status, int sourceId);
    bool prepareNextSourceResizing(Source* source);
    bool startRebuild(int sourceId);
    struct NextRebuild {
        std::shared_ptr<KivGstGraphGuard> guard;
        int sourceId;
    };
    static gboolean startNextRebuild(gpointer data);
    // Ends the rebuild and applies the moves that waited for it.
    void finishRebuild();

    // ---- Attach and detach
    bool addDynamicSource(int id, bool async) override;
    bool removeDynamicSource(int id, RemoveSourceCallback callback, void* data) override;
    bool addCommonSource(Source* source, bool async);
    bool addDecodedSource(Source* source);
    bool waitForFirstBuffer(Source* source);
    void unlinkFailedBranch(Source* source);
    void disconnectSourceToMixer(GstElement* pipeline, Source* source, RemoveSourceCallback callback,
                                 void* data);
    void disconnectVisualSource(Source* source, RemoveSourceCallback callback, void* data);
    void disconnectServerSource(Source* source, RemoveSourceCallback callback, void* data);
    // Films, network streams and WebRTC sources: their video branch and their audio convert bin
    // each leave their mixer, then the source's elements leave the pipeline.
    void disconnectMediaSource(Source* source, RemoveSourceCallback callback, void* data);
    struct MediaDetach;
    static GstPadProbeReturn mediaFeedBlockedCb(GstPad* pad, GstPadProbeInfo* info, gpointer detach);
    void connectSizeSignals(Source* source);
    void disconnectSizeSignals(Source* source);
    bool removeTrack(KIV_MEDIA_TYPE type, ZuririVEV::Source2::MediaSource* source, int index) override;
    static GstPadProbeReturn removeTrackCb(GstPad* pad, GstPadProbeInfo* info, gpointer record);
    void onDisconnectMixer(int id, KIV_MEDIA_TYPE type, GstPad* pad) override;
    bool isMixerConnected(int id) override;

    // ---- Live effects
    void reconnectVideoPreprocessor(Source* source) override;
    void reconnectBeautyface(Source* source) override;
    void reconnectRemoveBackground(Source* source) override;
    void reconnectAutoFraming(Source* source) override;
    bool reconnectKeystoneCorrection(Source* source,
                                     ZuririVEV::KivGstKeystoneCorrectionBaseParam* param) override;
    void reconnectAnimation() override;
    bool updateKeystoneCorrection(int sourceId, float horizontal, float vertical) override;
    GstElement* preprocessorAnchor(Source* source);
    GstElement* keystoneAnchor(Source* source);
    void connectAnimationElement(GstElement* element);
    static void replaceVideoPreprocessorCb(bool success, void* record);
    static void replaceBeautyfaceCb(bool success, void* record);
    static void replaceRemoveBackgroundCb(bool success, void* record);
    static void replaceAutoFramingCb(bool success, void* record);
    static void reconnectAnimationCb(bool success, void* record);
    static void replaceKeystoneCb(bool success, void* record);
    static void removeKeystoneCb(bool success, void* record);

    GstElement* blackSource = nullptr;
    GstElement* videoMixer = nullptr;
    GstElement* gridShader = nullptr;
    KivGstCanvasRebuild rebuild;
    GstElement* canvasCaps = nullptr;
    QHash<int, GstPad*> serverSourcePads;
    // (track index, audio mixer pad) of each server source's audio tracks, one reference each.
    QHash<int, QList<QPair<int, GstPad*>>> audioTrackPads;
    KivThread* trackRemovalThread = nullptr;
    ZuririVEV::KivGstBackground mixerBackground;
    // How long a synchronous attach and a beauty-face change wait for the first frame; tests
    // shorten it.
    int firstBufferTimeoutMs = 5000;

    // ---- The canvas in system memory, on machines whose OpenGL runs on the CPU
    // Chosen when the canvas is built: the mixer mixes system memory, and only the branches
    // that hold GL elements enter GL memory and leave it before their mixer pad.
    bool mSystemCanvas = false;
    // Crop and turn are the mixer pad's own (Vulkan, the system canvas and screens).
    bool placesOnPad(Source* source) const;
    // Whether the branch of the source carries GL memory up to its mixer pad.
    bool branchInGl(Source* source) const;
    QList<ElementDescriptor> systemUploadList(Source* source, GstElement* output);
    bool linkGlDownload(Source* source, GstElement** current, QList<GstElement*>& added);
};

} // namespace ZuririVEV::Graph
