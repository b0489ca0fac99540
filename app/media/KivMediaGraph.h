#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstScreen.h"
#include "core/types/KivGstTypes.h"
#include "core/types/KivGstWindow.h"
#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstTextParam.h"
#include "core/param/KivGstVideoMixerParam.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class KivGstBeautyFaceParam;
class KivGstEncodingProfile;
class KivGstRecordParam;
class KivGstRenderer;
class KivGstSourceInfo;
class KivGstStreamParam;
class QWidget;
namespace ZuririVEV {
class KivGstBgRemovalBaseParam;
}

// The media controller's one road to its engine graph: the operations it calls and the status
// signals it connects, with the engine's names. The application runs it over the engine graph;
// tests replace it with a recording fake, so the controller is tested without a pipeline.
class KivMediaGraph : public QObject {
    Q_OBJECT

public:
    explicit KivMediaGraph(QObject* parent = nullptr);
    ~KivMediaGraph() override;

    virtual GRAPH_TYPE getType() = 0;

    // ---- Lifecycle
    virtual bool runGraph(KivGstRenderer* renderer) = 0;
    virtual bool isGraphRunning() = 0;
    virtual void startPreview() = 0;
    virtual void stopPreview() = 0;
    virtual void setVideoOutput(VIDEO_OUTPUT output) = 0;
    virtual void setVideoMixerOutputProperty(const ZuririVEV::Graph::KivGstVideoMixerParam& param) = 0;

    // ---- Sources; each creation returns the new id at once (or -1) and reports by createSourceStatus
    virtual int createVideoCaptureDeviceAsync(const QString& path, const QSize& size, VIDEO_FORMAT format,
                                              const KivGstFrameRate& rate, VIDEO_DECODER decoder,
                                              const QString& outputDevice, bool monitor) = 0;
    virtual int createAudioCaptureDeviceAsync(const QString& path, const QString& outputDevice, bool monitor,
                                              int sampleRate, AUDIO_FORMAT format, int channels) = 0;
    virtual int createTextSourceAsync(KivGstTextParam& param) = 0;
    virtual int createImageSourceAsync(const QString& path) = 0;
    // The engine's test picture (snow, whatever the pattern) of that size and rate.
    virtual int createVideoTestSourceAsync(VIDEO_PATTERN pattern, const QSize& size, const KivGstFrameRate& rate) = 0;
    virtual int createFilmSourceAsync(const QString& path, FILM_PLAY_MODE mode, bool autoPlay,
                                      const QString& outputDevice, bool monitor) = 0;
    virtual int createScreenCaptureSourceAsync(KivGstScreen& screen, int interval, bool waitForScreen) = 0;
    virtual int createWindowCaptureSourceAsync(KivGstWindow& window, int interval) = 0;
    virtual int createQWidgetSourceAsync(QWidget* widget, int interval) = 0;
    virtual bool removeSourceFromGraphAsync(int id) = 0;
    virtual bool deleteSource(int id) = 0;
    virtual bool enableYuvFullToLimited(int sourceId, bool enable) = 0;
    virtual bool getSourceInfo(int sourceId, KivGstSourceInfo& info) = 0;

    // ---- Placement, text style, keying and film play mode
    virtual KivGstOverlayParam getOverlayInfo(int sourceId) = 0;
    virtual bool setOverlayInfo(int sourceId, const KivGstOverlayParam& param) = 0;
    // Only the canvas graph holds text styles; the single-source graph answers a default.
    virtual KivGstTextParam getTextParam(int sourceId) = 0;
    virtual bool setTextParam(int sourceId, const KivGstTextParam& param) = 0;
    virtual bool enableRemoveBackground(int sourceId, const ZuririVEV::KivGstBgRemovalBaseParam* param) = 0;
    virtual bool disableRemoveBackground(int sourceId) = 0;
    virtual bool setFilmPlayMode(int sourceId, FILM_PLAY_MODE mode) = 0;

