#include "CaptureTestElements.h"
#include "../KivElementChangeTestAccess.h"
#include "KivTestBufferCount.h"
#include "KivTestChains.h"
#include "KivTestEngine.h"
#include "KivTestHeldStart.h"
#include "KivTestLateSkips.h"
#include "KivTestLostFrames.h"
#include "KivTestPadProbe.h"
#include "KivTestPlacement.h"
#include "KivTestProfiles.h"
#include "KivTestPropertyElement.h"
#include "KivTestSoftwareGl.h"
#include "KivTestTextParams.h"
#include "PulseTestServer.h"
#include "media/SrtTestCaller.h"

#include "../../output/OutputTestGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/handles/KivMainLoopDrain.h"
#include "core/display/KivSoftwareGl.h"
#include "core/display/KivGstRenderer.h"
#include "core/param/KivGstTransformationParam.h"
#include "effects/ClassDescriptionHelper.h"
#include "effects/KivGstBgRemovalChromaKeyParam.h"
#include "effects/KivGstBgRemovalEffect.h"
#include "effects/KivGstBgRemovalRtxParam.h"
#include "core/param/KivGstBeautyFaceParam.h"
#include "source/VideoCaptureSource.h"
#include "source/audio/AudioCaptureSource.h"
#include "core/param/KivGstSourceInfo.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "core/param/KivGstAudioOutputParam.h"
#include "graph/variants/KivGstPipGraph.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "source/Source.h"

#include <gst/base/gstbasetransform.h>
#include <gst/video/video.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using ZuririVEV::KivGstBackground;
using ZuririVEV::Graph::KivGstPipGraph;

namespace {

// A live picture of one colour, one that never delivers a frame, or one whose capture cannot
// start (a window that is gone).
class ColourSource : public Source {
public:
    ColourSource(int id, QSize size, quint32 argb, bool delivers = true, SOURCE_TYPE type = SOURCE_TYPE_VIDEO_TEST)
        : Source(id, type, false, true), mSize(size), mArgb(argb), mDelivers(delivers)
    {
    }
    bool broken = false;
    // The format of its frames: RGBA carries alpha, I420 does not.
    const char* format = "RGBA";
    // The size the source describes, when its frames are smaller, to keep a loaded machine fast.
    QSize described;

    KivGstSourceInfo getSourceInfo() override
    {
        KivGstSourceInfo info;
        info.setSize(described.isValid() ? described : mSize);
        info.setFrameRate(30, 1);
        info.setVideoFormat(VIDEO_FORMAT_RGBA);
        return info;
    }

protected:
    bool onCreateGraph(GstElement** out) override
    {
        if (broken)
            return false;
        mSourceElement = GraphHelper::addElementToPipeline(mPipeline, mDelivers ? "videotestsrc" : "appsrc", nullptr);
        GstElement* caps = GraphHelper::addElementToPipeline(mPipeline, "capsfilter", nullptr);
        if (!mSourceElement || !caps)
            return false;
        if (mDelivers)
            g_object_set(mSourceElement, "is-live", TRUE, "pattern", 17, "foreground-color", mArgb, nullptr);
        else
            g_object_set(mSourceElement, "is-live", TRUE, "format", GST_FORMAT_TIME, nullptr);
        const QString text = QStringLiteral("video/x-raw,format=%1,width=%2,height=%3,framerate=30/1")
                                 .arg(QLatin1String(format)).arg(mSize.width()).arg(mSize.height());
        GstCaps* format = gst_caps_from_string(text.toUtf8().constData());
        g_object_set(caps, "caps", format, nullptr);
        gst_caps_unref(format);
        *out = caps;
        return gst_element_link(mSourceElement, caps);
    }
    bool onDecodeSource(GstElement* input) override
    {
        mDecodeOutputElement = input;
        return true;
    }
    bool syncSourceWithGraph() override
    {
        gst_element_sync_state_with_parent(mDecodeOutputElement);
        return Source::syncSourceWithGraph();
    }
    bool removeGraph(GstElement* pipeline) override
    {
        Source::removeGraph(pipeline);
        GraphHelper::removeElement(pipeline, &mDecodeOutputElement);
        return true;
    }

private:
    QSize mSize;
    quint32 mArgb;
    bool mDelivers;
};

constexpr quint32 kGreen = 0xff00ff00;

class CanvasGraph : public KivGstPipGraph {
public:
    using KivGstPipGraph::KivGstPipGraph;
    using KivGstPipGraph::firstBufferTimeoutMs;
    using KivGstPipGraph::whileGraphChanges;
    using KivGstPipGraph::getGraphVideoSourceInfo;
    using KivGstPipGraph::mPipeline;
    using KivGstPipGraph::sources;
    using KivGstPipGraph::rebuild;
    bool rebuilding() const { return rebuild.busy(); }
    using KivGstPipGraph::videoMixer;
    using KivGstPipGraph::serverSourcePads;
    using KivGstPipGraph::audioTrackPads;

    ColourSource* addColour(QSize size, quint32 argb, bool delivers = true)
    {
        auto* source = new ColourSource(sourceCreation().takeSourceId(), size, argb, delivers);
        sources().add(SOURCE_TYPE_VIDEO_TEST, source);
        return source;
    }
    // A picture the canvas treats as a widget's: changed at once on the main thread.
    ColourSource* addWidget(QSize size, quint32 argb)
    {
        auto* source = new ColourSource(sourceCreation().takeSourceId(), size, argb, true, SOURCE_TYPE_QWIDGET);
        sources().add(SOURCE_TYPE_QWIDGET, source);
        return source;
    }
    ColourSource* addBrokenWindow()
    {
        auto* source = new ColourSource(sourceCreation().takeSourceId(), {160, 90}, kGreen, true, SOURCE_TYPE_WINDOW);
        source->broken = true;
        sources().add(SOURCE_TYPE_WINDOW, source);
        return source;
    }
    using KivGstPipGraph::sourceCreation;
    using KivGstPipGraph::setShowGrid;
    using KivGstPipGraph::elementChanges;
    using KivGstPipGraph::onWindowOrScreenSizeChanged;
    void useVulkan() { mVideoOutput = VIDEO_OUTPUT_VULKAN; }
    // A capture card of the test capture elements, 320x240 NV12 at 30 fps.
    VideoCaptureSource* addCard()
    {
        auto* card = new VideoCaptureSource(sourceCreation().takeSourceId(), false, true, false);
        card->setDevicePath(QStringLiteral("0&&0&&1133&&2085&&9"));
        card->setProperty(QSize(320, 240), VIDEO_FORMAT_NV12, KivGstFrameRate(30, 1));
        sources().add(SOURCE_TYPE_VIDEO_CAPTURE, card);
        return card;
    }
    // Detachments the canvas asked for, rebuilds included.
    std::atomic<int> detachments{0};

protected:
    bool removeDynamicSource(int id, RemoveSourceCallback callback, void* data) override
    {
        ++detachments;
        return KivGstPipGraph::removeDynamicSource(id, callback, data);
    }
};

constexpr quint32 kRed = 0xffff0000;

// The colour of one pixel of the frame at a share of a recording's length.
QColor pixelAtShare(const QString& path, double share, QSize size, QPoint point)
{
    const double last = probeMedia(path).duration * share;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-ss", QString::number(last), "-i", path, "-frames:v", "1",
                            "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!ffmpeg.waitForFinished(20000))
        return QColor();
    const QByteArray frame = ffmpeg.readAllStandardOutput();
    const qsizetype offset = (qsizetype(point.y()) * size.width() + point.x()) * 3;
    if (frame.size() < offset + 3)
        return QColor();
    return QColor(quint8(frame[offset]), quint8(frame[offset + 1]), quint8(frame[offset + 2]));
}

// Late in the recording, well inside the video even when the audio runs longer.
QColor pixelAt(const QString& path, QSize size, QPoint point)
{
    return pixelAtShare(path, 0.7, size, point);
}

bool near(const QColor& colour, const QColor& expected)
{
    const int tolerance = 64;
    return colour.isValid() && qAbs(colour.red() - expected.red()) < tolerance
           && qAbs(colour.green() - expected.green()) < tolerance
           && qAbs(colour.blue() - expected.blue()) < tolerance;
}

std::string describe(const QColor& colour)
{
    return colour.name().toStdString();
}

// Records the running canvas into a file of the directory, counting the frames it is given.
struct Recording {
    Recording(KivGstPipGraph& graph, const QString& path, QSize size) : graph(graph), path(path)
    {
        QObject::connect(&graph, &KivGstBaseGraph::deleteSinkStatus, &graph,
                         [this](DELETE_SINK_STATUS, int) { deleted = true; }, Qt::DirectConnection);
        KivGstRecordParam param(FILE_FORMAT_MP4, path);
        sinkId = graph.addRecord(param, graph.addEncoder(h264At(size)));
        sent = std::make_unique<KivTestSinkCount>(graph.getPipeline(), sinkId);
    }
    // Waits until the recording was given that many more frames.
    bool takes(int frames) { return sent->waitForMore(frames); }
    bool stop()
    {
        return graph.deleteSink(sinkId) && KivTestEngine::waitFor([this] { return bool(deleted); }, 15000);
    }
    KivGstPipGraph& graph;
    QString path;
    int sinkId = -1;
    std::atomic<bool> deleted{false};
    std::unique_ptr<KivTestSinkCount> sent;
};

int padInt(GstPad* pad, const char* name)
{
    int value = 0;
    g_object_get(pad, name, &value, nullptr);
    return value;
}

// The element whose "src" pad feeds the element's "sink" pad.
GstElement* upstreamOf(GstElement* element)
{
    g_autoptr(GstPad) sink = gst_element_get_static_pad(element, "sink");
    g_autoptr(GstPad) peer = sink ? gst_pad_get_peer(sink) : nullptr;
    GstElement* parent = peer ? gst_pad_get_parent_element(peer) : nullptr;
    if (parent)
        gst_object_unref(parent);
    return parent;
}

// A running canvas with one capture card of the test capture elements on it.
struct RunningCard {
    CaptureTestElements::TestDevice device{CaptureTestElements::Stream::Raw};
    CanvasGraph graph{QSize(640, 360), false};
    VideoCaptureSource* card = nullptr;

