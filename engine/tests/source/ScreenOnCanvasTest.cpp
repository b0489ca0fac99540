// A screen or window capture on a canvas of the system memory: mixed by the canvas's compositor
// as an opaque input, never laid over the mixed frame, and recorded with its pixels at their
// places and every frame of its time.

#include "KivTestBufferCount.h"
#include "KivTestChains.h"
#include "KivTestLateSkips.h"
#include "KivTestLostFrames.h"
#include "KivTestEngine.h"
#include "KivTestHeldStart.h"
#include "KivTestPadProbe.h"
#include "KivTestProfiles.h"
#include "KivTestSoftwareGl.h"
#include "XCaptureTest.h"
#include "XcbTestWindow.h"
#include "PipeWireTestDesktop.h"

#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "graph/variants/KivGstPipGraph.h"
#include "platform/KivScreenCastPortal.h"
#include "source/Source.h"

#include <QColor>
#include <QDBusConnection>
#include <QImage>
#include <QMutex>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <vector>

namespace {

const QSize kScreen(1920, 1080);

// Plain coloured rectangles drawn by the X server itself, over everything and never moved.
class XcbPattern {
public:
    XcbPattern() : mConnection(xcb_connect(nullptr, nullptr)) {}
    ~XcbPattern() { xcb_disconnect(mConnection); }
    XcbPattern(const XcbPattern&) = delete;
    XcbPattern& operator=(const XcbPattern&) = delete;

    bool valid() const { return !xcb_connection_has_error(mConnection); }

    // Returns the window's handle.
    quint64 add(const QRect& area, QRgb colour)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
        const xcb_window_t window = xcb_generate_id(mConnection);
        const uint32_t values[] = {colour & 0xffffff, 1};
        xcb_create_window(mConnection, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(area.x()),
                          int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        const QByteArray title = "kiv pattern " + QByteArray::number(colour, 16);
        xcb_change_property(mConnection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(title.size()), title.constData());
        // Listed as a window of this program, so that it can be captured on its own.
        const uint32_t pid = uint32_t(QCoreApplication::applicationPid());
        xcb_change_property(mConnection, XCB_PROP_MODE_REPLACE, window, xcbAtom(mConnection, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32,
                            1, &pid);
        xcb_map_window(mConnection, window);
        std::free(xcb_get_input_focus_reply(mConnection, xcb_get_input_focus(mConnection), nullptr));
        return window;
    }

private:
    xcb_connection_t* mConnection;
};

class Canvas : public ZuririVEV::Graph::KivGstPipGraph {
public:
    using KivGstPipGraph::KivGstPipGraph;
    using KivGstPipGraph::videoMixer;
};

// The real element pad that feeds a sink pad, through ghost pads either way; a new reference.
GstPad* feedingPad(GstPad* sink)
{
    GstPad* pad = gst_pad_get_peer(sink);
    while (pad) {
        GstPad* next = nullptr;
        if (GST_IS_GHOST_PAD(pad)) {
            next = gst_ghost_pad_get_target(GST_GHOST_PAD(pad));
        } else if (GST_IS_PROXY_PAD(pad) && GST_OBJECT_PARENT(pad) && GST_IS_GHOST_PAD(GST_OBJECT_PARENT(pad))) {
            next = gst_pad_get_peer(GST_PAD(GST_OBJECT_PARENT(pad)));
        } else {
            return pad;
        }
        gst_object_unref(pad);
        pad = next;
    }
    return nullptr;
}

// The factories of the elements from a compositor pad back to the source, nearest first.
QStringList branchBehind(GstPad* compositorPad)
{
    QStringList branch;
    g_autoptr(GstPad) sink = GST_PAD(gst_object_ref(compositorPad));
    while (sink) {
        g_autoptr(GstPad) src = feedingPad(sink);
        g_autoptr(GstElement) element = src ? gst_pad_get_parent_element(src) : nullptr;
        gst_clear_object(&sink);
        if (!element)
            break;
        branch << factoryOf(element);
        sink = gst_element_get_static_pad(element, "sink");
    }
    return branch;
}

// The compositor pad whose input has the size asked, or null; a new reference.
GstPad* compositorPadOf(GstElement* compositor, QSize size)
{
    g_autoptr(GstIterator) pads = gst_element_iterate_sink_pads(compositor);
    GValue item = G_VALUE_INIT;
    GstPad* found = nullptr;
    while (!found && gst_iterator_next(pads, &item) == GST_ITERATOR_OK) {
        auto* pad = GST_PAD(g_value_get_object(&item));
        g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
        GstVideoInfo info;
        if (caps && gst_video_info_from_caps(&info, caps) && QSize(info.width, info.height) == size)
            found = GST_PAD(gst_object_ref(pad));
        g_value_unset(&item);
    }
    return found;
}

// The presentation times of a recording's video frames, in seconds.
QList<double> frameTimes(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "frame=pts_time", "-of",
                              "csv=p=0", path});
    ffprobe.waitForFinished(60000);
    QList<double> times;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        times << QString(line).remove(',').toDouble();
    return times;
}

QImage frameAt(const QString& path, double seconds, QSize size)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-ss", QString::number(seconds), "-i", path, "-frames:v", "1", "-f",
                            "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!ffmpeg.waitForFinished(30000))
        return QImage();
    const QByteArray frame = ffmpeg.readAllStandardOutput();
    if (frame.size() < qsizetype(size.width()) * size.height() * 3)
        return QImage();
    return QImage(reinterpret_cast<const uchar*>(frame.constData()), size.width(), size.height(), size.width() * 3,
                  QImage::Format_RGB888)
        .copy();
}

