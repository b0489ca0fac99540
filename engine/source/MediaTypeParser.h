#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/types/KivGstTypes.h"

#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>

#include <gst/gst.h>

// Tells what kind of media a file holds from its content, not its name: a private
// filesrc → typefind → fakesink pipeline whose found caps are mapped onto MEDIA_FORMAT.
// Each detection reports exactly once, to the callback when one is set, else by the signal;
// the report comes from the detection's streaming thread, so receivers stop it elsewhere.
class MediaTypeParser : public QObject {
    Q_OBJECT
public:
    using Callback = void (*)(SOURCE_STATUS status, MEDIA_FORMAT format, void* userData);

    MediaTypeParser();
    ~MediaTypeParser() override;

    // A null callback goes back to reporting by signal.
    void setCallback(Callback callback, void* userData);
    // Failures to start are reported before the call returns.
    void startTypeFind(QString path);
    void stopTypeFind();

    // The format that the type-finding caps, as text, stand for.
    static MEDIA_FORMAT getMediaFormat(const QString& capsText);
    static void typeFoundCallback(GstElement* typefind, guint probability, GstCaps* caps,
                                  gpointer parser);

Q_SIGNALS:
    void finishParsingMediaType(SOURCE_STATUS status, MEDIA_FORMAT format);

private:
    bool createTypeFindGraph(const QString& path);
    void failToStart(SOURCE_STATUS status);
    void report(SOURCE_STATUS status, MEDIA_FORMAT format);
    static GstBusSyncReply onBusMessage(GstBus* bus, GstMessage* message, gpointer parser);

    // A receiver may stop the detection from its own thread while the start is still under way.
    QRecursiveMutex mPipelineLock;
    KivGst::Handle<GstElement> mPipeline;
    Callback mCallback = nullptr;
    void* mUserData = nullptr;
    // Set by the first report of a detection; later ones (an error after the type) are dropped.
    std::atomic<bool> mReported{false};
};
