#include "KivTestBufferCount.h"
#include "KivTestEngine.h"
#include "KivTestPadProbe.h"
#include "OutputTestRig.h"

#include "core/handles/KivGstHandle.h"
#include "core/helpers/GraphHelper.h"
#include "core/param/KivGstRecordParam.h"
#include "output/sink/KivGstRecordSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QRecursiveMutex>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gst/video/video.h>

#include <gtest/gtest.h>

namespace {

struct Container {
    FILE_FORMAT format;
    const char* extension;
    const char* ffprobeName;
};

const Container kContainers[] = {
    {FILE_FORMAT_MKV, "mkv", "matroska,webm"}, {FILE_FORMAT_MP4, "mp4", "mov,mp4,m4a,3gp,3g2,mj2"},
    {FILE_FORMAT_FLV, "flv", "flv"},           {FILE_FORMAT_TS, "ts", "mpegts"},
    {FILE_FORMAT_AVI, "avi", "avi"},           {FILE_FORMAT_MOV, "mov", "mov,mp4,m4a,3gp,3g2,mj2"},
};

// The frames given to each container's recording, counted from its first.
using Counts = std::map<FILE_FORMAT, std::unique_ptr<KivTestSinkCount>>;

// A recording in every container at once from the rig's encoder, "<stem>.<extension>" in the folder;
// false when one was refused.
bool recordInEveryContainer(OutputTestRig& rig, const QTemporaryDir& dir, const char* stem, Counts& sent)
{
    for (const Container& container : kContainers) {
        const QString path = dir.filePath(QString("%1.%2").arg(stem, container.extension));
        if (!rig.addRecord(container.format, container.format, path, sent[container.format])) {
            ADD_FAILURE() << "no recording to " << path.toStdString();
            return false;
        }
    }
    return true;
}

} // namespace

// One encoder feeds a recording in every container at once; each file reads back as recorded.
TEST(RecordSinkTest, EveryContainerReadsBack)
{
    KivTestEngine::start(LOG_LEVEL_DEBUG);
    QTemporaryDir dir;
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    Counts sent;
    ASSERT_TRUE(recordInEveryContainer(rig, dir, "record", sent));
    for (const Container& container : kContainers)
        ASSERT_TRUE(sent[container.format]->waitFor(61)) << container.extension;
    // Each file runs until its own stop; on a loaded machine the stops lie apart.
    for (const Container& container : kContainers)
        ASSERT_TRUE(rig.removeSink(container.format)) << container.extension;
    EXPECT_EQ(rig.encoder().getState(), KivGstEncoder::STATE_NO_BINS);

    for (const Container& container : kContainers) {
        SCOPED_TRACE(container.extension);
        const QString path = dir.filePath(QString("record.%1").arg(container.extension));
        const ProbedMedia media = probeMedia(path);
        ASSERT_TRUE(media.ok);
        EXPECT_EQ(media.formatName, container.ffprobeName);
        EXPECT_EQ(media.videoCodec, "h264");
        EXPECT_EQ(media.audioCodec, "aac");
        EXPECT_EQ(media.width, 320);
        EXPECT_EQ(media.height, 240);
        EXPECT_EQ(media.frameRate, "30/1");
        // Every frame given is in the file, and nothing more than theirs (the sound may end a
        // little after the picture on a busy machine).
        EXPECT_EQ(decodeMedia(path).videoFrames, sent[container.format]->count());
        EXPECT_LT(media.duration, sent[container.format]->seconds() + 1.5);
    }
    EXPECT_TRUE(rig.graph().errors().isEmpty()) << rig.graph().errors().join("; ").toStdString();
}

namespace {

// Drops a run of frames on their way to the encoder, as a late canvas or a full encoder queue does.
class LostFrames {
public:
    LostFrames(GstElement* pipeline, int after, int lost)
        : mTee(KivGst::adopt(gst_bin_get_by_name(GST_BIN(pipeline), "vtee"))),
          mProbe(mTee.get(), "sink", GST_PAD_PROBE_TYPE_BUFFER, [this, after, lost](GstPadProbeInfo*) {
              const int seen = mSeen++;
              return seen >= after && seen < after + lost ? GST_PAD_PROBE_DROP : GST_PAD_PROBE_OK;
          })
    {
    }

private:
    KivGst::Handle<GstElement> mTee;
    std::atomic<int> mSeen{0};
    KivTestPadProbe mProbe;
};

} // namespace

// Ten frames lost on their way to the encoder leave a hole of their length in every container: the
// frames after it are shown at their own times, with their sound, also where the container counts
// frames instead of stamping them.
TEST(RecordSinkTest, LostFramesLeaveTheirPlacesInEveryContainer)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    OutputTestRig::Settings settings;
    settings.regularise = false;
    OutputTestRig rig(settings);
    ASSERT_TRUE(rig.ready());
    Counts sent;
    ASSERT_TRUE(recordInEveryContainer(rig, dir, "lost", sent));
    const int lost = 10;
    LostFrames holes(rig.graph().pipeline(), 30, lost);
    for (const Container& container : kContainers)
        ASSERT_TRUE(sent[container.format]->waitFor(60)) << container.extension;
    for (const Container& container : kContainers)
        ASSERT_TRUE(rig.removeSink(container.format)) << container.extension;

    for (const Container& container : kContainers) {
        SCOPED_TRACE(container.extension);
        const QString path = dir.filePath(QString("lost.%1").arg(container.extension));
        const ProbedMedia media = probeMedia(path, true);
        ASSERT_GE(media.framePts.size(), 40);
        double hole = 0;
        for (int i = 1; i < media.framePts.size(); ++i)
            hole = std::max(hole, media.framePts[i] - media.framePts[i - 1]);
        EXPECT_NEAR(hole, (lost + 1) / 30.0, 0.5 / 30);
        const double end = media.framePts.last() - media.framePts.first() + 1 / 30.0;
        EXPECT_NEAR(end, sent[container.format]->seconds(), 0.5 / 30) << "the picture's length";
        // The frames that came, no more: an empty frame is no picture of its own.
        const DecodedMedia decoded = decodeMedia(path);
        EXPECT_EQ(decoded.errors, QString());
        EXPECT_EQ(decoded.videoFrames, sent[container.format]->count());
    }
}

