#include "device/audio/AudioDeviceUnit.h"

#include "core/logging/KivGstLog.h"
#include "device/audio/PulseAudioConnection.h"

#include <pulse/stream.h>

#include <algorithm>

#define KIV_LOG_MODULE "AudioDeviceUnit"

AudioDeviceUnit::AudioDeviceUnit(bool input, QByteArray deviceName,
                                 const AudioStreamBasicDescription& format)
    : mInput(input), mDeviceName(std::move(deviceName)), mFormat(format)
{
}

AudioDeviceUnit::~AudioDeviceUnit()
{
    stop();
}

bool AudioDeviceUnit::setFormat(const AudioStreamBasicDescription& format)
{
    pa_sample_spec spec;
    if (!PulseAudioConnection::toSampleSpec(format, spec))
        return false;
    mFormat = format;
    return true;
}

void AudioDeviceUnit::setRenderCallback(AudioDevice::RenderCallback callback, void* data)
{
    mCallback = callback;
    mCallbackData = data;
}

bool AudioDeviceUnit::start()
{
    if (mStream)
        return true;
    mConnection = PulseAudioConnection::open();
    if (!mConnection)
        return false;
    if (connectStream())
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to start the stream of %s", mDeviceName.constData());
    stop();
    return false;
}

void AudioDeviceUnit::stop()
{
    if (!mConnection)
        return;
    mConnection->withLock([this](pa_context*) { releaseStream(); });
    mConnection.reset();
}

bool AudioDeviceUnit::connectStream()
{
    pa_sample_spec spec;
    if (!PulseAudioConnection::toSampleSpec(mFormat, spec))
        return false;
    PulseAudioConnection::Completion ready;
    bool connected = false;
    mConnection->withLock([&](pa_context* context) {
        mStream = pa_stream_new(context, "Brevant Nova device unit", &spec, nullptr);
        if (!mStream)
            return;
        pa_stream_set_state_callback(mStream, onStreamState, &ready);
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = attr.fragsize = static_cast<uint32_t>(mFrameSize * pa_frame_size(&spec));
        attr.prebuf = attr.minreq = static_cast<uint32_t>(-1);
        const auto flags = PA_STREAM_ADJUST_LATENCY;
        if (mInput) {
            pa_stream_set_read_callback(mStream, onRead, this);
            connected = pa_stream_connect_record(mStream, mDeviceName.constData(), &attr, flags) == 0;
        } else {
            pa_stream_set_write_callback(mStream, onWrite, this);
            connected = pa_stream_connect_playback(mStream, mDeviceName.constData(), &attr, flags,
                                                   nullptr, nullptr) == 0;
        }
    });
    if (!connected)
        return false;
    ready.wait(PulseAudioConnection::kTimeoutMs);
    bool running = false;
    mConnection->withLock([&](pa_context*) {
        pa_stream_set_state_callback(mStream, nullptr, nullptr);
        running = pa_stream_get_state(mStream) == PA_STREAM_READY;
    });
    return running;
}

void AudioDeviceUnit::releaseStream()
{
    if (!mStream)
        return;
    pa_stream_set_state_callback(mStream, nullptr, nullptr);
    pa_stream_set_read_callback(mStream, nullptr, nullptr);
    pa_stream_set_write_callback(mStream, nullptr, nullptr);
    pa_stream_disconnect(mStream);
    pa_stream_unref(mStream);
    mStream = nullptr;
}

void AudioDeviceUnit::onStreamState(pa_stream* stream, void* data)
{
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY || state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
        static_cast<PulseAudioConnection::Completion*>(data)->finish(state == PA_STREAM_READY);
}

void AudioDeviceUnit::onRead(pa_stream* stream, size_t, void* data)
{
    auto* unit = static_cast<AudioDeviceUnit*>(data);
    const void* bytes = nullptr;
    size_t length = 0;
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &bytes, &length) == 0) {
        if (length == 0)
            break;
        // A hole in the record stream carries no bytes; it is dropped like data.
        if (bytes && unit->mCallback)
            unit->mCallback(unit->mCallbackData, const_cast<void*>(bytes),
                            static_cast<unsigned int>(length));
        pa_stream_drop(stream);
    }
}

void AudioDeviceUnit::onWrite(pa_stream* stream, size_t bytes, void* data)
{
    auto* unit = static_cast<AudioDeviceUnit*>(data);
    void* buffer = nullptr;
    size_t length = bytes;
    if (pa_stream_begin_write(stream, &buffer, &length) < 0 || !buffer)
        return;
    std::fill_n(static_cast<unsigned char*>(buffer), length, 0);
    if (unit->mCallback)
        unit->mCallback(unit->mCallbackData, buffer, static_cast<unsigned int>(length));
    pa_stream_write(stream, buffer, length, nullptr, 0, PA_SEEK_RELATIVE);
}
