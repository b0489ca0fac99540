#include "source/audio/AudioControl.h"

#include "KivTestEngine.h"
#include "../PipelineTest.h"
#include "core/helpers/GraphHelper.h"

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds the chain behind an audio test source: delay → volume → level → effects → tee → monitor.
class AudioControlTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        mSource = GraphHelper::addElementToPipeline(mPipeline, "audiotestsrc", nullptr);
    }

    bool buildChain(AudioControl& control, bool effects)
    {
        GstPad* pad = nullptr;
        if (!control.connectToAudioDelay(mPipeline, mSource, &pad))
            return false;
        for (const auto& step : buildersAfterDelay(control, effects)) {
            GstPad* next = nullptr;
            const bool built = step(pad, &next);
            gst_object_unref(pad);
            if (!built)
                return false;
            pad = next;
        }
        GstElement* tee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
        const bool linked = GraphHelper::connect(pad, tee);
        gst_object_unref(pad);
        return linked && control.connectToAudioMonitor(mPipeline, tee);
    }

    std::vector<std::function<bool(GstPad*, GstPad**)>> buildersAfterDelay(AudioControl& control,
                                                                         bool effects)
    {
        std::vector<std::function<bool(GstPad*, GstPad**)>> steps{
            [&](GstPad* in, GstPad** out) { return control.connectToAudioVolume(mPipeline, in, out); },
            [&](GstPad* in, GstPad** out) {
                return control.connectToAudioLevel(mPipeline, in, out, QStringLiteral("level_3"));
            }};
        if (effects)
            steps.push_back([&](GstPad* in, GstPad** out) {
                return control.connectToAudioEffect(mPipeline, in, out);
            });
        return steps;
    }

    GstElement* byFactory(const char* factory)
    {
        GstElement* found = nullptr;
        GstIterator* it = gst_bin_iterate_recurse(GST_BIN(mPipeline));
        GValue item = G_VALUE_INIT;
        while (!found && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
            GstElement* element = GST_ELEMENT(g_value_get_object(&item));
            if (g_str_equal(GST_OBJECT_NAME(gst_element_get_factory(element)), factory))
                found = element;
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(it);
        return found;
    }

    GstElement* mSource = nullptr;
};

// Gives protected state to the tests.
class TestControl : public AudioControl {
public:
    void monitorOn(const QString& device, bool on)
    {
        mMonitorDevice = device;
        mMonitoring = on;
    }
    double monitorVolume()
    {
        double volume = -1;
        g_object_get(mMonitorSink, "volume", &volume, nullptr);
        return volume;
    }
};

} // namespace

