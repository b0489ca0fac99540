// The system canvas hands the frames of one input that alone makes the whole canvas on as they
// came, and mixes every other canvas; the switch between the two keeps every frame and its time.

#include "KivTestBufferCount.h"
#include "KivTestEngine.h"

#include <gst/gst.h>

#include <QColor>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

const QSize kCanvas(320, 180);
constexpr int kRate = 30;

// BGRx / BGRA bytes in memory order.
struct Colour {
    guint8 blue, green, red, alpha;
};
const Colour kRed{0, 0, 255, 255};
const Colour kGreen{0, 255, 0, 255};
const Colour kHalfBlue{255, 0, 0, 128};

// One input of the canvas: its frames, all of one colour, and where the mixer places them.
struct CanvasInput {
    const char* format;
    QSize size;
    Colour colour;
    QRect place; // an empty size takes the input's own
    guint zorder = 0;
    double alpha = 1.0;
    bool ignore = false;
};

// A canvas of the system mixer fed by appsrcs that were given all their frames at the start.
class Canvas {
public:
    Canvas(const std::vector<CanvasInput>& inputs, int frames)
    {
        g_autoptr(GError) error = nullptr;
        const QByteArray description = QStringLiteral("kivcpuvideomixer name=mixer ! video/x-raw,format=BGRx,width=%1,"
                                                      "height=%2,framerate=%3/1 ! appsink name=out sync=false max-buffers=1")
                                           .arg(kCanvas.width()).arg(kCanvas.height()).arg(kRate).toUtf8();
        mPipeline = gst_parse_launch(description.constData(), &error);
        if (!mPipeline)
            return;
        mMixer = gst_bin_get_by_name(GST_BIN(mPipeline), "mixer");
        mOut = gst_bin_get_by_name(GST_BIN(mPipeline), "out");
        for (const CanvasInput& input : inputs)
            addInput(input, frames);
    }
    ~Canvas()
    {
        if (mPipeline)
            gst_element_set_state(mPipeline, GST_STATE_NULL);
        for (GstPad* pad : mPads)
            gst_object_unref(pad);
        for (GstBuffer* given : mGiven)
            gst_buffer_unref(given);
        if (mMixer)
            gst_object_unref(mMixer);
        if (mOut)
            gst_object_unref(mOut);
        if (mPipeline)
            gst_object_unref(mPipeline);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool valid() const { return mMixer && mOut && mPads.size() == mSources.size(); }
    GstElement* source(int index) const { return mSources[size_t(index)]; }
    GstPad* input(int index) const { return mPads[size_t(index)]; }
    bool play() { return gst_element_set_state(mPipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE; }
    bool passesThrough() const
    {
        gboolean passing = FALSE;
        g_object_get(mMixer, "pass-through", &passing, nullptr);
        return passing;
    }
    // The next canvas frame, or null at the end or after a generous wait.
    GstSample* next()
    {
        GstSample* sample = nullptr;
        g_signal_emit_by_name(mOut, "try-pull-sample", GstClockTime(20 * GST_SECOND), &sample);
        return sample;
    }
    // The frame's memory is that of a frame one input was given: nothing was blended into a new one.
    bool sharesAGivenFrame(GstBuffer* frame) const
    {
        GstMapInfo map;
        if (!gst_buffer_map(frame, &map, GST_MAP_READ))
            return false;
        const bool shared = mGivenPixels.count(map.data) > 0;
        gst_buffer_unmap(frame, &map);
        return shared;
    }

private:
    void addInput(const CanvasInput& wanted, int frames)
    {
        GstElement* source = gst_element_factory_make("appsrc", nullptr);
        g_autoptr(GstCaps) caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, wanted.format, "width",
                                                      G_TYPE_INT, wanted.size.width(), "height", G_TYPE_INT,
                                                      wanted.size.height(), "framerate", GST_TYPE_FRACTION, kRate, 1,
                                                      nullptr);
        g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
        gst_bin_add(GST_BIN(mPipeline), source);
        GstPad* pad = gst_element_request_pad_simple(mMixer, "sink_%u");
        g_object_set(pad, "xpos", wanted.place.x(), "ypos", wanted.place.y(), "width", wanted.place.width(), "height",
                     wanted.place.height(), "zorder", wanted.zorder, "alpha", wanted.alpha, "ignore", wanted.ignore, nullptr);
        g_autoptr(GstPad) src = gst_element_get_static_pad(source, "src");
        if (gst_pad_link(src, pad) != GST_PAD_LINK_OK) {
            gst_object_unref(pad);
            return;
        }
        mSources.push_back(source);
        mPads.push_back(pad);
        for (int index = 0; index < frames; ++index)
            give(source, wanted, index);
        GstFlowReturn ended = GST_FLOW_OK;
        g_signal_emit_by_name(source, "end-of-stream", &ended);
    }
    void give(GstElement* source, const CanvasInput& wanted, int index)
    {
        const gsize size = gsize(wanted.size.width()) * wanted.size.height() * 4;
        GstBuffer* frame = gst_buffer_new_allocate(nullptr, size, nullptr);
        GstMapInfo map;
        gst_buffer_map(frame, &map, GST_MAP_WRITE);
        for (gsize at = 0; at < size; at += 4)
            memcpy(map.data + at, &wanted.colour, 4);
        gst_buffer_unmap(frame, &map);
        GST_BUFFER_PTS(frame) = gst_util_uint64_scale(guint64(index), GST_SECOND, kRate);
        GST_BUFFER_DURATION(frame) = gst_util_uint64_scale(guint64(index + 1), GST_SECOND, kRate) - GST_BUFFER_PTS(frame);
        mGiven.push_back(gst_buffer_ref(frame));
        mGivenPixels.insert(map.data);
        GstFlowReturn flow = GST_FLOW_OK;
        g_signal_emit_by_name(source, "push-buffer", frame, &flow);
        gst_buffer_unref(frame);
    }

    GstElement* mPipeline = nullptr;
    GstElement* mMixer = nullptr;
    GstElement* mOut = nullptr;
    std::vector<GstElement*> mSources; // owned by the pipeline
    std::vector<GstPad*> mPads;
    std::vector<GstBuffer*> mGiven; // kept, so that no later frame can take a given frame's memory
    std::set<const guint8*> mGivenPixels;
};

QColor colourAt(GstSample* sample, QPoint point)
{
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
        return QColor();
    const guint8* pixel = map.data + (gsize(point.y()) * kCanvas.width() + point.x()) * 4;
    const QColor colour(pixel[2], pixel[1], pixel[0]);
    gst_buffer_unmap(buffer, &map);
    return colour;
}

bool near(const QColor& shown, const QColor& wanted)
{
    return shown.isValid() && qAbs(shown.red() - wanted.red()) < 16 && qAbs(shown.green() - wanted.green()) < 16
           && qAbs(shown.blue() - wanted.blue()) < 16;
}

const CanvasInput kCover{"BGRx", kCanvas, kRed, {}};
// A green square over the cover, well inside the canvas.
const QRect kSquare(40, 40, 80, 60);
const QPoint kInSquare(60, 60);
const QPoint kOutsideSquare(240, 120);

class CanvasPassThroughTest : public testing::Test {
protected:
    void SetUp() override { KivTestEngine::start(); }
};

} // namespace