    bool start()
    {
        CaptureTestElements::registerVendorCaptureElements();
        card = graph.addCard();
        return graph.addSourceToGraphSync(card->getId()) && graph.runGraph();
    }
};

QString factoryOf(GstElement* element)
{
    GstElementFactory* factory = element ? gst_element_get_factory(element) : nullptr;
    return factory ? QString::fromUtf8(GST_OBJECT_NAME(factory)) : QString();
}

class PipGraphTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("KIV_KEEP_TEST_FILES"));
    }
    QTemporaryDir dir;
};

} // namespace

// OpenGL crops inside the full frame: the pad is scaled and shifted so that the visible part
// covers the requested place.
TEST_F(PipGraphTest, OpenGlCropScalesThePadAroundTheVisiblePart)
{
    ScopedRoad glMemory("0");
    CanvasGraph graph({1280, 720}, false);
    ColourSource* source = graph.addColour({480, 270}, kRed);
    source->described = QSize(1920, 1080);
    ASSERT_TRUE(graph.addSourceToGraphSync(source->getId()));
    ASSERT_TRUE(graph.runGraph());
    KivGstOverlayParam param = place(100, 50, 864, 486);
    param.crop.left = 192;
    ASSERT_TRUE(graph.setOverlayInfo(source->getId(), param));
    EXPECT_NE(source->getCropElement(), nullptr);
    EXPECT_EQ(source->getRotateElement(), nullptr);
    GstPad* pad = source->getMixerSinkPad();
    ASSERT_NE(pad, nullptr);
    // The pad takes its place with the next frame through the new crop, one property at a time.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return padInt(pad, "xpos") == 4 && padInt(pad, "width") == 960; },
                                       15000))
        << "xpos " << padInt(pad, "xpos") << " width " << padInt(pad, "width");
}

// Vulkan and a canvas in system memory take the placement on the pad as it is: pixels, crop
// edges in source pixels, and one value for each rotation and flip.
void expectPadTakesPlacementAsGiven(CanvasGraph& graph, ColourSource* source)
{
    GstPad* pad = source->getMixerSinkPad();
    ASSERT_NE(pad, nullptr);
    using P = KivGstOverlayParam;
    const struct {
        P::SOURCE_ROTATE rotate;
        P::SOURCE_FLIP flip;
        int method;
    } turns[] = {
        {P::SOURCE_ROTATE_NONE, P::SOURCE_FLIP_NONE, 0},       {P::SOURCE_ROTATE_NONE, P::SOURCE_FLIP_HORIZONTAL, 4},
        {P::SOURCE_ROTATE_NONE, P::SOURCE_FLIP_BOTH, 2000},    {P::SOURCE_ROTATE_90, P::SOURCE_FLIP_NONE, 1},
        {P::SOURCE_ROTATE_90, P::SOURCE_FLIP_VERTICAL, 2003},  {P::SOURCE_ROTATE_180, P::SOURCE_FLIP_HORIZONTAL, 2006},
        {P::SOURCE_ROTATE_270, P::SOURCE_FLIP_BOTH, 2012},
    };
    int x = 100;
    for (const auto& turn : turns) {
        KivGstOverlayParam param = place(x, 50, 640, 360);
        param.rotate = turn.rotate;
        param.flip = turn.flip;
        param.crop.left = 16;
        param.crop.bottom = 8;
        param.alpha = 0.5;
        ASSERT_TRUE(graph.setOverlayInfo(source->getId(), param));
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return padInt(pad, "flip-method") == turn.method; }, 5000))
            << "rotation " << turn.rotate << " flip " << turn.flip << ": " << padInt(pad, "flip-method");
        EXPECT_EQ(padInt(pad, "xpos"), x);
        EXPECT_EQ(padInt(pad, "ypos"), 50);
        EXPECT_EQ(padInt(pad, "width"), 640);
        EXPECT_EQ(padInt(pad, "height"), 360);
        EXPECT_EQ(padInt(pad, "crop-left"), 16);
        EXPECT_EQ(padInt(pad, "crop-bottom"), 8);
        double alpha = 0;
        g_object_get(pad, "alpha", &alpha, nullptr);
        EXPECT_DOUBLE_EQ(alpha, 0.5);
        x += 10;
    }
}

TEST_F(PipGraphTest, VulkanPadTakesPlacementCropAndTurnAsGiven)
{
    CanvasGraph graph({1280, 720}, false);
    graph.useVulkan();
    ColourSource* source = graph.addColour({320, 180}, kRed);
    ASSERT_TRUE(graph.addSourceToGraphSync(source->getId()));
    ASSERT_TRUE(graph.runGraph());
    expectPadTakesPlacementAsGiven(graph, source);
}

// A canvas in system memory crops and turns on the pad as Vulkan does, with no GL element in the
// branch of a picture source.
TEST_F(PipGraphTest, SystemCanvasPadTakesPlacementCropAndTurnAsGiven)
{
    ScopedRoad systemMemory("1");
    CanvasGraph graph({1280, 720}, false);
    ColourSource* source = graph.addColour({320, 180}, kRed);
    ASSERT_TRUE(graph.addSourceToGraphSync(source->getId()));
    ASSERT_TRUE(graph.runGraph());
    EXPECT_EQ(factoryOf(graph.videoMixer), "kivcpuvideomixer");
    expectPadTakesPlacementAsGiven(graph, source);
    EXPECT_EQ(source->getCropElement(), nullptr);
    EXPECT_EQ(source->getRotateElement(), nullptr);
    ASSERT_NE(source->getUpload(), nullptr);
    g_autoptr(GstIterator) children = gst_bin_iterate_elements(GST_BIN(source->getUpload()));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        EXPECT_FALSE(factoryOf(GST_ELEMENT(g_value_get_object(&item))).startsWith("gl"));
        g_value_unset(&item);
    }
}

// A picture joining a running system canvas makes the mixer mix in another format; the canvas
// behind the mixer keeps its caps, so no branch behind it renegotiates.
TEST_F(PipGraphTest, InputJoiningASystemCanvasLeavesTheCanvasCapsAsTheyWere)
{
    ScopedRoad systemMemory("1");
    CanvasGraph graph({640, 360}, false);
    ASSERT_TRUE(graph.runGraph());
    ASSERT_EQ(factoryOf(graph.videoMixer), "kivcpuvideomixer");
    std::atomic<int> frames{0};
    g_autoptr(GstPad) src = gst_element_get_static_pad(graph.videoMixer, "src");
    const gulong probe = gst_pad_add_probe(src, GST_PAD_PROBE_TYPE_BUFFER,
                                           [](GstPad*, GstPadProbeInfo*, gpointer count) {
                                               ++*static_cast<std::atomic<int>*>(count);
                                               return GST_PAD_PROBE_OK;
                                           },
                                           &frames, nullptr);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return frames >= 3; }, 20000));
    g_autoptr(GstCaps) before = gst_pad_get_current_caps(src);
    ColourSource* source = graph.addColour({320, 180}, kRed);
    ASSERT_TRUE(graph.addSourceToGraphSync(source->getId()));
    const int added = frames;
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return frames >= added + 10; }, 20000)) << frames.load();
    g_autoptr(GstCaps) after = gst_pad_get_current_caps(src);
    g_autofree gchar* beforeText = gst_caps_to_string(before);
    g_autofree gchar* afterText = gst_caps_to_string(after);
    EXPECT_TRUE(before && after && gst_caps_is_equal(before, after)) << beforeText << " / " << afterText;
    gst_pad_remove_probe(src, probe);
}

// The compositor inside a canvas mixer.
GstElement* compositorOf(GstElement* mixer)
{
    GstElement* found = nullptr;
    g_autoptr(GstIterator) children = gst_bin_iterate_elements(GST_BIN(mixer));
    GValue item = G_VALUE_INIT;
    while (!found && gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        if (factoryOf(element) == "compositor")
            found = element;
        g_value_unset(&item);
    }
    return found;
}

QString capsFormat(GstElement* element)
{
    g_autoptr(GstPad) src = gst_element_get_static_pad(element, "src");
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(src);
    const char* format = caps ? gst_structure_get_string(gst_caps_get_structure(caps, 0), "format") : nullptr;
    return QString::fromUtf8(format ? format : "");
}

// One decoded frame of a recording at a share of its length.
QImage frameAtShare(const QString& path, double share, QSize size)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-ss", QString::number(probeMedia(path).duration * share), "-i", path,
                            "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!ffmpeg.waitForFinished(20000))
        return QImage();
    const QByteArray frame = ffmpeg.readAllStandardOutput();
    if (frame.size() < qsizetype(size.width()) * size.height() * 3)
        return QImage();
    return QImage(reinterpret_cast<const uchar*>(frame.constData()), size.width(), size.height(),
                  size.width() * 3, QImage::Format_RGB888).copy();
}