bool near(const QColor& colour, const QColor& expected)
{
    const int tolerance = 48;
    return qAbs(colour.red() - expected.red()) < tolerance && qAbs(colour.green() - expected.green()) < tolerance
           && qAbs(colour.blue() - expected.blue()) < tolerance;
}

struct Patch {
    QRect area;
    QRgb colour;
};

// Quarters of the screen, and a small square over the lower right one to check the placement
// to a few pixels.
const Patch kPatches[] = {
    {{0, 0, 960, 540}, 0xff0000},     {{960, 0, 960, 540}, 0x00ff00}, {{0, 540, 960, 540}, 0x0000ff},
    {{960, 540, 960, 540}, 0xffffff}, {{1400, 800, 64, 64}, 0xff00ff},
};

// Points well inside a patch and just outside the small square, with the colour they must show.
const struct {
    QPoint point;
    QRgb colour;
} kProbes[] = {
    {{480, 270}, 0xff0000}, {{1440, 270}, 0x00ff00}, {{480, 810}, 0x0000ff}, {{1200, 700}, 0xffffff},
    {{1432, 832}, 0xff00ff}, {{1392, 832}, 0xffffff}, {{1472, 832}, 0xffffff}, {{1432, 792}, 0xffffff},
};

// A recording of the running canvas, and the compositor input of a size once it is there.
struct CanvasRecording {
    CanvasRecording(Canvas& graph, const QString& path, QSize size) : graph(graph), param(FILE_FORMAT_MP4, path)
    {
        QObject::connect(&graph, &KivGstBaseGraph::deleteSinkStatus, &graph,
                         [this](DELETE_SINK_STATUS, int) { deleted = true; }, Qt::DirectConnection);
        sinkId = graph.addRecord(param, graph.addEncoder(h264At(size)));
        compositor = childOfFactory(graph.videoMixer, "compositor");
    }
    // A new reference, or null when no such input came within the wait.
    GstPad* inputOfSize(QSize size)
    {
        GstPad* input = nullptr;
        KivTestEngine::waitFor([&] {
            input = compositor ? compositorPadOf(compositor, size) : nullptr;
            return input != nullptr;
        }, 20000);
        return input;
    }
    bool stop()
    {
        return graph.deleteSink(sinkId) && KivTestEngine::waitFor([this] { return bool(deleted); }, 30000);
    }
    Canvas& graph;
    KivGstRecordParam param;
    int sinkId = -1;
    GstElement* compositor = nullptr;
    std::atomic<bool> deleted{false};
};

void paintPatches(XcbPattern& pattern)
{
    for (const Patch& patch : kPatches)
        pattern.add(patch.area, patch.colour);
}

// Runs the canvas at 30 frames a second with the whole screen on it; the screen's source id, or
// -1 when any step failed.
int runWithTheWholeScreen(Canvas& graph)
{
    ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    mixer.frameRate = KivGstFrameRate(30, 1);
    graph.setVideoMixerOutputProperty(mixer);
    KivGstScreen screen;
    screen.id = 0;
    const int id = graph.createScreenCaptureSourceSync(screen, 33, false);
    KivGstOverlayParam whole;
    whole.width = kScreen.width();
    whole.height = kScreen.height();
    const bool running = id >= 0 && graph.setOverlayInfo(id, whole) && graph.addSourceToGraphSync(id)
                         && graph.runGraph();
    return running ? id : -1;
}

class ScreenOnCanvasTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            GTEST_SKIP() << "no X display";
        KivTestEngine::start();
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("KIV_KEEP_TEST_FILES"));
    }
    QTemporaryDir dir;
};

} // namespace

