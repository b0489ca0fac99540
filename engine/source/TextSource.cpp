/*
 * Builds a bin that puts GStreamer's text overlay on a transparent test picture, and keeps the
 * overlay's properties in step with the stored text settings. Settings may arrive before the graph
 * exists: they are stored, then applied in one go once the overlay has been created. For a
 * marquee, each step computes the text's position from a step counter, the speed and the frame
 * rate, and writes it as an offset on the overlay. Marquee settings and placement size have
 * separate locks, which are taken one after the other and never nested.
 */
#include "source/TextSource.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"

#include <QMutexLocker>

#include <cmath>

#define KIV_LOG_MODULE "TextSource"

namespace {
// The text overlay's own alignment values.
enum OverlayHAlign { OVERLAY_HALIGN_LEFT = 0, OVERLAY_HALIGN_CENTER = 1, OVERLAY_HALIGN_RIGHT = 2 };
// These numbers go straight into the overlay's valignment property, so they must match the
// plugin's enum and cannot be renumbered to close the gap.
enum OverlayVAlign { OVERLAY_VALIGN_BOTTOM = 1, OVERLAY_VALIGN_TOP = 2, OVERLAY_VALIGN_CENTER = 4 };

int overlayHorizontal(KivGstTextParam::HORIZONTAL_ALIGNMENT alignment)
{
    switch (alignment) {
    case KivGstTextParam::HORIZONTAL_ALIGNMENT_CENTER:
        return OVERLAY_HALIGN_CENTER;
    case KivGstTextParam::HORIZONTAL_ALIGNMENT_RIGHT:
        return OVERLAY_HALIGN_RIGHT;
    // Any value other than centre or right counts as left.
    default:
        return OVERLAY_HALIGN_LEFT;
    }
}

int overlayVertical(KivGstTextParam::VERTICAL_ALIGNMENT alignment)
{
    switch (alignment) {
    case KivGstTextParam::VERTICAL_ALIGNMENT_CENTER:
        return OVERLAY_VALIGN_CENTER;
    case KivGstTextParam::VERTICAL_ALIGNMENT_BOTTOM:
        return OVERLAY_VALIGN_BOTTOM;
    default:
        return OVERLAY_VALIGN_TOP;
    }
}

// Names no pixel format, so that is left to negotiation between the neighbouring elements. The
// rate is written as a fraction, which keeps rates such as 30000/1001 exact.
QString capsText(int width, int height, int rateN, int rateD)
{
    return QStringLiteral("video/x-raw, width=%1, height=%2,framerate=%3/%4")
        .arg(width)
        .arg(height)
        .arg(rateN)
        .arg(rateD);
}

ElementDescriptor textCapsFilter(const QString& caps)
{
    ElementDescriptor filter(QStringLiteral("capsfilter"));
    filter.addProperty(QStringLiteral("caps"), caps.toUtf8().constData());
    return filter;
}

// Where the text stands after one step, and whether it has left the area.
struct MarqueeStep {
    const char* property;
    double position;
    bool reset;
};

// Travel is the distance covered since the text started just outside the area. With direction 0,
// an area 1920 wide and a text 200 wide, x runs from -200 and the pass ends at x = 1920, after
// 2120 pixels. Direction 1 starts at x = 1920 and ends when x + 200 reaches 0, again after 2120
// pixels. Direction 2 does the same downwards from above the area, and other values move the text
// upwards from its lower edge.
MarqueeStep marqueeStep(int direction, double travel, QSize area, double textWidth,
                        double textHeight)
{
    switch (direction) {
    case 0: {
        const double x = std::trunc(travel - textWidth);
        return {"deltax", x, x >= area.width()};
    }
    case 1: {
        const double x = std::trunc(area.width() - travel);
        return {"deltax", x, x + textWidth <= 0};
    }
    case 2: {
        const double y = std::trunc(travel - textHeight);
        return {"deltay", y, y >= area.height()};
    }
    default: {
        const double y = std::trunc(area.height() - travel);
        return {"deltay", y, y + textHeight <= 0};
    }
    }
}
} // namespace

TextSource::TextSource(int id, bool marquee, KivGstFrameRate frameRate, bool isMultipleOutput,
                       bool isDecodeSource)
    : Source(id, SOURCE_TYPE_TEXT, isMultipleOutput, isDecodeSource),
      mMarquee(marquee),
      mFrameRate(frameRate)
{
}

TextSource::~TextSource() = default;

// Gives family, styles and size in the order a Pango description needs: family Sans, bold, size 24
// becomes Sans, Bold, 24 separated by spaces. A size without a unit is read as points.
QString TextSource::fontDescription(const KivGstTextParam& param)
{
    QString style;
    if (param.bold)
        style += QStringLiteral(" Bold");
    if (param.italic)
        style += QStringLiteral(" Italic");
    return QStringLiteral("%1 %2 %3").arg(param.family, style).arg(param.size);
}