// A text and a picture (inputs with alpha) join a running system canvas: the compositor keeps
// mixing in the canvas's format, and the recording shows the picture with the text's letters over
// it, the picture showing through around them.
TEST_F(PipGraphTest, TextAndPictureLeaveASystemCanvasInItsOwnFormat)
{
    ScopedRoad systemMemory("1");
    const QSize canvas(640, 360);
    const QString picture = dir.filePath("blue.png");
    QImage blue(64, 36, QImage::Format_ARGB32);
    // Barely translucent: a picture that shows nothing through it is mixed as opaque.
    blue.fill(QColor(0, 0, 255, 250));
    ASSERT_TRUE(blue.save(picture));
    CanvasGraph graph(canvas, false);
    ASSERT_TRUE(graph.runGraph());
    GstElement* compositor = compositorOf(graph.videoMixer);
    ASSERT_NE(compositor, nullptr);
    const int pictureId = graph.createImageSourceSync(picture);
    ASSERT_GE(pictureId, 0);
    ASSERT_TRUE(graph.setOverlayInfo(pictureId, place(0, 0, 640, 360)));
    ASSERT_TRUE(graph.addSourceToGraphSync(pictureId));
    KivGstTextParam text = textParam("HELLO", 96);
    text.textColor = 0xffffffff;
    const int textId = graph.createTextSourceSync(text);
    ASSERT_GE(textId, 0);
    ASSERT_TRUE(graph.setOverlayInfo(textId, place(160, 90, 320, 180)));
    ASSERT_TRUE(graph.addSourceToGraphSync(textId));

    Recording recording(graph, dir.filePath("text.mp4"), canvas);
    ASSERT_TRUE(recording.takes(90)) << recording.sent->count();
    EXPECT_EQ(capsFormat(compositor), "NV12");
    EXPECT_EQ(capsFormat(graph.videoMixer), "NV12");
    ASSERT_TRUE(recording.stop());
    const QImage frame = frameAtShare(recording.path, 0.7, canvas);
    ASSERT_FALSE(frame.isNull());
    const struct {
        QRect area;
        bool letters;
    } areas[] = {{{160, 90, 320, 180}, true}, {{0, 0, 640, 80}, false}, {{0, 280, 640, 80}, false}};
    for (const auto& a : areas) {
        int white = 0, picture = 0;
        for (int y = a.area.top(); y <= a.area.bottom(); ++y) {
            for (int x = a.area.left(); x <= a.area.right(); ++x) {
                const QColor colour = frame.pixelColor(x, y);
                white += near(colour, Qt::white);
                picture += near(colour, Qt::blue);
            }
        }
        const int all = a.area.width() * a.area.height();
        SCOPED_TRACE(a.area.y());
        EXPECT_GT(picture, all / 3) << white << " white, " << picture << " blue of " << all;
        if (a.letters)
            EXPECT_GT(white, all / 100) << picture << " blue of " << all;
        else
            EXPECT_EQ(white, 0);
    }
}

// The columns of the canvas's last frame whose luma is that of white letters, read on the
// mixer's output while the canvas runs.
class CanvasLetters {
public:
    explicit CanvasLetters(GstElement* mixer) : mSrc(gst_element_get_static_pad(mixer, "src"))
    {
        mProbe = gst_pad_add_probe(mSrc, GST_PAD_PROBE_TYPE_BUFFER, &CanvasLetters::onFrame, this, nullptr);
    }
    ~CanvasLetters()
    {
        gst_pad_remove_probe(mSrc, mProbe);
        gst_object_unref(mSrc);
    }
    // Left and right column of the white pixels of the frames after this call, or an empty
    // span when none came within the wait.
    QPair<int, int> whiteSpan(int waitMs = 10000)
    {
        const int wanted = frames + 3;
        if (!KivTestEngine::waitFor([&] { return frames >= wanted; }, waitMs))
            return {0, -1};
        QMutexLocker lock(&mLock);
        return mSpan;
    }
    std::atomic<int> frames{0};

private:
    static GstPadProbeReturn onFrame(GstPad* pad, GstPadProbeInfo* info, gpointer data)
    {
        auto* self = static_cast<CanvasLetters*>(data);
        g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
        GstVideoInfo video;
        GstVideoFrame frame;
        if (!caps || !gst_video_info_from_caps(&video, caps) || GST_VIDEO_INFO_FORMAT(&video) != GST_VIDEO_FORMAT_NV12
            || !gst_video_frame_map(&frame, &video, GST_PAD_PROBE_INFO_BUFFER(info), GST_MAP_READ))
            return GST_PAD_PROBE_OK;
        QPair<int, int> span{GST_VIDEO_FRAME_WIDTH(&frame), -1};
        const auto* luma = static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
        for (int y = 0; y < GST_VIDEO_FRAME_HEIGHT(&frame); ++y) {
            const guint8* line = luma + y * GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
            for (int x = 0; x < GST_VIDEO_FRAME_WIDTH(&frame); ++x) {
                if (line[x] > 200) {
                    span.first = std::min(span.first, x);
                    span.second = std::max(span.second, x);
                }
            }
        }
        gst_video_frame_unmap(&frame);
        {
            QMutexLocker lock(&self->mLock);
            self->mSpan = span;
        }
        ++self->frames;
        return GST_PAD_PROBE_OK;
    }

    GstPad* mSrc;
    gulong mProbe = 0;
    QMutex mLock;
    QPair<int, int> mSpan{0, -1};
};

int spanWidth(QPair<int, int> span)
{
    return span.second - span.first + 1;
}

// A text on a running system canvas edited letter by letter, as the text dialog does while it is
// open (content, then the unchanged placement): the white letters on the canvas widen with each
// longer text and start where they did.
TEST_F(PipGraphTest, TextEditedOnARunningSystemCanvasWidensItsLetters)
{
    ScopedRoad systemMemory("1");
    const QSize canvas(1280, 720);
    CanvasGraph graph(canvas, false);
    ColourSource* red = graph.addColour({320, 180}, kRed);
    red->format = "I420";
    ASSERT_TRUE(graph.setOverlayInfo(red->getId(), place(0, 0, 1280, 720)));
    ASSERT_TRUE(graph.addSourceToGraphSync(red->getId()));
    ASSERT_TRUE(graph.runGraph());
    KivGstTextParam text = textParam("Hello", 48);
    text.textColor = 0xffffffff;
    const int textId = graph.createTextSourceSync(text);
    ASSERT_GE(textId, 0);
    const KivGstOverlayParam box = place(100, 100, 640, 360);
    ASSERT_TRUE(graph.setOverlayInfo(textId, box));
    ASSERT_TRUE(graph.addSourceToGraphSync(textId));
    CanvasLetters letters(graph.videoMixer);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return spanWidth(letters.whiteSpan()) > 20; }, 20000));
    const QPair<int, int> hello = letters.whiteSpan();
    for (int typed = 1; typed <= 6; ++typed) {
        text.text = QStringLiteral("Hello") + QString(typed, QLatin1Char('W'));
        ASSERT_TRUE(graph.setTextParam(textId, text));
        ASSERT_TRUE(graph.setOverlayInfo(textId, box));
    }
    QPair<int, int> edited;
    EXPECT_TRUE(KivTestEngine::waitFor([&] {
        edited = letters.whiteSpan();
        return spanWidth(edited) > spanWidth(hello) + 100;
    }, 5000)) << "white from " << hello.first << " to " << hello.second << ", then from " << edited.first << " to "
              << edited.second;
    EXPECT_NEAR(edited.first, hello.first, 4);
    EXPECT_GE(hello.first, 100);
    EXPECT_LE(edited.second, 100 + 640);
}

KivGstOverlayParam placeAt(QRect area, int zOrder)
{
    KivGstOverlayParam param = place(area.x(), area.y(), area.width(), area.height());
    param.zOrder = zOrder;
    return param;
}

// A translucent picture over an input without alpha is laid over the mixed canvas; once that
// input is raised above it, the picture goes back into the compositor under it, and comes out
// again when lowered.
TEST_F(PipGraphTest, PictureUnderAnOpaqueInputOfASystemCanvasIsMixedUnderIt)
{
    ScopedRoad systemMemory("1");
    const QString picture = dir.filePath("blue.png");
    QImage blue(64, 36, QImage::Format_ARGB32);
    // Barely translucent: a picture that shows nothing through it is mixed as opaque.
    blue.fill(QColor(0, 0, 255, 250));
    ASSERT_TRUE(blue.save(picture));
    const QSize canvas(640, 360);
    CanvasGraph graph(canvas, false);
    ColourSource* red = graph.addColour({320, 180}, kRed);
    red->format = "I420";
    ASSERT_TRUE(graph.setOverlayInfo(red->getId(), placeAt({0, 0, 640, 360}, 1)));
    ASSERT_TRUE(graph.addSourceToGraphSync(red->getId()));
    ASSERT_TRUE(graph.runGraph());
    GstElement* compositor = compositorOf(graph.videoMixer);
    ASSERT_NE(compositor, nullptr);
    const int pictureId = graph.createImageSourceSync(picture);
    ASSERT_GE(pictureId, 0);
    ASSERT_TRUE(graph.setOverlayInfo(pictureId, placeAt({0, 0, 320, 180}, 2)));
    ASSERT_TRUE(graph.addSourceToGraphSync(pictureId));
    const struct {
        int redOrder;
        bool pictureShown;
    } steps[] = {{1, true}, {3, false}, {1, true}};
    int step = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(graph.setOverlayInfo(red->getId(), placeAt({0, 0, 640, 360}, s.redOrder)));
        Recording recording(graph, dir.filePath(QStringLiteral("order%1.mp4").arg(step++)), canvas);
        ASSERT_TRUE(recording.takes(75)) << recording.sent->count();
        // The black input and the red one, and the picture where it is mixed under the red one.
        EXPECT_EQ(compositor->numsinkpads, s.pictureShown ? 2 : 3);
        EXPECT_NE(capsFormat(compositor), s.pictureShown ? "RGBA" : "");
        ASSERT_TRUE(recording.stop());
        const QColor colour = pixelAt(recording.path, canvas, {160, 90});
        EXPECT_TRUE(near(colour, s.pictureShown ? Qt::blue : Qt::red)) << describe(colour);
    }
}

