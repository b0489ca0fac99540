#include "device/audio/PulseAudioConnection.h"

#include "core/logging/KivGstLog.h"

#include <pulse/error.h>

#include <chrono>

#define KIV_LOG_MODULE "PulseAudio"

namespace {

// A list query: every entry goes to the visitor, the end of the list finishes the request.
template <typename Info>
struct ListQuery {
    const std::function<void(const Info&)>& visit;
    PulseAudioConnection::Completion* completion;
};

template <typename Info>
void onListEntry(pa_context*, const Info* info, int eol, void* data)
{
    auto* query = static_cast<ListQuery<Info>*>(data);
    if (eol == 0 && info) {
        query->visit(*info);
        return;
    }
    query->completion->finish(eol > 0);
}

struct ServerQuery {
    const std::function<void(const pa_server_info&)>& visit;
    PulseAudioConnection::Completion* completion;
};

void onServerInfo(pa_context*, const pa_server_info* info, void* data)
{
    auto* query = static_cast<ServerQuery*>(data);
    if (info)
        query->visit(*info);
    query->completion->finish(info != nullptr);
}

void onConnectionSuccess(pa_context*, int success, void* data)
{
    static_cast<PulseAudioConnection::Completion*>(data)->finish(success != 0);
}

struct SampleFormatRow {
    pa_sample_format_t pulse;
    AUDIO_FORMAT engine;
};

const SampleFormatRow kSampleFormats[] = {
    {PA_SAMPLE_U8, AUDIO_FORMAT_U8},
    {PA_SAMPLE_S16LE, AUDIO_FORMAT_S16LE},
    {PA_SAMPLE_S16BE, AUDIO_FORMAT_S16BE},
    {PA_SAMPLE_FLOAT32LE, AUDIO_FORMAT_F32LE},
    {PA_SAMPLE_FLOAT32BE, AUDIO_FORMAT_F32BE},
    {PA_SAMPLE_S32LE, AUDIO_FORMAT_S32LE},
    {PA_SAMPLE_S32BE, AUDIO_FORMAT_S32BE},
    {PA_SAMPLE_S24LE, AUDIO_FORMAT_S24LE},
    {PA_SAMPLE_S24BE, AUDIO_FORMAT_S24BE},
    {PA_SAMPLE_S24_32LE, AUDIO_FORMAT_S24_32LE},
    {PA_SAMPLE_S24_32BE, AUDIO_FORMAT_S24_32BE},
};

std::mutex sSharedMutex;
std::weak_ptr<PulseAudioConnection> sShared;

} // namespace

void PulseAudioConnection::Completion::finish(bool ok)
{
    std::lock_guard lock(mMutex);
    mFinished = true;
    mOk = ok;
    mDone.notify_all();
}

bool PulseAudioConnection::Completion::wait(int timeoutMs)
{
    std::unique_lock lock(mMutex);
    return mDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return mFinished; });
}

bool PulseAudioConnection::Completion::isFinished()
{
    std::lock_guard lock(mMutex);
    return mFinished;
}

bool PulseAudioConnection::Completion::succeeded()
{
    std::lock_guard lock(mMutex);
    return mFinished && mOk;
}

std::shared_ptr<PulseAudioConnection> PulseAudioConnection::shared()
{
    std::lock_guard lock(sSharedMutex);
    std::shared_ptr<PulseAudioConnection> connection = sShared.lock();
    if (connection && connection->isReady())
        return connection;
    connection = open();
    sShared = connection;
    return connection;
}

std::unique_ptr<PulseAudioConnection> PulseAudioConnection::open(int* error)
{
    std::unique_ptr<PulseAudioConnection> connection(new PulseAudioConnection());
    if (connection->connect(kTimeoutMs))
        return connection;
    if (error)
        *error = connection->lastError();
    KIVLOG(LOG_LEVEL_ERROR, "failed to connect to the PulseAudio server: %s",
           pa_strerror(connection->lastError()));
    return nullptr;
}

PulseAudioConnection::PulseAudioConnection()
{
    mLoop = pa_threaded_mainloop_new();
    if (mLoop)
        mContext = pa_context_new(pa_threaded_mainloop_get_api(mLoop), "Brevant Nova engine");
}

PulseAudioConnection::~PulseAudioConnection()
{
    if (mLoop)
        pa_threaded_mainloop_lock(mLoop);
    if (mContext) {
        pa_context_set_state_callback(mContext, nullptr, nullptr);
        pa_context_set_subscribe_callback(mContext, nullptr, nullptr);
        pa_context_disconnect(mContext);
        pa_context_unref(mContext);
    }
    if (mLoop) {
        pa_threaded_mainloop_unlock(mLoop);
        pa_threaded_mainloop_stop(mLoop);
        pa_threaded_mainloop_free(mLoop);
    }
}

