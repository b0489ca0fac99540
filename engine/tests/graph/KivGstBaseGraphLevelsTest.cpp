/*
 * Checks how a graph routes audio levels and settings to its sources, rebuilds monitors, freezes
 * video and accepts pass-through recording. Sources are put straight into the graph's list and,
 * where a test needs it, marked as attached by hand, so no capture device has to deliver anything.
 * Level reports take the real path: they are posted as messages of a named element in the
 * pipeline, and the name decides which source receives them. Monitor rebuilds and freezing share
 * one element-change permit, and the tests check that it is free again at the end.
 */
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"
#include "KivTestSources.h"

#include "core/param/KivGstRecordParam.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/PassThroughVideoEncodingProfile.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioCaptureSource.h"
#include "source/audio/AudioControl.h"

#include <gtest/gtest.h>

namespace {

// An audio-carrying source as the level routing and the audio settings see one.
class KivTestLevelSource : public Source, public AudioControl {
public:
    // The type is a parameter, so that one class can stand for a microphone as well as a film.
    KivTestLevelSource(int id, SOURCE_TYPE type) : Source(id, type, false, true) {}

protected:
    // No elements are built for this source; its levels and settings are tested on the object
    // alone.
    bool onCreateGraph(GstElement**) override { return false; }
};

// A level report as a level element named so posts it: one rms value per channel.
void postLevel(GstElement* pipeline, const char* elementName, QList<double> rms)
{
    // The element must be in the pipeline before it posts, as a message from an element without a
    // bus is dropped. The bin takes ownership, and since names are unique within a bin, each name
    // can be used once per pipeline.
    GstElement* level = gst_element_factory_make("level", elementName);
    gst_bin_add(GST_BIN(pipeline), level);
    // GLib has deprecated GValueArray, but level elements still report their values in it, so the
    // warnings are silenced just for this block.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GValueArray* values = g_value_array_new(rms.size());
    // Appending copies the value, so each item is unset within its own round.
    for (double value : rms) {
        GValue item = G_VALUE_INIT;
        g_value_init(&item, G_TYPE_DOUBLE);
        g_value_set_double(&item, value);
        g_value_array_append(values, &item);
        g_value_unset(&item);
    }
    GstStructure* structure = gst_structure_new_empty("level");
    GValue array = G_VALUE_INIT;
    g_value_init(&array, g_value_array_get_type());
    // Ownership moves along with each step: the array into the GValue, that into the structure,
    // the structure into the message and the message to the bus. Nothing is left to free here.
    g_value_take_boxed(&array, values);
    gst_structure_take_value(structure, "rms", &array);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gst_element_post_message(level, gst_message_new_element(GST_OBJECT(level), structure));
}

struct LevelsGraph : ::testing::Test {
    // Members are built in the order of declaration, so this one starts the engine before the
    // graph and its sources are constructed.
    struct Engine {
        Engine() { KivTestEngine::start(); }
    } engine;
    KivTestCaptureGraph graph;
    // Ids follow the order of these lines: unused is 0, mic 1, film 2 and pattern 3. The tests
    // spell some of them out in element names and log texts, so a new source belongs at the end.
    // The type appears twice because addSource takes it first and hands the rest to the
    // constructor.
    KivTestLevelSource* unused = graph.addSource<KivTestLevelSource>(SOURCE_TYPE_AUDIO_CAPTURE, SOURCE_TYPE_AUDIO_CAPTURE);
    KivTestLevelSource* mic = graph.addSource<KivTestLevelSource>(SOURCE_TYPE_AUDIO_CAPTURE, SOURCE_TYPE_AUDIO_CAPTURE);
    KivTestLevelSource* film = graph.addSource<KivTestLevelSource>(SOURCE_TYPE_FILM, SOURCE_TYPE_FILM);
    KivTestToneSource* pattern = graph.addSource<KivTestToneSource>(SOURCE_TYPE_VIDEO_TEST, SOURCE_TYPE_VIDEO_TEST);
};

} // namespace