// A full-screen capture on a canvas of the screen's size goes into the compositor in its own
// format, with nothing that scales or converts it on its way; its recording shows the screen's
// pixels at their places and holds every frame it was given, from 0, one every 1/30 s.
TEST_F(ScreenOnCanvasTest, AFullScreenSourceIsMixedByTheCompositorAndRecordsEveryFrame)
{
    if (!onPrivateScreen(kScreen, "ScreenOnCanvasTest.AFullScreenSourceIsMixedByTheCompositorAndRecordsEveryFrame",
                         120000))
        return;
    XcbPattern pattern;
    ASSERT_TRUE(pattern.valid());
    paintPatches(pattern);
    ScopedRoad systemMemory("1");
    Canvas graph(kScreen, false);
    const int id = runWithTheWholeScreen(graph);
    ASSERT_GE(id, 0);
    ASSERT_EQ(factoryOf(graph.videoMixer), "kivcpuvideomixer");

    CanvasRecording recording(graph, dir.filePath("screen.mp4"), kScreen);
    ASSERT_GE(recording.sinkId, 0);
    const KivTestSinkCount sent(graph.getPipeline(), recording.sinkId);
    ASSERT_TRUE(sent.attached());
    ASSERT_NE(recording.compositor, nullptr);
    GstElement* compositor = recording.compositor;
    g_autoptr(GstPad) screenPad = recording.inputOfSize(kScreen);
    ASSERT_NE(screenPad, nullptr) << "the screen is not an input of the compositor";
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(screenPad);
    GstVideoInfo info;
    ASSERT_TRUE(gst_video_info_from_caps(&info, caps));
    EXPECT_STREQ(GST_VIDEO_INFO_NAME(&info), "BGRx");
    // The compositor converts, into a frame of its own, every input whose description differs
    // from the mixed frame's in anything but its place.
    // A compositor that made its first frame before the screen's format came chooses again once it came.
    g_autoptr(GstPad) mixed = gst_element_get_static_pad(compositor, "src");
    g_autoptr(GstCaps) mixedCaps = nullptr;
    GstVideoInfo canvasInfo;
    KivTestEngine::waitFor([&] {
        gst_clear_caps(&mixedCaps);
        mixedCaps = gst_pad_get_current_caps(mixed);
        return mixedCaps && gst_video_info_from_caps(&canvasInfo, mixedCaps)
            && GST_VIDEO_INFO_FORMAT(&canvasInfo) == GST_VIDEO_INFO_FORMAT(&info);
    }, 20000);
    ASSERT_NE(mixedCaps, nullptr);
    ASSERT_TRUE(gst_video_info_from_caps(&canvasInfo, mixedCaps));
    g_autofree gchar* inputText = gst_caps_to_string(caps);
    g_autofree gchar* mixedText = gst_caps_to_string(mixedCaps);
    EXPECT_TRUE(GST_VIDEO_INFO_FORMAT(&info) == GST_VIDEO_INFO_FORMAT(&canvasInfo)
                && GST_VIDEO_INFO_CHROMA_SITE(&info) == GST_VIDEO_INFO_CHROMA_SITE(&canvasInfo)
                && gst_video_colorimetry_is_equal(&GST_VIDEO_INFO_COLORIMETRY(&info),
                                                  &GST_VIDEO_INFO_COLORIMETRY(&canvasInfo)))
        << inputText << " mixed into " << mixedText;
    const QStringList branch = branchBehind(screenPad);
    EXPECT_EQ(branch.last(), "appsrc") << branch.join(" < ").toStdString();
    for (const char* changer : {"videoscale", "videoconvert", "videoconvertscale"})
        EXPECT_FALSE(branch.contains(changer)) << branch.join(" < ").toStdString();
    int width = -1;
    int height = -1;
    g_object_get(screenPad, "width", &width, "height", &height, nullptr);
    EXPECT_TRUE((width == 0 || width == kScreen.width()) && (height == 0 || height == kScreen.height()))
        << width << "x" << height;

    // Ten seconds of the canvas's frames given to the recording, however long they took.
    ASSERT_TRUE(sent.waitFor(300)) << sent.count();
    ASSERT_TRUE(recording.stop());
    const QList<double> times = frameTimes(recording.param.getOutputPath());
    ASSERT_EQ(times.size(), sent.count());
    EXPECT_NEAR(times.first(), 0.0, 0.5 / 30);
    // Each frame at its place, one every 1/30 s. A busy machine's live canvas may skip a frame it
    // would make late, or its encoder's queue drop one: each such place stays empty, and the
    // recording's end counts it (with those lost after the file's last frame, which leave no place).
    int outOfStep = 0;
    for (qsizetype i = 1; i < times.size(); ++i) {
        const double steps = (times[i] - times[i - 1]) * 30;
        outOfStep += steps < 0.75 || qAbs(steps - std::round(steps)) > 0.25;
    }
    EXPECT_EQ(outOfStep, 0) << times.size() << " frames from " << times.first() << " to " << times.last();
    EXPECT_LE(KivTestLostFrames::missingIn(times), KivTestLostFrames::saidAtTheEnd(recording.sinkId))
        << times.size() << " frames from " << times.first() << " to " << times.last()
        << KivTestLostFrames::gapsIn(times).toStdString();

    const QImage frame = frameAt(recording.param.getOutputPath(), 5.0, kScreen);
    ASSERT_FALSE(frame.isNull());
    for (const auto& probe : kProbes) {
        const QColor colour = frame.pixelColor(probe.point);
        EXPECT_TRUE(near(colour, QColor(probe.colour)))
            << probe.point.x() << "," << probe.point.y() << ": " << colour.name().toStdString();
    }
}

namespace {

bool handsOn(GstElement* mixer)
{
    gboolean passing = FALSE;
    g_object_get(mixer, "pass-through", &passing, nullptr);
    return passing;
}

} // namespace

