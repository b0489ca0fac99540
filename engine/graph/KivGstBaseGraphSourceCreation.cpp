#include "graph/KivGstBaseGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstWebrtcParam.h"
#include "device/GraphHelperDevice.h"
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

// A synchronous creation takes its turn, lets the worker give the turn back when the source is
// complete, and waits for that; a creation that never completes fails instead of hanging.
int KivGstBaseGraph::createSync(const std::function<int()>& worker)
{
    if (!mSyncCalls.begin(-1))
        return -1;
    const int id = worker();
    return mSyncCalls.await("creating the source", id) ? id : -1;
}

// The last step of every creation: file the source and tell whoever asked.
int KivGstBaseGraph::finishCreation(bool async, Source* source, int kind)
{
    mSources.add(kind, source);
    if (async)
        Q_EMIT createSourceStatus(SOURCE_STATUS_SUCCESS, source->getId());
    else
        mSyncCalls.complete();
    return source->getId();
}

int KivGstBaseGraph::refuseCreation(bool async)
{
    if (!async)
        mSyncCalls.complete();
    return -1;
}

int KivGstBaseGraph::createVideoCaptureDeviceAsync(QString path, QSize size, VIDEO_FORMAT format,
                                                   KivGstFrameRate rate, VIDEO_DECODER decoder,
                                                   QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "device path: %s, resolution: %dx%d, format: %d, framerate: %s (%d/%d), decoder: %d",
           qPrintable(path), size.width(), size.height(), format, qPrintable(rate.getFrameRate()),
           rate.getFrameRateN(), rate.getFrameRateD(), decoder);
    return onCreateVideoCaptureDevice(true, path, size, format, rate, false, false, decoder,
                                      outputDevice, monitor);
}

int KivGstBaseGraph::createVideoCaptureDeviceAsync(QString path, QSize size, VIDEO_FORMAT format,
                                                   KivGstFrameRate rate, bool transformation,
                                                   bool exclusivity, VIDEO_DECODER decoder,
                                                   QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logVideoCaptureArguments(path, size, format, rate, transformation, exclusivity, decoder);
    return onCreateVideoCaptureDevice(true, path, size, format, rate, transformation, exclusivity,
                                      decoder, outputDevice, monitor);
}

// The worker never touches the creation lock: a blocking creation of a device that must be
// probed first is refused instead.
int KivGstBaseGraph::createVideoCaptureDeviceSync(QString path, QSize size, VIDEO_FORMAT format,
                                                  KivGstFrameRate rate, bool transformation,
                                                  bool exclusivity, VIDEO_DECODER decoder,
                                                  QString outputDevice, bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logVideoCaptureArguments(path, size, format, rate, transformation, exclusivity, decoder);
    if (GraphHelper::isVideoAudioCapture(format)) {
        KIVLOG(LOG_LEVEL_DEBUG, "The format [%d] is not support blocking mode", format);
        return -1;
    }
    return onCreateVideoCaptureDevice(false, path, size, format, rate, transformation, exclusivity,
                                      decoder, outputDevice, monitor);
}

void KivGstBaseGraph::logVideoCaptureArguments(const QString& path, QSize size, VIDEO_FORMAT format,
                                               const KivGstFrameRate& rate, bool transformation,
                                               bool exclusivity, VIDEO_DECODER decoder)
{
    KIVLOG(LOG_LEVEL_INFO,
           "device path: %s, resolution: %dx%d, format: %d, framerate: %s (%d/%d), "
           "enableTransformation %d, enableDeviceExclusivity: %d, decoder: %d",
           qPrintable(path), size.width(), size.height(), format, qPrintable(rate.getFrameRate()),
           rate.getFrameRateN(), rate.getFrameRateD(), transformation, exclusivity, decoder);
}

