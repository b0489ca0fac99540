/*
 * Runs a source that draws text into pictures and pushes them at a fixed rate, and checks what
 * comes out at the far end of a GStreamer pipeline. A test sets the placement size and the text
 * settings, builds and plays the graph, then looks at samples, pictures or the log. Redraws are
 * counted from log lines, since a sample does not tell whether its picture was drawn anew or
 * repeated. With Vulkan output the picture takes a second route, a pad property, so a small
 * GObject pad type plays the mixer's part. A played pipeline that is used again goes to NULL
 * before the source is removed and the sink detached.
 */
#include "source/TextSource2.h"

#include "KivTestEngine.h"
#include "PipelineTest.h"
#include "TextTestSink.h"
#include "core/helpers/GraphHelper.h"

#include <gst/video/video.h>

#include <gtest/gtest.h>

namespace {

// A mixer pad of the Vulkan mixer's kind: it takes the text picture as its "image-buffer".
struct ImageBufferPad {
    // Has to stay the first member: GObject hands these instances around as GstPad pointers, and
    // the casts below need both to start at the same address.
    GstPad parent;
    // Holds one reference, or null while no picture is set. GObject zero-fills a new instance, so
    // no instance init is needed.
    GstBuffer* image;
};

// Property ids start at 1 because GObject reserves 0.
enum { PROP_IMAGE_BUFFER = 1 };

void setImageBuffer(GObject* object, guint id, const GValue* value, GParamSpec*)
{
    auto* pad = reinterpret_cast<ImageBufferPad*>(object);
    if (id != PROP_IMAGE_BUFFER)
        return;
    // Takes a reference on the new buffer and drops the one on the old; a null value just clears
    // the field.
    gst_buffer_replace(&pad->image, static_cast<GstBuffer*>(g_value_get_boxed(value)));
}

void getImageBuffer(GObject* object, guint id, GValue* value, GParamSpec*)
{
    // Putting the buffer into the value takes a further reference, so whoever reads the property
    // with g_object_get has to unref the result.
    if (id == PROP_IMAGE_BUFFER)
        g_value_set_boxed(value, reinterpret_cast<ImageBufferPad*>(object)->image);
}

void finalizeImageBufferPad(GObject* object)
{
    // The buffer is released first, because the parent's finalize ends with the instance being
    // freed.
    gst_buffer_replace(&reinterpret_cast<ImageBufferPad*>(object)->image, nullptr);
    // Peeking adds no reference to the class; the parent class stays loaded as long as this
    // derived one exists.
    G_OBJECT_CLASS(g_type_class_peek(GST_TYPE_PAD))->finalize(object);
}

void imageBufferPadClassInit(gpointer klass, gpointer)
{
    GObjectClass* object = G_OBJECT_CLASS(klass);
    // The accessors are set before the property is installed, as GObject checks for them when it
    // registers a readable or writable property.
    object->set_property = setImageBuffer;
    object->get_property = getImageBuffer;
    object->finalize = finalizeImageBufferPad;
    g_object_class_install_property(
        object, PROP_IMAGE_BUFFER,
        g_param_spec_boxed("image-buffer", "Image buffer", "Picture drawn by the mixer",
                           GST_TYPE_BUFFER, GParamFlags(G_PARAM_READWRITE)));
}

GstPad* newImageBufferPad()
{
    // A type name can be registered only once in a process, so the static keeps the id for later
    // calls.
    static const GType type = g_type_register_static_simple(
        GST_TYPE_PAD, "KivTestImageBufferPad", sizeof(GstPadClass), imageBufferPadClassInit,
        sizeof(ImageBufferPad), nullptr, GTypeFlags(0));
    // A new pad carries a floating reference. Sinking it makes that an ordinary one, which the
    // caller owns and must drop.
    return GST_PAD(gst_object_ref_sink(g_object_new(type, "direction", GST_PAD_SINK, nullptr)));
}

// Counts in the whole log text, so a test takes a reading first and compares later ones with it,
// not with zero.
int drawCount()
{
    return int(KivTestEngine::logText().count(QStringLiteral("text drawn at")));
}

KivGstTextParam plainTextParam(const QString& text, int size = 40)
{
    KivGstTextParam param;
    param.text = text;
    param.size = size;
    return param;
}

// A text source placed on the canvas at a given size, playing into an app sink.
class TextSource2Test : public TextSourcePipelineTest {
protected:
    // The picture of a fresh source with the given text settings on a 300×200 placement.
    QImage pictureOf(const KivGstTextParam& param)
    {
        TextSource2 source(1, KivGstFrameRate(30, 1), false, true);
        place(source, 300, 200);
        // Set before the graph plays, so that the first picture to arrive already shows these
        // settings.
        source.setTextParam(param);
        if (!play(source))
            return {};
        const QImage picture = mSink.nextPicture();
        // Streaming stops before the source leaves the pipeline. With the sink detached as well,
        // the next call in the same test can build into the same pipeline.
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        source.removeGraph(mPipeline);
        mSink.detach(mPipeline);
        return picture;
    }
};

// The numbers start at zero because the GStreamer getters leave their target alone when a field is
// missing; such a field then fails a comparison instead of holding garbage.
struct Caps {
    QString format;
    int width = 0;
    int height = 0;
    int rateN = 0;
    int rateD = 0;
    gsize bytes = 0;
};

// Uses up the sample: the caller must not touch it afterwards. The structure belongs to the
// sample's caps, so everything is copied out before the unref.
Caps capsOf(GstSample* sample)
{
    Caps caps;
    const GstStructure* structure = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
    caps.format = QString::fromUtf8(gst_structure_get_string(structure, "format"));
    gst_structure_get_int(structure, "width", &caps.width);
    gst_structure_get_int(structure, "height", &caps.height);
    gst_structure_get_fraction(structure, "framerate", &caps.rateN, &caps.rateD);
    caps.bytes = gst_buffer_get_size(gst_sample_get_buffer(sample));
    gst_sample_unref(sample);
    return caps;
}

} // namespace

