/*
 * Creates sources that capture a screen or a window, and lists the screens and windows to choose
 * from. The async and sync entry points log their arguments and share one onCreate method per
 * kind; the sync ones run it through createSync. That method takes the next source id, connects
 * the source's signals to the graph's own, and hands the source to finishCreation, which gives the
 * id to return.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "source/ScreenCaptureSource.h"
#include "source/WindowCaptureSource.h"

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// The text from qPrintable lives only until the end of the statement, so the conversion has to
// stay inside the log call.
void logScreenArguments(const KivGstScreen& screen, int interval)
{
    KIVLOG(LOG_LEVEL_INFO, "Screen id: %d, name: %s, width: %d, height: %d, interval: %d", screen.id,
                         qPrintable(screen.name), screen.width, screen.height, interval);
}

void logWindowArguments(const KivGstWindow& window, int interval)
{
    KIVLOG(LOG_LEVEL_INFO, "Window owner %s, name: %s, interval: %d", qPrintable(window.owner),
                         qPrintable(window.name), interval);
}
} // namespace

int KivGstBaseGraph::createScreenCaptureSourceAsync(KivGstScreen& screen, int interval,
                                                    bool waitForScreen)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logScreenArguments(screen, interval);
    return onCreateScreenCaptureSource(true, screen, interval, waitForScreen);
}

int KivGstBaseGraph::createScreenCaptureSourceSync(KivGstScreen& screen, int interval,
                                                   bool waitForScreen)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logScreenArguments(screen, interval);
    // The lambda captures the arguments by reference, so it must have run before this method
    // returns.
    return createSync([&] { return onCreateScreenCaptureSource(false, screen, interval, waitForScreen); });
}

int KivGstBaseGraph::onCreateScreenCaptureSource(bool async, const KivGstScreen& screen, int interval,
                                                 bool waitForScreen)
{
    // The id counter moves on as soon as the source is constructed, whatever finishCreation
    // answers. The source gets the video output that is set at this moment.
    auto* source = new ScreenCaptureSource(mNextSourceId++, screen, interval, mVideoOutput,
                                           waitForScreen);
    // A source that insists on its monitor shows black while it is absent and says so.
    if (waitForScreen) {
        // Connected before finishCreation, so an error raised while the source is being set up is
        // passed on too.
        connect(source, &ScreenCaptureSource::sourceError, this, &KivGstBaseGraph::sourceError);
        connect(source, &ScreenCaptureSource::sourceRecovery, this, &KivGstBaseGraph::sourceRecovery);
    }
    const int id = finishCreation(async, source, SOURCE_TYPE_SCREEN);
    KIVLOG(LOG_LEVEL_DEBUG, "screen capture source is created [source id: %d]", id);
    return id;
}

int KivGstBaseGraph::createWindowCaptureSourceAsync(KivGstWindow& window, int interval)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logWindowArguments(window, interval);
    return onCreateWindowCaptureSource(true, window, interval);
}

int KivGstBaseGraph::createWindowCaptureSourceSync(KivGstWindow& window, int interval)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logWindowArguments(window, interval);
    return createSync([&] { return onCreateWindowCaptureSource(false, window, interval); });
}

int KivGstBaseGraph::onCreateWindowCaptureSource(bool async, const KivGstWindow& window, int interval)
{
    auto* source = new WindowCaptureSource(mNextSourceId++, window, interval);
    // Window sources report errors and recovery in every case, while screen sources do so only
    // with waitForScreen.
    connect(source, &WindowCaptureSource::sourceError, this, &KivGstBaseGraph::sourceError);
    connect(source, &WindowCaptureSource::sourceRecovery, this, &KivGstBaseGraph::sourceRecovery);
    connect(source, &WindowCaptureSource::windowNameChanged, this, &KivGstBaseGraph::windowNameChanged);
    // The video output is not a constructor argument here as it is for a screen source, so it has
    // to be set before finishCreation.
    source->setGraphParam(mVideoOutput);
    const int id = finishCreation(async, source, SOURCE_TYPE_WINDOW);
    KIVLOG(LOG_LEVEL_DEBUG, "window capture source is created [source id: %d]", id);
    return id;
}

bool KivGstBaseGraph::getScreens(QList<KivGstScreen>& screens)
{
    // False means that screen capture is unavailable, so an empty list alone is not the sign of
    // failure.
    if (ScreenCaptureSource::getScreens(screens))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "Screen capture is not supported.");
    return false;
}

bool KivGstBaseGraph::getWindows(QList<KivGstWindow>& windows)
{
    return WindowCaptureSource::getWindows(windows);
}