// "level_1" reaches source 1; a level of a source that carries no audio is dropped.
TEST_F(LevelsGraph, LevelReportsReachTheSourceNamedByTheElement)
{
    ASSERT_TRUE(graph.runGraph());
    QList<double> levels;
    // Success with an empty list: the source is valid but no report has reached it yet.
    ASSERT_TRUE(graph.getAudioLevels(mic->getId(), 0, levels));
    EXPECT_TRUE(levels.isEmpty());
    // Posted first on purpose. The bus keeps its order, so once the levels of source 1 have
    // arrived, this report for source 3 has been handled too and needs no wait of its own.
    postLevel(graph.getPipeline(), "level_3_1", {-3.0});
    postLevel(graph.getPipeline(), "level_1", {-20.5, -21.5});
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        graph.getAudioLevels(mic->getId(), 0, levels);
        return !levels.isEmpty();
    }));
    EXPECT_EQ(levels, (QList<double>{-20.5, -21.5}));
    EXPECT_TRUE(unused->getAudioLevels().isEmpty());
    EXPECT_TRUE(film->getAudioLevels().isEmpty());
    EXPECT_FALSE(graph.getAudioLevels(pattern->getId(), 1, levels));
    EXPECT_TRUE(KivTestEngine::logText().contains("invalid source id 3"));
}

// These settings need no running graph. An interval of 0 is refused and leaves the 50 set before
// it in place.
TEST_F(LevelsGraph, LevelSettingsFollowTheSource)
{
    // Starts as the opposite of the expected answer, so a getter that wrote nothing would be
    // noticed.
    bool on = true;
    EXPECT_TRUE(graph.enableCalculatingAudioLevels(mic->getId(), 0, false));
    ASSERT_TRUE(graph.isCalculatingAudioLevels(mic->getId(), 0, on));
    EXPECT_FALSE(on);
    EXPECT_TRUE(graph.setAudioLevelsUpdatingInterval(mic->getId(), 0, 50));
    EXPECT_FALSE(graph.setAudioLevelsUpdatingInterval(mic->getId(), 0, 0));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to set the audio level updating interval 0"));
    int interval = 0;
    ASSERT_TRUE(graph.getAudioLevelsUpdatingInterval(mic->getId(), 0, interval));
    EXPECT_EQ(interval, 50);
    EXPECT_FALSE(graph.enableCalculatingAudioLevels(99, 0, true));
    EXPECT_TRUE(KivTestEngine::logText().contains("invalid source id 99"));
}

// Volume, mute and delay for every audio source; pitch and echo for capture and film only.
TEST_F(LevelsGraph, AudioSettingsByKind)
{
    double volume = 0;
    // Written with index 7 and read back with 0: the index makes no difference for this source.
    EXPECT_TRUE(graph.setVolume(film->getId(), 7, 0.5));
    ASSERT_TRUE(graph.getVolume(film->getId(), 0, volume));
    EXPECT_DOUBLE_EQ(volume, 0.5);
    // 11.0 is beyond the accepted range, and the refusal is logged.
    EXPECT_FALSE(graph.setVolume(film->getId(), 0, 11.0));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to set volume"));
    bool mute = false;
    EXPECT_TRUE(graph.setMute(mic->getId(), 0, true));
    ASSERT_TRUE(graph.getMute(mic->getId(), 0, mute));
    EXPECT_TRUE(mute);
    int delay = 0;
    EXPECT_TRUE(graph.setAudioDelay(mic->getId(), 0, 120));
    ASSERT_TRUE(graph.getAudioDelay(mic->getId(), 0, delay));
    EXPECT_EQ(delay, 120);
    float pitch = 0;
    EXPECT_TRUE(graph.setPitch(film->getId(), 1.5f));
    ASSERT_TRUE(graph.getPitch(film->getId(), pitch));
    EXPECT_FLOAT_EQ(pitch, 1.5f);
    unsigned int echoDelay = 0;
    float intensity = 0, feedback = 0;
    EXPECT_TRUE(graph.setEcho(mic->getId(), 200, 0.5f, 0.25f));
    ASSERT_TRUE(graph.getEcho(mic->getId(), echoDelay, intensity, feedback));
    EXPECT_EQ(echoDelay, 200u);

    bool effect = true;
    EXPECT_TRUE(graph.getAudioEffectState(mic->getId(), effect));
    EXPECT_FALSE(graph.getAudioEffectState(pattern->getId(), effect));
    EXPECT_FALSE(graph.setVolume(pattern->getId(), 0, 1.0));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("the source id %1 is not audio source").arg(pattern->getId())));
    // The graph of this test never runs. The settings above are accepted all the same, but a
    // monitor needs the running graph.
    EXPECT_FALSE(graph.addAudioMonitor(mic->getId(), 0));
    EXPECT_TRUE(KivTestEngine::logText().contains("graph is not running"));
}