TEST_F(TextSource2Test, PictureHasThePlacementSizeAndComesAtTheOutputRate)
{
    TextSource2 source(4, KivGstFrameRate(30, 1), false, true);
    EXPECT_EQ(source.getType(), SOURCE_TYPE_TEXT2);
    source.setGraphParam(QSize(1920, 1080), VIDEO_OUTPUT_OPENGL);
    place(source, 320, 120);
    source.setTextParam(plainTextParam("Hello"));
    ASSERT_TRUE(play(source));

    GstSample* sample = mSink.nextSample();
    ASSERT_NE(sample, nullptr);
    const Caps caps = capsOf(sample);
    EXPECT_EQ(caps.format, "RGBA");
    EXPECT_EQ(QSize(caps.width, caps.height), QSize(320, 120));
    EXPECT_EQ(caps.rateN, 30);
    EXPECT_EQ(caps.rateD, 1);
    // Four bytes a pixel with no row padding: 320 × 120 × 4 = 153600.
    EXPECT_EQ(caps.bytes, gsize(320 * 120 * 4));
    EXPECT_EQ(source.getSourceInfo().getSize(), QSize(320, 120));
    EXPECT_EQ(source.getSourceInfo().getVideoFormat(), VIDEO_FORMAT_RGBA);

    // Thirty more pictures, stamped 1/30 s apart.
    const int before = mSink.bufferCount();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return mSink.bufferCount() - before >= 30; }, 30000))
        << mSink.bufferCount() - before;
    // The median step should be about 33.3 ms, give or take 1 ms; taking the median keeps a single
    // late picture from failing the test.
    EXPECT_NEAR(double(mSink.medianStep(before)), double(GST_SECOND) / 30, GST_MSECOND);

    EXPECT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(source.getSourceElement(), nullptr);
    const int afterRemoval = mSink.bufferCount();
    // The condition never holds, so this waits out the full time and gives a late push the chance
    // to show up in the count.
    KivTestEngine::waitFor([] { return false; }, 200);
    EXPECT_EQ(mSink.bufferCount(), afterRemoval);
}

