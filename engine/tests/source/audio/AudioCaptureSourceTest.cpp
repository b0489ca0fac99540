/*
 * Builds audio capture chains on the monitor of a PulseAudio null sink and reads back their
 * elements, properties, signals and levels. The fixture looks up the monitor's index,
 * monitorPath() turns it into a device path, and a test sets path and format before it builds the
 * graph. buildAndPlay() ends the chain in a fakesink, and chainUpTo() lists the elements for
 * comparison. No graph listens to the bus here, so waitForLevelMessage() carries the level values
 * to the source. Tests that bring their own pipeline also release it.
 */
#include "source/audio/AudioCaptureSource.h"
#include "source/audio/DesktopAudioCaptureSource.h"

#include "KivTestEngine.h"
#include "../PipelineTest.h"
#include "PulseTestServer.h"
#include "core/helpers/GraphHelper.h"

#include <QSignalSpy>

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// The factories from the capture element to the source's output, walking each element's
// static sink pad upstream; the names of level elements are written out.
QStringList chainUpTo(GstElement* output)
{
    QStringList chain;
    // Takes a reference of its own, so that the loop can release every element in the same way,
    // the first one included.
    GstElement* element = GST_ELEMENT(gst_object_ref(output));
    while (element) {
        const QString factory = factoryOf(element);
        // Prepending turns the upstream walk round: queue, tee and level_6 are met in that order
        // and end up as level_6, tee, queue.
        chain.prepend(factory == "level" ? QString::fromUtf8(GST_OBJECT_NAME(element)) : factory);
        // Has to come before the unref, since it still needs the current element. Null at the head
        // of the chain ends the loop.
        GstElement* before = GraphHelper::getBeforeElement(element);
        gst_object_unref(element);
        element = before;
    }
    return chain;
}

// An audio capture source on the null sink's monitor, ending in a fakesink.
class AudioCaptureSourceTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so tests can rely
        // on a valid index.
        if (!PulseTestServer::available())
            GTEST_SKIP() << "no PulseAudio server";
        mMonitorIndex = PulseTestServer::sourceIndex(QStringLiteral("kiv_test_sink.monitor"));
        ASSERT_GE(mMonitorIndex, 0);
    }

    // Two fields joined by "&&", the product first: product 3 on source index 1 gives "3&&1".
    QString monitorPath(int product = 0) const
    {
        return QStringLiteral("%1&&%2").arg(product).arg(mMonitorIndex);
    }

    // Stops at the first step that fails and leaves what was already added in mPipeline.
    bool buildAndPlay(AudioCaptureSource& source)
    {
        if (!source.createGraph(mPipeline))
            return false;
        GstElement* sink = GraphHelper::addElementToPipeline(mPipeline, "fakesink", nullptr);
        g_object_set(sink, "sync", FALSE, nullptr);
        if (!gst_element_link(source.getDecodeOutputElement(), sink))
            return false;
        // A live source does not answer with plain success, so only an outright failure counts as
        // one.
        return gst_element_set_state(mPipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    }

    // Takes the next level message of the element of that name off the bus and hands its
    // "rms" values to the source, as the graph's bus handler does.
    bool waitForLevelMessage(AudioCaptureSource& source, const char* name)
    {
        GstBus* bus = gst_element_get_bus(mPipeline);
        bool found = false;
        // The monotonic clock counts in microseconds. The deadline is tested between pops of at
        // most 200 ms, so the wait can run slightly over 5 seconds.
        const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
        while (!found && g_get_monotonic_time() < deadline) {
            // The filtered pop discards messages of other types on the way, so they are gone for
            // any later reader of this bus.
            GstMessage* message = gst_bus_timed_pop_filtered(bus, 200 * GST_MSECOND, GST_MESSAGE_ELEMENT);
            if (!message)
                continue;
            const GstStructure* structure = gst_message_get_structure(message);
            // Both names matter: the structure's name picks level messages, the sender's name
            // picks the level element of this source.
            if (gst_structure_has_name(structure, "level")
                && g_str_equal(GST_OBJECT_NAME(GST_MESSAGE_SRC(message)), name)) {
                const GValue* rms = gst_structure_get_value(structure, "rms");
                // The array belongs to the message, so it has to be handed over before the message
                // is released below.
                source.setAudioLevels(static_cast<GValueArray*>(g_value_get_boxed(rms)));
                found = true;
            }
            gst_message_unref(message);
        }
        gst_object_unref(bus);
        return found;
    }

    // -1 until SetUp() has found the monitor.
    int mMonitorIndex = -1;
};

} // namespace

