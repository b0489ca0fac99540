/*
 * Checks the bins that bring audio to the mixer's format and how a pad joins the mixer. Part of
 * the tests build bins through GraphHelper and compare their elements and caps with a list; the
 * others run an audio-only graph and read the caps that were really negotiated. describe() and
 * negotiated() serve these two ways of looking. A bin that was never put into a pipeline is still
 * floating, so a test frees it with a ref_sink followed by an unref. One test converts video
 * samples instead and checks size and format.
 */
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include "core/helpers/GraphHelper.h"

#include <gtest/gtest.h>

namespace {
// Both the caps and their text are handed over to the caller, so they are released here once the
// text is in the QString.
QString capsOf(GstElement* element)
{
    GstCaps* caps = nullptr;
    g_object_get(element, "caps", &caps, nullptr);
    gchar* text = gst_caps_to_string(caps);
    const QString result = QString::fromUtf8(text);
    g_free(text);
    gst_caps_unref(caps);
    return result;
}

// The elements of a bin from its sink ghost pad on, with the caps of each capsfilter.
QStringList describe(GstElement* bin)
{
    // The result lists all factory names first and then the caps, so a filter's caps stand apart
    // from its name.
    QStringList names = factoriesOf(bin);
    GstIterator* it = gst_bin_iterate_sorted(GST_BIN(bin));
    QStringList caps;
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        // The sorted iterator runs from the sink end to the source end, so the caps are prepended
        // to get stream order. For a channels filter followed by a rate filter it yields the rate
        // first, and the list still ends up as channels, rate.
        if (g_str_equal(GST_OBJECT_NAME(gst_element_get_factory(element)), "capsfilter"))
            caps.prepend(capsOf(element));
        // Drops the reference to this element, so that the value can take the next one.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return names + caps;
}

// Waits for the pad to have caps and returns a copy of their first structure, which the caller
// frees with gst_structure_free(). Null means that the wait ended without caps.
GstStructure* negotiated(GstElement* element, const char* padName)
{
    GstPad* pad = gst_element_get_static_pad(element, padName);
    GstCaps* caps = nullptr;
    // The predicate stores the caps it finds, so the reference taken on success is the one
    // released further down.
    KivTestEngine::waitFor([&] { return (caps = gst_pad_get_current_caps(pad)) != nullptr; });
    gst_object_unref(pad);
    if (!caps)
        return nullptr;
    // The structure belongs to the caps and would go with them, hence the copy.
    GstStructure* structure = gst_structure_copy(gst_caps_get_structure(caps, 0));
    gst_caps_unref(caps);
    return structure;
}
} // namespace

TEST(KivGstAudioBinsTest, ConvertBinBringsAudioToTheMixerFormat)
{
    KivTestEngine::start();
    GstElement* bin = nullptr;
    // Channels and sample format are settled before the rate, each pinned by a capsfilter of its
    // own. The last argument decides whether a queue goes in front.
    ASSERT_TRUE(GraphHelper::createConvertAudioBin(&bin, 48000, 2, false));
    EXPECT_EQ(describe(bin), (QStringList{"audioconvert", "capsfilter", "audioresample", "capsfilter",
                                          "audio/x-raw, channels=(int)2, format=(string)S16LE",
                                          "audio/x-raw, rate=(int)48000"}));
    // Nothing owns the bin yet: ref_sink takes over the floating reference and unref then frees
    // the bin with its elements.
    gst_object_unref(gst_object_ref_sink(bin));

    GstElement* queued = nullptr;
    ASSERT_TRUE(GraphHelper::createConvertAudioBin(&queued, 44100, 1, true));
    EXPECT_EQ(factoriesOf(queued).first(), "queue");
    gst_object_unref(gst_object_ref_sink(queued));

    // This overload fills a bin made by the caller instead of making one, with the same chain
    // inside.
    GstElement* filled = gst_bin_new(nullptr);
    ASSERT_TRUE(GraphHelper::createConvertAudioBin(filled, 32000, 1));
    EXPECT_EQ(describe(filled), (QStringList{"audioconvert", "capsfilter", "audioresample", "capsfilter",
                                             "audio/x-raw, channels=(int)1, format=(string)S16LE",
                                             "audio/x-raw, rate=(int)32000"}));
    gst_object_unref(gst_object_ref_sink(filled));
}

