/*
 * Runs a live GStreamer pipeline that the encoder and sinks under test are linked to, and reads
 * finished media files back through the ffprobe and ffmpeg tools. The constructor builds the
 * pipeline and its bus watch, play() starts it, and the tee pads then take branches while data is
 * flowing. The bus watch appends to two lists under mLock, which waitForSinkStopped() and errors()
 * read under the same lock. The probing functions at the end are independent of the graph: each
 * runs its tool to the end and parses what it printed.
 */
#include "OutputTestGraph.h"

#include "KivTestEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutexLocker>
#include <QProcess>

#include <algorithm>
#include <tuple>

OutputTestGraph::OutputTestGraph(QSize size, int fps, bool audio, const char* format,
                                 const char* pattern)
{
    // QString::arg fills the lowest-numbered marker first, so the calls go by number and not by
    // place: for 320x240 at 30 fps the caps read width=320,height=240,framerate=30/1, and pattern
    // lands in %5 at the front. With allow-not-linked the source keeps running while the tee has
    // no branch; without it the flow would end in a not-linked error.
    const QString video = QString("videotestsrc is-live=true pattern=%5 ! video/x-raw,format=%1,"
                                  "width=%2,height=%3,framerate=%4/1 ! tee name=vtee "
                                  "allow-not-linked=true")
                              .arg(format).arg(size.width()).arg(size.height()).arg(fps)
                              .arg(pattern);
    // A second chain in the same description, not linked to the video one; the leading space keeps
    // the two apart once they are joined.
    const QString tone = " audiotestsrc is-live=true wave=ticks ! audio/x-raw,format=S16LE,"
                         "rate=48000,channels=2 ! audioconvert ! tee name=atee allow-not-linked=true";
    mPipeline = gst_parse_launch((video + (audio ? tone : QString())).toUtf8().constData(), nullptr);
    // Lookups by name return a new reference, which the destructor gives back.
    mVideoTee = gst_bin_get_by_name(GST_BIN(mPipeline), "vtee");
    mAudioTee = audio ? gst_bin_get_by_name(GST_BIN(mPipeline), "atee") : nullptr;
    GstBus* bus = gst_element_get_bus(mPipeline);
    // The callback gets a bare this pointer and runs from the GLib main context, so nothing
    // reaches the two lists unless that context is being iterated.
    mWatch = gst_bus_add_watch(bus, onBusMessage, this);
    gst_object_unref(bus);
}

OutputTestGraph::~OutputTestGraph()
{
    // The order matters: going to NULL stops the streaming threads, and an element has to be in
    // NULL before its last reference goes. The watch is removed next, because it still points to
    // this object.
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    g_source_remove(mWatch);
    gst_object_unref(mVideoTee);
    if (mAudioTee)
        gst_object_unref(mAudioTee);
    gst_object_unref(mPipeline);
}

bool OutputTestGraph::play()
{
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    // The change to PLAYING may complete asynchronously, so this blocks for up to five seconds.
    // Any result other than SUCCESS, including a change still pending at the time-out, gives
    // false.
    return gst_element_get_state(mPipeline, nullptr, nullptr, 5 * GST_SECOND)
           == GST_STATE_CHANGE_SUCCESS;
}

GstPad* OutputTestGraph::videoTeePad()
{
    // The name is a template from which the tee numbers its pads, so each call opens another
    // branch. Dropping the returned reference does not remove the pad from the tee.
    return gst_element_request_pad_simple(mVideoTee, "src_%u");
}

GstPad* OutputTestGraph::audioTeePad()
{
    return mAudioTee ? gst_element_request_pad_simple(mAudioTee, "src_%u") : nullptr;
}