// Only a canvas whose top visible input is opaque and covers it at its own size passes that
// input's frames on; any other canvas is mixed, and each shows its inputs at their places.
TEST_F(CanvasPassThroughTest, OnlyOneOpaqueInputCoveringTheCanvasGoesOnAsItCame)
{
    const QColor red(255, 0, 0);
    const QColor green(0, 255, 0);
    const QColor black(0, 0, 0);
    CanvasInput moved = kCover;
    moved.place = QRect(8, 0, 0, 0);
    CanvasInput halfSeen = kCover;
    halfSeen.alpha = 0.5;
    const CanvasInput small{"BGRx", kCanvas / 2, kRed, {}};
    const CanvasInput square{"BGRx", kSquare.size(), kGreen, kSquare, 1};
    CanvasInput ignoredSquare = square;
    ignoredSquare.ignore = true;
    CanvasInput squareUnder = square;
    squareUnder.zorder = 0;
    CanvasInput coverOver = kCover;
    coverOver.zorder = 1;
    const CanvasInput translucent{"BGRA", kSquare.size(), kHalfBlue, kSquare, 1};
    const CanvasInput opaquePicture{"BGRA", kCanvas, kRed, {}};
    const struct {
        const char* name;
        std::vector<CanvasInput> inputs;
        bool passes;
        QColor inSquare;      // at kInSquare, or invalid where it is not checked
        QColor outsideSquare; // at kOutsideSquare
    } cases[] = {
        {"one opaque input covering the canvas", {kCover}, true, red, red},
        {"moved off its place", {moved}, false, QColor(), red},
        {"half transparent", {halfSeen}, false, QColor(), QColor(128, 0, 0)},
        {"smaller than the canvas", {small}, false, red, black},
        {"a second input over it", {kCover, square}, false, green, red},
        {"a second input over it but ignored", {kCover, ignoredSquare}, true, red, red},
        {"a second input under it", {squareUnder, coverOver}, true, red, red},
        {"a translucent overlay over it", {kCover, translucent}, false, QColor(128, 0, 127), red},
        {"a picture with alpha that is all opaque", {opaquePicture}, true, red, red},
    };
    const int frames = 15;
    for (const auto& step : cases) {
        SCOPED_TRACE(step.name);
        Canvas canvas(step.inputs, frames);
        ASSERT_TRUE(canvas.valid());
        ASSERT_TRUE(canvas.play());
        int shared = 0;
        int made = 0;
        GstSample* last = nullptr;
        while (GstSample* sample = canvas.next()) {
            shared += canvas.sharesAGivenFrame(gst_sample_get_buffer(sample));
            ++made;
            if (last)
                gst_sample_unref(last);
            last = sample;
        }
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(made, frames);
        EXPECT_EQ(canvas.passesThrough(), step.passes);
        EXPECT_EQ(canvas.sharesAGivenFrame(gst_sample_get_buffer(last)), step.passes);
        if (step.passes) {
            EXPECT_EQ(shared, frames) << "every frame of a canvas that one input covers is that input's";
        }
        const QColor inSquare = colourAt(last, kInSquare);
        const QColor outsideSquare = colourAt(last, kOutsideSquare);
        if (step.inSquare.isValid()) {
            EXPECT_TRUE(near(inSquare, step.inSquare)) << inSquare.name().toStdString();
        }
        EXPECT_TRUE(near(outsideSquare, step.outsideSquare)) << outsideSquare.name().toStdString();
        gst_sample_unref(last);
    }
}