TEST(KivGstAudioBinsTest, EffectBinHandsOutPitchAndEcho)
{
    KivTestEngine::start();
    GstElement* bin = nullptr;
    GstElement* pitch = nullptr;
    GstElement* echo = nullptr;
    ASSERT_TRUE(GraphHelper::createAudioEffectBin(&bin, &pitch, &echo));
    EXPECT_EQ(factoriesOf(bin),
              (QStringList{"audioconvert", "pitch", "audioecho", "audioconvert", "capsfilter"}));
    EXPECT_EQ(QString(GST_OBJECT_NAME(gst_element_get_factory(pitch))), "pitch");
    // g_object_get() writes a full 64-bit value here, so the variable has to be a guint64. The
    // delay is in nanoseconds: 1000000000 is one second.
    guint64 maxDelay = 0;
    g_object_get(echo, "max-delay", &maxDelay, nullptr);
    EXPECT_EQ(maxDelay, 1000000000u);
    // The pitch and echo pointers are not released by the test, and they are not used after this,
    // since their bin goes here.
    gst_object_unref(gst_object_ref_sink(bin));
}

TEST(KivGstAudioBinsTest, ConvertSampleKeepsTheFrameSizeWhenAskedFor)
{
    KivTestEngine::start();
    // One 64x48 frame is enough: the appsink keeps it until it is pulled.
    GstElement* pipeline = gst_parse_launch(
        "videotestsrc num-buffers=1 ! video/x-raw,format=I420,width=64,height=48 ! appsink name=out", nullptr);
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstSample* sample = nullptr;
    // Blocks until the frame arrives, so the pipeline has to be playing first. At the end of the
    // stream the result would be null.
    g_signal_emit_by_name(out, "pull-sample", &sample);
    ASSERT_NE(sample, nullptr);

    // A size of -1 by -1 leaves the frame as it is, so the 64 pixels of width come out unchanged.
    GstSample* png = GraphHelper::convertSample(sample, QSize(-1, -1), "image/png", "");
    ASSERT_NE(png, nullptr);
    GstStructure* structure = gst_caps_get_structure(gst_sample_get_caps(png), 0);
    EXPECT_TRUE(gst_structure_has_name(structure, "image/png"));
    gint width = 0;
    gst_structure_get_int(structure, "width", &width);
    EXPECT_EQ(width, 64);

    GstSample* rgb = GraphHelper::convertSample(sample, QSize(32, 24), "video/x-raw", "RGB");
    ASSERT_NE(rgb, nullptr);
    // Points into the caps of the converted sample and is valid only as long as that sample is
    // held.
    structure = gst_caps_get_structure(gst_sample_get_caps(rgb), 0);
    EXPECT_STREQ(gst_structure_get_string(structure, "format"), "RGB");
    gst_structure_get_int(structure, "width", &width);
    EXPECT_EQ(width, 32);

    // Text that does not parse as caps gives null and a log entry, so there is no sample to
    // release.
    EXPECT_EQ(GraphHelper::convertSample(sample, QSize(-1, -1), "not caps,,", ""), nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create caps"));

    gst_sample_unref(png);
    gst_sample_unref(rgb);
    gst_sample_unref(sample);
    // A pipeline has to be back in the NULL state before its last reference is dropped.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(out);
    gst_object_unref(pipeline);
}

TEST(KivGstBaseGraphAudioMixerTest, MixerOutputFormatReachesTheAudioTee)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    // Set before the graph runs, because the mixer's output format is negotiated during the start.
    graph.setAudioMixerOutputProperty(48000, 1);
    ASSERT_TRUE(graph.runGraph());
    GstStructure* audio = negotiated(graph.mAudioTee, "sink");
    ASSERT_NE(audio, nullptr);
    gint rate = 0;
    gint channels = 0;
    gst_structure_get_int(audio, "rate", &rate);
    gst_structure_get_int(audio, "channels", &channels);
    EXPECT_EQ(rate, 48000);
    EXPECT_EQ(channels, 1);
    gst_structure_free(audio);
    guint64 latency = 0;
    g_object_get(graph.mAudioMixer.element(), "latency", &latency, nullptr);
    // In nanoseconds: 30000000 is 30 ms.
    EXPECT_EQ(latency, 30000000u);
}