// Static so that it can serve as a C callback; the graph comes back through the user data.
gboolean OutputTestGraph::onBusMessage(GstBus*, GstMessage* message, gpointer data)
{
    auto* graph = static_cast<OutputTestGraph*>(data);
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_LATENCY) {
        // Elements post this when their latency changes, and the pipeline does not redistribute
        // latency by itself.
        gst_bin_recalculate_latency(GST_BIN(graph->mPipeline));
    } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        // The thread that runs the watch need not be the one that reads the lists.
        QMutexLocker lock(&graph->mLock);
        graph->mErrors << QString::fromUtf8(error ? error->message : "");
        g_clear_error(&error);
    } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ELEMENT
               && gst_message_has_name(message, "GstBinForwarded")) {
        // A bin that forwards messages wraps those of its children in an element message of this
        // name. That is how the end of a single sink shows: the pipeline's own end of stream would
        // wait for all its sinks.
        graph->onForwarded(message);
    }
    // Returning G_SOURCE_REMOVE instead would end the watch after one message.
    return G_SOURCE_CONTINUE;
}

void OutputTestGraph::onForwarded(GstMessage* message)
{
    GstMessage* inner = nullptr;
    // Reading the field yields a reference of our own, released at the end. The pointer stays null
    // when the field is missing.
    gst_structure_get(gst_message_get_structure(message), "message", GST_TYPE_MESSAGE, &inner,
                      nullptr);
    if (!inner)
        return;
    if (GST_MESSAGE_TYPE(inner) == GST_MESSAGE_EOS) {
        // The end of stream comes from an element inside the sink bin, and the id is in the name
        // of the bin, hence the step up to the parent.
        GstObject* parent = gst_object_get_parent(GST_MESSAGE_SRC(inner));
        gchar* name = parent ? gst_object_get_name(parent) : nullptr;
        const QString text = QString::fromUtf8(name ? name : "");
        if (text.contains("kivsink__")) {
            QMutexLocker lock(&mLock);
            // "kivsink__7" splits into "kivsink" and "7", which records 7. The same id may be
            // added more than once; readers only ask whether it is contained.
            mStoppedSinks << text.split("__").value(1).toInt();
        }
        g_free(name);
        if (parent)
            gst_object_unref(parent);
    }
    gst_message_unref(inner);
}

bool OutputTestGraph::waitForSinkStopped(int sinkId, int timeoutMs)
{
    // The lock is taken anew for each check, so the bus callback can append between two checks.
    // Ids are not removed from the list, so a second wait for the same id succeeds at once.
    return KivTestEngine::waitFor(
        [&] {
            QMutexLocker lock(&mLock);
            return mStoppedSinks.contains(sinkId);
        },
        timeoutMs);
}

QStringList OutputTestGraph::errors()
{
    QMutexLocker lock(&mLock);
    return mErrors;
}

double OutputTestGraph::runningSeconds() const
{
    // There is no clock until the pipeline has been given one on its way to PLAYING; the time is
    // then 0. Afterwards it is clock time less base time: a clock at 105 s with a base time of 100
    // s gives 5.0.
    GstClock* clock = gst_element_get_clock(mPipeline);
    if (!clock)
        return 0;
    const GstClockTime now = gst_clock_get_time(clock);
    gst_object_unref(clock);
    return double(now - gst_element_get_base_time(mPipeline)) / GST_SECOND;
}

ProbedMedia probeMedia(const QString& path, bool withFrames)
{
    QStringList arguments{"-v", "error", "-of", "json", "-show_format", "-show_streams"};
    // The stream selection applies to -show_streams as well, so with frames asked for, the audio
    // fields keep their defaults.
    if (withFrames)
        arguments << "-select_streams" << "v" << "-show_entries" << "frame=pts_time,best_effort_timestamp_time"
                  << "-show_frames";
    arguments << path;
    QProcess ffprobe;
    ffprobe.start("ffprobe", arguments);
    ProbedMedia media;
    // waitForFinished() also returns false when ffprobe could not be started. The result then has
    // ok false and default values.
    if (!ffprobe.waitForFinished(20000) || ffprobe.exitCode() != 0)
        return media;
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    const QJsonObject format = root.value("format").toObject();
    media.formatName = format.value("format_name").toString();
    // ffprobe writes times and durations as JSON strings but width, height and channels as
    // numbers, hence the two ways of reading. A missing or unreadable time becomes 0.
    media.duration = format.value("duration").toString().toDouble();
    // With several streams of one kind the last one listed wins.
    for (const QJsonValue& value : root.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value("codec_type") == "video") {
            media.videoCodec = stream.value("codec_name").toString();
            media.width = stream.value("width").toInt();
            media.height = stream.value("height").toInt();
            media.frameRate = stream.value("r_frame_rate").toString();
        } else if (stream.value("codec_type") == "audio") {
            media.audioCodec = stream.value("codec_name").toString();
            media.audioChannels = stream.value("channels").toInt();
        }
    }
    // A container without presentation times (AVI) has its frames shown at the reader's best guess.
    for (const QJsonValue& value : root.value("frames").toArray()) {
        const QJsonObject frame = value.toObject();
        media.framePts << frame.value(frame.contains("pts_time") ? "pts_time" : "best_effort_timestamp_time")
                              .toString()
                              .toDouble();
    }
    media.ok = true;
    return media;
}

