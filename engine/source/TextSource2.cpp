/*
 * Draws the text once with Qt into a picture and pushes that same picture at the frame rate from a
 * worker thread. The appsrc's first request for data starts the worker; each turn holds the
 * overlay lock, redraws only when a text or size change has dropped the picture, and pushes. For
 * Vulkan output the picture goes to the mixer pad when it is drawn, while the stream carries just
 * a 1x1 placeholder. The output kind therefore has to be set before the graph is built, and the
 * worker has to end before the elements are removed.
 */
#include "source/TextSource2.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gst/video/video.h>

#define KIV_LOG_MODULE "TextSorce2"

namespace {
Qt::Alignment horizontalFlags(KivGstTextParam::HORIZONTAL_ALIGNMENT alignment)
{
    switch (alignment) {
    case KivGstTextParam::HORIZONTAL_ALIGNMENT_CENTER:
        return Qt::AlignHCenter;
    case KivGstTextParam::HORIZONTAL_ALIGNMENT_RIGHT:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

Qt::Alignment verticalFlags(KivGstTextParam::VERTICAL_ALIGNMENT alignment)
{
    switch (alignment) {
    case KivGstTextParam::VERTICAL_ALIGNMENT_CENTER:
        return Qt::AlignVCenter;
    case KivGstTextParam::VERTICAL_ALIGNMENT_BOTTOM:
        return Qt::AlignBottom;
    default:
        return Qt::AlignTop;
    }
}

// The text is drawn opaque whatever alpha its colour carries.
QColor opaque(unsigned int argb)
{
    // The top byte is dropped: 0x80FF0000 becomes red with full alpha.
    return QColor(qRed(argb), qGreen(argb), qBlue(argb));
}

QFont textFont(QFont font, const KivGstTextParam& param)
{
    // Sized in pixels, so the text does not depend on the screen's resolution. The bottom
    // alignment in drawText reads pixelSize back, which would be -1 for a font sized in points.
    font.setPixelSize(param.size);
    font.setWeight(param.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(param.italic);
    font.setFamily(param.family);
    return font;
}
} // namespace

TextSource2::TextSource2(int id, KivGstFrameRate frameRate, bool isMultipleOutput,
                         bool isDecodeSource)
    : Source(id, SOURCE_TYPE_TEXT2, isMultipleOutput, isDecodeSource), mFrameRate(frameRate)
{
}

TextSource2::~TextSource2()
{
    // Comes first because the worker uses the picture and the other members until it has ended.
    stopThread();
    clearBuffer();
}

void TextSource2::setGraphParam(QSize, VIDEO_OUTPUT output)
{
    mVideoOutput = output;
    if (isVulkan() && !mPlaceholder) {
        // Four bytes for the 1x1 picture that the caps announce under Vulkan. It is made once and
        // pushed again on every turn.
        mPlaceholder.reset(gst_buffer_new_allocate(nullptr, 4, nullptr));
        gst_buffer_memset(mPlaceholder.get(), 0, 0, 4);
    }
}

void TextSource2::setTextParam(const KivGstTextParam& param)
{
    // The same lock covers a whole push, so the worker never draws from half-assigned settings.
    // Dropping the picture makes its next turn redraw.
    QMutexLocker lock(&mOverlayLock);
    mTextParam = param;
    clearBuffer();
}

KivGstTextParam TextSource2::getTextParam()
{
    QMutexLocker lock(&mOverlayLock);
    return mTextParam;
}

KivGstSourceInfo TextSource2::getSourceInfo()
{
    QMutexLocker lock(&mOverlayLock);
    return mSourceInfo;
}

// Microseconds between two pushes: 25/1 gives 40000 and 30000/1001 gives 33366. The product needs
// 64 bits, as a denominator of 3000 already exceeds a 32-bit int. Zero means there is no usable
// rate, which includes rates so high that the division rounds down to nothing.
int TextSource2::pushInterval(const KivGstFrameRate& frameRate)
{
    if (frameRate.getFrameRateN() <= 0 || frameRate.getFrameRateD() <= 0)
        return 0;
    return int(qint64(frameRate.getFrameRateD()) * 1000000 / frameRate.getFrameRateN());
}

// Takes no lock: the callers already hold mOverlayLock, which is not recursive.
QSize TextSource2::displaySize() const
{
    return QSize(mOverlayParam.width, mOverlayParam.height);
}

bool TextSource2::onCreateGraph(GstElement** out)
{
    // An interval of zero would leave the push loop without any pause.
    if (pushInterval(mFrameRate) <= 0) {
        KIVLOG(LOG_LEVEL_ERROR, "frame rate %d/%d is not valid", mFrameRate.getFrameRateN(),
               mFrameRate.getFrameRateD());
        return false;
    }
    QMutexLocker lock(&mOverlayLock);
    const QSize display = displaySize();
    if (display.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "display size %dx%d is not valid", display.width(), display.height());
        return false;
    }
    if (!createAppSource())
        return false;
    if (!setSourceCaps(isVulkan() ? QSize(1, 1) : display))
        return false;
    // The real display size is recorded even when the caps say 1x1; drawing and the check for a
    // changed size rely on it.
    mSourceInfo.setSize(display);
    mSourceInfo.setFrameRate(mFrameRate.getFrameRateN(), mFrameRate.getFrameRateD());
    mSourceInfo.setVideoFormat(VIDEO_FORMAT_RGBA);
    // A picture kept from an earlier build may have another size.
    clearBuffer();
    std::lock_guard threadLock(mThreadLock);
    // Has to precede the signal connection: startThread refuses to run while mStop is set, and an
    // earlier removal leaves it set.
    mStop = false;
    mNeedDataHandler = g_signal_connect(mSourceElement, "need-data", G_CALLBACK(needData), this);
    *out = mSourceElement;
    return true;
}

bool TextSource2::createAppSource()
{
    ElementDescriptor appsrc(QStringLiteral("appsrc"));
    appsrc.addProperty(QStringLiteral("is-live"), true);
    // The pushed buffers carry no times of their own, so appsrc stamps them as they arrive.
    appsrc.addProperty(QStringLiteral("do-timestamp"), true);
    appsrc.addProperty(QStringLiteral("format"), int(GST_FORMAT_TIME));
    mSourceElement = GraphHelper::addElementToPipeline(mPipeline, appsrc);
    if (!mSourceElement) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create app source");
        return false;
    }
    return true;
}

bool TextSource2::setSourceCaps(QSize size)
{
    const QString format = GraphHelper::getVideoFormatName(GraphHelper::getMixerFormat(mVideoOutput));
    g_autoptr(GstCaps) caps = gst_caps_new_simple(
        "video/x-raw", "format", G_TYPE_STRING, format.toUtf8().constData(), "width", G_TYPE_INT,
        size.width(), "height", G_TYPE_INT, size.height(), "framerate", GST_TYPE_FRACTION,
        mFrameRate.getFrameRateN(), mFrameRate.getFrameRateD(), nullptr);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create caps");
        return false;
    }
    g_object_set(mSourceElement, "caps", caps, nullptr);
    return true;
}