namespace {

// Factory names of the elements in a sink's bin.
QStringList factoriesIn(GstElement* pipeline, const QString& binName)
{
    QStringList names;
    GstElement* bin = gst_bin_get_by_name(GST_BIN(pipeline), binName.toUtf8().constData());
    if (!bin)
        return names;
    for (GList* child = GST_BIN_CHILDREN(bin); child; child = child->next)
        names << GST_OBJECT_NAME(gst_element_get_factory(GST_ELEMENT(child->data)));
    gst_object_unref(bin);
    names.sort();
    return names;
}

bool hasPad(GstElement* pipeline, const QString& binName, const char* pad)
{
    GstElement* bin = gst_bin_get_by_name(GST_BIN(pipeline), binName.toUtf8().constData());
    GstPad* found = bin ? gst_element_get_static_pad(bin, pad) : nullptr;
    if (found)
        gst_object_unref(found);
    if (bin)
        gst_object_unref(bin);
    return found;
}

} // namespace

// A recording that joins an encoder already running (a later sink of a shared encoder) begins at a key
// frame: every frame it was given decodes, from its first.
TEST(RecordSinkTest, ARecordingJoiningARunningEncoderBeginsAtAKeyFrame)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_NE(rig.addRecord(1, FILE_FORMAT_MP4, dir.filePath("first.mp4")), nullptr);
    KivTestSinkCount first(rig.graph().pipeline(), 1);
    // Within the encoder's first group of frames, well before its next key frame.
    ASSERT_TRUE(first.waitFor(8)) << first.count();
    const Container late[] = {{FILE_FORMAT_TS, "ts", "mpegts"}, {FILE_FORMAT_MKV, "mkv", "matroska,webm"}};
    std::map<FILE_FORMAT, std::unique_ptr<KivTestSinkCount>> sent;
    for (const Container& container : late) {
        ASSERT_NE(rig.addRecord(container.format, container.format,
                                dir.filePath(QString("late.%1").arg(container.extension)), sent[container.format]),
                  nullptr);
    }
    for (const Container& container : late)
        ASSERT_TRUE(sent[container.format]->waitFor(45)) << container.extension;
    for (const Container& container : late)
        ASSERT_TRUE(rig.removeSink(container.format)) << container.extension;
    ASSERT_TRUE(rig.removeSink(1));

    for (const Container& container : late) {
        SCOPED_TRACE(container.extension);
        const DecodedMedia media = decodeMedia(dir.filePath(QString("late.%1").arg(container.extension)));
        EXPECT_EQ(media.errors, QString());
        EXPECT_EQ(media.videoFrames, sent[container.format]->count());
        EXPECT_NEAR(media.videoStart - media.startTime, 0.0, 0.5 / 30);
    }
}

namespace {
// The frames an output left out before its first key frame, as the log said: 0 when it said none.
int framesLeftOutAtTheStart(const QString& log)
{
    static const QRegularExpression line(QStringLiteral("the output begins at its first key frame: (\\d+) frames"));
    int most = 0;
    for (auto match = line.globalMatch(log); match.hasNext();)
        most = std::max(most, match.next().captured(1).toInt());
    return most;
}

// Keeps the first asks for a key frame that leave the encoder's tee from reaching the encoder, as
// a busy encoder that starts after an ask forgets it.
class LostKeyFrameAsks {
public:
    LostKeyFrameAsks(KivGstEncoder& encoder, int lost)
        : mLost(lost), mProbe(teeInput(encoder), GST_PAD_PROBE_TYPE_EVENT_UPSTREAM, [this](GstPadProbeInfo* info) {
              if (!gst_video_event_is_force_key_unit(GST_PAD_PROBE_INFO_EVENT(info)) || mLost.fetch_sub(1) <= 0)
                  return GST_PAD_PROBE_OK;
              return GST_PAD_PROBE_DROP;
          })
    {
    }
    bool attached() const { return mProbe.attached(); }

private:
    static KivGst::Handle<GstPad> teeInput(KivGstEncoder& encoder)
    {
        GstPad* out = encoder.getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO);
        if (!out)
            return {};
        KivGst::Handle<GstElement> tee = KivGst::adopt(gst_pad_get_parent_element(out));
        GraphHelper::releaseTeePad(out);
        gst_object_unref(out);
        return KivGst::adopt(tee ? gst_element_get_static_pad(tee.get(), "sink") : nullptr);
    }

    std::atomic<int> mLost;
    KivTestPadProbe mProbe;
};
} // namespace

