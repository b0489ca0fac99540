/*
 * Creates capture, test pattern, widget and WebRTC sources for the graph, gives each a new id and
 * puts it in the source table. A public create call logs its arguments and hands over to the
 * worker for its kind, with a flag that says whether the call is asynchronous. An asynchronous
 * creation reports through createSourceStatus as well as by the returned id; a blocking one runs
 * its worker inside createSync, between the begin and the await of mSyncCalls. Video capture
 * differs: it runs without createSync, and a combined audio and video device reports only when its
 * probe ends. A refused creation returns -1.
 */
#include "graph/parts/sources/KivGstGraphSourceCreation.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstWebrtcParam.h"
#include "device/GraphHelperDevice.h"
#include "graph/parts/KivGstGraphSyncCalls.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "source/AppVideoCaptureSource.h"
#include "source/QWidgetSource.h"
#include "source/VideoAudioCaptureSource.h"
#include "source/VideoCaptureSource.h"
#include "source/VideoTestSource.h"
#include "source/audio/AudioCaptureSource.h"
#include "source/audio/DesktopAudioCaptureSource.h"
#include "source/webrtc/KivGstWebrtcSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// Shared by the blocking call and the asynchronous overload that take transformation and
// exclusivity; the shorter asynchronous overload writes its own line without them. The path is
// logged as the caller gave it, before the worker looks up the device path.
void logVideoCaptureArguments(const QString& path, QSize size, VIDEO_FORMAT format,
                              const KivGstFrameRate& rate, bool transformation, bool exclusivity,
                              VIDEO_DECODER decoder)
{
    KIVLOG(LOG_LEVEL_INFO,
           "device path: %s, resolution: %dx%d, format: %d, framerate: %s (%d/%d), "
           "enableTransformation %d, enableDeviceExclusivity: %d, decoder: %d",
           qPrintable(path), size.width(), size.height(), format, qPrintable(rate.getFrameRate()),
           rate.getFrameRateN(), rate.getFrameRateD(), transformation, exclusivity, decoder);
}

// Serves both audio capture and desktop audio capture, so the two look alike in the log up to the
// line that reports the created id.
void logAudioCaptureArguments(const QString& path, int sampleRate, AUDIO_FORMAT format, int channels)
{
    KIVLOG(LOG_LEVEL_INFO, "device path: %s, sample rate: %d, format: %d, channels: %d",
           qPrintable(path), sampleRate, format, channels);
}
} // namespace

// Members are initialised in the order the class declares them, so mHost has to be declared before
// mMedia, which reads mHost.media. Reading host.media there instead would find an object already
// moved from.
KivGstGraphSourceCreation::KivGstGraphSourceCreation(KivGstSourceTable& sources,
                                                     KivGstGraphSyncCalls& syncCalls, Host host)
    : mSources(sources), mSyncCalls(syncCalls), mHost(std::move(host)), mMedia(*this, mHost.media)
{
}

KivGstGraphSourceCreation::~KivGstGraphSourceCreation() = default;

// Turns a worker into a blocking call. The worker must have been given async false, so that it
// ends in finishCreation or refuseCreation, both of which complete the sync call. The worker runs
// on the calling thread and before this method returns, which is why the callers' lambdas can
// capture their arguments by reference.
int KivGstGraphSourceCreation::createSync(const std::function<int()>& worker)
{
    // Has to come before the worker, which completes the call while it is still running. If the
    // call cannot begin, the worker never runs and no id is used up.
    if (!mSyncCalls.begin(-1))
        return -1;
    const int id = worker();
    // The completion normally precedes this wait, so await has to honour one that has already
    // happened. A worker that returns 7 gives 7 if the wait succeeds and -1 if it fails; a refused
    // creation gives -1 in both cases.
    return mSyncCalls.await("creating the source", id) ? id : -1;
}

// Common end of the workers that need no probe. The source must be fully configured by now,
// because from here on others can find it in the table and learn of it from the signal.
int KivGstGraphSourceCreation::finishCreation(bool async, Source* source, int kind)
{
    // Added before anything is reported, so a slot that reacts to the status can already look the
    // id up.
    mSources.add(kind, source);
    // The signal goes out before the id is returned, so a directly connected slot runs while the
    // creating call is still in progress and its caller does not yet have the id.
    if (async)
        Q_EMIT createSourceStatus(SOURCE_STATUS_SUCCESS, source->getId());
    else
        mSyncCalls.complete();
    return source->getId();
}