DecodedMedia decodeMedia(const QString& path, const QStringList& inputOptions)
{
    DecodedMedia media;
    QProcess ffmpeg;
    // The input options stand before -i because ffmpeg applies them to the file that follows.
    // -nostdin keeps it from reading its standard input, and the null muxer discards the decoded
    // frames.
    ffmpeg.start("ffmpeg", QStringList{"-nostdin", "-v", "error"} + inputOptions
                               + QStringList{"-i", path, "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(30000)) {
        media.errors = "ffmpeg did not finish";
        return media;
    }
    // The exit code of ffmpeg is not looked at; its error lines are the result. The ran flag
    // therefore says that both tools finished and ffprobe succeeded, not that decoding had no
    // errors.
    media.errors = QString::fromUtf8(ffmpeg.readAllStandardError()).trimmed();
    QProcess ffprobe;
    // A second decode: -count_frames makes ffprobe read every frame and report nb_read_frames,
    // which is again a string.
    ffprobe.start("ffprobe", QStringList{"-v", "error"} + inputOptions
                                 + QStringList{"-count_frames", "-of", "json", "-show_format",
                                               "-show_streams", path});
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0) {
        // What ffprobe said tells an unreadable file from one the machine was too busy to read.
        media.errors += "\nffprobe: " + QString::fromUtf8(ffprobe.readAllStandardError()).trimmed();
        return media;
    }
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    const QJsonObject format = root.value("format").toObject();
    media.startTime = format.value("start_time").toString().toDouble();
    media.duration = format.value("duration").toString().toDouble();
    for (const QJsonValue& value : root.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value("codec_type") != "video")
            continue;
        media.videoFrames = stream.value("nb_read_frames").toString().toInt();
        media.videoStart = stream.value("start_time").toString().toDouble();
    }
    media.ran = true;
    return media;
}

StreamSpans streamSpans(const QString& path)
{
    QProcess ffprobe;
    // p=0 leaves out the section name, so a line reads "video,0.040000,0.040000": kind, start and
    // length.
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "packet=codec_type,pts_time,duration_time",
                              "-of", "csv=p=0", path});
    StreamSpans spans;
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return spans;
    QMap<QString, QPair<double, double>> reach; // per stream kind: first start, last end
    for (const QByteArray& line : ffprobe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        bool timed = false;
        const double start = fields.value(1).toDouble(&timed);
        // A packet without a presentation time prints N/A and is left out. An unreadable length
        // counts as 0, so such a packet ends where it starts.
        if (fields.size() < 3 || !timed)
            continue;
        const double end = start + fields.value(2).toDouble();
        // Packets come in decoding order, so neither the first nor the last line need hold an
        // extreme. Video packets at 0.00, 0.08 and 0.04, each 0.04 long, give the pair (0.00,
        // 0.12).
        auto found = reach.find(QString::fromLatin1(fields[0]));
        if (found == reach.end())
            reach.insert(QString::fromLatin1(fields[0]), qMakePair(start, end));
        else
            *found = qMakePair(std::min(found->first, start), std::max(found->second, end));
    }
    const auto reached = [&](const char* kind) {
        return reach.value(QLatin1String(kind), qMakePair(0.0, 0.0));
    };
    std::tie(spans.videoStart, spans.videoEnd) = reached("video");
    std::tie(spans.audioStart, spans.audioEnd) = reached("audio");
    spans.video = spans.videoEnd - spans.videoStart;
    spans.audio = spans.audioEnd - spans.audioStart;
    return spans;
}