// A recording of the Vulkan canvas ends within the bound when its sink is deleted, and holds the
// canvas's frames.
TEST_F(PipGraphTest, VulkanCanvasRecordingEndsWhenItsSinkIsDeleted)
{
    const QSize canvas(320, 180);
    CanvasGraph graph(canvas, false);
    graph.useVulkan();
    ColourSource* source = graph.addColour({160, 90}, kRed);
    ASSERT_TRUE(graph.addSourceToGraphSync(source->getId()));
    ASSERT_TRUE(graph.setOverlayInfo(source->getId(), place(0, 0, 320, 180)));
    ASSERT_TRUE(graph.runGraph());
    Recording recording(graph, dir.filePath("vulkan.mp4"), canvas);
    ASSERT_GE(recording.sinkId, 0) << KivTestEngine::logText().right(6000).toStdString();
    // On this canvas the recording's bin joins once its encoder is ready: frames are counted from then.
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        recording.sent = std::make_unique<KivTestSinkCount>(graph.getPipeline(), recording.sinkId);
        return recording.sent->attached();
    }, 20000));
    ASSERT_TRUE(recording.takes(45)) << recording.sent->count();
    ASSERT_TRUE(recording.stop()) << KivTestEngine::logText().right(3000).toStdString();
    const ProbedMedia media = probeMedia(recording.path, true);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.width, 320);
    EXPECT_GE(media.framePts.size(), recording.sent->count());
}

// Chroma key on a running card goes in right after its upload bin and is in place when the call
// returns; the beauty face goes behind it; taking the key out joins the beauty face to the upload.
TEST_F(PipGraphTest, LiveChromaKeyFollowsTheUploadAndBeautyFaceFollowsTheKey)
{
    RunningCard running;
    ASSERT_TRUE(running.start());
    CanvasGraph& graph = running.graph;
    VideoCaptureSource* card = running.card;
    ASSERT_NE(card->getUpload(), nullptr);

    ZuririVEV::KivGstBgRemovalChromaKeyParam key;
    ZuririVEV::KivGstBgRemovalTransparencyEffect transparency;
    key.setEffect(&transparency);
    ASSERT_TRUE(graph.enableRemoveBackground(card->getId(), &key));
    GstElement* keyer = card->getRemoveBgElement();
    ASSERT_NE(keyer, nullptr);
    EXPECT_EQ(upstreamOf(keyer), card->getUpload());

    KivGstBeautyFaceParam beauty(50, 50);
    ASSERT_TRUE(graph.enableBeautyFace(card->getId(), true, &beauty));
    GstElement* face = card->getBeautyfaceElement();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(upstreamOf(face), keyer);

    ASSERT_TRUE(graph.disableRemoveBackground(card->getId()));
    EXPECT_EQ(card->getRemoveBgElement(), nullptr);
    EXPECT_EQ(upstreamOf(face), card->getUpload());
    EXPECT_EQ(GST_STATE(graph.getPipeline()), GST_STATE_PLAYING);
}

// On a canvas in system memory a card keeps GL memory for its live effects: the chroma key goes
// in while the canvas records, its frames reach the recording, and the canvas never stops.
// A removal switched on before the card joins the canvas is built with the card's branch, and
// gets the model folder as one switched on live does.
TEST_F(PipGraphTest, ARemovalBuiltWithTheBranchGetsItsModelFolder)
{
    KivTestPropertyElement::registerElement("kivbackgroundremove");
    CaptureTestElements::registerVendorCaptureElements();
    CaptureTestElements::TestDevice device{CaptureTestElements::Stream::Raw};
    CanvasGraph graph{QSize(640, 360), false};
    VideoCaptureSource* card = graph.addCard();
    card->setRtxBackgroundRemovalModelFolder(QStringLiteral("/opt/models/rtx"));
    ZuririVEV::KivGstBgRemovalRtxParam rtx;
    card->enableRemoveBackground(&rtx);
    ASSERT_TRUE(graph.addSourceToGraphSync(card->getId()) && graph.runGraph());
    GstElement* removal = card->getRemoveBgElement();
    ASSERT_NE(removal, nullptr) << KivTestEngine::logText().right(3000).toStdString();
    GstElement* core = KivTestPropertyElement::findIn(removal, "kivbackgroundremove");
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(KivTestPropertyElement::recordedSets(core).contains("background-remove-model=/opt/models/rtx"))
        << KivTestPropertyElement::recordedSets(core).join(' ').toStdString();
}

// A media server's caller on the running canvas: its picture flows into the video mixer and each of
// its two sound tracks into the audio mixer.
TEST_F(PipGraphTest, AMediaServerCallersTracksRunOnTheCanvas)
{
    CanvasGraph graph{QSize(640, 360), false};
    ASSERT_TRUE(graph.runGraph());
    UdpPort free;
    free.release();
    ZuririVEV::KivGstAudioOutputParam output;
    output.monitor = false;
    output.volume = 1.0;
    const int id = graph.createServerSourceAsync(SERVER_SOURCE_TYPE_SRT, free.port(), output, 60, true);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(graph.addSourceToGraphSync(id)) << KivTestEngine::logText().right(3000).toStdString();

    SrtCaller caller(free.port(), 2);
    const bool joined = KivTestEngine::waitFor(
        [&] { return graph.serverSourcePads.contains(id) && graph.audioTrackPads.value(id).size() == 2; }, 30000);
    ASSERT_TRUE(joined) << KivTestEngine::logText().right(3000).toStdString();
    QList<GstPad*> mixerPads{graph.serverSourcePads.value(id)};
    for (const auto& track : graph.audioTrackPads.value(id))
        mixerPads << track.second;
    std::vector<std::unique_ptr<std::atomic<int>>> buffers;
    for (GstPad* pad : mixerPads) {
        buffers.push_back(std::make_unique<std::atomic<int>>(0));
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER,
                          [](GstPad*, GstPadProbeInfo*, gpointer count) {
                              ++*static_cast<std::atomic<int>*>(count);
                              return GST_PAD_PROBE_OK;
                          },
                          buffers.back().get(), nullptr);
    }
    const bool flowing = KivTestEngine::waitFor(
        [&] { return std::all_of(buffers.cbegin(), buffers.cend(), [](const auto& count) { return *count >= 10; }); },
        30000);
    EXPECT_TRUE(flowing) << "video " << *buffers[0] << ", sound " << *buffers[1] << " and " << *buffers[2];
    caller.stop();
    graph.stopGraph();
}

TEST_F(PipGraphTest, LiveChromaKeyRunsOnASystemCanvas)
{
    ScopedRoad systemMemory("1");
    RunningCard running;
    ASSERT_TRUE(running.start());
    CanvasGraph& graph = running.graph;
    EXPECT_EQ(factoryOf(graph.videoMixer), "kivcpuvideomixer");
    Recording recording(graph, dir.filePath("keyed.mp4"), QSize(640, 360));
    ASSERT_GE(recording.sinkId, 0) << KivTestEngine::logText().right(6000).toStdString();
    ZuririVEV::KivGstBgRemovalChromaKeyParam key;
    ZuririVEV::KivGstBgRemovalTransparencyEffect transparency;
    key.setEffect(&transparency);
    ASSERT_TRUE(graph.enableRemoveBackground(running.card->getId(), &key));
    GstElement* keyer = running.card->getRemoveBgElement();
    ASSERT_NE(keyer, nullptr);
    EXPECT_EQ(upstreamOf(keyer), running.card->getUpload());
    std::atomic<int> keyed{0};
    g_autoptr(GstPad) keyerSrc = gst_element_get_static_pad(keyer, "src");
    gst_pad_add_probe(keyerSrc, GST_PAD_PROBE_TYPE_BUFFER,
                      [](GstPad*, GstPadProbeInfo*, gpointer count) {
                          ++*static_cast<std::atomic<int>*>(count);
                          return GST_PAD_PROBE_OK;
                      },
                      &keyed, nullptr);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return keyed >= 30; }, 20000)) << keyed.load();
    ASSERT_TRUE(recording.takes(60)) << recording.sent->count();
    ASSERT_TRUE(recording.stop());
    EXPECT_EQ(GST_STATE(graph.getPipeline()), GST_STATE_PLAYING);
    const ProbedMedia media = probeMedia(recording.path, true);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.framePts.size(), recording.sent->count());
}

// The first face effect of a running card rebuilds its branch so that it gains the face
// elements; a second one does not.
TEST_F(PipGraphTest, FirstFaceEffectRebuildsTheBranchAndASecondDoesNot)
{
    RunningCard running;
    ASSERT_TRUE(running.start());
    CanvasGraph& graph = running.graph;
    VideoCaptureSource* card = running.card;
    const int first = graph.createFaceEffect(card->getId(), dir.filePath("hat.json"));
    const int second = graph.createFaceEffect(card->getId(), dir.filePath("glasses.json"));
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);

    ASSERT_TRUE(graph.addFaceEffect(card->getId(), first));
    EXPECT_EQ(graph.detachments, 1);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !graph.rebuilding() && card->getMixerSinkPad(); }, 15000));
    ASSERT_TRUE(graph.addFaceEffect(card->getId(), second));
    EXPECT_EQ(graph.detachments, 1);
    EXPECT_TRUE(card->isEnableFaceEffectFeature());
}

// Six channels settle their format too late for a synchronous start: refused at once, before
// anything is built; the asynchronous call takes the source and reports on it later (here the test
// server's two-channel monitor cannot run in six, so the report is a failure).
TEST_F(PipGraphTest, SixChannelAudioIsRefusedSynchronouslyAndTakenAsynchronously)
{
    if (!PulseTestServer::available())
        GTEST_SKIP() << "no PulseAudio server";
    const int monitor = PulseTestServer::sourceIndex(QStringLiteral("kiv_test_sink.monitor"));
    ASSERT_GE(monitor, 0);
    CanvasGraph graph({640, 360}, false);
    ASSERT_TRUE(graph.runGraph());
    auto* surround = new AudioCaptureSource(graph.sourceCreation().takeSourceId(), false, true);
    surround->setDevicePath(QStringLiteral("0&&%1").arg(monitor));
    surround->setProperty(48000, AUDIO_FORMAT_S16LE, 6, AUDIO_INPUT_PULSE);
    graph.sources().add(SOURCE_TYPE_AUDIO_CAPTURE, surround);
    QList<QPair<int, int>> added;
    QObject::connect(&graph, &KivGstBaseGraph::addSourceStatus, &graph,
                     [&](ADD_SOURCE_STATUS status, int id) { added << qMakePair(int(status), id); });
    const QString refusal = QStringLiteral("not support sync mode if audio channel is more than 2");

    EXPECT_FALSE(graph.addSourceToGraphSync(surround->getId()));
    EXPECT_EQ(KivTestEngine::logText().count(refusal), 1);
    EXPECT_EQ(surround->getDecodeOutputElement(), nullptr);

    ASSERT_TRUE(graph.addSourceToGraphAsync(surround->getId()));
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return added.size() == 1; }, 10000));
    EXPECT_EQ(added.value(0).second, surround->getId());
    EXPECT_EQ(KivTestEngine::logText().count(refusal), 1);
    EXPECT_EQ(GST_STATE(graph.getPipeline()), GST_STATE_PLAYING);
}

