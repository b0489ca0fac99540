#include "KivTestEngine.h"

#include "graph/parts/KivGstGraphAudioMixer.h"

#include <gst/audio/audio.h>

#include <QRegularExpression>
#include <QSemaphore>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

QStringList factoriesOf(const QList<ElementDescriptor>& chain)
{
    QStringList factories;
    for (const ElementDescriptor& element : chain)
        factories << element.getPluginName();
    return factories;
}

// Counts the buffers that leave the mixer's output and keeps their caps and their lengths.
struct OutputWatch {
    std::atomic<int> buffers{0};
    int rate = 0;
    int channels = 0;
    std::atomic<gsize> shortest{G_MAXSIZE}; // in samples of each channel
    std::atomic<gsize> longest{0};

    static GstPadProbeReturn onBuffer(GstPad* pad, GstPadProbeInfo* info, gpointer data)
    {
        auto* watch = static_cast<OutputWatch*>(data);
        KivGst::Handle<GstCaps> caps = KivGst::adopt(gst_pad_get_current_caps(pad));
        GstAudioInfo audio;
        if (caps && gst_audio_info_from_caps(&audio, caps.get())) {
            watch->rate = GST_AUDIO_INFO_RATE(&audio);
            watch->channels = GST_AUDIO_INFO_CHANNELS(&audio);
            const gsize samples = gst_buffer_get_size(GST_PAD_PROBE_INFO_BUFFER(info)) / GST_AUDIO_INFO_BPF(&audio);
            watch->shortest = std::min(watch->shortest.load(), samples);
            watch->longest = std::max(watch->longest.load(), samples);
        }
        ++watch->buffers;
        return GST_PAD_PROBE_OK;
    }
};

class GraphAudioMixerTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        pipeline = gst_pipeline_new(nullptr);
    }
    void TearDown() override
    {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        mixer.forget();
        gst_object_unref(pipeline);
    }
    // A live tone of its own format, ending in the named element's src pad.
    GstPad* addTone(int rate, int channels)
    {
        GstElement* tone = gst_parse_bin_from_description(
            QStringLiteral("audiotestsrc is-live=true ! audio/x-raw,format=S16LE,rate=%1,channels=%2")
                .arg(rate)
                .arg(channels)
                .toUtf8()
                .constData(),
            TRUE, nullptr);
        gst_bin_add(GST_BIN(pipeline), tone);
        return gst_element_get_static_pad(tone, "src");
    }

    // The mixer made in the pipeline, its output into a fake sink whose buffers the watch sees.
    bool mixIntoWatchedSink(OutputWatch* watch)
    {
        GstElement* sink = mixIntoFakeSink();
        if (!sink)
            return false;
        KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_get_static_pad(sink, "sink"));
        gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_BUFFER, OutputWatch::onBuffer, watch, nullptr);
        return true;
    }

    // A tone of its own format joined to the mixer through a convert bin of its own.
    bool joinTone(int rate, int channels)
    {
        KivGst::Handle<GstPad> tone = KivGst::adopt(addTone(rate, channels));
        GstPad* mixerPad = nullptr;
        if (!mixer.connectPad(pipeline, tone.get(), &mixerPad, gst_bin_new(nullptr)) || !mixerPad)
            return false;
        gst_object_unref(mixerPad);
        return true;
    }

    // The mixer made in the pipeline, its output ending in a fake sink: the sink, or null.
    GstElement* mixIntoFakeSink()
    {
        GstElement* output = nullptr;
        if (!mixer.create(pipeline) || !mixer.addOutput(pipeline, &output))
            return nullptr;
        GstElement* sink = gst_element_factory_make("fakesink", nullptr);
        gst_bin_add(GST_BIN(pipeline), sink);
        return gst_element_link(output, sink) ? sink : nullptr;
    }

    KivGstGraphAudioMixer mixer{[](int) { return nullptr; }};
    GstElement* pipeline = nullptr;
};

// The buffers of a tone, and how long its thread was held.
struct HeldTone {
    std::atomic<int> buffers{0};
    std::atomic<gint64> heldUs{0};
};

// Holds the thread of a tone for a second once, at its fiftieth buffer, as a busy machine may:
// the sound it makes meanwhile reaches the mixer after the mixer's wait. A loaded machine may hold
// it longer; the time it was really held is kept.
GstPadProbeReturn holdToneOnce(GstPad*, GstPadProbeInfo*, gpointer data)
{
    auto* tone = static_cast<HeldTone*>(data);
    if (++tone->buffers != 50)
        return GST_PAD_PROBE_OK;
    const gint64 from = g_get_monotonic_time();
    g_usleep(G_USEC_PER_SEC);
    tone->heldUs = g_get_monotonic_time() - from;
    return GST_PAD_PROBE_OK;
}

