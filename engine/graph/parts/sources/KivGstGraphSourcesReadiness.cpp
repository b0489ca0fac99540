#include "graph/parts/sources/KivGstGraphSources.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "device/GraphHelperDevice.h"
#include "device/audio/AudioDevice.h"
#include "graph/parts/sources/KivGstBranchJoin.h"
#include "graph/parts/KivGstGraphAudioMixer.h"
#include "graph/parts/KivGstGraphSyncCalls.h"
#include "source/Source.h"
#include "source/audio/AudioCaptureSource.h"

#include <QObject>
#include <QThread>

#define KIV_LOG_MODULE "BaseGraph"

void KivGstGraphSources::onServerSourceCreate(int id, ADD_SOURCE_STATUS status)
{
    Source* source = find(id, SOURCE_TYPE_SERVER, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id [%d] not found", id);
        return;
    }
    if (attached(id))
        return;
    attach(source);
    mHost->addSourceStatus(status, id);
}

void KivGstGraphSources::onClientStatus(int id, SERVER_SOURCE_CLIENT_STATUS status)
{
    mHost->clientStatus(id, status);
    if (status == SERVER_SOURCE_CLIENT_REMOVED)
        reconnectServerSource(id);
}

void KivGstGraphSources::onNetworkSourceReady(int id, ADD_SOURCE_STATUS status)
{
    Source* source = find(id, SOURCE_TYPE_NETWORK, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id [%d] not found", id);
        return;
    }
    startNextPendingMediaSource();
    if (!attached(id)) {
        attach(source);
        mHost->addSourceStatus(status, id);
    }
    if (mDeferredMediaStart && !mHost->startDeferredPipeline())
        return;
    if (status == ADD_SOURCE_STATUS_SUCCESS)
        mHost->mediaReady(id);
}

namespace {
// Above this many channels a source's format settles too late for a synchronous start.
constexpr int kMaxSyncAudioChannels = 2;

// What the audio-start worker needs; the worker frees it.
struct AudioStartRequest {
    KivGstGraphSources* sources;
    AudioCaptureSource* source;
    bool ready;
    bool async;
};

constexpr int kFormatPolls = 50;
constexpr unsigned long kFormatPollMs = 10;
// A server may hand over its first sound seconds after the input opens, later still under load.
constexpr int kFirstSoundTimeoutMs = 20000;

// A rate or channel count the caller did not give (-1) matches whatever the device runs at.
bool matchesRequest(const AudioStreamBasicDescription& format, AudioCaptureSource* source)
{
    const bool rate = source->getSampleRate() == -1 || format.mSampleRate == double(source->getSampleRate());
    const bool channels = source->getChannel() == -1 || int(format.mChannelsPerFrame) == source->getChannel();
    return rate && channels;
}
} // namespace

void KivGstGraphSources::onAudioCaptureSourceReady(int id, bool ready)
{
    auto* source = dynamic_cast<AudioCaptureSource*>(find(id, SOURCE_TYPE_AUDIO_CAPTURE, false));
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id [%d] not found", id);
        return;
    }
    QObject::disconnect(source, &AudioCaptureSource::AudioCaptureSourceReady, nullptr, nullptr);
    startAudioCaptureSource(source, ready, true);
}

// The one attachment of an audio capture, for the canvas and the audio-only graph alike.
bool KivGstGraphSources::attachAudioCapture(Source* source, bool async)
{
    auto* audio = dynamic_cast<AudioCaptureSource*>(source);
    if (!audio)
        return false;
    GstElement* pipeline = mHost->pipeline();
    if (async) {
        QObject* context = mHost->context();
        QObject::connect(
            audio, &AudioCaptureSource::AudioCaptureSourceReady, context,
            [this](int id, bool ready) { onAudioCaptureSourceReady(id, ready); }, Qt::QueuedConnection);
        if (!source->createGraph(pipeline)) {
            KIVLOG(LOG_LEVEL_ERROR, "Failed to create an audio source graph.");
            QObject::disconnect(audio, &AudioCaptureSource::AudioCaptureSourceReady, context, nullptr);
            return false;
        }
        return true;
    }
    if (audio->getChannel() > kMaxSyncAudioChannels) {
        KIVLOG(LOG_LEVEL_ERROR, "not support sync mode if audio channel is more than 2");
        return false;
    }
    if (!source->createGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create an audio source graph.");
        return false;
    }
    onAudioCaptureSourceReadySync(source);
    return true;
}