// Counterpart of finishCreation for a worker that gives up before it has built a source. A
// blocking call still has to be completed, or createSync would go on to await a completion that
// nobody sends. An asynchronous caller gets only the -1, with no createSourceStatus, since there
// is no id to report.
int KivGstGraphSourceCreation::refuseCreation(bool async)
{
    if (!async)
        mSyncCalls.complete();
    return -1;
}

// Puts a source in the table and reports nothing: no signal is emitted and no sync call completed.
// The caller does its own reporting afterwards, as onCreateVideoCaptureDevice does.
void KivGstGraphSourceCreation::file(int kind, Source* source)
{
    mSources.whileHeld([&] { mSources.add(kind, source); });
}

// Plain function callback, so the object arrives as part, which must point to a
// KivGstGraphSourceCreation because the cast is unchecked. It completes the waiting call whatever
// the status is, so a failed probe ends the wait too; the status itself is only logged here.
void KivGstGraphSourceCreation::onProbed(SOURCE_STATUS status, Source* source, void* part)
{
    KIVLOG(LOG_LEVEL_DEBUG, "Parsing result %d Source[%d]", status, source->getId());
    static_cast<KivGstGraphSourceCreation*>(part)->mSyncCalls.complete();
}

// Passes the probe's result on under the source's id. This is the one createSourceStatus that a
// combined device gets from this code, and it can be a failure although the creating call returned
// a valid id.
void KivGstGraphSourceCreation::onFinishParsingMediaType(Source* source, SOURCE_STATUS status)
{
    Q_EMIT createSourceStatus(status, source->getId());
}

// Short form without transformation and exclusivity. Both go on as false, so the worker's PIP test
// cannot refuse the call.
int KivGstGraphSourceCreation::createVideoCaptureDeviceAsync(QString path, QSize size,
                                                             VIDEO_FORMAT format, KivGstFrameRate rate,
                                                             VIDEO_DECODER decoder,
                                                             QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "device path: %s, resolution: %dx%d, format: %d, framerate: %s (%d/%d), decoder: %d",
           qPrintable(path), size.width(), size.height(), format, qPrintable(rate.getFrameRate()),
           rate.getFrameRateN(), rate.getFrameRateD(), decoder);
    return onCreateVideoCaptureDevice(true, path, size, format, rate, false, false, decoder,
                                      outputDevice, monitor);
}

int KivGstGraphSourceCreation::createVideoCaptureDeviceAsync(QString path, QSize size,
                                                             VIDEO_FORMAT format, KivGstFrameRate rate,
                                                             bool transformation, bool exclusivity,
                                                             VIDEO_DECODER decoder,
                                                             QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logVideoCaptureArguments(path, size, format, rate, transformation, exclusivity, decoder);
    return onCreateVideoCaptureDevice(true, path, size, format, rate, transformation, exclusivity,
                                      decoder, outputDevice, monitor);
}

// The worker never touches the creation lock: a blocking creation of a device that must be
// probed first is refused instead.
int KivGstGraphSourceCreation::createVideoCaptureDeviceSync(QString path, QSize size,
                                                            VIDEO_FORMAT format, KivGstFrameRate rate,
                                                            bool transformation, bool exclusivity,
                                                            VIDEO_DECODER decoder,
                                                            QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logVideoCaptureArguments(path, size, format, rate, transformation, exclusivity, decoder);
    if (GraphHelper::isVideoAudioCapture(format)) {
        KIVLOG(LOG_LEVEL_DEBUG, "The format [%d] is not support blocking mode", format);
        return -1;
    }
    // Calls the worker directly instead of through createSync. With async false the worker neither
    // emits a status nor completes a sync call for these formats, so the returned id or -1 is the
    // whole report.
    return onCreateVideoCaptureDevice(false, path, size, format, rate, transformation, exclusivity,
                                      decoder, outputDevice, monitor);
}

