/*
 * Measures the preview's frame rate and manages a single image overlay on the preview.
 * onGetVideoFrame counts frames and closes a measurement at most once per window, and
 * getDisplayFps reads the result. The overlay element is created by the first drawImage, reused by
 * later ones and dropped by stopDrawImage; in between, the parameter calls act on it through
 * mImageOverlay. Background, latency and grid calls go to hooks that answer false here.
 */
#include "core/graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"

#include <QDateTime>
#include <QImage>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
constexpr qint64 kFpsWindowMs = 1000;
// Longer than the measuring window, so a preview that keeps delivering frames renews its figure
// before it counts as stalled.
constexpr qint64 kStalledAfterMs = 2000;
} // namespace

void KivGstBaseGraph::onGetVideoFrame()
{
    updateFpsInfo();
    updateMarqueePosition();
}

// mFpsFrames holds the mFpsTimer reading in milliseconds at the last measurement, not a count of
// frames. With 100 frames then, 130 now and 1001 ms between, the rate is 30 * 1000 / 1001, about
// 29.97.
void KivGstBaseGraph::updateFpsInfo()
{
    const qint64 frames = ++mFrameCount;
    const qint64 elapsed = mFpsTimer.elapsed();
    const qint64 since = elapsed - mFpsFrames;
    if (since < kFpsWindowMs)
        return;
    mDisplayFps = static_cast<double>(frames - mFrameCountAtFps) * 1000.0 / static_cast<double>(since);
    mFrameCountAtFps = frames;
    mFpsTime = QDateTime::currentMSecsSinceEpoch();
    // Stored last, because getDisplayFps takes a change of this value as the sign of a new
    // measurement.
    mFpsFrames = elapsed;
}

// Zero needs two things: no new measurement since the previous call, and a last one over two
// seconds old. The first call after a measurement therefore returns its rate whatever its age.
double KivGstBaseGraph::getDisplayFps()
{
    const qint64 measuredAt = mFpsFrames;
    const bool noNewMeasurement = measuredAt == mLastSeenFrames.exchange(measuredAt);
    if (noNewMeasurement && QDateTime::currentMSecsSinceEpoch() - mFpsTime > kStalledAfterMs)
        return 0.0;
    return mDisplayFps;
}

void KivGstBaseGraph::drawImage(const QString& path, const QRect& rect, double alpha)
{
    // The file is decoded here only to reject a bad path before the pipeline is touched.
    if (QImage(path).isNull()) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid image");
        return;
    }
    if (!mImageOverlay) {
        if (!mOverlayAnchor || !mPreviewBin) {
            KIVLOG(LOG_LEVEL_ERROR, "no preview to draw the image on");
            return;
        }
        mElementChangeLock.acquire();
        const QByteArray factory = GraphHelper::getOverlayName(mVideoOutput).toUtf8();
        mImageOverlay = gst_element_factory_make(factory.constData(), nullptr);
        if (!mImageOverlay) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create %s", factory.constData());
            // No insertion follows on this path, so the permit is given back here; otherwise the
            // next element change would block.
            mElementChangeLock.release();
            return;
        }
        insertElement(mOverlayAnchor, mImageOverlay, mPreviewBin, nullptr, nullptr);
        // Nothing here returns the first permit, so the insertion has to. This second acquire
        // waits for that, and the properties are then set on an element already in place.
        mElementChangeLock.acquire();
        mElementChangeLock.release();
    }
    g_object_set(mImageOverlay, "location", path.toUtf8().constData(), nullptr);
    updateImageOverlayParam(rect, alpha);
}

void KivGstBaseGraph::updateImageOverlayParam(const QRect& rect, double alpha)
{
    if (!mImageOverlay)
        return;
    // QRect::right() is left + width - 1, hence the + 1: left 10 and width 100 give right 109, and
    // 109 - 10 + 1 is 100 again.
    g_object_set(mImageOverlay, "offset-x", rect.left(), "offset-y", rect.top(), "overlay-width",
                 rect.right() - rect.left() + 1, "overlay-height", rect.bottom() - rect.top() + 1,
                 "alpha", alpha, nullptr);
}

// Without an overlay both arguments keep the values the caller gave them.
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
    mElementChangeLock.acquire();
    GstElement* overlay = mImageOverlay;
    // Cleared before the removal starts, so parameter calls return early instead of reaching an
    // element on its way out.
    mImageOverlay = nullptr;
    replaceElement(overlay, nullptr, mPreviewBin, nullptr, nullptr);
    mElementChangeLock.acquire();
    mElementChangeLock.release();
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

// A graph that is not running is refused before the hook is asked; the latency and grid calls have
// no such check.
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
    // Changes only when the hook accepts, so the flag keeps the last state that took effect.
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
