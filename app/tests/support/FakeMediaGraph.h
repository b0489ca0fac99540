#pragma once

#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstStreamParam.h"
#include "media/KivMediaGraph.h"
#include "media/KivMediaGraphFactory.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <memory>

// A media graph that records every call as one line ("name arg arg ...") and answers from
// settable values, so the media controller and the capture page are tested without a pipeline.
// Statuses are emitted by the test: Q_EMIT graph->runGraphStatus(RUN_GRAPH_STATUS_SUCCESS), then
// let the event loop run (the controller connects them queued).
class FakeMediaGraph : public KivMediaGraph {
    Q_OBJECT

public:
    FakeMediaGraph(GRAPH_TYPE type, QSize size, QStringList* journal);
    ~FakeMediaGraph() override;

    // ---- What the test reads
    QStringList calls;
    QStringList callsNamed(const QString& name) const;
    int count(const QString& name) const { return callsNamed(name).size(); }
    // Whether anything listens to the signal, by its normalized signature: "mediaReady(int)".
    bool isConnected(const char* signal) const;
    QSize size;
    bool running = false;
    // What the graph holds per source id, as the canvas graph would.
    QHash<int, KivGstOverlayParam> overlays;
    QHash<int, KivGstTextParam> textParams;
    // The last parameters handed over.
    KivGstTextParam lastTextParam;
    KivGstWindow lastWindow;
    KivGstScreen lastScreen;
    // The picture size that getSourceInfo reports per source id; unknown ids report none.
    QHash<int, QSize> sourceSizes;
    KivGstEncodingProfile lastProfile;
    std::unique_ptr<KivGstRecordParam> lastRecordParam;
    std::unique_ptr<KivGstStreamParam> lastStreamParam;
    ZuririVEV::Graph::KivGstVideoMixerParam lastMixerParam;

    // ---- What the test sets: the answer of an operation by name (an int id, a bool, a double);
    // without one, creations and adds count ids up from 0 and other operations succeed. The audio
    // operations also take an answer for one source: "setMute 3".
    QHash<QString, QVariant> answers;
    void answer(const QString& name, const QVariant& value) { answers[name] = value; }
    QList<double> audioLevels;
    FILM_STATE filmState = FILM_STATE_STOPPED;
    // The level each source took last.
    QHash<int, double> volumes;

    GRAPH_TYPE getType() override { return mType; }
    bool runGraph(KivGstRenderer* renderer) override;
    bool isGraphRunning() override;
    void startPreview() override;
    void stopPreview() override;
    void setVideoOutput(VIDEO_OUTPUT output) override;
    void setVideoMixerOutputProperty(const ZuririVEV::Graph::KivGstVideoMixerParam& param) override;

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
    bool removeSourceFromGraphAsync(int id) override;
    bool deleteSource(int id) override;
    bool enableYuvFullToLimited(int sourceId, bool enable) override;
    bool getSourceInfo(int sourceId, KivGstSourceInfo& info) override;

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
    bool getVolume(int sourceId, int index, double& volume) override;
    bool addAudioMonitor(int sourceId, int index) override;
    bool removeAudioMonitor(int sourceId, int index) override;
    bool setMute(int sourceId, int index, bool mute) override;
    bool setAudioLevelsUpdatingInterval(int sourceId, int index, int intervalMs) override;
    bool enableCalculatingAudioLevels(int sourceId, int index, bool enable) override;
    bool getAudioLevels(int sourceId, int index, QList<double>& levels) override;

    int addEncoder(const KivGstEncodingProfile& profile) override;
    bool deleteEncoder(int encoderId) override;
    int addRecord(KivGstRecordParam& param, int encoderId) override;
    int addStream(KivGstStreamParam& param, int encoderId) override;
    bool deleteSink(int sinkId) override;
    int getStreamingStatus(int sinkId) override;
    double getStreamingUploadBitrate(int sinkId) override;

    double getDisplayFps() override;
    double getSourceFps(int sourceId) override;
    bool takeSnapshot(int sourceId, IMAGE_FORMAT format, const QString& path) override;
    void enableAnimationEffect(bool on) override;
    int addAnimationEffect(const QString& path) override;
    bool removeAnimationEffect(int effectId) override;
    void drawImage(const QString& path, const QRect& rect, double alpha) override;
    void updateImageOverlayParam(const QRect& rect, double alpha) override;
    void stopDrawImage() override;

    bool enableFaceEffect(int sourceId, bool enable) override;
    void setResourceFolder(int sourceId, const QString& folder) override;
    int createFaceEffect(int sourceId, const QString& file) override;
    bool addFaceEffect(int sourceId, int effectId) override;
    bool removeFaceEffect(int sourceId, int effectId) override;
    bool deleteFaceEffect(int sourceId, int effectId) override;
    bool enableBeautyFace(int sourceId, bool enable, KivGstBeautyFaceParam* param) override;
    bool setFaceDetectionPerformance(int sourceId, int performance) override;
    bool getFaceDetectionPerformanceSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;

    bool addSourceToGraphAsync(int sourceId) override;
    void setAudioMixerOutputProperty(int sampleRate, int channels) override;

private:
    void record(const QString& name, const QStringList& args = {});
    bool answerBool(const QString& name);
    bool answerFor(const QString& name, int sourceId);
    int answerId(const QString& name, int& counter);
    int nextSource(const QString& name);

    GRAPH_TYPE mType;
    QStringList* mJournal;
    int mNextSourceId = 0;
    int mNextSinkId = 0;
    int mNextEncoderId = 0;
    int mNextEffectId = 1;
};

// Makes fake graphs and keeps track of them; window and screen lists are the test's.
class FakeMediaGraphFactory : public KivMediaGraphFactory {
public:
    // Every graph made, in order; an entry turns null once the controller deleted its graph.
    QList<QPointer<FakeMediaGraph>> graphs;
    FakeMediaGraph* last() const { return graphs.isEmpty() ? nullptr : graphs.last().data(); }
    // "single", "canvas WxH" and "destroyed" lines, shared with the graphs, in order.
    QStringList journal;
    QList<KivGstWindow> windows;
    QList<KivGstScreen> screens;

    KivMediaGraph* createSingleGraph(bool preview) override;
    KivMediaGraph* createCanvasGraph(const QSize& canvasSize, bool preview) override;
    QList<KivGstWindow> getWindows() override { return windows; }
    QList<KivGstScreen> getScreens() override { return screens; }
};