// A recording that joins a running encoder within its group of frames, whose first asks for a key
// frame never reach the encoder: the recording asks again while it leaves frames out, and begins
// within half a second of frames instead of at the encoder's next key frame, two seconds on.
TEST(RecordSinkTest, ARecordingWhoseAskForAKeyFrameIsLostBeginsAtOnce)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    for (const int lost : {1, 2}) {
        SCOPED_TRACE(lost);
        OutputTestRig rig;
        ASSERT_TRUE(rig.ready());
        ASSERT_NE(rig.addRecord(1, FILE_FORMAT_MKV, dir.filePath("first.mkv")), nullptr);
        KivTestSinkCount first(rig.graph().pipeline(), 1);
        // Within the encoder's first group of frames, well before its next key frame.
        ASSERT_TRUE(first.waitFor(8)) << first.count();
        LostKeyFrameAsks asks(rig.encoder(), lost);
        ASSERT_TRUE(asks.attached());
        const qsizetype before = KivTestEngine::logText().size();
        const QString late = dir.filePath(QString("late-%1.mp4").arg(lost));
        std::unique_ptr<KivTestSinkCount> sent;
        ASSERT_NE(rig.addRecord(2, FILE_FORMAT_MP4, late, sent), nullptr);
        ASSERT_TRUE(sent->waitFor(30)) << sent->count();
        ASSERT_TRUE(rig.removeSink(2));
        ASSERT_TRUE(rig.removeSink(1));
        const QString said = KivTestEngine::logText().mid(before);
        EXPECT_LE(framesLeftOutAtTheStart(said), 15) << said.right(3000).toStdString();
        const DecodedMedia media = decodeMedia(late);
        EXPECT_EQ(media.errors, QString());
        EXPECT_EQ(media.videoFrames, sent->count());
    }
}

TEST(RecordSinkTest, ParsersFollowTheContainerFraming)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    const InputFormat avc = H264_INPUT_FORMAT_AVC;
    const struct {
        FILE_FORMAT format;
        MEDIA_CODEC video;
        MEDIA_CODEC audio;
        QStringList factories;
    } table[] = {
        {FILE_FORMAT_MP4, MEDIA_CODEC_H264, MEDIA_CODEC_AAC,
         {"aacparse", "filesink", "mp4mux", "queue", "queue", "queue"}},
        {FILE_FORMAT_TS, MEDIA_CODEC_H264, MEDIA_CODEC_AAC,
         {"aacparse", "filesink", "h264parse", "kivtsmux", "queue", "queue", "queue"}},
        {FILE_FORMAT_AVI, MEDIA_CODEC_H264, MEDIA_CODEC_MP3,
         {"avimux", "filesink", "h264parse", "queue", "queue", "queue"}},
        {FILE_FORMAT_MKV, MEDIA_CODEC_H265, MEDIA_CODEC_OPUS,
         {"filesink", "h265parse", "matroskamux", "queue", "queue", "queue"}},
    };
    int id = 0;
    for (const auto& row : table) {
        KivGstRecordParam param(row.format, "/tmp/unused");
        KivGstRecordSink sink(++id, pipeline, &param, nullptr);
        ASSERT_TRUE(sink.createGraph(row.video, row.audio, &avc)) << id;
        EXPECT_EQ(factoriesIn(pipeline, sink.getName()), row.factories) << id;
        sink.onStopGraph();
    }
    gst_object_unref(pipeline);
}

TEST(RecordSinkTest, BuildRulesAndRefusals)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstRecordParam audioOnly(FILE_FORMAT_MP4, QString::fromUtf8("/tmp/Aufnahme-\xC3\xA4\xC3\xB6.mp4"));
    KivGstRecordSink sink(7, pipeline, &audioOnly, nullptr);
    EXPECT_EQ(sink.getName(), "kivsink__7");
    EXPECT_FALSE(sink.createGraph(MEDIA_CODEC_UNKNOWN, MEDIA_CODEC_UNKNOWN, nullptr));
    EXPECT_TRUE(KivTestEngine::logText().contains("no media"));

    ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_UNKNOWN, MEDIA_CODEC_AAC, nullptr));
    EXPECT_TRUE(hasPad(pipeline, "kivsink__7", "audio_sink"));
    EXPECT_FALSE(hasPad(pipeline, "kivsink__7", "video_sink"));
    GstElement* first = gst_bin_get_by_name(GST_BIN(pipeline), "kivsink__7");
    // Building again replaces the bin.
    ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, nullptr));
    GstElement* second = gst_bin_get_by_name(GST_BIN(pipeline), "kivsink__7");
    EXPECT_NE(first, second);
    EXPECT_EQ(GST_OBJECT_PARENT(first), nullptr);
    gst_object_unref(first);

    GstIterator* sinks = gst_bin_iterate_sinks(GST_BIN(second));
    GValue item = G_VALUE_INIT;
    ASSERT_EQ(gst_iterator_next(sinks, &item), GST_ITERATOR_OK);
    gchar* location = nullptr;
    g_object_get(g_value_get_object(&item), "location", &location, nullptr);
    EXPECT_STREQ(location, "/tmp/Aufnahme-\xC3\xA4\xC3\xB6.mp4");
    g_free(location);
    g_value_unset(&item);
    gst_iterator_free(sinks);
    gst_object_unref(second);
    sink.onStopGraph();

    KivGstRecordParam unknown(FILE_FORMAT(6), "/tmp/unused");
    KivGstRecordSink bad(8, pipeline, &unknown, nullptr);
    EXPECT_FALSE(bad.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_AAC, nullptr));
    EXPECT_TRUE(KivTestEngine::logText().contains("format 6 not supported"));
    gst_object_unref(pipeline);
}