// The screen alone on a canvas of its size goes on as the canvas's frames, without a frame of
// the canvas's own; a picture over it takes the canvas back to mixing and its leaving hands the
// screen on again. The recording holds every frame it was given, each a frame after the last,
// and shows the picture only while it was there.
TEST_F(ScreenOnCanvasTest, AScreenAloneIsHandedOnAndAPictureOverItIsMixedWithEveryFrameKept)
{
    if (!onPrivateScreen(kScreen, "ScreenOnCanvasTest.AScreenAloneIsHandedOnAndAPictureOverItIsMixedWithEveryFrameKept",
                         120000))
        return;
    XcbPattern pattern;
    ASSERT_TRUE(pattern.valid());
    paintPatches(pattern);
    const QString picture = dir.filePath("green.png");
    QImage green(320, 180, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    ASSERT_TRUE(green.save(picture));
    ScopedRoad systemMemory("1");
    Canvas graph(kScreen, false);
    const int screenId = runWithTheWholeScreen(graph);
    ASSERT_GE(screenId, 0);
    CanvasRecording recording(graph, dir.filePath("handed-on.mp4"), kScreen);
    ASSERT_GE(recording.sinkId, 0);
    KivTestSinkCount given(graph.getPipeline(), recording.sinkId);
    ASSERT_TRUE(given.attached());
    KivTestLateSkips skips(graph.videoMixer);
    ASSERT_TRUE(skips.attached());

    ASSERT_TRUE(given.waitForMore(30));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return handsOn(graph.videoMixer); }, 20000)) << "the screen alone is mixed";
    const int alone = given.count();
    const int pictureId = graph.createImageSourceSync(picture);
    ASSERT_GE(pictureId, 0);
    KivGstOverlayParam over;
    over.x = 100;
    over.y = 100;
    over.width = 320;
    over.height = 180;
    over.zOrder = 5;
    ASSERT_TRUE(graph.setOverlayInfo(pictureId, over));
    ASSERT_TRUE(graph.addSourceToGraphSync(pictureId));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return !handsOn(graph.videoMixer); }, 20000))
        << "the screen is handed on under the picture";
    const int mixedFrom = given.count();
    ASSERT_TRUE(given.waitForMore(60));
    ASSERT_TRUE(graph.removeSourceFromGraphSync(pictureId));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return handsOn(graph.videoMixer); }, 20000))
        << "the screen alone is mixed again";
    ASSERT_TRUE(given.waitForMore(30));
    ASSERT_TRUE(recording.stop());

    const QList<double> times = frameTimes(recording.param.getOutputPath());
    ASSERT_EQ(times.size(), given.count());
    double widest = 0;
    for (qsizetype i = 1; i < times.size(); ++i)
        widest = qMax(widest, times.at(i) - times.at(i - 1));
    // No frame is lost as the screen is handed on and mixed again; a busy machine's canvas may skip
    // the frames it would make late, and the encoder's queue drop its oldest (up to the stop's
    // end), only there and said so.
    const int dropped = KivTestLostFrames::saidAtTheEnd(recording.sinkId);
    EXPECT_LE(widest, 1.0 / 30 + 0.005 + skips.seconds() + qMax(0, dropped) / 30.0)
        << skips.seconds() << " s skipped by the canvas, " << dropped << " frames dropped in all;"
        << KivTestLostFrames::gapsIn(times).toStdString();
    EXPECT_LE(KivTestLostFrames::missingIn(times), dropped) << KivTestLostFrames::gapsIn(times).toStdString();
    const struct {
        int frame;
        QRgb inPicture; // at the picture's centre
    } probes[] = {{alone / 2, 0xff0000}, {mixedFrom + 30, 0x00ff00}, {int(times.size()) - 5, 0xff0000}};
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.frame);
        const QImage frame = frameAt(recording.param.getOutputPath(), times.at(probe.frame) - times.first(), kScreen);
        ASSERT_FALSE(frame.isNull());
        const QColor centre = frame.pixelColor(260, 190);
        EXPECT_TRUE(near(centre, QColor(probe.inPicture))) << centre.name().toStdString();
        const QColor outside = frame.pixelColor(1440, 270);
        EXPECT_TRUE(near(outside, QColor(0x00ff00))) << outside.name().toStdString();
    }
}

namespace {

// What a window or a region of the screen shows on the canvas, and where.
struct PartOnCanvas {
    const char* name;
    bool window;     // a window capture, else a region of the screen
    QRect place;     // on the canvas, at the captured part's own size
    QSize inputSize; // of the compositor's input
};

const QRect kWindowArea(1400, 100, 320, 240);
const QRgb kWindowColour = 0x00ffff;
// Around the small magenta square of the pattern, white about it.
const QRect kRegion(1368, 768, 128, 128);

} // namespace

// A window or a region of the screen on a canvas larger than itself goes into the compositor as
// an opaque input of its own size, with nothing that scales or converts it on its way, and shows
// at its place on the canvas's background.
TEST_F(ScreenOnCanvasTest, AWindowAndARegionAreMixedAtTheirOwnSize)
{
    if (!onPrivateScreen(kScreen, "ScreenOnCanvasTest.AWindowAndARegionAreMixedAtTheirOwnSize", 120000))
        return;
    XcbPattern pattern;
    ASSERT_TRUE(pattern.valid());
    for (const Patch& patch : kPatches)
        pattern.add(patch.area, patch.colour);
    const quint64 window = pattern.add(kWindowArea, kWindowColour);
    const PartOnCanvas parts[] = {
        {"window", true, {200, 100, 320, 240}, kWindowArea.size()},
        {"region", false, {800, 300, 128, 128}, kRegion.size()},
    };
    ScopedRoad systemMemory("1");
    const QSize canvas(1280, 720);
    for (const PartOnCanvas& part : parts) {
        SCOPED_TRACE(part.name);
        Canvas graph(canvas, false);
        int id = -1;
        KivGstOverlayParam place;
        place.x = part.place.x();
        place.y = part.place.y();
        place.width = part.place.width();
        place.height = part.place.height();
        if (part.window) {
            KivGstWindow described;
            described.handle = window;
            described.name = "kiv pattern";
            described.width = kWindowArea.width();
            described.height = kWindowArea.height();
            id = graph.createWindowCaptureSourceSync(described, 33);
        } else {
            KivGstScreen screen;
            screen.id = 0;
            id = graph.createScreenCaptureSourceSync(screen, 33, false);
            place.crop.left = kRegion.left();
            place.crop.top = kRegion.top();
            place.crop.right = kScreen.width() - kRegion.right() - 1;
            place.crop.bottom = kScreen.height() - kRegion.bottom() - 1;
        }
        ASSERT_GE(id, 0);
        ASSERT_TRUE(graph.setOverlayInfo(id, place));
        ASSERT_TRUE(graph.addSourceToGraphSync(id));
        ASSERT_TRUE(graph.runGraph());
        CanvasRecording recording(graph, dir.filePath(QStringLiteral("%1.mp4").arg(part.name)), canvas);
        ASSERT_GE(recording.sinkId, 0);
        const KivTestSinkCount sent(graph.getPipeline(), recording.sinkId);
        g_autoptr(GstPad) input = recording.inputOfSize(part.inputSize);
        ASSERT_NE(input, nullptr) << "no compositor input of the part's size";
        g_autoptr(GstCaps) caps = gst_pad_get_current_caps(input);
        GstVideoInfo info;
        ASSERT_TRUE(gst_video_info_from_caps(&info, caps));
        EXPECT_STREQ(GST_VIDEO_INFO_NAME(&info), "BGRx");
        const QStringList branch = branchBehind(input);
        for (const char* changer : {"videoscale", "videoconvert", "videoconvertscale"})
            EXPECT_FALSE(branch.contains(changer)) << branch.join(" < ").toStdString();

        ASSERT_TRUE(sent.waitForSeconds(2.0)) << sent.seconds();
        ASSERT_TRUE(recording.stop());
        const QImage frame = frameAt(recording.param.getOutputPath(), 1.5, canvas);
        ASSERT_FALSE(frame.isNull());
        const QPoint centre = part.place.center();
        const QRgb inside = part.window ? kWindowColour : 0xff00ff;
        const struct {
            QPoint point;
            QRgb colour;
        } probes[] = {{centre, inside},
                      {part.place.topLeft() + QPoint(6, 6), part.window ? kWindowColour : 0xffffff},
                      {part.place.topLeft() - QPoint(12, 12), 0x000000},
                      {part.place.bottomRight() + QPoint(12, 12), 0x000000}};
        for (const auto& probe : probes) {
            const QColor colour = frame.pixelColor(probe.point);
            EXPECT_TRUE(near(colour, QColor(probe.colour)))
                << probe.point.x() << "," << probe.point.y() << ": " << colour.name().toStdString();
        }
        graph.stopGraph();
    }
}