TEST_F(AudioCaptureSourceTest, ChainIsBuiltInOrderAndPostsLevelsUnderItsName)
{
    AudioCaptureSource source(6, false, true);
    source.setDevicePath(monitorPath());
    source.setProperty(48000, AUDIO_FORMAT_S16LE, 2, AUDIO_INPUT_PULSE);
    source.setAudioMonitor(QStringLiteral("default"), false);
    source.enableCalculatingAudioLevels(true);
    // Connected before the build, because the signal is expected by the time the build returns;
    // its count is read below without waiting.
    QSignalSpy ready(&source, &AudioCaptureSource::AudioCaptureSourceReady);
    ASSERT_TRUE(buildAndPlay(source));

    EXPECT_EQ(chainUpTo(source.getDecodeOutputElement()),
              (QStringList{"pulsesrc", "capsfilter", "kivaudiodelay", "volume", "level_6", "tee", "queue"}));
    GstCaps* caps = nullptr;
    g_object_get(GraphHelper::getAfterElement(source.getSourceElement()), "caps", &caps, nullptr);
    gchar* text = gst_caps_to_string(caps);
    // Comparing the text fixes the order of the fields as well as their values.
    EXPECT_STREQ(text, "audio/x-raw, format=(string)S16LE, channels=(int)2, rate=(int)48000");
    g_free(text);
    gst_caps_unref(caps);
    gchar* device = nullptr;
    g_object_get(source.getSourceElement(), "device", &device, nullptr);
    // The path held only the index; the source must have turned it back into the device's name.
    EXPECT_STREQ(device, "kiv_test_sink.monitor");
    g_free(device);
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.at(0).at(1).toBool(), true);

    // Playing alone does not fill the levels; they come in through setAudioLevels(), one value for
    // each of the two channels.
    EXPECT_TRUE(source.getAudioLevels().isEmpty());
    EXPECT_TRUE(waitForLevelMessage(source, "level_6"));
    EXPECT_EQ(source.getAudioLevels().size(), 2);
}

TEST_F(AudioCaptureSourceTest, ValuesSetBeforeTheBuildAreAppliedAfterIt)
{
    AudioCaptureSource source(2, false, true);
    source.setDevicePath(monitorPath());
    source.setProperty(44100, AUDIO_FORMAT_S16LE, 2, AUDIO_INPUT_PULSE);
    source.setAudioMonitor(QStringLiteral("default"), true);
    // None of the elements exists yet, so the source has to remember these values and apply them
    // when it builds the chain.
    source.setVolume(2.5);
    source.setMute(true);
    source.setAudioDelay(300);
    source.setAudioUpdatingInterval(50);
    source.enableAudioEffect(true);
    source.setPitch(2.0f);
    ASSERT_TRUE(buildAndPlay(source));

    const QStringList chain = chainUpTo(source.getDecodeOutputElement());
    const qsizetype level = chain.indexOf("level_2");
    ASSERT_GE(level, 0);
    // The position is taken relative to the level element, so the check does not depend on what
    // stands before it. The bin between level and tee holds the effects.
    EXPECT_EQ(chain.at(level + 1), "bin") << chain.join(' ').toStdString();
    EXPECT_EQ(chain.at(level + 2), "tee");
    EXPECT_NE(source.getEffectBin(), nullptr);

    // With the chain built the getters read the elements.
    EXPECT_DOUBLE_EQ(source.getVolume(), 2.5);
    EXPECT_TRUE(source.getMute());
    EXPECT_EQ(source.getAudioDelay(), 300);
    EXPECT_EQ(source.getAudioUpdatingInterval(), 50);
    EXPECT_FLOAT_EQ(source.getPitch(), 2.0f);
    // Must be a 64-bit variable: g_object_get() writes through the pointer with the property's own
    // width.
    guint64 interval = 0;
    g_object_get(source.getLevelElement(), "interval", &interval, nullptr);
    // Set in milliseconds, held by the element in nanoseconds: 50 * 1,000,000 = 50,000,000.
    EXPECT_EQ(interval, 50000000u);
}