// Checks the request, builds and configures the source, files it and then reports. Both refusals
// return a plain -1 rather than use refuseCreation, because neither of the ways into this worker
// has a sync call open. They also come before the source is constructed, so a refused request
// takes no id and leaves nothing to delete.
int KivGstGraphSourceCreation::onCreateVideoCaptureDevice(bool async, QString path, QSize size,
                                                          VIDEO_FORMAT format, KivGstFrameRate rate,
                                                          bool transformation, bool exclusivity,
                                                          VIDEO_DECODER decoder,
                                                          QString outputDevice, bool monitor)
{
    const Settings settings = mHost.settings();
    if (transformation && settings.type != GRAPH_TYPE_PIP) {
        KIVLOG(LOG_LEVEL_ERROR, "Source transformation is only supported on PIP");
        return -1;
    }
    if (!mHost.checkVideoDevice(path, size, format, rate)) {
        KIVLOG(LOG_LEVEL_ERROR, "Invaild device parameters");
        return -1;
    }
    VideoCaptureSource* source = newVideoCaptureSource(settings, path, format, transformation,
                                                       outputDevice, monitor);
    // Only graph kinds that carry the beauty-face stage let their capture sources use it.
    source->enableBeautyFaceFeature(mHost.beautyFace());
    // The overlay takes the dimensions of the capture: a 1280x720 request gives an overlay 1280
    // wide and 720 high.
    KivGstOverlayParam overlay;
    overlay.width = size.width();
    overlay.height = size.height();
    source->setOverlayParam(overlay);
    wireVideoCapture(source);
    // The order of the next lines matters. The virtual path and the built-in test use the path as
    // the caller named it; getVideoDevicePath then rewrites path in place, and setDevicePath
    // receives the result. Moving the lookup up would lose the caller's name.
    source->setVirtualDevicePath(path);
    source->setBuiltIn(GraphHelper::isVideoDeviceBuiltIn(settings.devices, path));
    GraphHelper::getVideoDevicePath(settings.devices, path);
    source->setDevicePath(path);
    source->setProperty(size, format, rate);
    source->setDecoder(decoder);
    source->enableDeviceExclusivity(exclusivity);
    // Filed before the probe starts or a status is emitted, so whoever receives the status can
    // find the source by its id.
    file(SOURCE_TYPE_VIDEO_CAPTURE, source);
    // A combined device must be connected before startCodecParser, or an early result would be
    // missed. Other devices have nothing to wait for and report success at once if the call is
    // asynchronous.
    if (auto* combined = dynamic_cast<VideoAudioCaptureSource*>(source)) {
        // Its status is the probe's verdict.
        connect(combined, &VideoAudioCaptureSource::finishParsingMediaType, this,
                &KivGstGraphSourceCreation::onFinishParsingMediaType);
        combined->startCodecParser();
    } else if (async) {
        Q_EMIT createSourceStatus(SOURCE_STATUS_SUCCESS, source->getId());
    }
    KIVLOG(LOG_LEVEL_INFO, "video capture device is created [source id: %d]", source->getId());
    // For a combined device this id does not yet mean success; that depends on the status its
    // probe reports.
    return source->getId();
}

// Forwards the source's signals through this object, so listeners need not know the single
// sources. Qt drops the connections when either end is destroyed, so removing a source needs no
// disconnect here.
void KivGstGraphSourceCreation::wireVideoCapture(VideoCaptureSource* source)
{
    connect(source, &VideoCaptureSource::takeSnapshotStatus, this,
            &KivGstGraphSourceCreation::takeSnapshotStatus);
    connect(source, &VideoCaptureSource::takeFaceLandMarkDetection, this,
            &KivGstGraphSourceCreation::faceLandmarks);
    connect(source, &VideoCaptureSource::deviceStopped, this, &KivGstGraphSourceCreation::sourceStopped);
}

// The class by capture format: a combined transport stream, the built-in camera, any other.
VideoCaptureSource* KivGstGraphSourceCreation::newVideoCaptureSource(const Settings& settings,
                                                                     const QString& path,
                                                                     VIDEO_FORMAT format,
                                                                     bool transformation,
                                                                     const QString& outputDevice,
                                                                     bool monitor)
{
    // Taken here, after the worker's checks, and used by exactly one of the three classes below.
    const int id = takeSourceId();
    // Tested first, so a combined format wins even on the built-in camera. Only this class uses
    // outputDevice and monitor; the two below carry no audio monitor.
    if (GraphHelper::isVideoAudioCapture(format)) {
        auto* combined = new VideoAudioCaptureSource(id, true, true);
        combined->setAudioMonitor(outputDevice, monitor);
        return combined;
    }
    // True for the two encoded formats and false for any other. H.264 from the built-in camera
    // thus gives an AppVideoCaptureSource with passThrough set, and an uncompressed format from
    // another camera gives a VideoCaptureSource with it clear.
    const bool passThrough = format == VIDEO_FORMAT_H264 || format == VIDEO_FORMAT_H265;
    if (GraphHelper::isFaceTime(settings.devices, path))
        return new ZuririVEV::Source2::AppVideoCaptureSource(id, passThrough, true, transformation);
    return new VideoCaptureSource(id, passThrough, true, transformation);
}

