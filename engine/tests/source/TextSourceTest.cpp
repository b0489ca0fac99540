/*
 * Checks a source that shows text through GStreamer's textoverlay element, either scrolling as a
 * marquee or standing still. The tests find the overlay inside the built bin and read its
 * properties back, which tells exactly what the source has set. Scrolling is driven by hand: a
 * call of move is one step, so positions can be worked out as whole numbers and do not hang on the
 * clock. The overlay exists only from build to removal, while the source keeps its settings before
 * and after. Checks on drawn pixels or on the measured text size need a playing pipeline; plain
 * positions can be read after the build alone.
 */
#include "source/TextSource.h"

#include "KivTestEngine.h"
#include "KivTestTextParams.h"
#include "PipelineTest.h"
#include "TextTestSink.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The overlay inside a built source's bin; the caller drops the reference.
GstElement* overlayOf(TextSource& source)
{
    // Null before the build and after removal, in which case there is no overlay to find.
    GstElement* bin = source.getSourceElement();
    if (!bin || !GST_IS_BIN(bin))
        return nullptr;
    // Matches on the factory name, so the search does not depend on what the element is called
    // inside the bin.
    GstIterator* it = gst_bin_iterate_all_by_element_factory_name(GST_BIN(bin), "textoverlay");
    GValue item = G_VALUE_INIT;
    GstElement* overlay = nullptr;
    if (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        // The iterator's value holds a reference of its own, which the unset drops; the duplicate
        // is the one passed to the caller.
        overlay = GST_ELEMENT(g_value_dup_object(&item));
        g_value_unset(&item);
    }
    gst_iterator_free(it);
    return overlay;
}

// g_object_get writes through a bare pointer without checking its type, so the variable must be as
// wide as the property. Enum and boolean properties are int-sized too and can be read with this.
int intProperty(GstElement* element, const char* name)
{
    int value = 0;
    g_object_get(element, name, &value, nullptr);
    return value;
}

// For properties declared unsigned, such as the ARGB colours and the measured text size.
unsigned int uintProperty(GstElement* element, const char* name)
{
    guint value = 0;
    g_object_get(element, name, &value, nullptr);
    return value;
}

QString stringProperty(GstElement* element, const char* name)
{
    // g_object_get returns a newly allocated copy of the string, which has to be freed here.
    gchar* value = nullptr;
    g_object_get(element, name, &value, nullptr);
    const QString text = QString::fromUtf8(value);
    g_free(value);
    return text;
}

// Notes the property names in the order they are set. The user data must be a QStringList that
// lives as long as the connection.
void recordNotify(GObject*, GParamSpec* spec, gpointer names)
{
    static_cast<QStringList*>(names)->append(QString::fromUtf8(g_param_spec_get_name(spec)));
}

// A text source placed on the canvas, built into a pipeline that ends in an app sink.
class TextSourceTest : public TextSourcePipelineTest {
protected:
    // Hides the base class's play and also takes a reference to the overlay. It overwrites
    // mOverlay without a release, so a test that plays more than once has to drop the old
    // reference first.
    bool play(TextSource& source, bool convertToRgba = false)
    {
        if (!TextSourcePipelineTest::play(source, convertToRgba))
            return false;
        mOverlay = overlayOf(source);
        return mOverlay != nullptr;
    }

    void TearDown() override
    {
        // Null if the test never played or has already released the overlay itself.
        if (mOverlay)
            gst_object_unref(mOverlay);
        TextSourcePipelineTest::TearDown();
    }

    // Lets a frame or two pass, so that the overlay shows the latest settings.
    QImage freshPicture()
    {
        mSink.nextPicture();
        return mSink.nextPicture();
    }

    // Owned reference, so the overlay stays readable until TearDown even when a test's local
    // source is gone by then.
    GstElement* mOverlay = nullptr;
};

} // namespace