TEST_F(AudioCaptureSourceTest, SixChannelsAreMergedBeforeTheDelay)
{
    AudioCaptureSource source(3, false, true);
    source.setDevicePath(monitorPath());
    source.setProperty(48000, AUDIO_FORMAT_S16LE, 6, AUDIO_INPUT_PULSE);
    source.enableCalculatingAudioLevels(true);
    QSignalSpy ready(&source, &AudioCaptureSource::AudioCaptureSourceReady);
    ASSERT_TRUE(buildAndPlay(source));

    const QStringList chain = chainUpTo(source.getDecodeOutputElement());
    EXPECT_EQ(chain.mid(0, 4), (QStringList{"pulsesrc", "capsfilter", "bin", "kivaudiodelay"}))
        << chain.join(' ').toStdString();
    // The build's readiness, then the merge's own once its channels are known.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return ready.count() == 2; }));
    EXPECT_TRUE(ready.at(1).at(1).toBool());
    EXPECT_TRUE(waitForLevelMessage(source, "level_3"));
    // Six channels were asked for, but the level element sits behind the merge and so measures
    // two.
    EXPECT_EQ(source.getAudioLevels().size(), 2);
}

namespace {

// The parent class, kept so that refuseBins() can pass on what it does not refuse. Class
// initialisation sets it, which GObject runs before the first instance exists.
GstBinClass* gPipelineClass = nullptr;

gboolean refuseBins(GstBin* bin, GstElement* element)
{
    // Returning FALSE makes gst_bin_add() fail for a bin; any other element takes the normal way
    // through GstPipeline.
    return GST_IS_BIN(element) ? FALSE : gPipelineClass->add_element(bin, element);
}

void refusingPipelineClassInit(gpointer klass, gpointer)
{
    gPipelineClass = GST_BIN_CLASS(g_type_class_peek_parent(klass));
    GST_BIN_CLASS(klass)->add_element = refuseBins;
}

// A pipeline that takes elements but no bins, so that the channel merge cannot join it.
GstElement* pipelineRefusingBins()
{
    // Static, because a type name can be registered only once in a process. The sizes are
    // GstPipeline's own, as the subclass adds no fields.
    static const GType type = g_type_register_static_simple(
        GST_TYPE_PIPELINE, "KivTestPipelineRefusingBins", sizeof(GstPipelineClass),
        refusingPipelineClassInit, sizeof(GstPipeline), nullptr, GTypeFlags(0));
    // A new GstObject starts with a floating reference. Sinking it gives the caller a real one to
    // release.
    return GST_ELEMENT(gst_object_ref_sink(g_object_new(type, nullptr)));
}

} // namespace

TEST_F(AudioCaptureSourceTest, MergeThatCannotJoinTheGraphReportsFailureNotReadiness)
{
    GstElement* pipeline = pipelineRefusingBins();
    AudioCaptureSource source(12, false, true);
    source.setDevicePath(monitorPath());
    source.setProperty(48000, AUDIO_FORMAT_S16LE, 6, AUDIO_INPUT_PULSE);
    QSignalSpy ready(&source, &AudioCaptureSource::AudioCaptureSourceReady);
    // Six channels need the merge, which is a bin, so the build gets as far as adding it and fails
    // there.
    EXPECT_FALSE(source.createGraph(pipeline));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to connect to audio channel merge"));

    ASSERT_TRUE(KivTestEngine::waitFor([&] { return ready.count() == 1; }));
    EXPECT_EQ(ready.at(0).at(0).toInt(), 12);
    EXPECT_FALSE(ready.at(0).at(1).toBool());
    // A condition that is never true makes this a plain wait of 300 ms, in which a second, late
    // report would show up.
    KivTestEngine::waitFor([] { return false; }, 300);
    EXPECT_EQ(ready.count(), 1);
    // The elements added before the failure are still to be taken out, so removal is called after
    // a failed build too.
    source.removeGraph(pipeline);
    gst_object_unref(pipeline);
}