bool TextSource2::onDecodeSource(GstElement* input)
{
    mDecodeOutputElement = input;
    return true;
}

bool TextSource2::removeGraph(GstElement* pipeline)
{
    // The worker pushes into the borrowed appsrc, so it must have ended before the base removes
    // that element.
    stopThread();
    const bool removed = Source::removeGraph(pipeline);
    if (!removed) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove graph");
        return false;
    }
    GraphHelper::removeElement(pipeline, &mVideoPreprocessorBin);
    mDecodeOutputElement = nullptr;
    return removed;
}

void TextSource2::startThread()
{
    // The appsrc asks for data repeatedly, but only the first request starts a worker. The check
    // of mStop keeps a late request from starting one during or after stopThread.
    std::lock_guard lock(mThreadLock);
    if (mPushThread || mStop)
        return;
    mPushThread = std::make_unique<KivThread>();
    mPushThread->startThread(0, pushData, this);
}

void TextSource2::stopThread()
{
    // Moved out under the lock and destroyed after it, so a data request waiting for mThreadLock
    // is not held up by the last push. The caller must not hold mOverlayLock: the worker may be
    // waiting for it and would then never finish.
    std::unique_ptr<KivThread> thread;
    {
        std::lock_guard lock(mThreadLock);
        if (mNeedDataHandler && mSourceElement)
            g_signal_handler_disconnect(mSourceElement, mNeedDataHandler);
        mNeedDataHandler = 0;
        {
            // Without this lock the flag could change between the worker's check and its sleep,
            // and the wake-up would be lost until the next deadline.
            std::lock_guard wakeLock(mWakeLock);
            mStop = true;
        }
        mWake.notify_all();
        thread = std::move(mPushThread);
    }
    // Deleting the worker waits for the push loop to end.
    thread.reset();
}