TEST_F(TextSource2Test, DrawsAgainOnlyWhenTheTextOrThePlacementSizeChanges)
{
    TextSource2 source(5, KivGstFrameRate(60, 1), false, true);
    place(source, 200, 100);
    source.setTextParam(plainTextParam("First"));
    // Read before play, so the first drawing counts as one.
    const int drawn = drawCount();
    ASSERT_TRUE(play(source));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return mSink.bufferCount() >= 10; }));
    // Ten pictures arrived but one was drawn: the source repeats its picture until something
    // changes.
    EXPECT_EQ(drawCount(), drawn + 1);

    source.setTextParam(plainTextParam("Second"));
    const int pushed = mSink.bufferCount();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return mSink.bufferCount() >= pushed + 10; }));
    EXPECT_EQ(drawCount(), drawn + 2);
    EXPECT_EQ(source.getTextParam().text, "Second");

    place(source, 160, 90);
    // Pictures of the old size may still be queued in the sink, so samples are taken until one is
    // 160 wide. The one that matched is used up by capsOf, hence the further sample below.
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        GstSample* sample = mSink.nextSample();
        return sample && capsOf(sample).width == 160;
    }));
    GstSample* sample = mSink.nextSample();
    ASSERT_NE(sample, nullptr);
    const Caps caps = capsOf(sample);
    EXPECT_EQ(QSize(caps.width, caps.height), QSize(160, 90));
    EXPECT_EQ(caps.bytes, gsize(160 * 90 * 4));
    EXPECT_EQ(drawCount(), drawn + 3);
    EXPECT_EQ(source.getSourceInfo().getSize(), QSize(160, 90));
}

TEST_F(TextSource2Test, TextIsDrawnOpaqueInItsColourOnATransparentPicture)
{
    KivGstTextParam param = plainTextParam("HH", 80);
    param.textColor = 0x80FF0000; // half transparent red
    const QImage picture = pictureOf(param);
    ASSERT_FALSE(picture.isNull());
    // The far corner lies outside the text under the default alignment, so it shows the
    // background, which must have alpha 0.
    EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 1, picture.height() - 1)), 0);
    // Searches for one exact match, as smoothed glyph edges hold in-between values; large letters
    // have pixels that are fully covered. The expected alpha is 255 although the setting says
    // 0x80, so the alpha of the text colour is not applied.
    bool opaqueRed = false;
    for (int y = 0; y < picture.height() && !opaqueRed; ++y) {
        for (int x = 0; x < picture.width() && !opaqueRed; ++x)
            opaqueRed = picture.pixel(x, y) == qRgba(255, 0, 0, 255);
    }
    EXPECT_TRUE(opaqueRed);
}

TEST_F(TextSource2Test, OutlineIsDrawnInTheOutlineColour)
{
    KivGstTextParam param = plainTextParam("HH", 80);
    // White text, so that a pure blue pixel can come only from the outline.
    param.textColor = 0xFFFFFFFF;
    param.outline = true;
    param.outlineColor = 0xFF0000FF; // blue
    param.outlineWidth = 4;
    const QImage picture = pictureOf(param);
    ASSERT_FALSE(picture.isNull());
    bool blue = false;
    for (int y = 0; y < picture.height() && !blue; ++y) {
        for (int x = 0; x < picture.width() && !blue; ++x)
            blue = picture.pixel(x, y) == qRgba(0, 0, 255, 255);
    }
    EXPECT_TRUE(blue);
}