TEST_F(AudioCaptureSourceTest, WithoutRateOrChannelsThereIsNoCapsFilter)
{
    AudioCaptureSource source(4, false, true);
    source.setDevicePath(monitorPath());
    // The format and two channels are given; the missing rate alone is enough to leave the filter
    // out.
    source.setProperty(-1, AUDIO_FORMAT_S16LE, 2, AUDIO_INPUT_PULSE);
    ASSERT_TRUE(buildAndPlay(source));
    const QStringList chain = chainUpTo(source.getDecodeOutputElement());
    EXPECT_EQ(chain.mid(0, 2), (QStringList{"pulsesrc", "kivaudiodelay"}));
}

TEST_F(AudioCaptureSourceTest, Rt61AudioOfTheFirstHalfSecondIsDropped)
{
    // Both passes record the same monitor with the same format; only the product field of the path
    // differs.
    for (const auto& [product, dropped] : {std::pair{3, true}, std::pair{0, false}}) {
        GstElement* pipeline = gst_pipeline_new(nullptr);
        AudioCaptureSource source(13, false, true);
        source.setDevicePath(monitorPath(product));
        source.setProperty(48000, AUDIO_FORMAT_S16LE, 2, AUDIO_INPUT_PULSE);
        ASSERT_TRUE(source.createGraph(pipeline));
        GstElement* sink = GraphHelper::addElementToPipeline(pipeline, "fakesink", nullptr);
        ASSERT_TRUE(gst_element_link(source.getDecodeOutputElement(), sink));
        // Written from the streaming thread and read from this one, hence atomic.
        // GST_CLOCK_TIME_NONE means that no buffer has come yet.
        std::atomic<GstClockTime> first{GST_CLOCK_TIME_NONE};
        GstPad* pad = gst_element_get_static_pad(source.getSourceElement(), "src");
        // The probe sits on the next element's sink pad, so it sees only buffers that got past the
        // source's own pad; those dropped there do not count.
        GstPad* peer = gst_pad_get_peer(pad);
        gst_pad_add_probe(
            peer, GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad*, GstPadProbeInfo* info, gpointer data) {
                auto* first = static_cast<std::atomic<GstClockTime>*>(data);
                GstClockTime none = GST_CLOCK_TIME_NONE;
                // Stores the time only while the value is still GST_CLOCK_TIME_NONE, so later
                // buffers cannot overwrite the first.
                first->compare_exchange_strong(none, GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info)));
                return GST_PAD_PROBE_OK;
            },
            &first, nullptr);
        gst_object_unref(peer);
        gst_object_unref(pad);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return first != GST_CLOCK_TIME_NONE; }, 3000));
        // A first buffer at 520 ms makes the left side true, as product 3 needs; one at 10 ms
        // makes it false, as product 0 needs.
        EXPECT_EQ(first >= 500 * GST_MSECOND, dropped)
            << "product " << product << " first buffer at " << GST_TIME_AS_MSECONDS(first.load());
        // Stopping comes first: it ends the streaming thread, whose probe writes to the local
        // variable, before the source is taken out.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        source.removeGraph(pipeline);
        gst_object_unref(pipeline);
    }
}

TEST_F(AudioCaptureSourceTest, DevicePathNeedsExactlyTwoFields)
{
    // One field and three fields, on either side of the two that are needed.
    for (const char* path : {"57", "0&&1&&2"}) {
        AudioCaptureSource source(5, false, true);
        source.setDevicePath(QString::fromUtf8(path));
        source.setProperty(48000, AUDIO_FORMAT_S16LE, 2, AUDIO_INPUT_PULSE);
        EXPECT_FALSE(source.createGraph(mPipeline)) << path;
    }
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to get device path"));
}

