#pragma once

#include "core/types/KivGstTypes.h"
#include "graph/KivGstGraph.h"
#include "core/param/KivGstMediaInfo.h"
#include "effects/KivGstEditingEffect.h"
#include "graph/editing/ClipInfo.h"
#include "source/media/MediaParser.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMultiHash>
#include <QMutex>
#include <QPoint>
#include <QSize>
#include <QTimer>

#include <ges/ges.h>

#include <atomic>
#include <memory>

class EditingFilmInfo;
class KivGstEncodingProfile;
class KivGstRecordParam;
class KivGstRenderer;
class KivThread;
namespace ZuririVEV::Encoder {
class AudioEncodingProfile;
class VideoEncodingProfile;
} // namespace ZuririVEV::Encoder

enum LOAD_FILM_STATUS { LOAD_FILM_STATUS_SUCCESS = 0, LOAD_FILM_STATUS_FAILURE = 1 };
enum PREVIEW_TIMELINE_STATUS { PREVIEW_TIMELINE_STATUS_SUCCESS = 0, PREVIEW_TIMELINE_STATUS_FAILURE = 1 };
// How a render ended: its end of stream, or an error of the running pipeline.
enum SAVE_TIMELINE_STATUS { SAVE_TIMELINE_STATUS_SUCCESS = 0, SAVE_TIMELINE_STATUS_FAILURE = 1 };

// The post-production editor: films are loaded, cut into clips and placed on one timeline,
// which is previewed, rendered to a file or sampled for thumbnails with GStreamer Editing
// Services. Times are milliseconds. The model lives on the caller's thread; the mutex guards the
// pipeline while it is made, run or torn down.
class KivGstEditingGraph : public KivGstGraph {
    Q_OBJECT

public:
    enum STATE { STATE_IDLE = 0, STATE_PREVIEWING = 1, STATE_RENDERING = 2 };

    KivGstEditingGraph();
    ~KivGstEditingGraph() override;

    int loadFilm(const QString& path);
    bool removeFilm(int filmId);
    KivGstMediaInfo* getMediaInfo(int filmId);
    int createClip(int filmId, int startPosition, int endPosition);
    bool deleteClip(int clipId);
    bool addClipToTimeline(int clipId, int position);
    bool removeClipFromTimeline(int clipId);
    // Keeps copies of the flip and rotate entries; the caller keeps its list.
    bool setFilmEffects(int filmId, const QList<KivGstEditingEffect*>& effects);
    int getTimelineDuration();
    bool getThumbnails(int filmId, int startPosition, int endPosition, int interval, int width,
                       int height);

    bool setVideoRenderer(KivGstRenderer* renderer);
    bool preview(bool play);
    bool play();
    bool pause();
    void stop();
    bool seek(qint64 position);
    int getPosition();
    int getProgress();
    bool takeSnapshot(int width, int height, IMAGE_FORMAT format, const QString& path);

    bool save(KivGstEncodingProfile& profile, KivGstRecordParam& param);
    void setVideoEncoder(VIDEO_ENCODER encoder);
    void enableEncoder(const char* factoryName, bool enable);

    // Where a film's picture goes in an output of that size: full size at 0,0 unless an
    // orientation exchanges width and height, then fitted and centred.
    static void getScaleSizeAndPosition(const KivGstMediaInfo* info,
                                        const QList<KivGstEditingEffect*>& effects,
                                        const QSize& output, QSize& scaled, QPoint& offset);

Q_SIGNALS:
    void loadFilmStatus(LOAD_FILM_STATUS status, int filmId);
    void getThumbnailStatus(int filmId, int index, int position, QImage* pImage, bool complete);
    void previewTimelineStatus(PREVIEW_TIMELINE_STATUS status);
    void playCompleted();
    void saveCompleted(SAVE_TIMELINE_STATUS status);
    void previewReady();

public Q_SLOTS:
    void onMediaParsed(PARSE_MEDIA_STATUS status, int id);
    void onThumbnailCaptured(int filmId, int index, int position, QImage* pImage, bool complete);
    void onPreviewTimelineStatus(PREVIEW_TIMELINE_STATUS status);
    void onPreviewReady();
    void onPreviewReadyTimer();

private:
    struct PipelinePair {
        GESPipeline* pipeline = nullptr;
        GESTimeline* timeline = nullptr;
    };

    bool isClipValid(int filmId, int start, int end);
    bool isClipPositionValid(const ClipInfo& placed);
    void removeClipFromFilmClipList(int clipId);
    void deleteFilmEffects(int filmId);
    bool pipelineExists();
    bool createTimeline(const QSize* size);
    // Builds the model into the new pipeline's timeline and sets it on the pipeline; a failure
    // tears the pipeline down.
    bool commitTimeline(const QSize* size);
    bool addFilmToTimeline(int filmId, const QSize* size);
    void placeClip(GESClip* clip, const ClipInfo& entry, int filmId, const QSize* size);
    void scaleClip(GESClip* clip, int filmId, const QSize& size);
    bool createPipelinePair();
    void stopPlaybackPipeline();
    GstElement* getVideoSink();
    GstElement* getAudioSink();
    static int playTimelineCb(void* graph);
    void playTimeline();
    void addBusWatch();
    static gboolean busMessageCb(GstBus* bus, GstMessage* message, gpointer graph);
    void onBusError(GstMessage* message);
    bool createVideoEncodingProfile(GstEncodingContainerProfile* container,
                                    ZuririVEV::Encoder::VideoEncodingProfile* profile);
    bool createAudioEncodingProfile(GstEncodingContainerProfile* container,
                                    ZuririVEV::Encoder::AudioEncodingProfile* profile);
    bool startRender(GstEncodingContainerProfile* container, const QString& path,
                     const QSize& size);

    GstElement* mVideoSink = nullptr;
    std::unique_ptr<KivGstRenderer> mRenderer;
    QHash<int, EditingFilmInfo*> mFilms;
    int mNextFilmId = 0;
    QHash<int, ClipInfo> mClips;
    int mNextClipId = 0;
    QHash<int, ClipInfo> mTimelineClips;
    QMultiHash<int, ClipInfo> mFilmClips;
    std::atomic<int> mProgress{0};
    QHash<int, QList<KivGstEditingEffect*>> mFilmEffects;
    bool mPlayOnPreview = true;
    PipelinePair mPipelinePair;
    GstElement* mAudioSink = nullptr;
    std::atomic<int> mState{STATE_IDLE};
    QMutex mMutex;
    std::unique_ptr<KivThread> mPlaybackThread;
    QTimer mPreviewReadyTimer;
    int mPreviewReadyTicks = 0;
};
