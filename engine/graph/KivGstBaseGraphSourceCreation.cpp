#include "graph/KivGstBaseGraph.h"

#include "core/param/KivGstAudioOutputParam.h"
#include "core/param/KivGstMediaInfo.h"

// Creation is the creation part's: the graph lends it its settings, checks and variant hooks, and
// passes its reports on as its own.
KivGstGraphSourceCreation::Host KivGstBaseGraph::creationHost()
{
    using MediaSource = ZuririVEV::Source2::MediaSource;
    KivGstGraphMediaSources::Host media{
        [this](bool& autoPlay) { checkFilmSourceParam(autoPlay); },
        [this](Source* film) { setFilmMediaFoundCallback(film); },
        [this](Source* stream) { setNetworkSourceMediaFoundCallback(stream); },
        [this] { return bool(mRunning); },
        [this] { return mAudioMixer.rate(); },
        [this] { return mAudioMixer.channels(); },
        [this](KIV_MEDIA_TYPE type, GstElement* element, MediaSource* source, int index) {
            return onAddTrack(type, element, source, index);
        },
        [this](KIV_MEDIA_TYPE type, MediaSource* source, int index) { return removeTrack(type, source, index); },
        [this] { startNextPendingMediaSource(); },
        [this](int id) { return getSourceFromGraph(id) != nullptr; },
        [this](Source* film) { attachSource(film); },
        [this] { return mSources.isMediaStartDeferred(); },
        [this] { return startDeferredPipeline(); }};
    return {[this] {
                return KivGstGraphSourceCreation::Settings{mType, mDeviceMonitor, mVideoOutput,
                                                           mVideoMixerParam.frameRate, mGraphSize};
            },
            [this] { return isBeautyFaceEnabled(); },
            [this](const QString& path, const QSize& size, VIDEO_FORMAT format, const KivGstFrameRate& rate) {
                return checkVideoCaptureDeviceParam(path, size, format, rate);
            },
            [this](const QString& path, int rate, AUDIO_FORMAT format, int channels) {
                return checkAudioCaptureDeviceParam(path, rate, format, channels);
            },
            std::move(media)};
}

void KivGstBaseGraph::connectSourceCreation()
{
    using Part = KivGstGraphSourceCreation;
    const auto direct = Qt::DirectConnection;
    connect(&mSourceCreation, &Part::createSourceStatus, this, &KivGstBaseGraph::createSourceStatus, direct);
    connect(&mSourceCreation, &Part::takeSnapshotStatus, this, &KivGstBaseGraph::takeSnapshotStatus, direct);
    connect(&mSourceCreation, &Part::faceLandmarks, this, &KivGstBaseGraph::onFaceLandmarkDetectionGet, direct);
    connect(&mSourceCreation, &Part::sourceStopped, this, &KivGstBaseGraph::sourceStopped, direct);
    connect(&mSourceCreation, &Part::sourceError, this, &KivGstBaseGraph::sourceError, direct);
    connect(&mSourceCreation, &Part::sourceRecovery, this, &KivGstBaseGraph::sourceRecovery, direct);
    connect(&mSourceCreation, &Part::windowNameChanged, this, &KivGstBaseGraph::windowNameChanged, direct);
    connect(&mSourceCreation, &Part::filmStopped, this, &KivGstBaseGraph::onStopFilmSource, direct);
    connect(&mSourceCreation, &Part::playFilmSourceStatus, this, &KivGstBaseGraph::playFilmSourceStatus, direct);
    connect(&mSourceCreation, &Part::pauseFilmSourceStatus, this, &KivGstBaseGraph::pauseFilmSourceStatus, direct);
    connect(&mSourceCreation, &Part::mediaReady, this, &KivGstBaseGraph::mediaReady, direct);
    connect(&mSourceCreation, &Part::addSourceStatus, this, &KivGstBaseGraph::addSourceStatus, direct);
    connect(&mSourceCreation, &Part::networkSourceReady, this, &KivGstBaseGraph::onNetworkSourceReady, direct);
    connect(&mSourceCreation, &Part::serverSourceReady, this, &KivGstBaseGraph::onMediaSourceReady, direct);
    connect(&mSourceCreation, &Part::serverClientStatus, this, &KivGstBaseGraph::onClientStatus, direct);
}

