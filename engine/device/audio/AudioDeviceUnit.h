#pragma once

#include "device/audio/AudioDevice.h"

#include <QByteArray>

#include <memory>

class PulseAudioConnection;
struct pa_stream;

// A stream bound to one PulseAudio device that hands its audio to a render callback: the
// device's captured audio for an input device, audio to play for an output device.
class AudioDeviceUnit {
public:
    AudioDeviceUnit(bool input, QByteArray deviceName, const AudioStreamBasicDescription& format);
    ~AudioDeviceUnit();
    AudioDeviceUnit(const AudioDeviceUnit&) = delete;
    AudioDeviceUnit& operator=(const AudioDeviceUnit&) = delete;

    unsigned int getFrameSize() const { return mFrameSize; }
    void setFrameSize(unsigned int frames) { mFrameSize = frames; }
    AudioStreamBasicDescription getFormat() const { return mFormat; }
    // Takes effect at the next start.
    bool setFormat(const AudioStreamBasicDescription& format);
    void setRenderCallback(AudioDevice::RenderCallback callback, void* data);

    bool start();
    void stop();
    bool isRunning() const { return mStream != nullptr; }

private:
    static void onStreamState(pa_stream* stream, void* data);
    static void onRead(pa_stream* stream, size_t bytes, void* data);
    static void onWrite(pa_stream* stream, size_t bytes, void* data);
    bool connectStream();
    void releaseStream();

    bool mInput;
    QByteArray mDeviceName;
    AudioStreamBasicDescription mFormat;
    unsigned int mFrameSize = 512;
    AudioDevice::RenderCallback mCallback = nullptr;
    void* mCallbackData = nullptr;
    std::unique_ptr<PulseAudioConnection> mConnection;
    pa_stream* mStream = nullptr;
};