// A tee pad that carries neither video nor audio is left as it is when the sink stops.
TEST(RecordSinkTest, StopLeavesAPadOfOtherMediaAlone)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
    GstElement* tee = gst_element_factory_make("tee", nullptr);
    gst_bin_add_many(GST_BIN(pipeline), filter, tee, nullptr);
    ASSERT_TRUE(gst_element_link(filter, tee));
    KivGstRecordParam param(FILE_FORMAT_MKV, "/tmp/unused.mkv");
    KivGstRecordSink sink(3, pipeline, &param, nullptr);
    ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_UNKNOWN, nullptr));
    GstPad* teePad = gst_element_request_pad_simple(tee, "src_%u");
    ASSERT_TRUE(sink.connectGraph(GST_PAD(gst_object_ref(teePad)), nullptr));
    GstCaps* caps = gst_caps_from_string("application/x-kiv-test");
    g_object_set(filter, "caps", caps, nullptr);
    gst_caps_unref(caps);

    sink.stop();
    EXPECT_TRUE(gst_pad_is_linked(teePad));
    EXPECT_FALSE(sink.hasFailed());
    EXPECT_FALSE(KivTestEngine::logText().contains("failed to get video sink pad"));
    sink.onStopGraph();
    gst_object_unref(teePad);
    gst_object_unref(pipeline);
}

namespace {

// A recording fed through a tee, with nothing pushing yet: an encoder before its first frame.
struct QuietRecording {
    QTemporaryDir dir;
    GstElement* pipeline = gst_pipeline_new(nullptr);
    GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
    GstElement* tee = gst_element_factory_make("tee", nullptr);
    GstPad* teePad = nullptr;
    KivGstRecordParam param{FILE_FORMAT_MKV, dir.filePath("quiet.mkv")};
    KivGstRecordSink sink{4, pipeline, &param, nullptr};

    QuietRecording()
    {
        gst_bin_add_many(GST_BIN(pipeline), filter, tee, nullptr);
        gst_element_link(filter, tee);
        GstCaps* caps = gst_caps_from_string("video/x-h264, stream-format=byte-stream, alignment=au");
        g_object_set(filter, "caps", caps, nullptr);
        gst_caps_unref(caps);
    }
    bool connect()
    {
        if (!sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_UNKNOWN, nullptr))
            return false;
        teePad = gst_element_request_pad_simple(tee, "src_%u");
        if (!sink.connectGraph(GST_PAD(gst_object_ref(teePad)), nullptr))
            return false;
        return gst_element_set_state(pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE;
    }
    ~QuietRecording()
    {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        sink.onStopGraph();
        if (teePad)
            gst_object_unref(teePad);
        gst_object_unref(pipeline);
    }
};

// Holds the first buffer that reaches a pad until released, so that the pad upstream is busy.
struct HeldPush {
    std::promise<void> held;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();

    static GstPadProbeReturn hold(GstPad*, GstPadProbeInfo*, gpointer data)
    {
        auto* self = static_cast<HeldPush*>(data);
        self->held.set_value();
        self->released.wait_for(std::chrono::seconds(20));
        return GST_PAD_PROBE_REMOVE;
    }
};

} // namespace

// A stopping sink whose tee pad is idle ends at once: an encoder that has not put out its first
// frame yet does not hold the recording's end.
TEST(RecordSinkTest, StopEndsAnIdlePadAtOnce)
{
    KivTestEngine::start();
    QuietRecording recording;
    ASSERT_TRUE(recording.connect());
    GstPad* sinkSide = gst_pad_get_peer(recording.teePad);
    ASSERT_NE(sinkSide, nullptr);

    recording.sink.stop();
    EXPECT_FALSE(gst_pad_is_linked(recording.teePad));
    EXPECT_TRUE(GST_PAD_IS_EOS(sinkSide));
    EXPECT_FALSE(recording.sink.hasFailed());
    gst_object_unref(sinkSide);
}

// A tee pad in the middle of a push ends once the push is done, on the thread that pushes; a query
// that comes up from the sink's own side meanwhile passes and does not end it there (ended from
// there, it would wait for the very thread that feeds it).
TEST(RecordSinkTest, BusyPadEndsAfterItsPushNotAtAQueryFromTheSinksSide)
{
    KivTestEngine::start();
    QuietRecording recording;
    ASSERT_TRUE(recording.connect());
    GstPad* sinkSide = gst_pad_get_peer(recording.teePad);
    ASSERT_NE(sinkSide, nullptr);
    HeldPush push;
    gst_pad_add_probe(sinkSide, GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCK | GST_PAD_PROBE_TYPE_BUFFER),
                      HeldPush::hold, &push, nullptr);
    GstPad* input = gst_element_get_static_pad(recording.filter, "sink");
    gst_pad_send_event(input, gst_event_new_stream_start("quiet"));
    GstCaps* caps = gst_caps_from_string("video/x-h264, stream-format=byte-stream, alignment=au");
    gst_pad_send_event(input, gst_event_new_caps(caps));
    gst_caps_unref(caps);
    GstSegment segment;
    gst_segment_init(&segment, GST_FORMAT_TIME);
    gst_pad_send_event(input, gst_event_new_segment(&segment));
    std::thread feeder([input] { gst_pad_chain(input, gst_buffer_new_allocate(nullptr, 64, nullptr)); });
    ASSERT_EQ(push.held.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

    recording.sink.stop();
    EXPECT_TRUE(gst_pad_is_linked(recording.teePad));
    GstQuery* query = gst_query_new_duration(GST_FORMAT_TIME);
    gst_pad_peer_query(sinkSide, query);
    gst_query_unref(query);
    EXPECT_TRUE(gst_pad_is_linked(recording.teePad));

    push.release.set_value();
    feeder.join();
    EXPECT_FALSE(gst_pad_is_linked(recording.teePad));
    gst_object_unref(input);
    gst_object_unref(sinkSide);
}