TEST_F(TextSourceTest, FontDescriptionCarriesEachStyleWordWithItsOwnSpace)
{
    // Two spaces follow the family in each row, and a style word brings one space after itself.
    // The comparison is exact, so a change in spacing fails here even if Pango would read it the
    // same way.
    const struct {
        bool bold;
        bool italic;
        const char* description;
    } table[] = {
        {false, false, "Serif  24"},
        {true, false, "Serif  Bold 24"},
        {false, true, "Serif  Italic 24"},
        {true, true, "Serif  Bold Italic 24"},
    };
    for (const auto& row : table) {
        KivGstTextParam param;
        param.family = QStringLiteral("Serif");
        param.size = 24;
        param.bold = row.bold;
        param.italic = row.italic;
        EXPECT_EQ(TextSource::fontDescription(param), row.description);
    }
}

TEST_F(TextSourceTest, MarqueeBinIsTransparentTextAtThePlacementSizeAndOutputRate)
{
    TextSource source(2, true, KivGstFrameRate(25, 1), false, true);
    EXPECT_EQ(source.getType(), SOURCE_TYPE_TEXT);
    EXPECT_TRUE(source.isMarqueeMode());
    place(source, 320, 80);
    KivGstTextParam param = textParam("News", 40);
    param.bold = true;
    param.textColor = 0xFF00FF00;
    param.outline = true;
    param.outlineColor = 0xFF000080;
    param.horizontalAlignment = KivGstTextParam::HORIZONTAL_ALIGNMENT_CENTER;
    param.verticalAlignment = KivGstTextParam::VERTICAL_ALIGNMENT_BOTTOM;
    source.setTextParam(param);
    ASSERT_TRUE(play(source));

    // The bin serves both as the element in the pipeline and as the output that others link to.
    EXPECT_EQ(source.getSourceElement(), source.getDecodeOutputElement());
    EXPECT_EQ(source.getSourceInfo().getSize(), QSize(320, 80));
    GstSample* sample = mSink.nextSample();
    ASSERT_NE(sample, nullptr);
    // The structure belongs to the sample, so the fields are read before the unref.
    const GstStructure* caps = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
    int width = 0, height = 0, rateN = 0, rateD = 0;
    gst_structure_get_int(caps, "width", &width);
    gst_structure_get_int(caps, "height", &height);
    gst_structure_get_fraction(caps, "framerate", &rateN, &rateD);
    gst_sample_unref(sample);
    EXPECT_EQ(QSize(width, height), QSize(320, 80));
    EXPECT_EQ(rateN, 25);
    EXPECT_EQ(rateD, 1);

    EXPECT_EQ(stringProperty(mOverlay, "text"), "News");
    // The overlay gives back Pango's own form of the description.
    EXPECT_EQ(stringProperty(mOverlay, "font-desc"), "Sans Bold 40");
    EXPECT_EQ(intProperty(mOverlay, "halignment"), 1);
    // The overlay's number for bottom is 1, not the position of bottom in the source's own enum.
    EXPECT_EQ(intProperty(mOverlay, "valignment"), 1);
    EXPECT_EQ(uintProperty(mOverlay, "color"), 0xFF00FF00u);
    EXPECT_EQ(intProperty(mOverlay, "draw-outline"), 1);
    EXPECT_EQ(uintProperty(mOverlay, "outline-color"), 0xFF000080u);
    // Without this the overlay would scale the font with the frame size, and the size asked for
    // would not be the size drawn.
    EXPECT_EQ(intProperty(mOverlay, "auto-resize"), 0);
    // -1 turns wrapping off, so marquee text wider than the area stays on one line.
    EXPECT_EQ(intProperty(mOverlay, "wrap-mode"), -1);
    EXPECT_EQ(intProperty(mOverlay, "draw-shadow"), 0);
}

TEST_F(TextSourceTest, AlignmentsMapToTheOverlayValues)
{
    using H = KivGstTextParam::HORIZONTAL_ALIGNMENT;
    using V = KivGstTextParam::VERTICAL_ALIGNMENT;
    // The horizontal values carry over unchanged, but the vertical ones do not: top is 2, centre 4
    // and bottom 1 in the overlay. The last row, 9, is outside the enum and falls back to left and
    // top.
    const struct {
        int alignment;
        int halignment;
        int valignment;
    } table[] = {{0, 0, 2}, {1, 1, 4}, {2, 2, 1}, {9, 0, 2}};
    TextSource source(2, true, KivGstFrameRate(30, 1), false, true);
    place(source, 100, 40);
    ASSERT_TRUE(play(source));
    for (const auto& row : table) {
        KivGstTextParam param = source.getTextParam();
        param.horizontalAlignment = H(row.alignment);
        param.verticalAlignment = V(row.alignment);
        source.setTextParam(param);
        EXPECT_EQ(intProperty(mOverlay, "halignment"), row.halignment) << row.alignment;
        EXPECT_EQ(intProperty(mOverlay, "valignment"), row.valignment) << row.alignment;
    }
}

