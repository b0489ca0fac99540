#pragma once

#include "core/types/KivGstServerSourceType.h"
#include "core/types/KivGstTypes.h"

#include <QString>
#include <QUrl>

#include <gst/gst.h>

#include <functional>
#include <memory>

class FilmSource;
class KivGstGraphSourceCreation;
class KivGstMediaInfo;
class KivThread;
class Source;
namespace ZuririVEV {
struct KivGstAudioOutputParam;
namespace Source2 {
class MediaSource;
}
} // namespace ZuririVEV

// The media sources of the graph: films probed before they count as created, network streams
// opened only when they join the running graph, and server sources whose caller's tracks join
// one by one; with the controls of a running film and of a server source's tracks. Owned by the
// creation part, which numbers, files and reports them.
class KivGstGraphMediaSources {
public:
    using MediaSource = ZuririVEV::Source2::MediaSource;
    // What the graph and its variant decide about a media source.
    struct Host {
        // May turn the autoplay of a new film off.
        std::function<void(bool& autoPlay)> checkFilm;
        std::function<void(Source* film)> filmMediaFound;
        std::function<void(Source* stream)> streamMediaFound;
        std::function<bool()> running;
        std::function<int()> audioMixerRate;
        std::function<int()> audioMixerChannels;
        // The variant's track mixing.
        std::function<bool(KIV_MEDIA_TYPE, GstElement*, MediaSource*, int index)> addTrack;
        std::function<bool(KIV_MEDIA_TYPE, MediaSource*, int index)> removeTrack;
        // The graph's attachment steps that a ready film takes.
        std::function<void()> startNextPendingMedia;
        std::function<bool(int id)> attached;
        std::function<void(Source*)> attach;
        // The simple graph starts its pipeline only once its film has brought its video.
        std::function<bool()> deferredStart;
        std::function<bool()> startDeferredPipeline;
    };

    KivGstGraphMediaSources(KivGstGraphSourceCreation& creation, Host host);
    ~KivGstGraphMediaSources();
    KivGstGraphMediaSources(const KivGstGraphMediaSources&) = delete;
    KivGstGraphMediaSources& operator=(const KivGstGraphMediaSources&) = delete;

    // ---- Creation; each returns the new id, or -1
    int createFilmSourceAsync(QString path, FILM_PLAY_MODE mode, bool autoPlay,
                              QString outputDevice, bool monitor);
    int createFilmSourceSync(QString path, FILM_PLAY_MODE mode, bool autoPlay,
                             QString outputDevice, bool monitor);
    int createNetworkSourceAsync(const QUrl& mrl, QString outputDevice, bool monitor);
    int createNetworkSourceSync(const QUrl& mrl, QString outputDevice, bool monitor);
    int createServerSourceAsync(SERVER_SOURCE_TYPE type, int port,
                                const ZuririVEV::KivGstAudioOutputParam& param, int latency,
                                bool autoPlay);
    int createServerSourceSync(SERVER_SOURCE_TYPE type, int port,
                               const ZuririVEV::KivGstAudioOutputParam& param, int latency,
                               bool autoPlay);

    // A film or network stream has built its part: it joins the attached sources, and a
    // synchronous attachment waiting for it completes. Runs on the decode pipeline's start worker.
    void onUriSourceAdded(ADD_SOURCE_STATUS status, Source* source);
    static void uriSourceAddedCb(ADD_SOURCE_STATUS status, Source* source, void* part);
    // A server source's track is ready: hands it to the variant's track mixing.
    static bool addTrackCb(KIV_MEDIA_TYPE type, GstElement* element, MediaSource* source, int index,
                           void* part);

    // ---- Films
    // A film has built its part: the next pending media source starts, the film joins the
    // attached sources if it had not, and the graph's deferred start follows on a worker.
    void onFilmReady(int id, ADD_FILM_SOURCE_STATUS status);
    // Waits for the deferred start's worker; it starts no other.
    void endFilmStart();
    bool setFilmPlayMode(int sourceId, FILM_PLAY_MODE mode);
    bool playFilm(int sourceId);
    bool pauseFilm(int sourceId);
    bool stopFilm(int sourceId, bool stopAtFirstFrame);
    bool getFilmDuration(int sourceId, qint64& ms);
    bool getFilmPosition(int sourceId, qint64& ms);
    bool setFilmPosition(int sourceId, qint64 ms);
    bool getFilmState(int sourceId, FILM_STATE& state);

    // ---- Server sources' tracks
    bool addTrack(KIV_MEDIA_TYPE type, int sourceId, int index);
    bool removeTrack(KIV_MEDIA_TYPE type, int sourceId, int index);
    bool getTrackStatus(KIV_MEDIA_TYPE type, int sourceId, int index, bool& added);
    bool getSourceMediaInfo(int sourceId, KivGstMediaInfo& info);

private:
    int onCreateFilmSource(bool async, QString path, FILM_PLAY_MODE mode, bool autoPlay,
                           QString outputDevice, bool monitor);
    int onCreateNetworkSource(bool async, const QUrl& mrl, QString outputDevice, bool monitor);
    int onCreateServerSource(bool async, SERVER_SOURCE_TYPE type, int port,
                             const ZuririVEV::KivGstAudioOutputParam& param, int latency,
                             bool autoPlay);
    FilmSource* findFilm(int sourceId);
    // The film source with this id, or null after logging "source id %d not found".
    FilmSource* filmSourceOf(int sourceId);
    // The film of a running graph; logs why there is none.
    FilmSource* runningFilmSourceOf(int sourceId);
    // The film of a running graph when its state allows the action named in the log line.
    FilmSource* filmReadyTo(int sourceId, const char* action, bool (*stateAllows)(FILM_STATE));
    // The server source with this id, or null after logging "invalid source id %d".
    MediaSource* serverSourceOf(int sourceId);
    static int onDeferredFilmStart(void* part);


    KivGstGraphSourceCreation& mCreation;
    Host mHost;
    std::unique_ptr<KivThread> mFilmStartThread;
};