namespace {

const QSize kSharedScreen(320, 240);
const QSize kSharedCanvas(640, 360);
const QRect kSharedPlace(QPoint(320, 120), kSharedScreen);

// videotestsrc's colour bars across the top two thirds of the shared monitor, in full RGB.
const QRgb kBars[] = {0xffffff, 0xffff00, 0x00ffff, 0x00ff00, 0xff00ff, 0xff0000, 0x0000ff};

// A Wayland desktop's screen share: a monitor that is a PipeWire stream node, the tests' portal
// on a private bus, and the share that the desktop's picker started.
class ScreenCastOnCanvasTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PipeWireTestDesktop::canRun())
            GTEST_SKIP() << "no desktop to share: " << PipeWireTestDesktop::missingPiece().toStdString();
        KivTestEngine::start();
        if (g_autoptr(GstElementFactory) source = gst_element_factory_find("pipewiresrc"); !source)
            GTEST_SKIP() << "no pipewiresrc (gstreamer1.0-pipewire)";
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("KIV_KEEP_TEST_FILES"));
        ASSERT_TRUE(desktop.start()) << desktop.failure().toStdString();
        const quint32 node = desktop.startScreen(kSharedScreen.width(), kSharedScreen.height(), 25, screenPattern(), screenBuffers());
        ASSERT_NE(node, 0u) << desktop.failure().toStdString();
        ASSERT_TRUE(desktop.startPortal(node, kSharedScreen.width(), kSharedScreen.height()))
            << desktop.failure().toStdString();
        bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(desktop.busAddress(), QStringLiteral("kiv-cast-canvas")));
        portal = std::make_unique<KivScreenCastPortal>(*bus);
        share = portal->share(KivScreenCastPortal::Monitor, false);
        ASSERT_EQ(share.status, KivScreenCastShare::Started) << share.reason.toStdString();
    }

    void TearDown() override
    {
        portal.reset();
        if (bus)
            QDBusConnection::disconnectFromBus(bus->name());
    }

    // videotestsrc's settings for the shared monitor's picture, and where its frames lie.
    virtual QStringList screenPattern() const { return {}; }
    virtual PipeWireTestDesktop::Buffers screenBuffers() const { return PipeWireTestDesktop::Buffers::PipeWire; }

    KivGstScreen sharedScreen() const
    {
        KivGstScreen screen;
        screen.name = QStringLiteral("Wayland");
        screen.width = share.streams.value(0).size.width();
        screen.height = share.streams.value(0).size.height();
        screen.pipeWireRemote = share.remote;
        screen.pipeWireNode = share.streams.value(0).nodeId;
        return screen;
    }

    // The shared screen at its place on a running canvas; its source id, or -1.
    int runWithTheShare(Canvas& graph)
    {
        ZuririVEV::Graph::KivGstVideoMixerParam mixer;
        mixer.frameRate = KivGstFrameRate(30, 1);
        graph.setVideoMixerOutputProperty(mixer);
        KivGstScreen screen = sharedScreen();
        const int id = graph.createScreenCaptureSourceSync(screen, 33, true);
        KivGstOverlayParam place;
        place.x = kSharedPlace.x();
        place.y = kSharedPlace.y();
        place.width = kSharedPlace.width();
        place.height = kSharedPlace.height();
        const bool running = id >= 0 && graph.setOverlayInfo(id, place) && graph.addSourceToGraphSync(id) && graph.runGraph();
        return running ? id : -1;
    }

    static void expectBarsAtTheirPlace(const QImage& frame)
    {
        ASSERT_FALSE(frame.isNull());
        for (int bar = 0; bar < 7; ++bar) {
            const QPoint point(kSharedPlace.x() + (2 * bar + 1) * kSharedPlace.width() / 14, kSharedPlace.y() + 60);
            const QColor colour = frame.pixelColor(point);
            EXPECT_TRUE(near(colour, QColor(kBars[bar]))) << "bar " << bar << ": " << colour.name().toStdString();
        }
        const QColor outside = frame.pixelColor(100, 60);
        EXPECT_TRUE(near(outside, Qt::black)) << outside.name().toStdString();
    }

    PipeWireTestDesktop desktop{QList<PipeWireTestDesktop::Sine>{}};
    QTemporaryDir dir;
    std::unique_ptr<QDBusConnection> bus;
    std::unique_ptr<KivScreenCastPortal> portal;
    KivScreenCastShare share;
};

} // namespace