TEST_F(TextSourceTest, NewSettingsSetOnlyWhatChanged)
{
    TextSource source(3, true, KivGstFrameRate(30, 1), false, true);
    place(source, 200, 60);
    source.setTextParam(textParam("Same"));
    ASSERT_TRUE(play(source));
    QStringList notified;
    // Connected after the build, so only later changes are recorded. GObject notifies on a set
    // even if the value stays the same, so a needless set would show up in the list.
    g_signal_connect(mOverlay, "notify", G_CALLBACK(recordNotify), &notified);

    KivGstTextParam param = source.getTextParam();
    param.textColor = 0xFFFF0000;
    source.setTextParam(param);
    EXPECT_EQ(notified, QStringList{"color"});

    notified.clear();
    param.italic = true;
    param.outlineColor = 0xFF00FF00;
    source.setTextParam(param);
    // The outline switch and its colour are set as a pair, so a new colour also sets draw-outline
    // although the switch did not change.
    EXPECT_EQ(notified, (QStringList{"font-desc", "draw-outline", "outline-color"}));
    EXPECT_EQ(stringProperty(mOverlay, "font-desc"), "Sans Italic 32");

    notified.clear();
    source.setTextParam(param);
    EXPECT_TRUE(notified.isEmpty());
    // The list is local while the overlay lives on until TearDown, so the handler must go before
    // the list does.
    g_signal_handlers_disconnect_by_data(mOverlay, &notified);
}

TEST_F(TextSourceTest, MoveFromTheRightEdgeAtTheMarqueeSpeed)
{
    const struct {
        KivGstFrameRate rate;
        int step;     // zero-based call of move
        int position; // deltax after it
    } table[] = {
        {KivGstFrameRate(30, 1), 0, 1920},
        {KivGstFrameRate(30, 1), 30, 1820},
        {KivGstFrameRate(30000, 1001), 30, 1819}, // 100 pixels take 29.97 steps
    };
    for (const auto& row : table) {
        TextSource source(4, true, KivGstFrameRate(30, 1), false, true);
        place(source, 1920, 100);
        source.setTextParam(textParam("Breaking news"));
        source.setMarqueeParam(marqueeParam(1, 100));
        ASSERT_TRUE(source.createGraph(mPipeline));
        GstElement* overlay = overlayOf(source);
        ASSERT_NE(overlay, nullptr);
        KivGstFrameRate rate = row.rate;
        // Steps count from zero, so reaching step 30 takes 31 calls; the first call only puts the
        // text at the edge. The rate given to move sets the distance, not the one the source was
        // made with.
        for (int step = 0; step <= row.step; ++step)
            source.move(rate);
        EXPECT_EQ(intProperty(overlay, "deltax"), row.position) << row.rate.getFrameRate().toStdString();
        gst_object_unref(overlay);
        source.removeGraph(mPipeline);
    }
}