// The Vulkan canvas mixer draws the grid it is given into the picture: white lines along the edges
// and at the spacing, black between them.
// The grid of a mixer named "mixer" in the pipeline, read from the RGBA frames of "out"; a YUV
// canvas may shift a channel by the tolerance on its way back to RGB.
void expectGridDrawn(const char* description, int tolerance = 0)
{
    GError* error = nullptr;
    g_autoptr(GstElement) pipeline = gst_parse_launch(description, &error);
    ASSERT_NE(pipeline, nullptr) << (error ? error->message : "");
    g_autoptr(GstElement) mixer = gst_bin_get_by_name(GST_BIN(pipeline), "mixer");
    GstStructure* grid = gst_structure_new("uniforms", "enable", G_TYPE_INT, 1, "width", G_TYPE_FLOAT, 640.0f,
                                           "height", G_TYPE_FLOAT, 360.0f, "h_grid_number", G_TYPE_FLOAT, 6.0f,
                                           "v_grid_number", G_TYPE_FLOAT, 4.0f, "line_width", G_TYPE_FLOAT, 0.002f,
                                           "color_r", G_TYPE_FLOAT, 1.0f, "color_g", G_TYPE_FLOAT, 1.0f,
                                           "color_b", G_TYPE_FLOAT, 1.0f, nullptr);
    g_object_set(mixer, "draw-grid", grid, nullptr);
    gst_structure_free(grid);
    g_autoptr(GstElement) out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstSample* sample = nullptr;
    g_signal_emit_by_name(out, "try-pull-sample", GST_SECOND * 20, &sample);
    ASSERT_NE(sample, nullptr);
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
    const QImage frame(map.data, 640, 360, QImage::Format_RGBA8888);
    // Lines 0.002 of the width thick (about one pixel here), six columns and four rows of cells.
    const struct {
        QPoint point;
        QColor shown;
    } cases[] = {
        {{0, 200}, Qt::white}, {{320, 0}, Qt::white}, {{106, 200}, Qt::white},
        {{60, 200}, Qt::black}, {{300, 45}, Qt::black},
    };
    for (const auto& c : cases) {
        const QColor shown = frame.pixelColor(c.point);
        EXPECT_LE(qAbs(shown.red() - c.shown.red()), tolerance) << c.point.x() << "," << c.point.y();
        EXPECT_LE(qAbs(shown.green() - c.shown.green()), tolerance) << c.point.x() << "," << c.point.y();
        EXPECT_LE(qAbs(shown.blue() - c.shown.blue()), tolerance) << c.point.x() << "," << c.point.y();
    }
    gst_buffer_unmap(buffer, &map);
    gst_sample_unref(sample);
    gst_element_set_state(pipeline, GST_STATE_NULL);
}

TEST_F(PipGraphTest, VulkanCanvasMixerDrawsItsGrid)
{
    expectGridDrawn(
        "videotestsrc pattern=black is-live=true ! video/x-raw,format=BGRA,width=640,height=360,framerate=30/1 "
        "! vulkanupload ! kivvulkanmixer name=mixer ! vulkandownload ! videoconvert "
        "! video/x-raw,format=RGBA ! appsink name=out max-buffers=1 drop=true");
}

// The system-memory mixer draws the grid into the canvas's own format: planar and packed.
TEST_F(PipGraphTest, SystemCanvasMixerDrawsItsGridInEveryCanvasFormat)
{
    const struct {
        const char* format;
        int tolerance;
    } canvases[] = {{"NV12", 4}, {"I420", 4}, {"RGBA", 0}};
    for (const auto& canvas : canvases) {
        SCOPED_TRACE(canvas.format);
        const QByteArray description =
            QStringLiteral("videotestsrc pattern=black is-live=true ! video/x-raw,format=I420,width=640,height=360,"
                           "framerate=30/1 ! kivcpuvideomixer name=mixer ! video/x-raw,format=%1 ! videoconvert "
                           "! video/x-raw,format=RGBA ! appsink name=out max-buffers=1 drop=true")
                .arg(canvas.format).toUtf8();
        expectGridDrawn(description.constData(), canvas.tolerance);
    }
}

namespace {

// The colour at a point of the next frame the appsink "out" holds (RGBA), or an invalid colour.
QColor pulledColour(GstElement* pipeline, QPoint point, QSize size)
{
    g_autoptr(GstElement) out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    GstSample* sample = nullptr;
    g_signal_emit_by_name(out, "try-pull-sample", GST_SECOND * 5, &sample);
    if (!sample)
        return QColor();
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    QColor colour;
    if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        colour = QImage(map.data, size.width(), size.height(), QImage::Format_RGBA8888).pixelColor(point);
        gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
    return colour;
}

bool looksLike(const QColor& shown, const QColor& wanted)
{
    return shown.isValid() && qAbs(shown.red() - wanted.red()) < 24 && qAbs(shown.green() - wanted.green()) < 24
           && qAbs(shown.blue() - wanted.blue()) < 24;
}

} // namespace

// An unturned input passes its flip untouched (videoflip copies every frame otherwise); a turn
// takes the flip out of pass-through and turns the picture, and turning back restores both.
TEST_F(PipGraphTest, SystemMixerInputsAreCopiedByTheirFlipOnlyWhileTurned)
{
    const QSize size(320, 180);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GstElement) pipeline = gst_parse_launch(
        "videotestsrc pattern=smpte is-live=true ! video/x-raw,format=I420,width=320,height=180,framerate=30/1 "
        "! kivcpuvideomixer name=mixer ! video/x-raw,width=320,height=180 ! videoconvert "
        "! video/x-raw,format=RGBA ! appsink name=out max-buffers=1 drop=true",
        &error);
    ASSERT_NE(pipeline, nullptr) << (error ? error->message : "");
    g_autoptr(GstElement) mixer = gst_bin_get_by_name(GST_BIN(pipeline), "mixer");
    g_autoptr(GstPad) pad = gst_element_get_static_pad(mixer, "sink_0");
    ASSERT_NE(pad, nullptr);
    GstElement* flip = nullptr;
    g_autoptr(GstIterator) children = gst_bin_iterate_elements(GST_BIN(mixer));
    GValue item = G_VALUE_INIT;
    while (!flip && gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        auto* child = GST_ELEMENT(g_value_get_object(&item));
        if (g_str_has_prefix(GST_OBJECT_NAME(child), "videoflip"))
            flip = child;
        g_value_unset(&item);
    }
    ASSERT_NE(flip, nullptr);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    // SMPTE bars: white on the left, blue on the right.
    const QPoint left(8, 20);
    const QColor white(Qt::white);
    const QColor blue(Qt::blue);
    const struct {
        int method;
        bool passThrough;
        QColor leftShows;
    } steps[] = {{0, true, white}, {4, false, blue}, {0, true, white}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.method);
        g_object_set(pad, "flip-method", step.method, nullptr);
        QColor shown;
        EXPECT_TRUE(KivTestEngine::waitFor([&] { return looksLike(shown = pulledColour(pipeline, left, size), step.leftShows); },
                                           10000))
            << shown.name().toStdString();
        EXPECT_EQ(bool(gst_base_transform_is_passthrough(GST_BASE_TRANSFORM(flip))), step.passThrough);
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
}

// The wait for the engine's loop ends on an event: a slow callback queued before it is waited for.
TEST(MainLoopDrainTest, WaitsForASlowCallbackQueuedBeforeIt)
{
    KivTestEngine::start();
    std::atomic<bool> ran{false};
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer data) {
            g_usleep(700 * 1000);
            static_cast<std::atomic<bool>*>(data)->store(true);
            return gboolean(G_SOURCE_REMOVE);
        },
        &ran, nullptr);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(KivMainLoopDrain::wait(10000));
    EXPECT_TRUE(ran);
    EXPECT_GE(elapsed.elapsed(), 600);
}

// An empty canvas runs at its size and rate from the black source and the background.
TEST_F(PipGraphTest, EmptyCanvasRunsAndRecordsAtItsSizeAndRate)
{
    const QSize canvas(1280, 720);
    CanvasGraph graph(canvas, false);
    graph.setVideoOutput(VIDEO_OUTPUT_OPENGL);
    ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    mixer.frameRate = KivGstFrameRate(30, 1);
    graph.setVideoMixerOutputProperty(mixer);
    ASSERT_TRUE(graph.updateVideoMixerLatency(40));
    unsigned latencyMs = 0;
    EXPECT_TRUE(graph.getVideoMixerLatency(latencyMs));
    EXPECT_EQ(latencyMs, 40u);
    KivGstSourceInfo* info = reinterpret_cast<KivGstSourceInfo*>(1);
    graph.getGraphVideoSourceInfo(&info);
    EXPECT_EQ(info, nullptr);
    EXPECT_FALSE(graph.updateVideoMixerBackground(KivGstBackground()));

    ASSERT_TRUE(graph.runGraph());
    guint64 latency = 0;
    g_object_get(graph.videoMixer, "latency", &latency, nullptr);
    EXPECT_EQ(latency, 40000000u);
    graph.getGraphVideoSourceInfo(&info);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getSize(), canvas);
    EXPECT_EQ(info->getVideoFormat(), VIDEO_FORMAT_NV12);
    EXPECT_EQ(info->getFrameRateN(), 30);
    delete info;

    Recording recording(graph, dir.filePath("empty.mp4"), canvas);
    ASSERT_GE(recording.sinkId, 0) << KivTestEngine::logText().right(3000).toStdString();
    ASSERT_TRUE(recording.takes(90)) << recording.sent->count();
    ASSERT_TRUE(recording.stop());
    const ProbedMedia media = probeMedia(recording.path);
    ASSERT_TRUE(media.ok);
    EXPECT_EQ(media.width, 1280);
    EXPECT_EQ(media.height, 720);
    EXPECT_EQ(media.frameRate, "30/1");
}

