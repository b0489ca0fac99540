#pragma once

#include "core/types/KivGstTypes.h"

#include <QString>

#include <memory>

// One physical stream format of an audio device.
struct AudioStreamBasicDescription {
    double mSampleRate = 0.0;
    AUDIO_FORMAT mFormat = AUDIO_FORMAT_UNKNOWN;
    unsigned int mChannelsPerFrame = 0;
    unsigned int mBitsPerChannel = 0;
    unsigned int mBytesPerFrame = 0;
};

struct AudioValueRange {
    double mMinimum = 0.0;
    double mMaximum = 0.0;
};

// A stream format with the range of sample rates it runs at.
struct AudioStreamRangedDescription {
    AudioStreamBasicDescription mFormat;
    AudioValueRange mSampleRateRange;
};

class AudioDeviceUnit;

// One audio device of the PulseAudio server, addressed by its index: a source for an input
// device, a sink otherwise. Its one stream is the device's own sample format. Operations return 0
// on success and -1 when the server refuses or the device does not exist.
class AudioDevice {
public:
    enum DEVICE_TYPE {
        DEVICE_TYPE_OUTPUT = 0,
        DEVICE_TYPE_INPUT = 1,
    };
    // Identifier texts that getUID can read.
    enum UID_SELECTOR {
        UID_DEVICE = 0, // the server's unique device name
        UID_MODEL = 1,  // the hardware's product name
    };
    // Scopes of the unit's stream format.
    enum UNIT_SCOPE {
        UNIT_SCOPE_GLOBAL = 0,
        UNIT_SCOPE_INPUT = 1,
        UNIT_SCOPE_OUTPUT = 2,
    };
    // Called on the server's loop thread; the result is ignored.
    using Listener = int (*)(unsigned int deviceId, void* data);
    // Input: the buffer holds captured bytes. Output: the callback fills the buffer.
    using RenderCallback = int (*)(void* data, void* buffer, unsigned int bytes);

    AudioDevice(DEVICE_TYPE type, unsigned int id);
    // A copy addresses the same device and has no unit.
    AudioDevice(const AudioDevice& other);
    AudioDevice& operator=(const AudioDevice& other);
    ~AudioDevice();

    DEVICE_TYPE getType() const { return mType; }
    unsigned int getId() const { return mId; }
    bool isInput() const { return mType == DEVICE_TYPE_INPUT; }

    QString getDeviceName() const;
    QString getDeviceUID() const;
    QString getModelUID() const;
    QString getUID(unsigned int selector) const;
    // PulseAudio devices have one stream: 1 while the device exists, 0 otherwise.
    unsigned int getStreamId() const;
    // PulseAudio delivers its notifications on a loop thread of its own; nothing to set.
    int setRunLoop(void* runLoop);

    int addListener(Listener listener, void* data);
    int removeListener(Listener listener, void* data);
    int addStreamFormatListener(Listener listener, void* data);
    int removeStreamFormatListener(Listener listener, void* data);

    int isAlive(int& alive) const;
    int getStreamFormat(AudioStreamBasicDescription* format) const;
    // The server fixes a device's format when it loads it: only the format it runs in is taken.
    int setStreamFormat(AudioStreamBasicDescription* format);
    // An array the caller frees with delete[], and its entry count.
    int getAvailableStreamFormat(AudioStreamRangedDescription** formats, int& count) const;
    int setMute(bool mute);
    int getMute(bool& mute) const;

    int openDevice();
    int closeDevice();
    unsigned int getFrameSize() const;
    int setFrameSize(unsigned int frames);
    int getFormat(AudioStreamBasicDescription* format, unsigned int scope) const;
    int setFormat(AudioStreamBasicDescription* format, unsigned int scope);
    int start();
    int stop();
    AudioDeviceUnit* getUnit() const { return mUnit.get(); }
    int setRenderCallback(RenderCallback callback, void* data);

private:
    DEVICE_TYPE mType;
    unsigned int mId;
    std::unique_ptr<AudioDeviceUnit> mUnit;
};