TEST_F(TextSourceTest, TextCrossesTheAreaAndEntersAgainInEachDirection)
{
    // 10 pixels a step; the overlay knows the text's size once it has drawn a frame.
    const struct {
        int direction;
        const char* property;
    } table[] = {{0, "deltax"}, {1, "deltax"}, {2, "deltay"}, {3, "deltay"}};
    // Even directions move towards larger offsets and odd ones towards smaller; 0 and 1 run along
    // the width, 2 and 3 along the height.
    for (const auto& row : table) {
        TextSource source(5, true, KivGstFrameRate(30, 1), false, true);
        place(source, 120, 90);
        source.setTextParam(textParam("Go", 20));
        source.setMarqueeParam(marqueeParam(row.direction, 300));
        ASSERT_TRUE(play(source));
        // The text size read below is only known after a frame has been drawn.
        ASSERT_NE(mSink.nextSample(), nullptr);
        const int textWidth = int(uintProperty(mOverlay, "text-width"));
        const int textHeight = int(uintProperty(mOverlay, "text-height"));
        ASSERT_GT(textWidth, 0);
        const int textSize = row.direction < 2 ? textWidth : textHeight;
        const int area = row.direction < 2 ? 120 : 90;
        // Text moving right or down starts just outside the near edge, at minus its own size; text
        // moving left or up starts at the far edge.
        const int entry = row.direction % 2 == 0 ? -textSize : area;
        const int sign = row.direction % 2 == 0 ? 1 : -1;

        KivGstFrameRate rate(30, 1);
        QList<int> positions;
        // The three extra calls leave room for a part step, the restart and the new entry. With
        // text 35 wide in 120 that makes 155 / 10 + 3 = 18 calls.
        for (int step = 0; step < (area + textSize) / 10 + 3; ++step) {
            source.move(rate);
            positions.append(intProperty(mOverlay, row.property));
        }
        // The step that starts over leaves the text where it was; the next one enters again.
        int reset = 1;
        // Two equal positions in a row mark the restart. With text 35 wide moving right, call 15
        // is at 115; call 16 would reach 125, past 120, so it stays at 115, and call 17 is back at
        // -35.
        while (reset < positions.size() && positions[reset] != positions[reset - 1])
            ++reset;
        ASSERT_LT(reset + 1, positions.size()) << row.direction;
        for (int step = 0; step < reset; ++step)
            EXPECT_EQ(positions[step], entry + sign * 10 * step) << row.direction << " " << step;
        // Where the next step would have put the text: it must be fully outside, or the restart
        // came too early.
        const int left = positions[reset - 1] + sign * 10;
        EXPECT_TRUE(sign > 0 ? left >= area : left + textSize <= 0) << row.direction << " " << left;
        EXPECT_EQ(positions[reset + 1], entry) << row.direction;

        gst_element_set_state(mPipeline, GST_STATE_NULL);
        source.removeGraph(mPipeline);
        mSink.detach(mPipeline);
        gst_object_unref(mOverlay);
        // Cleared because the reference is gone; TearDown would otherwise drop it a second time.
        mOverlay = nullptr;
    }
}

TEST_F(TextSourceTest, ScrolledTextMovesOnThePicture)
{
    TextSource source(6, true, KivGstFrameRate(30, 1), false, true);
    place(source, 320, 60);
    KivGstTextParam param = textParam("MOVE", 30);
    param.verticalAlignment = KivGstTextParam::VERTICAL_ALIGNMENT_CENTER;
    source.setTextParam(param);
    source.setMarqueeParam(marqueeParam(1, 300));
    // Converted to RGBA because this test measures drawn pixels.
    ASSERT_TRUE(play(source, true));
    KivGstFrameRate rate(30, 1);
    // The first call is step 0, so 11 calls reach step 10: 320 - 10 × 10 = 220.
    for (int step = 0; step < 11; ++step)
        source.move(rate); // deltax 220
    const QRect first = TextTestSink::inkBox(freshPicture());
    for (int step = 0; step < 10; ++step)
        source.move(rate); // deltax 120
    const QRect second = TextTestSink::inkBox(freshPicture());
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    // Ten more steps of 10 pixels; 2 pixels are allowed for how the glyph edges are drawn.
    EXPECT_NEAR(first.left() - second.left(), 100, 2);
    EXPECT_EQ(first.top(), second.top());
}