void KivGstGraphSources::onAudioCaptureSourceReadySync(Source* source)
{
    startAudioCaptureSource(dynamic_cast<AudioCaptureSource*>(source), true, false);
}

// One audio start at a time: a new one waits for the previous worker first.
void KivGstGraphSources::startAudioCaptureSource(AudioCaptureSource* source, bool ready, bool async)
{
    mAudioStartWorker.reset();
    mAudioStartWorker = std::make_unique<KivThread>();
    mAudioStartWorker->startThread(0, onPlayAudioCaptureSource,
                                   new AudioStartRequest{this, source, ready, async});
}

int KivGstGraphSources::onPlayAudioCaptureSource(void* data)
{
    auto* request = static_cast<AudioStartRequest*>(data);
    KivGstGraphSources* sources = request->sources;
    AudioCaptureSource* source = request->source;
    const int id = source ? source->getId() : -1;
    const ADD_SOURCE_STATUS status = sources->playAudioCaptureSource(source, request->ready)
                                         ? ADD_SOURCE_STATUS_SUCCESS
                                         : ADD_SOURCE_STATUS_FAILURE;
    const bool async = request->async;
    delete request;
    if (async)
        sources->mHost->addSourceStatus(status, id);
    else
        sources->mSyncCalls.complete();
    return 0;
}

bool KivGstGraphSources::playAudioCaptureSource(AudioCaptureSource* source, bool ready)
{
    if (!source || !ready) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create the audio capture source %d.", source ? source->getId() : -1);
        if (source)
            discardRefusedAudioSource(source);
        return false;
    }
    if (!joinAudioCaptureSource(source)) {
        discardRefusedAudioSource(source);
        return false;
    }
    attach(source);
    return true;
}

bool KivGstGraphSources::joinAudioCaptureSource(AudioCaptureSource* source)
{
    if (!checkCommitAudioFormatToSystem(source)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to commit audio device format to system.");
        return false;
    }
    GstElement* pipeline = mHost->pipeline();
    if (!mAudioMixer.connectSource(pipeline, source, source->getDecodeOutputElement(), source->getConvertAudioBin())) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to connect the audio capture source %d to the audio mixer.",
               source->getId());
        return false;
    }
    if (!KivGstBranchJoin::playLikePipeline(pipeline, source->getSourceElement(), source->getMixerSinkPad())) {
        KIVLOG(LOG_LEVEL_ERROR, "The audio capture source %d refused to start.", source->getId());
        return false;
    }
    GstState state = GST_STATE_VOID_PENDING;
    gst_element_get_state(pipeline, &state, nullptr, 0);
    // A graph that is not playing yet starts the input with itself and reports its own start.
    if (state != GST_STATE_PLAYING)
        return true;
    // Joined once its sound reaches the mixer: branches still starting elsewhere do not count.
    if (!KivGstBranchJoin::waitForBuffer(source->getMixerSinkPad(), kFirstSoundTimeoutMs, mStopping)) {
        KIVLOG(LOG_LEVEL_ERROR, "No sound from the audio capture source %d in %d ms.", source->getId(),
               kFirstSoundTimeoutMs);
        return false;
    }
    return true;
}

// A refused source leaves no element behind: the bin would start an orphan branch, device and
// monitor included, with the next state change. Its elements stop before they leave, so nothing
// pushes into an unlinked pad; the mixer's request pad is given back last.
void KivGstGraphSources::discardRefusedAudioSource(AudioCaptureSource* source)
{
    KivGst::Handle<GstPad> mixerPad = KivGst::share(source->getMixerSinkPad());
    source->removeGraph(mHost->pipeline());
    GraphHelper::releaseTeePad(mixerPad.get());
    KIVLOG(LOG_LEVEL_INFO, "the refused audio capture source %d left the graph", source->getId());
}

// The device takes a moment to settle in the requested format; poll for about half a second.
bool KivGstGraphSources::checkCommitAudioFormatToSystem(AudioCaptureSource* source)
{
    QString path = source->getDevicePath();
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int deviceId = -1;
    if (!GraphHelper::getAudioDevicePath(path, product, deviceId)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get device index.");
        return false;
    }
    AudioDevice device(AudioDevice::DEVICE_TYPE_INPUT, unsigned(deviceId));
    for (int poll = 0; poll < kFormatPolls; ++poll) {
        QThread::msleep(kFormatPollMs);
        AudioStreamBasicDescription format;
        if (device.getStreamFormat(&format) == 0 && matchesRequest(format, source))
            return true;
    }
    KIVLOG(LOG_LEVEL_ERROR, "Failed to commit audio device format to system.");
    return false;
}