// How far the mixed sound reaching the sink runs ahead of the pipeline's clock, at the most, and
// the end of the latest sound.
struct SoundLead {
    GstElement* pipeline = nullptr;
    std::atomic<gint64> mostAheadNs{G_MININT64};
    std::atomic<gint64> lastEndNs{-1};

    static GstPadProbeReturn onBuffer(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        auto* lead = static_cast<SoundLead*>(data);
        GstBuffer* sound = GST_PAD_PROBE_INFO_BUFFER(info);
        KivGst::Handle<GstClock> clock = KivGst::adopt(gst_element_get_clock(lead->pipeline));
        if (!clock || !GST_BUFFER_PTS_IS_VALID(sound))
            return GST_PAD_PROBE_OK;
        const gint64 now = GST_CLOCK_DIFF(gst_element_get_base_time(lead->pipeline), gst_clock_get_time(clock.get()));
        const gint64 end = gint64(GST_BUFFER_PTS(sound) + (GST_BUFFER_DURATION_IS_VALID(sound) ? GST_BUFFER_DURATION(sound) : 0));
        lead->mostAheadNs = std::max(lead->mostAheadNs.load(), end - now);
        lead->lastEndNs = end;
        return GST_PAD_PROBE_OK;
    }
};

// Holds the pipeline's way to playing once the sink plays, as a busy machine may: the elements
// upstream have the pipeline's clock by then, and not yet their base time.
GstBusSyncReply holdAtSinkPlaying(GstBus*, GstMessage* message, gpointer sink)
{
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_STATE_CHANGED || GST_MESSAGE_SRC(message) != GST_OBJECT(sink))
        return GST_BUS_PASS;
    GstState before = GST_STATE_VOID_PENDING;
    GstState now = GST_STATE_VOID_PENDING;
    gst_message_parse_state_changed(message, &before, &now, nullptr);
    if (now == GST_STATE_PLAYING)
        g_usleep(G_USEC_PER_SEC / 2);
    return GST_BUS_PASS;
}

} // namespace

// Only what differs is converted: channels first, then the rate.
TEST_F(GraphAudioMixerTest, ConvertChainFollowsTheFormatDifference)
{
    mixer.setOutputFormat(48000, 2);
    struct Case {
        int rate;
        int channels;
        QStringList factories;
    };
    const Case cases[] = {
        {48000, 2, {}},
        {48000, 1, {"audioconvert", "capsfilter"}},
        {44100, 2, {"audioresample", "capsfilter"}},
        {22050, 6, {"audioconvert", "capsfilter", "audioresample", "capsfilter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate * 10 + c.channels);
        EXPECT_EQ(factoriesOf(mixer.convertChain(c.rate, c.channels)), c.factories);
    }
}

// Two inputs of other formats reach a mixer that puts out its own format.
TEST_F(GraphAudioMixerTest, InputsOfOtherFormatsComeOutInTheMixersFormat)
{
    mixer.setOutputFormat(48000, 2);
    OutputWatch watch;
    ASSERT_TRUE(mixIntoWatchedSink(&watch));
    ASSERT_TRUE(joinTone(22050, 1));
    KivGst::Handle<GstPad> surround = KivGst::adopt(addTone(44100, 6));
    GstElement* queued = nullptr;
    ASSERT_TRUE(mixer.connectPadThroughBin(pipeline, surround.get(), &queued));

    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return watch.buffers > 5; }, 10000));
    EXPECT_EQ(watch.rate, 48000);
    EXPECT_EQ(watch.channels, 2);
    // The silent input and the two tones.
    EXPECT_EQ(mixer.element()->numsinkpads, 3);
}

// Each block the mixer makes is handed on through the converter, the tee and every consumer's
// queue: it makes one AAC frame's length of sound at a time, not a hundredth of a second.
TEST_F(GraphAudioMixerTest, TheMixerPutsOutAnAacFrameOfSoundAtATime)
{
    mixer.setOutputFormat(48000, 2);
    OutputWatch watch;
    ASSERT_TRUE(mixIntoWatchedSink(&watch));
    ASSERT_TRUE(joinTone(44100, 1));

    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return watch.buffers > 10; }, 10000));
    EXPECT_EQ(watch.shortest, 1024u);
    EXPECT_EQ(watch.longest, 1024u);
}

TEST_F(GraphAudioMixerTest, WithoutAMixerNothingConnects)
{
    KivGst::Handle<GstPad> tone = KivGst::adopt(addTone(48000, 2));
    GstPad* mixerPad = nullptr;
    EXPECT_FALSE(mixer.connectPad(pipeline, tone.get(), &mixerPad, nullptr));
    EXPECT_EQ(mixerPad, nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains("audiomixer not created"));

    ASSERT_TRUE(mixer.create(pipeline));
    mixer.forget();
    EXPECT_EQ(mixer.element(), nullptr);
}