// The desktop's stream comes into the canvas through the same app source as an X11 monitor, and
// ten seconds of its recording show the test pattern at the source's place.
TEST_F(ScreenCastOnCanvasTest, ASharedMonitorIsRecordedAtItsPlaceOnTheCanvas)
{
    ScopedRoad systemMemory("1");
    Canvas graph(kSharedCanvas, false);
    const int id = runWithTheShare(graph);
    ASSERT_GE(id, 0);
    CanvasRecording recording(graph, dir.filePath("shared.mp4"), kSharedCanvas);
    ASSERT_GE(recording.sinkId, 0);
    const KivTestSinkCount sent(graph.getPipeline(), recording.sinkId);
    ASSERT_TRUE(sent.attached());
    g_autoptr(GstPad) screenPad = recording.inputOfSize(kSharedScreen);
    ASSERT_NE(screenPad, nullptr) << "the shared screen is not an input of the compositor";
    const QStringList branch = branchBehind(screenPad);
    EXPECT_EQ(branch.last(), "appsrc") << branch.join(" < ").toStdString();

    ASSERT_TRUE(sent.waitFor(300)) << sent.count();
    ASSERT_TRUE(recording.stop());
    const QList<double> times = frameTimes(recording.param.getOutputPath());
    ASSERT_EQ(times.size(), sent.count());
    expectBarsAtTheirPlace(frameAt(recording.param.getOutputPath(), 5.0, kSharedCanvas));
}

// A share whose node goes away is reported as a gone screen; the canvas and its recording go on,
// and the file holds every frame given to it.
TEST_F(ScreenCastOnCanvasTest, AShareThatEndsIsReportedAndTheRecordingGoesOn)
{
    ScopedRoad systemMemory("1");
    Canvas graph(kSharedCanvas, false);
    std::atomic<int> lost{-1};
    QObject::connect(&graph, &KivGstBaseGraph::sourceError, &graph, [&lost](int id) { lost = id; }, Qt::DirectConnection);
    const int id = runWithTheShare(graph);
    ASSERT_GE(id, 0);
    CanvasRecording recording(graph, dir.filePath("ended.mp4"), kSharedCanvas);
    KivTestSinkCount sent(graph.getPipeline(), recording.sinkId);
    ASSERT_TRUE(sent.attached());
    ASSERT_TRUE(sent.waitForMore(60));

    ASSERT_TRUE(desktop.closeShares());
    desktop.stopScreen();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return lost == id; }, 30000)) << "the ended share was not reported";
    ASSERT_TRUE(sent.waitForMore(90)) << "the canvas stopped with the share";

    ASSERT_TRUE(recording.stop());
    const QList<double> times = frameTimes(recording.param.getOutputPath());
    EXPECT_EQ(times.size(), sent.count());
    EXPECT_NEAR(times.first(), 0.0, 0.5 / 30);
}

namespace {

// Whether a colour is one of the bars'.
bool isABar(const QColor& colour)
{
    return std::any_of(std::begin(kBars), std::end(kBars), [&](QRgb bar) { return near(colour, QColor(bar)); });
}

// Keeps every frame that reaches a pad, as an element with a deep look-ahead does, until it holds
// the number asked; with a digest of each frame's pixels as it came.
class FrameHolder {
public:
    FrameHolder(GstPad* pad, int count) : mPad(GST_PAD(gst_object_ref(pad))), mCount(count)
    {
        mProbe = gst_pad_add_probe(mPad, GST_PAD_PROBE_TYPE_BUFFER, keep, this, nullptr);
    }
    ~FrameHolder()
    {
        release();
        gst_object_unref(mPad);
    }
    FrameHolder(const FrameHolder&) = delete;
    FrameHolder& operator=(const FrameHolder&) = delete;

    bool waitUntilFull()
    {
        return KivTestEngine::waitFor([this] { return held() == mCount; }, 60000);
    }
    int held()
    {
        QMutexLocker lock(&mLock);
        return int(mFrames.size());
    }
    // Frames whose pixels are no longer those they came with.
    int changed()
    {
        QMutexLocker lock(&mLock);
        return int(std::count_if(mFrames.begin(), mFrames.end(), [](const Held& held) {
            return digest(held.buffer) != held.digest;
        }));
    }
    int distinct()
    {
        QMutexLocker lock(&mLock);
        QSet<size_t> digests;
        for (const Held& held : mFrames)
            digests.insert(held.digest);
        return int(digests.size());
    }
    // The pixel of a held frame in RGB, read by the pad's caps.
    QColor pixel(int frame, QPoint point)
    {
        QMutexLocker lock(&mLock);
        g_autoptr(GstCaps) caps = gst_pad_get_current_caps(mPad);
        GstVideoInfo info;
        GstVideoFrame mapped;
        if (frame >= int(mFrames.size()) || !caps || !gst_video_info_from_caps(&info, caps)
            || !gst_video_frame_map(&mapped, &info, mFrames[size_t(frame)].buffer, GST_MAP_READ))
            return QColor();
        const auto* bgrx = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&mapped, 0))
                           + point.y() * GST_VIDEO_FRAME_PLANE_STRIDE(&mapped, 0) + point.x() * 4;
        const QColor colour(bgrx[2], bgrx[1], bgrx[0]);
        gst_video_frame_unmap(&mapped);
        return colour;
    }
    void release()
    {
        if (mProbe)
            gst_pad_remove_probe(mPad, mProbe);
        mProbe = 0;
        QMutexLocker lock(&mLock);
        for (const Held& held : mFrames)
            gst_buffer_unref(held.buffer);
        mFrames.clear();
    }