void TextSource::setTextParam(const KivGstTextParam& param)
{
    // A reference to the stored settings, not a copy, so the assignment has to stay the last step;
    // made earlier, every comparison would find no change. Only changed properties are sent to the
    // overlay.
    const KivGstTextParam& old = mTextParam;
    if (param.family != old.family || param.bold != old.bold || param.italic != old.italic
        || param.size != old.size)
        updateFontDesc(param);
    if (param.text != old.text)
        updateText(param.text);
    if (param.textColor != old.textColor)
        updateTextColor(param.textColor);
    if (param.outline != old.outline || param.outlineColor != old.outlineColor)
        updateOutline(param.outline, param.outlineColor);
    if (param.horizontalAlignment != old.horizontalAlignment)
        updateHorizontalAlignment(param.horizontalAlignment);
    if (param.verticalAlignment != old.verticalAlignment)
        updateVerticalAlignment(param.verticalAlignment);
    mTextParam = param;
}

KivGstTextParam TextSource::getTextParam()
{
    return mTextParam;
}

bool TextSource::setMarqueeParam(const KivGstMarqueeParam& param)
{
    // Besides having no meaning here, a negative speed would turn into a huge number when move
    // casts it to unsigned. Zero is accepted and keeps the text at its starting position.
    if (param.pixelsPerSecond < 0) {
        KIVLOG(LOG_LEVEL_ERROR, "marquee speed %d is negative", param.pixelsPerSecond);
        return false;
    }
    QMutexLocker lock(&mMarqueeLock);
    mMarqueeParam = param;
    return true;
}

KivGstMarqueeParam TextSource::getMarqueeParam()
{
    QMutexLocker lock(&mMarqueeLock);
    return mMarqueeParam;
}

QSize TextSource::displaySize()
{
    // Takes the overlay lock itself, so it must not be called with that lock held: the mutex is
    // not recursive. Both values are read under one lock and so belong to the same placement.
    QMutexLocker lock(&mOverlayLock);
    return QSize(mOverlayParam.width, mOverlayParam.height);
}

void TextSource::move(KivGstFrameRate& frameRate)
{
    if (!mTextOverlay)
        return;
    const double fps = frameRate.getFrameRate().toDouble();
    // Written as a negation so that a NaN is refused along with zero and negative rates; the rate
    // is a divisor below.
    if (!(fps > 0)) {
        KIVLOG(LOG_LEVEL_DEBUG, "no step at frame rate %d/%d", frameRate.getFrameRateN(),
               frameRate.getFrameRateD());
        return;
    }
    guint textWidth = 0;
    guint textHeight = 0;
    // Measured at each step, because a new text or font changes the point at which the text has
    // left the area.
    g_object_get(mTextOverlay, "text-width", &textWidth, "text-height", &textHeight, nullptr);
    const KivGstMarqueeParam param = getMarqueeParam();
    // The position is derived from the step count instead of being added up, so rounding does not
    // accumulate. At 100 pixels per second and 30 frames per second, direction 1 in a 1920 wide
    // area gives 1916, 1913 and 1910 for steps 1 to 3, the last exactly 10 pixels from the start.
    const quint32 step = mStep++;
    const double travel = double(step * quint32(param.pixelsPerSecond)) / fps;
    const MarqueeStep next =
        marqueeStep(param.direction, travel, displaySize(), textWidth, textHeight);
    // The text stays where it was for the frame in which it starts over.
    if (next.reset) {
        // The next call then computes with step 0, which places the text just outside the edge
        // where it enters.
        mStep = 0;
        return;
    }
    g_object_set(mTextOverlay, next.property, int(next.position), nullptr);
}

void TextSource::updateFontDesc(const KivGstTextParam& param)
{
    // Without a graph there is no overlay and the call has no effect. Values that came through
    // setTextParam are applied later from mTextParam; a value passed directly to one of these
    // updaters is not stored.
    if (mTextOverlay)
        g_object_set(mTextOverlay, "font-desc", fontDescription(param).toUtf8().constData(), nullptr);
}

void TextSource::updateText(const QString& text)
{
    if (mTextOverlay)
        g_object_set(mTextOverlay, "text", text.toUtf8().constData(), nullptr);
}

void TextSource::updateTextColor(unsigned int color)
{
    if (mTextOverlay)
        g_object_set(mTextOverlay, "color", guint(color), nullptr);
}

void TextSource::updateOutline(bool outline, unsigned int color)
{
    if (!mTextOverlay)
        return;
    g_object_set(mTextOverlay, "draw-outline", gboolean(outline), nullptr);
    g_object_set(mTextOverlay, "outline-color", guint(color), nullptr);
}

void TextSource::updateHorizontalAlignment(KivGstTextParam::HORIZONTAL_ALIGNMENT alignment)
{
    if (mTextOverlay)
        g_object_set(mTextOverlay, "halignment", overlayHorizontal(alignment), nullptr);
}

void TextSource::updateVerticalAlignment(KivGstTextParam::VERTICAL_ALIGNMENT alignment)
{
    if (mTextOverlay)
        g_object_set(mTextOverlay, "valignment", overlayVertical(alignment), nullptr);
}

void TextSource::setDisplaySize(int width, int height)
{
    if (!mTextOverlay)
        return;
    g_object_set(mTextOverlay, "display-width", guint(width), nullptr);
    g_object_set(mTextOverlay, "display-height", guint(height), nullptr);
}

