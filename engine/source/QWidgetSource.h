#pragma once

#include "source/Source.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

#include <atomic>
#include <memory>

class QWidget;

// A live widget of the application as a video source: a timer grabs it, and every grab that the
// pipeline asks for goes into an app source as one RGBA frame.
class QWidgetSource : public QObject, public Source {
    Q_OBJECT
public:
    // The widget is not owned and must outlive the source; interval is the grab period in ms.
    QWidgetSource(int id, QWidget* widget, int interval);
    ~QWidgetSource() override;

    bool removeGraph(GstElement* pipeline) override;
    KivGstSourceInfo getSourceInfo() override;
    bool syncSourceWithGraph() override;
    bool setSourceCaps(QSize size);

public Q_SLOTS:
    void captureFrame();
    void stopCapture();

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;

private:
    static void needData(GstElement* appsrc, guint length, gpointer flag);
    static void enoughData(GstElement* appsrc, gpointer flag);
    int frameRate() const { return 1000 / mInterval; }
    void pushFrame(const QPixmap& pixmap);

    QPointer<QWidget> mWidget;
    int mInterval;
    QTimer mGrabTimer;
    // Written on the app source's streaming thread; shared with its signal handlers, which may
    // outlive the source.
    std::shared_ptr<std::atomic<bool>> mNeedData;
};
