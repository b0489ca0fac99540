#pragma once

#include "source/media/MediaParser.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <ges/ges.h>

#include <atomic>
#include <memory>

class KivThread;

// The editor's record of one loaded film: its path and URI, its probe, its clip in the current
// timeline and its thumbnail capture, which runs on a worker of its own.
class EditingFilmInfo : public QObject {
    Q_OBJECT

public:
    // Takes the parser over.
    EditingFilmInfo(int filmId, const QString& path, MediaParser* parser);
    ~EditingFilmInfo() override;

    KivGstMediaInfo* getMediaInfo();
    // The film's clip in that timeline, made and put on a layer of its own on first use.
    GESClip* getClip(GESTimeline* timeline);
    // The timeline is gone: the clip is no longer the film's.
    void forgetClip() { mClip = nullptr; }
    // Starts a capture of pictures at start, start + interval, ... up to end; a running capture
    // is cancelled first.
    bool captureThumbnailSequence(int startPosition, int endPosition, int interval, int width,
                                  int height);

Q_SIGNALS:
    void getThumbnail(int filmId, int index, int position, QImage* pImage, bool complete);

private:
    struct Request {
        int start = 0;
        int end = 0;
        int interval = 0;
        int width = 0;
        int height = 0;
    };

    static int captureThumbnailsCb(void* film);
    void captureThumbnails();
    bool createThumbnailPipeline();
    void releaseThumbnailPipeline();
    QImage* captureAt(int position, bool& seeked);
    void stopWorker();

    int mFilmId;
    QString mPath;
    QString mUri;
    std::unique_ptr<MediaParser> mParser;
    GESClip* mClip = nullptr;
    GESPipeline* mCapturePipeline = nullptr;
    GESTimeline* mCaptureTimeline = nullptr;
    Request mRequest;
    std::unique_ptr<KivThread> mWorker;
    // Asks a running capture to end after the picture it is taking.
    std::atomic<bool> mCancel{false};
};
