#include "source/audio/AudioConvert.h"

#include "KivTestEngine.h"
#include "../PipelineTest.h"
#include "core/helpers/GraphHelper.h"

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// audiotestsrc ! capsfilter(input) ! [converter] ! fakesink, with the converter's statuses counted.
class AudioConvertTest : public PipelineTest {
protected:
    GstElement* inputOf(const char* caps)
    {
        GstElement* source = GraphHelper::addElementToPipeline(mPipeline, "audiotestsrc", nullptr);
        g_object_set(source, "is-live", TRUE, nullptr);
        ElementDescriptor filter(QStringLiteral("capsfilter"));
        filter.addProperty(QStringLiteral("caps"), caps);
        GstElement* capsFilter = GraphHelper::addElementToPipeline(mPipeline, filter);
        gst_element_link(source, capsFilter);
        return capsFilter;
    }

    void watch(AudioConvert& convert)
    {
        QObject::connect(&convert, &AudioConvert::connectAudioConvertStatus, &convert,
                         [this](bool done) { (done ? mDone : mFailed)++; }, Qt::DirectConnection);
    }

    QStringList factoriesIn(GstElement* bin)
    {
        QStringList names;
        GstIterator* it = gst_bin_iterate_sorted(GST_BIN(bin));
        GValue item = G_VALUE_INIT;
        while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
            names.prepend(QString::fromUtf8(
                GST_OBJECT_NAME(gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item))))));
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(it);
        return names;
    }

    QString capsOf(GstElement* filter)
    {
        GstCaps* caps = nullptr;
        g_object_get(filter, "caps", &caps, nullptr);
        gchar* text = gst_caps_to_string(caps);
        const QString result = QString::fromUtf8(text);
        g_free(text);
        gst_caps_unref(caps);
        return result;
    }

    std::atomic<int> mDone{0};
    std::atomic<int> mFailed{0};
};

} // namespace

TEST_F(AudioConvertTest, SixChannelsAreMergedIntoOneAndConvertedToStereo)
{
    GstElement* input = inputOf("audio/x-raw, format=S32LE, rate=48000, channels=6");
    AudioConvert convert(AUDIO_FORMAT_S32LE, 48000, 6, AUDIO_FORMAT_S16LE, 48000, 2);
    watch(convert);
    GstElement* output = nullptr;
    ASSERT_TRUE(convert.connectToAudioConvert(mPipeline, input, &output));
    EXPECT_EQ(mDone + mFailed, 0); // the status waits for the channels
    GstElement* sink = GraphHelper::addElementToPipeline(mPipeline, "fakesink", nullptr);
    ASSERT_TRUE(gst_element_link(output, sink));
    gst_element_set_state(mPipeline, GST_STATE_PLAYING);

    ASSERT_TRUE(KivTestEngine::waitFor([&] { return mDone == 1; }));
    EXPECT_EQ(mFailed, 0);
    const QStringList factories = factoriesIn(convert.getBin());
    EXPECT_EQ(factories.count("queue"), 6);
    EXPECT_FALSE(factories.contains("audioresample"));
    for (const char* factory : {"deinterleave", "audiomixer", "audioconvert"})
        EXPECT_TRUE(factories.contains(factory)) << factory;
    EXPECT_EQ(factories.count("capsfilter"), 2);
    // The mono caps behind the mixer keep the input's format and rate.
    GstElement* mixer = nullptr;
    GstIterator* it = gst_bin_iterate_elements(GST_BIN(convert.getBin()));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        GstElement* element = GST_ELEMENT(g_value_get_object(&item));
        if (g_str_equal(GST_OBJECT_NAME(gst_element_get_factory(element)), "audiomixer"))
            mixer = element;
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    GstElement* mono = GraphHelper::getAfterElement(mixer);
    EXPECT_EQ(capsOf(mono), "audio/x-raw, format=(string)S32LE, rate=(int)48000, channels=(int)1");
    gst_object_unref(mono);
    GstPad* src = gst_element_get_static_pad(output, "src");
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return gst_pad_has_current_caps(src); }));
    const QString caps = GraphHelper::getPadCaps(src);
    gst_object_unref(src);
    EXPECT_TRUE(caps.contains("format=(string)S16LE")) << caps.toStdString();
    EXPECT_TRUE(caps.contains("channels=(int)2")) << caps.toStdString();
}

