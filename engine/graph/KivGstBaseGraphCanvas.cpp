#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/MediaFileGuard.h"
#include "core/KivGstSourceInfo.h"
#include "effects/DrawQuad.h"

#include <QFile>
#include <QImageReader>
#include <QStringList>

#define KIV_LOG_MODULE "BaseGraph"

void KivGstBaseGraph::onGetVideoFrame()
{
    updateFpsInfo();
    updateMarqueePosition();
}

void KivGstBaseGraph::updateFpsInfo()
{
    mPreview.countFrame();
}

double KivGstBaseGraph::getDisplayFps()
{
    return mPreview.displayFps();
}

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

// The quad is drawn by an element right in front of the preview sink, so that only the preview
// shows it; its corners are given in the preview window's coordinates.
void KivGstBaseGraph::drawQuad(const ZuririVEV::KivGstQuad& quad, const QColor& colour)
{
    KIVLOG(LOG_LEVEL_INFO, "Quad: [%s] Color: [%d %d %d]", qUtf8Printable(describeQuad(quad)),
           colour.red(), colour.green(), colour.blue());
    if (!mRunning) {
        KIVLOG(LOG_LEVEL_ERROR, "Graph is not running.");
        return;
    }
    if (!mPreview.hasDrawQuad())
        startDrawQuad();
    // Taken once the quad's insertion, if any, has completed.
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    if (!mPreview.hasDrawQuad())
        KIVLOG(LOG_LEVEL_ERROR, "Call startPreview before drawQuad");
    mPreview.drawOnPreview(quad, colour);
}

// Puts the quad element in front of the preview sink; the insertion holds the element-change
// turn until it completes.
void KivGstBaseGraph::startDrawQuad()
{
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    // Another caller may have put it there while this one waited for the turn.
    if (mPreview.hasDrawQuad())
        return;
    GstElement* element = KivGstGraphPreview::createDrawQuadElement(mVideoOutput);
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
    mPreview.setDrawQuad(
        std::make_unique<ZuririVEV::DrawQuad>(mSourceInfo ? mSourceInfo->getSize() : QSize(), element));
    insertElement(std::move(turn), upstream.get(), element, mPreview.previewBin());
}

void KivGstBaseGraph::stopDrawQuad()
{
    if (!mPreview.hasDrawQuad())
        return;
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    KivGst::Handle<GstElement> element(mPreview.drawQuadElement());
    // Another caller took it out while this one waited for the turn.
    if (!element)
        return;
    replaceElement(std::move(turn), element.get(), nullptr, mPreview.previewBin());
    element.reset();
    mPreview.dropDrawQuad();
    waitForElementChange();
}

void KivGstBaseGraph::drawImage(const QString& path, const QRect& rect, double alpha)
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
    if (!mImageOverlay) {
        if (!mPreview.overlayAnchor() || !mPreview.previewBin()) {
            KIVLOG(LOG_LEVEL_ERROR, "no preview to draw the image on");
            return;
        }
        KivElementChangeTurn turn = mElementChanges.takeTurn();
        const QByteArray factory = GraphHelper::getOverlayName(mVideoOutput).toUtf8();
        mImageOverlay = gst_element_factory_make(factory.constData(), nullptr);
        if (!mImageOverlay) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create %s", factory.constData());
            return;
        }
        insertElement(std::move(turn), mPreview.overlayAnchor(), mImageOverlay, mPreview.previewBin());
        waitForElementChange();
    }
    g_object_set(mImageOverlay, "location", path.toUtf8().constData(), nullptr);
    updateImageOverlayParam(rect, alpha);
}

void KivGstBaseGraph::updateImageOverlayParam(const QRect& rect, double alpha)
{
    if (!mImageOverlay)
        return;
    g_object_set(mImageOverlay, "offset-x", rect.left(), "offset-y", rect.top(), "overlay-width",
                 rect.right() - rect.left() + 1, "overlay-height", rect.bottom() - rect.top() + 1,
                 "alpha", alpha, nullptr);
}

void KivGstBaseGraph::getImageOverlayParam(QRect& rect, double& alpha)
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

void KivGstBaseGraph::stopDrawImage()
{
    if (!mImageOverlay)
        return;
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    GstElement* overlay = mImageOverlay;
    mImageOverlay = nullptr;
    // Another caller took it out while this one waited for the turn.
    if (!overlay)
        return;
    replaceElement(std::move(turn), overlay, nullptr, mPreview.previewBin());
    waitForElementChange();
}

bool KivGstBaseGraph::setOverlayInfo(int, const KivGstOverlayParam&)
{
    KIVLOG(LOG_LEVEL_ERROR, "Unsupported API in graph type %d", getType());
    return false;
}

KivGstOverlayParam KivGstBaseGraph::getOverlayInfo(int)
{
    KIVLOG(LOG_LEVEL_ERROR, "Unsupported API in graph type %d", getType());
    return KivGstOverlayParam();
}

bool KivGstBaseGraph::updateVideoMixerBackground(const ZuririVEV::KivGstBackground& background)
{
    return mRunning && setVideoMixerBackground(background);
}

bool KivGstBaseGraph::getVideoMixerBackground(ZuririVEV::KivGstBackground& background)
{
    return getVideoMixerBackgroundSetting(background);
}

bool KivGstBaseGraph::updateVideoMixerLatency(unsigned int ms)
{
    return setVideoMixerLatency(ms);
}

bool KivGstBaseGraph::getVideoMixerLatency(unsigned int& ms)
{
    return getVideoMixerLatencySetting(ms);
}

bool KivGstBaseGraph::showGrid(bool show)
{
    KIVLOG(LOG_LEVEL_INFO, "Show Grid [%s]", show ? "Show" : "Hide");
    const bool done = setShowGrid(show);
    if (done)
        mGridShown = show;
    return done;
}

bool KivGstBaseGraph::setVideoMixerBackground(const ZuririVEV::KivGstBackground&)
{
    return false;
}

bool KivGstBaseGraph::getVideoMixerBackgroundSetting(ZuririVEV::KivGstBackground&)
{
    return false;
}

bool KivGstBaseGraph::setVideoMixerLatency(unsigned int)
{
    return false;
}

bool KivGstBaseGraph::getVideoMixerLatencySetting(unsigned int&)
{
    return false;
}

bool KivGstBaseGraph::setShowGrid(bool)
{
    return false;
}