// A file that can no longer be written fails its own sink, on the bus and in the sink's state;
// the other recording of the same encoder runs on, and the failed one still ends when stopped.
TEST(RecordSinkTest, UnwritableFileFailsOnlyItsSink)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    KivGstSink* full = rig.addRecord(1, FILE_FORMAT_MKV, "/dev/full");
    ASSERT_NE(full, nullptr);
    ASSERT_NE(rig.addRecord(2, FILE_FORMAT_MKV, dir.filePath("good.mkv")), nullptr);
    KivTestSinkCount sent(rig.graph().pipeline(), 2);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return full->hasFailed(); }, 5000));
    // The bus error reaches the graph's watch on the loop thread, possibly after the sink failed.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return !rig.graph().errors().isEmpty(); }, 5000));
    // The good recording runs on past the failure.
    EXPECT_TRUE(sent.waitForMore(45)) << sent.count();
    EXPECT_TRUE(rig.removeSink(1));
    EXPECT_TRUE(rig.removeSink(2));
    const ProbedMedia media = probeMedia(dir.filePath("good.mkv"));
    ASSERT_TRUE(media.ok);
    const DecodedMedia decoded = decodeMedia(dir.filePath("good.mkv"));
    EXPECT_EQ(decoded.errors.toStdString(), "");
    EXPECT_EQ(decoded.videoFrames, sent.count());
    EXPECT_LT(media.duration, sent.seconds() + 1.5);
    EXPECT_TRUE(KivTestEngine::logText().contains("sink 1 failed"));
}

// An output that stops taking media while the graph runs (its inside flushing, as a stream's
// does when its server is lost) fails alone: the other recording of the same encoder holds the
// whole length, and the failed one still ends when stopped.
TEST(RecordSinkTest, FlushingOutputFailsOnlyItself)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    KivGstSink* flushing = rig.addRecord(1, FILE_FORMAT_MKV, dir.filePath("flushing.mkv"));
    ASSERT_NE(flushing, nullptr);
    ASSERT_NE(rig.addRecord(2, FILE_FORMAT_MKV, dir.filePath("whole.mkv")), nullptr);
    KivTestSinkCount sent(rig.graph().pipeline(), 2);
    ASSERT_TRUE(sent.waitFor(30)) << sent.count();
    GstElement* bin = gst_bin_get_by_name(GST_BIN(rig.graph().pipeline()), "kivsink__1");
    ASSERT_NE(bin, nullptr);
    // Each branch's queue finds the element behind it flushing.
    for (const char* branch : {"video_sink", "audio_sink"}) {
        g_autoptr(GstPad) input = gst_element_get_static_pad(bin, branch);
        g_autoptr(GstPad) queueSink = input ? gst_ghost_pad_get_target(GST_GHOST_PAD(input)) : nullptr;
        g_autoptr(GstElement) queue = queueSink ? gst_pad_get_parent_element(queueSink) : nullptr;
        g_autoptr(GstPad) queueSrc = queue ? gst_element_get_static_pad(queue, "src") : nullptr;
        g_autoptr(GstPad) behind = queueSrc ? gst_pad_get_peer(queueSrc) : nullptr;
        ASSERT_NE(behind, nullptr) << branch;
        gst_pad_send_event(behind, gst_event_new_flush_start());
    }
    gst_object_unref(bin);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return flushing->hasFailed(); }, 5000));
    // The other recording runs on past the failure, and holds every frame it was given.
    EXPECT_TRUE(sent.waitForMore(60)) << sent.count();
    EXPECT_TRUE(rig.removeSink(1));
    EXPECT_TRUE(rig.removeSink(2));
    const ProbedMedia media = probeMedia(dir.filePath("whole.mkv"));
    ASSERT_TRUE(media.ok);
    const DecodedMedia decoded = decodeMedia(dir.filePath("whole.mkv"));
    EXPECT_EQ(decoded.errors.toStdString(), "");
    EXPECT_EQ(decoded.videoFrames, sent.count());
    EXPECT_LT(media.duration, sent.seconds() + 1.5);
}

// Writes into a file whose folder was removed all succeed, yet the recording is gone: the
// recording fails while it runs, not only when it is stopped, and its encoder runs on.
TEST(RecordSinkTest, RemovedFolderFailsTheRecording)
{
    KivTestEngine::start();
    QTemporaryDir dir;
    const QString folder = dir.filePath("takes");
    ASSERT_TRUE(QDir().mkpath(folder));
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    KivGstSink* sink = rig.addRecord(1, FILE_FORMAT_MP4, folder + "/take.mp4");
    ASSERT_NE(sink, nullptr);
    KivTestSinkCount sent(rig.graph().pipeline(), 1);
    ASSERT_TRUE(sent.waitFor(15)) << sent.count();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return sink->hasFailed(); }, 10000));
    ASSERT_NE(rig.addRecord(2, FILE_FORMAT_MKV, dir.filePath("after.mkv")), nullptr);
    KivTestSinkCount after(rig.graph().pipeline(), 2);
    EXPECT_TRUE(after.waitFor(15)) << after.count();
    EXPECT_TRUE(rig.removeSink(2));
    EXPECT_EQ(decodeMedia(dir.filePath("after.mkv")).errors.toStdString(), "");
    EXPECT_TRUE(rig.removeSink(1));
    EXPECT_TRUE(KivTestEngine::logText().contains("the record file was removed while recording"));
    EXPECT_TRUE(KivTestEngine::logText().contains("sink 1 failed"));
    EXPECT_FALSE(rig.graph().errors().isEmpty());
}