void TextSource2::clearBuffer()
{
    // Drops only this object's reference; a buffer still in use downstream lives on. While the
    // worker runs, the caller must hold mOverlayLock.
    mPicture.reset();
}

// The requested length is ignored, since pushes follow the clock and not the demand.
void TextSource2::needData(GstElement*, guint, gpointer source)
{
    static_cast<TextSource2*>(source)->startThread();
}

// Pushes are paced against a deadline, so the time spent drawing does not slow the rate.
int TextSource2::pushData(void* data)
{
    auto* self = static_cast<TextSource2*>(data);
    const std::chrono::microseconds interval(pushInterval(self->mFrameRate));
    auto next = std::chrono::steady_clock::now();
    while (!self->mStop) {
        {
            // Held for the push but not for the wait, so setters are not blocked for a whole
            // interval.
            QMutexLocker lock(&self->mOverlayLock);
            self->pushBuffer();
        }
        // At 25 frames per second, a turn that takes 15 ms leaves a wait of 25 ms. If the first
        // turn takes 100 ms, the deadline of 40 ms has passed and is moved to 100, so the turn
        // after the next one is due at 140.
        next += interval;
        // After a stall the rate starts again instead of catching up with a burst.
        next = std::max(next, std::chrono::steady_clock::now());
        if (!self->waitForNextPush(next))
            break;
    }
    return 0;
}

bool TextSource2::waitForNextPush(std::chrono::steady_clock::time_point until)
{
    // True when the deadline has passed, false when a stop was requested, even if that happened
    // before the wait began.
    std::unique_lock lock(mWakeLock);
    return !mWake.wait_until(lock, until, [this] { return mStop.load(); });
}

void TextSource2::pushBuffer()
{
    const QSize display = displaySize();
    if (display != mSourceInfo.getSize()) {
        if (display.isEmpty())
            KIVLOG(LOG_LEVEL_ERROR, "display size %dx%d is not valid", display.width(),
                   display.height());
        else if (!isVulkan())
            setSourceCaps(display);
        // An empty size is recorded too, so its error is logged once and not on every turn.
        // createBuffer then draws nothing until a valid size arrives.
        mSourceInfo.setSize(display);
        clearBuffer();
    }
    createBuffer();
    GstBuffer* buffer = isVulkan() ? mPlaceholder.get() : mPicture.get();
    if (!buffer)
        return;
    GstFlowReturn flow = GST_FLOW_OK;
    // The action signal takes a reference of its own, unlike gst_app_src_push_buffer, so the
    // picture can be pushed again on the next turn.
    g_signal_emit_by_name(mSourceElement, "push-buffer", buffer, &flow);
}

