#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>

#include <gst/gst.h>

// Plays the graph's part for the output tests: a running pipeline with a live test pattern and a
// live tone behind a video tee and an audio tee, and a bus watch that notes the end of stream of
// each sink bin ("kivsink__<id>") and every error.
class OutputTestGraph {
public:
    OutputTestGraph(QSize size, int fps, bool audio = true, const char* format = "I420",
                    const char* pattern = "ball");
    ~OutputTestGraph();

    bool play();
    GstElement* pipeline() const { return mPipeline; }
    // New request pads of the graph's tees, owned by the caller.
    GstPad* videoTeePad();
    GstPad* audioTeePad();

    bool waitForSinkStopped(int sinkId, int timeoutMs = 10000);
    QStringList errors();
    // Seconds of running time of the pipeline.
    double runningSeconds() const;

private:
    static gboolean onBusMessage(GstBus* bus, GstMessage* message, gpointer graph);
    void onForwarded(GstMessage* message);

    GstElement* mPipeline = nullptr;
    GstElement* mVideoTee = nullptr;
    GstElement* mAudioTee = nullptr;
    guint mWatch = 0;
    QMutex mLock;
    QList<int> mStoppedSinks;
    QStringList mErrors;
};

// What ffprobe reads from a media file.
struct ProbedMedia {
    bool ok = false;
    QString formatName;
    double duration = 0;
    QString videoCodec;
    int width = 0;
    int height = 0;
    QString frameRate;
    QString audioCodec;
    int audioChannels = 0;
    // Presentation times of the video frames in seconds, when asked for.
    QList<double> framePts;
};

ProbedMedia probeMedia(const QString& path, bool withFrames = false);

// What a full decode of a media file gives: ffmpeg's error lines and the decoded frames.
struct DecodedMedia {
    bool ran = false;
    QString errors;
    int videoFrames = 0;
    double startTime = 0;
    double videoStart = 0;
    double duration = 0;
};

DecodedMedia decodeMedia(const QString& path, const QStringList& inputOptions = {});

// How far each stream of a media file reaches: the end of its last packet less the start of its
// first, in seconds; 0 for a stream the file lacks.
struct StreamSpans {
    double video = 0;
    double audio = 0;
    // Where each stream's first packet starts and its last one ends, in the file's seconds.
    double videoStart = 0;
    double videoEnd = 0;
    double audioStart = 0;
    double audioEnd = 0;
};

StreamSpans streamSpans(const QString& path);
