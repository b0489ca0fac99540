#pragma once

#include "core/types/KivGstTypes.h"
#include "device/KivGstAudioDevice.h"

#include <functional>

// The input signal's audio as a capture card reports it; read is false when it could not be had.
struct InputSignalAudio {
    bool read = false;
    int sampleRate = 0;
    int channels = -1;
};

// What an audio capture source was requested with, and the id the graph gave it (-1: refused).
struct AudioFormatChoice {
    int sampleRate = -1;
    AUDIO_FORMAT format = AUDIO_FORMAT_UNKNOWN;
    int channels = -1;
    int sourceId = -1;
    // No creation was made at all (an RT62 that offers no F32LE rate).
    bool abandoned = false;

    bool operator==(const AudioFormatChoice& other) const = default;
};

// Creates an audio capture device's source by the attempts in order: an RT62's input signal in
// F32LE, then the preferred S16LE, 48000 Hz and 2 channels among what the device offers, then the
// device's own format. create(rate, format, channels) asks the graph and gives the new id or -1.
class AudioFormatChooser {
public:
    using Create = std::function<int(int sampleRate, AUDIO_FORMAT format, int channels)>;

    AudioFormatChooser(const KivGstAudioDevice& device, Create create);

    AudioFormatChoice run(const InputSignalAudio& signal);

    // The channel count asked for an input signal's count: 2 up to stereo, 8 above it.
    static int channelsForSignal(int signalChannels);

private:
    bool tryInputSignal(const InputSignalAudio& signal);
    bool tryPreferences();
    void lastResort();

    const KivGstAudioDevice& m_device;
    Create m_create;
    AudioFormatChoice m_choice;
};