// Unknown sources: every setting is refused with the missing id in the log.
TEST_F(GraphAudioMixerTest, SettingsOfAnUnknownSourceAreRefused)
{
    double volume = 0;
    bool mute = false;
    int delay = 0;
    QList<double> levels;
    EXPECT_FALSE(mixer.setVolume(41, 0, 0.5));
    EXPECT_FALSE(mixer.getVolume(41, 0, volume));
    EXPECT_FALSE(mixer.setMute(41, 0, true));
    EXPECT_FALSE(mixer.getMute(41, 0, mute));
    EXPECT_FALSE(mixer.setDelay(41, 0, 100));
    EXPECT_FALSE(mixer.getDelay(41, 0, delay));
    EXPECT_FALSE(mixer.getLevels(41, 0, levels));
    EXPECT_FALSE(mixer.enableLevels(41, 0, true));
    EXPECT_FALSE(mixer.addMonitor(41, 0, false));
    EXPECT_TRUE(KivTestEngine::logText().contains("source id 41 not found"));
    EXPECT_TRUE(KivTestEngine::logText().contains("invalid source id 41"));
}

// Monitors are rebuilt in queue order, one at a time until its completion; the turn each takes
// goes back as soon as its source has relinked, and at the latest with the completion. A source
// without a monitor is passed over, and a new queue waits for the rebuild under way.
TEST_F(GraphAudioMixerTest, MonitorRebuildHoldsTheTurnUntilItEnds)
{
    QSemaphore turns(1);
    QList<int> started;
    const auto start = [&](int id) {
        started << id;
        if (id == 5)
            return false;
        mixer.handMonitorTurn(KivElementChangeTurn::take(turns));
        return true;
    };
    mixer.rebuildMonitors({7, 5, 3}, start);
    EXPECT_EQ(started, QList<int>({7}));
    EXPECT_TRUE(mixer.isRebuildingMonitor());
    EXPECT_EQ(turns.available(), 0);

    mixer.rebuildMonitors({9}, start);
    EXPECT_EQ(started, QList<int>({7}));

    mixer.monitorRelinked();
    EXPECT_EQ(turns.available(), 1);
    EXPECT_TRUE(mixer.isRebuildingMonitor());
    EXPECT_EQ(started, QList<int>({7}));

    EXPECT_TRUE(mixer.monitorRebuilt(start));
    EXPECT_EQ(started, QList<int>({7, 9}));
    EXPECT_EQ(turns.available(), 0);
    EXPECT_TRUE(mixer.monitorRebuilt(start));
    EXPECT_FALSE(mixer.isRebuildingMonitor());
    EXPECT_FALSE(mixer.monitorRebuilt(start));
    EXPECT_EQ(turns.available(), 1);
}

// A queue of sources without monitors starts nothing and keeps no turn.
TEST_F(GraphAudioMixerTest, MonitorRebuildOfNoMonitorKeepsNoTurn)
{
    QSemaphore turns(1);
    mixer.rebuildMonitors({5, 6}, [](int) { return false; });
    EXPECT_FALSE(mixer.isRebuildingMonitor());
    EXPECT_EQ(turns.available(), 1);
}

// The mixer's output can only be its own format, so that it starts in it whichever input tells
// its format first. Left a choice, the mixer took another format when it started before its first
// input's format was known, and changed it later under the inputs whose sound it held: that sound
// was then read as the other format (a crash in the mixer's copy).
TEST_F(GraphAudioMixerTest, OutputCanOnlyBeTheMixersFormat)
{
    const struct {
        int rate;
        int channels;
    } formats[] = {{44100, 2}, {48000, 1}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.rate * 10 + format.channels);
        KivGstGraphAudioMixer own{[](int) { return nullptr; }};
        own.setOutputFormat(format.rate, format.channels);
        ASSERT_TRUE(own.create(pipeline));
        GstElement* output = nullptr;
        ASSERT_TRUE(own.addOutput(pipeline, &output));
        KivGst::Handle<GstPad> mixed = KivGst::adopt(gst_element_get_static_pad(own.element(), "src"));
        KivGst::Handle<GstCaps> allowed = KivGst::adopt(gst_pad_peer_query_caps(mixed.get(), nullptr));
        ASSERT_NE(allowed, nullptr);
        g_autofree gchar* text = gst_caps_to_string(allowed.get());
        ASSERT_EQ(gst_caps_get_size(allowed.get()), 1u) << text;
        const GstStructure* only = gst_caps_get_structure(allowed.get(), 0);
        EXPECT_STREQ(gst_structure_get_string(only, "format"), "S16LE");
        int rate = 0;
        int channels = 0;
        EXPECT_TRUE(gst_structure_get_int(only, "rate", &rate) && rate == format.rate);
        EXPECT_TRUE(gst_structure_get_int(only, "channels", &channels) && channels == format.channels);
        own.forget();
    }
}

