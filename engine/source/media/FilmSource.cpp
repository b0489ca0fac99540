#include "source/media/FilmSource.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/KivThread.h"
#include "source/MediaTypeParser.h"
#include "source/media/FilmCodecParser.h"
#include "source/media/UriDecodePipeline.h"

#include <QMetaType>
#include <QUrl>

#include <memory>
#include <utility>

#define KIV_LOG_MODULE "FilmSource"

namespace {

// A pad handed back by a chain builder, released when replaced or gone.
using PadRef = std::unique_ptr<GstPad, void (*)(gpointer)>;

PadRef adopt(GstPad* pad)
{
    return PadRef(pad, gst_object_unref);
}

constexpr gint64 kMonitorStateTimeout = 5 * GST_SECOND;

} // namespace

FilmSource::FilmSource(int id) : MultipleOutputSource(id, SOURCE_TYPE_FILM, false, true)
{
    qRegisterMetaType<MEDIA_CODEC>("MEDIA_CODEC");
    qRegisterMetaType<ADD_FILM_SOURCE_STATUS>("ADD_FILM_SOURCE_STATUS");
    qRegisterMetaType<STOP_FILM_SOURCE_STATUS>("STOP_FILM_SOURCE_STATUS");
    qRegisterMetaType<Source*>("Source*");
    qRegisterMetaType<SOURCE_STATUS>("SOURCE_STATUS");
}

FilmSource::~FilmSource()
{
    stopProbing();
    delete std::exchange(mMonitorCheckThread, nullptr);
    QMutexLocker lock(&mFilmLock);
    releaseDecodePipeline();
}

void FilmSource::setFilmPlayMode(FILM_PLAY_MODE mode)
{
    mPlayMode = mode;
    QMutexLocker lock(&mFilmLock);
    if (mDecodePipeline)
        mDecodePipeline->enableRepeat(mode == FILM_PLAY_MODE_REPEAT);
}

void FilmSource::setAudioMonitor(QString device, bool monitoring)
{
    mMonitorDevice = device;
    mMonitoring = monitoring;
}

void FilmSource::setMediaCallback(MediaCallback callback, void* userData)
{
    mMediaCallback = callback;
    mMediaUserData = userData;
}

void FilmSource::setAddFilmCb(AddFilmCallback callback, void* userData)
{
    mAddFilmCallback = callback;
    mAddFilmUserData = userData;
}

bool FilmSource::onCreateGraph(GstElement**)
{
    if (!createFilmPipeline(mAutoPlay, mCreateGraphMode)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create film pipeline");
        return false;
    }
    if (mAutoPlay)
        mFilmState = FILM_STATE_STARTING;
    return true;
}

void FilmSource::releaseDecodePipeline()
{
    delete std::exchange(mDecodePipeline, nullptr);
}

bool FilmSource::createFilmPipeline(bool autoPlay, bool useSignals)
{
    QMutexLocker lock(&mFilmLock);
    releaseDecodePipeline();
    mDecodePipeline = new UriDecodePipeline(QUrl::fromLocalFile(mFilmPath));
    if (useSignals)
        connect(mDecodePipeline, &UriDecodePipeline::ready, this, &FilmSource::onFilmReady);
    else
        mDecodePipeline->setReadyCallback(onFilmReadyCb, this);
    connect(mDecodePipeline, &UriDecodePipeline::end, this, &FilmSource::onFilmEnd);
    if (!mDecodePipeline->createPipeline())
        return false;
    mDecodePipeline->setCallback(newMediaCb, frameCb, this);
    mDecodePipeline->enableRepeat(mPlayMode == FILM_PLAY_MODE_REPEAT);
    if (!mDecodePipeline->runPipeline(autoPlay)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to play film pipeline");
        return false;
    }
    return true;
}

bool FilmSource::newMediaCb(KIV_MEDIA_TYPE type, GstCaps* caps, void* data)
{
    auto* self = static_cast<FilmSource*>(data);
    // A rebuilt decode pipeline feeds the appsrcs that the first one made.
    if (self->mMediaConfigured)
        return true;
    return type == KIV_MEDIA_TYPE_VIDEO ? self->onNewVideoType(caps) : self->onNewAudioType(caps);
}