TEST_F(TextSource2Test, AlignmentPlacesTheTextInThePicture)
{
    using H = KivGstTextParam::HORIZONTAL_ALIGNMENT;
    using V = KivGstTextParam::VERTICAL_ALIGNMENT;
    const struct {
        H horizontal;
        V vertical;
        int column; // third of the width holding the text's centre
        int row;    // third of the height holding it
    } table[] = {
        {KivGstTextParam::HORIZONTAL_ALIGNMENT_LEFT, KivGstTextParam::VERTICAL_ALIGNMENT_TOP, 0, 0},
        {KivGstTextParam::HORIZONTAL_ALIGNMENT_CENTER, KivGstTextParam::VERTICAL_ALIGNMENT_CENTER, 1, 1},
        {KivGstTextParam::HORIZONTAL_ALIGNMENT_RIGHT, KivGstTextParam::VERTICAL_ALIGNMENT_BOTTOM, 2, 2},
        {H(7), V(7), 0, 0}, // unknown values fall back to left and top
    };
    for (const auto& row : table) {
        KivGstTextParam param = plainTextParam("Hi", 32);
        param.horizontalAlignment = row.horizontal;
        param.verticalAlignment = row.vertical;
        const QRect ink = TextTestSink::inkBox(pictureOf(param));
        ASSERT_FALSE(ink.isEmpty()) << row.horizontal;
        // Integer division turns the centre into a third: x 0 to 99 gives 0, 100 to 199 gives 1,
        // 200 to 299 gives 2. A centre at 150 gives 450 / 300 = 1.
        EXPECT_EQ(ink.center().x() * 3 / 300, row.column) << row.horizontal << " " << ink.center().x();
        // The same for the height of 200, where the thirds begin at rows 0, 67 and 134.
        EXPECT_EQ(ink.center().y() * 3 / 200, row.row) << row.vertical << " " << ink.center().y();
    }
}

TEST_F(TextSource2Test, TextWiderThanThePictureWrapsAtWords)
{
    const QString text = QStringLiteral("one two three four five six seven eight nine ten eleven");
    const QRect top = TextTestSink::inkBox(pictureOf(plainTextParam(text, 30)));
    ASSERT_FALSE(top.isEmpty());
    // QRect's right edge is inclusive, so 299 is the last column of a picture 300 wide.
    EXPECT_LE(top.right(), 299);
    EXPECT_GT(top.height(), 2 * 30); // at least three lines
    EXPECT_LT(top.top(), 20);

    // Bottom-aligned wrapped text is laid out in an area one font size shorter than the picture.
    KivGstTextParam bottom = plainTextParam(text, 30);
    bottom.verticalAlignment = KivGstTextParam::VERTICAL_ALIGNMENT_BOTTOM;
    const QRect lifted = TextTestSink::inkBox(pictureOf(bottom));
    ASSERT_FALSE(lifted.isEmpty());
    EXPECT_GT(lifted.top(), top.top());
    // The area ends at row 199 - 30 = 169; 10 rows of slack are allowed, which makes the limit
    // 179.
    EXPECT_LE(lifted.bottom(), 199 - 30 + 10);
}

TEST_F(TextSource2Test, VulkanOutputHandsThePictureToTheMixerPad)
{
    TextSource2 source(6, KivGstFrameRate(30, 1), false, true);
    source.setGraphParam(QSize(1920, 1080), VIDEO_OUTPUT_VULKAN);
    place(source, 64, 32);
    source.setTextParam(plainTextParam("V", 20));
    // The steps of play are done one by one here, because the pad is handed over after the build
    // and before the pipeline starts.
    ASSERT_TRUE(source.createGraph(mPipeline));
    GstPad* pad = newImageBufferPad();
    // An extra reference goes along with the pad; the test keeps its own to read the property and
    // drops it at the end.
    source.setMixerSinkPad(GST_PAD(gst_object_ref(pad)));
    ASSERT_TRUE(mSink.attach(mPipeline, source));
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);

    GstSample* sample = mSink.nextSample();
    ASSERT_NE(sample, nullptr);
    const Caps caps = capsOf(sample);
    EXPECT_EQ(caps.format, "BGRA");
    // Downstream gets only a single-pixel placeholder of 4 bytes. The real picture, 64 × 32 × 4 =
    // 8192 bytes, is on the pad.
    EXPECT_EQ(QSize(caps.width, caps.height), QSize(1, 1));
    EXPECT_EQ(caps.bytes, gsize(4));

    GstBuffer* image = nullptr;
    g_object_get(pad, "image-buffer", &image, nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(gst_buffer_get_size(image), gsize(64 * 32 * 4));
    // A bare buffer has no caps, so its size and format can be told only from the video meta.
    GstVideoMeta* meta = gst_buffer_get_video_meta(image);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->format, GST_VIDEO_FORMAT_RGBA);
    EXPECT_EQ(meta->width, 64u);
    EXPECT_EQ(meta->height, 32u);
    gst_buffer_unref(image);

    gst_element_set_state(mPipeline, GST_STATE_NULL);
    source.removeGraph(mPipeline);
    gst_object_unref(pad);
}