TEST_F(AudioConvertTest, StereoConversionIsReadyAtOnce)
{
    GstElement* input = inputOf("audio/x-raw, format=F32LE, rate=44100, channels=2");
    AudioConvert convert(AUDIO_FORMAT_F32LE, 44100, 2, AUDIO_FORMAT_S16LE, 48000, 2);
    watch(convert);
    GstElement* output = nullptr;
    ASSERT_TRUE(convert.connectToAudioConvert(mPipeline, input, &output));
    EXPECT_EQ(mDone, 1);
    EXPECT_EQ(factoriesIn(convert.getBin()),
              (QStringList{"audioconvert", "audioresample", "capsfilter"}));
    EXPECT_FALSE(convert.isMerging());
}

TEST_F(AudioConvertTest, OnlyARateChangeResamples)
{
    GstElement* input = inputOf("audio/x-raw, format=S16LE, rate=44100, channels=2");
    AudioConvert convert(AUDIO_FORMAT_S16LE, 44100, 2, AUDIO_FORMAT_S16LE, 48000, 2);
    GstElement* output = nullptr;
    ASSERT_TRUE(convert.connectToAudioConvert(mPipeline, input, &output));
    EXPECT_EQ(factoriesIn(convert.getBin()), (QStringList{"audioresample", "capsfilter"}));
}

TEST_F(AudioConvertTest, NothingToConvertFailsWithoutABin)
{
    GstElement* input = inputOf("audio/x-raw, format=S16LE, rate=48000, channels=2");
    AudioConvert convert(AUDIO_FORMAT_S16LE, 48000, 2, AUDIO_FORMAT_S16LE, 48000, 2);
    watch(convert);
    GstElement* output = nullptr;
    EXPECT_FALSE(convert.connectToAudioConvert(mPipeline, input, &output));
    EXPECT_EQ(mFailed, 1);
    EXPECT_EQ(convert.getBin(), nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to add ghost sink pad"));
}

TEST_F(AudioConvertTest, MergeThatCannotBeLinkedReportsFailure)
{
    // Video in front of the merge: the link fails, and the failure is reported, not silence.
    GstElement* video = GraphHelper::addElementToPipeline(mPipeline, "videotestsrc", nullptr);
    AudioConvert convert(AUDIO_FORMAT_S16LE, 48000, 6, AUDIO_FORMAT_S16LE, 48000, 2);
    watch(convert);
    GstElement* output = nullptr;
    EXPECT_FALSE(convert.connectToAudioConvert(mPipeline, video, &output));
    EXPECT_EQ(mFailed, 1);
    EXPECT_EQ(mDone, 0);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to link to audio convert bin"));
}

TEST_F(AudioConvertTest, ALinkedBinOutlivesItsConverter)
{
    GstElement* input = inputOf("audio/x-raw, format=S16LE, rate=44100, channels=2");
    GstElement* bin = nullptr;
    {
        AudioConvert convert(AUDIO_FORMAT_S16LE, 44100, 2, AUDIO_FORMAT_S16LE, 48000, 2);
        GstElement* output = nullptr;
        ASSERT_TRUE(convert.connectToAudioConvert(mPipeline, input, &output));
        bin = output;
    }
    EXPECT_EQ(GST_OBJECT_PARENT(bin), GST_OBJECT(mPipeline));

    {
        AudioConvert convert(AUDIO_FORMAT_S16LE, 44100, 2, AUDIO_FORMAT_S16LE, 48000, 2);
        GstElement* output = nullptr;
        GstElement* other = inputOf("audio/x-raw, format=S16LE, rate=44100, channels=2");
        ASSERT_TRUE(convert.connectToAudioConvert(mPipeline, other, &output));
        EXPECT_TRUE(convert.removeGraph());
        EXPECT_EQ(convert.getBin(), nullptr);
    }
}
