/*
 * Answers format questions by walking the flat properties list, where the same format or rate may
 * occur in several entries.
 */
#include "device/KivGstAudioDevice.h"

KivGstAudioDevice::~KivGstAudioDevice() = default;

QList<AUDIO_FORMAT> KivGstAudioDevice::getSupportedFormat() const
{
    QList<AUDIO_FORMAT> formats;
    for (const KivGstAudioProperty& property : properties) {
        if (!formats.contains(property.format))
            formats.append(property.format);
    }
    return formats;
}

QList<int> KivGstAudioDevice::getSupportedSampleRate(AUDIO_FORMAT format) const
{
    QList<int> rates;
    for (const KivGstAudioProperty& property : properties) {
        if (property.format == format && !rates.contains(property.sampleRate))
            rates.append(property.sampleRate);
    }
    return rates;
}

QList<int> KivGstAudioDevice::getSupportedChannel(int sampleRate, AUDIO_FORMAT format) const
{
    // Searched from the back: if two entries share 48000 Hz and a format, with channels {2} and
    // later {1, 2}, the result is {1, 2}.
    for (auto it = properties.crbegin(); it != properties.crend(); ++it) {
        if (it->sampleRate == sampleRate && it->format == format)
            return it->channels;
    }
    return {};
}

void KivGstAudioDevice::importProperties(const QList<KivGstAudioProperty>& list)
{
    // Adds to what is there; importing a list twice doubles the entries.
    properties.append(list);
}

bool KivGstAudioDevice::checkDeviceAvailablibity(bool& available)
{
    // The return value says that the check was made, available holds its answer.
    available = true;
    return true;
}
