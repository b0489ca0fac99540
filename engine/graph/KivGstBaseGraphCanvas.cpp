/*
 * Serves the preview canvas: counts frames, passes the quad and picture to the overlays part, and
 * sends background, latency and grid requests to set and get hooks. Setters test the range or
 * running state first where one applies; the hooks at the end answer false.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"
#include "graph/parts/KivGstGraphFrontChecks.h"

#define KIV_LOG_MODULE "BaseGraph"

// Called from the video pad probe, hence on the thread that pushes the data: time spent here holds
// up the stream.
void KivGstBaseGraph::onGetVideoFrame()
{
    mPreview.countFrame();
    updateMarqueePosition();
}

double KivGstBaseGraph::getDisplayFps()
{
    return mPreview.displayFps();
}

// The quad and the picture over the preview are the overlays part's.
void KivGstBaseGraph::drawQuad(const ZuririVEV::KivGstQuad& quad, const QColor& colour)
{
    // Without source info the size is a default QSize, which is invalid (-1 by -1), not zero.
    mOverlays.drawQuad(quad, colour, mRunning, mVideoOutput, mSourceInfo ? mSourceInfo->getSize() : QSize());
}

void KivGstBaseGraph::stopDrawQuad()
{
    mOverlays.stopDrawQuad();
}

void KivGstBaseGraph::drawImage(const QString& path, const QRect& rect, double alpha)
{
    mOverlays.drawImage(path, rect, alpha, mVideoOutput);
}

void KivGstBaseGraph::updateImageOverlayParam(const QRect& rect, double alpha)
{
    // An alpha outside kAlpha drops the whole update, so the rectangle does not change either.
    if (KivGstFrontChecks::within(__func__, KivGstFrontLimits::kAlpha, alpha))
        mOverlays.updateImage(rect, alpha);
}

void KivGstBaseGraph::getImageOverlayParam(QRect& rect, double& alpha)
{
    mOverlays.imageParam(rect, alpha);
}

void KivGstBaseGraph::stopDrawImage()
{
    mOverlays.stopDrawImage();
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
    // While the graph is not running the hook is not reached: the background is refused, not
    // stored for a later start.
    return mRunning && setVideoMixerBackground(background);
}

bool KivGstBaseGraph::getVideoMixerBackground(ZuririVEV::KivGstBackground& background)
{
    return getVideoMixerBackgroundSetting(background);
}

bool KivGstBaseGraph::updateVideoMixerLatency(unsigned int ms)
{
    return KivGstFrontChecks::within(__func__, KivGstFrontLimits::kMixerLatency, ms) && setVideoMixerLatency(ms);
}

bool KivGstBaseGraph::getVideoMixerLatency(unsigned int& ms)
{
    return getVideoMixerLatencySetting(ms);
}

bool KivGstBaseGraph::showGrid(bool show)
{
    KIVLOG(LOG_LEVEL_INFO, "Show Grid [%s]", show ? "Show" : "Hide");
    const bool done = setShowGrid(show);
    // The overlays part is told only after the hook accepted the change, so its grid state follows
    // what was done. When the hook answers false, showGrid(true) leaves that state as it was.
    if (done)
        mOverlays.setGridShown(show);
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
