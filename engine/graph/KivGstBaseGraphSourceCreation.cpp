/*
 * Forms the graph's public face for creating sources and for controlling films, tracks and media
 * information, while the work is done by mSourceCreation and its media part. A creation call
 * passes the gate and its argument checks, then goes on to the part, and a refusal returns -1. In
 * the other direction, the part reads the graph's state through the callbacks from creationHost
 * and reports through the signals joined in connectSourceCreation.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/param/KivGstAudioOutputParam.h"
#include "core/param/KivGstMediaInfo.h"
#include "graph/parts/KivGstGraphFrontChecks.h"

using namespace KivGstFrontChecks;

// Creation is the creation part's: the graph lends it its settings, checks and variant hooks, and
// passes its reports on as its own.
KivGstGraphSourceCreation::Host KivGstBaseGraph::creationHost()
{
    using MediaSource = ZuririVEV::Source2::MediaSource;
    // The callbacks are matched by position, so their order must follow the fields of Host.
    // Neighbours such as the mixer's rate and channels look alike to the compiler, and swapping
    // them could go unnoticed. All of them capture this, so they must not be called once the graph
    // is gone.
    KivGstGraphMediaSources::Host media{
        [this](bool& autoPlay) { checkFilmSourceParam(autoPlay); },
        [this](Source* film) { setFilmMediaFoundCallback(film); },
        [this](Source* stream) { setNetworkSourceMediaFoundCallback(stream); },
        [this] { return bool(mRunning); },
        [this] { return mAudioMixer.rate(); },
        [this] { return mAudioMixer.channels(); },
        [this](KIV_MEDIA_TYPE type, GstElement* element, MediaSource* source, int index) {
            // Reaches the hook that the track-mixing variants implement; the base version logs
            // that it is not supported and returns false. The removal hook next to it picks the
            // overload taking a MediaSource pointer, not the public one taking a source id.
            return onAddTrack(type, element, source, index);
        },
        [this](KIV_MEDIA_TYPE type, MediaSource* source, int index) { return removeTrack(type, source, index); },
        [this] { startNextPendingMediaSource(); },
        [this](int id) { return getSourceFromGraph(id) != nullptr; },
        [this](Source* film) { attachSource(film); },
        [this] { return mSources.isMediaStartDeferred(); },
        [this] { return startDeferredPipeline(); }};
    return {[this] {
                // The settings are gathered afresh on every call, so a change made through
                // setVideoOutput or setVideoMixerOutputProperty is seen the next time the part
                // asks, without being pushed to it.
                return KivGstGraphSourceCreation::Settings{mType, mDeviceMonitor, mVideoOutput,
                                                           mVideoMixerParam.frameRate, mGraphSize};
            },
            [this] { return isBeautyFaceEnabled(); },
            [this](const QString& path, const QSize& size, VIDEO_FORMAT format, const KivGstFrameRate& rate) {
                // Device parameters are checked by the graph's own method, so the part needs no
                // device rules of its own.
                return checkVideoCaptureDeviceParam(path, size, format, rate);
            },
            [this](const QString& path, int rate, AUDIO_FORMAT format, int channels) {
                return checkAudioCaptureDeviceParam(path, rate, format, channels);
            },
            std::move(media)};
}

// Passes the part's reports on. Some go straight to a graph signal, so listeners need to know only
// the graph; others go to a handler of the graph first.
void KivGstBaseGraph::connectSourceCreation()
{
    using Part = KivGstGraphSourceCreation;
    // Direct connections run the receiver in the emitting thread before the emit returns, so
    // reports keep their order relative to the part's work. Handlers must therefore be ready to
    // run on whichever thread the part emits from.
    const auto direct = Qt::DirectConnection;
    connect(&mSourceCreation, &Part::createSourceStatus, this, &KivGstBaseGraph::createSourceStatus, direct);
    connect(&mSourceCreation, &Part::takeSnapshotStatus, this, &KivGstBaseGraph::takeSnapshotStatus, direct);
    connect(&mSourceCreation, &Part::faceLandmarks, this, &KivGstBaseGraph::onFaceLandmarkDetectionGet, direct);
    connect(&mSourceCreation, &Part::sourceStopped, this, &KivGstBaseGraph::sourceStopped, direct);
    connect(&mSourceCreation, &Part::sourceError, this, &KivGstBaseGraph::sourceError, direct);
    connect(&mSourceCreation, &Part::sourceRecovery, this, &KivGstBaseGraph::sourceRecovery, direct);
    connect(&mSourceCreation, &Part::windowNameChanged, this, &KivGstBaseGraph::windowNameChanged, direct);
    // This report takes a detour through onStopFilmSource because the graph's own signal has its
    // arguments in the other order.
    connect(&mSourceCreation, &Part::filmStopped, this, &KivGstBaseGraph::onStopFilmSource, direct);
    connect(&mSourceCreation, &Part::playFilmSourceStatus, this, &KivGstBaseGraph::playFilmSourceStatus, direct);
    connect(&mSourceCreation, &Part::pauseFilmSourceStatus, this, &KivGstBaseGraph::pauseFilmSourceStatus, direct);
    connect(&mSourceCreation, &Part::mediaReady, this, &KivGstBaseGraph::mediaReady, direct);
    connect(&mSourceCreation, &Part::addSourceStatus, this, &KivGstBaseGraph::addSourceStatus, direct);
    connect(&mSourceCreation, &Part::networkSourceReady, this, &KivGstBaseGraph::onNetworkSourceReady, direct);
    connect(&mSourceCreation, &Part::serverSourceReady, this, &KivGstBaseGraph::onMediaSourceReady, direct);
    connect(&mSourceCreation, &Part::serverClientStatus, this, &KivGstBaseGraph::onClientStatus, direct);
}

// The && chain is the whole condition of the ?: and stops at the first refusal: with the gate
// closed, the size and rate are not even looked at. The creation methods below follow the same
// pattern, with __func__ naming the public method to each check.
int KivGstBaseGraph::createVideoCaptureDeviceAsync(QString path, QSize size, VIDEO_FORMAT format, KivGstFrameRate rate, VIDEO_DECODER decoder, QString outputDevice, bool monitor) { return mGate.open(__func__) && pictureSize(__func__, size) && frameRate(__func__, rate) ? mSourceCreation.createVideoCaptureDeviceAsync(path, size, format, rate, decoder, outputDevice, monitor) : -1; }
// This overload adds transformation and exclusivity; the shorter one leaves both to the matching
// overload of the creation part.
int KivGstBaseGraph::createVideoCaptureDeviceAsync(QString path, QSize size, VIDEO_FORMAT format, KivGstFrameRate rate, bool transformation, bool exclusivity, VIDEO_DECODER decoder, QString outputDevice, bool monitor) { return mGate.open(__func__) && pictureSize(__func__, size) && frameRate(__func__, rate) ? mSourceCreation.createVideoCaptureDeviceAsync(path, size, format, rate, transformation, exclusivity, decoder, outputDevice, monitor) : -1; }
int KivGstBaseGraph::createVideoCaptureDeviceSync(QString path, QSize size, VIDEO_FORMAT format, KivGstFrameRate rate, bool transformation, bool exclusivity, VIDEO_DECODER decoder, QString outputDevice, bool monitor) { return mGate.open(__func__) && pictureSize(__func__, size) && frameRate(__func__, rate) ? mSourceCreation.createVideoCaptureDeviceSync(path, size, format, rate, transformation, exclusivity, decoder, outputDevice, monitor) : -1; }
// Only the rate and channel count are checked at this point; the path goes on as given.
int KivGstBaseGraph::createAudioCaptureDeviceAsync(QString path, QString outputDevice, bool monitor, int sampleRate, AUDIO_FORMAT format, int channels) { return mGate.open(__func__) && captureFormat(__func__, sampleRate, channels) ? mSourceCreation.createAudioCaptureDeviceAsync(path, outputDevice, monitor, sampleRate, format, channels) : -1; }
int KivGstBaseGraph::createAudioCaptureDeviceSync(QString path, QString outputDevice, bool monitor, int sampleRate, AUDIO_FORMAT format, int channels) { return mGate.open(__func__) && captureFormat(__func__, sampleRate, channels) ? mSourceCreation.createAudioCaptureDeviceSync(path, outputDevice, monitor, sampleRate, format, channels) : -1; }
// Unlike the plain audio capture calls, this one also puts the path through a check, so a refused
// path gives -1 before the part sees it.
int KivGstBaseGraph::createDesktopAudioCaptureDeviceAsync(QString path, int sampleRate, AUDIO_FORMAT format, int channels) { return mGate.open(__func__) && named(__func__, path, "device path") && captureFormat(__func__, sampleRate, channels) ? mSourceCreation.createDesktopAudioCaptureDeviceAsync(path, sampleRate, format, channels) : -1; }
int KivGstBaseGraph::createDesktopAudioCaptureDeviceSync(QString path, int sampleRate, AUDIO_FORMAT format, int channels) { return mGate.open(__func__) && named(__func__, path, "device path") && captureFormat(__func__, sampleRate, channels) ? mSourceCreation.createDesktopAudioCaptureDeviceSync(path, sampleRate, format, channels) : -1; }
// The pattern is compared as a raw number, because an enum variable can hold a value that matches
// none of its names.
int KivGstBaseGraph::createVideoTestSourceAsync(VIDEO_PATTERN pattern, const QSize& size, const KivGstFrameRate& rate) { return mGate.open(__func__) && within(__func__, KivGstFrontLimits::kVideoPattern, raw(pattern)) && pictureSize(__func__, size) && frameRate(__func__, rate) ? mSourceCreation.createVideoTestSourceAsync(pattern, size, rate) : -1; }
int KivGstBaseGraph::createVideoTestSourceSync(VIDEO_PATTERN pattern, const QSize& size, const KivGstFrameRate& rate) { return mGate.open(__func__) && within(__func__, KivGstFrontLimits::kVideoPattern, raw(pattern)) && pictureSize(__func__, size) && frameRate(__func__, rate) ? mSourceCreation.createVideoTestSourceSync(pattern, size, rate) : -1; }
// The gate is the only condition here. param is a non-const reference, so the caller's own object
// is what the part receives.
int KivGstBaseGraph::createWebrtcSourceAsync(KivGstWebrtcParam& param, QString outputDevice, bool monitor) { return mGate.open(__func__) ? mSourceCreation.createWebrtcSourceAsync(param, outputDevice, monitor) : -1; }
int KivGstBaseGraph::createWebrtcSourceSync(KivGstWebrtcParam& param, QString outputDevice, bool monitor) { return mGate.open(__func__) ? mSourceCreation.createWebrtcSourceSync(param, outputDevice, monitor) : -1; }
// The widget has to pass its check before the pointer reaches the creation part.
int KivGstBaseGraph::createQWidgetSourceAsync(QWidget* widget, int interval) { return mGate.open(__func__) && given(__func__, widget, "widget") ? mSourceCreation.createQWidgetSourceAsync(widget, interval) : -1; }
int KivGstBaseGraph::createQWidgetSourceSync(QWidget* widget, int interval) { return mGate.open(__func__) && given(__func__, widget, "widget") ? mSourceCreation.createQWidgetSourceSync(widget, interval) : -1; }
// The screen, interval and wait flag go through as given; the gate alone can refuse the call here.
int KivGstBaseGraph::createScreenCaptureSourceAsync(KivGstScreen& screen, int interval, bool waitForScreen) { return mGate.open(__func__) ? mSourceCreation.createScreenCaptureSourceAsync(screen, interval, waitForScreen) : -1; }
int KivGstBaseGraph::createScreenCaptureSourceSync(KivGstScreen& screen, int interval, bool waitForScreen) { return mGate.open(__func__) ? mSourceCreation.createScreenCaptureSourceSync(screen, interval, waitForScreen) : -1; }
int KivGstBaseGraph::createWindowCaptureSourceAsync(KivGstWindow& window, int interval) { return mGate.open(__func__) ? mSourceCreation.createWindowCaptureSourceAsync(window, interval) : -1; }
int KivGstBaseGraph::createWindowCaptureSourceSync(KivGstWindow& window, int interval) { return mGate.open(__func__) ? mSourceCreation.createWindowCaptureSourceSync(window, interval) : -1; }
// Listing uses no graph state and does not ask the gate, so it can be called at times when
// creation would be refused.
bool KivGstBaseGraph::getScreens(QList<KivGstScreen>& screens) { return KivGstGraphSourceCreation::getScreens(screens); }
bool KivGstBaseGraph::getWindows(QList<KivGstWindow>& windows) { return KivGstGraphSourceCreation::getWindows(windows); }
int KivGstBaseGraph::createTextSourceAsync(KivGstTextParam& param) { return mGate.open(__func__) && text(__func__, param) ? mSourceCreation.createTextSourceAsync(param) : -1; }
int KivGstBaseGraph::createTextSourceSync(KivGstTextParam& param) { return mGate.open(__func__) && text(__func__, param) ? mSourceCreation.createTextSourceSync(param) : -1; }
// Only the text half is checked here; marqueeParam reaches the part as the caller gave it.
int KivGstBaseGraph::createMarqueeSourceAsync(KivGstTextParam& textParam, KivGstMarqueeParam& marqueeParam) { return mGate.open(__func__) && text(__func__, textParam) ? mSourceCreation.createMarqueeSourceAsync(textParam, marqueeParam) : -1; }
int KivGstBaseGraph::createMarqueeSourceSync(KivGstTextParam& textParam, KivGstMarqueeParam& marqueeParam) { return mGate.open(__func__) && text(__func__, textParam) ? mSourceCreation.createMarqueeSourceSync(textParam, marqueeParam) : -1; }
int KivGstBaseGraph::createImageSourceAsync(QString path) { return mGate.open(__func__) ? mSourceCreation.createImageSourceAsync(path) : -1; }
int KivGstBaseGraph::createImageSourceSync(QString path) { return mGate.open(__func__) ? mSourceCreation.createImageSourceSync(path) : -1; }
// Callback entry that gets the graph back as a void pointer. That pointer must have been made from
// a KivGstBaseGraph pointer, since the cast back cannot verify it. The part's address is then
// passed on as the user data for its own callback.
void KivGstBaseGraph::finishParsingMediaType(SOURCE_STATUS status, Source* source, void* graph) { KivGstGraphSourceCreation::onProbed(status, source, &static_cast<KivGstBaseGraph*>(graph)->mSourceCreation); }
void KivGstBaseGraph::onFinishParsingMediaType(Source* source, SOURCE_STATUS status) { mSourceCreation.onFinishParsingMediaType(source, status); }
// Film, network and server sources go to the media part behind media() rather than to the creation
// part itself.
int KivGstBaseGraph::createFilmSourceAsync(QString path, FILM_PLAY_MODE mode, bool autoPlay, QString outputDevice, bool monitor) { return mGate.open(__func__) && within(__func__, KivGstFrontLimits::kFilmPlayMode, raw(mode)) ? mSourceCreation.media().createFilmSourceAsync(path, mode, autoPlay, outputDevice, monitor) : -1; }
int KivGstBaseGraph::createFilmSourceSync(QString path, FILM_PLAY_MODE mode, bool autoPlay, QString outputDevice, bool monitor) { return mGate.open(__func__) && within(__func__, KivGstFrontLimits::kFilmPlayMode, raw(mode)) ? mSourceCreation.media().createFilmSourceSync(path, mode, autoPlay, outputDevice, monitor) : -1; }
// The address is checked before the source is made, so a refused one returns -1 at once, for the
// sync and async forms alike.
int KivGstBaseGraph::createNetworkSourceAsync(const QUrl& mrl, QString outputDevice, bool monitor) { return mGate.open(__func__) && url(__func__, mrl) ? mSourceCreation.media().createNetworkSourceAsync(mrl, outputDevice, monitor) : -1; }
int KivGstBaseGraph::createNetworkSourceSync(const QUrl& mrl, QString outputDevice, bool monitor) { return mGate.open(__func__) && url(__func__, mrl) ? mSourceCreation.media().createNetworkSourceSync(mrl, outputDevice, monitor) : -1; }
// Has the same void pointer contract as finishParsingMediaType, but hands the result to the media
// part.
void KivGstBaseGraph::onAddUriSourceCb(ADD_SOURCE_STATUS status, Source* source, void* graph) { static_cast<KivGstBaseGraph*>(graph)->mSourceCreation.media().onUriSourceAdded(status, source); }
// A mode outside the limits returns false before the source is looked up. Film controls do not ask
// the gate, which guards only the creation calls here.
bool KivGstBaseGraph::setFilmPlayMode(int sourceId, FILM_PLAY_MODE mode) { return within(__func__, KivGstFrontLimits::kFilmPlayMode, raw(mode)) && mSourceCreation.media().setFilmPlayMode(sourceId, mode); }
bool KivGstBaseGraph::playFilm(int sourceId) { return mSourceCreation.media().playFilm(sourceId); }
bool KivGstBaseGraph::pauseFilm(int sourceId) { return mSourceCreation.media().pauseFilm(sourceId); }
// The return value is the part's direct answer to the request; a stop is reported separately,
// through filmStopped and then stopFilmSourceStatus.
bool KivGstBaseGraph::stopFilm(int sourceId, bool stopAtFirstFrame) { return mSourceCreation.media().stopFilm(sourceId, stopAtFirstFrame); }
// The value comes back through ms and the bool says whether the call succeeded, so test the bool
// before using ms.
bool KivGstBaseGraph::getFilmDuration(int sourceId, qint64& ms) { return mSourceCreation.media().getFilmDuration(sourceId, ms); }
bool KivGstBaseGraph::getFilmPosition(int sourceId, qint64& ms) { return mSourceCreation.media().getFilmPosition(sourceId, ms); }
bool KivGstBaseGraph::setFilmPosition(int sourceId, qint64 ms) { return mSourceCreation.media().setFilmPosition(sourceId, ms); }
bool KivGstBaseGraph::getFilmState(int sourceId, FILM_STATE& state) { return mSourceCreation.media().getFilmState(sourceId, state); }
void KivGstBaseGraph::onFilmStart(int id, ADD_FILM_SOURCE_STATUS status) { mSourceCreation.media().onFilmReady(id, status); }
// Swaps the arguments: the part reports id and status, while the graph's signal carries status
// first.
void KivGstBaseGraph::onStopFilmSource(int id, STOP_FILM_SOURCE_STATUS status) { Q_EMIT stopFilmSourceStatus(status, id); }
// The port is the only argument checked here; the type, audio parameters and latency are passed on
// as given.
int KivGstBaseGraph::createServerSourceAsync(SERVER_SOURCE_TYPE type, int port, const ZuririVEV::KivGstAudioOutputParam& param, int latency, bool autoPlay) { return mGate.open(__func__) && within(__func__, KivGstFrontLimits::kPort, port) ? mSourceCreation.media().createServerSourceAsync(type, port, param, latency, autoPlay) : -1; }
int KivGstBaseGraph::createServerSourceSync(SERVER_SOURCE_TYPE type, int port, const ZuririVEV::KivGstAudioOutputParam& param, int latency, bool autoPlay) { return mGate.open(__func__) && within(__func__, KivGstFrontLimits::kPort, port) ? mSourceCreation.media().createServerSourceSync(type, port, param, latency, autoPlay) : -1; }
// Takes a source id and leaves it to the media part to resolve it. The part was given the
// onAddTrack hook in creationHost, and in a graph without track mixing that hook answers false.
bool KivGstBaseGraph::addTrack(KIV_MEDIA_TYPE type, int sourceId, int index) { return mSourceCreation.media().addTrack(type, sourceId, index); }
// Shares its name with the hook that takes a MediaSource pointer; the second argument's type
// decides which one is called, so keep an id an int.
bool KivGstBaseGraph::removeTrack(KIV_MEDIA_TYPE type, int sourceId, int index) { return mSourceCreation.media().removeTrack(type, sourceId, index); }
// The bool tells whether the query worked, and added carries the answer itself. A false return is
// therefore not the same as a track that has not been added.
bool KivGstBaseGraph::getTrackStatus(KIV_MEDIA_TYPE type, int sourceId, int index, bool& added) { return mSourceCreation.media().getTrackStatus(type, sourceId, index, added); }
bool KivGstBaseGraph::getSourceMediaInfo(int sourceId, KivGstMediaInfo& info) { return mSourceCreation.media().getSourceMediaInfo(sourceId, info); }
// Goes directly to the graph's onAddTrack without passing through the media part, so a variant's
// own version handles the track. graph must again stem from a KivGstBaseGraph pointer.
bool KivGstBaseGraph::addTrackCb(KIV_MEDIA_TYPE type, GstElement* element, ZuririVEV::Source2::MediaSource* source, int index, void* graph) { return static_cast<KivGstBaseGraph*>(graph)->onAddTrack(type, element, source, index); }
