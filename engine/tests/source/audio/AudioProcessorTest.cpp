/*
 * Runs an audio processor inside a real GStreamer pipeline and checks its output caps, the order
 * of its elements, its handling of refused settings and its reports of failure. The tests follow
 * one order of calls: create puts the elements into the pipeline, connect links a source to them,
 * run follows once the pipeline is set to playing, and remove takes them out again. Where a return
 * value cannot tell why a call failed, the engine's log text is searched for the reason.
 */
#include "source/audio/AudioProcessor.h"

#include "KivTestChains.h"
#include "../PipelineTest.h"

using ZuririVEV::Source2::AudioProcessor;

namespace {

using AudioProcessorTest = PipelineTest;

// The first buffer's caps at the processor's output.
QString outputCaps(GstElement* sink)
{
    // The pull waits three seconds at most and leaves the sample null on a timeout or at the end
    // of the stream, so a silent chain gives an empty string and failed checks instead of a hung
    // test.
    GstSample* sample = nullptr;
    g_signal_emit_by_name(sink, "try-pull-sample", GstClockTime(3 * GST_SECOND), &sample);
    if (!sample)
        return {};
    // The text is a new string with its own lifetime, so the sample that holds the caps can be
    // released before the text is used.
    g_autofree gchar* text = gst_caps_to_string(gst_sample_get_caps(sample));
    gst_sample_unref(sample);
    return QString::fromUtf8(text);
}

GstElement* audioSource(GstElement* pipeline, const char* caps)
{
    // TRUE gives the bin a ghost pad for its unlinked end, so the three parts can be linked as one
    // element. The caps at the end of the description act as a filter that fixes the format handed
    // to the processor.
    GstElement* source = gst_parse_bin_from_description(
        QStringLiteral("audiotestsrc is-live=true ! audioconvert ! %1").arg(QLatin1String(caps)).toUtf8().constData(),
        TRUE, nullptr);
    gst_bin_add(GST_BIN(pipeline), source);
    return source;
}

} // namespace

TEST_F(AudioProcessorTest, DefaultsGiveS16StereoAt48kAndAMonitorAtFullVolume)
{
    AudioProcessor::AudioProcessorParam param;
    param.levelName = QStringLiteral("level_4_1");
    param.monitor = true;
    AudioProcessor processor(param);
    ASSERT_TRUE(processor.create(mPipeline));
    // The source differs from the expected output in all three checked values, so each check needs
    // a real conversion: 44100 to 48000 Hz, one channel to two, F32LE to S16LE.
    GstElement* source = audioSource(mPipeline, "audio/x-raw,rate=44100,channels=1,format=F32LE");
    ASSERT_TRUE(processor.connect(source));
    GstElement* sink = linkAppSink(processor.getOutputElement());
    ASSERT_NE(sink, nullptr);
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    processor.run();

    const QString caps = outputCaps(sink);
    EXPECT_TRUE(caps.contains(QStringLiteral("format=(string)S16LE"))) << qPrintable(caps);
    EXPECT_TRUE(caps.contains(QStringLiteral("channels=(int)2"))) << qPrintable(caps);
    EXPECT_TRUE(caps.contains(QStringLiteral("rate=(int)48000"))) << qPrintable(caps);
    EXPECT_EQ(factoriesOf(processor.getProcessor()), (QStringList{"kivaudiodelay", "volume", "level"}));
    g_autoptr(GstElement) level = gst_bin_get_by_name(GST_BIN(mPipeline), "level_4_1");
    ASSERT_NE(level, nullptr);
    gboolean posts = TRUE;
    g_object_get(level, "post-messages", &posts, nullptr);
    // The element is found by the name set in the parameters, and it must not post level messages
    // after a plain create, connect and run.
    EXPECT_FALSE(posts);
    processor.remove(mPipeline);
    EXPECT_EQ(processor.getOutputElement(), nullptr);
}

TEST_F(AudioProcessorTest, PlanarTracksAreInterleavedBeforeTheDelay)
{
    AudioProcessor::AudioProcessorParam param;
    param.convertToInterleaved = true;
    param.monitor = false;
    AudioProcessor processor(param);
    ASSERT_TRUE(processor.create(mPipeline));
    // Only create is needed here: the element list is complete before a source is linked or the
    // pipeline plays.
    EXPECT_EQ(factoriesOf(processor.getProcessor()),
              (QStringList{"audioconvert", "capsfilter", "kivaudiodelay", "volume", "level"}));
}

