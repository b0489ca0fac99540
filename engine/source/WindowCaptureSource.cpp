/*
 * Captures one window through an element followed by a caps filter fixed to the window's size.
 * Three parties share the state: the graph's calls, the element's signal handlers and a watch
 * thread; name, size and source info change under mOverlayLock, which is released before a signal
 * goes out. The handlers and the watch rebuild nothing themselves: they emit signals, and
 * windowChanged asks the receiver for a rebuild. Teardown ends the watch, then disconnects the
 * handlers, then removes the elements.
 */
#include "source/WindowCaptureSource.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "core/types/ScreenCaptureRecords.h"
#include "source/WindowManager.h"

#include <QMutexLocker>

#include <cstdio>

#define KIV_LOG_MODULE "WindowCaptureSource"

namespace {
// The watch looks once a second.
constexpr std::chrono::milliseconds kWindowPeriod(1000);

// "%dx%d", as the capture element writes its captured size; empty when it does not parse.
QSize parseSize(const char* text)
{
    int width = 0;
    int height = 0;
    // "1280x720" yields both numbers. A null text, or "1280" alone, yields fewer than two and
    // gives a default QSize of -1 by -1, which isEmpty() reports as empty.
    if (!text || std::sscanf(text, "%dx%d", &width, &height) != 2)
        return {};
    return QSize(width, height);
}
} // namespace

WindowCaptureSource::WindowCaptureSource(int id, const KivGstWindow& window, int interval)
    : Source(id, SOURCE_TYPE_WINDOW, false, true), mWindow(window), mInterval(interval)
{
    WindowManager::startMonitoring();
}

WindowCaptureSource::~WindowCaptureSource()
{
    WindowManager::stopMonitoring();
    // The flag is what ends the watch's loop, so it goes up before the thread object is destroyed.
    // The handlers carry this object as a bare pointer and must be off the element before the
    // object dies.
    mMonitorStop.raise();
    mMonitorThread.reset();
    disconnectElement();
}

bool WindowCaptureSource::getWindows(QList<KivGstWindow>& windows)
{
    GstElement* made = gst_element_factory_make(ScreenCaptureRecords::kElement, nullptr);
    if (!made) {
        KIVLOG(LOG_LEVEL_ERROR, "Window capture is not supported");
        return false;
    }
    // The element serves only to be asked for its windows. A new element's reference is floating;
    // sinking it gives a real one that the handle can own and release when the function ends.
    KivGst::Handle<GstElement> element = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(made)));
    for (const KivGstWindow& window : ScreenCaptureRecords::readWindows(element.get())) {
        if (!window.name.isEmpty())
            windows.append(window);
    }
    return true;
}

void WindowCaptureSource::setGraphParam(VIDEO_OUTPUT output)
{
    mVideoOutput = output;
}

KivGstWindow WindowCaptureSource::getWindow()
{
    QMutexLocker lock(&mOverlayLock);
    return mWindow;
}

bool WindowCaptureSource::onCreateGraph(GstElement** out)
{
    // The source comes first: creating it reads the captured size, which createSourceCaps() then
    // puts in the caps.
    if (!createSource()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create a window capture source");
        return false;
    }
    if (!createSourceCaps())
        return false;
    if (!gst_element_link(mSourceElement, mCapsFilter)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link source to capsfilter");
        return false;
    }
    *out = mCapsFilter;
    return true;
}

bool WindowCaptureSource::createSource()
{
    ElementDescriptor capture(ScreenCaptureRecords::kElement);
    capture.addProperty("do-timestamp", true);
    capture.addProperty("window-handle", static_cast<unsigned long long>(mWindow.handle));
    // A negative interval becomes 0; cast directly, -5 would turn into 4294967291.
    capture.addProperty("capture-interval", static_cast<unsigned int>(qMax(mInterval, 0)));
    mSourceElement = GraphHelper::addElementToPipeline(mPipeline, capture);
    if (!mSourceElement) {
        KIVLOG(LOG_LEVEL_ERROR, "window capture is not supported");
        return false;
    }
    // Read before the handler is connected, so that the handler has a size to compare with and the
    // starting size does not count as a change.
    followCapturedSize();
    mSizeHandler = g_signal_connect(mSourceElement, "captured-size",
                                    G_CALLBACK(windowSizeChangedInternal), this);
    mErrorHandler = g_signal_connect(mSourceElement, "source-error", G_CALLBACK(onSourceError), this);
    mMonitorThread = std::make_unique<KivThread>();
    // removeGraph() leaves the flag raised. Without clearing it, the watch of a rebuilt graph
    // would end before its first pass.
    mMonitorStop.clear();
    mMonitorThread->startThread(0, onMonitorWindow, this);
    return true;
}

// The window's size as the element sees it now becomes the source's.
void WindowCaptureSource::followCapturedSize()
{
    g_autofree gchar* text = nullptr;
    g_object_get(mSourceElement, "captured-size", &text, nullptr);
    const QSize size = parseSize(text);
    QMutexLocker lock(&mOverlayLock);
    if (size != QSize(mWindow.width, mWindow.height)) {
        mWindow.width = size.width();
        mWindow.height = size.height();
        // A directly connected slot runs inside the emit and may call getWindow() or
        // getSourceInfo(), which take this same lock.
        lock.unlock();
        Q_EMIT windowSizeChanged(getId(), size);
        lock.relock();
    }
    mSourceInfo.setSize(size);
}

