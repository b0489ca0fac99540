#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>

// One audio format of a device: a sample format and rate with the channel counts offered.
struct KivGstAudioProperty {
    AUDIO_FORMAT format = AUDIO_FORMAT_UNKNOWN;
    int sampleRate = -1;
    QList<int> channels;
};