TEST_F(AudioCaptureSourceTest, DeviceFormatIsCommittedOnlyForTheRt62)
{
    AudioCaptureSource other(7, false, true);
    other.setDevicePath(monitorPath(0));
    other.setProperty(96000, AUDIO_FORMAT_S16LE, 2, AUDIO_INPUT_PULSE);
    // For product 0 there is nothing to commit and the call succeeds, even with a rate that the
    // other product refuses below.
    EXPECT_TRUE(other.commitDeviceFormatToSystem());

    AudioCaptureSource rt62(8, false, true);
    rt62.setDevicePath(monitorPath(1));
    rt62.setProperty(96000, AUDIO_FORMAT_S16LE, 2, AUDIO_INPUT_PULSE);
    EXPECT_FALSE(rt62.commitDeviceFormatToSystem());
    EXPECT_TRUE(KivTestEngine::logText().contains("The target format is invalid."));
    // Asking twice must give the same bin, not a new one for each call.
    EXPECT_EQ(other.getConvertAudioBin(), other.getConvertAudioBin());
}

TEST_F(AudioCaptureSourceTest, MonitorRebuildIsAnsweredOnceWhetherDataFlowsOrNot)
{
    AudioCaptureSource source(9, false, true);
    source.setDevicePath(monitorPath());
    source.setProperty(44100, AUDIO_FORMAT_S16LE, 2, AUDIO_INPUT_PULSE);
    QSignalSpy completed(&source, &AudioCaptureSource::reconnectAudioMonitorCompleted);
    EXPECT_FALSE(source.reconnectAudioMonitor()); // nothing built yet
    // The refusal is answered before the call returns, so the count is read at once; the later
    // answers have to be waited for.
    EXPECT_EQ(completed.count(), 1);

    ASSERT_TRUE(source.createGraph(mPipeline));
    EXPECT_TRUE(source.reconnectAudioMonitor()); // not playing: nothing flows
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return completed.count() == 2; }));

    GstElement* sink = GraphHelper::addElementToPipeline(mPipeline, "fakesink", nullptr);
    gst_element_link(source.getDecodeOutputElement(), sink);
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    EXPECT_TRUE(source.reconnectAudioMonitor());
    // Audio now flows through the chain, and the answer gets a longer limit. The 300 ms after it
    // would reveal a second one.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return completed.count() == 3; }, 7000));
    KivTestEngine::waitFor([] { return false; }, 300);
    EXPECT_EQ(completed.count(), 3);
    EXPECT_EQ(completed.at(2).at(0).toInt(), 9);
}

TEST_F(AudioCaptureSourceTest, DesktopSourceRecordsTheDefaultSinksMonitor)
{
    DesktopAudioCaptureSource source(10, false, true);
    // A single word instead of two fields, which the plain capture source would refuse.
    source.setDevicePath(QStringLiteral("desktop"));
    source.setProperty(48000, AUDIO_FORMAT_S16LE, 2, AUDIO_INPUT_PULSE);
    ASSERT_TRUE(buildAndPlay(source));
    gchar* device = nullptr;
    g_object_get(source.getSourceElement(), "device", &device, nullptr);
    // The expected name is read from the server, so the test holds whichever sink is the default.
    EXPECT_EQ(QString::fromUtf8(device), PulseTestServer::defaultSink() + ".monitor");
    g_free(device);
    // Rate and channels are both set, yet this source puts no caps filter behind pulsesrc.
    EXPECT_EQ(chainUpTo(source.getDecodeOutputElement()).mid(0, 2),
              (QStringList{"pulsesrc", "kivaudiodelay"}));
}

TEST_F(AudioCaptureSourceTest, RemovalTakesEveryElementOut)
{
    AudioCaptureSource source(11, false, true);
    source.setDevicePath(monitorPath());
    // Six channels and the effects bring in both optional bins, so the removal has more than the
    // basic chain to take out.
    source.setProperty(48000, AUDIO_FORMAT_S16LE, 6, AUDIO_INPUT_PULSE);
    source.enableAudioEffect(true);
    ASSERT_TRUE(source.createGraph(mPipeline));
    // The build does not add this bin, so the test does; removal must take it out as well, or the
    // count below would not be 0.
    gst_bin_add(GST_BIN(mPipeline), source.getConvertAudioBin());
    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(GST_BIN(mPipeline)->numchildren, 0);
    // After removal the getters must give null and not pointers to elements that have left the
    // pipeline.
    EXPECT_EQ(source.getTeeElement(), nullptr);
    EXPECT_EQ(source.getLevelElement(), nullptr);
}