// An attached source is refused and stays intact, so the same one can be detached and then
// deleted; a second deletion no longer finds the id.
TEST_F(LevelsGraph, SourceIsDeletedOnlyOutsideThePipeline)
{
    // Taken in advance, because the pointer must not be used once the deletion has succeeded.
    const int id = film->getId();
    graph.whileGraphChanges([&] { graph.sources().attach(film); });
    EXPECT_FALSE(graph.deleteSource(id));
    graph.sources().detach(film);
    EXPECT_TRUE(graph.deleteSource(id));
    EXPECT_FALSE(graph.deleteSource(id));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("source id: %1 not found").arg(id)));
}

// A change of the default output rebuilds the monitors that play to it, one after another;
// a monitor on a named device stays as it is.
TEST(KivGstBaseGraphMonitorTest, MonitorsFollowTheDefaultOutputOneAtATime)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    auto* first = graph.addSource<AudioCaptureSource>(SOURCE_TYPE_AUDIO_CAPTURE, false, true);
    // Placed between the two default monitors, so that a rebuild which failed to skip it would
    // show up in the middle of the list.
    auto* named = graph.addSource<AudioCaptureSource>(SOURCE_TYPE_AUDIO_CAPTURE, false, true);
    auto* second = graph.addSource<AudioCaptureSource>(SOURCE_TYPE_AUDIO_CAPTURE, false, true);
    first->setAudioMonitor(QStringLiteral("default"), true);
    named->setAudioMonitor(QStringLiteral("some_named_output"), true);
    second->setAudioMonitor(QStringLiteral("default"), true);
    graph.sources().attach(first);
    graph.sources().attach(named);
    graph.sources().attach(second);
    QList<int> completed;
    for (AudioCaptureSource* source : {first, named, second}) {
        // Each completion adds two numbers, the source's id and 1 if the mixer still counts a
        // rebuild as going on. The queued call runs on the graph's thread, so the list needs no
        // lock.
        QObject::connect(source, &AudioCaptureSource::reconnectAudioMonitorCompleted, &graph,
                         [&completed, &graph](int id) {
                             // The next rebuild starts only after this one's completion is handled.
                             completed << id << int(graph.mAudioMixer.isRebuildingMonitor());
                         }, Qt::QueuedConnection);
    }
    graph.onSystemAudioChanged();
    // Two rebuilt monitors with two numbers each make four; the wait after it leaves time for an
    // unwanted further completion to appear.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return completed.size() == 4; }));
    KivTestEngine::waitFor([] { return false; }, 200);
    EXPECT_EQ(completed, (QList<int>{first->getId(), 1, second->getId(), 1}));
    EXPECT_FALSE(graph.mAudioMixer.isRebuildingMonitor());
    EXPECT_EQ(graph.mElementChangeLock.available(), 1);
    graph.sources().detachAll();
}

// A caller on the graph's thread that waits for the element-change turn right after a change of
// the default output (a drawn picture, a freeze) gets it once the source has relinked its monitor:
// the rebuild's completion, queued to this very thread, cannot run while it waits.
TEST(KivGstBaseGraphMonitorTest, TurnComesBackWhileTheGraphsThreadWaits)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    auto* source = graph.addSource<AudioCaptureSource>(SOURCE_TYPE_AUDIO_CAPTURE, false, true);
    source->setAudioMonitor(QStringLiteral("default"), true);
    graph.sources().attach(source);
    graph.onSystemAudioChanged();
    // Without a rebuild under way the turn would be free anyway and the test would prove nothing.
    ASSERT_TRUE(graph.mAudioMixer.isRebuildingMonitor());
    // Bounded stand-in for the unbounded wait of every taker: it would hang here otherwise.
    KivElementChangeTurn turn = KivElementChangeTurn::tryTake(graph.mElementChangeLock, 30000);
    // False if the 30 seconds went by without the permit coming free.
    EXPECT_TRUE(turn.held());
    // Released by hand, since the object lives to the end of the test and the permit count below
    // would otherwise be 0.
    turn.release();
    // Only now does this thread handle events again, so the queued completion can run and end the
    // rebuild.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !graph.mAudioMixer.isRebuildingMonitor(); }));
    EXPECT_EQ(graph.mElementChangeLock.available(), 1);
    graph.sources().detachAll();
}