void TextSource::setTextPosition(int x, int y)
{
    if (!mTextOverlay)
        return;
    // The offsets are added to the place that the alignment gives the text, so they equal picture
    // coordinates only with left and top alignment. A marquee step overwrites one of them.
    g_object_set(mTextOverlay, "deltax", x, nullptr);
    g_object_set(mTextOverlay, "deltay", y, nullptr);
}

// Marquee: a transparent picture at the output rate under the overlay. Static text: one
// transparent picture frozen at a low rate under the overlay, then brought to the output rate.
QList<ElementDescriptor> TextSource::chainDescription(int width, int height) const
{
    ElementDescriptor source(QStringLiteral("videotestsrc"));
    source.addProperty(QStringLiteral("pattern"), 2);
    source.addProperty(QStringLiteral("is-live"), true);
    source.addProperty(QStringLiteral("do-timestamp"), true);
    ElementDescriptor alpha(QStringLiteral("alpha"));
    alpha.addProperty(QStringLiteral("alpha"), 0.0);
    const ElementDescriptor overlay(QStringLiteral("textoverlay"));
    const int rateN = mFrameRate.getFrameRateN();
    const int rateD = mFrameRate.getFrameRateD();
    // The overlay comes last, behind a picture stream at the output rate, so each output frame can
    // show the text at a new position.
    if (mMarquee)
        return {source, textCapsFilter(capsText(width, height, rateN, rateD)), alpha, overlay};
    // The first caps make a single picture per second, since imagefreeze needs just one. The caps
    // behind it set the repeat rate, so the overlay draws 5 times a second, and videorate
    // duplicates its pictures: at 25 frames per second each is used about five times. A changed
    // text can therefore take about 200 ms to appear.
    return {source,
            textCapsFilter(capsText(width, height, 1, 1)),
            alpha,
            ElementDescriptor(QStringLiteral("imagefreeze")),
            textCapsFilter(capsText(width, height, 5, 1)),
            overlay,
            ElementDescriptor(QStringLiteral("videorate")),
            textCapsFilter(capsText(width, height, rateN, rateD))};
}

bool TextSource::onCreateGraph(GstElement** out)
{
    // Read before the lock below is taken, because displaySize locks the same mutex. The placement
    // has to be set before the graph is built.
    const QSize area = displaySize();
    if (area.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "display size %dx%d is not valid", area.width(), area.height());
        return false;
    }
    if (mFrameRate.getFrameRateN() <= 0 || mFrameRate.getFrameRateD() <= 0) {
        KIVLOG(LOG_LEVEL_ERROR, "frame rate %d/%d is not valid", mFrameRate.getFrameRateN(),
               mFrameRate.getFrameRateD());
        return false;
    }
    {
        QMutexLocker lock(&mOverlayLock);
        mSourceInfo.setSize(area);
    }
    QList<ElementDescriptor> chain = chainDescription(area.width(), area.height());
    GstElement* bin = nullptr;
    if (!GraphHelper::createSourceBin(&bin, chain)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create text source bin");
        return false;
    }
    if (!gst_bin_add(GST_BIN(mPipeline), bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create text source bin");
        gst_object_unref(gst_object_ref_sink(bin));
        return false;
    }
    mSourceElement = bin;
    // The descriptors give access to the elements made for them, which is why the list outlives
    // the bin's creation. Both chains contain exactly one text overlay.
    for (const ElementDescriptor& element : chain) {
        if (element.getPluginName() == QLatin1String("textoverlay"))
            mTextOverlay = element.getElement();
    }
    applyAllSettings();
    *out = bin;
    return true;
}

void TextSource::applyAllSettings()
{
    if (!mTextOverlay)
        return;
    updateText(mTextParam.text);
    updateFontDesc(mTextParam);
    updateHorizontalAlignment(mTextParam.horizontalAlignment);
    updateVerticalAlignment(mTextParam.verticalAlignment);
    updateTextColor(mTextParam.textColor);
    updateOutline(mTextParam.outline, mTextParam.outlineColor);
    // Fixed for this source: the font is not scaled with the picture size, long lines are not
    // wrapped, and no shadow is drawn. A marquee needs the unwrapped line to run past the edges.
    g_object_set(mTextOverlay, "auto-resize", FALSE, "wrap-mode", -1, "draw-shadow", FALSE, nullptr);
}

bool TextSource::onDecodeSource(GstElement* input)
{
    // The pictures are raw already, so the input itself serves as the decoded output.
    mDecodeOutputElement = input;
    return true;
}

bool TextSource::removeGraph(GstElement* pipeline)
{
    // Cleared before the base takes the bin away, because the pointer is borrowed and the updaters
    // and move take null to mean that there is no overlay.
    mTextOverlay = nullptr;
    const bool removed = Source::removeGraph(pipeline);
    if (!removed) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove graph");
        return removed;
    }
    GraphHelper::removeElement(pipeline, &mVideoPreprocessorBin);
    mDecodeOutputElement = nullptr;
    return removed;
}