bool PulseAudioConnection::connect(int timeoutMs)
{
    if (!mLoop || !mContext)
        return false;
    pa_context_set_state_callback(mContext, onContextState, this);
    // Never start a server of our own: no answer means no audio.
    if (pa_context_connect(mContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    if (pa_threaded_mainloop_start(mLoop) < 0)
        return false;
    mConnected.wait(timeoutMs);
    return isReady();
}

void PulseAudioConnection::onContextState(pa_context* context, void* data)
{
    auto* self = static_cast<PulseAudioConnection*>(data);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        self->mConnected.finish(true);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->mConnected.finish(false);
        break;
    default:
        break;
    }
}

bool PulseAudioConnection::isReady()
{
    if (!mContext)
        return false;
    pa_threaded_mainloop_lock(mLoop);
    const bool ready = pa_context_get_state(mContext) == PA_CONTEXT_READY;
    pa_threaded_mainloop_unlock(mLoop);
    return ready;
}

int PulseAudioConnection::lastError()
{
    if (!mContext)
        return PA_ERR_INTERNAL;
    pa_threaded_mainloop_lock(mLoop);
    const int error = pa_context_errno(mContext);
    pa_threaded_mainloop_unlock(mLoop);
    return error;
}

bool PulseAudioConnection::call(const std::function<pa_operation*(pa_context*, Completion*)>& start,
                                int timeoutMs)
{
    Completion completion;
    pa_threaded_mainloop_lock(mLoop);
    pa_operation* operation = start(mContext, &completion);
    pa_threaded_mainloop_unlock(mLoop);
    if (!operation)
        return false;

    completion.wait(timeoutMs);
    // Callbacks run under the loop lock: once we hold it, the request has either finished or
    // will never call back after the cancel.
    pa_threaded_mainloop_lock(mLoop);
    if (!completion.isFinished()) {
        KIVLOG(LOG_LEVEL_ERROR, "PulseAudio request timed out after %d ms", timeoutMs);
        pa_operation_cancel(operation);
    }
    pa_operation_unref(operation);
    pa_threaded_mainloop_unlock(mLoop);
    return completion.succeeded();
}

bool PulseAudioConnection::forEachSink(const std::function<void(const pa_sink_info&)>& visit)
{
    ListQuery<pa_sink_info> query{visit, nullptr};
    return call([&](pa_context* context, Completion* completion) {
        query.completion = completion;
        return pa_context_get_sink_info_list(context, onListEntry<pa_sink_info>, &query);
    });
}

bool PulseAudioConnection::forEachSource(const std::function<void(const pa_source_info&)>& visit)
{
    ListQuery<pa_source_info> query{visit, nullptr};
    return call([&](pa_context* context, Completion* completion) {
        query.completion = completion;
        return pa_context_get_source_info_list(context, onListEntry<pa_source_info>, &query);
    });
}

bool PulseAudioConnection::sinkByIndex(unsigned int index,
                                       const std::function<void(const pa_sink_info&)>& visit)
{
    ListQuery<pa_sink_info> query{visit, nullptr};
    return call([&](pa_context* context, Completion* completion) {
        query.completion = completion;
        return pa_context_get_sink_info_by_index(context, index, onListEntry<pa_sink_info>, &query);
    });
}

bool PulseAudioConnection::sourceByIndex(unsigned int index,
                                         const std::function<void(const pa_source_info&)>& visit)
{
    ListQuery<pa_source_info> query{visit, nullptr};
    return call([&](pa_context* context, Completion* completion) {
        query.completion = completion;
        return pa_context_get_source_info_by_index(context, index, onListEntry<pa_source_info>,
                                                   &query);
    });
}

bool PulseAudioConnection::serverInfo(const std::function<void(const pa_server_info&)>& visit)
{
    ServerQuery query{visit, nullptr};
    return call([&](pa_context* context, Completion* completion) {
        query.completion = completion;
        return pa_context_get_server_info(context, onServerInfo, &query);
    });
}

bool PulseAudioConnection::subscribe(pa_subscription_mask_t mask, EventHandler handler)
{
    withLock([&](pa_context* context) {
        mEventHandler = std::move(handler);
        pa_context_set_subscribe_callback(context, onEvent, this);
    });
    return call([&](pa_context* context, Completion* completion) {
        return pa_context_subscribe(context, mask, onConnectionSuccess, completion);
    });
}

void PulseAudioConnection::onEvent(pa_context* context, pa_subscription_event_type_t type,
                                   uint32_t index, void* data)
{
    auto* self = static_cast<PulseAudioConnection*>(data);
    if (self->mEventHandler)
        self->mEventHandler(context, type, index);
}

void PulseAudioConnection::withLock(const std::function<void(pa_context*)>& work)
{
    pa_threaded_mainloop_lock(mLoop);
    work(mContext);
    pa_threaded_mainloop_unlock(mLoop);
}

AudioStreamBasicDescription PulseAudioConnection::toDescription(const pa_sample_spec& spec)
{
    AudioStreamBasicDescription format;
    format.mSampleRate = spec.rate;
    format.mChannelsPerFrame = spec.channels;
    format.mBitsPerChannel = static_cast<unsigned int>(pa_sample_size(&spec) * 8);
    format.mBytesPerFrame = static_cast<unsigned int>(pa_frame_size(&spec));
    for (const auto& row : kSampleFormats) {
        if (row.pulse == spec.format)
            format.mFormat = row.engine;
    }
    return format;
}

bool PulseAudioConnection::toSampleSpec(const AudioStreamBasicDescription& format,
                                        pa_sample_spec& spec)
{
    for (const auto& row : kSampleFormats) {
        if (row.engine != format.mFormat)
            continue;
        spec.format = row.pulse;
        spec.rate = static_cast<uint32_t>(format.mSampleRate);
        spec.channels = static_cast<uint8_t>(format.mChannelsPerFrame);
        return pa_sample_spec_valid(&spec) != 0;
    }
    return false;
}