bool WindowCaptureSource::createSourceCaps()
{
    // A window has no alpha: in BGRx, the capture element's own layout, it needs no pass over its
    // pixels and the canvas mixes it as an opaque input; Vulkan images are uploaded in BGRA.
    const QString format = mVideoOutput == VIDEO_OUTPUT_VULKAN ? QStringLiteral("BGRA")
                                                               : QStringLiteral("BGRx");
    const QSize size = getSourceInfo().getSize();
    QString caps = QStringLiteral("video/x-raw, format=%1").arg(format);
    // A window that is gone has no size: the element reports it and the watch rebuilds.
    if (!size.isEmpty())
        caps += QStringLiteral(", width=%1, height=%2").arg(size.width()).arg(size.height());
    ElementDescriptor filter("capsfilter");
    filter.addProperty("caps", caps.toUtf8().constData());
    mCapsFilter = GraphHelper::addElementToPipeline(mPipeline, filter);
    if (!mCapsFilter) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter");
        return false;
    }
    return true;
}

bool WindowCaptureSource::onDecodeSource(GstElement* input)
{
    mDecodeOutputElement = input;
    return true;
}

bool WindowCaptureSource::syncSourceWithGraph()
{
    // The caps behind the capture play before the capture starts.
    if (mCapsFilter)
        gst_element_sync_state_with_parent(mCapsFilter);
    Source::syncSourceWithGraph();
    return true;
}

KivGstSourceInfo WindowCaptureSource::getSourceInfo()
{
    QMutexLocker lock(&mOverlayLock);
    return mSourceInfo;
}

void WindowCaptureSource::disconnectElement()
{
    if (!mSourceElement)
        return;
    if (mSizeHandler != 0)
        g_signal_handler_disconnect(mSourceElement, mSizeHandler);
    if (mErrorHandler != 0)
        g_signal_handler_disconnect(mSourceElement, mErrorHandler);
    // Zero marks a handler that is not connected. removeGraph() and the destructor both come here,
    // and the zeros keep the second call from disconnecting the same handler twice.
    mSizeHandler = 0;
    mErrorHandler = 0;
}

bool WindowCaptureSource::removeGraph(GstElement* pipeline)
{
    mMonitorStop.raise();
    mMonitorThread.reset();
    // Disconnecting needs the element alive, so it comes before the base class takes the graph
    // apart.
    disconnectElement();
    if (!Source::removeGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove graph");
        return false;
    }
    mDecodeOutputElement = nullptr;
    if (!GraphHelper::removeElement(pipeline, &mCapsFilter)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove capsfilter");
        return false;
    }
    return true;
}

// The element's thread: a new size makes the graph rebuild the source with caps of that size.
void WindowCaptureSource::windowSizeChangedInternal(GstElement*, int width, int height, gpointer data)
{
    auto* self = static_cast<WindowCaptureSource*>(data);
    QMutexLocker lock(&self->mOverlayLock);
    const QSize old = self->mSourceInfo.getSize();
    // A repeated report of the same size ends here; otherwise each one would emit windowChanged
    // and ask for a rebuild with identical caps.
    if (old == QSize(width, height))
        return;
    KIVLOG(LOG_LEVEL_DEBUG, "source id %d changed resolution from %dx%d to %dx%d", self->getId(),
           old.width(), old.height(), width, height);
    self->mSourceInfo.setSize(QSize(width, height));
    self->mWindow.width = width;
    self->mWindow.height = height;
    lock.unlock();
    Q_EMIT self->windowChanged(self);
}

void WindowCaptureSource::onSourceError(GstElement*, gpointer data)
{
    auto* self = static_cast<WindowCaptureSource*>(data);
    // Stays set until checkWindow() finds the window listed. It is atomic because the handler and
    // the watch touch it from different threads.
    self->mErrorFlag = true;
    Q_EMIT self->sourceError(self->getId());
}

void WindowCaptureSource::checkWindow()
{
    QList<KivGstWindow> windows;
    WindowManager::getWindows(windows);
    // When the handle is not in the list, nothing is emitted and a pending error stays pending for
    // a later pass.
    for (const KivGstWindow& window : std::as_const(windows)) {
        if (window.handle != mWindow.handle)
            continue;
        QMutexLocker lock(&mOverlayLock);
        const bool renamed = window.name != mWindow.name;
        if (renamed)
            mWindow.name = window.name;
        lock.unlock();
        if (renamed)
            Q_EMIT windowNameChanged(getId(), window.name);
        // Reads and clears in one step: three errors between two passes bring one recovery and one
        // rebuild request, and an error arriving after the exchange waits for the next pass.
        if (mErrorFlag.exchange(false)) {
            Q_EMIT sourceRecovery(getId());
            Q_EMIT windowChanged(this);
        }
        return;
    }
}

int WindowCaptureSource::onMonitorWindow(void* data)
{
    auto* self = static_cast<WindowCaptureSource*>(data);
    while (!self->mMonitorStop.isRaised()) {
        self->checkWindow();
        self->mMonitorStop.waitFor(kWindowPeriod);
    }
    return 0;
}