TEST_F(TextSourceTest, MarqueeSettingsChangeWithoutStartingOver)
{
    TextSource source(7, true, KivGstFrameRate(30, 1), false, true);
    place(source, 1000, 50);
    source.setMarqueeParam(marqueeParam(1, 30));
    ASSERT_TRUE(source.createGraph(mPipeline));
    GstElement* overlay = overlayOf(source);
    KivGstFrameRate rate(30, 1);
    for (int step = 0; step < 11; ++step)
        source.move(rate); // step 10: 10 pixels
    EXPECT_EQ(intProperty(overlay, "deltax"), 990);
    EXPECT_TRUE(source.setMarqueeParam(marqueeParam(1, 60)));
    source.move(rate); // step 11 at the new speed
    // The offset is worked out from the step count, not added up: step 11 at 2 pixels a step is
    // 22. Adding 2 to the earlier 10 would have given 988 instead of 978.
    EXPECT_EQ(intProperty(overlay, "deltax"), 1000 - 22);
    EXPECT_EQ(source.getMarqueeParam().pixelsPerSecond, 60);

    EXPECT_FALSE(source.setMarqueeParam(marqueeParam(0, -5)));
    EXPECT_TRUE(KivTestEngine::logText().contains("marquee speed -5 is negative"));
    // A refused call changes nothing at all: the direction sent along with the bad speed is
    // dropped too.
    EXPECT_EQ(source.getMarqueeParam().pixelsPerSecond, 60);
    EXPECT_EQ(source.getMarqueeParam().direction, 1);

    // A default frame rate is 0/0, from which no distance can be worked out, so the text stays
    // put.
    KivGstFrameRate none;
    source.move(none); // no rate: no step
    EXPECT_EQ(intProperty(overlay, "deltax"), 1000 - 22);
    gst_object_unref(overlay);
}

TEST_F(TextSourceTest, StaticTextComesAtTheOutputRate)
{
    // The second argument selects marquee mode; with false the source shows the text without
    // scrolling.
    TextSource source(8, false, KivGstFrameRate(30, 1), false, true);
    EXPECT_FALSE(source.isMarqueeMode());
    place(source, 160, 40);
    source.setTextParam(textParam("Still", 24));
    ASSERT_TRUE(play(source, true));
    const QImage picture = mSink.nextPicture();
    EXPECT_EQ(picture.size(), QSize(160, 40));
    EXPECT_FALSE(TextTestSink::inkBox(picture).isEmpty());
    // A still text keeps coming, frame after frame, not once.
    const int before = mSink.bufferCount();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return mSink.bufferCount() - before >= 10; }, 30000))
        << mSink.bufferCount() - before;
    EXPECT_EQ(stringProperty(mOverlay, "text"), "Still");
}

TEST_F(TextSourceTest, BuildRefusesAnEmptyPlacementOrNoFrameRate)
{
    const struct {
        KivGstFrameRate rate;
        QSize size;
        const char* error;
    } table[] = {
        {KivGstFrameRate(30, 1), QSize(0, 40), "display size 0x40 is not valid"},
        {KivGstFrameRate(), QSize(100, 40), "frame rate 0/0 is not valid"},
    };
    for (const auto& row : table) {
        TextSource source(9, true, row.rate, false, true);
        place(source, row.size.width(), row.size.height());
        EXPECT_FALSE(source.createGraph(mPipeline)) << row.error;
        EXPECT_TRUE(KivTestEngine::logText().contains(row.error)) << row.error;
        // Removing after a refused build still succeeds, and the count below shows that no element
        // was left in the pipeline.
        EXPECT_TRUE(source.removeGraph(mPipeline));
    }
    EXPECT_EQ(GST_BIN_NUMCHILDREN(GST_BIN(mPipeline)), 0);

    // Before the build the setters only store; nothing is there to move.
    TextSource unbuilt(10, true, KivGstFrameRate(30, 1), false, true);
    unbuilt.setTextParam(textParam("later"));
    KivGstFrameRate rate(30, 1);
    unbuilt.move(rate);
    EXPECT_EQ(unbuilt.getTextParam().text, "later");
}

TEST_F(TextSourceTest, RemovedSourceLeavesNothingAndBuildsAgain)
{
    TextSource source(11, true, KivGstFrameRate(30, 1), false, true);
    place(source, 100, 40);
    source.setTextParam(textParam("twice"));
    ASSERT_TRUE(source.createGraph(mPipeline));
    ASSERT_TRUE(source.removeGraph(mPipeline));
    EXPECT_EQ(source.getSourceElement(), nullptr);
    EXPECT_EQ(source.getDecodeOutputElement(), nullptr);
    EXPECT_EQ(GST_BIN_NUMCHILDREN(GST_BIN(mPipeline)), 0);
    KivGstFrameRate rate(30, 1);
    // With the overlay gone, move has nothing to act on and must simply return.
    source.move(rate);

    // Neither the placement nor the text is given again: the second build takes both from what the
    // source kept through the removal.
    ASSERT_TRUE(play(source));
    EXPECT_EQ(stringProperty(mOverlay, "text"), "twice");
}
