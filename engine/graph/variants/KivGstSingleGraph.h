#pragma once

#include "core/handles/KivPermit.h"
#include "graph/KivGstBaseGraph.h"

class MultipleOutputSource;

// The graph of one picture source: the first attached video capture source shown full frame, with
// at most one audio input, or one film or network stream played into the graph. It builds the
// source's branch (freeze, face landmarks, the preprocessor bin of the beauty-face effects, the
// HDR-to-SDR branch) and tells the base where the preview and the encoders take their picture.
// It shares the base's signals: everything it causes is reported through them.
class KivGstSingleGraph : public KivGstBaseGraph {
public:
    KivGstSingleGraph();
    ~KivGstSingleGraph() override;

    // The media-found callback of film and network sources: links their decoded streams in.
    static bool mediaFoundCb(KIV_MEDIA_TYPE type, GstPad* pad, void* graph, GstPad** outPad,
                             MultipleOutputSource* source);

protected:
    KivGstSingleGraph(GRAPH_TYPE type, bool previewFlag);

    // ---- Overrides of the base
    bool getAudioCaptureElement(GstElement* pipeline, GstElement** audio) override;
    GstPad* getVideoTeeSrcPad(VIDEO_FORMAT format, bool hdr) override;
    bool doPerfectTime() override;
    bool getGraphVideoSourceInfo(KivGstSourceInfo** info) override;
    bool getCaptureElement(GstElement* pipeline, GstElement** video, GstElement** audio) override;
    bool addDynamicSource(int id, bool async) override;
    bool removeDynamicSource(int id, RemoveSourceCallback callback, void* data) override;
    void updateSourceInfo() override;
    void checkFilmSourceParam(bool& autoPlay) override;
    void setFilmMediaFoundCallback(Source* film) override;
    void setNetworkSourceMediaFoundCallback(Source* stream) override;
    bool isBeautyFaceEnabled() override { return true; }
    void reconnectBeautyface(Source* source) override;
    void reconnectRemoveBackground(Source* source) override;
    void reconnectAutoFraming(Source* source) override;
    void reconnectAnimation() override;
    bool needBeautyface(int sourceId) override;
    // Effects that only the single-overlay graph builds; nothing here.
    virtual void reconnectRtxBackgroundRemovalBin(Source* source);
    virtual void reconnectVaDedIraBackgroundRemovalBin(Source* source);
    virtual void reconnectVaDedIraAutoFramingBin(Source* source);

    // ---- Capture branch
    // The first attached video capture source, or null; an avatar source before it ends the walk.
    Source* firstVideoCaptureSource(bool logAvatar);
    bool buildVideoBranch(GstElement* pipeline, Source* source, GstElement** video);
    bool linkFreeze(GstElement* pipeline, Source* source, GstElement** last);
    // The face-landmark element after last; the overlay graph also has it detect bodies.
    bool linkFaceLandmark(GstElement* pipeline, Source* source, GstElement** last, bool detectBodies = false);
    // The end of the video branch: the HDR tee with its SDR branch for an HDR source, else the canvas tee.
    bool endVideoBranch(Source* source, GstElement* last, GstElement** video);
    bool linkPreprocessorBin(GstElement* pipeline, Source* source, GstElement** last);
    bool createPreviewSourceGraph(GstElement* input, GstElement** out);
    bool createHdrSourceGraph(GstElement* input, GstElement** out);
    KivGstSourceInfo* getSourceInfo();

    // How each single-source graph words the log lines of the steps they share.
    struct BranchLog {
        const char* module;
        const char* createLandmark;
        const char* linkLandmark;
        const char* createHdrGraph;
        const char* createPreviewGraph;
    };
    virtual const BranchLog& branchLog() const;

    // ---- Films and network streams
    bool onFilmMediaFound(KIV_MEDIA_TYPE type, GstPad* pad, Source* source);
    bool onMediaFound(KIV_MEDIA_TYPE type, GstPad* pad, GstPad** outPad, Source* source);
    bool linkVideoTeeToPreview(bool syncStates);
    bool onUndecodedMediaFound(GstPad* pad, GstElement** tee);
    bool linkDecodedVideo(GstPad* pad, Source* source);
    GstPad* leaveVaSurface(GstPad* pad);

    // ---- Video processing
    bool createPreprocessorBin(GstElement** bin, GstElement** beauty, GstCaps* caps);
    bool connectHdrToSdrGraph(GstElement* tee, GstElement** out);
    bool setHdrToSdrShader(GstElement* shader);
    bool connectGpuUpload(GstElement* pipeline, Source* source, GstElement* previous,
                          GstElement** out);
    void reconnectPreprocessorBin(Source* source);
    void removePreprocessorBin(Source* source, KivElementChangeTurn turn);
    void insertPreprocessorBin(Source* source, KivElementChangeTurn turn);

    // One live insertion: the graph, the source it was made for, and the element-change turn
    // that its completion hands back.
    struct ReconnectRecord {
        KivGstSingleGraph* graph;
        Source* source;
        KivElementChangeTurn turn;
    };
    static void replaceBeautyfaceCb(bool ok, void* record);
    // Drops the source's beauty-face element when it never made it into the pipeline.
    void forgetBeautyface(Source* source);

    GstElement* hdrTee = nullptr;
};
