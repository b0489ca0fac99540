#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/types/KivGstTypes.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>

#include <gst/gst.h>

// Demultiplexes a film in a private pipeline and reports the codec of each stream, then one
// verdict. A callback that is set replaces its signal.
class FilmCodecParser : public QObject {
    Q_OBJECT
public:
    using NewVideoCallback = void (*)(MEDIA_CODEC codec, QSize size, void* userData);
    using NewAudioCallback = void (*)(MEDIA_CODEC codec, void* userData);
    using FinishedCallback = void (*)(SOURCE_STATUS status, void* userData);

    FilmCodecParser() = default;
    FilmCodecParser(NewVideoCallback newVideo, NewAudioCallback newAudio, FinishedCallback finished,
                    void* userData);
    ~FilmCodecParser() override;

    // A probe that cannot start reports before the call returns.
    void startParse(const QString& path, MEDIA_FORMAT format);
    void stopParse();

    // The demultiplexer for a container, or null for one without.
    static const char* demuxerFor(MEDIA_FORMAT format);

Q_SIGNALS:
    void newVideo(MEDIA_CODEC codec, QSize size);
    void newAudio(MEDIA_CODEC codec);
    void finishParsingMediaType(SOURCE_STATUS status);

private:
    bool buildProbe(const QString& path, const char* demuxer);
    void reportFinished(SOURCE_STATUS status);
    static void codecCb(GstElement* demux, GstPad* pad, gpointer data);
    static void noMorePadCb(GstElement* demux, gpointer data);
    static gboolean busMessageCb(GstBus* bus, GstMessage* message, gpointer data);

    KivGst::Handle<GstElement> mPipeline;
    KivGst::Handle<GstBus> mBus;
    guint mBusWatchId = 0;
    NewVideoCallback mNewVideoCb = nullptr;
    NewAudioCallback mNewAudioCb = nullptr;
    FinishedCallback mFinishedCb = nullptr;
    void* mUserData = nullptr;
    std::atomic<bool> mReported{false};
};