bool TextSource2::createBuffer()
{
    // True is returned only for a newly drawn picture; false covers both a picture that is still
    // valid and a failure.
    if (mPicture)
        return false;
    const QSize size = mSourceInfo.getSize();
    if (size.isEmpty())
        return false;
    QImage image(size, QImage::Format_RGBA8888);
    if (image.isNull()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create a picture of %dx%d", size.width(), size.height());
        return false;
    }
    // A new QImage has undefined contents.
    image.fill(Qt::transparent);
    drawText(&image);
    // The pixels are copied because the image ends with this method. At four bytes per pixel the
    // rows have no padding: 640x360 gives 2560 bytes per row and 921600 in all.
    mPicture.reset(gst_buffer_new_memdup(image.constBits(), gsize(image.sizeInBytes())));
    KIVLOG(LOG_LEVEL_DEBUG, "text drawn at %dx%d", size.width(), size.height());
    if (isVulkan())
        handPictureToMixerPad();
    return true;
}

void TextSource2::handPictureToMixerPad()
{
    // The pad has to be set before the text is drawn, because the picture is handed over once per
    // drawing and not on every push.
    GstPad* pad = getMixerSinkPad();
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "mixer pad is NULL");
        return;
    }
    if (!g_object_class_find_property(G_OBJECT_GET_CLASS(pad), "image-buffer")) {
        KIVLOG(LOG_LEVEL_ERROR, "mixer pad has no image-buffer property");
        return;
    }
    const QSize size = mSourceInfo.getSize();
    // The pad receives a bare buffer without caps, so the metadata has to tell its format and
    // size.
    gst_buffer_add_video_meta(mPicture.get(), GST_VIDEO_FRAME_FLAG_NONE, GST_VIDEO_FORMAT_RGBA,
                              guint(size.width()), guint(size.height()));
    g_object_set(pad, "image-buffer", mPicture.get(), nullptr);
}

// Lays the text out as a rich-text document, wrapped at word boundaries when it is wider than
// the picture, and draws it straight into the picture (no scene: this runs off the GUI thread).
void TextSource2::drawText(QImage* image)
{
    const QRect area = image->rect();
    QPainter painter(image);
    const Qt::Alignment horizontal = horizontalFlags(mTextParam.horizontalAlignment);
    const Qt::Alignment vertical = verticalFlags(mTextParam.verticalAlignment);
    const QFont font = textFont(painter.font(), mTextParam);
    QTextCharFormat format;
    format.setFont(font);
    if (mTextParam.outline) {
        QPen pen = painter.pen();
        pen.setWidth(mTextParam.outlineWidth);
        pen.setColor(opaque(mTextParam.outlineColor));
        pen.setStyle(Qt::SolidLine);
        format.setTextOutline(pen);
    }
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(mTextParam.text, format);
    const QFontMetrics metrics(font);

    QRect bounds;
    // The ideal width is that of the longest line without wrapping. A text 900 wide in a 640 wide
    // picture is wrapped to 640.
    if (document.idealWidth() > area.width()) {
        document.setTextWidth(area.width());
        QRect wrapArea = area;
        // Keeps one font height free at the bottom: in a picture 360 high with a 40 pixel font,
        // the edge moves from 359 to 319.
        if (vertical == Qt::AlignBottom)
            wrapArea.setBottom(area.bottom() - font.pixelSize());
        // Only the vertical flag is used here, because the document now spans the full width and
        // the block format aligns the lines inside it.
        bounds = metrics.boundingRect(wrapArea, int(vertical | Qt::TextWordWrap), mTextParam.text);
        QTextBlockFormat block;
        block.setAlignment(horizontal);
        QTextCursor all(&document);
        // Each line break in the text starts a new block, so all of them are selected to get the
        // alignment.
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(block);
    } else {
        // The document is only as wide as its text, so it is moved as a whole: 200x40 centred in
        // 640x360 starts at about 220, 160.
        bounds = metrics.boundingRect(area, int(horizontal | vertical), mTextParam.text);
    }
    QAbstractTextDocumentLayout::PaintContext context;
    // The character format sets no text colour, so the document takes it from this palette.
    context.palette.setColor(QPalette::Text, opaque(mTextParam.textColor));
    // The document draws from its own origin, so the painter is moved to the aligned position
    // first.
    painter.translate(bounds.topLeft());
    document.documentLayout()->draw(&painter, context);
}