TEST_F(TextSource2Test, VulkanOutputWithoutMixerPadKeepsFeedingThePlaceholder)
{
    TextSource2 source(7, KivGstFrameRate(30, 1), false, true);
    source.setGraphParam(QSize(1920, 1080), VIDEO_OUTPUT_VULKAN);
    place(source, 64, 32);
    // No mixer pad was set. The source logs that and still has to deliver, and three buffers show
    // that it goes on after the first push.
    ASSERT_TRUE(play(source));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return mSink.bufferCount() >= 3; }));
    EXPECT_TRUE(KivTestEngine::logText().contains("mixer pad is NULL"));
}

TEST_F(TextSource2Test, BuildRefusesAnEmptyPlacementOrAFrameRateWithoutPushes)
{
    const struct {
        KivGstFrameRate rate;
        QSize size;
        const char* error;
    } table[] = {
        {KivGstFrameRate(0, 1), QSize(100, 50), "frame rate 0/1 is not valid"},
        {KivGstFrameRate(30, 0), QSize(100, 50), "frame rate 30/0 is not valid"},
        {KivGstFrameRate(30, 1), QSize(0, 0), "display size 0x0 is not valid"},
        {KivGstFrameRate(30, 1), QSize(-5, 40), "display size -5x40 is not valid"},
    };
    for (const auto& row : table) {
        TextSource2 source(8, row.rate, false, true);
        place(source, row.size.width(), row.size.height());
        EXPECT_FALSE(source.createGraph(mPipeline)) << row.error;
        // Each row expects a different message, so a row cannot pass on what an earlier one
        // logged.
        EXPECT_TRUE(KivTestEngine::logText().contains(row.error)) << row.error;
        // Removal reports success even though the build failed.
        EXPECT_TRUE(source.removeGraph(mPipeline));
    }
    // A refused build must not leave elements behind in the pipeline.
    EXPECT_EQ(GST_BIN_NUMCHILDREN(GST_BIN(mPipeline)), 0);
}

TEST_F(TextSource2Test, PushIntervalFollowsTheFrameRate)
{
    EXPECT_EQ(TextSource2::pushInterval(KivGstFrameRate(30, 1)), 33333);
    // Microseconds, cut off and not rounded: 1000000 × 1001 / 30000 = 33366.67 becomes 33366.
    EXPECT_EQ(TextSource2::pushInterval(KivGstFrameRate(30000, 1001)), 33366);
    EXPECT_EQ(TextSource2::pushInterval(KivGstFrameRate(1, 1)), 1000000);
    // A zero rate gives 0 instead of a division by zero; createGraph refuses such a rate.
    EXPECT_EQ(TextSource2::pushInterval(KivGstFrameRate(0, 1)), 0);
}

TEST_F(TextSource2Test, RemovedSourceCanBeBuiltAgainAtANewSize)
{
    TextSource2 source(9, KivGstFrameRate(30, 1), false, true);
    place(source, 100, 40);
    source.setTextParam(plainTextParam("again", 20));
    ASSERT_TRUE(play(source));
    ASSERT_NE(mSink.nextPicture().size(), QSize());
    gst_element_set_state(mPipeline, GST_STATE_NULL);
    ASSERT_TRUE(source.removeGraph(mPipeline));
    mSink.detach(mPipeline);

    // The same source object gets its new size between the removal and the second build, and the
    // picture must follow it.
    place(source, 120, 60);
    TextTestSink sink;
    ASSERT_TRUE(source.createGraph(mPipeline));
    ASSERT_TRUE(sink.attach(mPipeline, source));
    ASSERT_NE(gst_element_set_state(mPipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    EXPECT_EQ(sink.nextPicture().size(), QSize(120, 60));
}