// A second audio input joins the running mixer through a convert bin of the mixer's format.
TEST(KivGstBaseGraphAudioMixerTest, PadJoinsTheMixerThroughAConvertBin)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    ASSERT_TRUE(graph.runGraph());
    GstElement* tone = gst_element_factory_make("audiotestsrc", nullptr);
    GstElement* caps = gst_element_factory_make("capsfilter", nullptr);
    // Rate, channels and sample format are spelled out so that this input differs from the 44100
    // Hz S16LE stereo of the mixer in all three.
    GstCaps* format = gst_caps_from_string("audio/x-raw,rate=22050,channels=1,format=F32LE");
    // A live source produces at the pace of the clock, as a capture device would, rather than as
    // fast as it can.
    g_object_set(tone, "is-live", TRUE, nullptr);
    g_object_set(caps, "caps", format, nullptr);
    gst_caps_unref(format);
    gst_bin_add_many(GST_BIN(graph.getPipeline()), tone, caps, nullptr);
    gst_element_link(tone, caps);
    GstPad* pad = gst_element_get_static_pad(caps, "src");

    GstPad* mixerPad = nullptr;
    GstElement* convert = gst_bin_new(nullptr);
    // The bin is passed in empty and comes back filled with two converters and their capsfilters,
    // which are the four elements counted below.
    ASSERT_TRUE(graph.connectPadToAudioMixer(pad, &mixerPad, convert));
    ASSERT_NE(mixerPad, nullptr);
    EXPECT_TRUE(gst_pad_is_linked(mixerPad));
    EXPECT_EQ(factoriesOf(convert).size(), 4);
    // The downstream element starts first; a buffer pushed into an element that is not yet running
    // would be refused and stop the tone.
    gst_element_sync_state_with_parent(caps);
    gst_element_sync_state_with_parent(tone);
    GstStructure* joined = negotiated(convert, "src");
    ASSERT_NE(joined, nullptr);
    gint rate = 0;
    gst_structure_get_int(joined, "rate", &rate);
    EXPECT_EQ(rate, 44100);
    gst_structure_free(joined);
    // The mixer pad was handed out with a reference, which the test returns.
    gst_object_unref(mixerPad);
    gst_object_unref(pad);
}

TEST(KivGstBaseGraphAudioMixerTest, NoMixerNoConnection)
{
    KivTestEngine::start();
    // This graph is never run, so it has no mixer, and both ways of connecting have to refuse.
    KivTestCaptureGraph graph;
    GstElement* tone = gst_element_factory_make("audiotestsrc", nullptr);
    GstPad* pad = gst_element_get_static_pad(tone, "src");
    GstPad* mixerPad = nullptr;
    EXPECT_FALSE(graph.connectPadToAudioMixer(pad, &mixerPad, nullptr));
    GstElement* bin = nullptr;
    EXPECT_FALSE(graph.connectPadToAudioMixer(pad, &bin));
    EXPECT_TRUE(KivTestEngine::logText().contains("audiomixer not created"));
    gst_object_unref(pad);
    gst_object_unref(gst_object_ref_sink(tone));
}

// What a source's audio passes on its way into the mixer: nothing when it already has the
// mixer's format, otherwise the channels first and then the rate.
TEST(KivGstBaseGraphAudioMixerTest, ConvertChainFollowsTheDifferences)
{
    KivTestEngine::start();
    const QString toStereo = "audio/x-raw, channels=(int)2, format=(string)S16LE";
    const QString toMono = "audio/x-raw, channels=(int)1, format=(string)S16LE";
    // A row holds the mixer's format, the source's format and the expected describe() output,
    // element names before caps. For 22050 Hz mono into 44100 Hz stereo both differ, so both
    // converters appear; for 48000 Hz into 44100 Hz with equal channels only the resampler does.
    const struct {
        int mixerRate, mixerChannels, rate, channels;
        QStringList chain;
    } table[] = {
        {44100, 2, 44100, 2, {}},
        {44100, 2, 48000, 2, {"audioresample", "capsfilter", "audio/x-raw, rate=(int)44100"}},
        {44100, 2, 44100, 1, {"audioconvert", "capsfilter", toStereo}},
        {44100, 2, 22050, 1,
         {"audioconvert", "capsfilter", "audioresample", "capsfilter", toStereo,
          "audio/x-raw, rate=(int)44100"}},
        {48000, 1, 48000, 1, {}},
        {48000, 1, 44100, 2,
         {"audioconvert", "capsfilter", "audioresample", "capsfilter", toMono,
          "audio/x-raw, rate=(int)48000"}},
    };
    KivTestCaptureGraph graph(KivTestCaptureGraph::Video::None);
    for (const auto& row : table) {
        // The chain is worked out against the mixer's current settings, so one graph serves all
        // rows without being run.
        graph.setAudioMixerOutputProperty(row.mixerRate, row.mixerChannels);
        QList<ElementDescriptor> chain = graph.convertAudioChain(row.rate, row.channels);
        QStringList built;
        // An empty chain means that nothing has to be converted. No bin is built then, and the
        // empty list is compared with the row.
        if (!chain.isEmpty()) {
            GstElement* bin = nullptr;
            ASSERT_TRUE(GraphHelper::createTransformBin(&bin, chain));
            built = describe(bin);
            gst_object_unref(gst_object_ref_sink(bin));
        }
        EXPECT_EQ(built, row.chain) << row.rate << " Hz " << row.channels << " channels into "
                                    << row.mixerRate << " Hz " << row.mixerChannels;
    }
}