int KivGstBaseGraph::createVideoCaptureDeviceAsync(QString path, QSize size, VIDEO_FORMAT format, KivGstFrameRate rate, VIDEO_DECODER decoder, QString outputDevice, bool monitor) { return mSourceCreation.createVideoCaptureDeviceAsync(path, size, format, rate, decoder, outputDevice, monitor); }
int KivGstBaseGraph::createVideoCaptureDeviceAsync(QString path, QSize size, VIDEO_FORMAT format, KivGstFrameRate rate, bool transformation, bool exclusivity, VIDEO_DECODER decoder, QString outputDevice, bool monitor) { return mSourceCreation.createVideoCaptureDeviceAsync(path, size, format, rate, transformation, exclusivity, decoder, outputDevice, monitor); }
int KivGstBaseGraph::createVideoCaptureDeviceSync(QString path, QSize size, VIDEO_FORMAT format, KivGstFrameRate rate, bool transformation, bool exclusivity, VIDEO_DECODER decoder, QString outputDevice, bool monitor) { return mSourceCreation.createVideoCaptureDeviceSync(path, size, format, rate, transformation, exclusivity, decoder, outputDevice, monitor); }
int KivGstBaseGraph::createAudioCaptureDeviceAsync(QString path, QString outputDevice, bool monitor, int sampleRate, AUDIO_FORMAT format, int channels) { return mSourceCreation.createAudioCaptureDeviceAsync(path, outputDevice, monitor, sampleRate, format, channels); }
int KivGstBaseGraph::createAudioCaptureDeviceSync(QString path, QString outputDevice, bool monitor, int sampleRate, AUDIO_FORMAT format, int channels) { return mSourceCreation.createAudioCaptureDeviceSync(path, outputDevice, monitor, sampleRate, format, channels); }
int KivGstBaseGraph::createDesktopAudioCaptureDeviceAsync(QString path, int sampleRate, AUDIO_FORMAT format, int channels) { return mSourceCreation.createDesktopAudioCaptureDeviceAsync(path, sampleRate, format, channels); }
int KivGstBaseGraph::createDesktopAudioCaptureDeviceSync(QString path, int sampleRate, AUDIO_FORMAT format, int channels) { return mSourceCreation.createDesktopAudioCaptureDeviceSync(path, sampleRate, format, channels); }
int KivGstBaseGraph::createVideoTestSourceAsync(VIDEO_PATTERN pattern, const QSize& size, const KivGstFrameRate& rate) { return mSourceCreation.createVideoTestSourceAsync(pattern, size, rate); }
int KivGstBaseGraph::createVideoTestSourceSync(VIDEO_PATTERN pattern, const QSize& size, const KivGstFrameRate& rate) { return mSourceCreation.createVideoTestSourceSync(pattern, size, rate); }
int KivGstBaseGraph::createWebrtcSourceAsync(KivGstWebrtcParam& param, QString outputDevice, bool monitor) { return mSourceCreation.createWebrtcSourceAsync(param, outputDevice, monitor); }
int KivGstBaseGraph::createWebrtcSourceSync(KivGstWebrtcParam& param, QString outputDevice, bool monitor) { return mSourceCreation.createWebrtcSourceSync(param, outputDevice, monitor); }
int KivGstBaseGraph::createQWidgetSourceAsync(QWidget* widget, int interval) { return mSourceCreation.createQWidgetSourceAsync(widget, interval); }
int KivGstBaseGraph::createQWidgetSourceSync(QWidget* widget, int interval) { return mSourceCreation.createQWidgetSourceSync(widget, interval); }
int KivGstBaseGraph::createScreenCaptureSourceAsync(KivGstScreen& screen, int interval, bool waitForScreen) { return mSourceCreation.createScreenCaptureSourceAsync(screen, interval, waitForScreen); }
int KivGstBaseGraph::createScreenCaptureSourceSync(KivGstScreen& screen, int interval, bool waitForScreen) { return mSourceCreation.createScreenCaptureSourceSync(screen, interval, waitForScreen); }
int KivGstBaseGraph::createWindowCaptureSourceAsync(KivGstWindow& window, int interval) { return mSourceCreation.createWindowCaptureSourceAsync(window, interval); }
int KivGstBaseGraph::createWindowCaptureSourceSync(KivGstWindow& window, int interval) { return mSourceCreation.createWindowCaptureSourceSync(window, interval); }
bool KivGstBaseGraph::getScreens(QList<KivGstScreen>& screens) { return KivGstGraphSourceCreation::getScreens(screens); }
bool KivGstBaseGraph::getWindows(QList<KivGstWindow>& windows) { return KivGstGraphSourceCreation::getWindows(windows); }
int KivGstBaseGraph::createTextSourceAsync(KivGstTextParam& param) { return mSourceCreation.createTextSourceAsync(param); }
int KivGstBaseGraph::createTextSourceSync(KivGstTextParam& param) { return mSourceCreation.createTextSourceSync(param); }
int KivGstBaseGraph::createMarqueeSourceAsync(KivGstTextParam& textParam, KivGstMarqueeParam& marqueeParam) { return mSourceCreation.createMarqueeSourceAsync(textParam, marqueeParam); }
int KivGstBaseGraph::createMarqueeSourceSync(KivGstTextParam& textParam, KivGstMarqueeParam& marqueeParam) { return mSourceCreation.createMarqueeSourceSync(textParam, marqueeParam); }
int KivGstBaseGraph::createImageSourceAsync(QString path) { return mSourceCreation.createImageSourceAsync(path); }
int KivGstBaseGraph::createImageSourceSync(QString path) { return mSourceCreation.createImageSourceSync(path); }
void KivGstBaseGraph::finishParsingMediaType(SOURCE_STATUS status, Source* source, void* graph) { KivGstGraphSourceCreation::onProbed(status, source, &static_cast<KivGstBaseGraph*>(graph)->mSourceCreation); }
void KivGstBaseGraph::onFinishParsingMediaType(Source* source, SOURCE_STATUS status) { mSourceCreation.onFinishParsingMediaType(source, status); }
int KivGstBaseGraph::createFilmSourceAsync(QString path, FILM_PLAY_MODE mode, bool autoPlay, QString outputDevice, bool monitor) { return mSourceCreation.media().createFilmSourceAsync(path, mode, autoPlay, outputDevice, monitor); }
int KivGstBaseGraph::createFilmSourceSync(QString path, FILM_PLAY_MODE mode, bool autoPlay, QString outputDevice, bool monitor) { return mSourceCreation.media().createFilmSourceSync(path, mode, autoPlay, outputDevice, monitor); }
int KivGstBaseGraph::createNetworkSourceAsync(const QUrl& mrl, QString outputDevice, bool monitor) { return mSourceCreation.media().createNetworkSourceAsync(mrl, outputDevice, monitor); }
int KivGstBaseGraph::createNetworkSourceSync(const QUrl& mrl, QString outputDevice, bool monitor) { return mSourceCreation.media().createNetworkSourceSync(mrl, outputDevice, monitor); }
void KivGstBaseGraph::onAddUriSourceCb(ADD_SOURCE_STATUS status, Source* source, void* graph) { static_cast<KivGstBaseGraph*>(graph)->mSourceCreation.media().onUriSourceAdded(status, source); }
bool KivGstBaseGraph::setFilmPlayMode(int sourceId, FILM_PLAY_MODE mode) { return mSourceCreation.media().setFilmPlayMode(sourceId, mode); }
bool KivGstBaseGraph::playFilm(int sourceId) { return mSourceCreation.media().playFilm(sourceId); }
bool KivGstBaseGraph::pauseFilm(int sourceId) { return mSourceCreation.media().pauseFilm(sourceId); }
bool KivGstBaseGraph::stopFilm(int sourceId, bool stopAtFirstFrame) { return mSourceCreation.media().stopFilm(sourceId, stopAtFirstFrame); }
bool KivGstBaseGraph::getFilmDuration(int sourceId, qint64& ms) { return mSourceCreation.media().getFilmDuration(sourceId, ms); }
bool KivGstBaseGraph::getFilmPosition(int sourceId, qint64& ms) { return mSourceCreation.media().getFilmPosition(sourceId, ms); }
bool KivGstBaseGraph::setFilmPosition(int sourceId, qint64 ms) { return mSourceCreation.media().setFilmPosition(sourceId, ms); }
bool KivGstBaseGraph::getFilmState(int sourceId, FILM_STATE& state) { return mSourceCreation.media().getFilmState(sourceId, state); }
void KivGstBaseGraph::onFilmStart(int id, ADD_FILM_SOURCE_STATUS status) { mSourceCreation.media().onFilmReady(id, status); }
void KivGstBaseGraph::onStopFilmSource(int id, STOP_FILM_SOURCE_STATUS status) { Q_EMIT stopFilmSourceStatus(status, id); }
int KivGstBaseGraph::createServerSourceAsync(SERVER_SOURCE_TYPE type, int port, const ZuririVEV::KivGstAudioOutputParam& param, int latency, bool autoPlay) { return mSourceCreation.media().createServerSourceAsync(type, port, param, latency, autoPlay); }
int KivGstBaseGraph::createServerSourceSync(SERVER_SOURCE_TYPE type, int port, const ZuririVEV::KivGstAudioOutputParam& param, int latency, bool autoPlay) { return mSourceCreation.media().createServerSourceSync(type, port, param, latency, autoPlay); }
bool KivGstBaseGraph::addTrack(KIV_MEDIA_TYPE type, int sourceId, int index) { return mSourceCreation.media().addTrack(type, sourceId, index); }
bool KivGstBaseGraph::removeTrack(KIV_MEDIA_TYPE type, int sourceId, int index) { return mSourceCreation.media().removeTrack(type, sourceId, index); }
bool KivGstBaseGraph::getTrackStatus(KIV_MEDIA_TYPE type, int sourceId, int index, bool& added) { return mSourceCreation.media().getTrackStatus(type, sourceId, index, added); }
bool KivGstBaseGraph::getSourceMediaInfo(int sourceId, KivGstMediaInfo& info) { return mSourceCreation.media().getSourceMediaInfo(sourceId, info); }
bool KivGstBaseGraph::addTrackCb(KIV_MEDIA_TYPE type, GstElement* element, ZuririVEV::Source2::MediaSource* source, int index, void* graph) { return static_cast<KivGstBaseGraph*>(graph)->onAddTrack(type, element, source, index); }
