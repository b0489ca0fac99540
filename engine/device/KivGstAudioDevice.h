#pragma once

#include "core/types/KivGstDevice.h"
#include "device/KivGstAudioProperty.h"

#include <QList>

// A microphone, capture card input, desktop-audio source or speaker with its audio formats.
class KivGstAudioDevice : public KivGstDevice {
public:
    KivGstAudioDevice() = default;
    ~KivGstAudioDevice() override;
    KivGstAudioDevice(const KivGstAudioDevice&) = default;
    KivGstAudioDevice& operator=(const KivGstAudioDevice&) = default;

    // Distinct values in order of first appearance.
    QList<AUDIO_FORMAT> getSupportedFormat() const;
    QList<int> getSupportedSampleRate(AUDIO_FORMAT format) const;
    // The channel counts of the last entry with that rate and format.
    QList<int> getSupportedChannel(int sampleRate, AUDIO_FORMAT format) const;
    bool isDesktopAudio() const { return desktopAudio; }
    bool supportToDetectSourceSinal() const { return detectSourceSignal; }
    void importProperties(const QList<KivGstAudioProperty>& list);

    // An audio device is always taken as available.
    bool checkDeviceAvailablibity(bool& available) override;

    QList<KivGstAudioProperty> properties;
    // This source records what the computer plays.
    bool desktopAudio = false;
    // The input can report whether a signal is present.
    bool detectSourceSignal = false;
};