    // ---- Films and audio of a source (track index 0 is the first audio track)
    virtual bool playFilm(int sourceId) = 0;
    virtual bool pauseFilm(int sourceId) = 0;
    virtual bool stopFilm(int sourceId, bool stopAtFirstFrame) = 0;
    virtual bool getFilmState(int sourceId, FILM_STATE& state) = 0;
    virtual bool setAudioDelay(int sourceId, int index, int delayMs) = 0;
    virtual bool getAudioDelay(int sourceId, int index, int& delayMs) = 0;
    virtual bool setVolume(int sourceId, int index, double volume) = 0;
    // The level the source's track plays at; a graph without it refuses.
    virtual bool getVolume(int, int, double&) { return false; }
    virtual bool setMute(int sourceId, int index, bool mute) = 0;
    virtual bool setAudioLevelsUpdatingInterval(int sourceId, int index, int intervalMs) = 0;
    virtual bool enableCalculatingAudioLevels(int sourceId, int index, bool enable) = 0;
    virtual bool getAudioLevels(int sourceId, int index, QList<double>& levels) = 0;

    // ---- Outputs; each add returns the id at once (or -1) and reports by addSinkStatus
    virtual int addEncoder(const KivGstEncodingProfile& profile) = 0;
    // An encoder that no sink uses; false for an unknown id or one still in use.
    virtual bool deleteEncoder(int encoderId) = 0;
    virtual int addRecord(KivGstRecordParam& param, int encoderId) = 0;
    virtual int addStream(KivGstStreamParam& param, int encoderId) = 0;
    virtual bool deleteSink(int sinkId) = 0;
    virtual int getStreamingStatus(int sinkId) = 0;
    virtual double getStreamingUploadBitrate(int sinkId) = 0;

    // ---- Measurements, snapshot, animation effects and the drawn image
    virtual double getDisplayFps() = 0;
    virtual double getSourceFps(int sourceId) = 0;
    virtual bool takeSnapshot(int sourceId, IMAGE_FORMAT format, const QString& path) = 0;
    virtual void enableAnimationEffect(bool on) = 0;
    virtual int addAnimationEffect(const QString& path) = 0;
    virtual bool removeAnimationEffect(int effectId) = 0;
    virtual void drawImage(const QString& path, const QRect& rect, double alpha) = 0;
    virtual void updateImageOverlayParam(const QRect& rect, double alpha) = 0;
    virtual void stopDrawImage() = 0;

    // ---- Face effects, skin filter and face detection of a capture source
    virtual bool enableFaceEffect(int sourceId, bool enable) = 0;
    virtual void setResourceFolder(int sourceId, const QString& folder) = 0;
    virtual int createFaceEffect(int sourceId, const QString& file) = 0;
    virtual bool addFaceEffect(int sourceId, int effectId) = 0;
    virtual bool removeFaceEffect(int sourceId, int effectId) = 0;
    virtual bool deleteFaceEffect(int sourceId, int effectId) = 0;
    virtual bool enableBeautyFace(int sourceId, bool enable, KivGstBeautyFaceParam* param) = 0;
    virtual bool setFaceDetectionPerformance(int sourceId, int performance) = 0;
    virtual bool getFaceDetectionPerformanceSetting(int& minimum, int& maximum, int& defaultValue, int& step) = 0;

    // ---- Joining a created source to the running graph and the audio mixer's output (capture page)
    virtual bool addSourceToGraphAsync(int sourceId) = 0;
    virtual void setAudioMixerOutputProperty(int sampleRate, int channels) = 0;

    // ---- Local playback of one audio track of a source; a graph without it refuses
    virtual bool addAudioMonitor(int, int) { return false; }
    virtual bool removeAudioMonitor(int, int) { return false; }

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
    void takeSnapshotStatus(SNAPSHOT_STATUS status, int sourceId);
    void mediaReady(int sourceId);
    void filmEnd(int sourceId);
    void sourceStopped(int sourceId);
    void sourceError(int sourceId);
    void sourceRecovery(int sourceId);
    void windowNameChanged(int sourceId, QString name);
    void compeleteAnimationEffect(int effectId);
};
