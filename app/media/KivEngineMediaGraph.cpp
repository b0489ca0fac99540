/*
 * Presents an engine graph as a KivMediaGraph: calls go down to mGraph on the caller's thread, and
 * the graph's signals come back up through this object. Nearly every method hands over its
 * arguments and returns the engine's answer unchanged. The exceptions are the video output, where
 * one value is replaced, and the text styles, which need the canvas graph. Nothing is cached,
 * locked or checked for order here, so a call made before runGraph reaches the engine just the
 * same.
 */
#include "media/KivEngineMediaGraph.h"

#include "graph/KivGstBaseGraph.h"
#include "graph/variants/KivGstPipGraph.h"

#include <QDebug>

// Takes ownership of the graph, so the caller must not delete it. It must not be null: the
// connections below and the forwarding methods use it without a check.
KivEngineMediaGraph::KivEngineMediaGraph(KivGstBaseGraph* graph)
    : mGraph(graph)
{
    // Connected during construction, before a caller can start anything through this object, so
    // that no signal of a later call is missed. mGraph has to be set by then.
    forwardSignals();
}

// The engine graph goes first: its threads stop before the front that passes their signals on.
KivEngineMediaGraph::~KivEngineMediaGraph()
{
    // Done by hand although the member would be destroyed after this body anyway: here the object
    // is still whole while the graph shuts down and may emit its last signals.
    mGraph.reset();
}

// Signal to signal, direct: the controller's own queued connections carry them to the GUI thread.
void KivEngineMediaGraph::forwardSignals()
{
    KivGstBaseGraph* g = mGraph.get();
    // A direct connection emits the front's signal in the thread that emitted the engine's. The
    // default type would queue it whenever that thread is not this object's own, adding a second
    // trip through an event loop before the receiver's. A receiver that connects directly
    // therefore runs on the engine's thread. Only signals listed here get out, so a new one in the
    // engine needs its own line.
    connect(g, &KivGstBaseGraph::addSinkStatus, this, &KivMediaGraph::addSinkStatus, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::deleteSinkStatus, this, &KivMediaGraph::deleteSinkStatus, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::createSourceStatus, this, &KivMediaGraph::createSourceStatus, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::removeSourceStatus, this, &KivMediaGraph::removeSourceStatus, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::addSourceStatus, this, &KivMediaGraph::addSourceStatus, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::runGraphStatus, this, &KivMediaGraph::runGraphStatus, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::pauseFilmSourceStatus, this, &KivMediaGraph::pauseFilmSourceStatus,
            Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::stopFilmSourceStatus, this, &KivMediaGraph::stopFilmSourceStatus,
            Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::playFilmSourceStatus, this, &KivMediaGraph::playFilmSourceStatus,
            Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::takeSnapshotStatus, this, &KivMediaGraph::takeSnapshotStatus, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::mediaReady, this, &KivMediaGraph::mediaReady, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::filmEnd, this, &KivMediaGraph::filmEnd, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::sourceStopped, this, &KivMediaGraph::sourceStopped, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::sourceError, this, &KivMediaGraph::sourceError, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::sourceRecovery, this, &KivMediaGraph::sourceRecovery, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::windowNameChanged, this, &KivMediaGraph::windowNameChanged, Qt::DirectConnection);
    connect(g, &KivGstBaseGraph::compeleteAnimationEffect, this, &KivMediaGraph::compeleteAnimationEffect,
            Qt::DirectConnection);
}

GRAPH_TYPE KivEngineMediaGraph::getType() { return mGraph->getType(); }
// The renderer is passed on and not kept, so this object takes no part in its lifetime.
bool KivEngineMediaGraph::runGraph(KivGstRenderer* renderer) { return mGraph->runGraph(renderer); }
// Asked of the engine each time; no flag is held here that could fall out of step with it.
bool KivEngineMediaGraph::isGraphRunning() { return mGraph->isGraphRunning(); }
void KivEngineMediaGraph::startPreview() { mGraph->startPreview(); }
void KivEngineMediaGraph::stopPreview() { mGraph->stopPreview(); }
// GStreamer's Vulkan sink opens a window of its own on X11 and cannot draw into the page's, so the
// preview, and the canvas memory behind it, take the OpenGL output in its place.
void KivEngineMediaGraph::setVideoOutput(VIDEO_OUTPUT output)
{
    if (output == VIDEO_OUTPUT_VULKAN) {
        qInfo() << Q_FUNC_INFO << "the Vulkan output draws through OpenGL here";
        // Changes only the local copy of the argument. The caller gets no return value to tell it
        // of the switch; the log line is the only sign. Other outputs pass through as they are.
        output = VIDEO_OUTPUT_OPENGL;
    }
    mGraph->setVideoOutput(output);
}

