#pragma once

#include <QString>

namespace ZuririVEV {

// How a source's received audio is played and measured: the monitor's output device and the
// starting volume, mute, delay and level metering of every audio track.
struct KivGstAudioOutputParam {
    QString outputDevice = QStringLiteral("default");
    bool monitor = true;
    double volume = 1.0;
    bool mute = false;
    int audioDelay = 0;
    // Non-zero turns level metering on.
    int calculateAudioLevels = 0;
    int audioLevelsInterval = 100;
};

} // namespace ZuririVEV
