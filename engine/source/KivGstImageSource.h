#pragma once

#include "core/helpers/ElementDescriptor.h"
#include "core/types/KivGstFrameRate.h"
#include "core/handles/KivGstHandle.h"
#include "source/Source.h"

#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

class KivThread;
class MediaTypeParser;

// A still JPEG, PNG or BMP file shown as a live video source. Before it can be built, its type
// is found from the content and its picture size from one decode in a private probe; the
// outcome is reported once, to the callback given to setImage or else by the signal. Built, it
// is filesrc → decoder → imagefreeze → RGBA at 1/1 → videorate to the output frame rate.
class KivGstImageSource : public QObject, public Source {
    Q_OBJECT
public:
    using Callback = void (*)(SOURCE_STATUS status, Source* source, void* userData);

    KivGstImageSource(int id, bool isMultipleOutput, bool isDecodeSource);
    ~KivGstImageSource() override;

    // Reports by signal, on the source's own thread.
    void setImage(QString path);
    // Reports to the callback, from a thread other than the caller's.
    void setImage(QString path, Callback callback, void* userData);
    void setProperty(const KivGstFrameRate& rate);
    // True only after a completed size probe.
    bool getParsingResult() const { return mParsingResult; }
    QString getImagePath() const { return mImagePath; }
    KivGstFrameRate getFrameRate() const { return mFrameRate; }

    bool removeGraph(GstElement* pipeline) override;

    void startResolutionParser();
    void stopResolutionParser();

    // The detection's callback in callback mode; hands the result to a worker thread.
    static void finishParsingMediaType(SOURCE_STATUS status, MEDIA_FORMAT format, void* source);

public Q_SLOTS:
    void onFinishParsingMediaType(SOURCE_STATUS status, MEDIA_FORMAT format);

Q_SIGNALS:
    void finishParsingMediaType(Source* source, SOURCE_STATUS status);

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;

private:
    // What the size probe shares with its main-loop callback, which may outlive the source; the
    // lock serialises taking the outcome with stopping the probe.
    struct ResolutionProbe {
        QRecursiveMutex lock;
        KivGstImageSource* source = nullptr; // null once the outcome is taken or the probe stopped
        std::atomic<bool> scheduled{false};
        std::atomic<bool> failed{false};
    };

    void startParsing(const QString& path, Callback callback, void* userData);
    void stopParsing();
    void report(SOURCE_STATUS status);
    void finishResolution(bool failed);
    void releaseResolutionPipeline();
    void scheduleResolutionResult(bool failed);
    static QSize drawnSize(const QSize& picture);
    QList<ElementDescriptor> imageBinElements(const char* decoder, const QSize& drawn) const;

    static void resolutionCb(GstElement* decodebin, GstPad* pad, gpointer source);
    static gboolean decodesFurther(GstElement* decodebin, GstPad* pad, GstCaps* caps, gpointer);
    static void noMorePadCb(GstElement* decodebin, gpointer source);
    static GstBusSyncReply onResolutionBusMessage(GstBus* bus, GstMessage* message, gpointer source);
    static gboolean onFinishParsingResolution(gpointer probe);
    static int onFinishParsingMediaTypeThread(void* source);

    QString mImagePath;
    KivGstFrameRate mFrameRate{1, 1};
    // A picture with a longer side is scaled down once when it is loaded.
    static constexpr int kLargestDrawnSide = 2048;
    std::atomic<bool> mParsingResult{false};
    std::unique_ptr<MediaTypeParser> mParser;
    std::unique_ptr<KivThread> mWorkerThread;
    SOURCE_STATUS mLastStatus = SOURCE_STATUS_FAILURE;
    MEDIA_FORMAT mLastFormat = MEDIA_FORMAT_UNKNOWN;
    Callback mCallback = nullptr;
    void* mUserData = nullptr;
    KivGst::Handle<GstElement> mResolutionPipeline;
    std::shared_ptr<ResolutionProbe> mResolutionProbe;
};