int KivGstGraphSourceCreation::createAudioCaptureDeviceAsync(QString path, QString outputDevice,
                                                             bool monitor, int sampleRate,
                                                             AUDIO_FORMAT format, int channels)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logAudioCaptureArguments(path, sampleRate, format, channels);
    return onCreateAudioCaptureDevice(true, path, outputDevice, monitor, sampleRate, format, channels);
}

int KivGstGraphSourceCreation::createAudioCaptureDeviceSync(QString path, QString outputDevice,
                                                            bool monitor, int sampleRate,
                                                            AUDIO_FORMAT format, int channels)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logAudioCaptureArguments(path, sampleRate, format, channels);
    return createSync([&] {
        return onCreateAudioCaptureDevice(false, path, outputDevice, monitor, sampleRate, format,
                                          channels);
    });
}

// Unlike the video worker, this one can run inside createSync, so its refusal has to go through
// refuseCreation to complete the sync call.
int KivGstGraphSourceCreation::onCreateAudioCaptureDevice(bool async, QString path,
                                                          QString outputDevice, bool monitor,
                                                          int sampleRate, AUDIO_FORMAT format,
                                                          int channels)
{
    if (!mHost.checkAudioDevice(path, sampleRate, format, channels)) {
        KIVLOG(LOG_LEVEL_ERROR, "Invaild device parameters");
        return refuseCreation(async);
    }
    const Settings settings = mHost.settings();
    auto* source = new AudioCaptureSource(takeSourceId(), false, true);
    // The caller's name is kept as the virtual path before getAudioDevicePath replaces path in
    // place. The monitor's output device is looked up the same way, so setAudioMonitor below gets
    // the translated name.
    source->setVirtualDevicePath(path);
    GraphHelper::getAudioDevicePath(settings.devices, path);
    GraphHelper::getAudioDevicePath(settings.devices, outputDevice);
    source->setDevicePath(path);
    source->setProperty(sampleRate, format, channels, mAudioInput);
    source->setAudioMonitor(outputDevice, monitor);
    reportServerOf(source);
    const int id = finishCreation(async, source, SOURCE_TYPE_AUDIO_CAPTURE);
    KIVLOG(LOG_LEVEL_INFO, "audio capture device is created [source id: %d]", id);
    return id;
}

// Reports a lost capture as sourceError and its return as sourceRecovery. Workers call this before
// finishCreation, so the connections exist by the time the source becomes visible to others.
void KivGstGraphSourceCreation::reportServerOf(AudioCaptureSource* source)
{
    connect(source, &AudioCaptureSource::captureLost, this, &KivGstGraphSourceCreation::sourceError);
    connect(source, &AudioCaptureSource::captureBack, this, &KivGstGraphSourceCreation::sourceRecovery);
}

int KivGstGraphSourceCreation::createDesktopAudioCaptureDeviceAsync(QString path, int sampleRate,
                                                                    AUDIO_FORMAT format, int channels)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logAudioCaptureArguments(path, sampleRate, format, channels);
    return onCreateDesktopAudioCaptureDevice(true, path, sampleRate, format, channels);
}

int KivGstGraphSourceCreation::createDesktopAudioCaptureDeviceSync(QString path, int sampleRate,
                                                                   AUDIO_FORMAT format, int channels)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logAudioCaptureArguments(path, sampleRate, format, channels);
    return createSync(
        [&] { return onCreateDesktopAudioCaptureDevice(false, path, sampleRate, format, channels); });
}

