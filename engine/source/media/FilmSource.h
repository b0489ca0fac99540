#pragma once

#include "source/media/DecodedMediaSource.h"

#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <QList>
#include <QSize>

#include <atomic>
#include <memory>

class FilmCodecParser;
class KivThread;
class MediaTypeParser;
class UriDecodePipeline;

struct FilmVideoInfo {
    MEDIA_CODEC codec;
    QSize size;
};

// A media file played onto the graph's canvas with its sound: probed first, then decoded in a
// pipeline of its own that plays, pauses, seeks, stops and repeats.
class FilmSource : public DecodedMediaSource {
    Q_OBJECT
public:
    using AddFilmCallback = AddSourceCallback;
    using ParsedCallback = void (*)(SOURCE_STATUS status, Source* source, void* userData);

    explicit FilmSource(int id);
    ~FilmSource() override;

    // Probes the file: its container, then the codec of each stream; the verdict comes by
    // finishParsingMediaType, or by the callback, which the second form sets.
    void setFilmPath(const QString& path);
    void setFilmPath(const QString& path, ParsedCallback callback, void* userData);
    bool getParsingResult() const { return mParsingResult; }
    QList<FilmVideoInfo> getVideoStreams() const { return mVideoStreams; }
    QList<MEDIA_CODEC> getAudioStreams() const { return mAudioStreams; }
    static bool checkCodecSupported(MEDIA_CODEC codec);
    QString getFilmPath() const { return mFilmPath; }
    void setFilmPlayMode(FILM_PLAY_MODE mode);
    void setAutoPlay(bool autoPlay) { mAutoPlay = autoPlay; }
    void setAddFilmCb(AddFilmCallback callback, void* userData);

    FILM_STATE getFilmState() const { return mFilmState; }
    qint64 getDuration() const { return mDuration; }
    qint64 getPosition();
    bool play();
    bool pause();
    bool stop(bool stopAtFirstFrame);
    bool seek(qint64 ms);
    bool takeSnapshot(IMAGE_FORMAT format, QString path) override;
    // Draws the last frame again, after the placement of a film that does not play changed.
    void flushLastSample();

    bool removeGraph(GstElement* pipeline) override;

Q_SIGNALS:
    void filmReady(int id, ADD_FILM_SOURCE_STATUS status);
    void filmStopped(int id, STOP_FILM_SOURCE_STATUS status);
    void filmEnd(int id);
    void finishParsingMediaType(Source* source, SOURCE_STATUS status);

private Q_SLOTS:
    void onFilmReady(bool ok);
    void onFilmEnd();

protected:
    bool onCreateGraph(GstElement** out) override;
    const char* logModule() const override { return "FilmSource"; }

private:
    void startTypeFind(const QString& path);
    void stopProbing();
    void onTypeFound(SOURCE_STATUS status, MEDIA_FORMAT format);
    void startCodecParser(MEDIA_FORMAT format);
    void onNewVideo(MEDIA_CODEC codec, QSize size);
    void onNewAudio(MEDIA_CODEC codec);
    void onCodecsFound(SOURCE_STATUS status);
    void reportParsing(SOURCE_STATUS status);
    void runOnProbeWorker(int (*task)(void*));
    static void typeFoundCb(SOURCE_STATUS status, MEDIA_FORMAT format, void* data);
    static void newVideoCb(MEDIA_CODEC codec, QSize size, void* data);
    static void newAudioCb(MEDIA_CODEC codec, void* data);
    static void codecsFoundCb(SOURCE_STATUS status, void* data);

    bool createFilmPipeline(bool autoPlay, bool useSignals);
    void releaseDecodePipeline();
    void flushFilm();

    static bool newMediaCb(KIV_MEDIA_TYPE type, GstCaps* caps, void* data);
    static void frameCb(KIV_MEDIA_TYPE type, GstBuffer* buffer, GstClockTime lateness, void* data);
    static void onFilmReadyCb(bool ok, void* data);
    void settleStartingState(bool ok);

    QString mFilmPath;
    FILM_PLAY_MODE mPlayMode = FILM_PLAY_MODE_ONCE;
    bool mAutoPlay = true;
    std::atomic<FILM_STATE> mFilmState{FILM_STATE_STOPPED};
    std::atomic<bool> mMediaConfigured{false};
    std::atomic<qint64> mDuration{0};
    std::atomic<bool> mNeedVideoData{false};
    std::atomic<bool> mNeedAudioData{false};
    QRecursiveMutex mFilmLock;
    UriDecodePipeline* mDecodePipeline = nullptr;
    AddFilmCallback mAddFilmCallback = nullptr;
    void* mAddFilmUserData = nullptr;

    std::unique_ptr<MediaTypeParser> mTypeParser;
    std::unique_ptr<FilmCodecParser> mCodecParser;
    std::unique_ptr<KivThread> mProbeWorker;
    SOURCE_STATUS mProbeStatus = SOURCE_STATUS_SUCCESS;
    MEDIA_FORMAT mProbeFormat = MEDIA_FORMAT_UNKNOWN;
    ParsedCallback mParsedCallback = nullptr;
    void* mParsedUserData = nullptr;
    QList<FilmVideoInfo> mVideoStreams;
    QList<MEDIA_CODEC> mAudioStreams;
    std::atomic<bool> mParsingResult{false};
};