void KivEngineMediaGraph::setVideoMixerOutputProperty(const ZuririVEV::Graph::KivGstVideoMixerParam& param)
{
    mGraph->setVideoMixerOutputProperty(param);
}

// The returned number is the engine's own, with no mapping to ids of this class, so it can be
// handed back to the other methods exactly as received.
int KivEngineMediaGraph::createVideoCaptureDeviceAsync(const QString& path, const QSize& size, VIDEO_FORMAT format,
                                                       const KivGstFrameRate& rate, VIDEO_DECODER decoder,
                                                       const QString& outputDevice, bool monitor)
{
    return mGraph->createVideoCaptureDeviceAsync(path, size, format, rate, decoder, outputDevice, monitor);
}

int KivEngineMediaGraph::createAudioCaptureDeviceAsync(const QString& path, const QString& outputDevice, bool monitor,
                                                       int sampleRate, AUDIO_FORMAT format, int channels)
{
    return mGraph->createAudioCaptureDeviceAsync(path, outputDevice, monitor, sampleRate, format, channels);
}

// The parameters go by non-const reference, so whatever the engine writes into them lands in the
// caller's own object; no copy is made in between.
int KivEngineMediaGraph::createTextSourceAsync(KivGstTextParam& param) { return mGraph->createTextSourceAsync(param); }
int KivEngineMediaGraph::createImageSourceAsync(const QString& path) { return mGraph->createImageSourceAsync(path); }

int KivEngineMediaGraph::createVideoTestSourceAsync(VIDEO_PATTERN pattern, const QSize& size,
                                                    const KivGstFrameRate& rate)
{
    return mGraph->createVideoTestSourceAsync(pattern, size, rate);
}

int KivEngineMediaGraph::createFilmSourceAsync(const QString& path, FILM_PLAY_MODE mode, bool autoPlay,
                                               const QString& outputDevice, bool monitor)
{
    return mGraph->createFilmSourceAsync(path, mode, autoPlay, outputDevice, monitor);
}

// The screen is a non-const reference to the caller's object, as is the window in the method
// below, so neither accepts a temporary.
int KivEngineMediaGraph::createScreenCaptureSourceAsync(KivGstScreen& screen, int interval, bool waitForScreen)
{
    return mGraph->createScreenCaptureSourceAsync(screen, interval, waitForScreen);
}

int KivEngineMediaGraph::createWindowCaptureSourceAsync(KivGstWindow& window, int interval)
{
    return mGraph->createWindowCaptureSourceAsync(window, interval);
}

// Only the pointer is handed on. The widget is neither owned nor watched here, so its lifetime
// stays a matter between the caller and the engine.
int KivEngineMediaGraph::createQWidgetSourceAsync(QWidget* widget, int interval)
{
    return mGraph->createQWidgetSourceAsync(widget, interval);
}

bool KivEngineMediaGraph::removeSourceFromGraphAsync(int id) { return mGraph->removeSourceFromGraphAsync(id); }
bool KivEngineMediaGraph::deleteSource(int id) { return mGraph->deleteSource(id); }

bool KivEngineMediaGraph::enableYuvFullToLimited(int sourceId, bool enable)
{
    return mGraph->enableYuvFullToLimited(sourceId, enable);
}

// The return value has to be tested before info is used: on false nothing here clears or fills it,
// and it may still hold what the caller put in.
bool KivEngineMediaGraph::getSourceInfo(int sourceId, KivGstSourceInfo& info)
{
    return mGraph->getSourceInfo(sourceId, info);
}

KivGstOverlayParam KivEngineMediaGraph::getOverlayInfo(int sourceId) { return mGraph->getOverlayInfo(sourceId); }

bool KivEngineMediaGraph::setOverlayInfo(int sourceId, const KivGstOverlayParam& param)
{
    return mGraph->setOverlayInfo(sourceId, param);
}