// The path goes to the source as given, with no host check or device lookup, and there is no
// monitor to set. The source is filed under the same kind as other audio capture, so code that
// must tell the two apart cannot rely on the kind.
int KivGstGraphSourceCreation::onCreateDesktopAudioCaptureDevice(bool async, QString path,
                                                                 int sampleRate, AUDIO_FORMAT format,
                                                                 int channels)
{
    auto* source = new DesktopAudioCaptureSource(takeSourceId(), false, true);
    source->setDevicePath(path);
    source->setProperty(sampleRate, format, channels, mAudioInput);
    reportServerOf(source);
    const int id = finishCreation(async, source, SOURCE_TYPE_AUDIO_CAPTURE);
    KIVLOG(LOG_LEVEL_DEBUG, "desktop audio capture device is created [source id: %d]", id);
    return id;
}

int KivGstGraphSourceCreation::createVideoTestSourceAsync(VIDEO_PATTERN pattern, const QSize& size,
                                                          const KivGstFrameRate& rate)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Pattern: %d Size: %dx%d Framerate: %d/%d", pattern, size.width(),
           size.height(), rate.getFrameRateN(), rate.getFrameRateD());
    return onCreateVideoTestSource(true, pattern, size, rate);
}

int KivGstGraphSourceCreation::createVideoTestSourceSync(VIDEO_PATTERN pattern, const QSize& size,
                                                         const KivGstFrameRate& rate)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Pattern: %d Size: %dx%d Framerate: %d/%d", pattern, size.width(),
           size.height(), rate.getFrameRateN(), rate.getFrameRateD());
    return createSync([&] { return onCreateVideoTestSource(false, pattern, size, rate); });
}

// Has no refusal of its own, so the worker itself yields a new id; a blocking caller can still get
// -1 from createSync when the call cannot begin or the wait fails.
int KivGstGraphSourceCreation::onCreateVideoTestSource(bool async, VIDEO_PATTERN pattern,
                                                       const QSize& size, const KivGstFrameRate& rate)
{
    auto* source = new VideoTestSource(takeSourceId(), mHost.settings().videoOutput);
    source->setProperty(pattern, size, rate);
    const int id = finishCreation(async, source, SOURCE_TYPE_VIDEO_TEST);
    KIVLOG(LOG_LEVEL_DEBUG, "Video test source is created [source id: %d]", id);
    return id;
}

int KivGstGraphSourceCreation::createQWidgetSourceAsync(QWidget* widget, int interval)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "interval: %d", interval);
    return onCreateQWidgetSource(true, widget, interval);
}

int KivGstGraphSourceCreation::createQWidgetSourceSync(QWidget* widget, int interval)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "interval: %d", interval);
    return createSync([&] { return onCreateQWidgetSource(false, widget, interval); });
}

// Nothing is probed, so the source counts as created as soon as it is in the table. The interval
// is passed on unchanged.
int KivGstGraphSourceCreation::onCreateQWidgetSource(bool async, QWidget* widget, int interval)
{
    auto* source = new QWidgetSource(takeSourceId(), widget, interval);
    const int id = finishCreation(async, source, SOURCE_TYPE_QWIDGET);
    KIVLOG(LOG_LEVEL_DEBUG, "QWidget source is created [source id: %d]", id);
    return id;
}

int KivGstGraphSourceCreation::createWebrtcSourceAsync(KivGstWebrtcParam& param,
                                                       QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "%s, output device: %s, monitor %d", qPrintable(param.toString()),
           qPrintable(outputDevice), monitor);
    return onCreateWebrtcSource(true, param, outputDevice, monitor);
}

int KivGstGraphSourceCreation::createWebrtcSourceSync(KivGstWebrtcParam& param, QString outputDevice,
                                                      bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "%s, output device: %s, monitor %d", qPrintable(param.toString()),
           qPrintable(outputDevice), monitor);
    return createSync([&] { return onCreateWebrtcSource(false, param, outputDevice, monitor); });
}

// The peer is looked for only when the source is attached and builds its part of the pipeline.
int KivGstGraphSourceCreation::onCreateWebrtcSource(bool async, KivGstWebrtcParam& param,
                                                    const QString& outputDevice, bool monitor)
{
    auto* source = new KivGstWebrtcSource(takeSourceId(), param);
    source->setAudioMonitor(outputDevice, monitor);
    const int id = finishCreation(async, source, SOURCE_TYPE_WEBRTC);
    KIVLOG(LOG_LEVEL_DEBUG, "webrtc video is created [source id: %d]", id);
    return id;
}