int KivGstBaseGraph::onCreateVideoCaptureDevice(bool async, QString path, QSize size,
                                                VIDEO_FORMAT format, KivGstFrameRate rate,
                                                bool transformation, bool exclusivity,
                                                VIDEO_DECODER decoder, QString outputDevice,
                                                bool monitor)
{
    if (transformation && mType != GRAPH_TYPE_PIP) {
        KIVLOG(LOG_LEVEL_ERROR, "Source transformation is only supported on PIP");
        return -1;
    }
    if (!checkVideoCaptureDeviceParam(path, size, format, rate)) {
        KIVLOG(LOG_LEVEL_ERROR, "Invaild device parameters");
        return -1;
    }
    VideoCaptureSource* source = newVideoCaptureSource(path, format, transformation, outputDevice,
                                                       monitor);
    // Only graph kinds that carry the beauty-face stage let their capture sources use it.
    source->enableBeautyFaceFeature(isBeautyFaceEnabled());
    KivGstOverlayParam overlay;
    overlay.width = size.width();
    overlay.height = size.height();
    source->setOverlayParam(overlay);
    connect(source, &VideoCaptureSource::takeSnapshotStatus, this, &KivGstBaseGraph::takeSnapshotStatus);
    connect(source, &VideoCaptureSource::takeFaceLandMarkDetection, this,
            &KivGstBaseGraph::onFaceLandmarkDetectionGet);
    connect(source, &VideoCaptureSource::deviceStopped, this, &KivGstBaseGraph::sourceStopped);
    source->setVirtualDevicePath(path);
    source->setBuiltIn(GraphHelper::isVideoDeviceBuiltIn(mDeviceMonitor, path));
    GraphHelper::getVideoDevicePath(mDeviceMonitor, path);
    source->setDevicePath(path);
    source->setProperty(size, format, rate);
    source->setDecoder(decoder);
    source->enableDeviceExclusivity(exclusivity);
    {
        QMutexLocker locker(&mSources.lock());
        mSources.add(SOURCE_TYPE_VIDEO_CAPTURE, source);
    }
    if (auto* combined = dynamic_cast<VideoAudioCaptureSource*>(source)) {
        // Its status is the probe's verdict.
        connect(combined, &VideoAudioCaptureSource::finishParsingMediaType, this,
                &KivGstBaseGraph::onFinishParsingMediaType);
        combined->startCodecParser();
    } else if (async) {
        Q_EMIT createSourceStatus(SOURCE_STATUS_SUCCESS, source->getId());
    }
    KIVLOG(LOG_LEVEL_INFO, "video capture device is created [source id: %d]", source->getId());
    return source->getId();
}

// The class by capture format: a combined transport stream, the built-in camera, any other.
VideoCaptureSource* KivGstBaseGraph::newVideoCaptureSource(const QString& path, VIDEO_FORMAT format,
                                                           bool transformation,
                                                           const QString& outputDevice, bool monitor)
{
    const int id = mNextSourceId++;
    if (GraphHelper::isVideoAudioCapture(format)) {
        auto* combined = new VideoAudioCaptureSource(id, true, true);
        combined->setAudioMonitor(outputDevice, monitor);
        return combined;
    }
    const bool passThrough = format == VIDEO_FORMAT_H264 || format == VIDEO_FORMAT_H265;
    if (GraphHelper::isFaceTime(mDeviceMonitor, path))
        return new ZuririVEV::Source2::AppVideoCaptureSource(id, passThrough, true, transformation);
    return new VideoCaptureSource(id, passThrough, true, transformation);
}

int KivGstBaseGraph::createAudioCaptureDeviceAsync(QString path, QString outputDevice, bool monitor,
                                                   int sampleRate, AUDIO_FORMAT format, int channels)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logAudioCaptureArguments(path, sampleRate, format, channels);
    return onCreateAudioCaptureDevice(true, path, outputDevice, monitor, sampleRate, format, channels);
}

int KivGstBaseGraph::createAudioCaptureDeviceSync(QString path, QString outputDevice, bool monitor,
                                                  int sampleRate, AUDIO_FORMAT format, int channels)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logAudioCaptureArguments(path, sampleRate, format, channels);
    return createSync([&] {
        return onCreateAudioCaptureDevice(false, path, outputDevice, monitor, sampleRate, format,
                                          channels);
    });
}

void KivGstBaseGraph::logAudioCaptureArguments(const QString& path, int sampleRate,
                                               AUDIO_FORMAT format, int channels)
{
    KIVLOG(LOG_LEVEL_INFO, "device path: %s, sample rate: %d, format: %d, channels: %d",
           qPrintable(path), sampleRate, format, channels);
}

int KivGstBaseGraph::onCreateAudioCaptureDevice(bool async, QString path, QString outputDevice,
                                                bool monitor, int sampleRate, AUDIO_FORMAT format,
                                                int channels)
{
    if (!checkAudioCaptureDeviceParam(path, sampleRate, format, channels)) {
        KIVLOG(LOG_LEVEL_ERROR, "Invaild device parameters");
        return refuseCreation(async);
    }
    auto* source = new AudioCaptureSource(mNextSourceId++, false, true);
    source->setVirtualDevicePath(path);
    GraphHelper::getAudioDevicePath(mDeviceMonitor, path);
    GraphHelper::getAudioDevicePath(mDeviceMonitor, outputDevice);
    source->setDevicePath(path);
    source->setProperty(sampleRate, format, channels, mAudioInput);
    source->setAudioMonitor(outputDevice, monitor);
    const int id = finishCreation(async, source, SOURCE_TYPE_AUDIO_CAPTURE);
    KIVLOG(LOG_LEVEL_INFO, "audio capture device is created [source id: %d]", id);
    return id;
}