GstElement* FilmSource::addAppSrc(GstCaps* caps, std::atomic<bool>* needData)
{
    GstElement* appsrc = GraphHelper::addElementToPipeline(mPipeline, "appsrc", nullptr);
    if (!appsrc) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create appsrc");
        return nullptr;
    }
    g_object_set(appsrc, "do-timestamp", TRUE, "is-live", FALSE, "format", GST_FORMAT_TIME,
                 "caps", caps, nullptr);
    g_signal_connect_swapped(appsrc, "need-data", G_CALLBACK(+[](std::atomic<bool>* flag) {
        *flag = true;
    }), needData);
    g_signal_connect_swapped(appsrc, "enough-data", G_CALLBACK(+[](std::atomic<bool>* flag) {
        *flag = false;
    }), needData);
    return appsrc;
}

bool FilmSource::handOver(KIV_MEDIA_TYPE type, GstPad* pad)
{
    if (!mMediaCallback) {
        KIVLOG(LOG_LEVEL_ERROR, "media callback is not set");
        return false;
    }
    GstPad* outPad = nullptr;
    const bool taken = mMediaCallback(type, pad, mMediaUserData, &outPad, this);
    if (outPad)
        gst_object_unref(outPad);
    return taken && syncSourceWithGraph();
}

bool FilmSource::onNewVideoType(GstCaps* caps)
{
    mVideoAppSrc = addAppSrc(caps, &mNeedVideoData);
    if (!mVideoAppSrc)
        return false;
    PadRef pad = adopt(gst_element_get_static_pad(mVideoAppSrc, "src"));
    if (!handOver(KIV_MEDIA_TYPE_VIDEO, pad.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video graph");
        return false;
    }
    return true;
}

bool FilmSource::onNewAudioType(GstCaps* caps)
{
    mAudioAppSrc = addAppSrc(caps, &mNeedAudioData);
    if (!mAudioAppSrc)
        return false;
    GstPad* output = nullptr;
    if (!connectAudioChain(mAudioAppSrc, caps, &output))
        return false;
    PadRef chainOutput = adopt(output);
    mAudioTee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!mAudioTee || !GraphHelper::connect(chainOutput.get(), mAudioTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to tee");
        return false;
    }
    if (!connectToAudioMonitor(mPipeline, mAudioTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio monitor");
        return false;
    }
    PadRef teePad = adopt(gst_element_request_pad_simple(mAudioTee, "src_%u"));
    if (!teePad || !handOver(KIV_MEDIA_TYPE_AUDIO, teePad.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio graph");
        return false;
    }
    return true;
}

// appsrc → [interleave] → delay → volume → level → [effect]; the last src pad goes to output.
bool FilmSource::connectAudioChain(GstElement* appsrc, GstCaps* caps, GstPad** output)
{
    bool interleaved = false;
    GstElement* input = appsrc;
    if (!GraphHelper::isInterleavedAudio(caps, interleaved) || !interleaved) {
        GstPad* convertOutput = nullptr;
        if (!connectToAudioInterleavedConvert(mPipeline, appsrc, &convertOutput)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio convert");
            return false;
        }
        gst_object_unref(convertOutput);
        input = mInterleaveBin;
    }
    GstPad* next = nullptr;
    if (!connectToAudioDelay(mPipeline, input, &next)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio delay");
        return false;
    }
    PadRef pad = adopt(next);
    if (!connectToAudioVolume(mPipeline, pad.get(), &next)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio volume");
        return false;
    }
    pad = adopt(next);
    if (!connectToAudioLevel(mPipeline, pad.get(), &next, QStringLiteral("level_%1").arg(mId))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to level");
        return false;
    }
    pad = adopt(next);
    if (isEnableAudioEffect()) {
        if (!connectToAudioEffect(mPipeline, pad.get(), &next)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio effect");
            return false;
        }
        pad = adopt(next);
    }
    *output = pad.release();
    return true;
}

// The graph's appsrc stamps each buffer with its own running time as it arrives.
void FilmSource::frameCb(KIV_MEDIA_TYPE type, GstBuffer* buffer, void* data)
{
    auto* self = static_cast<FilmSource*>(data);
    const bool video = type == KIV_MEDIA_TYPE_VIDEO;
    GstElement* appsrc = video ? self->mVideoAppSrc : self->mAudioAppSrc;
    if (!appsrc || !(video ? self->mNeedVideoData : self->mNeedAudioData))
        return;
    GstBuffer* copy = gst_buffer_copy(buffer);
    GST_BUFFER_PTS(copy) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_DTS(copy) = GST_CLOCK_TIME_NONE;
    GstFlowReturn result = GST_FLOW_OK;
    g_signal_emit_by_name(appsrc, "push-buffer", copy, &result);
    gst_buffer_unref(copy);
}

void FilmSource::onFilmReady(bool ok)
{
    QMutexLocker lock(&mFilmLock);
    if (sender() != mDecodePipeline)
        return; // a pipeline replaced since
    const int status = ok ? 0 : 1;
    if (!mMediaConfigured) {
        mMediaConfigured = true;
        mDuration = mDecodePipeline->getDuration();
        if (mFilmState == FILM_STATE_STARTING)
            mFilmState = FILM_STATE_PLAYING;
        Q_EMIT filmReady(mId, ADD_FILM_SOURCE_STATUS(status));
        return;
    }
    if (mFilmState == FILM_STATE_STOPPING) {
        mFilmState = FILM_STATE_STOPPED;
        Q_EMIT filmStopped(mId, STOP_FILM_SOURCE_STATUS(status));
    }
}

// Runs on the decode pipeline's start worker, which the pipeline's owner waits for.
void FilmSource::onFilmReadyCb(bool ok, void* data)
{
    auto* self = static_cast<FilmSource*>(data);
    self->mMediaConfigured = true;
    if (UriDecodePipeline* pipeline = self->mDecodePipeline)
        self->mDuration = pipeline->getDuration();
    if (self->mAddFilmCallback)
        self->mAddFilmCallback(ok ? ADD_SOURCE_STATUS_SUCCESS : ADD_SOURCE_STATUS_FAILURE, self,
                               self->mAddFilmUserData);
    FILM_STATE starting = FILM_STATE_STARTING;
    self->mFilmState.compare_exchange_strong(starting, FILM_STATE_PLAYING);
}

void FilmSource::onFilmEnd()
{
    {
        QMutexLocker lock(&mFilmLock);
        if (sender() != mDecodePipeline)
            return;
    }
    if (mPlayMode == FILM_PLAY_MODE_ONCE)
        flushFilm();
    else if (mPlayMode == FILM_PLAY_MODE_ONCE_THEN_FIRST_FRAME && !createFilmPipeline(false, true))
        KIVLOG(LOG_LEVEL_ERROR, "failed to create film pipeline");
    mFilmState = FILM_STATE_STOPPED;
    Q_EMIT filmEnd(mId);
}

bool FilmSource::play()
{
    QMutexLocker lock(&mFilmLock);
    const bool played = !mDecodePipeline || mFilmState == FILM_STATE_STOPPED
        ? createFilmPipeline(true, true)
        : mDecodePipeline->resume();
    if (!played) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to play film");
        return false;
    }
    mFilmState = FILM_STATE_PLAYING;
    return true;
}

bool FilmSource::pause()
{
    QMutexLocker lock(&mFilmLock);
    if (!mDecodePipeline || !mDecodePipeline->pause()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to pause film");
        return false;
    }
    mFilmState = FILM_STATE_PAUSED;
    return true;
}

bool FilmSource::stop(bool stopAtFirstFrame)
{
    QMutexLocker lock(&mFilmLock);
    if (!mDecodePipeline)
        return true;
    if (!stopAtFirstFrame) {
        flushFilm();
        mFilmState = FILM_STATE_STOPPED;
        Q_EMIT filmStopped(mId, STOP_FILM_SOURCE_STATUS_SUCCESS);
        return true;
    }
    if (!createFilmPipeline(false, true)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create film pipeline");
        return false;
    }
    mFilmState = FILM_STATE_STOPPING;
    return true;
}

// Drops the frames already queued in the graph along with the decode pipeline.
void FilmSource::flushFilm()
{
    QMutexLocker lock(&mFilmLock);
    releaseDecodePipeline();
    if (!mVideoAppSrc)
        return;
    gst_element_send_event(mVideoAppSrc, gst_event_new_flush_start());
    gst_element_send_event(mVideoAppSrc, gst_event_new_flush_stop(TRUE));
}

bool FilmSource::seek(qint64 ms)
{
    QMutexLocker lock(&mFilmLock);
    if (!mDecodePipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "film pipeline is null");
        return false;
    }
    if (!mDecodePipeline->seek(ms)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to seek film");
        return false;
    }
    return true;
}

qint64 FilmSource::getPosition()
{
    QMutexLocker lock(&mFilmLock);
    return mDecodePipeline ? mDecodePipeline->getPosition() : 0;
}

bool FilmSource::takeSnapshot(IMAGE_FORMAT format, QString path)
{
    QMutexLocker lock(&mFilmLock);
    return mDecodePipeline && mDecodePipeline->saveLastSampleToImage(format, path);
}

void FilmSource::flushLastSample()
{
    QMutexLocker lock(&mFilmLock);
    if (mDecodePipeline)
        mDecodePipeline->flushLastSample();
}

bool FilmSource::reconnectAudioMonitor()
{
    GstPad* monitorPad = mMonitorBin ? gst_element_get_static_pad(mMonitorBin, "sink") : nullptr;
    if (!monitorPad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad of audio monitor");
        Q_EMIT reconnectAudioMonitorCompleted(mId);
        return false;
    }
    GstPad* teePad = gst_pad_get_peer(monitorPad);
    gst_object_unref(monitorPad);
    if (!teePad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get peer pad of audio monitor");
        Q_EMIT reconnectAudioMonitorCompleted(mId);
        return false;
    }
    gst_pad_add_probe(teePad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, reconnectAudioSinkCallback, this,
                      nullptr);
    gst_object_unref(teePad);
    return true;
}

GstPadProbeReturn FilmSource::reconnectAudioSinkCallback(GstPad* pad, GstPadProbeInfo*, gpointer data)
{
    static_cast<FilmSource*>(data)->rebuildAudioMonitor(pad);
    return GST_PAD_PROBE_REMOVE;
}

void FilmSource::rebuildAudioMonitor(GstPad* teePad)
{
    GraphHelper::removeElement(mPipeline, &mMonitorBin);
    mMonitorSink = nullptr;
    gst_element_release_request_pad(mAudioTee, teePad);
    if (!connectToAudioMonitor(mPipeline, mAudioTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to connect to audio monitor.");
        Q_EMIT reconnectAudioMonitorCompleted(mId);
        return;
    }
    delete std::exchange(mMonitorCheckThread, nullptr);
    gst_element_set_state(mMonitorBin, GST_STATE_PLAYING);
    mMonitorCheckThread = new KivThread();
    mMonitorCheckThread->startThread(0, checkAudioSinkState, this);
}

int FilmSource::checkAudioSinkState(void* data)
{
    auto* self = static_cast<FilmSource*>(data);
    gst_element_get_state(self->mMonitorBin, nullptr, nullptr, kMonitorStateTimeout);
    Q_EMIT self->reconnectAudioMonitorCompleted(self->mId);
    return 0;
}

bool FilmSource::removeGraph(GstElement* pipeline)
{
    {
        QMutexLocker lock(&mFilmLock);
        releaseDecodePipeline();
    }
    stopProbing();
    for (GstElement** element : {&mAudioAppSrc, &mInterleaveBin, &mDelayElement, &mVolumeElement,
                                 &mLevelElement, &mEffectBin, &mAudioTee, &mMonitorBin, &mVideoAppSrc,
                                 &mVideoPreprocessorBin})
        GraphHelper::removeElement(pipeline, element);
    mMonitorSink = nullptr;
    mPitchElement = nullptr;
    mEchoElement = nullptr;
    if (!MultipleOutputSource::removeGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove elements from graph");
        return false;
    }
    mMediaConfigured = false;
    return true;
}

bool FilmSource::syncSourceWithGraph()
{
    if (!MultipleOutputSource::syncSourceWithGraph())
        return false;
    for (GstElement* element : {mVideoAppSrc, mAudioAppSrc, mInterleaveBin, mDelayElement,
                                mVolumeElement, mLevelElement, mEffectBin, mAudioTee, mMonitorBin}) {
        if (element && !gst_element_sync_state_with_parent(element)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to sync state with parent");
            return false;
        }
    }
    return true;
}

bool FilmSource::onDecodeSource(GstElement*)
{
    return false;
}

bool FilmSource::connectSourceTee(GstElement*)
{
    return false;
}