TEST_F(AudioControlTest, SettersRefuseValuesOutOfTheirRanges)
{
    AudioControl control;
    struct Case {
        const char* what;
        std::function<bool()> set;
        bool accepted;
    };
    const Case cases[] = {
        {"volume 10", [&] { return control.setVolume(10.0); }, true},
        {"volume 0", [&] { return control.setVolume(0.0); }, true},
        {"volume 10.000001", [&] { return control.setVolume(10.000001); }, false},
        {"volume -0.1", [&] { return control.setVolume(-0.1); }, false},
        {"delay 1000", [&] { return control.setAudioDelay(1000); }, true},
        {"delay 1001", [&] { return control.setAudioDelay(1001); }, false},
        {"delay -1", [&] { return control.setAudioDelay(-1); }, false},
        {"pitch 0.1", [&] { return control.setPitch(0.1f); }, true},
        {"pitch 10", [&] { return control.setPitch(10.0f); }, true},
        {"pitch 0.09", [&] { return control.setPitch(0.09f); }, false},
        {"echo 0 0.5 0.5", [&] { return control.setEcho(0, 0.5f, 0.5f); }, true},
        {"echo 1001", [&] { return control.setEcho(1001, 0.5f, 0.5f); }, false},
        {"echo 500 1.5 0.2", [&] { return control.setEcho(500, 1.5f, 0.2f); }, false},
        {"interval 0", [&] { return control.setAudioUpdatingInterval(0); }, false},
        {"interval 5000", [&] { return control.setAudioUpdatingInterval(5000); }, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.set(), c.accepted) << c.what;

    EXPECT_DOUBLE_EQ(control.getVolume(), 0.0);
    EXPECT_EQ(control.getAudioDelay(), 1000);
    EXPECT_FLOAT_EQ(control.getPitch(), 10.0f);
    unsigned int delay = 9;
    float intensity = 9, feedback = 9;
    control.getEcho(delay, intensity, feedback);
    EXPECT_EQ(delay, 0u); // the refused echo changed none of the three
    EXPECT_FLOAT_EQ(intensity, 0.5f);
    EXPECT_FLOAT_EQ(feedback, 0.5f);
    EXPECT_EQ(control.getAudioUpdatingInterval(), 5000);
    EXPECT_TRUE(KivTestEngine::logText().contains(
        "the audio level updating interval [0] cannot be smaller than 1ms"));
}

TEST_F(AudioControlTest, ValuesSetBeforeTheChainAreOnItsElementsAfterwards)
{
    AudioControl control;
    control.setVolume(2.5);
    control.setMute(true);
    control.setAudioDelay(300);
    control.setPitch(1.5f);
    control.setEcho(0, 0.25f, 0.75f);
    control.setAudioUpdatingInterval(250);
    control.enableCalculatingAudioLevels(true);
    ASSERT_TRUE(buildChain(control, true));

    double volume = 0;
    gboolean mute = FALSE;
    g_object_get(byFactory("volume"), "volume", &volume, "mute", &mute, nullptr);
    EXPECT_DOUBLE_EQ(volume, 2.5);
    EXPECT_TRUE(mute);
    int delay = 0;
    g_object_get(byFactory("kivaudiodelay"), "delay", &delay, nullptr);
    EXPECT_EQ(delay, 300);
    guint64 interval = 0;
    gboolean posting = FALSE;
    GstElement* level = gst_bin_get_by_name(GST_BIN(mPipeline), "level_3");
    ASSERT_NE(level, nullptr);
    g_object_get(level, "interval", &interval, "post-messages", &posting, nullptr);
    gst_object_unref(level);
    EXPECT_EQ(interval, 250000000u);
    EXPECT_TRUE(posting);
    guint64 echoDelay = 0;
    g_object_get(byFactory("audioecho"), "delay", &echoDelay, nullptr);
    EXPECT_EQ(echoDelay, 1u); // an echo of 0 ms is written as 1 ns
    float pitch = 0;
    g_object_get(byFactory("pitch"), "pitch", &pitch, nullptr);
    EXPECT_FLOAT_EQ(pitch, 1.5f);

    EXPECT_DOUBLE_EQ(control.getVolume(), 2.5);
    EXPECT_TRUE(control.getMute());
    EXPECT_EQ(control.getAudioDelay(), 300);
    EXPECT_EQ(control.getAudioUpdatingInterval(), 250);
    EXPECT_TRUE(control.isCalculatingAudioLevels());
    unsigned int echoMs = 9;
    float intensity = 0, feedback = 0;
    control.getEcho(echoMs, intensity, feedback);
    EXPECT_EQ(echoMs, 0u);
    EXPECT_FLOAT_EQ(feedback, 0.75f);

    // Controls now act on the elements at once.
    control.setVolume(0.5);
    g_object_get(byFactory("volume"), "volume", &volume, nullptr);
    EXPECT_DOUBLE_EQ(volume, 0.5);
}

TEST_F(AudioControlTest, MonitorSinkPlaysOnlyWhileMonitoringAndNotMuted)
{
    TestControl control;
    control.monitorOn(QStringLiteral("default"), false);
    ASSERT_TRUE(buildChain(control, false));
    EXPECT_DOUBLE_EQ(control.monitorVolume(), 0.0);
    control.setMute(false);
    EXPECT_DOUBLE_EQ(control.monitorVolume(), 0.0);
    control.addAudioMonitor();
    EXPECT_DOUBLE_EQ(control.monitorVolume(), 1.0);
    control.setMute(true);
    EXPECT_DOUBLE_EQ(control.monitorVolume(), 0.0);
    control.addAudioMonitor();
    EXPECT_DOUBLE_EQ(control.monitorVolume(), 0.0);
    control.setMute(false);
    EXPECT_DOUBLE_EQ(control.monitorVolume(), 1.0);
    control.removeAudioMonitor();
    EXPECT_DOUBLE_EQ(control.monitorVolume(), 0.0);
    EXPECT_FALSE(control.isAudioMonitoring());
}

TEST_F(AudioControlTest, MonitorDeviceMustBeDefaultOrADevicePath)
{
    TestControl control;
    control.monitorOn(QStringLiteral("Default"), true);
    EXPECT_FALSE(control.isSystemAudioOutput());
    GstElement* tee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    EXPECT_FALSE(control.connectToAudioMonitor(mPipeline, tee));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to get device path"));
    control.monitorOn(QStringLiteral("default"), true);
    EXPECT_TRUE(control.isSystemAudioOutput());
}

TEST_F(AudioControlTest, LevelsHoldTheLastMessagesValues)
{
    AudioControl control;
    EXPECT_TRUE(control.getAudioLevels().isEmpty());
    // The level element posts its values in a GValueArray, deprecated as that type is.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GValueArray* rms = g_value_array_new(2);
    GValue value = G_VALUE_INIT;
    g_value_init(&value, G_TYPE_DOUBLE);
    for (double level : {-20.5, -3.0}) {
        g_value_set_double(&value, level);
        g_value_array_append(rms, &value);
    }
    control.setAudioLevels(rms);
    g_value_array_free(rms);
    G_GNUC_END_IGNORE_DEPRECATIONS
    g_value_unset(&value);
    EXPECT_EQ(control.getAudioLevels(), (QList<double>{-20.5, -3.0}));
}