TEST(RecordSinkTest, FileInMissingFolderIsNotAdded)
{
    KivTestEngine::start();
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    EXPECT_EQ(rig.addRecord(1, FILE_FORMAT_MP4, "/nonexistent-folder/record.mp4"), nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to open the record file"));
    EXPECT_EQ(rig.encoder().getSinkCount(), 0);
}

namespace {

// The file as it stands before each of a run of writes, as a program killed at that moment
// leaves it: copied from the file writer's input, where the writes before it are done.
class CutRecordings {
public:
    CutRecordings(const QString& path, const QString& folder, int wanted)
        : mPath(path), mFolder(folder), mWanted(wanted)
    {
    }
    ~CutRecordings()
    {
        if (mPad)
            gst_pad_remove_probe(mPad.get(), mProbe);
    }

    bool watch(GstElement* pipeline)
    {
        KivGst::Handle<GstElement> writer = writerOf(GST_BIN(pipeline));
        mPad = KivGst::adopt(writer ? gst_element_get_static_pad(writer.get(), "sink") : nullptr);
        if (mPad)
            mProbe = gst_pad_add_probe(mPad.get(), GST_PAD_PROBE_TYPE_DATA_DOWNSTREAM, onWrite, this, nullptr);
        return bool(mPad);
    }
    void start() { mCutting = true; }
    bool done() const { return mCuts == mWanted; }
    QString cut(int index) const { return mFolder + QString("/cut-%1-").arg(index) + QFileInfo(mPath).fileName(); }

private:
    // The filesink writing mPath, inside the sink's bin.
    KivGst::Handle<GstElement> writerOf(GstBin* pipeline) const
    {
        KivGst::Handle<GstIterator> elements = KivGst::adopt(gst_bin_iterate_recurse(pipeline));
        GValue item = G_VALUE_INIT;
        KivGst::Handle<GstElement> found;
        while (!found && gst_iterator_next(elements.get(), &item) == GST_ITERATOR_OK) {
            auto* element = GST_ELEMENT(g_value_get_object(&item));
            GstElementFactory* factory = gst_element_get_factory(element);
            g_autofree gchar* location = nullptr;
            if (factory && qstrcmp(GST_OBJECT_NAME(factory), "filesink") == 0)
                g_object_get(element, "location", &location, nullptr);
            if (location && mPath == QString::fromUtf8(location))
                found = KivGst::share(element);
            g_value_reset(&item);
        }
        g_value_unset(&item);
        return found;
    }
    static GstPadProbeReturn onWrite(GstPad*, GstPadProbeInfo*, gpointer data)
    {
        auto* cuts = static_cast<CutRecordings*>(data);
        if (cuts->mCutting && cuts->mCuts < cuts->mWanted) {
            QFile::copy(cuts->mPath, cuts->cut(cuts->mCuts));
            ++cuts->mCuts;
        }
        return GST_PAD_PROBE_OK;
    }

    const QString mPath;
    const QString mFolder;
    const int mWanted;
    KivGst::Handle<GstPad> mPad;
    gulong mProbe = 0;
    std::atomic<bool> mCutting{false};
    std::atomic<int> mCuts{0};
};

} // namespace

// A recording killed between any two of its writes reads back cleanly up to its last piece:
// the file is taken as it stands before each of two dozen writes in a row, and each copy decodes
// without an error and holds the frames of the copy before it.
TEST(RecordSinkTest, ARecordingCutBetweenAnyTwoWritesReadsBack)
{
    KivTestEngine::start();
    const struct {
        FILE_FORMAT format;
        const char* file;
    } containers[] = {{FILE_FORMAT_MKV, "cut.mkv"}, {FILE_FORMAT_MP4, "cut.mp4"}, {FILE_FORMAT_MOV, "cut.mov"}};
    const int cutsPerFile = 24;
    QTemporaryDir dir;
    OutputTestRig rig;
    ASSERT_TRUE(rig.ready());
    std::vector<std::unique_ptr<CutRecordings>> cuts;
    std::vector<std::unique_ptr<KivTestSinkCount>> sent;
    for (const auto& container : containers) {
        const int id = int(cuts.size()) + 1;
        const QString path = dir.filePath(container.file);
        ASSERT_NE(rig.addRecord(id, container.format, path), nullptr) << container.file;
        cuts.push_back(std::make_unique<CutRecordings>(path, dir.path(), cutsPerFile));
        ASSERT_TRUE(cuts.back()->watch(rig.graph().pipeline())) << container.file;
        sent.push_back(std::make_unique<KivTestSinkCount>(rig.graph().pipeline(), id));
    }
    // A second of frames first, and the file on disk decoding with frames of its own: the cuts fall
    // among the blocks of a running recording, each after what the file already held.
    for (size_t i = 0; i < cuts.size(); ++i) {
        ASSERT_TRUE(sent[i]->waitFor(30)) << containers[i].file;
        const QString path = dir.filePath(containers[i].file);
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return decodeMedia(path).videoFrames > 0; }, kKivTestFlowTimeoutMs))
            << containers[i].file;
        cuts[i]->start();
    }
    for (size_t i = 0; i < cuts.size(); ++i)
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return cuts[i]->done(); }, 30000)) << containers[i].file;
    for (size_t i = 0; i < cuts.size(); ++i)
        ASSERT_TRUE(rig.removeSink(int(i) + 1)) << containers[i].file;

    for (size_t i = 0; i < cuts.size(); ++i) {
        int frames = 0;
        for (int cut = 0; cut < cutsPerFile; ++cut) {
            const QString copy = cuts[i]->cut(cut);
            SCOPED_TRACE(copy.toStdString());
            const DecodedMedia media = decodeMedia(copy);
            ASSERT_TRUE(media.ran);
            EXPECT_EQ(media.errors.toStdString(), "");
            EXPECT_GE(media.videoFrames, frames);
            frames = media.videoFrames;
        }
        EXPECT_GT(frames, 0) << containers[i].file;
    }
}

