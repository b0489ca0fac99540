/*
 * Checks the pad prober: one probe at a time, refusal when the pad does not exist, and the text of
 * the timestamp lines. The last test runs a short real pipeline and catches the printed lines
 * through a Qt message handler, which fills a global list. That list is read only after the
 * pipeline has stopped and the previous handler is back.
 */
#include "KivTestEngine.h"

#include "core/handles/GstPadProber.h"

#include <QStringList>

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {
// Global because qInstallMessageHandler takes a plain function, which can't carry a pointer to a
// test's own list.
QStringList gDebugLines;

void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Messages of other types are dropped while this handler is installed.
    if (type == QtDebugMsg)
        gDebugLines << text;
}

GstPadProbeReturn passProbe(GstPad*, GstPadProbeInfo*, gpointer)
{
    // OK lets the buffer pass and keeps the probe installed.
    return GST_PAD_PROBE_OK;
}
} // namespace

TEST(GstPadProberTest, StartTwiceFailsUntilStopped)
{
    KivTestEngine::start();
    GstElement* identity = gst_element_factory_make("identity", nullptr);
    // A new element has a floating reference; sinking it makes the test the owner, which the unref
    // at the end relies on.
    gst_object_ref_sink(identity);
    GstPadProber prober(identity, "src");

    EXPECT_TRUE(prober.start(GST_PAD_PROBE_TYPE_BUFFER, passProbe, nullptr, nullptr));
    EXPECT_FALSE(prober.start(GST_PAD_PROBE_TYPE_BUFFER, passProbe, nullptr, nullptr));
    EXPECT_TRUE(KivTestEngine::logText().contains("it is probing"));

    prober.stop();
    EXPECT_TRUE(prober.start(GST_PAD_PROBE_TYPE_BUFFER, passProbe, nullptr, nullptr));
    gst_object_unref(identity);
}

TEST(GstPadProberTest, MissingPadFailsEveryStart)
{
    KivTestEngine::start();
    GstElement* identity = gst_element_factory_make("identity", "probed");
    gst_object_ref_sink(identity);
    GstPadProber prober(identity, "nosuchpad");

    // The prober can be constructed without its pad, so the caller learns of the missing pad from
    // start returning false.
    EXPECT_FALSE(prober.start(GST_PAD_PROBE_TYPE_BUFFER, passProbe, nullptr, nullptr));
    const QString log = KivTestEngine::logText();
    EXPECT_TRUE(log.contains("failed to get nosuchpad pad of probed"));
    EXPECT_TRUE(log.contains("null pad"));
    gst_object_unref(identity);
}

TEST(GstPadProberTest, PtsLineLayout)
{
    // PTS values are nanoseconds printed as seconds with six decimals; system times are
    // milliseconds printed with three. Empty texts at either end leave no stray comma.
    EXPECT_EQ(GstPadProber::formatPtsLine(1500000000, 0, 2500, 0, {}, {}),
              "nowPts: 1.500000, lastPts: 0.000000, diffPts: 1.500000, "
              "nowSys: 2.500, lastSys: 0.000, diffSys: 2.500");
    EXPECT_EQ(GstPadProber::formatPtsLine(2000000000, 1000000000, 3000, 2000, "cam", "tail"),
              "cam, nowPts: 2.000000, lastPts: 1.000000, diffPts: 1.000000, "
              "nowSys: 3.000, lastSys: 2.000, diffSys: 1.000, tail");
}

TEST(GstPadProberTest, PtsDiagnosticPrintsOneLinePerBuffer)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_parse_launch(
        "videotestsrc num-buffers=3 ! identity name=tap ! fakesink", nullptr);
    ASSERT_NE(pipeline, nullptr);
    // Returns a reference of its own, released at the end apart from the pipeline's.
    GstElement* tap = gst_bin_get_by_name(GST_BIN(pipeline), "tap");
    gDebugLines.clear();
    QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    {
        GstPadProber prober(tap, "src");
        ASSERT_TRUE(prober.startProbingPts("first", "second"));
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        GstBus* bus = gst_element_get_bus(pipeline);
        // The end of stream arrives after the three buffers have passed the tap; the limit of 5
        // seconds keeps a stalled pipeline from hanging the test.
        GstMessage* eos = gst_bus_timed_pop_filtered(bus, 5 * GST_SECOND, GST_MESSAGE_EOS);
        ASSERT_NE(eos, nullptr);
        gst_message_unref(eos);
        gst_object_unref(bus);
        // Going to NULL stops the streaming thread, so no further line can be added while the list
        // is read.
        gst_element_set_state(pipeline, GST_STATE_NULL);
    }
    qInstallMessageHandler(previous);
    // Any other debug message printed while the handler was installed would count here too.
    ASSERT_EQ(gDebugLines.size(), 3);
    // The first buffer has no predecessor, so both of its last values are 0.
    EXPECT_TRUE(gDebugLines[0].startsWith("first, nowPts: 0.000000, lastPts: 0.000000"));
    EXPECT_TRUE(gDebugLines[0].contains("lastSys: 0.000"));
    EXPECT_TRUE(gDebugLines[2].endsWith(", second"));
    gst_object_unref(tap);
    gst_object_unref(pipeline);
}