// An encoder that lags at the stop (a busy machine) still has the frames it took: the recording
// holds every one of them, not only those that had come out of it when the stop came.
TEST_F(PipGraphTest, ARecordingHoldsEveryFrameItsEncoderTookBeforeTheStop)
{
    const QSize canvas(640, 360);
    CanvasGraph graph(canvas, false);
    ASSERT_TRUE(graph.runGraph());
    Recording recording(graph, dir.filePath("lagging.mp4"), canvas);
    ASSERT_GE(recording.sinkId, 0);
    ASSERT_TRUE(recording.takes(30)) << recording.sent->count();
    GstElement* encoder = childOfFactory(graph.getPipeline(), "ztk58enc");
    ASSERT_NE(encoder, nullptr);
    // What reached the recording so far, then every frame the encoder takes from here on: all
    // of them belong in the file, however many the encoder holds inside it at the stop.
    const int reachedBefore = recording.sent->count();
    const KivTestBufferCount taken(encoder, "sink");
    ASSERT_TRUE(taken.attached());
    // The encoder's output is held: the frame it works on stays inside it.
    std::atomic<bool> holding{false};
    g_autoptr(GstPad) output = gst_element_get_static_pad(encoder, "src");
    const gulong hold = gst_pad_add_probe(
        output, GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCK | GST_PAD_PROBE_TYPE_BUFFER),
        [](GstPad*, GstPadProbeInfo*, gpointer held) {
            static_cast<std::atomic<bool>*>(held)->store(true);
            return GST_PAD_PROBE_OK;
        },
        &holding, nullptr);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return holding.load(); }, kKivTestFlowTimeoutMs));
    // Held, the encoder takes nothing more: what it took is all it was given before the stop.
    const int tookBeforeTheStop = reachedBefore + taken.count();
    ASSERT_TRUE(graph.deleteSink(recording.sinkId));
    gst_pad_remove_probe(output, hold);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return recording.deleted.load(); }, 15000));

    // The file decodes whole and shows every frame the encoder took.
    const DecodedMedia decoded = decodeMedia(recording.path);
    ASSERT_TRUE(decoded.ran);
    EXPECT_EQ(decoded.errors, QString());
    EXPECT_GE(decoded.videoFrames, tookBeforeTheStop) << taken.count() << " taken after the first " << reachedBefore;
}

// Background choices reach the mixer as the canvas table says and show where no source covers it.
TEST_F(PipGraphTest, BackgroundChoicesShowInThePicture)
{
    const QSize canvas(320, 180);
    const QString picture = dir.filePath("blue.png");
    QImage blue(64, 36, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    ASSERT_TRUE(blue.save(picture));
    KivGstBackground custom;
    custom.color = KivGstBackground::COLOR_CUSTOM;
    custom.customColor = QColor(255, 0, 0);
    KivGstBackground image;
    image.color = KivGstBackground::COLOR_IMAGE;
    image.imagePath = picture;
    KivGstBackground none;
    KivGstBackground beyond;
    beyond.color = KivGstBackground::COLOR(7);
    const struct {
        KivGstBackground background;
        int mixerValue;
        QColor shown;
    } cases[] = {
        {custom, 6, QColor(255, 0, 0)},
        {image, 7, QColor(0, 0, 255)},
        {none, 1, QColor(0, 0, 0)},
        {beyond, 1, QColor(0, 0, 0)},
    };
    CanvasGraph graph(canvas, false);
    ASSERT_TRUE(graph.runGraph());
    for (const auto& c : cases) {
        ASSERT_TRUE(graph.updateVideoMixerBackground(c.background));
        int value = 0;
        g_object_get(graph.videoMixer, "background", &value, nullptr);
        EXPECT_EQ(value, c.mixerValue);
        KivGstBackground stored;
        EXPECT_TRUE(graph.getVideoMixerBackground(stored));
        EXPECT_EQ(stored.color, c.background.color);
        const QString path = dir.filePath(QStringLiteral("background%1.mp4").arg(int(c.background.color)));
        Recording recording(graph, path, canvas);
        ASSERT_TRUE(recording.takes(75)) << recording.sent->count();
        ASSERT_TRUE(recording.stop());
        const QColor colour = pixelAt(path, canvas, {160, 90});
        EXPECT_TRUE(near(colour, c.shown)) << int(c.background.color) << " " << describe(colour);
    }
    gchar* path = nullptr;
    g_object_get(graph.videoMixer, "background-image", &path, nullptr);
    EXPECT_EQ(QString::fromUtf8(path), picture);
    g_free(path);
}

// Runs the canvas with a red source over its top-left quarter and a green one over its
// bottom-right quarter, each a quarter of the canvas in size; the red one is returned.
ColourSource* runRedAndGreenQuarters(CanvasGraph& graph, QSize canvas)
{
    const QSize quarter = canvas / 2;
    ColourSource* red = graph.addColour(quarter / 2, kRed);
    ColourSource* green = graph.addColour(quarter / 2, kGreen);
    const bool placed = graph.addSourceToGraphSync(red->getId()) && graph.addSourceToGraphSync(green->getId())
                        && graph.setOverlayInfo(red->getId(), place(0, 0, quarter.width(), quarter.height()))
                        && graph.setOverlayInfo(green->getId(), place(quarter.width(), quarter.height(),
                                                                      quarter.width(), quarter.height()));
    return placed && graph.runGraph() ? red : nullptr;
}

// Two sources placed side by side show their colours where they were placed.
TEST_F(PipGraphTest, PlacedSourcesShowAtTheirPlaceInTheRecording)
{
    const QSize canvas(1280, 720);
    CanvasGraph graph(canvas, false);
    ColourSource* red = runRedAndGreenQuarters(graph, canvas);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(padInt(red->getMixerSinkPad(), "width"), 640);
    Recording recording(graph, dir.filePath("two.mp4"), canvas);
    ASSERT_TRUE(recording.takes(120)) << recording.sent->count();
    ASSERT_TRUE(recording.stop());
    const QColor first = pixelAt(recording.path, canvas, {320, 180});
    const QColor second = pixelAt(recording.path, canvas, {960, 540});
    const QColor uncovered = pixelAt(recording.path, canvas, {960, 180});
    EXPECT_TRUE(near(first, Qt::red)) << describe(first) << " " << recording.path.toStdString();
    EXPECT_TRUE(near(second, Qt::green)) << describe(second);
    EXPECT_TRUE(near(uncovered, Qt::black)) << describe(uncovered);
}

// Both memories of the OpenGL output mix placed sources to the same picture.
TEST_F(PipGraphTest, BothCanvasMemoriesShowPlacedSourcesAtTheirPlace)
{
    const struct {
        const char* softwareGl;
        const char* mixer;
    } roads[] = {{"1", "kivcpuvideomixer"}, {"0", "kivglvideomixer"}};
    const QSize canvas(640, 360);
    for (const auto& road : roads) {
        SCOPED_TRACE(road.mixer);
        ScopedRoad memory(road.softwareGl);
        CanvasGraph graph(canvas, false);
        ASSERT_NE(runRedAndGreenQuarters(graph, canvas), nullptr);
        EXPECT_EQ(factoryOf(graph.videoMixer), road.mixer);
        Recording recording(graph, dir.filePath(QStringLiteral("road%1.mp4").arg(road.softwareGl)), canvas);
        ASSERT_TRUE(recording.takes(90)) << recording.sent->count();
        ASSERT_TRUE(recording.stop());
        const struct {
            QPoint point;
            QColor shown;
        } cases[] = {{{160, 90}, Qt::red}, {{480, 270}, Qt::green}, {{480, 90}, Qt::black}, {{160, 270}, Qt::black}};
        for (const auto& c : cases) {
            const QColor colour = pixelAt(recording.path, canvas, c.point);
            EXPECT_TRUE(near(colour, c.shown)) << c.point.x() << "," << c.point.y() << " " << describe(colour);
        }
    }
}

// Holds the canvas's thread for twice a frame's time on each of the frames it is armed for, as a
// machine too busy to make them in their time would: the canvas skips the frames it would make late.
struct StalledCanvas {
    explicit StalledCanvas(GstElement* canvas)
        : probe(canvas, "src", GST_PAD_PROBE_TYPE_BUFFER, [this](GstPadProbeInfo*) {
              if (stalls.fetch_sub(1) > 0)
                  g_usleep(66000);
              return GST_PAD_PROBE_OK;
          })
    {
    }

    std::atomic<int> stalls{0};
    KivTestPadProbe probe;
};

// A canvas that skips the frames it would make late says so in its recording's drop count and in
// the recording's end: the count is the frames missing from the file.
TEST_F(PipGraphTest, FramesTheCanvasSkipsCountAsTheRecordingsDrops)
{
    const QSize canvas(320, 180);
    CanvasGraph graph(canvas, false);
    ASSERT_NE(runRedAndGreenQuarters(graph, canvas), nullptr);
    StalledCanvas stalled(graph.videoMixer);
    ASSERT_TRUE(stalled.probe.attached());
    Recording recording(graph, dir.filePath("skipped.mp4"), canvas);
    ASSERT_TRUE(recording.takes(30)) << recording.sent->count();
    stalled.stalls = 20;
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return stalled.stalls < 0; }, 60000));
    ASSERT_TRUE(recording.takes(30)) << recording.sent->count();
    const quint64 dropped = graph.getDroppedVideoFrames(recording.sinkId);
    ASSERT_TRUE(recording.stop());

    const ProbedMedia media = probeMedia(recording.path, true);
    ASSERT_EQ(media.framePts.size(), recording.sent->count());
    const int missing = KivTestLostFrames::missingIn(media.framePts);
    EXPECT_GT(missing, 0) << "the stalled canvas skipped no frame";
    // The end's count holds every frame lost up to the stop; the running count those lost before.
    EXPECT_EQ(KivTestLostFrames::saidAtTheEnd(recording.sinkId), missing);
    EXPECT_GT(dropped, 0u);
    EXPECT_LE(dropped, quint64(missing));
}