namespace {

// Once begun, holds each buffer that passes a pad until the lag has passed on the pipeline's clock
// since the moment its time stands for: that stream comes so much later than the other ever after,
// as the picture of a busy canvas or its sound does.
class LaggingStream {
public:
    LaggingStream(GstElement* pipeline, KivGst::Handle<GstPad> pad, GstClockTime lag)
        : mPipeline(pipeline),
          mProbe(std::move(pad), GST_PAD_PROBE_TYPE_BUFFER, [this, lag](GstPadProbeInfo* info) {
              const GstClockTime pts = GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info));
              if (!mLagging || !GST_CLOCK_TIME_IS_VALID(pts))
                  return GST_PAD_PROBE_OK;
              // The first buffer held tells what clock time the stream's times stand for.
              if (!mClockOfTimes)
                  mClockOfTimes = GstClockTimeDiff(runningTime()) - GstClockTimeDiff(pts);
              const GstClockTimeDiff due = GstClockTimeDiff(pts) + *mClockOfTimes + GstClockTimeDiff(lag);
              while (!mEnded && GstClockTimeDiff(runningTime()) < due)
                  g_usleep(2000);
              return GST_PAD_PROBE_OK;
          })
    {
    }
    ~LaggingStream() { mEnded = true; }
    bool attached() const { return mProbe.attached(); }
    void begin() { mLagging = true; }

private:
    GstClockTime runningTime() const
    {
        KivGst::Handle<GstClock> clock = KivGst::adopt(gst_element_get_clock(mPipeline));
        return clock ? gst_clock_get_time(clock.get()) - gst_element_get_base_time(mPipeline) : 0;
    }

    GstElement* mPipeline;
    std::atomic<bool> mLagging{false};
    std::atomic<bool> mEnded{false};
    std::optional<GstClockTimeDiff> mClockOfTimes; // touched only on the streaming thread
    KivTestPadProbe mProbe;
};

// What the encoder gave one input of a recording: for each buffer, when it came on the
// pipeline's clock and how far the stream then reached from its first buffer.
class RecordingInput {
public:
    RecordingInput(GstElement* pipeline, KivGst::Handle<GstPad> pad)
        : mPipeline(pipeline), mProbe(std::move(pad), GST_PAD_PROBE_TYPE_BUFFER, [this](GstPadProbeInfo* info) {
              note(GST_PAD_PROBE_INFO_BUFFER(info));
              return GST_PAD_PROBE_OK;
          })
    {
    }
    bool attached() const { return mProbe.attached(); }

    // Seconds of the stream the recording had by that running time of the clock.
    double reachBy(double seconds) const
    {
        QMutexLocker locker(&mLock);
        double reach = 0;
        for (const auto& [came, reached] : mCame)
            reach = came <= seconds ? reached : reach;
        return reach;
    }
    // How far the stream fell behind the clock since its first buffer, at that running time: the
    // encoder's lag, where it kept up at first.
    double lagAt(double seconds) const
    {
        QMutexLocker locker(&mLock);
        return mCame.empty() ? 0 : seconds - mCame.front().first - reachBy(seconds);
    }
    double now() const
    {
        KivGst::Handle<GstClock> clock = KivGst::adopt(gst_element_get_clock(mPipeline));
        return clock ? double(gst_clock_get_time(clock.get()) - gst_element_get_base_time(mPipeline)) / GST_SECOND : 0;
    }

private:
    void note(GstBuffer* buffer)
    {
        if (!GST_BUFFER_PTS_IS_VALID(buffer))
            return;
        const double came = now();
        QMutexLocker locker(&mLock);
        if (!mFirst)
            mFirst = GST_BUFFER_PTS(buffer);
        const GstClockTime duration = GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : 0;
        const GstClockTime end = GST_BUFFER_PTS(buffer) + duration;
        mCame.emplace_back(came, double(end - *mFirst) / GST_SECOND);
    }

    GstElement* mPipeline;
    mutable QRecursiveMutex mLock;
    std::optional<GstClockTime> mFirst;
    std::vector<std::pair<double, double>> mCame;
    KivTestPadProbe mProbe;
};

// A recording's pad for its picture ("video_sink") or its sound ("audio_sink").
KivGst::Handle<GstPad> recordingInput(GstElement* pipeline, int sinkId, const char* name)
{
    g_autofree gchar* binName = g_strdup_printf("kivsink__%d", sinkId);
    KivGst::Handle<GstElement> bin = KivGst::adopt(gst_bin_get_by_name(GST_BIN(pipeline), binName));
    return KivGst::adopt(bin ? gst_element_get_static_pad(bin.get(), name) : nullptr);
}

} // namespace

