/*
 * Puts a KivGstBaseGraph behind the KivMediaGraph interface, so that callers such as
 * KivMediaController need not know the engine type. Requests go down through the overrides and
 * outcomes come back as signals, which matters most for the Async calls. The class declares no
 * field but the owning pointer, so it keeps no record of the source, encoder, sink and effect ids
 * that pass through it; callers must hold on to them.
 */
#pragma once

#include "media/KivMediaGraph.h"

#include <memory>

class KivGstBaseGraph;

// The media graph over one engine graph, which it owns: calls go straight through and the
// engine's status signals are passed on from the engine's thread as they come.
class KivEngineMediaGraph : public KivMediaGraph {
    Q_OBJECT

public:
    // Takes ownership of the raw pointer: the caller must neither delete the graph nor hand it to
    // a second wrapper.
    explicit KivEngineMediaGraph(KivGstBaseGraph* graph);
    // Must be defined where KivGstBaseGraph is a complete type, because destroying the unique_ptr
    // deletes it; a default in this header would not compile for files that see only the forward
    // declaration.
    ~KivEngineMediaGraph() override;

    // Lends the pointer without giving it up; it dangles once this object is destroyed.
    KivGstBaseGraph* engineGraph() const { return mGraph.get(); }

    GRAPH_TYPE getType() override;
    bool runGraph(KivGstRenderer* renderer) override;
    bool isGraphRunning() override;
    void startPreview() override;
    void stopPreview() override;
    void setVideoOutput(VIDEO_OUTPUT output) override;
    void setVideoMixerOutputProperty(const ZuririVEV::Graph::KivGstVideoMixerParam& param) override;

    // The id comes back at once, but the outcome arrives later as a status signal carrying that
    // id, so settings for the source have to wait for it.
    int createVideoCaptureDeviceAsync(const QString& path, const QSize& size, VIDEO_FORMAT format,
                                      const KivGstFrameRate& rate, VIDEO_DECODER decoder,
                                      const QString& outputDevice, bool monitor) override;
    int createAudioCaptureDeviceAsync(const QString& path, const QString& outputDevice, bool monitor,
                                      int sampleRate, AUDIO_FORMAT format, int channels) override;
    int createTextSourceAsync(KivGstTextParam& param) override;
    int createImageSourceAsync(const QString& path) override;
    int createVideoTestSourceAsync(VIDEO_PATTERN pattern, const QSize& size, const KivGstFrameRate& rate) override;
    int createFilmSourceAsync(const QString& path, FILM_PLAY_MODE mode, bool autoPlay,
                              const QString& outputDevice, bool monitor) override;
    int createScreenCaptureSourceAsync(KivGstScreen& screen, int interval, bool waitForScreen) override;
    int createWindowCaptureSourceAsync(KivGstWindow& window, int interval) override;
    int createQWidgetSourceAsync(QWidget* widget, int interval) override;
    // Removal takes two steps: this call detaches the source, and deleteSource destroys it once
    // the graph has reported it detached.
    bool removeSourceFromGraphAsync(int id) override;
    bool deleteSource(int id) override;
    bool enableYuvFullToLimited(int sourceId, bool enable) override;
    bool getSourceInfo(int sourceId, KivGstSourceInfo& info) override;

    // Returns a copy, so changing the placement means reading it, editing the copy and passing it
    // to setOverlayInfo.
    KivGstOverlayParam getOverlayInfo(int sourceId) override;
    bool setOverlayInfo(int sourceId, const KivGstOverlayParam& param) override;
    KivGstTextParam getTextParam(int sourceId) override;
    bool setTextParam(int sourceId, const KivGstTextParam& param) override;
    bool enableRemoveBackground(int sourceId, const ZuririVEV::KivGstBgRemovalBaseParam* param) override;
    bool disableRemoveBackground(int sourceId) override;
    bool setFilmPlayMode(int sourceId, FILM_PLAY_MODE mode) override;

    bool playFilm(int sourceId) override;
    bool pauseFilm(int sourceId) override;
    bool stopFilm(int sourceId, bool stopAtFirstFrame) override;
    bool getFilmState(int sourceId, FILM_STATE& state) override;
    bool setAudioDelay(int sourceId, int index, int delayMs) override;
    bool getAudioDelay(int sourceId, int index, int& delayMs) override;
    bool setVolume(int sourceId, int index, double volume) override;
    bool setMute(int sourceId, int index, bool mute) override;
    bool setAudioLevelsUpdatingInterval(int sourceId, int index, int intervalMs) override;
    bool enableCalculatingAudioLevels(int sourceId, int index, bool enable) override;
    bool getAudioLevels(int sourceId, int index, QList<double>& levels) override;

    // Comes before addRecord and addStream, which need the encoder's id.
    int addEncoder(const KivGstEncodingProfile& profile) override;
    bool deleteEncoder(int encoderId) override;
    int addRecord(KivGstRecordParam& param, int encoderId) override;
    int addStream(KivGstStreamParam& param, int encoderId) override;
    // Serves recordings and streams alike, since both are known by a sink id; the encoder is
    // deleted separately.
    bool deleteSink(int sinkId) override;
    int getStreamingStatus(int sinkId) override;
    double getStreamingUploadBitrate(int sinkId) override;

    double getDisplayFps() override;
    double getSourceFps(int sourceId) override;
    // The picture's completion is reported by signal, which KivMediaController::captureVideoSource
    // waits for.
    bool takeSnapshot(int sourceId, IMAGE_FORMAT format, const QString& path) override;
    void enableAnimationEffect(bool on) override;
    int addAnimationEffect(const QString& path) override;
    bool removeAnimationEffect(int effectId) override;
    // No id is returned, and the update and stop calls take none, so there is one image slot.
    void drawImage(const QString& path, const QRect& rect, double alpha) override;
    void updateImageOverlayParam(const QRect& rect, double alpha) override;
    void stopDrawImage() override;

    bool enableFaceEffect(int sourceId, bool enable) override;
    void setResourceFolder(int sourceId, const QString& folder) override;
    // The effect id is used together with its source id in the add, remove and delete calls, so
    // keep the two together.
    int createFaceEffect(int sourceId, const QString& file) override;
    bool addFaceEffect(int sourceId, int effectId) override;
    bool removeFaceEffect(int sourceId, int effectId) override;
    bool deleteFaceEffect(int sourceId, int effectId) override;
    bool enableBeautyFace(int sourceId, bool enable, KivGstBeautyFaceParam* param) override;
    bool setFaceDetectionPerformance(int sourceId, int performance) override;
    bool getFaceDetectionPerformanceSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;

    // A created source is not yet part of a running canvas; this asks for it to join, and the
    // answer comes by signal.
    bool addSourceToGraphAsync(int sourceId) override;
    void setAudioMixerOutputProperty(int sampleRate, int channels) override;

    bool getVolume(int sourceId, int index, double& volume) override;
    bool addAudioMonitor(int sourceId, int index) override;
    bool removeAudioMonitor(int sourceId, int index) override;

private:
    // Signals leave on the engine's thread, so receivers that touch widgets or GUI-thread state
    // need queued connections.
    void forwardSignals();

    std::unique_ptr<KivGstBaseGraph> mGraph;
};
