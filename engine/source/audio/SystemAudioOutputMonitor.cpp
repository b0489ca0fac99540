/*
 * Base for platforms without a listener: start() refuses, stop() does nothing, and nothing here
 * emits the signal.
 */
#include "source/audio/SystemAudioOutputMonitor.h"

namespace ZuririVEV::System {

SystemAudioOutputMonitor::SystemAudioOutputMonitor(QObject* parent) : QObject(parent) {}

SystemAudioOutputMonitor::~SystemAudioOutputMonitor() = default;

bool SystemAudioOutputMonitor::start()
{
    return false;
}

void SystemAudioOutputMonitor::stop() {}

} // namespace ZuririVEV::System