// A picture joins the running canvas while it records and leaves again: both are reported, the
// picture shows in the recording, and the canvas never stops.
TEST_F(PipGraphTest, PictureJoinsAndLeavesWhileRecording)
{
    const QSize canvas(640, 360);
    const QString picture = dir.filePath("blue.png");
    QImage blue(64, 36, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    ASSERT_TRUE(blue.save(picture));
    CanvasGraph graph(canvas, false);
    QList<QPair<int, int>> created, added, removed;
    QObject::connect(&graph, &KivGstBaseGraph::createSourceStatus, &graph,
                     [&](SOURCE_STATUS s, int id) { created << qMakePair(int(s), id); });
    QObject::connect(&graph, &KivGstBaseGraph::addSourceStatus, &graph,
                     [&](ADD_SOURCE_STATUS s, int id) { added << qMakePair(int(s), id); });
    QObject::connect(&graph, &KivGstBaseGraph::removeSourceStatus, &graph,
                     [&](REMOVE_SOURCE_STATUS s, int id) { removed << qMakePair(int(s), id); });
    ASSERT_TRUE(graph.runGraph());
    KivTestLateSkips skips(graph.videoMixer);
    ASSERT_TRUE(skips.attached());
    Recording recording(graph, dir.filePath("live.mp4"), canvas);
    ASSERT_TRUE(recording.takes(30)) << recording.sent->count();

    const int id = graph.createImageSourceAsync(picture);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !created.isEmpty(); }, 10000));
    ASSERT_TRUE(graph.setOverlayInfo(id, place(0, 0, 320, 180)));
    ASSERT_TRUE(graph.addSourceToGraphAsync(id));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !added.isEmpty(); }, 10000));
    EXPECT_EQ(added.first(), qMakePair(0, id));
    ASSERT_TRUE(recording.takes(75)) << recording.sent->count();
    GstState state = GST_STATE_NULL;
    gst_element_get_state(graph.mPipeline, &state, nullptr, 0);
    EXPECT_EQ(state, GST_STATE_PLAYING);
    ASSERT_TRUE(graph.removeSourceFromGraphAsync(id));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !removed.isEmpty(); }, 10000));
    EXPECT_EQ(removed.first(), qMakePair(0, id));
    ASSERT_TRUE(recording.takes(30)) << recording.sent->count();
    gst_element_get_state(graph.mPipeline, &state, nullptr, 0);
    EXPECT_EQ(state, GST_STATE_PLAYING);
    const quint64 dropped = graph.getDroppedVideoFrames(recording.sinkId);
    ASSERT_TRUE(recording.stop());

    const ProbedMedia media = probeMedia(recording.path, true);
    ASSERT_EQ(media.framePts.size(), recording.sent->count());
    double widest = 0;
    for (qsizetype i = 1; i < media.framePts.size(); ++i)
        widest = qMax(widest, media.framePts.at(i) - media.framePts.at(i - 1));
    // A busy machine's canvas may skip the frames it would make late, and the encoder's queue drop
    // its oldest: gaps only there.
    EXPECT_LE(widest, 2.0 / 30 + 0.005 + skips.seconds() + dropped / 30.0)
        << skips.seconds() << " s skipped by the canvas, " << dropped << " frames dropped before the encoder";
    bool shown = false;
    for (double share : {0.4, 0.5, 0.6, 0.7})
        shown = shown || near(pixelAtShare(recording.path, share, canvas, {160, 90}), Qt::blue);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(near(pixelAt(recording.path, canvas, {480, 270}), Qt::black));
}

// A source that never delivers fails its synchronous attachment after the wait and leaves
// nothing behind on the canvas.
TEST_F(PipGraphTest, SynchronousAttachOfASilentSourceFailsAndLeavesNoBranch)
{
    CanvasGraph graph({320, 180}, false);
    ASSERT_TRUE(graph.runGraph());
    ColourSource* silent = graph.addColour({160, 90}, kRed, false);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(graph.addSourceToGraphSync(silent->getId()));
    EXPECT_GE(timer.elapsed(), 4500);
    EXPECT_EQ(silent->getMixerSinkPad(), nullptr);
    EXPECT_EQ(silent->getSourceElement(), nullptr);
    EXPECT_EQ(GST_ELEMENT(graph.videoMixer)->numsinkpads, 1);
    EXPECT_EQ(graph.getSourceFromGraph(silent->getId()), nullptr);
}

// Size changes of a text source during its rebuild make one more rebuild with the last size;
// a move of another source during the rebuild is applied after it.
TEST_F(PipGraphTest, ResizesDuringARebuildMakeOneMoreRebuildAndMovesWait)
{
    CanvasGraph graph({640, 360}, false);
    KivGstTextParam text = textParam("canvas", 24);
    KivGstMarqueeParam marquee = marqueeParam(0, 0);
    const int textId = graph.createMarqueeSourceSync(text, marquee);
    ASSERT_GE(textId, 0);
    ColourSource* other = graph.addColour({160, 90}, kGreen);
    // The first placement of a text is stored and used when its branch is built.
    ASSERT_TRUE(graph.setOverlayInfo(textId, place(0, 0, 200, 50)));
    ASSERT_TRUE(graph.addSourceToGraphSync(textId));
    ASSERT_TRUE(graph.addSourceToGraphSync(other->getId()));
    ASSERT_TRUE(graph.runGraph()) << KivTestEngine::logText().right(2000).toStdString();
    ASSERT_TRUE(graph.setOverlayInfo(other->getId(), place(0, 200, 160, 90)));
    EXPECT_EQ(graph.detachments, 0);
    {
        // Held as the application's thread holds it, so that all three land in one rebuild.
        graph.whileGraphChanges([&] {
            ASSERT_TRUE(graph.setOverlayInfo(textId, place(0, 0, 300, 60)));
            EXPECT_EQ(graph.rebuild.state(), KivGstCanvasRebuild::State::Detaching);
            ASSERT_TRUE(graph.setOverlayInfo(textId, place(0, 0, 400, 80)));
            ASSERT_TRUE(graph.setOverlayInfo(textId, place(0, 0, 500, 100)));
            ASSERT_TRUE(graph.setOverlayInfo(other->getId(), place(320, 200, 160, 90)));
        });
    }
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !graph.rebuilding(); }, 15000));
    EXPECT_EQ(graph.detachments, 2);
    EXPECT_EQ(graph.getOverlayInfo(textId).width, 500);
    Source* textSource = graph.getSourceFromGraph(textId);
    ASSERT_NE(textSource, nullptr);
    ASSERT_NE(textSource->getMixerSinkPad(), nullptr);
    EXPECT_EQ(padInt(textSource->getMixerSinkPad(), "width"), 500);
    EXPECT_EQ(padInt(other->getMixerSinkPad(), "xpos"), 320);
    EXPECT_EQ(graph.getOverlayInfo(other->getId()).x, 320);
}

// A window whose capture never started has no branch: its rebuild and its removal still end and
// are reported, and later moves of other sources are applied.
TEST_F(PipGraphTest, RebuildAndRemovalOfASourceWithoutBranchComplete)
{
    CanvasGraph graph({320, 180}, false);
    ColourSource* other = graph.addColour({160, 90}, kRed);
    ASSERT_TRUE(graph.addSourceToGraphSync(other->getId()));
    ASSERT_TRUE(graph.runGraph());
    ColourSource* window = graph.addBrokenWindow();
    ASSERT_TRUE(graph.addSourceToGraphSync(window->getId()));
    EXPECT_EQ(window->getMixerSinkPad(), nullptr);

    graph.onWindowOrScreenSizeChanged(window);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !graph.rebuilding(); }));
    ASSERT_TRUE(graph.setOverlayInfo(other->getId(), place(40, 20, 160, 90)));
    EXPECT_EQ(padInt(other->getMixerSinkPad(), "xpos"), 40);

    QList<QPair<int, int>> removed;
    QObject::connect(&graph, &KivGstBaseGraph::removeSourceStatus, &graph,
                     [&](REMOVE_SOURCE_STATUS s, int id) { removed << qMakePair(int(s), id); });
    ASSERT_TRUE(graph.removeSourceFromGraphAsync(window->getId()));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !removed.isEmpty(); }));
    EXPECT_EQ(removed.first(), qMakePair(0, window->getId()));
}

namespace {
// Gives the element-change turn back once when a change keeps it past the bound, so that a turn
// held for good fails the test instead of hanging it.
class StuckTurnWatchdog {
public:
    StuckTurnWatchdog(QSemaphore& turn, int boundMs)
        : mThread([this, &turn, boundMs] {
              if (!mDone.tryAcquire(1, boundMs)) {
                  mFired = true;
                  turn.release();
              }
          })
    {
    }
    ~StuckTurnWatchdog()
    {
        mDone.release();
        mThread.join();
    }
    bool fired() const { return mFired; }

private:
    QSemaphore mDone{0};
    std::atomic<bool> mFired{false};
    std::thread mThread;
};
} // namespace