TEST_F(AudioProcessorTest, RefusedValuesLeaveTheSettingsAsTheyWere)
{
    AudioProcessor processor(AudioProcessor::AudioProcessorParam{});
    ASSERT_TRUE(processor.create(mPipeline));

    AudioProcessor::AudioProcessorParam changed;
    changed.delay = 2000;
    changed.volume = 0.5;
    // One refused value makes the whole call fail, and the volume of 0.5 that came with it must
    // not be applied.
    EXPECT_FALSE(processor.setParam(changed));
    EXPECT_DOUBLE_EQ(processor.getVolume(), 1.0); // the delay is checked first

    EXPECT_FALSE(processor.setAudioUpdatingInterval(0));
    EXPECT_EQ(processor.getAudioUpdatingInterval(), 100);
    EXPECT_FALSE(processor.setVolume(10.5));
    EXPECT_FALSE(processor.setAudioDelay(-1));

    AudioProcessor::AudioProcessorParam device;
    device.monitorDevice = QStringLiteral("0&&7");
    EXPECT_TRUE(processor.setParam(device)); // takes effect at the next monitor rebuild
    AudioProcessor::AudioProcessorParam current;
    processor.getParam(current);
    EXPECT_EQ(current.monitorDevice, QStringLiteral("0&&7"));
}

TEST_F(AudioProcessorTest, CreationAndLinkFailuresAreReported)
{
    AudioProcessor early(AudioProcessor::AudioProcessorParam{});
    GstElement* source = audioSource(mPipeline, "audio/x-raw");
    // Without create there are no elements to link to, so connect has to refuse and log it.
    EXPECT_FALSE(early.connect(source));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("audio processor is not created")));

    AudioProcessor::AudioProcessorParam param;
    param.monitorDevice = QStringLiteral("not-a-device-path");
    AudioProcessor broken(param);
    // A device path that yields no index makes the monitor sink fail, and create then fails as a
    // whole: the processor element is null afterwards.
    EXPECT_FALSE(broken.create(mPipeline));
    EXPECT_EQ(broken.getProcessor(), nullptr);
    const QString log = KivTestEngine::logText();
    EXPECT_TRUE(log.contains(QStringLiteral("failed to get device index")));
    EXPECT_TRUE(log.contains(QStringLiteral("failed to create monitor sink")));

    AudioProcessor twice(AudioProcessor::AudioProcessorParam{});
    ASSERT_TRUE(twice.create(mPipeline));
    // A second create on the same object is refused, and the elements of the first are still there
    // to be removed.
    EXPECT_FALSE(twice.create(mPipeline));
    twice.remove(mPipeline);
}

TEST_F(AudioProcessorTest, MonitorRebuildReportsItsEnd)
{
    AudioProcessor::AudioProcessorParam param;
    param.monitor = false;
    AudioProcessor processor(param);
    ASSERT_TRUE(processor.create(mPipeline));
    ASSERT_TRUE(processor.connect(audioSource(mPipeline, "audio/x-raw,rate=48000")));
    ASSERT_NE(linkAppSink(processor.getOutputElement()), nullptr);
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);
    processor.run();

    // Both processors in this test count into this variable, so it must stand at 1 after the
    // rebuild and at 2 after the idle one.
    std::atomic<int> completed{0};
    QObject::connect(&processor, &AudioProcessor::reconnectAudioMonitorCompleted, &processor,
                     [&](AudioProcessor*) { ++completed; });
    EXPECT_TRUE(processor.reconnectAudioMonitor());
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return completed == 1; }, 8000));

    AudioProcessor idle(param);
    QObject::connect(&idle, &AudioProcessor::reconnectAudioMonitorCompleted, &idle,
                     [&](AudioProcessor*) { ++completed; });
    // The idle processor was never created, so the call returns false, but it still emits the
    // signal before it returns. A caller that waits for the signal is therefore not left waiting.
    EXPECT_FALSE(idle.reconnectAudioMonitor());
    EXPECT_EQ(completed, 2);
    processor.remove(mPipeline);
}
