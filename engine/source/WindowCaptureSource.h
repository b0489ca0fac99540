#pragma once

#include "core/types/KivGstWindow.h"
#include "core/handles/KivStopFlag.h"
#include "source/Source.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

class KivThread;

// One application window as a source: the capture element sits in the graph's pipeline behind
// a caps filter of the window's size. The source follows the captured size, relays the
// element's errors, and a watch thread looks in the shared window list whether the window is
// still there and whether its title changed.
class WindowCaptureSource : public QObject, public Source {
    Q_OBJECT
public:
    WindowCaptureSource(int id, const KivGstWindow& window, int interval);
    ~WindowCaptureSource() override;

    bool removeGraph(GstElement* pipeline) override;
    KivGstSourceInfo getSourceInfo() override;
    bool syncSourceWithGraph() override;

    // Appends the titled windows of the capture element; false when the element is missing.
    static bool getWindows(QList<KivGstWindow>& windows);
    // The graph's video output chooses the pixel format.
    void setGraphParam(VIDEO_OUTPUT output);
    KivGstWindow getWindow();

Q_SIGNALS:
    void windowChanged(Source* source);
    void sourceError(int id);
    void sourceRecovery(int id);
    void windowSizeChanged(int id, QSize size);
    void windowNameChanged(int id, QString name);

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;

private:
    bool createSource();
    bool createSourceCaps();
    void followCapturedSize();
    void disconnectElement();

    static void windowSizeChangedInternal(GstElement* element, int width, int height, gpointer source);
    static void onSourceError(GstElement* element, gpointer source);
    static int onMonitorWindow(void* source);
    // One pass of the watch over the shared window list.
    void checkWindow();

    // The handle is fixed; name and size are guarded by mOverlayLock.
    KivGstWindow mWindow;
    int mInterval;
    gulong mSizeHandler = 0;
    gulong mErrorHandler = 0;
    GstElement* mCapsFilter = nullptr;
    VIDEO_OUTPUT mVideoOutput = VIDEO_OUTPUT_OPENGL;
    KivStopFlag mMonitorStop{true};
    std::unique_ptr<KivThread> mMonitorThread;
    std::atomic<bool> mErrorFlag{false};
};