int KivGstBaseGraph::createDesktopAudioCaptureDeviceAsync(QString path, int sampleRate,
                                                          AUDIO_FORMAT format, int channels)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logAudioCaptureArguments(path, sampleRate, format, channels);
    return onCreateDesktopAudioCaptureDevice(true, path, sampleRate, format, channels);
}

int KivGstBaseGraph::createDesktopAudioCaptureDeviceSync(QString path, int sampleRate,
                                                         AUDIO_FORMAT format, int channels)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logAudioCaptureArguments(path, sampleRate, format, channels);
    return createSync(
        [&] { return onCreateDesktopAudioCaptureDevice(false, path, sampleRate, format, channels); });
}

int KivGstBaseGraph::onCreateDesktopAudioCaptureDevice(bool async, QString path, int sampleRate,
                                                       AUDIO_FORMAT format, int channels)
{
    auto* source = new DesktopAudioCaptureSource(mNextSourceId++, false, true);
    source->setDevicePath(path);
    source->setProperty(sampleRate, format, channels, mAudioInput);
    const int id = finishCreation(async, source, SOURCE_TYPE_AUDIO_CAPTURE);
    KIVLOG(LOG_LEVEL_DEBUG, "desktop audio capture device is created [source id: %d]", id);
    return id;
}

int KivGstBaseGraph::createVideoTestSourceAsync(VIDEO_PATTERN pattern, const QSize& size,
                                                const KivGstFrameRate& rate)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Pattern: %d Size: %dx%d Framerate: %d/%d", pattern, size.width(),
           size.height(), rate.getFrameRateN(), rate.getFrameRateD());
    return onCreateVideoTestSource(true, pattern, size, rate);
}

int KivGstBaseGraph::createVideoTestSourceSync(VIDEO_PATTERN pattern, const QSize& size,
                                               const KivGstFrameRate& rate)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "Pattern: %d Size: %dx%d Framerate: %d/%d", pattern, size.width(),
           size.height(), rate.getFrameRateN(), rate.getFrameRateD());
    return createSync([&] { return onCreateVideoTestSource(false, pattern, size, rate); });
}

int KivGstBaseGraph::onCreateVideoTestSource(bool async, VIDEO_PATTERN pattern, const QSize& size,
                                             const KivGstFrameRate& rate)
{
    auto* source = new VideoTestSource(mNextSourceId++, mVideoOutput);
    source->setProperty(pattern, size, rate);
    const int id = finishCreation(async, source, SOURCE_TYPE_VIDEO_TEST);
    KIVLOG(LOG_LEVEL_DEBUG, "Video test source is created [source id: %d]", id);
    return id;
}

int KivGstBaseGraph::createQWidgetSourceAsync(QWidget* widget, int interval)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "interval: %d", interval);
    return onCreateQWidgetSource(true, widget, interval);
}

int KivGstBaseGraph::createQWidgetSourceSync(QWidget* widget, int interval)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "interval: %d", interval);
    return createSync([&] { return onCreateQWidgetSource(false, widget, interval); });
}

int KivGstBaseGraph::onCreateQWidgetSource(bool async, QWidget* widget, int interval)
{
    auto* source = new QWidgetSource(mNextSourceId++, widget, interval);
    const int id = finishCreation(async, source, SOURCE_TYPE_QWIDGET);
    KIVLOG(LOG_LEVEL_DEBUG, "QWidget source is created [source id: %d]", id);
    return id;
}

int KivGstBaseGraph::createWebrtcSourceAsync(KivGstWebrtcParam& param, QString outputDevice,
                                             bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "%s, output device: %s, monitor %d", qPrintable(param.toString()),
           qPrintable(outputDevice), monitor);
    return onCreateWebrtcSource(true, param, outputDevice, monitor);
}

int KivGstBaseGraph::createWebrtcSourceSync(KivGstWebrtcParam& param, QString outputDevice,
                                            bool monitor)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "%s, output device: %s, monitor %d", qPrintable(param.toString()),
           qPrintable(outputDevice), monitor);
    return createSync([&] { return onCreateWebrtcSource(false, param, outputDevice, monitor); });
}

// The peer is looked for only when the source is attached and builds its part of the pipeline.
int KivGstBaseGraph::onCreateWebrtcSource(bool async, KivGstWebrtcParam& param,
                                          const QString& outputDevice, bool monitor)
{
    auto* source = new KivGstWebrtcSource(mNextSourceId++, param);
    source->setAudioMonitor(outputDevice, monitor);
    const int id = finishCreation(async, source, SOURCE_TYPE_WEBRTC);
    KIVLOG(LOG_LEVEL_DEBUG, "webrtc video is created [source id: %d]", id);
    return id;
}

void KivGstBaseGraph::onFinishParsingMediaType(Source* source, SOURCE_STATUS status)
{
    Q_EMIT createSourceStatus(status, source->getId());
}