// A second input that shows up over the cover and goes again takes the canvas off the frames as
// they came and back: every frame given comes out, at the canvas's times without a gap, and each
// shows what was on the canvas then.
TEST_F(CanvasPassThroughTest, ASecondInputComingAndGoingKeepsEveryFrameAndItsTime)
{
    CanvasInput square{"BGRx", kSquare.size(), kGreen, kSquare, 1};
    square.ignore = true;
    // The canvas goes back to the frames as they came some frames after the square went; the
    // source gives enough of them that the return falls well inside, however the threads run.
    const int frames = 300;
    Canvas canvas({kCover, square}, frames);
    ASSERT_TRUE(canvas.valid());
    KivTestBufferCount given(canvas.source(0), "src");
    ASSERT_TRUE(given.attached());
    ASSERT_TRUE(canvas.play());
    int made = 0;
    int mixed = 0;
    int sharedAfterMixed = 0;
    bool shownOnce = false;
    bool hiddenAgain = false;
    while (GstSample* sample = canvas.next()) {
        GstBuffer* frame = gst_sample_get_buffer(sample);
        EXPECT_EQ(GST_BUFFER_PTS(frame), gst_util_uint64_scale(guint64(made), GST_SECOND, kRate)) << made;
        const bool shared = canvas.sharesAGivenFrame(frame);
        const QColor inSquare = colourAt(sample, kInSquare);
        // A frame handed on never shows the square; a mixed one shows it until it was told to go
        // (a frame chosen to be mixed just before that may already leave it out).
        if (shared || !hiddenAgain) {
            EXPECT_TRUE(near(inSquare, shared ? QColor(255, 0, 0) : QColor(0, 255, 0)))
                << made << (shared ? " handed on" : " mixed") << ": " << inSquare.name().toStdString();
        }
        EXPECT_TRUE(near(colourAt(sample, kOutsideSquare), QColor(255, 0, 0))) << made;
        mixed += !shared;
        sharedAfterMixed += shared && mixed > 0;
        ++made;
        gst_sample_unref(sample);
        // The square shows once a stretch of frames went on as they came, and goes once it was mixed a while.
        if (!shownOnce && made == 20) {
            g_object_set(canvas.input(1), "ignore", FALSE, nullptr);
            shownOnce = true;
        }
        if (shownOnce && !hiddenAgain && mixed >= 10) {
            g_object_set(canvas.input(1), "ignore", TRUE, nullptr);
            hiddenAgain = true;
        }
    }
    EXPECT_EQ(given.count(), frames);
    EXPECT_EQ(made, given.count());
    EXPECT_TRUE(hiddenAgain) << mixed << " frames mixed";
    EXPECT_GT(sharedAfterMixed, 0) << "the canvas never went back to the frames as they came";
    EXPECT_TRUE(canvas.passesThrough());
}