private:
    struct Held {
        GstBuffer* buffer;
        size_t digest;
    };

    static size_t digest(GstBuffer* buffer)
    {
        GstMapInfo map;
        if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
            return 0;
        const size_t value = qHashBits(map.data, map.size);
        gst_buffer_unmap(buffer, &map);
        return value;
    }

    static GstPadProbeReturn keep(GstPad*, GstPadProbeInfo* info, gpointer data)
    {
        auto* self = static_cast<FrameHolder*>(data);
        GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        QMutexLocker lock(&self->mLock);
        if (buffer && int(self->mFrames.size()) < self->mCount)
            self->mFrames.push_back({gst_buffer_ref(buffer), digest(buffer)});
        return GST_PAD_PROBE_OK;
    }

    GstPad* mPad;
    const int mCount;
    gulong mProbe = 0;
    QMutex mLock;
    std::vector<Held> mFrames;
};

// The shared monitor's bars scroll by four pixels a frame, so that every frame differs from the
// last; its frames lie in PipeWire's mapping (pipewiresink) or in files of the monitor's own, as
// a desktop's compositor draws them.
class ScreenCastHeldFramesTest : public ScreenCastOnCanvasTest,
                                 public testing::WithParamInterface<PipeWireTestDesktop::Buffers> {
protected:
    QStringList screenPattern() const override { return {QStringLiteral("horizontal-speed=4")}; }
    PipeWireTestDesktop::Buffers screenBuffers() const override { return GetParam(); }

    // The engine's log since the mark, and what it says of how the frames went to the graph.
    static void expectTheFramesWentTheirWay(const QString& log)
    {
        if (GetParam() == PipeWireTestDesktop::Buffers::OwnFiles) {
            EXPECT_TRUE(log.contains("the desktop's frames are lent to the graph")) << log.toStdString();
            EXPECT_TRUE(log.contains("the desktop's frames are copied for the graph")) << log.toStdString();
            EXPECT_FALSE(log.contains("the reader copies them")) << log.toStdString();
        } else {
            EXPECT_TRUE(log.contains("the desktop's frames are in PipeWire's own memory: the reader copies them"))
                << log.toStdString();
            EXPECT_FALSE(log.contains("the desktop's frames are lent to the graph")) << log.toStdString();
        }
    }

    void expectBarsInHeldFrames(FrameHolder& holder, QList<int> frames)
    {
        for (int frame : frames)
            for (int bar = 0; bar < 7; ++bar) {
                const QColor colour = holder.pixel(frame, QPoint((2 * bar + 1) * kSharedScreen.width() / 14, 60));
                EXPECT_TRUE(isABar(colour)) << "frame " << frame << " at " << bar << ": " << colour.name().toStdString();
            }
    }

    // The bars scroll, so any fixed point falls on an edge between two bars now and then, where
    // the encoder blends them: across the row, nearly every pixel is a bar's and every bar is seen.
    static void expectScrolledBarsAtTheirPlace(const QImage& frame)
    {
        ASSERT_FALSE(frame.isNull());
        int inBars = 0;
        std::set<QRgb> seen;
        const int y = kSharedPlace.y() + 60;
        for (int x = kSharedPlace.left(); x <= kSharedPlace.right(); ++x) {
            const QColor colour = frame.pixelColor(x, y);
            for (QRgb bar : kBars) {
                if (near(colour, QColor(bar))) {
                    ++inBars;
                    seen.insert(bar);
                    break;
                }
            }
        }
        EXPECT_GE(inBars, kSharedPlace.width() * 85 / 100) << "pixels of the row in a bar's colour";
        EXPECT_EQ(seen.size(), std::size(kBars)) << "bars seen in the row";
        EXPECT_TRUE(near(frame.pixelColor(100, 60), Qt::black)) << frame.pixelColor(100, 60).name().toStdString();
    }
};

} // namespace