KivGstTextParam KivEngineMediaGraph::getTextParam(int sourceId)
{
    // Text styles are not part of KivGstBaseGraph, so the graph has to be narrowed first.
    // qobject_cast gives null for a graph of another class, where a static cast would give a
    // pointer that must not be used.
    auto* canvas = qobject_cast<ZuririVEV::Graph::KivGstPipGraph*>(mGraph.get());
    if (!canvas) {
        qWarning() << Q_FUNC_INFO << "text styles live only on the canvas graph";
        // A default style is returned on the wrong kind of graph. The value alone does not tell
        // the caller that nothing was read; only the warning does.
        return KivGstTextParam();
    }
    return canvas->getTextParam(sourceId);
}

bool KivEngineMediaGraph::setTextParam(int sourceId, const KivGstTextParam& param)
{
    auto* canvas = qobject_cast<ZuririVEV::Graph::KivGstPipGraph*>(mGraph.get());
    // Unlike getTextParam, this can report the wrong kind of graph, through false. The same false
    // may also come from the canvas graph itself, so the warning tells the two apart.
    if (!canvas) {
        qWarning() << Q_FUNC_INFO << "text styles live only on the canvas graph";
        return false;
    }
    return canvas->setTextParam(sourceId, param);
}

// The pointer to the base parameter type is passed on as it is, so a derived parameter object
// keeps its real type. Null is not filtered out here.
bool KivEngineMediaGraph::enableRemoveBackground(int sourceId, const ZuririVEV::KivGstBgRemovalBaseParam* param)
{
    return mGraph->enableRemoveBackground(sourceId, param);
}

bool KivEngineMediaGraph::disableRemoveBackground(int sourceId) { return mGraph->disableRemoveBackground(sourceId); }

bool KivEngineMediaGraph::setFilmPlayMode(int sourceId, FILM_PLAY_MODE mode)
{
    return mGraph->setFilmPlayMode(sourceId, mode);
}

bool KivEngineMediaGraph::playFilm(int sourceId) { return mGraph->playFilm(sourceId); }
bool KivEngineMediaGraph::pauseFilm(int sourceId) { return mGraph->pauseFilm(sourceId); }

bool KivEngineMediaGraph::stopFilm(int sourceId, bool stopAtFirstFrame)
{
    return mGraph->stopFilm(sourceId, stopAtFirstFrame);
}

// The answer comes in two parts: state is written by reference and the bool is the engine's
// verdict, so state counts only after true.
bool KivEngineMediaGraph::getFilmState(int sourceId, FILM_STATE& state) { return mGraph->getFilmState(sourceId, state); }

// The source id and index go through unchecked, as in the other audio methods, and the delay is
// taken in milliseconds without a limit being applied here.
bool KivEngineMediaGraph::setAudioDelay(int sourceId, int index, int delayMs)
{
    return mGraph->setAudioDelay(sourceId, index, delayMs);
}

bool KivEngineMediaGraph::getAudioDelay(int sourceId, int index, int& delayMs)
{
    return mGraph->getAudioDelay(sourceId, index, delayMs);
}

// No clamping takes place, so a caller that needs a certain range has to keep to it before the
// call.
bool KivEngineMediaGraph::setVolume(int sourceId, int index, double volume)
{
    return mGraph->setVolume(sourceId, index, volume);
}

bool KivEngineMediaGraph::getVolume(int sourceId, int index, double& volume)
{
    return mGraph->getVolume(sourceId, index, volume);
}

bool KivEngineMediaGraph::setMute(int sourceId, int index, bool mute) { return mGraph->setMute(sourceId, index, mute); }

bool KivEngineMediaGraph::setAudioLevelsUpdatingInterval(int sourceId, int index, int intervalMs)
{
    return mGraph->setAudioLevelsUpdatingInterval(sourceId, index, intervalMs);
}

bool KivEngineMediaGraph::enableCalculatingAudioLevels(int sourceId, int index, bool enable)
{
    return mGraph->enableCalculatingAudioLevels(sourceId, index, enable);
}

// The caller's list is passed down without being emptied first, so a list reused between calls
// arrives with its earlier entries.
bool KivEngineMediaGraph::getAudioLevels(int sourceId, int index, QList<double>& levels)
{
    return mGraph->getAudioLevels(sourceId, index, levels);
}

// Encoder ids are not recorded here. Callers keep the number, pass it to addRecord or addStream,
// and hand it to deleteEncoder themselves; deleting this object's sinks does not do that for them
// at this level.
int KivEngineMediaGraph::addEncoder(const KivGstEncodingProfile& profile) { return mGraph->addEncoder(profile); }
bool KivEngineMediaGraph::deleteEncoder(int encoderId) { return mGraph->deleteEncoder(encoderId); }