// A widget's picture is changed at once on the main thread: dropping its crop again takes the
// crop bin out there too, hands the element-change turn back and leaves the picture flowing.
TEST_F(PipGraphTest, WidgetPictureDropsItsCropAtOnceAndHandsTheTurnBack)
{
    ScopedRoad glMemory("0");
    CanvasGraph graph({640, 360}, false);
    ColourSource* widget = graph.addWidget({320, 180}, kRed);
    ASSERT_TRUE(graph.addSourceToGraphSync(widget->getId()));
    ASSERT_TRUE(graph.runGraph());
    KivGstOverlayParam cropped = place(0, 0, 320, 180);
    cropped.crop.left = 40;
    ASSERT_TRUE(graph.setOverlayInfo(widget->getId(), cropped));
    ASSERT_NE(widget->getCropElement(), nullptr);

    QSemaphore& turn = KivElementChangeTestAccess::turn(graph.elementChanges());
    {
        StuckTurnWatchdog watchdog(turn, 20000);
        EXPECT_TRUE(graph.setOverlayInfo(widget->getId(), place(0, 0, 320, 180)));
        EXPECT_FALSE(watchdog.fired()) << "the change kept the element-change turn";
    }
    EXPECT_EQ(widget->getCropElement(), nullptr);
    EXPECT_EQ(turn.available(), 1);
    GstPad* pad = widget->getMixerSinkPad();
    ASSERT_NE(pad, nullptr);
    std::atomic<int> frames{0};
    const gulong probe = gst_pad_add_probe(
        pad, GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad*, GstPadProbeInfo*, gpointer count) {
            ++*static_cast<std::atomic<int>*>(count);
            return GST_PAD_PROBE_OK;
        },
        &frames, nullptr);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return frames > 3; }, 15000));
    gst_pad_remove_probe(pad, probe);
}

namespace {
// A capture source whose transformation bin is made in a pipeline of the test's own.
class TransformedCapture : public VideoCaptureSource {
public:
    TransformedCapture(bool feature, GstElement* pipeline) : VideoCaptureSource(0, false, true, feature)
    {
        mPipeline = pipeline;
        setProperty({1920, 1080}, VIDEO_FORMAT_NV12, KivGstFrameRate(30, 1));
    }
};

float floatOf(GstElement* element, const char* name)
{
    float value = 0;
    g_object_get(element, name, &value, nullptr);
    return value;
}
} // namespace

// The rectangle inside the capture frame reaches the OpenGL element as scale and shift, the
// Vulkan element as it is; a source without the feature refuses both settings.
TEST_F(PipGraphTest, CaptureTransformationParameterTable)
{
    const struct {
        ZuririVEV::KivGstTransformationParam param;
        float scaleX, scaleY, translationX, translationY;
    } cases[] = {
        {{0, 0, 1920, 1080}, 1.0f, 1.0f, 0.0f, 0.0f},
        {{480, 270, 960, 540}, 0.5f, 0.5f, 0.0f, 0.0f},
        {{960, 0, 960, 1080}, 0.5f, 1.0f, 0.25f, 0.0f},
    };
    GstElement* pipeline = gst_pipeline_new(nullptr);
    TransformedCapture gl(true, pipeline);
    GstElement* bin = gl.createTransformation(VIDEO_OUTPUT_OPENGL);
    ASSERT_NE(bin, nullptr);
    GstElement* element = GST_ELEMENT(GST_BIN_CHILDREN(GST_BIN(bin))->next->data);
    for (const auto& c : cases) {
        ASSERT_TRUE(gl.setTransformationParam(c.param));
        EXPECT_FLOAT_EQ(floatOf(element, "scale-x"), c.scaleX);
        EXPECT_FLOAT_EQ(floatOf(element, "scale-y"), c.scaleY);
        EXPECT_FLOAT_EQ(floatOf(element, "translation-x"), c.translationX);
        EXPECT_FLOAT_EQ(floatOf(element, "translation-y"), c.translationY);
    }
    KivGstBackground image;
    image.color = KivGstBackground::COLOR_IMAGE;
    ASSERT_TRUE(gl.setBackground(image));
    int background = 0;
    gchar* path = nullptr;
    g_object_get(element, "background", &background, "background-image", &path, nullptr);
    EXPECT_EQ(background, 7);
    EXPECT_STREQ(path, "");
    g_free(path);

    TransformedCapture vulkan(true, pipeline);
    ASSERT_TRUE(vulkan.setTransformationParam({960, 0, 960, 1080}));
    GstElement* vulkanBin = vulkan.createTransformation(VIDEO_OUTPUT_VULKAN);
    ASSERT_NE(vulkanBin, nullptr);
    GstElement* placed = GST_ELEMENT(GST_BIN_CHILDREN(GST_BIN(vulkanBin))->next->data);
    EXPECT_EQ(padInt(reinterpret_cast<GstPad*>(placed), "xpos"), 960);
    EXPECT_EQ(padInt(reinterpret_cast<GstPad*>(placed), "width"), 960);
    EXPECT_EQ(TransformedCapture(true, pipeline).createTransformation(VIDEO_OUTPUT_VAAPI), nullptr);

    TransformedCapture plain(false, pipeline);
    ZuririVEV::KivGstTransformationParam param;
    EXPECT_FALSE(plain.setTransformationParam(param));
    EXPECT_FALSE(plain.getTransformationParam(param));
    EXPECT_FALSE(plain.setBackground(image));
    EXPECT_TRUE(KivTestEngine::logText().contains("Transformation is not supported"));
    EXPECT_TRUE(KivTestEngine::logText().contains("Background setting is not supported"));
    EXPECT_TRUE(KivTestEngine::logText().contains("Unknown video output [2]"));
    gst_object_unref(pipeline);
}

// Log descriptions of the renderer, text, marquee, AR method and avatar parameters.
TEST(SoftwareGlTest, RenderersThatRunOnTheCpu)
{
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KivSoftwareGl::isSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

namespace {

bool mapsMention(const char* name)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

// Under an X server without direct rendering, such as the tests' Xvfb, the renderer check answers
// from the server's extensions: no GL driver and no shader compiler are loaded for it. Run in a
// fresh process, where nothing has made a GL context yet.
TEST(SoftwareGlTest, AnXServerWithoutDirectRenderingIsKnownWithoutLoadingAGlDriver)
{
    for (const char* choice : {"WAYLAND_DISPLAY", "GST_GL_WINDOW", "GST_GL_PLATFORM", "LIBGL_ALWAYS_INDIRECT",
                               "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME"}) {
        if (!qgetenv(choice).isEmpty())
            GTEST_SKIP() << choice << " chooses the GL library: the renderer is asked";
    }
    if (qgetenv("DISPLAY").isEmpty())
        GTEST_SKIP() << "no X display";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qunsetenv("KIV_SOFTWARE_GL");
            KivTestEngine::start();
            const bool software = KivSoftwareGl::active() && KivSoftwareGl::active();
            std::exit(software && !mapsMention("_dri.so") && !mapsMention("libLLVM") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ClassDescriptionTest, RendererTextMarqueeAndAvatar)
{
    using ZuririVEV::ClassDescriptionHelper;
    class Renderer : public KivGstRenderer {
    public:
        Renderer() : KivGstRenderer(TYPE_QWIDGET) {}
        void setVisible(bool) override {}
        QSize getSize() override { return {}; }
    } renderer;
    KivGstTextParam text = textParam("hello", 40);
    text.family = "Serif";
    text.textColor = 0xFF00FF00;
    text.bold = true;
    ZuririVEV::KivGstArAvatarParam avatar;
    avatar.method = ZuririVEV::AR_METHOD_NVAR;
    const struct {
        QString written;
        QString expected;
    } cases[] = {
        {ClassDescriptionHelper::toString(static_cast<KivGstRenderer*>(nullptr)), "NULL"},
        {ClassDescriptionHelper::toString(&renderer), "Renderer Type [0]"},
        {ClassDescriptionHelper::toString(text),
         "family: Serif, size: 40, text color: 4278255360, outline: 0, outline color: 0, bold: 1, italic: 0, "
         "horizontal alignment: 0, vertical alignment: 0"},
        {ClassDescriptionHelper::toString(marqueeParam(2, 120)), "direction: 2, pixel per second 120"},
        {ClassDescriptionHelper::toString(ZuririVEV::AR_METHOD_BUILT_IN), "Built-In"},
        {ClassDescriptionHelper::toString(ZuririVEV::AR_METHOD_NVAR), "NVAR"},
        {ClassDescriptionHelper::toString(ZuririVEV::AR_METHOD(7)), ""},
        {ClassDescriptionHelper::toString(avatar), "Method: NVAR"},
        {ClassDescriptionHelper::toString(ZuririVEV::KivGstArAvatarParam()), "Method: Built-In"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected);
}

// A capture card joining a running canvas gets the elements behind its capture playing before the
// capture plays: its first frame reaches the canvas however long the joining thread is held there.
TEST_F(PipGraphTest, ACaptureCardWhoseStartIsHeldStillJoinsARunningCanvas)
{
    CaptureTestElements::TestDevice device{CaptureTestElements::Stream::Raw};
    CaptureTestElements::registerVendorCaptureElements();
    CanvasGraph graph{QSize(640, 360), false};
    ASSERT_TRUE(graph.runGraph());
    gst_element_get_state(graph.getPipeline(), nullptr, nullptr, 5 * GST_SECOND);
    VideoCaptureSource* card = graph.addCard();
    bool joined = false;
    {
        const KivTestHeldStart hold(graph.getPipeline(), "videotestsrc", GST_STATE_PLAYING);
        joined = graph.addSourceToGraphSync(card->getId());
        EXPECT_GE(hold.held(), 1) << "the card's capture was never held";
    }
    EXPECT_TRUE(joined) << KivTestEngine::logText().right(2000).toStdString();
    graph.stopGraph();
}