// The canvas's input of the shared screen keeps sixty frames, far more than the desktop's stream
// has buffers: the desktop's stream goes on meanwhile with new frames, none of the kept frames is
// drawn over while it is held, and the recording holds every frame given to it, the desktop's bars
// at their place throughout.
TEST_P(ScreenCastHeldFramesTest, AGraphThatHoldsItsFramesNeitherStallsNorOverwritesTheDesktopsStream)
{
    ScopedRoad systemMemory("1");
    const qsizetype logMark = KivTestEngine::logText().size();
    Canvas graph(kSharedCanvas, false);
    const int id = runWithTheShare(graph);
    ASSERT_GE(id, 0);
    CanvasRecording recording(graph, dir.filePath("held.mp4"), kSharedCanvas);
    ASSERT_GE(recording.sinkId, 0);
    const KivTestSinkCount sent(graph.getPipeline(), recording.sinkId);
    ASSERT_TRUE(sent.attached());
    g_autoptr(GstPad) screenPad = recording.inputOfSize(kSharedScreen);
    ASSERT_NE(screenPad, nullptr) << "the shared screen is not an input of the compositor";

    const int kept = 60;
    FrameHolder holder(screenPad, kept);
    ASSERT_TRUE(holder.waitUntilFull()) << "the desktop's stream stalled after " << holder.held() << " frames";
    EXPECT_EQ(holder.distinct(), kept);
    EXPECT_EQ(holder.changed(), 0);
    expectBarsInHeldFrames(holder, {0, kept / 2, kept - 1});
    holder.release();
    expectTheFramesWentTheirWay(KivTestEngine::logText().mid(logMark));

    ASSERT_TRUE(sent.waitFor(300)) << sent.count();
    ASSERT_TRUE(recording.stop());
    const QList<double> times = frameTimes(recording.param.getOutputPath());
    EXPECT_EQ(times.size(), sent.count());
    EXPECT_GE(times.size(), 300);
    for (double seconds : {1.0, 2.0, 8.0})
        expectScrolledBarsAtTheirPlace(frameAt(recording.param.getOutputPath(), seconds, kSharedCanvas));
}

// Frames that the graph holds when the desktop ends the share keep their pixels: the stream's
// buffers are gone, the frames lent from them are not; the canvas and its recording go on.
TEST_P(ScreenCastHeldFramesTest, FramesHeldWhenTheShareEndsKeepTheirPixels)
{
    ScopedRoad systemMemory("1");
    Canvas graph(kSharedCanvas, false);
    std::atomic<int> lost{-1};
    QObject::connect(&graph, &KivGstBaseGraph::sourceError, &graph, [&lost](int id) { lost = id; }, Qt::DirectConnection);
    const int id = runWithTheShare(graph);
    ASSERT_GE(id, 0);
    CanvasRecording recording(graph, dir.filePath("ended.mp4"), kSharedCanvas);
    KivTestSinkCount sent(graph.getPipeline(), recording.sinkId);
    ASSERT_TRUE(sent.attached());
    g_autoptr(GstPad) screenPad = recording.inputOfSize(kSharedScreen);
    ASSERT_NE(screenPad, nullptr) << "the shared screen is not an input of the compositor";

    FrameHolder holder(screenPad, 3);
    ASSERT_TRUE(holder.waitUntilFull()) << holder.held();
    ASSERT_TRUE(desktop.closeShares());
    desktop.stopScreen();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return lost == id; }, 30000)) << "the ended share was not reported";
    EXPECT_EQ(holder.changed(), 0);
    expectBarsInHeldFrames(holder, {0, 1, 2});
    ASSERT_TRUE(sent.waitForMore(60)) << "the canvas stopped with the share";
    holder.release();

    ASSERT_TRUE(recording.stop());
    EXPECT_EQ(frameTimes(recording.param.getOutputPath()).size(), sent.count());
}

// Where the monitor's frames lie, in the names of the tests.
void PrintTo(PipeWireTestDesktop::Buffers buffers, std::ostream* out)
{
    *out << (buffers == PipeWireTestDesktop::Buffers::OwnFiles ? "files of the desktop's own" : "PipeWire's mapping");
}

INSTANTIATE_TEST_SUITE_P(Monitors, ScreenCastHeldFramesTest,
                         testing::Values(PipeWireTestDesktop::Buffers::PipeWire, PipeWireTestDesktop::Buffers::OwnFiles),
                         [](const testing::TestParamInfo<PipeWireTestDesktop::Buffers>& info) {
                             return info.param == PipeWireTestDesktop::Buffers::OwnFiles ? "InFilesOfTheDesktop"
                                                                                          : "InPipeWiresMapping";
                         });

// A window capture joining a running canvas gets the caps behind it playing before the capture
// plays: its frames reach the canvas however long the joining thread is held after it began.
TEST_F(ScreenOnCanvasTest, AWindowWhoseCaptureStartIsHeldStillReachesARunningCanvas)
{
    XcbPattern pattern;
    ASSERT_TRUE(pattern.valid());
    const QRect area(40, 40, 160, 120);
    KivGstWindow described;
    described.handle = pattern.add(area, 0x00ffff);
    described.name = "kiv pattern";
    described.width = area.width();
    described.height = area.height();
    ScopedRoad systemMemory("1");
    Canvas graph(QSize(640, 360), false);
    ASSERT_TRUE(graph.runGraph());
    gst_element_get_state(graph.getPipeline(), nullptr, nullptr, 5 * GST_SECOND);
    {
        const KivTestHeldStart hold(graph.getPipeline(), "kivscsrc", GST_STATE_PLAYING);
        const int id = graph.createWindowCaptureSourceSync(described, 33);
        ASSERT_GE(id, 0) << KivTestEngine::logText().right(2000).toStdString();
        ASSERT_TRUE(graph.addSourceToGraphSync(id));
        ASSERT_EQ(hold.held(), 1);
    }
    const auto captures = kivTestElementsOf(graph.getPipeline(), "kivscsrc");
    ASSERT_EQ(captures.size(), 1u);
    std::atomic<int> frames{0};
    const KivTestPadProbe input(kivTestMixerPadFedBy(captures.front().get()), GST_PAD_PROBE_TYPE_BUFFER,
                                [&](GstPadProbeInfo*) {
                                    ++frames;
                                    return GST_PAD_PROBE_OK;
                                });
    ASSERT_TRUE(input.attached()) << "the capture feeds no mixer";
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return frames >= 10; }, 30000))
        << frames << "\n" << KivTestEngine::logText().right(2000).toStdString();
    graph.stopGraph();
}