// A tone held back for a second reaches the mixer after its wait, and the mixer leaves that sound
// out: the log says so once, with how much and whose.
TEST_F(GraphAudioMixerTest, SoundAfterTheMixersWaitIsLoggedOnceWithHowMuch)
{
    mixer.setOutputFormat(44100, 1);
    ASSERT_NE(mixIntoFakeSink(), nullptr);
    GstElement* tone = gst_parse_bin_from_description(
        "audiotestsrc is-live=true samplesperbuffer=441 ! audio/x-raw,format=S16LE,rate=44100,channels=1", TRUE, nullptr);
    gst_object_set_name(GST_OBJECT(tone), "held_tone");
    gst_bin_add(GST_BIN(pipeline), tone);
    KivGst::Handle<GstPad> toneOut = KivGst::adopt(gst_element_get_static_pad(tone, "src"));
    HeldTone held;
    gst_pad_add_probe(toneOut.get(), GST_PAD_PROBE_TYPE_BUFFER, holdToneOnce, &held, nullptr);
    GstPad* mixerPad = nullptr;
    ASSERT_TRUE(mixer.connectPad(pipeline, toneOut.get(), &mixerPad, nullptr));
    gst_object_unref(mixerPad);
    ASSERT_NE(gst_element_set_state(pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);

    const QRegularExpression line(QStringLiteral("\\b(\\d+) ms of the sound of held_tone came after the mixer's "
                                                 "wait and are left out"));
    const bool logged = KivTestEngine::waitFor([&] { return line.match(KivTestEngine::logText()).hasMatch(); }, 20000);
    // Two seconds more of the tone on time add no line.
    KivTestEngine::waitFor([&] { return held.buffers > 600; }, 20000);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    ASSERT_TRUE(logged);
    const QString log = KivTestEngine::logText();
    // The held second is told in one line; a loaded machine may hold the tone again later, which
    // is a wait of its own with a line of its own, but a line for each late buffer would be dozens.
    int holdLines = 0;
    int leftOut = 0;
    for (auto told = line.globalMatch(log); told.hasNext();) {
        const int ms = told.next().captured(1).toInt();
        if (ms >= 800 && ++holdLines == 1)
            leftOut = ms;
    }
    EXPECT_EQ(holdLines, 1) << log.right(3000).toStdString();
    EXPECT_LE(log.count(line), 3) << log.right(3000).toStdString();
    // All the hold made late but the mixer's wait, and nothing the tone made on time.
    EXPECT_GE(leftOut, 800);
    EXPECT_LE(leftOut, held.heldUs / 1000 + 100) << held.heldUs / 1000 << " ms held";
}

// A mixer that has the pipeline's clock before its base time, on a busy machine, never runs ahead
// of the clock: sound made ahead would leave every input late, and every output without sound
// until the clock caught up.
TEST_F(GraphAudioMixerTest, TheMixerWaitsForItsBaseTimeBeforeItMixes)
{
    mixer.setOutputFormat(44100, 2);
    GstElement* sink = mixIntoFakeSink();
    ASSERT_NE(sink, nullptr);
    // As the graph's drain of the sound: it takes what comes, and plays at once.
    g_object_set(sink, "sync", FALSE, "async", FALSE, nullptr);
    SoundLead lead;
    lead.pipeline = pipeline;
    KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_get_static_pad(sink, "sink"));
    gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_BUFFER, SoundLead::onBuffer, &lead, nullptr);
    KivGst::Handle<GstBus> bus = KivGst::adopt(gst_pipeline_get_bus(GST_PIPELINE(pipeline)));
    gst_bus_set_sync_handler(bus.get(), holdAtSinkPlaying, sink, nullptr);

    ASSERT_NE(gst_element_set_state(pipeline, GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
    // The mixer knows its latency before it plays, as in a graph whose outputs have asked for it.
    KivGst::Handle<GstPad> out = KivGst::adopt(gst_element_get_static_pad(mixer.element(), "src"));
    const bool knewLatency = KivTestEngine::waitFor([&] {
        KivGst::Handle<GstQuery> latency = KivGst::adopt(gst_query_new_latency());
        return gst_pad_query(out.get(), latency.get());
    }, 10000);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    const bool mixed = KivTestEngine::waitFor([&] { return lead.lastEndNs >= gint64(GST_SECOND); }, 10000);
    gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
    // The watch goes before the pipeline would.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    ASSERT_TRUE(knewLatency);
    ASSERT_TRUE(mixed);
    EXPECT_LT(lead.mostAheadNs, gint64(300 * GST_MSECOND)) << lead.mostAheadNs / 1e9 << " s ahead";
}