// A program killed while one stream of its recording lags a second behind the other leaves in the
// file all that the encoder had given the recording of both streams half a second before: the file
// is copied as it stands at that moment, as a kill leaves it, and read back; the encoder's lag at
// the kill is told beside it, what the machine could not encode in time.
TEST(RecordSinkTest, AKilledRecordingKeepsWhatTheEncoderGaveWhileAStreamLags)
{
    KivTestEngine::start();
    const struct {
        FILE_FORMAT format;
        const char* file;
    } containers[] = {{FILE_FORMAT_MKV, "killed.mkv"}, {FILE_FORMAT_MP4, "killed.mp4"}, {FILE_FORMAT_MOV, "killed.mov"}};
    const GstClockTime lag = GST_SECOND;
    // The picture of a busy canvas or the sound of a busy mixer comes late to the encoder.
    for (const char* lagging : {"picture", "sound"}) {
        SCOPED_TRACE(lagging);
        QTemporaryDir dir;
        OutputTestRig rig;
        ASSERT_TRUE(rig.ready());
        const char* teeName = qstrcmp(lagging, "picture") == 0 ? "vtee" : "atee";
        KivGst::Handle<GstElement> tee = KivGst::adopt(gst_bin_get_by_name(GST_BIN(rig.graph().pipeline()), teeName));
        ASSERT_TRUE(tee);
        LaggingStream late(rig.graph().pipeline(), KivGst::adopt(gst_element_get_static_pad(tee.get(), "sink")), lag);
        ASSERT_TRUE(late.attached());
        std::vector<std::unique_ptr<RecordingInput>> pictures;
        std::vector<std::unique_ptr<RecordingInput>> sounds;
        for (const auto& container : containers) {
            const int id = int(pictures.size()) + 1;
            ASSERT_NE(rig.addRecord(id, container.format, dir.filePath(container.file)), nullptr) << container.file;
            GstElement* pipeline = rig.graph().pipeline();
            pictures.push_back(std::make_unique<RecordingInput>(pipeline, recordingInput(pipeline, id, "video_sink")));
            sounds.push_back(std::make_unique<RecordingInput>(pipeline, recordingInput(pipeline, id, "audio_sink")));
            ASSERT_TRUE(pictures.back()->attached() && sounds.back()->attached()) << container.file;
        }
        // The stream falls behind once the recordings run, and some seconds of both streams reach
        // every muxer, however slow the machine.
        const auto reached = [&](double seconds) {
            const double now = pictures.front()->now();
            for (size_t i = 0; i < pictures.size(); ++i) {
                if (pictures[i]->reachBy(now) < seconds || sounds[i]->reachBy(now) < seconds)
                    return false;
            }
            return true;
        };
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return reached(1); }, 60000));
        late.begin();
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return reached(4); }, 60000));
        const double killed = pictures.front()->now();
        for (const auto& container : containers)
            ASSERT_TRUE(QFile::copy(dir.filePath(container.file), dir.filePath(QString("cut-") + container.file)));
        for (size_t i = 0; i < pictures.size(); ++i) {
            SCOPED_TRACE(containers[i].file);
            const StreamSpans kept = streamSpans(dir.filePath(QString("cut-") + containers[i].file));
            const double givenPicture = pictures[i]->reachBy(killed - 0.5);
            const double givenSound = sounds[i]->reachBy(killed - 0.5);
            // A file interleaves its streams: of the stream ahead it holds what the late one reached.
            const double together = std::min(givenPicture, givenSound);
            std::printf("%s, %s late: picture %.2f s kept of %.2f s given, sound %.2f s kept of %.2f s given; "
                        "encoder's lag at the kill: picture %.2f s, sound %.2f s\n",
                        containers[i].file, lagging, kept.video, givenPicture, kept.audio, givenSound,
                        pictures[i]->lagAt(killed), sounds[i]->lagAt(killed));
            EXPECT_GE(kept.video, together - 0.05) << "picture kept of " << givenPicture << " s given";
            EXPECT_GE(kept.audio, together - 0.05) << "sound kept of " << givenSound << " s given";
        }
        for (size_t i = 0; i < pictures.size(); ++i)
            ASSERT_TRUE(rig.removeSink(int(i) + 1)) << containers[i].file;
    }
}

// On a loaded machine the encoder's picture may run seconds behind its sound as a recording
// begins (its thread held up while the sound goes on): the sound of the first frames the recording
// sees went by before it joined. The recording then begins at the first key frame that has its
// sound, and the file's sound runs with its picture from its first frame to its last, in a
// container that keeps each stream's own times as in one that does not.
TEST(RecordSinkTest, APictureLaggingItsSoundAtTheStartBeginsTogetherWithTheSound)
{
    KivTestEngine::start();
    const struct {
        double lagSeconds;
        FILE_FORMAT format;
        const char* file;
    } cases[] = {
        {1.0, FILE_FORMAT_MKV, "lag-1.mkv"},
        {2.6, FILE_FORMAT_MKV, "lag-2.6.mkv"},
        {2.6, FILE_FORMAT_MP4, "lag-2.6.mp4"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        OutputTestRig rig;
        ASSERT_TRUE(rig.ready());
        // The sound is stamped that much later than the picture of its moment: to the recording the
        // picture comes that much behind its sound.
        KivGst::Handle<GstElement> soundTee =
            KivGst::adopt(gst_bin_get_by_name(GST_BIN(rig.graph().pipeline()), "atee"));
        ASSERT_TRUE(soundTee);
        g_autoptr(GstIterator) outs = gst_element_iterate_src_pads(soundTee.get());
        GValue out = G_VALUE_INIT;
        while (gst_iterator_next(outs, &out) == GST_ITERATOR_OK) {
            gst_pad_set_offset(GST_PAD(g_value_get_object(&out)), gint64(c.lagSeconds * GST_SECOND));
            g_value_reset(&out);
        }
        g_value_unset(&out);
        std::unique_ptr<KivTestSinkCount> sent;
        ASSERT_NE(rig.addRecord(1, c.format, dir.filePath(c.file), sent), nullptr);
        ASSERT_TRUE(sent->waitFor(60)) << sent->count();
        ASSERT_TRUE(rig.removeSink(1));

        const StreamSpans spans = streamSpans(dir.filePath(c.file));
        ASSERT_GT(spans.video, 1.5);
        // Within an AAC frame at 48 kHz, with the container's millisecond.
        EXPECT_NEAR(spans.audioStart, spans.videoStart, 1024.0 / 48000 + 0.001)
            << "picture from " << spans.videoStart << " s to " << spans.videoEnd << " s, sound from "
            << spans.audioStart << " s to " << spans.audioEnd << " s";
        EXPECT_NEAR(spans.audioEnd, spans.videoEnd, 0.1) << "sound to " << spans.audioEnd << " s";
    }
}