namespace {
// A capture source whose decoded video is the test graph's "before" element.
class KivTestCaptureBranch : public VideoCaptureSource {
public:
    KivTestCaptureBranch(int id, GstElement* decodeOutput) : VideoCaptureSource(id, false, true, false)
    {
        // No reference is taken here; the freeze test holds its own until the source has been
        // detached.
        mDecodeOutputElement = decodeOutput;
    }
};

// Gives the kind of the element linked behind this one, whatever its instance is called, or an
// empty string if nothing is linked.
QString factoryAfter(GstElement* element)
{
    GstPad* src = gst_element_get_static_pad(element, "src");
    // The returned element carries a reference, which is dropped below once the name has been
    // copied.
    GstElement* next = KivGstBaseGraph::getNextElementBySrcPad(src);
    gst_object_unref(src);
    const QString name = next ? GST_OBJECT_NAME(gst_element_get_factory(next)) : QString();
    if (next)
        gst_object_unref(next);
    return name;
}
} // namespace

// Freezing an attached capture source puts the frame freezer behind its decoded video, once.
TEST_F(LevelsGraph, FreezeChangesTheRunningBranchOnce)
{
    ASSERT_TRUE(graph.runGraph());
    GstElement* before = graph.element("before");
    auto* capture = graph.addSource<KivTestCaptureBranch>(SOURCE_TYPE_VIDEO_CAPTURE, before);
    graph.sources().attach(capture);
    const int id = capture->getId();

    // Two refusals with different reasons: no source has the id 99, while the microphone exists
    // but is no video capture.
    EXPECT_FALSE(graph.freeze(99, true));
    EXPECT_TRUE(KivTestEngine::logText().contains("Source ID [99] not found"));
    EXPECT_FALSE(graph.freeze(mic->getId(), true));
    EXPECT_TRUE(KivTestEngine::logText().contains("Only support on video capture source"));

    ASSERT_TRUE(graph.freeze(id, true));
    EXPECT_EQ(factoryAfter(before), "kivimagefreeze");
    GstElement* freezer = capture->getFreezeElement();
    // Freezing again succeeds without touching the branch: the same pointer afterwards shows that
    // the freezer was neither replaced nor doubled.
    ASSERT_TRUE(graph.freeze(id, true));
    EXPECT_EQ(capture->getFreezeElement(), freezer);
    bool frozen = false;
    ASSERT_TRUE(graph.getFreezeStatus(id, frozen));
    EXPECT_TRUE(frozen);

    ASSERT_TRUE(graph.freeze(id, false));
    // With the freezer gone, the decoded video leads straight to the identity element, and the
    // source has forgotten its freezer.
    EXPECT_EQ(factoryAfter(before), "identity");
    EXPECT_EQ(capture->getFreezeElement(), nullptr);
    EXPECT_EQ(graph.mElementChangeLock.available(), 1);
    graph.sources().detach(capture);
    gst_object_unref(before);
}

// A recording that passes the capture's video through needs that video in H.264.
TEST(KivGstBaseGraphPassThroughRecordTest, OnlyH264CaptureIsPassedThrough)
{
    KivTestEngine::start();
    KivTestCaptureGraph graph;
    // No decoded element is needed, as the check goes by the capture's settings and the graph
    // never runs.
    auto* capture = graph.addSource<KivTestCaptureBranch>(SOURCE_TYPE_VIDEO_CAPTURE, nullptr);
    ZuririVEV::Encoder::PassThroughVideoEncodingProfile passThrough;
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&passThrough);
    const int encoder = graph.addEncoder(profile);
    KivGstRecordParam mp4(FILE_FORMAT_MP4, "unused.mp4");

    capture->setProperty(QSize(1280, 720), VIDEO_FORMAT_H264, KivGstFrameRate(30, 1));
    EXPECT_TRUE(graph.checkRecordParam(mp4, encoder));
    // Size and rate stay the same, so the format alone turns the answer. The encoder is the same
    // too, which shows that the capture's present format is read at each check and not when the
    // encoder is added.
    capture->setProperty(QSize(1280, 720), VIDEO_FORMAT_YUY2, KivGstFrameRate(30, 1));
    EXPECT_FALSE(graph.checkRecordParam(mp4, encoder));
    EXPECT_TRUE(KivTestEngine::logText().contains("video format is not supported [format: 0]"));
}
