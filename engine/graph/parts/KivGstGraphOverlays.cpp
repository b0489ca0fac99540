#include "graph/parts/KivGstGraphOverlays.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/MediaFileGuard.h"
#include "effects/DrawQuad.h"
#include "graph/parts/KivGstGraphElementChanges.h"
#include "graph/parts/outputs/KivGstGraphPreview.h"

#include <QFile>
#include <QImageReader>
#include <QStringList>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// The overlay element reads JPEG files and 8-bit RGB or RGBA PNG files only; any other picture
// fails it with an element error that stops the whole canvas.
bool overlayReads(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(26);
    if (head.startsWith("\xFF\xD8\xFF"))
        return true;
    if (head.size() < 26 || !head.startsWith("\x89PNG\r\n\x1A\n") || head.mid(12, 4) != "IHDR")
        return false;
    const int bitDepth = quint8(head.at(24));
    const int colourType = quint8(head.at(25));
    return bitDepth == 8 && (colourType == 2 || colourType == 6);
}

QString describeQuad(const ZuririVEV::KivGstQuad& quad)
{
    QStringList corners;
    for (const QPoint& corner : {quad.topLeft, quad.topRight, quad.bottomRight, quad.bottomLeft})
        corners << QString("(%1, %2)").arg(corner.x()).arg(corner.y());
    return corners.join(' ');
}
} // namespace

KivGstGraphOverlays::KivGstGraphOverlays(KivGstGraphPreview& preview, KivGstGraphElementChanges& changes)
    : mPreview(preview), mChanges(changes)
{
}

// The quad is drawn by an element right in front of the preview sink, so that only the preview
// shows it.
void KivGstGraphOverlays::drawQuad(const ZuririVEV::KivGstQuad& quad, const QColor& colour,
                                   bool running, VIDEO_OUTPUT output, QSize canvasSize)
{
    KIVLOG(LOG_LEVEL_INFO, "Quad: [%s] Color: [%d %d %d]", qUtf8Printable(describeQuad(quad)),
           colour.red(), colour.green(), colour.blue());
    if (!running) {
        KIVLOG(LOG_LEVEL_ERROR, "Graph is not running.");
        return;
    }
    if (!mPreview.hasDrawQuad())
        startDrawQuad(output, canvasSize);
    // Taken once the quad's insertion, if any, has completed.
    KivElementChangeTurn turn = mChanges.takeTurn();
    if (!mPreview.hasDrawQuad())
        KIVLOG(LOG_LEVEL_ERROR, "Call startPreview before drawQuad");
    mPreview.drawOnPreview(quad, colour);
}

// Puts the quad element in front of the preview sink; the insertion holds the element-change
// turn until it completes.
void KivGstGraphOverlays::startDrawQuad(VIDEO_OUTPUT output, QSize canvasSize)
{
    KivElementChangeTurn turn = mChanges.takeTurn();
    // Another caller may have put it there while this one waited for the turn.
    if (mPreview.hasDrawQuad())
        return;
    GstElement* element = KivGstGraphPreview::createDrawQuadElement(output);
    GstElement* previewSink = mPreview.previewSink();
    if (!element)
        return;
    if (!previewSink) {
        KIVLOG(LOG_LEVEL_ERROR, "preview sink is null");
        KivGst::Handle<GstElement> dropped(GST_ELEMENT(gst_object_ref_sink(element)));
        return;
    }
    KivGst::Handle<GstElement> upstream = KivGst::adopt(GraphHelper::getBeforeElement(previewSink));
    // The quad keeps a reference of its own first: a failed insertion frees the element's others.
    mPreview.setDrawQuad(std::make_unique<ZuririVEV::DrawQuad>(canvasSize, element));
    mChanges.insert(std::move(turn), upstream.get(), element, mPreview.previewBin());
}

void KivGstGraphOverlays::stopDrawQuad()
{
    if (!mPreview.hasDrawQuad())
        return;
    KivElementChangeTurn turn = mChanges.takeTurn();
    KivGst::Handle<GstElement> element(mPreview.drawQuadElement());
    // Another caller took it out while this one waited for the turn.
    if (!element)
        return;
    mChanges.replace(std::move(turn), element.get(), nullptr, mPreview.previewBin());
    element.reset();
    mPreview.dropDrawQuad();
    mChanges.waitForIdle();
}

void KivGstGraphOverlays::drawImage(const QString& path, const QRect& rect, double alpha, VIDEO_OUTPUT output)
{
    if (!MediaFileGuard::isRegularFile(path) || !QImageReader(path).canRead() ||
        !MediaFileGuard::hasAcceptablePictureSize(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid image");
        return;
    }
    if (!overlayReads(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "the picture over the preview must be a JPEG or an 8-bit RGB or RGBA PNG");
        return;
    }
    if (!mImageOverlay && !insertImageOverlay(output))
        return;
    g_object_set(mImageOverlay, "location", path.toUtf8().constData(), nullptr);
    updateImage(rect, alpha);
}

// Returns once the overlay element's insertion has completed.
bool KivGstGraphOverlays::insertImageOverlay(VIDEO_OUTPUT output)
{
    if (!mPreview.overlayAnchor() || !mPreview.previewBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "no preview to draw the image on");
        return false;
    }
    KivElementChangeTurn turn = mChanges.takeTurn();
    const QByteArray factory = GraphHelper::getOverlayName(output).toUtf8();
    mImageOverlay = gst_element_factory_make(factory.constData(), nullptr);
    if (!mImageOverlay) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create %s", factory.constData());
        return false;
    }
    mChanges.insert(std::move(turn), mPreview.overlayAnchor(), mImageOverlay, mPreview.previewBin());
    mChanges.waitForIdle();
    return true;
}

void KivGstGraphOverlays::updateImage(const QRect& rect, double alpha)
{
    if (!mImageOverlay)
        return;
    g_object_set(mImageOverlay, "offset-x", rect.left(), "offset-y", rect.top(), "overlay-width",
                 rect.right() - rect.left() + 1, "overlay-height", rect.bottom() - rect.top() + 1,
                 "alpha", alpha, nullptr);
}

void KivGstGraphOverlays::imageParam(QRect& rect, double& alpha) const
{
    if (!mImageOverlay)
        return;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    g_object_get(mImageOverlay, "offset-x", &x, "offset-y", &y, "overlay-width", &width,
                 "overlay-height", &height, "alpha", &alpha, nullptr);
    rect = QRect(x, y, width, height);
}

void KivGstGraphOverlays::stopDrawImage()
{
    if (!mImageOverlay)
        return;
    KivElementChangeTurn turn = mChanges.takeTurn();
    GstElement* overlay = mImageOverlay;
    mImageOverlay = nullptr;
    // Another caller took it out while this one waited for the turn.
    if (!overlay)
        return;
    mChanges.replace(std::move(turn), overlay, nullptr, mPreview.previewBin());
    mChanges.waitForIdle();
}
