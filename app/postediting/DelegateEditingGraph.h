#pragma once

#include "core/types/KivGstTypes.h"
#include "graph/editing/KivGstEditingGraph.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QObject>

class KivGstEditingEffect;
class KivGstEncodingProfile;
class KivGstMediaInfo;
class KivGstRecordParam;
class KivGstRenderer;

// Post-editing's hold on the engine's editing graph: the films loaded by path, and the graph's
// load and preview reports turned into blocking calls, each wait with a bound.
class DelegateEditingGraph : public QObject {
    Q_OBJECT

public:
    // The engine gives its media discovery 5 s; a load waits that and a margin.
    static constexpr int kLoadWaitMs = 5000 + 5000;
    static constexpr int kPreviewWaitMs = 10000;

    explicit DelegateEditingGraph(QObject* parent = nullptr);
    ~DelegateEditingGraph() override;

    void initalize();
    void uninitalize();

    // The new film's id once the engine has parsed it; -1 on failure or when no report came.
    int addFilm(const QString& path);
    bool removeFilm(const int& id);
    bool filmExisted(const QString& path) const;
    int filmId(const QString& path) const;
    void printAllFilms() const;

    int createClip(const int& filmId, const int& start, const int& end);
    void deleteClip(const int& clipId);
    bool addClipToTimeline(const int& clipId, const int& position);
    bool removeClipFromTimeline(const int& clipId);
    // Builds and starts the timeline preview, paused unless playing; true once the engine
    // reported it ready.
    bool preview(bool playing);

    void setVideoRenderer(KivGstRenderer& renderer);
    bool save(KivGstEncodingProfile& profile, KivGstRecordParam& param);
    bool setFilmEffects(int filmId, QList<KivGstEditingEffect*>& effects);
    bool play();
    bool pause();
    void stop();
    void seek(qint64 ms);
    int getPosition();
    int getProgress();
    int getTimelineDuration();
    KivGstMediaInfo* getMediaInfo(const int& filmId);
    bool getThumbnails(int filmId, int start, int end, int interval, int width, int height);
    bool takeSnapshot(int width, int height, IMAGE_FORMAT format, const QString& path);

Q_SIGNALS:
    void getThumbnailStatus(int filmId, int index, int position, QImage* pImage, bool complete);
    void playCompleted();
    // status: 0 the render reached its end, 1 it failed.
    void saveCompleted(int status);

private Q_SLOTS:
    void onLoadFilmStatus(LOAD_FILM_STATUS status, int id);
    void onPreviewTimelineStatus(PREVIEW_TIMELINE_STATUS status);

private:
    KivGstEditingGraph* graph = nullptr;
    int lastLoadStatus = LOAD_FILM_STATUS_FAILURE;
    int timelineStatus = PREVIEW_TIMELINE_STATUS_FAILURE;
    QHash<int, QFileInfo> films;
    // The id whose load report the running addFilm waits for.
    int awaitedFilm = -1;
    bool loadReported = false;
    bool previewReported = false;
};