// Takes the encoder by id and the parameters by non-const reference, so the param object must be a
// named variable of the caller and may be changed by the call.
int KivEngineMediaGraph::addRecord(KivGstRecordParam& param, int encoderId)
{
    return mGraph->addRecord(param, encoderId);
}

int KivEngineMediaGraph::addStream(KivGstStreamParam& param, int encoderId)
{
    return mGraph->addStream(param, encoderId);
}

bool KivEngineMediaGraph::deleteSink(int sinkId) { return mGraph->deleteSink(sinkId); }
int KivEngineMediaGraph::getStreamingStatus(int sinkId) { return mGraph->getStreamingStatus(sinkId); }

double KivEngineMediaGraph::getStreamingUploadBitrate(int sinkId)
{
    return mGraph->getStreamingUploadBitrate(sinkId);
}

// Read from the engine at each call, with no averaging or memory here, so two calls in a row may
// differ.
double KivEngineMediaGraph::getDisplayFps() { return mGraph->getDisplayFps(); }
double KivEngineMediaGraph::getSourceFps(int sourceId) { return mGraph->getSourceFps(sourceId); }

bool KivEngineMediaGraph::takeSnapshot(int sourceId, IMAGE_FORMAT format, const QString& path)
{
    return mGraph->takeSnapshot(sourceId, format, path);
}

void KivEngineMediaGraph::enableAnimationEffect(bool on) { mGraph->enableAnimationEffect(on); }
int KivEngineMediaGraph::addAnimationEffect(const QString& path) { return mGraph->addAnimationEffect(path); }
bool KivEngineMediaGraph::removeAnimationEffect(int effectId) { return mGraph->removeAnimationEffect(effectId); }

void KivEngineMediaGraph::drawImage(const QString& path, const QRect& rect, double alpha)
{
    mGraph->drawImage(path, rect, alpha);
}

void KivEngineMediaGraph::updateImageOverlayParam(const QRect& rect, double alpha)
{
    mGraph->updateImageOverlayParam(rect, alpha);
}

void KivEngineMediaGraph::stopDrawImage() { mGraph->stopDrawImage(); }

bool KivEngineMediaGraph::enableFaceEffect(int sourceId, bool enable) { return mGraph->enableFaceEffect(sourceId, enable); }

void KivEngineMediaGraph::setResourceFolder(int sourceId, const QString& folder)
{
    mGraph->setResourceFolder(sourceId, folder);
}

int KivEngineMediaGraph::createFaceEffect(int sourceId, const QString& file)
{
    return mGraph->createFaceEffect(sourceId, file);
}

bool KivEngineMediaGraph::addFaceEffect(int sourceId, int effectId) { return mGraph->addFaceEffect(sourceId, effectId); }

bool KivEngineMediaGraph::removeFaceEffect(int sourceId, int effectId)
{
    return mGraph->removeFaceEffect(sourceId, effectId);
}

bool KivEngineMediaGraph::deleteFaceEffect(int sourceId, int effectId)
{
    return mGraph->deleteFaceEffect(sourceId, effectId);
}

// The parameter is a plain non-const pointer, passed on without a null test and without taking
// ownership, even when enable is false.
bool KivEngineMediaGraph::enableBeautyFace(int sourceId, bool enable, KivGstBeautyFaceParam* param)
{
    return mGraph->enableBeautyFace(sourceId, enable, param);
}

bool KivEngineMediaGraph::setFaceDetectionPerformance(int sourceId, int performance)
{
    return mGraph->setFaceDetectionPerformance(sourceId, performance);
}

// All four results come back through the references, and they mean something only when the call
// returns true, so callers should start from values they can live with.
bool KivEngineMediaGraph::getFaceDetectionPerformanceSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    return mGraph->getFaceDetectionPerformanceSetting(minimum, maximum, defaultValue, step);
}

bool KivEngineMediaGraph::addSourceToGraphAsync(int sourceId) { return mGraph->addSourceToGraphAsync(sourceId); }

void KivEngineMediaGraph::setAudioMixerOutputProperty(int sampleRate, int channels)
{
    mGraph->setAudioMixerOutputProperty(sampleRate, channels);
}

bool KivEngineMediaGraph::addAudioMonitor(int sourceId, int index) { return mGraph->addAudioMonitor(sourceId, index); }

bool KivEngineMediaGraph::removeAudioMonitor(int sourceId, int index)
{
    return mGraph->removeAudioMonitor(sourceId, index);
}
